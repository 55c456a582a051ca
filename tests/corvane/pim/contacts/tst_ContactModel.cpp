// The contact list model: names and their fallbacks, sort keys, the filter, check states,
// loads of plain records and of device contact objects, and the restore mark.
#include "../records/FakeContactEntry.h"

#include "pim/contacts/ContactModel.h"

#include <transfer/PimRecords.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>

#include <deque>

namespace {

// Plain contact records built by hand, as the library lays them out.
struct Records
{
    // The records are chained by raw pointers, so the containers must not move what they hold. A
    // deque keeps its elements in place when one is added at the end; a vector would leave
    // dangling links as it grows. The whole struct has to outlive a model loaded from it.
    ContactListData root{};
    std::deque<ContactRecord> records;
    std::deque<ContactNode> nodes;
    std::deque<ContactProperty> properties;
    std::deque<ContactPropertyNode> propertyNodes;
    std::deque<QByteArray> texts;

    // Null stays null, which is an absent field, while "" becomes a present but empty one. The
    // name rules treat the two differently.
    char* text(const char* s)
    {
        if (!s)
            return nullptr;
        texts.emplace_back(s);
        return texts.back().data();
    }
    // Appends a contact at the end of the chain, so source row n belongs to the n-th call. The
    // returned node is what property() needs.
    ContactNode* add(int id, const char* first, const char* last, const char* middle = nullptr)
    {
        ContactRecord& r = records.emplace_back();
        r.id = id;
        r.firstName = text(first);
        r.lastName = text(last);
        r.middleName = text(middle);
        ContactNode& n = nodes.emplace_back();
        n.record = &r;
        // Walking a pointer to the link, not to the node, makes the first contact no special case:
        // with an empty list the loop does not run and root.first itself is set.
        ContactNode** tail = &root.first;
        while (*tail)
            tail = &(*tail)->next;
        *tail = &n;
        return &n;
    }
    // Appends to the contact's own chain in the same way, so the properties keep the order of the
    // calls.
    void property(ContactNode* n, int type, const char* value)
    {
        ContactProperty& p = properties.emplace_back();
        p.type = type;
        p.value = text(value);
        ContactPropertyNode& pn = propertyNodes.emplace_back();
        pn.property = &p;
        ContactPropertyNode** tail = &n->firstProperty;
        while (*tail)
            tail = &(*tail)->next;
        *tail = &pn;
    }
};

// Stands in for a language file by turning each text of the ContactModel context into capitals,
// which makes a retranslated string easy to tell from the source text.
class Capitals : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty. It has to say otherwise here to be
    // treated as a real translation.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The null string for other contexts means "no translation", so those texts stay as they
        // are.
        return qstrcmp(context, "ContactModel") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }
};

// Reads through the proxy, so the names come filtered and in sorted order, unlike the rows of
// sourceModel().
QStringList shownNames(ContactModel& model)
{
    QStringList out;
    for (int row = 0; row < model.proxyModel()->rowCount(); ++row)
        out.append(model.proxyModel()->index(row, 1).data().toString());
    return out;
}

} // namespace

// Rows are checked in two orders here: sourceModel() keeps the order of the loaded list,
// proxyModel() shows what is left after filter and sort. The records or fake entries are declared
// before the model in each test, and so are destroyed after it, since the rows refer to them.
class tst_ContactModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void orderStartsAtTwo();
    void recordNames_data();
    void recordNames();
    void entryNamesFallBack();
    void noNameIsRetranslated();
    void sameListAgainIsReloaded();
    void filterLimitsCheckAll();
    void sortKeyOfRecordWithoutLastName();
    void restoreMarkAndCheckedIndexes();
};

// Both orders are static and shared by all models of the process. They are put back to 2 before
// each test because some tests change them.
void tst_ContactModel::init()
{
    ContactModel::setDisplayOrder(2);
    ContactModel::setSortOrder(2);
}

void tst_ContactModel::orderStartsAtTwo()
{
    QCOMPARE(ContactModel::displayOrder(), 2);
    // The setters return whether the value changed, so setting the order already in force gives
    // false.
    QVERIFY(!ContactModel::setDisplayOrder(2));
    QVERIFY(ContactModel::setDisplayOrder(1));
    QCOMPARE(ContactModel::displayOrder(), 1);
    QVERIFY(!ContactModel::setSortOrder(2));
}

