// The device engine of DeviceModel: starting the device library with its callbacks,
// turning a ready device into a tree node, the support check of each device, removal
// requested by the user, and the library's connection and database messages.

#include "device/controller/DeviceModel.h"

#include "device/codes/DeviceModelCodes.h"
#include "device/log/LogHelper.h"
#include "device/log/Logging.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/TipDevice.h"
#include "device/online/DRVersionChecker.h"
#include "device/online/DRVersionCheckerThread.h"
#include "device/online/DeviceSettings.h"
#include "device/online/NetworkManager.h"
#include "device/prompts/PMessageDlg.h"
#include "device/settings/ProductConfiguration.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <transfer/IIPod.h>
#include <transfer/IIPodMedium.h>
#include <transfer/IPodBase.h>
#include <transfer/TransferTypes.h>

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> g_connectMessageWaitMs{1200000};

qint64 keyOf(IIPod* device) { return qint64(reinterpret_cast<quintptr>(device)); }

// Callback 1: the data document kept from the last download, in a C-heap buffer
// that the library hands back through callback 3.
int getStoredDataCallback(void** outBuffer, int* outSize)
{
    if (!outBuffer || !outSize)
        return 0;
    const QByteArray data = DeviceSettings::storedDeviceData();
    if (data.isEmpty()) {
        writeLog(QStringLiteral("FunFoundHashlocal isEmpty"));
        return 0;
    }
    void* buffer = std::malloc(size_t(data.size()));
    if (!buffer)
        return 0;
    std::memset(buffer, 0, size_t(data.size()));
    std::memcpy(buffer, data.constData(), size_t(data.size()));
    *outBuffer = buffer;
    *outSize = int(data.size());
    return 1;
}

// Callback 2: a fresh download first. The library calls it on a thread of its own,
// which waits for the download (a running one, or the one it starts), so the answer
// speaks of this download and never of an earlier one.
int fetchStoredDataCallback(void** outBuffer, int* outSize)
{
    NetworkManager* network = NetworkManager::instance();
    const int state = network->getHash(true);
    // Called on the GUI thread, nothing waits: while the download is under way there
    // is nothing new to hand out, and an earlier download's result is no answer.
    if (state == NetworkManager::HashStarted || state == NetworkManager::HashPending)
        return 0;
    if (network->lastResult() == 0)
        return 0;
    return getStoredDataCallback(outBuffer, outSize);
}

void freeDataCallback(void* buffer)
{
    if (buffer)
        std::free(buffer);
}

int requestModelTableCallback(const char* key1, const char* key2, const char* folder)
{
    return NetworkManager::instance()->getModelTable(key1, key2, folder);
}

int connectMessageCallback(int type)
{
    if (DeviceModel* model = DeviceModel::existingInstance())
        model->waitForConnectMessage(type);
    return type;
}

} // namespace

void DeviceModel::setConnectMessageWaitTime(int ms) { g_connectMessageWaitMs.store(ms > 0 ? ms : 1200000); }

