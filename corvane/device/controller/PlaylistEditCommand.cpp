// The device model's editing on a device: deleting tracks, creating, renaming and
// deleting playlists and photo albums, lists made from the selection, adding and moving
// tracks between lists, and the "Processing" wait these run behind.

#include "device/controller/PlaylistEditCommand.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"

#include "device/log/Logging.h"
#include "device/models/AbstractTrackModel.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/threads/PlayListEditThread.h"
#include "device/threads/RefreshDeviceThread.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>

#include <velloric/FfVideoModel.h>

#include <QMutexLocker>
#include <QPersistentModelIndex>

#include <transfer/IIPod.h>

#include <memory>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The count of a destructive question, in red.
QString redCount(int count)
{
    // The count goes in twice: the first arg fills %1, the anchor's name, and the second fills %2,
    // the visible text. A count of 3 gives an anchor named "3" that shows a red 3.
    return QStringLiteral("<a name=\"%1\" style=\"color:rgb(255,0,0)\">%2</a>").arg(count).arg(count);
}

// Turns plain indexes into ones the model keeps up to date. A QModelIndex is only good until the
// model next changes, so rows that must last through a dialog's event loop are held this way and
// read back with stillThere.
QList<QPersistentModelIndex> persistent(const QModelIndexList& rows)
{
    QList<QPersistentModelIndex> kept;
    kept.reserve(rows.size());
    for (const QModelIndex& row : rows)
        kept.append(QPersistentModelIndex(row));
    return kept;
}

// The rows that are still there (a list that was cleared meanwhile has none).
QModelIndexList stillThere(const QList<QPersistentModelIndex>& rows)
{
    QModelIndexList valid;
    for (const QPersistentModelIndex& row : rows) {
        // A persistent index turns invalid when its row is removed or its model is reset, so such
        // rows drop out here. Of five rows kept, two of them removed meanwhile, three come back,
        // in their old order.
        if (row.isValid())
            valid.append(row);
    }
    return valid;
}

} // namespace

// The wait and the edit thread

void PlaylistEditCommand::runPlaylistEdit(PlayListEditThread* thread)
{
    // The thread's signals are emitted on the worker, so they reach this object queued,
    // inside the wait's event loop: the reload first, then the end of the wait.
    QObject::connect(thread, &QThread::finished, m_pModel, &DeviceModel::onEndWaitDlg);
    // Callers must have set the parameters and made their own connections by now, because the
    // worker may emit as soon as it starts. An edit that ends before the wait is shown loses
    // nothing: its queued signals stay pending until the event loop runs.
    thread->start(QThread::InheritPriority);
    m_pModel->showWaitDialog(tr("Processing"));
    // The finished signal is emitted shortly before the thread has really ended, so the end of the
    // wait is not enough. Destroying a QThread that is still running aborts the program, hence
    // this join before the delete.
    thread->wait();
    // The thread is owned here from the moment it is passed in; a caller must not touch its
    // pointer after runPlaylistEdit returns.
    delete thread;
}

// The common gate for edits that start from the current list. It needs an AppleDevice, and then
// either a photo album as the current list or an input limit other than 0. With a limit of 0, an
// album still passes while a user playlist is refused. A refusal has already emitted canNotInput,
// so callers just return.
bool PlaylistEditCommand::acceptsEditsOfCurrentList()
{
    // qobject_cast gives null for a null device as well as for one of another class, so both end
    // in the refusal below.
    auto* device = qobject_cast<AppleDevice*>(m_pModel->m_pCurrentDevice);
    const bool album = m_pModel->m_pCurrentPlaylist && m_pModel->m_pCurrentPlaylist->itemType() == ItemType::PhotoAlbum;
    if (device && (album || device->inputLimit() != 0))
        return true;
    emit m_pModel->canNotInput();
    return false;
}

// Deleting tracks

void PlaylistEditCommand::onDeleteChecked() { deleteCurrentRows(true); }

