/*
 * Drives the one DeviceModel of the process with simulated devices, which a command line tool
 * creates, delays, damages, plugs and unplugs. The model answers with signals; the handlers
 * connected in initTestCase turn them into counters and lists, and the helpers and tests wait on
 * those before they look at the tree. A local stub server takes the place of the version server
 * for the support check each device goes through. The model lives through the whole run, so every
 * test has to bring the tree back to its tip and backup rows, while init clears the counters.
 */
#include "DeviceModelFixture.h"
#include "DeviceTestEnvironment.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/TipDevice.h"
#include "device/online/DRVersionChecker.h"
#include "device/online/DRVersionCheckerThread.h"
#include "device/prompts/PMessageDlg.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "tracks/ID3SaveProcessDialog.h"

#include <OvSettings.h>

#include <transfer/IIPod.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using DeviceModelFixture::deviceNamed;
using SimFixture::tool;

// The top-level rows of the tree, by what they show: "tip", "backup" or the device's name.
QStringList treeRows(DeviceModel* model)
{
    // With no device the result is {tip, backup}; with one called one-ipad it is {one-ipad,
    // backup}. Tip and backup are told apart by their pointers, so their display names do not
    // matter.
    QStringList rows;
    DeviceItemModel* tree = model->deviceItemModel();
    for (int row = 0; row < tree->rowCount(); ++row) {
        // A row that is no DeviceItem, or has no device, is shown as "?" and makes a comparison
        // fail instead of ending the program.
        auto* item = dynamic_cast<DeviceItem*>(tree->item(row));
        AbstractDevice* device = item ? item->device() : nullptr;
        if (!device)
            rows << QStringLiteral("?");
        else if (device == model->tipDevice())
            rows << QStringLiteral("tip");
        else if (device == model->backupDevice())
            rows << QStringLiteral("backup");
        else
            rows << device->name();
    }
    return rows;
}

// Gives the first message dialog found inside a visible top-level window, or null. findChild
// searches below a window and not the window itself, so the prompt has to be hosted in another
// widget.
PMessageDlg* openPrompt()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* prompt = top->findChild<PMessageDlg*>())
            return prompt;
    }
    return nullptr;
}

} // namespace

// The tests share one model and one set of counters, so they run one after another on the same
// tree. A test that expects a device to appear uses plugAndWait; those that expect a prompt, a
// failure or two devices call the tool directly and wait for their own sign.
class tst_DeviceEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void plugSelectUnplugReplug_data();
    void plugSelectUnplugReplug();
    void twoDevicesAtOnce();
    void unplugWhileOpening();
    void trustPromptReleasesTheLibrary();
    void damagedDatabaseOffersRepair_data();
    void damagedDatabaseOffersRepair();
    void repairAnswerForADeviceThatLeft();
    void commandsWaitForTheSupportCheck();

private:
    bool create(const QString& name, const QString& preset);
    bool plugAndWait(const QString& name);
    bool unplugAndWait(const QString& name);

    StubHttpServer m_server;
    DeviceModel* m_model = nullptr;
    // Watches the tree through all the tests, so a wrong row insertion or removal is reported in
    // whichever test causes it.
    QAbstractItemModelTester* m_tester = nullptr;
    // The library objects reported as leaving, as numbers; unplugAndWait takes a longer list as
    // its signal.
    QList<qulonglong> m_deleting;
    // Counts each deviceAdded, also one that carries no device; m_addedNull counts those apart.
    int m_added = 0;
    int m_addedNull = 0;
    int m_failed = 0;
    // Kept for comparing pointers, since an item may be gone by the time a test reads the list.
    QList<QStandardItem*> m_selected;
    // Not cleared by init, because cleanupTestCase unplugs everything that was ever created.
    QStringList m_created;
};

