/*
 * Drives a TrackView against one simulated iPhone that stays plugged in for the whole run. A test
 * selects a row of the device tree through the shared session, the controller's models change, the
 * view follows, and the outcome is read from child widgets found by object name. init() builds a
 * new view for each test with the filter panel switched on, and cleanup() deletes it and restores
 * the product type. Tests that change the backup folder or a tool bar command put it back at their
 * end.
 */
#include "../shell/OverviewTestSession.h"
#include "ReviewShots.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/DragImportTask.h"
#include "device/models/MediaTrackFilterItem.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/MediaTrackSearchModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/MediaTrack.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductVariants.h"
#include "pim/PhoneDataCommands.h"
#include "pim/contacts/ContactDetailWdg.h"
#include "pim/contacts/ContactView.h"
#include "pim/messages/SmsView.h"
#include "shell/toolbars/BLongToolBarForm.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "shell/window/TrackView.h"
#include "tracks/ID3InfoDlg.h"
#include "tracks/TrackMetaform.h"
#include "tracks/trackmetatableview.h"
#include "tracks/trackphotoform.h"

#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The setting that holds whether the filter panel is shown. A view takes it up when it is built
// and writes it when it is destroyed, so a test must set it before it makes the view.
const QString filterKey = QStringLiteral("Application/FileFilterDisplay");

} // namespace

// The content area over a simulated iPhone: page, tool bar and filter panel by the
// selected node, the filter panel's setting, the search box dispatch and drops.
class tst_TrackView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void displayTypeOfEveryItemType_data();
    void displayTypeOfEveryItemType();
    void pageFollowsTheSelection_data();
    void pageFollowsTheSelection();
    void nodesWithoutDisplayKeepThePage();
    void photoChecksReachTheToolBar();
    void backupRowsShowTheirPhoneDataPage_data();
    void backupRowsShowTheirPhoneDataPage();
    void contactsOfTheDeviceAndOfItsBackup();
    void toolBarByProductType_data();
    void toolBarByProductType();
    void filterPanelSetting();
    void fileFilterAction();
    void filterBarShowsItsArrow_data();
    void filterBarShowsItsArrow();
    void searchRanges_data();
    void searchRanges();
    void searchFiltersTheTrackList();
    void tagSaveKeepsTheRow_data();
    void tagSaveKeepsTheRow();
    void dragsAreTakenForADevice_data();
    void dragsAreTakenForADevice();
    void dropsScheduleAnImportIntoTheDevice_data();
    void dropsScheduleAnImportIntoTheDevice();

private:
    QString page() const;
    // The one tool bar shown.
    QString toolBar() const;
    bool shown(const char* name) const;
    // The phone's list of that type, or My Cache (which has its own button).
    void showList(int itemType);

    // Started once for all tests; it keeps the device and the controller while the views come and
    // go.
    OverviewTestSession m_session;
    // Set once in initTestCase() and used by all later tests; nothing here deletes it.
    AppleDevice* m_phone = nullptr;
    // The parent window of m_view. Deleting it deletes the view as well, so both pointers are
    // cleared together.
    QWidget* m_host = nullptr;
    TrackView* m_view = nullptr;
};

QString tst_TrackView::page() const
{
    return m_view->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
}

// The names of the visible bars are joined with commas. Two bars shown at once give
// "frmLongToolBar,frmSmsToolBar", which equals no expected name, so one comparison checks both the
// right bar and the absence of the others.
QString tst_TrackView::toolBar() const
{
    QStringList out;
    for (const char* name : {"frmLongToolBar", "frmShortToolBar", "frmOptionToolBar", "frmSmsToolBar"}) {
        if (shown(name))
            out << QLatin1String(name);
    }
    return out.join(QLatin1Char(','));
}

// Asks whether the widget would be visible if the view were, so the answer does not depend on the
// host window being on screen. The name must exist in the view, as the result of findChild() is
// used directly.
bool tst_TrackView::shown(const char* name) const
{
    return m_view->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(m_view);
}

void tst_TrackView::initTestCase()
{
    QVERIFY(m_session.start("tst_TrackView"));
    QVERIFY(m_session.create(QStringLiteral("ViewPhone"), QStringLiteral("iphone"), true));
    m_phone = m_session.plug(QStringLiteral("ViewPhone"));
    QVERIFY(m_phone);
}

void tst_TrackView::cleanupTestCase() { m_session.stop(); }

