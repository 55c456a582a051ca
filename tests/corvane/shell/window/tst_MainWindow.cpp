/*
 * Drives the real main window with simulated devices and checks what it shows: status texts and
 * icons, the current page, the loading dialog, message boxes and the repair wizard. An external
 * tool creates, plugs and unplugs the devices; the device model notices them and signals the
 * window, and the tests read the window's widgets by object name. Window, model and message box
 * answerer are built once in initTestCase and shared by the tests, so state carries over from one
 * to the next. The device "alpha", plugged in by the first test, stays connected until
 * lastDeviceLeaving, which makes the order of the test slots part of the design.
 */
#include "DeviceModelFixture.h"
#include "RepairWizardDriver.h"
#include "ShellTestSupport.h"
#include "SimDeviceFixture.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/prompts/LoadingDeviceDlg.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/tree/TreeRootNodeCell.h"
#include "shell/window/MainWindow.h"
#include "shell/window/MyCacheForm.h"

#include <Framework.h>
#include <OvMainWndContainer.h>
#include <OvProductInfo.h>

#include <transfer/IIPod.h>
#include <transfer/TransferTypes.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// Compared in full with what the window shows, so wording, punctuation and line break tags must
// match the window's texts exactly.
const QString connectedText = QStringLiteral("Device connected.");
const QString repairQuestion =
        QStringLiteral("If don't repair iTunes Database, this program cannot load all multimedia "
                       "files from current device normally.");
const QString noDeviceText = QStringLiteral("No device detected.");
const QString damagedText = QStringLiteral("The database of your device has been damaged,<br>please sync with the "
                                           "iTunes or contact the support.");
const QString itunesWarning = QStringLiteral("To ensure your normal usage of the program, please update iTunes to "
                                             "the latest (The current version of your iTunes is not the newest).");

// Signals of the device controller whose messages the window shows.
enum class Report {
    LoadFailed,
    NetworkError,
    NewVersion,
    UpdatedAutomatically,
    DeviceNotSupported,
    CannotInput,
    CannotRepair,
    DatabaseDamaged,
    ITunesTooOld,
    NeedsNetwork
};

// Lets a data row name a report as a plain value although the signals differ in their arguments.
// Emitting on the model itself exercises the window's real connections without a device having to
// cause the report.
void emitReport(DeviceModel* model, Report report)
{
    switch (report) {
    case Report::LoadFailed: emit model->deviceAddFail(); break;
    case Report::NetworkError: emit model->deviceAddNetWorkError(); break;
    case Report::NewVersion: emit model->deviceAddHaveNewVersion(); break;
    case Report::UpdatedAutomatically: emit model->deviceAddNewViesionAutoUpdata(); break;
    // The model name passed here does not appear in the message that deviceReports expects.
    case Report::DeviceNotSupported: emit model->deviceCanNotSupportDevice(QStringLiteral("iPhone 4")); break;
    case Report::CannotInput: emit model->canNotInput(); break;
    case Report::CannotRepair: emit model->canNotDoctor(); break;
    case Report::DatabaseDamaged: emit model->loadItdbError(); break;
    case Report::ITunesTooOld: emit model->iTunesUpdateTip(); break;
    case Report::NeedsNetwork: emit model->AccessNetworkFail4ATHDev(); break;
    }
}

} // namespace

// Needed for the Report column of deviceReports_data, since test data is stored in QVariant form.
// The macro has to stand at global scope, hence its place after the namespace.
Q_DECLARE_METATYPE(Report)

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test runs these slots in the order of declaration. Tests that use "alpha" have to stand
    // between this one, which plugs it in, and lastDeviceLeaving, which removes it; the final test
    // needs to start with no device at all.
    void statusZoneFollowsTheDevices();
    void loadingDialogFollowsTheStages();
    void loadingDialogWaitsForEveryDevice();
    void loadingDialogGivesUpAfterTheTimeOut();
    void loadFailureShowsItsMessage();
    void pageFollowsTheSelection_data();
    void pageFollowsTheSelection();
    void ringtoneProductShowsOnlyItsPage();
    void statusLine_data();
    void statusLine();
    void statusLineOfASelectedList();
    void contactCounts_data();
    void contactCounts();
    void deviceReports_data();
    void deviceReports();
    void itunesVersionWarning_data();
    void itunesVersionWarning();
    void itunesVersionIsReadAgainAfterAMiss();
    void itunesWarningIsNotRepeatedWhileOpen();
    void repairOfferForADamagedDevice_data();
    void repairOfferForADamagedDevice();
    void languageChangeRetranslates();
    void lastDeviceLeaving();
    void statusZoneAfterTheLastDeviceWent_data();
    void statusZoneAfterTheLastDeviceWent();

private:
    // Settings are "Key=value" strings, handed to the tool as they are. With populate the device
    // also gets five tracks.
    bool create(const QString& name, const QStringList& settings = {}, bool populate = false);
    bool plugAndWait(const QString& name);
    bool unplugAndWait(const QString& name);
    AppleDevice* deviceNamed(const QString& name) const;
    // A simulated iTunes of that version; removed again after the test.
    bool installITunes(const QString& version);
    QWidget* currentPage() const;
    QString label(const char* name) const;
    bool iconShown(const char* name) const;
    void selectType(int type);

    DeviceModel* m_model = nullptr;
    OvMainWndContainer<MainWindow>* m_container = nullptr;
    MainWindow* m_window = nullptr;
    ShellTestSupport::MessageBoxAnswerer* m_answerer = nullptr;
    // Counts deviceAdded over the whole run and is not reset between tests, so a test compares it
    // with a value it noted beforehand.
    int m_added = 0;
    // Names of the devices made so far, so that cleanupTestCase can unplug what a failed test left
    // connected.
    QStringList m_created;
    bool m_itunesInstalled = false;
};

