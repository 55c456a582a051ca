/*
 * Builds the one controller, brings device arrivals and removals from the library's threads to the
 * GUI thread, and tears it all down again. notify() runs on a library thread: it opens the
 * databases there, then blocks on a signal until the GUI thread has served it. The device map
 * changes on the GUI thread under a mutex, so that thread reads it without locking while notify()
 * locks for its read. A selection change saves and clears the old list before the status numbers
 * are worked out anew. Shut-down drains the listener calls, closes the library, then deletes
 * models, commands and nodes.
 */
#include "device/controller/DeviceModel.h"
#include "device/controller/ContactListCommand.h"
#include "device/controller/ExportCommand.h"
#include "device/controller/ImportCommand.h"
#include "device/controller/PlaylistEditCommand.h"

#include "device/codes/ItemTypeTests.h"
#include "device/log/Logging.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/TipDevice.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/online/DRVersionCheckerThread.h"
#include "device/online/NetworkManager.h"

#include <OvMessageBox.h>

#include <transfer/IIPod.h>
#include <transfer/IIPodMedium.h>
#include <transfer/IPodBase.h>
#include <transfer/TransferTypes.h>

#include <velloric/FfVideoModel.h>

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace {
using ItemType = AbstractDeviceItemData::ItemType;

// The subsystems' command factories, in the order they registered (GUI thread only).
QList<DeviceCommand::Factory>& registeredCommands()
{
    // A local static is built on first use, so registrations made during start-up find the list
    // ready whatever order they run in.
    static QList<DeviceCommand::Factory> factories;
    return factories;
}
} // namespace

std::atomic<DeviceModel*> DeviceModel::s_pInstance{nullptr};

DeviceModel* DeviceModel::instance()
{
    DeviceModel* model = s_pInstance.load();
    if (!model) {
        model = new DeviceModel;
        // The pointer is published after the constructor has returned. Code that runs inside the
        // constructor must therefore not call instance(), which would start a second object.
        s_pInstance.store(model);
    }
    return model;
}

void DeviceModel::destroyInstance()
{
    DeviceModel* model = s_pInstance.load();
    if (!model)
        return;
    // The pointer is reset after the delete, so instance() called during the teardown returns the
    // object being destroyed and does not make a new one.
    delete model;
    s_pInstance.store(nullptr);
}

DeviceModel* DeviceModel::existingInstance() { return s_pInstance.load(); }

void DeviceModel::registerCommand(DeviceCommand::Factory factory)
{
    // Before the application object exists there is no GUI thread to compare with, so the check
    // passes then.
    Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread(),
               "DeviceModel::registerCommand", "commands are registered on the GUI thread");
    if (!factory)
        return;
    // Kept even when a model exists already: after destroyInstance() the next model makes its
    // commands from this list again. A factory registered early is run by the constructor, a later
    // one by the call below.
    registeredCommands().append(factory);
    if (DeviceModel* model = existingInstance())
        model->addCommand(factory);
}

void DeviceModel::addCommand(const DeviceCommand::Factory& factory)
{
    DeviceCommand* command = factory(this);
    if (!command)
        return;
    m_commands.append(command);
    // These pointers are borrowed from the command, which stays owned through m_commands. If a
    // second command of this class came in, its lists would replace the first one's here.
    if (auto* lists = qobject_cast<ContactListCommand*>(command)) {
        m_pContactLists = lists;
        m_pSmsChartModel = lists->smsChartModel();
        m_pContactModel = lists->contactModel();
        connect(lists, &ContactListCommand::contactsChanged, this, &DeviceModel::onGetCurContactStatusInfo);
    }
}

void DeviceModel::assertGuiThread(const char* operation) const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), operation, "runs on the controller's (GUI) thread only");
    // Q_ASSERT_X expands to nothing in release builds, which would leave the parameter unused.
    Q_UNUSED(operation);
}

void DeviceModel::storeDevice(qint64 key, AbstractDevice* node)
{
    assertGuiThread("DeviceModel::storeDevice");
    QMutexLocker locker(&m_devicesMutex);
    // An insert under a key already in use replaces the pointer without deleting the old node.
    m_devices.insert(key, node);
}

void DeviceModel::forgetDevice(qint64 key)
{
    assertGuiThread("DeviceModel::forgetDevice");
    QMutexLocker locker(&m_devicesMutex);
    // This drops the map entry alone; the caller still has to delete the node.
    m_devices.remove(key);
}

