#include "BellwickTestEnvironment.h"

#include "MainWindow.h"
#include "PopupCommandLine.h"
#include "PopupPlacement.h"
#include "shell/promotion/PromotionCache.h"

#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <optional>

// Takes what the window hands to the desktop instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

namespace {

const char* const kSchemes[] = {"http", "https", "mailto", "file", "ftp"};

QByteArray png()
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A page titled title; its script would rename it if scripts ran.
QByteArray html(const QString& title, const QString& body = QString())
{
    return QStringLiteral("<html><head><title>%1</title></head><body>%2"
                          "<script>document.title = 'script ran';</script></body></html>")
            .arg(title, body)
            .toUtf8();
}

PromotionCache cache() { return PromotionCache(OvProductInfo::instance()->GUID()); }

QWebEngineView* viewOf(MainWindow& window) { return window.findChild<QWebEngineView*>(QStringLiteral("webView")); }

bool waitLoaded(MainWindow& window)
{
    QSignalSpy loaded(viewOf(window), &QWebEngineView::loadFinished);
    return loaded.wait(20000) && loaded.constFirst().constFirst().toBool();
}

// Runs script in the page beside the page's own scripts, which are off.
QVariant run(MainWindow& window, const QString& script)
{
    std::optional<QVariant> result;
    viewOf(window)->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                          [&result](const QVariant& value) { result = value; });
    if (!QTest::qWaitFor([&result] { return result.has_value(); }, 10000))
        return QVariant();
    return *result;
}

bool hasActiveTimer(MainWindow& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QTimer*> timers = window.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(timers.begin(), timers.end(), [](QTimer* timer) { return timer->isActive(); });
}

} // namespace

class tst_PopupWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void placement_data();
    void placement();
    void commandLine_data();
    void commandLine();

    void pageChoice_data();
    void pageChoice();
    void pageReachesOnlyItsOwnFiles_data();
    void pageReachesOnlyItsOwnFiles();

    void slideTakesThirtyStepsInAndThirtyTwoOut();
    void showTimes_data();
    void showTimes();
    void links_data();
    void links();
    void promotionAddress_data();
    void promotionAddress();
    void closeButtonAndLogo_data();
    void closeButtonAndLogo();
    void ownFilesInTheLanguage_data();
    void ownFilesInTheLanguage();

private:
    void installLocalPage(const QByteArray& page);
    void installDownloadedPage(const QByteArray& page);
    void clickElement(MainWindow& window, const QString& id);

    QTemporaryDir m_appDir;
    UrlCatcher m_catcher;
};

void tst_PopupWindow::initTestCase()
{
    BellwickTestEnvironment::quietOffscreenRaise();
    QVERIFY(BellwickTestEnvironment::initFramework());
    QVERIFY(m_appDir.isValid());
    OvResourceMgr::setApplicationDir(m_appDir.path());
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_catcher, "open");
}

void tst_PopupWindow::cleanupTestCase()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void tst_PopupWindow::init()
{
    QDir(m_appDir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_appDir.path()));
    QDir(QFileInfo(cache().folder()).path()).removeRecursively();
    BellwickTestEnvironment::storeAdsFlag(-1);
    QSettings().remove(QStringLiteral("url_ads"));
    m_catcher.opened.clear();
}

void tst_PopupWindow::installLocalPage(const QByteArray& page)
{
    QVERIFY(QDir().mkpath(m_appDir.path() + QStringLiteral("/ads")));
    QVERIFY(BellwickTestEnvironment::writeFile(m_appDir.path() + QStringLiteral("/ads/ads.html"), page));
}

void tst_PopupWindow::installDownloadedPage(const QByteArray& page)
{
    QVERIFY(cache().prepare());
    QVERIFY(BellwickTestEnvironment::writeFile(cache().pagePath(), page));
}

