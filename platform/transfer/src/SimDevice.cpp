#include "SimDevice.h"

#include "Library.h"
#include "MediaProbe.h"
#include "MediaStore.h"
#include "PlistReader.h"
#include "RepairBuilder.h"
#include "SafePath.h"
#include "SimEnvironment.h"
#include "SimObjects.h"
#include "TagFile.h"
#include "TextUtil.h"
#include "UniqueFd.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <fcntl.h>
#include <future>
#include <limits>
#include <utility>

namespace {

// Category lists and the media kinds each one shows.
struct Category
{
    int kind;
    const char* name;
    QSet<int> mediaKinds;
};

const QList<Category>& mediaCategories()
{
    static const QList<Category> list = {
            {1, "Music", {MediaKindMusic, MediaKindMusicVideo}},
            {2, "Movies", {MediaKindMovie}},
            {8, "TV Shows", {MediaKindTVShow}},
            {7, "Podcasts", {MediaKindPodcast}},
            {5, "iTunes U", {MediaKindITunesU}},
            {4, "Ringtones", {MediaKindRingtone}},
            {6, "Books", {MediaKindEPub, MediaKindPdf, MediaKindAudioBook}},
            {11, "Voice Memos", {MediaKindVoiceMemo}},
    };
    return list;
}

const QSet<int> kAudioKinds = {MediaKindMusic, MediaKindRingtone, MediaKindITunesU, MediaKindPodcast,
                               MediaKindVoiceMemo};
const QSet<int> kVideoKinds = {MediaKindMovie, MediaKindTVShow, MediaKindMusicVideo};
const QSet<int> kBookKinds = {MediaKindEPub, MediaKindPdf, MediaKindAudioBook};

const QStringList kCameraSuffixes = {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                     QStringLiteral("heic"), QStringLiteral("mov"),  QStringLiteral("mp4"),
                                     QStringLiteral("m4v")};
const QStringList kCameraVideoSuffixes = {QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("m4v")};

// Sums of stored sizes stop at the largest value instead of wrapping around.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

QString randomName(int length)
{
    QString out;
    for (int i = 0; i < length; ++i)
        out += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    return out;
}

// The items as Base objects, stably ordered by their order keys. Each key is read once:
// camera items take theirs from the file's time, which a comparator would ask for again
// at every comparison.
template <typename Base, typename Item>
QList<Base*> orderedByKey(const QList<Item*>& items, bool descending)
{
    QList<QPair<long long, Item*>> keyed;
    keyed.reserve(items.size());
    for (Item* item : items)
        keyed.append(qMakePair(item->orderKey(), item));
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    QList<Base*> out;
    out.reserve(keyed.size());
    for (const auto& k : std::as_const(keyed))
        out.append(k.second);
    return out;
}
} // namespace

SimDevice::SimDevice(const QString& folder)
    : m_dir(folder)
{
    loadConfig();
    Library::registerDevice(this);
}

SimDevice::~SimDevice()
{
    Library::unregisterDevice(this);
    qDeleteAll(m_trackObjects);
    qDeleteAll(m_photoObjects);
    qDeleteAll(m_cameraPhotoObjects);
    qDeleteAll(m_cameraObjects);
    qDeleteAll(m_playlistObjects);
}

bool SimDevice::loadConfig()
{
    DeviceConfig c;
    if (!c.load(m_dir))
        return false;
    QMutexLocker lock(&m_mutex);
    m_config = c;
    return true;
}

DeviceConfig SimDevice::config() const
{
    QMutexLocker lock(&m_mutex);
    return m_config;
}

int SimDevice::transferKBps() const
{
    QMutexLocker lock(&m_mutex);
    return m_config.transferKBps;
}

void SimDevice::setModelCodeOverride(int code)
{
    QMutexLocker lock(&m_mutex);
    m_modelOverride = code;
}

bool SimDevice::ownsObject(const void* object) const
{
    QMutexLocker lock(&m_mutex);
    return object && m_owned.contains(object);
}

QString SimDevice::resolve(const QString& relPath) const { return m_dir.regularFile(relPath); }

void SimDevice::touch()
{
    QMutexLocker lock(&m_mutex);
    ++m_generation;
}

void SimDevice::markTracksDirty()
{
    QMutexLocker lock(&m_mutex);
    m_dirtySqdb = m_dirtyItdb = m_dirtyCatalogue = true;
    ++m_generation;
}

qint64 SimDevice::nextId()
{
    QMutexLocker lock(&m_mutex);
    if (m_lastId < 0x1000)
        m_lastId = 0x1000;
    const auto reserved = [](qint64 id) { return id >= kCategoryIdBase && id < kCategoryIdBase + 64; };
    if (m_lastId < MediaStore::kMaxId) {
        ++m_lastId;
        if (!reserved(m_lastId))
            return m_lastId;
        m_lastId = kCategoryIdBase + 64;
        return m_lastId;
    }
    // The stored ids reached the top of the range: take the first free one instead of
    // running past it, which would reuse the id of an item that exists.
    QSet<qint64> used;
    for (const TrackRecord& t : m_tracks)
        used.insert(t.id);
    for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
        used.insert(it.key());
    for (const PlaylistRecord& p : std::as_const(m_userLists))
        used.insert(p.id);
    for (const QMap<QString, qint64>* files : {&m_cameraRoll, &m_cameraShots}) {
        for (const qint64 id : *files)
            used.insert(id);
    }
    for (qint64 id = 0x1001;; ++id) {
        if (!reserved(id) && !used.contains(id))
            return id;
    }
}

TrackRecord* SimDevice::trackRecord(qint64 id)
{
    Q_ASSERT(m_mutex.isHeldByCurrentThread());
    return m_tracks.find(id);
}