void tst_DeviceEngine::initTestCase()
{
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl()));
    // Without the tool each later test would fail in a less obvious way, so its absence is
    // reported here.
    QVERIFY(QFileInfo::exists(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane-simdevice")));
    // Short, so that a support check which goes to the server ends soon;
    // commandsWaitForTheSupportCheck raises it for itself.
    DRVersionChecker::setRequestTimeout(500);
    m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
    currentPreferences.cacheDirectory.clear();
    ProductType = 3;
    ProductFeatures.isContainIPhones = 1;

    m_model = DeviceModel::instance();
    m_tester = new QAbstractItemModelTester(m_model->deviceItemModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    // The signals are connected before initDeviceEngine, so nothing the engine reports from its
    // start onward is missed.
    connect(m_model, &DeviceModel::deviceAdded, this, [this](AbstractDevice* device) {
        ++m_added;
        if (!device)
            ++m_addedNull;
    });
    connect(m_model, &DeviceModel::deviceAddFail, this, [this] { ++m_failed; });
    connect(m_model, &DeviceModel::deviceDeleting, this, [this](qulonglong key) { m_deleting << key; });
    connect(m_model, &DeviceModel::selectDeviceItem, this, [this](QStandardItem* item) { m_selected << item; });
    // The library asks for its stored data at start and gets the kept document.
    const QByteArray stored = "<?xml version=\"1.0\"?><plist version=\"1.0\"><string>kept</string></plist>";
    // Has to be stored before the engine starts, because the library asks for it while starting.
    OvSettings::instance()->setApplicationParam(QStringLiteral("Transfer/testloaddata"), stored);
    QVERIFY(m_model->initDeviceEngine());
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("tip"), QStringLiteral("backup")}));
    const QString libraryLog = qEnvironmentVariable("LOG_PATH_TRANSFER") + QStringLiteral("/log_ovbk.log");
    // The size in the log line shows that the whole document arrived and not an empty one.
    const QString expected = QStringLiteral("stored data received (%1 bytes)").arg(stored.size());
    // The log is opened and read anew on each try; a file that is not there yet counts as empty
    // and the wait goes on.
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8([&] {
                                 QFile file(libraryLog);
                                 return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                             }())
                                     .contains(expected),
                             10000);
}

void tst_DeviceEngine::cleanupTestCase()
{
    // Most devices are unplugged already, so the tool's result is ignored; this catches the ones a
    // failed test left behind.
    for (const QString& name : std::as_const(m_created))
        tool({QStringLiteral("unplug"), name});
    // Goes before the model, whose tree it is still watching.
    delete m_tester;
    DeviceModel::destroyInstance();
}

// Qt Test calls this before every test function and every data row, so counts such as m_added == 1
// refer to the current row alone.
void tst_DeviceEngine::init()
{
    m_deleting.clear();
    m_selected.clear();
    m_added = m_addedNull = m_failed = 0;
}

// The name is noted only after the tool succeeded, so the cleanup does not ask for devices that
// were never made.
bool tst_DeviceEngine::create(const QString& name, const QString& preset)
{
    if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0)
        return false;
    m_created << name;
    return true;
}

// Waits for any deviceAdded after the plug, then decides by the tree: a signal without a device
// ends the wait early but still gives false.
bool tst_DeviceEngine::plugAndWait(const QString& name)
{
    // Read before the tool runs, so the wait compares with the state before the plug.
    const int before = m_added;
    if (tool({QStringLiteral("plug"), name}) != 0)
        return false;
    (void)QTest::qWaitFor([&] { return m_added != before; }, 60000);
    return deviceNamed(name) != nullptr;
}

// True needs both signs: deviceDeleting was sent and the tree no longer has the name. With just
// one of them the test would go on with half a removal.
bool tst_DeviceEngine::unplugAndWait(const QString& name)
{
    const int before = int(m_deleting.size());
    if (tool({QStringLiteral("unplug"), name}) != 0)
        return false;
    (void)QTest::qWaitFor([&] { return m_deleting.size() != before; }, 60000);
    return m_deleting.size() > before && deviceNamed(name) == nullptr;
}

void tst_DeviceEngine::plugSelectUnplugReplug_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addRow("iphone") << "iphone";
    QTest::addRow("ipad") << "ipad";
    QTest::addRow("classic") << "classic";
    QTest::addRow("nano") << "nano";
}

