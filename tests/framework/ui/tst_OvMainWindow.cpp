/*
 * Exercises the framework's main window around different contents: menus, skin and language
 * switching, remembered geometry, help addresses, update checks and drive polling. initTestCase
 * writes a small product folder whose addresses point at a local stub server, then starts the
 * framework once for the whole run. Dialogs block in exec(), so a test arms a polling watcher
 * first, triggers the action, and compares what the watcher collected once exec() has returned.
 * Opened addresses land in a recorder, which cleanup empties after each function. The program can
 * also start itself a second time to read back a stored window position.
 */
#include "Framework.h"
#include "OvAboutDlg.h"
#include "OvApplicationUpdate.h"
#include "OvFileUtils.h"
#include "OvMainWindow.h"
#include "OvMainWndContainer.h"
#include "OvMessageBox.h"
#include "OvProductInfo.h"
#include "OvProgressDialog.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"
#include "OvUpdateDialog.h"

#include "OvCoreTestSupport.h"
#include "OvUiTestSupport.h"
#include "StubHttpServer.h"
#include "UrlRecorder.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Where the test product sends its update checks.
const char kUpdatePath[] = "/update";

// The title area is internal to the library: found by its class name.
QWidget* titleArea(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // className() gives the exact class of the object, so a subclass under another name would
        // not be found. Without a match the result is null, which callers verify.
        if (qstrcmp(w->metaObject()->className(), "OvWinTitleBarEx") == 0)
            return w;
    }
    return nullptr;
}

// Watchers of the running test function; deleted when it ends.
QObject* g_watchers = nullptr;

// Runs `action` on the first modal window that holds a T, from inside its exec().
// Contents with a few shown children (showing a child styles it): one lays itself out as
// a plain widget before it makes them, as the program's main window does, the other
// stays the window QMainWindow makes it until the frame takes it in.
template <bool plainFirst>
class BuiltContent : public QMainWindow
{
public:
    explicit BuiltContent(QWidget* parent)
        : QMainWindow(parent)
    {
        // QMainWindow's constructor makes the widget a window even when it has a parent. Clearing
        // the type bits leaves Qt::Widget, so the children made below are already inside the frame
        // when they are styled.
        if (plainFirst && parent)
            setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        for (int i = 0; i < 5; ++i) {
            auto* button = new QPushButton(QStringLiteral("built"), central);
            button->setObjectName(QStringLiteral("built%1").arg(i));
            layout->addWidget(button);
            // An explicit show() polishes the button at once, although its parents are still
            // hidden. A later change of the window's place in the widget tree can then style it
            // again, which StyleChangeCounter sees.
            button->show();
        }
        setCentralWidget(central);
    }
};

// Counts the style changes the built buttons see.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    // Installed on the application, this sees the events of every object in the GUI thread, so the
    // name prefix narrows the count to BuiltContent's buttons. Returning false lets each event go
    // on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && watched->objectName().startsWith(QLatin1String("built")))
            ++count;
        return false;
    }
};

// Must be called before the code that opens the dialog, since that call blocks. The timer then
// ticks in the dialog's own event loop and looks for a T below the active modal window. Two
// watchers for different types can wait side by side, as each ignores a window without its T.
template <class T>
void whenModalShows(std::function<void(QWidget*, T*)> action)
{
    auto* timer = new QTimer(g_watchers);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        T* content = modal ? modal->findChild<T*>() : nullptr;
        if (!content)
            return;
        // Stopped before the action runs: the action may open or end an event loop, and another
        // tick there would run it twice. deleteLater() is used because the timer is still inside
        // its own signal.
        timer->stop();
        timer->deleteLater();
        action(modal, content);
    });
    timer->start();
}

// For checks that nothing modal opens: while it lives, closes any modal window that
// shows and remembers that one did.
class NoModalGuard
{
public:
    NoModalGuard()
    {
        // The timer also ticks inside the exec() of an unexpected dialog, so such a dialog is
        // closed from within and the test goes on to fail on shown() instead of hanging.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_shown = true;
                modal->close();
            }
        });
        m_timer.start(5);
    }
    bool shown() const { return m_shown; }

private:
    QTimer m_timer;
    bool m_shown = false;
};

// A content main window that brings its own File menu with Exit and its own tools.
class OwnMenusWindow : public QMainWindow
{
public:
    // The titles "Datei", "Quit" and "Extras" differ from what the tests expect after framing, so
    // a comparison shows whether the frame has re-texted them. The object names are what marks the
    // menus and the exit action, as the texts do not.
    explicit OwnMenusWindow(QWidget* parent)
        : QMainWindow(parent)
    {
        file = menuBar()->addMenu(QStringLiteral("Datei"));
        file->setObjectName(QStringLiteral("menuFile"));
        auto* open = file->addAction(QStringLiteral("Open"));
        open->setObjectName(QStringLiteral("fileOpen"));
        exitAction = new QAction(QStringLiteral("Quit"), file);
        exitAction->setObjectName(QStringLiteral("fileExit"));
        file->addAction(exitAction);
        auto* tools = menuBar()->addMenu(QStringLiteral("Extras"));
        tools->setObjectName(QStringLiteral("menuTools"));
        options = tools->addAction(QStringLiteral("Options"));
    }
    QMenu* file = nullptr;
    QAction* exitAction = nullptr;
    QAction* options = nullptr;
};