void tst_ContactModel::recordNames_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArrayList>("parts"); // prefix, first, middle, last, suffix; "-" = absent
    QTest::addColumn<QString>("name");
    QTest::addRow("last only, middle empty") << 2 << QByteArrayList{"-", "-", "", "Lee", "-"} << QStringLiteral("Lee");
    // The empty middle name still counts as a part, so its two separators both remain: "Ann",
    // nothing and "Lee" join to "Ann  Lee" with two spaces. In the row above, with only a last
    // name before it, an empty middle name leaves no trailing space.
    QTest::addRow("first and last, order 1")
            << 1 << QByteArrayList{"-", "Ann", "", "Lee", "-"} << QStringLiteral("Ann  Lee");
    // With all five parts present the orders differ only in where the last name goes: before the
    // first name in order 2, after the middle name in order 1. Prefix and suffix keep the ends.
    QTest::addRow("order 2") << 2 << QByteArrayList{"Dr.", "Ann", "Maria", "Lee", "Jr."}
                             << QStringLiteral("Dr. Lee Ann Maria Jr.");
    QTest::addRow("order 1") << 1 << QByteArrayList{"Dr.", "Ann", "Maria", "Lee", "Jr."}
                             << QStringLiteral("Dr. Ann Maria Lee Jr.");
    QTest::addRow("nothing") << 2 << QByteArrayList{"-", "-", "-", "-", "-"} << QString();
}

void tst_ContactModel::recordNames()
{
    QFETCH(int, order);
    QFETCH(QByteArrayList, parts);
    QFETCH(QString, name);
    ContactModel::setDisplayOrder(order);
    ContactRecord r{};
    // The array follows the order of the parts column, so one loop fills all the fields. The
    // pointers lead into parts, which lives until the test ends.
    char** fields[] = {&r.prefix, &r.firstName, &r.middleName, &r.lastName, &r.suffix};
    for (int i = 0; i < 5; ++i)
        *fields[i] = parts[i] == "-" ? nullptr : parts[i].data();
    QCOMPARE(ContactModel::recordDisplayName(&r), name);
    QCOMPARE(ContactModel::recordDisplayName(nullptr), QString());
}

// The shown name falls back step by step: name parts, then e-mail, then phone number, then "No
// Name". The second entry has both an address and a number to prove that the address wins, and
// both kinds carry blanks that must be trimmed.
void tst_ContactModel::entryNamesFallBack()
{
    FakeContactEntry named, mailOnly, phoneOnly, nothing;
    named.first = "Ann";
    named.hasFirst = true;
    named.suffixText = "Jr.";
    named.hasSuffix = true;
    named.entryId = 1;
    mailOnly.emails = {{"", "_$!<Work>!$_", " work@x "}};
    mailOnly.phones = {{"", "_$!<Mobile>!$_", "123"}};
    mailOnly.entryId = 2;
    phoneOnly.phones = {{"", "_$!<Home>!$_", "  +1 555 0100  "}};
    phoneOnly.entryId = 3;
    nothing.entryId = 4;
    // Built from the last node to the first, because each one needs the address of its successor.
    ContactEntryNode n4{&nothing, nullptr}, n3{&phoneOnly, &n4}, n2{&mailOnly, &n3}, n1{&named, &n2};
    ContactModel model;
    QAbstractItemModelTester tester(model.proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &ContactModel::modelSourceChanged);
    model.loadContactList(&n1);
    // One signal for the whole load, not one per row.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.sourceKind(), int(ContactModel::FromEntries));
    QVERIFY(!model.contactData());
    QCOMPARE(model.contactCount(), 4);
    QStandardItemModel* rows = model.sourceModel();
    QCOMPARE(rows->item(0, 1)->text(), QStringLiteral("Ann Jr."));
    QCOMPARE(rows->item(1, 1)->text(), QStringLiteral("work@x"));
    QCOMPARE(rows->item(2, 1)->text(), QStringLiteral("+1 555 0100"));
    QCOMPARE(rows->item(3, 1)->text(), QStringLiteral("No Name"));
    QCOMPARE(rows->item(3, 1)->data(ContactModel::ContactNoNameRole).toInt(), 1);
    QCOMPARE(rows->item(2, 0)->data(ContactModel::ContactIdRole).toLongLong(), 3);
    // The row keeps the entry's address as a number, so the entry must stay alive for as long as
    // the row is used.
    QCOMPARE(rows->item(0, 0)->data(ContactModel::ContactPointerRole).toULongLong(), qulonglong(quintptr(&named)));
    QCOMPARE(rows->item(0, 0)->checkState(), Qt::Checked);
}

// The placeholder is stored in three places: the text, the sort key and the filter text. All must
// change with the language, or the row would sort and be found under the old word. A row named by
// its phone number has nothing to translate and must stay.
void tst_ContactModel::noNameIsRetranslated()
{
    Records data;
    data.add(1, nullptr, nullptr);
    data.property(data.add(2, nullptr, nullptr), ContactPropertyPhone, " 0170 555 ");
    ContactModel model;
    model.loadContactData(&data.root);
    QCOMPARE(model.sourceModel()->item(1, 1)->text(), QStringLiteral("0170 555"));
    Capitals capitals;
    QCoreApplication::installTranslator(&capitals);
    model.retranslate();
    QStandardItem* item = model.sourceModel()->item(0, 1);
    QCOMPARE(item->text(), QStringLiteral("NO NAME"));
    QCOMPARE(item->data(ContactModel::ContactSortKeyRole).toString(), QStringLiteral("NO NAME"));
    QCOMPARE(item->data(ContactModel::ContactFilterRole).toString(), QStringLiteral("NO NAME"));
    QCOMPARE(model.sourceModel()->item(1, 1)->text(), QStringLiteral("0170 555"));
    QCoreApplication::removeTranslator(&capitals);
}

