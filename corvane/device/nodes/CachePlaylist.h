#pragma once

#include "device/nodes/AbstractPlaylist.h"

#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CacheLoadingThread;
class MediaTrackCache;

// The one list of the cache source: the media files of the cache folder, read with
// their tags on a loading thread and shown as they arrive.
class CachePlaylist : public AbstractPlaylist
{
    Q_OBJECT
public:
    CachePlaylist(AbstractDevice* device, AbstractTrackModel* model);
    ~CachePlaylist() override;

    int itemType() const override;
    qint64 id() const override;
    QList<AbstractTrack*>& tracks(bool reload) override;
    bool deleteTracks(const QList<AbstractTrack*>& tracks, QWidget* parent) override;
    bool commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets) override;
    void loadTracks() override;

    QString folder() const { return m_folder; }
    // Takes the preferences' cache folder when it differs from the one shown, and loads.
    void applyCacheFolder();
    void startLoading(const QList<MediaTrackCache*>& tracks);
    QList<MediaTrackCache*>& newTracks() { return m_newTracks; }
    void removeTrackOfFile(const QFileInfo& file);

    // The suffixes that make a file of the cache folder a track.
    static const QStringList& cacheSuffixes();

signals:
    void CacheTracksLoadDone();

public slots:
    void onFindNewCacheFiles(QStringList files);

private slots:
    void onCacheFilesFound(quint64 generation, QStringList paths);
    void onGotCacheTrack(MediaTrackCache* track);
    void onLoadingDone();

private:
    bool isShown() const;
    // Stops the loader and waits for it; returns the tracks it did not get to.
    QList<MediaTrackCache*> stopLoader();
    void stopLister();
    // Forgets every track on its way from a loader: those still queued are deleted
    // when they arrive, the given ones (never handed out) at once.
    void dropTracksInFlight(const QList<MediaTrackCache*>& remaining);
    void forgetTrack(MediaTrackCache* track);
    bool hasTrackOfFile(const QFileInfo& file) const;

    QString m_folder;
    CacheLoadingThread* m_pLoader = nullptr;
    // Lists the folder for a load; apart from the loader, so that an announcement
    // never stops the listing of the folder.
    CacheLoadingThread* m_pLister = nullptr;
    qint64 m_nNextId = 0;
    QList<MediaTrackCache*> m_newTracks;
    // Tracks handed to a loader and not yet arrived; only these are taken when they do.
    QSet<MediaTrackCache*> m_inFlight;
    // Counts the loads, so that a listing of an earlier one is known as such.
    quint64 m_nLoadGeneration = 0;
    quint64 m_nLoaderSerial = 0;
};
