#pragma once

#include "device/nodes/MediaTrack.h"

// One local file of the cache folder. Its texts come from the file itself: stream
// facts from the media library, tags from the device library's tag functions. The
// only transfer it offers is the one into iTunes.
class MediaTrackCache : public MediaTrack
{
    Q_OBJECT
public:
    // owner: the cache list that made the track; id: given by that list.
    MediaTrackCache(AbstractPlaylist* owner, qint64 id, const QString& path, QObject* parent);
    ~MediaTrackCache() override;

    int sourceKind() const override;
    TrackSelectMsgData* previewData() override;
    QString exportFileName() override;
    QString filePath() override;
    tasklist_st* createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes) override;
    tasklist_st* createDeleteTask(tasklist_st** head) override;
    void reloadInfo() override;
    bool isDeviceMediaItem() const override;

    // Reads file information and tags; run by the cache loading thread before the
    // track is shown.
    void loadInfo();
    bool isInfoLoaded() const;

    // The artwork embedded in a local file, null when it has none, with its stored size
    // (0 without artwork).
    static QImage fileArtwork(const QString& filePath, TransferMediaKind mediaKind, int* width, int* height);
    // A new preview record of a cache file of that kind, read from the file alone, so
    // any thread may make one without the track.
    static TrackSelectMsgData* previewDataOf(const QString& filePath, TransferMediaKind mediaKind);

protected:
    bool factsRead() const override;

private:
    void readFileInfo();
    void loadArtwork();

    bool m_infoLoaded = false;
    bool m_factsRead = false;
    QString m_filePath;
};