bool DeviceModel::initDeviceEngine()
{
    assertGuiThread("DeviceModel::initDeviceEngine");
    // The library's threads read the stored data through the settings store at once;
    // it is made here, on this thread, before they can race this thread for it.
    OvSettings::instance();
    if (ProductFeatures.isContainIPhones) {
        m_pBackupDevice = new BackupDevice(this);
        storeDevice(BackupDeviceKey, m_pBackupDevice);
        m_pDeviceItemModel->appendDevice(m_pBackupDevice);
        emit expandDeviceItem(m_pDeviceItemModel->item(m_pDeviceItemModel->rowCount() - 1));
    }
    const QModelIndex tip = indexOfDevice(m_pTipDevice);
    emit selectDeviceItem(tip.isValid() ? m_pDeviceItemModel->itemFromIndex(tip) : nullptr);

    IPodBaseCallbacks_st callbacks;
    std::memset(&callbacks, 0, sizeof(callbacks));
    if (!skipsOnlineDeviceConfig()) {
        callbacks.getStoredData = &getStoredDataCallback;
        callbacks.fetchStoredData = &fetchStoredDataCallback;
        callbacks.freeData = &freeDataCallback;
    }
    callbacks.requestModelTable = &requestModelTableCallback;
    callbacks.connectMessage = &connectMessageCallback;
    _Initialize_IPodBase(&callbacks);

    IIPodMedium* medium = _GetIPodMedium();
    if (!medium) {
        qCWarning(lcCorvaneDevice, "the device library offers no device support");
        return false;
    }
    medium->setFeatureFlags(reinterpret_cast<const unsigned char*>(&ProductFeatures));
    medium->setListener(this);
    const bool first = medium->startStep1();
    const bool second = medium->startStep2();
    if (!first || !second) {
        qCWarning(lcCorvaneDevice, "the device library did not start (step 1 %s, step 2 %s)", first ? "ok" : "failed",
                  second ? "ok" : "failed");
        return false;
    }
    qCDebug(lcCorvaneDevice, "device engine started");
    NetworkManager::instance()->getHash();
    return true;
}

bool DeviceModel::checkBooksSupport(IIPod* device) const
{
    if (ProductType != ProductTypes::Books || !device)
        return true;
    if (!device->supportsBooks())
        return false;
    return !DeviceModelCodes::refusesBooks(device->modelCode());
}

void DeviceModel::internalOnDeviceAdded(IIPod* device, DeviceDBStatus_st* status, bool ok)
{
    assertGuiThread("DeviceModel::internalOnDeviceAdded");
    if (m_bShuttingDown.load())
        return;
    if (!checkBooksSupport(device)) {
        qCDebug(lcCorvaneDevice, "device %llx refused: no books support", qulonglong(keyOf(device)));
        QTimer::singleShot(500, this, &DeviceModel::DevNotSupportBookTips);
        return;
    }
    if (!device)
        return;
    const qint64 key = keyOf(device);
    if (m_devices.contains(key))
        return;

    auto* node = new AppleDevice(device, m_pMediaTrackModel, m_pPhotoTrackModel, this);
    // A rebuild of the device's playlist objects takes the shown list and the rows
    // that point at the old objects with it, and then builds the rows anew.
    connect(
            node, &AppleDevice::playlistsAboutToBeRebuilt, this, [this, node] { releaseListsOf(node); },
            Qt::DirectConnection);
    connect(
            node, &AppleDevice::playlistsRebuilt, this, [this, node] { rebuildRowsOf(node); }, Qt::DirectConnection);
    if (status)
        node->setStoreStatus(*status);
    NetworkManager::instance()->postDeviceInfo(device);
    if (!skipsOnlineDeviceConfig())
        startVersionCheck(device, status, ok, node);

    storeDevice(key, node);
    qCDebug(lcCorvaneDevice) << "device added:" << logSafe(node->name()) << Qt::hex << key << "databases"
                             << (ok ? "opened" : "not opened");
    ++m_nDeviceCount;
    m_pDeviceItemModel->removeDevice(m_pTipDevice);
    const int rows = m_pDeviceItemModel->rowCount();
    m_pDeviceItemModel->insertDevice(rows > 0 ? rows - 1 : 0, node);
}

void DeviceModel::startVersionCheck(IIPod* device, const DeviceDBStatus_st* status, bool ok, AppleDevice* node)
{
    // Each device gets a check of its own: a check keeps its inputs for its whole run,
    // so a device arriving while another is checked never changes that check.
    DeviceDBStatus_st copy;
    std::memset(&copy, 0, sizeof(copy));
    if (status)
        copy = *status;
    auto* check = new DRVersionCheckerThread;
    check->setInputs(device, copy, ok, node);
    connect(check, &DRVersionCheckerThread::checkVersionEnd, this, &DeviceModel::DRVersionCheckerThreadEnd);
    connect(check, &QThread::finished, this, &DeviceModel::onEndWaitDlg);
    // A queued end may still be on its way when the shutdown has deleted the check.
    connect(check, &QThread::finished, this, [this, check = QPointer<DRVersionCheckerThread>(check)] {
        if (!check)
            return;
        qCDebug(lcCorvaneDevice, "support check ended for device %llx: result %d", qulonglong(keyOf(check->device())),
                check->resultCode());
        m_versionChecks.removeOne(check);
        check->wait();
        check->deleteLater();
    });
    m_versionChecks.append(check);
    qCDebug(lcCorvaneDevice, "support check started for device %llx", qulonglong(keyOf(device)));
    check->start(QThread::InheritPriority);
}

