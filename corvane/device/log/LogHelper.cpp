#include "device/log/LogHelper.h"

#include "device/log/LogHelperThread.h"
#include "device/log/Logging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

void writeLog(QString text) { LogHelper::instance()->appendLog(std::move(text)); }

namespace {

// At the end of the run, when the application object goes (its post routines run
// while Qt is still whole), every line posted so far is written before the worker
// stops.
void flushLogAtExit() { LogHelper::instance()->flushAndStop(); }

} // namespace

LogHelper* LogHelper::instance()
{
    // A function-local static is built exactly once even when two threads race for
    // it. It is never deleted: the log must stay usable until the process ends.
    static LogHelper* const helper = [] {
        auto* made = new LogHelper;
        qAddPostRoutine(flushLogAtExit);
        return made;
    }();
    return helper;
}

void LogHelper::flushAndStop()
{
    std::lock_guard<std::mutex> locker(m_stopMutex);
    LogHelperThread* thread = m_pThread.load();
    // Queued lines travel only while the application object exists; without it
    // nothing would ever reach the worker, and waiting for it would never end.
    if (!thread || m_bStopped || !QCoreApplication::instance())
        return;
    m_bStopped = true;
    // Posted after every line already queued, so the worker writes them all first.
    QMetaObject::invokeMethod(
            thread, [thread] { thread->quit(); }, Qt::QueuedConnection);
    // The end of the program is never held up for long by a disk that hangs.
    if (!thread->wait(QDeadlineTimer(30000)))
        qCWarning(lcCorvaneDevice, "the log writer did not finish at exit");
}

LogHelper::LogHelper() = default;

LogHelper::~LogHelper()
{
    flushAndStop();
    delete m_pThread.exchange(nullptr);
}

void LogHelper::appendLog(QString text)
{
    std::call_once(m_threadOnce, [this] {
        auto* thread = new LogHelperThread;
        connect(this, &LogHelper::ReadLogData, thread, &LogHelperThread::onStartReadData, Qt::QueuedConnection);
        thread->start(QThread::InheritPriority);
        // The thread object must live in its own thread for its slot to run there.
        thread->moveToThread(thread);
        m_pThread.store(thread);
    });
    if (!text.isEmpty())
        emit ReadLogData(escaped(text));
}