PhotoRecord* SimDevice::photoRecord(qint64 id)
{
    Q_ASSERT(m_mutex.isHeldByCurrentThread());
    auto it = m_photos.find(id);
    return it == m_photos.end() ? nullptr : &it.value();
}

PlaylistRecord* SimDevice::playlistRecord(qint64 id)
{
    Q_ASSERT(m_mutex.isHeldByCurrentThread());
    for (PlaylistRecord& p : m_userLists) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Opening and reloading

void SimDevice::readStoredData(DeviceDBStatus_st* status)
{
    // The JSON stores are checked on a thread of their own while the device database is
    // read. Only their state is needed while the device database is intact; the iTunes
    // database's records are read only to stand in for a device database that is not.
    auto checks = std::async(std::launch::async | std::launch::deferred, [this] {
        return std::make_pair(MediaStore::readITunesDatabase(m_dir, nullptr),
                              MediaStore::readCatalogue(m_dir, nullptr));
    });
    MediaLibraryData use;
    const int sqStatus = MediaStore::readDeviceDatabase(m_dir, &use);
    auto [itStatus, catStatus] = checks.get();
    if (sqStatus != 1) {
        use = MediaLibraryData();
        if (itStatus == 1)
            itStatus = MediaStore::readITunesDatabase(m_dir, &use);
        if (itStatus != 1)
            use = MediaLibraryData();
    }
    if (status) {
        status->itdbStatus = itStatus;
        status->sqdbStatus = sqStatus;
        status->mediadirStatus = catStatus;
    }

    QMutexLocker lock(&m_mutex);
    m_photos.clear();
    m_userLists.clear();
    qint64 maxId = m_lastId;
    for (const TrackRecord& t : std::as_const(use.tracks)) {
        if (!SafePath::isPlainRelative(t.texts.utf8(TrackText::Path)))
            SimEnvironment::log(QStringLiteral("refusing the stored path of track %1").arg(t.id));
        maxId = qMax(maxId, t.id);
    }
    // The records move into the table: there is never a second copy of them.
    m_tracks.assign(std::move(use.tracks));
    for (const PhotoRecord& p : use.photos) {
        m_photos.insert(p.id, p);
        maxId = qMax(maxId, p.id);
    }
    for (const PlaylistRecord& p : use.playlists) {
        if (p.kind != 16 && p.kind != 3)
            continue;
        if (p.id >= kCategoryIdBase && p.id < kCategoryIdBase + 64)
            continue;
        m_userLists.append(p);
        maxId = qMax(maxId, p.id);
    }
    m_lastId = maxId;
    // A missing iTunes database counts as empty and is written at the next commit.
    m_dirtyItdb = itStatus == -1 && sqStatus == 1;
    m_dirtySqdb = false;
    m_dirtyCatalogue = catStatus == -1 && sqStatus == 1;
    scanCamera();
    rebuildPlaylists();
    ++m_generation;
}

void SimDevice::scanCamera()
{
    QMutexLocker lock(&m_mutex);
    // The camera keeps stills and videos side by side in its folders: the stills form
    // the camera roll and the videos the camera shots, whichever folder holds them.
    QMap<QString, qint64> roll, shots;
    for (const QString& rel : {QStringLiteral("DCIM/100CAMERA"), QStringLiteral("DCIM/101SHOTS")}) {
        // A linked camera folder is not the device's; without System, FIFOs and other
        // special files are not listed.
        if (!m_dir.isRealFolder(rel))
            continue;
        QDir dir(m_dir.absolute(rel));
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& fi : files) {
            const QString suffix = fi.suffix().toLower();
            if (!kCameraSuffixes.contains(suffix))
                continue;
            const QString relPath = rel + QLatin1Char('/') + fi.fileName();
            const qint64 known = m_cameraRoll.value(relPath, m_cameraShots.value(relPath, 0));
            (kCameraVideoSuffixes.contains(suffix) ? shots : roll).insert(relPath, known ? known : nextId());
        }
    }
    m_cameraRoll = roll;
    m_cameraShots = shots;
}

bool SimDevice::openOffline(DeviceDBStatus_st* status)
{
    DeviceDBStatus_st local{};
    loadConfig();
    // A repair cut short by the device leaving may have left its new stores unfinished.
    RepairBuilder::removeStalePending(m_dir);
    readStoredData(status ? status : &local);
    const DeviceDBStatus_st& s = status ? *status : local;
    return s.itdbStatus == 1 || s.sqdbStatus == 1 || s.mediadirStatus == 1;
}

bool SimDevice::openDatabase(DeviceDBStatus_st* status, OpenDatabaseProgress progress, void* context)
{
    if (!isAlive())
        return false;
    const DeviceConfig c = config();
    auto report = [&](int type) {
        if (progress)
            progress(type, context);
    };
    if (m_pimLocked.load())
        report(1);
    if (c.iCloudContacts)
        report(2);
    report(4);
    DeviceDBStatus_st local{};
    const bool ok = openOffline(status ? status : &local);
    report(5);
    report(6);
    SimEnvironment::log(QStringLiteral("openDatabase %1: %2")
                                .arg(m_dir.path(), ok ? QStringLiteral("ok") : QStringLiteral("nothing readable")));
    return ok;
}