// A click of the mouse, as the user makes it, in the middle of the element.
void tst_PopupWindow::clickElement(MainWindow& window, const QString& id)
{
    const QJsonObject box =
            QJsonDocument::fromJson(
                    run(window,
                        QStringLiteral("JSON.stringify(document.getElementById('%1').getBoundingClientRect())").arg(id))
                            .toString()
                            .toUtf8())
                    .object();
    QVERIFY(box.value(QStringLiteral("width")).toDouble() > 0);
    const QPoint centre(
            int(box.value(QStringLiteral("x")).toDouble() + box.value(QStringLiteral("width")).toDouble() / 2),
            int(box.value(QStringLiteral("y")).toDouble() + box.value(QStringLiteral("height")).toDouble() / 2));
    QWidget* target = viewOf(window)->focusProxy();
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, centre);
}

void tst_PopupWindow::placement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("fullyShown");

    const QRect hd(0, 0, 1920, 1080);
    QTest::addRow("task bar of 40 along the bottom") << hd << QRect(0, 0, 1920, 1040) << QPoint(1519, 739);
    QTest::addRow("task bar of 60 along the right") << hd << QRect(0, 0, 1860, 1080) << QPoint(1459, 779);
    QTest::addRow("task bar along the top") << hd << QRect(0, 40, 1920, 1040) << QPoint(1519, 779);
    QTest::addRow("task bar along the left") << hd << QRect(60, 0, 1860, 1080) << QPoint(1519, 779);
    QTest::addRow("no task bar") << hd << hd << QPoint(1519, 779);
    QTest::addRow("second screen, task bar along its bottom")
            << QRect(1920, 0, 1280, 800) << QRect(1920, 0, 1280, 770) << QPoint(2799, 469);
}

void tst_PopupWindow::placement()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, fullyShown);
    const auto bar = PopupPlacement::taskBar(screen, available);

    const QRect full = PopupPlacement::geometry(screen, bar, 300);
    QCOMPARE(full.topLeft(), fullyShown);
    QCOMPARE(full.size(), QSize(400, 300));
    // Each step of the slide moves the window by the offset alone.
    QCOMPARE(PopupPlacement::geometry(screen, bar, 10).topLeft(), fullyShown + QPoint(0, 290));
    QCOMPARE(PopupPlacement::geometry(screen, bar, -10).topLeft(), fullyShown + QPoint(0, 310));
}

void tst_PopupWindow::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keep");

    const QString program = QStringLiteral("Bellwick");
    QTest::addRow("as the main program starts it")
            << QStringList{program, "-start", "10000", "-keep", "15000"} << "10000"
            << "15000";
    QTest::addRow("-start as the last argument") << QStringList{program, "-keep", "5", "-start"} << ""
                                                 << "5";
    QTest::addRow("the last occurrence wins") << QStringList{program, "-start", "5", "-start", "7", "-keep", "1"} << "7"
                                              << "1";
    QTest::addRow("other arguments ignored")
            << QStringList{program, "-l", "de", "-start", "20", "extra"} << "20" << QString();
    QTest::addRow("names are case-sensitive")
            << QStringList{program, "-START", "5", "-Keep", "6"} << QString() << QString();
    QTest::addRow("a name taken as the value before it") << QStringList{program, "-start", "-keep", "8"} << "-keep"
                                                         << "8";
    QTest::addRow("the program's own name is looked at too") << QStringList{"-start", "3"} << "3" << QString();
}

void tst_PopupWindow::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    QFETCH(QString, keep);
    const PopupCommandLine times = PopupCommandLine::scan(arguments);
    QCOMPARE(times.start, start);
    QCOMPARE(times.keep, keep);
}

void tst_PopupWindow::pageChoice_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<int>("adsFlag");
    QTest::addColumn<bool>("othersMayWrite");
    QTest::addColumn<QString>("shown");

    QTest::addRow("both, download complete") << true << true << 1 << false << "downloaded";
    QTest::addRow("both, download incomplete") << true << true << 0 << false << "local";
    QTest::addRow("both, never downloaded") << true << true << -1 << false << "local";
    QTest::addRow("only the downloaded one, incomplete") << false << true << 0 << false << "";
    QTest::addRow("only the downloaded one, complete") << false << true << 1 << false << "downloaded";
    QTest::addRow("only the local one") << true << false << 1 << false << "local";
    QTest::addRow("neither") << false << false << 1 << false << "";
    QTest::addRow("downloaded into a folder others may write") << true << true << 1 << true << "local";
}

