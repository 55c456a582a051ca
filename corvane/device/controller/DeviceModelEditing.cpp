// Editing on a device through DeviceModel: deleting tracks, creating, renaming and
// deleting playlists and photo albums, lists made from the selection, adding and moving
// tracks between lists, re-reading a device, the "Processing" wait these run behind, and
// the predicates with which the shell offers them.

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
    // The count fills both the anchor's name and its visible text, so 3 gives a red "3".
    return QStringLiteral("<a name=\"%1\" style=\"color:rgb(255,0,0)\">%2</a>").arg(count).arg(count);
}

// Persistent indexes are kept up to date by their model as rows move and turn invalid when a row
// is removed, which plain indexes do not. That makes them fit to be held across a dialog.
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
    // The order of the rows is kept. Of five rows with two removed meanwhile, three come back.
    QModelIndexList valid;
    for (const QPersistentModelIndex& row : rows) {
        if (row.isValid())
            valid.append(row);
    }
    return valid;
}

} // namespace

// The wait and the edit thread

void DeviceModel::runPlaylistEdit(PlayListEditThread* thread)
{
    // The thread's signals are emitted on the worker, so they reach this object queued,
    // inside the wait's event loop: the reload first, then the end of the wait.
    connect(thread, &QThread::finished, this, &DeviceModel::onEndWaitDlg);
    // The thread starts first because showWaitDialog() does not return until the wait is over. A
    // job that ends at once is still noticed, since its queued signal is delivered as soon as the
    // wait's event loop runs.
    thread->start(QThread::InheritPriority);
    showWaitDialog(tr("Processing"));
    // The wait may end before the thread has fully stopped, and showWaitDialog() returns at once
    // when another wait is open. A QThread must not be deleted while it runs, so this call has to
    // stay ahead of the delete.
    thread->wait();
    delete thread;
}

// Emits canNotInput itself on a refusal, so the callers simply return. A photo album passes
// whatever the input limit is, but a current device that is not an AppleDevice is refused even
// then.
bool DeviceModel::acceptsEditsOfCurrentList()
{
    auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    const bool album = m_pCurrentPlaylist && m_pCurrentPlaylist->itemType() == ItemType::PhotoAlbum;
    if (device && (album || device->inputLimit() != 0))
        return true;
    emit canNotInput();
    return false;
}

// Deleting tracks

void DeviceModel::onDeleteChecked() { deleteCurrentRows(true); }

void DeviceModel::onDeleteSelected() { deleteCurrentRows(false); }

void DeviceModel::deleteCurrentRows(bool checked)
{
    waitForVersionCheck();
    // canInput() gives 0 for a device that is not an AppleDevice, so the cache list is let through
    // by its type before that test would refuse it.
    if (m_nCurrentItemType != ItemType::CachePlaylistType && canInput() == 0) {
        emit canNotInput();
        return;
    }
    // Guarded, because the question further down runs an event loop and the list is used again
    // after it.
    const QPointer<AbstractPlaylist> playlist = m_pCurrentPlaylist;
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!playlist || !model)
        return;
    const int type = playlist->itemType();
    if (!checked && (type == ItemType::CameraRollPhotos || type == ItemType::CameraRoll))
        return;
    const QModelIndexList rows = checked ? model->checkedIndexes() : model->selectedIndexes();
    const int count = int(rows.size());
    const QString text = redCount(count)
                         + (checked ? tr(" checked item(s) will be deleted. Are you sure?")
                                    : tr(" selected item(s) will be deleted. Are you sure?"));
    // The question runs an event loop, in which the list may go with its device.
    const QList<QPersistentModelIndex> kept = persistent(rows);
    // The guard is tested after the answer, so a Yes given for a list that has gone deletes
    // nothing.
    if (OvMessageBox::question(m_pDialogParent, tr("Delete File(s)"), text,
                               QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton)
                != QDialogButtonBox::Yes
        || !playlist)
        return;
    playlist->saveCheckStates();
    emit stopPlayer();
    // The kept rows are turned back into plain indexes only now, so rows that went during the
    // question are left out.
    const bool allDone = deleteTracks(playlist, stillThere(kept));
    // The runner reported what failed; the files that did go must leave the list too, so
    // the list is read again after any run, not only after a run of which all went.
    if (!allDone
        && isOneOf(type, {ItemType::CameraRoll, ItemType::CameraShots, ItemType::VoiceRecordings,
                          ItemType::CameraRollPhotos}))
        return;
    // This reads whichever list is current after the run, which may be none.
    if (m_pCurrentPlaylist)
        m_pCurrentPlaylist->loadIntoModel();
    emit updateNodeText();
}

