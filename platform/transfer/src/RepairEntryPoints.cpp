// Entry points of the device-database repair (scan, rebuild, item texts and artwork).
// Until the repair services are built every one answers "nothing found" or "failed", so
// callers take their failure paths.
#include <transfer/Repair.h>

int getMediaFromDevice(IIPod*, RestoreItemList** out, RestoreProgressCallback, void*)
{
    if (out)
        *out = nullptr;
    return 0;
}
int restoreDatebase(IIPod*, RestoreItemList*, RestoreProgressCallback, void*) { return 0; }
void freeRestoreItemList(RestoreItemList*) {}
void freeRestoreItem(RestoreItem*) {}
int getMediaType(RestoreItem*) { return 0; }
int getRestoreItemArtwork(IIPod*, RestoreItem*, unsigned char** data, int* width, int* height, int* length, int* format)
{
    if (data)
        *data = nullptr;
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (length)
        *length = 0;
    if (format)
        *format = 0;
    return 0;
}
void freeRestoreItemArtwork(unsigned char*) {}
void setTitle(RestoreItem*, const char*) {}
void setArtist(RestoreItem*, const char*) {}
void setAlbum(RestoreItem*, const char*) {}
void setGenre(RestoreItem*, const char*) {}
void setAlbumartist(RestoreItem*, const char*) {}
void setGrouping(RestoreItem*, const char*) {}
void setComposer(RestoreItem*, const char*) {}
void setComments(RestoreItem*, const char*) {}