// Stops at the first tool call that fails and returns false. Creating does not connect the device;
// that takes a separate plug, which leaves room to change or damage it first.
bool tst_MainWindow::create(const QString& name, const QStringList& settings, bool populate)
{
    if (SimFixture::tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}) != 0)
        return false;
    // Noted as soon as the device exists, so it is still unplugged at the end when populating or
    // setting it up fails below.
    m_created << name;
    if (populate
        && SimFixture::tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("5")}) != 0)
        return false;
    // Without settings the tool is not called again and the result is true. With
    // {"OpenDelayMs=3000"} for pair-a the arguments become: set, pair-a, OpenDelayMs=3000.
    return settings.isEmpty() || SimFixture::tool(QStringList{QStringLiteral("set"), name} + settings) == 0;
}

// The tool's success means just that the device is plugged in. The result is true once the model
// has the device too, so callers can look it up by name straight away.
bool tst_MainWindow::plugAndWait(const QString& name)
{
    if (SimFixture::tool({QStringLiteral("plug"), name}) != 0)
        return false;
    return DeviceModelFixture::waitForDevice(name) != nullptr;
}

bool tst_MainWindow::unplugAndWait(const QString& name) { return DeviceModelFixture::unplugAndWait(name); }

bool tst_MainWindow::installITunes(const QString& version)
{
    // Set before the tool runs, so cleanup removes the installation even if the call reports a
    // failure.
    m_itunesInstalled = true;
    return SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install"), QStringLiteral("--version"), version})
           == 0;
}

AppleDevice* tst_MainWindow::deviceNamed(const QString& name) const { return DeviceModelFixture::deviceNamed(name); }

// Looks the stack up by object name on each call and uses the result directly, so "stackedWidget"
// has to exist in the window. The same holds for the names given to label and iconShown.
QWidget* tst_MainWindow::currentPage() const
{
    return m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget();
}

QString tst_MainWindow::label(const char* name) const
{
    return m_window->findChild<QLabel*>(QLatin1String(name))->text();
}

bool tst_MainWindow::iconShown(const char* name) const
{
    // Asks whether the icon would show if the window did, so the answer does not depend on the
    // window itself being visible at that moment.
    return m_window->findChild<QLabel*>(QLatin1String(name))->isVisibleTo(m_window);
}

// Order matters here: framework, product configuration, model, window, answerer and finally the
// device engine. If a check fails, Qt Test skips the test functions.
void tst_MainWindow::initTestCase()
{
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    // A writable array, because the argv entries are char* and a string literal does not convert
    // to that.
    char name[] = "tst_MainWindow";
    char* argv[] = {name, nullptr};
    QVERIFY(Framework::init(1, argv));
    loadProductConfiguration();
    // The expectations below are written for this product. cleanup sets the same value again after
    // each test.
    QCOMPARE(ProductType, int(ProductTypes::CameraRoll));

    m_model = DeviceModel::instance();
    // Connected before the engine starts, so no arrival is missed in the count.
    connect(m_model, &DeviceModel::deviceAdded, this, [this] { ++m_added; });
    // The window is built and shown before the engine runs, so it is there to receive the first
    // device signals.
    m_container = new OvMainWndContainer<MainWindow>(nullptr, true);
    m_window = m_container->m_pContent;
    m_container->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_container));
    // In place before the engine starts, so a message box raised early already finds it.
    m_answerer = new ShellTestSupport::MessageBoxAnswerer;
    QVERIFY(m_model->initDeviceEngine());
    // Waits until the model has settled on its empty state. The first test reads the labels
    // without waiting and depends on this.
    QTRY_COMPARE(m_model->currentItemType(), int(AbstractDeviceItemData::NoDevice));
}

// Tears down in the reverse order of initTestCase: the window goes before the model whose signals
// it receives, and the framework goes last.
void tst_MainWindow::cleanupTestCase()
{
    // Covers devices that were unplugged long ago as well; the tool's result is ignored for that
    // reason.
    for (const QString& name : std::as_const(m_created))
        SimFixture::tool({QStringLiteral("unplug"), name});
    delete m_answerer;
    delete m_container;
    DeviceModel::destroyInstance();
    Framework::uninit();
}

// Runs before each data row too, so every row starts with an empty list of boxes and can compare
// the list as a whole.
void tst_MainWindow::init()
{
    m_answerer->boxes.clear();
    // Drops the callback of the previous test. Such callbacks capture that test's local variables
    // by reference and must not be called after it has returned.
    m_answerer->setOnShown({});
}

// Runs after a failed test or row as well, so a changed product, a shortened loading time-out or
// an installed iTunes does not reach the next one.
void tst_MainWindow::cleanup()
{
    ProductType = ProductTypes::CameraRoll;
    MainWindow::setLoadingTimeout(120000);
    if (m_itunesInstalled)
        SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")});
    m_itunesInstalled = false;
}

// Has to run first: it checks the state before a device was seen, and it leaves "alpha" connected
// on purpose for the tests that follow.
void tst_MainWindow::statusZoneFollowsTheDevices()
{
    QCOMPARE(label("lblDeviceState"), noDeviceText);
    QVERIFY(iconShown("lblDeviceoDisconnectStateIco"));
    QVERIFY(!iconShown("lblDeviceoConnectedStateIco"));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgGettingStart"));

    QVERIFY(create(QStringLiteral("alpha"), {}, true));
    QVERIFY(plugAndWait(QStringLiteral("alpha")));
    // Retried, because the model can know the device before the window has updated its label.
    QTRY_COMPARE(label("lblDeviceState"), connectedText);
    QVERIFY(iconShown("lblDeviceoConnectedStateIco"));
    QVERIFY(!iconShown("lblDeviceoDisconnectStateIco"));
    // The new device is selected and listed under its name.
    auto* list = m_window->findChild<QTreeView*>(QStringLiteral("treeView"));
    const QModelIndex row = m_model->indexOfDevice(deviceNamed(QStringLiteral("alpha")));
    QTRY_COMPARE(list->currentIndex(), row);
    // The name is drawn by a cell widget set on the row, not by the item's text. The cast gives
    // null when the row has no such widget, which the next check reports.
    auto* name = qobject_cast<TreeRootNodeCell*>(list->indexWidget(row));
    QVERIFY(name);
    QCOMPARE(name->name(), QStringLiteral("alpha"));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgDeviceKinds"));

    // A second device, then its leaving, keep the connected state.
    QVERIFY(create(QStringLiteral("beta")));
    QVERIFY(plugAndWait(QStringLiteral("beta")));
    QCOMPARE(m_model->deviceCount(), 2);
    QVERIFY(unplugAndWait(QStringLiteral("beta")));
    QTRY_COMPARE(m_model->deviceCount(), 1);
    QCOMPARE(label("lblDeviceState"), connectedText);
    QVERIFY(iconShown("lblDeviceoConnectedStateIco"));
    // Plain plugging and unplugging must not raise a message. The whole list is checked, so a box
    // from either device would fail here.
    QVERIFY(m_answerer->boxes.isEmpty());
}

