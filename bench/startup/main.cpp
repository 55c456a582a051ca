// Prints, in one run, the time from process start:
//  1. to the first paint of an empty QMainWindow in a bare Qt program (the baseline);
//  2. to the first paint of Corvane's main window (goal: within 1.5 s);
//  3. to the demo device listed in that window (goal: within 1 s after 2).
// Each figure is measured by starting a fresh process (this program in a probe mode)
// several times; the programs run with private user folders and one simulated device.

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
        if (!m_shown && event->type() == QEvent::Paint && isMainWindow(watched)) {
            m_shown = true;
            report("shown");
            if (!m_corvane)
                quitWhenRunning();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isMainWindow(QObject* object) const
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->isWindow())
            return false;
        return m_corvane ? widget->objectName() == QLatin1String("ovMainWindow")
                         : qobject_cast<QMainWindow*>(widget) != nullptr;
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

int runProbe(int argc, char** argv, bool corvane)
{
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

int runBenchmark(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/corvane-bench-startup-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "corvane-bench-startup: no temporary folder\n");
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString base = home.path();
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "home/.config"},
                   {"XDG_DATA_HOME", "home/.local/share"},
                   {"XDG_CACHE_HOME", "home/.cache"},
                   {"XDG_RUNTIME_DIR", "runtime"},
                   {"CORVANE_SIMDEVICE_ROOT", "devices"},
                   {"CORVANE_ITUNES_DIR", "itunes"}};
    for (const auto& entry : folders) {
        const QString path = base + QLatin1Char('/') + QLatin1String(entry.folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QLatin1String(entry.variable), path);
    }
    QDir(base + QStringLiteral("/itunes")).removeRecursively();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::printf("No display: the programs draw offscreen (run under xvfb-run for an X server).\n");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-simdevice");
    const QString name = QLatin1String(kDeviceName);
    if (!runTool(tool, {QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")},
                 environment)
        || !runTool(tool, {QStringLiteral("populate"), name}, environment)
        || !runTool(tool, {QStringLiteral("plug"), name}, environment)) {
        std::fprintf(stderr, "corvane-bench-startup: cannot make the demo device with %s\n", qPrintable(tool));
        return 1;
    }

    std::printf("Start-up, %d fresh processes each (ms from process start; the first Corvane run is a first start)\n",
                kRuns);
    std::printf("run   bare window shown   Corvane window shown   device listed   listed after shown\n");
    QList<double> bare, shown, listed, after;
    for (int run = 1; run <= kRuns; ++run) {
        const Timing baseline = timeProbe(QStringLiteral("bare"), environment);
        const Timing corvane = timeProbe(QStringLiteral("corvane"), environment);
        const double gap = corvane.shown >= 0 && corvane.listed >= 0 ? corvane.listed - corvane.shown : -1;
        bare << baseline.shown;
        shown << corvane.shown;
        listed << corvane.listed;
        after << gap;
        std::printf("%3d   %17s   %20s   %13s   %18s\n", run, qPrintable(figure(baseline.shown)),
                    qPrintable(figure(corvane.shown)), qPrintable(figure(corvane.listed)), qPrintable(figure(gap)));
    }
    const double shownMedian = median(shown);
    const double afterMedian = median(after);
    std::printf("median%16s   %20s   %13s   %18s\n", qPrintable(figure(median(bare))), qPrintable(figure(shownMedian)),
                qPrintable(figure(median(listed))), qPrintable(figure(afterMedian)));
    const bool shownMet = shownMedian >= 0 && shownMedian <= 1500;
    const bool listedMet = afterMedian >= 0 && afterMedian <= 1000;
    std::printf("goal: window shown within 1500 ms: %s (median %s ms, bare Qt %s ms)\n", shownMet ? "met" : "NOT met",
                qPrintable(figure(shownMedian).trimmed()), qPrintable(figure(median(bare)).trimmed()));
    std::printf("goal: device listed within 1000 ms after that: %s (median %s ms)\n", listedMet ? "met" : "NOT met",
                qPrintable(figure(afterMedian).trimmed()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--probe") == 0)
        return runProbe(argc, argv, qstrcmp(argv[2], "corvane") == 0);
    return runBenchmark(argc, argv);
}
