#ifndef TRANSFER_SIMDEVICE_H
#define TRANSFER_SIMDEVICE_H

#include <transfer/IIPod.h>

#include "DeviceConfig.h"
#include "DeviceFolder.h"
#include "DeviceLock.h"
#include "MediaRecords.h"
#include "ObjectList.h"
#include "TrackTable.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <atomic>
#include <functional>

class SimTrack;
class SimPhoto;
class SimCameraItem;
class SimPlaylist;
struct StreamFacts;
struct TagData;

// Ids of the built-in category lists.
constexpr qint64 kCategoryIdBase = 0x7F000000LL;

// A simulated device: a folder holding Device.ini, media files and the stored databases.
// All state is guarded by one recursive lock; long work (copying, probing, tag writes)
// runs outside it. The folder is resolved once; every file in it is reached through
// DeviceFolder, which never follows a link.
class SimDevice final : public IIPod
{
public:
    explicit SimDevice(const QString& folder);
    ~SimDevice();

    QString folder() const { return m_dir.path(); }
    const DeviceFolder& dir() const { return m_dir; }
    DeviceConfig config() const;
    int transferKBps() const; // the simulated link's speed, 0 unlimited
    bool loadConfig();

    bool isAlive() const { return m_alive.load(); }
    // The device left: its folder is let go (a device object lives on until shutdown).
    void markRemoved()
    {
        m_alive.store(false);
        m_dir.release();
    }
    void setPimLocked(bool locked) { m_pimLocked.store(locked); }
    void setFeatureFlags(const unsigned char* flags) { m_featureFlags = flags; }
    void setModelCodeOverride(int code);

    // Opens the stored data without the listener (the tool and tests use it).
    bool openOffline(DeviceDBStatus_st* status);

    // IIPod
    int reload(int out[3]) override;
    bool checkVersionLimits(const char* data, int size, int limits[2]) override;
    bool openDatabase(DeviceDBStatus_st* status, OpenDatabaseProgress progress, void* context) override;
    int createPlaylist(const wchar_t* name, IIPodPlaylist** out, int kind, int reserved) override;
    int renamePlaylist(IIPodPlaylist* playlist, const wchar_t* name, int reserved) override;
    int deletePlaylist(IIPodPlaylist* playlist, bool withItems) override;
    ObjectNode* playlists() override;
    int updateTracks(ObjectNode* tracks, ObjectNode* targets, int reserved) override;
    int updatePhotos(ObjectNode* photos, ObjectNode* albums, int reserved) override;
    int updatePlaylistTracks(ObjectNode* tracks, IIPodPlaylist* from, ObjectNode* targets) override;
    int updateAlbumPhotos(ObjectNode* photos, IIPodPlaylist* from, ObjectNode* targets) override;
    int createPlaylistAndPutTracks(const wchar_t* name, ObjectNode* items, IIPodPlaylist** out, int kind) override;
    bool deviceName(wchar_t* buffer, int len) override;
    bool deviceType(wchar_t* buffer, int len) override;
    bool serialNumber(wchar_t* buffer, int len) override;
    bool diskFormat(wchar_t* buffer, int len) override;
    bool extraInfo(wchar_t* buffer, int len) override;
    bool osVersion(wchar_t* buffer, int len) override;
    bool generation(wchar_t* buffer, int len) override;
    bool deviceReport(char* buffer, int len) override;
    int colorCode() override;
    int modelCode() override;
    double usedSpaceAudio() override;
    double usedSpaceVideo() override;
    double usedSpacePhotos() override;
    double usedSpaceBooks() override;
    double totalCapacity() override;
    double freeSpace() override;
    bool canCreatePhotoAlbum() override;
    bool supportsRingtones() override;
    bool supportsBooks() override;
    bool takesContacts() override;
    int commitStep1() override;
    int commitStep2() override;
    int commitStep3() override;
    ObjectNode* allTracks() override;
    bool reloadsAfterAlbumEdit() override;
    bool messagesUnavailable() override;
    bool contactsUnavailable() override;
    bool callListUnavailable() override;
    bool transferModeFlag() override;
    int transferError() override;

    // Used by the objects, the task engine and the tool.
    DeviceLock& mutex() const { return m_mutex; }
    // Serialises tag writes of this device's files without holding the device lock.
    QMutex& tagWriteMutex() { return m_tagWriteMutex; }
    TrackRecord* trackRecord(qint64 id);           // caller holds the lock
    PhotoRecord* photoRecord(qint64 id);           // caller holds the lock
    PlaylistRecord* playlistRecord(qint64 id);     // caller holds the lock
    QString resolve(const QString& relPath) const; // a regular file reached without links, or empty
    void touch();                                  // the model changed: lists are rebuilt on demand
    void markTracksDirty();
    ObjectNode* listOf(SimPlaylist* playlist, int which); // 0 tracks, 1 photos, 2 camera items
    int itemCountOf(SimPlaylist* playlist);
    QString playlistName(const SimPlaylist* playlist);
    QString albumNameOfPhoto(qint64 photoId);
    bool ownsObject(const void* object) const;
    void setTransferError(int code) { m_transferError.store(code); }
    int categoryCount() const;

