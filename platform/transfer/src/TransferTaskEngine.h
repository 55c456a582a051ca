#ifndef TRANSFER_TRANSFERTASKENGINE_H
#define TRANSFER_TRANSFERTASKENGINE_H

#include "BackgroundTagRead.h"
#include "ContactTasks.h"
#include "UniqueFd.h"

#include <transfer/TransferTask.h>

#include <QSet>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class SimDevice;

// Works through one task list on a worker thread. Callbacks are made under a lock that
// StopTask also takes, so once StopTask returns no further callback can start.
class TransferTaskEngine
{
public:
    TransferTaskEngine() = default;
    ~TransferTaskEngine();

    int start(tasklist_st* head, TransferTaskCallback callback, void* user);
    void pause();
    void resume();
    void stop();
    bool isRunning() const { return m_running.load(); }
    tasklist_st* head() const { return m_head.load(); }

    // Copies a local file in chunks, reporting progress of item; false on failure or stop,
    // when what stood at the destination stays as it was (CopyTarget). Only regular files
    // are copied.
    bool copyFile(const QString& from, const QString& to, taskitem_st* item, int index, int count);
    // The chunked copy between two opened files.
    bool copyData(int in, int out, qint64 size, taskitem_st* item, int index, int count);

private:
    void run();
    bool runItem(int type, taskitem_st* item, int index, int count);
    bool waitWhilePaused();
    void report(int event, taskitem_st* item, double overall);
    void setProgress(taskitem_st* item, double percent, int index, int count, bool force);
    // Ends the oldest import whose file is copied and whose tags are being read: its
    // record is made (or its file removed) and the item reported.
    void finishPendingImport(int count);
    // Ends every such import, oldest first.
    void finishPendingImports(int count);
    // Ends, oldest first, those whose tags are read already, so that an item shows as done
    // while the next one is copied.
    void finishReadImports(int count);
    bool isPending(const taskitem_st* item) const;
    // Stores an item's end, logs it and reports it.
    void endItem(taskitem_st* item, int type, int index, int count, bool ok);
    // Bytes of the device taken by the pending imports' files, which have no record yet.
    qint64 pendingBytesOn(const SimDevice* device) const;

    // An import copied onto its device whose tags are read beside the next item's copy.
    struct PendingImport
    {
        taskitem_st* item = nullptr;
        int type = 0;
        int index = 0;
        SimDevice* device = nullptr;
        QString relPath;
        QString sourcePath;
        qint64 size = 0;
        UniqueFd file; // the copied file, open for the read
        int read = 0;  // its number in m_tagRead
    };

    ContactTasks m_contacts; // the engine thread's, reset at each start
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    std::recursive_mutex m_callbackMutex;
    std::atomic<tasklist_st*> m_head{nullptr};
    TransferTaskCallback m_callback = nullptr;
    void* m_user = nullptr;
    qint64 m_lastReportMs = 0;
    QSet<SimDevice*> m_touched;
    int m_throttleKBps = 0;
    std::deque<PendingImport> m_pending; // oldest first
    BackgroundTagRead m_tagRead;
    double m_lastOverall = 0.0;
};

#endif
