#pragma once

#include "device/nodes/MediaTrack.h"

class ITrackMetadata;
class TrackTextPool;

// A media item of a connected device, read from the library's track object. The only
// track whose title can be changed on the device.
class MediaTrackMeta : public MediaTrack
{
    Q_OBJECT
public:
    // pool, when given, lends the texts that the tracks of one list repeat.
    MediaTrackMeta(AbstractPlaylist* owner, ITrackMetadata* track, QObject* parent, TrackTextPool* pool = nullptr);
    ~MediaTrackMeta() override;

    int sourceKind() const override;
    TrackSelectMsgData* previewData() override;
    ITrackMetadata* metadata() const override;
    QString exportFileName() override;
    QString filePath() override;
    tasklist_st* createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes) override;
    // Writes the new title to the device behind the "Saving..." dialog; the name
    // changes only when the device stored it.
    bool setName(const QString& name) override;
    void reloadInfo() override;
    bool isDeviceMediaItem() const override;

public slots:
    // Takes the artwork a preview reader found for this track.
    void onUpdatePreviewData(TrackSelectMsgData* data);

protected:
    bool factsRead() const override;

private:
    void readInfo(TrackTextPool* pool);
    void loadArtwork();

    ITrackMetadata* m_pTrack = nullptr;
};