// Checks the dialog at three moments: when the device is first announced, at each stage of
// reading, and after the load, when the dialog has to be gone.
void tst_MainWindow::loadingDialogFollowsTheStages()
{
    QVERIFY(create(QStringLiteral("gamma")));
    // An old iTunes is reported a second after the device has been loaded.
    QVERIFY(installITunes(QStringLiteral("10.5.3")));
    bool openedWithTip = false;
    QStringList tips;
    // Connected after the window's own handling, so the dialog is there and already updated.
    QMetaObject::Connection adding = connect(m_model, &DeviceModel::deviceAdding, this, [&] {
        auto* dialog = ShellTestSupport::openContent<LoadingDeviceDlg>();
        openedWithTip = dialog && dialog->loadingTip() == QStringLiteral("The device is connecting. Please wait...");
    });
    // Records the tip at the moment of each signal. Reading it after the load would be too late,
    // since the dialog is closed by then.
    QMetaObject::Connection stages = connect(m_model, &DeviceModel::updateLoadingInfo, this, [&tips] {
        if (auto* dialog = ShellTestSupport::openContent<LoadingDeviceDlg>())
            tips << dialog->loadingTip();
    });
    QVERIFY(plugAndWait(QStringLiteral("gamma")));
    // Both lambdas write to local variables of this function, so the connections must not outlive
    // it.
    disconnect(adding);
    disconnect(stages);
    QVERIFY(openedWithTip);
    // Exact order and number count: media, pictures, then the general connecting text again. An
    // additional or missing stage signal would change the list.
    QCOMPARE(tips, (QStringList{QStringLiteral("The program is reading the media information. Please wait..."),
                                QStringLiteral("The program is reading the picture information. Please wait..."),
                                QStringLiteral("The device is connecting. Please wait...")}));
    QTRY_VERIFY(!ShellTestSupport::openContent<LoadingDeviceDlg>());
    // The check runs about a second after the load, so the comparison is retried for up to five
    // seconds. Comparing the full list also proves that the warning came once.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->texts(), QStringList{itunesWarning}, 5000);
    QCOMPARE(m_answerer->boxes.first().title, QStringLiteral("Information"));
    QVERIFY(unplugAndWait(QStringLiteral("gamma")));
}

// One dialog serves overlapping loads: it has to stay open after the first device is added and be
// closed once the second is.
void tst_MainWindow::loadingDialogWaitsForEveryDevice()
{
    // The slow device must still be opening when the second one is seen, even when a
    // busy machine takes its time to start the tool that plugs it.
    QVERIFY(create(QStringLiteral("pair-a"), {QStringLiteral("OpenDelayMs=3000")}));
    QVERIFY(create(QStringLiteral("pair-b")));
    QList<bool> openAfterAdded;
    QMetaObject::Connection added = connect(m_model, &DeviceModel::deviceAdded, this, [&] {
        openAfterAdded << (ShellTestSupport::openContent<LoadingDeviceDlg>() != nullptr);
    });
    // Noted before plugging, as the counter includes devices from earlier tests. If it stands at
    // 4, the wait below ends at 6.
    const int before = m_added;
    // Plugged without waiting for the device to appear. plugAndWait would let the first load
    // finish before the second began, and the loads would not overlap.
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("pair-a")}), 0);
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("pair-b")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_added, before + 2, 20000);
    disconnect(added);
    // One entry for each arrival, whichever device comes first: dialog still open after the first,
    // closed after the second.
    QCOMPARE(openAfterAdded, (QList<bool>{true, false}));
    QVERIFY(deviceNamed(QStringLiteral("pair-a")) && deviceNamed(QStringLiteral("pair-b")));
    QVERIFY(unplugAndWait(QStringLiteral("pair-a")));
    QVERIFY(unplugAndWait(QStringLiteral("pair-b")));
}

// The limit of 400 is far below the opening delay of 1500, so the message is due first, at about
// 400, and the device follows at about 1500. Bringing the two numbers close together would make
// the order depend on the machine's speed.
void tst_MainWindow::loadingDialogGivesUpAfterTheTimeOut()
{
    MainWindow::setLoadingTimeout(400);
    QVERIFY(create(QStringLiteral("sluggish"), {QStringLiteral("OpenDelayMs=1500")}));
    bool dialogGoneAtMessage = false;
    bool deviceMissingAtMessage = false;
    // The state is captured while the message is being shown. By the time the checks below run,
    // the slow device could already have arrived and the question could no longer be answered.
    m_answerer->setOnShown([&](const ShellTestSupport::MessageBoxAnswerer::Box&) {
        auto* dialog = ShellTestSupport::openContent<LoadingDeviceDlg>();
        dialogGoneAtMessage = !dialog;
        deviceMissingAtMessage = !deviceNamed(QStringLiteral("sluggish"));
    });
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("sluggish")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->boxes.size(), 1, 5000);
    QCOMPARE(m_answerer->boxes.first().text,
             QStringLiteral("The device is taking too long to connect. It appears in the device list when it is "
                            "ready; if it does not, please disconnect it and connect it again."));
    QVERIFY(dialogGoneAtMessage);
    QVERIFY(deviceMissingAtMessage);
    // The program stays usable, and the device arrives when the library is done with it.
    QTRY_VERIFY_WITH_TIMEOUT(deviceNamed(QStringLiteral("sluggish")), 10000);
    QCOMPARE(label("lblDeviceState"), connectedText);
    QVERIFY(!ShellTestSupport::openContent<LoadingDeviceDlg>());
    // Still the one box from the time-out: the late arrival must not bring up another message.
    QCOMPARE(m_answerer->boxes.size(), 1);
    QVERIFY(unplugAndWait(QStringLiteral("sluggish")));
}

