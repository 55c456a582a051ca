/*
 * Answers preview requests on its own event loop, keeping just the newest one. The requester
 * stores a request under the mutex and then queues onStartReadData, which takes the record, may
 * wait for the dialog, and sends the answer. Request numbers tie the steps together: a changed
 * number means the work was overtaken.
 */
#include "pim/messages/SmsPreviewDataThread.h"

#include "device/nodes/TrackSelectMsgData.h"

#include <QMutexLocker>

namespace {

// How often a thread waiting for the dialog looks whether its requester is going.
constexpr int kWaitSliceMs = 50;

// Compares the stored fields without following them, so an index whose row is already gone can
// still be compared.
bool sameIndex(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() == b.row() && a.column() == b.column() && a.internalId() == b.internalId() && a.model() == b.model();
}

} // namespace

SmsPreviewDataThread::SmsPreviewDataThread(QObject* parent)
    : QThread(parent)
{
}

SmsPreviewDataThread::~SmsPreviewDataThread() { delete m_latest.record; }

void SmsPreviewDataThread::run() { exec(); }

void SmsPreviewDataThread::setLatestRequest(SmsChartModel* model, const QModelIndex& index, bool mediaRow,
                                            TrackSelectMsgData* record)
{
    Q_ASSERT_X(QThread::currentThread() != this, "SmsPreviewDataThread::setLatestRequest",
               "requests are made on the requester's thread");
    TrackSelectMsgData* overtaken = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        overtaken = m_latest.record;
        m_latest = Request{model, index, mediaRow, record, ++m_latestNumber};
    }
    delete overtaken;
}

void SmsPreviewDataThread::forgetRequests()
{
    TrackSelectMsgData* overtaken = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        overtaken = m_latest.record;
        // The empty request has number 0 while the counter moves on, say from 4 to 5. Queued calls
        // then find 0 against 5 and return, and an answer numbered 4 on its way no longer matches.
        m_latest = Request();
        ++m_latestNumber;
    }
    delete overtaken;
}

quint64 SmsPreviewDataThread::latestRequestNumber() const
{
    QMutexLocker lock(&m_mutex);
    return m_latestNumber;
}

// Call it once for each arriving answer; a skipped call would pair later answers with the wrong
// numbers.
quint64 SmsPreviewDataThread::takeAnswerNumber()
{
    QMutexLocker lock(&m_mutex);
    return m_answersOnTheirWay.isEmpty() ? 0 : m_answersOnTheirWay.dequeue();
}

void SmsPreviewDataThread::confirmWaitShown() { m_dialogShown.release(); }

void SmsPreviewDataThread::release()
{
    m_released.store(true);
    m_dialogShown.release();
}

void SmsPreviewDataThread::setWaitFlag() { m_waitFlag.store(true); }

bool SmsPreviewDataThread::answer(TrackSelectMsgData* record, quint64 number)
{
    {
        QMutexLocker lock(&m_mutex);
        if (number != m_latestNumber) {
            lock.unlock();
            delete record;
            return false;
        }
        // Queued before the signal is emitted, since the requester may take the number as soon as
        // the answer arrives.
        m_answersOnTheirWay.enqueue(number);
    }
    emit updatePreviewData(record);
    return true;
}

void SmsPreviewDataThread::waitForDialog()
{
    emit beginWait();
    // The time slices let the loop notice m_released even if no permit comes.
    while (!m_released.load() && !m_dialogShown.tryAcquire(1, kWaitSliceMs)) {}
}

void SmsPreviewDataThread::onStartReadData(SmsChartModel* model, QModelIndex index)
{
    Q_ASSERT_X(QThread::currentThread() == this, "SmsPreviewDataThread::onStartReadData",
               "requests are served on the thread's own loop");
    if (!model || !index.isValid())
        return;
    Request request;
    {
        QMutexLocker lock(&m_mutex);
        if (m_latest.number != m_latestNumber || m_latest.model != model || !sameIndex(m_latest.index, index))
            return;
        request = m_latest;
        // The record is this request's answer now; a newer request finds none to free.
        m_latest.record = nullptr;
    }
    if (!request.mediaRow) {
        // A text or picture row: the preview is cleared.
        delete request.record;
        answer(nullptr, request.number);
        m_waitFlag.store(false);
        return;
    }
    const bool waiting = m_waitFlag.load();
    if (waiting)
        waitForDialog();
    answer(request.record, request.number);
    // Sent even when the answer was dropped, or the dialog would stay open.
    if (waiting)
        emit endWait();
    m_waitFlag.store(false);
}
