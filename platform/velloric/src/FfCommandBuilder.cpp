#include "FfCommandBuilder.h"

#include "COOutput.h"
#include "FfVideoModelItem.h"

#include <mipsora/MediaRecords.h>

#include <QFile>

#include <cmath>

namespace {

QString text(const char* field, size_t size) { return QString::fromUtf8(field, int(qstrnlen(field, size))); }

template <size_t N>
QString text(const char (&field)[N])
{
    return text(field, N);
}

int evenDown(double value) { return qMax(2, int(std::floor(value)) & ~1); }

QString number(double value) { return QString::number(value, 'f', 3); }

bool isMp4Family(const QString& muxer)
{
    return muxer == QLatin1String("mp4") || muxer == QLatin1String("ipod") || muxer == QLatin1String("mov");
}

} // namespace

QString FfCommandBuilder::localPath(const QString& path)
{
    QString local = path;
    if (local.startsWith(QLatin1String("ufile:")))
        local.remove(0, 6);
    return local;
}

QString FfCommandBuilder::streamSpecifier(int streamId)
{
    if (streamId >= AVStreamIndexIdBase)
        return QStringLiteral("0:%1").arg(streamId - AVStreamIndexIdBase);
    return QStringLiteral("0:i:%1").arg(streamId);
}

double FfCommandBuilder::sectionStart(const CIInput& input)
{
    const double duration = input.mediaInfo.duration;
    return qBound(0.0, input.sectionStart, duration > 0 ? duration : input.sectionStart);
}

double FfCommandBuilder::sectionLength(const CIInput& input, const COOutput& output)
{
    const double duration = input.mediaInfo.duration;
    const double rest = qMax(0.0, duration - sectionStart(input));
    double length = input.sectionLength > 0 ? qMin(input.sectionLength, rest) : rest;
    if (output.maxDuration > 0)
        length = qMin(length, output.maxDuration);
    return length;
}

void FfCommandBuilder::outputSize(const CIInput& input, const COOutput& output, int* width, int* height)
{
    const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(&input);
    double sourceWidth = video ? video->width : input.videoWidth;
    double sourceHeight = video ? video->height : input.videoHeight;
    if (sourceWidth <= 0 || sourceHeight <= 0) {
        *width = evenDown(output.width > 0 ? output.width : 2);
        *height = evenDown(output.height > 0 ? output.height : 2);
        return;
    }
    double aspect = video && video->aspectWidth > 0 && video->aspectHeight > 0
                            ? double(video->aspectWidth) / video->aspectHeight
                            : sourceWidth / sourceHeight;
    if (input.cropEnabled && input.cropWidth > 0 && input.cropHeight > 0) {
        // The pixels keep their shape: the cropped part keeps its share of the aspect.
        aspect *= (input.cropWidth / sourceWidth) / (input.cropHeight / sourceHeight);
        sourceWidth = input.cropWidth;
        sourceHeight = input.cropHeight;
    }
    if (output.displayRatioWidth > 0 && output.displayRatioHeight > 0)
        aspect = double(output.displayRatioWidth) / output.displayRatioHeight;
    const double displayWidth = sourceHeight * aspect;
    const double displayHeight = sourceHeight;
    double factor = 1.0;
    if (output.width > 0)
        factor = qMin(factor, output.width / displayWidth);
    if (output.height > 0)
        factor = qMin(factor, output.height / displayHeight);
    *width = evenDown(displayWidth * factor + 0.5);
    *height = evenDown(displayHeight * factor + 0.5);
}

QString FfCommandBuilder::videoEncoder(const COOutput& output, const FfConvertOptions& options)
{
    const QString hardware = text(output.hardware);
    const QString codec = text(output.videoCodec);
    if (options.forceSoftware || hardware.isEmpty())
        return codec.startsWith(QLatin1String("h264_")) ? QStringLiteral("libx264") : codec;
    if (hardware == QLatin1String("cuda"))
        return QStringLiteral("h264_nvenc");
    if (hardware == QLatin1String("ati") && !options.vaapiDevice.isEmpty())
        return QStringLiteral("h264_vaapi");
    return QStringLiteral("libx264");
}

