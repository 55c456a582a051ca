// The repair pages on their own: the diagnosis's classification, texts and leave warnings,
// the progress texts of the scan and the rebuild, the dialog's guard against closing, and
// the result page's capacity legend on a simulated device.
#include "DeviceTestEnvironment.h"
#include "SimDeviceFixture.h"

#include "device/controller/DeviceModel.h"
#include "repair/pages/DRCheckResultFrame.h"
#include "repair/pages/DRRepairFrame.h"
#include "repair/pages/DRRepairResultFrame.h"
#include "repair/pages/DRScanFileFrame.h"
#include "repair/threads/DRRepairDBThread.h"
#include "repair/threads/DRScanFileThread.h"
#include "repair/wizard/DeviceRepair.h"
#include "repair/wizard/DeviceRepairFrame.h"

#include <transfer/Repair.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace SimFixture;

// Widgets are looked up by object name. Renaming one in a page makes findChild() return null, and
// the test then crashes instead of reporting a failed compare.
class tst_RepairPages : public QObject
{
    Q_OBJECT

private slots:
    void classification_data();
    void classification();
    void leaveWarning_data();
    void leaveWarning();
    void progressTexts_data();
    void progressTexts();
    void dialogEndsOnlyThroughTheWizard();
    void rebuildOfADeviceThatIsNotThere();
    void resultPageShowsTheDevice();
};

void tst_RepairPages::classification_data()
{
    QTest::addColumn<int>("itdb");
    QTest::addColumn<int>("sqdb");
    QTest::addColumn<int>("catalogue");
    // Type 2 is the one that cannot be repaired. Types 0 and 2 share a headline, so only the type
    // and the Continue button tell them apart.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("headline");
    const QString itunes = QStringLiteral("iTunes Database has damaged condition!");
    QTest::addRow("all missing") << -1 << -1 << -1 << 2 << itunes;
    // Differs from the row above in the first value alone: 0 instead of -1 turns type 2 into the
    // repairable type 4.
    QTest::addRow("only the iTunes database differs") << 0 << -1 << -1 << 4
                                                      << QStringLiteral("iTunes database and device file catalogue "
                                                                        "both have damaged conditions!");
    // A first value of 5 gives the same result as the 1 of the "intact" row, since the other two
    // values decide here.
    QTest::addRow("first value not looked at") << 5 << 1 << 1 << 0 << itunes;
    // A second value of 2 is not among the known states, so the page stays at type 2 and offers no
    // repair.
    QTest::addRow("unknown device state") << 1 << 2 << 1 << 2 << itunes;
    QTest::addRow("both databases") << 0 << 0 << 1 << 1
                                    << QStringLiteral("Device Database and iTunes Database both have damaged "
                                                      "conditions!");
    QTest::addRow("everything") << 0 << 0 << 0 << 3
                                << QStringLiteral("Device Database, iTunes Database and device file catalogue all "
                                                  "have damaged conditions.");
    QTest::addRow("intact") << 1 << 1 << 1 << 0 << itunes;
}

void tst_RepairPages::classification()
{
    QFETCH(int, itdb);
    QFETCH(int, sqdb);
    QFETCH(int, catalogue);
    QFETCH(int, type);
    QFETCH(QString, headline);
    DRCheckResultFrame page;
    // A new page counts as not repairable until a status has been shown.
    QCOMPARE(page.storedRepairType(), 2);
    // The three ints are filled by position, so reordering the struct's fields would swap them
    // without a compiler error.
    const DeviceDBStatus_st status{itdb, sqdb, catalogue};
    page.showStatus(&status);
    QCOMPARE(page.storedRepairType(), type);
    QCOMPARE(page.isRepairable(), type != 2);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("labelDBStatus"))->text(), headline);
    QVERIFY(!page.findChild<QLabel*>(QStringLiteral("labelCheckResult"))->text().isEmpty());
    QCOMPARE(page.findChild<QToolButton*>(QStringLiteral("toolButtonContinue"))->isEnabled(), type != 2);
    QSignalSpy cancel(&page, &DRCheckResultFrame::cancelFromCheckResult);
    QSignalSpy next(&page, &DRCheckResultFrame::continueFromCheckResult);
    // Cancel must work for every row, repairable or not, and must not set off Continue as well.
    page.findChild<QToolButton*>(QStringLiteral("toolButtonCancel"))->click();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(next.count(), 0);
}

