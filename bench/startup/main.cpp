// Prints, in one run, the time from process start to the first exposure (mapping) of
// the main window:
//  1. of an empty QMainWindow in a plain Qt program,
//  2. of the same program with the application attributes Corvane sets (the baseline the
//     goal is measured against),
//  3. of Corvane's main window (not its splash), warm: goal within 2.5x of 2;
//  4. of Corvane's main window on a first start in a fresh home (no caches, no settings):
//     goal within 1.5x of 3;
// and, beside them, the time from the window's mapping to the demo device listed in it.
// Each figure is the median of fresh processes (this program in a probe mode) started in
// alternating order, so that a slow spell of the machine does not fall on one kind only.

#include "CorvaneLibrary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

const char kDeviceName[] = "demo";
const int kRuns = 5;

// Probe mode: watches the program it runs in and reports on stdout.
class Probe : public QObject
{
public:
    explicit Probe(bool corvane)
        : m_corvane(corvane)
    {
        qApp->installEventFilter(this);
        if (m_corvane) {
            connect(&m_poll, &QTimer::timeout, this, &Probe::lookForDevice);
            m_poll.start(5);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_shown && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed() && isMainWindow(window)) {
                m_shown = true;
                report("shown");
                if (!m_corvane)
                    quitWhenRunning();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The window of the program's main window: Corvane's is named, the splash and the
    // dialogs before it are not.
    bool isMainWindow(QWindow* window) const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() != window)
                continue;
            return m_corvane ? widget->objectName() == QLatin1String("ovMainWindow")
                             : qobject_cast<QMainWindow*>(widget) != nullptr;
        }
        return false;
    }

    // Listed: some view of the shown main window has a top row named after the device.
    void lookForDevice()
    {
        if (!m_shown)
            return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("ovMainWindow") || !top->isVisible())
                continue;
            for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
                QAbstractItemModel* model = view->model();
                for (int row = 0; model && row < model->rowCount(); ++row) {
                    if (model->index(row, 0).data(Qt::EditRole).toString() == QLatin1String(kDeviceName)) {
                        m_poll.stop();
                        report("listed");
                        quitWhenRunning();
                        return;
                    }
                }
            }
        }
    }

    // The program may still be starting (events are handled before its event loop runs,
    // and a quit then is lost), so quitting is asked again until the loop ends.
    void quitWhenRunning()
    {
        connect(&m_quit, &QTimer::timeout, qApp, &QCoreApplication::quit);
        m_quit.start(50);
    }

    static void report(const char* what)
    {
        std::fprintf(stdout, "%s\n", what);
        std::fflush(stdout);
    }

    bool m_corvane;
    bool m_shown = false;
    QTimer m_poll;
    QTimer m_quit;
};

// "plain": a bare QMainWindow; "bare": the same with the attributes the launcher sets;
// "corvane": the application.
int runProbe(int argc, char** argv, const QByteArray& mode)
{
    const bool corvane = mode == "corvane";
    if (mode != "plain")
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    Probe probe(corvane);
    if (!corvane) {
        QMainWindow window;
        window.resize(1009, 706);
        window.show();
        return QApplication::exec();
    }
    QString error;
    const CorvaneLibrary::MainEntry entry = CorvaneLibrary::load(&error);
    if (!entry) {
        std::fprintf(stderr, "corvane-bench-startup: %s\n", qPrintable(error));
        return 1;
    }
    return entry(argc, argv);
}

struct Timing
{
    double shown = -1;
    double listed = -1;
};

// Starts this program in a probe mode and times its reports from the moment of the start.
Timing timeProbe(const QString& mode, const QProcessEnvironment& environment)
{
    Timing timing;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QElapsedTimer clock;
    QByteArray pending;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
        pending += process.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (line == "shown")
                timing.shown = ms;
            else if (line == "listed")
                timing.listed = ms;
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        process.kill();
        loop.quit();
    });
    clock.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), mode});
    limit.start(60000);
    loop.exec();
    process.waitForFinished(5000);
    if (process.exitCode() != 0 || process.exitStatus() != QProcess::NormalExit)
        std::fprintf(stderr, "  (%s run ended with %d: %s)\n", qPrintable(mode), process.exitCode(),
                     process.readAllStandardError().trimmed().right(300).constData());
    return timing;
}

