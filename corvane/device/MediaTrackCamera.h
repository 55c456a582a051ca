#pragma once

#include "MediaTrack.h"

class IIPodCameraItem;
class MediaPlaylist;

// A video taken with the device's camera (the camera shots list).
class MediaTrackCamera : public MediaTrack
{
    Q_OBJECT
public:
    MediaTrackCamera(MediaPlaylist* owner, IIPodCameraItem* item, QObject* parent);
    ~MediaTrackCamera() override;

    int sourceKind() const override;
    TrackSelectMsgData* previewData() override;
    QString exportFileName() override;
    QString filePath() override;
    tasklist_st* createExportTask(tasklist_st** head, const QString& targetPath,
                                  bool toITunes) override;
    void reloadInfo() override;
    bool isDeviceMediaItem() const override;
    QImage artwork(int* width, int* height) const override;

    IIPodCameraItem* cameraItem() const;

private:
    // Nothing fills it: a camera video shows no artwork.
    QImage m_artwork;
    int m_artworkWidth = 0;
    int m_artworkHeight = 0;
    IIPodCameraItem* m_pItem = nullptr;
};