int SimDevice::reload(int out[3])
{
    if (!isAlive())
        return 1;
    loadConfig();
    readStoredData(nullptr);
    QMutexLocker lock(&m_mutex);
    if (out) {
        out[0] = int(m_tracks.size());
        out[1] = int(m_photos.size() + m_cameraRoll.size() + m_cameraShots.size());
        out[2] = int(m_visibleLists.size());
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Lists

template <typename Interface, typename Object, typename... Args>
Object* SimDevice::keptObject(QHash<qint64, Object*>& cache, qint64 id, const Args&... args)
{
    Object*& o = cache[id];
    if (!o) {
        o = new Object(this, id, args...);
        m_owned.insert(static_cast<Interface*>(o));
    }
    return o;
}

SimTrack* SimDevice::trackObject(qint64 id) { return keptObject<ITrackMetadata>(m_trackObjects, id); }

SimPhoto* SimDevice::photoObject(qint64 id) { return keptObject<IIPodPhoto>(m_photoObjects, id); }

SimPlaylist* SimDevice::playlistObject(qint64 id, int kind)
{
    return keptObject<IIPodPlaylist>(m_playlistObjects, id, kind);
}

void SimDevice::rebuildPlaylists()
{
    QMutexLocker lock(&m_mutex);
    const DeviceConfig& c = m_config;
    QList<SimPlaylist*> lists;
    for (const Category& cat : mediaCategories()) {
        if (cat.kind == 11)
            continue; // voice memos come after the photo lists
        if ((cat.kind == 2 || cat.kind == 8) && !c.video)
            continue;
        if (cat.kind == 4 && !c.ringtones)
            continue;
        if (cat.kind == 6 && !c.books)
            continue;
        lists.append(playlistObject(kCategoryIdBase + cat.kind, cat.kind));
    }
    for (const PlaylistRecord& p : m_userLists) {
        if (p.kind == 16)
            lists.append(playlistObject(p.id, 16));
    }
    const bool photos = c.photoAlbums || c.camera || c.video;
    if (photos) {
        lists.append(playlistObject(kCategoryIdBase + 3, 3)); // the photo library
        for (const PlaylistRecord& p : m_userLists) {
            if (p.kind == 3)
                lists.append(playlistObject(p.id, 3));
        }
    }
    if (c.camera) {
        const bool photoForm = m_featureFlags && m_featureFlags[15];
        lists.append(photoForm ? playlistObject(kCategoryIdBase + 17, 17) : playlistObject(kCategoryIdBase + 9, 9));
        lists.append(playlistObject(kCategoryIdBase + 10, 10));
    }
    if (c.voiceMemos)
        lists.append(playlistObject(kCategoryIdBase + 11, 11));
    if (c.messages)
        lists.append(playlistObject(kCategoryIdBase + 13, 13));
    if (c.contacts) {
        lists.append(playlistObject(kCategoryIdBase + 14, 14));
        lists.append(playlistObject(kCategoryIdBase + 18, 18));
    }
    if (c.callList)
        lists.append(playlistObject(kCategoryIdBase + 15, 15));
    m_visibleLists = lists;
}

int SimDevice::categoryCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_visibleLists.size());
}

ObjectNode* SimDevice::playlists()
{
    if (!isAlive())
        return nullptr;
    QMutexLocker lock(&m_mutex);
    CachedList& cache = m_listCache[qMakePair(static_cast<const void*>(this), 0)];
    if (cache.generation != m_generation) {
        QList<IIPodPlaylist*> objects;
        for (SimPlaylist* p : std::as_const(m_visibleLists))
            objects.append(p);
        cache.head = m_arena.make(objects);
        cache.generation = m_generation;
    }
    return cache.head;
}

ObjectNode* SimDevice::allTracks()
{
    if (!isAlive())
        return nullptr;
    QMutexLocker lock(&m_mutex);
    CachedList& cache = m_listCache[qMakePair(static_cast<const void*>(this), 1)];
    if (cache.generation != m_generation) {
        QList<ITrackMetadata*> objects;
        objects.reserve(m_tracks.size());
        m_trackObjects.reserve(m_tracks.size());
        m_owned.reserve(m_owned.size() + m_tracks.size());
        for (const TrackRecord& t : m_tracks)
            objects.append(trackObject(t.id));
        cache.head = m_arena.make(objects);
        cache.generation = m_generation;
    }
    return cache.head;
}

QList<SimTrack*> SimDevice::tracksOfCategory(int kind)
{
    QList<SimTrack*> out;
    for (const Category& cat : mediaCategories()) {
        if (cat.kind != kind)
            continue;
        for (const TrackRecord& t : m_tracks) {
            if (cat.mediaKinds.contains(t.mediaKind))
                out.append(trackObject(t.id));
        }
    }
    return out;
}

ObjectNode* SimDevice::listOf(SimPlaylist* playlist, int which)
{
    QMutexLocker lock(&m_mutex);
    CachedList& cache = m_listCache[qMakePair(static_cast<const void*>(playlist), which)];
    if (cache.generation == m_generation)
        return cache.head;
    const int kind = playlist->playlistKind();
    const qint64 id = playlist->playlistId();
    ObjectNode* head = nullptr;
    if (which == 0) {
        QList<ITrackMetadata*> objects;
        if (kind == 16) {
            if (const PlaylistRecord* p = playlistRecord(id)) {
                for (qint64 item : p->items) {
                    if (m_tracks.contains(item))
                        objects.append(trackObject(item));
                }
            }
        } else {
            for (SimTrack* t : tracksOfCategory(kind))
                objects.append(t);
        }
        head = m_arena.make(objects);
    } else if (which == 1) {
        QList<SimPhoto*> photos;
        if (kind == 3 && id == kCategoryIdBase + 3) {
            for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
                photos.append(photoObject(it.key()));
        } else if (kind == 3) {
            if (const PlaylistRecord* p = playlistRecord(id)) {
                for (qint64 item : p->items) {
                    if (m_photos.contains(item))
                        photos.append(photoObject(item));
                }
            }
        } else if (kind == 17) {
            for (auto it = m_cameraRoll.cbegin(); it != m_cameraRoll.cend(); ++it)
                photos.append(keptObject<IIPodPhoto>(m_cameraPhotoObjects, it.value(), it.key()));
        }
        head = m_arena.make(orderedByKey<IIPodPhoto>(photos, true));
    } else if (which == 2 && (kind == 9 || kind == 10)) {
        const QMap<QString, qint64>& files = kind == 9 ? m_cameraRoll : m_cameraShots;
        QList<SimCameraItem*> items;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            items.append(keptObject<IIPodCameraItem>(m_cameraObjects, it.value(), it.key()));
        head = m_arena.make(orderedByKey<IIPodCameraItem>(items, false));
    }
    cache.head = head;
    cache.generation = m_generation;
    return head;
}