void tst_TrackView::init()
{
    // Comes before the view is built, and undoes what an earlier test's view may have stored.
    OvSettings::instance()->setApplicationParam(filterKey, true);
    m_host = new QWidget;
    m_view = new TrackView(m_host);
    m_host->resize(800, 600);
    m_host->show();
    // Tests that send clicks or grab pixels need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void tst_TrackView::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_view = nullptr;
    // toolBarByProductType() and the drop test write the global ProductType; without this the next
    // test would run as another product.
    m_session.restoreProduct();
}

void tst_TrackView::displayTypeOfEveryItemType_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("displayType");
    // Together the loops name each number from 0 to 38 exactly once. Plain numbers are used
    // instead of enumerators, so a shift in the enumeration's values shows up here as well.
    for (int type : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 33})
        QTest::addRow("type %d", type) << type << 0;
    for (int type : {17, 18})
        QTest::addRow("type %d", type) << type << 1;
    for (int type : {14, 15, 37})
        QTest::addRow("type %d", type) << type << 2;
    for (int type : {20, 24})
        QTest::addRow("type %d", type) << type << 3;
    for (int type : {21, 25, 38})
        QTest::addRow("type %d", type) << type << 4;
    for (int type : {22, 26})
        QTest::addRow("type %d", type) << type << 5;
    // The remaining types have no display type and must give -1.
    for (int type : {0, 1, 10, 13, 16, 19, 23, 27, 28, 29, 30, 31, 32, 34, 35, 36})
        QTest::addRow("type %d", type) << type << -1;
}

void tst_TrackView::displayTypeOfEveryItemType()
{
    QFETCH(int, itemType);
    QFETCH(int, displayType);
    QCOMPARE(TrackView::displayDataTypeOf(itemType), displayType);
}

void tst_TrackView::pageFollowsTheSelection_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QString>("toolBar");
    QTest::addRow("music") << int(ItemType::Music) << "pageTrackMetaData" << true << "frmLongToolBar";
    QTest::addRow("movies") << int(ItemType::Movies) << "pageTrackMetaData" << true << "frmLongToolBar";
    QTest::addRow("camera roll") << int(ItemType::CameraRollPhotos) << "pageTrackPhoto" << false << "frmLongToolBar";
    QTest::addRow("voice memos") << int(ItemType::VoiceRecordings) << "pageTrackMetaData" << false << "frmLongToolBar";
    QTest::addRow("messages") << int(ItemType::Messages) << "pageSms" << false << "frmSmsToolBar";
    QTest::addRow("contacts") << int(ItemType::Contacts) << "pageContact" << false << "frmSmsToolBar";
    QTest::addRow("call list") << int(ItemType::CallList) << "pageCalllist" << false << "frmSmsToolBar";
}

void tst_TrackView::pageFollowsTheSelection()
{
    QFETCH(int, itemType);
    QFETCH(QString, page);
    QFETCH(bool, panel);
    QFETCH(QString, toolBar);
    // From a music list first, so that every row changes something.
    QVERIFY(m_session.select(itemType == ItemType::Music ? ItemType::Movies : ItemType::Music, m_phone));
    // The tree row is chosen for this phone; the message tells a missing row apart from a wrong
    // page.
    QVERIFY2(m_session.select(itemType, m_phone), "the simulated iPhone lists no such row");
    // this-> is required here and for the tool bar, because QFETCH declares local variables that
    // hide the member functions of the same name.
    QCOMPARE(this->page(), page);
    // Panel and hide button come and go together. The show button stays away in all rows, as
    // init() has the panel switched on.
    QCOMPARE(shown("frmMusicInfo"), panel);
    QCOMPARE(shown("btnviewhide"), panel);
    QVERIFY(!shown("btnviewshow"));
    QCOMPARE(this->toolBar(), toolBar);
    // Messages, contacts and call list count as phone-data pages; of these only the messages page
    // is also the SMS page.
    QCOMPARE(m_view->isIPhonesPageCurrent(), page == "pageSms" || page == "pageContact" || page == "pageCalllist");
    QCOMPARE(m_view->isSmsPageCurrent(), page == "pageSms");
    QCOMPARE(m_view->currentIpod(), m_phone->iPod());
    QVERIFY(!m_view->isShowingBackup());
    QVERIFY(m_view->backupFolder().isEmpty());
}

