// Tag handles over local files. One lock guards the handle table; a handle's changes are
// written when the same file is opened or read through another handle, and when it is freed,
// so a second reader of the file (the track table) sees what the editor set.
#include <transfer/TagInfo.h>

#include "MediaProbe.h"
#include "Pictures.h"
#include "SafePath.h"
#include "TagFile.h"
#include "TextUtil.h"
#include "UniqueFd.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace {

// Each value is also an index into Handle::texts, so FieldCount has to stay last. A field with a
// TagData member is mapped in textOf; one computed from the path or stream facts is handled in
// derivedText.
enum TextField {
    FTitle,
    FAlbum,
    FArtist,
    FGenre,
    FAlbumArtist,
    FGrouping,
    FComposer,
    FComments,
    FSortName,
    FSortArtist,
    FSortAlbum,
    FSortAlbumArtist,
    FSortComposer,
    FLyrics,
    FFileKind,
    FVideoFormat,
    FChannel,
    FID3Version,
    FEncodedWith,
    FieldCount
};

// A cached snapshot of one file plus the buffers behind the pointers handed to callers. Those
// pointers last only until the buffer is refilled, the snapshot is reloaded or the handle is
// freed.
struct Handle
{
    // Canonical path. Handles opened through different links to one file compare equal here and
    // share one entry in s_generations.
    QString path;
    TagData tags;
    StreamFacts facts;
    qint64 size = 0;
    // True while tags holds a change not yet written. At most one handle per path is dirty at a
    // time, because current() writes out the others before a handle is used.
    bool dirty = false;
    // Set once a write of this handle's changes reached the file.
    bool writeProven = false;
    // Value of s_generations for this path when tags was last loaded or written. A difference
    // means that another handle has since written the file.
    quint64 generation = 0;
    // UTF-8 copies that keep the results of getText alive, one slot per field, so reading the
    // artist does not disturb a title pointer.
    QByteArray texts[FieldCount];
    bool artworkDecoded = false;
    // RGB888 rows packed without gaps, empty when there is no usable picture.
    QByteArray pixels;
    int artworkWidth = 0;
    int artworkHeight = 0;
};

// Guards the three variables below and the contents of every Handle. It is not recursive, so the
// helpers that take a Handle expect it to be held already and must not lock it.
std::mutex s_mutex;
std::map<int, std::unique_ptr<Handle>> s_handles;
// Number of successful writes per canonical path made through this table. For example, handles A
// and B both load at 0; a write through A moves the path and A to 1, and B, still at 0, reloads on
// its next use.
QHash<QString, quint64> s_generations;
int s_nextHandle = 1;

// Null marks a field without a TagData member: getText then falls back to derivedText, and setText
// refuses the change.
QString* textOf(TagData& t, int field)
{
    switch (field) {
    case FTitle: return &t.title;
    case FAlbum: return &t.album;
    case FArtist: return &t.artist;
    case FGenre: return &t.genre;
    case FAlbumArtist: return &t.albumArtist;
    case FGrouping: return &t.grouping;
    case FComposer: return &t.composer;
    case FComments: return &t.comments;
    case FSortName: return &t.sortName;
    case FSortArtist: return &t.sortArtist;
    case FSortAlbum: return &t.sortAlbum;
    case FSortAlbumArtist: return &t.sortAlbumArtist;
    case FSortComposer: return &t.sortComposer;
    case FLyrics: return &t.lyrics;
    case FEncodedWith: return &t.encodedWith;
    case FID3Version: return &t.id3Version;
    default: return nullptr;
    }
}

// Tags, stream facts and size from one opening of the file.
void load(Handle* h)
{
    // Reset first, so a file that can no longer be opened shows empty values instead of those from
    // the previous load.
    h->tags = TagData();
    h->facts = StreamFacts();
    h->size = 0;
    struct stat st
    {};
    const UniqueFd fd(SafePath::openLocalFile(h->path, O_RDONLY, &st));
    if (fd.isValid()) {
        h->size = qint64(st.st_size);
        TagFile::read(fd.get(), h->path, &h->tags, &h->facts);
    }
    h->dirty = false;
    // value() yields 0 for a path that was never written and adds no entry for it.
    h->generation = s_generations.value(h->path);
    // The picture is decoded again on demand. Clearing pixels and texts also ends the life of
    // pointers returned earlier for this handle.
    h->artworkDecoded = false;
    h->pixels.clear();
    for (QByteArray& t : h->texts)
        t.clear();
}

