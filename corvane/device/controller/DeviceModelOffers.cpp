// Re-reading a device through DeviceModel, and the predicates with which the shell
// offers the editing commands.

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

} // namespace

// Re-reading a device

void DeviceModel::refreshDevice(AppleDevice* device)
{
    // Runs on a refresh thread (and on the GUI thread after a repair): the node is only
    // compared with the map's entries, and the library's object is taken from its key.
    IIPod* iPod = nullptr;
    {
        QMutexLocker locker(&m_devicesMutex);
        for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it) {
            if (it.value() == device && it.key() != TipDeviceKey && it.key() != BackupDeviceKey
                && it.key() != CacheDeviceKey)
                iPod = reinterpret_cast<IIPod*>(quintptr(it.key()));
        }
    }
    if (!iPod)
        return;
    int counts[3] = {0, 0, 0};
    iPod->reload(counts);
    emit deviceRefreshed(device);
}

void DeviceModel::onRefreshDevice(AppleDevice* device)
{
    assertGuiThread("DeviceModel::onRefreshDevice");
    if (!device || m_bShuttingDown.load() || !appleDevices().contains(device))
        return;
    auto* thread = new RefreshDeviceThread(this, device);
    connect(thread, &RefreshDeviceThread::beginRefreshDevice, this, &DeviceModel::beginRefreshDevice);
    connect(thread, &RefreshDeviceThread::endRefreshDevice, this, &DeviceModel::endRefreshDevice);
    connect(thread, &QThread::finished, this, [this, thread] {
        m_refreshThreads.removeOne(thread);
        thread->wait();
        thread->deleteLater();
    });
    m_refreshThreads.append(thread);
    thread->start(QThread::InheritPriority);
}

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
    if (FfVideoModel* video = currentVideoModel())
        return !video->isAllFirstLevelItemStatus(Qt::Checked);
    AbstractTrackModel* model = currentTrackModel();
    return model && checkedTrackCount() < model->rowCount();
}

bool DeviceModel::canUncheckAll() const
{
    if (FfVideoModel* video = currentVideoModel())
        return !video->isAllFirstLevelItemStatus(Qt::Unchecked);
    return checkedTrackCount() != 0;
}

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

bool DeviceModel::canCreateAlbum() const
{
    auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    return device && device->iPod() && device->iPod()->canCreatePhotoAlbum();
}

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
    int playlists = m_pCurrentDevice->playlistCount(ItemType::UserPlaylist);
    if (m_nCurrentItemType == ItemType::UserPlaylist)
        --playlists;
    return playlists > 0 && selectionMayGoIntoPlaylist();
}

bool DeviceModel::canCreatePlaylistWithSelected() const { return selectionMayGoIntoPlaylist(); }

QList<int> DeviceModel::currentPlaylistTypes() const
{
    return m_pCurrentDevice ? m_pCurrentDevice->playlistTypes() : QList<int>();
}
