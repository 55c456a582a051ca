/*
 * Checks where the splash screen puts its window and text lines, with and without a layout file,
 * and how it handles texts, background pictures and closing. The layout is read while the splash
 * is constructed, so a test first writes the file into the folder that init has registered with
 * OvResourceMgr and then creates the splash. Expected geometry is computed from the current zoom,
 * and scaledScreens repeats two of the tests at set screen resolutions, where fixed numbers are
 * compared as well. Background tests look at the QMovie of the label that plays the picture.
 */
#include "OvResourceMgr.h"
#include "OvSplashScreen.h"
#include "OvUiTestSupport.h"

#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using OvUiTestSupport::expectedZoom;
using OvUiTestSupport::runOnScreen;

// The splash reads "splashscreen.xml" from the application folder; each test gets its
// own folder.
class tst_OvSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test and each data row, so even rows of one table
    // do not share files.
    void init();
    void cleanup();

    void withoutLayoutFileKeepsForm_data();
    void withoutLayoutFileKeepsForm();
    void scaledScreens_data();
    void scaledScreens();
    void layoutFilePlacesWindowAndLines();
    void alignments_data();
    void alignments();
    void missingSizeGivesEmptyWindow();
    void messagesAndLanguageChange();
    void stillBackground();
    void animatedBackground();
    void largePictureOnlyWhereShownLarger_data();
    void largePictureOnlyWhereShownLarger();
    void unreadableBackgroundKeepsTexts();
    void finishClosesAndRaisesMainWindow();

private:
    void writeLayout(const QByteArray& xml);
    static QLabel* label(OvSplashScreen& s, const char* name) { return s.findChild<QLabel*>(QLatin1String(name)); }
    // The label that plays the background picture.
    static QLabel* background(OvSplashScreen& s)
    {
        // Found by its movie, not by name. The result is null as long as no label has a movie, so
        // tests check it before use.
        for (QLabel* l : s.findChildren<QLabel*>()) {
            if (l->movie())
                return l;
        }
        return nullptr;
    }

    // Created in init, deleted in cleanup and null in between.
    QTemporaryDir* m_dir = nullptr;
};

void tst_OvSplashScreen::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    OvResourceMgr::setApplicationDir(m_dir->path());
}

void tst_OvSplashScreen::cleanup()
{
    // OvResourceMgr is shared by all tests, so it is pointed away from the folder before deleting
    // the QTemporaryDir removes it from disk.
    OvResourceMgr::setApplicationDir(QString());
    delete m_dir;
    m_dir = nullptr;
}

// Must be called before the splash is constructed. The file is closed when f goes out of scope, so
// its contents are complete on disk by the time the splash reads them.
void tst_OvSplashScreen::writeLayout(const QByteArray& xml)
{
    QFile f(m_dir->filePath(QStringLiteral("splashscreen.xml")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(xml);
}

void tst_OvSplashScreen::withoutLayoutFileKeepsForm_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("no file") << QByteArray();
    // The root element is never closed, so a broken file must be treated like a missing one.
    QTest::addRow("not xml") << QByteArray("<splash><Width>400</Width>");
}

void tst_OvSplashScreen::withoutLayoutFileKeepsForm()
{
    QFETCH(QByteArray, content);
    if (!content.isEmpty())
        writeLayout(content);

    OvSplashScreen splash;
    const double z = OvResourceMgr::getZoomDPI();
    // Without a layout the form's 513 x 288 is scaled and rounded to the nearest pixel, whereas
    // sizes from a layout file are cut down to whole pixels.
    QCOMPARE(splash.size(), QSize(int(std::round(513 * z)), int(std::round(288 * z))));
    if (expectedZoom() > 0) {
        QCOMPARE(z, expectedZoom());
        // The fixed numbers hold at one zoom only, the one of the 120 dpi row in scaledScreens:
        // 120 / 96 = 1.25.
        QCOMPARE(z, 1.25);
        QCOMPARE(splash.size(), QSize(641, 360)); // 641.25 and 360, rounded
    }
    // The text lines keep the form's own pixel positions at any zoom; only the window is scaled in
    // this case.
    QCOMPARE(label(splash, "lblMessage")->geometry(), QRect(20, 250, 250, 16));
    QCOMPARE(label(splash, "lblCopyRight")->geometry(), QRect(15, 269, 500, 20));
    QCOMPARE(label(splash, "lblVersion")->geometry(), QRect(350, 220, 131, 20));
    QCOMPARE(splash.MessageColor(), QString());
    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Window types share bits with one another, so the type is masked out and compared as a whole
    // instead of being tested like a single flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
}

void tst_OvSplashScreen::scaledScreens_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("function");
    // The names are plain strings that the compiler can't check; they have to change together with
    // the slots they name.
    QTest::addRow("layout at 150 percent") << 144 << "layoutFilePlacesWindowAndLines";
    QTest::addRow("no layout at 125 percent") << 120 << "withoutLayoutFileKeepsForm";
}