// Looks for device changes when the test asks, not on its timer.
class PollingWindow : public OvMainWindow
{
public:
    using OvMainWindow::pollDeviceChanges;
};

// Ignoring the close event makes close() return false and leaves the window open.
class RefusingWindow : public QMainWindow
{
public:
    using QMainWindow::QMainWindow;

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

using OvUiTestSupport::expectedZoom;
using OvUiTestSupport::runOnScreen;

// The skin and language menus name their choices in the actions' data.
QAction* actionWithData(QMenu* menu, const QString& data)
{
    // Returns null when no action carries the data, so callers verify the result before they
    // trigger it.
    for (QAction* a : menu->actions()) {
        if (a->data() == data)
            return a;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the slots in the order declared here, against one framework and one settings store.
// The functions that change the skin, the language, the application palette or "url_1" therefore
// set them back at their end.
class tst_OvMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void standardMenusAroundPlainContent();
    void contentMenusAreReused();
    void contentWithoutMenusIsOnlyFramed();
    void contentIsSetOnce();
    void contentIsMadeInItsPlace_data();
    void contentIsMadeInItsPlace();
    void skinSwitchAtRunTime();
    void languageSwitchAtRunTime();
    void positionIsRememberedPerScale();
    void positionSurvivesARestart();
    void positionAtOneAndAHalf();
    void helpAddresses_data();
    void helpAddresses();
    void helpEntriesFollowTheProduct();
    void linkColourReachesThePalette();
    void contentMayRefuseToClose();
    void aboutBoxFromHelp();
    void manualCheckWithoutUpdateTellsTheReason();
    void automaticCheckWithoutUpdateShowsNothing();
    void newVersionShowsUpdateDialog();
    void cancellingTheCheckDropsTheRequest();
    void disabledInteractionIgnoresResults();
    void pluggedDriveIsReported();

private:
    static QAction* menuAction(QMenuBar* bar, const QString& title);
    static QStringList actionTexts(QMenu* menu);
    QString writeApplicationFolder(const QString& dir);

    // Serves as the application folder of this run and, passed on the command line, of the second
    // run. It is removed together with the test object.
    QTemporaryDir m_appDir;
    // Update checks get m_updateReply, or wait for it while held.
    void answerUpdateChecks(const QByteArray& reply);
    void holdUpdateChecks();
    void releaseUpdateChecks();

    StubHttpServer m_server;
    // Kept apart from the server so that holding and releasing can name the same reply again
    // without the test passing it twice.
    QByteArray m_updateReply;
    UrlRecorder m_urls;
};

// Writes the two product files and empty skin and language folders below dir. Returns dir, or an
// empty string when a file could not be written, which initTestCase turns into a failure.
QString tst_OvMainWindow::writeApplicationFolder(const QString& dir)
{
    const QString base = m_server.baseUrl();
    // arg() replaces every %1, so all web addresses share the server's base: the home page becomes
    // the base followed by "/home". The manual's address stays relative, and helpAddresses expects
    // it below the application folder.
    const QString product = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ProductInformation>
  <Company><Title>Mw</Title><FullName>Main Window Tests Ltd</FullName><FoundYear>2020</FoundYear><ToYear>2026</ToYear>
    <DefaultSkin>default</DefaultSkin><DefaultLanguage>en</DefaultLanguage></Company>
  <Program><Name>mwtest</Name><Version>2.0.0</Version></Program>
  <Product><Name>Window Test</Name><ProductID>mw-test</ProductID><LocaleType>en</LocaleType><Version>2.0.0</Version>
    <UpdateUrl>%1/update</UpdateUrl>
    <Language lang="en"><Name>Window Test</Name><HomePage>%1/home</HomePage><ProductUrl>%1/product</ProductUrl>
      <SupportUrl>%1/support</SupportUrl><SupportEMail>help@mw.example</SupportEMail>
      <OnlineManual enable="1">%1/manual</OnlineManual><LocaleManual enable="1">manual/index.html</LocaleManual></Language>
  </Product>
</ProductInformation>)")
                                    .arg(base);
    const QString extend = QStringLiteral(R"(<?xml version="1.0"?>
<ProductExtend><Param name="isSupportAutoUpdate" value="1"/><Param name="homePageUrl" value="%1/promo"/></ProductExtend>)")
                                   .arg(base);
    QDir().mkpath(dir + QStringLiteral("/product"));
    // The folder names are what the menu tests look for: "default" and "dark" as skins, "en" and
    // "de" as languages.
    for (const char* folder : {"skin/default", "skin/dark", "language/en", "language/de"})
        QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(folder));
    if (!OvCoreTestSupport::writeTextFile(dir + QStringLiteral("/product/product.xml"), product)
        || !OvCoreTestSupport::writeTextFile(dir + QStringLiteral("/product/product_extend.xml"), extend))
        return QString();
    return dir;
}

