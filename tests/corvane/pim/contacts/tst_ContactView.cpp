// The contacts page on a populated simulated iPhone through the real device controller:
// the list sorted and searched, each contact's details with their labels and photos, the
// context menu's rules, a contacts backup shown again, and the device leaving.
#include "DeviceModelFixture.h"
#include "ReviewShots.h"

#include "device/nodes/DevicePlaylist.h"
#include "device/settings/ProductConfiguration.h"
#include "pim/PhoneDataCommands.h"
#include "pim/contacts/ContactCommands.h"
#include "pim/contacts/ContactDetailWdg.h"
#include "pim/contacts/ContactModel.h"
#include "pim/contacts/ContactView.h"

#include <transfer/PimData.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>

#include <list>

using namespace DeviceModelFixture;
using ItemType = AbstractDeviceItemData::ItemType;

namespace {

// Null when nothing is selected or the current list is not a DevicePlaylist, since the cast gives
// null in both cases.
IIPodPlaylist* listHandle()
{
    auto* list = qobject_cast<DevicePlaylist*>(DeviceModel::instance()->currentPlaylist());
    return list ? list->handle() : nullptr;
}

// Names in the order of the table, from column 1; column 0 holds the check box and the contact's
// id.
QStringList shownNames(QTableView* table)
{
    QStringList out;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        out.append(table->model()->index(row, 1).data().toString());
    return out;
}

// The row changes with sorting, filtering and display order, so it is looked up right before use.
// -1 when the name is not shown.
int rowOf(QTableView* table, const QString& name) { return int(shownNames(table).indexOf(name)); }

// Matches the whole text, including the " ..." of an entry that opens a dialog, and gives null if
// there is none.
QAction* action(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// One phone, one page and one view serve all the tests, which run in the order they are declared.
// Most of them begin with showDeviceContacts() to get a full list with no search. Tests that
// change the product type or the display order set them back at the end, since later ones expect
// names like "Lindqvist Ada". deviceLeavingWhileShown() has to stay last: it unplugs the phone and
// leaves m_phone null.
class tst_ContactView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listIsSortedByName();
    void searchSelectsTheFirstRowOnce();
    void detailsWithTheirLabels_data();
    void detailsWithTheirLabels();
    void photos();
    void plainContactRows();
    void checkColumnAndMenuByProductType_data();
    void checkColumnAndMenuByProductType();
    void editButtonsStayHidden();
    void backupShownAgain();
    void backupName_data();
    void backupName();
    void deviceLeavingWhileShown();

private:
    // Loads the phone's contacts into the page and returns once the page has settled, with row 0
    // selected.
    void showDeviceContacts();

    StubHttpServer m_server;
    QTemporaryDir m_out;
    AppleDevice* m_phone = nullptr;
    std::unique_ptr<PhoneDataCommands> m_phoneData;
    std::unique_ptr<ContactCommands> m_commands;
    std::unique_ptr<QWidget> m_page;
    // Set from addContactPage() and not deleted here; not to be used once the page is gone.
    ContactView* m_view = nullptr;
};

void tst_ContactView::initTestCase()
{
    ReviewShots::applySkin();
    // As the main window sets it: the product's pictures.
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    ProductFeatures.isContainIPhones = 1;
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainContacts2 = 0;
    QVERIFY(startEngine(m_server));
    m_phone = connectDevice(QStringLiteral("phone"), 1);
    QVERIFY(m_phone);
    m_phoneData = std::make_unique<PhoneDataCommands>();
    m_commands = std::make_unique<ContactCommands>();
    m_page = std::make_unique<QWidget>();
    m_view = m_commands->addContactPage(m_page.get());
    QVERIFY(m_view);
    m_page->resize(760, 480);
    // The page is really shown, because isVisible() of a child, as asked for the photo, is true
    // only if all its parents are visible.
    m_page->show();
}

void tst_ContactView::cleanupTestCase()
{
    // Taken down from the user side inwards: the commands, the page they filled and the backup
    // commands go first, and the device controller last, so that none of them outlives it.
    m_commands.reset();
    m_page.reset();
    m_phoneData.reset();
    DeviceModel::destroyInstance();
}

// An empty backup folder together with a device and a list handle means the device itself is
// shown. Waiting for the delayed selection matters: if it came later it would move a test's own
// choice back to row 0.
void tst_ContactView::showDeviceContacts()
{
    QVERIFY(selectList(m_phone, ItemType::Contacts));
    QVERIFY(m_commands->showContacts(m_phone->iPod(), listHandle(), m_phoneData->backupReader(), QString()));
    // A load resets the search, whose first-row selection follows a little later.
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->hasPendingRowSelection(), 10000);
}

