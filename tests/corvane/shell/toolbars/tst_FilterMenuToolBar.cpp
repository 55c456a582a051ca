/*
 * Checks which signals a search box sends while its field, range menu and clear button are used,
 * and which of these may be used on each page. A fresh box is built for every test and data row,
 * while the session and its device model last for the whole run. A page is set by emitting two
 * signals of that model; text or a range chosen after that must come out as updateViewData, or as
 * updateContactFilter on contact lists. Text, range and spy counts carry over from step to step
 * within a test, so the order of the steps and the moment a spy is created decide the expected
 * numbers.
 */
#include "OverviewTestSession.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/toolbars/FilterMenuToolBar.h"
#include "shell/toolbars/QLineEditFocus.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

} // namespace

// The pointers to the controls belong to the current box and are valid only between init() and
// cleanup().
class tst_FilterMenuToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rangeEntries_data();
    void rangeEntries();
    void rangeWithoutTextSendsNothing();
    void searchGoesByList_data();
    void searchGoesByList();
    void pageSwitch_data();
    void pageSwitch();
    void firstKeystrokeAnnouncesTheSearch();
    void clearButton();
    void productTypesWithoutSearch_data();
    void productTypesWithoutSearch();
    void fieldReportsFocusAndPresses();
    void languageChangeKeepsTheRange();

private:
    // The box on a page of the item type, searching enabled as the main window does.
    void showPage(int itemType, int enable = 1);

    OverviewTestSession m_session;
    // Owns the box and, through it, the controls below.
    std::unique_ptr<FilterMenuToolBar> m_box;
    QLineEditFocus* m_field = nullptr;
    QToolButton* m_rangeButton = nullptr;
    QToolButton* m_clear = nullptr;
    QMenu* m_menu = nullptr;
};

void tst_FilterMenuToolBar::initTestCase() { QVERIFY(m_session.start("tst_FilterMenuToolBar", false)); }

void tst_FilterMenuToolBar::cleanupTestCase() { m_session.stop(); }

// The controls are found by object name, so renaming one in the box breaks every test here. If one
// is not found, the check fails and Qt Test skips the test function, which may therefore use the
// pointers without checking them.
void tst_FilterMenuToolBar::init()
{
    m_box = std::make_unique<FilterMenuToolBar>();
    m_field = m_box->findChild<QLineEditFocus*>(QStringLiteral("inputEdit"));
    m_rangeButton = m_box->findChild<QToolButton*>(QStringLiteral("btnserch"));
    m_clear = m_box->findChild<QToolButton*>(QStringLiteral("btnclear"));
    m_menu = m_box->findChild<QMenu*>(QStringLiteral("btnSearchMenu"));
    QVERIFY(m_field && m_rangeButton && m_clear && m_menu);
}

// The product type is a global that productTypesWithoutSearch() changes, so it is put back before
// init() builds the next box.
void tst_FilterMenuToolBar::cleanup()
{
    m_box.reset();
    m_session.restoreProduct();
}

// Selects nothing in the model; it only emits the signals the box listens to. The item type goes
// first and the permission to search second, and enable = 1 does not by itself turn the field on:
// the page type can still keep it off, as the camera roll rows of pageSwitch_data() show.
void tst_FilterMenuToolBar::showPage(int itemType, int enable)
{
    emit m_session.model->updateSubpartState(itemType);
    emit m_session.model->MenuInputEditEnable(enable);
}

// Pairs each menu entry with the number sent along with the search: -1 for no limit, then 2 to 5
// for the single fields.
void tst_FilterMenuToolBar::rangeEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("range");

    QTest::addRow("all") << "All" << -1;
    QTest::addRow("title") << "Title" << 2;
    QTest::addRow("artist") << "Artist" << 3;
    QTest::addRow("album") << "Album" << 4;
    QTest::addRow("genre") << "Genre" << 5;
}