void tst_TrackView::nodesWithoutDisplayKeepThePage()
{
    // The photo page is the starting point because it differs from the music page: a wrong reset
    // to the track list would be noticed.
    QVERIFY(m_session.select(ItemType::CameraRollPhotos, m_phone));
    QCOMPARE(page(), QStringLiteral("pageTrackPhoto"));
    // The photo page's grid shows the controller's photo list.
    auto* grid = m_view->findChild<trackphotoform*>(QStringLiteral("frmTrackPhoto"));
    QVERIFY(grid);
    // Comparing the model pointers proves that the grid displays the controller's own list and not
    // a copy.
    QCOMPARE(grid->photoView()->model(), DeviceModel::instance()->photoTrackModel()->model());
    QVERIFY(grid->photoView()->isVisibleTo(m_view));
    for (int header : {ItemType::PlaylistsHeader, ItemType::ConnectedDevice}) {
        QVERIFY(m_session.select(header, m_phone));
        QCOMPARE(page(), QStringLiteral("pageTrackPhoto"));
        QCOMPARE(toolBar(), QStringLiteral("frmLongToolBar"));
        QVERIFY(!shown("frmMusicInfo"));
    }
}

void tst_TrackView::photoChecksReachTheToolBar()
{
    QStringList ran;
    // Puts a recorder in place of the export command, so that nothing is exported from here. The
    // lambda refers to the local list; reset() below removes it again.
    ToolBarCommands::instance().exportCheckedToPC = [&ran] { ran << QStringLiteral("exportCheckedToPC"); };
    QVERIFY(m_session.select(ItemType::CameraRollPhotos, m_phone));
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    // The photo list can fill some time after the selection, so the row count is polled.
    QTRY_VERIFY_WITH_TIMEOUT(photos->rowCount() > 0, 20000);
    auto* bar = m_view->findChild<BLongToolBarForm*>(QStringLiteral("frmLongToolBar"));
    QVERIFY(bar);
    auto* toPC = bar->findChild<QToolButton*>(QStringLiteral("btnToPC"));
    QVERIFY(toPC);
    // Photos come checked; from none checked, only the photo page hears a check, and the
    // long tool bar follows through it.
    DeviceModel::instance()->onUncheckAll();
    // Unchecking through the controller does not reach the tool bar by itself, so the button state
    // is refreshed by hand.
    m_view->UpdateButtonStatus();
    // Kept now but verified last, after the commands are reset, so that a failure of this check
    // does not leave the recorder installed for the next test.
    const bool offBefore = !toPC->isEnabled();
    // A photo's own box checked and cleared again, as a click on it does.
    QAbstractItemModel* grid = photos->model();
    // Goes through the model's check role, the path a click on the box takes, and not through the
    // controller's check-all calls.
    QVERIFY(grid->setData(grid->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QTRY_VERIFY_WITH_TIMEOUT(toPC->isEnabled(), 5000);
    QVERIFY(grid->setData(grid->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QTRY_VERIFY_WITH_TIMEOUT(!toPC->isEnabled(), 5000);
    DeviceModel::instance()->onCheckAll();
    QTRY_VERIFY_WITH_TIMEOUT(toPC->isEnabled(), 5000);
    ToolBarCommands::reset();
    QVERIFY(offBefore);
}

void tst_TrackView::backupRowsShowTheirPhoneDataPage_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("backup");
    QTest::addColumn<QString>("page");
    // The path below the backup directory decides the kind of row: a dated folder under SMS
    // becomes backed-up messages, one under Contacts becomes backed-up contacts.
    QTest::addRow("backed-up messages") << int(ItemType::BackupMessages) << "SMS/Backup_2013-05-06_10_20_30/sms.db"
                                        << "pageSms";
    QTest::addRow("backed-up contacts") << int(ItemType::BackupContacts)
                                        << "Contacts/Backup_2013-05-06_11_00_00/addressbook.db"
                                        << "pageContact";
}

void tst_TrackView::backupRowsShowTheirPhoneDataPage()
{
    QFETCH(int, itemType);
    QFETCH(QString, backup);
    QFETCH(QString, page);
    // A backup folder of the computer with one backup, read into the tree's backup rows.
    QTemporaryDir root;
    const QString file = root.filePath(backup);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile database(file);
    // Opening for writing creates an empty file. Its presence is enough for a tree row, and having
    // no content makes it the unreadable backup that the contacts check expects.
    QVERIFY(database.open(QIODevice::WriteOnly));
    database.close();
    const QString kept = currentPreferences.backupDirectory;
    currentPreferences.backupDirectory = root.path();
    m_session.model->onUpdateBackupNodes(QString());
    // The tree takes up the new folder with some delay, so the row is waited for before it is
    // selected.
    QTRY_VERIFY_WITH_TIMEOUT(m_session.row(itemType).isValid(), 10000);

    QVERIFY(m_session.select(ItemType::Music, m_phone));
    QVERIFY(!m_view->isShowingBackup());
    // No device is given, since a backup row does not hang below one.
    QVERIFY(m_session.select(itemType));
    QCOMPARE(this->page(), page);
    QCOMPARE(toolBar(), QStringLiteral("frmSmsToolBar"));
    QVERIFY(!shown("frmMusicInfo"));
    // The checks look inside the current page and not in the whole view, where the widgets of
    // other pages would be found too.
    QWidget* current = m_view->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentWidget();
    if (page == QLatin1String("pageContact")) {
        // The contacts page shows an empty list for a backup it cannot read.
        auto* contacts = current->findChild<ContactView*>();
        QVERIFY(contacts);
        QCOMPARE(contacts->table()->model()->rowCount(), 0);
    } else if (page == QLatin1String("pageSms")) {
        // The messages page itself stands there.
        QVERIFY(current->findChild<SmsView*>());
    } else {
        // The page says what it cannot show instead of standing empty.
        const auto* notice = current->findChild<QLabel*>();
        QVERIFY(notice);
        QVERIFY(!notice->text().isEmpty());
    }
    QVERIFY(m_view->isShowingBackup());
    // The folder is the dated one that holds the database, for example
    // SMS/Backup_2013-05-06_10_20_30 below the temporary root, and not the backup directory
    // itself.
    QCOMPARE(QDir(m_view->backupFolder()).absolutePath(), QFileInfo(file).absolutePath());
    // A backup belongs to no device.
    QCOMPARE(m_view->currentIpod(), nullptr);

    // Back on a music list the folder is forgotten; the backup state lasts until the next
    // phone-data row.
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    QCOMPARE(this->page(), QStringLiteral("pageTrackMetaData"));
    QVERIFY(m_view->backupFolder().isEmpty());
    QVERIFY(m_view->isShowingBackup());
    QVERIFY(m_session.select(ItemType::Messages, m_phone));
    QVERIFY(!m_view->isShowingBackup());

    // The preference is global, so it is put back. Waiting until the row has gone keeps the next
    // test from finding a row that points into a deleted temporary folder.
    currentPreferences.backupDirectory = kept;
    m_session.model->onUpdateBackupNodes(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!m_session.row(itemType).isValid(), 10000);
}

void tst_TrackView::contactsOfTheDeviceAndOfItsBackup()
{
    QVERIFY(m_session.select(ItemType::Contacts, m_phone));
    QCOMPARE(page(), QStringLiteral("pageContact"));
    auto* contacts = m_view->findChild<ContactView*>();
    QVERIFY(contacts);
    // The number of contacts read live from the phone is the measure for the backup further down.
    const int rows = contacts->table()->model()->rowCount();
    QVERIFY(rows > 0);
    QVERIFY(!contacts->showsBackup());

    // Backed up, read into the tree's backup rows and chosen there: the same contacts.
    QTemporaryDir root;
    PhoneDataCommands commands;
    const QStringList results =
            commands.backupDevice(m_phone->iPod(), m_phone->name(), root.path(), false, true, false, nullptr);
    // value(2) gives an empty string when the list is shorter, so a missing result fails the
    // comparison instead of reading past the end.
    QCOMPARE(results.value(2), QStringLiteral("C-O-N-T-A-C-T"));
    const QString kept = currentPreferences.backupDirectory;
    currentPreferences.backupDirectory = root.path();
    m_session.model->onUpdateBackupNodes(QString());
    QTRY_VERIFY_WITH_TIMEOUT(m_session.row(ItemType::BackupContacts).isValid(), 10000);
    QVERIFY(m_session.select(ItemType::BackupContacts));
    QCOMPARE(page(), QStringLiteral("pageContact"));
    // The pointer fetched for the live contacts is used again: one view serves both the device and
    // the backup, and showsBackup() tells which it holds.
    QVERIFY(contacts->showsBackup());
    QCOMPARE(contacts->table()->model()->rowCount(), rows);
    QVERIFY(!contacts->detail()->rowTexts().isEmpty());
    // Leaving for a music list gives the backup back.
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    // The view has to let go of the backup while the temporary folder still exists; the folder is
    // removed when this function ends.
    QVERIFY(!contacts->showsBackup());
    QCOMPARE(contacts->table()->model()->rowCount(), 0);
    currentPreferences.backupDirectory = kept;
    m_session.model->onUpdateBackupNodes(QString());
}

void tst_TrackView::toolBarByProductType_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("toolBar");
    // For these four products the selected row makes no difference: the option bar is shown for
    // music, messages and photos alike. With product 3 the bar depends on the row.
    for (int type : {0, 1, 2, 8}) {
        QTest::addRow("product %d, music", type) << type << int(ItemType::Music) << "frmOptionToolBar";
        QTest::addRow("product %d, messages", type) << type << int(ItemType::Messages) << "frmOptionToolBar";
        QTest::addRow("product %d, camera roll", type) << type << int(ItemType::CameraRollPhotos) << "frmOptionToolBar";
    }
    QTest::addRow("product 3, music") << 3 << int(ItemType::Music) << "frmLongToolBar";
    QTest::addRow("product 3, messages") << 3 << int(ItemType::Messages) << "frmSmsToolBar";
    QTest::addRow("product 3, My Cache") << 3 << int(ItemType::CachePlaylistType) << "frmShortToolBar";
}

void tst_TrackView::toolBarByProductType()
{
    QFETCH(int, productType);
    QFETCH(int, itemType);
    QFETCH(QString, toolBar);
    // Set before the selection, because the bar is chosen while the view follows the selected row.
    ProductType = productType;
    if (itemType == ItemType::CachePlaylistType) {
        // My Cache has no row below the phone, so the controller is told directly. The comparison
        // after it makes sure the switch has happened before the bar is read.
        m_session.model->onCacheListSelected();
        QCOMPARE(m_session.model->currentItemType(), itemType);
    } else {
        QVERIFY(m_session.select(itemType, m_phone));
    }
    QCOMPARE(this->toolBar(), toolBar);
}

void tst_TrackView::filterPanelSetting()
{
    // The user had hidden the panel: a music list shows only the show button.
    delete m_host;
    // Has to follow the deletion above: the view from init() stores its own state, panel shown,
    // when it is destroyed, and would overwrite this false.
    OvSettings::instance()->setApplicationParam(filterKey, false);
    m_host = new QWidget;
    m_view = new TrackView(m_host);
    m_host->show();
    // Another list first, so that selecting music is a real change the view has to react to.
    QVERIFY(m_session.select(ItemType::Movies, m_phone));
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    QVERIFY(shown("btnviewshow"));
    QVERIFY(!shown("btnviewhide"));
    QVERIFY(!shown("frmMusicInfo"));

    QTest::mouseClick(m_view->findChild<QToolButton*>(QStringLiteral("btnviewshow")), Qt::LeftButton);
    QVERIFY(shown("frmMusicInfo"));
    QVERIFY(shown("btnviewhide"));
    QVERIFY(!shown("btnviewshow"));
    // Kept in the settings only when the content area goes.
    QCOMPARE(OvSettings::instance()->applicationParam(filterKey, true).toBool(), false);
    delete m_host;
    m_host = nullptr;
    m_view = nullptr;
    QCOMPARE(OvSettings::instance()->applicationParam(filterKey, false).toBool(), true);
    // Builds a view again, as the pointers were just cleared; it has to come up with the panel
    // shown.
    init();
    QVERIFY(m_view->isFilterPanelShown());
}

void tst_TrackView::filterBarShowsItsArrow_data()
{
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<QString>("button");
    QTest::addRow("panel shown: the hide bar") << true << "btnviewhide";
    QTest::addRow("panel hidden: the show bar") << false << "btnviewshow";
}

void tst_TrackView::filterBarShowsItsArrow()
{
    QFETCH(bool, panelShown);
    QFETCH(QString, button);
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    // init() leaves the panel shown, so just the second row of the table toggles it.
    if (m_view->isFilterPanelShown() != panelShown)
        m_view->toggleFileFilterDisplay();
    auto* bar = m_view->findChild<QToolButton*>(button);
    QVERIFY(bar->isVisible());
    // Lets pending layout and paint events run, so that the size and the pixels read below are
    // final.
    QApplication::processEvents();
    // The bar is a thin strip across the list; in its middle it shows an arrow, drawn
    // in another colour than the strip.
    QVERIFY(bar->width() > 10 * bar->height());
    const QImage strip = bar->grab().toImage();
    // The background colour is sampled two pixels from the left edge at half height, far away from
    // the middle where the arrow sits.
    const QColor ground = strip.pixelColor(2, strip.height() / 2);
    // A box 20 pixels wide around the centre: for a strip 400 pixels wide, columns 190 to 209. The
    // height is one less than the strip's, which leaves out its lowest pixel row.
    const QRect middle(strip.width() / 2 - 10, 0, 20, strip.height() - 1);
    int marked = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x)
            marked += strip.pixelColor(x, y) != ground ? 1 : 0;
    }
    // Called ahead of the check, so it runs for a failing bar as well.
    ReviewShots::shoot(m_host, QStringLiteral("filter-bar-") + button);
    QVERIFY2(marked >= 5, qPrintable(QStringLiteral("%1 marked pixels").arg(marked)));
}