QStringList FfCommandBuilder::arguments(const CIInput& input, const COOutput& output, const FfConvertOptions& options)
{
    const bool audioOnly = output.audioOnly == 1;
    const bool hasVideo = !audioOnly && input.videoStreamId >= 0 && input.mediaInfo.videoStreamCount > 0;
    const bool hasAudio = input.audioStreamId >= 0 && input.mediaInfo.audioStreamCount > 0;
    const QString muxer = text(output.muxer);
    const QString encoder = hasVideo ? videoEncoder(output, options) : QString();
    const bool vaapi = encoder == QLatin1String("h264_vaapi");
    const double start = sectionStart(input);
    const double length = sectionLength(input, output);

    // "-n": an existing file is never overwritten (the output paths are made unique).
    QStringList args{QStringLiteral("-nostdin"),  QStringLiteral("-n"),    QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-nostats"),
                     QStringLiteral("-progress"), QStringLiteral("pipe:1")};
    if (vaapi)
        args << QStringLiteral("-vaapi_device") << options.vaapiDevice;
    // Seeking and the length go before the input: the output then starts at the section.
    // Sources that cannot seek exactly have them after it, on the decoded frames.
    QStringList section;
    if (start > 0)
        section << QStringLiteral("-ss") << number(start);
    if (length > 0)
        section << QStringLiteral("-t") << number(length);
    if (!options.seekByDecoding)
        args << section;
    if (options.inputArguments.isEmpty())
        args << QStringLiteral("-i") << QStringLiteral("file:") + localPath(text(input.path));
    else
        args << options.inputArguments;
    if (options.seekByDecoding)
        args << section;

    if (hasVideo)
        args << QStringLiteral("-map") << streamSpecifier(input.videoStreamId);
    if (hasAudio)
        args << QStringLiteral("-map") << streamSpecifier(input.audioStreamId);
    const bool subtitle = hasVideo && input.subtitleId >= 0 && isMp4Family(muxer);
    if (subtitle)
        args << QStringLiteral("-map") << streamSpecifier(input.subtitleId);

    if (hasVideo) {
        QStringList filters;
        if (input.effect.deinterlace)
            filters << QStringLiteral("yadif");
        if (input.cropEnabled && input.cropWidth > 0 && input.cropHeight > 0)
            filters << QStringLiteral("crop=%1:%2:%3:%4")
                               .arg(input.cropWidth)
                               .arg(input.cropHeight)
                               .arg(qMax(0, input.cropX))
                               .arg(qMax(0, input.cropY));
        int width = 0;
        int height = 0;
        outputSize(input, output, &width, &height);
        filters << QStringLiteral("scale=%1:%2").arg(width).arg(height) << QStringLiteral("setsar=1");
        const CIEffect& e = input.effect;
        if (e.brightness != 0.0 || e.contrast != 0.0 || e.saturation != 0.0)
            filters << QStringLiteral("eq=brightness=%1:contrast=%2:saturation=%3")
                               .arg(number(qBound(-1.0, e.brightness, 1.0)))
                               .arg(number(qBound(0.0, 1.0 + e.contrast, 2.0)))
                               .arg(number(qBound(0.0, 1.0 + e.saturation, 3.0)));
        if (e.hue != 0.0)
            filters << QStringLiteral("hue=h=%1").arg(number(e.hue));
        filters << (vaapi ? QStringLiteral("format=nv12,hwupload") : QStringLiteral("format=yuv420p"));
        args << QStringLiteral("-vf") << filters.join(QLatin1Char(','));
        if (output.frameRate > 0)
            args << QStringLiteral("-fpsmax") << QString::number(output.frameRate);

        args << QStringLiteral("-c:v") << encoder;
        if (encoder == QLatin1String("libx264") && output.preset[0])
            args << QStringLiteral("-preset") << text(output.preset);
        if (output.h264Profile[0])
            args << QStringLiteral("-profile:v") << text(output.h264Profile);
        if (output.h264Level[0] && !vaapi)
            args << QStringLiteral("-level") << text(output.h264Level);
        if (output.videoBitRate > 0) {
            const QString rate = QStringLiteral("%1k").arg(output.videoBitRate);
            args << QStringLiteral("-b:v") << rate << QStringLiteral("-maxrate") << rate << QStringLiteral("-bufsize")
                 << QStringLiteral("%1k").arg(output.videoBitRate * 2);
        }
    } else {
        args << QStringLiteral("-vn");
    }

    if (hasAudio) {
        QStringList filters;
        const int volume = input.effect.volume;
        const double level = input.marker == CIInput::FileBlockMarker   ? volume / 100.0
                             : input.marker == CIInput::ItemBlockMarker ? double(volume) / CIInput::ItemVolumeUnity
                                                                        : 1.0;
        if (std::abs(level - 1.0) > 1e-6)
            filters << QStringLiteral("volume=%1").arg(number(qMax(0.0, level)));
        const double fadeIn = qBound(0.0, input.fadeIn, length);
        const double fadeOut = qBound(0.0, input.fadeOut, length);
        if (fadeIn > 0)
            filters << QStringLiteral("afade=t=in:st=0:d=%1").arg(number(fadeIn));
        if (fadeOut > 0)
            filters << QStringLiteral("afade=t=out:st=%1:d=%2").arg(number(length - fadeOut), number(fadeOut));
        if (!filters.isEmpty())
            args << QStringLiteral("-af") << filters.join(QLatin1Char(','));
        args << QStringLiteral("-c:a") << text(output.audioCodec);
        if (output.audioBitRate > 0)
            args << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(output.audioBitRate);
        if (output.sampleRate > 0)
            args << QStringLiteral("-ar") << QString::number(output.sampleRate);
        if (output.channels > 0)
            args << QStringLiteral("-ac") << QString::number(output.channels);
    } else {
        args << QStringLiteral("-an");
    }
    if (subtitle)
        args << QStringLiteral("-c:s") << QStringLiteral("mov_text");
    else
        args << QStringLiteral("-sn");

    if (options.threads > 0)
        args << QStringLiteral("-threads") << QString::number(options.threads);
    if (isMp4Family(muxer))
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    args << QStringLiteral("-f") << muxer << QStringLiteral("file:") + localPath(text(output.path));

    if (hasVideo && !options.previewPath.isEmpty())
        args << QStringLiteral("-map") << streamSpecifier(input.videoStreamId) << QStringLiteral("-vf")
             << QStringLiteral("fps=1,scale=240:-2") << QStringLiteral("-an") << QStringLiteral("-sn")
             << QStringLiteral("-q:v") << QStringLiteral("5") << QStringLiteral("-update") << QStringLiteral("1")
             << QStringLiteral("-f") << QStringLiteral("image2") << QStringLiteral("file:") + options.previewPath;
    return args;
}
