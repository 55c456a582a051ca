// The device model's public names whose bodies live in its own command classes: each
// is a call into the command that owns the job.

#include "device/controller/DeviceModel.h"
#include "device/controller/ExportCommand.h"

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
