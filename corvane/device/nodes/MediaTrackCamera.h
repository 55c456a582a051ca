#pragma once

#include "device/nodes/MediaTrack.h"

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
    tasklist_st* createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes) override;
    void reloadInfo() override;
    bool isDeviceMediaItem() const override;

    IIPodCameraItem* cameraItem() const;
    // A camera video shows no artwork: nothing fills the base class's artwork.

protected:
    bool factsRead() const override;

private:
    IIPodCameraItem* m_pItem = nullptr;
};