void tst_TrackView::fileFilterAction()
{
    QAction action;
    // An action has to be checkable to take a check state; otherwise isChecked() below would stay
    // false.
    action.setCheckable(true);
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    // The action is not connected to the view. Its state is a snapshot, so it has to be updated
    // again after each change.
    m_view->updateFileFilterAction(&action);
    QVERIFY(action.isChecked());
    QVERIFY(action.isEnabled());
    m_view->toggleFileFilterDisplay();
    QVERIFY(!shown("frmMusicInfo"));
    QVERIFY(shown("btnviewshow"));
    m_view->updateFileFilterAction(&action);
    QVERIFY(!action.isChecked());
    QVERIFY(action.isEnabled());
    // Photos have no filter panel to toggle.
    QVERIFY(m_session.select(ItemType::CameraRollPhotos, m_phone));
    m_view->updateFileFilterAction(&action);
    QVERIFY(!action.isEnabled());
    m_view->toggleFileFilterDisplay();
}

void tst_TrackView::searchRanges_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("attribute");
    // Ranges 2 to 5 each name one field. What lies outside, such as -1, which clears the search in
    // searchFiltersTheTrackList(), or 6, falls back to searching any field.
    QTest::addRow("all") << -1 << int(FilterAny);
    QTest::addRow("none") << 0 << int(FilterAny);
    QTest::addRow("one") << 1 << int(FilterAny);
    QTest::addRow("title") << 2 << int(FilterTitle);
    QTest::addRow("artist") << 3 << int(FilterArtist);
    QTest::addRow("album") << 4 << int(FilterAlbum);
    QTest::addRow("genre") << 5 << int(FilterGenre);
    QTest::addRow("beyond") << 6 << int(FilterAny);
}

