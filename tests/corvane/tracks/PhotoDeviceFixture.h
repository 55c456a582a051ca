#pragma once

// Simulated devices with photos for the photo list, grid and viewer tests: pictures of a
// known size and colour put on a device as album photos (through the device tool) and as
// camera-roll pictures (files in the device's DCIM folder, some carrying an Exif
// orientation), and the device's album chosen as the tree chooses it.

#include "DeviceModelFixture.h"

#include "device/models/DeviceItem.h"
#include "device/models/ItemEditData.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QtEndian>

#include <functional>

namespace PhotoDeviceFixture {

// A colour per picture number, far enough apart to tell the pictures from each other.
inline QColor colourOf(int number) { return QColor::fromHsv((number * 47) % 360, 200, 80 + (number * 13) % 160); }

// JPEG bytes of a picture filled with the colour; with an Exif block carrying the
// orientation code when it is not 0 (as a camera writes it for a turned picture).
inline QByteArray jpegBytes(const QSize& size, const QColor& colour, int orientation = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    if (orientation == 0)
        return bytes;
    // APP1 "Exif": a big-endian TIFF header and one IFD with the orientation tag (0x0112).
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    const char entryCount[2] = {0, 1};
    tiff.append(entryCount, 2);
    const char entry[12] = {0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, char(orientation), 0, 0};
    tiff.append(entry, 12);
    tiff.append(QByteArray(4, '\0'));
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    const quint16 length = quint16(app1.size() + 2);
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff));
    segment.append(app1);
    return bytes.left(2) + segment + bytes.mid(2);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes an empty iPhone, adds each album's pictures (the files of the list, in order) and
// the camera pictures (file name -> bytes, newest last), plugs it and waits for it.
inline AppleDevice* photoDevice(const QString& name, const QList<QPair<QString, QStringList>>& albums,
                                const QList<QPair<QString, QByteArray>>& camera = {})
{
    using SimFixture::tool;
    if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}) != 0)
        return nullptr;
    for (const auto& album : albums) {
        QStringList args = {QStringLiteral("add"), name};
        args << album.second << QStringLiteral("--kind") << QStringLiteral("photo") << QStringLiteral("--album")
             << album.first;
        if (tool(args) != 0)
            return nullptr;
    }
    const QString roll = qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QLatin1Char('/') + name
                         + QStringLiteral("/DCIM/100CAMERA");
    QDir().mkpath(roll);
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < camera.size(); ++i) {
        const QString path = roll + QLatin1Char('/') + camera.at(i).first;
        if (!writeFile(path, camera.at(i).second))
            return nullptr;
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(start.addSecs(60 * i), QFileDevice::FileModificationTime))
            return nullptr;
    }
    return DeviceModelFixture::plugAndWait(name);
}

// The tree row of the device's list of that type (and name, when given).
inline QStandardItem* listItem(AppleDevice* device, int itemType, const QString& name = QString())
{
    DeviceModel* model = DeviceModel::instance();
    DeviceItemModel* tree = model->deviceItemModel();
    const QModelIndex row = model->indexOfDevice(device);
    if (!row.isValid())
        return nullptr;
    std::function<QStandardItem*(QStandardItem*)> walk = [&](QStandardItem* item) -> QStandardItem* {
        auto* node = dynamic_cast<DeviceItem*>(item);
        if (node && node->itemType() == itemType && node->playlist()
            && (name.isEmpty() || node->playlist()->name() == name))
            return item;
        for (int child = 0; child < item->rowCount(); ++child) {
            if (QStandardItem* found = walk(item->child(child)))
                return found;
        }
        return nullptr;
    };
    return walk(tree->itemFromIndex(row));
}

// Chooses the list as a click in the tree would; with wait, until its photos are all in.
inline bool choosePhotos(AppleDevice* device, int itemType, const QString& name = QString(), bool wait = true)
{
    QStandardItem* item = listItem(device, itemType, name);
    if (!item)
        return false;
    PhotoTrackModel* photos = DeviceModel::instance()->photoTrackModel();
    QSignalSpy finished(photos, &PhotoTrackModel::loadPhotoFinished);
    DeviceModel::instance()->onDeviceItemSelected(item->index());
    if (DeviceModel::instance()->currentItemType() != itemType)
        return false;
    return !wait || finished.wait(60000);
}

inline ItemEditData* recordOfRow(int row)
{
    const QModelIndex index = DeviceModel::instance()->photoTrackModel()->model()->index(row, 0);
    return reinterpret_cast<ItemEditData*>(quintptr(index.data(Qt::DisplayRole).toULongLong()));
}

// The colour at the centre of an image, for telling which picture it shows.
inline QColor centreColour(const QImage& image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Whether two colours are the same picture's, allowing for JPEG and scaling.
inline bool sameColour(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The tree shows photo albums and the camera roll.
inline void showPhotoLists()
{
    DeviceModelFixture::showMediaLists();
    ProductFeatures.isContainPhotos = 1;
    ProductFeatures.isContainCameraRoll = 1;
    ProductFeatures.isContainPictures = 1;
}

} // namespace PhotoDeviceFixture
