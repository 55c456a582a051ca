/*
 * Provides a device library that lives in memory, so that code written against the library's
 * interfaces can run without a device. A test fills a Device through its add functions, which own
 * the objects and link them into playlists by raw pointer. Lists go out as chains of ObjectNode
 * built afresh on each call. Edits asked of the device are recorded first and then answered with a
 * result the test has set beforehand; most change nothing else, so the test checks the record and
 * not a changed device.
 */
#pragma once

// A scripted device library for the node tests: plain in-memory devices, lists, tracks,
// photos and camera items behind the library's interfaces, recording the edits asked of them.

#include <transfer/IIPod.h>
#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/ITrackMetadata.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace fake {

// Follows the library's way of returning text: true with a terminated string in the buffer, or
// false with the buffer untouched.
inline bool putText(const QString& text, wchar_t* buffer, int len, bool available = true)
{
    // The terminator needs a place too: a text of 4 characters fits a buffer of 5 but not one of
    // 4.
    if (!available || text.size() >= len)
        return false;
    // toWCharArray() writes no terminator and returns the number of units written. Where wchar_t
    // has 32 bits that can be less than size(), so the end is set from n.
    const int n = text.toWCharArray(buffer);
    buffer[n] = 0;
    return true;
}

// Keeps an ObjectNode list alive as long as its owner.
class NodeList
{
public:
    template <typename T>
    ObjectNode* build(const std::vector<T*>& objects)
    {
        // All nodes are made before any is linked, because the links point into this vector and
        // growing it later would move them. It also replaces the chain of the previous build(),
        // whose nodes must no longer be used.
        m_nodes.assign(objects.size(), ObjectNode{nullptr, nullptr});
        for (size_t i = 0; i < objects.size(); ++i) {
            m_nodes[i].object = objects[i];
            // Three objects give 0 to 1 to 2 to null.
            m_nodes[i].next = i + 1 < objects.size() ? &m_nodes[i + 1] : nullptr;
        }
        // An empty list is a null pointer, which objectsOf() reads as no objects.
        return m_nodes.empty() ? nullptr : m_nodes.data();
    }

private:
    // The nodes link to each other inside this vector, so a copied NodeList would still point into
    // the original.
    std::vector<ObjectNode> m_nodes;
};

// Copies the object pointers out of a chain, so a record stays readable after the caller's nodes
// are gone. The objects themselves are not copied.
inline QList<void*> objectsOf(ObjectNode* node)
{
    QList<void*> result;
    for (; node; node = node->next)
        result.append(node->object);
    return result;
}

// A track whose answers come from public fields the test sets directly. Only the title can be
// changed through the interface; the other setters drop their value.
class Track : public ITrackMetadata
{
public:
    long long idValue = 0;
    int kind = 1;
    QString titleText, albumText, artistText, genreText;
    QString fileNameText = QStringLiteral("F00/ABCD.mp3");
    QString devicePathText = QStringLiteral("/dev-root/Media/F00/ABCD.mp3");
    // When false, devicePath() fails although the text is still set.
    bool hasPath = true;
    long long size = 0;
    int durationMs = 0;
    // Artwork as the library hands it out; empty = none.
    std::vector<unsigned char> artworkPixels;
    // Handed out as they are, so a test has to choose them to fit the size of artworkPixels.
    int artworkWidth = 0, artworkHeight = 0;
    // Requests are counted even when there is no artwork, and those need no free. With artwork
    // set, equal counts mean that each block came back.
    int artworkRequests = 0, artworkFrees = 0;
    // Returned unchanged by commit(). The default is 1, whereas the device's scripted results
    // start at 0.
    int commitResult = 1;
    // Keeps each title in the order set, while titleText holds just the latest.
    QStringList titlesSet;

