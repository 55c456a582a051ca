// The target device question: exactly one name ticked by real clicks on the check
// boxes, what OK and Cancel report, and the question the device controller asks over
// simulated devices (only with several other devices, without the current one, and
// without a device that leaves while it is open).

#include "DeviceTreeTestSupport.h"
#include "ReviewShots.h"
#include "ShellTestSupport.h"

#include "shell/dialogs/SelectDeviceDialog.h"

#include <OvResourceMgr.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace DeviceTreeTest;

namespace {

QTableView* table(SelectDeviceDialog* dialog) { return dialog->findChild<QTableView*>(QStringLiteral("tableView")); }

// Finds the button by its standard role and not by its text, which depends on the language.
QPushButton* button(SelectDeviceDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

// Clicks the check box of the row as a user does.
void clickTick(SelectDeviceDialog* dialog, int row)
{
    // Item views take mouse input on their viewport, and visualRect gives viewport coordinates.
    // The dialog has to be shown first, otherwise the cells have no reliable geometry.
    QTableView* view = table(dialog);
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Draws the ticks as one character per row, so one comparison covers both which rows are ticked
// and how many. With three rows and only the middle one ticked it returns "-x-".
QString ticked(SelectDeviceDialog* dialog)
{
    QString out;
    const QAbstractItemModel* model = table(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out += model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? QLatin1Char('x')
                                                                                    : QLatin1Char('-');
    return out;
}

} // namespace

// The device tests build on each other and run in the order declared: two devices are plugged in
// at the start, chosenDeviceIsTheTarget adds the third, and deviceLeavingWhileAsked pulls that one
// out again. The dialog tests before them use plain names and no device.
class tst_SelectDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rowsAndTexts();
    void singleTick_data();
    void singleTick();
    void cancelReportsNothing();
    void languageChangeKeepsThePrompt();

    void oneOtherDeviceNeedsNoQuestion();
    void chosenDeviceIsTheTarget();
    void deviceLeavingWhileAsked();

private:
    // Runs the controller's question and answers it with answer once it is open.
    QList<AppleDevice*> askAndAnswer(const std::function<void(SelectDeviceDialog*)>& answer);

    StubHttpServer m_server;
    AppleDevice* m_first = nullptr;
    AppleDevice* m_second = nullptr;
    // Stays null until chosenDeviceIsTheTarget has plugged it in.
    AppleDevice* m_third = nullptr;
};

void tst_SelectDeviceDialog::initTestCase()
{
    showEverything();
    QVERIFY(startEngine(m_server));
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    ReviewShots::applySkin();
    QVERIFY(makeDevice(QStringLiteral("first"), QStringLiteral("iphone"), QStringLiteral("First Phone"), 0));
    QVERIFY(makeDevice(QStringLiteral("second"), QStringLiteral("classic"), QStringLiteral("Classic"), 0));
    // With two devices, whichever is current leaves exactly one other, which is the case that
    // needs no question.
    m_first = plug(QStringLiteral("first"), QStringLiteral("First Phone"));
    QVERIFY(m_first);
    m_second = plug(QStringLiteral("second"), QStringLiteral("Classic"));
    QVERIFY(m_second);
}

void tst_SelectDeviceDialog::cleanupTestCase() { DeviceModel::destroyInstance(); }

void tst_SelectDeviceDialog::rowsAndTexts()
{
    SelectDeviceDialog dialog;
    QList<int> result;
    // The dialog reports through this pointer: the list receives the positions of the chosen names
    // on OK and stays empty otherwise.
    dialog.setDevices({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, &result);
    QCOMPARE(dialog.size(), QSize(274, 253));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblText"))->text(),
             QStringLiteral("Please select one target device you want to transfer files to:"));
    const QAbstractItemModel* model = table(&dialog)->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("List Name"));
    for (int row = 0; row < 3; ++row) {
        // The first column carries only the check box; the name is in the second.
        QCOMPARE(model->index(row, 0).data().toString(), QString());
        QVERIFY(model->flags(model->index(row, 0)) & Qt::ItemIsUserCheckable);
        // Each name also carries its position in the list passed in, so "Gamma" holds 2. Positions
        // of this kind are what the dialog reports.
        QCOMPARE(model->index(row, 1).data(Qt::UserRole + 1).toInt(), row);
    }
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("Gamma"));
    QCOMPARE(ticked(&dialog), QStringLiteral("---"));
    // Row 0 is highlighted, which is not a choice: OK waits for a tick.
    QVERIFY(table(&dialog)->selectionModel()->isRowSelected(0, QModelIndex()));
    QVERIFY(!button(&dialog, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!table(&dialog)->showGrid());
    QVERIFY(table(&dialog)->horizontalHeader()->isHidden());
    QVERIFY(table(&dialog)->verticalHeader()->isHidden());
}

void tst_SelectDeviceDialog::singleTick_data()
{
    // The clicks are made in order, then the highlight row is selected, where -1 leaves the
    // selection alone. The last two columns are the expected ticks and the expected report.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<QList<int>>("reported");
    QTest::addRow("first, then second") << QList<int>{0, 1} << -1 << QStringLiteral("-x-") << QList<int>{1};
    // An ordinary check box would be cleared by the second click. Here the tick can move but not
    // be taken back, as with radio buttons.
    QTest::addRow("the ticked box again stays ticked")
            << QList<int>{2, 2} << -1 << QStringLiteral("--x") << QList<int>{2};
    QTest::addRow("a highlighted row is not reported") << QList<int>{0} << 2 << QStringLiteral("x--") << QList<int>{0};
    // The ticks go from "-x-" to "x--" to "--x" and back to "x--", so every click has to clear the
    // row ticked before it.
    QTest::addRow("back and forth") << QList<int>{1, 0, 2, 0} << -1 << QStringLiteral("x--") << QList<int>{0};
    QTest::addRow("no tick: OK cannot be clicked") << QList<int>{} << 1 << QStringLiteral("---") << QList<int>{};
}

void tst_SelectDeviceDialog::singleTick()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, highlight);
    QFETCH(QString, ticks);
    QFETCH(QList<int>, reported);
    SelectDeviceDialog dialog;
    QList<int> result;
    dialog.setDevices({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}, &result);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int row : std::as_const(clicks))
        clickTick(&dialog, row);
    // Done after the clicks, since a click can move the selection too. selectRow changes the
    // highlight alone and must leave ticks and report as they are.
    if (highlight >= 0)
        table(&dialog)->selectRow(highlight);
    QCOMPARE(ticked(&dialog), ticks);
    QPushButton* ok = button(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(ok->isEnabled(), !reported.isEmpty());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // A disabled button ignores the click, so in the row without a tick the result stays empty and
    // accepted is not sent.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(result, reported);
    QCOMPARE(accepted.count() > 0, !reported.isEmpty());
}