// A load counts as a repeat when the root pointer is the same as the last one, whatever the
// records hold. Only the second load of the first list emits reLoadData; the other list does not.
void tst_ContactModel::sameListAgainIsReloaded()
{
    Records first, second;
    first.add(1, "Ann", "Lee");
    second.add(1, "Bo", "Ek");
    ContactModel model;
    QSignalSpy reload(&model, &ContactModel::reLoadData);
    // Emitted after the rows were cleared, before the new ones come.
    int rowsWhenReloaded = -1;
    // The direct connection runs the lambda in the middle of the load, which is how it can see the
    // cleared rows. The start value -1 would show that it had never run.
    connect(
            &model, &ContactModel::reLoadData, this, [&] { rowsWhenReloaded = model.sourceModel()->rowCount(); },
            Qt::DirectConnection);
    model.loadContactData(&first.root);
    QCOMPARE(reload.count(), 0);
    model.loadContactData(&first.root);
    QCOMPARE(reload.count(), 1);
    QCOMPARE(rowsWhenReloaded, 0);
    model.loadContactData(&second.root);
    QCOMPARE(reload.count(), 1);
    QCOMPARE(model.contactData(), &second.root);
    QCOMPARE(model.sourceKind(), int(ContactModel::FromRecords));
}

// Setting all check states reaches only the rows the filter shows. "ANN" matches Anna and Anneli
// in any case, so two rows are checked and Bert stays unchecked after the filter is lifted, which
// is also why there is still something to check.
void tst_ContactModel::filterLimitsCheckAll()
{
    Records data;
    data.add(1, "Anna", "Berg");
    data.add(2, "Bert", "Ahl");
    data.add(3, "Anneli", "Ek");
    ContactModel model;
    QAbstractItemModelTester tester(model.proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.loadContactData(&data.root);
    model.setAllCheckState(Qt::Unchecked);
    QVERIFY(!model.hasChecked());
    QVERIFY(model.setContactFilter(QStringLiteral("ANN")));
    QCOMPARE(model.contactCount(), 2);
    model.setAllCheckState(Qt::Checked);
    model.setContactFilter(QString());
    QCOMPARE(model.checkedCount(), 2);
    QCOMPARE(model.sourceModel()->item(1, 0)->checkState(), Qt::Unchecked); // hidden by the filter
    QVERIFY(model.canCheckAll());
}

// The key is the last name, or the shown name when there is none: "Zed" against "Young". Sorting
// the proxy then puts the second source row first.
void tst_ContactModel::sortKeyOfRecordWithoutLastName()
{
    Records data;
    data.add(1, "Zed", nullptr);
    data.add(2, "Amy", "Young");
    ContactModel model;
    model.loadContactData(&data.root);
    QCOMPARE(model.sourceModel()->item(0, 1)->data(ContactModel::ContactSortKeyRole).toString(), QStringLiteral("Zed"));
    QCOMPARE(model.sourceModel()->item(1, 1)->data(ContactModel::ContactSortKeyRole).toString(),
             QStringLiteral("Young"));
    model.proxyModel()->sort(1, Qt::AscendingOrder);
    QCOMPARE(shownNames(model), QStringList({QStringLiteral("Young Amy"), QStringLiteral("Zed")}));
}

void tst_ContactModel::restoreMarkAndCheckedIndexes()
{
    Records data;
    data.add(1, "Ann", "Lee");
    data.add(2, "Bo", "Ek");
    ContactModel model;
    model.loadContactData(&data.root);
    // The mark is written into the caller's records, not into the rows, so it is visible to
    // whoever owns the list.
    model.markAllForRestore();
    QCOMPARE(data.records[0].restoreMark, 1);
    QCOMPARE(data.records[1].restoreMark, 1);
    // Checked indexes are source indexes of column 0.
    const QModelIndexList checked = model.checkedIndexes();
    // These indexes must not be mapped through the proxy again; they already belong to the source
    // model.
    QCOMPARE(checked.size(), 2);
    QCOMPARE(checked.first().model(), model.sourceModel());
    QCOMPARE(checked.first().column(), 0);
    // A partially checked row counts as checked.
    model.sourceModel()->item(0, 0)->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(model.checkedCount(), 2);
    // Clearing drops the rows but keeps the root pointer, so contactData() can be set while
    // contactCount() is 0.
    model.clear();
    QCOMPARE(model.contactCount(), 0);
    QCOMPARE(model.contactData(), &data.root); // kept by a clear
    QVERIFY(!model.currentItem());
}

// Only a core application is created, so nothing in these tests may make a widget or a pixmap.
QTEST_GUILESS_MAIN(tst_ContactModel)
#include "tst_ContactModel.moc"
