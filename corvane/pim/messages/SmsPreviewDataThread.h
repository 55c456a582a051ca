#pragma once

#include <QModelIndex>
#include <QMutex>
#include <QQueue>
#include <QSemaphore>
#include <QThread>

#include <atomic>

class SmsChartModel;
struct TrackSelectMsgData;

// Serves the preview of the chat's current attachment on a thread of its own (its run is
// the plain event loop; the object is moved into that thread, so its slots run there).
// Only the newest request is ever answered: the requester stores each request here
// before it queues it, and the thread compares it before and after its slow part and
// drops what has been overtaken. Each answer is sent with the number of the request it
// answers queued beside it, so the requester can also drop an answer that a newer
// request overtook on its way.
//
// The chat's rows belong to the GUI thread, which may empty the chat at any moment: the
// requester reads the row on its own thread and hands over what the answer is made of,
// so this thread never touches the model or its items.
class SmsPreviewDataThread : public QThread
{
    Q_OBJECT
public:
    explicit SmsPreviewDataThread(QObject* parent = nullptr);
    ~SmsPreviewDataThread() override;

    // Requester's thread: the newest request is the row at index of model. mediaRow: the
    // row is an audio or video attachment; record: its preview record, owned here from
    // now on (null for other rows).
    void setLatestRequest(SmsChartModel* model, const QModelIndex& index, bool mediaRow, TrackSelectMsgData* record);
    // Requester's thread: no request is current any more; answers on their way are void.
    void forgetRequests();
    // The number of the latest request.
    quint64 latestRequestNumber() const;
    // The number of the request the next arriving answer answers (answers arrive in the
    // order they were sent). 0 when none is on its way.
    quint64 takeAnswerNumber();

    // The waiting dialog asked for with beginWait is shown; the thread goes on.
    void confirmWaitShown();
    // Lets a thread that waits for the dialog go on without it: the requester is going.
    void release();
    // The next served media request shows the waiting dialog.
    bool waitFlag() const { return m_waitFlag.load(); }

signals:
    void updatePreviewData(TrackSelectMsgData* record);
    void beginWait();
    void endWait();

public slots:
    void onStartReadData(SmsChartModel* model, QModelIndex index);
    // The chat is emptied (any thread): the first preview after it shows the waiting
    // dialog.
    void setWaitFlag();

protected:
    void run() override;

private:
    struct Request
    {
        SmsChartModel* model = nullptr;
        QModelIndex index;
        bool mediaRow = false;
        TrackSelectMsgData* record = nullptr;
        quint64 number = 0;
    };

    // Sends the answer when it still answers the latest request (deleting it otherwise);
    // returns whether it was sent.
    bool answer(TrackSelectMsgData* record, quint64 number);
    // Asks for the waiting dialog and waits until it is shown (or the requester goes).
    void waitForDialog();

    mutable QMutex m_mutex;
    Request m_latest;
    quint64 m_latestNumber = 0;
    QQueue<quint64> m_answersOnTheirWay;

    std::atomic<bool> m_waitFlag{false};
    std::atomic<bool> m_released{false};
    QSemaphore m_dialogShown;
};
