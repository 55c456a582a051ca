// The device model's copies away from a device to other connected devices: an ordinary
// import of the tracks' files, read on the source device directly (no copy is made on
// the computer), with the tracks' names kept for copies that are converted.
#include "device/DeviceModel.h"

#include "device/AbstractPlaylist.h"
#include "device/AbstractTrack.h"
#include "device/AppleDevice.h"
#include "tracks/AbstractTrackModel.h"

#include <OvDialogContainer.h>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The list types whose tracks make up all media of a device, in copy order.
const QList<int>& deviceListTypes()
{
    static const QList<int> types{ItemType::Music,           ItemType::Movies,      ItemType::Ringtones,
                                  ItemType::TVShows,         ItemType::Podcasts,    ItemType::ITunesU,
                                  ItemType::VoiceRecordings, ItemType::CameraShots, ItemType::Books,
                                  ItemType::PhotoAlbum,      ItemType::CameraRoll,  ItemType::CameraRollPhotos};
    return types;
}

} // namespace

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
    copyFilesToDevices(files, itemType, targets, itemType != ItemType::PhotoAlbum, -1);
}

void DeviceModel::copyFilesToDevices(QStringList& files, int itemType, const QList<AppleDevice*>* targets,
                                     bool checkInput, int kind)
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
    if (kind >= 0)
        m_nTargetMode = kind;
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
    copyFilesToDevices(files, playlist->itemType(), nullptr, true, checked ? 3 : -1);
}

void DeviceModel::onImportChecked2Device() { copyRowsToDevices(true); }

void DeviceModel::onImportSelected2Device() { copyRowsToDevices(false); }

void DeviceModel::onExportAllType2Dev()
{
    waitForVersionCheck();
    if (!m_pCurrentDevice)
        return;
    QList<AbstractTrack*> tracks;
    for (AbstractPlaylist* list : m_pCurrentDevice->playlists()) {
        if (list && deviceListTypes().contains(list->itemType()))
            tracks += list->tracks(false);
    }
    copyTracksToDevices(tracks, ItemType::ConnectedDevice, nullptr);
}