// Compares each neighbouring pair of sort keys instead of a fixed list of names, because the order
// of mixed scripts depends on the locale. Equal keys may follow each other.
void tst_ContactView::listIsSortedByName()
{
    // Attached before the load, so it watches the rows being filled in and sorted as well.
    QAbstractItemModelTester tester(m_view->table()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    showDeviceContacts();
    QTableView* table = m_view->table();
    QCOMPARE(table->model()->rowCount(), 12);
    const QStringList names = shownNames(table);
    // Last name first under the starting display and sort orders; the rows follow their
    // sort keys (the last name, else the shown name) by the locale.
    QStringList keys;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        keys.append(table->model()->index(row, 1).data(ContactModel::ContactSortKeyRole).toString());
    for (int row = 1; row < keys.size(); ++row)
        QVERIFY2(QString::localeAwareCompare(keys[row - 1], keys[row]) <= 0, qPrintable(keys.join(QLatin1Char(','))));
    // The nameless contact sorts under its phone number. Its company is not used as a name and
    // appears only in the detail header.
    QCOMPARE(keys.first(), QStringLiteral("+1 555 0142"));
    QVERIFY(names.contains(QStringLiteral("Lindqvist Ada")));
    QVERIFY(names.contains(QStringLiteral("山田 太郎")));
    QVERIFY(names.contains(QStringLiteral("City Dental Practice")) || names.contains(QStringLiteral("+1 555 0142")));
    QVERIFY(names.contains(QStringLiteral("newsletter@example.org")));
    // The first row is selected and shown.
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 0);
    // A contact without a name shows its company under an empty name.
    QCOMPARE(m_view->findChild<QLabel*>(QStringLiteral("labelCompany"))->text(),
             QStringLiteral("City Dental Practice"));
    // rowTexts() gives one string per detail row as label|value|place, where the place tells how
    // the row sits in its group.
    QCOMPARE(m_view->detail()->rowTexts().first(), QStringLiteral("main|+1 555 0142|SingleLeft"));
}

// Filtering takes effect with every letter, while the selection waits for a pause. Three quick
// changes must therefore end in a single selection.
void tst_ContactView::searchSelectsTheFirstRowOnce()
{
    showDeviceContacts();
    QTableView* table = m_view->table();
    DeviceModel* device = DeviceModel::instance();
    int selections = 0;
    auto counter = connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                           [&](const QItemSelection& selected) {
                               // Only changes that select something are counted; removing a
                               // selection also emits the signal, but with an empty list.
                               if (!selected.isEmpty())
                                   ++selections;
                           });
    // Starts with nothing selected, so that picking row 0 is sure to show up as a change.
    table->clearSelection();
    // Three letters typed quickly: one selection of row 0 after the last pause.
    device->onUpdateContactFilter(QStringLiteral("r"));
    device->onUpdateContactFilter(QStringLiteral("ro"));
    device->onUpdateContactFilter(QStringLiteral("ros"));
    QCOMPARE(shownNames(table), QStringList{QStringLiteral("Rossi Chiara")});
    QTRY_COMPARE_WITH_TIMEOUT(selections, 1, 10000);
    // The extra wait gives a second, late selection the time to appear, which the first comparison
    // alone would miss.
    QTest::qWait(400);
    QCOMPARE(selections, 1);
    QCOMPARE(m_view->findChild<QLabel*>(QStringLiteral("labelName"))->text(), QStringLiteral("Rossi Chiara"));
    // The lambda holds a reference to the local counter and must not outlive the function.
    disconnect(counter);
    // Any case, any script.
    device->onUpdateContactFilter(QStringLiteral("КАРЕН"));
    QCOMPARE(shownNames(table), QStringList{QStringLiteral("Каренина Анна Аркадьевна")});
    device->onUpdateContactFilter(QStringLiteral("nobody"));
    QCOMPARE(table->model()->rowCount(), 0);
    device->onUpdateContactFilter(QString());
    QCOMPARE(table->model()->rowCount(), 12);
}

