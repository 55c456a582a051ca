// The FFmpeg half of the media readers, built as a module that its loader opens on
// first use (see AvProbe.h).

#include "AvProbeTable.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool readFileInfo(const QString& path, AVFileMediaInfo* info);
bool readBufferInfo(const char* data, qint64 size, AVFileMediaInfo* info);

namespace {

// A descriptor of its own, closed with the reader.
class OwnFd
{
public:
    explicit OwnFd(int fd)
        : m_fd(fd)
    {
    }
    ~OwnFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time, perhaps after its number was given to
    // another file.
    OwnFd(const OwnFd&) = delete;
    OwnFd& operator=(const OwnFd&) = delete;
    bool isValid() const { return m_fd >= 0; }
    int get() const { return m_fd; }

private:
    int m_fd;
};

constexpr int kIoBufferSize = 64 * 1024;

// Atomic because FFmpeg may log from its own threads while the sink is being set.
std::atomic<AvProbe::MessageSink> messageSink{nullptr};

// FFmpeg's own messages about the files it reads (often crafted or damaged ones) go to
// the sink the loader names instead of the program's standard error.
void logFromFfmpeg(void*, int level, const char* format, va_list args)
{
    // Loaded once, so the pointer that is tested is also the one called. Lower levels are more
    // severe: warnings and errors pass, information and debug messages are dropped.
    const AvProbe::MessageSink sink = messageSink.load();
    if (level > AV_LOG_WARNING || !sink)
        return;
    // A longer message is cut to 511 bytes and still terminated.
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    sink(level, QString::fromUtf8(line).trimmed());
}

// The callback is global to FFmpeg, so one installation serves every reader.
void routeFfmpegMessages()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(&logFromFfmpeg); });
}

// May return fewer bytes than asked for, which FFmpeg accepts. The end of the file must be
// reported as AVERROR_EOF and not as 0, and a read interrupted by a signal is simply repeated.
int readFd(void* opaque, uint8_t* buffer, int size)
{
    const int fd = *static_cast<int*>(opaque);
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size_t(size));
        if (n > 0)
            return int(n);
        if (n == 0)
            return AVERROR_EOF;
        if (errno != EINTR)
            return AVERROR(errno);
    }
}

int64_t seekFd(void* opaque, int64_t offset, int whence)
{
    const int fd = *static_cast<int*>(opaque);
    // With AVSEEK_SIZE FFmpeg asks for the length of the file, and the position must not move.
    if (whence & AVSEEK_SIZE) {
        struct stat st
        {};
        return ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
    }
    // AVSEEK_FORCE is a flag of FFmpeg's that lseek does not know, so it is masked out.
    const off_t at = ::lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : int64_t(at);
}

// The demuxer a file's name says, for the formats whose header reading refuses a file of
// another format (so a misnamed file fails here and is probed as before). Without a hint
// FFmpeg tries every format it knows on the first bytes, reading further and trying again
// while a large tag (a cover picture) keeps the answer open.
const AVInputFormat* formatNamedBy(const QString& name)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    static const QHash<QString, const char*> demuxers = {
            {QStringLiteral("m4a"), "mov"},   {QStringLiteral("m4b"), "mov"},   {QStringLiteral("m4p"), "mov"},
            {QStringLiteral("m4r"), "mov"},   {QStringLiteral("m4v"), "mov"},   {QStringLiteral("mp4"), "mov"},
            {QStringLiteral("mov"), "mov"},   {QStringLiteral("3gp"), "mov"},   {QStringLiteral("3g2"), "mov"},
            {QStringLiteral("wav"), "wav"},   {QStringLiteral("flac"), "flac"}, {QStringLiteral("ogg"), "ogg"},
            {QStringLiteral("oga"), "ogg"},   {QStringLiteral("opus"), "ogg"},  {QStringLiteral("aif"), "aiff"},
            {QStringLiteral("aiff"), "aiff"}, {QStringLiteral("aifc"), "aiff"}};
    // "Song.M4A" is looked up as "m4a" and gives "mov"; an ending that is not listed gives null,
    // which leaves the choice to FFmpeg.
    const char* demuxer = demuxers.value(ext);
    return demuxer ? av_find_input_format(demuxer) : nullptr;
}

// The MP4 family's header holds every stream's parameters, its length and its bit rates;
// reading into the media data to find them is needed only when one is missing.
bool headerIsEnough(const AVFormatContext* ctx)
{
    // The demuxer registers under this whole list of names, so the whole text is compared.
    if (qstrcmp(ctx->iformat->name, "mov,mp4,m4a,3gp,3g2,mj2") != 0 || ctx->duration <= 0 || ctx->nb_streams == 0)
        return false;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* s = ctx->streams[i];
        const AVCodecParameters* p = s->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO
            && (p->sample_rate <= 0 || p->ch_layout.nb_channels <= 0 || p->bit_rate <= 0))
            return false;
        // An attached cover is passed over: its missing bit rate would otherwise force the slow
        // path for songs with a picture.
        if (p->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)
            && (p->width <= 0 || p->height <= 0 || p->bit_rate <= 0))
            return false;
    }
    return true;
}

