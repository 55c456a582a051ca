// Entry points of the device-database repair: the scan, the rebuild, the items' texts and
// artwork, and freeing what the scan handed out.
#include <transfer/Repair.h>

#include "Library.h"
#include "MediaProbe.h"
#include "RepairBuilder.h"
#include "RepairScanner.h"
#include "RestoreRecords.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "TagFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMutexLocker>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>

// Sets the output to null before scanning, so the caller never sees an old pointer after a
// failure. A device on which no item is found also gives 0, because an empty list is a null
// pointer.
int getMediaFromDevice(IIPod* device, RestoreItemList** out, RestoreProgressCallback progress, void* context)
{
    if (!out)
        return 0;
    *out = nullptr;
    *out = RepairScanner::scan(Library::findDevice(device), progress, context);
    return *out ? 1 : 0;
}

int restoreDatebase(IIPod* device, RestoreItemList* list, RestoreProgressCallback progress, void* context)
{
    return RepairBuilder::rebuild(Library::findDevice(device), list, progress, context);
}

void freeRestoreItemList(RestoreItemList* list)
{
    // The next pointer is read before the node is deleted. Record and node are released
    // separately, the record by RestoreRecords and the node here; a null list does nothing.
    while (list) {
        RestoreItemList* next = list->next;
        RestoreRecords::destroy(list->item);
        delete list;
        list = next;
    }
}

void freeRestoreItem(RestoreItem* item) { RestoreRecords::destroy(item); }

// Gives 0 for an item that is not found, otherwise a kind from 1 to 12; a stored 0 is told as 1
// and a stored 20 as 12.
int getMediaType(RestoreItem* item)
{
    const RestoreRecord* r = RestoreRecords::find(item);
    return r ? qBound(1, r->mediaKind, 12) : 0;
}

namespace {
// Artwork larger than this is not handed out.
constexpr qsizetype kMaxArtworkBytes = 16 * 1024 * 1024;
const QSize kPosterBox(640, 640);
} // namespace

// Returns the number of UTF-8 bytes without the terminator, or 0 on failure. A path of 10 bytes
// needs a length of at least 11; one that does not fit is refused, not cut short.
int getRestoreItemFilePath(IIPod* device, RestoreItem* item, char* buffer, int length)
{
    if (!buffer || length <= 0)
        return 0;
    // From here on each failure leaves an empty, terminated string in the buffer.
    buffer[0] = '\0';
    SimDevice* sim = Library::findDevice(device);
    RestoreRecord* r = RestoreRecords::find(item);
    if (!sim || !r)
        return 0;
    const QString rel = RestoreRecords::text(r->devicePath);
    if (!SafePath::isPlainRelative(rel))
        return 0;
    QString path;
    {
        // The lock covers the alive check and the path lookup as one step and is released before
        // the text is converted.
        QMutexLocker lock(&sim->mutex());
        if (!sim->isAlive())
            return 0;
        path = sim->resolve(rel);
    }
    const QByteArray bytes = path.toUtf8();
    if (bytes.isEmpty() || bytes.size() >= length)
        return 0;
    // QByteArray keeps a terminating zero after its data, so copying one byte more also ends the
    // string.
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
    return int(bytes.size());
}

int getRestoreItemArtwork(IIPod* device, RestoreItem* item, unsigned char** data, int* width, int* height, int* length,
                          int* format)
{
    // Each output that was passed is cleared first, so failures leave null and zeros. Only data is
    // required; the other pointers may be null.
    if (data)
        *data = nullptr;
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (length)
        *length = 0;
    if (format)
        *format = 0;
    SimDevice* sim = Library::findDevice(device);
    RestoreRecord* r = RestoreRecords::find(item);
    if (!sim || !r || !data || !sim->isAlive())
        return 0;
    const QString rel = RestoreRecords::text(r->devicePath);
    if (!SafePath::isPlainRelative(rel))
        return 0;
    const UniqueFd file = sim->dir().openFile(rel, O_RDONLY);
    if (!file.isValid())
        return 0;
    TagData tags;
    if (TagFile::read(file.get(), rel, &tags) && !tags.artwork.isEmpty() && tags.artwork.size() <= kMaxArtworkBytes) {
        QBuffer buffer(&tags.artwork);
        QImageReader reader(&buffer);
        // Asks for the image's dimensions without decoding the whole picture. If they cannot be
        // told, the code goes on to the video frame below.
        const QSize size = reader.size();
        if (size.isValid()) {
            // Allocated with malloc because freeRestoreItemArtwork releases it with free; both
            // branches must keep to that pair.
            auto* bytes = static_cast<unsigned char*>(std::malloc(size_t(tags.artwork.size())));
            if (!bytes)
                return 0;
            std::memcpy(bytes, tags.artwork.constData(), size_t(tags.artwork.size()));
            *data = bytes;
            if (width)
                *width = size.width();
            if (height)
                *height = size.height();
            if (length)
                *length = int(tags.artwork.size());
            // Format 1 means the embedded picture's bytes as stored, still encoded; format 2 below
            // means raw pixels. The caller needs this to read the data.
            if (format)
                *format = 1;
            return 1;
        }
    }
    // A video without a cover shows its first frame, as packed RGB rows.
    if (!QList<int>{MediaKindMovie, MediaKindTVShow, MediaKindMusicVideo}.contains(r->mediaKind))
        return 0;
    const QImage frame = MediaProbe::posterFrame(file.get(), rel, kPosterBox).convertToFormat(QImage::Format_RGB888);
    if (frame.isNull())
        return 0;
    // QImage pads its rows to four bytes: at width 5 a row holds 15 bytes of pixels but takes 16.
    // Copying row by row drops the padding.
    const qsizetype rowBytes = qsizetype(frame.width()) * 3;
    auto* bytes = static_cast<unsigned char*>(std::malloc(size_t(rowBytes * frame.height())));
    if (!bytes)
        return 0;
    for (int y = 0; y < frame.height(); ++y)
        std::memcpy(bytes + rowBytes * y, frame.constScanLine(y), size_t(rowBytes));
    *data = bytes;
    if (width)
        *width = frame.width();
    if (height)
        *height = frame.height();
    if (length)
        *length = int(rowBytes * frame.height());
    if (format)
        *format = 2;
    return 1;
}

void freeRestoreItemArtwork(unsigned char* data) { std::free(data); }

namespace {
// The member pointer picks the text to set, so the setters below share one lookup, and an item
// that is not found is left alone. Only the record changes here; restoreDatebase later compares it
// with the stored track and carries the edit into the file and the databases.
void setField(RestoreItem* item, char* RestoreItem::*field, const char* utf8)
{
    if (RestoreRecords::find(item))
        RestoreRecords::setString(&(item->*field), utf8);
}
} // namespace

void setTitle(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::title, utf8); }
void setArtist(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::artist, utf8); }
void setAlbum(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::album, utf8); }
void setGenre(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::genre, utf8); }
void setAlbumartist(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::albumArtist, utf8); }
void setGrouping(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::grouping, utf8); }
void setComposer(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::composer, utf8); }
void setComments(RestoreItem* item, const char* utf8) { setField(item, &RestoreItem::comments, utf8); }
