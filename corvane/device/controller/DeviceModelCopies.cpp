// The device model's copies away from a device to somewhere other than a computer
// folder: into iTunes through the export pipeline with the to-iTunes mark (the new files
// of the cache folder too), and into other connected devices as an ordinary import of the
// tracks' files, read on the source device directly (no copy is made on the computer),
// with the tracks' names kept for copies that are converted.
#include "device/controller/DeviceModel.h"

#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <transfer/TransferTask.h>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

} // namespace

void DeviceModel::onExportChecked2iTunes() { exportCurrentRows(true, true); }

void DeviceModel::onExportSelected2iTunes() { exportCurrentRows(false, true); }

void DeviceModel::onExportSelectType2iTunes(qint32 type)
{
    AbstractPlaylist* list = findPlaylistOfType(m_pCurrentDevice, type);
    if (!list)
        return;
    const QList<AbstractTrack*> tracks = list->tracks(false);
    exportPlaylistTracks(list, tracks, true);
}

void DeviceModel::ExportBooks2Itunes() { onExportSelectType2iTunes(ItemType::AllTracks); }

void DeviceModel::onExportAllType2iTunes()
{
    if (!m_pCurrentDevice)
        return;
    // iTunes takes no photo lists.
    const QList<AbstractTrack*> tracks = allMediaTracks(m_pCurrentDevice, false);
    // Nothing iTunes takes (a device with photos only): no question and no run.
    if (tracks.isEmpty())
        return;
    if (closeRunningITunes() || !checkITunesInstalled())
        return;
    const QString folder = chooseExportFolder(nullptr, true);
    if (!folder.isEmpty())
        exportTracks(tracks, folder, true);
}

tasklist_st* DeviceModel::createNewCacheTracksTaskList()
{
    CachePlaylist* cache = m_pCacheDevice ? m_pCacheDevice->cachePlaylist() : nullptr;
    if (!cache)
        return nullptr;
    QList<AbstractTrack*> tracks;
    for (MediaTrackCache* track : std::as_const(cache->newTracks()))
        tracks.append(track);
    if (tracks.isEmpty())
        return nullptr;
    tasklist_st* head = nullptr;
    if (ProductType == ProductTypes::Ringtones) {
        appendCacheTrackTasks(tracks, &head);
        return head;
    }
    const QString folder = chooseExportFolder(cache, true);
    if (folder.isEmpty())
        return nullptr;
    // A cancelled name conflict or a full disk: nothing of the list goes.
    if (!exportTracksToFolder(tracks, &head, folder, true)) {
        freeTaskList(head);
        return nullptr;
    }
    return head;
}

void DeviceModel::copyTracksToDevices(const QList<AbstractTrack*>& tracks, int itemType,
                                      const QList<AppleDevice*>* targets)
{
    QStringList files;
    m_outputNameMap.clear();
    for (AbstractTrack* track : tracks) {
        const QString path = track ? track->filePath() : QString();
        if (path.isEmpty())
            continue;
        m_outputNameMap.insert(path, track->name());
        files.append(path);
    }
    copyFilesToDevices(files, itemType, targets, itemType != ItemType::PhotoAlbum, std::nullopt);
}

void DeviceModel::copyFilesToDevices(QStringList& files, int itemType, const QList<AppleDevice*>* targets,
                                     bool checkInput, std::optional<TransferKind> kind)
{
    const QList<AppleDevice*> chosen = targets ? *targets : selectTargetDevices();
    QList<AbstractDevice*> devices;
    for (AppleDevice* device : chosen) {
        if (checkInput && device->inputLimit() == 0) {
            emit canNotInput();
            return;
        }
        devices.append(device);
    }
    if (kind)
        m_nTargetMode = *kind;
    onPrepareImport(files, itemType, devices, true);
}

void DeviceModel::ImportCheckedDev2Dev(QList<AppleDevice*>& targets)
{
    waitForVersionCheck();
    AbstractTrackModel* model = currentTrackModel();
    if (targets.isEmpty() || !m_pCurrentPlaylist || !model)
        return;
    copyTracksToDevices(model->tracksOf(model->checkedIndexes()), m_pCurrentPlaylist->itemType(), &targets);
}

void DeviceModel::copyRowsToDevices(bool checked)
{
    waitForVersionCheck();
    AbstractTrackModel* model = currentTrackModel();
    AbstractPlaylist* playlist = m_pCurrentPlaylist;
    if (!playlist || !model)
        return;
    // The paths and names are taken before the target question, during which the list
    // may go with its device.
    QStringList files = cacheFilePathsOf(playlist, checked ? model->checkedIndexes() : model->selectedIndexes());
    copyFilesToDevices(files, playlist->itemType(), nullptr, true,
                       checked ? std::optional(TransferKind::IntoDevice) : std::nullopt);
}

void DeviceModel::onImportChecked2Device() { copyRowsToDevices(true); }

void DeviceModel::onImportSelected2Device() { copyRowsToDevices(false); }

void DeviceModel::onExportSelectType2Dev(qint32 type)
{
    waitForVersionCheck();
    AbstractPlaylist* list = findPlaylistOfType(m_pCurrentDevice, type);
    if (!list)
        return;
    const QList<AbstractTrack*> tracks = list->tracks(false);
    copyTracksToDevices(tracks, type, nullptr);
}

void DeviceModel::ExportBooks2Dev() { onExportSelectType2Dev(ItemType::AllTracks); }

void DeviceModel::onExportAllType2Dev()
{
    waitForVersionCheck();
    if (!m_pCurrentDevice)
        return;
    copyTracksToDevices(allMediaTracks(m_pCurrentDevice, true), ItemType::ConnectedDevice, nullptr);
}
