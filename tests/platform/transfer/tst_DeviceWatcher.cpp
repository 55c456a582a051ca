// Arrival and removal of simulated devices through the listener.
#include "SimDeviceFixture.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

using namespace SimFixture;

namespace {
// Each test starts the library with a recording listener, changes a simulated device through
// tool(), and polls until the listener's event codes match the expected sequence. Where a test
// needs callbacks, the functions below are handed to startLibrary() and leave what they were given
// in these variables, which the test reads afterwards. init() builds a new device root and
// listener and clears the message list, the counter and the buffer addresses. cleanup() stops the
// library first, because its threads call into the listener.
QMutex s_messageMutex;
QList<int> s_messages;
int s_storedDataCalls = 0;
void* s_givenBuffer = nullptr;
void* s_freedBuffer = nullptr;

// Answers a prompt with the prompt's own number, so message 1 is answered 1 and message 4 is
// answered 4.
int recordMessage(int type)
{
    QMutexLocker lock(&s_messageMutex);
    s_messages.append(type);
    return type;
}

// The buffer passes to the library, which must hand it back through freeData(). It comes from
// malloc because freeData() releases it with free. The test compares its address and the number of
// calls, not its bytes.
int storedData(void** buffer, int* size)
{
    QMutexLocker lock(&s_messageMutex);
    ++s_storedDataCalls;
    *buffer = std::malloc(16);
    *size = 16;
    s_givenBuffer = *buffer;
    return 1;
}

void freeData(void* buffer)
{
    QMutexLocker lock(&s_messageMutex);
    s_freedBuffer = buffer;
    std::free(buffer);
}

QString s_tableKey;
// Stands in for the download by writing a table with one entry that maps key1 to 27. Returns 0 if
// the file cannot be opened and 1 once it is written.
int modelTable(const char* key1, const char*, const char* folder)
{
    // The application downloads the table into <folder>/ovconfig/productType_plist.
    QDir().mkpath(QString::fromUtf8(folder) + QStringLiteral("/ovconfig"));
    QFile file(QString::fromUtf8(folder) + QStringLiteral("/ovconfig/productType_plist"));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>");
    file.write(key1);
    // 27 differs from the 26 that the iphone preset reports in arrivesOpensAndLeavesInOrder(), so
    // a device that answers 27 must have taken it from this table.
    file.write("</key><integer>27</integer></dict></plist>");
    QMutexLocker lock(&s_messageMutex);
    s_tableKey = QString::fromUtf8(key1);
    // The local QFile is closed, and so flushed, as the function returns; the library therefore
    // finds a complete table when it sees the 1.
    return 1;
}

// Returns a copy made under the lock, so a polling test can compare it while the library goes on
// adding messages.
QList<int> messages()
{
    QMutexLocker lock(&s_messageMutex);
    return s_messages;
}
} // namespace

class tst_DeviceWatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arrivesOpensAndLeavesInOrder();
    void deletedFolderLeaves();
    void unplugBeforeReadyFails();
    void failedOpenIsReported();
    void promptsAskTheUser_data();
    void promptsAskTheUser();
    void trustRequestOnTheDevice();
    void storedDataIsAskedAndGivenBack();
    void unknownModelAsksForTheModelTable();
    void nothingAfterShutdown();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<Listener> m_listener;
    bool m_started = false;
};

void tst_DeviceWatcher::init()
{
    // Qt replaces the XXXXXX with random characters, so each test gets a root without devices left
    // by another.
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvw-XXXXXX"));
    QVERIFY(m_root->isValid());
    // Must come before the startLibrary() call in the test body. Devices made by the tool appear
    // under this folder, as the path of Device.ini in promptsAskTheUser() shows.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    m_listener = std::make_unique<Listener>();
    QMutexLocker lock(&s_messageMutex);
    s_messages.clear();
    s_storedDataCalls = 0;
    s_givenBuffer = s_freedBuffer = nullptr;
}

// The order matters: the library may still report events until it is shut down, so the listener
// has to outlive it, and the device folders go last.
void tst_DeviceWatcher::cleanup()
{
    _Uninitialize_IPodBase();
    m_listener.reset();
    m_root.reset();
}