void tst_FilterMenuToolBar::rangeEntries()
{
    QFETCH(QString, entry);
    QFETCH(int, range);

    // The order is checked because other tests pick entries by position, such as at(1) for Title
    // and at(3) for Album.
    QStringList order;
    for (QAction* action : m_menu->actions())
        order << action->text();
    QCOMPARE(order, (QStringList{QStringLiteral("All"), QStringLiteral("Title"), QStringLiteral("Artist"),
                                 QStringLiteral("Album"), QStringLiteral("Genre")}));
    QCOMPARE(m_rangeButton->menu(), m_menu);
    QCOMPARE(m_rangeButton->popupMode(), QToolButton::InstantPopup);

    showPage(ItemType::Music);
    // Set before the spy exists, so the single search counted below is the one repeated by
    // choosing the entry. Some text is needed, as a range chosen with an empty field sends
    // nothing.
    m_field->setText(QStringLiteral("sine"));
    // The search reaches the content area through the controller.
    QSignalSpy searches(m_session.model, &DeviceModel::MenuInputEditChanged);
    QAction* chosen = nullptr;
    for (QAction* action : m_menu->actions()) {
        if (action->text() == entry)
            chosen = action;
    }
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(m_box->range(), range);
    QCOMPARE(m_box->rangeText(), entry);
    QCOMPARE(searches.count(), 1);
    QCOMPARE(searches.first().at(0).toString(), QStringLiteral("sine"));
    QCOMPARE(searches.first().at(1).toInt(), range);

    // Opening the menu shows the chosen range, and only it, checked.
    emit m_menu->aboutToShow();
    // The signal was emitted by hand, so the marks are brought up to date without a menu opening
    // on screen.
    QStringList checked;
    for (QAction* action : m_menu->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    QCOMPARE(checked, QStringList{entry});

    // The next keystroke searches the same range.
    m_field->setText(QStringLiteral("sine 2"));
    QCOMPARE(searches.last().at(1).toInt(), range);
}

// A range chosen with an empty field is remembered without a search. Entry 3 is Album, so range()
// becomes RangeAlbum at once, and the first letter typed then sends a single search that carries
// it.
void tst_FilterMenuToolBar::rangeWithoutTextSendsNothing()
{
    showPage(ItemType::Music);
    QSignalSpy searches(m_box.get(), &FilterMenuToolBar::updateViewData);
    m_menu->actions().at(3)->trigger();
    QCOMPARE(searches.count(), 0);
    QCOMPARE(m_box->range(), int(FilterMenuToolBar::RangeAlbum));
    m_field->setText(QStringLiteral("a"));
    QCOMPARE(searches.count(), 1);
    QCOMPARE(searches.first().at(1).toInt(), int(FilterMenuToolBar::RangeAlbum));
}

// The flag tells which of the two signals the list must use; the other one must stay silent.
void tst_FilterMenuToolBar::searchGoesByList_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("contacts");

    QTest::addRow("music") << int(ItemType::Music) << false;
    QTest::addRow("all tracks") << int(ItemType::AllTracks) << false;
    QTest::addRow("my cache") << int(ItemType::CachePlaylistType) << false;
    QTest::addRow("voice memos") << int(ItemType::VoiceRecordings) << false;
    QTest::addRow("contacts") << int(ItemType::Contacts) << true;
    QTest::addRow("contact entries") << int(ItemType::ContactEntries) << true;
    QTest::addRow("contact backup") << int(ItemType::BackupContacts) << true;
}

// setText() reports a change just as typing does, so each call counts as one search.
void tst_FilterMenuToolBar::searchGoesByList()
{
    QFETCH(int, type);
    QFETCH(bool, contacts);

    showPage(type);
    QSignalSpy searches(m_box.get(), &FilterMenuToolBar::updateViewData);
    QSignalSpy filters(m_box.get(), &FilterMenuToolBar::updateContactFilter);
    m_field->setText(QStringLiteral("ann"));
    // Emptying the field is a search too: the empty text lifts the filter. Together with "ann"
    // that makes two signals.
    m_field->setText(QString());
    QCOMPARE(filters.count(), contacts ? 2 : 0);
    QCOMPARE(searches.count(), contacts ? 0 : 2);
    if (contacts) {
        QCOMPARE(filters.first().first().toString(), QStringLiteral("ann"));
        QCOMPARE(filters.last().first().toString(), QString());
    } else {
        QCOMPARE(searches.first().at(0).toString(), QStringLiteral("ann"));
        QCOMPARE(searches.first().at(1).toInt(), -1);
    }

    // A range chosen there repeats the search the same way: contacts know no range.
    m_field->setText(QStringLiteral("ann"));
    // Called directly because the range button is off on contact lists. The spies keep counting:
    // two signals from above, one for the new text and one for the range make four.
    m_box->onArtistClicked();
    QCOMPARE(filters.count(), contacts ? 4 : 0);
    QCOMPARE(searches.count(), contacts ? 0 : 4);
}