void PlaylistEditCommand::onDeleteSelected() { deleteCurrentRows(false); }

// The path behind both delete commands: gate, question, deletion, then a fresh load of the list.
// The flag decides whether the checked or the selected rows are taken, and the wording of the
// question with them.
void PlaylistEditCommand::deleteCurrentRows(bool checked)
{
    m_pModel->waitForVersionCheck();
    // Lists of the cache type skip the input test; for other types a canInput of 0 ends the
    // command with canNotInput.
    if (m_pModel->m_nCurrentItemType != ItemType::CachePlaylistType && m_pModel->canInput() == 0) {
        emit m_pModel->canNotInput();
        return;
    }
    // A QPointer, since it becomes null by itself if the list is destroyed while the question is
    // open. A raw pointer would dangle there.
    const QPointer<AbstractPlaylist> playlist = m_pModel->m_pCurrentPlaylist;
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!playlist || !model)
        return;
    const int type = playlist->itemType();
    // Deleting by selection does nothing for these two types and gives no message; only the
    // checked variant goes past this point.
    if (!checked && (type == ItemType::CameraRollPhotos || type == ItemType::CameraRoll))
        return;
    const QModelIndexList rows = checked ? model->checkedIndexes() : model->selectedIndexes();
    const int count = int(rows.size());
    const QString text = redCount(count)
                         + (checked ? tr(" checked item(s) will be deleted. Are you sure?")
                                    : tr(" selected item(s) will be deleted. Are you sure?"));
    // The question runs an event loop, in which the list may go with its device.
    const QList<QPersistentModelIndex> kept = persistent(rows);
    // The order of the conditions matters: the list is tested for null only after the question has
    // returned, which is when it may have gone.
    if (OvMessageBox::question(m_pModel->m_pDialogParent, tr("Delete File(s)"), text,
                               QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton)
                != QDialogButtonBox::Yes
        || !playlist)
        return;
    // Check states are saved before the deletion and before loadIntoModel fills the list again.
    playlist->saveCheckStates();
    emit m_pModel->stopPlayer();
    // Only rows that outlived the question are passed on, so the number deleted can be lower than
    // the count the user was shown.
    const bool allDone = deleteTracks(playlist, stillThere(kept));
    // The runner reported what failed; the files that did go must leave the list too, so
    // the list is read again after any run, not only after a run of which all went.
    if (!allDone
        && isOneOf(type, {ItemType::CameraRoll, ItemType::CameraShots, ItemType::VoiceRecordings,
                          ItemType::CameraRollPhotos}))
        return;
    // The model's current list is looked up again instead of using the local pointer, and the load
    // is skipped if there is none. The node text is updated in either case.
    if (m_pModel->m_pCurrentPlaylist)
        m_pModel->m_pCurrentPlaylist->loadIntoModel();
    emit m_pModel->updateNodeText();
}

bool PlaylistEditCommand::deleteTracks(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model
        || isOneOf(playlist->itemType(), {ItemType::CameraRoll, ItemType::CameraShots, ItemType::VoiceRecordings,
                                          ItemType::CameraRollPhotos}))
        return false;
    // The indexes are resolved to tracks through the list's own model, so the rows must belong to
    // that model. The dialog parent goes along for whatever the deletion has to show.
    return playlist->deleteTracks(model->tracksOf(rows), m_pModel->m_pDialogParent);
}

// Creating lists

void PlaylistEditCommand::onCreatePlaylist() { startPlaylistEdit(ItemType::UserPlaylist); }

void PlaylistEditCommand::onCreateAlbum() { startPlaylistEdit(ItemType::PhotoAlbum); }

