#pragma once

#include "device/models/AbstractTrackModel.h"

#include <QList>

class AbstractDevice;
class PhotoPreviewThread;
struct ItemEditData;

// The track model of photo albums and the camera roll. A load returns at once; the
// thumbnail thread hands the rows in as it reads them, and a generation counter keeps
// records of an earlier load out of a later one.
class PhotoTrackModel : public AbstractTrackModel
{
    Q_OBJECT
public:
    explicit PhotoTrackModel(QObject* parent = nullptr);
    ~PhotoTrackModel() override;

    void load(AbstractPlaylist* playlist) override;
    void setHeaderLabels() override;
    void clear() override;
    AbstractTrackItem* itemFromIndex(const QModelIndex& index) const override;

    void stopPreviewThread();
    bool isLoading() const;

signals:
    void loadPhotoFinished();

public slots:
    void onAddNewPhotoTrack(ItemEditData* record, int generation, int index);
    void loadFinished();
    void stoploadphoto();

private:
    void flushPending();

    QList<AbstractTrack*> m_tracks;
    PhotoPreviewThread* m_pThread = nullptr;
    int m_nGeneration = 0;
    AbstractDevice* m_pDevice = nullptr;
    QList<QStandardItem*> m_pendingRows;
};