    long long id() override { return idValue; }
    int mediaKind() override { return kind; }
    // A null string makes the call fail; an empty one succeeds with an empty text.
    bool fileName(wchar_t* b, int n) override { return putText(fileNameText, b, n, !fileNameText.isNull()); }
    bool devicePath(wchar_t* b, int n) override { return putText(devicePathText, b, n, hasPath); }
    long long fileSize() override { return size; }
    int duration() override { return durationMs; }
    bool title(wchar_t* b, int n) override { return putText(titleText, b, n); }
    bool album(wchar_t* b, int n) override { return putText(albumText, b, n); }
    bool artist(wchar_t* b, int n) override { return putText(artistText, b, n); }
    bool genre(wchar_t* b, int n) override { return putText(genreText, b, n); }
    // From here to mediaClass() the track has no data: texts return false and leave the buffer
    // alone, numbers are 0.
    bool composer(wchar_t*, int) override { return false; }
    bool albumArtist(wchar_t*, int) override { return false; }
    bool grouping(wchar_t*, int) override { return false; }
    bool comments(wchar_t*, int) override { return false; }
    bool format(wchar_t*, int) override { return false; }
    bool kindText(wchar_t*, int) override { return false; }
    bool id3Version(wchar_t*, int) override { return false; }
    bool encodedWith(wchar_t*, int) override { return false; }
    bool lyrics(wchar_t*, int) override { return false; }
    bool sortName(wchar_t*, int) override { return false; }
    bool sortArtist(wchar_t*, int) override { return false; }
    bool sortAlbum(wchar_t*, int) override { return false; }
    bool sortAlbumArtist(wchar_t*, int) override { return false; }
    bool sortComposer(wchar_t*, int) override { return false; }
    bool channels(wchar_t*, int) override { return false; }
    int lastPlayed() override { return 0; }
    int dateModified() override { return 0; }
    int playCount() override { return 0; }
    int compilation() override { return 0; }
    int bpm() override { return 0; }
    int discNumber() override { return 0; }
    int discCount() override { return 0; }
    int trackNumber() override { return 0; }
    int trackCount() override { return 0; }
    int year() override { return 0; }
    int sampleRate() override { return 0; }
    int audioBitRate() override { return 0; }
    int videoBitRate() override { return 0; }
    int frameHeight() override { return 0; }
    int frameWidth() override { return 0; }
    int mediaClass() override { return 0; }
    // The new title is visible through title() at once, without waiting for commit().
    int setTitle(const char* utf8) override
    {
        titlesSet.append(QString::fromUtf8(utf8));
        titleText = QString::fromUtf8(utf8);
        return 0;
    }
    // The remaining setters and deleteArtwork() return 0 without keeping anything, so artist()
    // still gives the old text after setArtist().
    int setArtist(const char*) override { return 0; }
    int setAlbumArtist(const char*) override { return 0; }
    int setAlbum(const char*) override { return 0; }
    int setGrouping(const char*) override { return 0; }
    int setComposer(const char*) override { return 0; }
    int setComments(const char*) override { return 0; }
    int setGenre(const char*) override { return 0; }
    int setYear(int) override { return 0; }
    int setTrackNumber(int) override { return 0; }
    int setTrackCount(int) override { return 0; }
    int setDiscNumber(int) override { return 0; }
    int setDiscCount(int) override { return 0; }
    int setBpm(int) override { return 0; }
    int setCompilation(int) override { return 0; }
    int setSortName(const char*) override { return 0; }
    int setSortArtist(const char*) override { return 0; }
    int setSortAlbum(const char*) override { return 0; }
    int setSortAlbumArtist(const char*) override { return 0; }
    int setSortComposer(const char*) override { return 0; }
    int setLyrics(const char*) override { return 0; }
    int setArtworkFile(const char*) override { return 0; }
    int deleteArtwork() override { return 0; }
    bool artwork(unsigned char** pixels, int* width, int* height) override
    {
        ++artworkRequests;
        *pixels = nullptr;
        // Without artwork the caller gets a null pointer, and width and height stay unwritten.
        if (artworkPixels.empty())
            return false;
        // A fresh block each time, released by freeArtwork like the library's own.
        *pixels = static_cast<unsigned char*>(std::malloc(artworkPixels.size()));
        // The caller gets a copy, so changing it does not touch the pixels the next request hands
        // out.
        std::memcpy(*pixels, artworkPixels.data(), artworkPixels.size());
        *width = artworkWidth;
        *height = artworkHeight;
        return true;
    }
    void freeArtwork(unsigned char* pixels) override
    {
        ++artworkFrees;
        // Matches the malloc() in artwork(); the block must not be released with delete.
        std::free(pixels);
    }
    int commit() override { return commitResult; }
    void finishCommit() override {}
};

