#include "SimObjects.h"

#include "MediaProbe.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "TextUtil.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdlib>
#include <cstring>

namespace {

unsigned char* copyBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    auto* out = static_cast<unsigned char*>(std::malloc(size_t(bytes.size())));
    if (out)
        std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    return out;
}

// Packed rows (no padding) of an image in the given format.
unsigned char* packedPixels(const QImage& image, int bytesPerPixel)
{
    const size_t row = size_t(image.width()) * size_t(bytesPerPixel);
    auto* out = static_cast<unsigned char*>(std::malloc(row * size_t(image.height())));
    if (!out)
        return nullptr;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out + row * size_t(y), image.constScanLine(y), row);
    return out;
}

} // namespace

// An empty path (the file is gone) leaves an empty text and answers false.
static bool putFilePath(const QString& path, wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    return !path.isEmpty() && TextUtil::putWide(path, buffer, len);
}

// ---------------------------------------------------------------------------------------
// SimTrack

bool SimTrack::readText(QString TrackRecord::*field, wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    if (!m_device->isAlive())
        return false;
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->trackRecord(m_id);
    return t && TextUtil::putWide(t->*field, buffer, len);
}

int SimTrack::readInt(int TrackRecord::*field)
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? t->*field : 0;
}

int SimTrack::writeText(QString TrackRecord::*field, const char* value)
{
    QMutexLocker lock(&m_device->mutex());
    TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    if (!t)
        return 1;
    const QString text = TextUtil::fromUtf8(value);
    if (t->*field != text) {
        t->*field = text;
        m_tagsChanged = true;
    }
    return 0;
}

int SimTrack::writeInt(int TrackRecord::*field, int value)
{
    QMutexLocker lock(&m_device->mutex());
    TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    if (!t)
        return 1;
    if (t->*field != value) {
        t->*field = value;
        m_tagsChanged = true;
    }
    return 0;
}

int SimTrack::mediaKind() { return readInt(&TrackRecord::mediaKind); }

bool SimTrack::fileName(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t && TextUtil::putWide(QFileInfo(t->path).fileName(), buffer, len);
}

bool SimTrack::devicePath(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    if (!t)
        return false;
    const QString path = m_device->resolve(t->path);
    return !path.isEmpty() && TextUtil::putWide(path, buffer, len);
}

long long SimTrack::fileSize()
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? t->fileSize : 0;
}

int SimTrack::duration() { return readInt(&TrackRecord::durationMs); }

bool SimTrack::title(wchar_t* b, int l) { return readText(&TrackRecord::title, b, l); }
bool SimTrack::album(wchar_t* b, int l) { return readText(&TrackRecord::album, b, l); }
bool SimTrack::artist(wchar_t* b, int l) { return readText(&TrackRecord::artist, b, l); }
bool SimTrack::genre(wchar_t* b, int l) { return readText(&TrackRecord::genre, b, l); }
bool SimTrack::composer(wchar_t* b, int l) { return readText(&TrackRecord::composer, b, l); }
bool SimTrack::albumArtist(wchar_t* b, int l) { return readText(&TrackRecord::albumArtist, b, l); }
bool SimTrack::grouping(wchar_t* b, int l) { return readText(&TrackRecord::grouping, b, l); }
bool SimTrack::comments(wchar_t* b, int l) { return readText(&TrackRecord::comments, b, l); }
bool SimTrack::format(wchar_t* b, int l) { return readText(&TrackRecord::format, b, l); }
bool SimTrack::kindText(wchar_t* b, int l) { return readText(&TrackRecord::kindText, b, l); }
bool SimTrack::id3Version(wchar_t* b, int l) { return readText(&TrackRecord::id3Version, b, l); }
bool SimTrack::encodedWith(wchar_t* b, int l) { return readText(&TrackRecord::encodedWith, b, l); }
bool SimTrack::lyrics(wchar_t* b, int l) { return readText(&TrackRecord::lyrics, b, l); }
bool SimTrack::sortName(wchar_t* b, int l) { return readText(&TrackRecord::sortName, b, l); }
bool SimTrack::sortArtist(wchar_t* b, int l) { return readText(&TrackRecord::sortArtist, b, l); }
bool SimTrack::sortAlbum(wchar_t* b, int l) { return readText(&TrackRecord::sortAlbum, b, l); }
bool SimTrack::sortAlbumArtist(wchar_t* b, int l) { return readText(&TrackRecord::sortAlbumArtist, b, l); }
bool SimTrack::sortComposer(wchar_t* b, int l) { return readText(&TrackRecord::sortComposer, b, l); }
bool SimTrack::channels(wchar_t* b, int l) { return readText(&TrackRecord::channels, b, l); }

int SimTrack::lastPlayed()
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? int(t->lastPlayed) : 0;
}

