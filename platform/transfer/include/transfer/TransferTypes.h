#ifndef TRANSFER_TRANSFERTYPES_H
#define TRANSFER_TRANSFERTYPES_H

// Plain records exchanged between the application and the device library.
// All records use named fields and natural 64-bit layout: allocate them with sizeof().

#include <transfer/TransferGlobal.h>

// A singly linked list of library objects. Lists the caller passes in are built and
// freed by the caller right after the call (the library copies what it keeps); lists
// the library returns stay the library's and are valid until the library shuts down.
struct ObjectNode
{
    void* object;
    ObjectNode* next;
};

// Database status of an opened device: 1 intact, 0 damaged, -1 missing.
struct DeviceDBStatus_st
{
    int itdbStatus;     // iTunes database
    int sqdbStatus;     // device media database
    int mediadirStatus; // media file catalogue
};

// The five functions the application offers the library. The library copies the
// pointers during _Initialize_IPodBase; any of them may be null.
struct IPodBaseCallbacks_st
{
    int (*getStoredData)(void** outBuffer, int* outSize);
    int (*fetchStoredData)(void** outBuffer, int* outSize);
    void (*freeData)(void* buffer);
    int (*requestModelTable)(const char* key1, const char* key2, const char* folder);
    int (*connectMessage)(int type);
};

// Progress of IIPod::openDatabase, called synchronously on the opening thread.
// Types: 1 device locked, 2 iCloud contacts sync, 4 media, 5 pictures, 6 finishing.
typedef void (*OpenDatabaseProgress)(int type, void* context);

// Picture request of IIPodPhoto::pictureData. The caller zeroes it and sets the wanted
// box; the library fills format (0 packed RGB rows without gaps, 1 encoded file bytes),
// width and height (raw pixels) and byteCount.
struct PhotoPictureInfo
{
    int format;
    int unused;
    int width;
    int height;
    int wantedWidth;
    int wantedHeight;
    int byteCount;
    int reserved;
};

// Filled by IIPodCameraItem::pictureData: Exif orientation (1, 3, 6, 8) and the size
// of the encoded bytes returned.
struct CameraPictureInfo
{
    int orientation;
    int reserved1;
    int reserved2;
    int reserved3;
    int byteCount;
    int reserved4;
};

// Connect messages handed to IPodBaseCallbacks_st::connectMessage.
enum TransferConnectMessage {
    ConnectMessageClose = 0,    // close any open prompt (connected)
    ConnectMessageTrust = 1,    // "trust this computer" (blocks until OK)
    ConnectMessagePasscode = 4, // device locked with a passcode (blocks until OK)
    ConnectMessageCloseOther1 = 6,
    ConnectMessageCloseOther2 = 7,
    ConnectMessageTrustPicture = 8 // newer systems: tap "Trust" on the device (not blocking)
};

// Listener events of IPodListener::notify.
enum TransferDeviceEvent {
    DeviceEventArriving = 0,
    DeviceEventReady = 1,
    DeviceEventRemoving = 2,
    DeviceEventRemoved = 3,
    DeviceEventFailed = 4
};

// Media kinds of ITrackMetadata::mediaKind; the numbers are the device databases'.
enum TransferMediaKind : int {
    MediaKindNone = 0, // photos, and tracks of no known kind
    MediaKindMusic = 1,
    MediaKindMovie = 2,
    MediaKindRingtone = 3,
    MediaKindITunesU = 4,
    MediaKindPodcast = 5,
    MediaKindTVShow = 6,
    MediaKindVoiceMemo = 7,
    MediaKindEPub = 8,
    MediaKindPdf = 9,
    MediaKindAudioBook = 10,
    MediaKindMusicVideo = 11,
    MediaKindPicture = 12
};

// Kinds of IIPodPlaylist::kind.
enum TransferPlaylistKind {
    PlaylistKindMusic = 1,
    PlaylistKindMovies = 2,
    PlaylistKindPhotoAlbum = 3,
    PlaylistKindRingtones = 4,
    PlaylistKindITunesU = 5,
    PlaylistKindBooks = 6,
    PlaylistKindPodcasts = 7,
    PlaylistKindTVShows = 8,
    PlaylistKindCameraRoll = 9, // camera items
    PlaylistKindCameraShots = 10,
    PlaylistKindVoiceMemos = 11,
    PlaylistKindBooks2 = 12,
    PlaylistKindMessages = 13,
    PlaylistKindContacts = 14, // plain contact records
    PlaylistKindCallList = 15,
    PlaylistKindUser = 16,
    PlaylistKindCameraRollPhotos = 17, // camera roll as photos
    PlaylistKindContactEntries = 18    // contacts as ContactEntry objects
};

#endif
