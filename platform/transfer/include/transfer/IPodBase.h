#ifndef TRANSFER_IPODBASE_H
#define TRANSFER_IPODBASE_H

// Global functions of the device library.

#include <transfer/IIPodMedium.h>
#include <transfer/IPodListener.h>
#include <transfer/TransferGlobal.h>
#include <transfer/TransferTypes.h>

class IIPod;

// Starts the library. The five pointers are copied during the call.
TRANSFER_EXPORT int _Initialize_IPodBase(const IPodBaseCallbacks_st* callbacks);
// The one medium object (same on every call); null before initialisation.
TRANSFER_EXPORT IIPodMedium* _GetIPodMedium();
// Stops announcing, waits for the library's threads and returns; no listener call
// arrives after it. Device objects die here.
TRANSFER_EXPORT void _Uninitialize_IPodBase();

// The simulated iTunes: present when its folder exists; version as dotted UTF-8 text or null.
// The returned text stays valid for the life of the process.
TRANSFER_EXPORT bool _isiTunesExist();
TRANSFER_EXPORT const char* _itunesVersion();
// Version of this library as dotted text (never empty).
TRANSFER_EXPORT const char* _DLLVersion();

// 0 the device takes the file as it is; 1 refused outright; 19 the file does not exist;
// 2 the file must be converted first.
TRANSFER_EXPORT int isneedconvert(const char* utf8Path, IIPod* device);
// Profile record of a conversion output (see ConversionProfile_st): 1 accepted, 0 refused,
// -1 no device.
TRANSFER_EXPORT int isValidProfile(const void* profile, IIPod* device);
// Size in bytes of a local file, or of a device path ("apple..." or a path inside a device); -1 when missing.
TRANSFER_EXPORT long long fileSize(const char* utf8Path);

// Picture of a movie file: 1 with encoded bytes (cover, else a poster frame) in *data,
// released with freeVideoArtwork; 0 none.
TRANSFER_EXPORT int getArtworkForVideo(const char* utf8Path, unsigned char** data, int* length, int* width,
                                       int* height);
TRANSFER_EXPORT void freeVideoArtwork(unsigned char* data);

// Profile record given to isValidProfile.
struct ConversionProfile_st
{
    char extension[12];
    int videoFlag;
    char videoCodec[100];
    int width;
    int height;
    int videoBitRate;
    char audioCodec[100];
    int audioBitRate;
    int sampleRate;
    int channels;
};

#endif
