/*
 * Drives the main window over simulated devices and checks what its menus and tool bars show and
 * do. A rule test selects a row of the device tree, sets the globals ProductType and
 * ProductFeatures, emits a menu's aboutToShow so that its rules run, and compares the entries'
 * states with a string such as "+ - x". A command test triggers an entry or button, lets a timer
 * answer the dialogs that come up, and then looks at the model, the device's files or the
 * simulated iTunes library. One window, one session and the phone "MenuPhone" are shared by the
 * whole run, so tests that change devices or product settings rely on cleanup() or put things back
 * themselves.
 */
#include "MessageBoxAnswerer.h"
#include "OverviewTestSession.h"
#include "ReviewShots.h"
#include "TaskWindowProbe.h"
#include "TestMedia.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractTrack.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "pim/export/IPhoneTransferResultDlg.h"
#include "pim/export/smsSaveMegTypeDialog.h"
#include "shell/toolbars/BSmsToolBarForm.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "shell/window/MainWindow.h"
#include "tracks/TrackMetaform.h"
#include "transfer/TransferProgressForm.h"
#include "transfer/exportMessageDlg.h"

#include <OvFileUtils.h>
#include <OvMainWndContainer.h>
#include <OvSettings.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The feature flags a row changes, as "name=value" pairs.
using Flags = QStringList;

// Writes the named flags into the global ProductFeatures and leaves the others as they were, so a
// test that needs a fixed start sets its baseline first. An unknown name fails the test, but QFAIL
// returns from this function alone and the calling test runs on.
void applyFlags(const Flags& flags)
{
    for (const QString& pair : flags) {
        // For "dvdrip=1" section 0 is "dvdrip" and section 1 is "1", which gives 1. Any other
        // non-zero number gives 1 too, and text that is no number gives 0.
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const unsigned char value = pair.section(QLatin1Char('='), 1).toInt() ? 1 : 0;
        if (name == QLatin1String("import"))
            ProductFeatures.isSupportImport = value;
        else if (name == QLatin1String("play"))
            ProductFeatures.isSupportPlay = value;
        else if (name == QLatin1String("delete"))
            ProductFeatures.isSupportDelete = value;
        else if (name == QLatin1String("id3"))
            ProductFeatures.isSupportID3Edit = value;
        else if (name == QLatin1String("playlists"))
            ProductFeatures.isSupportOperatePlaylist = value;
        else if (name == QLatin1String("dvdrip"))
            ProductFeatures.isContainDVDRip = value;
        else if (name == QLatin1String("iphones"))
            ProductFeatures.isContainIPhones = value;
        else if (name == QLatin1String("music"))
            ProductFeatures.isContainMusic = value;
        else if (name == QLatin1String("sms"))
            ProductFeatures.isContainSMS = value;
        else
            QFAIL(qPrintable(QStringLiteral("unknown flag ") + name));
    }
}

// The columns of a menu's rule table: the selected row, the product, the flags it
// changes, and the states of the entries the test reads.
void addRuleColumns()
{
    // The rows must stream their values in this order and with these types, which QTest checks
    // while the table is filled.
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("productType");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<QString>("expected");
}

// Accepts each transfer confirmation and closes the "Task Process" window with OK once
// its run has ended.
class TransferAnswerer : public QObject
{
public:
    // Polling by timer goes on while a modal dialog runs its own event loop inside the command
    // under test. For that the object has to exist before the command is triggered.
    TransferAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, &TransferAnswerer::poll);
        m_poll.start(10);
    }
    // Counts the windows closed after an ended run, so a test can wait for a given number of runs.
    int runs = 0;
    QString details;

private:
    void poll()
    {
        // Each pass answers at most one dialog and then returns, because closing it can change the
        // set of windows this list was taken from. The next pass, 10 ms later, starts from a new
        // list.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            // A box can still be visible on the next pass after it was accepted. Remembering it
            // keeps it from being accepted twice.
            if (auto* box = top->findChild<exportMessageDlg*>(); box && box != m_lastBox && box->isVisible()) {
                m_lastBox = box;
                box->accept();
                return;
            }
            auto* form = top->findChild<TransferProgressForm*>();
            // The form is visible during the transfer as well, so OK has to wait until the probe
            // reports the end of the run.
            if (form && form != m_lastForm && form->isVisible() && TaskWindowProbe::hasEnded(form)) {
                m_lastForm = form;
                ++runs;
                // The text is read before the click, since the click closes the window that holds
                // it.
                details = TaskWindowProbe::details(form);
                TaskWindowProbe::child<QPushButton>(form, "btnOk")->click();
                return;
            }
        }
    }

    QTimer m_poll;
    // QPointer turns null when the dialog is destroyed, so a later dialog created at the same
    // address is not mistaken for one already answered.
    QPointer<exportMessageDlg> m_lastBox;
    QPointer<TransferProgressForm> m_lastForm;
};

// One field of every track the simulated iTunes library lists, sorted.
QStringList iTunesLibrary(const QString& field)
{
    // JSON that does not parse, or has no "tracks" array, gives an empty list, and a track without
    // the field adds an empty string. The sorting makes the result comparable with titlesOf().
    QStringList values;
    const QJsonArray tracks =
            QJsonDocument::fromJson(SimFixture::readAll(qEnvironmentVariable("CORVANE_ITUNES_DIR") + "/Library.json"))
                    .object()
                    .value(QStringLiteral("tracks"))
                    .toArray();
    for (const QJsonValue& track : tracks)
        values << track[field].toString();
    values.sort();
    return values;
}

// The titles of every file on the device, once each, whatever lists hold it.
QStringList deviceTitles(AbstractDevice* device)
{
    // The file path is the key, so a song held by the music list and by a playlist counts once,
    // while two files with the same title count twice.
    QMap<QString, QString> byFile;
    for (AbstractPlaylist* list : device->playlists()) {
        for (AbstractTrack* track : list->tracks(false))
            byFile.insert(track->filePath(), track->name());
    }
    QStringList titles = byFile.values();
    titles.sort();
    return titles;
}

// Keeps equal titles as separate entries and sorts them, so two track lists can be compared
// whatever their order.
QStringList titlesOf(const QList<AbstractTrack*>& tracks)
{
    QStringList titles;
    for (const AbstractTrack* track : tracks)
        titles << track->name();
    titles.sort();
    return titles;
}

// Returns the first list of that type, or null when the device has none; the callers verify the
// result before they use it.
AbstractPlaylist* listOfType(AbstractDevice* device, int type)
{
    for (AbstractPlaylist* list : device->playlists()) {
        if (list->itemType() == type)
            return list;
    }
    return nullptr;
}

// The ways a command reaches the device controller.
enum Route {
    // The tables carry a route as an int, and the tests cast it back to Route.
    ActionsMenuEntry, // an entry of an export sub-menu of the Actions menu
    BooksMenuEntry,   // an entry of the books product's Actions menu
    ToolBarButton,    // a tool bar's button ("bar/button"), for the checked tracks
    TrackPageEntry    // the track page's right-click menu, for the selected track
};

// The columns of an export command's table: how it is reached, the product, the list of
// the phone whose tracks it exports, and the entry or button that runs it.
void addExportColumns()
{
    // listType names the list whose tracks are the expected result. It need not be the row
    // selected in the tree: the books rows name AllTracks while the music list is selected.
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("listType");
    QTest::addColumn<QString>("entry");
}

} // namespace

