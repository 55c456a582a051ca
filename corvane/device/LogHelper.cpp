#include "device/LogHelper.h"

#include "device/LogHelperThread.h"

void writeLog(QString text) { LogHelper::instance()->appendLog(std::move(text)); }

LogHelper* LogHelper::instance()
{
    // A function-local static is built exactly once even when two threads race for
    // it. It is never deleted: the log must stay usable until the process ends.
    static LogHelper* const helper = new LogHelper;
    return helper;
}

LogHelper::LogHelper() = default;

LogHelper::~LogHelper()
{
    if (m_pThread) {
        m_pThread->quit();
        m_pThread->wait();
        delete m_pThread;
        m_pThread = nullptr;
    }
}

void LogHelper::appendLog(QString text)
{
    std::call_once(m_threadOnce, [this] {
        auto* thread = new LogHelperThread;
        connect(this, &LogHelper::ReadLogData, thread, &LogHelperThread::onStartReadData, Qt::QueuedConnection);
        thread->start(QThread::InheritPriority);
        // The thread object must live in its own thread for its slot to run there.
        thread->moveToThread(thread);
        m_pThread = thread;
    });
    if (!text.isEmpty())
        emit ReadLogData(text);
}