// The header column lists name, phonetic name, nickname, title and company, with "" for an absent
// one. Each entry of rows reads label|value|place. Neighbouring values of one kind form a group:
// three phones become TopLeft, MiddleLeft and BottomLeft, two lose the middle one, and a lone
// value is SingleLeft.
void tst_ContactView::detailsWithTheirLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("rows");
    // The blank before each line break and at the end of an address is part of the shown text, so
    // it must stay in these strings. Tidying it away would break the comparison.
    QTest::addRow("many kinds") << "Lindqvist Ada"
                                << QStringList{"Lindqvist Ada", "", "", "Engineer - Research", "Example Works"}
                                << QStringList{"mobile|+1 555 0100|TopLeft",
                                               "work|+1 555 0190|MiddleLeft",
                                               "work fax|+1 555 0191|BottomLeft",
                                               "home|ada@example.com|TopLeft",
                                               "work|ada.lindqvist@works.example|BottomLeft",
                                               "home page|https://ada.example.com|SingleLeft",
                                               "home|12 Harbour Lane\nPortsmouth \nNH 03801 \nUSA |TopLeft",
                                               "work|1 Innovation Way\nBuilding 4\nBoston \nMA 02110 \nUSA |BottomLeft",
                                               "anniversary|06/30/2012|SingleLeft",
                                               "work|ada.lindqvist (Skype)|SingleLeft",
                                               "birthday|04/12/1985|SingleLeft",
                                               "notes|Met at the spring conference.\nPrefers e-mail.|SingleLeft"};
    // A birthday stored without a year shows as month and day alone, "11/03", and the nickname
    // gets quotation marks.
    QTest::addRow("no year, nickname") << "Moreau Bruno" << QStringList{"Moreau Bruno", "", "\"Bru\"", "", ""}
                                       << QStringList{"iPhone|+33 6 12 34 56 78|TopLeft",
                                                      "home|+33 1 42 68 53 00|BottomLeft",
                                                      "other|bruno.moreau@example.fr|SingleLeft",
                                                      "home|8 rue des Lilas\nLyon \n69003 \nFrance |SingleLeft",
                                                      "birthday|11/03|SingleLeft"};
    QTest::addRow("phonetic") << "山田 太郎" << QStringList{"山田 太郎", "たろう やまだ", "", "", ""}
                              << QStringList{"mobile|+81 90 1234 5678|SingleLeft",
                                             "home|千代田1-1\n東京 \n100-0001 \n日本 |SingleLeft",
                                             "birthday|01/01/1990|SingleLeft"};
    // "Office 2" is a label of the user's own and is shown letter for letter; it comes after the
    // known label in the same group.
    QTest::addRow("free label after the known ones")
            << "Dr. Żółkiewski Łukasz" << QStringList{"Dr. Żółkiewski Łukasz", "", "", "", "Politechnika"}
            << QStringList{"mobile|+48 601 234 567|TopLeft", "Office 2|+48 22 555 01 02|BottomLeft",
                           "work|l.zolkiewski@example.pl|SingleLeft"};
}