// The main window's menus over simulated devices: which entries each menu shows and
// enables for the selected list, the product type and the feature flags, the entries
// built when a menu opens, and the commands behind them.
class tst_MainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs initTestCase() once before all tests, cleanupTestCase() once after them, and
    // cleanup() after each test function and each data row.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void menuBarHoldsTheMenusInOrder();
    void menusFixedByTheProduct_data();
    void menusFixedByTheProduct();
    void fileMenu_data();
    void fileMenu();
    void albumMenuOpensWhereAnAlbumCanBeMade();
    void editMenu_data();
    void editMenu();
    void toolsMenu_data();
    void toolsMenu();
    void actionsMenu_data();
    void actionsMenu();
    void exportEntriesFollowTheKinds_data();
    void exportEntriesFollowTheKinds();
    void driveMenusListTheOpticalDrives();
    void deviceMenusListTheConnectedDevices();
    void ejectEntryOfADeviceThatLeftDoesNothing();
    void preferencesReappliesTheTreeContents();
    void editCommandsRunFromTheMenu_data();
    void editCommandsRunFromTheMenu();
    void deleteThroughTheMenuRemovesTheTrack();
    void refreshThroughTheDeviceMenu();
    void toolBarFollowsTheInstalledCommands();
    void exportsIntoITunes_data();
    void exportsIntoITunes();
    void exportsOfAKindToAnotherDevice_data();
    void exportsOfAKindToAnotherDevice();
    void menusOpenOverAMediaList();
    void phoneDataFromTheMenusAndTheToolBar_data();
    void phoneDataFromTheMenusAndTheToolBar();

private:
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // "+" shown and enabled, "-" shown but disabled, "x" hidden, for each "name" given
    // (an action's or a sub-menu's object name), joined by blanks.
    QString states(const QStringList& names) const;
    void open(const char* menuName) const;
    void select(int itemType);
    QTableView* trackTable() const;
    bool plugTarget();
    // Opens the menu of the entry, which its rule must enable, and runs the entry: one of
    // the sub-menu of the Actions menu, or of the books menu.
    void runMenuEntry(Route route, const char* subMenu, const QString& entry);

    OverviewTestSession m_session;
    // Created in initTestCase() and deleted in cleanupTestCase(). m_window is its content and goes
    // with it, so it is not deleted separately.
    OvMainWndContainer<MainWindow>* m_container = nullptr;
    MainWindow* m_window = nullptr;
    // Plugged in once in initTestCase() and kept for the whole run. Tests that remove files use a
    // device of their own.
    AppleDevice* m_phone = nullptr;
    AppleDevice* m_second = nullptr;
    // Non-null while "Target" is plugged in, which tells cleanup() to unplug it.
    AppleDevice* m_target = nullptr;
    // Outlives the unplugging in cleanup(), so a later test plugs the same device in again instead
    // of creating it a second time.
    bool m_targetMade = false;
    // The files My Cache lists.
    QTemporaryDir m_cache;
};

// Gives null for an unknown name. states() tests for that, while the other callers use the result
// directly and need a name that exists.
QAction* tst_MainWindowMenus::action(const QString& name) const { return m_window->findChild<QAction*>(name); }

// The framework's frame takes the menu bar into its title bar.
QMenu* tst_MainWindowMenus::menu(const QString& name) const { return m_container->findChild<QMenu*>(name); }

// Looks each name up as an action first and then as a menu, whose menuAction() carries the state
// shown in the parent menu. An unknown name makes the whole result "no <name>", so the comparison
// fails with the name in its message instead of crashing.
QString tst_MainWindowMenus::states(const QStringList& names) const
{
    QStringList out;
    for (const QString& name : names) {
        QAction* entry = action(name);
        if (!entry) {
            QMenu* sub = menu(name);
            entry = sub ? sub->menuAction() : nullptr;
        }
        if (!entry)
            return QStringLiteral("no ") + name;
        // Visibility is tested before the enabled state, so a hidden entry reads "x" whether or
        // not it is enabled. Two entries, the first enabled and the second greyed out, give "+ -".
        out << (!entry->isVisible()  ? QStringLiteral("x")
                : entry->isEnabled() ? QStringLiteral("+")
                                     : QStringLiteral("-"));
    }
    return out.join(QLatin1Char(' '));
}

// Emits the signal without popping the menu up. The connected rules and the code that builds
// entries run, yet no window opens that a test would have to close.
void tst_MainWindowMenus::open(const char* menuName) const { emit menu(QLatin1String(menuName))->aboutToShow(); }

void tst_MainWindowMenus::select(int itemType)
{
    // A failure here returns from this helper and marks the test as failed, but the calling test
    // goes on with its next line.
    QVERIFY2(m_session.select(itemType, m_phone), qPrintable(QStringLiteral("no row of type %1").arg(itemType)));
}

QTableView* tst_MainWindowMenus::trackTable() const
{
    // The content area's track page; the My Cache page has a table of the same name.
    return m_window->findChild<TrackMetaform*>()->findChild<QTableView*>(QStringLiteral("TrackMetaTableView"));
}

// Returns false when the phone cannot be created or does not connect. A failed creation leaves
// m_targetMade false, so the next call tries again.
bool tst_MainWindowMenus::plugTarget()
{
    // An empty phone, made once, plugged in for the test that needs it.
    if (!m_targetMade && !m_session.create(QStringLiteral("Target"), QStringLiteral("iphone"), false))
        return false;
    m_targetMade = true;
    m_target = m_session.plug(QStringLiteral("Target"));
    return m_target != nullptr;
}

// Handles the two menu routes; every route other than ActionsMenuEntry is taken as the books menu,
// where subMenu is not used. A failed comparison ends this helper alone, so a caller that must
// stop as well asks QTest::currentTestFailed().
void tst_MainWindowMenus::runMenuEntry(Route route, const char* subMenu, const QString& entry)
{
    if (route == ActionsMenuEntry) {
        open("menuAction");
        // Opening the Actions menu has to come first, as its rules set both states. The first "+"
        // is the sub-menu's own entry, the second the entry inside it.
        QCOMPARE(states({QLatin1String(subMenu), entry}), QStringLiteral("+ +"));
        // The sub-menu hands the chosen entry on, as a click in it does.
        emit menu(QLatin1String(subMenu))->triggered(action(entry));
    } else {
        open("menuAction4Epub");
        QCOMPARE(states({entry}), QStringLiteral("+"));
        action(entry)->trigger();
    }
}

void tst_MainWindowMenus::initTestCase()
{
    // A failed check in initTestCase() makes QTest skip all the tests, so those below may take the
    // window, the model and m_phone as present.
    QVERIFY(m_session.start("tst_MainWindowMenus"));
    ReviewShots::applySkin();
    // As the program's start does: the tool bars run the controller's commands.
    ToolBarCommands::installDeviceCommands(m_session.model);
    // My Cache lists two songs of the computer.
    for (const char* name : {"cached one.mp3", "cached two.mp3"})
        QVERIFY(TestMedia::sine(m_cache.filePath(QLatin1String(name)), 1));
    // Writing the global preference is not enough: applyPreferences() hands it to the model. The
    // two songs are already in the folder by then.
    currentPreferences.cacheDirectory = m_cache.path();
    m_session.model->applyPreferences();
    m_container = new OvMainWndContainer<MainWindow>(nullptr, true);
    m_window = m_container->m_pContent;
    m_container->show();
    // Later tests ask for isVisible() on bars and buttons and open real pop-ups, which needs a
    // window that is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_container));
    QVERIFY(m_session.create(QStringLiteral("MenuPhone"), QStringLiteral("iphone"), true));
    m_phone = m_session.plug(QStringLiteral("MenuPhone"));
    QVERIFY(m_phone);
}

