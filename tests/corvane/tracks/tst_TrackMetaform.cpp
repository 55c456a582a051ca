// The track table page over simulated devices through the device controller: column
// widths of the first page, the right-click menu per product and item type, column
// adaptation, the header box, header sorting, right-click selection, playing on double
// click, the selection kept across a reload, the editor's checks and stepping.

#include "MessageBoxAnswerer.h"
#include "TrackTestFixture.h"

#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaTrack.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"
#include "tracks/CheckBoxHeader.h"
#include "tracks/ID3InfoDlg.h"
#include "tracks/TrackMetaform.h"
#include "tracks/trackmetatableview.h"

#include <OvMessageBox.h>
#include <OvResourceMgr.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

using namespace TrackTestFixture;

namespace {

// These strings are both the names given to the simulator tool and the names by which devices are
// plugged and looked up. The menus and steps devices stay plugged in for the whole run. The second
// one is only created up front, and is plugged just for a menu row that asks for two devices.
const QString kMenus = QStringLiteral("menus");
const QString kSecond = QStringLiteral("second");
const QString kSteps = QStringLiteral("steps");

using Entry = TrackMetaform::MenuEntry;

// What becomes of the preview that the page reads for its selected row.
enum Preview {
    Dropped,  // read, then dropped before the menu opens
    Kept,     // kept
    NoPreview // there is nothing to read
};

// The position of each name is the value of its menu entry, because entries() indexes this list
// with the enumerator. Keep both in the same order and of the same length, or names shift or the
// lookup runs past the end.
const QStringList kEntryNames = {"AddFiles",        "AddFolder",       "Play",           "ExportToPc",
                                 "ExportToDevices", "ImportToDevices", "ExportToITunes", "ImportToITunes",
                                 "CheckSelected",   "UncheckSelected", "CheckAll",       "UncheckAll",
                                 "SelectAll",       "SelectInvert",    "Delete",         "Id3Edit",
                                 "AddToPlaylist",   "MoveToPlaylist",  "CreatePlaylist"};

// The names of the entries of the page's menu that are visible, or visible and enabled.
QStringList entries(const TrackMetaform& page, bool enabledOnly)
{
    // Names come out in enumerator order, not in the order of the menu on screen, so the expected
    // lists must be written in that order too.
    QStringList names;
    for (int i = 0; i < Entry::MenuEntryCount; ++i) {
        QAction* action = page.menuAction(Entry(i));
        // An entry for which the page has no action counts as hidden rather than as an error.
        if (action && action->isVisible() && (!enabledOnly || action->isEnabled()))
            names << kEntryNames.at(i);
    }
    return names;
}

// Closes every popup menu that opens while it lives (a menu runs its own event loop),
// after letting a callback look at it.
class MenuCloser
{
public:
    MenuCloser()
    {
        m_timer.setInterval(20);
        // The timer still fires while a menu blocks its caller, because the menu's own event loop
        // delivers timer events. The timer is also the context object, so the connection that
        // captures this ends with it.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // The active popup can be something other than a menu, such as a drop-down list. The
            // cast then gives null and that popup is left alone.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // The callback comes before the close, so it still sees the entries as they are
                // shown. It is optional.
                if (onMenu)
                    onMenu(menu);
                // Closing ends the menu's event loop and lets the blocked call return to the test.
                menu->close();
            }
        });
        m_timer.start();
    }
    std::function<void(QMenu*)> onMenu;

private:
    QTimer m_timer;
};

// Answers the track editor once it opens (it runs its own modal loop): notes the track and
// the tab it shows, lets a callback act on it, and leaves it through Cancel unless the
// callback ended it.
class EditorAnswerer
{
public:
    EditorAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // The editor is looked for inside the active modal window, since the window that runs
            // modally is a frame around it. While there is none, or it holds no editor, the next
            // tick looks again.
            QWidget* frame = QApplication::activeModalWidget();
            auto* editor = frame ? frame->findChild<ID3InfoDlg*>() : nullptr;
            if (!editor)
                return;
            // Stopped before the callback, which may run an event loop of its own and would
            // otherwise be entered again by the next tick. It also means that one object answers
            // one editor only.
            m_timer.stop();
            shownTrack = editor->track() ? editor->track()->name() : QString();
            shownTab = editor->findChild<QTabWidget*>(QStringLiteral("ID3tabWidget"))->currentIndex();
            if (onEditor)
                onEditor(editor);
            // Still visible means the callback did not end the dialog. Without this the modal loop
            // would go on and the test would hang.
            if (editor->isVisible())
                editor->exitDlg();
        });
        m_timer.start();
    }
    std::function<void(ID3InfoDlg*)> onEditor;
    QString shownTrack;
    // Stays -1 if no editor ever opened, which no tab index equals, so a comparison with an
    // expected tab fails.
    int shownTab = -1;

private:
    QTimer m_timer;
};

