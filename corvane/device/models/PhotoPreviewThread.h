#pragma once

#include <QList>
#include <QSize>
#include <QThread>

#include <atomic>

class AbstractTrack;
class QImage;
struct ItemEditData;
struct PhotoPictureInfo;

// Shrinks or widens the box (*width, *height) to the picture's aspect ratio, in whole
// pixels; false, leaving the box as it is, when either size is empty.
bool fitIntoBox(int sourceWidth, int sourceHeight, int* width, int* height);

// The size that fits a picture of the given size into the box keeping its aspect
// ratio, in whole pixels as the photo viewer computes it; the box itself for an
// empty size.
QSize fitSize(const QSize& size, const QSize& box = QSize(96, 64));

// An album photo's raw pixels (packed rows of three bytes a pixel) as an image, checked
// against the byte count the library gives so that a short buffer is never read past its
// end; null when they do not add up.
QImage packedRgbImage(const unsigned char* bytes, const PhotoPictureInfo& info);

// The clockwise quarter turn that stands a camera picture upright, from its Exif
// orientation code (0 for codes that need none or are unknown).
int uprightDegrees(int orientation);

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