// Makes the contact current in the table, as a click would, and reads what the view then put into
// the detail widget. If the name is missing, the message prints all shown names.
void tst_ContactView::detailsWithTheirLabels()
{
    QFETCH(QString, name);
    QFETCH(QStringList, header);
    QFETCH(QStringList, rows);
    showDeviceContacts();
    QTableView* table = m_view->table();
    const int row = rowOf(table, name);
    QVERIFY2(row >= 0, qPrintable(shownNames(table).join(QLatin1Char(','))));
    table->setCurrentIndex(table->model()->index(row, 1));
    // The order must match the header column of the data. The texts are trimmed before they are
    // compared, so outer blanks in a label are not checked here.
    const char* labels[] = {"labelName", "labelNameYinbiao", "labelNickName", "labelTitle", "labelCompany"};
    QStringList shownHeader;
    for (const char* label : labels)
        shownHeader.append(m_view->detail()->findChild<QLabel*>(QLatin1String(label))->text().trimmed());
    QCOMPARE(shownHeader, header);
    QCOMPARE(m_view->detail()->rowTexts(), rows);
}

void tst_ContactView::photos()
{
    showDeviceContacts();
    QTableView* table = m_view->table();
    auto* photo = m_view->detail()->findChild<QLabel*>(QStringLiteral("labelPhoto"));
    // The photo's side grows with the zoom and is cut to a whole number: a factor of 1.25 gives
    // 125 pixels.
    const int side = int(100 * OvResourceMgr::getZoomDPI());
    const QPixmap standard = ContactView::defaultPhoto(true);
    QVERIFY(!standard.isNull());

    // Ada has a portrait, Bruno none.
    table->setCurrentIndex(table->model()->index(rowOf(table, QStringLiteral("Lindqvist Ada")), 1));
    QVERIFY(photo->isVisible());
    QCOMPARE(photo->pixmap().size(), QSize(side, side));
    // Pixmaps are compared as images, by content. Ada's picture only has to differ from the
    // default one, so the test does not depend on how the portrait is scaled.
    QVERIFY(photo->pixmap().toImage() != standard.toImage());
    table->setCurrentIndex(table->model()->index(rowOf(table, QStringLiteral("Moreau Bruno")), 1));
    QCOMPARE(photo->pixmap().toImage(), standard.toImage());

    // The photo of an id the source does not know is the default one, not found.
    bool found = true;
    QCOMPARE(m_view->contactPhoto(-12345, false, &found).toImage(), ContactView::defaultPhoto(false).toImage());
    QVERIFY(!found);
    // Bytes that do not decode give no picture; no bytes the default one.
    const uchar junk[] = {1, 2, 3, 4, 5};
    // Two different results for a caller to handle: a null pixmap for bytes that are no picture,
    // and the default picture for no bytes at all.
    QVERIFY(m_view->entryPhoto(junk, sizeof junk).isNull());
    QCOMPARE(m_view->entryPhoto(nullptr, 0).toImage(), standard.toImage());
    ReviewShots::shoot(m_page.get(), QStringLiteral("contacts-no-photo"));
}

namespace {

// A plain contact built in memory, for the rows the sample device has no case of. The
// lists keep every record at a fixed address.
struct PlainContact
{
    // The node points to the record in the same object, so a PlainContact must not be copied or
    // moved once add() was called.
    std::list<QByteArray> texts;
    std::list<ContactFieldNode> fields;
    std::list<ContactProperty> properties;
    std::list<ContactPropertyNode> nodes;
    ContactRecord record{};
    ContactNode node{};

    // Stores a copy and returns its bytes, so callers may pass temporaries. The pointer is good
    // for as long as the contact lives.
    char* keep(const QByteArray& text) { return texts.emplace_back(text).data(); }
    // Adds one property at the end of the contact's chain. A null value stays null for properties
    // that consist of keyed fields, and with no keyed fields firstField stays null.
    void add(int type, const char* label, const char* value, const QList<QPair<const char*, const char*>>& keyed = {})
    {
        ContactProperty& p = properties.emplace_back();
        p.type = type;
        p.rawLabel = keep(label);
        p.value = value ? keep(value) : nullptr;
        ContactFieldNode* previous = nullptr;
        for (const auto& [key, text] : keyed) {
            ContactFieldNode& f = fields.emplace_back();
            f.key = keep(key);
            f.value = keep(text);
            // Links the fields in the order given: the first one hangs on the property, each later
            // one on the field before it.
            if (previous)
                previous->next = &f;
            else
                p.firstField = &f;
            previous = &f;
        }
        ContactPropertyNode& n = nodes.emplace_back();
        n.property = &p;
        // The new node is already in the list, so its predecessor is the last but one. With a
        // single node there is none.
        if (nodes.size() > 1)
            std::prev(nodes.end(), 2)->next = &n;
        // Set on every call with the same result. It also means that the node has no record until
        // add() has run once, so a contact needs at least one property before it is shown.
        node.record = &record;
        node.firstProperty = &nodes.front();
    }
};

} // namespace