void tst_MainWindowMenus::cleanupTestCase()
{
    // The window goes first, while the session whose devices it shows is still running.
    delete m_container;
    m_session.stop();
}

void tst_MainWindowMenus::cleanup()
{
    // The tests write ProductType and ProductFeatures and do not put them back themselves; that is
    // left to this call, so one row's product does not carry over into the next.
    m_session.restoreProduct();
    // The drive test points this at a temporary folder that has been deleted by now, so the
    // setting must not outlive that test.
    OvFileUtils::setBlockDeviceDir(QString());
    if (m_second) {
        m_session.unplug(QStringLiteral("Second"));
        m_second = nullptr;
    }
    if (m_target) {
        // Unplugging here gives the next test a single connected phone again, which the "-" of
        // menuExport_to_Devices depends on.
        QVERIFY(m_session.unplug(QStringLiteral("Target")));
        m_target = nullptr;
    }
}

// Compares the order of the bar's menus. QMenuBar::actions() returns hidden entries too, so both
// menuAction and menuAction4Epub are in the list although the product decides which of them is
// seen.
void tst_MainWindowMenus::menuBarHoldsTheMenusInOrder()
{
    QStringList bar;
    auto* menuBar = m_container->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    QVERIFY(menuBar);
    for (QAction* entry : menuBar->actions()) {
        if (entry->menu())
            bar << entry->menu()->objectName();
    }
    QCOMPARE(bar, QStringList({"menuFile", "menuEdit", "menuAction", "menuAction4Epub", "menuTools", "menuHelp"}));
    QCOMPARE(menu("menuFile")->title(), QStringLiteral("&File"));
    QCOMPARE(menu("menuBackup_IPHONES")->title(), QStringLiteral("&Backup IPHONES"));
    // The form's seventeen, and the framework's skin and language choices in Tools.
    // (The conversion pages' own load menus are not the form's.)
    QStringList named;
    // Counts the menus whose object name starts with "menu" and leaves out those with an
    // FfVideoForm among their parents. inherits() takes the class name as text, so the page's
    // header is not needed.
    for (QMenu* each : m_container->findChildren<QMenu*>()) {
        bool onPage = false;
        for (QObject* up = each->parent(); up && !onPage; up = up->parent())
            onPage = up->inherits("FfVideoForm");
        if (each->objectName().startsWith(QLatin1String("menu")) && !onPage)
            named << each->objectName();
    }
    QCOMPARE(named.size(), 17);
    // No entry of the form has a shortcut; Delete is the window's own key.
    for (QAction* entry : m_window->findChildren<QAction*>()) {
        // The name prefix limits the check to the form's own entries; findChildren() also returns
        // actions that other widgets create.
        if (entry->objectName().startsWith(QLatin1String("action")))
            QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->objectName()));
    }
    QVERIFY(action("actionFile_Filter")->isCheckable());
    // text() and title() return the raw text with its "&" mnemonic mark, so these checks fix the
    // access keys as well as the words.
    QCOMPARE(action("actionAll_Media_File")->text(), QStringLiteral("All &Files"));
    QCOMPARE(action("actionDelete_Playlist_and_Tracks_from_device")->text(),
             QStringLiteral("Delete &Playlist and Tracks from device"));
    // Refresh and eject go through the per-device sub-menus.
    QVERIFY(!action("actionRefresh_Device")->isVisible());
    QVERIFY(!action("actionEject_Device")->isVisible());
}

void tst_MainWindowMenus::menusFixedByTheProduct_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QString>("expected"); // menuAction menuAction4Epub menuEdit
    // The three states follow the order given at the column: this product shows the Actions and
    // Edit menus and hides the books menu.
    QTest::addRow("product 3") << 3 << "+ x +";
    // The books product swaps the two action menus, so menuAction reads "x" and menuAction4Epub
    // "+".
    QTest::addRow("books") << 5 << "x + +";
    QTest::addRow("phone data") << 2 << "+ x x";
    QTest::addRow("phone data, contacts first") << 8 << "+ x x";
    QTest::addRow("ringtones") << 6 << "x x +";
}

// Builds a window of its own for each row and reads the states without opening a menu, so it sees
// what construction alone has set.
void tst_MainWindowMenus::menusFixedByTheProduct()
{
    QFETCH(int, productType);
    QFETCH(QString, expected);
    // Has to come before the window is constructed, because these three states are settled during
    // construction.
    ProductType = productType;
    MainWindow window;
    // This window has no frame that takes over its menu bar, so the menus are found below the
    // window itself and menu(), which searches m_container, does not fit.
    const auto state = [&window](const char* name) {
        QAction* entry = window.findChild<QMenu*>(QLatin1String(name))->menuAction();
        return !entry->isVisible()  ? QStringLiteral("x")
               : entry->isEnabled() ? QStringLiteral("+")
                                    : QStringLiteral("-");
    };
    QCOMPARE(QStringList({state("menuAction"), state("menuAction4Epub"), state("menuEdit")}).join(' '), expected);
}

void tst_MainWindowMenus::fileMenu_data()
{
    addRuleColumns();
    // actionAdd_File_s actionAdd_Folder menuLoad_DVD menuLoad_Blu_ray actionPlay actionProperties
    // menuPlaylist menuAlbum menuRefreshDevice menuEjectDevice
    QTest::addRow("music") << int(ItemType::Music) << 3 << Flags{} << "+ + x x - x + + + +";
    // A device row gives the same ten states as its music list.
    QTest::addRow("device") << int(ItemType::ConnectedDevice) << 3 << Flags{} << "+ + x x - x + + + +";
    // Without import the add entries disappear, and without play actionPlay does too. The load
    // menus read "x" in the music row already, since the baseline has disc ripping off.
    QTest::addRow("no import, no play") << int(ItemType::Music) << 3 << Flags{"import=0", "play=0"}
                                        << "x x x x x x + + + +";
    // Turning disc ripping on shows both load menus, but greyed out: the third and fourth states
    // change from "x x" to "- -".
    QTest::addRow("disc ripping") << int(ItemType::Music) << 3 << Flags{"dvdrip=1"} << "+ + - - - x + + + +";
    // Against the music row just the seventh and eighth states change, from "+ +" to "x x": this
    // flag hides the playlist menu and the album menu together.
    QTest::addRow("no playlist editing") << int(ItemType::Music) << 3 << Flags{"playlists=0"} << "+ + x x - x x x + +";
    // Products 7 and 8 hide the playlist menu but keep the album menu, unlike the playlists flag,
    // which hides both.
    QTest::addRow("product 7") << int(ItemType::Music) << 7 << Flags{} << "+ + x x - x x + + +";
    QTest::addRow("product 8") << int(ItemType::Music) << 8 << Flags{} << "+ + x x - x x + + +";
    // Even with disc ripping on, Blu-ray stays hidden for product 6. It is also the one row where
    // actionProperties is shown, though greyed out.
    QTest::addRow("ringtones") << int(ItemType::Music) << 6 << Flags{"dvdrip=1"} << "+ + - x x - x x x x";
}