void tst_PopupWindow::pageChoice()
{
    QFETCH(bool, local);
    QFETCH(bool, downloaded);
    QFETCH(int, adsFlag);
    QFETCH(bool, othersMayWrite);
    QFETCH(QString, shown);
    if (local)
        installLocalPage(html(QStringLiteral("local")));
    if (downloaded)
        installDownloadedPage(html(QStringLiteral("downloaded")));
    if (othersMayWrite)
        QVERIFY(QFile::setPermissions(cache().folder(),
                                      QFile::permissions(cache().folder()) | QFileDevice::WriteOther));
    BellwickTestEnvironment::storeAdsFlag(adsFlag);

    MainWindow window;
    QVERIFY(waitLoaded(window));

    const QString expectedPath = shown == QLatin1String("local") ? m_appDir.path() + QStringLiteral("/ads/ads.html")
                                                                 : (shown.isEmpty() ? QString() : cache().pagePath());
    QCOMPARE(window.pagePath(), expectedPath);
    QCOMPARE(viewOf(window)->url(),
             expectedPath.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromLocalFile(expectedPath));
    if (!shown.isEmpty())
        QCOMPARE(viewOf(window)->title(), shown);
    QVERIFY(!window.isVisible());
}

void tst_PopupWindow::pageReachesOnlyItsOwnFiles_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("loads");

    QTest::addRow("a picture of its folder") << "images/a.png" << true;
    QTest::addRow("a picture above its folder") << "../outside.png" << false;
    QTest::addRow("an absolute file address") << "{outside}" << false;
    QTest::addRow("a link in its folder to a file outside") << "images/link.png" << false;
}

void tst_PopupWindow::pageReachesOnlyItsOwnFiles()
{
    QFETCH(QString, src);
    QFETCH(bool, loads);
    const QString outside = QFileInfo(cache().folder()).path() + QStringLiteral("/outside.png");
    installDownloadedPage(QByteArray());
    QVERIFY(QDir().mkpath(cache().imagesFolder()));
    QVERIFY(BellwickTestEnvironment::writeFile(cache().imagesFolder() + QStringLiteral("/a.png"), png()));
    QVERIFY(BellwickTestEnvironment::writeFile(outside, png()));
    QVERIFY(QFile::link(outside, cache().imagesFolder() + QStringLiteral("/link.png")));
    src.replace(QStringLiteral("{outside}"), QUrl::fromLocalFile(outside).toString());
    installDownloadedPage(html(QStringLiteral("pictures"), QStringLiteral("<img id=\"pic\" src=\"%1\"/>").arg(src)));
    BellwickTestEnvironment::storeAdsFlag(1);

    MainWindow window;
    QVERIFY(waitLoaded(window));

    QCOMPARE(window.pagePath(), cache().pagePath());
    QCOMPARE(run(window, QStringLiteral("document.getElementById('pic').naturalWidth > 0")).toBool(), loads);
    // The page's own script did not run.
    QCOMPARE(viewOf(window)->title(), QStringLiteral("pictures"));
}

void tst_PopupWindow::slideTakesThirtyStepsInAndThirtyTwoOut()
{
    MainWindow window;
    const QRect screen = window.screen()->geometry();
    const QPoint full = PopupPlacement::geometry(screen, std::nullopt, 300).topLeft();

    for (int step = 1; step <= 30; ++step) {
        window.onShowAdWidget();
        QCOMPARE(window.slideOffset(), step * 10);
        QCOMPARE(window.geometry(), QRect(full.x(), screen.bottom() - step * 10, 400, 300));
        QVERIFY(window.isVisible());
    }
    window.onShowAdWidget();
    QCOMPARE(window.slideOffset(), 300);
    QCOMPARE(window.pos(), full);

    window.onStartCloseAds();
    for (int step = 1; step <= 31; ++step) {
        window.onHideAdWidget();
        QCOMPARE(window.y(), screen.bottom() - (300 - (step - 1) * 10));
        QVERIFY2(window.isVisible(), qPrintable(QString::number(step)));
    }
    window.onHideAdWidget();
    QVERIFY(!window.isVisible());
    QVERIFY(!hasActiveTimer(window));
}

