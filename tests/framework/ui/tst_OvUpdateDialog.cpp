#include "Framework.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"
#include "OvUpdateDialog.h"

#include "OvCoreTestSupport.h"
#include "UrlRecorder.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

// The dialog on its own; the main window test runs it against an update server.
class tst_OvUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void formAndTexts();
    void buttonsEndTheDialog_data();
    void buttonsEndTheDialog();
    void nothingToLoadWithoutUpdater();
    void onlyWebLinksLeaveTheDialog_data();
    void onlyWebLinksLeaveTheDialog();
    void notesReachNoLocalFiles();
    void compulsoryUpdate();

private:
    static QTextBrowser* view(OvUpdateDialog& dlg) { return dlg.findChild<QTextBrowser*>(QStringLiteral("webView")); }

    QTemporaryDir m_appDir;
    UrlRecorder m_urls;
};

void tst_OvUpdateDialog::initTestCase()
{
    OvCoreTestSupport::Product product;
    QVERIFY(product.writeTo(m_appDir.path()));
    OvResourceMgr::setApplicationDir(m_appDir.path());
    char name[] = "tst_OvUpdateDialog";
    char* argv[] = {name, nullptr};
    QVERIFY(Framework::init(1, argv));
    m_urls.handle({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("ftp"),
                   QStringLiteral("mailto")});
}

void tst_OvUpdateDialog::cleanupTestCase() { Framework::uninit(); }

void tst_OvUpdateDialog::cleanup()
{
    m_urls.opened.clear();
    OvSettings::instance()->setAppForceMinVersion(QString());
}

void tst_OvUpdateDialog::formAndTexts()
{
    OvUpdateDialog dlg(nullptr);
    QCOMPARE(dlg.objectName(), QStringLiteral("OvUpdateDialog"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Update"));
    QCOMPARE(dlg.size(), QSize(818, 659));
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("A new version is available.Would you like to update now?"));
    auto* now = dlg.findChild<QPushButton*>(QStringLiteral("btnUpdateNow"));
    auto* later = dlg.findChild<QPushButton*>(QStringLiteral("btnRemindMeLater"));
    QCOMPARE(now->text(), QStringLiteral("Update Now"));
    QCOMPARE(later->text(), QStringLiteral("Remind Me Later"));
    QVERIFY(later->isEnabled());
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround"))->isAncestorOf(now));
    QCOMPARE(view(dlg)->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!view(dlg)->openLinks());
    QVERIFY(!dlg.isUpdateNowRequested());
}

void tst_OvUpdateDialog::buttonsEndTheDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("updateNow");
    QTest::addRow("update now") << "btnUpdateNow" << int(QDialog::Accepted) << true;
    QTest::addRow("remind me later") << "btnRemindMeLater" << int(QDialog::Rejected) << false;
}

void tst_OvUpdateDialog::buttonsEndTheDialog()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(bool, updateNow);
    OvUpdateDialog dlg(nullptr);
    QTimer::singleShot(0, &dlg, [&dlg, button] { dlg.findChild<QPushButton*>(button)->click(); });
    QCOMPARE(dlg.exec(), result);
    QCOMPARE(dlg.isUpdateNowRequested(), updateNow);
}

void tst_OvUpdateDialog::nothingToLoadWithoutUpdater()
{
    OvUpdateDialog dlg(nullptr);
    QVERIFY(!dlg.loadUpdateInfo(nullptr));
    QVERIFY(view(dlg)->toPlainText().isEmpty());
}

void tst_OvUpdateDialog::onlyWebLinksLeaveTheDialog_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<bool>("opened");
    QTest::addRow("http") << QUrl(QStringLiteral("http://127.0.0.1/notes")) << true;
    QTest::addRow("https") << QUrl(QStringLiteral("HTTPS://127.0.0.1/notes")) << true;
    QTest::addRow("local file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    QTest::addRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1/x")) << false;
    QTest::addRow("mail") << QUrl(QStringLiteral("mailto:a@b.example")) << false;
    QTest::addRow("relative") << QUrl(QStringLiteral("notes.html")) << false;
}

void tst_OvUpdateDialog::onlyWebLinksLeaveTheDialog()
{
    QFETCH(QUrl, link);
    QFETCH(bool, opened);
    OvUpdateDialog dlg(nullptr);
    dlg.show();
    view(dlg)->setHtml(QStringLiteral("<p>Release notes</p>"));
    emit view(dlg)->anchorClicked(link);
    QCOMPARE(m_urls.opened.size(), opened ? 1 : 0);
    // The notes stay where they were and the dialog stays open.
    QVERIFY(view(dlg)->toPlainText().contains(QStringLiteral("Release notes")));
    QVERIFY(dlg.isVisible());
}

void tst_OvUpdateDialog::notesReachNoLocalFiles()
{
    // A picture on this computer that a page from the network names.
    QImage secret(8, 8, QImage::Format_RGB32);
    secret.fill(Qt::red);
    const QString path = m_appDir.filePath(QStringLiteral("secret.png"));
    QVERIFY(secret.save(path));

    OvUpdateDialog dlg(nullptr);
    const QString html = QStringLiteral("<p>notes</p><img src=\"%1\"><img src=\"%2\">")
                                 .arg(QUrl::fromLocalFile(path).toString(), path);
    view(dlg)->setHtml(html);
    QTextDocument* doc = view(dlg)->document();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (const QUrl& url : {QUrl::fromLocalFile(path), QUrl(path)}) {
        const QImage loaded = doc->resource(QTextDocument::ImageResource, url).value<QImage>();
        QVERIFY2(loaded.size() != secret.size(), qPrintable(url.toString()));
    }
}

void tst_OvUpdateDialog::compulsoryUpdate()
{
    OvSettings::instance()->setAppForceMinVersion(QStringLiteral("99.0"));
    QVERIFY(OvSettings::instance()->isRealForceAppUpdate());

    OvUpdateDialog dlg(nullptr);
    auto* label = dlg.findChild<QLabel*>(QStringLiteral("label"));
    auto* later = dlg.findChild<QPushButton*>(QStringLiteral("btnRemindMeLater"));
    QCOMPARE(label->text(), QStringLiteral("You have to update this program for the regular usage."));
    QVERIFY(!later->isEnabled());

    // Closed without "Update Now", the update still counts as requested.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.reject(); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(dlg.isUpdateNowRequested());

    // A language change brings back the standard question; the button stays disabled.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(label->text(), QStringLiteral("A new version is available.Would you like to update now?"));
    QVERIFY(!later->isEnabled());
}

CORVANE_CORE_TEST_MAIN(tst_OvUpdateDialog)
#include "tst_OvUpdateDialog.moc"