// Makes a load fail by pulling the device out while it is still opening; the delay of 1500 keeps
// that moment open long enough to hit.
void tst_MainWindow::loadFailureShowsItsMessage()
{
    QVERIFY(create(QStringLiteral("flaky"), {QStringLiteral("OpenDelayMs=1500")}));
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("flaky")}), 0);
    // The open dialog is the sign that the load has begun. Unplugging earlier might remove the
    // device before the window had heard of it.
    QTRY_VERIFY_WITH_TIMEOUT(ShellTestSupport::openContent<LoadingDeviceDlg>(), 10000);
    QCOMPARE(SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("flaky")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->boxes.size(), 1, 10000);
    QCOMPARE(m_answerer->boxes.first().text,
             QStringLiteral("Device load failed! Please try to fix it as below:<br>1.Please install the latest "
                            "iTunes.<br>2.Please restart the program to try again."));
    QVERIFY(!ShellTestSupport::openContent<LoadingDeviceDlg>());
    QVERIFY(!deviceNamed(QStringLiteral("flaky")));
    // "alpha" is still connected, so a failed load of another device must leave the connected text
    // in place.
    QCOMPARE(label("lblDeviceState"), connectedText);
}

// Builds 42 rows, for types -1 to 40, so that numbers without an item type are tried as well as
// the known ones.
void tst_MainWindow::pageFollowsTheSelection_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("display");       // -1: the page stays
    QTest::addColumn<QList<int>>("search"); // what the search box is told, in order
    // The search box is expected to be switched off first in both cases. Pages that can be
    // searched then switch it on, which gives 0 followed by 1.
    const QList<int> off{0};
    const QList<int> on{0, 1};
    for (int type = -1; type <= 40; ++type) {
        // These starting values are the expectation for types not named below: the page stays and
        // the search box is told nothing.
        int display = -1;
        QList<int> search;
        switch (type) {
        case ItemType::AllTracks:
        case ItemType::Podcasts:
        case ItemType::Music:
        case ItemType::ITunesU:
        case ItemType::Movies:
        case ItemType::Books:
        case ItemType::TVShows:
        case ItemType::Ringtones:
        case ItemType::ReadOnlyPlaylist:
        case ItemType::UserPlaylist:
        case ItemType::CameraRoll:
        case ItemType::PhotoAlbum:
        case ItemType::CameraShots:
        case ItemType::VoiceRecordings:
        case ItemType::Messages:
        case ItemType::Contacts:
        case ItemType::CallList:
        case ItemType::BackupMessages:
        case ItemType::BackupContacts:
        case ItemType::BackupCallList:
        case ItemType::CameraRollPhotos:
        case ItemType::ContactEntries:
            display = MainWindow::DeviceDataDisplay;
            search = on;
            break;
        case ItemType::NoDevice:
            display = MainWindow::WelcomeDisplay;
            search = off;
            break;
        case ItemType::ConnectedDevice:
            display = MainWindow::OverviewDisplay;
            search = off;
            break;
        case ItemType::CacheSource:
        case ItemType::CachePlaylistType:
            display = MainWindow::MyCacheDisplay;
            search = on;
            break;
        case ItemType::DvdRipPage:
            display = MainWindow::DvdRipDisplay;
            search = off;
            break;
        case ItemType::VideoConverterPage:
            display = MainWindow::VideoConverterDisplay;
            search = off;
            break;
        case ItemType::RingtoneMakerPage:
            display = MainWindow::RingtoneMakerDisplay;
            search = off;
            break;
        default: break; // headers, backup rows and unknown types keep the page
        }
        // The number in the row's name shows directly which type failed.
        QTest::addRow("type %d", type) << type << display << search;
    }
}

// Selects in one of three ways: through the model's own slot for the four types listed first,
// through an existing row of the tree, or through a row made for the purpose. Types outside the
// first group need "alpha" to be connected.
void tst_MainWindow::selectType(int type)
{
    switch (type) {
    case ItemType::CachePlaylistType: m_model->onCacheListSelected(); return;
    case ItemType::DvdRipPage: m_model->onDVDRipSelected(); return;
    case ItemType::VideoConverterPage: m_model->onVideoConverterSelected(); return;
    case ItemType::RingtoneMakerPage: m_model->onRingtoneMakerSelected(); return;
    default: break;
    }
    DeviceItemModel* tree = m_model->deviceItemModel();
    auto* device = tree->itemFromIndex(m_model->indexOfDevice(deviceNamed(QStringLiteral("alpha"))));
    // Rows under "alpha" are preferred. The loop then goes through the top-level rows in turn and
    // stops at the first match, which finds items that belong to no device.
    QStandardItem* row = tree->findItemByType(device, type);
    for (int top = 0; !row && top < tree->rowCount(); ++top)
        row = tree->findItemByType(tree->item(top), type);
    if (row) {
        m_model->onDeviceItemSelected(row->index());
        return;
    }
    // A type the device does not show: a row of that type under the device.
    auto* made = new DeviceItem(deviceNamed(QStringLiteral("alpha")), type);
    // The tree takes ownership of the new row here, and it needs a place in the tree before it has
    // an index that can be selected.
    device->appendRow(made);
    m_model->onDeviceItemSelected(made->index());
    // Removing the row also deletes it, so the tree is unchanged for the next data row. This still
    // happens under the caller's signal spies, and must not cause a second updateSubpartState.
    device->removeRow(made->row());
}