// False means that the model was missing, that the list is of one of the four kinds refused here,
// or that the playlist's own deletion did not report success. The caller tells these cases apart
// by the type alone.
bool DeviceModel::deleteTracks(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model
        || isOneOf(playlist->itemType(), {ItemType::CameraRoll, ItemType::CameraShots, ItemType::VoiceRecordings,
                                          ItemType::CameraRollPhotos}))
        return false;
    // The rows become tracks here, after the question, so no track pointers are held while the
    // dialog is open.
    return playlist->deleteTracks(model->tracksOf(rows), m_pDialogParent);
}

// Creating lists

void DeviceModel::onCreatePlaylist() { startPlaylistEdit(ItemType::UserPlaylist); }

void DeviceModel::onCreateAlbum() { startPlaylistEdit(ItemType::PhotoAlbum); }

// Shared start of both creations. The new list's id comes back through ReloadCurDevPlaylist, which
// is delivered while runPlaylistEdit() waits.
void DeviceModel::startPlaylistEdit(int type)
{
    if (!m_pCurrentDevice)
        return;
    waitForVersionCheck();
    auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    // Albums are made whatever the device's input limit says.
    if (type == ItemType::UserPlaylist && (!device || device->inputLimit() == 0)) {
        // Reached for a playlist alone; an album on a device that is not an AppleDevice ends
        // silently below.
        emit canNotInput();
        return;
    }
    if (!device)
        return;
    auto* thread = new PlayListEditThread;
    // The reload signal is connected here and not in runPlaylistEdit(), because the edits report
    // their results through different signals.
    connect(thread, &PlayListEditThread::ReloadCurDevPlaylist, this, &DeviceModel::onReloadCurDevPlaylist);
    thread->setCreateParams(type, PlayListEditThread::CreateMode);
    runPlaylistEdit(thread);
}

void DeviceModel::onCreatePlaylistWithSelected()
{
    waitForVersionCheck();
    if (!acceptsEditsOfCurrentList())
        return;
    auto* thread = new PlayListEditThread;
    connect(thread, &PlayListEditThread::ReloadCurDevPlaylist, this, &DeviceModel::onReloadCurDevPlaylist);
    connect(thread, &PlayListEditThread::updateNodeText, this, &DeviceModel::updateNodeText);
    // The rows are not handed over: the thread gets type 0 and the mode, nothing more.
    thread->setCreateParams(0, PlayListEditThread::CreateFromSelectionMode);
    runPlaylistEdit(thread);
}

// Creates the list directly on the calling thread, without the edit thread or the wait. Nothing
// happens when no track is selected.
void DeviceModel::onCreatePlaylistWithSelected4ATHDev()
{
    AbstractDevice* device = m_pCurrentDevice;
    AbstractTrackModel* model = currentTrackModel();
    if (!device || !model)
        return;
    const QList<AbstractTrack*> tracks = model->tracksOf(model->selectedIndexes());
    if (tracks.isEmpty())
        return;
    // A selection made in a photo album becomes another album; one made in any other list becomes
    // a user playlist.
    const int type = m_nCurrentItemType == ItemType::PhotoAlbum ? ItemType::PhotoAlbum : ItemType::UserPlaylist;
    const qint64 id = m_pDeviceItemModel->createPlaylistAndPutTracks(device, type, tracks);
    // The id from the creation lets the reload answer with the new list's row, which is then
    // selected.
    QStandardItem* row = m_pDeviceItemModel->reloadDeviceItem(device, id, m_nCurrentItemType);
    // The device's row is looked up after the reload, so that the index fits the tree as it stands
    // now.
    const QModelIndex deviceIndex = indexOfDevice(device);
    emit expandDeviceItem(deviceIndex.isValid() ? m_pDeviceItemModel->itemFromIndex(deviceIndex) : nullptr);
    emit selectDeviceItem(row);
}

