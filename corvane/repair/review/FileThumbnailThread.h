#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>

class DRTrack;

// Reads the artwork of the review page's current item in the background: one request
// waits at a time (a newer one replaces it) and at most one artwork is read per 100 ms,
// so a quick run through the table skips the rows passed over.
class FileThumbnailThread : public QThread
{
    Q_OBJECT

public:
    explicit FileThumbnailThread(QObject* parent = nullptr);
    ~FileThumbnailThread() override;

    void requestThumbnail(DRTrack* track);
    // Drops the waiting request and returns once no read is under way, so that the
    // records the tracks point into can be handed on or freed.
    void cancelPending();
    // Ends the loop after its current pass; the owner waits for the thread afterwards.
    void stop() { m_stop.store(true); }
    // Artwork reads made so far.
    int readCount() const { return m_reads.load(); }

signals:
    void thumbnailDone(DRTrack* track);

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    QMutex m_lock;
    // Held from taking a request to the end of its read.
    QMutex m_readLock;
    DRTrack* m_pending = nullptr;
    std::atomic<int> m_reads{0};
};