void tst_MainWindow::pageFollowsTheSelection()
{
    QFETCH(int, type);
    QFETCH(int, display);
    QFETCH(QList<int>, search);
    AppleDevice* alpha = deviceNamed(QStringLiteral("alpha"));
    QVERIFY(alpha);
    // Gives each row the same starting page, so that a page that stays can be told from one that
    // changes. The spies are created afterwards and do not count this selection.
    m_model->onDeviceItemSelected(m_model->indexOfDevice(alpha));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgDeviceKinds"));

    QSignalSpy pages(m_window, &MainWindow::curDisplayPage);
    QSignalSpy searchBox(m_window, &MainWindow::MenuInputEditEnable);
    QSignalSpy subpart(m_window, &MainWindow::updateSubpartState);
    selectType(type);

    // Expected for all rows, including types that keep the page: the state of the parts is updated
    // once, with the selected type.
    QCOMPARE(subpart.size(), 1);
    QCOMPARE(subpart.first().first().toInt(), type);
    // Flattens the recorded calls into a list, so number and order are checked together. Music,
    // for example, has to give 0, 1.
    QList<int> told;
    for (const QList<QVariant>& call : std::as_const(searchBox))
        told << call.first().toInt();
    QCOMPARE(told, search);
    if (display < 0) {
        QCOMPARE(pages.size(), 0);
        QCOMPARE(currentPage()->objectName(), QStringLiteral("pgDeviceKinds"));
        return;
    }
    // One announcement is expected even for ConnectedDevice, whose page is already the current
    // one.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first().toInt(), display);
    QCOMPARE(currentPage(), m_window->pageOf(display));
    // The My Cache list is shown on the device data page; its own page never is.
    QVERIFY(currentPage()->objectName() != QLatin1String("pgMyCache"));
    // The window builds its My Cache page all the same, when it is asked for.
    QVERIFY(m_window->myCacheForm());
    QVERIFY(m_window->findChild<MyCacheForm*>(QStringLiteral("frmMyCache")));
}

// With this product the window shows the ringtone page whatever page is requested, whether
// directly through showPage or by selecting a device.
void tst_MainWindow::ringtoneProductShowsOnlyItsPage()
{
    ProductType = ProductTypes::Ringtones;
    m_window->showPage(m_window->pageOf(MainWindow::WelcomeDisplay));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgRingtoneMaker"));
    m_model->onDeviceItemSelected(m_model->indexOfDevice(deviceNamed(QStringLiteral("alpha"))));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgRingtoneMaker"));
    // Set back here and not left to cleanup, because the last check needs the normal product
    // again.
    ProductType = ProductTypes::CameraRoll;
    m_window->showPage(m_window->pageOf(MainWindow::WelcomeDisplay));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgGettingStart"));
}

// The six values are count, bytes and milliseconds of the whole list, then the same for the
// checked entries. A value of -1 leaves its part out, while 0 is written.
void tst_MainWindow::statusLine_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QList<qint64>>("values");
    QTest::addColumn<QString>("text");
    // 104857600 / 1048576 gives 100.00 MB and 5400000 / 3600000 gives 1.50 hours; the checked part
    // comes to 1.00 MB and 1.00 hours.
    const QList<qint64> all{27, 104857600, 5400000, 3, 1048576, 3600000};
    QTest::addRow("everything")
            << 3 << all << "Total: 27 file(s), 100.00 MB, 1.50 hour(s);Checked: 3 file(s), 1.00 MB, 1.00 hour(s)";
    QTest::addRow("counts only") << 3 << QList<qint64>{10, -1, -1, 4, -1, -1} << "Total: 10 file(s);Checked: 4 file(s)";
    // An empty text means that the label is cleared. That differs from the rows expecting
    // "before", where the label must not be touched.
    QTest::addRow("nothing") << 3 << QList<qint64>{-1, -1, -1, -1, -1, -1} << "";
    // 90000 / 3600000 is 0.025 hours, which is rounded to 0.03. The zeros of the checked part are
    // still written out.
    QTest::addRow("nothing checked")
            << 3 << QList<qint64>{5, 2621440, 90000, 0, 0, 0}
            << "Total: 5 file(s), 2.50 MB, 0.03 hour(s);Checked: 0 file(s), 0.00 MB, 0.00 hour(s)";
    QTest::addRow("books leave out the hours")
            << 5 << all << "Total: 27 file(s), 100.00 MB;Checked: 3 file(s), 1.00 MB";
    QTest::addRow("phone data product writes nothing") << 2 << all << "before";
    QTest::addRow("ringtone product writes nothing") << 6 << all << "before";
    QTest::addRow("phone data lite product writes nothing") << 8 << all << "before";
    // Values missing at the end of the list count as absent, just like -1.
    QTest::addRow("short list") << 3 << QList<qint64>{7} << "Total: 7 file(s)";
}

void tst_MainWindow::statusLine()
{
    QFETCH(int, productType);
    QFETCH(QList<qint64>, values);
    QFETCH(QString, text);
    ProductType = productType;
    // A marker text: if it is still there after the signal, the window wrote nothing.
    m_window->findChild<QLabel*>(QStringLiteral("lblDeviceInfo"))->setText(QStringLiteral("before"));
    emit m_model->UpdateStatusInfo(values);
    QCOMPARE(label("lblDeviceInfo"), text);
}