// A photo known by its texts and ids only: pictureData() has no picture to give.
class Photo : public IIPodPhoto
{
public:
    long long idValue = 0;
    QString nameText, albumText;
    // The same for each new photo, so a test that tells photos apart by path has to set its own.
    QString pathText = QStringLiteral("/dev-root/Photos/a.jpg");
    bool bitmap = false;
    long long order = 0;

    bool name(wchar_t* b, int n) override { return putText(nameText, b, n); }
    long long id() override { return idValue; }
    bool albumName(wchar_t* b, int n) override { return putText(albumText, b, n); }
    bool isBitmap() override { return bitmap; }
    // As with a track's file name, a null text means failure and not an empty path.
    bool path(wchar_t* b, int n) override { return putText(pathText, b, n, !pathText.isNull()); }
    long long orderKey() override { return order; }
    unsigned char* pictureData(PhotoPictureInfo*) override { return nullptr; }
    void freePictureData(unsigned char*) override {}
};

// Built like Photo, with separate texts for name and file name, although addCameraItem() sets both
// to the same value.
class CameraItem : public IIPodCameraItem
{
public:
    long long idValue = 0;
    QString nameText;
    QString fileNameText;
    QString pathText = QStringLiteral("/dev-root/DCIM/100CAMERA/IMG_0001.MOV");
    long long durationMs = 0;
    long long size = 0;
    long long order = 0;

    long long id() override { return idValue; }
    bool name(wchar_t* b, int n) override { return putText(nameText, b, n); }
    long long duration() override { return durationMs; }
    bool fileName(wchar_t* b, int n) override { return putText(fileNameText, b, n); }
    long long fileSize() override { return size; }
    bool path(wchar_t* b, int n) override { return putText(pathText, b, n, !pathText.isNull()); }
    long long orderKey() override { return order; }
    unsigned char* pictureData(CameraPictureInfo*) override { return nullptr; }
    void freePictureData(unsigned char*) override {}
};

// A list of tracks, photos or camera items. It holds plain pointers and owns none of them, so one
// track can be in several lists.
class Playlist : public IIPodPlaylist
{
public:
    QString nameText;
    int kindValue = 1;
    long long idValue = 0;
    // Three independent answers: a read-only list still says it can be deleted and renamed unless
    // the test changes those flags too.
    bool readOnly = false, deletable = true, renamable = true;
    std::vector<Track*> trackItems;
    std::vector<Photo*> photoItems;
    std::vector<CameraItem*> cameraEntries;
    // -1: count the tracks.
    int reportedCount = -1;

    bool name(wchar_t* b, int n) override { return putText(nameText, b, n); }
    int itemCount() override
    {
        // Zero counts as a scripted answer: with three tracks, 0 reports an empty list and -1
        // reports 3.
        if (reportedCount >= 0)
            return reportedCount;
        // Adds up all three kinds, so two tracks and one photo make 3.
        return int(trackItems.size() + photoItems.size() + cameraEntries.size());
    }
    int kind() override { return kindValue; }
    // Rebuilt from the vector on each call, so later changes show up, but a chain from an earlier
    // call to the same function is no longer valid.
    ObjectNode* tracks() override { return m_tracks.build(trackItems); }
    ObjectNode* photos() override { return m_photos.build(photoItems); }
    ObjectNode* cameraItems() override { return m_camera.build(cameraEntries); }
    PimDataSource** dataSource() override { return nullptr; }
    ContactEntryNode* secondList() override { return nullptr; }
    bool isReadOnly() override { return readOnly; }
    bool canDelete() override { return deletable; }
    bool canRename() override { return renamable; }
    long long id() override { return idValue; }

private:
    // One holder for each kind, so that asking for the photos leaves a chain of tracks intact.
    NodeList m_tracks, m_photos, m_camera;
};

