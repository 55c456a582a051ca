/*
 * Polls a single request slot and reads the artwork outside m_lock, so that requestThumbnail does
 * not wait for a slow read. Where both locks are needed, m_readLock is taken first and m_lock
 * second; the reverse order in one place could deadlock.
 */
#include "repair/review/FileThumbnailThread.h"

#include "repair/review/DRTrack.h"

#include <QMutexLocker>

FileThumbnailThread::FileThumbnailThread(QObject* parent)
    : QThread(parent)
{
}

FileThumbnailThread::~FileThumbnailThread()
{
    stop();
    wait();
}

void FileThumbnailThread::requestThumbnail(DRTrack* track)
{
    QMutexLocker lock(&m_lock);
    m_pending = track;
}

void FileThumbnailThread::cancelPending()
{
    QMutexLocker reading(&m_readLock);
    QMutexLocker lock(&m_lock);
    m_pending = nullptr;
}

void FileThumbnailThread::run()
{
    while (!m_stop.load()) {
        DRTrack* track = nullptr;
        {
            // Taken before the slot is emptied: otherwise cancelPending could return between the
            // taking of a request and its read, with a track still in use.
            QMutexLocker reading(&m_readLock);
            {
                QMutexLocker lock(&m_lock);
                track = m_pending;
                m_pending = nullptr;
            }
            if (track) {
                track->loadArtwork();
                m_reads.fetch_add(1);
            }
        }
        if (track)
            emit thumbnailDone(track);
        msleep(100);
    }
}