// Follows the status line from a real selection, where statusLine feeds it made-up values. It uses
// the tracks that "alpha" was populated with.
void tst_MainWindow::statusLineOfASelectedList()
{
    DeviceItemModel* tree = m_model->deviceItemModel();
    QStandardItem* device = tree->itemFromIndex(m_model->indexOfDevice(deviceNamed(QStringLiteral("alpha"))));
    QStandardItem* music = tree->findItemByType(device, ItemType::Music);
    QVERIFY(music);
    m_model->onDeviceItemSelected(music->index());
    MediaTrackModel* tracks = m_model->mediaTrackModel();
    // The tracks may arrive some time after the selection, and the label after them, so both are
    // waited for before the exact comparison.
    QTRY_VERIFY(tracks->rowCount() > 0);
    QTRY_VERIFY(label("lblDeviceInfo").startsWith(QStringLiteral("Total: %1 file(s), ").arg(tracks->rowCount())));
    // Built from the model's own totals, so the test does not depend on the sizes and lengths the
    // tool gives its tracks.
    const QString expected =
            QStringLiteral("Total: %1 file(s), %2 MB, %3 hour(s);Checked: %4 file(s), %5 MB, %6 hour(s)")
                    .arg(tracks->rowCount())
                    .arg(QString::number(tracks->totalSize() / 1048576.0, 'f', 2))
                    .arg(QString::number(tracks->totalDuration() / 3600000.0, 'f', 2))
                    .arg(tracks->checkedIndexes().size())
                    .arg(QString::number(tracks->checkedSize() / 1048576.0, 'f', 2))
                    .arg(QString::number(tracks->checkedDuration() / 3600000.0, 'f', 2));
    QCOMPARE(label("lblDeviceInfo"), expected);
    QCOMPARE(currentPage()->objectName(), QStringLiteral("pgDeviceData"));
}

void tst_MainWindow::contactCounts_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("text");
    QTest::addRow("none") << -1 << -1 << "";
    QTest::addRow("total only") << 12 << -1 << "Total: 12 Contact(s)";
    QTest::addRow("both") << 12 << 3 << "Total: 12 Contact(s);Checked: 3 Contact(s)";
    // The semicolon belongs to the checked part, so it is written even when no total stands before
    // it.
    QTest::addRow("checked only") << -1 << 3 << ";Checked: 3 Contact(s)";
    QTest::addRow("empty list") << 0 << 0 << "Total: 0 Contact(s);Checked: 0 Contact(s)";
}

void tst_MainWindow::contactCounts()
{
    QFETCH(int, total);
    QFETCH(int, checked);
    QFETCH(QString, text);
    m_window->findChild<QLabel*>(QStringLiteral("lblDeviceInfo"))->setText(QStringLiteral("before"));
    emit m_model->updateContactStatusInfo(total, checked);
    QCOMPARE(label("lblDeviceInfo"), text);
}

// endsLoading is true for the five reports after which the loading dialog has to be closed. The
// other five are messages during a load and leave it open.
void tst_MainWindow::deviceReports_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("endsLoading");
    QTest::addRow("load failed") << Report::LoadFailed
                                 << "Device load failed! Please try to fix it as below:<br>1.Please install the latest "
                                    "iTunes.<br>2.Please restart the program to try again."
                                 << true;
    QTest::addRow("network error")
            << Report::NetworkError
            << "Connect to server failed. <br>Please check your computer connected to network or not, and the firewall "
               "prevented the program to network or not. <br>Then restart the program. <br>If still failed to connect, "
               "please contact our Support Team by:<a href=\"mailto:support@corvane.example\">"
               "support@corvane.example</a>."
            << true;
    QTest::addRow("new version")
            << Report::NewVersion
            << "There is an update version of current program. Please free download it from Corvane official website "
               "to have more disabled functions due to iOS version limitation become enabled."
            << true;
    QTest::addRow("updated automatically") << Report::UpdatedAutomatically
                                           << "The program has got update automatically, so some of disabled functions "
                                              "due to the iOS version limitation become enabled."
                                           << true;
    QTest::addRow("device not supported") << Report::DeviceNotSupported
                                          << "For the current iOS version of the device, the program does not support "
                                             "your device temporarily."
                                          << true;
    QTest::addRow("cannot input")
            << Report::CannotInput
            << "For the current iOS version of the device, the program does not support the "
               "editing functions (import files, delete files, edit ID3 and Playlist) temporarily."
            << false;
    QTest::addRow("cannot repair") << Report::CannotRepair
                                   << "For the current iOS version of the device, the program does not support "
                                      "repairing function temporarily."
                                   << false;
    QTest::addRow("database damaged") << Report::DatabaseDamaged << damagedText << false;
    QTest::addRow("iTunes too old") << Report::ITunesTooOld
                                    << "For you to use the editing (Import,Delete,ID3 Edit,Playlist) functions of the "
                                       "current device, you must update to a later version of iTunes."
                                    << false;
    QTest::addRow("needs the network") << Report::NeedsNetwork
                                       << "iOS 5 and above device need network connection when writing files. Please "
                                          "ensure that you have normal internet connectivity."
                                       << false;
}

// Opens the loading dialog by calling the window's slot, without a device, so each report meets
// the same state.
void tst_MainWindow::deviceReports()
{
    QFETCH(Report, report);
    QFETCH(QString, text);
    QFETCH(bool, endsLoading);
    m_window->onBeginLoadingDevice();
    QVERIFY(ShellTestSupport::openContent<LoadingDeviceDlg>());
    // A text the window would not write itself, so finding connectedText later proves that the
    // label was refreshed.
    m_window->findChild<QLabel*>(QStringLiteral("lblDeviceState"))->setText(QStringLiteral("stale"));

    emitReport(m_model, report);
    // Read without waiting: the box has to be shown and answered while the signal is being
    // emitted.
    QCOMPARE(m_answerer->texts(), QStringList{text});
    QCOMPARE(m_answerer->boxes.first().title, QStringLiteral("Information"));
    QCOMPARE(ShellTestSupport::openContent<LoadingDeviceDlg>() == nullptr, endsLoading);
    // "alpha" is plugged in, so a refreshed label reads as connected. After the other reports the
    // dialog is closed by hand, or it would still be open in the next row.
    if (endsLoading)
        QCOMPARE(label("lblDeviceState"), connectedText);
    else
        m_window->onEndLoadingDevice();
    QTRY_VERIFY(!ShellTestSupport::openContent<LoadingDeviceDlg>());
}

