/*
 * Answers the application's questions about the tracks, photos, camera items and playlists of a
 * simulated device. The objects refer to the device and identify their item by an id or a path;
 * records are looked up afresh under the device lock on each call, and a text or number reader
 * that finds no record gives an empty text or 0. Track setters change the record in memory at once
 * and mark it as changed, and commit() later carries the changes into the media file. Pictures are
 * handed out as malloc'ed blocks that go back through the free method of the same class.
 */
#include "SimObjects.h"

#include "PimSources.h"

#include "DeviceFolder.h"
#include "MediaProbe.h"
#include "Pictures.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "TextUtil.h"
#include "UniqueFd.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Uses malloc because the free methods below call std::free. Empty input gives null just as a
// failed allocation does, so callers have a single failure to check.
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
    // QImage pads its rows to 4 bytes, so they are copied one by one: 5 pixels of 3 bytes take 16
    // bytes in the image and 15 here. The image must already be in a format of bytesPerPixel
    // bytes.
    const size_t row = size_t(image.width()) * size_t(bytesPerPixel);
    auto* out = static_cast<unsigned char*>(std::malloc(row * size_t(image.height())));
    if (!out)
        return nullptr;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(out + row * size_t(y), image.constScanLine(y), row);
    return out;
}

// Opens a file of the device (no link on the way, a regular file) as a QFile.
bool openDeviceFile(const DeviceFolder& dir, const QString& rel, QFile* file, struct stat* st)
{
    // The descriptor changes hands only after the QFile has opened it, so it has one owner at any
    // moment and a failed open does not leak it.
    UniqueFd fd = dir.openFile(rel, O_RDONLY, st);
    if (!fd.isValid() || !file->open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    fd.release(); // the QFile closes it now
    return true;
}

// Modification time in milliseconds since 1970, or 0 when there is no regular file at the path. 12
// s and 345678900 ns give 12345.
long long modifiedMs(const DeviceFolder& dir, const QString& rel)
{
    struct stat st
    {};
    if (dir.kindOf(rel, &st) != DeviceFolder::Regular)
        return 0;
    return (long long)(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

} // namespace

// An empty path (the file is gone) leaves an empty text and answers false.
static bool putFilePath(const QString& path, wchar_t* buffer, int len)
{
    // Ended before anything can fail, so a caller that ignores the result reads an empty text and
    // not old buffer content. The other text readers here do the same.
    if (buffer && len > 0)
        buffer[0] = L'\0';
    return !path.isEmpty() && TextUtil::putWide(path, buffer, len);
}

// ---------------------------------------------------------------------------------------
// SimTrack

bool SimTrack::readText(TrackText field, wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    if (!m_device->isAlive())
        return false;
    // Held until the text has been copied out: the record belongs to the device, and another
    // thread could change it as soon as the lock is free.
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->trackRecord(m_id);
    return t && TrackTexts::putWide(t->texts.utf8(field), buffer, len);
}

// The member pointer picks the field, so one lookup serves all the int getters. A missing track
// gives 0, which cannot be told from a stored 0.
int SimTrack::readInt(int TrackRecord::*field)
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? t->*field : 0;
}

// Returns 1 when the track or device has gone, else 0, also when nothing changed. An equal text
// does not set m_tagsChanged, which spares commit() a rewrite of the file; a new one is visible to
// readers at once, before any commit.
int SimTrack::writeText(TrackText field, const char* value)
{
    QMutexLocker lock(&m_device->mutex());
    TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    if (!t)
        return 1;
    const QString text = TextUtil::fromUtf8(value);
    if (t->text(field) != text) {
        t->setText(field, text);
        m_tagsChanged = true;
    }
    return 0;
}

// Follows writeText() for the int fields: setting year 1999 over 1999 returns 0 and leaves
// commit() nothing to do, while 2001 sets the flag.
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

// Taken from the path in the record without a look at the disk, so it also answers for a file that
// no longer exists.
bool SimTrack::fileName(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t && TextUtil::putWide(QFileInfo(t->path()).fileName(), buffer, len);
}

bool SimTrack::devicePath(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    if (!t)
        return false;
    // An empty result means the device has no usable path for the file; the buffer then stays
    // empty and the answer is false.
    const QString path = m_device->resolve(t->path());
    return !path.isEmpty() && TextUtil::putWide(path, buffer, len);
}

// The size kept in the record, not a fresh look at the disk; commit() brings it up to date after
// it has rewritten the file.
long long SimTrack::fileSize()
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? t->fileSize : 0;
}

