#include "SimEnvironment.h"

#include "TextUtil.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTransferLibrary, "corvane.transfer.library")

namespace SimEnvironment {

static QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvane");
}

QString deviceRoot()
{
    const QString env = qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT");
    return QDir::cleanPath(env.isEmpty() ? dataFolder() + QStringLiteral("/SimulatedDevices") : env);
}

QString itunesFolder()
{
    const QString env = qEnvironmentVariable("CORVANE_ITUNES_DIR");
    return QDir::cleanPath(env.isEmpty() ? dataFolder() + QStringLiteral("/SimulatedITunes") : env);
}

QString configFolder() { return dataFolder() + QStringLiteral("/transfer"); }

namespace {

// The library's log file, kept open from line to line. It is opened again when the
// environment names another folder, and when the file at its name is no longer the one
// open (removed or replaced), which is looked at no more than once a second.
class LogFile
{
public:
    ~LogFile() { close(); }

    void write(const QString& folder, const QByteArray& line)
    {
        if (folder != m_folder || (m_checked.isValid() && m_checked.elapsed() >= 1000 && !isStillNamed()))
            close();
        if (m_fd < 0 && !open(folder))
            return;
        for (qsizetype done = 0; done < line.size();) {
            const ssize_t n = ::write(m_fd, line.constData() + done, size_t(line.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            done += n;
        }
    }

private:
    bool open(const QString& folder)
    {
        QDir().mkpath(folder);
        m_path = QFile::encodeName(folder + QStringLiteral("/log_ovbk.log"));
        m_fd = ::open(m_path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return false;
        m_folder = folder;
        m_checked.start();
        return true;
    }
    bool isStillNamed()
    {
        m_checked.start();
        struct stat named
        {
        }, open{};
        return ::stat(m_path.constData(), &named) == 0 && ::fstat(m_fd, &open) == 0 && named.st_dev == open.st_dev
               && named.st_ino == open.st_ino;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_folder.clear();
    }

    QString m_folder;
    QByteArray m_path;
    int m_fd = -1;
    QElapsedTimer m_checked;
};

} // namespace

namespace {

// The log's state lives as long as the process: the library's threads (the device
// watcher among them) may still write a line while static objects are destroyed at exit.
struct LogState
{
    QMutex mutex;
    LogFile file;
    // The local time of a line, written again only when the second changes: a copy of
    // many small files writes several lines a second.
    qint64 second = -1;
    QByteArray time;

    const QByteArray& timeOfLine()
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (now != second) {
            second = now;
            time = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")).toUtf8();
        }
        return time;
    }
};

LogState& logState()
{
    static LogState* const state = new LogState;
    return *state;
}

} // namespace

void log(const QString& line)
{
    const QString folder = qEnvironmentVariable("LOG_PATH_TRANSFER");
    if (folder.isEmpty())
        return;
    const QByteArray escaped = TextUtil::escapedForLog(line).toUtf8();
    LogState& state = logState();
    QMutexLocker lock(&state.mutex);
    state.file.write(folder, state.timeOfLine() + "(transfer):    " + escaped + '\n');
}

} // namespace SimEnvironment