// Creates an empty list of the given type through the edit thread. On a device that is not an
// AppleDevice, a user playlist is answered with canNotInput, while an album just returns silently
// at the second check.
void PlaylistEditCommand::startPlaylistEdit(int type)
{
    if (!m_pModel->m_pCurrentDevice)
        return;
    m_pModel->waitForVersionCheck();
    // The current device is read again after the version check instead of being carried over it;
    // if it has become null, the cast is null too and the checks below catch it.
    auto* device = qobject_cast<AppleDevice*>(m_pModel->m_pCurrentDevice);
    // Albums are made whatever the device's input limit says.
    if (type == ItemType::UserPlaylist && (!device || device->inputLimit() == 0)) {
        emit m_pModel->canNotInput();
        return;
    }
    if (!device)
        return;
    auto* thread = new PlayListEditThread;
    // Connected before the run, so that the reload is delivered while the wait is still up. It
    // brings the new list into the tree through onReloadCurDevPlaylist.
    QObject::connect(thread, &PlayListEditThread::ReloadCurDevPlaylist, m_pModel, &DeviceModel::onReloadCurDevPlaylist);
    thread->setCreateParams(type, PlayListEditThread::CreateMode);
    runPlaylistEdit(thread);
}

void PlaylistEditCommand::onCreatePlaylistWithSelected()
{
    m_pModel->waitForVersionCheck();
    if (!acceptsEditsOfCurrentList())
        return;
    auto* thread = new PlayListEditThread;
    QObject::connect(thread, &PlayListEditThread::ReloadCurDevPlaylist, m_pModel, &DeviceModel::onReloadCurDevPlaylist);
    // Signal to signal: the thread's updateNodeText is passed on as the model's own, with no slot
    // between.
    QObject::connect(thread, &PlayListEditThread::updateNodeText, m_pModel, &DeviceModel::updateNodeText);
    thread->setCreateParams(0, PlayListEditThread::CreateFromSelectionMode);
    runPlaylistEdit(thread);
}

// Unlike onCreatePlaylistWithSelected, this uses no edit thread and no wait: the list is created
// and filled directly in this call, and there is no input limit test. An empty selection ends it
// before anything is created.
void PlaylistEditCommand::onCreatePlaylistWithSelected4ATHDev()
{
    AbstractDevice* device = m_pModel->m_pCurrentDevice;
    AbstractTrackModel* model = m_pModel->currentTrackModel();
    if (!device || !model)
        return;
    const QList<AbstractTrack*> tracks = model->tracksOf(model->selectedIndexes());
    if (tracks.isEmpty())
        return;
    // Only a current item of type PhotoAlbum leads to a new album; from every other type, the
    // camera roll included, the new list is a user playlist.
    const int type =
            m_pModel->m_nCurrentItemType == ItemType::PhotoAlbum ? ItemType::PhotoAlbum : ItemType::UserPlaylist;
    const qint64 id = m_pModel->m_pDeviceItemModel->createPlaylistAndPutTracks(device, type, tracks);
    QStandardItem* row = m_pModel->m_pDeviceItemModel->reloadDeviceItem(device, id, m_pModel->m_nCurrentItemType);
    const QModelIndex deviceIndex = m_pModel->indexOfDevice(device);
    // Expanding comes before selecting, so the device's row is open by the time its child is
    // selected. The receiver gets null if the device has no row in the tree.
    emit m_pModel->expandDeviceItem(deviceIndex.isValid() ? m_pModel->m_pDeviceItemModel->itemFromIndex(deviceIndex)
                                                          : nullptr);
    emit m_pModel->selectDeviceItem(row);
}