void tst_OvMainWindow::answerUpdateChecks(const QByteArray& reply)
{
    m_updateReply = reply;
    m_server.setReply(kUpdatePath, StubHttpServer::Answer, reply);
}

void tst_OvMainWindow::holdUpdateChecks() { m_server.setReply(kUpdatePath, StubHttpServer::Hold, m_updateReply); }

void tst_OvMainWindow::releaseUpdateChecks()
{
    // Answering is switched on before the held requests are let go, so a request that comes in
    // afterwards is answered too.
    m_server.setReply(kUpdatePath, StubHttpServer::Answer, m_updateReply);
    m_server.releaseHeld();
}

void tst_OvMainWindow::initTestCase()
{
    QVERIFY(!m_server.baseUrl().endsWith(QLatin1String(":0"))); // the server listens
    // Gives the server a defined reply for the update path before the framework starts; tests that
    // care about the content set their own.
    answerUpdateChecks(QByteArray());
    QVERIFY(m_appDir.isValid());
    QVERIFY(!writeApplicationFolder(m_appDir.path()).isEmpty());
    // The folder is complete and named before Framework::init, the same order that secondRun
    // keeps.
    OvResourceMgr::setApplicationDir(m_appDir.path());
    char name[] = "tst_OvMainWindow";
    char* argv[] = {name, nullptr};
    QVERIFY(Framework::init(1, argv));
    QVERIFY(Framework::applicationUpdate());
    // A known start for skinSwitchAtRunTime, which counts exactly one change when it picks "dark".
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    m_urls.handle({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("mailto")});
}

void tst_OvMainWindow::cleanupTestCase() { Framework::uninit(); }

// Runs before each test function and each data row, so watchers never carry over from one row to
// the next.
void tst_OvMainWindow::init() { g_watchers = new QObject; }

void tst_OvMainWindow::cleanup()
{
    // Deletes the timers of watchers whose dialog never showed. Their actions hold references to
    // locals of the function that has just ended, so a later tick would touch dead variables.
    delete g_watchers;
    g_watchers = nullptr;
    m_urls.opened.clear();
    // A test may end with the server still holding, as cancellingTheCheckDropsTheRequest does. The
    // next function has to find it answering again.
    releaseUpdateChecks();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QAction* tst_OvMainWindow::menuAction(QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions()) {
        if (a->text() == title)
            return a;
    }
    return nullptr;
}

QStringList tst_OvMainWindow::actionTexts(QMenu* menu)
{
    // Separators have no text of their own to compare, so "--" stands for them and the expected
    // lists can check grouping as well as order.
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            texts << QStringLiteral("--");
        else
            texts << a->text();
    }
    return texts;
}

void tst_OvMainWindow::standardMenusAroundPlainContent()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QCOMPARE(window.objectName(), QStringLiteral("ovMainWindow"));
    QCOMPARE(Framework::ovMainWindow(), static_cast<OvMainWindow*>(&window));
    QVERIFY(window.findChild<QFrame*>(QStringLiteral("ovMainWindowClient")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Window Test"));

    // The content's menu bar has moved into the title area.
    QWidget* titleBar = titleArea(&window);
    QVERIFY(titleBar);
    QMenuBar* bar = titleBar->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "&Tools", "&Help"}));

    QCOMPARE(actionTexts(window.menuFile()), QStringList{"E&xit"});
    QCOMPARE(window.menuFile()->actions().first()->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));

    OvResourceMgr* res = OvResourceMgr::instance();
    const QList<QAction*> tools = window.menuTools()->actions();
    QCOMPARE(tools.size(), 2);
    QCOMPARE(tools.at(0)->text(), QStringLiteral("S&kin"));
    QCOMPARE(tools.at(1)->text(), QStringLiteral("&Language"));
    QStringList skins;
    for (QAction* a : tools.at(0)->menu()->actions())
        skins << a->data().toString();
    // The lists are compared in order, so the menu must show the skins in the same sequence as
    // installSkins().
    QCOMPARE(skins, res->installSkins());
    QCOMPARE(tools.at(1)->menu()->actions().size(), res->installLanguages().size());
    QCOMPARE(tools.at(1)->menu()->actions().at(0)->text(),
             res->nativeLanguageName(tools.at(1)->menu()->actions().at(0)->data().toString()));

    QCOMPARE(actionTexts(window.menuHelp()),
             QStringList({"&Promotion", "--", "&User Help", "&Online Help", "&Support", "Up&date...", "--",
                          "&Home Page", "&Visit Product", "--", "&About..."}));

    // Exit closes the window.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.menuFile()->actions().first()->trigger();
    // Checked without running the event loop in between, so the window has to close within
    // trigger() itself.
    QVERIFY(!window.isVisible());
}

