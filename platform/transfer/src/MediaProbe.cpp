#include "MediaProbe.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace MediaProbe {

namespace {
struct FormatContext
{
    AVFormatContext* ctx = nullptr;
    ~FormatContext()
    {
        if (ctx)
            avformat_close_input(&ctx);
    }
};
} // namespace

StreamFacts probe(const QString& path)
{
    StreamFacts facts;
    FormatContext fc;
    const QByteArray name = QFile::encodeName(path);
    if (avformat_open_input(&fc.ctx, name.constData(), nullptr, nullptr) < 0)
        return facts;
    if (avformat_find_stream_info(fc.ctx, nullptr) < 0)
        return facts;
    facts.ok = true;
    facts.container = QString::fromLatin1(fc.ctx->iformat->name);
    if (fc.ctx->duration > 0)
        facts.durationMs = int(fc.ctx->duration / (AV_TIME_BASE / 1000));
    const int totalKbps = fc.ctx->bit_rate > 0 ? int(fc.ctx->bit_rate / 1000) : 0;
    for (unsigned i = 0; i < fc.ctx->nb_streams; ++i) {
        const AVStream* s = fc.ctx->streams[i];
        const AVCodecParameters* p = s->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO && !facts.hasAudio) {
            facts.hasAudio = true;
            facts.audioCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
            facts.sampleRate = p->sample_rate;
            facts.channels = p->ch_layout.nb_channels;
            facts.audioBitRate = p->bit_rate > 0 ? int(p->bit_rate / 1000) : 0;
        } else if (p->codec_type == AVMEDIA_TYPE_VIDEO && !(s->disposition & AV_DISPOSITION_ATTACHED_PIC)
                   && !facts.hasVideo) {
            facts.hasVideo = true;
            facts.videoCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
            facts.width = p->width;
            facts.height = p->height;
            facts.videoBitRate = p->bit_rate > 0 ? int(p->bit_rate / 1000) : 0;
        }
    }
    if (facts.hasAudio && !facts.hasVideo && facts.audioBitRate == 0)
        facts.audioBitRate = totalKbps;
    if (facts.hasVideo && facts.videoBitRate == 0)
        facts.videoBitRate = qMax(0, totalKbps - facts.audioBitRate);
    return facts;
}

QImage posterFrame(const QString& path)
{
    FormatContext fc;
    const QByteArray name = QFile::encodeName(path);
    if (avformat_open_input(&fc.ctx, name.constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(fc.ctx, nullptr) < 0)
        return QImage();
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(fc.ctx, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0 || !codec)
        return QImage();
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    if (!dec)
        return QImage();
    QImage result;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (packet && frame && avcodec_parameters_to_context(dec, fc.ctx->streams[index]->codecpar) >= 0
        && avcodec_open2(dec, codec, nullptr) >= 0) {
        bool got = false;
        int packets = 0;
        while (!got && packets++ < 500 && av_read_frame(fc.ctx, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(dec, packet) >= 0)
                got = avcodec_receive_frame(dec, frame) >= 0;
            av_packet_unref(packet);
        }
        if (!got && avcodec_send_packet(dec, nullptr) >= 0)
            got = avcodec_receive_frame(dec, frame) >= 0;
        if (got && frame->width > 0 && frame->height > 0) {
            SwsContext* sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                             frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (sws) {
                QImage image(frame->width, frame->height, QImage::Format_RGB888);
                uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
                int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
                sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
                sws_freeContext(sws);
                result = image;
            }
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&dec);
    return result;
}

} // namespace MediaProbe