void tst_MainWindowMenus::fileMenu()
{
    QFETCH(int, itemType);
    QFETCH(int, productType);
    QFETCH(Flags, flags);
    QFETCH(QString, expected);
    // The row is selected before ProductType changes, so the product of the table row takes effect
    // when the menu opens and not during the selection.
    select(itemType);
    ProductType = productType;
    // Sets a fixed baseline so that a table row names just the flags in which it differs. It must
    // stay ahead of applyFlags(), or it would overwrite the row's values.
    ProductFeatures.isSupportImport = 1;
    ProductFeatures.isSupportPlay = 1;
    ProductFeatures.isSupportOperatePlaylist = 1;
    ProductFeatures.isContainDVDRip = 0;
    applyFlags(flags);
    open("menuFile");
    QCOMPARE(states({"actionAdd_File_s", "actionAdd_Folder", "menuLoad_DVD", "menuLoad_Blu_ray", "actionPlay",
                     "actionProperties", "menuPlaylist", "menuAlbum", "menuRefreshDevice", "menuEjectDevice"}),
             expected);
}

// menuAlbum has to stay enabled when any one of its commands is possible. Here create is possible
// while rename and delete are not, so a rule that asked for all three would grey it out.
void tst_MainWindowMenus::albumMenuOpensWhereAnAlbumCanBeMade()
{
    // A classic makes photo albums; on its music list there is no album to rename or
    // delete, but a new one can be made from the File menu.
    QVERIFY(m_session.create(QStringLiteral("AlbumClassic"), QStringLiteral("classic"), false));
    AppleDevice* classic = m_session.plug(QStringLiteral("AlbumClassic"));
    QVERIFY(classic);
    QVERIFY(m_session.select(ItemType::Music, classic));
    QVERIFY(m_session.model->canCreateAlbum());
    QVERIFY(!m_session.model->canRenameAlbum() && !m_session.model->canDeleteAlbum());
    open("menuFile");
    QCOMPARE(states({"menuAlbum", "actionNewAlbum", "actionRenameAlbum", "actionDelete_Photo_Album"}),
             QStringLiteral("+ + - -"));
    // The sub-menu itself opens, not only its entry in the File menu.
    const bool opens = menu(QStringLiteral("menuAlbum"))->isEnabled();
    // The device is unplugged before the stored result is checked, so a failing check does not
    // leave the classic connected for the tests that follow.
    QVERIFY(m_session.unplug(QStringLiteral("AlbumClassic")));
    QVERIFY(opens);
}

void tst_MainWindowMenus::editMenu_data()
{
    addRuleColumns();
    // menuDelete actionCheck_All actionSelect_All actionID3_Edit actionAdd_to_Another_Playlist
    // actionAdd_to_Another_Album actionCheck_Selected actionUncheck_Selected actionRemoveRingtone
    QTest::addRow("music") << int(ItemType::Music) << 3 << Flags{} << "+ - + + + - x x x";
    // The same entries are visible as in the music row, but all of them are greyed out: here the
    // selected list decides what is enabled, not what is shown.
    QTest::addRow("camera roll") << int(ItemType::CameraRollPhotos) << 3 << Flags{} << "- - - - - - x x x";
    // Products 0 and 1 hide Select All and show the two "selected" check entries. actionCheck_All
    // and actionCheck_Selected read "-" here but "+" in editCommandsRunFromTheMenu(), which
    // unchecks the list first.
    QTest::addRow("product 0") << int(ItemType::Music) << 0 << Flags{} << "+ - x + + - - + x";
    QTest::addRow("product 1") << int(ItemType::Music) << 1 << Flags{} << "+ - x + + - - + x";
    // Product 7 hides the playlist entry and keeps the album entry; the next row shows that
    // switching playlist editing off hides the album entry as well.
    QTest::addRow("product 7") << int(ItemType::Music) << 7 << Flags{} << "+ - + + x - x x x";
    QTest::addRow("product 8, no playlist editing")
            << int(ItemType::Music) << 8 << Flags{"playlists=0"} << "+ - + + x x x x x";
    QTest::addRow("no delete, no tags") << int(ItemType::Music) << 3 << Flags{"delete=0", "id3=0"}
                                        << "x - + x + - x x x";
    // Product 6 keeps two of the nine entries, actionCheck_All and actionRemoveRingtone, and both
    // are greyed out for this list.
    QTest::addRow("ringtones") << int(ItemType::Music) << 6 << Flags{} << "x - x x x x x x -";
}

void tst_MainWindowMenus::editMenu()
{
    QFETCH(int, itemType);
    QFETCH(int, productType);
    QFETCH(Flags, flags);
    QFETCH(QString, expected);
    select(itemType);
    ProductType = productType;
    // Baseline for the row's flags, as in fileMenu().
    ProductFeatures.isSupportDelete = 1;
    ProductFeatures.isSupportID3Edit = 1;
    ProductFeatures.isSupportOperatePlaylist = 1;
    applyFlags(flags);
    open("menuEdit");
    QCOMPARE(states({"menuDelete", "actionCheck_All", "actionSelect_All", "actionID3_Edit",
                     "actionAdd_to_Another_Playlist", "actionAdd_to_Another_Album", "actionCheck_Selected",
                     "actionUncheck_Selected", "actionRemoveRingtone"}),
             expected);
}

void tst_MainWindowMenus::toolsMenu_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("shown");
    // The two loops together cover the product types 0 to 9, each once. addRow() formats like
    // printf, so type 4 becomes the row "product 4".
    for (int type : {0, 1, 3, 4, 5, 9})
        QTest::addRow("product %d", type) << type << true;
    for (int type : {2, 6, 7, 8})
        QTest::addRow("product %d", type) << type << false;
}

void tst_MainWindowMenus::toolsMenu()
{
    QFETCH(int, productType);
    QFETCH(bool, shown);
    select(ItemType::Music);
    ProductType = productType;
    open("menuTools");
    QCOMPARE(action("actionFile_Filter")->isVisible(), shown);
    // Not part of the table: the preferences entry has to be enabled for every product listed.
    QVERIFY(action("actionPreferences")->isEnabled());
}

void tst_MainWindowMenus::actionsMenu_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<QString>("expected");
    // menuExport_to_Devices menuBackup_IPHONES actionFind_Lost_File_s
    // The iPhone has phone data, so its backup can be made from any of its lists.
    QTest::addRow("product 3") << 3 << Flags{"import=1", "iphones=1"} << "- + x";
    // Each of the two flags hides one sub-menu: import=0 turns the "-" of the device export into
    // "x", and iphones=0 does the same to the "+" of the backup.
    QTest::addRow("no import, no phone data") << 3 << Flags{"import=0", "iphones=0"} << "x x x";
    // Product 4 differs from product 3 in the last state alone: actionFind_Lost_File_s is shown,
    // greyed out, instead of hidden.
    QTest::addRow("lost files") << 4 << Flags{"import=1", "iphones=1"} << "- + -";
}

void tst_MainWindowMenus::actionsMenu()
{
    QFETCH(int, productType);
    QFETCH(Flags, flags);
    QFETCH(QString, expected);
    select(ItemType::Music);
    ProductType = productType;
    // No baseline is set here, so every row has to name both the import and the iphones flag.
    applyFlags(flags);
    open("menuAction");
    QCOMPARE(states({"menuExport_to_Devices", "menuBackup_IPHONES", "actionFind_Lost_File_s"}), expected);
}