void tst_DeviceEngine::plugSelectUnplugReplug()
{
    QFETCH(QString, preset);
    const QString name = QStringLiteral("one-") + preset;
    QVERIFY(create(name, preset));
    QVERIFY(plugAndWait(name));
    AppleDevice* node = deviceNamed(name);
    // The tip row is there only while no device is; the first device takes its place.
    QCOMPARE(treeRows(m_model), (QStringList{name, QStringLiteral("backup")}));
    QCOMPARE(m_model->deviceCount(), 1);
    QCOMPARE(m_addedNull, 0);

    // Select the device row: it becomes the current device.
    const QModelIndex row = m_model->indexOfDevice(node);
    QVERIFY(row.isValid());
    m_model->onDeviceItemSelected(row);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(m_model->currentDevice(), static_cast<AbstractDevice*>(node));
    QCOMPARE(m_model->currentItemType(), 28);

    // Its support check runs on a thread of its own and ends with the limits stored.
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    // The nano may end with both limits at 0; the other presets must have at least one set.
    QVERIFY(node->inputLimit() != 0 || node->doctorLimit() != 0 || preset == QLatin1String("nano"));

    // Worked out before the unplug, since the node can no longer be asked afterwards. The signal
    // carries the address of the library's device object as a number.
    const qulonglong key = qulonglong(reinterpret_cast<quintptr>(node->iPod()));
    QVERIFY(unplugAndWait(name));
    QCOMPARE(m_deleting, QList<qulonglong>{key});
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("tip"), QStringLiteral("backup")}));
    QCOMPARE(m_model->deviceCount(), 0);
    QVERIFY(!m_model->currentDevice());
    QVERIFY(!m_model->currentPlaylist());
    // It was current, so the first row is selected again.
    QVERIFY(!m_selected.isEmpty());
    QCOMPARE(m_selected.last(), m_model->deviceItemModel()->item(0));

    // Plugging in the same device again must work like the first time, which shows that the
    // removal left no trace of the name.
    QVERIFY(plugAndWait(name));
    QCOMPARE(treeRows(m_model), (QStringList{name, QStringLiteral("backup")}));
    QVERIFY(unplugAndWait(name));
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("tip"), QStringLiteral("backup")}));
}

void tst_DeviceEngine::twoDevicesAtOnce()
{
    QVERIFY(create(QStringLiteral("pair-a"), QStringLiteral("iphone")));
    QVERIFY(create(QStringLiteral("pair-b"), QStringLiteral("touch")));
    // The second opens slowly, so it is still opening when the first is ready.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("pair-b"), QStringLiteral("OpenDelayMs=800")}), 0);
    // The slow device goes first, so its opening overlaps with that of pair-a instead of following
    // it.
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("pair-b")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("pair-a")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_added, 2, 20000);
    QCOMPARE(m_model->deviceCount(), 2);
    // Just the number of rows and the last one are fixed; which of the two devices stands first is
    // left open.
    QCOMPARE(treeRows(m_model).size(), 3);
    QCOMPARE(treeRows(m_model).last(), QStringLiteral("backup"));
    QVERIFY(treeRows(m_model).contains(QStringLiteral("pair-a")));
    QVERIFY(treeRows(m_model).contains(QStringLiteral("pair-b")));

    // Each device has its own check.
    AppleDevice* a = deviceNamed(QStringLiteral("pair-a"));
    AppleDevice* b = deviceNamed(QStringLiteral("pair-b"));
    QVERIFY(a && b);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    QCOMPARE(a->inputLimit(), 1);
    QCOMPARE(b->inputLimit(), 1);

    // B is shown; A leaves: B stays current and the view is kept.
    m_model->onDeviceItemSelected(m_model->indexOfDevice(b));
    // Showing pair-b may have asked for a selection; cleared, the list shows what the unplug alone
    // causes.
    m_selected.clear();
    QVERIFY(unplugAndWait(QStringLiteral("pair-a")));
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("pair-b"), QStringLiteral("backup")}));
    QCOMPARE(m_model->currentDevice(), static_cast<AbstractDevice*>(b));
    QVERIFY(m_selected.isEmpty());

    QVERIFY(unplugAndWait(QStringLiteral("pair-b")));
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("tip"), QStringLiteral("backup")}));
}

void tst_DeviceEngine::unplugWhileOpening()
{
    QVERIFY(create(QStringLiteral("slow"), QStringLiteral("iphone")));
    // Three seconds of opening leave time to unplug before the device is ready.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("slow"), QStringLiteral("OpenDelayMs=3000")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("slow")}), 0);
    // Unplugging must wait until the model has the device pending, or the test would not reach the
    // case it is about.
    QTRY_VERIFY_WITH_TIMEOUT(m_model->hasPendingDevice(), 10000);
    QCOMPARE(tool({QStringLiteral("unplug"), QStringLiteral("slow")}), 0);
    // The sign here is deviceAddFail; unplugAndWait would wait for deviceDeleting, which belongs
    // to a device that was added.
    QTRY_COMPARE_WITH_TIMEOUT(m_failed, 1, 20000);
    QVERIFY(!m_model->hasPendingDevice());
    QCOMPARE(m_added, 0);
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("tip"), QStringLiteral("backup")}));
    QCOMPARE(m_model->deviceCount(), 0);
}