void tst_TrackView::searchRanges()
{
    QFETCH(int, range);
    QFETCH(int, attribute);
    QCOMPARE(TrackView::filterAttributeOf(range), attribute);
}

namespace {

// The value of the chosen entry of a filter list; a null text for "All".
QString chosenValue(QTableView* list)
{
    auto* model = static_cast<QStandardItemModel*>(list->model());
    // Without a current row the index is -1, item() returns null and the cast stays null, so
    // "nothing chosen" reads the same as "All": an empty text.
    auto* item = dynamic_cast<MediaTrackFilterItem*>(model->item(list->currentIndex().row()));
    return item && !item->isAll() ? item->value() : QString();
}

bool chooseValue(QTableView* list, const QString& value)
{
    auto* model = static_cast<QStandardItemModel*>(list->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* item = dynamic_cast<MediaTrackFilterItem*>(model->item(row));
        // The "All" entry is skipped explicitly, so a value that happens to read the same is not
        // taken for it.
        if (item && !item->isAll() && item->value() == value) {
            list->selectRow(row);
            // Read back from the list, because selecting a row can make the lists refilter;
            // success means the value is still the chosen one afterwards.
            return chosenValue(list) == value;
        }
    }
    return false;
}

} // namespace

void tst_TrackView::tagSaveKeepsTheRow_data()
{
    QTest::addColumn<QString>("field");
    // The names are the object names of the editor's input fields; the test looks the widget up by
    // them.
    QTest::addRow("a new album") << "lineEditAlbum";
    QTest::addRow("a new artist") << "lineEditArtist";
    QTest::addRow("a new genre") << "cmbGenre";
}