// Runs on the GUI thread while runPlaylistEdit is waiting, called through the thread's queued
// signal. It rebuilds the device's rows, then expands, selects or opens the name editor as the
// flags ask; the flags are independent, so editing can start without a selection.
void PlaylistEditCommand::onReloadCurDevPlaylist(qint64 id, bool startEditingName, bool select, int type)
{
    m_pModel->assertGuiThread("PlaylistEditCommand::onReloadCurDevPlaylist");
    AbstractDevice* device = m_pModel->m_pCurrentDevice;
    if (!device)
        return;
    // The edit ran on the device only: the lists are read again as the device has them
    // now, whatever it answered.
    if (auto* apple = qobject_cast<AppleDevice*>(device))
        apple->updatePlaylists();
    QStandardItem* row = m_pModel->m_pDeviceItemModel->reloadDeviceItem(device, id, type);
    const QModelIndex deviceIndex = m_pModel->indexOfDevice(device);
    QStandardItem* deviceRow =
            deviceIndex.isValid() ? m_pModel->m_pDeviceItemModel->itemFromIndex(deviceIndex) : nullptr;
    if (select) {
        emit m_pModel->expandDeviceItem(deviceRow);
        emit m_pModel->selectDeviceItem(row);
    }
    // The row may be missing, or be the device's own row. Neither is opened for editing, or the
    // user would be typing over the device's name instead of the list's.
    if (startEditingName && row && row != deviceRow)
        emit m_pModel->startEditing(row);
}

// Deleting lists

void PlaylistEditCommand::onDeletePlaylist() { deleteCurrentPlaylist(false); }

void PlaylistEditCommand::onDeletePlaylistAndTracks() { deleteCurrentPlaylist(true); }

// Deletes the current list, with its tracks if asked. Lists that report canDelete as false are
// skipped without a message, after the input gate has passed.
void PlaylistEditCommand::deleteCurrentPlaylist(bool withTracks)
{
    m_pModel->waitForVersionCheck();
    if (!acceptsEditsOfCurrentList())
        return;
    const QPointer<AbstractPlaylist> playlist = m_pModel->m_pCurrentPlaylist;
    if (!playlist || !playlist->canDelete())
        return;
    // The type is kept in a local because it is needed again after the question, to decide whether
    // photo loading has to stop.
    const int type = playlist->itemType();
    QString title;
    QString text;
    if (type == ItemType::PhotoAlbum) {
        title = tr("Delete Photo Album");
        text = withTracks ? tr("Delete the \"%1\" and photos in the Photo Album. Are you sure?")
                          : tr("Delete the \"%1\". Are you sure?");
    } else if (type == ItemType::ReadOnlyPlaylist || type == ItemType::UserPlaylist) {
        title = tr("Delete Playlist");
        text = withTracks ? tr("Delete the \"%1\" and files in the Playlist. Are you sure?")
                          : tr("Delete the \"%1\". Are you sure?");
    }
    // The title doubles as the switch for the question: types that set none above go straight to
    // the deletion. For a playlist named Trip the text becomes: Delete the "Trip". Are you sure?
    if (!title.isEmpty()) {
        if (OvMessageBox::question(m_pModel->m_pDialogParent, title, text.arg(playlist->name()),
                                   QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton)
                    != QDialogButtonBox::Yes
            || !playlist)
            return;
        // Photo loading is stopped only once the user has agreed, and before the worker starts to
        // delete the album; a declined question leaves it running.
        if (type == ItemType::PhotoAlbum)
            m_pModel->m_pPhotoTrackModel->stoploadphoto();
    }
    deletePlaylistAsync(playlist, withTracks);
}

// Despite its name this returns only when the edit has ended, because runPlaylistEdit waits for
// the thread. The result true says that the edit was run, not that the device deleted the list;
// the outcome arrives through onReloadAfterDeletePlaylist during the wait.
bool PlaylistEditCommand::deletePlaylistAsync(AbstractPlaylist* playlist, bool withTracks)
{
    auto* thread = new PlayListEditThread;
    QObject::connect(thread, &PlayListEditThread::ReloadAfterDeletePlaylist, m_pModel,
                     &DeviceModel::onReloadAfterDeletePlaylist);
    thread->setDeleteParams(playlist, withTracks, PlayListEditThread::DeleteMode);
    runPlaylistEdit(thread);
    return true;
}