// The warning is due from 1.0 up to, but not including, 10.6. So 10.5.3 warns and 10.6 does not,
// and the comparison has to be by number: as text, 9.2.1 would sort after 10.6.
void tst_MainWindow::itunesVersionWarning_data()
{
    QTest::addColumn<QString>("version"); // empty: no iTunes
    QTest::addColumn<bool>("warns");
    QTest::addRow("no iTunes") << "" << false;
    QTest::addRow("9.2.1") << "9.2.1" << true;
    QTest::addRow("1.0") << "1.0" << true;
    QTest::addRow("10.5") << "10.5" << true;
    QTest::addRow("10.5.3") << "10.5.3" << true;
    QTest::addRow("10.6") << "10.6" << false;
    QTest::addRow("10.6.1") << "10.6.1" << false;
    QTest::addRow("11.0") << "11.0" << false;
    QTest::addRow("12.1.2") << "12.1.2" << false;
    // Below 1.0 and without a dot no warning is expected, although both numbers are lower than
    // 10.6.
    QTest::addRow("0.5") << "0.5" << false;
    QTest::addRow("no dot") << "9" << false;
}

void tst_MainWindow::itunesVersionWarning()
{
    QFETCH(QString, version);
    QFETCH(bool, warns);
    // Checks scheduled by earlier device loads have run before the first row.
    if (QTest::currentDataTag() == QLatin1String("no iTunes"))
        QTest::qWait(1100);
    // Also drops a box that came up during the wait above, so the comparison sees just this row's
    // own check.
    m_answerer->boxes.clear();
    if (!version.isEmpty())
        QVERIFY(installITunes(version));
    // Called directly, which avoids the delay that follows a device load.
    m_window->onCheckItunesVersion();
    QCOMPARE(m_answerer->texts(), warns ? QStringList{itunesWarning} : QStringList{});
}

// Goes from no iTunes to a version without a dot, then to one that is too old. Neither miss may be
// remembered, or the last check would stay silent.
void tst_MainWindow::itunesVersionIsReadAgainAfterAMiss()
{
    m_window->onCheckItunesVersion();
    QVERIFY(installITunes(QStringLiteral("9")));
    m_window->onCheckItunesVersion();
    QVERIFY(m_answerer->boxes.isEmpty());
    QVERIFY(installITunes(QStringLiteral("10.5")));
    m_window->onCheckItunesVersion();
    QCOMPARE(m_answerer->texts(), QStringList{itunesWarning});
}

void tst_MainWindow::itunesWarningIsNotRepeatedWhileOpen()
{
    QVERIFY(installITunes(QStringLiteral("10.5")));
    // A second device loaded while the warning is open asks again: nothing more shows.
    m_answerer->setOnShown([this](const ShellTestSupport::MessageBoxAnswerer::Box&) {
        m_window->onCheckItunesVersion();
        QTest::qWait(100);
    });
    m_window->onCheckItunesVersion();
    QCOMPARE(m_answerer->texts(), QStringList{itunesWarning});
    // Without this the next warning would run the nested check again. The second box then shows
    // that the block ends when the first one is closed.
    m_answerer->setOnShown({});
    m_window->onCheckItunesVersion();
    QCOMPARE(m_answerer->boxes.size(), 2);
}

void tst_MainWindow::repairOfferForADamagedDevice_data()
{
    QTest::addColumn<bool>("unplugWhileOffered");
    QTest::addRow("answered") << false;
    QTest::addRow("device leaves while offered") << true;
}

// Takes the repair wizard to its diagnosis and ends it there, by cancelling or by losing the
// device. In both rows the model must be told that nothing was repaired.
void tst_MainWindow::repairOfferForADamagedDevice()
{
    QFETCH(bool, unplugWhileOffered);
    const QString name = unplugWhileOffered ? QStringLiteral("broken-leaving") : QStringLiteral("broken");
    QVERIFY(create(name));
    // Done before plugging, so the damage is found during the first load.
    QCOMPARE(SimFixture::tool({QStringLiteral("damage"), name, QStringLiteral("itdb"), QStringLiteral("corrupt")}), 0);
    QList<bool> repairedAnswers;
    // Connected after the window, so this runs when the window has already written its answer to
    // *repaired. The value is copied in the slot.
    QMetaObject::Connection offered =
            connect(m_model, &DeviceModel::deviceNeedRepair, this,
                    [&repairedAnswers](IIPod*, DeviceDBStatus_st*, bool* repaired) { repairedAnswers << *repaired; });
    // The repair wizard opens on its diagnosis; the user cancels it (and confirms), or the
    // device leaves while it is open.
    bool goneWhileOpen = false;
    QString headline;
    RepairWizardDriver driver([&](DeviceRepair*, DeviceRepairFrame* wizard) {
        // The driver may call this more than once. Other pages are passed over, and a headline
        // already stored means the step has been taken.
        if (wizard->currentPosition() != DeviceRepairFrame::CheckResultPage || !headline.isEmpty())
            return;
        // Stored before acting, so that a further call during unplugAndWait returns at the check
        // above.
        headline = wizard->findChild<QLabel*>(QStringLiteral("labelDBStatus"))->text();
        if (unplugWhileOffered)
            goneWhileOpen = unplugAndWait(name);
        else
            RepairWizardDriver::click(wizard->checkResultPage(), "toolButtonCancel");
    });
    // plugAndWait has to stand first: with the operands swapped, the leaving row would skip it and
    // never plug the device in. There the device may be gone before it is found by name, so false
    // is accepted.
    QVERIFY(plugAndWait(name) || unplugWhileOffered);
    QTRY_COMPARE_WITH_TIMEOUT(driver.dialogsSeen, 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!RepairWizardDriver::openDialog(), 20000);
    disconnect(offered);
    QCOMPARE(headline, QStringLiteral("iTunes Database has damaged condition!"));
    // The question belongs to cancelling, so it comes once in the answered row. When the device
    // leaves, there is nobody to ask and no box is expected.
    QCOMPARE(m_answerer->texts(), unplugWhileOffered ? QStringList() : QStringList{repairQuestion});
    QCOMPARE(repairedAnswers, QList<bool>{false});
    // Lets version checks still running finish before the device's stored state is read below.
    QTRY_VERIFY(m_model->runningVersionChecks().isEmpty());
    if (unplugWhileOffered) {
        QVERIFY(goneWhileOpen);
        QVERIFY(!deviceNamed(name));
        // The one device left is "alpha".
        QCOMPARE(m_model->deviceCount(), 1);
    } else {
        // Not repaired: no limits are stored.
        AppleDevice* node = deviceNamed(name);
        QVERIFY(node);
        QCOMPARE(node->inputLimit(), 0);
        QVERIFY(unplugAndWait(name));
    }
    QCOMPARE(label("lblDeviceState"), connectedText);
    QVERIFY(!ShellTestSupport::openContent<LoadingDeviceDlg>());
}