void flush(Handle* h)
{
    if (!h->dirty)
        return;
    // A file TagLib cannot write, or whose write would grow it past the bound, is left as
    // it was; the handle drops its changes either way.
    if (TagFile::write(h->path, h->tags, TagFile::KeepArtwork) == TagFile::Written) {
        h->size = QFileInfo(h->path).size();
        // The handle takes the new number itself, since its tags already match the file; only
        // other handles of the path see a difference and reload.
        h->generation = ++s_generations[h->path];
    }
    h->dirty = false;
}

// Marks h changed. The first change of a handle is written at once: a file the tag
// functions cannot really rewrite (a raw AAC stream, compressed ID3v2 frames) then fails
// the setter, instead of dropping the change at the deferred write. A refused change is
// taken back, so the handle shows what the file holds. 0 when the change is kept.
int markChanged(Handle* h)
{
    // A handle proven by an earlier write stops here with the change pending. Several setters in a
    // row then cost one later write, done by flush().
    h->dirty = true;
    if (h->writeProven)
        return 0;
    if (TagFile::write(h->path, h->tags, TagFile::KeepArtwork) != TagFile::Written) {
        // Reloading restores the file's values and clears dirty. writeProven stays false, so the
        // next change is tried against the file again.
        load(h);
        return 1;
    }
    h->size = QFileInfo(h->path).size();
    h->generation = ++s_generations[h->path];
    h->dirty = false;
    h->writeProven = true;
    return 0;
}

// Makes h current: other handles' pending changes of the same file are written first.
Handle* current(int handle)
{
    // Every getter and setter starts here, with the lock held. Null means an unknown or already
    // freed handle.
    const auto it = s_handles.find(handle);
    if (it == s_handles.end())
        return nullptr;
    Handle* h = it->second.get();
    // Must come before the generation check below, because a successful flush raises the number
    // that the check compares.
    for (auto& other : s_handles) {
        if (other.first != handle && other.second->dirty && other.second->path == h->path)
            flush(other.second.get());
    }
    // A dirty handle is not reloaded, as that would discard its pending change.
    if (!h->dirty && h->generation != s_generations.value(h->path))
        load(h);
    return h;
}

QString derivedText(const Handle* h, int field)
{
    switch (field) {
    case FFileKind: {
        // Only the part after the last dot counts: "song.m4a" gives "M4A file", and a name without
        // a suffix gives "File".
        const QString ext = QFileInfo(h->path).suffix().toUpper();
        return ext.isEmpty() ? QStringLiteral("File") : QStringLiteral("%1 file").arg(ext);
    }
    case FVideoFormat: return (h->facts.hasVideo ? h->facts.videoCodec : h->facts.audioCodec).toUpper();
    case FChannel:
        // A count of 6 gives "6 channels". Zero gives an empty string, which getText reports as
        // null.
        return h->facts.channels == 1   ? QStringLiteral("Mono")
               : h->facts.channels == 2 ? QStringLiteral("Stereo")
               : h->facts.channels > 2  ? QStringLiteral("%1 channels").arg(h->facts.channels)
                                        : QString();
    default: return QString();
    }
}

// Returns null both for an unknown handle and for an empty text. The pointer belongs to the handle
// and is valid until the same field is read again, the handle reloads or it is freed.
const char* getText(int handle, int field)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    if (!h)
        return nullptr;
    QString* stored = textOf(h->tags, field);
    const QString text = stored ? *stored : derivedText(h, field);
    if (text.isEmpty())
        return nullptr;
    h->texts[field] = text.toUtf8();
    return h->texts[field].constData();
}

// Returns 0 when the change is kept and 1 when it is refused, as the other setters do. Setting the
// value already present succeeds without touching the file.
int setText(int handle, int field, const char* utf8)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    QString* stored = h ? textOf(h->tags, field) : nullptr;
    if (!stored)
        return 1;
    const QString text = TextUtil::fromUtf8(utf8);
    if (*stored == text)
        return 0;
    *stored = text;
    return markChanged(h);
}

