// The device model's exports to the computer: the checked, selected or all tracks of a list
// or of a whole device go through one pipeline: the target folder, a task list with
// name-conflict handling and a free-space check, the confirmation, and the "Task
// Process" runner. Also the folder dialog and the closing of a running iTunes.

#include "device/controller/ExportCommand.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DeviceModelHooks.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/FileNameConflictResolver.h"
#include "device/controller/ProcessControl.h"
#include "device/log/LogHelper.h"
#include "device/log/Logging.h"
#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <iterator>

#include <transfer/TransferTask.h>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The name the process of a running iTunes has.
const QString kITunesProcess = QStringLiteral("iTunes.exe");
// How long iTunes is given to end when asked, and then when it is killed.
constexpr int kITunesQuitWaitMs = 3000;
constexpr int kITunesKillWaitMs = 1000;

// The list types whose tracks make up "all media" of a device, in export order.
const int kAllMediaTypes[] = {ItemType::Music,           ItemType::Movies,      ItemType::Ringtones,
                              ItemType::TVShows,         ItemType::Podcasts,    ItemType::ITunesU,
                              ItemType::VoiceRecordings, ItemType::CameraShots, ItemType::Books,
                              ItemType::PhotoAlbum,      ItemType::CameraRoll,  ItemType::CameraRollPhotos};

// Whether the products of this type export into the tool bar's folder without asking.
bool exportsIntoToolBarFolder()
{
    return ProductType == ProductTypes::Basic || ProductType == ProductTypes::BasicWithToolBar
           || ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::Ringtones
           || ProductType == ProductTypes::PhoneDataContactsFirst;
}

int countNodes(const tasklist_st* head)
{
    int count = 0;
    for (const tasklist_st* node = head; node; node = node->next)
        ++count;
    return count;
}

// Whether path lies inside folder (after "." and ".." are resolved); a track's export
// name never leads out of the folder it is exported to.
bool liesInside(const QString& path, const QString& folder)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString cleaned = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    return cleaned.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

AbstractPlaylist* ExportCommand::findPlaylistOfType(AbstractDevice* device, int type)
{
    return device ? device->playlistsOfType(type).value(0) : nullptr;
}