void tst_DeviceWatcher::arrivesOpensAndLeavesInOrder()
{
    QVERIFY(startLibrary(m_listener.get()));
    IIPod* device = connectDevice(m_listener.get(), QStringLiteral("phone1"), QStringLiteral("iphone"), {}, false);
    QVERIFY(device);
    // Compared without waiting, so connectDevice() has to return only after the ready event has
    // been recorded.
    QCOMPARE(m_listener->codes(), (QList<int>{DeviceEventArriving, DeviceEventReady}));
    QVERIFY(m_listener->opened);
    QCOMPARE(m_listener->status.itdbStatus, 1);
    QCOMPARE(m_listener->status.sqdbStatus, 1);
    QCOMPARE(m_listener->status.mediadirStatus, 1);
    QVERIFY(m_listener->progressTypes.contains(4));
    QVERIFY(m_listener->progressTypes.contains(5));
    QCOMPARE(wideText(&IIPod::deviceName, device), QStringLiteral("phone1"));
    QCOMPARE(device->modelCode(), 26);

    QCOMPARE(tool({QStringLiteral("unplug"), QStringLiteral("phone1")}), 0);
    // Waits for the number of events first; the next line then compares the complete sequence.
    // Arriving and ready are 0 and 1, and the unplugging adds 2 and 3.
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes().size(), 4, 10000);
    QCOMPARE(m_listener->codes(), (QList<int>{0, 1, 2, 3}));
    for (const Event& e : std::as_const(m_listener->events)) {
        QVERIFY2(!e.onMainThread, "the listener must be called on a thread of the library");
        // All four events must carry the pointer that connectDevice() returned, the removal events
        // included.
        QCOMPARE(e.device, device);
    }
    // The removed device stays a valid object that answers failure.
    QCOMPARE(wideText(&IIPod::deviceName, device), QString());
    QCOMPARE(device->freeSpace(), 0.0);
    QCOMPARE(device->allTracks(), nullptr);
    QCOMPARE(device->playlists(), nullptr);
}

// Deleting the folder of a plugged device must give the same four events as unplugging it.
void tst_DeviceWatcher::deletedFolderLeaves()
{
    QVERIFY(startLibrary(m_listener.get()));
    QVERIFY(connectDevice(m_listener.get(), QStringLiteral("pod1"), QStringLiteral("classic"), {}, false));
    QCOMPARE(tool({QStringLiteral("delete"), QStringLiteral("pod1")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), (QList<int>{0, 1, 2, 3}), 10000);
}

void tst_DeviceWatcher::unplugBeforeReadyFails()
{
    QVERIFY(startLibrary(m_listener.get()));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("slow"), QStringLiteral("--preset"),
                   QStringLiteral("nano")}),
             0);
    // The delay of 20 seconds is longer than the 10 seconds each wait below allows, so the device
    // is still opening when it is unplugged.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("slow"), QStringLiteral("OpenDelayMs=20000")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("slow")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), QList<int>{DeviceEventArriving}, 10000);
    QCOMPARE(tool({QStringLiteral("unplug"), QStringLiteral("slow")}), 0);
    // An arrival that never became ready ends in one failed event, without the 2 and 3 that follow
    // the removal of an opened device.
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), (QList<int>{DeviceEventArriving, DeviceEventFailed}), 10000);
}

void tst_DeviceWatcher::failedOpenIsReported()
{
    QVERIFY(startLibrary(m_listener.get()));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("broken"), QStringLiteral("--preset"),
                   QStringLiteral("touch")}),
             0);
    // Set before plugging, so the very first attempt to open the device meets the failure.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("broken"), QStringLiteral("FailOpen=1")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("broken")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), (QList<int>{DeviceEventArriving, DeviceEventFailed}), 10000);
}

void tst_DeviceWatcher::promptsAskTheUser_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("expectedMessages");
    QTest::addColumn<bool>("personalDataLocked");
    QTest::addRow("untrusted") << "untrust" << QList<int>{1, 0} << false;
    // The prompt 4 comes three times, as recordMessage() does nothing to unlock the device; after
    // that the device still becomes ready, but with its messages unavailable.
    QTest::addRow("locked") << "lock" << QList<int>{4, 4, 4, 0} << true;
}