void tst_PopupWindow::showTimes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keep");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("slidesOut");

    QTest::addRow("kept, then slides out") << "1"
                                           << "50" << true << true;
    QTest::addRow("keep 0: stays until closed") << "1"
                                                << "0" << true << false;
    QTest::addRow("keep not a number: stays until closed") << "1"
                                                           << "later" << true << false;
    QTest::addRow("start 0: never shown") << "0"
                                          << "50" << false << false;
    QTest::addRow("start empty: never shown") << ""
                                              << "50" << false << false;
    QTest::addRow("start not a number: never shown") << "soon"
                                                     << "50" << false << false;
    QTest::addRow("start negative: never shown") << "-20"
                                                 << "50" << false << false;
}

void tst_PopupWindow::showTimes()
{
    QFETCH(QString, start);
    QFETCH(QString, keep);
    QFETCH(bool, shows);
    QFETCH(bool, slidesOut);
    MainWindow window;
    const QPoint full = PopupPlacement::geometry(window.screen()->geometry(), std::nullopt, 300).topLeft();

    QCOMPARE(window.startShow(start, keep), shows);
    if (!shows) {
        QVERIFY(!hasActiveTimer(window));
        QVERIFY(!window.isVisible());
        return;
    }
    QVERIFY(!window.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(window.slideOffset(), 300, 5000);
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), full);
    if (slidesOut) {
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
        QCOMPARE(window.slideOffset(), -20);
        QVERIFY(!hasActiveTimer(window));
        return;
    }
    // Held: still there well past the time a slide-out would have taken.
    QTest::qWait(600);
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), full);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!hasActiveTimer(window));
}

void tst_PopupWindow::links_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opened");

    QTest::addRow("a web page") << "http://offer.example/deal"
                                << "" << true;
    QTest::addRow("a secure web page") << "https://offer.example/deal"
                                       << "" << true;
    QTest::addRow("a mail address") << "mailto:sales@corvane.example"
                                    << "" << true;
    QTest::addRow("a web page for a new window") << "https://offer.example/new"
                                                 << "_blank" << true;
    QTest::addRow("a local file") << "file:///etc/hostname"
                                  << "" << false;
    QTest::addRow("another scheme") << "ftp://offer.example/file"
                                    << "" << false;
}

void tst_PopupWindow::links()
{
    QFETCH(QString, href);
    QFETCH(QString, target);
    QFETCH(bool, opened);
    installLocalPage(html(QStringLiteral("links"),
                          QStringLiteral("<a id=\"link\" href=\"%1\" target=\"%2\" style=\"display:block;height:40px\">"
                                         "Offer</a>")
                                  .arg(href, target)));

    MainWindow window;
    QVERIFY(waitLoaded(window));
    // Followed while the window slides in, with a long keep time ahead.
    QVERIFY(window.startShow(QStringLiteral("1"), QStringLiteral("100000")));
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
    clickElement(window, QStringLiteral("link"));

    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    QCOMPARE(m_catcher.opened, opened ? QList<QUrl>{QUrl(href)} : QList<QUrl>());
    // Nothing is left to slide it out again.
    QVERIFY(!hasActiveTimer(window));
    QCOMPARE(viewOf(window)->title(), QStringLiteral("links"));
}

void tst_PopupWindow::promotionAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    QTest::addRow("a web page") << "https://offer.example/" << true;
    QTest::addRow("a local file") << "file:///etc/hostname" << false;
    QTest::addRow("not set") << QString() << false;
}

void tst_PopupWindow::promotionAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    if (!address.isNull())
        OvSettings::instance()->setApplicationParam(QStringLiteral("url_ads"), address);

    MainWindow window;
    window.onShowAdsUrl();

    QCOMPARE(m_catcher.opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
}

