// The progress record that the runner's engine callback makes of a task list, and the
// callback itself: what it counts, how it cuts percentages, and whom it tells.

#include "device/utils/SharedUtils.h"
#include "transfer/TaskProgressRecord.h"
#include "transfer/TransferProgressForm.h"

#include <transfer/TransferTask.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// A list with one item per status, named "item1", "item2", ...
struct StatusList
{
    // Status 3 stands for done, 6 for failed, 7 for running and 0 for not started, as the rows
    // below use them.
    explicit StatusList(const QList<int>& statuses)
    {
        // Points at the link to fill next, first head and then the next field of the newest node,
        // so the first node needs no case of its own.
        tasklist_st** tail = &head;
        int n = 0;
        for (int status : statuses) {
            tasklist_st* node = appendTaskNode(tail);
            // Just the first node gets this type, which lets the callback test see that the
            // success signal carries the type of the list's first task.
            node->type = n == 0 ? TaskPictureToDeviceAlbum : TaskFileToDevice;
            node->item->status = status;
            node->item->name = toWCharDup(QStringLiteral("item%1").arg(++n));
            tail = &node->next;
        }
    }
    ~StatusList() { freeTaskList(head); }
    // Counts from 0, so item(2) is the one named "item3". The end of the list is not checked: the
    // index must be below the number of statuses.
    taskitem_st* item(int index) const
    {
        tasklist_st* node = head;
        while (index-- > 0)
            node = node->next;
        return node->item;
    }
    tasklist_st* head = nullptr;
};

// The names are returned and the numbers are appended to the given list, so the caller has to pass
// in an empty one.
QStringList failedNames(const percent_st* record, QList<int>* numbers)
{
    QStringList names;
    for (const failednode_st* node = record->failedList; node; node = node->next) {
        names << QString::fromWCharArray(node->name);
        numbers->append(node->number);
    }
    return names;
}

} // namespace

class tst_TaskProgressRecord : public QObject
{
    Q_OBJECT

private slots:
    void countsTheList_data();
    void countsTheList();
    void cutsPercentages_data();
    void cutsPercentages();
    void callbackTellsOnlyItsRunner_data();
    void callbackTellsOnlyItsRunner();
};

void tst_TaskProgressRecord::countsTheList_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("done");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QString>("running");

    QTest::addRow("done, failed, running") << QList<int>{3, 6, 7} << 1 << QStringList{"item2"} << "item3";
    QTest::addRow("the last running item wins") << QList<int>{7, 0, 7, 0} << 0 << QStringList() << "item3";
    // Items 1 and 4 failed and must be numbered 1 and 2: the number is the place among the
    // failures and not the place in the list.
    QTest::addRow("failures numbered in list order")
            << QList<int>{6, 3, 0, 6, 3} << 2 << QStringList{"item1", "item4"} << QString();
    QTest::addRow("nothing started") << QList<int>{0, 0} << 0 << QStringList() << QString();
}

void tst_TaskProgressRecord::countsTheList()
{
    QFETCH(QList<int>, statuses);
    QFETCH(int, done);
    QFETCH(QStringList, failed);
    QFETCH(QString, running);

    StatusList list(statuses);
    // Two records of one run number the same failures the same way.
    for (int round = 0; round < 2; ++round) {
        percent_st* record = makeProgressRecord(list.head, nullptr, 10.0);
        QVERIFY(record);
        QCOMPARE(record->nodeCount, statuses.size());
        QCOMPARE(record->doneCount, done);
        QCOMPARE(record->failedCount, failed.size());
        // Declared inside the loop so that each round starts empty. A numbering carried over
        // between records would show in the second round, which has to begin at 1 again.
        QList<int> numbers;
        QCOMPARE(failedNames(record, &numbers), failed);
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], i + 1);
        QCOMPARE(record->runningName ? QString::fromWCharArray(record->runningName) : QString(), running);
        // Pointers into the items, not copies.
        if (!running.isEmpty())
            QCOMPARE(record->runningName, list.item(statuses.lastIndexOf(7))->name);
        // Freeing a record must leave the items' names alone, because the next round reads them
        // again.
        freeProgressRecord(record);
    }
}

void tst_TaskProgressRecord::cutsPercentages_data()
{
    QTest::addColumn<double>("overall");
    QTest::addColumn<double>("item");
    QTest::addColumn<int>("overallShown");
    QTest::addColumn<int>("itemShown");

    // The overall figure stops at 99 while the item's may reach 100, though both are given as
    // 100.0.
    QTest::addRow("100 shown as 99") << 100.0 << 100.0 << 99 << 100;
    // Fractions are dropped and not rounded: 99.9 gives 99 and 42.7 gives 42.
    QTest::addRow("99.9 cut") << 99.9 << 42.7 << 99 << 42;
    QTest::addRow("0.5 cut") << 0.5 << 0.5 << 0 << 0;
    // Dropping the fraction would leave -3 and -1, so negative values need a lower limit of 0 as
    // well.
    QTest::addRow("negative") << -3.0 << -1.0 << 0 << 0;
}