int SimDevice::itemCountOf(SimPlaylist* playlist)
{
    QMutexLocker lock(&m_mutex);
    const int kind = playlist->playlistKind();
    int which = 0;
    if (kind == 3 || kind == 17)
        which = 1;
    else if (kind == 9 || kind == 10)
        which = 2;
    else if (kind >= 13 && kind != 16 && kind != 17)
        return 0; // personal data: counted by its reader
    int count = 0;
    for (ObjectNode* n = listOf(playlist, which); n; n = n->next)
        ++count;
    return count;
}

QString SimDevice::playlistName(const SimPlaylist* playlist)
{
    QMutexLocker lock(&m_mutex);
    const qint64 id = playlist->playlistId();
    if (const PlaylistRecord* p = playlistRecord(id))
        return p->name;
    switch (playlist->playlistKind()) {
    case 3: return QStringLiteral("Photo Library");
    case 9:
    case 17: return QStringLiteral("Camera Roll");
    case 10: return QStringLiteral("Camera Shots");
    case 13: return QStringLiteral("Messages");
    case 14:
    case 18: return QStringLiteral("Contacts");
    case 15: return QStringLiteral("Call List");
    default: break;
    }
    for (const Category& cat : mediaCategories()) {
        if (cat.kind == playlist->playlistKind())
            return QString::fromLatin1(cat.name);
    }
    return QString();
}

QString SimDevice::albumNameOfPhoto(qint64 photoId)
{
    QMutexLocker lock(&m_mutex);
    for (const PlaylistRecord& p : std::as_const(m_userLists)) {
        if (p.kind == 3 && p.items.contains(photoId))
            return p.name;
    }
    return QStringLiteral("Photo Library");
}

// ---------------------------------------------------------------------------------------
// Playlist edits (each commits at once)

SimPlaylist* SimDevice::userPlaylistFromHandle(IIPodPlaylist* handle)
{
    if (!handle || !ownsObject(handle))
        return nullptr;
    auto* p = static_cast<SimPlaylist*>(handle);
    return playlistRecord(p->playlistId()) ? p : nullptr;
}

QList<qint64> SimDevice::idsFromNodes(ObjectNode* nodes, bool photos)
{
    QList<qint64> ids;
    for (ObjectNode* n = nodes; n; n = n->next) {
        if (!n->object)
            continue;
        if (photos) {
            auto* photo = static_cast<IIPodPhoto*>(n->object);
            if (ownsObject(photo) && !static_cast<SimPhoto*>(photo)->isCameraPicture())
                ids.append(static_cast<SimPhoto*>(photo)->photoId());
        } else {
            auto* track = static_cast<ITrackMetadata*>(n->object);
            if (ownsObject(track))
                ids.append(static_cast<SimTrack*>(track)->trackId());
        }
    }
    return ids;
}

QList<SimPlaylist*> SimDevice::playlistsFromNodes(ObjectNode* nodes, int kind)
{
    QList<SimPlaylist*> out;
    for (ObjectNode* n = nodes; n; n = n->next) {
        SimPlaylist* p = userPlaylistFromHandle(static_cast<IIPodPlaylist*>(n->object));
        if (p && p->playlistKind() == kind)
            out.append(p);
    }
    return out;
}

bool SimDevice::addItemsTo(const QList<qint64>& ids, const QList<SimPlaylist*>& targets, bool photos)
{
    for (SimPlaylist* target : targets) {
        PlaylistRecord* p = playlistRecord(target->playlistId());
        if (!p || p->readOnly)
            return false;
        for (qint64 id : ids) {
            const bool exists = photos ? m_photos.contains(id) : m_tracks.contains(id);
            if (exists && !p->items.contains(id))
                p->items.append(id);
        }
    }
    return true;
}

int SimDevice::createPlaylist(const wchar_t* name, IIPodPlaylist** out, int kind, int)
{
    if (out)
        *out = nullptr;
    const QString text = TextUtil::fromWide(name).trimmed();
    if (!isAlive() || text.isEmpty() || (kind != 16 && kind != 3))
        return 1;
    QMutexLocker lock(&m_mutex);
    if (kind == 3 && !m_config.photoAlbums)
        return 2;
    PlaylistRecord p;
    p.id = nextId();
    p.kind = kind;
    p.name = text;
    m_userLists.append(p);
    rebuildPlaylists();
    markTracksDirty();
    SimPlaylist* object = playlistObject(p.id, kind);
    if (out)
        *out = object;
    return commitAll() ? 0 : 3;
}