// Covers labels, groupings and lengths in one made-up contact. The expected name has the last name
// first, so it relies on display order 2 being in force.
void tst_ContactView::plainContactRows()
{
    PlainContact c;
    // An id no source has a photo for, which leads to the default picture checked below.
    c.record.id = -1;
    c.record.prefix = c.keep("Prof. Dr.");
    c.record.firstName = c.keep("Maximiliane Theodora");
    c.record.middleName = c.keep("Wilhelmina");
    c.record.lastName = c.keep("von Hohenstein-Lichtenberg zu Waldeck");
    c.record.firstNamePhonetic = c.keep("maksi");
    c.record.lastNamePhonetic = c.keep("hoen");
    c.record.jobTitle = c.keep("Head of International Partnerships");
    c.record.organization = c.keep("Vereinigte Papier- und Druckwerke Mitteldeutschland");
    c.record.nickname = c.keep("Maxi");
    const char* labels[] = {"_$!<Mobile>!$_", "iPhone",          "_$!<Home>!$_",    "_$!<Work>!$_",
                            "_$!<Main>!$_",   "_$!<HomeFAX>!$_", "_$!<WorkFAX>!$_", "_$!<Pager>!$_",
                            "_$!<Other>!$_",  "Ferienhaus",      "Büro Leipzig",    "Assistenz"};
    for (int i = 0; i < 12; ++i)
        c.add(ContactPropertyPhone, labels[i], QByteArray("+49 341 555 " + QByteArray::number(1000 + i)).constData());
    c.add(ContactPropertyEmail, "_$!<Work>!$_", "m.hohenstein@druckwerke.example");
    c.add(ContactPropertyRingtone, "", "Marimba");
    c.add(ContactPropertyIm, "", nullptr, {{"service", "twitter"}, {"username", "maxi_h"}});
    c.add(ContactPropertyIm, "_$!<Home>!$_", nullptr, {{"service", "twitter"}, {"username", "maxi_home"}});
    c.add(ContactPropertyAddress, "_$!<Work>!$_", nullptr, {{"Street", "Augustusplatz 1"}, {"Country", "Germany"}});
    // Added after other kinds on purpose. Groups are formed from neighbours in the chain, not by
    // gathering all values of a kind, so this phone ends up alone.
    c.add(ContactPropertyPhone, "_$!<Mobile>!$_", "+49 170 000 0000");
    c.record.notes = c.keep("Prefers calls in the morning.");
    ContactNode* node = &c.node;

    ContactDetailWdg* detail = m_view->detail();
    const QStringList before = detail->rowTexts();
    // Without a contact or without a view the call returns false and leaves what was shown before.
    QVERIFY(!detail->showContact(nullptr, m_view));
    QVERIFY(!detail->showContact(node, nullptr));
    QCOMPARE(detail->rowTexts(), before);
    QVERIFY(detail->showContact(node, m_view));
    const QStringList rows = detail->rowTexts();
    // Twelve phones, six further properties (e-mail, ringtone, two messenger accounts, an address
    // and the late phone) and the notes, which come from the record and always go last here: 19
    // rows.
    QCOMPARE(rows.size(), 12 + 6 + 1);
    QCOMPARE(rows[0], QStringLiteral("mobile|+49 341 555 1000|TopLeft"));
    QCOMPARE(rows[1], QStringLiteral("iPhone|+49 341 555 1001|MiddleLeft"));
    QCOMPARE(rows[9], QStringLiteral("Ferienhaus|+49 341 555 1009|MiddleLeft"));
    QCOMPARE(rows[11], QStringLiteral("Assistenz|+49 341 555 1011|BottomLeft"));
    QCOMPARE(rows[12], QStringLiteral("work|m.hohenstein@druckwerke.example|SingleLeft"));
    QCOMPARE(rows[13], QStringLiteral("ringtone|Marimba|SingleLeft"));
    // With an empty label the service becomes the label and the name gets an @. With a label of
    // its own, as in the next row, the service moves into brackets after the name.
    QCOMPARE(rows[14], QStringLiteral("Twitter|@maxi_h|TopLeft"));
    QCOMPARE(rows[15], QStringLiteral("home|maxi_home (twitter)|BottomLeft"));
    // Only the fields that are present make a line, so the missing city leaves no empty one
    // between street and country.
    QCOMPARE(rows[16], QStringLiteral("work|Augustusplatz 1\nGermany|SingleLeft"));
    // Not next to the other phones: a group of its own.
    QCOMPARE(rows[17], QStringLiteral("mobile|+49 170 000 0000|SingleLeft"));
    QCOMPARE(rows[18], QStringLiteral("notes|Prefers calls in the morning.|SingleLeft"));
    auto header = [&](const char* name) { return detail->findChild<QLabel*>(QLatin1String(name))->text(); };
    QCOMPARE(header("labelName"),
             QStringLiteral("Prof. Dr. von Hohenstein-Lichtenberg zu Waldeck Maximiliane Theodora Wilhelmina"));
    // The phonetic name stays first name before last name, although the name above is shown the
    // other way round.
    QCOMPARE(header("labelNameYinbiao"), QStringLiteral("maksi hoen"));
    QCOMPARE(header("labelNickName"), QStringLiteral("\"Maxi\""));
    QCOMPARE(header("labelTitle"), QStringLiteral("Head of International Partnerships"));
    // No photo in any source: the default picture.
    QCOMPARE(detail->findChild<QLabel*>(QStringLiteral("labelPhoto"))->pixmap().toImage(),
             ContactView::defaultPhoto(true).toImage());
    ReviewShots::shoot(m_page.get(), QStringLiteral("contacts-long-name-many-numbers"));
    // Emptied before the function ends, so that the shared widget does not go on showing a contact
    // whose records are on this stack.
    detail->clear();
    QVERIFY(detail->rowTexts().isEmpty());
}