// No translator is installed, so the texts come out the same. The overwritten state label shows
// that the window really writes it again.
void tst_MainWindow::languageChangeRetranslates()
{
    DeviceItemModel* tree = m_model->deviceItemModel();
    QStandardItem* device = tree->itemFromIndex(m_model->indexOfDevice(deviceNamed(QStringLiteral("alpha"))));
    m_model->onDeviceItemSelected(tree->findItemByType(device, ItemType::Music)->index());
    QTRY_VERIFY(label("lblDeviceInfo").startsWith(QStringLiteral("Total: ")));
    const QString info = label("lblDeviceInfo");
    m_window->findChild<QLabel*>(QStringLiteral("lblDeviceState"))->setText(QStringLiteral("stale"));
    QSignalSpy treeTexts(m_window, &MainWindow::updateTreeNodeText);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the results can be read right after.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_window, &change);
    QCOMPARE(treeTexts.size(), 1);
    QCOMPARE(label("lblDeviceState"), connectedText);
    QCOMPARE(label("lblDeviceInfo"), info);
    QVERIFY(iconShown("lblDeviceoConnectedStateIco"));
}

// Removes the device shared since the first test, so tests that need "alpha" must come before this
// one.
void tst_MainWindow::lastDeviceLeaving()
{
    QVERIFY(unplugAndWait(QStringLiteral("alpha")));
    QTRY_COMPARE(label("lblDeviceState"), noDeviceText);
    QVERIFY(iconShown("lblDeviceoDisconnectStateIco"));
    QVERIFY(!iconShown("lblDeviceoConnectedStateIco"));
    QTRY_COMPARE(currentPage()->objectName(), QStringLiteral("pgGettingStart"));
    QCOMPARE(m_model->currentItemType(), int(AbstractDeviceItemData::NoDevice));
}

// Ejected means removed through the model while the simulated device stays plugged in; unplugged
// means that the device itself goes. The selected item matters because the window must return to
// the empty state from each of these pages.
void tst_MainWindow::statusZoneAfterTheLastDeviceWent_data()
{
    QTest::addColumn<int>("shown"); // the item type selected when the device goes
    QTest::addColumn<bool>("ejected");
    QTest::addRow("unplugged on its music") << int(AbstractDeviceItemData::Music) << false;
    QTest::addRow("ejected on its music") << int(AbstractDeviceItemData::Music) << true;
    QTest::addRow("ejected on its overview") << int(AbstractDeviceItemData::ConnectedDevice) << true;
    QTest::addRow("unplugged on My Cache") << int(AbstractDeviceItemData::CachePlaylistType) << false;
    QTest::addRow("ejected on My Cache") << int(AbstractDeviceItemData::CachePlaylistType) << true;
}

void tst_MainWindow::statusZoneAfterTheLastDeviceWent()
{
    QFETCH(int, shown);
    QFETCH(bool, ejected);
    // Each row gets a device of its own, named after the row without spaces: "ejected on My Cache"
    // gives "goingejectedonMyCache".
    const QString name = QStringLiteral("going%1").arg(QTest::currentDataTag()).remove(QLatin1Char(' '));
    QVERIFY(create(name));
    QVERIFY(plugAndWait(name));
    QTRY_COMPARE(label("lblDeviceState"), connectedText);
    // Holds because no other device is left at this point. With a second one connected, the text
    // for no device would not appear below.
    QCOMPARE(m_model->deviceCount(), 1);
    AppleDevice* device = deviceNamed(name);
    // selectType handles this type before it looks for "alpha", which is no longer connected here.
    if (shown == int(AbstractDeviceItemData::CachePlaylistType)) {
        selectType(shown);
    } else {
        DeviceItemModel* tree = m_model->deviceItemModel();
        QStandardItem* row = tree->itemFromIndex(m_model->indexOfDevice(device));
        // The overview is the device's own row; other types are searched for beneath it.
        if (shown != int(AbstractDeviceItemData::ConnectedDevice))
            row = tree->findItemByType(row, shown);
        QVERIFY(row);
        m_model->onDeviceItemSelected(row->index());
        QCOMPARE(m_model->currentItemType(), shown);
    }
    if (ejected)
        m_model->removeDevice(device);
    else
        QVERIFY(unplugAndWait(name));
    // removeDevice is called without a wait of its own, so the count is retried here for both ways
    // of leaving.
    QTRY_COMPARE(m_model->deviceCount(), 0);
    QTRY_COMPARE(label("lblDeviceState"), noDeviceText);
    QVERIFY(iconShown("lblDeviceoDisconnectStateIco"));
    QVERIFY(!iconShown("lblDeviceoConnectedStateIco"));
    // After ejecting, the simulator still has the device plugged in. It is unplugged here so that
    // it cannot turn up again in the next row.
    if (ejected)
        SimFixture::tool({QStringLiteral("unplug"), name});
}

int main(int argc, char** argv)
{
    // Comes before the application object, so that code looking up the user's folders during
    // start-up already gets the isolated ones.
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_MainWindow test;
    // The exit code is zero when all tests passed and otherwise reflects the failures, which is
    // what a test runner evaluates.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindow.moc"