void tst_MainWindowMenus::exportEntriesFollowTheKinds_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<bool>("secondDevice");
    QTest::addColumn<QString>("expected");
    // menuExport_to_PC menuExport_to_iTunes menuExport_to_Devices, music to PC, to iTunes and
    // to devices, the three "All Files", voice memos to devices, messages to PC, all phone data
    QTest::addRow("product 3") << 3 << Flags{} << false << "+ + - + + + x x x x + x";
    // The second phone changes one state, the third: menuExport_to_Devices goes from "-" to "+"
    // because there is now a device to export to.
    QTest::addRow("product 3, a second device") << 3 << Flags{} << true << "+ + + + + + x x x x + x";
    // Hides the three music entries, the fourth to sixth states, while the sub-menus that hold
    // them stay as they were.
    QTest::addRow("music not in the product") << 3 << Flags{"music=0"} << false << "+ + - x x x x x x x + x";
    QTest::addRow("messages not in the product") << 3 << Flags{"sms=0"} << false << "+ + - + + + x x x x x x";
    // The iTunes sub-menu is hidden, yet actionAll_Music_2 inside it still reads "+". An entry's
    // state is its own and does not take in that of its parent menu.
    QTest::addRow("product 7: no iTunes") << 7 << Flags{} << false << "+ x - + + + x x x x + x";
    QTest::addRow("phone data: no media") << 2 << Flags{} << false << "+ x - x x x x x x x + x";
    QTest::addRow("phone data, contacts first") << 8 << Flags{} << false << "+ x - x x x x x x x + x";
}

void tst_MainWindowMenus::exportEntriesFollowTheKinds()
{
    QFETCH(int, productType);
    QFETCH(Flags, flags);
    QFETCH(bool, secondDevice);
    QFETCH(QString, expected);
    // Plugged in before the selection, so that the music list of m_phone is the selected row when
    // the menu opens. cleanup() unplugs it again.
    if (secondDevice)
        QVERIFY(plugTarget());
    select(ItemType::Music);
    ProductType = productType;
    ProductFeatures.isSupportImport = 1;
    applyFlags(flags);
    open("menuAction");
    QCOMPARE(states({"menuExport_to_PC", "menuExport_to_iTunes", "menuExport_to_Devices", "actionAll_Music",
                     "actionAll_Music_2", "actionAll_Music_3", "actionAll_Media_File", "actionAll_Device_2",
                     "actionAll_Devices", "actionAll_Voice_Memos_3", "actionAll_SMS", "actionAll_IPHONES"}),
             expected);
}

void tst_MainWindowMenus::driveMenusListTheOpticalDrives()
{
    QTemporaryDir blocks;
    QVERIFY(blocks.isValid());
    // From here on the drives are looked up by file name in this folder instead of the machine's
    // own, so the result does not depend on the hardware.
    OvFileUtils::setBlockDeviceDir(blocks.path());
    // Collects the entries in front of the fixed folder entry, which are the ones built when the
    // menu opens, as text and state: a greyed-out first drive gives "/dev/sr0 -".
    const auto driveEntries = [this](const char* menuName, const char* folderEntry) {
        QStringList out;
        for (QAction* entry : menu(QLatin1String(menuName))->actions()) {
            if (entry->objectName() == QLatin1String(folderEntry))
                break;
            out << entry->text() + (entry->isEnabled() ? QStringLiteral(" +") : QStringLiteral(" -"));
        }
        return out;
    };

    // A machine without optical drives says so.
    open("menuLoad_DVD");
    QCOMPARE(driveEntries("menuLoad_DVD", "actionDVD_Folder"), QStringList{"No optical drive found -"});

    // Two drives without discs, in device-number order, whatever the folder order; a
    // second opening leaves one entry a drive.
    for (const char* name : {"sr1", "sr0", "sda"}) {
        // An empty file with the right name is enough to count as a drive. "sda" is there to show
        // that a block device which is not an optical drive stays out of the menu.
        QFile node(blocks.filePath(QLatin1String(name)));
        QVERIFY(node.open(QIODevice::WriteOnly));
    }
    open("menuLoad_DVD");
    open("menuLoad_DVD");
    QCOMPARE(driveEntries("menuLoad_DVD", "actionDVD_Folder"), QStringList({"/dev/sr0 -", "/dev/sr1 -"}));
    open("menuLoad_Blu_ray");
    QCOMPARE(driveEntries("menuLoad_Blu_ray", "actionBlu_ray_Folder"), QStringList({"/dev/sr0 -", "/dev/sr1 -"}));
    // Two drives, actionDVD_Folder and one more fixed entry. A second opening that added its
    // drives to the old ones would give six.
    QCOMPARE(menu("menuLoad_DVD")->actions().size(), 4);
}

void tst_MainWindowMenus::deviceMenusListTheConnectedDevices()
{
    QVERIFY(m_session.create(QStringLiteral("Second"), QStringLiteral("classic"), false));
    m_second = m_session.plug(QStringLiteral("Second"));
    QVERIFY(m_second);
    for (const char* name : {"menuRefreshDevice", "menuEjectDevice"}) {
        // Opened twice on purpose: entries that piled up would show as repeated names in the
        // comparison.
        open(name);
        open(name);
        QStringList names;
        for (QAction* entry : menu(QLatin1String(name))->actions())
            names << entry->text();
        // Sorted because the order of the devices in the menu is not what is being checked.
        names.sort();
        QCOMPARE(names, QStringList({"MenuPhone", "Second"}));
    }
    // Ejecting through the menu takes the device out of the program.
    QAction* eject = nullptr;
    for (QAction* entry : menu("menuEjectDevice")->actions()) {
        if (entry->text() == QLatin1String("Second"))
            eject = entry;
    }
    QVERIFY(eject);
    QSignalSpy deleted(m_session.model, &DeviceModel::deviceDeleted);
    emit menu("menuEjectDevice")->triggered(eject);
    // The ejection can finish after the signal returns, so the test keeps the event loop running
    // until the model no longer knows the device.
    QTRY_VERIFY(!m_session.device(QStringLiteral("Second")));
    QCOMPARE(m_session.model->deviceCount(), 1);
    // Cleared before the simulated device is unplugged, so cleanup() does not unplug it again. The
    // model has let go of it already, so the result of unplug() is not checked.
    m_second = nullptr;
    m_session.unplug(QStringLiteral("Second"));
}

// Guards the case of a menu entry that outlives its device: triggering it must neither touch the
// departed device nor eject the one that remains.
void tst_MainWindowMenus::ejectEntryOfADeviceThatLeftDoesNothing()
{
    QVERIFY(m_session.create(QStringLiteral("Third"), QStringLiteral("classic"), false));
    m_second = m_session.plug(QStringLiteral("Third"));
    QVERIFY(m_second);
    open("menuEjectDevice");
    QAction* entry = nullptr;
    for (QAction* candidate : menu("menuEjectDevice")->actions()) {
        if (candidate->text() == QLatin1String("Third"))
            entry = candidate;
    }
    QVERIFY(entry);
    // The menu is not opened again after this, so its entries are not rebuilt and the one found
    // above is now out of date.
    QVERIFY(m_session.unplug(QStringLiteral("Third")));
    m_second = nullptr;
    // The entry still holds the address of the device that left.
    emit menu("menuEjectDevice")->triggered(entry);
    QCOMPARE(m_session.model->deviceCount(), 1);
    QVERIFY(m_session.device(QStringLiteral("MenuPhone")));
}