void tst_OvSplashScreen::scaledScreens()
{
    QFETCH(int, dpi);
    QFETCH(QString, function);
    // The screen size matters as well as the dpi: the fixed window position in
    // layoutFilePlacesWindowAndLines is worked out for 1280 x 1024.
    runOnScreen({function}, dpi, QSize(1280, 1024));
}

void tst_OvSplashScreen::layoutFilePlacesWindowAndLines()
{
    writeLayout(R"(<?xml version="1.0"?>
<root><splash>
  <Width>400</Width><Height>300</Height>
  <Message x="21" y="11" width="101" height="15" color="#ff0000" halign="center" valign="top"/>
  <Version x="200" y="100" width="150" height="20" color="white" halign="right" valign="bottom"/>
  <CopyRight x="5" y="280" width="390" height="18" color="#00ff00"/>
</splash></root>)");

    OvSplashScreen splash;
    const double z = OvResourceMgr::getZoomDPI();
    const QRect screen = splash.screen()->geometry();
    // QRect's right() is left + width - 1, so a screen 1280 wide from 0 gives (0 + 1279) / 2 =
    // 639, and a height of 1024 gives 511.
    const int cx = (screen.left() + screen.right()) / 2;
    const int cy = (screen.top() + screen.bottom()) / 2;
    // The product is cut to an integer only after the subtraction. At zoom 1.5 the left edge is
    // 639 - 300 = 339 and the top edge is 511 - 225 = 286.
    QCOMPARE(splash.geometry(), QRect(int(cx - z * 400 / 2), int(cy - z * 300 / 2), int(z * 400), int(z * 300)));
    QCOMPARE(label(splash, "lblMessage")->geometry(), QRect(int(z * 21), int(z * 11), int(z * 101), int(z * 15)));
    QCOMPARE(label(splash, "lblVersion")->geometry(), QRect(int(z * 200), int(z * 100), int(z * 150), int(z * 20)));
    QCOMPARE(label(splash, "lblCopyRight")->geometry(), QRect(int(z * 5), int(z * 280), int(z * 390), int(z * 18)));
    if (expectedZoom() > 0) {
        QCOMPARE(z, expectedZoom());
        QCOMPARE(z, 1.5);
        QCOMPARE(splash.size(), QSize(600, 450));
        QCOMPARE(splash.geometry(), QRect(339, 286, 600, 450)); // centred on the 1280 x 1024 screen
        // The odd values in the layout tell cutting from rounding: 21, 11, 101 and 15 times 1.5
        // are 31.5, 16.5, 151.5 and 22.5, which rounding would turn into 32, 17, 152 and 23.
        QCOMPARE(label(splash, "lblMessage")->geometry(), QRect(31, 16, 151, 22));
    }
    QCOMPARE(splash.MessageColor(), QStringLiteral("#ff0000"));
    // Colours are handed back as the text in the file, so a name stays a name and is not turned
    // into a hex value.
    QCOMPARE(splash.VersionColor(), QStringLiteral("white"));
    QCOMPARE(splash.CopyRightColor(), QStringLiteral("#00ff00"));
}