int SimDevice::renamePlaylist(IIPodPlaylist* playlist, const wchar_t* name, int)
{
    const QString text = TextUtil::fromWide(name).trimmed();
    QMutexLocker lock(&m_mutex);
    SimPlaylist* p = isAlive() ? userPlaylistFromHandle(playlist) : nullptr;
    if (!p || text.isEmpty())
        return 1;
    PlaylistRecord* record = playlistRecord(p->playlistId());
    if (record->readOnly)
        return 2;
    record->name = text;
    markTracksDirty();
    return commitAll() ? 0 : 3;
}

int SimDevice::deletePlaylist(IIPodPlaylist* playlist, bool withItems)
{
    QMutexLocker lock(&m_mutex);
    SimPlaylist* p = isAlive() ? userPlaylistFromHandle(playlist) : nullptr;
    if (!p)
        return 1;
    const PlaylistRecord record = *playlistRecord(p->playlistId());
    if (record.readOnly)
        return 2;
    for (int i = 0; i < m_userLists.size(); ++i) {
        if (m_userLists[i].id == record.id) {
            m_userLists.removeAt(i);
            break;
        }
    }
    if (withItems) {
        for (qint64 item : record.items) {
            if (record.kind == 3)
                deletePhoto(item, 0);
            else
                deleteTrack(item);
        }
    }
    rebuildPlaylists();
    markTracksDirty();
    return commitAll() ? 0 : 3;
}

int SimDevice::addToLists(ObjectNode* items, ObjectNode* targets, bool photos)
{
    QMutexLocker lock(&m_mutex);
    if (!isAlive() || !addItemsTo(idsFromNodes(items, photos), playlistsFromNodes(targets, photos ? 3 : 16), photos))
        return 1;
    markTracksDirty();
    return commitAll() ? 0 : 3;
}

int SimDevice::updateTracks(ObjectNode* tracks, ObjectNode* targets, int) { return addToLists(tracks, targets, false); }

int SimDevice::updatePhotos(ObjectNode* photos, ObjectNode* albums, int) { return addToLists(photos, albums, true); }

int SimDevice::moveItems(ObjectNode* items, IIPodPlaylist* from, ObjectNode* targets, bool photos)
{
    QMutexLocker lock(&m_mutex);
    SimPlaylist* source = isAlive() ? userPlaylistFromHandle(from) : nullptr;
    const QList<qint64> ids = idsFromNodes(items, photos);
    if (!source || !addItemsTo(ids, playlistsFromNodes(targets, photos ? 3 : 16), photos))
        return 1;
    PlaylistRecord* p = playlistRecord(source->playlistId());
    for (qint64 id : ids)
        p->items.removeAll(id);
    markTracksDirty();
    return commitAll() ? 0 : 3;
}

int SimDevice::updatePlaylistTracks(ObjectNode* tracks, IIPodPlaylist* from, ObjectNode* targets)
{
    return moveItems(tracks, from, targets, false);
}

int SimDevice::updateAlbumPhotos(ObjectNode* photos, IIPodPlaylist* from, ObjectNode* targets)
{
    return moveItems(photos, from, targets, true);
}

int SimDevice::createPlaylistAndPutTracks(const wchar_t* name, ObjectNode* items, IIPodPlaylist** out, int kind)
{
    QMutexLocker lock(&m_mutex);
    IIPodPlaylist* created = nullptr;
    const int result = createPlaylist(name, &created, kind, 0);
    if (out)
        *out = created;
    if (result != 0 || !created)
        return result;
    auto* p = static_cast<SimPlaylist*>(created);
    addItemsTo(idsFromNodes(items, kind == 3), {p}, kind == 3);
    markTracksDirty();
    return commitAll() ? 0 : 3;
}

// ---------------------------------------------------------------------------------------
// Identity and capacity

bool SimDevice::deviceName(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().name, buffer, len);
}
bool SimDevice::deviceType(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().deviceType, buffer, len);
}
bool SimDevice::serialNumber(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().serialNumber, buffer, len);
}
bool SimDevice::diskFormat(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().diskFormat, buffer, len);
}
bool SimDevice::extraInfo(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().extraInfo, buffer, len);
}
bool SimDevice::osVersion(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().osVersion, buffer, len);
}
bool SimDevice::generation(wchar_t* buffer, int len)
{
    return isAlive() && TextUtil::putWide(config().generation, buffer, len);
}

bool SimDevice::deviceReport(char* buffer, int len)
{
    if (!isAlive())
        return false;
    const DeviceConfig c = config();
    return TextUtil::putUtf8(QStringLiteral("%1,%2").arg(modelCode()).arg(c.generation), buffer, len);
}

int SimDevice::colorCode() { return config().colorCode; }

int SimDevice::modelCode()
{
    QMutexLocker lock(&m_mutex);
    return m_modelOverride >= 0 ? m_modelOverride : m_config.modelCode;
}

qint64 SimDevice::usedBytes(const QSet<int>& kinds)
{
    QMutexLocker lock(&m_mutex);
    qint64 bytes = 0;
    for (const TrackRecord& t : std::as_const(m_tracks)) {
        if (kinds.contains(t.mediaKind))
            bytes = saturatingAdd(bytes, t.fileSize);
    }
    return bytes;
}

double SimDevice::usedKB(const QSet<int>& kinds) { return double(usedBytes(kinds)) / 1024.0; }

double SimDevice::usedSpaceAudio() { return isAlive() ? usedKB(kAudioKinds) : 0.0; }
double SimDevice::usedSpaceVideo() { return isAlive() ? usedKB(kVideoKinds) : 0.0; }
double SimDevice::usedSpaceBooks() { return isAlive() ? usedKB(kBookKinds) : 0.0; }