int SimTrack::dateModified()
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? int(t->dateModified) : 0;
}

int SimTrack::playCount() { return readInt(&TrackRecord::playCount); }
int SimTrack::compilation() { return readInt(&TrackRecord::compilation); }
int SimTrack::bpm() { return readInt(&TrackRecord::bpm); }
int SimTrack::discNumber() { return readInt(&TrackRecord::discNumber); }
int SimTrack::discCount() { return readInt(&TrackRecord::discCount); }
int SimTrack::trackNumber() { return readInt(&TrackRecord::trackNumber); }
int SimTrack::trackCount() { return readInt(&TrackRecord::trackCount); }
int SimTrack::year() { return readInt(&TrackRecord::year); }
int SimTrack::sampleRate() { return readInt(&TrackRecord::sampleRate); }
int SimTrack::audioBitRate() { return readInt(&TrackRecord::audioBitRate); }
int SimTrack::videoBitRate() { return readInt(&TrackRecord::videoBitRate); }
int SimTrack::frameHeight() { return readInt(&TrackRecord::height); }
int SimTrack::frameWidth() { return readInt(&TrackRecord::width); }
int SimTrack::mediaClass() { return readInt(&TrackRecord::mediaClass); }

int SimTrack::setTitle(const char* v) { return writeText(&TrackRecord::title, v); }
int SimTrack::setArtist(const char* v) { return writeText(&TrackRecord::artist, v); }
int SimTrack::setAlbumArtist(const char* v) { return writeText(&TrackRecord::albumArtist, v); }
int SimTrack::setAlbum(const char* v) { return writeText(&TrackRecord::album, v); }
int SimTrack::setGrouping(const char* v) { return writeText(&TrackRecord::grouping, v); }
int SimTrack::setComposer(const char* v) { return writeText(&TrackRecord::composer, v); }
int SimTrack::setComments(const char* v) { return writeText(&TrackRecord::comments, v); }
int SimTrack::setGenre(const char* v) { return writeText(&TrackRecord::genre, v); }
int SimTrack::setYear(int v) { return writeInt(&TrackRecord::year, v); }
int SimTrack::setTrackNumber(int v) { return writeInt(&TrackRecord::trackNumber, v); }
int SimTrack::setTrackCount(int v) { return writeInt(&TrackRecord::trackCount, v); }
int SimTrack::setDiscNumber(int v) { return writeInt(&TrackRecord::discNumber, v); }
int SimTrack::setDiscCount(int v) { return writeInt(&TrackRecord::discCount, v); }
int SimTrack::setBpm(int v) { return writeInt(&TrackRecord::bpm, v); }
int SimTrack::setCompilation(int v) { return writeInt(&TrackRecord::compilation, v ? 1 : 0); }
int SimTrack::setSortName(const char* v) { return writeText(&TrackRecord::sortName, v); }
int SimTrack::setSortArtist(const char* v) { return writeText(&TrackRecord::sortArtist, v); }
int SimTrack::setSortAlbum(const char* v) { return writeText(&TrackRecord::sortAlbum, v); }
int SimTrack::setSortAlbumArtist(const char* v) { return writeText(&TrackRecord::sortAlbumArtist, v); }
int SimTrack::setSortComposer(const char* v) { return writeText(&TrackRecord::sortComposer, v); }
int SimTrack::setLyrics(const char* v) { return writeText(&TrackRecord::lyrics, v); }

