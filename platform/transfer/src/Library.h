#ifndef TRANSFER_LIBRARY_H
#define TRANSFER_LIBRARY_H

class SimDevice;

namespace Library {

// The simulated device behind an IIPod pointer the application passes in, or null when the
// pointer is not one of the library's devices (checked without dereferencing it).
SimDevice *findDevice(const void *device);
void registerDevice(SimDevice *device);
void unregisterDevice(SimDevice *device);

}

#endif