void tst_MainWindowMenus::preferencesReappliesTheTreeContents()
{
    // The spy has to be connected before the entry is triggered, or the signal would be missed.
    QSignalSpy display(m_window, &MainWindow::updateNodeDisplay);
    // Cancel the dialog as soon as it shows.
    QTimer::singleShot(0, this, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // findChild() does not return the object it is called on, so a dialog inside a
            // container window and a top-level window that is itself a dialog need separate
            // checks.
            if (auto* dialog = top->findChild<QDialog*>(); dialog && dialog->isVisible())
                dialog->reject();
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    // The zero timer was queued beforehand because a modal dialog holds trigger() until it closes;
    // the dialog's own event loop then fires the timer.
    action("actionPreferences")->trigger();
    // Expected once although the dialog was cancelled: the tree's contents are applied again
    // whatever the answer was.
    QCOMPARE(display.size(), 1);
}

void tst_MainWindowMenus::editCommandsRunFromTheMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("startChecked");
    // The counts after the command; -1 stands for every row of the list.
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("selected");
    QTest::addRow("check all") << "actionCheck_All" << 3 << false << -1 << 1;
    QTest::addRow("uncheck all") << "actionUncheck_All" << 3 << true << 0 << 1;
    QTest::addRow("select all") << "actionSelect_All" << 3 << true << -1 << -1;
    QTest::addRow("check selected") << "actionCheck_Selected" << 0 << false << 1 << 1;
    // -2 stands for all rows but one. With five checked rows and one of them selected, unchecking
    // the selected row leaves four checked.
    QTest::addRow("uncheck selected") << "actionUncheck_Selected" << 1 << true << -2 << 1;
}

void tst_MainWindowMenus::editCommandsRunFromTheMenu()
{
    QFETCH(QString, entry);
    QFETCH(int, productType);
    QFETCH(bool, startChecked);
    QFETCH(int, checked);
    QFETCH(int, selected);
    select(ItemType::Music);
    ProductType = productType;
    AbstractTrackModel* tracks = m_session.model->mediaTrackModel();
    const int rows = tracks->rowCount();
    // With fewer than two rows the expected counts would run together; with two, "all" is 2 and
    // "all but one" is 1.
    QVERIFY(rows >= 2);
    // The starting state leaves the command something to do. With every row checked already,
    // actionCheck_All would be greyed out and the check for "+" below would fail.
    startChecked ? tracks->checkAll() : tracks->uncheckAll();
    trackTable()->selectRow(0);
    // Confirms that the selection made in the view has reached the model before the menu's rules
    // read it.
    QCOMPARE(m_session.model->selectedTrackCount(), 1);

    // The rule enables the entry, and the entry runs its command on the device's list.
    open("menuEdit");
    QCOMPARE(states({entry}), QStringLiteral("+"));
    action(entry)->trigger();
    const auto count = [rows](int n) { return n == -1 ? rows : n == -2 ? rows - 1 : n; };
    QCOMPARE(m_session.model->checkedTrackCount(), count(checked));
    QCOMPARE(m_session.model->selectedTrackCount(), count(selected));
    // Leaves the shared list fully checked for the tests that follow.
    tracks->checkAll();
}

void tst_MainWindowMenus::deleteThroughTheMenuRemovesTheTrack()
{
    // The deletion runs on a phone of its own, so the songs of MenuPhone stay complete for the
    // other tests.
    QVERIFY(m_session.create(QStringLiteral("Deleting"), QStringLiteral("iphone"), true));
    AppleDevice* device = m_session.plug(QStringLiteral("Deleting"));
    QVERIFY(device);
    QVERIFY(m_session.select(ItemType::Music, device));
    AbstractTrackModel* tracks = m_session.model->mediaTrackModel();
    const int before = tracks->rowCount();
    QVERIFY(before >= 2);
    trackTable()->selectRow(1);
    AbstractTrack* doomed = tracks->trackAt(1);
    QVERIFY(doomed);
    // Path and title are copied now because the deletion makes the model read its list again; the
    // track pointer must not be used after that.
    const QString file = doomed->filePath();
    const QString title = doomed->name();
    QVERIFY(QFileInfo::exists(file));

    open("menuEdit");
    QCOMPARE(states({"menuDelete", "actionDelete_selected_items", "actionDelete_checked_items"}),
             QStringLiteral("+ + +"));
    // Has to exist before the entry is triggered, since the confirmation is answered while
    // trigger() is still running.
    MessageBoxAnswerer boxes;
    boxes.answer(QDialogButtonBox::Yes);
    action("actionDelete_selected_items")->trigger();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Delete File(s)")});

    // The song has left the device's folder and the list read from it again.
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(tracks->rowCount(), before - 1);
    // Searches by title, so it relies on no other song in the list sharing the title of the
    // deleted one.
    for (int row = 0; row < tracks->rowCount(); ++row)
        QVERIFY(tracks->trackAt(row)->name() != title);
    QVERIFY(m_session.unplug(QStringLiteral("Deleting")));
}

void tst_MainWindowMenus::refreshThroughTheDeviceMenu()
{
    select(ItemType::Music);
    open("menuFile");
    QCOMPARE(states({"menuRefreshDevice"}), QStringLiteral("+"));
    // The entries for the devices are built when this sub-menu opens, so the search below needs
    // this step.
    open("menuRefreshDevice");
    QAction* entry = nullptr;
    for (QAction* candidate : menu("menuRefreshDevice")->actions()) {
        if (candidate->text() == QLatin1String("MenuPhone"))
            entry = candidate;
    }
    QVERIFY(entry);
    // Both spies are set up before the entry is triggered, so a refresh that signals at once is
    // counted as well.
    QSignalSpy refreshed(m_session.model, &DeviceModel::deviceRefreshed);
    QSignalSpy ended(m_session.model, &DeviceModel::endRefreshDevice);
    emit menu("menuRefreshDevice")->triggered(entry);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
    QTRY_COMPARE(refreshed.size(), 1);
    // The refresh must keep the same AppleDevice object, since m_phone is used by all the later
    // tests.
    QCOMPARE(refreshed.first().first().value<AppleDevice*>(), m_phone);
    // The loading dialog of the refresh has closed again.
    const auto loadingShown = [this] {
        for (QDialog* dialog : m_window->findChildren<QDialog*>()) {
            if (dialog->isVisible())
                return true;
        }
        return false;
    };
    QTRY_VERIFY(!loadingShown());
}

void tst_MainWindowMenus::toolBarFollowsTheInstalledCommands()
{
    select(ItemType::Music);
    // The export buttons work on the checked tracks, so the list is fully checked before their
    // state is read.
    m_session.model->mediaTrackModel()->checkAll();
    auto* bar = m_window->findChild<QWidget*>(QStringLiteral("frmLongToolBar"));
    QVERIFY(bar);
    for (const char* name : {"btnAdd", "btnDelete", "btnToPC", "btnToiTunes"}) {
        // initTestCase() installed the controller's commands for the tool bars; an enabled button
        // shows that the bar has picked them up.
        auto* button = bar->findChild<QToolButton*>(QLatin1String(name));
        QVERIFY2(button && button->isEnabled(), name);
    }
}