void tst_OvMainWindow::contentMenusAreReused()
{
    OvMainWndContainer<OwnMenusWindow> window(nullptr, true);
    OwnMenusWindow* content = window.m_pContent;

    QCOMPARE(window.menuFile(), content->file);
    QCOMPARE(window.menuFile()->title(), QStringLiteral("&File"));
    QCOMPARE(content->exitAction->text(), QStringLiteral("E&xit"));
    QCOMPARE(actionTexts(window.menuFile()), QStringList({"Open", "E&xit"}));
    // The frame's own Exit gets Alt+F4; an exit action that the content brings is given the new
    // text but no shortcut.
    QVERIFY(content->exitAction->shortcut().isEmpty());

    // Skin and language first, a separator, then the content's own tools.
    const QStringList tools = actionTexts(window.menuTools());
    QCOMPARE(tools, QStringList({"S&kin", "&Language", "--", "Options"}));
    QCOMPARE(window.menuTools()->title(), QStringLiteral("&Tools"));

    // The content's own Exit keeps its own meaning: it does not close the frame.
    window.show();
    content->exitAction->trigger();
    QVERIFY(window.isVisible());
}

void tst_OvMainWindow::contentWithoutMenusIsOnlyFramed()
{
    OvMainWndContainer<QWidget> window(nullptr, true);
    QVERIFY(window.contentWindow());
    QCOMPARE(window.menuFile(), nullptr);
    QCOMPARE(window.menuTools(), nullptr);
    QCOMPARE(window.menuHelp(), nullptr);
    QVERIFY(titleArea(&window));
    QVERIFY(!window.findChild<QMenuBar*>());
}

void tst_OvMainWindow::contentIsSetOnce()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QWidget* first = window.contentWindow();
    QMainWindow second;
    // A second content is refused by the return value, as is a null one, and the first stays in
    // place. The bare window below shows that null is also refused when there is no content yet.
    QVERIFY(!window.setContentWindow(&second, true));
    QVERIFY(!window.setContentWindow(nullptr, true));
    QCOMPARE(window.contentWindow(), first);

    OvMainWindow bare;
    QVERIFY(!bare.setContentWindow(nullptr, true));
    QVERIFY(!bare.prevSetContentWindow(nullptr));
}

void tst_OvMainWindow::contentIsMadeInItsPlace_data()
{
    QTest::addColumn<bool>("plainFirst");
    QTest::newRow("plain from its start") << true;
    QTest::newRow("a window until taken in") << false;
}

void tst_OvMainWindow::contentIsMadeInItsPlace()
{
    QFETCH(bool, plainFirst);
    // The skin's sheet with one rule more; the skin's alone is back for the later tests.
    const QString skin = qApp->styleSheet();
    // Runs however the function is left, including the early return of a failed check. It is
    // declared before the window, so the window is destroyed first and is not styled again by the
    // restored sheet.
    const auto restoreSkin = qScopeGuard([&skin] { qApp->setStyleSheet(skin); });
    // Set before the counter is installed, so the style changes this sheet itself causes are not
    // counted. The colour is the proof that styling reached the content: #123456 must come back as
    // QColor(0x12, 0x34, 0x56) from built0's palette.
    qApp->setStyleSheet(skin + QStringLiteral("\nQPushButton#built0 { color: #123456; }"));
    StyleChangeCounter counter;
    qApp->installEventFilter(&counter);
    std::unique_ptr<OvMainWindow> window;
    // The template argument has to be a compile-time constant, so the row's value picks between
    // two instantiations. Both are held through the common base class.
    if (plainFirst)
        window = std::make_unique<OvMainWndContainer<BuiltContent<true>>>(nullptr, true);
    else
        window = std::make_unique<OvMainWndContainer<BuiltContent<false>>>(nullptr, true);
    qApp->removeEventFilter(&counter);

    QWidget* content = window->contentWindow();
    QVERIFY(content);
    // Holds for both rows: even the content that starts as a window ends as a plain child of the
    // client area.
    QVERIFY(!content->isWindow());
    QVERIFY(content->parentWidget());
    QCOMPARE(content->parentWidget()->objectName(), QStringLiteral("ovMainWindowClient"));
    QCOMPARE(content->parentWidget()->parentWidget(), window.get());
    QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("ovMainWindowClient")).size(), 1);
    // The frame takes the content's buttons and stays frameless.
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Made where it stays, the content was not styled a second time.
    if (plainFirst)
        QCOMPARE(counter.count, 0);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(content->isVisible());
    auto* button = content->findChild<QPushButton*>(QStringLiteral("built0"));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(0x12, 0x34, 0x56));
}

