#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWaitCondition>

class GetHashThread;
class IIPod;
class networkThread;

// Fetches what the device library needs from the device-data server: the data
// document (kept under "Transfer/testloaddata"), the model table (written to
// "ovconfig/productType_plist") and, at each connection, the device's model report.
// One instance per process. Used from the GUI thread and from the device library's
// callback threads; every field is guarded by one mutex, and the GUI thread never
// waits for a download.
class NetworkManager : public QObject
{
    Q_OBJECT

public:
    // What getHash did.
    enum HashState {
        HashNotNeeded = 0, // the stored document is current
        HashStarted = 1,   // a download was started and not waited for
        HashPending = 2,   // a download is running; the caller (GUI thread) did not wait
        HashEnded = 3      // the caller waited until the download had ended
    };

    static NetworkManager* instance();
    static void deleteInstance();

    ~NetworkManager() override;

    // Starts the data-document download unless one is running or the stored document
    // already names the installed iTunes version. Off the GUI thread the caller waits
    // for a running download, and with waitForEnd also for the one it started, so
    // lastResult() then speaks of that download and not of an earlier one.
    int getHash(bool waitForEnd = false);
    bool isHashRunning() const;
    int lastResult() const;

    // Reports the device's model description; returns at once.
    void postDeviceInfo(IIPod* device);

    // Downloads the model table for the library unless one of the keys was asked for
    // before in this run or the table on disk already names it. Blocks the caller
    // (a library thread) until the download has ended; 1 when it succeeded.
    int getModelTable(const char* key1, const char* key2, const char* folder);

    // True when the table names the key exactly (as the whole text of an element).
    static bool tableHasKey(const QByteArray& table, const QByteArray& key);

public slots:
    void onEndHashThread();
    void onEndThread();
    void saveModelConfig();

private:
    NetworkManager();
    void onHashThreadDone(GetHashThread* thread);

    GetHashThread* m_pHashThread = nullptr;
    // Every hash thread not yet released: a new download may start while the end of
    // the previous one is still queued, and neither may be lost.
    QList<GetHashThread*> m_hashThreads;
    networkThread* m_pReportThread = nullptr;
    networkThread* m_pModelThread = nullptr;
    int m_lastResult = 0;
    QSet<QByteArray> m_requestedKeys;
    QString m_modelFolder;

    // Report threads still running (a new report may start before the last ended).
    QList<networkThread*> m_reportThreads;
    bool m_hashRunning = false;
    bool m_tableWritten = false;
    mutable QMutex m_mutex;
    QWaitCondition m_hashEnded;
    // One model-table request at a time, so a second device sees the first one's table.
    QMutex m_modelMutex;

    static NetworkManager* s_pInstance;
};