// A click and a double click, as a user's double click arrives.
void doubleClick(QTableView* table, const QModelIndex& index)
{
    // The rectangle is in viewport coordinates, so the events go to the viewport and not to the
    // table. The cell must be in view, with the page shown and laid out.
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // False when the file cannot be opened or takes fewer bytes than given. The file is closed by
    // its destructor on return.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Test functions run in the order of their declaration and share one device model and the same
// plugged devices, so what one changes on a device is there for the next. In particular,
// selectionKeptAcrossAReload deletes a track for good, and the functions after it see a list that
// is one row shorter.
class tst_TrackMetaform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // First: only the first page of the process gets the designed widths.
    void columnWidthsOfTheFirstPageOnly();
    void menuRules_data();
    void menuRules();
    void rightClickOpensTheMenuOnThatRow();
    void ringtoneProductHasNoMenuAndEditsOnDoubleClick();
    void columnsFollowTheList_data();
    void columnsFollowTheList();
    void headerBoxFollowsTheChecks_data();
    void headerBoxFollowsTheChecks();
    void headerBoxOfAnEmptyTable();
    void headerClicksSortFromTheTitleOn();
    void doubleClickPlaysASecondLater_data();
    void doubleClickPlaysASecondLater();
    void selectionKeptAcrossAReload();
    void editorWantsOneTrack();
    void steppingSkipsBooks();
    void tooltipForCutOffCells();

private:
    // The returned page belongs to m_page and is valid until cleanup() or the next call.
    TrackMetaform* makePage(int productType);
    bool show(const QString& deviceName, int itemType);
    int rowOf(const QString& title) const;

    // The shared instance, not owned through this pointer. cleanupTestCase() destroys it.
    DeviceModel* m_model = nullptr;
    std::unique_ptr<TrackMetaform> m_page;
    // A member, not a local, because the preferences point at this folder during the whole run and
    // it is deleted with the object.
    QTemporaryDir m_cache;
};