// Receives the result of an edit on the GUI thread. It works on the current device, not on one
// named by the signal, and does nothing if that device has gone meanwhile.
void DeviceModel::onReloadCurDevPlaylist(qint64 id, bool startEditingName, bool select, int type)
{
    assertGuiThread("DeviceModel::onReloadCurDevPlaylist");
    AbstractDevice* device = m_pCurrentDevice;
    if (!device)
        return;
    // The edit ran on the device only: the lists are read again as the device has them
    // now, whatever it answered.
    if (auto* apple = qobject_cast<AppleDevice*>(device))
        apple->updatePlaylists();
    // The tree is rebuilt after updatePlaylists(), so that its rows are made from the lists just
    // read.
    QStandardItem* row = m_pDeviceItemModel->reloadDeviceItem(device, id, type);
    const QModelIndex deviceIndex = indexOfDevice(device);
    QStandardItem* deviceRow = deviceIndex.isValid() ? m_pDeviceItemModel->itemFromIndex(deviceIndex) : nullptr;
    if (select) {
        // The device's row is expanded before the list's row is selected inside it.
        emit expandDeviceItem(deviceRow);
        emit selectDeviceItem(row);
    }
    // When the answer is the device's own row there is no list to name, and editing it would offer
    // the device's name instead.
    if (startEditingName && row && row != deviceRow)
        emit startEditing(row);
}

// Deleting lists

void DeviceModel::onDeletePlaylist() { deleteCurrentPlaylist(false); }

void DeviceModel::onDeletePlaylistAndTracks() { deleteCurrentPlaylist(true); }

// Checks, question and deletion in that order. The list is held by a guard because the question
// runs an event loop.
void DeviceModel::deleteCurrentPlaylist(bool withTracks)
{
    waitForVersionCheck();
    if (!acceptsEditsOfCurrentList())
        return;
    const QPointer<AbstractPlaylist> playlist = m_pCurrentPlaylist;
    if (!playlist || !playlist->canDelete())
        return;
    // The type and wording are taken before the question, while the list is known to exist.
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
    // Albums and the two playlist kinds fill the title; a list of another type leaves it empty and
    // goes to the deletion without a question.
    if (!title.isEmpty()) {
        if (OvMessageBox::question(m_pDialogParent, title, text.arg(playlist->name()),
                                   QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton)
                    != QDialogButtonBox::Yes
            || !playlist)
            return;
        // Loading photos is stopped before the edit thread begins to delete their album.
        if (type == ItemType::PhotoAlbum)
            m_pPhotoTrackModel->stoploadphoto();
    }
    deletePlaylistAsync(playlist, withTracks);
}

// Returns after the edit thread has ended, since runPlaylistEdit() waits for it. The result is
// true whatever the device answered; the outcome arrives in onReloadAfterDeletePlaylist().
bool DeviceModel::deletePlaylistAsync(AbstractPlaylist* playlist, bool withTracks)
{
    auto* thread = new PlayListEditThread;
    connect(thread, &PlayListEditThread::ReloadAfterDeletePlaylist, this, &DeviceModel::onReloadAfterDeletePlaylist);
    thread->setDeleteParams(playlist, withTracks, PlayListEditThread::DeleteMode);
    runPlaylistEdit(thread);
    return true;
}

