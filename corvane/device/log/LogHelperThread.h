#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

// The log worker. It runs Qt's own event loop (no run override) and lives in its own
// thread, so each posted text is written there, one whole line under the mutex.
class LogHelperThread : public QThread
{
    Q_OBJECT
public:
    explicit LogHelperThread(QObject* parent = nullptr);

    // The folder named in "loghelper.dat" of the current directory: the rest of the
    // first line that starts with "#log#". The file is read again while no folder
    // has been found; once one has, it is kept for the rest of the run.
    QString logFolder();
    // That file's folder read afresh (empty without one).
    static QString configuredLogFolder();
    // Where the log is written: the configured folder, else the per-user log folder.
    static QString folderInUse();

    // A log file larger than this is deleted before the next line is written.
    static constexpr qint64 maxLogSize = 20971520;

private slots:
    void onStartReadData(QString text);

private:
    QMutex m_mutex;
    QString m_logFolder;

    friend class LogHelper;
};
