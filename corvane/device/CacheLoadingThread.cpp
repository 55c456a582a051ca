#include "CacheLoadingThread.h"

#include "MediaTrackCache.h"

CacheLoadingThread::CacheLoadingThread(const QList<MediaTrackCache*>& tracks, QObject* parent)
    : QThread(parent)
    , m_tracks(tracks)
{
}

void CacheLoadingThread::run()
{
    while (!m_bStop.load() && !m_tracks.isEmpty()) {
        MediaTrackCache* track = m_tracks.takeFirst();
        track->loadInfo();
        emit gotNewCacheTrack(track);
    }
    // Only reached with tracks left after a stop, while the playlist waits for us.
    qDeleteAll(m_tracks);
    m_tracks.clear();
}