DeviceModel::DeviceModel()
    : QObject(nullptr)
{
    // The hand-over signals carry these across threads.
    qRegisterMetaType<IIPod*>("IIPod*");
    qRegisterMetaType<DeviceDBStatus_st*>("DeviceDBStatus_st*");
    // Queued announcements carry node pointers; the signals only forward-declare the
    // node classes, so their types are registered here rather than left to whichever
    // generated file happens to see the full class first.
    qRegisterMetaType<AbstractDevice*>("AbstractDevice*");
    qRegisterMetaType<AppleDevice*>("AppleDevice*");
    qRegisterMetaType<QStandardItem*>("QStandardItem*");

    m_pDeviceItemModel = new DeviceItemModel(this);
    connect(this, &DeviceModel::updateNodeText, m_pDeviceItemModel, &DeviceItemModel::onUpdateNodeText);
    connect(this, &DeviceModel::deviceItemChanged, this, &DeviceModel::onGetCurStatusInfo);
    connect(this, &DeviceModel::deviceItemBeforeChange, this, &DeviceModel::beforeDeviceItemChange);

    m_pMediaTrackModel = new MediaTrackModel(this);
    m_pMediaTrackModel->setHeaderLabels();
    // Both track models report to the same slot, which asks the current playlist for its model and
    // so does not depend on the sender.
    connect(m_pMediaTrackModel, &AbstractTrackModel::trackChanged, this, &DeviceModel::onGetCurStatusInfo);
    connect(m_pMediaTrackModel, &AbstractTrackModel::modelChanged, this, &DeviceModel::onGetCurStatusInfo);

    m_pPhotoTrackModel = new PhotoTrackModel(this);
    m_pPhotoTrackModel->setHeaderLabels();
    connect(m_pPhotoTrackModel, &AbstractTrackModel::trackChanged, this, &DeviceModel::onGetCurStatusInfo);
    connect(m_pPhotoTrackModel, &AbstractTrackModel::modelChanged, this, &DeviceModel::onGetCurStatusInfo);
    connect(this, &DeviceModel::deviceItemBeforeChange, m_pPhotoTrackModel, &PhotoTrackModel::stoploadphoto);

    // These three are freed with the members, after the destructor's body has deleted the models
    // and nodes, so their own destructors must not use either.
    m_pExportCommand = std::make_unique<ExportCommand>(this);
    m_pImportCommand = std::make_unique<ImportCommand>(this);
    m_pPlaylistEditCommand = std::make_unique<PlaylistEditCommand>(this);

    // The subsystems' commands (the contact and message lists among them) come in here.
    for (const DeviceCommand::Factory& factory : std::as_const(registeredCommands()))
        addCommand(factory);

    // The tip device gets a map entry and a tree row, the cache device below a map entry without a
    // row.
    m_pTipDevice = new TipDevice(this);
    storeDevice(TipDeviceKey, m_pTipDevice);
    m_pDeviceItemModel->appendDevice(m_pTipDevice);

    m_pCacheDevice = new CacheDevice(m_pMediaTrackModel, this);
    storeDevice(CacheDeviceKey, m_pCacheDevice);

    m_pDvdRipModel = new FfVideoModel(this);
    m_pVideoConverterModel = new FfVideoModel(this);
    m_pRingtoneModel = new FfVideoModel(this);

    if (CachePlaylist* cache = m_pCacheDevice->cachePlaylist())
        connect(cache, &CachePlaylist::CacheTracksLoadDone, this, &DeviceModel::CacheTrackLoadDone);

    // Device objects and tree rows change only on the GUI thread: the listener hands
    // arrival and removal over and waits until they are served.
    connect(this, &DeviceModel::internalDeviceAdded, this, &DeviceModel::internalOnDeviceAdded,
            Qt::BlockingQueuedConnection);
    // A blocking queued signal deadlocks when it is sent from the receiver's own thread, which is
    // why notify() asserts that it is not on the GUI thread.
    connect(this, &DeviceModel::internalDeviceDeleting, this, &DeviceModel::internalOnDeviceDeleting,
            Qt::BlockingQueuedConnection);
    // The default connection type applies from here on: a signal sent from another thread is
    // queued and its sender goes on without waiting.
    connect(this, &DeviceModel::deviceRefreshed, this, &DeviceModel::onDeviceRefreshed);
    connect(this, &DeviceModel::aboutLoadDBMessage, this, &DeviceModel::aboutLoadDBMessageSlot);
    connect(this, &DeviceModel::aboutDeviceConnectMessage, this, &DeviceModel::aboutDeviceConnectMessageSlot);
}

