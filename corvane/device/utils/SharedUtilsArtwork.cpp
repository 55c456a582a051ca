// Track artwork images; apart from the other helpers because the default pictures
// lie under the device model's resource root.
#include "device/utils/SharedUtils.h"

#include "device/controller/DeviceModel.h"

#include <transfer/TransferTypes.h>

#include <QImage>

#include <cstring>

namespace {

// Pictures of any size beyond this are taken as a damaged buffer description.
constexpr int maxArtworkSide = 16384;

} // namespace

QImage* createArtworkImage(TransferMediaKind mediaKind, const unsigned char* pixels, int width, int height, int wide)
{
    if (!pixels) {
        DeviceModel* model = DeviceModel::existingInstance();
        const QString root = model ? model->productResourceRoot() : QString();
        return new QImage(defaultArtworkPath(root, mediaKind, wide));
    }

    QImage::Format format;
    int bytesPerPixel;
    if (mediaKind == MediaKindEPub) {
        format = QImage::Format_RGB32;
        bytesPerPixel = 4;
    } else if (mediaKind >= MediaKindMusic && mediaKind <= MediaKindMusicVideo && mediaKind != MediaKindPdf) {
        format = QImage::Format_RGB888;
        bytesPerPixel = 3;
    } else {
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > maxArtworkSide || height > maxArtworkSide)
        return nullptr;

    auto* image = new QImage(width, height, format);
    if (image->isNull()) {
        delete image;
        return nullptr;
    }
    // The library's rows are packed, the image's are padded to four bytes: copy each
    // row on its own so pictures of any width keep their shape.
    const std::size_t rowBytes = std::size_t(width) * bytesPerPixel;
    for (int y = 0; y < height; ++y)
        std::memcpy(image->scanLine(y), pixels + std::size_t(y) * rowBytes, rowBytes);
    return image;
}