void tst_OvMainWindow::skinSwitchAtRunTime()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QMenu* skinMenu = window.menuTools()->actions().at(0)->menu();
    QAction* dark = actionWithData(skinMenu, QStringLiteral("dark"));
    QAction* standard = actionWithData(skinMenu, QStringLiteral("default"));
    QVERIFY(dark && standard);

    QSignalSpy changed(OvResourceMgr::instance(), &OvResourceMgr::skinChanged);
    dark->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(OvResourceMgr::instance()->currentSkin(), QStringLiteral("dark"));
    // The argument "x" names no skin, so getting "dark" back cannot be just the argument returned.
    QCOMPARE(OvSettings::instance()->currentSkin(QStringLiteral("x")), QStringLiteral("dark"));
    QVERIFY(dark->isChecked());
    QVERIFY(!standard->isChecked());

    // Opening the menu ticks the skin in use, however it was chosen.
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    // setChecked() does not emit triggered(), so this only puts the tick on the wrong entry and
    // leaves the skin alone. Emitting aboutToShow by name then refreshes the ticks without opening
    // the menu.
    dark->setChecked(true);
    QMetaObject::invokeMethod(skinMenu, "aboutToShow");
    QVERIFY(standard->isChecked());
    QVERIFY(!dark->isChecked());
    QCOMPARE(OvSettings::instance()->currentSkin(QStringLiteral("x")), QStringLiteral("default"));
}

void tst_OvMainWindow::languageSwitchAtRunTime()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QMenu* langMenu = window.menuTools()->actions().at(1)->menu();
    QAction* german = actionWithData(langMenu, QStringLiteral("de"));
    QAction* english = actionWithData(langMenu, QStringLiteral("en"));
    QVERIFY(german && english);

    german->trigger();
    QCOMPARE(OvResourceMgr::instance()->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(OvSettings::instance()->currentLanguage(QStringLiteral("x")), QStringLiteral("de"));
    QVERIFY(german->isChecked());

    // Choosing the language in use again changes nothing.
    QSignalSpy changed(OvResourceMgr::instance(), &OvResourceMgr::languageChanged);
    german->trigger();
    QCOMPARE(changed.size(), 0);

    // A language change re-texts the menus and the title.
    window.menuFile()->setTitle(QStringLiteral("stale"));
    window.setWindowTitle(QStringLiteral("stale"));
    english->trigger();
    QCOMPARE(changed.size(), 1);
    // sendEvent() delivers the event before it returns, so the stale title and menu text must
    // already be replaced at the next comparison.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.menuFile()->title(), QStringLiteral("&File"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Window Test"));
    QMetaObject::invokeMethod(langMenu, "aboutToShow");
    QVERIFY(english->isChecked());
}

void tst_OvMainWindow::positionIsRememberedPerScale()
{
    const double zoom = OvResourceMgr::getZoomDPI();
    // Format 'g' drops trailing zeros, so a zoom of 1.0 gives a key ending in "/1" and a zoom of
    // 1.5 one ending in "/1.5".
    QCOMPARE(OvMainWindow::geometryKey(), QStringLiteral("Application/geometry/") + QString::number(zoom, 'g', 6));
    // Positive when the screen was prescribed by the caller. Here that is the run started by
    // positionAtOneAndAHalf, hence the fixed key for 1.5.
    if (expectedZoom() > 0) {
        QCOMPARE(zoom, expectedZoom());
        QCOMPARE(OvMainWindow::geometryKey(), QStringLiteral("Application/geometry/1.5"));
    }
    // Drops any place stored under this key, so the next window has to fall back to its default
    // position.
    OvSettings::instance()->setApplicationParam(OvMainWindow::geometryKey(), QVariant());

    // Nothing stored: centred at the natural size.
    {
        OvMainWndContainer<QMainWindow> window(nullptr, true);
        window.m_pContent->setCentralWidget(new QWidget);
        window.m_pContent->centralWidget()->setMinimumSize(400, 300);
        window.loadDefaultWindowPos(300, 200);
        // The arguments are unscaled sizes: at a zoom of 1.5 the minimum becomes 450 by 300.
        QCOMPARE(window.minimumSize(), QSize(int(300 * zoom), int(200 * zoom)));
        const QRect s = window.screen()->geometry();
        const QRect g = window.geometry();
        // QRect::right() is left + width - 1, so the integer halves must be taken in this order.
        // On a screen 1920 wide starting at 0 the middle is (0 + 1919) / 2 = 959, and a window 600
        // wide starts at 959 - 300 = 659.
        QCOMPARE(g.left(), (s.left() + s.right()) / 2 - g.width() / 2);
        QCOMPARE(g.top(), (s.top() + s.bottom()) / 2 - g.height() / 2);
        QVERIFY(g.width() <= s.width() && g.height() <= s.height());

        // Larger than the minimum size at either scale (450 by 300 at 1.5), so the rectangle is
        // not widened and can be compared exactly further down.
        window.setGeometry(40, 50, 640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.saveWindowPos());
    }

    // Another scale keeps a place of its own that does not disturb this one.
    const QString otherKey =
            QStringLiteral("Application/geometry/") + (zoom == 1.5 ? QStringLiteral("1") : QStringLiteral("1.5"));
    OvSettings::instance()->setApplicationParam(otherKey, QByteArray("other"));
    OvMainWndContainer<QMainWindow> again(nullptr, true);
    again.loadDefaultWindowPos(300, 200);
    QCOMPARE(again.geometry(), QRect(40, 50, 640, 480));
}

