// The media library's file information over libavformat, part of the readers' module.

#include <mipsora/MediaRecords.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
}

#include <QFile>
#include <QSet>
#include <QString>

#include <cstring>

namespace {

// Cuts text to fit the target and always ends it with a zero: with size 4, "stereo" becomes "ste".
// A null text leaves the target as it was, so callers can pass the result of languageOf straight
// in.
void copyText(char* target, size_t size, const char* text)
{
    if (!text || size == 0)
        return;
    // strncpy writes no terminator when the text fills the space, so the last byte is kept back
    // for the line below.
    std::strncpy(target, text, size - 1);
    target[size - 1] = '\0';
}

// The returned pointer belongs to the stream's metadata, so it has to be copied before the context
// is closed. Null when the stream carries no language tag.
const char* languageOf(AVStream* stream)
{
    AVDictionaryEntry* entry = av_dict_get(stream->metadata, "language", nullptr, 0);
    return entry ? entry->value : nullptr;
}

// Whether the container gives every stream its own non-zero id.
bool hasDistinctContainerIds(const AVFormatContext* context)
{
    QSet<int> seen;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const int id = context->streams[i]->id;
        // Ids from the base upwards are refused too, as they could be mistaken for the index form.
        // One bad stream decides for the whole file: ids 1, 2, 2 make all three streams use base +
        // 0, base + 1 and base + 2.
        if (id <= 0 || id >= AVStreamIndexIdBase || seen.contains(id))
            return false;
        seen.insert(id);
    }
    return true;
}

// The id callers key a stream by: the container's id where it is distinct, else the index
// above the base (see AVStreamIndexIdBase).
int streamIdOf(const AVStream* stream, bool containerIds)
{
    // containerIds has to be the answer for the whole file. Mixing the two forms stream by stream
    // could give two streams the same id.
    return containerIds ? stream->id : AVStreamIndexIdBase + stream->index;
}

// Looks at the codec tag the container stores for the stream, not at the codec id, and does not
// read any packet.
bool isProtected(AVStream* stream)
{
    const uint32_t tag = stream->codecpar->codec_tag;
    return tag == MKTAG('d', 'r', 'm', 's') || tag == MKTAG('d', 'r', 'm', 'i');
}

// Fills info from an opened container whose stream information has been read.
bool fillInfo(AVFormatContext* context, AVFileMediaInfo* info)
{
    // The duration counts in units of AV_TIME_BASE, a millionth of a second: 90500000 becomes
    // 90.5. An unknown or zero duration leaves the field as the caller set it.
    if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
        info->duration = double(context->duration) / AV_TIME_BASE;

    // Settled over every stream before the loop, including those the loop later skips, so an id
    // does not depend on which streams end up in the record.
    const bool containerIds = hasDistinctContainerIds(context);
    bool protectedFile = false;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        AVStream* stream = context->streams[i];
        AVCodecParameters* codec = stream->codecpar;
        // Noted before any skip below, so a protected stream counts even when it is a cover
        // picture or finds no room in the arrays.
        protectedFile = protectedFile || isProtected(stream);
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO) {
            // Embedded cover pictures are not a video stream of the file.
            if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
                continue;
            if (info->videoStreamCount >= AVMaxVideoStreams)
                continue;
            // The count is also the next free slot. It goes on from the value already in info, so
            // the record has to arrive with its counts at zero. Streams beyond the array's size
            // are left out without failing the read.
            AVVideoInfo& video = info->videos[info->videoStreamCount++];
            video.streamId = streamIdOf(stream, containerIds);
            video.width = codec->width;
            video.height = codec->height;
            // An unknown sample aspect comes back as 0/1, which would make the display aspect
            // zero; square pixels are assumed instead.
            AVRational aspect = av_guess_sample_aspect_ratio(context, stream, nullptr);
            if (aspect.num <= 0 || aspect.den <= 0)
                aspect = AVRational{1, 1};
            AVRational display;
            // Display aspect is the picture size times the sample aspect: 720x576 with 16:15 gives
            // 11520:8640, reduced to 4:3. The products are taken in 64 bits, and the last argument
            // bounds both reduced terms.
            av_reduce(&display.num, &display.den, qint64(codec->width) * aspect.num, qint64(codec->height) * aspect.den,
                      1 << 20);
            video.aspectWidth = display.num;
            video.aspectHeight = display.den;
            copyText(video.codecName, sizeof(video.codecName), avcodec_get_name(codec->codec_id));
            const AVRational rate = av_guess_frame_rate(context, stream, nullptr);
            // The denominator is tested before the division; 30000/1001 gives about 29.97.
            video.frameRate = rate.den > 0 ? av_q2d(rate) : 0.0;
            // Bits per second become thousands of bits: 1500000 is stored as 1500, and an unknown
            // rate of 0 stays 0.
            video.bitRate = int(codec->bit_rate / 1000);
            // A stream that does not state its field order is reported as not interlaced.
            video.interlaced = codec->field_order != AV_FIELD_PROGRESSIVE && codec->field_order != AV_FIELD_UNKNOWN;
        } else if (codec->codec_type == AVMEDIA_TYPE_AUDIO) {
            if (info->audioStreamCount >= AVMaxAudioStreams)
                continue;
            AVAudioInfo& audio = info->audios[info->audioStreamCount++];
            audio.streamId = streamIdOf(stream, containerIds);
            audio.sampleRate = codec->sample_rate;
            audio.channels = codec->ch_layout.nb_channels;
            copyText(audio.description1, sizeof(audio.description1), avcodec_get_name(codec->codec_id));
            // The channel layout ("stereo", "5.1(side)"): what a track list shows beside the codec.
            char layout[sizeof(audio.description2)] = {};
            // The call returns a negative value on failure, and description2 then keeps its old
            // content.
            if (av_channel_layout_describe(&codec->ch_layout, layout, sizeof(layout)) > 0)
                copyText(audio.description2, sizeof(audio.description2), layout);
            copyText(audio.languageCode, sizeof(audio.languageCode), languageOf(stream));
        } else if (codec->codec_type == AVMEDIA_TYPE_SUBTITLE) {
            if (info->subtitleCount >= AVMaxSubtitleStreams)
                continue;
            AVSubtitleInfo& subtitle = info->subtitles[info->subtitleCount++];
            subtitle.streamId = streamIdOf(stream, containerIds);
            copyText(subtitle.languageCode, sizeof(subtitle.languageCode), languageOf(stream));
        }
    }
    // Sets the two lowest bits together and keeps the other flags.
    if (protectedFile)
        info->flags |= 3;

    // Subtitles or a cover picture alone do not make a media file. The record may already be
    // partly filled when this is false.
    return info->videoStreamCount > 0 || info->audioStreamCount > 0;
}

} // namespace