// Takes the current list to be the deleted one, so the current list must not change between the
// start of the edit and this slot. The node is removed first, then the tree is rebuilt, and the
// next selection is searched for last.
void DeviceModel::onReloadAfterDeletePlaylist(qint64 id, bool withTracks, qint32 type)
{
    assertGuiThread("DeviceModel::onReloadAfterDeletePlaylist");
    AbstractDevice* device = m_pCurrentDevice;
    if (!device)
        return;
    // An id of -1 stops here for every type, and other negative ids pass only for albums of a
    // device that reloads after album edits. A playlist with id 12 goes on with albumHeader false;
    // an album with id 0 on such a device goes on with it true.
    const bool albumHeader = id != -1 && type == ItemType::PhotoAlbum && device->reloadsAfterAlbumEdit();
    if (!albumHeader && id < 0)
        return;
    // The device has deleted the list already; its node goes, and the lists are read again.
    if (AbstractPlaylist* deleted = m_pCurrentPlaylist)
        device->removePlaylist(deleted);
    else if (auto* apple = qobject_cast<AppleDevice*>(device))
        apple->updatePlaylists();
    m_pDeviceItemModel->reloadDeviceItem(device, id, type);
    // The photos went along with the album, so the album list found by its type is asked for its
    // tracks again.
    if (withTracks && type == ItemType::PhotoAlbum) {
        if (AbstractPlaylist* album = findPlaylistOfType(device, ItemType::PhotoAlbum))
            album->tracks(true);
    }
    // The node was removed above, so the member is cleared before the signals below reach code
    // that may read it.
    m_pCurrentPlaylist = nullptr;
    const QModelIndex deviceIndex = indexOfDevice(device);
    QStandardItem* deviceRow = deviceIndex.isValid() ? m_pDeviceItemModel->itemFromIndex(deviceIndex) : nullptr;
    // An album id of 0 names no single list, so the row is searched for by type; in the other
    // cases the id and type together find it.
    QStandardItem* next = albumHeader && id == 0 ? m_pDeviceItemModel->findItemByType(deviceRow, ItemType::PhotoAlbum)
                                                 : DeviceItemModel::findPlaylistItem(deviceRow, id, type);
    emit expandDeviceItem(deviceRow);
    emit selectDeviceItem(next);
}

// Changes no name itself: it puts the list's row into editing, under the same conditions as the
// other edits of the current list.
void DeviceModel::onPlaylistRename()
{
    waitForVersionCheck();
    if (!m_pCurrentPlaylist)
        return;
    if (acceptsEditsOfCurrentList())
        emit startEditing(m_pCurrentPlaylist->deviceItem());
}

// Adding and moving tracks between lists

void DeviceModel::onAddSelected2Customplaylist() { editSelectedInCustomLists(false); }

void DeviceModel::onMoveSelected2Customplaylist() { editSelectedInCustomLists(true); }

// Adding works from a list of any type, while moving needs a user playlist or an album as its
// source and otherwise does nothing.
void DeviceModel::editSelectedInCustomLists(bool move)
{
    waitForVersionCheck();
    if (!acceptsEditsOfCurrentList())
        return;
    AbstractTrackModel* model = currentTrackModel();
    if (!m_pCurrentPlaylist || !model)
        return;
    const QModelIndexList rows = model->selectedIndexes();
    if (!move)
        addTracksToPlaylists(m_pCurrentPlaylist, rows);
    else if (isOneOf(m_pCurrentPlaylist->itemType(), {ItemType::UserPlaylist, ItemType::PhotoAlbum}))
        moveTracksToPlaylist(m_pCurrentPlaylist, rows);
}

// Gives the lists that tracks of this one may go into: deletable albums for an album, user
// playlists for everything else. The list itself is taken out, so with playlists A, B and C and B
// as the source, A and C remain.
QList<AbstractPlaylist*> DeviceModel::customListCandidates(AbstractPlaylist* playlist) const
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
    candidates.removeAll(playlist);
    return candidates;
}

// Fills both output lists and says whether the edit makes sense. They may have been filled even
// when the answer is false, so the callers use them only after true.
bool DeviceModel::customListEdit(AbstractPlaylist* playlist, const QModelIndexList& rows, QList<AbstractTrack*>& tracks,
                                 QList<AbstractPlaylist*>& candidates) const
{
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model)
        return false;
    tracks = model->tracksOf(rows);
    candidates = customListCandidates(playlist);
    return !tracks.isEmpty() && !candidates.isEmpty();
}

