// The device model's public names whose bodies live in its own command classes: each
// is a call into the command that owns the job.

#include "device/controller/DeviceModel.h"
#include "device/controller/ExportCommand.h"
#include "device/controller/ImportCommand.h"
#include "device/controller/PlaylistEditCommand.h"

#include "device/nodes/AbstractDeviceItemData.h"

// Export to the computer

QString DeviceModel::chooseExportFolder(AbstractPlaylist* playlist, bool iTunesStaging)
{
    return m_pExportCommand->chooseExportFolder(playlist, iTunesStaging);
}

bool DeviceModel::closeRunningITunes() { return m_pExportCommand->closeRunningITunes(); }

bool DeviceModel::exportPlaylistSelection(AbstractPlaylist* playlist, const QModelIndexList& rows, bool toITunes)
{
    return m_pExportCommand->exportPlaylistSelection(playlist, rows, toITunes);
}

bool DeviceModel::exportPlaylistTracks(AbstractPlaylist* playlist, const QList<AbstractTrack*>& tracks, bool toITunes)
{
    return m_pExportCommand->exportPlaylistTracks(playlist, tracks, toITunes);
}

bool DeviceModel::exportTracks(const QList<AbstractTrack*>& tracks, const QString& folder, bool toITunes)
{
    return m_pExportCommand->exportTracks(tracks, folder, toITunes);
}

bool DeviceModel::exportTracksToFolder(const QList<AbstractTrack*>& tracks, tasklist_st** head, const QString& folder,
                                       bool toITunes)
{
    return m_pExportCommand->exportTracksToFolder(tracks, head, folder, toITunes);
}

AbstractPlaylist* DeviceModel::findPlaylistOfType(AbstractDevice* device, int type)
{
    return ExportCommand::findPlaylistOfType(device, type);
}

QList<QPointer<AbstractTrack>> DeviceModel::guardedTracks(const QList<AbstractTrack*>& tracks)
{
    return ExportCommand::guardedTracks(tracks);
}

QList<AbstractTrack*> DeviceModel::allMediaTracks(AbstractDevice* device, bool withPhotos)
{
    return ExportCommand::allMediaTracks(device, withPhotos);
}

void DeviceModel::exportCurrentRows(bool checked, bool toITunes)
{
    m_pExportCommand->exportCurrentRows(checked, toITunes);
}

void DeviceModel::onExportChecked2PC() { exportCurrentRows(true, false); }

void DeviceModel::onExportSelected2PC() { exportCurrentRows(false, false); }

void DeviceModel::onExportSelectType2PC(qint32 type) { m_pExportCommand->exportTypeToComputer(type); }

void DeviceModel::ExportBooks2PC() { onExportSelectType2PC(AbstractDeviceItemData::ItemType::AllTracks); }

void DeviceModel::onExportAllType2PC() { m_pExportCommand->exportAllTypesToComputer(); }

// Imports

bool DeviceModel::appendCacheTrackTasks(const QList<AbstractTrack*>& tracks, tasklist_st** list)
{
    return m_pImportCommand->appendCacheTrackTasks(tracks, list);
}

QStringList DeviceModel::cacheFilePathsOf(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    return m_pImportCommand->cacheFilePathsOf(playlist, rows);
}

void DeviceModel::onGotConvertedFiles(const QStringList& files) { m_pImportCommand->onGotConvertedFiles(files); }

void DeviceModel::confirmConversion(QStringList& files, bool namedSources)
{
    m_pImportCommand->confirmConversion(files, namedSources);
}

QModelIndexList DeviceModel::filterConvertItemsForDevice(const QModelIndexList& items, AbstractDevice* device)
{
    return m_pImportCommand->filterConvertItemsForDevice(items, device);
}

bool DeviceModel::confirmFilesNotInUse(QStringList& files) { return m_pImportCommand->confirmFilesNotInUse(files); }

void DeviceModel::runImportTasks(ImportRequest& request, QList<AbstractDevice*>& targets, bool namedSources,
                                 bool toITunes, bool deviceOnly)
{
    m_pImportCommand->runImportTasks(request, targets, namedSources, toITunes, deviceOnly);
}

void DeviceModel::onPrepareImport(QStringList& files, qint32 itemType, QList<AbstractDevice*>& devices, bool fromDevice)
{
    m_pImportCommand->onPrepareImport(files, itemType, devices, fromDevice);
}

AppleDevice* DeviceModel::currentImportTarget(int* itemType, int* modelCode)
{
    return m_pImportCommand->currentImportTarget(itemType, modelCode);
}

void DeviceModel::importChosenFiles(ImportChoice choice) { m_pImportCommand->importChosenFiles(choice); }

void DeviceModel::onImportFiles2Dev() { importChosenFiles(ChooseFiles); }
void DeviceModel::onImportAllFormatsFiles2Dev() { importChosenFiles(ChooseAllFormats); }
void DeviceModel::onImportFiles2DevByFloder() { importChosenFiles(ChooseFolder); }
void DeviceModel::onImportRingtone2Dev() { importChosenFiles(ChooseRingtones); }

