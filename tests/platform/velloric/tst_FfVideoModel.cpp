#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QWidget>

class tst_FfVideoModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModel();
    void checkStates_data();
    void checkStates();
    void convertList();
    void convertListStops_data();
    void convertListStops();
    void profilesDecideConvertable();
    void playSteps();

private:
    // A file item and a disc item with two titles; the model takes both.
    static void fill(FfVideoModel& model);
    // Closes the message box the model shows over the parent.
    static void closeMessageBoxes();
};

void tst_FfVideoModel::fill(FfVideoModel& model)
{
    model.appendItem(new FfVideoModelItem(QStringLiteral("/media/clip.mp4"), 12.5));
    auto* disc = new FfVideoModelItem(QStringLiteral("/media/DVD"), 0.0);
    disc->appendChild(new FfVideoModelItem(QStringLiteral("/media/DVD/title1"), 100.0));
    disc->appendChild(new FfVideoModelItem(QStringLiteral("/media/DVD/title2"), 50.0));
    model.appendItem(disc);
}

void tst_FfVideoModel::closeMessageBoxes()
{
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QMessageBox"))
                widget->close();
        }
    });
}

void tst_FfVideoModel::emptyModel()
{
    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.canPerformConvert());
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Checked));
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Unchecked));
}

void tst_FfVideoModel::checkStates_data()
{
    QTest::addColumn<int>("firstState");
    QTest::addColumn<int>("secondState");
    QTest::addColumn<bool>("allChecked");
    QTest::addColumn<bool>("allUnchecked");
    QTest::addColumn<bool>("canConvert");
    QTest::addRow("both checked") << 2 << 2 << true << false << true;
    QTest::addRow("one checked") << 2 << 0 << false << false << true;
    QTest::addRow("none checked") << 0 << 0 << false << true << false;
}

void tst_FfVideoModel::checkStates()
{
    QFETCH(int, firstState);
    QFETCH(int, secondState);
    QFETCH(bool, allChecked);
    QFETCH(bool, allUnchecked);
    QFETCH(bool, canConvert);

    FfVideoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 0), firstState, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(1, 0), secondState, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 2);
    // Titles of a disc have no check box of their own.
    QVERIFY(!model.setData(model.index(0, 0, model.index(1, 0)), 0, Qt::CheckStateRole));

    QCOMPARE(model.isAllFirstLevelItemStatus(Qt::Checked), allChecked);
    QCOMPARE(model.isAllFirstLevelItemStatus(Qt::Unchecked), allUnchecked);
    QCOMPARE(model.canPerformConvert(), canConvert);
}

void tst_FfVideoModel::convertList()
{
    FfVideoModel model;
    fill(model);
    QList<QModelIndex> items;
    double total = -1.0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, QStringLiteral("/out"), false));
    QCOMPARE(items.size(), 3);
    QCOMPARE(model.itemByModelIndex(items.at(0))->filePath(), QStringLiteral("/media/clip.mp4"));
    QCOMPARE(model.itemByModelIndex(items.at(2))->filePath(), QStringLiteral("/media/DVD/title2"));
    QCOMPARE(total, 162.5);
}

void tst_FfVideoModel::convertListStops_data()
{
    QTest::addColumn<bool>("uncheckAll");
    QTest::addColumn<QString>("folder");
    QTest::addRow("nothing checked") << true << QStringLiteral("/out");
    QTest::addRow("no output folder") << false << QString();
}

void tst_FfVideoModel::convertListStops()
{
    QFETCH(bool, uncheckAll);
    QFETCH(QString, folder);
    FfVideoModel model;
    fill(model);
    if (uncheckAll) {
        model.setData(model.index(0, 0), 0, Qt::CheckStateRole);
        model.setData(model.index(1, 0), 0, Qt::CheckStateRole);
    }
    QList<QModelIndex> items{QModelIndex()};
    double total = 7.0;
    closeMessageBoxes();
    QVERIFY(!model.createConvertItemList(items, total, nullptr, folder, false));
    QVERIFY(items.isEmpty());
    QCOMPARE(total, 0.0);
}

void tst_FfVideoModel::profilesDecideConvertable()
{
    FfVideoModel model;
    fill(model);
    QStandardItemModel profiles;
    profiles.appendRow(new QStandardItem(QStringLiteral("iPhone MP4")));

    closeMessageBoxes();
    QVERIFY(!model.isAllItemsConvertable(nullptr));

    model.itemByModelIndex(model.index(0, 0))->setProfileIndex(profiles.index(0, 0));
    // The disc is unchecked, so only the file needs a profile.
    model.setData(model.index(1, 0), 0, Qt::CheckStateRole);
    QVERIFY(model.isAllItemsConvertable(nullptr));
}

void tst_FfVideoModel::playSteps()
{
    FfVideoModel model;
    QSignalSpy next(&model, &FfVideoModel::selectNext2Play);
    QSignalSpy previous(&model, &FfVideoModel::selectPrevious2Play);
    model.playNext();
    model.playPrevious();
    model.playPrevious();
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 2);
}

QTEST_MAIN(tst_FfVideoModel)
#include "tst_FfVideoModel.moc"
