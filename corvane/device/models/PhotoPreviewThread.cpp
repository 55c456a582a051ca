/*
 * Reads a list of photos one after another on a worker thread and turns each into a record with a
 * thumbnail of at most 96 by 64 pixels. Album photos arrive as packed pixels or an encoded
 * picture, camera pictures as encoded files that may need turning upright; both end in the same
 * scaling step. A record that is sent belongs to the receiver, and one that fails or comes after a
 * stop is freed here. Library buffers go back to the object that gave them.
 */
#include "device/models/PhotoPreviewThread.h"

#include "device/log/Logging.h"
#include "device/models/ItemEditData.h"
#include "device/nodes/PhotoTrack.h"

#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/TransferTypes.h>

#include <QImage>
#include <QTransform>

#include <cstring>

// Compares the two aspect ratios to find the side that limits the picture, then works the other
// side out from it. The limiting side is computed again from the rounded one, so it can end a
// pixel short: 4000x3000 in a 96x64 box gives width 64*4000/3000 = 85, then height 85*3000/4000 =
// 63.
bool fitIntoBox(int sourceWidth, int sourceHeight, int* width, int* height)
{
    if (sourceWidth == 0 || sourceHeight == 0 || *width == 0 || *height == 0)
        return false;
    if (double(*width) * sourceHeight / (double(*height) * sourceWidth) >= 1.0) {
        *width = int(qint64(*height) * sourceWidth / sourceHeight);
        *height = int(qint64(*width) * sourceHeight / sourceWidth);
    } else {
        *height = int(qint64(*width) * sourceHeight / sourceWidth);
        *width = int(qint64(*height) * sourceWidth / sourceHeight);
    }
    return true;
}

QSize fitSize(const QSize& size, const QSize& box)
{
    int width = box.width();
    int height = box.height();
    // An empty size leaves the box as it is.
    fitIntoBox(size.width(), size.height(), &width, &height);
    return QSize(width, height);
}

QImage packedRgbImage(const unsigned char* bytes, const PhotoPictureInfo& info)
{
    // Counted in 64 bits, since 30000x30000 pixels already need 2.7 billion bytes, more than an
    // int holds.
    const qint64 needed = qint64(info.width) * info.height * 3;
    if (!bytes || info.width <= 0 || info.height <= 0 || needed > info.byteCount)
        return QImage();
    QImage image(info.width, info.height, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    // Copied row by row because QImage pads each row to a multiple of four bytes while the source
    // has no padding: 85 pixels are 255 bytes there and 256 here.
    for (int y = 0; y < info.height; ++y)
        std::memcpy(image.scanLine(y), bytes + qint64(y) * info.width * 3, size_t(info.width) * 3);
    return image;
}

int uprightDegrees(int orientation)
{
    switch (orientation) {
    case 3: return 180;
    case 6: return 90;
    case 8: return 270;
    default: return 0;
    }
}

namespace {

QImage* scaledThumbnail(const QImage& image)
{
    // The ratio is settled here, so the scaling may ignore it and hit exactly this size. The
    // caller owns the new image.
    const QSize fitted = fitSize(image.size());
    return new QImage(image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PhotoPreviewThread::PhotoPreviewThread(const QList<AbstractTrack*>& tracks, int generation)
    : QThread(nullptr)
    , m_tracks(tracks)
    , m_nGeneration(generation)
{
}

void PhotoPreviewThread::run()
{
    // The stop flag is read between photos, so whoever waits after stop() waits for the picture in
    // progress. The index sent is the place in the whole list; skipped entries do not shift it.
    for (int index = 0; index < m_tracks.size() && !m_bStop.load(); ++index) {
        auto* track = qobject_cast<PhotoTrack*>(m_tracks.at(index));
        if (!track)
            continue;
        ItemEditData* record = newItemEditData();
        record->name = track->name();
        bool ok = false;
        if (track->photo()) {
            record->kind = 0;
            record->photo = track->photo();
            ok = albumThumbnail(record);
        }
        // A camera item wins over an album photo: whatever the first branch made is dropped and
        // its result overwritten.
        if (track->cameraItem()) {
            record->kind = 1;
            record->cameraItem = track->cameraItem();
            record->photo = nullptr;
            delete record->thumbnail;
            record->thumbnail = nullptr;
            ok = cameraThumbnail(record);
        }
        // Once stopped, nobody waits for the record any more.
        if (ok && !m_bStop.load())
            emit addNewPhotoTrack(record, m_nGeneration, index);
        else
            freeItemEditData(record);
    }
}

// True as soon as the library gave bytes, even when no thumbnail came of them, so the photo still
// gets its record; cameraThumbnail instead fails on a picture it cannot decode.
bool PhotoPreviewThread::albumThumbnail(ItemEditData* record)
{
    PhotoPictureInfo info;
    std::memset(&info, 0, sizeof(info));
    info.wantedWidth = 96;
    info.wantedHeight = 64;
    unsigned char* bytes = record->photo->pictureData(&info);
    if (!bytes)
        return false;
    if (info.format == 0) {
        const QImage image = packedRgbImage(bytes, info);
        if (!image.isNull())
            record->thumbnail = scaledThumbnail(image);
    } else if (info.format == 1) {
        QImage image;
        if (info.byteCount > 0 && image.loadFromData(bytes, info.byteCount))
            record->thumbnail = scaledThumbnail(image);
    }
    record->photo->freePictureData(bytes);
    return true;
}

bool PhotoPreviewThread::cameraThumbnail(ItemEditData* record)
{
    CameraPictureInfo info;
    std::memset(&info, 0, sizeof(info));
    unsigned char* bytes = record->cameraItem->pictureData(&info);
    if (!bytes)
        return false;
    QImage image;
    if (info.byteCount <= 0 || !image.loadFromData(bytes, info.byteCount)) {
        qCDebug(lcCorvaneTracks, "camera picture of %d bytes not decodable", info.byteCount);
        record->cameraItem->freePictureData(bytes);
        return false;
    }
    // Turned before scaling, as a quarter turn swaps the sides the box is fitted to: 4000x3000
    // with code 6 becomes 3000x4000 and shrinks to 48x64.
    const int degrees = uprightDegrees(info.orientation);
    if (degrees != 0)
        image = image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    record->thumbnail = scaledThumbnail(image);
    record->cameraItem->freePictureData(bytes);
    return true;
}