// Editing on a device

void DeviceModel::runPlaylistEdit(PlayListEditThread* thread) { m_pPlaylistEditCommand->runPlaylistEdit(thread); }

bool DeviceModel::acceptsEditsOfCurrentList() { return m_pPlaylistEditCommand->acceptsEditsOfCurrentList(); }

void DeviceModel::onDeleteChecked() { m_pPlaylistEditCommand->onDeleteChecked(); }

void DeviceModel::onDeleteSelected() { m_pPlaylistEditCommand->onDeleteSelected(); }

void DeviceModel::deleteCurrentRows(bool checked) { m_pPlaylistEditCommand->deleteCurrentRows(checked); }

bool DeviceModel::deleteTracks(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    return m_pPlaylistEditCommand->deleteTracks(playlist, rows);
}

void DeviceModel::onCreatePlaylist() { m_pPlaylistEditCommand->onCreatePlaylist(); }

void DeviceModel::onCreateAlbum() { m_pPlaylistEditCommand->onCreateAlbum(); }

void DeviceModel::startPlaylistEdit(int type) { m_pPlaylistEditCommand->startPlaylistEdit(type); }

void DeviceModel::onCreatePlaylistWithSelected() { m_pPlaylistEditCommand->onCreatePlaylistWithSelected(); }

void DeviceModel::onCreatePlaylistWithSelected4ATHDev()
{
    m_pPlaylistEditCommand->onCreatePlaylistWithSelected4ATHDev();
}

void DeviceModel::onReloadCurDevPlaylist(qint64 id, bool startEditingName, bool select, int type)
{
    m_pPlaylistEditCommand->onReloadCurDevPlaylist(id, startEditingName, select, type);
}

void DeviceModel::onDeletePlaylist() { m_pPlaylistEditCommand->onDeletePlaylist(); }

void DeviceModel::onDeletePlaylistAndTracks() { m_pPlaylistEditCommand->onDeletePlaylistAndTracks(); }

void DeviceModel::deleteCurrentPlaylist(bool withTracks) { m_pPlaylistEditCommand->deleteCurrentPlaylist(withTracks); }

bool DeviceModel::deletePlaylistAsync(AbstractPlaylist* playlist, bool withTracks)
{
    return m_pPlaylistEditCommand->deletePlaylistAsync(playlist, withTracks);
}

void DeviceModel::onReloadAfterDeletePlaylist(qint64 id, bool withTracks, qint32 type)
{
    m_pPlaylistEditCommand->onReloadAfterDeletePlaylist(id, withTracks, type);
}

void DeviceModel::onPlaylistRename() { m_pPlaylistEditCommand->onPlaylistRename(); }

void DeviceModel::onAddSelected2Customplaylist() { m_pPlaylistEditCommand->onAddSelected2Customplaylist(); }

void DeviceModel::onMoveSelected2Customplaylist() { m_pPlaylistEditCommand->onMoveSelected2Customplaylist(); }

void DeviceModel::editSelectedInCustomLists(bool move) { m_pPlaylistEditCommand->editSelectedInCustomLists(move); }

QList<AbstractPlaylist*> DeviceModel::customListCandidates(AbstractPlaylist* playlist) const
{
    return m_pPlaylistEditCommand->customListCandidates(playlist);
}

bool DeviceModel::customListEdit(AbstractPlaylist* playlist, const QModelIndexList& rows, QList<AbstractTrack*>& tracks,
                                 QList<AbstractPlaylist*>& candidates) const
{
    return m_pPlaylistEditCommand->customListEdit(playlist, rows, tracks, candidates);
}

bool DeviceModel::stillOffered(const QPointer<AbstractPlaylist>& playlist,
                               const QList<AbstractPlaylist*>& candidates) const
{
    return m_pPlaylistEditCommand->stillOffered(playlist, candidates);
}

bool DeviceModel::addTracksToPlaylists(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    return m_pPlaylistEditCommand->addTracksToPlaylists(playlist, rows);
}

bool DeviceModel::moveTracksToPlaylist(AbstractPlaylist* playlist, const QModelIndexList& rows)
{
    return m_pPlaylistEditCommand->moveTracksToPlaylist(playlist, rows);
}

AbstractPlaylist* DeviceModel::selectTargetPlaylist(const QList<AbstractPlaylist*>& candidates)
{
    return m_pPlaylistEditCommand->selectTargetPlaylist(candidates);
}

QList<AbstractPlaylist*> DeviceModel::selectTargetPlaylists(const QList<AbstractPlaylist*>& candidates)
{
    return m_pPlaylistEditCommand->selectTargetPlaylists(candidates);
}

QList<int> DeviceModel::pickTargetLists(const QList<AbstractPlaylist*>& candidates, const QString& title,
                                        const QString& tip, bool several)
{
    return m_pPlaylistEditCommand->pickTargetLists(candidates, title, tip, several);
}