void tst_OvMainWindow::positionSurvivesARestart()
{
    // The first run stored a place; a second program run with the same settings store
    // opens there.
    {
        OvMainWndContainer<QMainWindow> window(nullptr, true);
        window.loadDefaultWindowPos(300, 200);
        window.setGeometry(70, 80, 520, 410);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.saveWindowPos();
    }
    QProcess second;
    // Errors of the second run go straight to this run's error output, so standard output holds
    // just the four numbers compared below.
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second-run"), m_appDir.path()});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    // trimmed() removes the line end that secondRun prints. The numbers are x, y, width and
    // height, in the order given to setGeometry() above.
    QCOMPARE(QString::fromLatin1(second.readAllStandardOutput()).trimmed(), QStringLiteral("70 80 520 410"));
}

void tst_OvMainWindow::positionAtOneAndAHalf()
{
    // Repeats the named test function on a screen of 144 DPI; against the usual 96 that is a zoom
    // of 144 / 96 = 1.5.
    runOnScreen({QStringLiteral("positionIsRememberedPerScale")}, 144, QSize(1920, 1200));
}

void tst_OvMainWindow::helpAddresses_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("expected");
    const QString base = m_server.baseUrl();
    QTest::addRow("home page") << "on_homePage" << base + "/home";
    QTest::addRow("product") << "on_product" << base + "/product";
    QTest::addRow("support") << "on_support" << base + "/support";
    QTest::addRow("online help") << "on_onlineHelp" << base + "/manual";
    QTest::addRow("contact") << "on_contactus"
                             << "mailto:help@mw.example";
    // Comes from homePageUrl in product_extend.xml and applies while no "url_1" is stored in the
    // settings.
    QTest::addRow("promotion default") << "on_promotion" << base + "/promo";
    // The manual itself is never written to the folder; the row checks the address that would be
    // opened.
    QTest::addRow("manual file") << "on_manual"
                                 << QUrl::fromLocalFile(m_appDir.path() + "/manual/index.html").toString();
}

void tst_OvMainWindow::helpAddresses()
{
    QFETCH(QString, slot);
    QFETCH(QString, expected);
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    // Calls the slot by name and fails when the window has no such slot, so a renamed slot is
    // caught here and not at compile time.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.toLatin1().constData()));
    // Compares the whole list: exactly one address may be opened. This relies on cleanup emptying
    // the recorder after each row.
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(expected)});
}

void tst_OvMainWindow::helpEntriesFollowTheProduct()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QMetaObject::invokeMethod(window.menuHelp(), "aboutToShow");
    for (QAction* a : window.menuHelp()->actions()) {
        if (a->text() == QLatin1String("&User Help") || a->text() == QLatin1String("&Online Help"))
            QVERIFY(a->isVisible());
    }

    // A promotion address written by a download is only followed when it is a web address.
    OvSettings::instance()->setApplicationParam(QStringLiteral("url_1"), QStringLiteral("file:///etc/passwd"));
    window.on_promotion();
    // A refused address opens nothing at all; there is no fallback to the "/promo" page.
    QVERIFY(m_urls.opened.isEmpty());
    OvSettings::instance()->setApplicationParam(QStringLiteral("url_1"), QStringLiteral("https://127.0.0.1/offer"));
    window.on_promotion();
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1/offer"))});
    // Without the stored address the product's own promotion page applies again.
    OvSettings::instance()->setApplicationParam(QStringLiteral("url_1"), QVariant());
}

void tst_OvMainWindow::linkColourReachesThePalette()
{
    // The link colour is set on the application-wide palette and outlives the window, so the
    // earlier palette is kept and put back at the end.
    const QPalette before = QApplication::palette();
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    // setProperty() returns true only for a declared property that accepts the value; an unknown
    // name would become a dynamic property and return false.
    QVERIFY(window.setProperty("LinkDefaultColor", QColor(Qt::red)));
    QCOMPARE(window.LinkDefaultColor(), QColor(Qt::red));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(QApplication::palette().color(group, QPalette::Link), QColor(Qt::red));
    QApplication::setPalette(before);
}

