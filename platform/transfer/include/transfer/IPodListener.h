#ifndef TRANSFER_IPODLISTENER_H
#define TRANSFER_IPODLISTENER_H

#include <transfer/TransferGlobal.h>

class IIPod;

// Implemented by the application. The library calls notify on threads of its own, never
// on the application's GUI thread, and never while it holds a lock of its own.
// Per device: 0 arriving, then 1 ready or 4 failed; later 2 removing, then 3 removed.
class TRANSFER_EXPORT IPodListener
{
public:
    virtual void notify(int event, IIPod* device) = 0;

protected:
    ~IPodListener() = default;
};

#endif
