#ifndef TRANSFER_IIPODPLAYLIST_H
#define TRANSFER_IIPODPLAYLIST_H

#include <transfer/TransferGlobal.h>
#include <transfer/TransferTypes.h>

class PimDataSource;
struct ContactEntryNode;

// One list of a device: a category, a user playlist, a photo album, the camera roll or a
// personal-data list. The same object stands for the same list across reloads.
class TRANSFER_EXPORT IIPodPlaylist
{
public:
    virtual bool name(wchar_t* buffer, int len) = 0;
    virtual int itemCount() = 0;
    // TransferPlaylistKind; values outside 1-18 are item types of the application.
    virtual int kind() = 0;
    // ITrackMetadata* objects in list order.
    virtual ObjectNode* tracks() = 0;
    // IIPodPhoto* objects, orderKey high to low.
    virtual ObjectNode* photos() = 0;
    // IIPodCameraItem* objects, orderKey low to high.
    virtual ObjectNode* cameraItems() = 0;
    // Holder of the list's personal-data source; holder and source may each be null.
    virtual PimDataSource** dataSource() = 0;
    // First contact entry node of a contacts list, or null.
    virtual ContactEntryNode* secondList() = 0;
    virtual bool isReadOnly() = 0;
    virtual bool canDelete() = 0;
    virtual bool canRename() = 0;
    virtual long long id() = 0;

protected:
    ~IIPodPlaylist() = default;
};

#endif