// One device with its lists; every object it hands out is owned here.
class Device : public IIPod
{
public:
    QString nameText = QStringLiteral("Test Phone");
    // The order is fixed, as the functions below read by position: type, serial number, disk
    // format, extra. A missing entry reads as an empty text.
    QStringList infoTexts = {QStringLiteral("iPhone"), QStringLiteral("SN123"), QStringLiteral("FAT32"),
                             QStringLiteral("extra")};
    QString osText = QStringLiteral("7.0.4");
    int model = 26;
    // totalCapacity() is worked out as twice this value: 1048576 free gives 2097152 in total.
    double free = 1024.0 * 1024.0;
    bool ringtones = true, albumReload = false;
    // nameReads counts deviceName(); infoReads is shared by type, serial number, disk format,
    // extra info and system version. They show whether values are read again or kept.
    int nameReads = 0, infoReads = 0;

    // Each object is allocated on its own, so pointers in playlists and in a caller's hands stay
    // valid when these vectors grow.
    std::vector<std::unique_ptr<Playlist>> lists;
    std::vector<std::unique_ptr<Track>> allTrackItems;
    std::vector<std::unique_ptr<Photo>> photoStore;
    std::vector<std::unique_ptr<CameraItem>> cameraStore;

    // Scripted answers and the record of what was asked.
    int createResult = 0;
    int renameResult = 0;
    int deleteResult = 0;
    int updateResult = 0;
    // Results of commit steps 1 to 3, at positions 0 to 2.
    int commitResults[3] = {0, 0, 0};
    QStringList createdNames;
    QList<int> createdKinds;
    // Filled only by createPlaylistAndPutTracks(). After one plain createPlaylist() and one call
    // with items there are two created names but a single entry here.
    QList<QList<void*>> createItems;
    QList<QPair<Playlist*, QString>> renames;
    QList<QPair<Playlist*, bool>> deletes;
    // Each update call overwrites this and the three fields below, so a test has to look before
    // the next one.
    QString lastUpdateCall;
    QList<void*> lastUpdateObjects;
    QList<void*> lastUpdateTargets;
    // Stays null for updateTracks() and updatePhotos(), which name no source list.
    void* lastUpdateFrom = nullptr;
    QStringList commitOrder;

    // With a null list the track is on the device but in no playlist, and only allTracks() shows
    // it.
    Track* addTrack(Playlist* list, const QString& title, int kind = 1, long long id = 0)
    {
        auto track = std::make_unique<Track>();
        track->titleText = title;
        track->kind = kind;
        // An id of 0 asks for a number by position: the first track gets 1, the second 2. Ids
        // given by the test are not checked against these.
        track->idValue = id ? id : static_cast<long long>(allTrackItems.size() + 1);
        // Taken before the move, which leaves the unique_ptr empty.
        Track* raw = track.get();
        allTrackItems.push_back(std::move(track));
        if (list)
            list->trackItems.push_back(raw);
        return raw;
    }

    Playlist* addList(int kind, const QString& name, long long id = 0)
    {
        auto list = std::make_unique<Playlist>();
        list->kindValue = kind;
        list->nameText = name;
        // Lists count from 100, photos from 1000 and camera items from 5000, so automatic ids of
        // different kinds do not meet while the stores stay small, such as fewer than 100 tracks.
        list->idValue = id ? id : static_cast<long long>(lists.size() + 100);
        Playlist* raw = list.get();
        lists.push_back(std::move(list));
        return raw;
    }