void PlaylistEditCommand::onReloadAfterDeletePlaylist(qint64 id, bool withTracks, qint32 type)
{
    m_pModel->assertGuiThread("PlaylistEditCommand::onReloadAfterDeletePlaylist");
    AbstractDevice* device = m_pModel->m_pCurrentDevice;
    if (!device)
        return;
    // An id of -1 always ends here. Other negative ids go on only for a photo album on a device
    // that reloads after album edits; ids from 0 up go on for every type.
    const bool albumHeader = id != -1 && type == ItemType::PhotoAlbum && device->reloadsAfterAlbumEdit();
    if (!albumHeader && id < 0)
        return;
    // The device has deleted the list already; its node goes, and the lists are read again.
    if (AbstractPlaylist* deleted = m_pModel->m_pCurrentPlaylist)
        device->removePlaylist(deleted);
    else if (auto* apple = qobject_cast<AppleDevice*>(device))
        apple->updatePlaylists();
    m_pModel->m_pDeviceItemModel->reloadDeviceItem(device, id, type);
    // When the photos went along with their album, the album that findPlaylistOfType gives is
    // asked for its tracks again. The returned list is ignored; the call is made for its effect.
    if (withTracks && type == ItemType::PhotoAlbum) {
        if (AbstractPlaylist* album = m_pModel->findPlaylistOfType(device, ItemType::PhotoAlbum))
            album->tracks(true);
    }
    // The current list has just been removed, so the pointer is cleared before the signals below,
    // whose receivers would otherwise find the old list as the current one.
    m_pModel->m_pCurrentPlaylist = nullptr;
    const QModelIndex deviceIndex = m_pModel->indexOfDevice(device);
    QStandardItem* deviceRow =
            deviceIndex.isValid() ? m_pModel->m_pDeviceItemModel->itemFromIndex(deviceIndex) : nullptr;
    // Picks the row to select next. An album edit with id 0 on a device that reloads after such
    // edits selects the row found by the album type alone; with id 7 the row is looked up by id
    // and type, as it is for playlists.
    QStandardItem* next = albumHeader && id == 0
                                  ? m_pModel->m_pDeviceItemModel->findItemByType(deviceRow, ItemType::PhotoAlbum)
                                  : DeviceItemModel::findPlaylistItem(deviceRow, id, type);
    emit m_pModel->expandDeviceItem(deviceRow);
    emit m_pModel->selectDeviceItem(next);
}

void PlaylistEditCommand::onPlaylistRename()
{
    m_pModel->waitForVersionCheck();
    if (!m_pModel->m_pCurrentPlaylist)
        return;
    // Only opens the editor on the list's row; the new name is not applied here.
    if (acceptsEditsOfCurrentList())
        emit m_pModel->startEditing(m_pModel->m_pCurrentPlaylist->deviceItem());
}

// Adding and moving tracks between lists

void PlaylistEditCommand::onAddSelected2Customplaylist() { editSelectedInCustomLists(false); }

void PlaylistEditCommand::onMoveSelected2Customplaylist() { editSelectedInCustomLists(true); }

// Shared by adding and moving. Tracks can be added from any kind of current list, but a move
// starts only from a user playlist or a photo album; from other lists it ends without a message.
void PlaylistEditCommand::editSelectedInCustomLists(bool move)
{
    m_pModel->waitForVersionCheck();
    if (!acceptsEditsOfCurrentList())
        return;
    AbstractTrackModel* model = m_pModel->currentTrackModel();
    if (!m_pModel->m_pCurrentPlaylist || !model)
        return;
    const QModelIndexList rows = model->selectedIndexes();
    if (!move)
        addTracksToPlaylists(m_pModel->m_pCurrentPlaylist, rows);
    else if (isOneOf(m_pModel->m_pCurrentPlaylist->itemType(), {ItemType::UserPlaylist, ItemType::PhotoAlbum}))
        moveTracksToPlaylist(m_pModel->m_pCurrentPlaylist, rows);
}

