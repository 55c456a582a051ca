// A conversion before a transfer held, cancelled or left in the middle: the Cancel
// button and the window's close with either answer during the second of three items,
// and the import's device pulled out while a question holds the conversion. On a
// simulated iPhone behind the real device model, with ffmpeg.

#include "ConversionRunFixture.h"
#include "MessageBoxAnswerer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using namespace ConversionFixture;
using namespace ConversionRun;
using namespace TaskWindowProbe;

} // namespace

// Every test starts from a Runner and its TransferProgressForm, waits on a signal or a widget that
// shows ffmpeg at work, interrupts, and then compares the text of the result page with what is
// left in m_cache. The two can disagree, so neither check stands for the other.
class tst_ConversionCancelled : public Fixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUp({QStringLiteral("clip.mkv"), QStringLiteral("long.avi"), QStringLiteral("holiday.avi"),
               QStringLiteral("ready.mp3")});
    }
    void cleanupTestCase() { tearDown(); }
    void init() { prepare(); }
    void cleanup() { checkNothingLeft(); }

    void cancelDuringTheSecondItem_data();
    void cancelDuringTheSecondItem();
    void deviceLeavesDuringTheConversion();
};

// closing picks the window's close over the Cancel button, answer is what the question box gets.
// Refusing is tried for the close alone.
void tst_ConversionCancelled::cancelDuringTheSecondItem_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QDialogButtonBox::StandardButton>("answer");
    QTest::addRow("Cancel, then yes") << false << QDialogButtonBox::Yes;
    QTest::addRow("closing the window, then yes") << true << QDialogButtonBox::Yes;
    QTest::addRow("closing the window, then no") << true << QDialogButtonBox::No;
}

void tst_ConversionCancelled::cancelDuringTheSecondItem()
{
    QFETCH(bool, closing);
    QFETCH(QDialogButtonBox::StandardButton, answer);
    // Later counts are relative to this one, so tracks already on the phone do not matter.
    const int tracksBefore = phoneTracks();
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    FfVideoConverter* converter = converterOf(form);
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    bool secondUnderWay = false;
    // The label names the output in work and the position has to be past the item's start, so a
    // label set ahead of the first progress does not count. The flag is latched: once true it
    // stays true, whatever item later signals belong to.
    connect(converter, &FfVideoConverter::progressChanged, form, [&](int position) {
        secondUnderWay = secondUnderWay
                         || (child<QLabel>(form, "lblCreatingFile")->toolTip() == QLatin1String("long.mp4")
                             && position > converter->getm_nConvertStart());
    });
    // The order matters: long.avi is second, so at the interruption clip.avi's place is taken by a
    // finished clip.mkv and holiday.avi is still waiting.
    startImport(runner,
                {media(QStringLiteral("clip.mkv")), media(QStringLiteral("long.avi")),
                 media(QStringLiteral("holiday.avi"))},
                {media(QStringLiteral("ready.mp3"))});
    QTRY_VERIFY_WITH_TIMEOUT(secondUnderWay, 30000);
    if (!closing && !ReviewShots::folder().isEmpty()) {
        QTest::qWait(2500);
        ReviewShots::shoot(&runner, QStringLiteral("runner-converting-with-preview"));
    }
    // The output is written under its final name. Seeing it here gives the check at the end its
    // meaning: the file was there and has been removed.
    const QString partial = m_cache.filePath(QStringLiteral("long.mp4"));
    QVERIFY(QFileInfo::exists(partial));

    // The answer is queued before the click or the close, because both return only after the
    // question has been answered.
    MessageBoxAnswerer answers;
    answers.answer(answer);
    if (closing) {
        // QWidget::close() returns false when the window refuses to go, which is what the answer
        // No must lead to.
        QCOMPARE(runner.close(), answer == QDialogButtonBox::Yes);
    } else {
        child<QPushButton>(form, "btnCancel")->click();
    }
    // Comparing whole lists also fails on a second question.
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Conversion")});
    QCOMPARE(answers.texts, QStringList{closing ? QStringLiteral("Are you sure to cancel this task?")
                                                : QStringLiteral("Are you sure to cancel conversion?")});

    if (answer == QDialogButtonBox::No) {
        // The conversion goes on from where it was held, to the end.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 90000);
        QVERIFY(details(form).contains(QStringLiteral("Conversion Completed \nSucceeded: 3\nFailed: 0")));
        QCOMPARE(cacheFiles(),
                 (QStringList{QStringLiteral("clip.mp4"), QStringLiteral("holiday.mp4"), QStringLiteral("long.mp4")}));
        // The held item must be whole: 20 seconds, with half a second allowed either way, so the
        // pause neither cut it short nor started it over.
        QVERIFY(qAbs(duration(probe(partial)) - 20.0) <= 0.5);
        // Three converted files and ready.mp3 make four.
        QCOMPARE(phoneTracks(), tracksBefore + 4);
        child<QPushButton>(form, "btnOk")->click();
        // The check at the end expects clip.mp4 alone, while here all three outputs stay.
        return;
    }
    if (closing) {
        // The window has gone only after the cancelled part had ended.
        QVERIFY(!runner.isVisible());
        QVERIFY(ffmpegChildren().isEmpty());
        // clip.mp4 was finished and stays on disk, yet neither it nor ready.mp3 is announced or
        // sent once the window is closed.
        QVERIFY(cached.isEmpty());
        QVERIFY(handedOver.isEmpty());
        QCOMPARE(phoneTracks(), tracksBefore);
    } else {
        // What was converted before, and the file that needs none, still go.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
        const QString shown = details(form);
        // The cancelled long.avi and the waiting holiday.avi both count as failed, hence 1 and 2.
        // The transfer then has clip.mp4 and ready.mp3, hence 2 and 0.
        QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 1\nFailed: 2")), qPrintable(shown));
        // Cancelled items are counted but not listed as conversion errors.
        QVERIFY2(!shown.contains(QStringLiteral("Conversion failed:")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Transfer Completed \nSucceeded: 2\nFailed: 0")), qPrintable(shown));
        QVERIFY(resultPicture(form).endsWith(QStringLiteral("/warning.png);}")));
        QCOMPARE(cached.size(), 1);
        QCOMPARE(cached.first().first().toStringList(), QStringList{m_cache.filePath(QStringLiteral("clip.mp4"))});
        QCOMPARE(phoneTracks(), tracksBefore + 2);
        child<QPushButton>(form, "btnOk")->click();
        QCOMPARE(handedOver.size(), 1);
    }
    // Only the cancelled part's file went; the one converted before stays; the third was
    // never begun.
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("clip.mp4")});
}

