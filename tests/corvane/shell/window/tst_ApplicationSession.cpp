/*
 * Runs the program's whole start-up and shut-down inside the test process, on an offscreen screen
 * and with redirected user folders, and compares what can be observed with tables. One recorded
 * run in initTestCase supplies the milestones and stored preferences that the first two tests
 * read; the later tests each start a session of their own. Settings, the application folder, the
 * environment and the framework's flags are shared by the process, so tests change them before
 * start() and put them back afterwards. Sessions must not overlap, because each one takes the
 * instance lock, and a successful start ends with shutDown() or the session's destruction.
 */
#include "ShellTestSupport.h"
#include "SimDeviceFixture.h"
#include "UrlRecorder.h"

#include "device/controller/DeviceModel.h"
#include "device/settings/ProductConfiguration.h"
#include "shell/dialogs/loadmobilefaileddlg.h"
#include "shell/window/ApplicationSession.h"
#include "shell/window/MainWindow.h"
#include "shell/window/TrackView.h"

#include <Framework.h>
#include <OvMainWndContainer.h>
#include <OvResourceMgr.h>
#include <OvSplashScreen.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using Step = ApplicationSession::Step;

// What can be seen of a run at one of its milestones.
struct Snapshot
{
    // The flags stand in the order of the brace-initialised rows in startUpAndShutDownOrder_data
    // and of describe(). As all are bool, a reordering would still compile and silently check the
    // wrong state.
    bool frameworkUp = false;
    bool instanceHeld = false;
    bool splashVisible = false;
    bool configured = false;
    bool controllerExists = false;
    bool windowExists = false;
    bool windowShown = false;
    bool positionSaved = false;
    bool engineStarted = false;

    // Compares field by field, so a new flag has to be added here and in describe() too, or a
    // difference in it would pass unnoticed.
    bool operator==(const Snapshot& o) const
    {
        return frameworkUp == o.frameworkUp && instanceHeld == o.instanceHeld && splashVisible == o.splashVisible
               && configured == o.configured && controllerExists == o.controllerExists && windowExists == o.windowExists
               && windowShown == o.windowShown && positionSaved == o.positionSaved && engineStarted == o.engineStarted;
    }
};

// Each arg() fills the lowest-numbered marker left, so the calls must follow the order of the
// text. The flags print as 0 or 1.
QString describe(const Snapshot& s)
{
    return QStringLiteral("framework %1, instance %2, splash %3, configured %4, controller %5, window %6, shown %7, "
                          "saved %8, engine %9")
            .arg(s.frameworkUp)
            .arg(s.instanceHeld)
            .arg(s.splashVisible)
            .arg(s.configured)
            .arg(s.controllerExists)
            .arg(s.windowExists)
            .arg(s.windowShown)
            .arg(s.positionSaved)
            .arg(s.engineStarted);
}

using ShellTestSupport::settingsFile;
using ShellTestSupport::storedValue;

// An invalid QVariant removes the key, which puts the setting back to "never stored". That differs
// from storing false or an empty text, and the tests use it both to prepare a first start and to
// tidy up.
void store(const QString& key, const QVariant& value)
{
    QSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

// Looks for the lock from outside instead of asking the session. Any lock file in the runtime
// folder counts, so the answer only means something while that folder belongs to this test run.
bool instanceLockHeld()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without QDir::Hidden a lock file whose name begins with a dot would be left out and the lock
    // would look free.
    return !QDir(runtime).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty();
}

// argv as a program receives it, kept alive for the session.
class Arguments
{
public:
    Arguments()
        : m_name("corvane")
    {
        // The first pointer leads into m_name's own writable buffer, since argv is not const, and
        // the null after it ends the list as C programs expect. With argc 1 the session gets a
        // program name and no options.
        m_pointers = {m_name.data(), nullptr};
    }
    int argc() const { return 1; }
    char** argv() { return m_pointers.data(); }

private:
    QByteArray m_name;
    std::vector<char*> m_pointers;
};