// The lists that tracks of this one may go to, all of one kind: albums for an album, user
// playlists for anything else. From album A, with B not deletable and C deletable, the result is C
// alone. The device's order is kept, which the dialogs' positions and stillOffered rely on.
QList<AbstractPlaylist*> PlaylistEditCommand::customListCandidates(AbstractPlaylist* playlist) const
{
    AbstractDevice* device = playlist ? playlist->device() : nullptr;
    if (!device)
        return {};
    QList<AbstractPlaylist*> candidates;
    if (playlist->itemType() == ItemType::PhotoAlbum) {
        for (AbstractPlaylist* album : device->playlistsOfType(ItemType::PhotoAlbum)) {
            if (album->canDelete())
                candidates.append(album);
        }
    } else {
        candidates = device->playlistsOfType(ItemType::UserPlaylist);
    }
    // The source is never its own target.
    candidates.removeAll(playlist);
    return candidates;
}

// Fills both output lists for an add or a move. False means there is nothing to do: no model, in
// which case the outputs stay untouched, no tracks in the rows, or no other list to take them.
bool PlaylistEditCommand::customListEdit(AbstractPlaylist* playlist, const QModelIndexList& rows,
                                         QList<AbstractTrack*>& tracks, QList<AbstractPlaylist*>& candidates) const
{
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model)
        return false;
    tracks = model->tracksOf(rows);
    candidates = customListCandidates(playlist);
    return !tracks.isEmpty() && !candidates.isEmpty();
}

// Tells whether the choice made in a dialog still holds. The candidates are built anew and
// compared by address and order, without reading through the old pointers, which may be dangling.
// If A and B were offered and B has gone, A alone differs from the offer and the edit is dropped.
bool PlaylistEditCommand::stillOffered(const QPointer<AbstractPlaylist>& playlist,
                                       const QList<AbstractPlaylist*>& candidates) const
{
    return playlist && customListCandidates(playlist) == candidates;
}

bool PlaylistEditCommand::addTracksToPlaylists(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    QList<AbstractTrack*> tracks;
    QList<AbstractPlaylist*> candidates;
    if (!customListEdit(playlist, rows, tracks, candidates))
        return false;
    // A single candidate is used without asking; the dialog appears only from two candidates on.
    QList<AbstractPlaylist*> targets = candidates;
    if (candidates.size() > 1) {
        // Must be made before the dialog opens, since a QPointer can only notice a destruction
        // that happens after it was set.
        const QPointer<AbstractPlaylist> guard(playlist);
        targets = selectTargetPlaylists(candidates);
        if (targets.isEmpty() || !stillOffered(guard, candidates))
            return false;
    }
    auto* thread = new PlayListEditThread;
    thread->setListParams(playlist, tracks, targets, PlayListEditThread::AddTracksMode);
    runPlaylistEdit(thread);
    // No reload is connected for adding, so the node texts are refreshed here, once the thread has
    // ended.
    emit m_pModel->updateNodeText();
    return true;
}

bool PlaylistEditCommand::moveTracksToPlaylist(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    QList<AbstractTrack*> tracks;
    QList<AbstractPlaylist*> candidates;
    if (!customListEdit(playlist, rows, tracks, candidates))
        return false;
    // The list cannot be empty here, because customListEdit has returned true.
    AbstractPlaylist* target = candidates.first();
    if (candidates.size() > 1) {
        const QPointer<AbstractPlaylist> guard(playlist);
        target = selectTargetPlaylist(candidates);
        if (!target || !stillOffered(guard, candidates))
            return false;
    }
    playlist->saveCheckStates();
    auto* thread = new PlayListEditThread;
    // The refresh depends on the worker emitting editsucceed; the return value true is given
    // whether or not it did.
    QObject::connect(thread, &PlayListEditThread::editsucceed, m_pModel, &DeviceModel::onRefreshPlaylist);
    thread->setListParams(playlist, tracks, {target}, PlayListEditThread::MoveTracksMode);
    runPlaylistEdit(thread);
    return true;
}

