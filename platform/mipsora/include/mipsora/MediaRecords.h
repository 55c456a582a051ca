#pragma once

// Plain records the media library fills for its callers. Only the leading fields have
// fixed positions that callers rely on; they are checked below.

#include <cstddef>

// One video stream of a file.
struct AVVideoInfo
{
    int reserved0;
    int streamId;       // +4
    int width;          // +8
    int height;         // +12
    int aspectWidth;    // +16 display aspect, as a ratio of two ints
    int aspectHeight;   // +20
    char codecName[32]; // +24
    double frameRate;   // +56
    int bitRate;        // +64 kbps
    int reserved68;
    int reserved72;
    int interlaced; // +76
    char reserved80[112];
};
static_assert(sizeof(AVVideoInfo) == 192, "AVVideoInfo is 192 bytes");
static_assert(offsetof(AVVideoInfo, streamId) == 4, "AVVideoInfo::streamId");
static_assert(offsetof(AVVideoInfo, interlaced) == 76, "AVVideoInfo::interlaced");

#pragma pack(push, 1)
// One audio stream of a file (packed: the records follow each other without gaps).
struct AVAudioInfo
{
    int streamId;          // +0
    int sampleRate;        // +4
    int channels;          // +8
    char description1[32]; // +12 codec name
    char description2[36]; // +44
    char languageCode[30]; // +80
};
// One subtitle stream of a file.
struct AVSubtitleInfo
{
    int streamId;          // +0
    char languageCode[14]; // +4
};
#pragma pack(pop)
static_assert(sizeof(AVAudioInfo) == 110, "AVAudioInfo is 110 bytes");
static_assert(sizeof(AVSubtitleInfo) == 18, "AVSubtitleInfo is 18 bytes");

constexpr int AVMaxVideoStreams = 32;
constexpr int AVMaxAudioStreams = 63;
constexpr int AVMaxSubtitleStreams = 63;

// Media information of one file; zero-filled by the caller before GetFileInfo.
struct AVFileMediaInfo
{
    double duration;                       // +0 seconds
    int flags;                             // +8 bits 0 and 1 both set: protected file
    int videoStreamCount;                  // +12 non-zero: the file has video
    AVVideoInfo videos[AVMaxVideoStreams]; // +16
    int audioStreamCount;                  // +6160
    int reserved6164;
    AVAudioInfo audios[AVMaxAudioStreams]; // +6168
    char reserved13098[2];
    int subtitleCount;                              // +13100
    AVSubtitleInfo subtitles[AVMaxSubtitleStreams]; // +13104
    char reserved[14360 - 13104 - AVMaxSubtitleStreams * 18];
};
static_assert(sizeof(AVFileMediaInfo) == 14360, "AVFileMediaInfo is 14,360 bytes");
static_assert(offsetof(AVFileMediaInfo, duration) == 0, "AVFileMediaInfo::duration");
static_assert(offsetof(AVFileMediaInfo, videoStreamCount) == 12, "AVFileMediaInfo::videoStreamCount");
static_assert(offsetof(AVFileMediaInfo, videos) == 16, "AVFileMediaInfo::videos");
static_assert(offsetof(AVFileMediaInfo, audioStreamCount) == 6160, "AVFileMediaInfo::audioStreamCount");
static_assert(offsetof(AVFileMediaInfo, audios) == 6168, "AVFileMediaInfo::audios");
static_assert(offsetof(AVFileMediaInfo, subtitleCount) == 13100, "AVFileMediaInfo::subtitleCount");
