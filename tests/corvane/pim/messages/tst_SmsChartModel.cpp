#include "pim/messages/SmsChartModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

class tst_SmsChartModel : public QObject
{
    Q_OBJECT

private slots:
    void pendingRowsArriveInOneStep();
    void proxyKeepsOnlyMedia();
    void selectionHasOneIndexPerRow();
    void unusedPendingItemsAreFreed();

private:
    static QStandardItem* chatItem(const QString& mediaClass)
    {
        auto* item = new QStandardItem;
        item->setData(mediaClass, Qt::UserRole + 11);
        return item;
    }
};

void tst_SmsChartModel::pendingRowsArriveInOneStep()
{
    SmsChartModel model;
    QAbstractItemModelTester tester(model.sourceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(model.sourceModel(), &QAbstractItemModel::rowsInserted);
    model.appendPending(chatItem(QString())); // a date row
    model.countDateRow();
    model.appendPending(chatItem(QStringLiteral("text")));
    model.appendPending(chatItem(QStringLiteral("image")));
    QCOMPARE(model.sourceModel()->rowCount(), 0);
    model.loadListData();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.sourceModel()->rowCount(), 3);
    QCOMPARE(model.messageRowCount(), 2);
    model.loadListData(); // nothing pending: nothing happens
    QCOMPARE(inserted.count(), 1);

    QSignalSpy pre(&model, &SmsChartModel::modelSourcePreChanged);
    model.clear();
    QCOMPARE(pre.count(), 1);
    QCOMPARE(model.sourceModel()->rowCount(), 0);
    QCOMPARE(model.messageRowCount(), 0);
}

void tst_SmsChartModel::proxyKeepsOnlyMedia()
{
    SmsChartModel model;
    QAbstractItemModelTester tester(model.proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const char* kind : {"text", "media", "image", "media"})
        model.appendPending(chatItem(QString::fromLatin1(kind)));
    model.loadListData();
    QCOMPARE(model.proxyRowCount(), 2);
    QCOMPARE(model.mapToSource(model.proxyModel()->index(1, 0)).row(), 3);
    QCOMPARE(model.mapFromSource(model.sourceModel()->index(1, 0)).row(), 0);
    QVERIFY(!model.mapFromSource(model.sourceModel()->index(0, 0)).isValid());
}

void tst_SmsChartModel::selectionHasOneIndexPerRow()
{
    SmsChartModel model;
    for (int i = 0; i < 3; ++i)
        model.appendPending(chatItem(QStringLiteral("text")));
    model.loadListData();
    QStandardItemModel* source = model.sourceModel();
    QSignalSpy changed(&model, &SmsChartModel::selectedItemChanged);
    QItemSelection selected;
    selected.select(source->index(0, 0), source->index(1, 0));
    model.onSelectionChanged(selected, QItemSelection());
    QCOMPARE(model.selectedIndexes().size(), 2);
    QItemSelection deselected(source->index(0, 0), source->index(0, 0));
    model.onSelectionChanged(QItemSelection(), deselected);
    QCOMPARE(model.selectedIndexes(), QList<QModelIndex>{source->index(1, 0)});
    QCOMPARE(changed.count(), 2);

    QSignalSpy current(&model, &SmsChartModel::currentItemChanged);
    model.onCurrentChanged(source->index(2, 0), QModelIndex());
    QCOMPARE(current.count(), 1);
}

void tst_SmsChartModel::unusedPendingItemsAreFreed()
{
    // Items handed over but never inserted die with the model (leak checker run).
    SmsChartModel model;
    model.appendPending(chatItem(QStringLiteral("text")));
    model.clear(); // pending items are left as they are
    model.loadListData();
    QCOMPARE(model.sourceModel()->rowCount(), 1);
    model.appendPending(chatItem(QStringLiteral("media")));
}

QTEST_GUILESS_MAIN(tst_SmsChartModel)
#include "tst_SmsChartModel.moc"