// Runs fn with the content of the first visible T as soon as one opens.
template <class T>
void whenOpen(QObject* context, std::function<void(T*)> fn)
{
    // The timer fires in whatever event loop is running, including the nested one of a modal
    // dialog. So whenOpen must be called before the code that opens the dialog, which would
    // otherwise block with nobody to answer it.
    auto* poll = new QTimer(context);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, fn] {
        if (T* content = ShellTestSupport::openContent<T>()) {
            // Stopped before fn runs, so that an event loop started inside fn cannot call it a
            // second time. The timer is deleted later because this lambda, and the copy of fn it
            // holds, belong to its running connection.
            poll->stop();
            poll->deleteLater();
            fn(content);
        }
    });
    poll->start();
}

} // namespace

// Test tables keep their cells as QVariants, so both types must be known to the meta-type system
// before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Snapshot)

// Notes, when the main window is first shown, whether its track page was made by then.
class FirstShow : public QObject
{
public:
    // Latches at the first matching show event, so later shows of the window, such as after being
    // minimised, cannot overwrite trackPageThen.
    bool seen = false;
    bool trackPageThen = false;

protected:
    // Installed on the application object, this sees the events of every object in the main thread
    // before their receivers do, hence the test on the window's object name. The page is looked up
    // at that moment, before the window has handled its own show event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Show && watched->objectName() == QLatin1String("ovMainWindow")) {
            seen = true;
            trackPageThen = watched->findChild<QWidget*>(QStringLiteral("frmTracList")) != nullptr;
        }
        // False lets the event go on to its receiver; true would swallow it and the window would
        // miss its show event.
        return false;
    }
};

// Qt Test runs the slots in the order they are declared. The two tests that judge the first run
// come first, ahead of those that start more sessions and change the settings.
class tst_ApplicationSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpAndShutDownOrder_data();
    void startUpAndShutDownOrder();
    void firstStartStoresThePreferences_data();
    void firstStartStoresThePreferences();
    void secondInstanceHandsOver();
    void compulsoryUpdateEndsTheStart();
    void engineFailureExplains_data();
    void engineFailureExplains();
    void windowPlacement_data();
    void windowPlacement();
    void aboutIcon_data();
    void aboutIcon();
    void centredGeometry_data();
    void centredGeometry();
    void trackPageIsMadeOnceTheWindowShows();

private:
    void useApplicationFolder(const QMap<QString, QString>& parameters);

    // Filled by the observer in initTestCase, in the order the steps were reported, and only read
    // after that.
    QList<QPair<Step, Snapshot>> m_firstRun;
    // Stays -1 when start() fails or exec() has not returned, so the order test fails on its first
    // check instead of comparing an incomplete record.
    int m_firstRunResult = -1;
    QString m_root;
    // Answers message boxes for the whole test run and keeps a record of them in boxes, which
    // init() empties so that each row sees only its own.
    ShellTestSupport::MessageBoxAnswerer* m_answerer = nullptr;
};

// Builds an application folder with the given parameters and makes it the current one. It has to
// run before the session starts; cleanup() switches back to the real folder after the row.
void tst_ApplicationSession::useApplicationFolder(const QMap<QString, QString>& parameters)
{
    const QString folder = m_root + QStringLiteral("/application");
    QVERIFY(ShellTestSupport::makeApplicationFolder(folder, parameters));
    OvResourceMgr::setApplicationDir(folder);
}

