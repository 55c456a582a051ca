// The transfer and photo-import confirmations the device model puts before transfers:
// their messages, their answers, and the box that switches each off for good whatever
// the answer.
#include "CapitalsTranslator.h"
#include "DialogAnswers.h"
#include "PreferencesTestEnvironment.h"

#include "device/controller/DeviceModel.h"
#include "transfer/ImpPictureDlg.h"
#include "transfer/exportMessageDlg.h"

#include <OvDialogContainer.h>
#include <OvSettings.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace DialogAnswers;
using namespace PreferencesTestEnvironment;

namespace {

// What the confirmation showed, and how it was left.
struct Shown
{
    // Counts how often the dialog came up, so 0 proves that nothing was asked.
    int count = 0;
    QString title;
    QString message;
};

// Answers the next confirmation: ticks the box when asked, then presses the button.
template <class Dialog>
std::unique_ptr<QTimer> answer(const QString& buttonName, bool tick, Shown* shown)
{
    // The button name is captured by value because the callback runs after this function has
    // returned. The Shown record is captured as a pointer and must outlive the returned timer,
    // which the caller holds while it expects a dialog.
    const QByteArray button = buttonName.toLatin1();
    return whenShown<Dialog>([button, tick, shown](Dialog* dialog) {
        ++shown->count;
        shown->title = dialog->window()->windowTitle();
        // The "template" keyword is needed because Dialog is a template parameter, and the
        // compiler could not otherwise tell that findChild takes template arguments.
        shown->message = dialog->template findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->text();
        if (tick)
            dialog->template findChild<QCheckBox*>(QStringLiteral("chkNotShowAgain"))->setChecked(true);
        // Closing goes to the surrounding window, as a click on its frame would, and returns
        // before any button is looked up.
        if (button == "close") {
            dialog->window()->close();
            return;
        }
        // exportMessageDlg is answered through its button box, with "ok" or "cancel". A dialog
        // without a box falls through to the lookup by object name, which is how the photo
        // warning's "pushButton" and "pushButton_2" are pressed.
        if (auto* box = dialog->template findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            box->button(button == "ok" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return;
        }
        dialog->template findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}

} // namespace

// The tests ask the real DeviceModel for a confirmation and answer the dialog from a timer, since
// the call does not return until the dialog is left. They then read the settings file directly to
// see what the box stored.
class tst_Confirmations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void transferMessage_data();
    void transferMessage();
    void noConfirmationForKind4();
    void switchedOffWhateverTheAnswer_data();
    void switchedOffWhateverTheAnswer();
    void photoWarning_data();
    void photoWarning();
    void forms();
    void languageChangeKeepsTheMessage();

private:
    DeviceModel* m_model = nullptr;
};

void tst_Confirmations::initTestCase()
{
    // The product comes before the model because the settings store takes its names from it.
    QVERIFY(loadProduct());
    m_model = DeviceModel::instance();
}

// The model is destroyed here, while the application object in main() still exists.
void tst_Confirmations::cleanupTestCase() { DeviceModel::destroyInstance(); }

// Runs before every test and every data row, so a box ticked in one row cannot silence the dialog
// that the next row expects.
void tst_Confirmations::init() { removeStoredKeys(QStringLiteral("Application")); }

void tst_Confirmations::transferMessage_data()
{
    QTest::addColumn<TransferKind>("kind");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("goesOn");
    QTest::addRow("to the computer") << TransferKind::ToComputer << 3 << "ok"
                                     << "The 3 file(s) you have checked will be exported to computer." << true;
    // Two transfer kinds share the message about the computer; only the number of files differs.
    QTest::addRow("to the computer, second kind")
            << TransferKind::ToComputerOther << 12 << "ok"
            << "The 12 file(s) you have checked will be exported to computer." << true;
    QTest::addRow("into iTunes") << TransferKind::IntoITunes << 1 << "ok"
                                 << "The 1 file(s) you have checked will be imported into iTunes." << true;
    QTest::addRow("into a device, cancelled")
            << TransferKind::IntoDevice << 40 << "cancel"
            << "The 40 file(s) you have checked will be imported into device." << false;
    QTest::addRow("closed by its frame") << TransferKind::IntoDevice << 2 << "close"
                                         << "The 2 file(s) you have checked will be imported into device." << false;
}

void tst_Confirmations::transferMessage()
{
    QFETCH(TransferKind, kind);
    QFETCH(int, files);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(bool, goesOn);
    Shown shown;
    // The answer has to be prepared first: confirmTransfer() blocks in the dialog, and the timer
    // fires from the dialog's own event loop.
    const auto answering = answer<exportMessageDlg>(button, false, &shown);
    QCOMPARE(m_model->confirmTransfer(kind, files), goesOn);
    QCOMPARE(shown.count, 1);
    QCOMPARE(shown.message, message);
    // The window title is the product name set by loadProduct(), not a text about the transfer.
    QCOMPARE(shown.title, QStringLiteral("Corvane Test"));
    // Left without the box ticked, it asks again next time.
    QCOMPARE(storedValue(exportMessageDlg::showKey), QVariant());
}

void tst_Confirmations::noConfirmationForKind4()
{
    Shown shown;
    // Cancel is prepared so that a dialog coming up by mistake would turn the result to false as
    // well as raise the count.
    const auto answering = answer<exportMessageDlg>(QStringLiteral("cancel"), false, &shown);
    QVERIFY(m_model->confirmTransfer(TransferKind::Unconfirmed, 10));
    // Gives the timer time to find a dialog that might come up late, before the count is trusted
    // to be 0.
    QTest::qWait(60);
    QCOMPARE(shown.count, 0);
}

void tst_Confirmations::switchedOffWhateverTheAnswer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("goesOn");
    QTest::addRow("OK") << "ok" << true;
    QTest::addRow("Cancel still cancels this one") << "cancel" << false;
    QTest::addRow("the frame's close button") << "close" << false;
}

void tst_Confirmations::switchedOffWhateverTheAnswer()
{
    QFETCH(QString, button);
    QFETCH(bool, goesOn);
    {
        // The inner block ends the first answering timer before a second one is started, so only
        // one of them can react to a dialog.
        Shown shown;
        const auto answering = answer<exportMessageDlg>(button, true, &shown);
        QCOMPARE(m_model->confirmTransfer(TransferKind::IntoDevice, 5), goesOn);
        QCOMPARE(shown.count, 1);
    }
    QCOMPARE(storedValue(exportMessageDlg::showKey).toBool(), false);
    // Every later transfer goes on without asking.
    Shown later;
    // Cancel is prepared again: if one of the three kinds still asked, its confirmation would
    // return false.
    const auto answering = answer<exportMessageDlg>(QStringLiteral("cancel"), false, &later);
    for (TransferKind kind : {TransferKind::ToComputer, TransferKind::IntoITunes, TransferKind::IntoDevice})
        QVERIFY(m_model->confirmTransfer(kind, 1));
    QTest::qWait(60);
    QCOMPARE(later.count, 0);
    // The photo warning has a key of its own.
    QCOMPARE(storedValue(ImpPictureDlg::showKey), QVariant());
}

void tst_Confirmations::photoWarning_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("goesOn");
    // "pushButton_2" is Continue and "pushButton" is Cancel, as forms() checks by their texts.
    QTest::addRow("Continue") << "pushButton_2" << false << true;
    QTest::addRow("Cancel") << "pushButton" << false << false;
    QTest::addRow("Cancel, switched off") << "pushButton" << true << false;
    QTest::addRow("Continue, switched off") << "pushButton_2" << true << true;
}

