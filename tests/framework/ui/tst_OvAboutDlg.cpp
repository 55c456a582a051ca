/*
 * Tests the About dialog against a small product that initTestCase() writes into a temporary
 * folder before it starts the framework there. Each test builds its own dialog and reads its
 * labels by object name, most without showing it. The framework and the product are shared by the
 * tests and stay up until cleanupTestCase(). The picture test also runs a second time, in a child
 * process on a screen with another DPI, and then checks fixed sizes.
 */
#include "Framework.h"
#include "OvAboutDlg.h"
#include "OvDialogContainer.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"

#include "OvCoreTestSupport.h"
#include "OvUiTestSupport.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QtTest>

using OvUiTestSupport::expectedZoom;
using OvUiTestSupport::runOnScreen;

class tst_OvAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void textsComeFromTheProduct();
    void linkColour_data();
    void linkColour();
    void nameAndVersionLayout();
    void imageKeepsItsAspectInsideTheScaledArea();
    void imageAreaAtOneAndAHalf();
    void languageChangeRefillsTheTexts();
    void shownInAFrame();

private:
    static QString text(OvAboutDlg& dlg, const char* name)
    {
        // The label is used without a check, so the name must be that of an existing label.
        return dlg.findChild<QLabel*>(QLatin1String(name))->text();
    }

    // A member, so that the folder lasts until after Framework::uninit(); its destructor removes
    // the files.
    QTemporaryDir m_appDir;
};

void tst_OvAboutDlg::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    const QString dir = m_appDir.path();
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/product")));
    // Company, version, years and addresses here are the source of the expected label texts below.
    // The ampersand is written as an XML entity and stands for a plain "&" once parsed.
    QVERIFY(OvCoreTestSupport::writeTextFile(dir + QStringLiteral("/product/product.xml"),
                                             QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ProductInformation>
  <Company><Title>Ab</Title><FullName>About Tests &amp; Sons</FullName><FoundYear>2011</FoundYear><ToYear>2026</ToYear></Company>
  <Program><Name>abtest</Name><Version>4.5.6</Version></Program>
  <Product><Name>About Test</Name><ProductID>ab-test</ProductID><LocaleType>en</LocaleType><Version>4.5.6</Version>
    <Language lang="en"><Name>About Test</Name><HomePage>http://127.0.0.1/home</HomePage>
      <SupportUrl>http://127.0.0.1/support</SupportUrl></Language>
  </Product>
</ProductInformation>)")));
    QVERIFY(OvCoreTestSupport::writeTextFile(dir + QStringLiteral("/product/product_extend.xml"),
                                             QStringLiteral("<?xml version=\"1.0\"?><ProductExtend/>")));

    // Folder and documents must be in place before Framework::init(), which starts the product
    // from them.
    OvResourceMgr::setApplicationDir(dir);
    // argv needs writable strings and a closing null pointer, hence the array in place of a
    // literal.
    char name[] = "tst_OvAboutDlg";
    char* argv[] = {name, nullptr};
    QVERIFY(Framework::init(1, argv));

    // A wide picture (4:1) as the product's about image.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // The target folder is asked of the resource manager, so the picture is saved after init();
    // the dialogs, created later, find it there.
    QVERIFY(image.save(OvResourceMgr::instance()->productResourceRoot() + QStringLiteral("/about.png")));
}

void tst_OvAboutDlg::cleanupTestCase() { Framework::uninit(); }

void tst_OvAboutDlg::textsComeFromTheProduct()
{
    OvAboutDlg dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About"));
    QCOMPARE(text(dlg, "labelProduct"), QStringLiteral("About Test"));
    // Name and version each exist twice, once for the side-by-side and once for the stacked
    // arrangement. Both are filled, whichever is visible.
    QCOMPARE(text(dlg, "labelProduct_2"), QStringLiteral("About Test"));
    QCOMPARE(text(dlg, "labelVersion"), QStringLiteral("Version: 4.5.6"));
    QCOMPARE(text(dlg, "labelVersion_2"), QStringLiteral("Version: 4.5.6"));
    QCOMPARE(text(dlg, "labelHomePage"),
             QStringLiteral("HomePage: <a href=\"http://127.0.0.1/home\">http://127.0.0.1/home</a>"));
    QCOMPARE(text(dlg, "labelSupport"),
             QStringLiteral("Support: <a href=\"http://127.0.0.1/support\">http://127.0.0.1/support</a>"));
    // The label shows rich text, so the company's plain "&" must appear escaped again. The years
    // join FoundYear and ToYear.
    QCOMPARE(text(dlg, "labelCopyright"),
             QStringLiteral("Copyright <span>&copy;</span> 2011-2026 About Tests &amp; Sons. All rights reserved."));
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("labelHomePage"))->openExternalLinks());
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("labelSupport"))->openExternalLinks());
}