void tst_ContactView::checkColumnAndMenuByProductType_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("checkBoxes");
    QTest::addRow("phone data") << int(ProductTypes::PhoneData) << false;
    QTest::addRow("basic") << int(ProductTypes::Basic) << false;
    QTest::addRow("camera roll") << int(ProductTypes::CameraRoll) << true;
    QTest::addRow("camera roll 2") << int(ProductTypes::CameraRoll2) << true;
}

// The product type decides both the check column and the menu: where column 0 is hidden, the
// entries for checking and deleting are missing too. Separators and hidden actions are left out of
// the comparison, but the order of the rest counts.
void tst_ContactView::checkColumnAndMenuByProductType()
{
    QFETCH(int, productType);
    QFETCH(bool, checkBoxes);
    // A global that the other tests depend on; it is set back in the last line.
    const int kept = ProductType;
    ProductType = productType;
    showDeviceContacts();
    QCOMPARE(m_view->table()->isColumnHidden(0), !checkBoxes);
    QMenu* menu = m_view->createMetaViewContextMenu();
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            texts.append(a->text());
    QStringList expected;
    if (checkBoxes)
        expected = QStringList{"Export to PC ...", "Check Selected", "Uncheck Selected", "Check All",    "Uncheck All",
                               "Select All",       "Delete",         "Sort Order",       "Display Order"};
    else
        expected = QStringList{"Export to PC ...", "Select All", "Sort Order", "Display Order"};
    QCOMPARE(texts, expected);
    // Exporting and deleting contacts run nowhere yet: their entries stay disabled.
    QVERIFY(!action(menu, QStringLiteral("Export to PC ..."))->isEnabled());
    QVERIFY(!action(menu, QStringLiteral("Delete"))->isEnabled());
    QVERIFY(action(menu, QStringLiteral("Select All"))->isEnabled());
    if (checkBoxes) {
        // Every row starts checked: only the unchecking entries apply.
        QVERIFY(!action(menu, QStringLiteral("Check All"))->isEnabled());
        QVERIFY(action(menu, QStringLiteral("Uncheck All"))->isEnabled());
        QVERIFY(action(menu, QStringLiteral("Uncheck Selected"))->isEnabled());
        action(menu, QStringLiteral("Uncheck All"))->trigger();
        menu = m_view->createMetaViewContextMenu();
        QVERIFY(action(menu, QStringLiteral("Check All"))->isEnabled());
        QVERIFY(!action(menu, QStringLiteral("Uncheck All"))->isEnabled());
        // Puts the check marks back as the test found them.
        action(menu, QStringLiteral("Check All"))->trigger();
    }
    // A connected export makes its entry live.
    auto link = connect(m_view, &ContactView::exportSelected, this, [] {});
    menu = m_view->createMetaViewContextMenu();
    QVERIFY(action(menu, QStringLiteral("Export to PC ..."))->isEnabled());
    disconnect(link);

    // The order submenus tick the order in force, and switch it.
    QMenu* display = action(menu, QStringLiteral("Display Order"))->menu();
    QVERIFY(display);
    // The first action of the submenu stands for order 1, the second for order 2.
    QCOMPARE(display->actions().at(1)->isChecked(), ContactModel::displayOrder() != 1);
    // Triggering only stores the new order. The names in the table change with the next load, so
    // the contacts are shown again before they are read.
    display->actions().at(0)->trigger();
    QCOMPARE(ContactModel::displayOrder(), 1);
    showDeviceContacts(); // as the content area does on the change
    QVERIFY(shownNames(m_view->table()).contains(QStringLiteral("Ada Lindqvist")));
    // Also restores the order that the remaining tests expect.
    display->actions().at(1)->trigger();
    QCOMPARE(ContactModel::displayOrder(), 2);
    showDeviceContacts();
    QVERIFY(shownNames(m_view->table()).contains(QStringLiteral("Lindqvist Ada")));
    ProductType = kept;
}