void tst_SelectDeviceDialog::cancelReportsNothing()
{
    SelectDeviceDialog dialog;
    QList<int> result;
    dialog.setDevices({QStringLiteral("Alpha"), QStringLiteral("Beta")}, &result);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Ticked first, so that Cancel has a choice to discard; without it the empty result would
    // prove nothing.
    clickTick(&dialog, 1);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(button(&dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(result.isEmpty());
}

void tst_SelectDeviceDialog::languageChangeKeepsThePrompt()
{
    SelectDeviceDialog dialog;
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblText"));
    // Emptied so that the text can only come back through the language change. The title is set by
    // hand and has to survive the same event.
    label->clear();
    dialog.setWindowTitle(QStringLiteral("Select Target Device"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(label->text(), QStringLiteral("Please select one target device you want to transfer files to:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Target Device"));
}

// selectTargetDevices does not return while its question is open, so the answer has to come from a
// timer running in the question's own event loop. If no question is asked, the function returns at
// once, the timer ends with this scope and answer is not called.
QList<AppleDevice*> tst_SelectDeviceDialog::askAndAnswer(const std::function<void(SelectDeviceDialog*)>& answer)
{
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        SelectDeviceDialog* dialog = ShellTestSupport::openContent<SelectDeviceDialog>();
        if (!dialog)
            return;
        // Stopped before answering, because an answer may run an event loop of its own, as
        // deviceLeavingWhileAsked does. The timer would then fire again and answer the same
        // question twice.
        poll.stop();
        answer(dialog);
    });
    poll.start();
    return DeviceModel::instance()->selectTargetDevices();
}

void tst_SelectDeviceDialog::oneOtherDeviceNeedsNoQuestion()
{
    DeviceModel* model = DeviceModel::instance();
    model->onDeviceItemSelected(model->indexOfDevice(m_first));
    QCOMPARE(model->currentDevice(), m_first);
    bool asked = false;
    // Rejecting here means that an unwanted question fails the test and does not leave it hanging.
    const QList<AppleDevice*> targets = askAndAnswer([&](SelectDeviceDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    QVERIFY(!asked);
    QCOMPARE(targets, QList<AppleDevice*>{m_second});
}

void tst_SelectDeviceDialog::chosenDeviceIsTheTarget()
{
    // The third device leaves two others beside the current one, the smallest number for which the
    // user is asked.
    QVERIFY(makeDevice(QStringLiteral("third"), QStringLiteral("ipad"), QStringLiteral("Tablet"), 0));
    m_third = plug(QStringLiteral("third"), QStringLiteral("Tablet"));
    QVERIFY(m_third);
    DeviceModel* model = DeviceModel::instance();
    model->onDeviceItemSelected(model->indexOfDevice(m_second));
    QStringList names;
    QString title;
    const QList<AppleDevice*> targets = askAndAnswer([&](SelectDeviceDialog* dialog) {
        // The dialog is the content of an outer window, and the title is taken from that window.
        title = dialog->window()->windowTitle();
        const QAbstractItemModel* rows = table(dialog)->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            names << rows->index(row, 1).data().toString();
        ReviewShots::shoot(dialog->window(), QStringLiteral("select-device-dialog"));
        // Row 1 is taken on purpose: row 0 is highlighted from the start, so a result based on the
        // highlight would be caught.
        clickTick(dialog, 1);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(title, QStringLiteral("Select Target Device"));
    // The current device is not among the targets; the others are listed in the order of the tree.
    QStringList expected;
    for (AppleDevice* device : model->appleDevices()) {
        if (device != m_second)
            expected << device->name();
    }
    QCOMPARE(names, expected);
    QCOMPARE(targets.size(), 1);
    // Ties the target to the tick: the name in row 1 of the question must be the name of the
    // device returned.
    QCOMPARE(targets.first()->name(), names.at(1));
}

void tst_SelectDeviceDialog::deviceLeavingWhileAsked()
{
    // Needs the tablet from the test before, still plugged in.
    QVERIFY(m_third && deviceNamed(QStringLiteral("Tablet")));
    DeviceModel* model = DeviceModel::instance();
    model->onDeviceItemSelected(model->indexOfDevice(m_first));
    // The starting values are wrong on purpose: if the question did not open, 0 rows and an
    // enabled OK would fail the checks at the end.
    int rowsBefore = 0;
    int rowsAfter = 0;
    bool okAfter = true;
    const QList<AppleDevice*> targets = askAndAnswer([&](SelectDeviceDialog* dialog) {
        // The same model is asked again after the unplugging, so the open dialog has to drop the
        // row in place.
        QAbstractItemModel* rows = table(dialog)->model();
        rowsBefore = rows->rowCount();
        // The tablet is ticked, then pulled out while the question is open.
        for (int row = 0; row < rows->rowCount(); ++row) {
            // Found by name, so the test does not depend on where the tablet stands in the list.
            if (rows->index(row, 1).data().toString() == QLatin1String("Tablet"))
                clickTick(dialog, row);
        }
        // Runs while the question is open. The wait below keeps processing events for up to 30
        // seconds so that the removal can reach the controller and the dialog; its result is
        // dropped because the last check repeats the condition.
        SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("third")});
        (void)QTest::qWaitFor([&] { return !deviceNamed(QStringLiteral("Tablet")); }, 30000);
        rowsAfter = rows->rowCount();
        okAfter = button(dialog, QDialogButtonBox::Ok)->isEnabled();
        // With OK disabled this is the way left to end the question, and it must give an empty
        // list.
        dialog->reject();
    });
    QCOMPARE(rowsBefore, 2);
    // One device is left, yet the open question does not turn it into the target by itself.
    QCOMPARE(rowsAfter, 1);
    // Its tick went with its row: there is nothing to accept.
    QVERIFY(!okAfter);
    QVERIFY(targets.isEmpty());
    QVERIFY(!deviceNamed(QStringLiteral("Tablet")));
}

int main(int argc, char** argv)
{
    // Called first, so the application object and the engine already start in the isolated
    // environment.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_SelectDeviceDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SelectDeviceDialog.moc"
