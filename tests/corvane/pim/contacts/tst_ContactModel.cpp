#include "pim/contacts/ContactModel.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

class tst_ContactModel : public QObject
{
    Q_OBJECT

private slots:
    void countsFollowTheFilter();
};

void tst_ContactModel::countsFollowTheFilter()
{
    ContactModel model;
    QAbstractItemModelTester tester(model.proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.contactCount(), 0);
    QVERIFY(model.checkedIndexes().isEmpty());
    QCOMPARE(model.sourceModel()->columnCount(), 2);

    const struct
    {
        const char* name;
        Qt::CheckState state;
    } rows[] = {{"Anna Berg", Qt::Checked}, {"Bert Ahl", Qt::Unchecked}, {"Anneli Ek", Qt::Checked}};
    for (const auto& row : rows) {
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(row.state);
        auto* name = new QStandardItem(QString::fromLatin1(row.name));
        name->setData(QString::fromLatin1(row.name), ContactModel::ContactFilterRole);
        name->setData(QString::fromLatin1(row.name), ContactModel::ContactSortKeyRole);
        model.sourceModel()->appendRow({check, name});
    }
    QCOMPARE(model.contactCount(), 3);
    QCOMPARE(model.checkedCount(), 2);

    model.proxyModel()->setFilterFixedString(QStringLiteral("ANN"));
    QCOMPARE(model.contactCount(), 2);
    const QModelIndexList checked = model.checkedIndexes();
    QCOMPARE(checked.size(), 2);
    // Source indexes, so the callers reach the row's data directly.
    QCOMPARE(checked.first().model(), model.sourceModel());
}

QTEST_GUILESS_MAIN(tst_ContactModel)
#include "tst_ContactModel.moc"
