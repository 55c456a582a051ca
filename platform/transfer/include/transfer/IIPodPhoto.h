#ifndef TRANSFER_IIPODPHOTO_H
#define TRANSFER_IIPODPHOTO_H

#include <transfer/TransferGlobal.h>
#include <transfer/TransferTypes.h>

// One synced photo of a device album (also the camera roll in its photo form).
class TRANSFER_EXPORT IIPodPhoto
{
public:
    virtual bool name(wchar_t* buffer, int len) = 0;
    virtual long long id() = 0;
    virtual bool albumName(wchar_t* buffer, int len) = 0;
    // True when the picture exports as ".bmp", else ".jpg".
    virtual bool isBitmap() = 0;
    virtual bool path(wchar_t* buffer, int len) = 0;
    virtual long long orderKey() = 0;
    // Raw pixels scaled into the wanted box when one is given (format 0), else the file bytes
    // (format 1). Null on failure. Freed with freePictureData.
    virtual unsigned char* pictureData(PhotoPictureInfo* info) = 0;
    virtual void freePictureData(unsigned char* data) = 0;

protected:
    ~IIPodPhoto() = default;
};

#endif
