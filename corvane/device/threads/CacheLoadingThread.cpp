#include "device/threads/CacheLoadingThread.h"

#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrackCache.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

CacheLoadingThread::CacheLoadingThread(const QList<MediaTrackCache*>& tracks, QObject* parent)
    : QThread(parent)
    , m_tracks(tracks)
{
}

CacheLoadingThread::CacheLoadingThread(const QString& folder, quint64 generation, QObject* parent)
    : QThread(parent)
    , m_folder(folder)
    , m_generation(generation)
    , m_bListing(true)
{
}

QStringList CacheLoadingThread::listCacheFiles(const QString& folder)
{
    QStringList paths;
    if (folder.isEmpty())
        return paths;
    const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Size | QDir::Reversed);
    for (const QFileInfo& entry : entries) {
        if (entry.size() <= 0)
            continue;
        // Suffixes written in capitals (SONG.MP3) are the same kind of file.
        if (CachePlaylist::cacheSuffixes().contains(entry.suffix(), Qt::CaseInsensitive))
            paths.append(entry.filePath());
    }
    return paths;
}

void CacheLoadingThread::run()
{
    if (m_bListing) {
        const QStringList paths = listCacheFiles(m_folder);
        if (!m_bStop.load())
            emit cacheFilesFound(m_generation, paths);
        return;
    }
    while (!m_bStop.load() && !m_tracks.isEmpty()) {
        MediaTrackCache* track = m_tracks.takeFirst();
        track->loadInfo();
        emit gotNewCacheTrack(track);
    }
}

QList<MediaTrackCache*> CacheLoadingThread::takeRemaining()
{
    Q_ASSERT_X(isFinished() || !isRunning(), "CacheLoadingThread::takeRemaining", "the thread has finished");
    return std::exchange(m_tracks, {});
}