DeviceModel::~DeviceModel()
{
    assertGuiThread("DeviceModel::~DeviceModel");
    // A library thread may be waiting in a blocking hand-over that the ended event
    // loop will never serve, while the library's shut-down waits for that thread.
    // So: stop new hand-overs, then serve the ones under way (their slots do nothing
    // now) until no listener call is left, and only then shut the library down.
    m_bShuttingDown.store(true);
    // A library thread held by a connect message is let go, and the support checks,
    // which ask their devices, end before the library takes the devices down.
    releaseAllConnectWaiters();
    stopVersionChecks();
    stopRefreshes();
    // Only queued calls to this object are dispatched here; other events stay in the queue.
    // Serving a blocked call wakes its library thread, which then counts itself down as it leaves
    // notify().
    while (m_nListenerCalls.load() > 0) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QThread::yieldCurrentThread();
    }
    _Uninitialize_IPodBase();

    NetworkManager::deleteInstance();

    // The models go before the nodes, whose tracks they list. The pointers are nulled at once
    // because indexOfDevice() and isPhotoLoading() test them.
    delete m_pMediaTrackModel;
    m_pMediaTrackModel = nullptr;
    delete m_pDeviceItemModel;
    m_pDeviceItemModel = nullptr;
    delete m_pPhotoTrackModel;
    m_pPhotoTrackModel = nullptr;
    // Last made, first gone; a command deletes what it made (the contact and message models).
    while (!m_commands.isEmpty())
        delete m_commands.takeLast();
    m_pContactLists = nullptr;
    m_pSmsChartModel = nullptr;
    m_pContactModel = nullptr;

    // QMap iterates in ascending key order: tip, backup, cache, then the devices.
    QMap<qint64, AbstractDevice*> devices;
    {
        QMutexLocker locker(&m_devicesMutex);
        // Swapping empties the member under the lock, and the deletes then run without it, so a
        // node's destructor neither holds up a reader nor meets a half-deleted map.
        devices.swap(m_devices);
    }
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        delete it.value();
    m_pTipDevice = nullptr;
    m_pBackupDevice = nullptr;
    m_pCacheDevice = nullptr;
    m_pCurrentDevice = nullptr;
    m_pCurrentPlaylist = nullptr;
    // Deleted directly and not through setTrackPlayInfo(), so no view is told of a change during
    // shut-down.
    delete m_pTrackPlayInfo;
    m_pTrackPlayInfo = nullptr;
}

AbstractPlaylist* DeviceModel::currentPlaylist() const { return m_pCurrentPlaylist.data(); }

FfVideoModel* DeviceModel::currentVideoModel() const
{
    switch (m_nCurrentItemType) {
    case ItemType::DvdRipPage: return m_pDvdRipModel;
    case ItemType::VideoConverterPage: return m_pVideoConverterModel;
    case ItemType::RingtoneMakerPage: return m_pRingtoneModel;
    default: return nullptr;
    }
}

QList<AppleDevice*> DeviceModel::appleDevices() const
{
    assertGuiThread("DeviceModel::appleDevices");
    QList<AppleDevice*> devices;
    // No lock is taken, since the map changes on this thread alone. The cast passes over the tip
    // and cache nodes, and the result follows the key order, that is the devices' addresses.
    for (AbstractDevice* device : m_devices) {
        if (auto* apple = qobject_cast<AppleDevice*>(device))
            devices.append(apple);
    }
    return devices;
}

QModelIndex DeviceModel::indexOfDevice(AbstractDevice* device) const
{
    if (!device || !m_pDeviceItemModel)
        return {};
    // Only top-level rows are searched. A device without a row gives an invalid index, which
    // callers have to test.
    for (int row = 0; row < m_pDeviceItemModel->rowCount(); ++row) {
        auto* item = dynamic_cast<DeviceItem*>(m_pDeviceItemModel->item(row));
        if (item && item->device() == device)
            return item->index();
    }
    return {};
}

QString DeviceModel::productResourceRoot() const
{
    QMutexLocker locker(&m_rootMutex);
    // The copy is made under the lock, so a worker keeps its own string when the root is changed
    // later.
    return m_productResourceRoot;
}

