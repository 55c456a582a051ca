/*
 * Exercises two dialogs through their widgets: the loading window, whose tip depends on a stage
 * number and on the global ProductType, and the engine failure window, whose check box ends up in
 * the application settings. Functions ending in _data supply rows of input and expected output,
 * and the functions they are named after fetch one row at a time. ProductType is shared by every
 * test here, so it is reset after each row. User folders are isolated before the application
 * object exists, and the product information is parsed before the settings instance is first asked
 * for.
 */
#include "ShellTestSupport.h"

#include "device/controller/DeviceModel.h"
#include "device/prompts/LoadingDeviceDlg.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/dialogs/loadmobilefaileddlg.h"

#include <OvDialogContainer.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// Also the fallback text: expected at construction, for an unknown stage, and where a product has
// no text of its own for a stage.
const char connecting[] = "The device is connecting. Please wait...";
const char media[] = "The program is reading the media information. Please wait...";
const char pictures[] = "The program is reading the picture information. Please wait...";

QString tipOf(LoadingDeviceDlg* dialog) { return dialog->findChild<QLabel*>(QStringLiteral("lblLoadingTip"))->text(); }

} // namespace

class tst_DeviceLoadingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void loadingTextFollowsTheStage_data();
    void loadingTextFollowsTheStage();
    void loadingDialogOnlyClosesByItsOwner();
    void languageChangeResetsTheTip();

    void engineFailureAnswerIsStored_data();
    void engineFailureAnswerIsStored();
};

void tst_DeviceLoadingDialogs::initTestCase()
{
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(QStringLiteral(
            "<?xml version=\"1.0\"?><ProductInfo><Company><FullName>Dialog Test Company</FullName></Company>"
            "<Product><Name>Dialog Test</Name><Version>1.0.0</Version></Product></ProductInfo>")));
    OvSettings::instance();
}

// Qt Test calls this after every data row as well as after every function, so a row's product
// cannot leak into the next.
void tst_DeviceLoadingDialogs::cleanup() { ProductType = 0; }

void tst_DeviceLoadingDialogs::loadingTextFollowsTheStage_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");
    // Five products by three stages plus the unknown stage make 16 rows. Stage 4 shows the media
    // text except for NoITunesExport, stage 5 the picture text except for Books and Ringtones, and
    // stage 6 the connecting text for all five.
    for (int type : {0, 3, 5, 6, 7}) {
        QTest::addRow("product %d, stage 4", type)
                << type << 4 << QString::fromLatin1(type == ProductTypes::NoITunesExport ? connecting : media);
        QTest::addRow("product %d, stage 5", type)
                << type << 5
                << QString::fromLatin1(type == ProductTypes::Books || type == ProductTypes::Ringtones ? connecting
                                                                                                      : pictures);
        QTest::addRow("product %d, stage 6", type) << type << 6 << QString::fromLatin1(connecting);
    }
    QTest::addRow("unknown stage") << 3 << 42 << QString::fromLatin1(connecting);
}

void tst_DeviceLoadingDialogs::loadingTextFollowsTheStage()
{
    QFETCH(int, productType);
    QFETCH(int, stage);
    QFETCH(QString, text);
    // Set before the dialog is built, so the value is in place whether it is read in the
    // constructor or at the update.
    ProductType = productType;
    LoadingDeviceDlg dialog;
    QCOMPARE(tipOf(&dialog), QString::fromLatin1(connecting));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Connecting"));
    // From another stage's text, so that every row shows a change or a reset.
    dialog.setLoadingTip(QStringLiteral("earlier text"));
    dialog.onUpdateLoadingInfo(stage);
    QCOMPARE(tipOf(&dialog), text);
}

void tst_DeviceLoadingDialogs::loadingDialogOnlyClosesByItsOwner()
{
    OvDialogContainer<LoadingDeviceDlg> dialog(nullptr, true);
    QVERIFY(!(dialog.m_pContent->windowFlags() & Qt::WindowCloseButtonHint));
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Keys, the content's own accept and reject, and close on the container must all fail to end
    // the window. Events are then processed so that a delayed close would show up too.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.m_pContent->accept();
    dialog.m_pContent->reject();
    dialog.close();
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.m_pContent->isVisible());
    // Hiding is what the owner has left, since close() has just been ignored.
    dialog.hide();
}

void tst_DeviceLoadingDialogs::languageChangeResetsTheTip()
{
    LoadingDeviceDlg dialog;
    // Moves the tip off its initial text first, otherwise the last check would pass without any
    // reset.
    dialog.onUpdateLoadingInfo(DeviceModel::OpenProgressMedia);
    QCOMPARE(tipOf(&dialog), QString::fromLatin1(media));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(tipOf(&dialog), QString::fromLatin1(connecting));
}

void tst_DeviceLoadingDialogs::engineFailureAnswerIsStored_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("stored");
    // The box asks the reverse of what is stored: ticked means false, unticked means true.
    QTest::addRow("do not show again") << true << false;
    QTest::addRow("show again") << false << true;
}

void tst_DeviceLoadingDialogs::engineFailureAnswerIsStored()
{
    QFETCH(bool, checked);
    QFETCH(bool, stored);
    const QString key = QStringLiteral("Preferences/ShowiTunesLoadFailedDlg");
    // A marker that is neither "true" nor "false". As a bool this text reads as true, so in the
    // unticked row only the string comparison at the end can tell a real write from none.
    OvSettings::instance()->setApplicationParam(key, QStringLiteral("untouched"));

    OvDialogContainer<loadmobilefaileddlg> dialog(nullptr, true);
    const QStringList lines = {
            QStringLiteral("Warning:"),
            QStringLiteral("Could not connect to iTunes, therefore the program could not"),
            QStringLiteral("recognize iPhone,iTouch and iPad. But iPod would be ok."),
            QStringLiteral("Please try the following steps to solve it:"),
            QStringLiteral("1. Start iTunes."),
            QStringLiteral("2. If device shows in iTunes, please exit iTunes."),
            QStringLiteral("3. Restart this program."),
    };
    const QStringList names = {QStringLiteral("lblWarningNote"), QStringLiteral("label_7"), QStringLiteral("label_2"),
                               QStringLiteral("label_6"),        QStringLiteral("label_8"), QStringLiteral("label_9"),
                               QStringLiteral("label")};
    // Label names and texts are paired by position; the numbers in the names do not follow the
    // order of the lines.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(dialog.m_pContent->findChild<QLabel*>(names.at(i))->text(), lines.at(i));
    auto* box = dialog.m_pContent->findChild<QCheckBox*>(QStringLiteral("chkShowAgain"));
    auto* ok = dialog.m_pContent->findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(box->text(), QStringLiteral("Do not show this message again."));
    QCOMPARE(ok->text(), QStringLiteral("OK"));

    box->setChecked(checked);
    // Queued, so the click arrives once exec() runs its event loop.
    QTimer::singleShot(0, ok, &QPushButton::click);
    // The result is 0 for both rows, so the answer has to be read from the settings.
    QCOMPARE(dialog.exec(), 0);
    QSettings settings;
    QCOMPARE(settings.value(key).toBool(), stored);
    QCOMPARE(settings.value(key).toString(), QVariant(stored).toString());
}

int main(int argc, char** argv)
{
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_DeviceLoadingDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DeviceLoadingDialogs.moc"
