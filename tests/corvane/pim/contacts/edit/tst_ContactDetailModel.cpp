// The register of the edit form's lines: next free kinds, kind classes, the growing and
// dropping rules and where a line stands in its category.
#include "pim/contacts/edit/ContactDetailModel.h"

#include <QAbstractItemModelTester>
#include <QGridLayout>
#include <QStandardItemModel>
#include <QTest>

// Checks how the register numbers, classifies, places and looks up the lines of the edit form,
// with no form or widget rows involved. Each test builds its own empty ContactDetailModel, so no
// state passes from one test to the next. Tests that need rows fill the model through addRows(),
// which invents three handles per row, and then ask about a row by one of those handles. The rules
// that depend on a kind alone are asked of the class itself. Two tests also attach an item model
// tester to the row store before the first row goes in, so that the inserts are watched too.
class tst_ContactDetailModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with the function of the same name plus _data, and runs the test once
    // per row added there. Renaming one of a pair means renaming the other.
    void nextFreeKind_data();
    void nextFreeKind();
    void kindClass_data();
    void kindClass();
    void lineRules();
    void placeInCategory();
    void layouts();
};

namespace {

// Distinct addresses to stand for widgets.
const void* handle(int n) { return reinterpret_cast<const void*>(quintptr(0x1000 + 16 * n)); }

// Row i gets the handles 3i, 3i+1 and 3i+2 in columns 0, 1 and 2, so a test can work out any
// handle by hand: the third row holds handles 6, 7 and 8. Numbering restarts at 0 with each call,
// so a second call on the same model would repeat handles.
void addRows(ContactDetailModel& model, const QList<int>& kinds)
{
    int n = 0;
    for (int kind : kinds) {
        model.appendRow({handle(n), handle(n + 1), handle(n + 2)}, kind, QString());
        n += 3;
    }
}

} // namespace

// The model should hand out the lowest unused kind of the asked kind's category. With 1 and 3
// present the gap 2 comes before 4. Phones end at 10: with 1 to 10 all taken the answer stays 10,
// so a result can be a kind already in use.
void tst_ContactDetailModel::nextFreeKind_data()
{
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("expected");
    QTest::addRow("gap") << QList<int>{1, 3} << 1 << 2;
    QTest::addRow("1 to 9") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 1 << 10;
    QTest::addRow("all phones") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1 << 10;
    // Rows of another category do not count: a phone line leaves 101 free, and the asked kind
    // comes back as it is.
    QTest::addRow("no e-mail yet") << QList<int>{1} << 101 << 101;
    QTest::addRow("e-mails") << QList<int>{100} << 100 << 101;
    QTest::addRow("addresses") << QList<int>{400, 401} << 400 << 402;
}