void tst_OvSplashScreen::alignments_data()
{
    QTest::addColumn<QString>("halign");
    QTest::addColumn<QString>("valign");
    QTest::addColumn<int>("expected");

    // QTestData turns a string literal into a QString, so it fits the QString column.
    QTest::addRow("left top") << "left"
                              << "top" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::addRow("center center") << "center"
                                   << "center" << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::addRow("right bottom") << "right"
                                  << "bottom" << int(Qt::AlignRight | Qt::AlignBottom);
    // Matching is case sensitive. An unknown horizontal word falls back to left, while an unknown
    // vertical one falls back to the centre.
    QTest::addRow("capitalised counts as left") << "Right"
                                                << "bottom" << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::addRow("unknown vertical is centre") << "right"
                                                << "middle" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::addRow("missing") << ""
                             << "" << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void tst_OvSplashScreen::alignments()
{
    QFETCH(QString, halign);
    QFETCH(QString, valign);
    QFETCH(int, expected);

    // The two outer elements have other names here than in layoutFilePlacesWindowAndLines, and the
    // layout must still be found, so their names do not count.
    writeLayout(QStringLiteral("<a><b><Width>300</Width><Height>200</Height>"
                               "<Message x=\"1\" y=\"2\" width=\"3\" height=\"4\" halign=\"%1\" valign=\"%2\"/>"
                               "</b></a>")
                        .arg(halign, valign)
                        .toUtf8());
    OvSplashScreen splash;
    QCOMPARE(int(label(splash, "lblMessage")->alignment()), expected);
}

void tst_OvSplashScreen::missingSizeGivesEmptyWindow()
{
    // Width and Height are missing, x is not a number, y is empty and the other attributes are
    // absent. Each of these must count as 0 and not bring back the form's geometry.
    writeLayout("<a><b><Message x=\"x\" y=\"\"/></b></a>");
    OvSplashScreen splash;
    QCOMPARE(splash.size(), QSize(0, 0));
    QCOMPARE(label(splash, "lblMessage")->geometry(), QRect(0, 0, 0, 0));
}

void tst_OvSplashScreen::messagesAndLanguageChange()
{
    OvSplashScreen splash;
    splash.showMessage(QStringLiteral("<font color = red>Loading skin...</font>"));
    splash.showVersion(QStringLiteral("Version 1.2"));
    splash.showCopyRigth(QStringLiteral("Copyright 2026"));
    QCOMPARE(label(splash, "lblMessage")->text(), QStringLiteral("<font color = red>Loading skin...</font>"));
    QCOMPARE(label(splash, "lblVersion")->text(), QStringLiteral("Version 1.2"));
    QCOMPARE(label(splash, "lblCopyRight")->text(), QStringLiteral("Copyright 2026"));

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&splash, &change);
    QCOMPARE(label(splash, "lblMessage")->text(), QStringLiteral("Load..."));
    QCOMPARE(label(splash, "lblVersion")->text(), QStringLiteral("Version"));
    QCOMPARE(label(splash, "lblCopyRight")->text(), QStringLiteral("Copyright"));
}

void tst_OvSplashScreen::stillBackground()
{
    QImage img(100, 50, QImage::Format_RGB32);
    // One flat colour survives both the lossless PNG and the scaling to the splash, so a single
    // pixel can be compared exactly.
    img.fill(QColor(10, 120, 200));
    const QString path = m_dir->filePath(QStringLiteral("splashscreen.png"));
    QVERIFY(img.save(path));

    OvSplashScreen splash;
    splash.setBackgroundImage(path);
    // The local variable hides the helper of the same name, hence the class name in front of the
    // call.
    QLabel* background = tst_OvSplashScreen::background(splash);
    QVERIFY(background);
    QCOMPARE(background->geometry(), splash.rect());
    // Below the three text lines.
    QCOMPARE(splash.children().indexOf(background) < splash.children().indexOf(label(splash, "lblMessage")), true);
    // A still picture is played through QMovie as well, so one code path serves PNG and GIF.
    QVERIFY(background->movie()->isValid());
    QCOMPARE(background->movie()->currentPixmap().size(), splash.size());
    QCOMPARE(background->movie()->currentImage().pixelColor(5, 5), QColor(10, 120, 200));
}