// The range button is on only where the field is on as well. Voice memos, camera shots and contact
// lists can be searched, but without a range. The rows with enable = 1 and both flags false show
// that the page type alone can switch the search off.
void tst_FilterMenuToolBar::pageSwitch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("enable");
    QTest::addColumn<bool>("field");
    QTest::addColumn<bool>("range");

    QTest::addRow("music") << int(ItemType::Music) << 1 << true << true;
    QTest::addRow("welcome page") << int(ItemType::NoDevice) << 0 << false << false;
    QTest::addRow("overview") << int(ItemType::ConnectedDevice) << 0 << false << false;
    QTest::addRow("my cache") << int(ItemType::CachePlaylistType) << 1 << true << true;
    QTest::addRow("camera roll") << int(ItemType::CameraRoll) << 1 << false << false;
    QTest::addRow("camera roll photos") << int(ItemType::CameraRollPhotos) << 1 << false << false;
    QTest::addRow("photo album") << int(ItemType::PhotoAlbum) << 1 << false << false;
    QTest::addRow("messages") << int(ItemType::Messages) << 1 << false << false;
    QTest::addRow("call list") << int(ItemType::CallList) << 1 << false << false;
    QTest::addRow("backup source") << int(ItemType::BackupSource) << 1 << false << false;
    QTest::addRow("message backup") << int(ItemType::BackupMessages) << 1 << false << false;
    QTest::addRow("call list backup") << int(ItemType::BackupCallList) << 1 << false << false;
    QTest::addRow("camera shots") << int(ItemType::CameraShots) << 1 << true << false;
    QTest::addRow("voice memos") << int(ItemType::VoiceRecordings) << 1 << true << false;
    QTest::addRow("contacts") << int(ItemType::Contacts) << 1 << true << false;
    QTest::addRow("contact entries") << int(ItemType::ContactEntries) << 1 << true << false;
    QTest::addRow("contact backup") << int(ItemType::BackupContacts) << 1 << true << false;
}

void tst_FilterMenuToolBar::pageSwitch()
{
    QFETCH(int, type);
    QFETCH(int, enable);
    QFETCH(bool, field);
    QFETCH(bool, range);

    // Nothing is searchable before the main window's first report.
    QVERIFY(!m_field->isEnabled());
    QVERIFY(!m_rangeButton->isEnabled());
    QVERIFY(!m_clear->isEnabled());

    // Leaves a range and a text behind on purpose, so the switch has something to reset.
    showPage(ItemType::Music);
    m_box->onGenreClicked();
    m_field->setText(QStringLiteral("x"));
    // Created after the text is set, so that only signals caused by the switch are counted.
    QSignalSpy searches(m_box.get(), &FilterMenuToolBar::updateViewData);
    QSignalSpy filters(m_box.get(), &FilterMenuToolBar::updateContactFilter);
    showPage(type, enable);
    QCOMPARE(m_box->itemType(), type);
    QCOMPARE(m_field->isEnabled(), field);
    QCOMPARE(m_rangeButton->isEnabled(), range);
    // The filter of the page left is lifted, and the range is All again.
    QCOMPARE(m_field->text(), QString());
    // The counts are added because the test leaves open which of the two signals carries the empty
    // text. Exactly one is expected in every row, even in the music row, where the page type stays
    // the same.
    QCOMPARE(searches.count() + filters.count(), 1);
    QVERIFY(!m_clear->isEnabled());
    QCOMPARE(m_box->range(), -1);
    QCOMPARE(m_box->rangeText(), QStringLiteral("All"));
    // The check marks are read only after this signal, as in rangeEntries().
    emit m_menu->aboutToShow();
    QVERIFY(m_menu->actions().first()->isChecked());
}

// BeginLoadData must come once, before the first search, and again only after the field has lost
// focus while empty.
void tst_FilterMenuToolBar::firstKeystrokeAnnouncesTheSearch()
{
    showPage(ItemType::Music);
    QStringList order;
    // Both handlers write to one list, which shows the order between the two signals; two separate
    // spies would only give counts.
    connect(m_box.get(), &FilterMenuToolBar::BeginLoadData, this, [&order] { order << QStringLiteral("begin"); });
    connect(m_box.get(), &FilterMenuToolBar::updateViewData, this,
            [&order](const QString& text) { order << QStringLiteral("search ") + text; });
    m_field->setText(QStringLiteral("a"));
    m_field->setText(QStringLiteral("ab"));
    QCOMPARE(order, (QStringList{QStringLiteral("begin"), QStringLiteral("search a"), QStringLiteral("search ab")}));

    // Leaving the field with text does not announce again; leaving it empty does.
    emit m_field->outfocus();
    // This is the third text in a row, yet the count stays at one because the field still held
    // "ab" when it lost focus.
    m_field->setText(QStringLiteral("abc"));
    QCOMPARE(order.count(QStringLiteral("begin")), 1);
    m_field->setText(QString());
    emit m_field->outfocus();
    m_field->setText(QStringLiteral("z"));
    QCOMPARE(order.count(QStringLiteral("begin")), 2);
    QCOMPARE(order.last(), QStringLiteral("search z"));

    // A page switch keeps a pending announcement and leaves the text alone then.
    m_field->setText(QString());
    emit m_field->outfocus();
    showPage(ItemType::AllTracks);
    // The third announcement comes from this letter, so the one pending since the field was left
    // empty has survived the switch to another page.
    m_field->setText(QStringLiteral("y"));
    QCOMPARE(order.count(QStringLiteral("begin")), 3);
}