// Runs read under the lock on an up-to-date handle. An unknown handle gives 0, the same as a
// number that is not set.
template <typename F>
int getInt(int handle, F read)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    return h ? read(h) : 0;
}

// Takes a pointer to an int member, so one body serves all the numeric tags; the bool compilation
// needs its own setter.
int setInt(int handle, int TagData::*field, int value)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    if (!h)
        return 1;
    if (h->tags.*field == value)
        return 0;
    h->tags.*field = value;
    return markChanged(h);
}

void decodeArtwork(Handle* h)
{
    if (h->artworkDecoded)
        return;
    // Set before decoding, so a missing or unreadable picture is tried once per load and not on
    // every artwork call.
    h->artworkDecoded = true;
    QImage image = Pictures::decode(h->tags.artwork, QSize(640, 640));
    if (image.isNull())
        return;
    // Fits the picture into 320 x 320, enlarging small ones too. A 400 x 600 picture becomes 213 x
    // 320.
    image = image.scaled(320, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Callers copy the pixels as one block into 4-byte-aligned rows: keep width * 3 aligned.
    const int w = qMax(4, image.width() & ~3);
    image = image.scaled(w, image.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB888);
    const int row = image.width() * 3;
    h->pixels.resize(row * image.height());
    // Copied row by row because QImage decides its own scan line stride, while pixels must hold
    // the rows back to back.
    for (int y = 0; y < image.height(); ++y)
        memcpy(h->pixels.data() + row * y, image.constScanLine(y), size_t(row));
    h->artworkWidth = image.width();
    h->artworkHeight = image.height();
}

} // namespace

// Returns 0 when the path is not a regular file; real handles start at 1. A file whose tags cannot
// be read still gets a handle, with empty tags.
int loadID3Info(const char* utf8Path)
{
    const QString path = TextUtil::fromUtf8(utf8Path);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return 0;
    const QString canonical = info.canonicalFilePath();
    std::lock_guard<std::mutex> lock(s_mutex);
    // Pending changes of this file go to disk before load() reads it, otherwise the new handle
    // would start with old tags.
    for (auto& other : s_handles) {
        if (other.second->dirty && other.second->path == canonical)
            flush(other.second.get());
    }
    auto h = std::make_unique<Handle>();
    h->path = canonical;
    load(h.get());
    if (s_nextHandle <= 0)
        s_nextHandle = 1;
    const int id = s_nextHandle++;
    s_handles.emplace(id, std::move(h));
    return id;
}

void freeID3Info(int handle)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    const auto it = s_handles.find(handle);
    if (it == s_handles.end())
        return;
    // Writes pending changes while the handle still exists. The erase then destroys the buffers
    // behind its text and artwork pointers.
    flush(it->second.get());
    s_handles.erase(it);
}

const char* gettitle(int h) { return getText(h, FTitle); }
const char* getalbum(int h) { return getText(h, FAlbum); }
const char* getartist(int h) { return getText(h, FArtist); }
const char* getgenre(int h) { return getText(h, FGenre); }
const char* getalbumartist(int h) { return getText(h, FAlbumArtist); }
const char* getgrouping(int h) { return getText(h, FGrouping); }
const char* getcomposer(int h) { return getText(h, FComposer); }
const char* getcomments(int h) { return getText(h, FComments); }
const char* getsortName(int h) { return getText(h, FSortName); }
const char* getsortArtist(int h) { return getText(h, FSortArtist); }
const char* getsortAlbum(int h) { return getText(h, FSortAlbum); }
const char* getsortAlbumArtist(int h) { return getText(h, FSortAlbumArtist); }
const char* getsortComposer(int h) { return getText(h, FSortComposer); }
const char* getlyrics(int h) { return getText(h, FLyrics); }
const char* getFileKind(int h) { return getText(h, FFileKind); }
const char* getVideoFormat(int h) { return getText(h, FVideoFormat); }
const char* getchannel(int h) { return getText(h, FChannel); }
const char* getID3Version(int h) { return getText(h, FID3Version); }
const char* getencodedwith(int h) { return getText(h, FEncodedWith); }

