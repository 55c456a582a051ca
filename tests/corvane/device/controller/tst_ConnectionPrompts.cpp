/*
 * Tests the connection prompt first as a bare dialog, then through the device model. The dialog
 * cases call its methods directly and read back text, button state, countdown and emitted signals,
 * with no event loop in between. The model cases block inside a prompt's modal loop, so a
 * timer-driven script queued beforehand answers from within that loop and records what it saw in
 * locals, which the test body checks once the prompt is gone. Both model cases share one model
 * instance, which is destroyed after the last test.
 */
#include "DeviceTestEnvironment.h"

#include "device/controller/DeviceModel.h"
#include "device/prompts/PMessageDlg.h"
#include "device/settings/PreferenceParams.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

QPushButton* okButton(PMessageDlg* dlg) { return dlg->findChild<QPushButton*>(QStringLiteral("btnSkip")); }

QString infoText(PMessageDlg* dlg)
{
    // A missing label gives an empty string, so a text comparison fails with a message instead of
    // dereferencing null.
    auto* label = dlg->findChild<QLabel*>(QStringLiteral("infoTextBrowser"));
    return label ? label->text() : QString();
}

// The visible connection prompts (content widgets of their frames).
QList<PMessageDlg*> openPrompts()
{
    QList<PMessageDlg*> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            // findChild looks at descendants only, so a prompt that is itself the top-level window
            // is not counted, just one embedded in a frame.
            if (auto* dlg = top->findChild<PMessageDlg*>())
                out << dlg;
        }
    }
    return out;
}

// Runs steps one after another from inside modal loops, 50 ms apart.
class Script : public QObject
{
public:
    QList<std::function<bool()>> steps; // a step returning false is tried again
    // Call once per script: each call adds another connection, and two would run two steps per
    // tick. The ticks need a running event loop, be it a modal one or that of a QTRY macro.
    void start()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // A step leaves the queue only after returning true. One that returns false stays
            // first and runs again at the next tick, which is how steps wait for a condition.
            if (!steps.isEmpty() && steps.first()())
                steps.removeFirst();
        });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

} // namespace

class tst_ConnectionPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void promptTexts_data();
    void promptTexts();
    void okStartsOneCountdown();
    void passcodeRearm();
    void skipPrompt();
    void closingEmitsOk();
    void libraryThreadWaitsForOk();
    void passcodeWhileOpenReArms();
};

void tst_ConnectionPrompts::initTestCase()
{
    QVERIFY(DeviceTestEnvironment::loadProduct(QString()));
    currentPreferences.cacheDirectory.clear();
}

void tst_ConnectionPrompts::cleanupTestCase() { DeviceModel::destroyInstance(); }

void tst_ConnectionPrompts::promptTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addRow("trust") << 1
                           << "Your device has not trusted this computer yet. Please click \"Trust\" button on your "
                              "device and then click \"OK\".";
    QTest::addRow("passcode") << 4
                              << "Your device is password protected. Please follow the steps below to continue:\n"
                                 "1. Enter the passcode on your device\n2. Click the OK button again";
}

void tst_ConnectionPrompts::promptTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    PMessageDlg dlg(nullptr);
    dlg.setMessageType(type);
    QCOMPARE(infoText(&dlg), text);
    QCOMPARE(okButton(&dlg)->text(), QStringLiteral("OK"));
    // isHidden() is used because the dialog is never shown: isVisible() would be false for every
    // child, whereas isHidden() is true only for those hidden explicitly.
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isHidden());
    QVERIFY(dlg.findChild<QCheckBox*>(QStringLiteral("yestoallcheckBox"))->isHidden());
}

void tst_ConnectionPrompts::okStartsOneCountdown()
{
    PMessageDlg dlg(nullptr);
    dlg.setMessageType(1);
    QSignalSpy ok(&dlg, &PMessageDlg::btnOkClicked);
    dlg.onSkip();
    // The second press falls into the running countdown and must neither emit again nor restart
    // it. No event loop runs here, so the value is still exactly 15.
    dlg.onSkip();
    QCOMPARE(ok.size(), 1);
    QCOMPARE(dlg.remainingSeconds(), 15);
    QVERIFY(!okButton(&dlg)->isEnabled());
    QCOMPARE(infoText(&dlg), QStringLiteral("Device connecting, remaining time: 15s."));
}

void tst_ConnectionPrompts::passcodeRearm()
{
    PMessageDlg trust(nullptr);
    trust.setMessageType(1);
    trust.onSkip();
    trust.rearmPasscodePrompt(4);
    QCOMPARE(trust.remainingSeconds(), 15); // only a passcode prompt re-arms

    PMessageDlg passcode(nullptr);
    passcode.setMessageType(4);
    passcode.onSkip();
    passcode.rearmPasscodePrompt(4);
    QCOMPARE(passcode.remainingSeconds(), 0);
    QVERIFY(okButton(&passcode)->isEnabled());
    QVERIFY(infoText(&passcode).startsWith(QStringLiteral("Your device is password protected.")));
    // The spy is attached after the first OK, so its count of 1 belongs to the press made after
    // re-arming.
    QSignalSpy ok(&passcode, &PMessageDlg::btnOkClicked);
    passcode.onSkip();
    QCOMPARE(ok.size(), 1);
}

