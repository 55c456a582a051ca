#ifndef TRANSFER_REPAIR_H
#define TRANSFER_REPAIR_H

// Scanning a device for media and rebuilding its databases.

#include <transfer/TransferGlobal.h>

class IIPod;

struct RestoreItem
{
    char* devicePath;
    char* title;
    char* artist;
    char* album;
    char* genre;
    char* composer;
    char* albumArtist;
    char* comments;
    char* grouping;
    long long size; // 0 = not in the file catalogue
    long long durationMs;
    int year;
    int bpm;
    int discCount;
    int discNumber;
    int trackCount;
    int trackNumber;
    int reserved[2];
    int sourceKind; // 8 with subKind 0 = audio book
    int subKind;
    int inITunesDatabase;
    int inDeviceDatabase;
};

struct RestoreItemList
{
    RestoreItem* item;
    RestoreItemList* next;
};

// Scan codes 0-8 (start, "Find %1 in ...", finish for the device database, the iTunes
// database and the media folders); rebuild codes 9-14.
struct RestoreProgress
{
    int code;
    const char* name;
};

typedef void (*RestoreProgressCallback)(const RestoreProgress* progress, void* context);

TRANSFER_EXPORT int getMediaFromDevice(IIPod* device, RestoreItemList** out, RestoreProgressCallback progress,
                                       void* context);
// 1 = success.
TRANSFER_EXPORT int restoreDatebase(IIPod* device, RestoreItemList* list, RestoreProgressCallback progress,
                                    void* context);
TRANSFER_EXPORT void freeRestoreItemList(RestoreItemList* list);
TRANSFER_EXPORT void freeRestoreItem(RestoreItem* item);
TRANSFER_EXPORT int getMediaType(RestoreItem* item);
// format 1 encoded (length bytes), 2 packed RGB rows of width * 3, 3 length bytes of RGB32.
TRANSFER_EXPORT int getRestoreItemArtwork(IIPod* device, RestoreItem* item, unsigned char** data, int* width,
                                          int* height, int* length, int* format);
TRANSFER_EXPORT void freeRestoreItemArtwork(unsigned char* data);
// The local path (UTF-8, NUL-terminated) a player opens for the item's file: its length,
// or 0 when the file is gone or the path does not fit the buffer.
TRANSFER_EXPORT int getRestoreItemFilePath(IIPod* device, RestoreItem* item, char* buffer, int length);
TRANSFER_EXPORT void setTitle(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setArtist(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setAlbum(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setGenre(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setAlbumartist(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setGrouping(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setComposer(RestoreItem* item, const char* utf8);
TRANSFER_EXPORT void setComments(RestoreItem* item, const char* utf8);

#endif