void tst_MainWindowMenus::exportsIntoITunes_data()
{
    addExportColumns();
    QTest::addRow("all music from the Actions menu")
            << int(ActionsMenuEntry) << 3 << int(ItemType::Music) << "actionAll_Music_2";
    // The books entry is checked against the AllTracks list, while the row selected in the tree is
    // still the music list.
    QTest::addRow("all books from the books menu")
            << int(BooksMenuEntry) << 5 << int(ItemType::AllTracks) << "actionExport_All_Books_to_iTunes";
    // For a tool bar the entry holds the bar and the button, parted by a slash, because the same
    // button name occurs in more than one bar.
    QTest::addRow("checked tracks from the tool bar")
            << int(ToolBarButton) << 3 << int(ItemType::Music) << "frmLongToolBar/btnToiTunes";
    // For the track page the entry is not an object name. The test uses it to choose between two
    // values of the TrackMetaform enum.
    QTest::addRow("selected track from the track page")
            << int(TrackPageEntry) << 3 << int(ItemType::Music) << "ExportToITunes";
    // The My Cache list type sends the test down its other branch, which selects the list through
    // the model instead of a device row.
    QTest::addRow("checked files of My Cache from its tool bar")
            << int(ToolBarButton) << 3 << int(ItemType::CachePlaylistType) << "frmShortToolBar/btnToiTunes";
    QTest::addRow("selected file of My Cache from the track page")
            << int(TrackPageEntry) << 3 << int(ItemType::CachePlaylistType) << "ImportToITunes";
}

void tst_MainWindowMenus::exportsIntoITunes()
{
    QFETCH(int, route);
    QFETCH(int, productType);
    QFETCH(int, listType);
    QFETCH(QString, entry);
    // A fresh simulated iTunes, files staged in a folder of the test's own, no question.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    // Installing anew after the removal empties the library, so the titles found at the end come
    // from this row's export alone.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    QTemporaryDir staging;
    currentPreferences.iTunesDirectory = staging.path() + QStringLiteral("/");
    OvSettings::instance()->setApplicationParam(exportMessageDlg::showKey, false);
    ProductFeatures.toiTunesChecked = 0;

    // The same model shows the phone's list and My Cache, so this pointer serves both branches.
    AbstractTrackModel* rows = m_session.model->mediaTrackModel();
    QList<AbstractTrack*> expected;
    if (listType == ItemType::CachePlaylistType) {
        m_session.model->onCacheListSelected();
        QCOMPARE(m_session.model->currentItemType(), listType);
        // My Cache fills in after the selection returns. The two songs made in initTestCase() give
        // the count to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() >= 2, 10000);
        expected = m_session.model->currentPlaylist()->tracks(false);
    } else {
        select(ItemType::Music);
        QVERIFY(rows->rowCount() >= 2);
        AbstractPlaylist* list = listOfType(m_phone, listType);
        QVERIFY(list);
        expected = list->tracks(false);
    }
    ProductType = productType;

    // Created before the command is run, so that a confirmation or progress window opened by it is
    // answered.
    TransferAnswerer answers;
    switch (Route(route)) {
    case ActionsMenuEntry:
    case BooksMenuEntry:
        runMenuEntry(Route(route), "menuExport_to_iTunes", entry);
        // A failed check inside runMenuEntry() does not end this test. Without this stop it would
        // wait the full 20 seconds below for an export that was not started.
        if (QTest::currentTestFailed())
            return;
        break;
    case ToolBarButton: {
        // The button exports the checked tracks, so with all of them checked the whole list is the
        // expected result.
        rows->checkAll();
        // The track page's bar (the conversion pages have bars of the same name).
        auto* page = m_window->findChild<QWidget*>(QStringLiteral("frmTracList"));
        QVERIFY(page);
        auto* bar = page->findChild<QWidget*>(entry.section(QLatin1Char('/'), 0, 0));
        QVERIFY(bar && bar->isVisible());
        // For "frmLongToolBar/btnToiTunes" section 0 is the bar and section 1 the button.
        auto* button = bar->findChild<QToolButton*>(entry.section(QLatin1Char('/'), 1));
        QVERIFY(button && button->isEnabled());
        button->click();
        break;
    }
    case TrackPageEntry: {
        auto* page = m_window->findChild<TrackMetaform*>();
        trackTable()->selectRow(1);
        // This route exports the one selected track, so the whole list stored above is replaced by
        // row 1.
        expected = {rows->trackAt(1)};
        // These two calls do what a right click would do before the menu appears, without a pop-up
        // that would have to be closed.
        page->rebuildContextMenu();
        page->onContextMenuAboutToShow();
        QAction* exportEntry =
                page->menuAction(entry == QLatin1String("ImportToITunes") ? TrackMetaform::ImportToITunesEntry
                                                                          : TrackMetaform::ExportToITunesEntry);
        QVERIFY(exportEntry->isVisible() && exportEntry->isEnabled());
        exportEntry->trigger();
        break;
    }
    }
    // The tracks are in the library, copied into the staging folder.
    QTRY_COMPARE_WITH_TIMEOUT(iTunesLibrary(QStringLiteral("title")), titlesOf(expected), 20000);
    // Comparing titles would not show where the files went, so every path in the library must lie
    // in the staging folder and exist on disk.
    for (const QString& path : iTunesLibrary(QStringLiteral("path")))
        QVERIFY2(path.startsWith(staging.path()) && QFileInfo::exists(path), qPrintable(path));
    rows->checkAll();
}

void tst_MainWindowMenus::exportsOfAKindToAnotherDevice_data()
{
    addExportColumns();
    QTest::addRow("all music from the Actions menu")
            << int(ActionsMenuEntry) << 3 << int(ItemType::Music) << "actionAll_Music_3";
    QTest::addRow("all books from the books menu")
            << int(BooksMenuEntry) << 5 << int(ItemType::AllTracks) << "actionExport_All_Books_to_Devices";
}

void tst_MainWindowMenus::exportsOfAKindToAnotherDevice()
{
    QFETCH(int, route);
    QFETCH(int, productType);
    QFETCH(int, listType);
    QFETCH(QString, entry);
    QVERIFY(plugTarget());
    // The target keeps what an earlier row copied to it, so its contents are recorded and added to
    // the expected result.
    const QStringList before = deviceTitles(m_target);
    select(ItemType::Music);
    ProductType = productType;
    ProductFeatures.isSupportImport = 1;
    AbstractPlaylist* list = listOfType(m_phone, listType);
    QVERIFY(list);
    const QStringList copied = titlesOf(list->tracks(false));
    // With no source tracks the comparisons below would have nothing to show.
    QVERIFY(!copied.isEmpty());

    TransferAnswerer answers;
    runMenuEntry(Route(route), "menuExport_to_Devices", entry);
    if (QTest::currentTestFailed())
        return;
    // The only other device takes them without a question, in one run.
    QTRY_COMPARE_WITH_TIMEOUT(answers.runs, 1, 30000);
    // The whole summary is compared: five copied tracks must read "Succeeded: 5" on one line and
    // "Failed: 0" on the next.
    QVERIFY2(answers.details.contains(QStringLiteral("Succeeded: %1\nFailed: 0").arg(copied.size())),
             qPrintable(answers.details));
    // Reads the device again, so the titles come from what was written to it and not from lists
    // loaded before the transfer.
    m_target->reload();
    // Equal titles are kept. A track whose title was on the target already has to appear twice,
    // and deviceTitles() counts it twice because the files differ.
    QStringList expected = before + copied;
    expected.sort();
    // The count is compared first, so a missing file is told apart from one with a wrong title.
    QCOMPARE(deviceTitles(m_target).size(), expected.size());
    // The copies carry the names the source lists, also for books whose files carry no
    // title tag (on the source they are named after the file they were imported from).
    QCOMPARE(deviceTitles(m_target), expected);
}