int SimTrack::duration() { return readInt(&TrackRecord::durationMs); }

// The text getters differ in the field alone; readText() sets the rules for the buffer and the
// result.
bool SimTrack::title(wchar_t* b, int l) { return readText(TrackText::Title, b, l); }
bool SimTrack::album(wchar_t* b, int l) { return readText(TrackText::Album, b, l); }
bool SimTrack::artist(wchar_t* b, int l) { return readText(TrackText::Artist, b, l); }
bool SimTrack::genre(wchar_t* b, int l) { return readText(TrackText::Genre, b, l); }
bool SimTrack::composer(wchar_t* b, int l) { return readText(TrackText::Composer, b, l); }
bool SimTrack::albumArtist(wchar_t* b, int l) { return readText(TrackText::AlbumArtist, b, l); }
bool SimTrack::grouping(wchar_t* b, int l) { return readText(TrackText::Grouping, b, l); }
bool SimTrack::comments(wchar_t* b, int l) { return readText(TrackText::Comments, b, l); }
bool SimTrack::format(wchar_t* b, int l) { return readText(TrackText::Format, b, l); }
bool SimTrack::kindText(wchar_t* b, int l) { return readText(TrackText::KindText, b, l); }
bool SimTrack::id3Version(wchar_t* b, int l) { return readText(TrackText::Id3Version, b, l); }
bool SimTrack::encodedWith(wchar_t* b, int l) { return readText(TrackText::EncodedWith, b, l); }
bool SimTrack::lyrics(wchar_t* b, int l) { return readText(TrackText::Lyrics, b, l); }
bool SimTrack::sortName(wchar_t* b, int l) { return readText(TrackText::SortName, b, l); }
bool SimTrack::sortArtist(wchar_t* b, int l) { return readText(TrackText::SortArtist, b, l); }
bool SimTrack::sortAlbum(wchar_t* b, int l) { return readText(TrackText::SortAlbum, b, l); }
bool SimTrack::sortAlbumArtist(wchar_t* b, int l) { return readText(TrackText::SortAlbumArtist, b, l); }
bool SimTrack::sortComposer(wchar_t* b, int l) { return readText(TrackText::SortComposer, b, l); }
bool SimTrack::channels(wchar_t* b, int l) { return readText(TrackText::Channels, b, l); }

int SimTrack::lastPlayed()
{
    QMutexLocker lock(&m_device->mutex());
    const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
    return t ? int(t->lastPlayed) : 0;
}

// Seconds since 1970, as commit() stores them, narrowed to the int of the interface.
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

// What the setters store stays in memory until commit() writes it to the file.
int SimTrack::setTitle(const char* v) { return writeText(TrackText::Title, v); }
int SimTrack::setArtist(const char* v) { return writeText(TrackText::Artist, v); }
int SimTrack::setAlbumArtist(const char* v) { return writeText(TrackText::AlbumArtist, v); }
int SimTrack::setAlbum(const char* v) { return writeText(TrackText::Album, v); }
int SimTrack::setGrouping(const char* v) { return writeText(TrackText::Grouping, v); }
int SimTrack::setComposer(const char* v) { return writeText(TrackText::Composer, v); }
int SimTrack::setComments(const char* v) { return writeText(TrackText::Comments, v); }
int SimTrack::setGenre(const char* v) { return writeText(TrackText::Genre, v); }
int SimTrack::setYear(int v) { return writeInt(&TrackRecord::year, v); }
int SimTrack::setTrackNumber(int v) { return writeInt(&TrackRecord::trackNumber, v); }
int SimTrack::setTrackCount(int v) { return writeInt(&TrackRecord::trackCount, v); }
int SimTrack::setDiscNumber(int v) { return writeInt(&TrackRecord::discNumber, v); }
int SimTrack::setDiscCount(int v) { return writeInt(&TrackRecord::discCount, v); }
int SimTrack::setBpm(int v) { return writeInt(&TrackRecord::bpm, v); }
// Any value but 0 is stored as 1, so going from 1 to 5 counts as no change.
int SimTrack::setCompilation(int v) { return writeInt(&TrackRecord::compilation, v ? 1 : 0); }
int SimTrack::setSortName(const char* v) { return writeText(TrackText::SortName, v); }
int SimTrack::setSortArtist(const char* v) { return writeText(TrackText::SortArtist, v); }
int SimTrack::setSortAlbum(const char* v) { return writeText(TrackText::SortAlbum, v); }
int SimTrack::setSortAlbumArtist(const char* v) { return writeText(TrackText::SortAlbumArtist, v); }
int SimTrack::setSortComposer(const char* v) { return writeText(TrackText::SortComposer, v); }
int SimTrack::setLyrics(const char* v) { return writeText(TrackText::Lyrics, v); }