qint64 SimDevice::photoBytes()
{
    QMutexLocker lock(&m_mutex);
    qint64 bytes = 0;
    for (const PhotoRecord& p : std::as_const(m_photos))
        bytes = saturatingAdd(bytes, p.fileSize);
    for (const QMap<QString, qint64>* files : {&m_cameraRoll, &m_cameraShots}) {
        for (auto it = files->cbegin(); it != files->cend(); ++it)
            bytes = saturatingAdd(bytes, m_dir.regularFileSize(it.key()));
    }
    return bytes;
}

double SimDevice::usedSpacePhotos() { return isAlive() ? double(photoBytes()) / 1024.0 : 0.0; }

double SimDevice::totalCapacity() { return isAlive() ? double(config().capacityKB) : 0.0; }

double SimDevice::freeSpaceKB()
{
    QMutexLocker lock(&m_mutex);
    // Sizes are checked when read, and the sums stop at the largest value instead of
    // wrapping, so free space never exceeds the capacity and never goes below 0.
    qint64 used = photoBytes();
    for (const TrackRecord& t : std::as_const(m_tracks))
        used = saturatingAdd(used, t.fileSize);
    const double capacity = double(m_config.capacityKB);
    return qBound(0.0, capacity - double(used) / 1024.0, capacity);
}

double SimDevice::freeSpace() { return isAlive() ? freeSpaceKB() : 0.0; }

bool SimDevice::canCreatePhotoAlbum() { return isAlive() && config().photoAlbums; }
bool SimDevice::supportsRingtones() { return isAlive() && config().ringtones; }
bool SimDevice::supportsBooks() { return isAlive() && config().books; }
bool SimDevice::takesContacts() { return isAlive() && config().contacts && !m_pimLocked.load(); }
bool SimDevice::reloadsAfterAlbumEdit() { return config().reloadsAfterAlbumEdit; }
bool SimDevice::messagesUnavailable() { return !isAlive() || !config().messages || m_pimLocked.load(); }
bool SimDevice::contactsUnavailable() { return !isAlive() || !config().contacts || m_pimLocked.load(); }
bool SimDevice::callListUnavailable() { return !isAlive() || !config().callList || m_pimLocked.load(); }
bool SimDevice::transferModeFlag() { return !isAlive() || config().transferModeFlag; }
int SimDevice::transferError() { return m_transferError.load(); }

// ---------------------------------------------------------------------------------------
// Limits document

