// The export options dialog: the codes of both pages, the folder row by product variant,
// and the folder choice with its refusals.
#include "MessageBoxAnswerer.h"
#include "ReviewShots.h"
#include "TestUserFolders.h"

#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "pim/export/smsSaveMegTypeDialog.h"
#include "transfer/OptionDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers the folder picker without a window and records the folders opened.
class ScriptedDialog : public smsSaveMegTypeDialog
{
public:
    using smsSaveMegTypeDialog::smsSaveMegTypeDialog;
    QString answer;
    QString askedAt;
    QStringList opened;

protected:
    QString askForFolder(const QString& start) override
    {
        askedAt = start;
        return answer;
    }
    void openFolder(const QString& folder) override { opened.append(folder); }
};

void press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    box->button(which)->click();
}

} // namespace

class tst_smsSaveMegTypeDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void codes_data();
    void codes();
    void cancelGivesZero();
    void showPageIgnoresOtherValues();
    void folderRowByProductType_data();
    void folderRowByProductType();
    void browse();
    void unwritableFolderIsRefused();
    void openMakesTheFolder();
    void reviewShots();

private:
    QTemporaryDir m_dir;
};

void tst_smsSaveMegTypeDialog::init()
{
    ProductType = ProductTypes::CameraRoll;
    OptionDialog::setLastVideoFolder(QString());
    currentPreferences.destinationDirectory = m_dir.filePath(QStringLiteral("pref"));
    exportDestinationDir.clear();
}

void tst_smsSaveMegTypeDialog::codes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::addRow("messages untouched") << 0 << QString() << 3;
    QTest::addRow("messages all") << 0 << "saveallButton" << 3;
    QTest::addRow("messages text") << 0 << "savetextButton" << 1;
    QTest::addRow("messages multimedia") << 0 << "savebinButton" << 2;
    QTest::addRow("contacts untouched") << 1 << QString() << 3;
    QTest::addRow("google") << 1 << "rbCsv_google" << 3;
    QTest::addRow("hotmail") << 1 << "rbCsv_hotmail" << 4;
    QTest::addRow("yahoo") << 1 << "rbCsv_yahoo" << 5;
    QTest::addRow("outlook") << 1 << "rbCsv_outlook" << 6;
    // "vCard files" gives a file per contact, the "single file" one file for all.
    QTest::addRow("vcard files") << 1 << "rbVcf_whole" << 2;
    QTest::addRow("vcard single file") << 1 << "rbVcf_single" << 1;
}

void tst_smsSaveMegTypeDialog::codes()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, code);
    smsSaveMegTypeDialog dialog;
    dialog.showPage(page);
    if (!button.isEmpty()) {
        auto* radio = dialog.findChild<QRadioButton*>(button);
        QVERIFY(radio);
        radio->click();
    }
    int result = -1;
    connect(&dialog, &QDialog::finished, this, [&](int r) { result = r; });
    dialog.show();
    press(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(result, code);
    QVERIFY(!dialog.isVisible());
}

void tst_smsSaveMegTypeDialog::cancelGivesZero()
{
    smsSaveMegTypeDialog dialog;
    dialog.showPage(1);
    int result = -1;
    connect(&dialog, &QDialog::finished, this, [&](int r) { result = r; });
    dialog.show();
    press(&dialog, QDialogButtonBox::Cancel);
    QCOMPARE(result, 0);
}