void tst_TrackMetaform::initTestCase()
{
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    QVERIFY(DeviceTestEnvironment::loadProduct(QString()));
    enableEveryFeature();
    // Task lists run through the fixture's own runner and the parent widget is ignored. The hook
    // holds for the whole process until cleanupTestCase() restores the defaults.
    DeviceNodeHooks::instance().runTaskList = [](tasklist_st* head, QWidget*) { runTaskListUntilEnded(head); };
    // My Cache lists the files of this folder.
    QVERIFY(TestMedia::sine(m_cache.filePath(QStringLiteral("cached.mp3")), 1));
    currentPreferences.cacheDirectory = m_cache.path();

    m_model = DeviceModel::instance();
    QVERIFY(m_model->initDeviceEngine());
    QCOMPARE(SimFixture::tool({QStringLiteral("create"), kMenus, QStringLiteral("--preset"), QStringLiteral("iphone")}),
             0);
    QCOMPARE(SimFixture::tool({QStringLiteral("populate"), kMenus, QStringLiteral("--tracks"), QStringLiteral("4")}),
             0);
    QCOMPARE(SimFixture::tool({QStringLiteral("create"), kSecond, QStringLiteral("--preset"), QStringLiteral("touch")}),
             0);
    // This folder and the three files are gone when the function returns, so the paths serve only
    // the device creation below.
    QTemporaryDir books;
    const QString beta = books.filePath(QStringLiteral("Beta.epub"));
    const QString gamma = books.filePath(QStringLiteral("Gamma.pdf"));
    const QString zeta = books.filePath(QStringLiteral("Zeta.pdf"));
    QVERIFY(writeFile(beta, "PK\x03\x04 not much of a book"));
    QVERIFY(writeFile(gamma, "%PDF-1.4\n%%EOF\n"));
    QVERIFY(writeFile(zeta, "%PDF-1.4\n%%EOF\n"));
    // The names are chosen so that sorting by title mixes books and songs: Alpha, Beta (ePub),
    // Gamma (PDF), Omega, Zeta (PDF). steppingSkipsBooks() relies on books lying both between the
    // songs and after the last one.
    QVERIFY(createDevice(
            kSteps, QStringLiteral("ipad"),
            {{QStringLiteral("Alpha"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), 1},
             {QStringLiteral("Omega"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("O"), 1}},
            {{beta, QStringLiteral("book")}, {gamma, QStringLiteral("book")}, {zeta, QStringLiteral("book")}}));
    QVERIFY(plugAndWait(kMenus));
    QVERIFY(plugAndWait(kSteps));
}

void tst_TrackMetaform::cleanupTestCase()
{
    m_page.reset();
    // The results are ignored, as the second device is normally unplugged already by the row that
    // used it.
    for (const QString& name : {kMenus, kSecond, kSteps})
        SimFixture::tool({QStringLiteral("unplug"), name});
    DeviceModel::destroyInstance();
    DeviceNodeHooks::restoreDefaults();
}

// Runs before every test function and every data row. The product type and the play feature are
// globals that tests change, such as the row that turns playing off, so each starts from the same
// values.
void tst_TrackMetaform::init()
{
    ProductType = ProductTypes::Basic;
    ProductFeatures.isSupportPlay = 1;
}

void tst_TrackMetaform::cleanup()
{
    // The page goes first, and then the preview left in the shared model is cleared. A leftover
    // would satisfy the wait in menuRules() at once, before the new page had read anything.
    m_page.reset();
    m_model->setTrackPlayInfo(nullptr);
    ProductType = ProductTypes::Basic;
}

TrackMetaform* tst_TrackMetaform::makePage(int productType)
{
    // Set before the page is constructed, so that it is built as well as used under this product.
    ProductType = productType;
    m_page = std::make_unique<TrackMetaform>();
    m_page->resize(800, 400);
    // Does not wait for the window. Tests that send mouse events or need the real layout wait for
    // its exposure themselves.
    m_page->show();
    return m_page.get();
}

bool tst_TrackMetaform::show(const QString& deviceName, int itemType)
{
    // The ringtone product shows only its own page, so lists are chosen as another product.
    const int productType = ProductType;
    // The global is changed only around the selection and put back below on every path, so the
    // page keeps the product it was made for. An early return in between would leave the wrong
    // product set.
    ProductType = ProductTypes::Basic;
    bool shown = false;
    // My Cache belongs to no device, so the device name is not used here.
    if (itemType == AbstractDeviceItemData::CachePlaylistType) {
        m_model->onCacheListSelected();
        shown = m_model->currentItemType() == itemType && m_model->currentPlaylist();
    } else if (AppleDevice* device = deviceNamed(deviceName)) {
        // An unknown device name never gets here, and the function then returns false.
        shown = selectList(device, itemType);
    }
    ProductType = productType;
    return shown;
}

int tst_TrackMetaform::rowOf(const QString& title) const
{
    // Gives the first row with this title, or -1 if there is none, which the reload test uses to
    // show that a deleted track has left the list.
    MediaTrackModel* tracks = m_model->mediaTrackModel();
    for (int row = 0; row < tracks->rowCount(); ++row) {
        if (tracks->model()->index(row, MediaTrackModel::TitleColumn).data().toString() == title)
            return row;
    }
    return -1;
}

void tst_TrackMetaform::columnWidthsOfTheFirstPageOnly()
{
    // Built directly instead of through makePage(), because two pages must exist here and the
    // first must be the first of the process.
    TrackMetaform first;
    QTableView* table = first.tableView();
    // Widths of columns 2 to 7, so column 2 takes 158 and column 7 takes 88.
    const QList<int> designed = {158, 86, 86, 86, 70, 88};
    for (int column = 2; column <= 7; ++column)
        QCOMPARE(table->columnWidth(column), designed.at(column - 2));
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(table->horizontalHeader()->objectName(), QStringLiteral("CheckBoxHeader"));
    QCOMPARE(table->objectName(), QStringLiteral("TrackMetaTableView"));
    QCOMPARE(first.objectName(), QStringLiteral("TrackMetaform"));

    // A page made later (the ringtone manager's) keeps the header's own widths.
    TrackMetaform later;
    // The expected width is asked from the header, since the default section size depends on the
    // style and the display.
    const int standard = later.tableView()->horizontalHeader()->defaultSectionSize();
    for (int column = 2; column <= 7; ++column)
        QCOMPARE(later.tableView()->columnWidth(column), standard);
    QCOMPARE(later.tableView()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

void tst_TrackMetaform::menuRules_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("twoDevices");
    // Holds a Preview value as an int, as do the product and item types, since the columns are
    // declared with plain types.
    QTest::addColumn<int>("preview");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("enabled");

    // The lists are compared with order, so names follow kEntryNames. That is why MoveToPlaylist
    // is inserted in front of CreatePlaylist below and not appended.
    const QStringList music = {"AddFiles",       "AddFolder",     "Play",          "ExportToPc", "ExportToDevices",
                               "ExportToITunes", "CheckAll",      "UncheckAll",    "SelectAll",  "Delete",
                               "Id3Edit",        "AddToPlaylist", "CreatePlaylist"};
    QStringList userPlaylist = music;
    userPlaylist.insert(userPlaylist.indexOf("CreatePlaylist"), "MoveToPlaylist");
    const QStringList readOnlyPlaylist = {"Play",          "ExportToPc",    "ExportToDevices", "ExportToITunes",
                                          "CheckAll",      "UncheckAll",    "SelectAll",       "Id3Edit",
                                          "AddToPlaylist", "CreatePlaylist"};
    const QStringList recordings = {"Play", "ExportToPc", "ExportToITunes", "CheckAll", "UncheckAll", "SelectAll"};
    const QStringList cache = {"Play",       "ImportToDevices", "ImportToITunes", "CheckAll",
                               "UncheckAll", "SelectAll",       "Delete"};
    const QStringList basic = {"Play", "CheckSelected", "UncheckSelected", "CheckAll", "UncheckAll"};
    // Every track starts checked, one row is selected, no preview is kept (rows marked
    // with a preview keep the one the page's preview reader read) and a second device
    // (the books iPad) is connected.
    const auto without = [](QStringList entries, const QStringList& left) {
        for (const QString& entry : left)
            entries.removeAll(entry);
        return entries;
    };
    // Play is off because no preview is kept, and CheckAll is off because every track is checked
    // already. UncheckAll stays on for the same reason.
    const QStringList musicEnabled = without(music, {"Play", "CheckAll"});
    const QStringList recordingsEnabled = {"ExportToPc", "ExportToITunes", "UncheckAll", "SelectAll"};
    const QStringList cacheEnabled = {"ImportToDevices", "ImportToITunes", "UncheckAll", "SelectAll", "Delete"};

    using T = AbstractDeviceItemData;
    QTest::addRow("type 3, music") << int(ProductTypes::CameraRoll) << int(T::Music) << false << int(Dropped) << music
                                   << musicEnabled;
    QTest::addRow("type 3, all tracks") << int(ProductTypes::CameraRoll) << int(T::AllTracks) << false << int(Dropped)
                                        << music << musicEnabled;
    // No other user playlist to add the selection to.
    QTest::addRow("type 3, user playlist") << int(ProductTypes::CameraRoll) << int(T::UserPlaylist) << false
                                           << int(Dropped) << userPlaylist << without(musicEnabled, {"AddToPlaylist"});
    // AddToPlaylist stays enabled here, unlike in the user playlist row, while the entries that
    // would change the list itself are not offered at all.
    QTest::addRow("type 3, read-only playlist")
            << int(ProductTypes::CameraRoll) << int(T::ReadOnlyPlaylist) << false << int(Dropped) << readOnlyPlaylist
            << without(musicEnabled, {"AddFiles", "AddFolder", "Delete"});
    QTest::addRow("type 3, voice memos") << int(ProductTypes::CameraRoll) << int(T::VoiceRecordings) << false
                                         << int(Dropped) << recordings << recordingsEnabled;
    QTest::addRow("type 3, camera shots: nothing to preview")
            << int(ProductTypes::CameraRoll) << int(T::CameraShots) << false << int(NoPreview) << recordings
            << recordingsEnabled;
    QTest::addRow("type 3, My Cache") << int(ProductTypes::CameraRoll) << int(T::CachePlaylistType) << false
                                      << int(Dropped) << cache << cacheEnabled;
    QTest::addRow("type 3, My Cache with a preview")
            << int(ProductTypes::CameraRoll) << int(T::CachePlaylistType) << false << int(Kept) << cache
            << QStringList{"Play"} + cacheEnabled;
    QTest::addRow("type 3, three devices")
            << int(ProductTypes::CameraRoll) << int(T::Music) << true << int(Dropped) << music << musicEnabled;
    QStringList playing = musicEnabled;
    // Index 2 is the place of Play in enumerator order, after AddFiles and AddFolder and before
    // ExportToPc.
    playing.insert(2, "Play");
    QTest::addRow("type 7, music with a preview: play")
            << int(ProductTypes::NoITunesExport) << int(T::Music) << false << int(Kept) << music << playing;
    QStringList ringtones = music;
    ringtones.removeAll("AddToPlaylist");
    ringtones.removeAll("CreatePlaylist");
    QTest::addRow("type 9, ringtones: no playlists")
            << int(ProductTypes::CameraRoll2) << int(T::Ringtones) << false << int(Dropped) << ringtones
            << without(musicEnabled, {"AddToPlaylist", "CreatePlaylist"});
    QStringList books = music;
    for (const char* hidden : {"Play", "Id3Edit", "AddToPlaylist", "CreatePlaylist"})
        books.removeAll(QLatin1String(hidden));
    const QStringList booksEnabled = without(musicEnabled, {"Id3Edit", "AddToPlaylist", "CreatePlaylist"});
    // The preview is kept on purpose in this row: Play is missing because of the product and not
    // for want of a preview.
    QTest::addRow("type 5, music: no play, editor or playlists")
            << int(ProductTypes::Books) << int(T::Music) << false << int(Kept) << books << booksEnabled;
    QTest::addRow("type 5, user playlist: no move either")
            << int(ProductTypes::Books) << int(T::UserPlaylist) << false << int(Dropped) << books << booksEnabled;
    QStringList lostFiles = music;
    lostFiles.removeAll("Id3Edit");
    QTest::addRow("type 4, music: no editor") << int(ProductTypes::LostFiles) << int(T::Music) << false << int(Dropped)
                                              << lostFiles << without(musicEnabled, {"Id3Edit"});
    // With every track checked, both check entries have nothing to do and only the two uncheck
    // entries are enabled.
    const QStringList basicEnabled = {"UncheckSelected", "UncheckAll"};
    QTest::addRow("type 0, music: the five basic entries")
            << int(ProductTypes::Basic) << int(T::Music) << false << int(Dropped) << basic << basicEnabled;
    QTest::addRow("type 1, user playlist") << int(ProductTypes::BasicWithToolBar) << int(T::UserPlaylist) << false
                                           << int(Dropped) << basic << basicEnabled;
    QTest::addRow("type 2, My Cache") << int(ProductTypes::PhoneData) << int(T::CachePlaylistType) << false
                                      << int(Dropped) << basic << basicEnabled;
    QTest::addRow("type 8, voice memos, with a preview")
            << int(ProductTypes::PhoneDataContactsFirst) << int(T::VoiceRecordings) << false << int(Kept) << basic
            << QStringList{"Play"} + basicEnabled;
}

void tst_TrackMetaform::menuRules()
{
    QFETCH(int, productType);
    QFETCH(int, itemType);
    QFETCH(bool, twoDevices);
    QFETCH(int, preview);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, enabled);

    // Plugged before the page is made, so the page finds the extra device already connected, and
    // unplugged at the end so the following rows see two devices again.
    if (twoDevices)
        QVERIFY(plugAndWait(kSecond));
    TrackMetaform* page = makePage(productType);
    QVERIFY(show(kMenus, itemType));
    QVERIFY(m_model->mediaTrackModel()->rowCount() > 0);
    // No row was selected by the test: the page selects the first one when a list loads, and the
    // preview below is read for that row.
    QCOMPARE(m_model->selectedTrackCount(), 1);
    // The page's preview reader reads the selected row on its thread; Play needs what it read.
    if (preview != NoPreview)
        QTRY_VERIFY(m_model->trackPlayInfo());
    // Dropping it after the wait, and not before, keeps a late result from the thread from
    // bringing Play back while the menu is checked.
    if (preview != Kept)
        m_model->setTrackPlayInfo(nullptr);

    // Both steps are called directly, in this order, so the entries can be read without a popup
    // and its blocking loop.
    page->rebuildContextMenu();
    page->onContextMenuAboutToShow();
    QCOMPARE(entries(*page, false), visible);
    // Joined into one string so that a failure prints both lists whole and not just the first
    // entry that differs.
    QCOMPARE(entries(*page, true).join(QLatin1Char(' ')), enabled.join(QLatin1Char(' ')));
    // The action for this entry must exist, as it is used without a null check, but no row expects
    // to see it.
    QVERIFY(!page->menuAction(Entry::SelectInvertEntry)->isVisible());
    QCOMPARE(isCacheListCurrent(), itemType == AbstractDeviceItemData::CachePlaylistType);
    if (twoDevices)
        QVERIFY(unplugAndWait(kSecond));
}

void tst_TrackMetaform::rightClickOpensTheMenuOnThatRow()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const auto rightClick = [table](int row) {
        // A negative row stands for a point near the bottom left of the viewport. It lies outside
        // the rows only if the table is taller than its content, which is why the height is
        // changed before the last click.
        const QPoint at = row < 0 ? QPoint(5, table->viewport()->height() - 2)
                                  : table->visualRect(table->model()->index(row, 2)).center();
        // Sent synchronously: the call returns only after the menu has opened and the closer has
        // shut it. The closer must therefore exist before the first click, and its callback has
        // filled the list by the next line.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &event);
    };
    MenuCloser closer;
    QStringList shown;
    closer.onMenu = [&shown, page](QMenu* menu) {
        // Only the page's own menu is recorded, so some other popup cannot pass for it.
        if (menu == page->contextMenu())
            shown = entries(*page, false);
    };

    // A row that is not selected becomes the only selected row, and the menu opens on it.
    table->selectRow(0);
    // Row 0 is selected at this point, so ending with row 2 alone shows that the old selection was
    // replaced and not extended.
    rightClick(2);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 2);
    QVERIFY(shown.contains(QStringLiteral("Id3Edit")));
    // A right click on one of several selected rows keeps them all.
    table->selectionModel()->select(table->model()->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    rightClick(3);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(m_model->selectedTrackCount(), 2);
    // Outside every row, nothing stays selected.
    table->setFixedHeight(table->rowHeight(0) * (table->model()->rowCount() + 4));
    rightClick(-1);
    QVERIFY(!table->selectionModel()->hasSelection());
}