void tst_DeviceEngine::trustPromptReleasesTheLibrary()
{
    QVERIFY(create(QStringLiteral("wary"), QStringLiteral("iphone")));
    QCOMPARE(tool({QStringLiteral("untrust"), QStringLiteral("wary")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("wary")}), 0);
    // The prompt runs modally, so it is answered from inside its own event loop.
    QPointer<PMessageDlg> seen;
    int type = -1;
    int addedWhileOpen = -1;
    int confirmed = 0;
    bool disabledAfterOk = false;
    int countdown = 0;
    QString okText;
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Once a prompt has been seen the later ticks do nothing, so OK is clicked a single time.
        PMessageDlg* prompt = seen ? nullptr : openPrompt();
        if (!prompt)
            return;
        seen = prompt;
        type = prompt->messageType();
        // Shows that the library holds the device back for as long as the question stands.
        addedWhileOpen = m_added;
        // Connected before the click, which sends the signal before it returns.
        connect(prompt, &PMessageDlg::btnOkClicked, this, [&confirmed] { ++confirmed; });
        auto* ok = prompt->findChild<QPushButton*>(QStringLiteral("btnSkip"));
        if (!ok)
            return;
        okText = ok->text();
        // The click runs its handlers at once, so the disabled button and the fresh countdown of
        // 15 can be read right after it.
        ok->click();
        disabledAfterOk = !ok->isEnabled();
        countdown = prompt->remainingSeconds();
    });
    poll.start();
    // Released by OK, the library trusts, closes the prompt with message 0 and opens the device.
    QTRY_COMPARE_WITH_TIMEOUT(m_added, 1, 30000);
    // Stopped here, so that the poll does not answer a prompt the checks below should find.
    poll.stop();
    QCOMPARE(type, 1);
    QCOMPARE(addedWhileOpen, 0);
    QCOMPARE(okText, QStringLiteral("OK"));
    QCOMPARE(confirmed, 1);
    QVERIFY(disabledAfterOk);
    QCOMPARE(countdown, 15);
    // The device can be added a little before the prompt is gone, so its closing gets its own
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(seen.isNull() || !seen->isVisible(), 5000);
    QVERIFY(!openPrompt());
    QVERIFY(deviceNamed(QStringLiteral("wary")));
    QVERIFY(unplugAndWait(QStringLiteral("wary")));
}

void tst_DeviceEngine::damagedDatabaseOffersRepair_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QList<int>>("status"); // iTunes database, device database, catalogue
    // 0 stands for the damaged store and 1 for the others, in the order of the column: {0, 1, 1}
    // says the iTunes database alone is broken.
    QTest::addRow("iPhone, iTunes database") << "iphone"
                                             << "itdb" << QList<int>{0, 1, 1};
    // The device database holds the photos and albums: damaged, it is offered for repair
    // instead of the photos going without a word.
    QTest::addRow("classic, device database") << "classic"
                                              << "sqdb" << QList<int>{1, 0, 1};
}

void tst_DeviceEngine::damagedDatabaseOffersRepair()
{
    QFETCH(QString, preset);
    QFETCH(QString, store);
    QFETCH(QList<int>, status);
    const QString name = QStringLiteral("broken-") + preset;
    QVERIFY(create(name, preset));
    // Damaged while unplugged, so the first reading of the device already meets it.
    QCOMPARE(tool({QStringLiteral("damage"), name, store, QStringLiteral("corrupt")}), 0);
    QList<QList<int>> offered;
    auto connection = connect(m_model, &DeviceModel::deviceNeedRepair, this,
                              [&offered](IIPod*, DeviceDBStatus_st* status, bool* chosen) {
                                  // The same order as the status column. The answer goes back
                                  // through the pointer, so it is written before the handler
                                  // returns.
                                  offered << QList<int>{status->itdbStatus, status->sqdbStatus, status->mediadirStatus};
                                  *chosen = false;
                              });
    QVERIFY(plugAndWait(name));
    AppleDevice* node = deviceNamed(name);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 5000);
    QCOMPARE(offered.first(), status);
    // Declined: no limits are stored.
    QCOMPARE(node->inputLimit(), 0);
    QCOMPARE(node->doctorLimit(), 0);
    // The handler writes to a local list, so it is cut off before the function ends and cannot
    // answer offers made in later tests.
    disconnect(connection);
    QVERIFY(unplugAndWait(name));
}