DRVersionCheckerThread* DeviceModel::versionCheckOf(IIPod* device) const
{
    for (DRVersionCheckerThread* check : m_versionChecks) {
        if (check->device() == device)
            return check;
    }
    return nullptr;
}

void DeviceModel::stopVersionChecks()
{
    for (DRVersionCheckerThread* check : std::as_const(m_versionChecks))
        check->requestInterruption();
    for (DRVersionCheckerThread* check : std::as_const(m_versionChecks)) {
        check->disconnect(this);
        check->wait();
        delete check;
    }
    m_versionChecks.clear();
}

void DeviceModel::DRVersionCheckerThreadEnd()
{
    assertGuiThread("DeviceModel::DRVersionCheckerThreadEnd");
    auto* check = qobject_cast<DRVersionCheckerThread*>(sender());
    if (!check || !m_versionChecks.contains(check))
        return;

    // The device may have left while it was checked; then nothing is stored.
    IIPod* device = check->device();
    const qint64 key = keyOf(device);
    AppleDevice* const checkedNode = check->deviceNode();
    auto* node = qobject_cast<AppleDevice*>(m_devices.value(key, nullptr));
    if (!node || node != checkedNode)
        return;

    // Everything the check found is taken now: the repair offer below runs its own
    // event loop, in which the device may leave and the check may be deleted.
    DeviceDBStatus_st status = check->dbStatus();
    const int inputLimit = check->inputLimit();
    const int doctorLimit = check->doctorLimit();
    const int resultCode = check->resultCode();
    // Any damaged store is offered for repair: the device database also holds the photos.
    const bool usable =
            check->isDatabaseOpened() && status.itdbStatus != 0 && status.sqdbStatus != 0 && status.mediadirStatus != 0;
    if (!usable && ProductType != ProductTypes::PhoneData && ProductType != ProductTypes::PhoneDataContactsFirst) {
        if (doctorLimit == 0) {
            emit loadItdbError();
            return;
        }
        bool chosen = false;
        emit deviceNeedRepair(device, &status, &chosen);
        // Looked up again by its key: a device pulled out meanwhile is gone.
        node = qobject_cast<AppleDevice*>(m_devices.value(key, nullptr));
        if (m_bShuttingDown.load() || !node || node != checkedNode) {
            qCDebug(lcCorvaneDevice, "device %llx left during the repair offer", qulonglong(key));
            return;
        }
        if (!chosen)
            return;
    }
    node->setVersionLimits(inputLimit, doctorLimit);
    switch (resultCode) {
    case DRVersionChecker::AllowedAfterNetwork:
    case DRVersionChecker::LimitsChanged: emit deviceAddNewViesionAutoUpdata(); break;
    case DRVersionChecker::NetworkFailed: emit deviceAddNetWorkError(); break;
    case DRVersionChecker::NewerLimits: emit deviceAddHaveNewVersion(); break;
    default: break;
    }
}

void DeviceModel::waitForVersionCheck()
{
    assertGuiThread("DeviceModel::waitForVersionCheck");
    DRVersionCheckerThread* check = nullptr;
    if (auto* apple = qobject_cast<AppleDevice*>(m_pCurrentDevice))
        check = versionCheckOf(apple->iPod());
    if (!check || !check->isRunning() || m_pWaitDialog)
        return;
    m_pAwaitedCheck = check;
    // The check may have ended meanwhile; its end was queued and closes the wait.
    if (check->isRunning() || !check->isFinished())
        showWaitDialog(tr("Processing"));
    m_pAwaitedCheck = nullptr;
}