bool readFileInfo(const QString& path, AVFileMediaInfo* info)
{
    if (!info)
        return false;
    QString local = path;
    // The prefix is six characters long, so "ufile:/a/b.mp4" becomes "/a/b.mp4". Other paths are
    // used unchanged.
    if (local.startsWith(QLatin1String("ufile:")))
        local = local.mid(6);
    if (local.isEmpty())
        return false;

    // libavformat would also open URLs and device names; only plain files are asked about.
    if (!QFile::exists(local))
        return false;

    // Held in a variable because constData points into it and must stay valid during the open.
    const QByteArray encoded = QFile::encodeName(local);
    AVFormatContext* context = nullptr;
    // A failed open has already freed the context, so there is nothing to close here. After a
    // successful one, each way out has to close it.
    if (avformat_open_input(&context, encoded.constData(), nullptr, nullptr) < 0)
        return false;
    if (avformat_find_stream_info(context, nullptr) < 0) {
        avformat_close_input(&context);
        return false;
    }
    // fillInfo copies its texts into the record, so nothing in info points into the context once
    // that is closed.
    const bool hasStreams = fillInfo(context, info);
    avformat_close_input(&context);
    return hasStreams;
}

namespace {

// The bytes of one buffer as the reader's input: read and seek stay inside them.
struct BufferCursor
{
    // Borrowed, not owned: the bytes have to outlive the reader. The position stays between 0 and
    // size, both included.
    const unsigned char* data = nullptr;
    int64_t size = 0;
    int64_t at = 0;
};

// Gives at most what is left: at 90 of 100 bytes, a request for 32 returns 10 and the next one
// returns the end-of-file code. The end is told by that code, not by a count of 0.
int readBuffer(void* opaque, uint8_t* target, int size)
{
    auto* cursor = static_cast<BufferCursor*>(opaque);
    const int64_t left = cursor->size - cursor->at;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = int(qMin<int64_t>(left, size));
    std::memcpy(target, cursor->data + cursor->at, size_t(n));
    cursor->at += n;
    return n;
}

int64_t seekBuffer(void* opaque, int64_t offset, int whence)
{
    auto* cursor = static_cast<BufferCursor*>(opaque);
    // The force flag can be combined with the other values and would spoil the comparisons below,
    // so it is removed first. AVSEEK_SIZE only asks for the total length and does not move the
    // position.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return cursor->size;
    int64_t target = offset;
    if (whence == SEEK_CUR)
        target = cursor->at + offset;
    else if (whence == SEEK_END)
        target = cursor->size + offset;
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    // A target equal to the size is allowed, and the next read then reports the end. A refused
    // seek leaves the position where it was.
    if (target < 0 || target > cursor->size)
        return AVERROR(EINVAL);
    cursor->at = target;
    return target;
}

// The size of one refill from the cursor, not a limit on the data.
constexpr int kBufferIoSize = 32 * 1024;

} // namespace

bool readBufferInfo(const char* data, qint64 size, AVFileMediaInfo* info)
{
    if (!info || !data || size <= 0)
        return false;
    // The cursor lives on this stack frame and io keeps its address, so io has to be gone before
    // the function returns.
    BufferCursor cursor{reinterpret_cast<const unsigned char*>(data), size, 0};
    AVFormatContext* context = avformat_alloc_context();
    auto* ioBuffer = static_cast<unsigned char*>(av_malloc(kBufferIoSize));
    AVIOContext* io = ioBuffer && context ? avio_alloc_context(ioBuffer, kBufferIoSize, 0, &cursor, &readBuffer,
                                                               nullptr, &seekBuffer)
                                          : nullptr;
    // Reached when any of the three allocations fails. io does not own the buffer yet, and both
    // calls accept null.
    if (!io) {
        av_free(ioBuffer);
        avformat_free_context(context);
        return false;
    }
    context->pb = io;
    // With this flag, closing the context leaves pb alone, so io is freed separately below.
    context->flags |= AVFMT_FLAG_CUSTOM_IO;
    bool hasStreams = false;
    // A failed open frees the context itself.
    if (avformat_open_input(&context, "", nullptr, nullptr) >= 0) {
        if (avformat_find_stream_info(context, nullptr) >= 0)
            hasStreams = fillInfo(context, info);
        // Closed whether or not the stream information could be read, and before io is freed, as
        // the context still refers to it.
        avformat_close_input(&context);
    }
    // libavformat may have replaced the buffer by a new one, so the one io holds now is freed, not
    // ioBuffer. avio_context_free does not free it.
    av_freep(&io->buffer);
    avio_context_free(&io);
    return hasStreams;
}