void tst_ConversionCancelled::deviceLeavesDuringTheConversion()
{
    QVERIFY(SimFixture::tool({QStringLiteral("create"), QStringLiteral("spare"), QStringLiteral("--preset"),
                              QStringLiteral("iphone")})
            == 0);
    QVERIFY(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("spare")}) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    // The order of the model's list is not relied on: of the two devices, the one that is not
    // phone() is taken.
    AppleDevice* spare = m_model->appleDevices().value(0) == phone() ? m_model->appleDevices().value(1)
                                                                     : m_model->appleDevices().value(0);
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    // The form is given the address of this list, so it must not be a local that could end before
    // the form does.
    m_targets = {spare->iPod()};
    form->setImportTarget(&m_targets, QString(), 0);
    form->setJustTransferFiles({media(QStringLiteral("ready.mp3"))});
    form->loadConvertFiles({media(QStringLiteral("holiday.avi"))});
    runner.show();
    form->startConversion();
    // The bar coming into view is the sign that the conversion runs and that Cancel will raise its
    // question.
    QTRY_VERIFY_WITH_TIMEOUT(!child<QProgressBar>(form, "progressBar")->isHidden(), 20000);

    // The device is pulled out while the conversion is held by a question.
    MessageBoxAnswerer answers;
    // The function runs while the question is open, and No is given after it, so the conversion
    // resumes with its device already gone. QTRY keeps events running inside the box until the
    // model has dropped the device.
    answers.answer(QDialogButtonBox::No, [&] {
        QVERIFY(SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("spare")}) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 1, 20000);
    });
    child<QPushButton>(form, "btnCancel")->click();
    // Nothing pending proves that the question came, and with it the unplugging.
    QCOMPARE(answers.pending(), 0);

    // The conversion ends; nothing is sent to the device that has gone.
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    const QString shown = details(form);
    QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 1\nFailed: 0")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("The device is no longer connected; nothing was transferred.")),
             qPrintable(shown));
    // With nothing transferred the picture is wrong.png, not the warning.png of a partly
    // successful run.
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/wrong.png);}")));
    QVERIFY(!form->builtList());
    // The converted file is still announced to the cache, although its transfer never took place.
    QCOMPARE(cached.size(), 1);
    QCOMPARE(cached.first().first().toStringList(), QStringList{m_cache.filePath(QStringLiteral("holiday.mp4"))});
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("holiday.mp4")});
    child<QPushButton>(form, "btnOk")->click();
}

int main(int argc, char** argv)
{
    // QTEST_MAIN would build the application first; this main sets up the environment before it.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ConversionCancelled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConversionCancelled.moc"