void tst_ConnectionPrompts::skipPrompt()
{
    {
        PMessageDlg dlg(nullptr);
        // With only a text set and no message type, onSkip() finishes the dialog instead of
        // starting a countdown. The result is 1 with the box unchecked and 2 with it checked.
        dlg.setInfoText(QStringLiteral("in use"));
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.onSkip();
        QCOMPARE(finished.first().first().toInt(), 1);
        // The remembered choice is static and outlives each dialog, so this block has to run
        // before the next one sets it.
        QVERIFY(!PMessageDlg::applyToAllRemembered());
    }
    {
        PMessageDlg dlg(nullptr);
        dlg.findChild<QCheckBox*>(QStringLiteral("yestoallcheckBox"))->setChecked(true);
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.onSkip();
        QCOMPARE(finished.first().first().toInt(), 2);
        QVERIFY(PMessageDlg::applyToAllRemembered());
    }
    {
        // Later prompts start checked; unchecking gives 1, the memory stays.
        PMessageDlg dlg(nullptr);
        auto* box = dlg.findChild<QCheckBox*>(QStringLiteral("yestoallcheckBox"));
        QVERIFY(box->isChecked());
        box->setChecked(false);
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.onSkip();
        QCOMPARE(finished.first().first().toInt(), 1);
        QVERIFY(PMessageDlg::applyToAllRemembered());
    }
}

void tst_ConnectionPrompts::closingEmitsOk()
{
    PMessageDlg dlg(nullptr);
    dlg.setMessageType(1);
    // Shown first because QDialog's own close handling rejects only a visible dialog; the
    // rejection is the 0 expected below.
    dlg.show();
    QSignalSpy ok(&dlg, &PMessageDlg::btnOkClicked);
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.close();
    QCOMPARE(ok.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
}

void tst_ConnectionPrompts::libraryThreadWaitsForOk()
{
    DeviceModel* model = DeviceModel::instance();
    // Atomic because the worker thread writes it while the script reads it on the GUI thread.
    std::atomic<bool> released{false};
    QThread* library = QThread::create([&] {
        model->waitForConnectMessage(1);
        released.store(true);
    });

    Script script;
    QPointer<PMessageDlg> prompt;
    bool heldWhileOpen = false;
    script.steps << [&] {
        const QList<PMessageDlg*> open = openPrompts();
        if (open.size() != 1)
            return false;
        prompt = open.first();
        // Sampled before OK is pressed; afterwards the worker may already have been let go and the
        // flag would prove nothing.
        heldWhileOpen = !released.load();
        prompt->onSkip();
        return true;
    } << [&] {
        if (!released.load())
            return false;
        // The library says the device is connected: the prompt closes.
        model->aboutDeviceConnectMessageSlot(0);
        return true;
    };
    script.start();
    library->start();
    // Waits by spinning the GUI event loop, which the prompt and the script's timer both need
    // while the worker is blocked.
    QTRY_VERIFY_WITH_TIMEOUT(released.load(), 20000);
    // The thread must have ended before the delete below, since destroying a running QThread
    // aborts the program.
    QVERIFY(library->wait(5000));
    delete library;
    QTRY_VERIFY_WITH_TIMEOUT(openPrompts().isEmpty(), 5000);
    QVERIFY(heldWhileOpen);
}

void tst_ConnectionPrompts::passcodeWhileOpenReArms()
{
    DeviceModel* model = DeviceModel::instance();
    Script script;
    int promptsSeen = 0;
    // Starts at -1, which is neither the re-armed 0 nor the running 15, so a second step that
    // never ran fails the comparison.
    int remainingAfterRearm = -1;
    bool enabledAfterRearm = false;
    script.steps << [&] {
        const QList<PMessageDlg*> open = openPrompts();
        if (open.isEmpty())
            return false;
        open.first()->onSkip(); // counting down now
        // Sent from inside the outer call's modal loop. It must reuse the open prompt: a second
        // one would make promptsSeen 2, and an ignored message would leave about 15 seconds
        // instead of 0.
        model->aboutDeviceConnectMessageSlot(4);
        return true;
    } << [&] {
        const QList<PMessageDlg*> open = openPrompts();
        promptsSeen = int(open.size());
        if (open.isEmpty())
            return false;
        remainingAfterRearm = open.first()->remainingSeconds();
        enabledAfterRearm = okButton(open.first())->isEnabled();
        model->aboutDeviceConnectMessageSlot(7);
        return true;
    };
    // Started before the slot call, which blocks this function until the second step's message
    // closes the prompt.
    script.start();
    // Opens the prompt and returns when it has been closed.
    model->aboutDeviceConnectMessageSlot(4);
    QCOMPARE(promptsSeen, 1);
    QCOMPARE(remainingAfterRearm, 0);
    QVERIFY(enabledAfterRearm);
    QVERIFY(openPrompts().isEmpty());
}

int main(int argc, char** argv)
{
    // Comes before the application object is built, which is why main() is written out here
    // instead of using QTEST_MAIN.
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    tst_ConnectionPrompts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConnectionPrompts.moc"
