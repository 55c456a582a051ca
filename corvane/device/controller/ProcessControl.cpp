#include "device/controller/ProcessControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {

// The state letter of /proc/<pid>/stat (after the command name in parentheses), or 0
// when the process is gone.
char processState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.read(512);
    const int close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size())
        return 0;
    return text.at(close + 2);
}

// Gone, or a zombie that only waits for its parent to collect its status.
bool hasEnded(qint64 pid)
{
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    const char state = processState(pid);
    return state == 0 || state == 'Z' || state == 'X';
}

bool waitUntilEnded(qint64 pid, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!hasEnded(pid)) {
        if (timer.elapsed() >= ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

QList<qint64> processesNamed(const QString& name)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber || pid <= 0)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        QByteArray command = comm.readAll();
        if (command.endsWith('\n'))
            command.chop(1);
        if (QString::fromUtf8(command) == name)
            found.append(pid);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool endProcess(qint64 pid, int termWaitMs, int killWaitMs)
{
    if (pid <= 0)
        return false;
    if (hasEnded(pid))
        return true;
    if (::kill(pid_t(pid), SIGTERM) != 0)
        return hasEnded(pid);
    if (waitUntilEnded(pid, termWaitMs))
        return true;
    if (::kill(pid_t(pid), SIGKILL) != 0)
        return hasEnded(pid);
    return waitUntilEnded(pid, killWaitMs);
}