void DeviceModel::setProductResourceRoot(const QString& root)
{
    QMutexLocker locker(&m_rootMutex);
    m_productResourceRoot = root;
}

void DeviceModel::setTrackPlayInfo(TrackSelectMsgData* data)
{
    // The record it replaces goes only once every receiver has taken the new one.
    TrackSelectMsgData* previous = m_pTrackPlayInfo;
    m_pTrackPlayInfo = data;
    emit trackPlayInfoChange(data);
    // Setting the same record again tells the views once more but must not delete it, as it is
    // still the current one.
    if (previous != data)
        delete previous;
}

void DeviceModel::emitUpdateCurrentPlayItem() { emit updateCurrentPlayItem(); }

void DeviceModel::emitUpdatePlayPrevNextStatus(int previous, int next)
{
    emit updatePlayPrevNextStatus(previous, next);
}

bool DeviceModel::isPhotoLoading() const { return m_pPhotoTrackModel && m_pPhotoTrackModel->isLoading(); }

int DeviceModel::checkedTrackCount() const
{
    if (!m_pCurrentPlaylist)
        return 0;
    AbstractTrackModel* model = m_pCurrentPlaylist->trackModel();
    return model ? model->checkedCount() : 0;
}

void DeviceModel::notify(int event, IIPod* device)
{
    // The hand-overs below block until the GUI thread served them.
    Q_ASSERT_X(QThread::currentThread() != thread(), "DeviceModel::notify",
               "the device library calls its listener on threads of its own");
    // Counted before the shut-down flag is read, so the destructor either sees this
    // call or this call sees the flag.
    m_nListenerCalls.fetch_add(1);
    // The destructor of this local object counts the call down on every way out of the function; a
    // count left standing would keep the shut-down loop waiting for ever.
    struct CallEnd
    {
        std::atomic<int>& calls;
        ~CallEnd() { calls.fetch_sub(1); }
    } callEnd{m_nListenerCalls};

    // The address serves as the map key. internalOnDeviceDeleting() derives it in the same way,
    // and the two must stay alike for the node to be found.
    const qint64 key = qint64(reinterpret_cast<quintptr>(device));
    qCDebug(lcCorvaneDevice, "listener event %d for device %llx", event, qulonglong(key));
    switch (event) {
    case DeviceEventArriving:
        // Pending rises on arrival and falls on ready or failed, while detected only rises. Two
        // arrivals, then one ready and one failed, take pending through 1, 2, 1, 0 and leave
        // detected at 2.
        ++m_nPendingCount;
        ++m_nDetectedCount;
        emit deviceAdding();
        break;
    case DeviceEventReady: {
        --m_nPendingCount;
        DeviceDBStatus_st status;
        // Zeroed so that the receiver reads defined fields even when there is no device or opening
        // it wrote nothing.
        std::memset(&status, 0, sizeof(status));
        bool ok = false;
        if (device)
            ok = device->openDatabase(&status, &DeviceModel::openDatabaseProgress, this);
        // The status lives on this thread's stack. Passing its address is possible because the
        // emit does not return until the slot has finished with it.
        if (!m_bShuttingDown.load())
            emit internalDeviceAdded(device, &status, ok);
        // The map is read on this thread only after the GUI thread has finished with
        // the hand-over, which the blocking connection guarantees.
        AbstractDevice* node = nullptr;
        // The flag is read again because shut-down may have begun during the hand-over; the node
        // then stays null and the device is released below.
        if (!m_bShuttingDown.load()) {
            QMutexLocker locker(&m_devicesMutex);
            node = m_devices.value(key, nullptr);
        }
        emit deviceAdded(node);
        // A null node means that the GUI side did not take the device, so it goes back to the
        // library here.
        if (!node && device) {
            qCDebug(lcCorvaneDevice, "device %llx not taken; handed back to the library", qulonglong(key));
            if (IIPodMedium* medium = _GetIPodMedium())
                medium->releaseDevice(device);
        }
        break;
    }
    case DeviceEventRemoving:
        if (!m_bShuttingDown.load())
            emit internalDeviceDeleting(device);
        // The node may be gone once the blocking call above has returned, so receivers get the
        // address as a plain number to compare, not a pointer to follow.
        emit deviceDeleting(qulonglong(key));
        break;
    case DeviceEventRemoved: emit deviceDeleted(); break;
    case DeviceEventFailed:
        --m_nPendingCount;
        emit deviceAddFail();
        break;
    default: break;
    }
}