QString ExportCommand::chooseExportFolder(AbstractPlaylist* playlist, bool iTunesStaging)
{
    QString folder;
    if (iTunesStaging) {
        folder = OvFileUtils::makeOSLikePath(currentPreferences.iTunesDirectory);
    } else {
        // Read before the dialog: the list may go with its device while the dialog is open.
        const int type = playlist ? playlist->itemType() : 0;
        const QString listName = playlist ? playlist->name() : QString();
        QString start = ConverterOptionHolder::instance()->lastVideoFolder();
        if (start.isEmpty())
            start = currentPreferences.destinationDirectory;
        start = pickerStartFolder(start);
        const QString chosen =
                QFileDialog::getExistingDirectory(m_pModel->dialogParent(), tr("Select Folder"), start,
                                                  QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (chosen.isEmpty())
            return QString();
        const QString answer = OvFileUtils::makeOSLikePath(chosen);
        if (!OvFileUtils::isFolderPathWritable(answer)) {
            OvMessageBox::information(m_pModel->dialogParent(), tr("Information"),
                                      tr("\"%1\" is not writable. Please select another one.").arg(answer),
                                      QDialogButtonBox::Ok);
            return QString();
        }
        folder = answer;
        ConverterOptionHolder::instance()->setLastVideoFolder(folder);
        if (type == ItemType::ReadOnlyPlaylist || type == ItemType::UserPlaylist)
            appendPathPart(folder, listName, QString());
    }
    if (!folder.isEmpty() && !QDir(folder).exists())
        QDir().mkpath(folder);
    return folder;
}

bool ExportCommand::closeRunningITunes()
{
    const QList<qint64> running = processesNamed(kITunesProcess);
    if (running.isEmpty())
        return false;
    const QDialogButtonBox::StandardButton answer =
            OvMessageBox::information(m_pModel->dialogParent(), tr("Transferring"),
                                      tr("iTunes is running. We need to close it for importing the file(s) to iTunes."),
                                      QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (answer != QDialogButtonBox::Ok)
        return true;
    // iTunes is asked to quit first, so that it can save its library; it counts as
    // closed only once its process has really gone.
    if (endProcess(running.first(), kITunesQuitWaitMs, kITunesKillWaitMs))
        return false;
    qCWarning(lcCorvaneDevice, "iTunes (process %lld) did not end", running.first());
    OvMessageBox::information(m_pModel->dialogParent(), tr("Transferring"),
                              tr("iTunes could not be closed. Please close it and try again."), QDialogButtonBox::Ok);
    return true;
}

void ExportCommand::exportCurrentRows(bool checked, bool toITunes)
{
    AbstractTrackModel* model = m_pModel->currentTrackModel();
    if (!m_pModel->m_pCurrentPlaylist || !model)
        return;
    // Only the checked commands confirm with where the files go.
    if (checked)
        m_pModel->m_nTargetMode = toITunes ? TransferKind::IntoITunes : TransferKind::ToComputer;
    const QModelIndexList rows = checked ? model->checkedIndexes() : model->selectedIndexes();
    exportPlaylistSelection(m_pModel->m_pCurrentPlaylist, rows, toITunes);
}

void ExportCommand::exportTypeToComputer(qint32 type)
{
    const QPointer<AbstractPlaylist> list = findPlaylistOfType(m_pModel->currentDevice(), type);
    if (!list)
        return;
    m_bExportingByType = true;
    m_nExportMediaType = type;
    const bool shown = list == m_pModel->m_pCurrentPlaylist;
    if (shown) {
        list->saveCheckStates();
        // The tracks are read anew, so the rows that show the old ones go first.
        if (AbstractTrackModel* model = list->trackModel())
            model->clear();
    }
    const QList<AbstractTrack*> tracks = list->tracks(true);
    exportPlaylistTracks(list, tracks, false);
    if (shown && list && list == m_pModel->m_pCurrentPlaylist)
        list->loadIntoModel();
    m_bExportingByType = false;
}

void ExportCommand::exportAllTypesToComputer()
{
    if (!m_pModel->currentDevice())
        return;
    const QList<AbstractTrack*> tracks = allMediaTracks(m_pModel->currentDevice(), true);
    const QString folder = chooseExportFolder(nullptr, false);
    if (!folder.isEmpty())
        exportTracks(tracks, folder, false);
}

QList<AbstractTrack*> ExportCommand::allMediaTracks(AbstractDevice* device, bool withPhotos)
{
    QList<AbstractTrack*> tracks;
    if (!device)
        return tracks;
    // A file the device lists more than once (a photo of an album is also in the photo
    // library) is taken once.
    QSet<QString> files;
    const QList<AbstractPlaylist*> lists = device->playlists();
    for (AbstractPlaylist* list : lists) {
        if (!list
            || std::find(std::begin(kAllMediaTypes), std::end(kAllMediaTypes), list->itemType())
                       == std::end(kAllMediaTypes)
            || (!withPhotos && isPhotoListType(list->itemType())))
            continue;
        const QList<AbstractTrack*> listed = list->tracks(false);
        for (AbstractTrack* track : listed) {
            const QString file = track ? track->filePath() : QString();
            if (!track || (!file.isEmpty() && files.contains(file)))
                continue;
            files.insert(file);
            tracks.append(track);
        }
    }
    return tracks;
}

bool ExportCommand::exportPlaylistSelection(AbstractPlaylist* playlist, const QModelIndexList& rows, bool toITunes)
{
    AbstractTrackModel* model = playlist ? playlist->trackModel() : nullptr;
    if (!model)
        return false;
    return exportPlaylistTracks(playlist, model->tracksOf(rows), toITunes);
}

bool ExportCommand::exportPlaylistTracks(AbstractPlaylist* playlist, const QList<AbstractTrack*>& tracks, bool toITunes)
{
    return exportTrackRefs(playlist, guardedTracks(tracks), toITunes);
}

bool ExportCommand::exportTracks(const QList<AbstractTrack*>& tracks, const QString& folder, bool toITunes)
{
    return exportTrackRefsTo(guardedTracks(tracks), folder, toITunes);
}

bool ExportCommand::exportTracksToFolder(const QList<AbstractTrack*>& tracks, tasklist_st** head, const QString& folder,
                                         bool toITunes)
{
    return buildExportList(guardedTracks(tracks), head, folder, toITunes);
}

QList<QPointer<AbstractTrack>> ExportCommand::guardedTracks(const QList<AbstractTrack*>& tracks)
{
    QList<QPointer<AbstractTrack>> guarded;
    guarded.reserve(tracks.size());
    for (AbstractTrack* track : tracks)
        guarded.append(track);
    return guarded;
}

// Every dialog of an export runs an event loop in which a device may leave and take its
// tracks with it, so the tracks are held guarded from the start and a gone one is passed over.
bool ExportCommand::exportTrackRefs(AbstractPlaylist* playlist, const QList<QPointer<AbstractTrack>>& tracks,
                                    bool toITunes)
{
    if (tracks.isEmpty())
        return false;
    const auto iTunesReady = [this] { return m_pModel->checkITunesInstalled() && !closeRunningITunes(); };
    if (toITunes && !iTunesReady())
        return false;

    QString folder = currentPreferences.destinationDirectory;
    if (!exportsIntoToolBarFolder()) {
        folder = chooseExportFolder(playlist, toITunes);
    } else {
        // The tool bar's folder is the preferences' one until the user picks another.
        folder = exportDestinationDir.isEmpty() ? currentPreferences.destinationDirectory : exportDestinationDir;
        if (!folder.isEmpty() && !QDir(folder).exists())
            QDir().mkpath(folder);
        if (!toITunes && !m_bExportingByType && ProductFeatures.toiTunesChecked) {
            toITunes = true;
            if (!iTunesReady())
                return false;
        }
    }
    if (folder.isEmpty())
        return false;
    writeLog(QStringLiteral("exportPath:") + folder);
    return exportTrackRefsTo(tracks, folder, toITunes);
}

bool ExportCommand::exportTrackRefsTo(const QList<QPointer<AbstractTrack>>& tracks, const QString& folder,
                                      bool toITunes)
{
    if (tracks.isEmpty())
        return false;
    tasklist_st* head = nullptr;
    if (buildExportList(tracks, &head, folder, toITunes) && head) {
        if (DeviceModelHooks::instance().isConfirmationShown(DeviceModelHooks::Confirmation::Transfer)) {
            const TransferKind kind = m_pModel->m_nTargetMode;
            m_pModel->m_nTargetMode = TransferKind::Unconfirmed;
            if (!m_pModel->confirmTransfer(kind, countNodes(head))) {
                freeTaskList(head);
                return false;
            }
        }
        DeviceModelHooks::instance().runTaskList(head, toITunes, m_pModel->dialogParent(), tr("Task Process"));
    }
    freeTaskList(head);
    return true;
}

bool ExportCommand::buildExportList(const QList<QPointer<AbstractTrack>>& tracks, tasklist_st** head,
                                    const QString& folder, bool toITunes)
{
    if (!head)
        return false;
    TrackFileNameConflictResolver resolver(m_pModel->dialogParent(), tr("Transfer"), tr("\"%1\" already exists."));
    qint64 free = freeDiskSpace(folder);
    const bool photoList = isPhotoListType(m_pModel->currentItemType()) || isPhotoListType(m_nExportMediaType);
    tasklist_st** tail = head;
    while (*tail)
        tail = &(*tail)->next;

    for (const QPointer<AbstractTrack>& track : tracks) {
        if (!track)
            continue;
        const QString name = track->exportFileName();
        QString path = OvFileUtils::makeOSLikePath(folder + name);
        if (!liesInside(path, folder)) {
            qCWarning(lcCorvaneDevice) << "export name leaves its folder; track left out:" << logSafe(name);
            continue;
        }
        if (photoList) {
            const QString parent = QFileInfo(path).absolutePath();
            if (!QDir(parent).exists())
                QDir().mkpath(parent);
        }
        const int decision = resolver.resolve(path, track, *head);
        if (decision == FileNameConflictResolver::StopExport)
            return false;
        // The replace dialog may have run: the track may have gone with its device.
        if (decision == FileNameConflictResolver::SkipTrack || !track)
            continue;
        if (isLowDiskSpace(free - track->fileSize())) {
            OvMessageBox::information(
                    m_pModel->dialogParent(), tr("Export"),
                    tr("There is not enough space for \"%1\". Please choose another folder.").arg(folder),
                    QDialogButtonBox::Ok);
            return false;
        }
        if (tasklist_st* node = track->createExportTask(tail, path, toITunes)) {
            free -= track->fileSize();
            tail = &node->next;
        }
    }
    return true;
}

ExportCommand::ExportCommand(DeviceModel* model)
    : m_pModel(model)
{
}