void tst_TrackMetaform::ringtoneProductHasNoMenuAndEditsOnDoubleClick()
{
    TrackMetaform* page = makePage(ProductTypes::Ringtones);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    // No menu may be created, so the call returns without blocking and no closer is needed. The
    // position does not matter.
    page->onMetaViewContextMenu(QPoint());
    QVERIFY(!page->contextMenu());

    QSignalSpy play(page, &TrackMetaform::playselection);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    doubleClick(table, table->model()->index(0, MediaTrackModel::TitleColumn));
    // The title editor opened.
    QTRY_VERIFY(table->viewport()->findChild<QLineEdit*>() && table->viewport()->findChild<QLineEdit*>()->isVisible());
    // Waits longer than the one second by which a double click delays playing, so a play signal
    // that was merely late would still be caught.
    QVERIFY(!play.wait(1300));
}

void tst_TrackMetaform::columnsFollowTheList_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QList<int>>("hidden");
    // Zero means that the row does not check the title width.
    QTest::addColumn<int>("titleWidth");
    using T = AbstractDeviceItemData;
    using M = MediaTrackModel;
    QTest::addRow("music shows every column") << int(ProductTypes::CameraRoll) << int(T::Music) << QList<int>() << 0;
    QTest::addRow("camera shots: no artist, album or genre")
            << int(ProductTypes::CameraRoll) << int(T::CameraShots)
            << QList<int>{M::ArtistColumn, M::AlbumColumn, M::GenreColumn} << 0;
    QTest::addRow("voice memos: no artist, album or genre")
            << int(ProductTypes::CameraRoll) << int(T::VoiceRecordings)
            << QList<int>{M::ArtistColumn, M::AlbumColumn, M::GenreColumn} << 0;
    QTest::addRow("books product: no duration")
            << int(ProductTypes::Books) << int(T::Music) << QList<int>{M::DurationColumn} << 0;
    QTest::addRow("ringtone product: title and size")
            << int(ProductTypes::Ringtones) << int(T::Ringtones)
            << QList<int>{M::TypeColumn, M::ArtistColumn, M::AlbumColumn, M::GenreColumn} << 300;
}