// An opened container read through a descriptor of its own.
class Input
{
public:
    enum Depth {
        Parameters, // the parameters and length of every stream
        Frames      // ready to read and decode frames
    };

    // The duplicate can be closed independently but shares its file position with the caller's
    // descriptor, so reading here moves the caller's position too. If the format suggested by the
    // name fails, close() clears away what that try left before FFmpeg guesses on its own.
    Input(int fd, const QString& name, Depth depth)
        : m_fd(::fcntl(fd, F_DUPFD_CLOEXEC, 0))
    {
        routeFfmpegMessages();
        if (!m_fd.isValid())
            return;
        const AVInputFormat* named = formatNamedBy(name);
        if (named && open(name, named, depth))
            return;
        close();
        open(name, nullptr, depth);
    }
    ~Input() { close(); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool isOpen() const { return m_open; }
    AVFormatContext* context() const { return m_ctx; }

private:
    bool open(const QString& name, const AVInputFormat* format, Depth depth)
    {
        // The caller or a failed first try may have left the position anywhere. A descriptor that
        // cannot seek, such as a pipe, is refused here.
        if (::lseek(m_fd.get(), 0, SEEK_SET) != 0)
            return false;
        m_ctx = avformat_alloc_context();
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        if (!m_ctx || !buffer) {
            // Only the buffer has no owner yet; a context that was allocated stays in m_ctx for
            // close().
            av_free(buffer);
            return false;
        }
        // FFmpeg keeps the address of m_raw for its callbacks, so the number lives in a member and
        // the object must not be copied.
        m_raw = m_fd.get();
        m_io = avio_alloc_context(buffer, kIoBufferSize, 0, &m_raw, &readFd, nullptr, &seekFd);
        if (!m_io) {
            av_free(buffer);
            return false;
        }
        m_ctx->pb = m_io;
        // With this flag avformat_close_input leaves the I/O context alone, and close() has to
        // free it.
        m_ctx->flags |= AVFMT_FLAG_CUSTOM_IO;
        const QByteArray url = QFile::encodeName(name);
        if (avformat_open_input(&m_ctx, url.constData(), format, nullptr) < 0) {
            m_ctx = nullptr; // freed by the failed open
            return false;
        }
        // Only a caller that wants the parameters may stop at the header; for Frames the streams
        // are always examined.
        if (depth == Parameters && headerIsEnough(m_ctx)) {
            m_open = true;
            return true;
        }
        // Frames too large to be worth decoding are refused by every decoder it opens.
        const QByteArray limit = QByteArray::number(AvProbe::kMaxFramePixels);
        // FFmpeg expects an array with one dictionary for each stream.
        std::vector<AVDictionary*> options(m_ctx->nb_streams, nullptr);
        for (AVDictionary*& o : options)
            av_dict_set(&o, "max_pixels", limit.constData(), 0);
        m_open = avformat_find_stream_info(m_ctx, options.empty() ? nullptr : options.data()) >= 0;
        // Entries no decoder took remain in the dictionaries, so they are freed whether or not the
        // call succeeded.
        for (AVDictionary*& o : options)
            av_dict_free(&o);
        return m_open;
    }
    // The container goes first, as it still refers to the I/O context. The buffer is freed through
    // m_io because FFmpeg may have replaced the one allocated in open(). Each pointer ends up
    // null, so a second call does nothing.
    void close()
    {
        if (m_ctx)
            avformat_close_input(&m_ctx);
        if (m_io) {
            av_freep(&m_io->buffer);
            avio_context_free(&m_io);
        }
        m_open = false;
    }

    OwnFd m_fd;
    int m_raw = -1;
    AVFormatContext* m_ctx = nullptr;
    AVIOContext* m_io = nullptr;
    bool m_open = false;
};

// Shrinks but never enlarges: 1920 by 1080 in a box of 320 by 320 becomes 320 by 180. A very flat
// picture, 4000 by 2 in 100 by 100, would come out with height 0 and is raised to 100 by 1.
QSize fitted(int width, int height, const QSize& box)
{
    const QSize size(width, height);
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Takes the first sound stream and the first real video stream; further ones are ignored. If the
// file cannot be opened, ok stays false and the other facts keep their defaults.
StreamFacts probeFd(int fd, const QString& name)
{
    StreamFacts facts;
    Input input(fd, name, Input::Parameters);
    if (!input.isOpen())
        return facts;
    AVFormatContext* ctx = input.context();
    facts.ok = true;
    facts.container = QString::fromLatin1(ctx->iformat->name);
    // FFmpeg counts in microseconds: 2500000 divided by 1000 gives 2500 ms. Lengths beyond the
    // range of int are capped.
    if (ctx->duration > 0)
        facts.durationMs = int(qMin<int64_t>(ctx->duration / (AV_TIME_BASE / 1000), INT_MAX));
    const int totalKbps = ctx->bit_rate > 0 ? int(qMin<int64_t>(ctx->bit_rate / 1000, INT_MAX)) : 0;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream* s = ctx->streams[i];
        const AVCodecParameters* p = s->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO && !facts.hasAudio) {
            facts.hasAudio = true;
            facts.audioCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
            facts.sampleRate = p->sample_rate;
            facts.channels = p->ch_layout.nb_channels;
            facts.audioBitRate = p->bit_rate > 0 ? int(qMin<int64_t>(p->bit_rate / 1000, INT_MAX)) : 0;
        } else if (p->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)
                   && !facts.hasVideo) {
            facts.hasVideo = true;
            facts.videoCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
            facts.width = p->width;
            facts.height = p->height;
            facts.videoBitRate = p->bit_rate > 0 ? int(qMin<int64_t>(p->bit_rate / 1000, INT_MAX)) : 0;
        }
    }
    if (facts.hasAudio && !facts.hasVideo && facts.audioBitRate == 0)
        facts.audioBitRate = totalKbps;
    // Video gets what the sound leaves: 1500 kbps in total with 128 for sound gives 1372. A sound
    // rate above the total gives 0, not a negative number.
    if (facts.hasVideo && facts.videoBitRate == 0)
        facts.videoBitRate = qMax(0, totalKbps - facts.audioBitRate);
    return facts;
}