void DeviceModel::openDatabaseProgress(int type, void* context)
{
    auto* model = static_cast<DeviceModel*>(context);
    if (!model)
        return;
    // Codes 1 and 2 lead to a message box, 4, 5 and 6 to the loading display; any other code, such
    // as 3, is dropped.
    if (type == OpenProgressDeviceLocked || type == OpenProgressICloudSync)
        emit model->aboutLoadDBMessage(type);
    else if (type == OpenProgressMedia || type == OpenProgressPictures || type == OpenProgressFinishing)
        emit model->updateLoadingInfo(type);
}

void DeviceModel::beforeDeviceItemChange()
{
    if (m_pCurrentPlaylist) {
        // Check states are saved first, before the list or the models are cleared.
        m_pCurrentPlaylist->saveCheckStates();
        const int type = m_pCurrentPlaylist->itemType();
        // Photo lists and the cache list keep their contents when the selection moves on; lists of
        // other types are cleared.
        if (type != ItemType::CameraRoll && type != ItemType::PhotoAlbum && type != ItemType::CachePlaylistType
            && type != ItemType::CameraRollPhotos)
            m_pCurrentPlaylist->clear();
    }
    m_pMediaTrackModel->clear();
    m_pPhotoTrackModel->clear();
}

void DeviceModel::onGetCurStatusInfo()
{
    // The slots are row count, total size, total duration, then the same three for the checked
    // rows; -1 means no value. An album of 40 photos with 3 checked gives 40, -1, -1, 3, -1, -1.
    QList<qint64> numbers(6, -1);
    if (m_pCurrentPlaylist) {
        if (AbstractTrackModel* model = m_pCurrentPlaylist->trackModel()) {
            const int type = m_pCurrentPlaylist->itemType();
            if (isPhotoListType(type)) {
                numbers[0] = model->rowCount();
                numbers[3] = checkedTrackCount();
            } else if (type != ItemType::Messages && type != ItemType::Contacts && type != ItemType::CallList
                       && type != ItemType::ContactEntries) {
                numbers[0] = model->rowCount();
                numbers[1] = model->totalSize();
                numbers[2] = model->totalDuration();
                numbers[3] = checkedTrackCount();
                numbers[4] = model->checkedSize();
                numbers[5] = model->checkedDuration();
            }
        }
    }
    // Sent without a playlist too, with six times -1, so the numbers of the previous list do not
    // stay on display.
    emit UpdateStatusInfo(numbers);
}

void DeviceModel::onGetCurContactStatusInfo()
{
    if (!m_pCurrentPlaylist || !m_pContactLists)
        return;
    const int type = m_pCurrentPlaylist->itemType();
    if (type == ItemType::Contacts || type == ItemType::BackupContacts || type == ItemType::ContactEntries)
        emit updateContactStatusInfo(m_pContactLists->contactCount(), qint32(m_pContactLists->checkedContactRows()));
}

