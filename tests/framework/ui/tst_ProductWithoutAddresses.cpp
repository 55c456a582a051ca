// A product whose documents name no address: the About box shows none, and the Help
// entries and the title bar's Promotion button that would open one are disabled.

#include "Framework.h"
#include "OvAboutDlg.h"
#include "OvDialogContainer.h"
#include "OvMainWndContainer.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"

#include "OvCoreTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class tst_ProductWithoutAddresses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aboutBoxShowsNoAddress();
    void entriesThatWouldOpenOneAreDisabled_data();
    void entriesThatWouldOpenOneAreDisabled();
    void promotionButtonIsDisabled();

private:
    // Holds the product documents; as a member it outlives cleanupTestCase, so the files stay in
    // place until the framework is shut down.
    QTemporaryDir m_appDir;
};

void tst_ProductWithoutAddresses::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    const QString dir = m_appDir.path();
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/product")));
    // An XML declaration has to be the very first characters of a document, so the raw string
    // starts with it right after the opening bracket.
    QVERIFY(OvCoreTestSupport::writeTextFile(dir + QStringLiteral("/product/product.xml"),
                                             QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ProductInformation>
  <Company><Title>Na</Title><FullName>No Address Tests</FullName><FoundYear>2020</FoundYear><ToYear>2026</ToYear></Company>
  <Program><Name>natest</Name><Version>1.0.0</Version></Program>
  <Product><Name>No Address</Name><ProductID>na-test</ProductID><LocaleType>en</LocaleType><Version>1.0.0</Version>
    <UpdateUrl></UpdateUrl>
    <Language lang="en"><Name>No Address</Name><HomePage></HomePage><ProductUrl></ProductUrl>
      <SupportUrl></SupportUrl><OnlineManual enable="0"></OnlineManual></Language>
  </Product>
</ProductInformation>)")));
    QVERIFY(OvCoreTestSupport::writeTextFile(dir + QStringLiteral("/product/product_extend.xml"),
                                             QStringLiteral(R"(<?xml version="1.0"?>
<ProductExtend><Param name="homePageUrl" value=""/><Param name="isFreeProgram" value="0"/></ProductExtend>)")));
    // Comes before Framework::init, so that start-up finds the product documents written above.
    OvResourceMgr::setApplicationDir(dir);
    char name[] = "tst_ProductWithoutAddresses";
    char* argv[] = {name, nullptr};
    QVERIFY(Framework::init(1, argv));
    // tst_OvWinTitleBarEx puts the address for the Promotion button under this name, so one left
    // in the settings would give the button something to open.
    OvSettings::instance()->setApplicationParam(QStringLiteral("url_1"), QVariant());
}

void tst_ProductWithoutAddresses::cleanupTestCase() { Framework::uninit(); }

void tst_ProductWithoutAddresses::aboutBoxShowsNoAddress()
{
    OvDialogContainer<OvAboutDlg> about(nullptr, true);
    about.show();
    // isVisible() is false for every child of a window that is not shown, so without this wait the
    // visibility check below would pass for nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (const char* name : {"labelHomePage", "labelSupport"}) {
        auto* label = about.m_pContent->findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY2(!label->isVisible(), name);
        // Hidden is not enough: the text may hold no link either.
        QVERIFY2(!label->text().contains(QLatin1String("href")), name);
    }
    // Shows that product.xml was really read; otherwise the addresses could be absent because no
    // document was loaded.
    QCOMPARE(about.m_pContent->findChild<QLabel*>(QStringLiteral("labelProduct"))->text(),
             QStringLiteral("No Address"));
}

void tst_ProductWithoutAddresses::entriesThatWouldOpenOneAreDisabled_data()
{
    QTest::addColumn<QString>("entry");
    // QAction::text() keeps the mnemonic's ampersand, so it belongs to the text looked for.
    QTest::addRow("promotion") << "&Promotion";
    QTest::addRow("support") << "&Support";
    QTest::addRow("home page") << "&Home Page";
}

void tst_ProductWithoutAddresses::entriesThatWouldOpenOneAreDisabled()
{
    QFETCH(QString, entry);
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    // Emits the signal a menu sends before it opens, so that entries prepared at that moment are
    // up to date without a popup on screen.
    QMetaObject::invokeMethod(window.menuHelp(), "aboutToShow");
    QAction* found = nullptr;
    QStringList names;
    for (QAction* action : window.menuHelp()->actions()) {
        names << action->text();
        if (action->text() == entry)
            found = action;
    }
    // On failure this lists the entries that were there, and it ends the test before found is
    // dereferenced.
    QVERIFY2(found, qPrintable(names.join(QLatin1Char(','))));
    QVERIFY(!found->isEnabled());
    // The entries that open no address stay.
    for (QAction* action : window.menuHelp()->actions()) {
        if (action->text() == QLatin1String("&About..."))
            QVERIFY(action->isEnabled());
    }
}

void tst_ProductWithoutAddresses::promotionButtonIsDisabled()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QToolButton*>(QStringLiteral("btnPromotion"));
    QVERIFY(button);
    QVERIFY(!button->isEnabled());
}

int main(int argc, char** argv)
{
    // Runs first, so that neither QApplication nor the framework looks up a user folder before it
    // is redirected.
    OvCoreTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_ProductWithoutAddresses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProductWithoutAddresses.moc"
