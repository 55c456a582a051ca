#pragma once

#include <QList>
#include <QThread>

#include <atomic>

class MediaTrackCache;

// Reads the file information and tags of new cache tracks off the GUI thread and
// hands each track over as it is done.
class CacheLoadingThread : public QThread
{
    Q_OBJECT
public:
    CacheLoadingThread(const QList<MediaTrackCache*>& tracks, QObject* parent = nullptr);

    // Asks the thread to stop after the track in hand; does not wait.
    void stop() { m_bStop.store(true); }

signals:
    void gotNewCacheTrack(MediaTrackCache* track);

protected:
    void run() override;

private:
    QList<MediaTrackCache*> m_tracks;
    std::atomic<bool> m_bStop{false};
};