double median(QList<double> values)
{
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

bool runTool(const QString& tool, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString figure(double ms) { return ms < 0 ? QStringLiteral("   n/a") : QString::asprintf("%6.0f", ms); }

// Private user folders below base; devices is shared by every home.
QProcessEnvironment homeIn(const QString& base, const QString& devices)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "home/.config"},
                   {"XDG_DATA_HOME", "home/.local/share"},
                   {"XDG_CACHE_HOME", "home/.cache"},
                   {"XDG_RUNTIME_DIR", "runtime"},
                   {"CORVANE_ITUNES_DIR", "itunes"}};
    for (const auto& entry : folders) {
        const QString path = base + QLatin1Char('/') + QLatin1String(entry.folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QLatin1String(entry.variable), path);
    }
    QDir(base + QStringLiteral("/itunes")).removeRecursively();
    environment.insert(QStringLiteral("CORVANE_SIMDEVICE_ROOT"), devices);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString ratio(double value, double base)
{
    return value < 0 || base <= 0 ? QStringLiteral("n/a") : QString::asprintf("%.1fx", value / base);
}

int runBenchmark(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/corvane-bench-startup-XXXXXX"));
    if (!root.isValid()) {
        std::fprintf(stderr, "corvane-bench-startup: no temporary folder\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        std::printf("No display: the programs draw offscreen (run under xvfb-run for an X server).\n");
    const QString devices = root.path() + QStringLiteral("/devices");
    QDir().mkpath(devices);
    const QProcessEnvironment warm = homeIn(root.path() + QStringLiteral("/warm"), devices);

    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-simdevice");
    const QString name = QLatin1String(kDeviceName);
    if (!runTool(tool, {QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}, warm)
        || !runTool(tool, {QStringLiteral("populate"), name}, warm)
        || !runTool(tool, {QStringLiteral("plug"), name}, warm)) {
        std::fprintf(stderr, "corvane-bench-startup: cannot make the demo device with %s\n", qPrintable(tool));
        return 1;
    }
    // The warm home has seen one start of each program before the runs.
    timeProbe(QStringLiteral("corvane"), warm);
    timeProbe(QStringLiteral("bare"), warm);

    std::printf("Start-up to the main window mapped, %d rounds of fresh processes in alternating order (ms)\n", kRuns);
    std::printf("round   plain Qt   Qt + attributes   Corvane warm   Corvane first start   listed after mapped\n");
    QList<double> plain, bare, shown, first, after;
    for (int round = 1; round <= kRuns; ++round) {
        const QProcessEnvironment fresh = homeIn(root.path() + QStringLiteral("/first%1").arg(round), devices);
        Timing p, b, c, f;
        if (round % 2) {
            p = timeProbe(QStringLiteral("plain"), warm);
            b = timeProbe(QStringLiteral("bare"), warm);
            c = timeProbe(QStringLiteral("corvane"), warm);
            f = timeProbe(QStringLiteral("corvane"), fresh);
        } else {
            f = timeProbe(QStringLiteral("corvane"), fresh);
            c = timeProbe(QStringLiteral("corvane"), warm);
            b = timeProbe(QStringLiteral("bare"), warm);
            p = timeProbe(QStringLiteral("plain"), warm);
        }
        const double gap = c.shown >= 0 && c.listed >= 0 ? c.listed - c.shown : -1;
        plain << p.shown;
        bare << b.shown;
        shown << c.shown;
        first << f.shown;
        after << gap;
        std::printf("%5d   %8s   %15s   %12s   %19s   %19s\n", round, qPrintable(figure(p.shown)),
                    qPrintable(figure(b.shown)), qPrintable(figure(c.shown)), qPrintable(figure(f.shown)),
                    qPrintable(figure(gap)));
    }
    const double bareMedian = median(bare);
    const double shownMedian = median(shown);
    const double firstMedian = median(first);
    std::printf("median  %8s   %15s   %12s   %19s   %19s\n", qPrintable(figure(median(plain))),
                qPrintable(figure(bareMedian)), qPrintable(figure(shownMedian)), qPrintable(figure(firstMedian)),
                qPrintable(figure(median(after))));
    const bool warmMet = shownMedian >= 0 && bareMedian > 0 && shownMedian <= 2.5 * bareMedian;
    const bool firstMet = firstMedian >= 0 && shownMedian > 0 && firstMedian <= 1.5 * shownMedian;
    std::printf("goal: warm start within 2.5x Qt with the same attributes: %s (%s)\n", warmMet ? "met" : "NOT met",
                qPrintable(ratio(shownMedian, bareMedian)));
    std::printf("goal: first start within 1.5x a warm start: %s (%s)\n", firstMet ? "met" : "NOT met",
                qPrintable(ratio(firstMedian, shownMedian)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--probe") == 0)
        return runProbe(argc, argv, QByteArray(argv[2]));
    return runBenchmark(argc, argv);
}