void tst_RepairPages::leaveWarning_data()
{
    QTest::addColumn<int>("itdb");
    QTest::addColumn<int>("sqdb");
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("text");
    const QString itunes =
            QStringLiteral("iTunes Database repair isn't completed. If don't finish repair, this program "
                           "cannot load all multimedia files from current device normally.");
    const QString device = QStringLiteral("The device repair isn't completed. If don't finish repair, this program "
                                          "cannot load all multimedia files from current device normally.");
    // The first value alone decides about damage: with 1 there is no warning, although the other
    // two values are 0.
    QTest::addRow("iTunes database intact") << 1 << 0 << 0 << false << QString();
    // The return value and the text are separate answers. Damage is reported here, but the second
    // value 7 allows no repair, so there is no unfinished repair to warn about.
    QTest::addRow("not repairable") << 0 << 7 << 1 << true << QString();
    QTest::addRow("iTunes database") << 0 << 1 << 1 << true << itunes;
    // A first value of -1 counts as damage just like 0. The catalogue's 0 does not change the
    // text; a 0 in the second value, as in the next row, does.
    QTest::addRow("iTunes database and catalogue") << -1 << 1 << 0 << true << itunes;
    QTest::addRow("both databases") << 0 << 0 << 1 << true << device;
    QTest::addRow("everything") << 0 << 0 << 0 << true << device;
}

void tst_RepairPages::leaveWarning()
{
    QFETCH(int, itdb);
    QFETCH(int, sqdb);
    QFETCH(int, catalogue);
    QFETCH(bool, damaged);
    QFETCH(QString, text);
    DRCheckResultFrame page;
    const DeviceDBStatus_st status{itdb, sqdb, catalogue};
    QString warning;
    QCOMPARE(page.leaveWarning(&status, warning), damaged);
    QCOMPARE(warning, text);
    // Whatever differs from 1 is damage, the -1 of a missing database included.
    QCOMPARE(DRCheckResultFrame::isITunesDatabaseDamaged(&status), itdb != 1);
}

void tst_RepairPages::progressTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("scanText"); // empty: the page shows nothing for it
    QTest::addColumn<QString>("rebuildText");
    // Umlauts, a dash and Japanese characters show up any decoding of the library's bytes that is
    // not UTF-8.
    const QString name = QStringLiteral("Überall – 東京");
    QTest::addRow("0") << 0 << QStringLiteral("Start to scan the Device Database.") << QString();
    QTest::addRow("1") << 1 << QStringLiteral("Find %1 in Device Database.").arg(name) << QString();
    QTest::addRow("4") << 4 << QStringLiteral("Find %1 in iTunes Database.").arg(name) << QString();
    QTest::addRow("7") << 7 << QStringLiteral("Find %1 in Multimedia folders.").arg(name) << QString();
    QTest::addRow("8") << 8 << QStringLiteral("Finish scanning the Multimedia folders.") << QString();
    // The scan and the rebuild share one range of codes: in these rows 0 to 8 belong to the scan
    // and 9 to 14 to the rebuild. A code of the other side must stay silent, as must 15 and -1.
    QTest::addRow("9") << 9 << QString() << QStringLiteral("Start to repair the Database.");
    QTest::addRow("10") << 10 << QString() << QStringLiteral("Repair for %1.").arg(name);
    QTest::addRow("13") << 13 << QString() << QStringLiteral("Finish saving the Database.");
    QTest::addRow("14") << 14 << QString() << QStringLiteral("Local disk do not enough free space for repair.");
    QTest::addRow("15") << 15 << QString() << QString();
    QTest::addRow("-1") << -1 << QString() << QString();
}

void tst_RepairPages::progressTexts()
{
    QFETCH(int, code);
    QFETCH(QString, scanText);
    QFETCH(QString, rebuildText);
    // The progress struct holds a bare pointer into these bytes, so the array has to live until
    // the last callback.
    const QByteArray name = QStringLiteral("Überall – 東京").toUtf8();
    const RestoreProgress progress{code, name.constData()};
    DRScanFileFrame scanPage;
    // The thread is not started. The callback is called directly with the thread object as its
    // context, so the signal arrives before the call returns.
    DRScanFileThread scan(&scanPage, nullptr);
    QSignalSpy scanTexts(&scan, &DRScanFileThread::postProgressMessage);
    scanProgressCallback(&progress, &scan);
    // Without a context the callback must do nothing; the count below would also catch a second
    // message.
    scanProgressCallback(&progress, nullptr);
    QCOMPARE(scanTexts.count(), scanText.isEmpty() ? 0 : 1);
    if (!scanText.isEmpty())
        QCOMPARE(scanTexts.first().first().toString(), scanText);
    DRRepairDBThread rebuild;
    QSignalSpy rebuildTexts(&rebuild, &DRRepairDBThread::postProgressMessage);
    repairProgressCallback(&progress, &rebuild);
    // A code without a text sends no signal at all, rather than an empty message that would wipe
    // the line on the page.
    QCOMPARE(rebuildTexts.count(), rebuildText.isEmpty() ? 0 : 1);
    if (!rebuildText.isEmpty())
        QCOMPARE(rebuildTexts.first().first().toString(), rebuildText);
}