    // Unlike addTrack(), this needs a list, which takes the photo and may lend it its name.
    Photo* addPhoto(Playlist* list, const QString& name, long long order, const QString& album = QString())
    {
        auto photo = std::make_unique<Photo>();
        photo->nameText = name;
        photo->order = order;
        // Only a null album falls back on the list's name; an empty string is kept as an empty
        // album name.
        photo->albumText = album.isNull() ? list->nameText : album;
        photo->idValue = static_cast<long long>(photoStore.size() + 1000);
        Photo* raw = photo.get();
        photoStore.push_back(std::move(photo));
        list->photoItems.push_back(raw);
        return raw;
    }

    CameraItem* addCameraItem(Playlist* list, const QString& name, long long order)
    {
        auto item = std::make_unique<CameraItem>();
        item->nameText = name;
        item->fileNameText = name;
        item->order = order;
        item->idValue = static_cast<long long>(cameraStore.size() + 5000);
        CameraItem* raw = item.get();
        cameraStore.push_back(std::move(item));
        list->cameraEntries.push_back(raw);
        return raw;
    }

    // Reports three zeros and leaves the lists as they are.
    int reload(int out[3]) override
    {
        out[0] = out[1] = out[2] = 0;
        return 0;
    }
    bool checkVersionLimits(const char*, int, int limits[2]) override
    {
        limits[0] = limits[1] = 1;
        return true;
    }
    // Sets all three states to 1 and does not call the progress callback.
    bool openDatabase(DeviceDBStatus_st* status, OpenDatabaseProgress, void*) override
    {
        status->itdbStatus = status->sqdbStatus = status->mediadirStatus = 1;
        return true;
    }
    // The call is recorded before the scripted result is looked at, so refused ones are in the
    // record too. On refusal no list is added and out stays unwritten.
    int createPlaylist(const wchar_t* name, IIPodPlaylist** out, int kind, int) override
    {
        createdNames.append(QString::fromWCharArray(name));
        createdKinds.append(kind);
        if (createResult != 0)
            return createResult;
        *out = addList(kind, QString::fromWCharArray(name));
        return 0;
    }
    int renamePlaylist(IIPodPlaylist* playlist, const wchar_t* name, int) override
    {
        // The cast relies on each playlist passed in being one of these fakes.
        auto* list = static_cast<Playlist*>(playlist);
        renames.append({list, QString::fromWCharArray(name)});
        // The name changes only when the scripted result is 0, though the attempt is recorded
        // either way.
        if (renameResult == 0)
            list->nameText = QString::fromWCharArray(name);
        return renameResult;
    }
    // Only recorded: the list stays in the store and in playlists() even on success, so the
    // pointer in the record remains valid.
    int deletePlaylist(IIPodPlaylist* playlist, bool withItems) override
    {
        deletes.append({static_cast<Playlist*>(playlist), withItems});
        return deleteResult;
    }
    ObjectNode* playlists() override
    {
        std::vector<Playlist*> raw;
        for (auto& list : lists)
            raw.push_back(list.get());
        // The nodes copy the pointers, so the temporary vector can go when the function returns.
        return m_lists.build(raw);
    }
    // Like the three update functions after it, this moves no items; it only notes what was asked.
    int updateTracks(ObjectNode* tracks, ObjectNode* targets, int) override
    {
        record(QStringLiteral("updateTracks"), tracks, nullptr, targets);
        return updateResult;
    }
    int updatePhotos(ObjectNode* photos, ObjectNode* albums, int) override
    {
        record(QStringLiteral("updatePhotos"), photos, nullptr, albums);
        return updateResult;
    }
    int updatePlaylistTracks(ObjectNode* tracks, IIPodPlaylist* from, ObjectNode* targets) override
    {
        record(QStringLiteral("updatePlaylistTracks"), tracks, from, targets);
        return updateResult;
    }
    int updateAlbumPhotos(ObjectNode* photos, IIPodPlaylist* from, ObjectNode* targets) override
    {
        record(QStringLiteral("updateAlbumPhotos"), photos, from, targets);
        return updateResult;
    }
    // The items are recorded but not put into the new list, whose itemCount() is therefore 0.
    int createPlaylistAndPutTracks(const wchar_t* name, ObjectNode* items, IIPodPlaylist** out, int kind) override
    {
        createdNames.append(QString::fromWCharArray(name));
        createdKinds.append(kind);
        createItems.append(objectsOf(items));
        if (createResult != 0)
            return createResult;
        *out = addList(kind, QString::fromWCharArray(name));
        return 0;
    }
    bool deviceName(wchar_t* b, int n) override
    {
        // Counted before the text is copied, so a read with too small a buffer counts as well.
        ++nameReads;
        return putText(nameText, b, n);
    }
    bool deviceType(wchar_t* b, int n) override
    {
        ++infoReads;
        return putText(infoTexts.value(0), b, n);
    }
    bool serialNumber(wchar_t* b, int n) override
    {
        ++infoReads;
        return putText(infoTexts.value(1), b, n);
    }
    bool diskFormat(wchar_t* b, int n) override
    {
        ++infoReads;
        return putText(infoTexts.value(2), b, n);
    }
    bool extraInfo(wchar_t* b, int n) override
    {
        ++infoReads;
        return putText(infoTexts.value(3), b, n);
    }
    bool osVersion(wchar_t* b, int n) override
    {
        ++infoReads;
        return putText(osText, b, n);
    }
    bool generation(wchar_t* b, int n) override { return putText(QStringLiteral("IPHONE_4"), b, n); }
    bool deviceReport(char* b, int n) override
    {
        std::strncpy(b, "26,IPHONE_4", size_t(n));
        return true;
    }
    int colorCode() override { return 39; }
    int modelCode() override { return model; }
    double usedSpaceAudio() override { return 0; }
    double usedSpaceVideo() override { return 0; }
    double usedSpacePhotos() override { return 0; }
    double usedSpaceBooks() override { return 0; }
    double totalCapacity() override { return 2 * free; }
    double freeSpace() override { return free; }
    bool canCreatePhotoAlbum() override { return true; }
    bool supportsRingtones() override { return ringtones; }
    bool supportsBooks() override { return true; }
    bool takesContacts() override { return true; }
    // Each step notes its number before returning its result, so a failing step appears too: a run
    // that stops at step 2 leaves 1, 2.
    int commitStep1() override
    {
        commitOrder.append(QStringLiteral("1"));
        return commitResults[0];
    }
    int commitStep2() override
    {
        commitOrder.append(QStringLiteral("2"));
        return commitResults[1];
    }
    int commitStep3() override
    {
        commitOrder.append(QStringLiteral("3"));
        return commitResults[2];
    }
    ObjectNode* allTracks() override
    {
        std::vector<Track*> raw;
        for (auto& track : allTrackItems)
            raw.push_back(track.get());
        // Uses a holder of its own, so the chain from playlists() stays intact.
        return m_all.build(raw);
    }
    bool reloadsAfterAlbumEdit() override { return albumReload; }
    bool messagesUnavailable() override { return false; }
    bool contactsUnavailable() override { return false; }
    bool callListUnavailable() override { return false; }
    bool transferModeFlag() override { return false; }
    int transferError() override { return 0; }

private:
    // The chains are copied at once, because their nodes belong to the caller and may not outlive
    // the call.
    void record(const QString& call, ObjectNode* objects, IIPodPlaylist* from, ObjectNode* targets)
    {
        lastUpdateCall = call;
        lastUpdateObjects = objectsOf(objects);
        lastUpdateTargets = objectsOf(targets);
        lastUpdateFrom = from;
    }

    NodeList m_lists, m_all;
};

} // namespace fake