void tst_TrackView::tagSaveKeepsTheRow()
{
    QFETCH(QString, field);
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    MediaTrackModel* tracks = m_session.model->mediaTrackModel();
    auto* genres = m_view->findChild<QTableView*>(QStringLiteral("listViewGenre"));
    auto* artists = m_view->findChild<QTableView*>(QStringLiteral("listViewArtists"));
    auto* albums = m_view->findChild<QTableView*>(QStringLiteral("listViewAlbums"));
    TrackMetaform* page = m_view->findChild<TrackMetaform*>();
    trackmetatableview* table = page->tableView();
    // The list filtered down to the genre and the artist of the track edited.
    auto* track = qobject_cast<MediaTrack*>(tracks->trackAt(0));
    // An empty genre or artist would have no entry to choose in the filter lists.
    QVERIFY(track && !track->genre().isEmpty() && !track->artist().isEmpty());
    const QString genre = track->genre().trimmed(), artist = track->artist().trimmed();
    const QString title = track->name();
    const QString path = SimFixture::trackPath(track->metadata());
    QVERIFY(chooseValue(genres, genre));
    QVERIFY(chooseValue(artists, artist));
    // Looked up by id after both filters are set, as filtering changes row numbers: the track that
    // was row 0 need not be there any more.
    const int row = tracks->indexOfTrack(track->id()).row();
    QVERIFY(row >= 0);
    table->selectRow(row);
    // Cleared so that the wait at the end can succeed only through a new read, not through a
    // preview left from before.
    m_session.model->setTrackPlayInfo(nullptr);

    // The tag editor saves the track with one field changed.
    const QString newText = field == QLatin1String("cmbGenre")
                                    ? (genre == QLatin1String("Techno") ? "Trance" : "Techno")
                                    : QStringLiteral("Changed %1").arg(field);
    bool saved = false;
    QTimer answer;
    // onModifyID3Info() does not return while the editor is open, so the test answers it from this
    // timer, which fires inside the dialog's own event loop. It polls every 20 ms until the editor
    // is there, and must be started before the call.
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* frame = QApplication::activeModalWidget();
        auto* editor = frame ? frame->findChild<ID3InfoDlg*>() : nullptr;
        if (!editor)
            return;
        // Stopped before the typing, which can process events and would otherwise let the timer
        // enter this code a second time.
        answer.stop();
        if (auto* combo = editor->findChild<QComboBox*>(field)) {
            combo->setCurrentText(newText);
        } else {
            auto* edit = editor->findChild<QLineEdit*>(field);
            // The old text is selected so that the typed text replaces it instead of being added
            // to it.
            edit->selectAll();
            QTest::keyClicks(edit, newText);
        }
        QVERIFY(editor->isChanged());
        editor->saveID3Info();
        // Stays false unless the dialog closed as accepted; the check after the call depends on
        // it.
        saved = editor->result() == QDialog::Accepted;
    });
    answer.start();
    page->onModifyID3Info();
    QVERIFY(saved);

    // The saved row stays the one selected, the changed field sends the lists back to
    // "All", and the preview is read again.
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    // The track is compared by title and not by row number, because the list is longer again once
    // the filters are back on "All".
    QCOMPARE(tracks->trackAt(selected.first())->name(), title);
    QCOMPARE(chosenValue(genres), QString());
    QCOMPARE(chosenValue(artists), QString());
    QCOMPARE(chosenValue(albums), QString());
    QTRY_VERIFY_WITH_TIMEOUT(m_session.model->trackPlayInfo(), 10000);
    // The path was taken before the edit: the preview must belong to the same file as the edited
    // track.
    QCOMPARE(m_session.model->trackPlayInfo()->path, path);
}