int SimTrack::setArtworkFile(const char* utf8Path)
{
    QFile file(TextUtil::fromUtf8(utf8Path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 20 * 1024 * 1024)
        return 1;
    const QByteArray bytes = file.readAll();
    if (QImage::fromData(bytes).isNull())
        return 2;
    QMutexLocker lock(&m_device->mutex());
    m_newArtwork = bytes;
    m_artworkChange = TagFile::ReplaceArtwork;
    return 0;
}

int SimTrack::deleteArtwork()
{
    QMutexLocker lock(&m_device->mutex());
    m_newArtwork.clear();
    m_artworkChange = TagFile::RemoveArtwork;
    return 0;
}

bool SimTrack::artwork(unsigned char** pixels, int* width, int* height)
{
    if (pixels)
        *pixels = nullptr;
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!pixels)
        return false;
    int kind = 0;
    QString path;
    {
        QMutexLocker lock(&m_device->mutex());
        const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
        if (!t)
            return false;
        kind = t->mediaKind;
        path = m_device->resolve(t->path);
    }
    if (kind == 9 || path.isEmpty())
        return false;
    TagData tags;
    if (!TagFile::read(path, &tags) || tags.artwork.isEmpty())
        return false;
    QImage image = QImage::fromData(tags.artwork);
    if (image.isNull())
        return false;
    image = image.scaled(320, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (kind == 8) {
        image = image.convertToFormat(QImage::Format_RGB32);
        *pixels = packedPixels(image, 4);
    } else {
        // Rows are read as one block into 4-byte-aligned image rows: keep width * 3 aligned.
        const int w = qMax(4, image.width() & ~3);
        image = image.scaled(w, image.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB888);
        *pixels = packedPixels(image, 3);
    }
    if (!*pixels)
        return false;
    if (width)
        *width = image.width();
    if (height)
        *height = image.height();
    return true;
}

void SimTrack::freeArtwork(unsigned char* pixels) { std::free(pixels); }

int SimTrack::commit()
{
    QMutexLocker lock(&m_device->mutex());
    TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    if (!t)
        return 0;
    if (!m_tagsChanged && m_artworkChange == TagFile::KeepArtwork)
        return 0;
    const QString path = m_device->resolve(t->path);
    TagData tags;
    if (!path.isEmpty())
        TagFile::read(path, &tags);
    tags.title = t->title;
    tags.artist = t->artist;
    tags.album = t->album;
    tags.genre = t->genre;
    tags.albumArtist = t->albumArtist;
    tags.composer = t->composer;
    tags.grouping = t->grouping;
    tags.comments = t->comments;
    tags.sortName = t->sortName;
    tags.sortArtist = t->sortArtist;
    tags.sortAlbum = t->sortAlbum;
    tags.sortAlbumArtist = t->sortAlbumArtist;
    tags.sortComposer = t->sortComposer;
    tags.lyrics = t->lyrics;
    tags.year = t->year;
    tags.trackNumber = t->trackNumber;
    tags.trackCount = t->trackCount;
    tags.discNumber = t->discNumber;
    tags.discCount = t->discCount;
    tags.bpm = t->bpm;
    tags.compilation = t->compilation != 0;
    if (m_artworkChange == TagFile::ReplaceArtwork)
        tags.artwork = m_newArtwork;
    // Books and other files TagLib cannot tag keep their changes in the databases only.
    if (!path.isEmpty() && TagFile::write(path, tags, m_artworkChange))
        t->fileSize = QFileInfo(path).size();
    t->dateModified = QDateTime::currentSecsSinceEpoch();
    m_tagsChanged = false;
    m_artworkChange = TagFile::KeepArtwork;
    m_newArtwork.clear();
    m_device->markTracksDirty();
    return 1;
}

void SimTrack::finishCommit() {}

// ---------------------------------------------------------------------------------------
// SimPhoto

QString SimPhoto::filePath()
{
    if (!m_device->isAlive())
        return QString();
    if (isCameraPicture())
        return m_device->resolve(m_cameraPath);
    QMutexLocker lock(&m_device->mutex());
    const PhotoRecord* p = m_device->photoRecord(m_id);
    return p ? m_device->resolve(p->path) : QString();
}

bool SimPhoto::name(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    if (!m_device->isAlive())
        return false;
    if (isCameraPicture())
        return TextUtil::putWide(QFileInfo(m_cameraPath).completeBaseName(), buffer, len);
    QMutexLocker lock(&m_device->mutex());
    const PhotoRecord* p = m_device->photoRecord(m_id);
    return p && TextUtil::putWide(p->name, buffer, len);
}

bool SimPhoto::albumName(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    if (!m_device->isAlive())
        return false;
    return TextUtil::putWide(isCameraPicture() ? QStringLiteral("Camera Roll") : m_device->albumNameOfPhoto(m_id),
                             buffer, len);
}

bool SimPhoto::isBitmap() { return QFileInfo(filePath()).suffix().toLower() == QLatin1String("bmp"); }

bool SimPhoto::path(wchar_t* buffer, int len) { return putFilePath(filePath(), buffer, len); }

long long SimPhoto::orderKey()
{
    if (isCameraPicture())
        return QFileInfo(m_device->folder() + QLatin1Char('/') + m_cameraPath).lastModified().toMSecsSinceEpoch();
    QMutexLocker lock(&m_device->mutex());
    const PhotoRecord* p = m_device->photoRecord(m_id);
    return p ? p->orderKey : 0;
}

unsigned char* SimPhoto::pictureData(PhotoPictureInfo* info)
{
    if (!info)
        return nullptr;
    const QString p = filePath();
    if (p.isEmpty())
        return nullptr;
    if (info->wantedWidth > 0 && info->wantedHeight > 0) {
        QImageReader reader(p);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid() && size.width() > info->wantedWidth * 2)
            reader.setScaledSize(size.scaled(info->wantedWidth * 2, info->wantedHeight * 2, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (image.isNull())
            return nullptr;
        image = image.scaled(info->wantedWidth, info->wantedHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB888);
        unsigned char* data = packedPixels(image, 3);
        if (!data)
            return nullptr;
        info->format = 0;
        info->width = image.width();
        info->height = image.height();
        info->byteCount = image.width() * image.height() * 3;
        return data;
    }
    QFile file(p);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    unsigned char* data = copyBytes(bytes);
    if (!data)
        return nullptr;
    const QSize size = QImageReader(p).size();
    info->format = 1;
    info->width = size.width();
    info->height = size.height();
    info->byteCount = int(bytes.size());
    return data;
}

void SimPhoto::freePictureData(unsigned char* data) { std::free(data); }

// ---------------------------------------------------------------------------------------
// SimCameraItem

QString SimCameraItem::filePath() { return m_device->isAlive() ? m_device->resolve(m_relPath) : QString(); }

bool SimCameraItem::isVideo() const
{
    const QString suffix = QFileInfo(m_relPath).suffix().toLower();
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v");
}

bool SimCameraItem::name(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    return m_device->isAlive() && TextUtil::putWide(QFileInfo(m_relPath).fileName(), buffer, len);
}

long long SimCameraItem::duration()
{
    if (!isVideo())
        return 0;
    {
        QMutexLocker lock(&m_device->mutex());
        if (m_durationMs >= 0)
            return m_durationMs;
    }
    const QString p = filePath();
    const qint64 ms = p.isEmpty() ? 0 : MediaProbe::probe(p).durationMs;
    QMutexLocker lock(&m_device->mutex());
    m_durationMs = ms;
    return ms;
}

bool SimCameraItem::fileName(wchar_t* buffer, int len) { return name(buffer, len); }

long long SimCameraItem::fileSize()
{
    const QString p = filePath();
    return p.isEmpty() ? 0 : QFileInfo(p).size();
}

bool SimCameraItem::path(wchar_t* buffer, int len) { return putFilePath(filePath(), buffer, len); }

long long SimCameraItem::orderKey()
{
    return QFileInfo(m_device->folder() + QLatin1Char('/') + m_relPath).lastModified().toMSecsSinceEpoch();
}

unsigned char* SimCameraItem::pictureData(CameraPictureInfo* info)
{
    const QString p = filePath();
    if (p.isEmpty())
        return nullptr;
    QByteArray bytes;
    int orientation = 1;
    if (isVideo()) {
        const QImage frame = MediaProbe::posterFrame(p);
        if (frame.isNull())
            return nullptr;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPG", 85);
    } else {
        QFile file(p);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        bytes = file.readAll();
        QImageReader reader(p);
        switch (reader.transformation()) {
        case QImageIOHandler::TransformationRotate180: orientation = 3; break;
        case QImageIOHandler::TransformationRotate90: orientation = 6; break;
        case QImageIOHandler::TransformationRotate270: orientation = 8; break;
        default: orientation = 1; break;
        }
    }
    unsigned char* data = copyBytes(bytes);
    if (data && info) {
        info->orientation = orientation;
        info->byteCount = int(bytes.size());
    }
    return data;
}

void SimCameraItem::freePictureData(unsigned char* data) { std::free(data); }

// ---------------------------------------------------------------------------------------
// SimPlaylist

bool SimPlaylist::name(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    return m_device->isAlive() && TextUtil::putWide(m_device->playlistName(this), buffer, len);
}

int SimPlaylist::itemCount() { return m_device->isAlive() ? m_device->itemCountOf(this) : 0; }

ObjectNode* SimPlaylist::tracks()
{
    if (!m_device->isAlive() || m_kind == 3 || m_kind == 9 || m_kind == 10 || m_kind == 17
        || (m_kind >= 13 && m_kind != 16))
        return nullptr;
    return m_device->listOf(this, 0);
}

ObjectNode* SimPlaylist::photos()
{
    return m_device->isAlive() && (m_kind == 3 || m_kind == 17) ? m_device->listOf(this, 1) : nullptr;
}

ObjectNode* SimPlaylist::cameraItems()
{
    return m_device->isAlive() && (m_kind == 9 || m_kind == 10) ? m_device->listOf(this, 2) : nullptr;
}

PimDataSource** SimPlaylist::dataSource()
{
    if (m_kind != 13 && m_kind != 14 && m_kind != 15 && m_kind != 18)
        return nullptr;
    return &m_pimSource;
}

ContactEntryNode* SimPlaylist::secondList() { return nullptr; }

bool SimPlaylist::isReadOnly()
{
    QMutexLocker lock(&m_device->mutex());
    const PlaylistRecord* p = m_device->playlistRecord(m_id);
    return p ? p->readOnly : true;
}

bool SimPlaylist::canDelete()
{
    QMutexLocker lock(&m_device->mutex());
    const PlaylistRecord* p = m_device->isAlive() ? m_device->playlistRecord(m_id) : nullptr;
    return p && !p->readOnly;
}

bool SimPlaylist::canRename() { return canDelete(); }
