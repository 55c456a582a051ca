#pragma once

#include "device/nodes/AbstractTrack.h"

class IIPodCameraItem;
class IIPodPhoto;
class PhotoPlaylist;

// One photo of a device album, or one camera-roll item listed among the photos.
// Exactly one of the two library objects is set.
class PhotoTrack : public AbstractTrack
{
    Q_OBJECT
public:
    PhotoTrack(PhotoPlaylist* owner, IIPodPhoto* photo, QObject* parent);
    PhotoTrack(PhotoPlaylist* owner, IIPodCameraItem* item, QObject* parent);
    ~PhotoTrack() override;

    qint64 id() const override;
    const QString& name() const override;
    int sourceKind() const override;
    qint64 fileSize() const override;
    qint64 duration() const override;
    TrackSelectMsgData* previewData() override;
    int mediaKind() const override;
    QString exportFileName() override;
    QString filePath() override;
    tasklist_st* createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes) override;
    tasklist_st* createDeleteTask(tasklist_st** head) override;

    const QString& albumName() const;
    void setAlbumName(const QString& name);
    IIPodPhoto* photo() const;
    IIPodCameraItem* cameraItem() const;

private:
    qint64 m_id = 0;
    int m_kind = 12;
    QString m_name;
    QString m_albumName;
    qint64 m_fileSize = 0;
    IIPodPhoto* m_pPhoto = nullptr;
    IIPodCameraItem* m_pCameraItem = nullptr;
};