// Decodes until the first frame comes out, then scales it into the box. Each failure falls through
// to the common clean-up at the end, whose free functions accept null, and returns a null image.
QImage posterFrameFd(int fd, const QString& name, const QSize& box)
{
    Input input(fd, name, Input::Frames);
    if (!input.isOpen() || !box.isValid())
        return QImage();
    AVFormatContext* ctx = input.context();
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec)
        return QImage();
    const AVCodecParameters* par = ctx->streams[index]->codecpar;
    // Multiplied in 64 bits, since two large int sides could overflow.
    if (qint64(par->width) * qint64(par->height) > AvProbe::kMaxFramePixels)
        return QImage();
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    if (!dec)
        return QImage();
    QImage result;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (packet && frame && avcodec_parameters_to_context(dec, par) >= 0) {
        // The frames themselves may be larger than the header says, so the decoder gets the same
        // limit.
        dec->max_pixels = AvProbe::kMaxFramePixels;
        if (avcodec_open2(dec, codec, nullptr) >= 0) {
            bool got = false;
            int packets = 0;
            // Packets of all streams count towards the 500, which bounds the work on a file whose
            // video never decodes.
            while (!got && packets++ < 500 && av_read_frame(ctx, packet) >= 0) {
                if (packet->stream_index == index && avcodec_send_packet(dec, packet) >= 0)
                    got = avcodec_receive_frame(dec, frame) >= 0;
                av_packet_unref(packet);
            }
            // A null packet tells the decoder that the input has ended, so it hands out a frame it
            // was holding back, as codecs with reordered frames do.
            if (!got && avcodec_send_packet(dec, nullptr) >= 0)
                got = avcodec_receive_frame(dec, frame) >= 0;
            if (got && frame->width > 0 && frame->height > 0) {
                // Scaled while it is converted: the full-size picture is never made.
                const QSize out = fitted(frame->width, frame->height, box);
                SwsContext* sws =
                        sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), out.width(),
                                       out.height(), AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
                if (sws) {
                    QImage image(out, QImage::Format_RGB888);
                    uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
                    // QImage pads its rows to a multiple of four bytes: at a width of 101, 303
                    // bytes of pixels take 304.
                    int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
                    if (!image.isNull()
                        && sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride) > 0)
                        result = image;
                    sws_freeContext(sws);
                }
            }
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&dec);
    return result;
}

void setSink(AvProbe::MessageSink sink) { messageSink.store(sink); }

// The entries are matched by position, so their order must follow the fields of AvProbeTable.
const AvProbeTable table = {kAvProbeTableVersion, &probeFd, &posterFrameFd, &readFileInfo, &readBufferInfo, &setSink};

} // namespace

// C linkage and default visibility keep the plain name in the module's exports, where the loader
// looks it up. The table is static, so the pointer holds as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const AvProbeTable* corvane_avprobe_table() { return &table; }
