#ifndef TRANSFER_IIPOD_H
#define TRANSFER_IIPOD_H

#include <transfer/TransferGlobal.h>
#include <transfer/TransferTypes.h>

class IIPodPlaylist;

// One connected device. Safe to call from several threads at once. Wide texts are
// written into caller buffers of `len` characters (zero-terminated); a getter returns
// false, never a truncated text, when the text does not fit. Edits return 0 on success.
// After the device is removed the object stays alive (every call fails) until shut-down.
class TRANSFER_EXPORT IIPod
{
public:
    // Re-reads the device; out[0] tracks, out[1] photos, out[2] playlists.
    virtual int reload(int out[3]) = 0;
    // Evaluates a limits document (plist text) for this device: limits[0] input, limits[1]
    // doctor (0 = not allowed). False when the document is unreadable or has no row for the device.
    virtual bool checkVersionLimits(const char* data, int size, int limits[2]) = 0;
    // Reads the device's databases, filling status; false when nothing is readable.
    virtual bool openDatabase(DeviceDBStatus_st* status, OpenDatabaseProgress progress, void* context) = 0;

    // kind 16 user playlist, 3 photo album; *out receives the new list.
    virtual int createPlaylist(const wchar_t* name, IIPodPlaylist** out, int kind, int reserved) = 0;
    virtual int renamePlaylist(IIPodPlaylist* playlist, const wchar_t* name, int reserved) = 0;
    // withItems: also delete the list's media from the device.
    virtual int deletePlaylist(IIPodPlaylist* playlist, bool withItems) = 0;
    // Every list of the device (IIPodPlaylist* objects).
    virtual ObjectNode* playlists() = 0;
    // Adds tracks (ITrackMetadata*) / photos (IIPodPhoto*) to each target list (IIPodPlaylist*).
    virtual int updateTracks(ObjectNode* tracks, ObjectNode* targets, int reserved) = 0;
    virtual int updatePhotos(ObjectNode* photos, ObjectNode* albums, int reserved) = 0;
    // Moves tracks / photos from one list into the target lists.
    virtual int updatePlaylistTracks(ObjectNode* tracks, IIPodPlaylist* from, ObjectNode* targets) = 0;
    virtual int updateAlbumPhotos(ObjectNode* photos, IIPodPlaylist* from, ObjectNode* targets) = 0;
    // kind 16: items are ITrackMetadata* (new playlist); kind 3: items are IIPodPhoto* (new album).
    virtual int createPlaylistAndPutTracks(const wchar_t* name, ObjectNode* items, IIPodPlaylist** out, int kind) = 0;

    virtual bool deviceName(wchar_t* buffer, int len) = 0;
    virtual bool deviceType(wchar_t* buffer, int len) = 0;
    virtual bool serialNumber(wchar_t* buffer, int len) = 0;
    virtual bool diskFormat(wchar_t* buffer, int len) = 0;
    virtual bool extraInfo(wchar_t* buffer, int len) = 0;
    virtual bool osVersion(wchar_t* buffer, int len) = 0;
    virtual bool generation(wchar_t* buffer, int len) = 0;
    // "<model code>,<generation>" as UTF-8.
    virtual bool deviceReport(char* buffer, int len) = 0;
    virtual int colorCode() = 0;
    virtual int modelCode() = 0;

    // Sizes in kilobytes.
    virtual double usedSpaceAudio() = 0;
    virtual double usedSpaceVideo() = 0;
    virtual double usedSpacePhotos() = 0;
    virtual double usedSpaceBooks() = 0;
    virtual double totalCapacity() = 0;
    virtual double freeSpace() = 0;

    virtual bool canCreatePhotoAlbum() = 0;
    virtual bool supportsRingtones() = 0;
    virtual bool supportsBooks() = 0;
    virtual bool takesContacts() = 0;

    // Writing pending edits: step 2 the iTunes database, step 1 the device database,
    // step 3 the file catalogue. Each step is idempotent; any order works.
    virtual int commitStep1() = 0;
    virtual int commitStep2() = 0;
    virtual int commitStep3() = 0;

    // Every media item (ITrackMetadata*).
    virtual ObjectNode* allTracks() = 0;
    virtual bool reloadsAfterAlbumEdit() = 0;

    virtual bool messagesUnavailable() = 0;
    virtual bool contactsUnavailable() = 0;
    virtual bool callListUnavailable() = 0;
    virtual bool transferModeFlag() = 0;
    // Last transfer error: 4 = no space left on the device; 0 none.
    virtual int transferError() = 0;

    // The four information texts by index: 0 device type, 1 serial number, 2 disk format, 3 extra text.
    bool deviceInfo(int index, wchar_t* buffer, int len)
    {
        switch (index) {
        case 0: return deviceType(buffer, len);
        case 1: return serialNumber(buffer, len);
        case 2: return diskFormat(buffer, len);
        case 3: return extraInfo(buffer, len);
        default: return false;
        }
    }

protected:
    ~IIPod() = default;
};

#endif