void tst_ContactDetailModel::nextFreeKind()
{
    QFETCH(QList<int>, present);
    QFETCH(int, asked);
    QFETCH(int, expected);
    ContactDetailModel model;
    QAbstractItemModelTester tester(model.rowStore(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    addRows(model, present);
    QCOMPARE(model.nextFreeKind(asked), expected);
}

// The classes are not plain ranges of hundreds. 600 is alone in class 3 while 601 falls to 0, and
// 11 is still class 1 although the phone kinds handed out end at 10. The row name is the kind, so
// a failure tells which number broke.
void tst_ContactDetailModel::kindClass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    for (int kind : {400, 401, 402, 403})
        QTest::addRow("%d", kind) << kind << 2;
    QTest::addRow("600") << 600 << 3;
    for (int kind : {1, 11, 100, 103, 200, 201, 300, 304})
        QTest::addRow("%d", kind) << kind << 1;
    for (int kind : {500, 505, 601, 602, 900})
        QTest::addRow("%d", kind) << kind << 0;
}

void tst_ContactDetailModel::kindClass()
{
    QFETCH(int, kind);
    QFETCH(int, expected);
    QCOMPARE(ContactDetailModel::kindClass(kind), expected);
}

// Neighbouring kinds can differ: 400 may not grow a line by typing but 403 may. The growing and
// the dropping rule are separate functions, so a change to one needs its own check here.
void tst_ContactDetailModel::lineRules()
{
    QVERIFY(!ContactDetailModel::mayAddLine(400));
    QVERIFY(!ContactDetailModel::mayAddLine(900));
    QVERIFY(ContactDetailModel::mayAddLine(403));
    QVERIFY(ContactDetailModel::mayAddLine(1));
    QVERIFY(!ContactDetailModel::mayDropEmptyLine(500));
    QVERIFY(!ContactDetailModel::mayDropEmptyLine(901));
    QVERIFY(ContactDetailModel::mayDropEmptyLine(1));
    // Any kind of a category stands for the whole of it, and the list is fixed: asking with 2 on a
    // model without rows still gives 1 to 10. Kind 200 gives an empty list even though kindClass()
    // puts it in class 1, so callers must cope with no kinds.
    QCOMPARE(ContactDetailModel().categoryKinds(2), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QVERIFY(ContactDetailModel().categoryKinds(200).isEmpty());
}

// Positions are counted inside a category and not over the whole model. Handle 8 sits in model row
// 2, but the e-mail row between the phones is skipped, so its place is 1. The third column is the
// one that places a line; rowOfHandle() on the other hand finds a handle in any of the columns
// tried here.
void tst_ContactDetailModel::placeInCategory()
{
    ContactDetailModel model;
    QAbstractItemModelTester tester(model.rowStore(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Phone (handles 0-2), e-mail (3-5), phone (6-8).
    addRows(model, {1, 100, 2});
    QCOMPARE(model.indexInCategory(handle(2), 1), 0);
    QCOMPARE(model.indexInCategory(handle(8), 2), 1);
    QVERIFY(model.hasRowAfterInCategory(handle(2), 1));
    QVERIFY(!model.hasRowAfterInCategory(handle(8), 1));
    QVERIFY(!model.hasRowAfterInCategory(handle(5), 100));
    // A handle of the buttons' columns is not a line's place.
    QCOMPARE(model.indexInCategory(handle(0), 1), 2);
    QCOMPARE(model.indexInCategory(handle(1), 1), 2);
    QCOMPARE(model.rowOfHandle(handle(7)), 2);
    // The lookup goes from any handle of a row to the one in the asked column: from handle 8 in
    // column 2 back to handle 6 in column 0. An unknown handle gives null.
    QCOMPARE(model.handleAt(handle(8), 0), handle(6));
    QCOMPARE(model.rowOfHandle(handle(99)), -1);
    QVERIFY(!model.handleAt(handle(99), 0));
    // Only three handles make a row.
    model.appendRow({handle(50), handle(51)}, 1, QString());
    QCOMPARE(model.rowCount(), 3);
    // The second argument is the column the handle must stand in. Handle 2 is in column 2, so
    // asking for column 1 leaves all three rows, and only the next call removes one.
    model.removeRowOfHandle(handle(2), 1); // not in column 1
    QCOMPARE(model.rowCount(), 3);
    model.removeRowOfHandle(handle(2), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowOfHandle(handle(2)), -1);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// One layout is kept per category, not per kind. The layout set with kind 1 is found with 7, and
// setting another with 3 replaces it for 1 as well. A category with no layout set, and kind 0,
// give null.
void tst_ContactDetailModel::layouts()
{
    ContactDetailModel model;
    QGridLayout phones, other;
    model.setCategoryLayout(&phones, 1);
    QCOMPARE(model.categoryLayout(7), &phones);
    model.setCategoryLayout(&other, 3);
    QCOMPARE(model.categoryLayout(1), &other);
    QVERIFY(!model.categoryLayout(100));
    QVERIFY(!model.categoryLayout(0));
}

// The macro supplies main() with the application object. The moc include below it is needed
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(tst_ContactDetailModel)
#include "tst_ContactDetailModel.moc"