void tst_TrackMetaform::columnsFollowTheList()
{
    QFETCH(int, productType);
    QFETCH(int, itemType);
    QFETCH(QList<int>, hidden);
    QFETCH(int, titleWidth);
    TrackMetaform* page = makePage(productType);
    // Another list first, so the columns are seen to follow the change.
    QVERIFY(show(kMenus, itemType == AbstractDeviceItemData::Music ? AbstractDeviceItemData::VoiceRecordings
                                                                   : AbstractDeviceItemData::Music));
    QVERIFY(show(kMenus, itemType));
    // Collected from the lowest column up, so the expected lists must be in ascending column order
    // as well.
    QList<int> shownHidden;
    for (int column = 0; column < MediaTrackModel::ColumnCount; ++column) {
        if (page->tableView()->isColumnHidden(column))
            shownHidden << column;
    }
    QCOMPARE(shownHidden, hidden);
    if (titleWidth)
        QCOMPARE(page->tableView()->columnWidth(MediaTrackModel::TitleColumn), titleWidth);
    // The first row is selected for a list with rows.
    QCOMPARE(m_model->selectedTrackCount(), 1);
}

void tst_TrackMetaform::headerBoxFollowsTheChecks_data()
{
    // The number of rows to uncheck from the top, or -1 for all of them.
    QTest::addColumn<int>("unchecked");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("afterClick");
    QTest::addRow("all checked") << 0 << int(Qt::Checked) << int(Qt::Unchecked);
    // A click on a partly checked box goes to checked, not unchecked, so clearing such a list
    // takes two clicks.
    QTest::addRow("some checked") << 2 << int(Qt::PartiallyChecked) << int(Qt::Checked);
    QTest::addRow("none checked") << -1 << int(Qt::Unchecked) << int(Qt::Checked);
}

