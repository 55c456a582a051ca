#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class MediaTrackCache;

// Reads the file information and tags of new cache tracks off the GUI thread and
// hands each track over as it is done. Made with a folder instead, it lists the
// folder's cache files (a missing, unreadable or huge folder never holds up the GUI
// thread) and hands the paths over at once.
class CacheLoadingThread : public QThread
{
    Q_OBJECT
public:
    CacheLoadingThread(const QList<MediaTrackCache*>& tracks, QObject* parent = nullptr);
    CacheLoadingThread(const QString& folder, QObject* parent);

    // The files of the folder that make cache tracks, smallest first: files (hidden
    // ones too, no links) above 0 bytes with one of the cache suffixes.
    static QStringList listCacheFiles(const QString& folder);

    // Asks the thread to stop after the track in hand; does not wait.
    void stop() { m_bStop.store(true); }

signals:
    void gotNewCacheTrack(MediaTrackCache* track);
    void cacheFilesFound(QStringList paths);

protected:
    void run() override;

private:
    QList<MediaTrackCache*> m_tracks;
    QString m_folder;
    bool m_bListing = false;
    std::atomic<bool> m_bStop{false};
};