// Works out the candidates again after a dialog and compares them with the earlier ones by pointer
// and order. A list added, removed or reordered meanwhile makes the answer false, which keeps
// stale pointers from reaching the edit thread.
bool DeviceModel::stillOffered(const QPointer<AbstractPlaylist>& playlist,
                               const QList<AbstractPlaylist*>& candidates) const
{
    return playlist && customListCandidates(playlist) == candidates;
}

// With a single candidate the tracks go there without a question. True means that the edit was
// run, not that the device took every track.
bool DeviceModel::addTracksToPlaylists(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    QList<AbstractTrack*> tracks;
    QList<AbstractPlaylist*> candidates;
    if (!customListEdit(playlist, rows, tracks, candidates))
        return false;
    QList<AbstractPlaylist*> targets = candidates;
    if (candidates.size() > 1) {
        const QPointer<AbstractPlaylist> guard(playlist);
        targets = selectTargetPlaylists(candidates);
        // An empty choice is tested first; then the source and the candidates must be unchanged,
        // since the track pointers were gathered before the dialog opened.
        if (targets.isEmpty() || !stillOffered(guard, candidates))
            return false;
    }
    auto* thread = new PlayListEditThread;
    thread->setListParams(playlist, tracks, targets, PlayListEditThread::AddTracksMode);
    runPlaylistEdit(thread);
    // No signal of this thread is connected here, so the node texts are refreshed once the wait is
    // over.
    emit updateNodeText();
    return true;
}

// Like the adding above, but with one target, because moved tracks leave their source.
bool DeviceModel::moveTracksToPlaylist(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    QList<AbstractTrack*> tracks;
    QList<AbstractPlaylist*> candidates;
    if (!customListEdit(playlist, rows, tracks, candidates))
        return false;
    AbstractPlaylist* target = candidates.first();
    if (candidates.size() > 1) {
        const QPointer<AbstractPlaylist> guard(playlist);
        target = selectTargetPlaylist(candidates);
        if (!target || !stillOffered(guard, candidates))
            return false;
    }
    // Saved before the tracks move, since a successful edit leads on to onRefreshPlaylist().
    playlist->saveCheckStates();
    auto* thread = new PlayListEditThread;
    connect(thread, &PlayListEditThread::editsucceed, this, &DeviceModel::onRefreshPlaylist);
    // setListParams() takes a list of targets for both modes, hence the list of one.
    thread->setListParams(playlist, tracks, {target}, PlayListEditThread::MoveTracksMode);
    runPlaylistEdit(thread);
    return true;
}

namespace {

// The candidates by their position, as the target dialogs list them.
QMap<int, QString> candidateNames(const QList<AbstractPlaylist*>& candidates)
{
    // The position is the key, so two lists with the same display name stay distinct.
    QMap<int, QString> names;
    for (int i = 0; i < candidates.size(); ++i)
        names.insert(i, candidates.at(i)->displayName());
    return names;
}

} // namespace

// Returns null when nothing was chosen. Of several positions the first counts.
AbstractPlaylist* DeviceModel::selectTargetPlaylist(const QList<AbstractPlaylist*>& candidates)
{
    if (candidates.isEmpty())
        return nullptr;
    // customListCandidates() gives lists of a single type, so the first candidate settles the
    // wording for all.
    const bool albums = candidates.first()->itemType() == ItemType::PhotoAlbum;
    const QList<int> chosen =
            pickTargetLists(candidates, albums ? tr("Select Target Photo Album") : tr("Select Target Playlist"),
                            albums ? tr("Please select one target Photo Album you want to move files to:")
                                   : tr("Please select one target Playlist you want to move files to:"));
    // pickTargetLists() has already dropped positions out of range, so at() needs no further test.
    return chosen.isEmpty() ? nullptr : candidates.at(chosen.first());
}

// The last argument of pickTargetLists() permits several targets, which is the difference from
// selectTargetPlaylist().
QList<AbstractPlaylist*> DeviceModel::selectTargetPlaylists(const QList<AbstractPlaylist*>& candidates)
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
    for (int position : chosen)
        targets.append(candidates.at(position));
    return targets;
}