void tst_ApplicationSession::initTestCase()
{
    m_root = QDir::tempPath();
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    m_answerer = new ShellTestSupport::MessageBoxAnswerer;

    // The very first run of the program for this user, recorded at each milestone.
    ApplicationSession session;
    // Set before start() so that the earliest milestone is caught as well. The snapshot is taken
    // inside the callback, while the session stands at that step; looking after start() would show
    // only the end state.
    session.setStepObserver([this, &session](Step step) {
        Snapshot s;
        s.frameworkUp = Framework::networkAccessManager() != nullptr;
        s.instanceHeld = instanceLockHeld();
        s.splashVisible = session.splashScreen() && session.splashScreen()->isVisible();
        // One preference stands for all of them: it is absent in fresh settings and appears once
        // the configuration step has stored the defaults. This works only if no earlier session
        // has used the same settings.
        s.configured = storedValue(QStringLiteral("Preferences/Copy Rule")).isValid();
        s.controllerExists = DeviceModel::existingInstance() != nullptr;
        s.windowExists = session.mainWindow() != nullptr;
        s.windowShown = s.windowExists && session.mainWindow()->isVisible();
        s.positionSaved = storedValue(OvMainWindow::geometryKey()).isValid();
        s.engineStarted = session.isEngineStarted();
        m_firstRun.append({step, s});
    });
    Arguments arguments;
    QVERIFY(session.start(arguments.argc(), arguments.argv()));
    // Queued after start() has succeeded, so the quit arrives in the loop of exec(). It ends the
    // run by itself after a tenth of a second, and the shut-down steps follow.
    QTimer::singleShot(100, qApp, &QCoreApplication::quit);
    m_firstRunResult = session.exec();
}

// Runs before each row, but after initTestCase, so it cannot disturb the recorded run.
void tst_ApplicationSession::init()
{
    m_answerer->boxes.clear();
    OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
}

// Also runs after a row that failed and returned early, which is why process-wide state is reset
// here and not at the end of the tests.
void tst_ApplicationSession::cleanup()
{
    OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
    Framework::setAboutIcnShow(true);
}

void tst_ApplicationSession::startUpAndShutDownOrder_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<Snapshot>("expected");
    // framework up, instance held, splash visible, configured, controller, window, window shown,
    // position saved, engine started
    const auto row = [](const char* name, Step step, Snapshot s) { QTest::newRow(name) << step << s; };
    // Reading down a column shows when a state begins and ends. The rows from "instance confirmed"
    // to "update accepted" are equal because those steps change nothing a snapshot can see; for
    // them the test checks the order alone.
    row("framework up", Step::FrameworkUp, {true, false, false, false, false, false, false, false, false});
    row("instance confirmed", Step::InstanceConfirmed, {true, true, false, false, false, false, false, false, false});
    row("language set", Step::LanguageSet, {true, true, false, false, false, false, false, false, false});
    row("update accepted", Step::UpdateAccepted, {true, true, false, false, false, false, false, false, false});
    row("splash shown", Step::SplashShown, {true, true, true, false, false, false, false, false, false});
    row("configured", Step::Configured, {true, true, true, true, false, false, false, false, false});
    row("controller created", Step::ControllerCreated, {true, true, true, true, true, false, false, false, false});
    // The splash closes when the main window is shown; the engine starts after both.
    row("window shown", Step::WindowShown, {true, true, false, true, true, true, true, false, false});
    row("engine started", Step::EngineStarted, {true, true, false, true, true, true, true, false, true});
    // Quitting has closed the window; its position is saved before it goes.
    row("position saved", Step::WindowPositionSaved, {true, true, false, true, true, true, false, true, true});
    // The controller outlives the window, and the framework the controller.
    row("window destroyed", Step::WindowDestroyed, {true, true, false, true, true, false, false, true, true});
    // The engine flag stays true although the controller is gone: it tells that the engine was
    // started during this run, not that it is still working. The configured and saved flags stay
    // true too, as they are read from the stored settings.
    row("controller destroyed", Step::ControllerDestroyed, {true, true, false, true, false, false, false, true, true});
    row("instance released", Step::InstanceReleased, {true, false, false, true, false, false, false, true, true});
    row("framework down", Step::FrameworkDown, {false, false, false, true, false, false, false, true, true});
    row("splash destroyed", Step::SplashDestroyed, {false, false, false, true, false, false, false, true, true});
}

