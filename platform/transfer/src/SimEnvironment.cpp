#include "SimEnvironment.h"

#include "TextUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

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

void log(const QString& line)
{
    static QMutex mutex;
    const QString folder = qEnvironmentVariable("LOG_PATH_TRANSFER");
    if (folder.isEmpty())
        return;
    QMutexLocker lock(&mutex);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/log_ovbk.log"));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")).toUtf8()
               + "(transfer):    " + TextUtil::escapedForLog(line).toUtf8() + '\n');
}

} // namespace SimEnvironment