void tst_MainWindowMenus::menusOpenOverAMediaList()
{
    // Each menu of the bar opened for real over the music list; with a shots folder the
    // whole screen is kept, pop-up included, for a person to look at.
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    auto* menuBar = m_container->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    for (const char* name : {"menuFile", "menuEdit", "menuAction", "menuTools", "menuHelp"}) {
        QMenu* each = menu(QLatin1String(name));
        QSignalSpy opened(each, &QMenu::aboutToShow);
        // Activating the entry pops the menu up without blocking, unlike QMenu::exec(), so the
        // test can go on to look at it.
        menuBar->setActiveAction(each->menuAction());
        QTRY_VERIFY(each->isVisible());
        // One opening must announce itself once; a second signal would run the menu's rules and
        // rebuild its entries again.
        QCOMPARE(opened.size(), 1);
        if (!ReviewShots::folder().isEmpty()) {
            // Gives the pop-up time to be painted before the screen is grabbed.
            QTest::qWait(200);
            QDir().mkpath(ReviewShots::folder());
            QGuiApplication::primaryScreen()->grabWindow(0).save(ReviewShots::folder() + QStringLiteral("/")
                                                                 + QLatin1String(name) + QStringLiteral(".png"));
        }
        // Each menu is closed, and seen to be closed, before the next one is activated, so that
        // one pop-up at a time is on the screen.
        each->close();
        QTRY_VERIFY(!each->isVisible());
    }
}

void tst_MainWindowMenus::phoneDataFromTheMenusAndTheToolBar_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("list");
    // A menu entry's object name, or a button of the phone-data tool bar.
    QTest::addColumn<QString>("entry");
    // Compared exactly, line break included: some of the expected texts end with one and others do
    // not.
    QTest::addColumn<QString>("result");
    // The file or folder made, below the backup folder or the export folder.
    QTest::addColumn<QString>("made");
    // The last value is the kind of root folder, a colon and the folder below it: "backup:SMS" is
    // the folder SMS in the backup directory. The "_2" at the end of the entry's name picks the
    // backup sub-menu.
    QTest::addRow("backup of the messages, menu") << 3 << int(ItemType::Music) << "actionSMS_2"
                                                  << "Backup SMS in MenuPhone Successfully.\n"
                                                  << "backup:SMS";
    QTest::addRow("backup of the contacts, menu") << 3 << int(ItemType::Music) << "actionContacts_2"
                                                  << "Backup Contacts in MenuPhone Successfully.\n"
                                                  << "backup:Contacts";
    QTest::addRow("backup of the call list, tool bar") << 3 << int(ItemType::CallList) << "btnBackup"
                                                       << "Backup Call List in MenuPhone Successfully."
                                                       << "backup:Call List";
    QTest::addRow("export of the call list, menu") << 2 << int(ItemType::Music) << "actionAll_Call_List"
                                                   << "Transfer Call List in MenuPhone Successfully."
                                                   << "export:Call List";
    QTest::addRow("export of the messages, menu") << 2 << int(ItemType::Music) << "actionAll_SMS"
                                                  << "Transfer SMS in MenuPhone Successfully.\n"
                                                  << "export:SMS";
    QTest::addRow("export of the messages, tool bar") << 3 << int(ItemType::Messages) << "btnIPhoneTransfer"
                                                      << "Transfer SMS in MenuPhone Successfully."
                                                      << "export:SMS";
    // The phone-data products show the destination bar on these pages; it runs the same command.
    QTest::addRow("export of the call list, destination bar")
            << 2 << int(ItemType::CallList) << "btnIPhoneTransfer_topc"
            << "Transfer Call List in MenuPhone Successfully."
            << "destination:Call List";
}

void tst_MainWindowMenus::phoneDataFromTheMenusAndTheToolBar()
{
    QFETCH(int, productType);
    QFETCH(int, list);
    QFETCH(QString, entry);
    QFETCH(QString, result);
    QFETCH(QString, made);
    QTemporaryDir folders;
    currentPreferences.backupDirectory = folders.filePath(QStringLiteral("backups"));
    const QString exportFolder = folders.filePath(QStringLiteral("out"));
    // Set before the selection here, unlike in the rule tests, because the product decides which
    // tool bar the selected page shows.
    ProductType = productType;
    // The tree may still be building the rows of the backup the last row made.
    QTRY_VERIFY_WITH_TIMEOUT(m_session.select(list, m_phone), 30000);
    exportDestinationDir = exportFolder;

    // Answers the export choice with its first choice and keeps the result dialog's text.
    QStringList results;
    // Declared after results, so it is destroyed first and its handler cannot write to a list that
    // is gone.
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, this, [&results, exportFolder] {
        // Both dialogs are modal and hold up the command that opened them, so they have to be
        // answered from this timer.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* choice = modal->findChild<smsSaveMegTypeDialog*>()) {
            // Set again right before the dialog closes, because a tool bar button puts its own
            // proposal into this global after the test has set it.
            exportDestinationDir = exportFolder;
            choice->done(choice->currentCode());
        } else if (auto* shown = modal->findChild<IPhoneTransferResultDlg*>()) {
            // The text is taken before accept(), which closes the dialog that holds the label.
            results << shown->findChild<QLabel*>(QStringLiteral("labelResult"))->text();
            shown->accept();
        }
    });
    answer.start();
    if (entry.startsWith(QLatin1String("btn"))) {
        QToolButton* button = nullptr;
        // Several pages can hold a button of this name; the visible one belongs to the page now
        // shown.
        for (QToolButton* candidate : m_window->findChildren<QToolButton*>(entry)) {
            if (candidate->isVisible())
                button = candidate;
        }
        QVERIFY(button && button->isEnabled());
        // The bar proposes the destination preference; the export options dialog's folder wins.
        button->click();
    } else {
        // "actionContacts_2" ends in "_2" and is looked for in the backup sub-menu;
        // "actionAll_SMS" does not and is looked for in the export to PC.
        const char* sub = entry.endsWith(QLatin1String("_2")) ? "menuBackup_IPHONES" : "menuExport_to_PC";
        runMenuEntry(ActionsMenuEntry, sub, entry);
    }
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
    QCOMPARE(results.first(), result);
    // "destination:Call List" gives "destination" here, which selects the root folder below, and
    // "Call List" as the folder expected in it.
    const QString where = made.left(made.indexOf(QLatin1Char(':')));
    const QString root = where == QLatin1String("backup")        ? currentPreferences.backupDirectory
                         : where == QLatin1String("destination") ? currentPreferences.destinationDirectory
                                                                 : exportFolder;
    const QString part = made.mid(made.indexOf(QLatin1Char(':')) + 1);
    QDir written(root + QLatin1Char('/') + part);
    QVERIFY2(written.exists(), qPrintable(written.path()));
    // The folder alone is not enough: it could be made before a failed export, so it must also
    // hold at least one file or folder.
    QVERIFY(!written.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The destination directory is the session's own preference and not part of the temporary
    // folder, so what was exported there has to be removed by hand.
    if (where == QLatin1String("destination"))
        written.removeRecursively();
}

int main(int argc, char** argv)
{
    // Comes before the application object and the session, so that nothing has looked up the
    // user's real folders by then.
    OverviewTestSession::isolateUserFoldersWithDevices();
    QApplication app(argc, argv);
    tst_MainWindowMenus test;
    // qExec() returns the number of failed tests, so the process ends with 0 when all have passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowMenus.moc"