void tst_OvSplashScreen::animatedBackground()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is needed to make an animation");
    const QString path = m_dir->filePath(QStringLiteral("splash.gif"));
    QProcess p;
    // A rate of 5 for one second gives about five frames, enough for the check on more than one.
    p.start(ffmpeg, {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=size=64x36:rate=5", "-t", "1", path});
    QVERIFY(p.waitForFinished(30000));
    // The wait only tells that the process ended; the file shows that it wrote something.
    QVERIFY(QFile::exists(path));

    OvSplashScreen splash;
    splash.setBackgroundImage(path);
    QVERIFY(background(splash));
    QMovie* movie = background(splash)->movie();
    // The animation must run at once, although the splash has not been shown.
    QCOMPARE(movie->state(), QMovie::Running);
    QVERIFY(movie->frameCount() > 1);
}

void tst_OvSplashScreen::largePictureOnlyWhereShownLarger_data()
{
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("largeExists");
    QTest::addColumn<bool>("readsLarge");
    QTest::newRow("plain size") << QSize(100, 50) << true << false;
    QTest::newRow("smaller") << QSize(60, 30) << true << false;
    QTest::newRow("twice the size") << QSize(200, 100) << true << true;
    // One larger side is enough: the width equals the plain 100, but 80 is more than 50, so the
    // large picture is read.
    QTest::newRow("only taller") << QSize(100, 80) << true << true;
    // With no @2x file beside it, the plain picture is used and enlarged.
    QTest::newRow("larger, no large picture") << QSize(200, 100) << false << false;
}

void tst_OvSplashScreen::largePictureOnlyWhereShownLarger()
{
    QFETCH(QSize, shown);
    QFETCH(bool, largeExists);
    QFETCH(bool, readsLarge);
    const QColor plainColour(10, 120, 200);
    // The two files differ in colour, so a pixel tells which one was really read, besides the file
    // name.
    const QColor largeColour(200, 40, 40);
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(plainColour);
    const QString path = m_dir->filePath(QStringLiteral("splashscreen.png"));
    QVERIFY(img.save(path));
    const QString largePath = m_dir->filePath(QStringLiteral("splashscreen@2x.png"));
    QFile::remove(largePath);
    if (largeExists) {
        QImage big(200, 100, QImage::Format_RGB32);
        big.fill(largeColour);
        QVERIFY(big.save(largePath));
    }

    OvSplashScreen splash;
    // The size has to be set first, because setBackgroundImage compares it with the picture's size
    // when choosing the file.
    splash.resize(shown);
    splash.setBackgroundImage(path);
    QLabel* background = tst_OvSplashScreen::background(splash);
    QVERIFY(background);
    QCOMPARE(background->movie()->fileName(), readsLarge ? largePath : path);
    // The picture fills the splash without keeping its proportions: in the taller row 200 x 100
    // becomes 100 x 80.
    QCOMPARE(background->movie()->currentPixmap().size(), shown);
    QCOMPARE(background->movie()->currentImage().pixelColor(5, 5), readsLarge ? largeColour : plainColour);
}

void tst_OvSplashScreen::unreadableBackgroundKeepsTexts()
{
    OvSplashScreen splash;
    splash.setBackgroundImage(m_dir->filePath(QStringLiteral("missing.png")));
    splash.showMessage(QStringLiteral("Loading language..."));
    QCOMPARE(label(splash, "lblMessage")->text(), QStringLiteral("Loading language..."));
    // The splash is not shown here, so isVisible would be false. isVisibleTo asks whether the line
    // would appear once the splash does.
    QCOMPARE(label(splash, "lblMessage")->isVisibleTo(&splash), true);
}

void tst_OvSplashScreen::finishClosesAndRaisesMainWindow()
{
    QWidget mainWindow;
    // Owned by mainWindow through its parent, so it needs no delete.
    QWidget* content = new QWidget(&mainWindow);
    OvSplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    mainWindow.show();
    splash.finish(content); // any widget of the main window will do
    QVERIFY(!splash.isVisible());
    QVERIFY(mainWindow.isVisible());
}

QTEST_MAIN(tst_OvSplashScreen)
#include "tst_OvSplashScreen.moc"