// Returns 1 when the file cannot be opened or is over 20 MiB (20971520 bytes), 2 when it does not
// decode as an image, and 0 when it is taken. Decoding is just a test: the original bytes are kept
// for the tag. All of it happens before the lock, so a slow read does not hold up the device.
int SimTrack::setArtworkFile(const char* utf8Path)
{
    QFile file;
    struct stat st
    {};
    if (!SafePath::openLocalFile(TextUtil::fromUtf8(utf8Path), &file, &st) || st.st_size > 20 * 1024 * 1024)
        return 1;
    const QByteArray bytes = file.readAll();
    if (QImage::fromData(bytes).isNull())
        return 2;
    QMutexLocker lock(&m_device->mutex());
    // Replaces an earlier pending change: of several calls to setArtworkFile() and deleteArtwork()
    // before a commit, the last one counts.
    m_newArtwork = bytes;
    m_artworkChange = TagFile::ReplaceArtwork;
    return 0;
}

// Succeeds without checking that there is artwork. Since artwork() reads the media file, the old
// picture still shows until commit() has run.
int SimTrack::deleteArtwork()
{
    QMutexLocker lock(&m_device->mutex());
    m_newArtwork.clear();
    m_artworkChange = TagFile::RemoveArtwork;
    return 0;
}

// Gives the embedded picture as packed rows, at most 320 pixels on either side. The width and
// height pointers may be null, the pixels pointer may not. The outputs are cleared first, so after
// a failure they hold null and 0.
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
    QString rel;
    {
        QMutexLocker lock(&m_device->mutex());
        const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
        if (!t)
            return false;
        // Copied out so that the file can be read and the picture decoded without the device lock.
        kind = t->mediaKind;
        rel = t->path();
    }
    if (kind == 9)
        return false;
    const UniqueFd fd = m_device->dir().openFile(rel, O_RDONLY);
    TagData tags;
    if (!fd.isValid() || !TagFile::read(fd.get(), rel, &tags) || tags.artwork.isEmpty())
        return false;
    QImage image = Pictures::decode(tags.artwork, QSize(640, 640));
    if (image.isNull())
        return false;
    // Fits the box both ways: 1000 x 500 shrinks to 320 x 160, and 100 x 50 grows to the same
    // size.
    image = image.scaled(320, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Kind 8 gets 4 bytes per pixel, whose rows are a multiple of 4 at any width; the other kinds
    // get 3 and need the width adjusted below.
    if (kind == 8) {
        image = image.convertToFormat(QImage::Format_RGB32);
        *pixels = packedPixels(image, 4);
    } else {
        // Rows are read as one block into 4-byte-aligned image rows: keep width * 3 aligned.
        const int w = qMax(4, image.width() & ~3);
        // A 333 x 500 picture is 213 x 320 by now and is squeezed to 212 x 320, which makes rows
        // of 636 bytes, a multiple of 4. The height stays, and a width under 4 becomes 4.
        image = image.scaled(w, image.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB888);
        *pixels = packedPixels(image, 3);
    }
    if (!*pixels)
        return false;
    // Sizes after all the scaling. The caller has to work out the length of the block from them,
    // as no byte count is given.
    if (width)
        *width = image.width();
    if (height)
        *height = image.height();
    return true;
}

void SimTrack::freeArtwork(unsigned char* pixels) { std::free(pixels); }