void tst_TaskProgressRecord::cutsPercentages()
{
    QFETCH(double, overall);
    QFETCH(double, item);
    QFETCH(int, overallShown);
    QFETCH(int, itemShown);

    StatusList list({7});
    // The item's figure is read from the item, whereas the overall one is passed as an argument.
    list.item(0)->progress = item;
    percent_st* record = makeProgressRecord(list.head, list.item(0), overall);
    QCOMPARE(record->overallPercent, overallShown);
    QCOMPARE(record->itemPercent, itemShown);
    freeProgressRecord(record);
    // Without a current item there is no item percentage.
    record = makeProgressRecord(list.head, nullptr, overall);
    QCOMPARE(record->itemPercent, 0);
    freeProgressRecord(record);
}

void tst_TaskProgressRecord::callbackTellsOnlyItsRunner_data()
{
    QTest::addColumn<int>("user"); // 0 none, 1 the runner, 2 a pointer that is no runner
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("failures");

    // Events 3 and 4 both report success and 6 reports failure, while 5 and 1 send a record and
    // nothing more. In all five cases exactly one record goes out.
    QTest::addRow("list ended (3)") << 1 << 3 << 0 << 1 << 1 << 0;
    QTest::addRow("list ended (4)") << 1 << 4 << 0 << 1 << 1 << 0;
    QTest::addRow("item ended (5)") << 1 << 5 << 0 << 1 << 0 << 0;
    QTest::addRow("progress (1)") << 1 << 1 << 0 << 1 << 0 << 0;
    QTest::addRow("task failed (6)") << 1 << 6 << 0 << 1 << 0 << 1;
    // With no runner to tell, the callback returns -1 and sends nothing, so no record is left for
    // anyone to free.
    QTest::addRow("no runner named") << 0 << 3 << -1 << 0 << 0 << 0;
    QTest::addRow("an unknown pointer") << 2 << 3 << -1 << 0 << 0 << 0;
}

void tst_TaskProgressRecord::callbackTellsOnlyItsRunner()
{
    QFETCH(int, user);
    QFETCH(int, event);
    QFETCH(int, result);
    QFETCH(int, records);
    QFETCH(int, successes);
    QFETCH(int, failures);

    TransferProgressForm runner(nullptr);
    // Taken off the runner's own slots, which would show a message box for a failure.
    disconnect(&runner, &TransferProgressForm::receiveProgress, &runner, nullptr);
    disconnect(&runner, &TransferProgressForm::receiveProgressSucess, &runner, nullptr);
    disconnect(&runner, &TransferProgressForm::receiveProgressFailed, &runner, nullptr);
    // The spies are the remaining receivers, so the records they catch belong to this test, which
    // frees them below.
    QSignalSpy progress(&runner, &TransferProgressForm::receiveProgress);
    QSignalSpy success(&runner, &TransferProgressForm::receiveProgressSucess);
    QSignalSpy failure(&runner, &TransferProgressForm::receiveProgressFailed);

    StatusList list({3, 6});
    // The address of a plain int: the callback has to recognise that it is no runner without using
    // it as one.
    int stranger = 0;
    callback_st info{};
    info.event = event;
    info.head = list.head;
    info.overallPercent = 50.0;
    info.user = user == 1 ? static_cast<void*>(&runner) : user == 2 ? static_cast<void*>(&stranger) : nullptr;

    QCOMPARE(TransferProgressForm::taskCallback(&info), result);
    QCOMPARE(progress.size(), records);
    QCOMPARE(success.size(), successes);
    QCOMPARE(failure.size(), failures);
    if (successes)
        QCOMPARE(success.first().first().toInt(), int(TaskPictureToDeviceAlbum));
    // as_const keeps the range loop from detaching the spy's list.
    for (const QList<QVariant>& sent : std::as_const(progress)) {
        auto* record = sent.first().value<percent_st*>();
        QCOMPARE(record->nodeCount, 2);
        QCOMPARE(record->overallPercent, 50);
        freeProgressRecord(record);
    }
    // A missing info structure counts as handled and gives 0, unlike a missing runner, which gives
    // -1.
    QCOMPARE(TransferProgressForm::taskCallback(nullptr), 0);
}

QTEST_MAIN(tst_TaskProgressRecord)
#include "tst_TaskProgressRecord.moc"