void DeviceModel::onEndWaitDlg()
{
    // Another device's check ending does not end the wait for this one.
    auto* check = qobject_cast<DRVersionCheckerThread*>(sender());
    if (check && check != m_pAwaitedCheck)
        return;
    if (!m_pWaitDialog)
        return;
    m_pWaitDialog->accept();
    m_pWaitDialog = nullptr;
}

void DeviceModel::onRemoveDevice(IIPod* device)
{
    assertGuiThread("DeviceModel::onRemoveDevice");
    if (!device)
        return;
    internalOnDeviceDeleting(device);
    emit deviceDeleting(qulonglong(keyOf(device)));
    emit deviceDeleted();
}

void DeviceModel::onRemoveCurDevice()
{
    if (auto* apple = qobject_cast<AppleDevice*>(m_pCurrentDevice))
        onRemoveDevice(apple->iPod());
}

void DeviceModel::removeDevice(AppleDevice* device)
{
    if (device && appleDevices().contains(device))
        onRemoveDevice(device->iPod());
}

bool DeviceModel::checkITunesInstalled()
{
    const bool installed = _isiTunesExist();
    if (!installed)
        OvMessageBox::information(m_pDialogParent, tr("Information"), tr("Please install iTunes first."),
                                  QDialogButtonBox::Ok);
    return installed;
}

void DeviceModel::DevNotSupportBookTips()
{
    OvMessageBox::information(m_pDialogParent, tr("Information"),
                              tr("The device connected does not support Books. Please connect the support one."),
                              QDialogButtonBox::Ok);
}

void DeviceModel::waitForConnectMessage(int type)
{
    const bool waits = type == ConnectMessageTrust || type == ConnectMessagePasscode;
    if (!waits) {
        emit aboutDeviceConnectMessage(type);
        return;
    }
    Q_ASSERT_X(QThread::currentThread() != thread(), "DeviceModel::waitForConnectMessage",
               "the device library waits for a prompt on threads of its own");
    // Each waiting thread has a waiter of its own, registered before the message goes
    // out, so an answer that comes at once is not missed and one prompt's answer
    // never lets another device's thread go.
    QMutexLocker locker(&m_connectMutex);
    const quint64 id = m_nNextConnectWaiter++;
    m_connectWaiters.append({id, type, false, false});
    locker.unlock();
    emit aboutDeviceConnectMessage(type);
    locker.relock();
    QDeadlineTimer deadline(g_connectMessageWaitMs.load());
    auto released = [this, id] {
        for (const ConnectWaiter& waiter : std::as_const(m_connectWaiters)) {
            if (waiter.id == id)
                return waiter.released;
        }
        return true;
    };
    while (!released() && !m_bShuttingDown.load()) {
        if (!m_connectReleased.wait(&m_connectMutex, deadline))
            break;
    }
    m_connectWaiters.removeIf([id](const ConnectWaiter& waiter) { return waiter.id == id; });
}

void DeviceModel::releaseConnectWaiter(quint64 id)
{
    if (id == 0)
        return;
    QMutexLocker locker(&m_connectMutex);
    for (ConnectWaiter& waiter : m_connectWaiters) {
        if (waiter.id == id)
            waiter.released = true;
    }
    m_connectReleased.wakeAll();
}

void DeviceModel::releaseAllConnectWaiters()
{
    QMutexLocker locker(&m_connectMutex);
    for (ConnectWaiter& waiter : m_connectWaiters)
        waiter.released = true;
    m_connectReleased.wakeAll();
}

quint64 DeviceModel::takeConnectWaiter(int* type, bool newest)
{
    QMutexLocker locker(&m_connectMutex);
    for (qsizetype n = 0; n < m_connectWaiters.size(); ++n) {
        ConnectWaiter& waiter = m_connectWaiters[newest ? m_connectWaiters.size() - 1 - n : n];
        if (waiter.prompted || waiter.released || (*type >= 0 && waiter.type != *type))
            continue;
        waiter.prompted = true;
        *type = waiter.type;
        return waiter.id;
    }
    return 0;
}