// Returns 0 when nothing is pending or the track has gone, and 1 otherwise, even when the file
// itself could not be written and only the record carries the change.
int SimTrack::commit()
{
    // The record and the pending changes are taken under the device lock; the file is
    // written without it, so a slow or hostile file never stops the rest of the device.
    TrackRecord record;
    TagFile::ArtworkChange artworkChange = TagFile::KeepArtwork;
    QByteArray newArtwork;
    {
        QMutexLocker lock(&m_device->mutex());
        const TrackRecord* t = m_device->isAlive() ? m_device->trackRecord(m_id) : nullptr;
        // Text and number changes share one flag, artwork has its own; either is enough to go on.
        if (!t || (!m_tagsChanged && m_artworkChange == TagFile::KeepArtwork))
            return 0;
        record = *t;
        artworkChange = m_artworkChange;
        newArtwork = m_newArtwork;
        // Reset under the same lock as the copy: a setter called while the file is being written
        // sets the flag again, and its change waits for the next commit instead of getting lost.
        m_tagsChanged = false;
        m_artworkChange = TagFile::KeepArtwork;
        m_newArtwork.clear();
    }
    Q_ASSERT(!m_device->mutex().isHeldByCurrentThread());

    // Stays -1 unless the file was really rewritten, so that the recorded size is left alone in
    // the other cases.
    qint64 newSize = -1;
    {
        // Lets one tag write at a time run on this device. The device lock was released above and
        // is taken again after this block, so the two are not held together here.
        QMutexLocker writing(&m_device->tagWriteMutex());
        const DeviceFolder& dir = m_device->dir();
        QString folder, name;
        const QString path = record.path();
        DeviceFolder::split(path, &folder, &name);
        TagData tags;
        const UniqueFd file = dir.openFile(path, O_RDONLY);
        // Paths that lead out of the device, links and special files are never opened.
        if (file.isValid()) {
            // Read first so that what the record does not hold, such as the present artwork, is
            // kept; the fields of the record then replace theirs.
            TagFile::read(file.get(), name, &tags);
            tags.title = record.text(TrackText::Title);
            tags.artist = record.text(TrackText::Artist);
            tags.album = record.text(TrackText::Album);
            tags.genre = record.text(TrackText::Genre);
            tags.albumArtist = record.text(TrackText::AlbumArtist);
            tags.composer = record.text(TrackText::Composer);
            tags.grouping = record.text(TrackText::Grouping);
            tags.comments = record.text(TrackText::Comments);
            tags.sortName = record.text(TrackText::SortName);
            tags.sortArtist = record.text(TrackText::SortArtist);
            tags.sortAlbum = record.text(TrackText::SortAlbum);
            tags.sortAlbumArtist = record.text(TrackText::SortAlbumArtist);
            tags.sortComposer = record.text(TrackText::SortComposer);
            tags.lyrics = record.text(TrackText::Lyrics);
            tags.year = record.year;
            tags.trackNumber = record.trackNumber;
            tags.trackCount = record.trackCount;
            tags.discNumber = record.discNumber;
            tags.discCount = record.discCount;
            tags.bpm = record.bpm;
            tags.compilation = record.compilation != 0;
            // A removal needs no bytes: artworkChange, passed to the writer, says it.
            if (artworkChange == TagFile::ReplaceArtwork)
                tags.artwork = newArtwork;
            // A file with another name (a hard link) is not written: that name may lie
            // outside the device. Books and other files TagLib cannot tag, and files whose
            // write was refused, keep their changes in the databases only.
            const UniqueFd folderFd = dir.openFolder(folder);
            if (folderFd.isValid()
                && TagFile::writeInFolder(folderFd.get(), name, tags, artworkChange, true) == TagFile::Written)
                newSize = dir.regularFileSize(path);
        }
    }

    QMutexLocker lock(&m_device->mutex());
    // Looked up again, because the track may have been deleted while the lock was free; the
    // pointer from the first block must not be reused.
    if (TrackRecord* t = m_device->trackRecord(m_id)) {
        if (newSize >= 0)
            t->fileSize = newSize;
        t->dateModified = QDateTime::currentSecsSinceEpoch();
    }
    // Makes the change due for saving in the device's databases, also when the media file was not
    // touched.
    m_device->markTracksDirty();
    return 1;
}

// Nothing is left to finish, since commit() does its work before it returns.
void SimTrack::finishCommit() {}

// ---------------------------------------------------------------------------------------
// SimPhoto

QString SimPhoto::relativePath()
{
    // Relative to the device folder, and empty when the device or the photo has gone. A camera
    // picture carries its path itself and has no photo record, so it needs neither lookup nor
    // lock.
    if (!m_device->isAlive())
        return QString();
    if (isCameraPicture())
        return m_cameraPath;
    QMutexLocker lock(&m_device->mutex());
    const PhotoRecord* p = m_device->photoRecord(m_id);
    return p ? p->path : QString();
}

