/*
 * Finds the items of a device from three sources and hands them out as a linked list. The device
 * database is read first, then the iTunes database, then the media folder is walked; a shared path
 * index merges what they tell into one record per path. Files without a device database row then
 * have their tags and stream facts read by a few threads, which must all finish before the records
 * are published to the caller's fields. If the device has left by then, the records are destroyed
 * and no list is returned.
 */
#include "RepairScanner.h"

#include "DeviceFolder.h"
#include "MediaProbe.h"
#include "MediaStore.h"
#include "RepairProgress.h"
#include "RestoreRecords.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "TagFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <vector>

namespace RepairScanner {

namespace {

// The media folder is walked this deep (Media/Fnn/name is two) and no further.
constexpr int kMaxDepth = 4;
// More files than this in the media folders are not looked at.
constexpr int kMaxFiles = 1000000;

QString displayName(const TrackRecord& t)
{
    const QString title = t.text(TrackText::Title);
    return title.isEmpty() ? QFileInfo(t.path()).fileName() : title;
}

// A file the library keeps beside the media (the catalogue, temporary and hidden files).
bool isMediaFileName(const QString& rel)
{
    // Only the last part of the path is tested for a leading dot or the .tmp ending, not the
    // folders above it.
    const QString name = rel.section(QLatin1Char('/'), -1);
    return !name.startsWith(QLatin1Char('.')) && rel != MediaStore::catalogueFile()
           && !name.endsWith(QLatin1String(".tmp"));
}

// What a file's tags and stream facts say, for the fields its stored record lacks.
// Texts the record holds already (from the iTunes database) are kept.
void fillFromFile(TrackRecord* t, const TagData* tags, const StreamFacts& facts, bool fromITunes)
{
    QString texts[TrackTexts::Count];
    for (int i = 0; i < TrackTexts::Count; ++i)
        texts[i] = t->texts.text(TrackText(i));
    // Fills a slot only while it is empty, so the order of calls is the order of preference:
    // stored text, then tag, then the fallbacks made from the file name and the stream.
    const auto put = [&](TrackText which, const QString& value) {
        QString& slot = texts[int(which)];
        if (slot.isEmpty())
            slot = value;
    };
    if (tags) {
        put(TrackText::Title, tags->title);
        put(TrackText::Artist, tags->artist);
        put(TrackText::Album, tags->album);
        put(TrackText::Genre, tags->genre);
        put(TrackText::Composer, tags->composer);
        put(TrackText::AlbumArtist, tags->albumArtist);
        put(TrackText::Grouping, tags->grouping);
        put(TrackText::Comments, tags->comments);
        put(TrackText::SortName, tags->sortName);
        put(TrackText::SortArtist, tags->sortArtist);
        put(TrackText::SortAlbum, tags->sortAlbum);
        put(TrackText::SortAlbumArtist, tags->sortAlbumArtist);
        put(TrackText::SortComposer, tags->sortComposer);
        put(TrackText::Lyrics, tags->lyrics);
        put(TrackText::EncodedWith, tags->encodedWith);
        put(TrackText::Id3Version, tags->id3Version);
        // Numbers have no test for emptiness as texts do: when the tags could be read, they
        // replace those of the record.
        t->year = tags->year;
        t->trackNumber = tags->trackNumber;
        t->trackCount = tags->trackCount;
        t->discNumber = tags->discNumber;
        t->discCount = tags->discCount;
        t->bpm = tags->bpm;
        t->compilation = tags->compilation ? 1 : 0;
    }
    const QString rel = texts[int(TrackText::Path)];
    // Has to come after the tag title. An untitled Media/F00/Song.mp3 gets the title Song.
    put(TrackText::Title, QFileInfo(rel).completeBaseName());
    put(TrackText::Format, facts.hasVideo ? facts.videoCodec.toUpper() : facts.audioCodec.toUpper());
    // Six channels give "6 channels"; with none known the value is empty and the slot stays as it
    // was.
    put(TrackText::Channels, facts.channels == 1   ? QStringLiteral("Mono")
                             : facts.channels == 2 ? QStringLiteral("Stereo")
                             : facts.channels > 2  ? QStringLiteral("%1 channels").arg(facts.channels)
                                                   : QString());
    const QString ext = QFileInfo(rel).suffix().toUpper();
    put(TrackText::KindText, ext.isEmpty() ? QStringLiteral("File") : QStringLiteral("%1 file").arg(ext));
    t->texts = TrackTexts(texts);
    if (t->durationMs <= 0)
        t->durationMs = facts.durationMs;
    t->sampleRate = facts.sampleRate;
    t->audioBitRate = facts.audioBitRate;
    t->videoBitRate = facts.videoBitRate;
    t->width = facts.width;
    t->height = facts.height;
    // 1 stands for a file with video, 0 for one with audio only, 2 for one with neither.
    t->mediaClass = facts.hasVideo ? 1 : (facts.hasAudio ? 0 : 2);
    // An iTunes row has its own kind, which is kept; other items get theirs from the path and the
    // stream facts.
    if (!fromITunes)
        t->mediaKind = SimDevice::mediaKindForFile(rel, facts, 0, 0);
}

// What is known of one item while the sources are merged. The record belongs to the scan until a
// list node takes it over, or is destroyed if the device leaves.
struct Found
{
    RestoreRecord* record = nullptr;
    bool fromDevice = false;
    bool fromITunes = false;
    bool onDisk = false;
};

} // namespace

// Copies the stored track into the plain C fields that the caller reads and edits. The stored
// track itself stays unchanged, which is how the rebuild can later tell what was edited.
void publish(RestoreRecord* r)
{
    const TrackRecord& t = r->stored;
    const auto set = [](char** field, const TrackRecord& t, TrackText which) {
        const QByteArrayView utf8 = t.texts.utf8(which);
        // An empty text is published as null, not as an empty string. The byte array supplies the
        // terminating zero that a view does not promise.
        RestoreRecords::setString(field, utf8.isEmpty() ? nullptr : utf8.toByteArray().constData());
    };
    set(&r->devicePath, t, TrackText::Path);
    set(&r->title, t, TrackText::Title);
    set(&r->artist, t, TrackText::Artist);
    set(&r->album, t, TrackText::Album);
    set(&r->genre, t, TrackText::Genre);
    set(&r->composer, t, TrackText::Composer);
    set(&r->albumArtist, t, TrackText::AlbumArtist);
    set(&r->comments, t, TrackText::Comments);
    set(&r->grouping, t, TrackText::Grouping);
    r->durationMs = t.durationMs;
    r->year = t.year;
    r->bpm = t.bpm;
    r->discCount = t.discCount;
    r->discNumber = t.discNumber;
    r->trackCount = t.trackCount;
    r->trackNumber = t.trackNumber;
    r->mediaKind = qBound(1, t.mediaKind, 12);
    // Audio books are marked by their source kind; every other item carries its media kind.
    r->sourceKind = r->mediaKind == MediaKindAudioBook ? 8 : 1;
    r->subKind = r->mediaKind == MediaKindAudioBook ? 0 : r->mediaKind;
}

// The returned list is the caller's to free with freeRestoreItemList. Null means there is no
// device, it left during the scan, or no item was found.
RestoreItemList* scan(SimDevice* device, RestoreProgressCallback callback, void* context)
{
    if (!device || !device->isAlive())
        return nullptr;
    const DeviceFolder& dir = device->dir();
    RepairProgress progress(callback, context);
    QList<Found> found;
    // Holds positions, not pointers, because the list of found items grows and its elements may
    // move.
    QHash<QString, int> byPath;
    // The returned reference holds only until the next item is added, so callers use it at once.
    const auto add = [&](const TrackRecord& t) -> Found& {
        auto* r = RestoreRecords::create();
        r->stored = t;
        byPath.insert(t.path(), int(found.size()));
        Found f;
        f.record = r;
        found.append(f);
        return found.last();
    };

    // The device database, when it can be read.
    progress.step(0);
    {
        MediaLibraryData data;
        if (MediaStore::readDeviceDatabase(dir, &data) == 1) {
            for (const TrackRecord& t : std::as_const(data.tracks)) {
                // A path seen twice in the database keeps its first row.
                if (!SafePath::isPlainRelative(t.texts.utf8(TrackText::Path)) || byPath.contains(t.path()))
                    continue;
                add(t).fromDevice = true;
                progress.item(1, displayName(t));
            }
        }
    }
    progress.step(2);

    // The iTunes database.
    progress.step(3);
    {
        MediaLibraryData data;
        if (MediaStore::readITunesDatabase(dir, &data) == 1) {
            for (const TrackRecord& t : std::as_const(data.tracks)) {
                if (!SafePath::isPlainRelative(t.texts.utf8(TrackText::Path)))
                    continue;
                const auto it = byPath.constFind(t.path());
                if (it != byPath.constEnd()) {
                    // The device database row wins; the iTunes row adds only the mark that it
                    // exists.
                    found[*it].fromITunes = true;
                } else {
                    add(t).fromITunes = true;
                }
                progress.item(4, displayName(t));
            }
        }
    }
    progress.step(5);

    // The media folders: every regular file the library keeps there, reached without links.
    progress.step(6);
    QList<int> toRead; // items whose file tells what the databases do not
    if (dir.isRealFolder(QStringLiteral("Media"))) {
        const QString base = dir.absolute(QStringLiteral("Media"));
        QDirIterator walk(base, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDirIterator::Subdirectories);
        int files = 0;
        // The limit counts the files accepted below, not the entries walked past.
        while (walk.hasNext() && files < kMaxFiles) {
            walk.next();
            const QFileInfo info = walk.fileInfo();
            if (info.isDir() || info.isSymLink())
                continue;
            const QString rel = QStringLiteral("Media/") + info.filePath().mid(base.size() + 1);
            // Four slashes are the limit: Media/a/b/c/d.mp3 is taken, one folder deeper is not.
            if (rel.count(QLatin1Char('/')) > kMaxDepth || !SafePath::isPlainRelative(rel) || !isMediaFileName(rel))
                continue;
            struct stat st
            {};
            if (dir.kindOf(rel, &st) != DeviceFolder::Regular || st.st_size <= 0)
                continue;
            ++files;
            auto it = byPath.constFind(rel);
            int index = 0;
            // A file no database knows starts with a record that holds only its path; the threads
            // below fill in the rest.
            if (it == byPath.constEnd()) {
                TrackRecord t;
                QString texts[TrackTexts::Count];
                texts[int(TrackText::Path)] = rel;
                t.texts = TrackTexts(texts);
                add(t);
                index = int(found.size()) - 1;
            } else {
                index = *it;
            }
            Found& f = found[index];
            f.onDisk = true;
            // The size on disk replaces the one the database gave.
            f.record->stored.fileSize = qint64(st.st_size);
            // Rows from the device database are taken as complete, so only items known from iTunes
            // or from the disk alone are read.
            if (!f.fromDevice)
                toRead.append(index);
            progress.item(7, QFileInfo(rel).fileName());
        }
    }
    // Tags and stream facts of the files no device database row describes, read on a few
    // threads (each file is only opened for reading).
    {
        // The counter hands each position to one worker, so no two threads write the same record.
        // The list of found items must not grow while they run.
        std::atomic<int> next{0};
        const int threads = qBound(1, QThread::idealThreadCount(), 4);
        std::vector<std::thread> workers;
        for (int w = 0; w < threads; ++w) {
            workers.emplace_back([&] {
                for (int i = next++; i < toRead.size(); i = next++) {
                    Found& f = found[toRead[i]];
                    TrackRecord& t = f.record->stored;
                    const QString rel = t.path();
                    const UniqueFd file = dir.openFile(rel, O_RDONLY);
                    // An item whose file cannot be opened stays in the list with what was known
                    // before.
                    if (!file.isValid())
                        continue;
                    TagData tags;
                    StreamFacts facts;
                    // Stream facts are used even when the tags could not be read; only the tags
                    // are then passed as null.
                    const bool tagged = TagFile::read(file.get(), rel, &tags, &facts);
                    // The artwork is not used in the scan, so its memory is given back before the
                    // record is filled.
                    tags.artwork.clear();
                    fillFromFile(&t, tagged ? &tags : nullptr, facts, f.fromITunes);
                }
            });
        }
        for (std::thread& w : workers)
            w.join();
    }
    progress.step(8);

    // No list node holds the records yet, so they have to be destroyed here or they would leak.
    if (!device->isAlive()) {
        for (const Found& f : std::as_const(found))
            RestoreRecords::destroy(f.record);
        return nullptr;
    }
    RestoreItemList* head = nullptr;
    // Pointing at the last link appends without a special case for the first node, and keeps the
    // order: device rows, iTunes rows, then files found only on disk.
    RestoreItemList** tail = &head;
    for (const Found& f : std::as_const(found)) {
        RestoreRecord* r = f.record;
        // A row without a file is still listed, with size 0 in place of the size its database
        // gave.
        if (!f.onDisk)
            r->stored.fileSize = 0;
        publish(r);
        r->size = f.onDisk ? r->stored.fileSize : 0;
        r->inDeviceDatabase = f.fromDevice ? 1 : 0;
        r->inITunesDatabase = f.fromITunes ? 1 : 0;
        auto* node = new RestoreItemList{r, nullptr};
        *tail = node;
        tail = &node->next;
    }
    return head;
}

} // namespace RepairScanner
