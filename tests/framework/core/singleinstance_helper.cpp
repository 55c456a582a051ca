// A program that starts like the application does as far as the single-instance
// guard goes, so the guard can be tested across processes.
//
//   singleinstance_helper <product native name> [normal|minimized|splash]
//
// Prints "runnable" or "not runnable" once the guard has decided; a second start ends
// at once with 0. A runnable one stays up until a line "quit" arrives on its standard
// input and then prints "events:" with what happened to its window meanwhile.

#include "OvProductInfo.h"
#include "OvSingleInstance.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class WindowWatcher : public QObject
{
public:
    QStringList events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && !window->isMinimized())
            events << QStringLiteral("restored");
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        say("usage: singleinstance_helper <product native name> [normal|minimized|splash]");
        return 2;
    }
    const QString mode = args.size() > 2 ? args.at(2) : QStringLiteral("normal");

    const QString product = QStringLiteral("<ProductInfo><Product><Name>%1</Name></Product></ProductInfo>")
                                    .arg(args.at(1).toHtmlEscaped());
    OvProductInfo::instance()->parseProductInfoContent(product);

    OvSingleInstance* guard = OvSingleInstance::instance();
    if (!guard->isAppRunnabled()) {
        say("not runnable");
        OvSingleInstance::release();
        OvProductInfo::release();
        return 0;
    }

    QWidget window;
    window.setWindowTitle(args.at(1));
    window.resize(200, 100);
    WindowWatcher watcher;
    window.show();
    if (mode == QLatin1String("minimized"))
        window.setWindowState(Qt::WindowMinimized);
    window.installEventFilter(&watcher);
    if (mode != QLatin1String("splash"))
        guard->setTopLevelWidget(&window);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, int(n));
        if (pending.contains("quit\n"))
            app.quit();
    });

    say("runnable");
    const int result = app.exec();
    say("events:" + watcher.events.join(QLatin1Char(',')).toUtf8());
    OvSingleInstance::release();
    OvProductInfo::release();
    return result;
}