void tst_OvMainWindow::contentMayRefuseToClose()
{
    OvMainWndContainer<RefusingWindow> window(nullptr, true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame itself has no objection to closing; the refusal comes from the content's ignored
    // close event.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
}

void tst_OvMainWindow::aboutBoxFromHelp()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QString title;
    QString product;
    // Armed before trigger(), which returns only after reject() has ended the dialog. The texts
    // are copied into locals and compared afterwards, because a failed QCOMPARE in the lambda
    // would leave just the lambda.
    whenModalShows<OvAboutDlg>([&](QWidget* frame, OvAboutDlg* about) {
        title = frame->windowTitle();
        product = about->findChild<QLabel*>(QStringLiteral("labelProduct"))->text();
        about->reject();
    });
    window.menuHelp()->actions().last()->trigger();
    QCOMPARE(title, QStringLiteral("About"));
    QCOMPARE(product, QStringLiteral("Window Test"));
}

void tst_OvMainWindow::manualCheckWithoutUpdateTellsTheReason()
{
    answerUpdateChecks("<?xml version=\"1.0\"?><answer available=\"0\" reason=\"1\"/>");
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QAction* update = nullptr;
    for (QAction* a : window.menuHelp()->actions()) {
        if (a->text() == QLatin1String("Up&date..."))
            update = a;
    }
    QVERIFY(update);

    // With the answer held back, the progress dialog stays open until its watcher has seen it. An
    // immediate answer could close it between two ticks of 10 ms.
    holdUpdateChecks();
    QString progressTitle;
    QString progressText;
    whenModalShows<OvProgressDialog>([&](QWidget*, OvProgressDialog* progress) {
        progressTitle = progress->windowTitle();
        progressText = progress->findChild<QLabel*>(QStringLiteral("labelMessage"))->text();
        // Letting the answer go ends the progress dialog; the reply says that nothing is
        // available, and the message box then wakes the second watcher.
        releaseUpdateChecks();
    });
    QString boxTitle;
    QString boxText;
    whenModalShows<OvMessageBox>([&](QWidget* frame, OvMessageBox* box) {
        boxTitle = frame->windowTitle();
        boxText = box->findChild<QLabel*>(QStringLiteral("labelinfo"))->text();
        // Ends the box's exec(), which lets trigger() return to the comparisons.
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    update->trigger();
    QCOMPARE(progressTitle, QStringLiteral("Check for Updates"));
    QCOMPARE(progressText, QStringLiteral("Checking for updates..."));
    QCOMPARE(boxTitle, QStringLiteral("Update Check"));
    QVERIFY(!boxText.isEmpty());
}

void tst_OvMainWindow::automaticCheckWithoutUpdateShowsNothing()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    const NoModalGuard guard;
    // The result signal is emitted directly, with no check started from the window, as an
    // automatic check would report it.
    emit Framework::applicationUpdate()->appUpdateCheckResult(false, QStringLiteral("No update available."));
    QCoreApplication::processEvents();
    QVERIFY(!guard.shown());
}

void tst_OvMainWindow::newVersionShowsUpdateDialog()
{
    const QString download = m_server.baseUrl() + QStringLiteral("/download/setup.exe");
    const QString history = QStringLiteral("<html><body><h1>What is new</h1><p>Faster.</p></body></html>");
    // The notes are HTML inside XML, so they are escaped: "<h1>" travels as "&lt;h1&gt;" and is
    // read back as text, not as an element. Both values go into one arg() call, so a percent sign
    // in the first cannot be taken for a marker of the second.
    m_updateReply = QStringLiteral("<?xml version=\"1.0\"?><answer available=\"1\" reason=\"0\">"
                                   "<version head=\"3.0.0\"/><download url=\"%1\"/><history>%2</history></answer>")
                            .arg(download, history.toHtmlEscaped())
                            .toUtf8();
    answerUpdateChecks(m_updateReply);
    OvMainWndContainer<QMainWindow> window(nullptr, true);

    QString notes;
    QString dialogTitle;
    whenModalShows<OvUpdateDialog>([&](QWidget* frame, OvUpdateDialog* dialog) {
        dialogTitle = frame->windowTitle();
        // toPlainText() leaves out the markup, so the heading found below shows that the notes
        // arrived in the browser as a document.
        notes = dialog->findChild<QTextBrowser*>(QStringLiteral("webView"))->toPlainText();
        dialog->findChild<QPushButton*>(QStringLiteral("btnUpdateNow"))->click();
    });
    window.on_update();
    QCOMPARE(dialogTitle, QStringLiteral("Update"));
    QVERIFY2(notes.contains(QStringLiteral("What is new")), qPrintable(notes));
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(download)});

    // "Remind Me Later" opens nothing.
    m_urls.opened.clear();
    whenModalShows<OvUpdateDialog>([&](QWidget*, OvUpdateDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("btnRemindMeLater"))->click();
    });
    window.on_update();
    QVERIFY(m_urls.opened.isEmpty());
}