void tst_TrackView::searchFiltersTheTrackList()
{
    QVERIFY(m_session.select(ItemType::Music, m_phone));
    QAbstractItemModel* rows = m_session.model->mediaTrackModel()->model();
    const int all = rows->rowCount();
    // With a single song the title search below could not make the list shorter, and its second
    // check would prove nothing.
    QVERIFY2(all >= 2, "the populated iPhone has at least two songs");
    // Column 2 holds the title.
    const QString title = rows->index(0, 2).data(Qt::DisplayRole).toString();
    QVERIFY(!title.isEmpty());
    // The data page's track table shows those rows.
    auto* table = m_view->findChild<TrackMetaform*>(QStringLiteral("frmTrackMeta"));
    QVERIFY(table);
    QCOMPARE(table->tableView()->model(), rows);
    QVERIFY(table->tableView()->isVisibleTo(m_view));

    // A title search keeps the rows whose title holds the text; searching a title by
    // genre finds nothing.
    m_view->applySearchFilter(title, 2);
    // Both bounds are needed: at least one row shows that the match was kept, fewer than before
    // shows that something was filtered out.
    QVERIFY(rows->rowCount() >= 1);
    QVERIFY(rows->rowCount() < all);
    m_view->applySearchFilter(title, 5);
    QCOMPARE(rows->rowCount(), 0);
    // An empty text lifts the filter, and the full count shows that no row was lost by searching.
    m_view->applySearchFilter(QString(), -1);
    QCOMPARE(rows->rowCount(), all);
}