void tst_ApplicationSession::startUpAndShutDownOrder()
{
    QFETCH(Step, step);
    QFETCH(Snapshot, expected);
    QCOMPARE(m_firstRunResult, 0);
    QCOMPARE(m_firstRun.size(), 15);
    int index = -1;
    for (int i = 0; i < m_firstRun.size() && index < 0; ++i) {
        if (m_firstRun.at(i).first == step)
            index = i;
    }
    // Each milestone is reached once, in the order of the table.
    QCOMPARE(index, int(step));
    // Reached only if the step's place in the record equals its enum value, so Step must count
    // from 0 in the order of the milestones. SplashShown, the fifth row, must be found at index 4;
    // a step never reported leaves index at -1 and fails above.
    const Snapshot& seen = m_firstRun.at(index).second;
    QVERIFY2(seen == expected,
             qPrintable(QStringLiteral("seen: %1; expected: %2").arg(describe(seen), describe(expected))));
}

void tst_ApplicationSession::firstStartStoresThePreferences_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    // The product's folder: documents, company full name, product native name.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + QStringLiteral("/Corvane Software/Corvane");
    // Rows are named by the part after the slash, so "Preferences/Copy Rule" becomes "Copy Rule".
    // The name goes through "%s" so that a percent sign in a key is not taken as a format.
    for (const auto& [key, value] : ShellTestSupport::preferenceDefaults(folder))
        QTest::addRow("%s", qPrintable(key.section(QLatin1Char('/'), 1))) << key << value;
}

// Starts no session: it reads what the recorded first run left in the settings. The comparison
// goes through sameStoredValue, and a failure prints the stored text.
void tst_ApplicationSession::firstStartStoresThePreferences()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QVERIFY2(ShellTestSupport::sameStoredValue(storedValue(key), expected), qPrintable(storedValue(key).toString()));
}

void tst_ApplicationSession::secondInstanceHandsOver()
{
    ApplicationSession session;
    Arguments arguments;
    QVERIFY(session.start(arguments.argc(), arguments.argv()));
    // Minimised so that the hand-over has a visible effect: the window must be restored when the
    // second program asks for it.
    session.mainWindow()->showMinimized();
    QTRY_VERIFY(session.mainWindow()->isMinimized());
    // Read after the first session has started and been minimised, so that any later difference
    // comes from the hand-over.
    const QString before = ShellTestSupport::readText(settingsFile());

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    // A real second process is needed here, since the point is what happens between two running
    // programs.
    second.start(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane"));
    QVERIFY(second.waitForStarted());
    // This process answers the hand-over from its event loop.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // Handing over counts as success, so the second program ends normally with code 0 and not with
    // an error.
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!session.mainWindow()->isMinimized());
    QVERIFY(session.mainWindow()->isVisible());
    // The second start wrote nothing.
    QCOMPARE(ShellTestSupport::readText(settingsFile()), before);
    session.shutDown();
}