void tst_DeviceWatcher::promptsAskTheUser()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, expectedMessages);
    QFETCH(bool, personalDataLocked);
    // The empty braces set the other callbacks to null, so this test supplies just the message
    // callback.
    IPodBaseCallbacks_st callbacks{};
    callbacks.connectMessage = recordMessage;
    QVERIFY(startLibrary(m_listener.get(), &callbacks));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("ask"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QCOMPARE(tool({command, QStringLiteral("ask")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("ask")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), (QList<int>{DeviceEventArriving, DeviceEventReady}), 10000);
    // Needs no wait of its own: the ready event has been seen, and by then the prompts must be
    // over.
    QCOMPARE(messages(), expectedMessages);
    IIPod* device = m_listener->lastDevice();
    QCOMPARE(device->messagesUnavailable(), personalDataLocked);
    QCOMPARE(m_listener->progressTypes.contains(1), personalDataLocked);
    // The answer to the prompt must also be stored with the device, so its settings file is read
    // directly rather than through the library.
    if (command == QLatin1String("untrust")) {
        QSettings ini(m_root->path() + QStringLiteral("/ask/Device.ini"), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Behaviour/Trust")).toString(), QStringLiteral("trusted"));
    }
}

void tst_DeviceWatcher::trustRequestOnTheDevice()
{
    IPodBaseCallbacks_st callbacks{};
    callbacks.connectMessage = recordMessage;
    QVERIFY(startLibrary(m_listener.get(), &callbacks));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("newer"), QStringLiteral("--preset"),
                   QStringLiteral("ipad")}),
             0);
    QCOMPARE(tool({QStringLiteral("untrust"), QStringLiteral("newer"), QStringLiteral("--ios7")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("newer")}), 0);
    // Waits for the message instead of an event, because the device stays at arriving until the
    // tool grants trust below.
    QTRY_COMPARE_WITH_TIMEOUT(messages(), QList<int>{ConnectMessageTrustPicture}, 10000);
    QCOMPARE(m_listener->codes(), QList<int>{DeviceEventArriving}); // waits for the user at the device
    QCOMPARE(tool({QStringLiteral("trust"), QStringLiteral("newer")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), (QList<int>{DeviceEventArriving, DeviceEventReady}), 10000);
    QCOMPARE(messages(), (QList<int>{ConnectMessageTrustPicture, ConnectMessageClose}));
}

void tst_DeviceWatcher::storedDataIsAskedAndGivenBack()
{
    IPodBaseCallbacks_st callbacks{};
    callbacks.getStoredData = storedData;
    callbacks.freeData = freeData;
    QVERIFY(startLibrary(m_listener.get(), &callbacks));
    // Freeing is the last step of the exchange, so once it has been seen the call count and the
    // given address are final. No device is needed for it.
    QTRY_VERIFY_WITH_TIMEOUT(s_freedBuffer != nullptr, 10000);
    QMutexLocker lock(&s_messageMutex);
    QCOMPARE(s_storedDataCalls, 1);
    QCOMPARE(s_freedBuffer, s_givenBuffer);
}

void tst_DeviceWatcher::unknownModelAsksForTheModelTable()
{
    // Moves Qt's standard writable locations to test folders, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    IPodBaseCallbacks_st callbacks{};
    callbacks.requestModelTable = modelTable;
    QVERIFY(startLibrary(m_listener.get(), &callbacks));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("unknown"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    // Replaces the preset's model code with 0, which makes the library ask for the table.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("unknown"), QStringLiteral("ModelCode=0")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("unknown")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_listener->codes(), (QList<int>{DeviceEventArriving, DeviceEventReady}), 10000);
    QCOMPARE(s_tableKey, QStringLiteral("iPhone3,1"));
    QCOMPARE(m_listener->lastDevice()->modelCode(), 27);
}

void tst_DeviceWatcher::nothingAfterShutdown()
{
    QVERIFY(startLibrary(m_listener.get()));
    QVERIFY(connectDevice(m_listener.get(), QStringLiteral("late"), QStringLiteral("iphone"), {}, false));
    _Uninitialize_IPodBase();
    QCOMPARE(_GetIPodMedium(), nullptr);
    // Counted after the shutdown, so events sent during the shutdown itself are allowed and later
    // ones are not.
    const int count = int(m_listener->codes().size());
    QCOMPARE(tool({QStringLiteral("unplug"), QStringLiteral("late")}), 0);
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("after"), QStringLiteral("--preset"),
                   QStringLiteral("ipad")}),
             0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("after")}), 0);
    // Several watch periods pass; nothing may arrive.
    QTest::qWait(600);
    QCOMPARE(int(m_listener->codes().size()), count);
}

QTEST_GUILESS_MAIN(tst_DeviceWatcher)
#include "tst_DeviceWatcher.moc"