// The buttons exist but stay out of sight, so the slots are called directly. Entering and leaving
// the edit page must bring back the same detail rows.
void tst_ContactView::editButtonsStayHidden()
{
    showDeviceContacts();
    for (const char* name : {"btnContactAdd", "btnDetailEdit", "btnDone"}) {
        auto* button = m_view->findChild<QToolButton*>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY(!button->isVisible());
    }
    // Through its own way in, the edit page comes up empty and nothing is saved.
    const QStringList before = m_view->detail()->rowTexts();
    m_view->onBtnDetailEditClicked();
    QVERIFY(m_view->detail()->isEditMode());
    QVERIFY(m_view->detail()->editFrame());
    m_view->onBtnDoneClicked();
    QVERIFY(!m_view->detail()->isEditMode());
    QCOMPARE(m_view->detail()->rowTexts(), before);
}

// Backs up the phone, clears the page and shows the backup without any device: same names in the
// same order, same details, same photo. A folder that holds no backup, or no reader, must give
// false, with the table left empty.
void tst_ContactView::backupShownAgain()
{
    showDeviceContacts();
    const QStringList before = shownNames(m_view->table());
    const QStringList results =
            m_phoneData->backupDevice(m_phone->iPod(), m_phone->name(), m_out.path(), false, true, false, nullptr);
    // Checked before the entries are used. The first one is the folder of the backup, which is
    // passed on to showContacts().
    QCOMPARE(results.size(), 4);
    QCOMPARE(results.value(2), QStringLiteral("C-O-N-T-A-C-T"));
    // The device's rows go first, so the names found afterwards can only come from the backup.
    m_commands->clearPage();
    QVERIFY(m_commands->showContacts(nullptr, nullptr, m_phoneData->backupReader(), results[0]));
    QVERIFY(m_view->showsBackup());
    QCOMPARE(shownNames(m_view->table()), before);
    QCOMPARE(m_view->backupName(), results[0].section(QLatin1Char('/'), -1));
    // Details and photos come from the backup as they came from the device.
    QTableView* table = m_view->table();
    table->setCurrentIndex(table->model()->index(rowOf(table, QStringLiteral("Lindqvist Ada")), 1));
    QVERIFY(m_view->detail()->rowTexts().contains(QStringLiteral("mobile|+1 555 0100|TopLeft")));
    bool found = false;
    // Column 0 this time, since the id is stored there; the selection above uses the name in
    // column 1.
    const QModelIndex ada = table->model()->index(rowOf(table, QStringLiteral("Lindqvist Ada")), 0);
    m_view->contactPhoto(int(ada.data(ContactModel::ContactIdRole).toLongLong()), true, &found);
    QVERIFY(found);
    ReviewShots::shoot(m_page.get(), QStringLiteral("contacts-backup-selected"));
    m_commands->clearPage();
    QVERIFY(!m_view->showsBackup());
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(!m_commands->showContacts(nullptr, nullptr, m_phoneData->backupReader(),
                                      m_out.filePath(QStringLiteral("Contacts/none"))));
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(!m_commands->showContacts(nullptr, nullptr, nullptr, m_out.path()));
}