void tst_TrackMetaform::headerBoxFollowsTheChecks()
{
    QFETCH(int, unchecked);
    QFETCH(int, state);
    QFETCH(int, afterClick);
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    MediaTrackModel* tracks = m_model->mediaTrackModel();
    auto* header = qobject_cast<CheckBoxHeader*>(page->tableView()->horizontalHeader());
    QVERIFY(header);
    // Starts from a known state whatever the previous row left in the shared model.
    m_model->onCheckAll();
    const int rows = tracks->rowCount();
    // With four rows, a value of 2 unchecks rows 0 and 1, a value of -1 unchecks rows 0 to 3, and
    // 0 leaves the loop unentered.
    for (int row = 0; row < (unchecked < 0 ? rows : unchecked); ++row)
        tracks->model()->setData(tracks->model()->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(int(header->checkState()), state);
    QVERIFY(header->isCheckable());

    // A click on the box checks or unchecks every row; the box reports it once.
    QSignalSpy clicked(header, &CheckBoxHeader::checkStateChanged);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->checkBoxRect().center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(int(header->checkState()), afterClick);
    QCOMPARE(tracks->checkedCount(), afterClick == Qt::Checked ? rows : 0);
    // Setting the state reports nothing.
    header->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(clicked.count(), 1);
    // Checks every track again, so later functions do not start with the result of the click.
    m_model->onCheckAll();
}

void tst_TrackMetaform::headerBoxOfAnEmptyTable()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::ITunesU));
    QCOMPARE(m_model->mediaTrackModel()->rowCount(), 0);
    auto* header = qobject_cast<CheckBoxHeader*>(page->tableView()->horizontalHeader());
    // Nothing to check: the box says "all" to its owners but cannot be clicked.
    QCOMPARE(header->checkState(), Qt::Checked);
    QVERIFY(!header->isCheckable());
    QSignalSpy clicked(header, &CheckBoxHeader::checkStateChanged);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->checkBoxRect().center());
    QCOMPARE(clicked.count(), 0);
    // The width is scaled for the display and cut to a whole number: at a zoom of 1.5, 19 becomes
    // 28.5 and then 28.
    QCOMPARE(page->tableView()->columnWidth(0), int(19 * OvResourceMgr::getZoomDPI()));
}

