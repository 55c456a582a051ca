#pragma once

#include "device/AbstractPlaylist.h"

#include <QFileInfo>
#include <QList>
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
    void onCacheFilesFound(QStringList paths);
    void onGotCacheTrack(MediaTrackCache* track);
    void onLoadingDone();

private:
    bool isShown() const;
    void stopLoader();

    QString m_folder;
    CacheLoadingThread* m_pLoader = nullptr;
    qint64 m_nNextId = 0;
    QList<MediaTrackCache*> m_newTracks;
};
