#pragma once

#include "EscapedText.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

class LogHelperThread;

// Appends one time-stamped line to the program's diagnostic log. Callable from any
// thread; the caller only posts the text, the disk is touched by the log worker alone.
// Much of what is logged comes from outside (server answers, device texts, file names),
// so line breaks and other control characters are written as escapes ("\n", "\x1b"):
// one call is always one line, and no text can forge lines of its own.
void writeLog(QString text);

// The front of the log writer: one instance per process, created by the first
// writeLog and kept to the end of the run. Texts travel through a queued signal to
// the LogHelperThread, so no caller waits for the file.
class LogHelper : public QObject
{
    Q_OBJECT
public:
    // The process-wide instance; created on the first call, even when two threads
    // make that first call at the same moment.
    static LogHelper* instance();

    ~LogHelper() override;

    // Starts the worker on the first call, then posts the text unless it is empty.
    void appendLog(QString text);

    // The worker, null until the first appendLog.
    LogHelperThread* worker() const { return m_pThread.load(); }

    // Writes every line posted so far, then stops the worker; lines posted later are
    // dropped. Run by itself at the end of the program; safe to call more than once.
    void flushAndStop();

    // text with CR, LF, tab and other control characters (C0, DEL, C1, U+2028, U+2029)
    // written as escapes, in the log file's notation.
    static QString escaped(const QString& text) { return EscapedText::escaped(text, EscapedText::Notation::LogFile); }

signals:
    void ReadLogData(QString text);

private:
    LogHelper();

    std::atomic<LogHelperThread*> m_pThread{nullptr};
    std::once_flag m_threadOnce;
    std::mutex m_stopMutex;
    bool m_bStopped = false;
};