void tst_TrackMetaform::headerClicksSortFromTheTitleOn()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    QHeaderView* header = table->horizontalHeader();
    MediaTrackModel* tracks = m_model->mediaTrackModel();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QStringList listOrder = shownTitles(tracks);
    const auto clickSection = [header](int column) {
        // Three quarters into the section keeps clear of its edges, where a press could start a
        // resize instead of a sort. A section 100 wide is clicked at 75. The viewport position
        // also accounts for horizontal scrolling.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) * 3 / 4;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    // After a load the table shows the list order and no indicator.
    QVERIFY(!header->isSortIndicatorShown());

    // Neither of the first two columns sorts, so clicking them must leave the loaded order as it
    // is.
    for (int column : {0, 1}) {
        clickSection(column);
        QVERIFY(!header->isSortIndicatorShown());
        QCOMPARE(shownTitles(tracks), listOrder);
    }
    clickSection(MediaTrackModel::TitleColumn);
    QVERIFY(header->isSortIndicatorShown());
    QStringList ascending = listOrder;
    // Reversing this list gives the expected descending order only as long as no two titles
    // compare equal, so the device needs distinct titles.
    std::sort(ascending.begin(), ascending.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    QCOMPARE(shownTitles(tracks), ascending);
    clickSection(MediaTrackModel::TitleColumn);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(shownTitles(tracks), descending);
    // The check box column again: the indicator goes, the order stays.
    clickSection(0);
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(shownTitles(tracks), descending);
    // A sortable column after it sorts again.
    clickSection(MediaTrackModel::SizeColumn);
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), int(MediaTrackModel::SizeColumn));
    // Shows that the rows were really sorted again and that not only the indicator moved.
    QVERIFY(shownTitles(tracks) != descending);
    // A new load: list order, no indicator.
    m_model->onRefreshPlaylist();
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(shownTitles(tracks), listOrder);
}

void tst_TrackMetaform::doubleClickPlaysASecondLater_data()
{
    QTest::addColumn<bool>("supportsPlay");
    QTest::addRow("the product plays") << true;
    QTest::addRow("the product does not play") << false;
}

void tst_TrackMetaform::doubleClickPlaysASecondLater()
{
    QFETCH(bool, supportsPlay);
    ProductFeatures.isSupportPlay = supportsPlay ? 1 : 0;
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QSignalSpy play(page, &TrackMetaform::playselection);
    QElapsedTimer clock;
    // Started before the clicks, so the measured time can only be longer than the real delay. The
    // bound of 950 leaves 50 ms for a timer that fires a little early.
    clock.start();
    doubleClick(table, table->model()->index(1, MediaTrackModel::TitleColumn));
    // For this product a double click does not open the title editor, unlike for the ringtone
    // product.
    QVERIFY(!table->viewport()->findChild<QLineEdit*>());
    QCOMPARE(play.count(), 0);
    if (supportsPlay) {
        QVERIFY(play.wait(3000));
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
    } else {
        // The wait outlasts the one second delay, so silence here means that playing was never
        // scheduled.
        QVERIFY(!play.wait(1300));
    }
    // The menu's play command plays at once.
    play.clear();
    // Checked for both data rows: the command emits the signal before it returns, even when the
    // product does not support playing on double click.
    page->onSignalProcessing(DeviceModel::CommandPlay);
    QCOMPARE(play.count(), 1);
}