namespace {
// Shared by all models and not owned by one. While it is null, the hooks' dialog is used for
// several targets too.
DeviceModel::TargetListsPicker s_targetListsPicker = nullptr;
} // namespace

void DeviceModel::setTargetListsPicker(TargetListsPicker picker) { s_targetListsPicker = picker; }

QList<int> DeviceModel::pickTargetLists(const QList<AbstractPlaylist*>& candidates, const QString& title,
                                        const QString& tip, bool several)
{
    QList<int> chosen;
    // The custom picker serves only the choice of several lists; the choice of one goes to the
    // hooks even when a picker is set.
    if (several && s_targetListsPicker)
        chosen = s_targetListsPicker(m_pDialogParent, candidateNames(candidates), title, tip);
    else
        chosen = DeviceModelHooks::instance().pickLists(m_pDialogParent, title, tip, candidateNames(candidates));
    // The dialogs' answers are checked before they are used as positions: with three candidates an
    // answer of 0, 3 and -1 leaves just 0.
    QList<int> valid;
    for (int position : std::as_const(chosen)) {
        if (position >= 0 && position < candidates.size())
            valid.append(position);
    }
    return valid;
}

// Re-reading a device

void DeviceModel::refreshDevice(AppleDevice* device)
{
    // Runs on a refresh thread (and on the GUI thread after a repair): the node is only
    // compared with the map's entries, and the library's object is taken from its key.
    IIPod* iPod = nullptr;
    {
        // The lock covers the lookup alone. The reload below talks to the device and would
        // otherwise keep other users of the map waiting.
        QMutexLocker locker(&m_devicesMutex);
        for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
            // The key of a connected device is the address of its library object. The three
            // special keys are no addresses, so they have to be ruled out before the cast.
            if (it.value() == device && it.key() != TipDeviceKey && it.key() != BackupDeviceKey
                && it.key() != CacheDeviceKey)
                iPod = reinterpret_cast<IIPod*>(quintptr(it.key()));
        }
    }
    if (!iPod)
        return;
    // reload() wants room for three counts, which are not used here.
    int counts[3] = {0, 0, 0};
    iPod->reload(counts);
    // A device that is not in the map has returned above and gets no signal.
    emit deviceRefreshed(device);
}

// Starts the reload on a thread of its own and returns at once. A device that is no longer listed,
// or a model that is shutting down, gets no thread.
void DeviceModel::onRefreshDevice(AppleDevice* device)
{
    assertGuiThread("DeviceModel::onRefreshDevice");
    if (!device || m_bShuttingDown.load() || !appleDevices().contains(device))
        return;
    auto* thread = new RefreshDeviceThread(this, device);
    connect(thread, &RefreshDeviceThread::beginRefreshDevice, this, &DeviceModel::beginRefreshDevice);
    connect(thread, &RefreshDeviceThread::endRefreshDevice, this, &DeviceModel::endRefreshDevice);
    // The model is the context object, so this runs on the model's thread. The signal is emitted
    // shortly before the thread really ends, hence the wait() ahead of the deletion. Taking the
    // thread off the list first keeps stopRefreshes() from deleting it a second time.
    connect(thread, &QThread::finished, this, [this, thread] {
        m_refreshThreads.removeOne(thread);
        thread->wait();
        thread->deleteLater();
    });
    m_refreshThreads.append(thread);
    thread->start(QThread::InheritPriority);
}

// Blocks until the running refreshes have ended. Each thread is disconnected first, so that its
// finish does not set off the clean-up from onRefreshDevice() for a thread that is deleted here.
void DeviceModel::stopRefreshes()
{
    for (RefreshDeviceThread* thread : std::as_const(m_refreshThreads)) {
        thread->disconnect(this);
        thread->wait();
        delete thread;
    }
    m_refreshThreads.clear();
}

// Predicates