bool SimDevice::checkVersionLimits(const char* data, int size, int limits[2])
{
    if (!data || size <= 0 || !limits)
        return false;
    bool ok = false;
    const QVariant doc = PlistReader::parse(QByteArray(data, size), &ok);
    if (!ok)
        return false;
    const DeviceConfig c = config();
    QStringList versions = {c.osVersion};
    const QStringList parts = c.osVersion.split(QLatin1Char('.'));
    if (parts.size() >= 2)
        versions << QStringLiteral("IOS_VERSION_") + parts.join(QLatin1Char('_'));
    if (parts.size() == 2)
        versions << QStringLiteral("IOS_VERSION_") + parts.join(QLatin1Char('_')) + QStringLiteral("_0");
    const QVariantList groups = doc.toMap().value(QStringLiteral("Infomations")).toList();
    for (const QVariant& group : groups) {
        const QVariantMap map = group.toMap();
        if (!map.contains(c.generation))
            continue;
        for (const QVariant& row : map.value(c.generation).toList()) {
            const QVariantMap r = row.toMap();
            if (versions.contains(r.value(QStringLiteral("IOSVERSION")).toString())) {
                limits[0] = r.value(QStringLiteral("INPUT")).toBool() ? 1 : 0;
                limits[1] = r.value(QStringLiteral("DOCTOR")).toBool() ? 1 : 0;
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Commit

QHash<QString, qint64> SimDevice::catalogue() const
{
    QHash<QString, qint64> files;
    for (const TrackRecord& t : m_tracks)
        files.insert(t.path(), t.fileSize);
    for (const PhotoRecord& p : m_photos)
        files.insert(p.path, p.fileSize);
    return files;
}

static MediaLibraryData snapshot(const TrackTable& tracks, const QMap<qint64, PhotoRecord>& photos,
                                 const QList<PlaylistRecord>& lists)
{
    MediaLibraryData data;
    data.tracks = tracks.records();
    data.photos = photos.values();
    data.playlists = lists;
    return data;
}

// One stored artifact: nothing to do when it is clean; 1 device gone, 2 write failed.
template <typename Write>
static int commitArtifact(bool alive, bool& dirty, Write write)
{
    if (!alive)
        return 1;
    if (!dirty)
        return 0;
    if (!write())
        return 2;
    dirty = false;
    return 0;
}

int SimDevice::commitStep1()
{
    QMutexLocker lock(&m_mutex);
    return commitArtifact(isAlive(), m_dirtySqdb, [this] {
        return MediaStore::writeDeviceDatabase(m_dir, snapshot(m_tracks, m_photos, m_userLists));
    });
}

int SimDevice::commitStep2()
{
    QMutexLocker lock(&m_mutex);
    return commitArtifact(isAlive(), m_dirtyItdb, [this] {
        return MediaStore::writeITunesDatabase(m_dir, snapshot(m_tracks, m_photos, m_userLists));
    });
}

int SimDevice::commitStep3()
{
    QMutexLocker lock(&m_mutex);
    return commitArtifact(isAlive(), m_dirtyCatalogue,
                          [this] { return MediaStore::writeCatalogue(m_dir, catalogue()); });
}

bool SimDevice::commitAll()
{
    QMutexLocker lock(&m_mutex);
    if (!isAlive())
        return false;
    // The stores that changed are written side by side from one snapshot. Each is put in
    // place whole (written beside it and renamed over it), so whatever ends the writing,
    // every store is either as it was or as it is now, as when they were written in turn.
    const bool itdb = m_dirtyItdb, sqdb = m_dirtySqdb, files = m_dirtyCatalogue;
    const MediaLibraryData data = itdb || sqdb ? snapshot(m_tracks, m_photos, m_userLists) : MediaLibraryData();
    const DeviceFolder& dir = m_dir;
    std::future<bool> itunesWritten, catalogueWritten;
    if (itdb)
        itunesWritten = std::async(std::launch::async, [&] { return MediaStore::writeITunesDatabase(dir, data); });
    if (files)
        catalogueWritten = std::async(std::launch::async, [&dir, catalogue = catalogue()] {
            return MediaStore::writeCatalogue(dir, catalogue);
        });
    const bool deviceOk = !sqdb || MediaStore::writeDeviceDatabase(dir, data);
    const bool itunesOk = !itdb || itunesWritten.get();
    const bool catalogueOk = !files || catalogueWritten.get();
    m_dirtyItdb = itdb && !itunesOk;
    m_dirtySqdb = sqdb && !deviceOk;
    m_dirtyCatalogue = files && !catalogueOk;
    return deviceOk && itunesOk && catalogueOk && isAlive();
}

// ---------------------------------------------------------------------------------------
// Import and delete

QString SimDevice::reserveUniquePath(const std::function<QString()>& makeRelPath, QString* relPath, UniqueFd* opened)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString rel = makeRelPath();
        // Folders are made and the file created without following any link.
        UniqueFd created = m_dir.createNewFile(rel);
        if (!created.isValid()) {
            if (m_dir.kindOf(rel) == DeviceFolder::Missing)
                return QString(); // not a name taken: the folder cannot hold it
            continue;
        }
        if (opened)
            *opened = std::move(created);
        *relPath = rel;
        return m_dir.absolute(rel);
    }
    return QString();
}

QString SimDevice::reserveMediaPath(const QString& sourcePath, QString* relPath, UniqueFd* opened)
{
    const QString ext = SafePath::safeExtension(QFileInfo(sourcePath).fileName());
    return reserveUniquePath(
            [&ext] {
                return QStringLiteral("Media/F%1/%2%3")
                        .arg(QRandomGenerator::global()->bounded(20), 2, 10, QLatin1Char('0'))
                        .arg(randomName(4), ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
            },
            relPath, opened);
}

QString SimDevice::reservePhotoPath(const QString& sourcePath, QString* relPath, UniqueFd* opened)
{
    const QString ext = SafePath::safeExtension(QFileInfo(sourcePath).fileName());
    return reserveUniquePath(
            [&ext] {
                return QStringLiteral("Photos/P%1/IMG_%2%3")
                        .arg(QRandomGenerator::global()->bounded(20), 2, 10, QLatin1Char('0'))
                        .arg(randomName(6), ext.isEmpty() ? QStringLiteral(".jpg") : QLatin1Char('.') + ext);
            },
            relPath, opened);
}

TransferMediaKind SimDevice::mediaKindForFile(const QString& path, const StreamFacts& facts, int itemKind, int typeBits)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    switch (itemKind) {
    case 1: return facts.hasVideo ? MediaKindMusicVideo : MediaKindMusic;
    case 2: return MediaKindMovie;
    case 3: return MediaKindPodcast;
    case 4: return MediaKindTVShow;
    case 5:
        return ext == QLatin1String("epub")  ? MediaKindEPub
               : ext == QLatin1String("pdf") ? MediaKindPdf
                                             : MediaKindAudioBook;
    case 6: return MediaKindITunesU;
    case 7: return MediaKindRingtone;
    case 8: return MediaKindVoiceMemo;
    default: break;
    }
    if (typeBits & 0x4000 || ext == QLatin1String("m4r"))
        return MediaKindRingtone;
    if (typeBits & 0x400000 || ext == QLatin1String("epub"))
        return MediaKindEPub;
    if (typeBits & 0x800000 || ext == QLatin1String("pdf"))
        return MediaKindPdf;
    if (typeBits & 0x2 || facts.hasVideo)
        return MediaKindMovie;
    if (typeBits & 0x1 || facts.hasAudio)
        return MediaKindMusic;
    return MediaKindPicture;
}

qint64 SimDevice::addMediaFile(const QString& relPath, int mediaKind, qint64 playlistId, const QString& originalName,
                               const StreamFacts* knownFacts)
{
    struct stat st
    {};
    const UniqueFd file = m_dir.openFile(relPath, O_RDONLY, &st);
    if (!file.isValid())
        return 0;
    // Tags and facts in one reading, unless the facts were read already.
    StreamFacts facts;
    TagData tags;
    const bool tagged =
            knownFacts ? TagFile::read(file.get(), relPath, &tags) : TagFile::read(file.get(), relPath, &tags, &facts);
    if (knownFacts)
        facts = *knownFacts;
    return addReadMediaFile(relPath, mediaKind, playlistId, originalName, tagged ? &tags : nullptr, facts,
                            qint64(st.st_size));
}

qint64 SimDevice::addReadMediaFile(const QString& relPath, int mediaKind, qint64 playlistId,
                                   const QString& originalName, const TagData* read, const StreamFacts& facts,
                                   qint64 fileSize, const QString& givenTitle)
{
    static const TagData untagged;
    const bool tagged = read != nullptr;
    const TagData& tags = tagged ? *read : untagged;
    QString texts[TrackTexts::Count];
    const auto text = [&texts](TrackText which) -> QString& { return texts[int(which)]; };
    text(TrackText::Path) = relPath;
    text(TrackText::Title) = !givenTitle.isEmpty()             ? givenTitle
                             : tagged && !tags.title.isEmpty() ? tags.title
                                                               : QFileInfo(originalName).completeBaseName();
    TrackRecord t;
    if (tagged) {
        text(TrackText::Artist) = tags.artist;
        text(TrackText::Album) = tags.album;
        text(TrackText::Genre) = tags.genre;
        text(TrackText::Composer) = tags.composer;
        text(TrackText::AlbumArtist) = tags.albumArtist;
        text(TrackText::Grouping) = tags.grouping;
        text(TrackText::Comments) = tags.comments;
        text(TrackText::SortName) = tags.sortName;
        text(TrackText::SortArtist) = tags.sortArtist;
        text(TrackText::SortAlbum) = tags.sortAlbum;
        text(TrackText::SortAlbumArtist) = tags.sortAlbumArtist;
        text(TrackText::SortComposer) = tags.sortComposer;
        text(TrackText::Lyrics) = tags.lyrics;
        text(TrackText::EncodedWith) = tags.encodedWith;
        text(TrackText::Id3Version) = tags.id3Version;
        t.year = tags.year;
        t.trackNumber = tags.trackNumber;
        t.trackCount = tags.trackCount;
        t.discNumber = tags.discNumber;
        t.discCount = tags.discCount;
        t.bpm = tags.bpm;
        t.compilation = tags.compilation ? 1 : 0;
    }
    t.durationMs = facts.durationMs;
    t.fileSize = fileSize;
    t.dateModified = QDateTime::currentSecsSinceEpoch();
    t.sampleRate = facts.sampleRate;
    t.audioBitRate = facts.audioBitRate;
    t.videoBitRate = facts.videoBitRate;
    t.width = facts.width;
    t.height = facts.height;
    t.mediaClass = facts.hasVideo ? 1 : (facts.hasAudio ? 0 : 2);
    text(TrackText::Format) = facts.hasVideo ? facts.videoCodec.toUpper() : facts.audioCodec.toUpper();
    text(TrackText::Channels) = facts.channels == 1   ? QStringLiteral("Mono")
                                : facts.channels == 2 ? QStringLiteral("Stereo")
                                : facts.channels > 2  ? QStringLiteral("%1 channels").arg(facts.channels)
                                                      : QString();
    const QString ext = QFileInfo(relPath).suffix().toUpper();
    text(TrackText::KindText) = ext.isEmpty() ? QStringLiteral("File") : QStringLiteral("%1 file").arg(ext);
    t.texts = TrackTexts(texts);
    t.mediaKind = mediaKind;

    QMutexLocker lock(&m_mutex);
    t.id = nextId();
    m_tracks.insert(t);
    if (PlaylistRecord* p = playlistId ? playlistRecord(playlistId) : nullptr) {
        if (p->kind == 16 && !p->readOnly)
            p->items.append(t.id);
    }
    markTracksDirty();
    return t.id;
}

qint64 SimDevice::addPhotoFile(const QString& relPath, const QString& albumName, const QString& originalName)
{
    if (m_dir.kindOf(relPath) != DeviceFolder::Regular)
        return 0;
    QMutexLocker lock(&m_mutex);
    PhotoRecord p;
    p.id = nextId();
    p.path = relPath;
    p.name = QFileInfo(originalName).completeBaseName();
    p.orderKey = QDateTime::currentMSecsSinceEpoch() * 16 + (p.id & 15);
    p.fileSize = m_dir.regularFileSize(relPath);
    m_photos.insert(p.id, p);
    const QString album = albumName.trimmed();
    if (!album.isEmpty()) {
        PlaylistRecord* target = nullptr;
        for (PlaylistRecord& list : m_userLists) {
            if (list.kind == 3 && list.name == album) {
                target = &list;
                break;
            }
        }
        if (!target) {
            PlaylistRecord list;
            list.id = nextId();
            list.kind = 3;
            list.name = album;
            m_userLists.append(list);
            target = &m_userLists.last();
            rebuildPlaylists();
        }
        target->items.append(p.id);
    }
    markTracksDirty();
    return p.id;
}

void SimDevice::forgetStoredItem(qint64 id, int listKind, const QString& relPath, const QString& folder)
{
    for (PlaylistRecord& p : m_userLists) {
        if (p.kind == listKind)
            p.items.removeAll(id);
    }
    markTracksDirty();
    // Only regular files inside the item's own folder are ever removed, whatever the
    // database says, and never through a link.
    if (relPath.startsWith(folder + QLatin1Char('/')))
        m_dir.removeFile(relPath);
}

bool SimDevice::deleteTrack(qint64 id)
{
    QMutexLocker lock(&m_mutex);
    const TrackRecord* t = m_tracks.find(id);
    if (!t)
        return false;
    const QString rel = t->path();
    m_tracks.remove(id);
    forgetStoredItem(id, 16, rel, QStringLiteral("Media"));
    return true;
}

bool SimDevice::deletePhoto(qint64 id, qint64)
{
    QMutexLocker lock(&m_mutex);
    // Camera pictures are files of the camera folders, not database rows.
    for (QMap<QString, qint64>* files : {&m_cameraRoll, &m_cameraShots}) {
        for (auto c = files->begin(); c != files->end(); ++c) {
            if (c.value() != id)
                continue;
            const bool removed = c.key().startsWith(QLatin1String("DCIM/")) && m_dir.removeFile(c.key());
            files->erase(c);
            ++m_generation;
            return removed;
        }
    }
    const auto it = m_photos.find(id);
    if (it == m_photos.end())
        return false;
    const QString rel = it->path;
    m_photos.erase(it);
    forgetStoredItem(id, 3, rel, QStringLiteral("Photos"));
    return true;
}
