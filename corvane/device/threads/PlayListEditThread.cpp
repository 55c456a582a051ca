#include "device/threads/PlayListEditThread.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackModel.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"

#include <QMutexLocker>

namespace {
using ItemType = AbstractDeviceItemData::ItemType;
} // namespace

PlayListEditThread::PlayListEditThread()
    : QThread(nullptr)
{
}

PlayListEditThread::~PlayListEditThread() = default;

void PlayListEditThread::setCreateParams(int type, int mode)
{
    Q_ASSERT_X(!isRunning(), "PlayListEditThread::setCreateParams", "parameters are set before the run");
    m_mode = mode;
    m_type = type;
    m_deviceCall = {};
    m_hasTracks = false;
    DeviceModel* model = DeviceModel::instance();
    AbstractDevice* device = model->currentDevice();
    if (!device)
        return;
    if (mode == CreateMode) {
        m_deviceCall = device->createPlaylistCall(type, {});
        return;
    }
    if (mode != CreateFromSelectionMode)
        return;
    AbstractPlaylist* current = model->currentPlaylist();
    AbstractTrackModel* tracks = current ? current->trackModel() : nullptr;
    if (!tracks)
        return;
    m_type = current->itemType();
    const QList<AbstractTrack*> selected = tracks->tracksOf(tracks->selectedIndexes());
    m_hasTracks = !selected.isEmpty();
    if (m_hasTracks)
        m_deviceCall = device->createPlaylistCall(
                m_type == ItemType::PhotoAlbum ? ItemType::PhotoAlbum : ItemType::UserPlaylist, selected);
}

void PlayListEditThread::setDeleteParams(AbstractPlaylist* playlist, bool withItems, int mode)
{
    Q_ASSERT_X(!isRunning(), "PlayListEditThread::setDeleteParams", "parameters are set before the run");
    m_mode = mode;
    m_pTarget = playlist;
    m_withItems = withItems;
    m_deviceCall = {};
    if (!playlist || !playlist->device())
        return;
    m_type = playlist->itemType();
    // The row to select is known only while the list still has its row.
    m_neighbourId = 0;
    if (!DeviceItemModel::neighbourPlaylistId(playlist->deviceItem(), &m_neighbourId) || m_neighbourId < 0)
        m_neighbourId = 0;
    if (std::function<bool()> call = playlist->device()->deletePlaylistCall(playlist, withItems))
        m_deviceCall = [call] { return call() ? qint64(0) : qint64(-1); };
}

void PlayListEditThread::setListParams(AbstractPlaylist* playlist, const QList<AbstractTrack*>& tracks,
                                       const QList<AbstractPlaylist*>& targets, int mode)
{
    Q_ASSERT_X(!isRunning(), "PlayListEditThread::setListParams", "parameters are set before the run");
    m_mode = mode;
    m_pTarget = playlist;
    m_listA = tracks;
    m_listB = targets;
    m_deviceCall = {};
    if (!playlist || tracks.isEmpty() || targets.isEmpty() || (mode != MoveTracksMode && mode != AddTracksMode))
        return;
    if (std::function<bool()> call = playlist->trackListsCall(tracks, targets, mode == MoveTracksMode))
        m_deviceCall = [call] { return call() ? qint64(1) : qint64(0); };
}

void PlayListEditThread::run()
{
    switch (m_mode) {
    case CreateMode: {
        qint64 id = -1;
        if (m_deviceCall) {
            QMutexLocker locker(&m_lock);
            id = m_deviceCall();
        }
        // Whatever the device answered, the tree is rebuilt from what the device has, so
        // it never shows a list the device does not have. Only a list that was made is
        // opened for editing.
        emit ReloadCurDevPlaylist(id, id != -1, true, m_type);
        break;
    }
    case MoveTracksMode:
    case AddTracksMode: {
        if (!m_deviceCall)
            break;
        qint64 done = 0;
        {
            QMutexLocker locker(&m_lock);
            done = m_deviceCall();
        }
        if (done == 1)
            emit editsucceed();
        break;
    }
    case CreateFromSelectionMode: {
        if (!m_hasTracks)
            break;
        qint64 id = -1;
        if (m_deviceCall) {
            QMutexLocker locker(&m_lock);
            id = m_deviceCall();
        }
        emit ReloadCurDevPlaylist(id, false, true, m_type);
        break;
    }
    case DeleteMode: {
        if (!m_deviceCall)
            break;
        qint64 result = -1;
        {
            QMutexLocker locker(&m_lock);
            result = m_deviceCall();
        }
        if (result == 0)
            emit ReloadAfterDeletePlaylist(m_neighbourId, m_withItems, m_type);
        break;
    }
    default: break;
    }
}
