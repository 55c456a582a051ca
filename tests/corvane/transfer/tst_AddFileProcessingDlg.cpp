// The "Scanning File(s)" window's content: every way of closing it only asks the scan to
// stop, the file line is cut to fit, and a language change keeps the two lines.
#include "CapitalsTranslator.h"
#include "TestUserFolders.h"

#include "transfer/AddFileProcessingDlg.h"

#include <OvDialogContainer.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QLabel* label(AddFileProcessingDlg* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

// Most tests build the dialog on its own and read its child widgets by object name. The ones about
// closing and about fitting text put it inside an OvDialogContainer, because they need a real
// window that can be closed, run modally or laid out.
class tst_AddFileProcessingDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void closingOnlyAsksToStop_data();
    void closingOnlyAsksToStop();
    void acceptedItCloses();
    void fileLineIsCutToFit_data();
    void fileLineIsCutToFit();
    void languageChangeKeepsTheLines();
};

// The dialog is never shown here, so these checks cover only what its constructor and setters
// leave behind.
void tst_AddFileProcessingDlg::form()
{
    AddFileProcessingDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("AddFileProcessingDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add File(s)"));
    QVERIFY(dialog.minimumSize().width() >= 424 && dialog.minimumSize().height() >= 155);
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // isHidden() is asked because isVisible() would be false for every child of a dialog that was
    // never shown, and so would prove nothing.
    QVERIFY(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->isHidden());
    QVERIFY(!dialog.findChild<QProgressBar*>(QStringLiteral("loadProgress"))->isTextVisible());
    QCOMPARE(label(&dialog, "lblInfo")->text(), QStringLiteral("Scanning. Please wait a moment."));
    dialog.setProcessResult(QStringLiteral("Need Convert"));
    QCOMPARE(label(&dialog, "lblProcessResult")->text(), QStringLiteral("Result:Need Convert"));
    // QProgressBar ignores a value outside its range, so the maximum is set before the value; 3
    // then lies within 5.
    dialog.setProgressMaximum(5);
    dialog.setProgressValue(3);
    QCOMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("loadProgress"))->value(), 3);
}

void tst_AddFileProcessingDlg::closingOnlyAsksToStop_data()
{
    QTest::addColumn<QString>("way");
    QTest::addRow("Cancel") << "cancel";
    QTest::addRow("Escape") << "escape";
    QTest::addRow("the frame's close button") << "close";
}

void tst_AddFileProcessingDlg::closingOnlyAsksToStop()
{
    QFETCH(QString, way);
    OvDialogContainer<AddFileProcessingDlg> window(nullptr, true);
    AddFileProcessingDlg* dialog = window.m_pContent;
    // One spy watches the request that the content sends, the other the end of the window around
    // it. Only the first may fire.
    QSignalSpy cancel(dialog, &AddFileProcessingDlg::userCancelProcess);
    QSignalSpy finished(&window, &QDialog::finished);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The second round shows that the first attempt neither closed the window nor used up the
    // request: two attempts must give two signals.
    for (int i = 0; i < 2; ++i) {
        if (way == QLatin1String("cancel"))
            dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            window.close();
    }
    QCOMPARE(cancel.count(), 2);
    QVERIFY(window.isVisible());
    QVERIFY(dialog->isVisible());
    QCOMPARE(finished.count(), 0);
}

void tst_AddFileProcessingDlg::acceptedItCloses()
{
    OvDialogContainer<AddFileProcessingDlg> window(nullptr, true);
    // exec() blocks, so the accept is queued beforehand and runs once exec() has started its event
    // loop.
    QTimer::singleShot(0, window.m_pContent, [&] { window.m_pContent->accept(); });
    QCOMPARE(window.exec(), int(QDialog::Accepted));
}

void tst_AddFileProcessingDlg::fileLineIsCutToFit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("cut");
    QTest::addRow("short") << QStringLiteral("/m/a.mp3") << false;
    // 300 letters are far wider than the window, while the short row must come through whole.
    QTest::addRow("long") << QStringLiteral("/music/") + QString(300, QLatin1Char('x')) + QStringLiteral(".mp3")
                          << true;
    QTest::addRow("long, other scripts") << QStringLiteral("/音楽/") + QString(120, QChar(0x0436))
                                                    + QStringLiteral(".m4a")
                                         << true;
}

void tst_AddFileProcessingDlg::fileLineIsCutToFit()
{
    QFETCH(QString, path);
    QFETCH(bool, cut);
    OvDialogContainer<AddFileProcessingDlg> window(nullptr, true);
    // The label gets its real width only when the window is laid out, so the window is shown
    // before the path is set.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.m_pContent->setProcessingFilePath(path);
    QLabel* line = label(window.m_pContent, "lblProcessFilePath");
    const QString shown = line->text();
    QVERIFY(shown.startsWith(QStringLiteral("Processing:")));
    if (cut) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(shown) <= line->width());
        // "Processing:" takes 11 characters and the ellipsis one, so a shown text of 40 characters
        // has 28 characters of path from position 11. They must be the beginning of the path,
        // which means the cut is made at its end.
        QVERIFY(path.startsWith(shown.mid(11, shown.size() - 12)));
    } else {
        QCOMPARE(shown, QStringLiteral("Processing:") + path);
    }
}

void tst_AddFileProcessingDlg::languageChangeKeepsTheLines()
{
    AddFileProcessingDlg dialog;
    dialog.setProcessingFilePath(QStringLiteral("/a.mp3"));
    dialog.setProcessResult(QStringLiteral("Just Transfer"));
    // The whole line is kept, prefix included, to compare it after the language change.
    const QString processing = label(&dialog, "lblProcessFilePath")->text();
    CapitalsTranslator capitals;
    QVERIFY(QCoreApplication::installTranslator(&capitals));
    QCoreApplication::sendPostedEvents(); // the change reaches each window as a posted event
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ADD FILE(S)"));
    QCOMPARE(label(&dialog, "lblInfo")->text(), QStringLiteral("SCANNING. PLEASE WAIT A MOMENT."));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), QStringLiteral("CANCEL"));
    QCOMPARE(label(&dialog, "lblProcessFilePath")->text(), processing);
    QCOMPARE(label(&dialog, "lblProcessResult")->text(), QStringLiteral("Result:Just Transfer"));
    // The translator would otherwise stay installed until it is destroyed. QTranslator's
    // destructor also removes it, which covers a check that fails and returns early.
    QCoreApplication::removeTranslator(&capitals);
}

int main(int argc, char** argv)
{
    // The private folders must be in place before the application object exists, since Qt may work
    // out paths from the environment from then on.
    TestUserFolders::isolate(QStringLiteral("corvane-scan-dialog-test"), QStringLiteral("no-diagnostics"));
    QApplication app(argc, argv);
    tst_AddFileProcessingDlg test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_AddFileProcessingDlg.moc"
