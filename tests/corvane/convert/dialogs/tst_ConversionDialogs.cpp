// The AMD acceleration notice and the item edit dialog: what they store and when they
// ask before throwing changes away.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "MessageBoxAnswerer.h"

#include "convert/dialogs/ATISupportNotifyDlg.h"
#include "convert/dialogs/FfVideoEditDlg.h"
#include "device/settings/ConverterOptionHolder.h"

#include <OvSettings.h>

#include <prandel/PrandelModel.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>
#include <velloric/Velloric.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

using namespace ConversionFixture;

class tst_ConversionDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noticeStoresItsCheckBox_data();
    void noticeStoresItsCheckBox();
    void noticeLinksTheProductsPage();
    void editDialogAsksBeforeDiscarding_data();
    void editDialogAsksBeforeDiscarding();

private:
    QTemporaryDir m_dir;
    PrandelModel m_profiles;
};

void tst_ConversionDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(DeviceTestEnvironment::loadProduct(
            QStringLiteral("http://127.0.0.1:1/"),
            QStringLiteral("<Param name=\"aboutATIUrl\" value=\"https://example.org/amd?a=1&amp;b=2\"/>")));
    QVERIFY(loadShipped(&m_profiles, 2));
    QVERIFY(clip(m_dir.filePath(QStringLiteral("clip.mp4")), QStringLiteral("320x240"), 3));
}

void tst_ConversionDialogs::noticeStoresItsCheckBox_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("stored");
    QTest::addRow("OK leaves the notice on") << false << false << true;
    QTest::addRow("ticked and OK switches it off") << true << false << false;
    QTest::addRow("ticked and Escape stores nothing") << true << true << true;
}

void tst_ConversionDialogs::noticeStoresItsCheckBox()
{
    QFETCH(bool, tick);
    QFETCH(bool, escape);
    QFETCH(bool, stored);
    ConverterOptionHolder::instance()->setATISupportShowAtStartUp(true);
    ATISupportNotifyDlg dialog;
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkHideThisMsg"));
    QVERIFY(!box->isChecked());
    box->setChecked(tick);
    if (escape)
        dialog.reject();
    else
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(ConverterOptionHolder::instance()->isATISupportShowAtStartUp(), stored);
    QCOMPARE(dialog.result(), escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
    // Opened again, the box shows what is stored.
    ATISupportNotifyDlg again;
    QCOMPARE(again.findChild<QCheckBox*>(QStringLiteral("chkHideThisMsg"))->isChecked(), !stored);
}

void tst_ConversionDialogs::noticeLinksTheProductsPage()
{
    ATISupportNotifyDlg dialog;
    const QString link = dialog.findChild<QLabel*>(QStringLiteral("labelATISupport"))->text();
    QCOMPARE(link,
             QStringLiteral("<a href=\"https://example.org/amd?a=1&amp;b=2\">https://example.org/amd?a=1&amp;b=2</a>"));
}

void tst_ConversionDialogs::editDialogAsksBeforeDiscarding_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("answer"); // to the question, when one comes
    QTest::addColumn<int>("result"); // -1: still open
    QTest::addColumn<bool>("asked");
    QTest::addRow("no change: no question")
            << false << int(QDialogButtonBox::NoButton) << int(QDialog::Rejected) << false;
    QTest::addRow("change, Yes keeps it") << true << int(QDialogButtonBox::Yes) << int(QDialog::Accepted) << true;
    QTest::addRow("change, No drops it") << true << int(QDialogButtonBox::No) << int(QDialog::Rejected) << true;
    QTest::addRow("change, Cancel stays") << true << int(QDialogButtonBox::Cancel) << -1 << true;
}

void tst_ConversionDialogs::editDialogAsksBeforeDiscarding()
{
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(bool, asked);
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendFiles({m_dir.filePath(QStringLiteral("clip.mp4"))}, false,
                              m_profiles.indexByGroupIDAndProfileID(2, 45), nullptr));
    FfVideoEditDlg dialog;
    QVERIFY(dialog.init(model.index(0, 0), Velloric::EffectPage));
    QVERIFY(!dialog.init(QModelIndex(), Velloric::WatermarkPage));
    QVERIFY(dialog.init(model.index(0, 0), Velloric::EffectPage));
    dialog.show();
    if (change)
        dialog.findChild<QSlider*>(QStringLiteral("sldVolume"))->setValue(150);
    MessageBoxAnswerer answerer;
    if (asked)
        answerer.answer(QDialogButtonBox::StandardButton(answer));
    bool finished = false;
    connect(&dialog, &QDialog::finished, this, [&] { finished = true; });
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QTRY_VERIFY_WITH_TIMEOUT(answerer.pending() == 0, 5000);
    QTest::qWait(50);
    QCOMPARE(answerer.texts.size(), asked ? 1 : 0);
    if (result < 0) {
        QVERIFY(!finished);
        QVERIFY(dialog.isVisible());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(finished, 5000);
    QCOMPARE(dialog.result(), result);
}

int main(int argc, char** argv)
{
    // The page and the dialogs write the settings store: a private one.
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    tst_ConversionDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ConversionDialogs.moc"