bool DeviceModel::canCheckAll() const
{
    // On a conversion page the video model decides and the track model is not consulted.
    if (FfVideoModel* video = currentVideoModel())
        return !video->isAllFirstLevelItemStatus(Qt::Checked);
    AbstractTrackModel* model = currentTrackModel();
    // With 9 of 10 rows checked this is true; with all 10 checked, or with an empty list, it is
    // false.
    return model && checkedTrackCount() < model->rowCount();
}

bool DeviceModel::canUncheckAll() const
{
    if (FfVideoModel* video = currentVideoModel())
        return !video->isAllFirstLevelItemStatus(Qt::Unchecked);
    return checkedTrackCount() != 0;
}

// One track in the wanted state is enough, so a mixed selection lets both checking and unchecking
// be offered. The states are compared as the numbers of Qt::CheckState, 0 for unchecked and 2 for
// checked.
bool DeviceModel::selectedTrackHasState(int state) const
{
    AbstractTrackModel* model = currentTrackModel();
    if (!model)
        return false;
    for (const QModelIndex& row : model->selectedIndexes()) {
        AbstractTrack* track = model->trackAt(row);
        if (track && track->checkState() == state)
            return true;
    }
    return false;
}

bool DeviceModel::canCheckSelected() const { return selectedTrackHasState(0); }

bool DeviceModel::canUncheckSelected() const { return selectedTrackHasState(2); }

// The library object may be missing from the node, so it is tested before it is asked.
bool DeviceModel::canCreateAlbum() const
{
    auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    return device && device->iPod() && device->iPod()->canCreatePhotoAlbum();
}

// 0 means that nothing may go in. A photo album gives 1 whatever the device's limit is; otherwise
// the device's own limit is passed on, and callers compare it with 0.
int DeviceModel::canInput() const
{
    auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    if (!device)
        return 0;
    if (m_pCurrentPlaylist && m_pCurrentPlaylist->itemType() == ItemType::PhotoAlbum)
        return 1;
    return device->inputLimit();
}

bool DeviceModel::canDeleteBackupItem() const
{
    return m_pCurrentPlaylist
           && isOneOf(m_pCurrentPlaylist->itemType(),
                      {ItemType::BackupMessages, ItemType::BackupContacts, ItemType::BackupCallList});
}

// Shared by adding to a playlist and creating one. It needs a selection and a list type from those
// named here.
bool DeviceModel::selectionMayGoIntoPlaylist() const
{
    if (selectedTrackCount() == 0
        || !isOneOf(m_nCurrentItemType,
                    {ItemType::AllTracks, ItemType::Podcasts, ItemType::Music, ItemType::ITunesU, ItemType::Movies,
                     ItemType::Books, ItemType::TVShows, ItemType::ReadOnlyPlaylist, ItemType::UserPlaylist}))
        return false;
    // Ringtones go into no playlist; only the list of all tracks can hold one.
    if (m_nCurrentItemType != ItemType::AllTracks)
        return true;
    AbstractTrackModel* model = currentTrackModel();
    // One ringtone spoils the whole selection: four songs and a ringtone give false.
    for (AbstractTrack* track : model->tracksOf(model->selectedIndexes())) {
        if (track && track->mediaKind() == MediaKindRingtone)
            return false;
    }
    return true;
}

bool DeviceModel::canAddSelectedToPlaylist() const
{
    if (!m_pCurrentDevice)
        return false;
    // The list being shown is no target for its own tracks, so it is taken off the count. If the
    // only user playlist is the current one, 1 becomes 0 and nothing is offered.
    int playlists = m_pCurrentDevice->playlistCount(ItemType::UserPlaylist);
    if (m_nCurrentItemType == ItemType::UserPlaylist)
        --playlists;
    return playlists > 0 && selectionMayGoIntoPlaylist();
}

// The number of playlists does not matter here, since the edit makes a new one.
bool DeviceModel::canCreatePlaylistWithSelected() const { return selectionMayGoIntoPlaylist(); }

QList<int> DeviceModel::currentPlaylistTypes() const
{
    return m_pCurrentDevice ? m_pCurrentDevice->playlistTypes() : QList<int>();
}
