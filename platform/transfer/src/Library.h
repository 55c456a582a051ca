#ifndef TRANSFER_LIBRARY_H
#define TRANSFER_LIBRARY_H

class SimDevice;

namespace Library {

// The simulated device behind an IIPod pointer the application passes in, or null when the
// pointer is not one of the library's devices (checked without dereferencing it).
SimDevice* findDevice(const void* device);
void registerDevice(SimDevice* device);
// The device that owns a track, photo, camera item or playlist object, or null.
SimDevice* ownerOf(const void* object);
void unregisterDevice(SimDevice* device);

} // namespace Library

#endif