void tst_TrackMetaform::selectionKeptAcrossAReload()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    MediaTrackModel* tracks = m_model->mediaTrackModel();
    const int rows = tracks->rowCount();
    // Row 2 is selected below, and two rows must remain after the deletion.
    QVERIFY(rows >= 3);

    // The same list read again selects the row that was selected.
    table->selectRow(2);
    m_model->onRefreshPlaylist();
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 2);
    QCOMPARE(m_model->selectedTrackCount(), 1);

    // The last row deleted on the device: the new last row is selected.
    table->selectRow(rows - 1);
    AbstractTrack* last = tracks->trackAt(rows - 1);
    // Read before the deletion, after which the track pointer is not used again.
    const QString title = last->name();
    // Deletes on the device only. The table drops the row when the list is refreshed. With four
    // rows, row 3 goes and row 2, the new last one, must be selected.
    QVERIFY(m_model->currentPlaylist()->deleteTracks({last}, nullptr));
    m_model->onRefreshPlaylist();
    QCOMPARE(tracks->rowCount(), rows - 1);
    QCOMPARE(rowOf(title), -1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), rows - 2);
}

void tst_TrackMetaform::editorWantsOneTrack()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    MessageBoxAnswerer answerer;
    // One answer more than the three warnings expected. The one still pending at the end proves
    // that opening the editor for a single track raised no further message.
    for (int i = 0; i < 4; ++i)
        answerer.answer(QDialogButtonBox::Ok);
    // Adds row 1 to the first row, which the page selected on loading, and so makes two.
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(m_model->selectedTrackCount(), 2);
    // Two commands and the direct call below are three ways into the editor, and each must give
    // its own warning.
    for (qint32 code : {DeviceModel::CommandModifyID3Info, DeviceModel::CommandArtwork})
        page->onSignalProcessing(code);
    page->onShowProperties();
    QCOMPARE(answerer.titles, QStringList(3, QStringLiteral("Warning")));
    QCOMPARE(answerer.texts, QStringList(3, QStringLiteral("Please select one single file to edit ID3 info. ")));
    // One selected track: no warning, the editor opens on it at the asked tab.
    table->selectRow(0);
    const QString first = m_model->mediaTrackModel()->trackAt(0)->name();
    for (int tab : {int(ID3InfoDlg::InfoTab), int(ID3InfoDlg::ArtworkTab)}) {
        // A new one for each pass, since it answers only once, and made before the call, which
        // blocks until the editor closes.
        EditorAnswerer editor;
        tab == ID3InfoDlg::InfoTab ? page->onModifyID3Info() : page->onModifyArtwork();
        QCOMPARE(editor.shownTrack, first);
        QCOMPARE(editor.shownTab, tab);
    }
    QCOMPARE(answerer.pending(), 1);
}

void tst_TrackMetaform::steppingSkipsBooks()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kSteps, AbstractDeviceItemData::AllTracks));
    QTableView* table = page->tableView();
    // Sorted so that the row of each title is known: songs at 0 and 3, books at 1, 2 and 4.
    table->sortByColumn(MediaTrackModel::TitleColumn, Qt::AscendingOrder);
    QCOMPARE(shownTitles(m_model->mediaTrackModel()), (QStringList{"Alpha", "Beta", "Gamma", "Omega", "Zeta"}));
    table->selectRow(0);
    // Over the ePub and the PDF to the next song.
    MediaTrack* next = page->stepEditorTrack(true);
    QVERIFY(next);
    QCOMPARE(next->name(), QStringLiteral("Omega"));
    QCOMPARE(table->currentIndex().row(), 3);
    // Only a PDF after it: the selection comes back and nothing is handed on.
    QVERIFY(!page->stepEditorTrack(true));
    QCOMPARE(table->currentIndex().row(), 3);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    // The same skipping backwards, from row 3 over rows 2 and 1 to row 0. A further step finds no
    // earlier row, returns null and leaves row 0 current.
    MediaTrack* prior = page->stepEditorTrack(false);
    QVERIFY(prior);
    QCOMPARE(prior->name(), QStringLiteral("Alpha"));
    QVERIFY(!page->stepEditorTrack(false));
    QCOMPARE(table->currentIndex().row(), 0);
}

void tst_TrackMetaform::tooltipForCutOffCells()
{
    TrackMetaform* page = makePage(ProductTypes::CameraRoll);
    QVERIFY(show(kMenus, AbstractDeviceItemData::Music));
    QTableView* table = page->tableView();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QModelIndex title = table->model()->index(0, MediaTrackModel::TitleColumn);
    // Too narrow for the title, so the text is cut off and the tooltip must show it in full.
    table->setColumnWidth(MediaTrackModel::TitleColumn, 12);
    page->showToolTip(title);
    QTRY_COMPARE(QToolTip::text(), title.data().toString());
    table->setColumnWidth(MediaTrackModel::TitleColumn, 400);
    page->showToolTip(title);
    // With the wide column the same call must take away the tooltip still showing from before. It
    // is waited for, as Qt hides a tooltip after a short delay.
    QTRY_VERIFY(!QToolTip::isVisible());
}

int main(int argc, char** argv)
{
    // Called before the application object exists, so that what it sets up is already in place
    // when QApplication starts.
    isolate();
    QApplication app(argc, argv);
    tst_TrackMetaform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TrackMetaform.moc"
