#include "device/log/LogHelperThread.h"

#include "device/settings/PreferenceParams.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextStream>

LogHelperThread::LogHelperThread(QObject* parent)
    : QThread(parent)
{
}

QString LogHelperThread::configuredLogFolder()
{
    QFile file(QStringLiteral("loghelper.dat"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    QTextStream stream(&file);
    const QString marker = QStringLiteral("#log#");
    QString line;
    while (stream.readLineInto(&line)) {
        if (line.startsWith(marker))
            return line.mid(marker.size());
    }
    return QString();
}

QString LogHelperThread::logFolder()
{
    if (m_logFolder.isEmpty())
        m_logFolder = configuredLogFolder();
    return m_logFolder;
}

QString LogHelperThread::folderInUse()
{
    const QString configured = configuredLogFolder();
    return configured.isEmpty() ? defaultLogDirectory() : configured;
}

void LogHelperThread::onStartReadData(QString text)
{
    if (text.isEmpty())
        return;

    QMutexLocker locker(&m_mutex);

    QString folder = logFolder();
    if (folder.isEmpty())
        folder = defaultLogDirectory();

    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));

    const QString path = folder + QStringLiteral("/log.log");
    if (QFileInfo(path).size() > maxLogSize)
        QFile::remove(path);

    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;

    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))
           << QStringLiteral("(UI LOG):    ") << text << '\n';
    stream.flush();
    file.close();
}