QString SimPhoto::filePath()
{
    const QString rel = relativePath();
    // An empty path is not passed on, so a photo that has gone gives no path rather than whatever
    // resolve() makes of an empty one.
    return rel.isEmpty() ? QString() : m_device->resolve(rel);
}

bool SimPhoto::name(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    if (!m_device->isAlive())
        return false;
    // A camera picture is named after its file without the last suffix: "IMG_0001.JPG" gives
    // "IMG_0001" and "a.b.jpg" gives "a.b".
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
    // Camera pictures get a fixed album name; for the others the device looks up the album by
    // photo id.
    return TextUtil::putWide(isCameraPicture() ? QStringLiteral("Camera Roll") : m_device->albumNameOfPhoto(m_id),
                             buffer, len);
}

// Decided by the suffix in any letter case, so "Scan.BMP" counts, without a look at the content. A
// photo that has gone has no suffix and gives false.
bool SimPhoto::isBitmap() { return QFileInfo(filePath()).suffix().toLower() == QLatin1String("bmp"); }

bool SimPhoto::path(wchar_t* buffer, int len) { return putFilePath(filePath(), buffer, len); }

// Camera pictures are ordered by the time of their file in milliseconds, read from the disk on
// each call; other photos by the key stored in their record.
long long SimPhoto::orderKey()
{
    if (isCameraPicture())
        return modifiedMs(m_device->dir(), m_cameraPath);
    QMutexLocker lock(&m_device->mutex());
    const PhotoRecord* p = m_device->photoRecord(m_id);
    return p ? p->orderKey : 0;
}