void tst_ApplicationSession::compulsoryUpdateEndsTheStart()
{
    // A compulsory update holds the start only where the user can be sent to its page.
    store(QStringLiteral("Update/ForceMinVersion"), QStringLiteral("9.0.0"));
    store(QStringLiteral("Update/DownloadUrl"), QStringLiteral("https://downloads.example.org/corvane"));
    UrlRecorder urls;
    // Catches web addresses inside the test, so that no browser opens and the address can be
    // compared below.
    urls.handle({QStringLiteral("http"), QStringLiteral("https")});
    // The list outlives the session, whose destructor still reports its shut-down steps.
    QList<Step> steps;
    ApplicationSession session;
    session.setStepObserver([&steps](Step step) { steps << step; });
    Arguments arguments;
    QVERIFY(!session.start(arguments.argc(), arguments.argv()));
    // Removed before the first check, because a failing check returns at once and would leave the
    // update demand in place for the starts of all later tests.
    store(QStringLiteral("Update/ForceMinVersion"), QVariant());
    store(QStringLiteral("Update/DownloadUrl"), QVariant());
    QCOMPARE(urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://downloads.example.org/corvane"))});
    QCOMPARE(m_answerer->texts(),
             QStringList{QStringLiteral("You have to update this program for the regular usage.")});
    QCOMPARE(m_answerer->boxes.first().title, QStringLiteral("Update"));
    // UpdateAccepted is missing because the start stopped at that question. The list also holds no
    // shut-down step yet, although the checks below find the framework down and the lock free: the
    // failed start has cleared up by itself.
    QCOMPARE(steps, (QList<Step>{Step::FrameworkUp, Step::InstanceConfirmed, Step::LanguageSet}));
    QVERIFY(!session.mainWindow());
    QVERIFY(!session.splashScreen());
    QVERIFY(!DeviceModel::existingInstance());
    // The framework is down again and the next start is not held up.
    QVERIFY(!Framework::networkAccessManager());
    QVERIFY(!instanceLockHeld());
}

void tst_ApplicationSession::engineFailureExplains_data()
{
    QTest::addColumn<QVariant>("setting"); // invalid: never stored
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("checkNotAgain");
    QTest::addColumn<bool>("storedAfter");
    // True afterwards proves that the default was stored, since a missing value would read as
    // false. In the last row the box is never opened, so its checkNotAgain has no effect.
    QTest::addRow("first failure, shown again later") << QVariant() << true << false << true;
    QTest::addRow("switched off by the user") << QVariant(true) << true << true << false;
    QTest::addRow("switched off before") << QVariant(false) << false << false << false;
}

void tst_ApplicationSession::engineFailureExplains()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, shown);
    QFETCH(bool, checkNotAgain);
    QFETCH(bool, storedAfter);
    const QString key = QStringLiteral("Preferences/ShowiTunesLoadFailedDlg");
    store(key, setting);
    // The device library cannot make its device folder under a plain file.
    const QString blocker = m_root + QStringLiteral("/not-a-folder");
    // With a plain file at this path, creating the "devices" folder below it must fail whatever
    // the user's rights are, which a write-protected folder would not guarantee.
    QVERIFY(ShellTestSupport::writeText(blocker, QStringLiteral("x")));
    const QByteArray devices = qgetenv("CORVANE_SIMDEVICE_ROOT");
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(blocker + QStringLiteral("/devices")));

    ApplicationSession session;
    bool opened = false;
    QString title;
    QWidget* parentWindow = nullptr;
    // Armed before start(), because the dialog opens and is answered while start() is still
    // running. When the setting is false the function is not called and opened stays false.
    whenOpen<loadmobilefaileddlg>(this, [&](loadmobilefaileddlg* dialog) {
        opened = true;
        title = dialog->windowTitle();
        // The dialog class is only the content of a window, so the owner is found through the
        // top-level window around it.
        parentWindow = dialog->window()->parentWidget();
        // Despite its object name, ticking this box means "do not show again": the row that ticks
        // it expects false to be stored.
        dialog->findChild<QCheckBox*>(QStringLiteral("chkShowAgain"))->setChecked(checkNotAgain);
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    Arguments arguments;
    const bool started = session.start(arguments.argc(), arguments.argv());
    // Put back before any check can return early. An empty value means the variable was not set
    // before, so it is removed instead of being left as an empty path.
    if (devices.isEmpty())
        qunsetenv("CORVANE_SIMDEVICE_ROOT");
    else
        qputenv("CORVANE_SIMDEVICE_ROOT", devices);
    // A failed engine does not fail the start: start() still returns true and only
    // isEngineStarted() tells the difference.
    QVERIFY(started);
    QVERIFY(!session.isEngineStarted());
    QCOMPARE(opened, shown);
    if (shown) {
        QCOMPARE(title, QStringLiteral("Information"));
        QCOMPARE(parentWindow, static_cast<QWidget*>(session.mainWindow()));
    }
    QCOMPARE(storedValue(key).toBool(), storedAfter);
    // The program goes on without devices.
    QVERIFY(session.mainWindow()->isVisible());
    QCOMPARE(session.mainWindow()->m_pContent->findChild<QLabel*>(QStringLiteral("lblDeviceState"))->text(),
             QStringLiteral("No device detected."));
    session.shutDown();
    store(key, QVariant());
}

void tst_ApplicationSession::windowPlacement_data()
{
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QSize>("savedSize"); // invalid: nothing saved
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("treeShown");
    QTest::addRow("first start") << "3" << QSize() << QSize(1009, 706) << true;
    QTest::addRow("ringtone product") << "6" << QSize() << QSize(700, 700) << false;
    // 1100 by 760 is above the minimum in both directions and still fits the 1280 by 800 screen,
    // so neither limit can produce this size by accident and it must come from the saved position.
    QTest::addRow("saved size") << "3" << QSize(1100, 760) << QSize(1009, 706) << true;
}

void tst_ApplicationSession::windowPlacement()
{
    QFETCH(QString, productType);
    QFETCH(QSize, savedSize);
    QFETCH(QSize, minimum);
    QFETCH(bool, treeShown);
    useApplicationFolder({{QStringLiteral("ProductType"), productType}});
    // Earlier sessions have saved a position on closing; without this removal the "first start"
    // rows would pick it up.
    store(OvMainWindow::geometryKey(), QVariant());
    Arguments arguments;
    if (savedSize.isValid()) {
        // An earlier run left the window with this size in a corner.
        ApplicationSession earlier;
        QVERIFY(earlier.start(arguments.argc(), arguments.argv()));
        // Placed off centre on purpose. The later session must keep the size but not the corner:
        // on a free 1280 by 800 area, 1100 by 760 belongs at (90, 20), not at (3, 5).
        earlier.mainWindow()->setGeometry(QRect(QPoint(3, 5), savedSize));
        // Shutting down saves the position, and the end of the block destroys this session before
        // the next one starts, so the two never compete for the instance lock.
        earlier.shutDown();
        useApplicationFolder({{QStringLiteral("ProductType"), productType}});
    }
    ApplicationSession session;
    QVERIFY(session.start(arguments.argc(), arguments.argv()));
    OvMainWndContainer<MainWindow>* window = session.mainWindow();
    QCOMPARE(window->minimumSize(), minimum);
    if (savedSize.isValid())
        QCOMPARE(window->size(), savedSize);
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(window->geometry(), ApplicationSession::centredGeometry(window->size(), available));
    QVERIFY(available.contains(window->geometry()));
    // isVisibleTo asks whether the tree would show if its content widget did, so the answer
    // depends on the product type and not on the state of the window.
    QCOMPARE(window->m_pContent->findChild<QWidget*>(QStringLiteral("frmDeviceTree"))->isVisibleTo(window->m_pContent),
             treeShown);
    session.shutDown();
}

void tst_ApplicationSession::aboutIcon_data()
{
    QTest::addColumn<QString>("value"); // null: no such parameter
    QTest::addColumn<bool>("shown");
    QTest::addRow("0") << "0" << false;
    QTest::addRow("not a number") << "none" << false;
    // Empty but not null, so the parameter is present without a value; the next row's null text
    // leaves it out. Both keep the icon, while text that is not a number hides it just as "0"
    // does.
    QTest::addRow("empty") << QString(QLatin1String("")) << true;
    QTest::addRow("absent") << QString() << true;
    QTest::addRow("1") << "1" << true;
    QTest::addRow("2") << "2" << true;
}

void tst_ApplicationSession::aboutIcon()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    useApplicationFolder({{QStringLiteral("isAboutIconShow"), value}});
    // Switched on first, so that a false afterwards can only come from the start reading the
    // parameter.
    Framework::setAboutIcnShow(true);
    ApplicationSession session;
    Arguments arguments;
    QVERIFY(session.start(arguments.argc(), arguments.argv()));
    QCOMPARE(Framework::isAboutIcnShow(), shown);
    session.shutDown();
}

