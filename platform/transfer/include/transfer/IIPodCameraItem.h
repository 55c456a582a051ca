#ifndef TRANSFER_IIPODCAMERAITEM_H
#define TRANSFER_IIPODCAMERAITEM_H

#include <transfer/TransferGlobal.h>
#include <transfer/TransferTypes.h>

// One picture or video of the camera roll or the camera shots.
class TRANSFER_EXPORT IIPodCameraItem
{
public:
    virtual long long id() = 0;
    // File name with its extension.
    virtual bool name(wchar_t* buffer, int len) = 0;
    virtual long long duration() = 0; // milliseconds, 0 for pictures
    virtual bool fileName(wchar_t* buffer, int len) = 0;
    virtual long long fileSize() = 0;
    virtual bool path(wchar_t* buffer, int len) = 0;
    virtual long long orderKey() = 0;
    // Encoded picture (a poster frame for videos) and its Exif orientation; null on failure.
    virtual unsigned char* pictureData(CameraPictureInfo* info) = 0;
    virtual void freePictureData(unsigned char* data) = 0;

protected:
    ~IIPodCameraItem() = default;
};

#endif
