/*
 * Presents the media of a simulated device through the library's track, photo, camera and playlist
 * interfaces. Each object is a light handle: a device pointer and an id, plus a relative path for
 * camera pictures. Creating one looks nothing up, so it says nothing about whether the item still
 * exists. The pointers are plain ones and do not keep the device alive, so it has to outlive calls
 * that reach into it. Tracks also carry edits that wait for a commit, and playlists hold one
 * source of personal data made on demand.
 */
#ifndef TRANSFER_SIMOBJECTS_H
#define TRANSFER_SIMOBJECTS_H

#include <mutex>

#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/ITrackMetadata.h>

#include "MediaRecords.h"
#include "TagFile.h"

#include <QString>

// A forward declaration is enough because the inline bodies here only store or return the pointer;
// a body that calls into the device needs the full type.
class SimDevice;

// A media item of a simulated device. Reads go to the device's record of the same id;
// a deleted or unplugged item answers failure.
class SimTrack final : public ITrackMetadata
{
public:
    // Stores its arguments without checking them, so a track can be built for an id that has no
    // record.
    SimTrack(SimDevice* device, qint64 id)
        : m_device(device)
        , m_id(id)
    {
    }
    SimDevice* device() const { return m_device; }
    // Gives the same value as id(), but can be called on a const SimTrack, since the interface's
    // id() is not const.
    qint64 trackId() const { return m_id; }

    // Answered from the handle itself, so it still gives the id after the record has been deleted
    // or the device unplugged.
    long long id() override { return m_id; }
    int mediaKind() override;
    bool fileName(wchar_t* buffer, int len) override;
    bool devicePath(wchar_t* buffer, int len) override;
    long long fileSize() override;
    int duration() override;

    bool title(wchar_t* b, int l) override;
    bool album(wchar_t* b, int l) override;
    bool artist(wchar_t* b, int l) override;
    bool genre(wchar_t* b, int l) override;
    bool composer(wchar_t* b, int l) override;
    bool albumArtist(wchar_t* b, int l) override;
    bool grouping(wchar_t* b, int l) override;
    bool comments(wchar_t* b, int l) override;
    bool format(wchar_t* b, int l) override;
    bool kindText(wchar_t* b, int l) override;
    bool id3Version(wchar_t* b, int l) override;
    bool encodedWith(wchar_t* b, int l) override;
    bool lyrics(wchar_t* b, int l) override;
    bool sortName(wchar_t* b, int l) override;
    bool sortArtist(wchar_t* b, int l) override;
    bool sortAlbum(wchar_t* b, int l) override;
    bool sortAlbumArtist(wchar_t* b, int l) override;
    bool sortComposer(wchar_t* b, int l) override;
    bool channels(wchar_t* b, int l) override;

    int lastPlayed() override;
    int dateModified() override;
    int playCount() override;
    int compilation() override;
    int bpm() override;
    int discNumber() override;
    int discCount() override;
    int trackNumber() override;
    int trackCount() override;
    int year() override;
    int sampleRate() override;
    int audioBitRate() override;
    int videoBitRate() override;
    int frameHeight() override;
    int frameWidth() override;
    int mediaClass() override;

    int setTitle(const char* v) override;
    int setArtist(const char* v) override;
    int setAlbumArtist(const char* v) override;
    int setAlbum(const char* v) override;
    int setGrouping(const char* v) override;
    int setComposer(const char* v) override;
    int setComments(const char* v) override;
    int setGenre(const char* v) override;
    int setYear(int v) override;
    int setTrackNumber(int v) override;
    int setTrackCount(int v) override;
    int setDiscNumber(int v) override;
    int setDiscCount(int v) override;
    int setBpm(int v) override;
    int setCompilation(int v) override;
    int setSortName(const char* v) override;
    int setSortArtist(const char* v) override;
    int setSortAlbum(const char* v) override;
    int setSortAlbumArtist(const char* v) override;
    int setSortComposer(const char* v) override;
    int setLyrics(const char* v) override;

    int setArtworkFile(const char* utf8Path) override;
    int deleteArtwork() override;
    bool artwork(unsigned char** pixels, int* width, int* height) override;
    void freeArtwork(unsigned char* pixels) override;
    int commit() override;
    void finishCommit() override;

private:
    bool readText(TrackText field, wchar_t* buffer, int len);
    // The pointer to member lets the caller pick the record's field. Only int fields fit: a 64-bit
    // or bool member does not compile here and needs its own way of reading.
    int readInt(int TrackRecord::*field);
    int writeText(TrackText field, const char* value);
    // Takes the field in the same way as readInt, so the same limit to int members applies.
    int writeInt(int TrackRecord::*field, int value);

