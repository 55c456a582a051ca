#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class MediaTrackCache;

// Reads the file information and tags of new cache tracks off the GUI thread and
// hands each track over as it is done; it never deletes a track (the tracks belong to
// the playlist and its thread). Made with a folder instead, it lists the
// folder's cache files (a missing, unreadable or huge folder never holds up the GUI
// thread) and hands the paths over at once.
class CacheLoadingThread : public QThread
{
    Q_OBJECT
public:
    CacheLoadingThread(const QList<MediaTrackCache*>& tracks, QObject* parent = nullptr);
    // generation comes back with the listing, so that a listing overtaken by a newer
    // load is recognised even when a new thread object took the old one's address.
    CacheLoadingThread(const QString& folder, quint64 generation, QObject* parent);

    // The files of the folder that make cache tracks, smallest first: files (hidden
    // ones too, no links) above 0 bytes with one of the cache suffixes.
    static QStringList listCacheFiles(const QString& folder);

    // Asks the thread to stop after the track in hand; does not wait.
    void stop() { m_bStop.store(true); }
    // After the thread has finished: the tracks it did not get to, handed back to the
    // caller (the playlist, on its own thread), which decides about them.
    QList<MediaTrackCache*> takeRemaining();

signals:
    void gotNewCacheTrack(MediaTrackCache* track);
    void cacheFilesFound(quint64 generation, QStringList paths);

protected:
    void run() override;

private:
    QList<MediaTrackCache*> m_tracks;
    QString m_folder;
    quint64 m_generation = 0;
    bool m_bListing = false;
    std::atomic<bool> m_bStop{false};
};