void tst_ApplicationSession::centredGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    // Half the free space on each side, rounded down: (1280 - 1009) / 2 = 135 and (800 - 706) / 2
    // = 47. The area's own origin is added, so a bar of 64 at the left gives 64 + (1216 - 1009) /
    // 2 = 167.
    QTest::addRow("whole screen") << QSize(1009, 706) << QRect(0, 0, 1280, 800) << QPoint(135, 47);
    QTest::addRow("task bar at the left") << QSize(1009, 706) << QRect(64, 0, 1216, 800) << QPoint(167, 47);
    QTest::addRow("task bar at the top") << QSize(1009, 706) << QRect(0, 40, 1280, 760) << QPoint(135, 67);
    QTest::addRow("second screen") << QSize(1000, 700) << QRect(1920, 0, 1280, 1024) << QPoint(2060, 162);
    // Centring would give 10 - 60 = -50 and 20 - 50 = -30, outside the area. The position stops at
    // the area's top left corner instead, which keeps the title bar within reach, and the size is
    // not reduced.
    QTest::addRow("larger than the area") << QSize(1400, 900) << QRect(10, 20, 1280, 800) << QPoint(10, 20);
}

void tst_ApplicationSession::centredGeometry()
{
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(ApplicationSession::centredGeometry(size, available), QRect(position, size));
}