    SimDevice* m_device;
    qint64 m_id;
    // Pending changes since the last commit (guarded by the device lock).
    bool m_tagsChanged = false;
    // Starts as KeepArtwork because TagFile then leaves the picture in the file alone; any other
    // value makes it replace or remove the picture.
    TagFile::ArtworkChange m_artworkChange = TagFile::KeepArtwork;
    // TagFile removes the picture when asked for ReplaceArtwork with empty bytes, so the bytes and
    // the kind of change have to be set together.
    QByteArray m_newArtwork;
};

// Serves two sources with one class, and the stored camera path alone tells them apart.
class SimPhoto final : public IIPodPhoto
{
public:
    // A synced photo (record id) or, when cameraPath is set, a camera-roll picture in photo form.
    SimPhoto(SimDevice* device, qint64 id, const QString& cameraPath = QString())
        : m_device(device)
        , m_id(id)
        , m_cameraPath(cameraPath)
    {
    }
    SimDevice* device() const { return m_device; }
    // The id is returned for both sources, so check isCameraPicture() before using it as the id of
    // a photo record.
    qint64 photoId() const { return m_id; }
    // A null and an empty path both mean a synced photo. With id 7 and no path this is false; with
    // id 7 and the path "a/b.jpg" it is true.
    bool isCameraPicture() const { return !m_cameraPath.isEmpty(); }
    // Absolute path of the picture, empty when gone.
    QString filePath();
    // Its path relative to the device folder, empty when gone.
    QString relativePath();

    bool name(wchar_t* buffer, int len) override;
    long long id() override { return m_id; }
    bool albumName(wchar_t* buffer, int len) override;
    bool isBitmap() override;
    bool path(wchar_t* buffer, int len) override;
    long long orderKey() override;
    unsigned char* pictureData(PhotoPictureInfo* info) override;
    void freePictureData(unsigned char* data) override;

private:
    SimDevice* m_device;
    qint64 m_id;
    QString m_cameraPath; // relative to the device folder
};

// Found by its path below the device folder, which the constructor requires, unlike the optional
// path of SimPhoto.
class SimCameraItem final : public IIPodCameraItem
{
public:
    SimCameraItem(SimDevice* device, qint64 id, const QString& relPath)
        : m_device(device)
        , m_id(id)
        , m_relPath(relPath)
    {
    }
    SimDevice* device() const { return m_device; }
    // Returns the stored path as it was given, so a path here does not show that the file still
    // exists; SimPhoto's function of this name answers empty when the picture is gone.
    QString relativePath() const { return m_relPath; }
    QString filePath();
    bool isVideo() const;

    long long id() override { return m_id; }
    bool name(wchar_t* buffer, int len) override;
    long long duration() override;
    bool fileName(wchar_t* buffer, int len) override;
    long long fileSize() override;
    bool path(wchar_t* buffer, int len) override;
    long long orderKey() override;
    unsigned char* pictureData(CameraPictureInfo* info) override;
    void freePictureData(unsigned char* data) override;

private:
    SimDevice* m_device;
    qint64 m_id;
    QString m_relPath;
    // Starts at -1, which no real length can be, so that 0 remains usable as a genuine result.
    qint64 m_durationMs = -1;
};

class SimPlaylist final : public IIPodPlaylist
{
public:
    SimPlaylist(SimDevice* device, qint64 id, int kind)
        : m_device(device)
        , m_id(id)
        , m_kind(kind)
    {
    }
    // m_pimSource is a raw pointer, which an implicit destructor would leave untouched.
    ~SimPlaylist();
    SimDevice* device() const { return m_device; }
    qint64 playlistId() const { return m_id; }
    int playlistKind() const { return m_kind; }

    bool name(wchar_t* buffer, int len) override;
    int itemCount() override;
    // The kind is fixed at construction and answered without asking the device.
    int kind() override { return m_kind; }
    ObjectNode* tracks() override;
    ObjectNode* photos() override;
    ObjectNode* cameraItems() override;
    PimDataSource** dataSource() override;
    ContactEntryNode* secondList() override;
    bool isReadOnly() override;
    bool canDelete() override;
    bool canRename() override;
    long long id() override { return m_id; }

private:
    SimDevice* m_device;
    qint64 m_id;
    int m_kind;
    // Null until the first request; read it only after passing through the flag below, or another
    // thread may still be setting it.
    PimDataSource* m_pimSource = nullptr; // the list's personal data, made on first use
    // Lets threads that ask at the same moment share one source. A once_flag can be neither copied
    // nor moved, so the same holds for the playlist.
    std::once_flag m_pimSourceMade;
};

#endif