int getyear(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.year; });
}
int gettrack_nr(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.trackNumber; });
}
int gettracks(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.trackCount; });
}
int getcdnr(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.discNumber; });
}
int getcds(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.discCount; });
}
int getbpm(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.bpm; });
}
int getcompilation(int h)
{
    return getInt(h, [](Handle* x) { return x->tags.compilation ? 1 : 0; });
}
int getDuration(int h)
{
    return getInt(h, [](Handle* x) { return x->facts.durationMs; });
}
int getaduio_or_video(int h)
{
    // 1 for a file with video, 0 for audio only, 2 for neither. An unknown handle also gives 0,
    // from getInt.
    return getInt(h, [](Handle* x) { return x->facts.hasVideo ? 1 : x->facts.hasAudio ? 0 : 2; });
}
int getAudioBitRate(int h)
{
    return getInt(h, [](Handle* x) { return x->facts.audioBitRate; });
}
int getSampleRate(int h)
{
    return getInt(h, [](Handle* x) { return x->facts.sampleRate; });
}
int getVideoBitRate(int h)
{
    return getInt(h, [](Handle* x) { return x->facts.videoBitRate; });
}
int getFrameWith(int h)
{
    return getInt(h, [](Handle* x) { return x->facts.width; });
}
int getFrameHight(int h)
{
    return getInt(h, [](Handle* x) { return x->facts.height; });
}

// Size at the last load or write through this handle; a change still pending is not counted.
long long getfilesize(int handle)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    return h ? h->size : 0;
}

// The handle owns the buffer, which holds width * height * 3 bytes: 203520 for a 212 x 320
// picture. It lasts until the handle reloads or is freed.
unsigned char* getartworkbuf(int handle)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    if (!h)
        return nullptr;
    decodeArtwork(h);
    return h->pixels.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(h->pixels.data());
}

int getartworkwidth(int handle)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    if (!h)
        return 0;
    decodeArtwork(h);
    // Tests pixels rather than the stored width, because load() clears the pixels but leaves the
    // old width and height in place.
    return h->pixels.isEmpty() ? 0 : h->artworkWidth;
}

int getartworkheight(int handle)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    if (!h)
        return 0;
    decodeArtwork(h);
    return h->pixels.isEmpty() ? 0 : h->artworkHeight;
}

int settitle(int h, const char* v) { return setText(h, FTitle, v); }
int setartist(int h, const char* v) { return setText(h, FArtist, v); }
int setalbumartist(int h, const char* v) { return setText(h, FAlbumArtist, v); }
int setalbum(int h, const char* v) { return setText(h, FAlbum, v); }
int setgrouping(int h, const char* v) { return setText(h, FGrouping, v); }
int setcomposer(int h, const char* v) { return setText(h, FComposer, v); }
int setcomments(int h, const char* v) { return setText(h, FComments, v); }
int setgenre(int h, const char* v) { return setText(h, FGenre, v); }
int setyear(int h, int v) { return setInt(h, &TagData::year, v); }
int settrack_nr(int h, int v) { return setInt(h, &TagData::trackNumber, v); }
int settracks(int h, int v) { return setInt(h, &TagData::trackCount, v); }
int setcdnr(int h, int v) { return setInt(h, &TagData::discNumber, v); }
int setcds(int h, int v) { return setInt(h, &TagData::discCount, v); }
int setbpm(int h, int v) { return setInt(h, &TagData::bpm, v); }
int setsortName(int h, const char* v) { return setText(h, FSortName, v); }
int setsortArtist(int h, const char* v) { return setText(h, FSortArtist, v); }
int setsortAlbum(int h, const char* v) { return setText(h, FSortAlbum, v); }
int setsortAlbumArtist(int h, const char* v) { return setText(h, FSortAlbumArtist, v); }
int setsortComposer(int h, const char* v) { return setText(h, FSortComposer, v); }
int setlyrics(int h, const char* v) { return setText(h, FLyrics, v); }

int setcompilation(int handle, bool value)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    Handle* h = current(handle);
    if (!h)
        return 1;
    if (h->tags.compilation == value)
        return 0;
    h->tags.compilation = value;
    return markChanged(h);
}
