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
    char reserved13098[13204 - 13098];
    int subtitleCount; // +13204
    int reserved13208;
    AVSubtitleInfo subtitles[AVMaxSubtitleStreams]; // +13212
    char reserved[14360 - 13212 - AVMaxSubtitleStreams * 18];
};
static_assert(sizeof(AVFileMediaInfo) == 14360, "AVFileMediaInfo is 14,360 bytes");
static_assert(offsetof(AVFileMediaInfo, duration) == 0, "AVFileMediaInfo::duration");
static_assert(offsetof(AVFileMediaInfo, videoStreamCount) == 12, "AVFileMediaInfo::videoStreamCount");
static_assert(offsetof(AVFileMediaInfo, videos) == 16, "AVFileMediaInfo::videos");
static_assert(offsetof(AVFileMediaInfo, audioStreamCount) == 6160, "AVFileMediaInfo::audioStreamCount");
static_assert(offsetof(AVFileMediaInfo, audios) == 6168, "AVFileMediaInfo::audios");
static_assert(offsetof(AVFileMediaInfo, subtitleCount) == 13204, "AVFileMediaInfo::subtitleCount");
static_assert(offsetof(AVFileMediaInfo, subtitles) == 13212, "AVFileMediaInfo::subtitles");

// Stream ids. A file whose container numbers its streams with distinct non-zero ids (MP4
// track ids, MPEG-TS PIDs, program-stream ids) keeps them; in any other file (Matroska,
// AVI, WAV, ... where every id is 0) a stream is known by its index plus this base, so one
// id never means two different streams.
constexpr int AVStreamIndexIdBase = 0x10000;

// Picture and sound adjustments of an item; all zero leaves the source unchanged.
struct CIEffect
{
    double brightness; // +0  -1 .. 1
    double contrast;   // +8  added to the neutral 1.0
    double saturation; // +16 added to the neutral 1.0
    double hue;        // +24 degrees
    int volume;        // +32 see CIInput::marker for its unit
    int deinterlace;   // +36 1: the first video stream is interlaced and is deinterlaced
};
static_assert(sizeof(CIEffect) == 40, "CIEffect is 40 bytes");
static_assert(offsetof(CIEffect, volume) == 32, "CIEffect::volume");
static_assert(offsetof(CIEffect, deinterlace) == 36, "CIEffect::deinterlace");

// The edit block of a source: what is played or converted, and how.
struct CIInput
{
    // Values of marker. A block made for previewing a plain file keeps its volume in
    // percent; the blocks of conversion items keep it in 1/256 of the source level.
    static constexpr int FileBlockMarker = 458782;
    static constexpr int ItemBlockMarker = 458783;
    static constexpr int ItemVolumeUnity = 256;

    char path[512];            // +0 UTF-8, NUL-terminated; may start with "ufile:"
    int marker;                // +512
    int reserved516;           // +516
    CIEffect effect;           // +520
    double reserved560;        // +560
    double sectionStart;       // +568 seconds
    double sectionLength;      // +576 seconds; start = length = 0: the whole source
    int reserved584;           // +584
    int reserved588;           // +588
    int videoWidth;            // +592 first video stream, 0 without
    int videoHeight;           // +596
    int fileFlag;              // +600 1 for blocks of plain files
    int cropEnabled;           // +604
    int cropX;                 // +608
    int cropY;                 // +612
    int cropWidth;             // +616
    int cropHeight;            // +620
    int reserved624;           // +624 50 for blocks of plain files
    char reserved628[16];      // +628
    int videoStreamId;         // +644 -1 none
    int audioStreamId;         // +648 -1 none
    int subtitleId;            // +652 -1 none
    AVFileMediaInfo mediaInfo; // +656
    char reserved15016[8];     // +15016
    double fadeIn;             // +15024 seconds, 0 = none
    double fadeOut;            // +15032 seconds, 0 = none
};
static_assert(sizeof(CIInput) == 15040, "CIInput is 15,040 bytes");
static_assert(offsetof(CIInput, marker) == 512, "CIInput::marker");
static_assert(offsetof(CIInput, effect) == 520, "CIInput::effect");
static_assert(offsetof(CIInput, sectionStart) == 568, "CIInput::sectionStart");
static_assert(offsetof(CIInput, sectionLength) == 576, "CIInput::sectionLength");
static_assert(offsetof(CIInput, videoWidth) == 592, "CIInput::videoWidth");
static_assert(offsetof(CIInput, fileFlag) == 600, "CIInput::fileFlag");
static_assert(offsetof(CIInput, cropX) == 608, "CIInput::cropX");
static_assert(offsetof(CIInput, videoStreamId) == 644, "CIInput::videoStreamId");
static_assert(offsetof(CIInput, audioStreamId) == 648, "CIInput::audioStreamId");
static_assert(offsetof(CIInput, subtitleId) == 652, "CIInput::subtitleId");
static_assert(offsetof(CIInput, mediaInfo) == 656, "CIInput::mediaInfo");
static_assert(offsetof(CIInput, mediaInfo) + offsetof(AVFileMediaInfo, audioStreamCount) == 6816, "audio count");
static_assert(offsetof(CIInput, mediaInfo) + offsetof(AVFileMediaInfo, audios) == 6824, "audio tracks");
static_assert(offsetof(CIInput, mediaInfo) + offsetof(AVFileMediaInfo, subtitleCount) == 13860, "subtitle count");
static_assert(offsetof(CIInput, mediaInfo) + offsetof(AVFileMediaInfo, subtitles) == 13868, "subtitles");
static_assert(offsetof(CIInput, fadeIn) == 15024, "CIInput::fadeIn");
static_assert(offsetof(CIInput, fadeOut) == 15032, "CIInput::fadeOut");