namespace {

// The candidates by their position, as the target dialogs list them.
QMap<int, QString> candidateNames(const QList<AbstractPlaylist*>& candidates)
{
    // Keyed by position and not by name, so two lists both called Mix stay apart as 0 and 1, and
    // the answer leads back to the right list.
    QMap<int, QString> names;
    for (int i = 0; i < candidates.size(); ++i)
        names.insert(i, candidates.at(i)->displayName());
    return names;
}

} // namespace

// Asks for one target and returns null when there are no candidates or nothing was chosen.
AbstractPlaylist* PlaylistEditCommand::selectTargetPlaylist(const QList<AbstractPlaylist*>& candidates)
{
    if (candidates.isEmpty())
        return nullptr;
    // The first candidate speaks for all of them, as customListCandidates never mixes albums and
    // playlists.
    const bool albums = candidates.first()->itemType() == ItemType::PhotoAlbum;
    const QList<int> chosen =
            pickTargetLists(candidates, albums ? tr("Select Target Photo Album") : tr("Select Target Playlist"),
                            albums ? tr("Please select one target Photo Album you want to move files to:")
                                   : tr("Please select one target Playlist you want to move files to:"));
    // Should the picker answer with several positions, only the first counts.
    return chosen.isEmpty() ? nullptr : candidates.at(chosen.first());
}

QList<AbstractPlaylist*> PlaylistEditCommand::selectTargetPlaylists(const QList<AbstractPlaylist*>& candidates)
{
    if (candidates.isEmpty())
        return {};
    const bool albums = candidates.first()->itemType() == ItemType::PhotoAlbum;
    const QList<int> chosen =
            pickTargetLists(candidates, albums ? tr("Select Target Photo Album") : tr("Select Target Playlist"),
                            albums ? tr("Please select the target Photo Album you want to add files to:")
                                   : tr("Please select the target Playlist you want to add files to:"),
                            true);
    QList<AbstractPlaylist*> targets;
    // The positions index the list directly, which relies on pickTargetLists having dropped those
    // out of range.
    for (int position : chosen)
        targets.append(candidates.at(position));
    return targets;
}

// The picker of several lists at once, which the device model's public setter installs.
namespace {
// One picker for the whole program, shared by all models; while it is null, the hook's pickLists
// serves both single and multiple choice.
DeviceModel::TargetListsPicker s_targetListsPicker = nullptr;
} // namespace

void DeviceModel::setTargetListsPicker(TargetListsPicker picker) { s_targetListsPicker = picker; }

// Shows the candidates' names and returns the chosen positions. The installed picker is used only
// when several lists may be chosen; a single choice goes through the hooks even if a picker is
// set.
QList<int> PlaylistEditCommand::pickTargetLists(const QList<AbstractPlaylist*>& candidates, const QString& title,
                                                const QString& tip, bool several)
{
    QWidget* parent = m_pModel->m_pDialogParent;
    const QList<int> chosen =
            several && s_targetListsPicker
                    ? s_targetListsPicker(parent, candidateNames(candidates), title, tip)
                    : DeviceModelHooks::instance().pickLists(parent, title, tip, candidateNames(candidates));
    QList<int> valid;
    // The answer comes from replaceable code, so positions outside the list are dropped before
    // callers index with them. With three candidates, an answer of 0, 3 and -1 leaves just 0.
    for (int position : std::as_const(chosen)) {
        if (position >= 0 && position < candidates.size())
            valid.append(position);
    }
    return valid;
}

// The model must not be null and must outlive this object: the methods use the pointer without
// testing it.
PlaylistEditCommand::PlaylistEditCommand(DeviceModel* model)
    : m_pModel(model)
{
}