void tst_OvAboutDlg::linkColour_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("homeLink");
    QTest::addRow("red") << QColor(
            Qt::red) << "HomePage: <a href=\"http://127.0.0.1/home\" style=\"color:#ff0000\">http://127.0.0.1/home</a>";
    // An invalid colour must leave out the style attribute altogether, so the link takes the
    // application's link colour.
    QTest::addRow("invalid is the application's")
            << QColor() << "HomePage: <a href=\"http://127.0.0.1/home\">http://127.0.0.1/home</a>";
}

void tst_OvAboutDlg::linkColour()
{
    QFETCH(QColor, color);
    QFETCH(QString, homeLink);
    OvAboutDlg dlg(nullptr);
    // setProperty() returns true only for a declared property, so this also checks the name under
    // which a style sheet can set it. The dialog already exists, so the links have to be rewritten
    // on the change.
    QVERIFY(dlg.setProperty("linkFontColor", color));
    QCOMPARE(text(dlg, "labelHomePage"), homeLink);
    QCOMPARE(text(dlg, "labelSupport").contains(QStringLiteral("style=")), color.isValid());
}

void tst_OvAboutDlg::nameAndVersionLayout()
{
    OvAboutDlg dlg(nullptr);
    auto* horizontal = dlg.findChild<QFrame*>(QStringLiteral("frmHorzProductVersion"));
    auto* vertical = dlg.findChild<QFrame*>(QStringLiteral("frmVertProductVersion"));
    QVERIFY(dlg.horzProductVersion());
    // isHidden() is asked because the dialog is not shown: isVisible() would be false for both
    // frames.
    QVERIFY(!horizontal->isHidden());
    QVERIFY(vertical->isHidden());

    dlg.setProperty("horzProductVersion", false);
    QVERIFY(horizontal->isHidden());
    QVERIFY(!vertical->isHidden());
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("labelProduct_2"))->alignment() & Qt::AlignHCenter,
             Qt::AlignHCenter);

    // The way back uses the setter and the way there the property, so both routes are covered.
    dlg.setHorzProductVersion(true);
    QVERIFY(!horizontal->isHidden());
    QVERIFY(vertical->isHidden());
}

void tst_OvAboutDlg::imageKeepsItsAspectInsideTheScaledArea()
{
    OvAboutDlg dlg(nullptr);
    const double z = OvResourceMgr::getZoomDPI();
    // At a scale of 1 the area is 476 x 138; at 1.5 it is 714 x 207.
    const QSize area(int(476 * z), int(138 * z));
    // True only in the child process that imageAreaAtOneAndAHalf() starts. The fixed numbers there
    // keep the test from merely repeating the dialog's own formula.
    if (expectedZoom() > 0) {
        QCOMPARE(z, expectedZoom());
        QCOMPARE(area, QSize(714, 207));
    }
    auto* image = dlg.findChild<QLabel*>(QStringLiteral("lblAboutImage"));
    // Equal minimum and maximum fix the label's size, whatever the picture measures.
    QCOMPARE(image->minimumSize(), area);
    QCOMPARE(image->maximumSize(), area);
    const QPixmap shown = image->pixmap();
    QVERIFY(!shown.isNull());
    // 400 x 100 scaled into the area: the width is the limit at 4:1.
    QCOMPARE(shown.width(), qMin(area.width(), area.height() * 4));
    // At a scale of 1 the picture is min(476, 552) = 476 wide and 119 high; at 1.5 it is min(714,
    // 828) = 714 wide, and 714 / 4 drops the half to 178.
    QCOMPARE(shown.height(), shown.width() / 4);
}

void tst_OvAboutDlg::imageAreaAtOneAndAHalf()
{
    // 144 dpi over the base of 96 gives 1.5. The child runs initTestCase() as well, with a
    // temporary folder of its own.
    runOnScreen({QStringLiteral("imageKeepsItsAspectInsideTheScaledArea")}, 144, QSize(1280, 1024));
}

void tst_OvAboutDlg::languageChangeRefillsTheTexts()
{
    OvAboutDlg dlg(nullptr);
    // A wrong text put in by hand makes the refill visible; otherwise the label would look right
    // even if the event were ignored.
    dlg.findChild<QLabel*>(QStringLiteral("labelVersion"))->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dlg, &change);
    QCOMPARE(text(dlg, "labelVersion"), QStringLiteral("Version: 4.5.6"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About"));
}

void tst_OvAboutDlg::shownInAFrame()
{
    OvDialogContainer<OvAboutDlg> about(nullptr, true);
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    // exec() blocks, so the key press is queued beforehand and delivered by the dialog's own event
    // loop. It goes to the content, and the surrounding frame must end with Rejected.
    QTimer::singleShot(0, &about, [&about] { QTest::keyClick(about.m_pContent, Qt::Key_Escape); });
    QCOMPARE(about.exec(), int(QDialog::Rejected));
}

CORVANE_CORE_TEST_MAIN(tst_OvAboutDlg)
#include "tst_OvAboutDlg.moc"