// The wanted size in info chooses the result. With both sides above 0 it is scaled RGB pixels
// (format 0), otherwise the whole picture undivided into pixels (format 1). On failure the answer
// is null and info is left as it was.
unsigned char* SimPhoto::pictureData(PhotoPictureInfo* info)
{
    if (!info)
        return nullptr;
    const QString rel = relativePath();
    struct stat st
    {};
    QFile file;
    if (rel.isEmpty() || !openDeviceFile(m_device->dir(), rel, &file, &st))
        return nullptr;
    if (info->wantedWidth > 0 && info->wantedHeight > 0) {
        // Decoded at about twice the box at most, then scaled smoothly into it.
        QImage image = Pictures::decode(&file, QSize(info->wantedWidth, info->wantedHeight) * 2);
        if (image.isNull())
            return nullptr;
        // For a 4000 x 3000 photo and a wanted 200 x 200, the result is 200 x 150, or 90000 bytes.
        // Unlike SimTrack::artwork(), the width is not rounded to a multiple of 4, so rows may
        // have any length and follow each other without padding.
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
    QSize size;
    const QByteArray bytes = Pictures::wholePicture(&file, qint64(st.st_size), &size);
    // No bytes, as from a picture that could not be read, come back as null here and end the call
    // like a failed allocation.
    unsigned char* data = copyBytes(bytes);
    if (!data)
        return nullptr;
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

// Goes by the suffix in any letter case, so "IMG_0002.MOV" is a video. The answer decides whether
// duration() probes the file and whether pictureData() makes a poster frame.
bool SimCameraItem::isVideo() const
{
    const QString suffix = QFileInfo(m_relPath).suffix().toLower();
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v");
}

bool SimCameraItem::name(wchar_t* buffer, int len)
{
    if (buffer && len > 0)
        buffer[0] = L'\0';
    // Keeps the suffix, unlike SimPhoto::name().
    return m_device->isAlive() && TextUtil::putWide(QFileInfo(m_relPath).fileName(), buffer, len);
}

long long SimCameraItem::duration()
{
    if (!isVideo())
        return 0;
    {
        QMutexLocker lock(&m_device->mutex());
        // A negative value means not measured yet. The first call for a video probes the file and
        // the later ones use the stored result.
        if (m_durationMs >= 0)
            return m_durationMs;
    }
    // Probing reads the file, so it runs without the lock. Two threads may both measure at first;
    // they simply store their results one after the other.
    const UniqueFd fd = m_device->isAlive() ? m_device->dir().openFile(m_relPath, O_RDONLY) : UniqueFd();
    const qint64 ms = fd.isValid() ? MediaProbe::probe(fd.get(), m_relPath).durationMs : 0;
    QMutexLocker lock(&m_device->mutex());
    // A 0 from a file that could not be opened is stored as well, and is not tried again.
    m_durationMs = ms;
    return ms;
}

bool SimCameraItem::fileName(wchar_t* buffer, int len) { return name(buffer, len); }

long long SimCameraItem::fileSize() { return m_device->isAlive() ? m_device->dir().regularFileSize(m_relPath) : 0; }

bool SimCameraItem::path(wchar_t* buffer, int len) { return putFilePath(filePath(), buffer, len); }

long long SimCameraItem::orderKey() { return modifiedMs(m_device->dir(), m_relPath); }

// A video gives its poster frame as a JPEG, a picture its own data. Here info may be null, when
// the caller wants just the bytes, and it is filled only when data is returned.
unsigned char* SimCameraItem::pictureData(CameraPictureInfo* info)
{
    if (!m_device->isAlive())
        return nullptr;
    struct stat st
    {};
    QFile file;
    if (!openDeviceFile(m_device->dir(), m_relPath, &file, &st))
        return nullptr;
    QByteArray bytes;
    // Uses the EXIF numbers: 1 upright, 3 turned by 180 degrees, 6 by 90 and 8 by 270 clockwise to
    // show it upright. Poster frames keep 1.
    int orientation = 1;
    if (isVideo()) {
        const QImage frame = MediaProbe::posterFrame(int(file.handle()), m_relPath);
        if (frame.isNull())
            return nullptr;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        frame.save(&buffer, "JPG", 85);
    } else {
        {
            QImageReader reader(&file);
            // The mirrored transformations have no case of their own and are reported as 1.
            switch (reader.transformation()) {
            case QImageIOHandler::TransformationRotate180: orientation = 3; break;
            case QImageIOHandler::TransformationRotate90: orientation = 6; break;
            case QImageIOHandler::TransformationRotate270: orientation = 8; break;
            default: orientation = 1; break;
            }
        }
        // Finding the orientation has moved the position in the file; the picture has to be read
        // from its start.
        file.seek(0);
        bytes = Pictures::wholePicture(&file, qint64(st.st_size), nullptr);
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

// Gives a list only for the kinds that hold tracks: 3, 9, 10, 17 and everything from 13 up except
// 16 get null. The three list methods accept different kinds, so a caller cannot receive nodes of
// another type; the number passed to listOf() says which list is meant.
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

// The source exists only if dataSource() was called for a fitting kind; otherwise the pointer is
// null and the delete does nothing.
SimPlaylist::~SimPlaylist() { delete static_cast<SimPimSource*>(m_pimSource); }

// Returns the address of the member, so the result is valid as long as the playlist is. Kinds
// other than 13, 14, 15 and 18 have no source and get null. call_once makes sure that two threads
// asking at the same time share one source.
PimDataSource** SimPlaylist::dataSource()
{
    if (m_kind != 13 && m_kind != 14 && m_kind != 15 && m_kind != 18)
        return nullptr;
    // Made once; its data is read on the first root() after each release.
    std::call_once(m_pimSourceMade, [this] { m_pimSource = new SimPimSource(m_device, m_kind); });
    return &m_pimSource;
}

ContactEntryNode* SimPlaylist::secondList()
{
    if (m_kind != 14 && m_kind != 18)
        return nullptr;
    // Goes through dataSource() so that the source is made if nobody has asked for it yet; both
    // kinds let through above are among those it accepts.
    PimDataSource** holder = dataSource();
    return holder && *holder ? static_cast<SimPimSource*>(*holder)->entries() : nullptr;
}

bool SimPlaylist::isReadOnly()
{
    // The category lists that the device makes of its media take changes; a list kept
    // as a record of its own (a user playlist, a photo album) says so in its record,
    // and one that has gone takes none.
    if (m_kind != 16 && m_kind != 3)
        return false;
    QMutexLocker lock(&m_device->mutex());
    const PlaylistRecord* p = m_device->playlistRecord(m_id);
    return p ? p->readOnly : true;
}

// Needs a record of its own that is not read-only. A list without one cannot be deleted, even
// where isReadOnly() answers false.
bool SimPlaylist::canDelete()
{
    QMutexLocker lock(&m_device->mutex());
    const PlaylistRecord* p = m_device->isAlive() ? m_device->playlistRecord(m_id) : nullptr;
    return p && !p->readOnly;
}

// Renaming changes the same record as deleting, so the same condition applies.
bool SimPlaylist::canRename() { return canDelete(); }