void tst_PopupWindow::closeButtonAndLogo_data()
{
    QTest::addColumn<bool>("pictures");

    QTest::addRow("with the close picture") << true;
    QTest::addRow("without it, the button keeps its text") << false;
}

void tst_PopupWindow::closeButtonAndLogo()
{
    QFETCH(bool, pictures);
    QImage close(35, 15, QImage::Format_ARGB32);
    close.fill(Qt::transparent);
    close.setPixel(17, 7, qRgba(200, 0, 0, 255));
    if (pictures)
        QVERIFY(close.save(m_appDir.path() + QStringLiteral("/close.png")));

    MainWindow window;
    window.onShowAdWidget();
    const auto* button = window.findChild<QToolButton*>(QStringLiteral("btnClose"));
    const auto* logo = window.findChild<QLabel*>(QStringLiteral("label"));

    QCOMPARE(window.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
             Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QCOMPARE(button->size(), QSize(35, 15));
    QVERIFY(button->isVisible());
    QCOMPARE(button->icon().isNull(), !pictures);
    QCOMPARE(button->mask().isEmpty(), !pictures);
    if (pictures)
        QVERIFY(button->mask().contains(QPoint(17, 7)) && !button->mask().contains(QPoint(1, 1)));
    QCOMPARE(button->text(), QStringLiteral("Close"));
    QCOMPARE(logo->text(),
             QStringLiteral("<img src=\"%1/logo.png\" width=\"400\" height=\"30\" /></a>").arg(m_appDir.path()));
}

void tst_PopupWindow::ownFilesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("closeWidth");

    QTest::addRow("German with its own files") << "de" << true << "_de" << 56;
    QTest::addRow("German without its own files") << "de" << false << "" << 35;
    QTest::addRow("English beside German files") << "en" << true << "" << 35;
}

// The page, the logo and the close button in the language in use where the program
// ships them; a wider close picture keeps the button's distance from the right edge.
void tst_PopupWindow::ownFilesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    QFETCH(QString, suffix);
    QFETCH(int, closeWidth);
    OvResourceMgr* resources = OvResourceMgr::instance();
    QVERIFY2(resources->isLanguageInstalled(language), qPrintable(language));
    resources->setCurrentLanguage(language);
    const QString dir = m_appDir.path();
    installLocalPage(html(QStringLiteral("ads.html")));
    QImage close(35, 15, QImage::Format_ARGB32);
    close.fill(Qt::white);
    QVERIFY(close.save(dir + QStringLiteral("/close.png")));
    if (translated) {
        QVERIFY(BellwickTestEnvironment::writeFile(dir + QStringLiteral("/ads/ads_de.html"),
                                                   html(QStringLiteral("ads_de.html"))));
        QVERIFY(close.scaled(56, 15).save(dir + QStringLiteral("/close_de.png")));
        QVERIFY(close.scaled(400, 30).save(dir + QStringLiteral("/logo_de.png")));
    }

    MainWindow window;
    const bool loaded = waitLoaded(window);
    resources->setCurrentLanguage(QStringLiteral("en"));
    QVERIFY(loaded);
    const QString page = QStringLiteral("ads%1.html").arg(suffix);
    QCOMPARE(window.pagePath(), dir + QStringLiteral("/ads/") + page);
    QCOMPARE(viewOf(window)->title(), page);
    const auto* button = window.findChild<QToolButton*>(QStringLiteral("btnClose"));
    QCOMPARE(button->geometry(), QRect(400 - 15 - closeWidth, 8, closeWidth, 15));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("<img src=\"%1/logo%2.png\" width=\"400\" height=\"30\" /></a>").arg(dir, suffix));
}

int main(int argc, char** argv)
{
    BellwickTestEnvironment::prepare(QStringLiteral("corvane-bellwick-test"));
    QApplication app(argc, argv);
    // Closing the window must not end the test's own event loops.
    app.setQuitOnLastWindowClosed(false);
    tst_PopupWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PopupWindow.moc"
