#ifndef TRANSFER_IIPODMEDIUM_H
#define TRANSFER_IIPODMEDIUM_H

#include <transfer/TransferGlobal.h>

class IIPod;
class IPodListener;

// The device medium: watches for devices and announces them to its listener.
class TRANSFER_EXPORT IIPodMedium
{
public:
    // Address of the application's 43-byte feature block; read while the medium runs
    // (byte 15: camera roll offered as photos, byte 35 changes at run time).
    virtual void setFeatureFlags(const unsigned char* block) = 0;
    virtual void setListener(IPodListener* listener) = 0;
    // Both steps are called, in order; the medium runs when both returned true.
    // Step 1 prepares the library; step 2 starts watching and announces devices already present.
    virtual bool startStep1() = 0;
    virtual bool startStep2() = 0;
    // A ready device the application refused; it stays inert until shut-down.
    virtual void releaseDevice(IIPod* device) = 0;

protected:
    ~IIPodMedium() = default;
};

#endif