void tst_DeviceEngine::repairAnswerForADeviceThatLeft()
{
    QVERIFY(create(QStringLiteral("fleeting"), QStringLiteral("iphone")));
    QCOMPARE(tool({QStringLiteral("damage"), QStringLiteral("fleeting"), QStringLiteral("itdb"),
                   QStringLiteral("corrupt")}),
             0);
    // The offer runs modally; the device leaves before the user says yes to it.
    bool goneBeforeAnswer = false;
    auto connection = connect(m_model, &DeviceModel::deviceNeedRepair, this,
                              [this, &goneBeforeAnswer](IIPod*, DeviceDBStatus_st*, bool* chosen) {
                                  // Waits inside the handler with its own event loop, so the
                                  // removal is finished while the offer is still open. The Yes
                                  // then concerns a device that is no longer in the tree.
                                  goneBeforeAnswer = unplugAndWait(QStringLiteral("fleeting"));
                                  *chosen = true;
                              });
    // plugAndWait would look for the node at its end, when the device may already have left again.
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("fleeting")}), 0);
    // Turns true only if the offer was made and the device left during it, so it covers both.
    QTRY_VERIFY_WITH_TIMEOUT(goneBeforeAnswer, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    disconnect(connection);
    QVERIFY(!deviceNamed(QStringLiteral("fleeting")));
    QCOMPARE(m_model->deviceCount(), 0);
    QCOMPARE(treeRows(m_model), (QStringList{QStringLiteral("tip"), QStringLiteral("backup")}));

    // A device plugged in afterwards is checked and kept as usual.
    QVERIFY(create(QStringLiteral("steady"), QStringLiteral("iphone")));
    QVERIFY(plugAndWait(QStringLiteral("steady")));
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    // The limit of 1 shows that the earlier answer did not keep a later check from storing its
    // result.
    QCOMPARE(deviceNamed(QStringLiteral("steady"))->inputLimit(), 1);
    QVERIFY(unplugAndWait(QStringLiteral("steady")));
}

void tst_DeviceEngine::commandsWaitForTheSupportCheck()
{
    // A test document that refuses the device sends the check to the server, which
    // stalls until the request's time limit.
    QVERIFY(QDir().mkpath(qEnvironmentVariable("CORVANE_TEST_OUTPUT_DIR")));
    const QString testFile = DRVersionChecker::testFilePath();
    {
        // The inner block closes the file and so writes it out before the device is plugged in and
        // its check can read it.
        QFile file(testFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Infomations</key><array/></dict></plist>");
    }
    // Three times the usual limit, which leaves the waiting window time to appear.
    DRVersionChecker::setRequestTimeout(1500);
    m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Stall, QByteArray("<plist>"));

    QVERIFY(create(QStringLiteral("patient"), QStringLiteral("ipad")));
    QVERIFY(plugAndWait(QStringLiteral("patient")));
    AppleDevice* node = deviceNamed(QStringLiteral("patient"));
    m_model->onDeviceItemSelected(m_model->indexOfDevice(node));
    // The check has to be running still at this point, or the wait below would have nothing to
    // wait for.
    QCOMPARE(m_model->runningVersionChecks().size(), 1);

    bool waitShown = false;
    QTimer poll;
    // waitForVersionCheck returns only when the wait is over, so the window has to be looked for
    // from a timer that fires meanwhile.
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The "Processing" wait of the saving window.
            auto* wait = top->isVisible() ? top->findChild<ID3SaveProcessDialog*>() : nullptr;
            if (wait && wait->windowTitle() == QLatin1String("Processing"))
                waitShown = true;
        }
    });
    // At 20 ms a tick a stall of 1500 ms gives up to 75 looks at the windows.
    poll.start(20);
    m_model->waitForVersionCheck();
    poll.stop();
    QVERIFY(waitShown);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 5000);
    // Refused locally, no answer from the server.
    QCOMPARE(node->inputLimit(), 0);

    // Document, time limit and reply go back to what initTestCase set up, since file and server
    // outlast this test.
    QFile::remove(testFile);
    DRVersionChecker::setRequestTimeout(500);
    m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
    QVERIFY(unplugAndWait(QStringLiteral("patient")));
}

int main(int argc, char** argv)
{
    // As the simulated surroundings must stand before Qt starts, this comes ahead of QApplication.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_DeviceEngine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DeviceEngine.moc"
