/*
 * Wraps one scan record for the review page. The constructor copies the record's texts and numbers
 * into Qt members, the setters change both the copy and the record, and previewData() packs what
 * the player needs. loadArtwork() fetches and decodes the picture and publishes it under the lock
 * from which artwork() and isThumbnailLoaded() read. The record is freed here only after
 * adoptRestoreItem().
 */
#include "repair/review/DRTrack.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/TrackSelectMsgData.h"

#include <transfer/Repair.h>

#include <QMutexLocker>

#include <cstring>

namespace {

QString decoded(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Indexed by media type minus one, so the order must follow the type numbers: type 1 takes the
// first entry, type 12 the last.
const char* const kIcons[12] = {
        "/device_ico/music_ico.png",      "/device_ico/movie_ico.png",       "/device_ico/ringtone_ico.png",
        "/device_ico/itunes_ico.png",     "/device_ico/podcasts_ico.png",    "/device_ico/tv_shows_ico.png",
        "/device_ico/record_ico.png",     "/device_ico/epub_ico.png",        "/device_ico/pdf_ico.png",
        "/device_ico/audio_book_ico.png", "/device_ico/music_video_ico.png", "/device_ico/picture_ico.png",
};

} // namespace

DRTrack::DRTrack(IIPod* device, RestoreItem* item, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_item(item)
{
    readRestoreItem();
}

DRTrack::~DRTrack()
{
    if (m_ownsItem && m_item)
        freeRestoreItem(m_item);
}

// Without a record the members keep their defaults, and the setters then refuse changes too.
void DRTrack::readRestoreItem()
{
    if (!m_item)
        return;
    m_mediaType = getMediaType(m_item);
    m_title = decoded(m_item->title);
    m_artist = decoded(m_item->artist);
    m_album = decoded(m_item->album);
    m_genre = decoded(m_item->genre);
    m_size = m_item->size;
    m_duration = m_item->durationMs;
    updateTexts();
}

QString DRTrack::formatDuration(qint64 ms)
{
    if (ms <= 0)
        return {};
    // Rounded to the nearest second; an audio book of more than a day keeps its hours.
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
            .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Counts 1024 * 1024 bytes as one megabyte: 5242880 gives "5.00M".
QString DRTrack::formatSize(qint64 bytes)
{
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + QLatin1Char('M');
}

void DRTrack::updateTexts()
{
    m_durationText = formatDuration(m_duration);
    m_sizeText = formatSize(m_size);
}

bool DRTrack::isInITunesDatabase() const { return m_item && m_item->inITunesDatabase != 0; }

bool DRTrack::isInDeviceDatabase() const { return m_item && m_item->inDeviceDatabase != 0; }

bool DRTrack::isBook() const { return m_mediaType == 8 || m_mediaType == 9 || m_mediaType == 10; }

bool DRTrack::isThumbnailLoaded() const
{
    QMutexLocker lock(&m_artworkLock);
    return m_thumbnailLoaded;
}

QImage DRTrack::artwork() const
{
    QMutexLocker lock(&m_artworkLock);
    return m_artwork;
}

// An unchanged text is not written to the record. The UTF-8 bytes are a temporary that lives until
// the call ends. The other three setters work the same way.
void DRTrack::setTitle(const QString& text)
{
    if (text == m_title || !m_item)
        return;
    m_title = text;
    ::setTitle(m_item, text.toUtf8().constData());
}

void DRTrack::setArtist(const QString& text)
{
    if (text == m_artist || !m_item)
        return;
    m_artist = text;
    ::setArtist(m_item, text.toUtf8().constData());
}

void DRTrack::setAlbum(const QString& text)
{
    if (text == m_album || !m_item)
        return;
    m_album = text;
    ::setAlbum(m_item, text.toUtf8().constData());
}

void DRTrack::setGenre(const QString& text)
{
    if (text == m_genre || !m_item)
        return;
    m_genre = text;
    ::setGenre(m_item, text.toUtf8().constData());
}

void DRTrack::adoptRestoreItem() { m_ownsItem = true; }

TrackSelectMsgData* DRTrack::previewData() const
{
    auto* data = new TrackSelectMsgData;
    data->mediaKind = m_mediaType;
    // The player opens the file where the device library keeps it; a path that does not
    // fit the player's block stays empty and is not played.
    if (m_item) {
        char path[512];
        if (getRestoreItemFilePath(m_device, m_item, path, int(sizeof(path))) > 0)
            data->path = QString::fromUtf8(path);
    }
    data->deviceId = 0;
    // Taken once through the locked getter, so picture, width and height belong together even if
    // the thumbnail thread stores a new image meanwhile.
    const QImage image = artwork();
    if (!image.isNull()) {
        data->artwork = image;
        data->artworkWidth = image.width();
        data->artworkHeight = image.height();
    }
    return data;
}

// The format selects the layout: 1 is an encoded image file, 2 packed RGB rows, 3 four-byte
// pixels. For format 2, 100 by 50 pixels need 15000 bytes, and a shorter buffer gives a null
// image. The result holds its own pixels, so the caller may free the data afterwards.
QImage DRTrack::decodeArtwork(const unsigned char* data, int width, int height, int length, int format)
{
    if (!data || length <= 0)
        return {};
    switch (format) {
    case 1: return QImage::fromData(data, length);
    case 2: {
        // Packed rows of three bytes a pixel: the bytes handed out must hold every row.
        if (width <= 0 || height <= 0 || qint64(width) * height * 3 > qint64(length))
            return {};
        QImage image(width, height, QImage::Format_RGB888);
        if (image.isNull())
            return {};
        // QImage pads its rows to four bytes while the source is packed: at width 101 a source row
        // has 303 bytes and an image row 304. One copy of the whole buffer would therefore skew
        // the picture.
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), data + qint64(y) * width * 3, size_t(width) * 3);
        return image;
    }
    case 3: {
        if (width <= 0 || height <= 0)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        if (image.isNull())
            return {};
        std::memcpy(image.bits(), data, size_t(qMin<qint64>(length, image.sizeInBytes())));
        return image;
    }
    default: return {};
    }
}

void DRTrack::loadArtwork()
{
    if (isThumbnailLoaded())
        return;
    QImage image;
    if (m_size > 0 && m_item) {
        unsigned char* data = nullptr;
        int width = 0;
        int height = 0;
        int length = 0;
        int format = 0;
        getRestoreItemArtwork(m_device, m_item, &data, &width, &height, &length, &format);
        if (data) {
            image = decodeArtwork(data, width, height, length, format);
            freeRestoreItemArtwork(data);
        }
    }
    // The lock covers just the store; reading and decoding run before it, so the GUI thread does
    // not wait for them. The flag is set even when no image was found, which keeps later calls
    // from trying again.
    QMutexLocker lock(&m_artworkLock);
    if (!image.isNull())
        m_artwork = image;
    m_thumbnailLoaded = true;
}

QString DRTrack::iconPath() const
{
    DeviceModel* model = DeviceModel::instance();
    const QString root = model ? model->productResourceRoot() : QString();
    // This check comes first and overrides the icon of the media type. Types outside 1 to 12 get
    // an empty path.
    if (m_item && m_item->sourceKind == 8 && m_item->subKind == 0)
        return root + QLatin1String("/device_ico/audio_book_ico.png");
    if (m_mediaType >= 1 && m_mediaType <= 12)
        return root + QLatin1String(kIcons[m_mediaType - 1]);
    return {};
}
