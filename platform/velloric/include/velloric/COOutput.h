#pragma once

#include <cstddef>

// The output settings of one output part of a conversion item: where it goes and what
// the encoder writes. Filled from the item's profile; the path is set when the item is
// listed for a run. Texts are UTF-8, NUL-terminated.
struct COOutput
{
    char path[544];         // 0x000 may begin with "ufile:"
    int audioOnly;          // 0x220 1: sound only
    char videoCodec[32];    // 0x224 encoder, "libx264"
    int width;              // 0x244 largest picture
    int height;             // 0x248
    int frameRate;          // 0x24C highest frame rate
    int videoBitRate;       // 0x250 kbit/s
    int displayRatioWidth;  // 0x254 0:0 keeps the source's
    int displayRatioHeight; // 0x258
    char audioCodec[32];    // 0x25C "aac"
    int sampleRate;         // 0x27C Hz
    int audioBitRate;       // 0x280 kbit/s
    int channels;           // 0x284
    int groupId;            // 0x288 profile the settings came from
    int profileId;          // 0x28C
    char extension[12];     // 0x290 without the dot
    char muxer[16];         // 0x29C FFmpeg muxer
    char h264Profile[16];   // 0x2AC
    char h264Level[8];      // 0x2BC
    char preset[16];        // 0x2C4 x264 speed preset
    char hardware[8];       // 0x2D4 "cuda", "ati" or empty
    char reserved2DC[4];    // 0x2DC
    double maxDuration;     // 0x2E0 seconds, 0 for no limit
};
static_assert(offsetof(COOutput, audioOnly) == 0x220, "COOutput::audioOnly");
static_assert(offsetof(COOutput, videoCodec) == 0x224, "COOutput::videoCodec");
static_assert(offsetof(COOutput, width) == 0x244, "COOutput::width");
static_assert(offsetof(COOutput, height) == 0x248, "COOutput::height");
static_assert(offsetof(COOutput, frameRate) == 0x24C, "COOutput::frameRate");
static_assert(offsetof(COOutput, displayRatioWidth) == 0x254, "COOutput::displayRatioWidth");
static_assert(offsetof(COOutput, displayRatioHeight) == 0x258, "COOutput::displayRatioHeight");
static_assert(offsetof(COOutput, audioCodec) == 0x25C, "COOutput::audioCodec");
static_assert(offsetof(COOutput, sampleRate) == 0x27C, "COOutput::sampleRate");
static_assert(offsetof(COOutput, audioBitRate) == 0x280, "COOutput::audioBitRate");
static_assert(offsetof(COOutput, channels) == 0x284, "COOutput::channels");
static_assert(offsetof(COOutput, maxDuration) == 0x2E0, "COOutput::maxDuration");