void DeviceModel::internalOnDeviceDeleting(IIPod* device)
{
    assertGuiThread("DeviceModel::internalOnDeviceDeleting");
    // Returning at once matters here: the library thread is blocked until this slot ends, and the
    // destructor is waiting for that thread.
    if (m_bShuttingDown.load())
        return;
    // Sent before the lookup, so it goes out even for a device that has no node.
    emit deviceLeaving(device);
    const qint64 key = qint64(reinterpret_cast<quintptr>(device));
    AbstractDevice* node = m_devices.value(key, nullptr);
    // A null device gives key 0, which finds no node. The fixed keys belong to the built-in nodes,
    // which must never be deleted as a device.
    if (!node || key == TipDeviceKey || key == BackupDeviceKey || key == CacheDeviceKey)
        return;

    // A check still running for this device asks it nothing more.
    for (DRVersionCheckerThread* check : std::as_const(m_versionChecks)) {
        if (check->device() == device)
            check->requestInterruption();
    }

    const bool wasCurrent = node == m_pCurrentDevice;
    if (wasCurrent) {
        // Both pointers are dropped before the models are cleared, so a status update raised by
        // the clearing finds no playlist to ask.
        m_pCurrentDevice = nullptr;
        m_pCurrentPlaylist = nullptr;
        m_pPhotoTrackModel->stoploadphoto();
        // The models show tracks of this device, which go with its node.
        m_pMediaTrackModel->clear();
        m_pPhotoTrackModel->clear();
    }
    const int type = m_nCurrentItemType;
    // The view stays when another device was current or when the page does not depend on the
    // device. If the current device leaves while the video converter is open, the converter stays
    // and no other row is selected.
    const bool keepView = type == ItemType::BackupMessages || type == ItemType::BackupContacts
                          || type == ItemType::BackupCallList || type == ItemType::CachePlaylistType
                          || type == ItemType::DvdRipPage || type == ItemType::VideoConverterPage
                          || type == ItemType::RingtoneMakerPage || !wasCurrent;

    --m_nDeviceCount;
    // False only while the row is removed with the view to be kept; it is true again right after.
    m_bSelectionHandling = !keepView;
    m_pDeviceItemModel->removeDevice(node);
    m_bSelectionHandling = true;

    // The tree row is already gone, and the map entry goes before the node is deleted, so neither
    // can lead to a dead node.
    forgetDevice(key);
    qCDebug(lcCorvaneDevice) << "device removed:" << logSafe(node->name()) << Qt::hex << key;
    delete node;

    const int rows = m_pDeviceItemModel->rowCount();
    // The backup device has a row of its own. With it, one row left means no device is connected;
    // without it, none left means the same. Either way the tip row comes in at the top.
    if ((m_pBackupDevice && rows <= 1) || (!m_pBackupDevice && rows == 0))
        m_pDeviceItemModel->insertDevice(0, m_pTipDevice);

    // Row 0 is the tip when it was just inserted, otherwise whatever row is now first.
    if (!keepView)
        emit selectDeviceItem(m_pDeviceItemModel->item(0));
}

void DeviceModel::releaseListsOf(AbstractDevice* device)
{
    assertGuiThread("DeviceModel::releaseListsOf");
    // Lists of a device that is not current are not on show, so there is nothing to let go.
    if (!device || device != m_pCurrentDevice || !m_pCurrentPlaylist)
        return;
    // The shown list's objects are about to be deleted: their check states are kept
    // and the models let go of their tracks before that.
    m_pCurrentPlaylist->saveCheckStates();
    m_pPhotoTrackModel->stoploadphoto();
    m_pMediaTrackModel->clear();
    m_pPhotoTrackModel->clear();
    // The current device itself stays set; just its list is let go.
    m_pCurrentPlaylist = nullptr;
}

void DeviceModel::rebuildRowsOf(AbstractDevice* device)
{
    assertGuiThread("DeviceModel::rebuildRowsOf");
    const QModelIndex index = indexOfDevice(device);
    // A device without a tree row is passed over.
    if (index.isValid())
        m_pDeviceItemModel->rebuildDeviceItem(m_pDeviceItemModel->itemFromIndex(index));
}

void DeviceModel::onDeviceRefreshed(AppleDevice* device)
{
    assertGuiThread("DeviceModel::onDeviceRefreshed");
    // Queued from the refresh: the device may have left since, so only a node that is
    // still in the map is touched (the pointer is compared, never followed, before).
    if (m_bShuttingDown.load() || !device || !appleDevices().contains(device))
        return;
    releaseListsOf(device);
    m_pDeviceItemModel->refreshDeviceItem(device);
    // releaseListsOf() leaves the list alone when the refreshed device is not the current one. It
    // is dropped here in either case, because the refreshed device's row is selected next.
    m_pCurrentPlaylist = nullptr;
    // Looked up after the refresh, since an index taken earlier need not survive changes to the
    // rows. Without a row, both signals below carry null.
    const QModelIndex index = indexOfDevice(device);
    QStandardItem* row = index.isValid() ? m_pDeviceItemModel->itemFromIndex(index) : nullptr;
    emit expandDeviceItem(row);
    emit selectDeviceItem(row);
}

void DeviceModel::aboutLoadDBMessageSlot(int type)
{
    QString text;
    if (type == OpenProgressDeviceLocked)
        text = tr("The device has been locked.If you want to operate the function of SMS and "
                  "Contacts,<br>please enter the passcode on device to unlock it.<br>After then,"
                  "you'd better disconnect the data line of device and connect it again.");
    else if (type == OpenProgressICloudSync)
        text = tr("The contacts of the device is syncing by iCloud. Please close iCloud.");
    else
        return;
    // The parent is a guarded pointer, so a window that has closed meanwhile gives null and the
    // box opens without a parent.
    OvMessageBox::information(m_pDialogParent, tr("Information"), text, QDialogButtonBox::Ok);
}