// A failing check leaves just this helper, though it is still recorded as a failure of the running
// test.
void tst_TrackView::showList(int itemType)
{
    if (itemType == ItemType::CachePlaylistType)
        m_session.model->onCacheListSelected();
    else
        QVERIFY(m_session.select(itemType, m_phone));
    QCOMPARE(m_session.model->currentItemType(), itemType);
}

void tst_TrackView::dragsAreTakenForADevice_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("withFiles");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("files over a device's music") << int(ItemType::Music) << true << true;
    QTest::addRow("text without files") << int(ItemType::Music) << false << false;
    // My Cache is no device: nothing could be imported.
    QTest::addRow("files over My Cache") << int(ItemType::CachePlaylistType) << true << false;
}

void tst_TrackView::dragsAreTakenForADevice()
{
    QFETCH(int, itemType);
    QFETCH(bool, withFiles);
    QFETCH(bool, accepted);
    showList(itemType);
    QMimeData data;
    if (withFiles)
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp3"))});
    else
        data.setText(QStringLiteral("a.mp3"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts out refused, so that acceptance can come only from the view.
    enter.setAccepted(false);
    QApplication::sendEvent(m_view, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // The source offers copy and move; the view has to settle on copy, so that the dragged files
    // stay where they are.
    if (accepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
}

void tst_TrackView::dropsScheduleAnImportIntoTheDevice_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("tasks");
    // The last column counts import tasks, not files: one drop makes one task, however many files
    // it carries.
    QTest::addRow("music of the phone") << int(ItemType::Music) << int(ProductTypes::CameraRoll) << 1;
    // These products take no drops; the drop is still taken, and nothing is imported.
    QTest::addRow("basic product") << int(ItemType::Music) << int(ProductTypes::Basic) << 0;
    QTest::addRow("My Cache, no device") << int(ItemType::CachePlaylistType) << int(ProductTypes::CameraRoll) << 0;
}

void tst_TrackView::dropsScheduleAnImportIntoTheDevice()
{
    QFETCH(int, itemType);
    QFETCH(int, productType);
    QFETCH(int, tasks);
    showList(itemType);
    // Set after the list is shown, so the selection still runs under the session's product and the
    // drop under the one being tested.
    ProductType = productType;
    QMimeData data;
    // Two local files around one web address, so a mixed drop still has to lead to a single
    // import.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp3")), QUrl(QStringLiteral("https://example.com/b.mp3")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/c.mp3"))});
    // As the window system delivers a drop: entered first, then dropped.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view, &enter);
    // Whether a drag is taken depends on there being a device, not on the product: the basic
    // product accepts it too and differs only in the number of tasks.
    QCOMPARE(enter.isAccepted(), itemType != ItemType::CachePlaylistType);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(m_view, &drop);
    // A refused drag is never dropped; a dropped one is taken as a copy.
    if (enter.isAccepted()) {
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
    // The import itself (and its dialogs) is the drag import's: it is only looked at here,
    // and taken away before it starts.
    const QList<DragImportTask*> scheduled = m_session.model->findChildren<DragImportTask*>();
    QCOMPARE(scheduled.size(), tasks);
    qDeleteAll(scheduled);
}

int main(int argc, char** argv)
{
    // Comes before QApplication, so that the program's folders are already redirected when the
    // application and its settings start up.
    OverviewTestSession::isolateUserFoldersWithDevices();
    QApplication app(argc, argv);
    tst_TrackView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TrackView.moc"
