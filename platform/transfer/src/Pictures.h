#ifndef TRANSFER_PICTURES_H
#define TRANSFER_PICTURES_H

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// Pictures from devices and files, bounded in bytes and pixels: a picture is scaled to the
// box it is wanted in while it is decoded, and a picture file too large to hand out whole
// is handed out as a scaled copy.
namespace Pictures {

constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
constexpr qint64 kMaxPixels = qint64(8192) * 8192;
// The box a picture too large to hand out whole is scaled into.
inline QSize wholeBox() { return QSize(4096, 4096); }

// The picture scaled to fit box (never enlarged); null when it is no picture or too large
// to decode. autoTransform applies the picture's stored orientation.
QImage decode(QIODevice* device, const QSize& box, bool autoTransform = true);
QImage decode(const QByteArray& data, const QSize& box);

// Encoded bytes for showing a picture file whole: the file's own bytes when they and its
// pixels are within bounds, else a JPEG of it scaled into wholeBox(). size receives the
// pixel size of what is returned. Empty when it is no readable picture.
QByteArray wholePicture(QIODevice* file, qint64 fileSize, QSize* size);

} // namespace Pictures

#endif
