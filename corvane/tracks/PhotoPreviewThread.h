#pragma once

#include <QList>
#include <QSize>
#include <QThread>

#include <atomic>

class AbstractTrack;
class QImage;
struct ItemEditData;

// The size that fits a picture of the given size into the box keeping its aspect
// ratio, in whole pixels as the photo viewer computes it; the box itself for an
// empty size.
QSize fitSize(const QSize& size, const QSize& box = QSize(96, 64));

// Reads one small picture per photo of a list through the device library and hands
// each back as a record; records of an old generation are dropped by the model.
class PhotoPreviewThread : public QThread
{
    Q_OBJECT
public:
    PhotoPreviewThread(const QList<AbstractTrack*>& tracks, int generation);

    void stop() { m_bStop.store(true); }
    int generation() const { return m_nGeneration; }

signals:
    void addNewPhotoTrack(ItemEditData* record, int generation, int index);

protected:
    void run() override;

private:
    static bool albumThumbnail(ItemEditData* record);
    static bool cameraThumbnail(ItemEditData* record);

    QList<AbstractTrack*> m_tracks;
    std::atomic<bool> m_bStop{false};
    int m_nGeneration;
};
