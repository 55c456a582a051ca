/*
 * Turns a list of restore items back into the three stores of a device. The old stores are read
 * first for photos, lists and ids, then listed items whose files are present become entries, and a
 * room check comes before anything is written. Ids are settled in two passes, first those that can
 * be kept and then fresh ones, because the lists refer to items by id. The stores are written
 * under pending names and renamed while the device's mutex is held, and the device reloads before
 * the mutex is released.
 */
#include "RepairBuilder.h"
#include "TagFile.h"

#include "DeviceFolder.h"
#include "MediaStore.h"
#include "RepairProgress.h"
#include "RestoreRecords.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "SimEnvironment.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <climits>
#include <fcntl.h>

namespace RepairBuilder {

namespace {

// Compared with a lower-cased suffix, so new entries must be in lower case; IMG.JPG then matches
// jpg.
const QStringList kPhotoSuffixes = {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                    QStringLiteral("heic"), QStringLiteral("gif"),  QStringLiteral("bmp"),
                                    QStringLiteral("tif"),  QStringLiteral("tiff")};

// Where the new stores are written until all of them are complete: hidden names beside
// the stores, which no reader of the device and no walk of its media folders takes.
QString pendingName(const QString& rel)
{
    // A name b in folder A becomes A/.b.repair. It stays in the same folder because the final step
    // is a rename within one folder.
    QString folder, name;
    DeviceFolder::split(rel, &folder, &name);
    return folder + QStringLiteral("/.") + name + QStringLiteral(".repair");
}

// The range is half open: kCategoryIdBase + 63 is reserved, kCategoryIdBase + 64 is free again.
bool isReservedId(qint64 id) { return id >= kCategoryIdBase && id < kCategoryIdBase + 64; }

int nonNegative(int v) { return qMax(0, v); }

// The photos of a device whose device database is lost: every picture file of its photo
// folders, named after the file, in the order of their times.
QList<PhotoRecord> photosOnDisk(const DeviceFolder& dir)
{
    QList<PhotoRecord> photos;
    if (!dir.isRealFolder(QStringLiteral("Photos")))
        return photos;
    const QString base = dir.absolute(QStringLiteral("Photos"));
    QDirIterator walk(base, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        const QFileInfo info = walk.fileInfo();
        // The + 1 skips the slash after the base, so with base /d/Photos the file
        // /d/Photos/a/b.jpg becomes Photos/a/b.jpg.
        const QString rel = QStringLiteral("Photos/") + info.filePath().mid(base.size() + 1);
        // Three slashes are the limit: Photos/a/b/c.jpg is taken, Photos/a/b/c/d.jpg is not. A
        // file without a suffix fails the last test.
        if (info.fileName().startsWith(QLatin1Char('.')) || rel.count(QLatin1Char('/')) > 3
            || !SafePath::isPlainRelative(rel) || !kPhotoSuffixes.contains(info.suffix().toLower()))
            continue;
        struct stat st
        {};
        if (dir.kindOf(rel, &st) != DeviceFolder::Regular || st.st_size <= 0)
            continue;
        PhotoRecord p;
        p.path = rel;
        p.name = info.completeBaseName();
        p.fileSize = qint64(st.st_size);
        // Milliseconds since the epoch: 12 seconds and 345000000 nanoseconds give 12345.
        p.orderKey = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        photos.append(p);
    }
    // The sort is stable, so pictures with the same time stay in the order the walk found them.
    std::stable_sort(photos.begin(), photos.end(),
                     [](const PhotoRecord& a, const PhotoRecord& b) { return a.orderKey < b.orderKey; });
    return photos;
}

// Writes the texts and numbers of after that differ from before into the file; the
// file's new size, or -1 when nothing was written (unchanged, untaggable or refused).
qint64 writeEditedTags(const DeviceFolder& dir, const TrackRecord& before, const TrackRecord& after)
{
    const TrackText edited[] = {TrackText::Title,    TrackText::Artist,      TrackText::Album,    TrackText::Genre,
                                TrackText::Composer, TrackText::AlbumArtist, TrackText::Comments, TrackText::Grouping};
    // An item with no edits must return before the file is opened, so an untouched file is neither
    // parsed nor rewritten.
    bool changed = before.year != after.year || before.bpm != after.bpm || before.discCount != after.discCount
                   || before.discNumber != after.discNumber || before.trackCount != after.trackCount
                   || before.trackNumber != after.trackNumber;
    for (TrackText which : edited)
        changed = changed || before.text(which) != after.text(which);
    if (!changed)
        return -1;
    const QString path = after.path();
    QString folder, name;
    DeviceFolder::split(path, &folder, &name);
    TagData tags;
    {
        // The inner block ends the life of the read descriptor before the file is written below.
        const UniqueFd file = dir.openFile(path, O_RDONLY);
        if (!file.isValid() || !TagFile::read(file.get(), name, &tags))
            return -1;
    }
    // The edits are laid over the tags just read, so members not set here, such as lyrics and sort
    // names, keep the values from the file.
    tags.title = after.text(TrackText::Title);
    tags.artist = after.text(TrackText::Artist);
    tags.album = after.text(TrackText::Album);
    tags.genre = after.text(TrackText::Genre);
    tags.composer = after.text(TrackText::Composer);
    tags.albumArtist = after.text(TrackText::AlbumArtist);
    tags.comments = after.text(TrackText::Comments);
    tags.grouping = after.text(TrackText::Grouping);
    tags.year = after.year;
    tags.bpm = after.bpm;
    tags.discCount = after.discCount;
    tags.discNumber = after.discNumber;
    tags.trackCount = after.trackCount;
    tags.trackNumber = after.trackNumber;
    const UniqueFd folderFd = dir.openFolder(folder);
    if (!folderFd.isValid()
        || TagFile::writeInFolder(folderFd.get(), name, tags, TagFile::KeepArtwork, true) != TagFile::Written)
        return -1;
    // New tags can change the length of the file, so the size is taken again for the databases and
    // the catalogue.
    return dir.regularFileSize(path);
}

void removePending(const DeviceFolder& dir, const QStringList& pending)
{
    for (const QString& rel : pending)
        dir.removeEntry(rel);
}

} // namespace

// Builds the names with pendingName, as rebuild does, so the two cannot drift apart. Whatever kind
// of entry stands under such a name is removed, not just regular files.
void removeStalePending(const DeviceFolder& folder)
{
    for (const QString& rel :
         {MediaStore::deviceDatabaseFile(), MediaStore::itunesDatabaseFile(), MediaStore::catalogueFile()}) {
        if (folder.kindOf(pendingName(rel)) != DeviceFolder::Missing)
            folder.removeEntry(pendingName(rel));
    }
}

qint64 storeBytesNeeded(int tracks, qint64 textBytes, int photos)
{
    // Each store holds every item once (the device database with its index pages), and
    // the three are written before the old ones go.
    return 3 * (qint64(tracks) * 512 + textBytes + qint64(photos) * 256) + 256 * 1024;
}

// Returns 1 only after the stores are in place and the device has been reloaded. The list stays
// the caller's, but its records are used by pointer until the tracks are built, so it must not be
// freed while this runs.
int rebuild(SimDevice* device, RestoreItemList* list, RestoreProgressCallback callback, void* context)
{
    if (!device || !device->isAlive())
        return 0;
    const DeviceFolder& dir = device->dir();
    RepairProgress progress(callback, context);

    // What the old stores still tell: photos, albums and user lists, and the ids of items.
    MediaLibraryData oldDevice, oldITunes;
    // Any result other than 1 counts as unreadable. The two flags decide below where photos and
    // lists come from.
    const bool deviceReadable = MediaStore::readDeviceDatabase(dir, &oldDevice) == 1;
    const bool itunesReadable = MediaStore::readITunesDatabase(dir, &oldITunes) == 1;

    // The listed items whose files are on the device, each path once.
    struct Entry
    {
        RestoreRecord* record;
        qint64 size;
    };
    QList<Entry> entries;
    QSet<QString> paths;
    qint64 textBytes = 0;
    for (RestoreItemList* node = list; node; node = node->next) {
        RestoreRecord* r = RestoreRecords::find(node->item);
        if (!r)
            continue;
        const QString rel = RestoreRecords::text(r->devicePath);
        // The path must be plain, lie under Media/ and be new. When two nodes name the same file,
        // the first usable one wins.
        if (!SafePath::isPlainRelative(rel) || !rel.startsWith(QLatin1String("Media/")) || paths.contains(rel))
            continue;
        struct stat st
        {};
        if (dir.kindOf(rel, &st) != DeviceFolder::Regular || st.st_size <= 0)
            continue;
        paths.insert(rel);
        entries.append({r, qint64(st.st_size)});
        // Counts UTF-8 bytes, not characters, and feeds the size estimate below. Fields that are
        // null add nothing.
        for (const char* s : {r->title, r->artist, r->album, r->genre, r->composer, r->albumArtist, r->comments,
                              r->grouping, r->devicePath}) {
            if (s)
                textBytes += qint64(qstrlen(s));
        }
    }
    // Files of a device that left during the loop would look missing, and going on would build
    // stores that lack them.
    if (!device->isAlive())
        return 0;

    QList<PhotoRecord> photos;
    if (deviceReadable) {
        // Photo rows whose file is gone are dropped here. The iTunes database is not asked for
        // photos; without a device database the folders are walked instead.
        for (const PhotoRecord& p : std::as_const(oldDevice.photos)) {
            if (SafePath::isPlainRelative(p.path) && dir.kindOf(p.path) == DeviceFolder::Regular)
                photos.append(p);
        }
    } else {
        photos = photosOnDisk(dir);
    }

    // Room for the new stores, on the computer's disk that holds them while they are made
    // and on the device.
    {
        // For 1000 tracks, 100000 text bytes and 200 photos the sum is 512000 + 100000 + 51200 =
        // 663200; three times that plus 262144 gives 2251744 bytes.
        const qint64 needed = storeBytesNeeded(int(entries.size()), textBytes, int(photos.size()));
        const QStorageInfo disk(dir.path());
        qint64 media = 0;
        for (const Entry& e : std::as_const(entries))
            media += e.size;
        for (const PhotoRecord& p : std::as_const(photos))
            media += p.fileSize;
        // Free room is worked out, not measured: the capacity, scaled by 1024 to bytes, less the
        // listed media and the photos. Other files on the device are not counted.
        const qint64 deviceFree = qint64(device->totalCapacity() * 1024.0) - media;
        if ((disk.isValid() && disk.bytesAvailable() < needed) || deviceFree < needed) {
            progress.step(14, QStringLiteral("Local disk do not enough free space for repair."));
            SimEnvironment::log(QStringLiteral("repair of %1: not enough room for the new databases").arg(dir.path()));
            return 0;
        }
    }

    progress.step(9);
    // Ids: an item keeps the id its database row had (lists refer to it); items new to the
    // databases, and ids taken twice, get fresh ones.
    QSet<qint64> taken;
    // Photos and lists claim their ids before the tracks do, so a track that shares an id with one
    // of them is the one that gets a new id.
    for (const PhotoRecord& p : std::as_const(photos))
        taken.insert(p.id);
    // Lists come from the device database if it was readable, else from the iTunes database, else
    // there are none. The conditional yields a temporary list, whose life this reference extends
    // to the end of the function.
    const QList<PlaylistRecord>& oldLists =
            deviceReadable ? oldDevice.playlists : (itunesReadable ? oldITunes.playlists : QList<PlaylistRecord>());
    for (const PlaylistRecord& p : oldLists)
        taken.insert(p.id);
    MediaLibraryData fresh;
    fresh.tracks.reserve(entries.size());
    QList<int> needIds;
    for (const Entry& e : std::as_const(entries)) {
        RestoreRecord* r = e.record;
        // Starting from the stored record keeps what the caller's fields do not carry, such as the
        // stream facts and the sort names.
        TrackRecord t = r->stored;
        QString texts[TrackTexts::Count];
        // The texts object is built from a full array, so all slots are copied first and then the
        // nine the caller can see are replaced.
        for (int i = 0; i < TrackTexts::Count; ++i)
            texts[i] = t.texts.text(TrackText(i));
        texts[int(TrackText::Path)] = RestoreRecords::text(r->devicePath);
        texts[int(TrackText::Title)] = RestoreRecords::text(r->title);
        texts[int(TrackText::Artist)] = RestoreRecords::text(r->artist);
        texts[int(TrackText::Album)] = RestoreRecords::text(r->album);
        texts[int(TrackText::Genre)] = RestoreRecords::text(r->genre);
        texts[int(TrackText::Composer)] = RestoreRecords::text(r->composer);
        texts[int(TrackText::AlbumArtist)] = RestoreRecords::text(r->albumArtist);
        texts[int(TrackText::Comments)] = RestoreRecords::text(r->comments);
        texts[int(TrackText::Grouping)] = RestoreRecords::text(r->grouping);
        t.texts = TrackTexts(texts);
        t.year = nonNegative(r->year);
        t.bpm = nonNegative(r->bpm);
        t.discCount = nonNegative(r->discCount);
        t.discNumber = nonNegative(r->discNumber);
        t.trackCount = nonNegative(r->trackCount);
        t.trackNumber = nonNegative(r->trackNumber);
        // The record's duration is wider than the track's int, so it is clamped: -5 becomes 0 and
        // 3000000000 becomes 2147483647.
        t.durationMs = int(qBound<long long>(0LL, r->durationMs, (long long)INT_MAX));
        t.fileSize = e.size;
        // Tags edited before the rebuild go into the file too, so the file and the
        // databases tell the same.
        const qint64 written = writeEditedTags(dir, r->stored, t);
        // With -1 the size measured while the entries were gathered stays in force.
        if (written > 0)
            t.fileSize = written;
        t.mediaKind = qBound(1, r->mediaKind, 12);
        if (t.dateModified == 0)
            t.dateModified = QDateTime::currentSecsSinceEpoch();
        // The first track with an id keeps it and a second one is marked for a new id. Fresh ids
        // wait until the loop is over, because one given out now could be the id of a later track.
        if (!MediaStore::isValidId(t.id) || isReservedId(t.id) || taken.contains(t.id)) {
            t.id = 0;
            needIds.append(int(fresh.tracks.size()));
        } else {
            taken.insert(t.id);
        }
        fresh.tracks.append(std::move(t));
        progress.item(10, texts[int(TrackText::Title)]);
    }
    // Counting goes on from the highest id in use: if that is 5000, the first fresh id is 5001
    // unless reserved. With smaller ids only, the first is 0x1001.
    qint64 nextId = 0x1000;
    for (const qint64 id : std::as_const(taken))
        nextId = qMax(nextId, id);
    // Each id handed out is also put into the taken set, so tracks and photos draw from one
    // sequence without meeting.
    const auto freshId = [&]() {
        do
            ++nextId;
        while (isReservedId(nextId) || taken.contains(nextId));
        taken.insert(nextId);
        return nextId;
    };
    for (const int i : std::as_const(needIds))
        fresh.tracks[i].id = freshId();
    // Must run before the photo ids are collected below, or the lists would be checked against
    // outdated ids.
    for (PhotoRecord& p : photos) {
        if (!MediaStore::isValidId(p.id) || isReservedId(p.id))
            p.id = freshId();
    }

    // The user lists and albums keep the items that survived, in their order.
    QSet<qint64> trackIds, photoIds;
    for (const TrackRecord& t : std::as_const(fresh.tracks))
        trackIds.insert(t.id);
    for (const PhotoRecord& p : std::as_const(photos))
        photoIds.insert(p.id);
    for (PlaylistRecord p : oldLists) {
        // Kind 3 lists hold photo ids and kind 16 lists hold track ids. Lists of other kinds are
        // not carried over.
        if (p.kind != 16 && p.kind != 3)
            continue;
        const QSet<qint64>& alive = p.kind == 3 ? photoIds : trackIds;
        QList<qint64> kept;
        // Order is kept: items 7, 9, 8 with 9 gone become 7, 8. A list that loses all its items is
        // still written, empty.
        for (const qint64 id : std::as_const(p.items)) {
            if (alive.contains(id))
                kept.append(id);
        }
        p.items = kept;
        fresh.playlists.append(p);
    }
    fresh.photos = photos;
    // Maps relative path to size. It is filled after the tag edits, so track sizes are those of
    // the rewritten files.
    QHash<QString, qint64> catalogue;
    for (const TrackRecord& t : std::as_const(fresh.tracks))
        catalogue.insert(t.path(), t.fileSize);
    for (const PhotoRecord& p : std::as_const(photos))
        catalogue.insert(p.path, p.fileSize);
    progress.step(11);

    // Every store is written whole under its pending name, then all are put in place.
    progress.step(12);
    const QString deviceDb = MediaStore::deviceDatabaseFile(), itunesDb = MediaStore::itunesDatabaseFile(),
                  catalogueRel = MediaStore::catalogueFile();
    // The order matters: index 0 is the device database, 1 the iTunes database and 2 the catalogue
    // in the calls below.
    const QStringList pending = {pendingName(deviceDb), pendingName(itunesDb), pendingName(catalogueRel)};
    removePending(dir, pending);
    // The chain stops at the first store that fails, and the old stores have not been touched at
    // this point.
    const bool written = MediaStore::writeDeviceDatabase(dir, fresh, pending[0])
                         && MediaStore::writeITunesDatabase(dir, fresh, pending[1])
                         && MediaStore::writeCatalogue(dir, catalogue, pending[2]);
    if (!written || !device->isAlive()) {
        removePending(dir, pending);
        SimEnvironment::log(QStringLiteral("repair of %1: the new databases could not be written").arg(dir.path()));
        return 0;
    }
    {
        // No commit of the device runs while the stores change places and are read again.
        QMutexLocker lock(&device->mutex());
        // The device database is renamed last, so a new one is in place only when the new
        // catalogue and iTunes database already are.
        bool placed = device->isAlive() && dir.renameWithinFolder(pending[2], catalogueRel)
                      && dir.renameWithinFolder(pending[1], itunesDb) && dir.renameWithinFolder(pending[0], deviceDb);
        if (!placed) {
            removePending(dir, pending);
            return 0;
        }
        // Reloading under the same lock keeps other holders of the mutex from working with the old
        // contents after the files have changed.
        device->reload(nullptr);
    }
    progress.step(13);
    SimEnvironment::log(QStringLiteral("repair of %1: %2 items, %3 photos")
                                .arg(dir.path())
                                .arg(fresh.tracks.size())
                                .arg(photos.size()));
    return 1;
}

} // namespace RepairBuilder