// The name is what follows the last separator, of either style. A separator at the very start is
// not cut off: "/phone" stays "/phone", while "/home/u/Contacts/phone 2026" gives "phone 2026".
void tst_ContactView::backupName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addRow("slashes") << "/home/u/Contacts/phone 2026"
                             << "phone 2026";
    QTest::addRow("backslashes") << "C:\\Backups\\Contacts\\phone"
                                 << "phone";
    QTest::addRow("no separator") << "phone"
                                  << "phone";
    QTest::addRow("root only") << "/phone"
                               << "/phone";
}

void tst_ContactView::backupName()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(ContactView::backupNameOf(folder), name);
}

// The page must hold on to the contacts' data by itself. After the device object is gone, even a
// contact that was not selected before can still be opened, and Ada's rows read the same as
// earlier; only clearPage() lets the data go.
void tst_ContactView::deviceLeavingWhileShown()
{
    showDeviceContacts();
    QTableView* table = m_view->table();
    table->setCurrentIndex(table->model()->index(rowOf(table, QStringLiteral("Lindqvist Ada")), 1));
    ReviewShots::shoot(m_page.get(), QStringLiteral("contacts-selected"));
    const QStringList rows = m_view->detail()->rowTexts();
    // Turns null when the device object is destroyed, which happens some time after unplug()
    // returns and is therefore polled.
    const QPointer<AppleDevice> phone = m_phone;
    QVERIFY(unplug(QStringLiteral("phone")));
    QTRY_VERIFY_WITH_TIMEOUT(!phone, 20000);
    // The object is gone, so the plain pointer is reset to keep it from being used.
    m_phone = nullptr;
    // What is shown stays readable until the page lets it go.
    QCOMPARE(table->model()->rowCount(), 12);
    table->setCurrentIndex(table->model()->index(rowOf(table, QStringLiteral("Moreau Bruno")), 1));
    QVERIFY(!m_view->detail()->rowTexts().isEmpty());
    table->setCurrentIndex(table->model()->index(rowOf(table, QStringLiteral("Lindqvist Ada")), 1));
    QCOMPARE(m_view->detail()->rowTexts(), rows);
    // The context menu open over the rows goes with them.
    QMenu* menu = m_view->createMetaViewContextMenu();
    // popup() returns at once, whereas exec() would block here and the page could not be cleared
    // under the open menu.
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    m_commands->clearPage();
    QCOMPARE(table->model()->rowCount(), 0);
    // The menu acts on the rows, so it must close in the same call that removes them.
    QVERIFY(!menu->isVisible());
}

int main(int argc, char** argv)
{
    // As in the model test, this comes before the application object. The test object is made
    // after the application and so is destroyed before it.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ContactView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ContactView.moc"