void tst_Confirmations::photoWarning()
{
    QFETCH(QString, button);
    QFETCH(bool, tick);
    QFETCH(bool, goesOn);
    Shown shown;
    {
        const auto answering = answer<ImpPictureDlg>(button, tick, &shown);
        QCOMPARE(m_model->confirmPhotoImport(), goesOn);
    }
    QCOMPARE(shown.count, 1);
    QCOMPARE(shown.message, QStringLiteral("Please do not close program or disconnect device while importing photo. "
                                           "You could backup the photo in device to computer firstly to ensure the "
                                           "data safty."));
    // The key is written only when the box was ticked; without the tick it must not exist at all.
    QCOMPARE(storedValue(ImpPictureDlg::showKey).isValid(), tick);
    Shown again;
    const auto answering = answer<ImpPictureDlg>(QStringLiteral("pushButton"), false, &again);
    // The second request depends on the tick alone. After "Cancel, switched off" the first call
    // returned false, but this one returns true with no dialog. Without the tick the warning comes
    // up once more, and the prepared Cancel makes it false.
    QCOMPARE(m_model->confirmPhotoImport(), tick ? true : false);
    QCOMPARE(again.count, tick ? 0 : 1);
}

void tst_Confirmations::forms()
{
    // The containers are built but never shown; texts and object names are already set at that
    // point.
    OvDialogContainer<exportMessageDlg> transfer(nullptr, true);
    QCOMPARE(transfer.m_pContent->objectName(), QStringLiteral("exportMessageDlg"));
    QCOMPARE(transfer.m_pContent->findChild<QCheckBox*>()->text(), QStringLiteral("Do not show this message again"));
    OvDialogContainer<ImpPictureDlg> photo(nullptr, true);
    QCOMPARE(photo.m_pContent->objectName(), QStringLiteral("ImpPictureDlg"));
    QCOMPARE(photo.m_pContent->findChild<QPushButton*>(QStringLiteral("pushButton"))->text(), QStringLiteral("Cancel"));
    QCOMPARE(photo.m_pContent->findChild<QPushButton*>(QStringLiteral("pushButton_2"))->text(),
             QStringLiteral("Continue"));
    QVERIFY(photo.m_pContent->findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->wordWrap());
}

void tst_Confirmations::languageChangeKeepsTheMessage()
{
    ImpPictureDlg dialog;
    // The message is given by the caller and is not one of the form's own texts, so it must
    // survive the retranslation that changes the button and the box.
    dialog.setMessage(QStringLiteral("Photos go to Phone."));
    CapitalsTranslator capitals;
    QVERIFY(QCoreApplication::installTranslator(&capitals));
    // Delivers the posted language change now, since no event loop runs in this test.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushButton_2"))->text(), QStringLiteral("CONTINUE"));
    QCOMPARE(dialog.findChild<QCheckBox*>()->text(), QStringLiteral("DO NOT SHOW THIS MESSAGE AGAIN"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->text(),
             QStringLiteral("Photos go to Phone."));
    QCoreApplication::removeTranslator(&capitals);
}

int main(int argc, char** argv)
{
    // Ticking the box writes to the settings file, so the private folders come first and the
    // user's own settings stay untouched.
    PreferencesTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    tst_Confirmations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Confirmations.moc"