void tst_smsSaveMegTypeDialog::showPageIgnoresOtherValues()
{
    smsSaveMegTypeDialog dialog;
    QCOMPARE(dialog.currentPage(), 0);
    dialog.showPage(1);
    dialog.showPage(2);
    dialog.showPage(-1);
    QCOMPARE(dialog.currentPage(), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Output"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

void tst_smsSaveMegTypeDialog::folderRowByProductType_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("folderShown");
    QTest::addColumn<bool>("lastFolderSet");
    QTest::addRow("0 with last folder") << 0 << false << true;
    QTest::addRow("8 with last folder") << 8 << false << true;
    QTest::addRow("8 from preference") << 8 << false << false;
    QTest::addRow("2 from preference") << 2 << false << false;
    QTest::addRow("3 with last folder") << 3 << true << true;
    QTest::addRow("9 from preference") << 9 << true << false;
}

void tst_smsSaveMegTypeDialog::folderRowByProductType()
{
    QFETCH(int, productType);
    QFETCH(bool, folderShown);
    QFETCH(bool, lastFolderSet);
    ProductType = productType;
    const QString last = m_dir.filePath(QStringLiteral("last"));
    if (lastFolderSet)
        OptionDialog::setLastVideoFolder(last);
    smsSaveMegTypeDialog dialog;
    dialog.show();
    QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_2"))->isVisible(), folderShown);
    const QString expected = lastFolderSet ? last : currentPreferences.destinationDirectory;
    QCOMPARE(exportDestinationDir, expected);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("leOutputFolder"))->text(), expected);
}

void tst_smsSaveMegTypeDialog::browse()
{
    const QString last = m_dir.filePath(QStringLiteral("last"));
    const QString chosen = m_dir.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(last));
    QVERIFY(QDir().mkpath(chosen));
    OptionDialog::setLastVideoFolder(last);
    ScriptedDialog dialog;
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("leOutputFolder"));

    // Cancelled, then the folder already chosen last: nothing changes.
    exportDestinationDir = QStringLiteral("untouched");
    dialog.answer.clear();
    dialog.onBtnBrowseClicked();
    QCOMPARE(dialog.askedAt, last);
    dialog.answer = last;
    dialog.onBtnBrowseClicked();
    QCOMPARE(exportDestinationDir, QStringLiteral("untouched"));
    QCOMPARE(edit->text(), last);

    dialog.answer = chosen;
    dialog.onBtnBrowseClicked();
    QCOMPARE(edit->text(), chosen);
    QCOMPARE(edit->cursorPosition(), 0);
    QCOMPARE(exportDestinationDir, chosen);
    QCOMPARE(OptionDialog::lastVideoFolder(), chosen);
}

void tst_smsSaveMegTypeDialog::unwritableFolderIsRefused()
{
    if (QFileInfo(QStringLiteral("/")).isWritable())
        QSKIP("running as a user who may write anywhere");
    const QString last = m_dir.filePath(QStringLiteral("last"));
    QVERIFY(QDir().mkpath(last));
    OptionDialog::setLastVideoFolder(last);
    ScriptedDialog dialog;
    MessageBoxAnswerer answerer;
    answerer.answer(QDialogButtonBox::Ok);
    dialog.answer = QStringLiteral("/proc");
    dialog.onBtnBrowseClicked();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Information")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("\"/proc\" is not writable. Please select another one.")});
    QCOMPARE(exportDestinationDir, last);
    QCOMPARE(OptionDialog::lastVideoFolder(), last);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("leOutputFolder"))->text(), last);
}

void tst_smsSaveMegTypeDialog::openMakesTheFolder()
{
    const QString missing = m_dir.filePath(QStringLiteral("new/deeper"));
    OptionDialog::setLastVideoFolder(missing);
    ScriptedDialog dialog;
    dialog.onBtnFolderOpenClicked();
    QVERIFY(QFileInfo(missing).isDir());
    QCOMPARE(dialog.opened, QStringList{missing});
}

void tst_smsSaveMegTypeDialog::reviewShots()
{
    ReviewShots::applySkin();
    OptionDialog::setLastVideoFolder(m_dir.filePath(QStringLiteral("Exports/Contacts of a rather long name")));
    smsSaveMegTypeDialog dialog;
    dialog.show();
    dialog.showPage(1);
    ReviewShots::shoot(&dialog, QStringLiteral("export-options-contacts"));
    dialog.showPage(0);
    ReviewShots::shoot(&dialog, QStringLiteral("export-options-messages"));
}

int main(int argc, char** argv)
{
    TestUserFolders::isolate(QStringLiteral("tst_smsSaveMegTypeDialog"), QStringLiteral("out"));
    QApplication app(argc, argv);
    tst_smsSaveMegTypeDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smsSaveMegTypeDialog.moc"