// The button can be used only while there is text. Clicking it sends one last search with an empty
// text, so the list is not left filtered.
void tst_FilterMenuToolBar::clearButton()
{
    showPage(ItemType::Music);
    QSignalSpy searches(m_box.get(), &FilterMenuToolBar::updateViewData);
    QVERIFY(!m_clear->isEnabled());
    m_field->setText(QStringLiteral("beat"));
    QVERIFY(m_clear->isEnabled());
    m_clear->click();
    QCOMPARE(m_field->text(), QString());
    QVERIFY(!m_clear->isEnabled());
    QCOMPARE(searches.last().at(0).toString(), QString());
}

// The columns must exist before the shared rows are added, with these types in this order, because
// the rows fill them by position.
void tst_FilterMenuToolBar::productTypesWithoutSearch_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("shown");
    OverviewTestSession::addSearchBoxRows();
}

void tst_FilterMenuToolBar::productTypesWithoutSearch()
{
    QFETCH(int, productType);
    QFETCH(bool, shown);

    ProductType = productType;
    // A box of its own is needed: m_box was built by init() before the product type was changed.
    FilterMenuToolBar box;
    // isHidden() is used because this box is never shown, and isVisible() would be false whatever
    // the product type.
    for (const char* name : {"inputEdit", "btnserch", "btnclear"})
        QCOMPARE(box.findChild<QWidget*>(QLatin1String(name))->isHidden(), !shown);
    // These three stay hidden for every product type, also where the search is shown.
    for (const char* name : {"btnarr1", "btnarr2", "btnarr3"})
        QVERIFY(box.findChild<QWidget*>(QLatin1String(name))->isHidden());
}

void tst_FilterMenuToolBar::fieldReportsFocusAndPresses()
{
    showPage(ItemType::Music);
    QWidget window;
    // Done before the window is shown, so that the box appears with it. A child added to a visible
    // window stays hidden until it is shown itself.
    m_box->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(m_field->focusPolicy(), Qt::ClickFocus);
    QSignalSpy presses(m_field, &QLineEditFocus::clicked);
    QSignalSpy in(m_field, &QLineEditFocus::infocus);
    QSignalSpy out(m_field, &QLineEditFocus::outfocus);
    m_field->setText(QStringLiteral("abcdef"));
    // Puts the cursor at the end of the six letters, so a press near the left edge has to move it
    // to a position below 6.
    m_field->setCursorPosition(6);
    // A press at the start of the text places the cursor there, as in any text field.
    QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(4, m_field->height() / 2));
    QCOMPARE(presses.count(), 1);
    QVERIFY(m_field->cursorPosition() < 6);
    // Focus changes can arrive later through the event loop, so both focus checks wait for the
    // signal instead of reading the count at once.
    QTRY_COMPARE(in.count(), 1);
    m_field->clearFocus();
    QTRY_COMPARE(out.count(), 1);
    // Takes the box back out of the window, which would otherwise delete it as its child while
    // m_box still owns it.
    m_box->setParent(nullptr);
}

void tst_FilterMenuToolBar::languageChangeKeepsTheRange()
{
    showPage(ItemType::Music);
    m_box->onTitleClicked();
    // Sent directly, so the box has handled it when sendEvent() returns. No translation is loaded
    // here, so the texts must read the same afterwards and the chosen range must still be Title.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_box.get(), &change);
    QCOMPARE(m_box->rangeText(), QStringLiteral("Title"));
    QCOMPARE(m_menu->actions().at(1)->data().toString(), QStringLiteral("Title"));
    QCOMPARE(m_menu->actions().at(1)->text(), QStringLiteral("Title"));
    QCOMPARE(m_rangeButton->toolTip(), QStringLiteral("Select search range"));
}

int main(int argc, char** argv)
{
    // Comes before QApplication for the same reason as any setup the application must find in
    // place when it starts.
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_FilterMenuToolBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FilterMenuToolBar.moc"