// Written out instead of using a Qt Test main macro, because the user folders, the screen and the
// device folder must be set before QApplication is built; the platform plugin reads its settings
// only then.
int main(int argc, char** argv)
{
    const QString root = ShellTestSupport::isolateUserFolders();
    // A screen the main window fits on, as on a desktop.
    const QString screen = root + QStringLiteral("/screen.json");
    ShellTestSupport::writeText(screen,
                                QStringLiteral("{\"screens\":[{\"name\":\"desk\",\"x\":0,\"y\":0,\"width\":1280,"
                                               "\"height\":800,\"logicalDpi\":96,\"dpr\":1}]}"));
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + screen));
    // Keeps one logical pixel equal to one screen pixel, so the sizes and positions in the tables
    // hold exactly.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(root + QStringLiteral("/devices")));
    QApplication app(argc, argv);
    tst_ApplicationSession test;
    return QTest::qExec(&test, argc, argv);
}

void tst_ApplicationSession::trackPageIsMadeOnceTheWindowShows()
{
    // The device's lists are hidden until a list is chosen: the window shows first, and
    // the page is made then, before any device is looked for.
    FirstShow firstShow;
    // Must be in place before start(), which is where the window is first shown.
    qApp->installEventFilter(&firstShow);
    ApplicationSession session;
    bool trackPageAtEngineStart = false;
    session.setStepObserver([&](Step step) {
        // Looks only at the moment the engine starts. Together with the filter this brackets the
        // creation of the page: absent at the first show, present by this step.
        if (step == Step::EngineStarted && session.mainWindow())
            trackPageAtEngineStart = session.mainWindow()->findChild<TrackView*>(QStringLiteral("frmTracList"));
    });
    Arguments arguments;
    QVERIFY(session.start(arguments.argc(), arguments.argv()));
    qApp->removeEventFilter(&firstShow);
    QVERIFY(firstShow.seen);
    QVERIFY(!firstShow.trackPageThen);
    QVERIFY(trackPageAtEngineStart);
    auto* page = session.mainWindow()->findChild<TrackView*>(QStringLiteral("frmTracList"));
    QVERIFY(page);
    // The page must also sit in its proper place in the window; being found by name alone would
    // not show that.
    QCOMPARE(page->parentWidget()->objectName(), QStringLiteral("pgDeviceData"));
    session.shutDown();
}

#include "tst_ApplicationSession.moc"
