#ifndef TRANSFER_TRANSFERGLOBAL_H
#define TRANSFER_TRANSFERGLOBAL_H

// Export macro of the device library. Everything the application may call carries it;
// the rest of the library stays hidden.
#if defined(TRANSFER_BUILDING_LIBRARY)
#define TRANSFER_EXPORT __attribute__((visibility("default")))
#else
#define TRANSFER_EXPORT __attribute__((visibility("default")))
#endif

#endif