void DeviceModel::aboutDeviceConnectMessageSlot(int type)
{
    assertGuiThread("DeviceModel::aboutDeviceConnectMessageSlot");
    qCDebug(lcCorvaneDevice, "connect message %d", type);
    if (m_bShuttingDown.load())
        return;
    if (type == ConnectMessageClose || type == ConnectMessageCloseOther1 || type == ConnectMessageCloseOther2) {
        // The prompt's own loop lets its waiting thread go as it ends.
        if (m_pConnectionPrompt)
            m_pConnectionPrompt->accept();
        if (m_pConnectionFailureBox)
            m_pConnectionFailureBox->accept();
        m_pConnectionPrompt = nullptr;
        m_pConnectionFailureBox = nullptr;
        return;
    }
    if (type == ConnectMessagePasscode && m_pConnectionPrompt) {
        // The device asks again after an OK: the open prompt, already answered, waits
        // for OK once more on behalf of the new request.
        // (A prompt that still waits for its own OK belongs to another request.)
        if (m_pConnectionPrompt->messageType() != ConnectMessagePasscode
            || m_pConnectionPrompt->remainingSeconds() == 0)
            return;
        int wanted = ConnectMessagePasscode;
        releaseConnectWaiter(m_nPromptWaiter);
        m_nPromptWaiter = takeConnectWaiter(&wanted, true);
        m_pConnectionPrompt->rearmPasscodePrompt(ConnectMessagePasscode);
        return;
    }
    // A request that comes while a prompt is open waits for its turn.
    if (m_pConnectionPrompt || m_pConnectionFailureBox
        || (type != ConnectMessageTrust && type != ConnectMessagePasscode && type != ConnectMessageTrustPicture))
        return;

    // The picture of newer systems holds no thread; a message without a waiting
    // thread (it stopped waiting already) still shows its prompt.
    quint64 waiter = type == ConnectMessageTrustPicture ? 0 : takeConnectWaiter(&type, false);
    for (;;) {
        const int result = runConnectionPrompt(type, waiter);
        if (m_bShuttingDown.load())
            return;
        if (result == PMessageDlg::CountdownExpired) {
            OvDialogContainer<PMessageDlg> failure(m_pDialogParent, true);
            failure.m_pContent->setWindowTitle(tr("Information"));
            failure.m_pContent->showMessage(tr("Connection failed, please disconnect data line and connect your "
                                               "device again or run iTunes to complete connecting."));
            failure.setModal(true);
            m_pConnectionFailureBox = failure.m_pContent;
            failure.exec();
            m_pConnectionFailureBox = nullptr;
            if (m_bShuttingDown.load())
                return;
        }
        // Another device that waits meanwhile gets its own prompt now.
        type = -1;
        waiter = takeConnectWaiter(&type, false);
        if (!waiter)
            return;
    }
}

int DeviceModel::runConnectionPrompt(int type, quint64 waiter)
{
    OvDialogContainer<PMessageDlg> prompt(m_pDialogParent, true);
    prompt.m_pContent->setWindowTitle(OvProductInfo::instance()->productName());
    prompt.m_pContent->setMessageType(type);
    connect(prompt.m_pContent, &PMessageDlg::btnOkClicked, this, [this] {
        releaseConnectWaiter(m_nPromptWaiter);
        emit aboutDeviceConnectMessageOver();
    });
    prompt.setModal(true);
    m_nPromptWaiter = waiter;
    m_pConnectionPrompt = prompt.m_pContent;
    const int result = prompt.exec();
    m_pConnectionPrompt = nullptr;
    // However the prompt closed (OK, the library's close message, the countdown, the
    // window's close button), the thread waiting for it is let go.
    releaseConnectWaiter(m_nPromptWaiter);
    m_nPromptWaiter = 0;
    return result;
}