void tst_RepairPages::dialogEndsOnlyThroughTheWizard()
{
    DeviceRepair dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Repair Device"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    // No object lives at this address, so it can serve as an identity only; the dialog must not
    // call into it here.
    auto* device = reinterpret_cast<IIPod*>(quintptr(0x1234));
    // This status gives type 2, which is what lets Cancel close the dialog further down without
    // asking.
    DeviceDBStatus_st status{-1, -1, -1};
    dialog.setDevice(device, &status);
    QCOMPARE(dialog.frame()->currentPosition(), int(DeviceRepairFrame::CheckResultPage));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    // Escape, a close request and another device's removal leave it open.
    dialog.reject();
    // close() returns false when the dialog refuses the close event.
    QVERIFY(!dialog.close());
    // The signal carries a device id, so adding 1 makes it the id of some other device.
    emit DeviceModel::instance()->deviceDeleting(DeviceRepair::idOf(device) + 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    // Not repairable: Cancel ends it without a question.
    dialog.frame()->checkResultPage()->findChild<QToolButton*>(QStringLiteral("toolButtonCancel"))->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The first dialog has already finished, so a second one is needed to show that the removal of
    // its own device ends it, again as rejected.
    DeviceRepair other;
    other.setDevice(device, &status);
    other.show();
    QSignalSpy otherFinished(&other, &QDialog::finished);
    emit DeviceModel::instance()->deviceDeleting(DeviceRepair::idOf(device));
    QCOMPARE(otherFinished.count(), 1);
    QCOMPARE(other.result(), int(QDialog::Rejected));
}

void tst_RepairPages::rebuildOfADeviceThatIsNotThere()
{
    // A device object the library does not know: the rebuild fails, the list is freed and
    // the last library text (none) stays.
    DRRepairFrame page;
    // wait() below counts new signals only, so the end of the rebuild must not be reported before
    // startRepair() returns.
    QSignalSpy done(&page, &DRRepairFrame::repairFinished);
    // The page takes ownership of the list and frees it when the rebuild ends, so the test must
    // not delete it.
    auto* list = new RestoreItemList{nullptr, nullptr};
    page.startRepair(reinterpret_cast<IIPod*>(quintptr(0x1234)), list);
    QVERIFY(page.holdsList());
    // Runs the event loop for up to ten seconds, which lets the end of the rebuild reach the page.
    QVERIFY(done.wait(10000));
    QVERIFY(!page.isRepairSucceeded());
    QVERIFY(!page.holdsList());
    QCOMPARE(page.progressText(), QString());
    // A result page before any device: "Complete" says not repaired.
    DRRepairResultFrame result;
    QSignalSpy closed(&result, &DRRepairResultFrame::closeFromRepairResult);
    result.findChild<QToolButton*>(QStringLiteral("toolButtonClose"))->click();
    QCOMPARE(closed.count(), 1);
    // The signal's argument tells the wizard whether the device was repaired.
    QCOMPARE(closed.first().first().toBool(), false);
}

void tst_RepairPages::resultPageShowsTheDevice()
{
    // The library reports to this listener, so it has to stay alive until the library is shut down
    // at the end of the test.
    Listener listener;
    QVERIFY(startLibrary(&listener));
    IIPod* device = connectDevice(&listener, QStringLiteral("result"));
    QVERIFY(device);
    DRRepairResultFrame page;
    page.resize(669, 457);
    // isVisible() is true only when the parents are shown too, so without this the legend checks
    // below would fail.
    page.show();
    // The second argument is the outcome of the repair; the close signal hands the same value on
    // at the end.
    page.setDevice(device, true);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblDeviceName"))->text(), QStringLiteral("result"));
    // The simulated capacity is not fixed here, so the test checks the unit and not the number.
    QVERIFY(page.findChild<QLabel*>(QStringLiteral("lblDeviceCapacity"))->text().endsWith(QLatin1String(" GB")));
    QVERIFY(page.findChild<QLabel*>(QStringLiteral("lblDevicePicture"))
                    ->styleSheet()
                    .contains(QLatin1String("/device_ico/")));
    // Audio is used, books are not: the legend shows the one and hides the other.
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("frmAudioCap"))->isVisible());
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("frmFreeSpaceCap"))->isVisible());
    QSignalSpy closed(&page, &DRRepairResultFrame::closeFromRepairResult);
    page.findChild<QToolButton*>(QStringLiteral("toolButtonClose"))->click();
    QCOMPARE(closed.first().first().toBool(), true);
    _Uninitialize_IPodBase();
}

int main(int argc, char** argv)
{
    // Comes before QApplication and any call into the library, so both start inside the isolated
    // environment with simulated devices. A hand-written main makes this order possible.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_RepairPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RepairPages.moc"
