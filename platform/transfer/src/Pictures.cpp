#include "Pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace Pictures {

static bool withinPixels(const QSize& size) { return qint64(size.width()) * qint64(size.height()) <= kMaxPixels; }

QImage decode(QIODevice* device, const QSize& box, bool autoTransform)
{
    if (!device || !box.isValid())
        return QImage();
    QImageReader reader(device);
    reader.setAutoTransform(autoTransform);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height())) {
        const QSize scaled = size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // Formats that can scale while decoding (JPEG) never make the full picture; others
        // are decoded whole only when that stays within the pixel bound.
        if (!reader.supportsOption(QImageIOHandler::ScaledSize) && !withinPixels(size))
            return QImage();
        reader.setScaledSize(scaled);
    } else if (size.isValid() && !withinPixels(size)) {
        return QImage();
    }
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage decode(const QByteArray& data, const QSize& box)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, box);
}

QByteArray wholePicture(QIODevice* file, qint64 fileSize, QSize* size)
{
    if (!file)
        return QByteArray();
    if (fileSize <= kMaxBytes) {
        const QByteArray bytes = file->read(kMaxBytes + 1);
        if (bytes.size() <= kMaxBytes) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            const QSize own = QImageReader(&buffer).size();
            if (own.isValid() && withinPixels(own)) {
                if (size)
                    *size = own;
                return bytes;
            }
        }
        file->seek(0);
    }
    // Too large to hand out whole: a scaled copy, decoded without reading it all.
    const QImage image = decode(file, wholeBox(), false);
    if (image.isNull())
        return QByteArray();
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 90))
        return QByteArray();
    if (size)
        *size = image.size();
    return out;
}

} // namespace Pictures