void tst_OvMainWindow::cancellingTheCheckDropsTheRequest()
{
    holdUpdateChecks();
    // The server counts over the whole run, so the test works with the difference from here.
    const int before = m_server.count(kUpdatePath);
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    whenModalShows<OvProgressDialog>([&](QWidget*, OvProgressDialog* progress) {
        // Cancel once the request has reached the server.
        auto* poll = new QTimer(progress);
        connect(poll, &QTimer::timeout, progress, [this, before, progress] {
            if (m_server.count(kUpdatePath) > before)
                progress->findChild<QPushButton*>()->click();
        });
        poll->start(10);
    });
    window.on_update();
    // Exactly one request: cancelling neither prevented the first nor sent another. The held
    // request is released in cleanup.
    QCOMPARE(m_server.count(kUpdatePath), before + 1);

    // A later result of a new automatic check is not taken for the cancelled manual one.
    const NoModalGuard guard;
    emit Framework::applicationUpdate()->appUpdateCheckResult(false, QStringLiteral("late"));
    QCoreApplication::processEvents();
    QVERIFY(!guard.shown());
}

void tst_OvMainWindow::disabledInteractionIgnoresResults()
{
    OvMainWndContainer<QMainWindow> window(nullptr, true);
    QVERIFY(window.enableMainWindowInteraction());
    window.setMainWindowInteractionEnabled(false);
    QStringList disabled;
    for (QAction* a : window.menuHelp()->actions() + window.menuFile()->actions()) {
        if (!a->isSeparator() && !a->isEnabled())
            disabled << a->text();
    }
    // Sorted so that the comparison does not depend on menu order; "&" sorts before letters, which
    // puts "&About..." first.
    disabled.sort();
    QCOMPARE(disabled, QStringList({"&About...", "E&xit", "Up&date..."}));

    const NoModalGuard guard;
    // Calls the slot directly with an available update, the case that otherwise opens the update
    // dialog.
    window.onAppUpdateCheckResult(true, QString());
    QVERIFY(!guard.shown());
    window.setMainWindowInteractionEnabled(true);
    for (QAction* a : window.menuFile()->actions())
        QVERIFY(a->isEnabled());
}

void tst_OvMainWindow::pluggedDriveIsReported()
{
    // The system's block devices as a fixture folder: one optical drive at first.
    QTemporaryDir blocks;
    QVERIFY(QDir(blocks.path()).mkdir(QStringLiteral("sr0")));
    OvFileUtils::setBlockDeviceDir(blocks.path());

    PollingWindow window;
    QSignalSpy arrived(&window, &OvMainWindow::DeviecArriveal);
    QSignalSpy discGone(&window, &OvMainWindow::DVDMoveComplete);
    // The first poll finds sr0 and reports nothing: a drive that is already there counts as known,
    // not as arrived.
    window.pollDeviceChanges();
    QCOMPARE(arrived.size(), 0);

    QVERIFY(QDir(blocks.path()).mkdir(QStringLiteral("sr1")));
    window.pollDeviceChanges();
    QCOMPARE(arrived.size(), 1);
    // Nothing has changed since the last poll, so sr1 is not reported a second time.
    window.pollDeviceChanges();
    QCOMPARE(arrived.size(), 1);

    // A drive without a mounted disc going away is no disc removal.
    QVERIFY(QDir(blocks.path()).rmdir(QStringLiteral("sr1")));
    window.pollDeviceChanges();
    QCOMPARE(discGone.size(), 0);
    QCOMPARE(arrived.size(), 1);
    OvFileUtils::setBlockDeviceDir(QString());
}

// "--second-run <application folder>": a second program run that opens the main window
// at its remembered place and prints that place.
static int secondRun(int argc, char** argv)
{
    // Expects the folder in argv[2]; main() checks the argument count before calling. A failed
    // framework start returns 1, which the first run sees as a wrong exit code.
    QApplication app(argc, argv);
    OvResourceMgr::setApplicationDir(QString::fromLocal8Bit(argv[2]));
    char name[] = "tst_OvMainWindow";
    char* frameworkArgv[] = {name, nullptr};
    if (!Framework::init(1, frameworkArgv))
        return 1;
    int code = 0;
    {
        OvMainWndContainer<QMainWindow> window(nullptr, true);
        window.loadDefaultWindowPos(300, 200);
        // Read without showing the window, so the numbers are those that loadDefaultWindowPos()
        // restored.
        const QRect g = window.geometry();
        printf("%d %d %d %d\n", g.x(), g.y(), g.width(), g.height());
    }
    Framework::uninit();
    return code;
}

int main(int argc, char** argv)
{
    // Tested before the folders are isolated: a second run that isolated its own would not find
    // the place stored by the first. Other command lines go on to Qt Test with its usual
    // arguments.
    if (argc == 3 && qstrcmp(argv[1], "--second-run") == 0)
        return secondRun(argc, argv); // shares the first run's isolated folders (inherited)
    OvCoreTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_OvMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_OvMainWindow.moc"