    // Import of a local file: reserve a destination, then register the copied file.
    // opened, when given, receives the new empty file open for reading and writing.
    QString reserveMediaPath(const QString& sourcePath, QString* relPath, UniqueFd* opened = nullptr);
    QString reservePhotoPath(const QString& sourcePath, QString* relPath, UniqueFd* opened = nullptr);
    // Registers a copied media file; returns the new id or 0.
    // facts: the file's stream facts when the caller has probed it already, else null.
    qint64 addMediaFile(const QString& relPath, int mediaKind, qint64 playlistId, const QString& originalName,
                        const StreamFacts* facts = nullptr);
    // Registers a copied media file whose tags (null: TagLib could not read it), stream facts
    // and size the caller has read from the file it wrote; returns the new id or 0. A given
    // title wins over the tags' and the original name's.
    qint64 addReadMediaFile(const QString& relPath, int mediaKind, qint64 playlistId, const QString& originalName,
                            const TagData* tags, const StreamFacts& facts, qint64 fileSize,
                            const QString& givenTitle = QString());
    qint64 addPhotoFile(const QString& relPath, const QString& albumName, const QString& originalName);
    bool deleteTrack(qint64 id);
    bool deletePhoto(qint64 id, qint64 albumId);
    // Writes whatever changed (all three artifacts).
    bool commitAll();
    double freeSpaceKB();

    static TransferMediaKind mediaKindForFile(const QString& path, const StreamFacts& facts, int itemKind,
                                              int typeBits);

private:
    void readStoredData(DeviceDBStatus_st* status);
    void scanCamera();
    void rebuildPlaylists();
    // The object kept in cache for id, made and counted as owned on first use.
    template <typename Interface, typename Object, typename... Args>
    Object* keptObject(QHash<qint64, Object*>& cache, qint64 id, const Args&... args);
    SimTrack* trackObject(qint64 id);
    SimPhoto* photoObject(qint64 id);
    SimPlaylist* playlistObject(qint64 id, int kind);
    SimPlaylist* userPlaylistFromHandle(IIPodPlaylist* handle);
    qint64 nextId();
    QList<SimTrack*> tracksOfCategory(int kind);
    double usedKB(const QSet<int>& kinds);
    qint64 usedBytes(const QSet<int>& kinds);
    qint64 photoBytes();
    bool addItemsTo(const QList<qint64>& ids, const QList<SimPlaylist*>& targets, bool photos);
    QList<qint64> idsFromNodes(ObjectNode* nodes, bool photos);
    QList<SimPlaylist*> playlistsFromNodes(ObjectNode* nodes, int kind);
    QHash<QString, qint64> catalogue() const;
    // Creates an empty file at a fresh relative path drawn by makeRelPath; returns its absolute path.
    QString reserveUniquePath(const std::function<QString()>& makeRelPath, QString* relPath, UniqueFd* opened);
    // Adds items to the target lists (photos to albums).
    int addToLists(ObjectNode* items, ObjectNode* targets, bool photos);
    // Moves items out of a user list into the target lists (photos into albums).
    int moveItems(ObjectNode* items, IIPodPlaylist* from, ObjectNode* targets, bool photos);
    // After an item's row is gone: drops it from user lists of that kind and removes its file.
    void forgetStoredItem(qint64 id, int listKind, const QString& relPath, const QString& folder);

    const DeviceFolder m_dir;
    mutable DeviceLock m_mutex;
    QMutex m_tagWriteMutex;
    DeviceConfig m_config;
    std::atomic<bool> m_alive{true};
    std::atomic<bool> m_pimLocked{false};
    std::atomic<int> m_transferError{0};
    const unsigned char* m_featureFlags = nullptr;
    int m_modelOverride = -1;

    TrackTable m_tracks; // by id; order = id order
    QMap<qint64, PhotoRecord> m_photos;
    QList<PlaylistRecord> m_userLists;  // user playlists and albums in stored order
    QMap<QString, qint64> m_cameraRoll; // relative path -> id
    QMap<QString, qint64> m_cameraShots;

    QHash<qint64, SimTrack*> m_trackObjects;
    QHash<qint64, SimPhoto*> m_photoObjects;
    QHash<qint64, SimPhoto*> m_cameraPhotoObjects;
    QHash<qint64, SimCameraItem*> m_cameraObjects;
    QHash<qint64, SimPlaylist*> m_playlistObjects;
    QSet<const void*> m_owned;
    QList<SimPlaylist*> m_visibleLists;

    bool m_dirtySqdb = false, m_dirtyItdb = false, m_dirtyCatalogue = false;
    quint64 m_generation = 1;
    struct CachedList
    {
        quint64 generation = 0;
        ObjectNode* head = nullptr;
    };
    QHash<QPair<const void*, int>, CachedList> m_listCache;
    ObjectListArena m_arena;
    qint64 m_lastId = 0;
};

#endif
