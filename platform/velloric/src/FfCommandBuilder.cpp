/*
 * Turns block and output records into ffmpeg argument lists; it starts no process itself.
 * arguments() handles one block with simple filter chains, while mergedArguments() normalises
 * several blocks and joins them in one filter graph. Both draw on the same helpers for section
 * times, picture size, encoder choice and watermark, so a rule changed there affects both. The
 * order of the list matters: ffmpeg applies options to the next input or output file named after
 * them.
 */
#include "FfCommandBuilder.h"

#include "COOutput.h"
#include "FfVideoModelItem.h"

#include <mipsora/MediaRecords.h>

#include <QFile>

#include <cmath>

namespace {

// The record fields are fixed-size arrays that a long value may fill without a terminator, so the
// scan stops at size.
QString text(const char* field, size_t size) { return QString::fromUtf8(field, int(qstrnlen(field, size))); }

// Takes the size from the array's type, so a field can't be paired with the wrong length; a plain
// pointer does not match.
template <size_t N>
QString text(const char (&field)[N])
{
    return text(field, N);
}

// Rounds down to an even number, at least 2, because 4:2:0 pictures need even sides: 853.8 gives
// 852.
int evenDown(double value) { return qMax(2, int(std::floor(value)) & ~1); }

// Fixed notation with a point whatever the locale, never an exponent: 2.5 becomes 2.500.
QString number(double value) { return QString::number(value, 'f', 3); }

// The muxers for which subtitles are written as mov_text and the index is moved to the front.
bool isMp4Family(const QString& muxer)
{
    return muxer == QLatin1String("mp4") || muxer == QLatin1String("ipod") || muxer == QLatin1String("mov");
}

// Every ASCII character but letters and digits with a backslash before it.
QString backslashed(const QString& text)
{
    // One pass turns a:b into a\:b, and the second pass made by graphValue() turns that into
    // a\\\:b. Each pass can double the length, hence the reserve.
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c.unicode() < 0x80 && !c.isLetterOrNumber())
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// A value from outside (a text, a file name) as one option value inside a filter graph:
// ffmpeg takes the value apart twice, once as the graph and once as the filter's option
// list, and undoes one backslash each time, so nothing in it can end the value, start
// another option or filter, or name a link.
QString graphValue(const QString& value) { return backslashed(backslashed(value)); }

// A text as drawtext draws it: one line, without control characters.
QString oneLine(const QString& text)
{
    QString out;
    for (QChar c : text)
        out += (c.unicode() < 0x20 || c.unicode() == 0x7F) ? QLatin1Char(' ') : c;
    return out.trimmed();
}

// The filters that make a picture of the section of a part: the section's start at 0.
QString sectionTrim(double start, double length, bool audio)
{
    // A zero start or length leaves its option out, but the time stamps are reset in every case.
    // Start 5 and length 10 give trim=start=5.000:duration=10.000,setpts=PTS-STARTPTS.
    QStringList parts;
    if (start > 0)
        parts << QStringLiteral("start=%1").arg(number(start));
    if (length > 0)
        parts << QStringLiteral("duration=%1").arg(number(length));
    const QString trim = audio ? QStringLiteral("atrim") : QStringLiteral("trim");
    const QString pts = audio ? QStringLiteral("asetpts=PTS-STARTPTS") : QStringLiteral("setpts=PTS-STARTPTS");
    return parts.isEmpty() ? pts : trim + QLatin1Char('=') + parts.join(QLatin1Char(':')) + QLatin1Char(',') + pts;
}

// The picture effects of a block (after scaling), in filter syntax.
QStringList effectFilters(const CIEffect& e)
{
    // The fields are offsets from an unchanged picture, with 0 as neutral. The eq filter has its
    // neutral contrast and saturation at 1, so a contrast of 0.2 is written as 1.200; brightness
    // is neutral at 0 in both.
    QStringList filters;
    if (e.brightness != 0.0 || e.contrast != 0.0 || e.saturation != 0.0)
        filters << QStringLiteral("eq=brightness=%1:contrast=%2:saturation=%3")
                           .arg(number(qBound(-1.0, e.brightness, 1.0)))
                           .arg(number(qBound(0.0, 1.0 + e.contrast, 2.0)))
                           .arg(number(qBound(0.0, 1.0 + e.saturation, 3.0)));
    if (e.hue != 0.0)
        filters << QStringLiteral("hue=h=%1").arg(number(e.hue));
    return filters;
}

// The sound level of a block as a factor of the source's.
double volumeLevel(const CIInput& input)
{
    // The scale of the volume depends on the kind of block: percent for file blocks, so 50 gives
    // 0.5, and parts of ItemVolumeUnity for item blocks. Other blocks keep the source's level.
    const int volume = input.effect.volume;
    return input.marker == CIInput::FileBlockMarker   ? volume / 100.0
           : input.marker == CIInput::ItemBlockMarker ? double(volume) / CIInput::ItemVolumeUnity
                                                      : 1.0;
}

// Volume and fades of a block's section of length seconds.
QStringList soundFilters(const CIInput& input, double length)
{
    QStringList filters;
    const double level = volumeLevel(input);
    // The level comes from a division, so it is compared with a tolerance; an unchanged level adds
    // no filter.
    if (std::abs(level - 1.0) > 1e-6)
        filters << QStringLiteral("volume=%1").arg(number(qMax(0.0, level)));
    // Neither fade can be longer than the section. The fade-out is placed by its distance from the
    // end: 10 seconds with a 3-second fade-out give st=7.000.
    const double fadeIn = qBound(0.0, input.fadeIn, length);
    const double fadeOut = qBound(0.0, input.fadeOut, length);
    if (fadeIn > 0)
        filters << QStringLiteral("afade=t=in:st=0:d=%1").arg(number(fadeIn));
    if (fadeOut > 0)
        filters << QStringLiteral("afade=t=out:st=%1:d=%2").arg(number(length - fadeOut), number(fadeOut));
    return filters;
}

// A negative id means no picture is taken from the block; an id alone is not enough either, as the
// media info must report a video stream.
bool blockHasVideo(const CIInput& input) { return input.videoStreamId >= 0 && input.mediaInfo.videoStreamCount > 0; }

bool blockHasAudio(const CIInput& input) { return input.audioStreamId >= 0 && input.mediaInfo.audioStreamCount > 0; }

} // namespace

// Removes the six characters of the scheme, if present. Callers put "file:" in front of the
// result, so that ffmpeg does not take a colon in a name for a protocol or a leading dash for an
// option.
QString FfCommandBuilder::localPath(const QString& path)
{
    QString local = path;
    if (local.startsWith(QLatin1String("ufile:")))
        local.remove(0, 6);
    return local;
}

// Ids from AVStreamIndexIdBase upwards carry a stream's index, lower ones the id inside the
// container: base + 2 in input 0 gives 0:2, while 224 gives 0:i:224.
QString FfCommandBuilder::streamSpecifier(int streamId, int input)
{
    if (streamId >= AVStreamIndexIdBase)
        return QStringLiteral("%1:%2").arg(input).arg(streamId - AVStreamIndexIdBase);
    return QStringLiteral("%1:i:%2").arg(input).arg(streamId);
}

// Extends a filter chain by the watermark, or returns it unchanged when there is nothing to draw.
// The result ends in one unlabelled output in each case, so callers can append further filters or
// a label. The size must be that of the picture at the chain's end, since the layout is computed
// from it.
QString FfCommandBuilder::withWatermark(const QString& chain, const FfWatermark& watermark, int width, int height,
                                        const QString& label)
{
    if (!watermark.isActive() || width <= 0 || height <= 0)
        return chain;
    const FfWatermark::Layout layout = watermark.layoutOn(width, height);
    const int margin = layout.margin;
    const bool right = layout.right;
    const bool bottom = layout.bottom;
    const bool centre = layout.centre;
    // Builds an expression that ffmpeg evaluates itself, since the size of the drawn text is known
    // only there. At the right edge with a margin of 16 it is w-tw-16, centred it is (w-tw)/2.
    const auto place = [&](const QString& room, const QString& own) {
        if (centre)
            return QStringLiteral("(%1-%2)/2").arg(room, own);
        return QStringLiteral("%1-%2-%3").arg(room, own).arg(margin);
    };
    if (watermark.kind == FfWatermark::TextWatermark) {
        const QString x = right || centre ? place(QStringLiteral("w"), QStringLiteral("tw")) : QString::number(margin);
        const QString y = bottom || centre ? place(QStringLiteral("h"), QStringLiteral("th")) : QString::number(margin);
        return chain
               + QStringLiteral(",drawtext=font=Sans:expansion=none:text=%1:fontsize=%2:fontcolor=white@%3"
                                ":borderw=1:bordercolor=black@%3:x=%4:y=%5")
                         .arg(graphValue(oneLine(watermark.text)))
                         .arg(layout.textPixels)
                         .arg(number(layout.opacity), x, y);
    }
    // Same placement as for the text, but overlay names the sizes differently: main_w for the
    // picture below, overlay_w for the one on top.
    const QString x =
            right || centre ? place(QStringLiteral("main_w"), QStringLiteral("overlay_w")) : QString::number(margin);
    const QString y =
            bottom || centre ? place(QStringLiteral("main_h"), QStringLiteral("overlay_h")) : QString::number(margin);
    // These link names come from label, so two watermarks in one graph need different labels.
    const QString base = QLatin1Char('[') + label + QStringLiteral("b]");
    const QString picture = QLatin1Char('[') + label + QStringLiteral("p]");
    // The chain ends in the base link, a second chain loads the picture, and overlay joins the
    // two. Scaling to -1 keeps the picture's shape, and format=rgba provides the alpha channel
    // that aa multiplies. The single frame of a still picture is repeated by overlay to the end.
    return chain + base
           + QStringLiteral(";movie=filename=%1,scale=%2:-1,format=rgba,colorchannelmixer=aa=%3")
                     .arg(graphValue(QStringLiteral("file:") + localPath(watermark.picturePath)))
                     .arg(layout.pictureWidth)
                     .arg(number(layout.opacity))
           + picture + QLatin1Char(';') + base + picture + QStringLiteral("overlay=x=%1:y=%2").arg(x, y);
}

double FfCommandBuilder::sectionStart(const CIInput& input)
{
    const double duration = input.mediaInfo.duration;
    // The start can't lie behind the end of the source. When the duration is unknown, the start is
    // its own upper limit and passes unchanged.
    return qBound(0.0, input.sectionStart, duration > 0 ? duration : input.sectionStart);
}

double FfCommandBuilder::sectionLength(const CIInput& input)
{
    const double duration = input.mediaInfo.duration;
    // No section length means everything up to the end, and a longer one is cut: 100 seconds,
    // start 90 and length 30 give 10. Callers leave the length option out when the result is 0.
    const double rest = qMax(0.0, duration - sectionStart(input));
    return input.sectionLength > 0 ? qMin(input.sectionLength, rest) : rest;
}

double FfCommandBuilder::sectionLength(const CIInput& input, const COOutput& output)
{
    // Applies the profile's limit to a single block. Merging uses the other overload for its
    // parts, because there the limit holds for the sum.
    double length = sectionLength(input);
    if (output.maxDuration > 0)
        length = qMin(length, output.maxDuration);
    return length;
}

double FfCommandBuilder::mergedLength(const QList<FfMergePart>& parts, const COOutput& output)
{
    // Skips entries without an input, as mergedArguments() does, so the sum matches the parts
    // really joined. Parts of 40 and 50 seconds with a limit of 60 give 60.
    double length = 0.0;
    for (const FfMergePart& part : parts) {
        if (part.input)
            length += sectionLength(*part.input);
    }
    if (output.maxDuration > 0)
        length = qMin(length, output.maxDuration);
    return length;
}

void FfCommandBuilder::outputSize(const CIInput& input, const COOutput& output, int* width, int* height)
{
    // The selected stream's size comes first; the size stored in the block is used when no stream
    // is found.
    const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(&input);
    double sourceWidth = video ? video->width : input.videoWidth;
    double sourceHeight = video ? video->height : input.videoHeight;
    // Without a source size there is no shape to keep and the divisions below would fail, so the
    // profile's box is taken as it is, with 2 for a missing side.
    if (sourceWidth <= 0 || sourceHeight <= 0) {
        *width = evenDown(output.width > 0 ? output.width : 2);
        *height = evenDown(output.height > 0 ? output.height : 2);
        return;
    }
    // The stream's display aspect is preferred because stored pixels need not be square: 720x576
    // may be shown as 16:9. Without one, square pixels are assumed.
    double aspect = video && video->aspectWidth > 0 && video->aspectHeight > 0
                            ? double(video->aspectWidth) / video->aspectHeight
                            : sourceWidth / sourceHeight;
    if (input.cropEnabled && input.cropWidth > 0 && input.cropHeight > 0) {
        // The pixels keep their shape: the cropped part keeps its share of the aspect.
        aspect *= (input.cropWidth / sourceWidth) / (input.cropHeight / sourceHeight);
        // For example, cutting 720x576 shown at 16:9 to 360x576 halves the aspect from 1.778 to
        // 0.889.
        sourceWidth = input.cropWidth;
        sourceHeight = input.cropHeight;
    }
    // A display ratio in the profile replaces the computed aspect, that of a crop included.
    if (output.displayRatioWidth > 0 && output.displayRatioHeight > 0)
        aspect = double(output.displayRatioWidth) / output.displayRatioHeight;
    // The height is kept and the width follows from the aspect, giving square pixels: 720x576 at
    // 16:9 becomes 1024x576.
    const double displayWidth = sourceHeight * aspect;
    const double displayHeight = sourceHeight;
    // Starting at 1 means the picture is only ever made smaller, and a box side of 0 sets no
    // limit. A 640x480 box around 1024x576 allows 0.625 and 0.833; the smaller one gives 640x360.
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
    // In software mode a hardware H.264 encoder named in the profile is replaced by libx264, while
    // other codec names pass unchanged.
    if (options.forceSoftware || hardware.isEmpty())
        return codec.startsWith(QLatin1String("h264_")) ? QStringLiteral("libx264") : codec;
    if (hardware == QLatin1String("cuda"))
        return QStringLiteral("h264_nvenc");
    // VAAPI needs a device to open; without one, as for any other hardware name, the choice falls
    // to libx264. The profile's codec name plays no part once hardware is set.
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
    // The name stays empty without a picture, so no VAAPI device is opened for a sound-only
    // output.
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
    // The caller's input arguments replace the whole "-i" pair, so they must contain their own.
    if (options.inputArguments.isEmpty())
        args << QStringLiteral("-i") << QStringLiteral("file:") + localPath(text(input.path));
    else
        args << options.inputArguments;
    if (options.seekByDecoding)
        args << section;

    // Explicit maps switch off ffmpeg's own choice of streams, which could differ from the block's
    // selection.
    if (hasVideo)
        args << QStringLiteral("-map") << streamSpecifier(input.videoStreamId);
    if (hasAudio)
        args << QStringLiteral("-map") << streamSpecifier(input.audioStreamId);
    // Subtitles are written as mov_text, which belongs to the MP4 family, and only alongside a
    // picture.
    const bool subtitle = hasVideo && input.subtitleId >= 0 && isMp4Family(muxer);
    if (subtitle)
        args << QStringLiteral("-map") << streamSpecifier(input.subtitleId);

    if (hasVideo) {
        QStringList filters;
        // Deinterlacing comes first because it needs the source's original lines; scaling would
        // mix the two fields.
        if (input.effect.deinterlace)
            filters << QStringLiteral("yadif");
        // The crop is given in source pixels and therefore stands before scaling; outputSize()
        // counts it in under the same condition.
        if (input.cropEnabled && input.cropWidth > 0 && input.cropHeight > 0)
            filters << QStringLiteral("crop=%1:%2:%3:%4")
                               .arg(input.cropWidth)
                               .arg(input.cropHeight)
                               .arg(qMax(0, input.cropX))
                               .arg(qMax(0, input.cropY));
        int width = 0;
        int height = 0;
        outputSize(input, output, &width, &height);
        // The computed size already holds the display shape, so the pixels are declared square; a
        // ratio carried over from the source would stretch the picture again.
        filters << QStringLiteral("scale=%1:%2").arg(width).arg(height) << QStringLiteral("setsar=1");
        filters << effectFilters(input.effect);
        const QString picture =
                withWatermark(filters.join(QLatin1Char(',')), options.watermark, width, height, QStringLiteral("wm"));
        // The pixel format is set after the watermark. For VAAPI the upload must be last, since
        // the filters before it work on frames in main memory.
        args << QStringLiteral("-vf")
             << picture + (vaapi ? QStringLiteral(",format=nv12,hwupload") : QStringLiteral(",format=yuv420p"));
        // This is an upper limit: a slower source keeps its own rate instead of having frames
        // repeated.
        if (output.frameRate > 0)
            args << QStringLiteral("-fpsmax") << QString::number(output.frameRate);

        args << QStringLiteral("-c:v") << encoder;
        // The preset is passed to libx264 alone, as other encoders have preset names of their own.
        if (encoder == QLatin1String("libx264") && output.preset[0])
            args << QStringLiteral("-preset") << text(output.preset);
        if (output.h264Profile[0])
            args << QStringLiteral("-profile:v") << text(output.h264Profile);
        if (output.h264Level[0] && !vaapi)
            args << QStringLiteral("-level") << text(output.h264Level);
        // The peak equals the average rate, and the buffer holds two seconds of it: 2000 gives
        // 2000k, 2000k and 4000k.
        if (output.videoBitRate > 0) {
            const QString rate = QStringLiteral("%1k").arg(output.videoBitRate);
            args << QStringLiteral("-b:v") << rate << QStringLiteral("-maxrate") << rate << QStringLiteral("-bufsize")
                 << QStringLiteral("%1k").arg(output.videoBitRate * 2);
        }
    } else {
        args << QStringLiteral("-vn");
    }

    if (hasAudio) {
        // This length already includes the profile's limit, so a fade-out ends where a shortened
        // output ends, not at the end of the full section.
        const QStringList filters = soundFilters(input, length);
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
    // Moves the index to the front of the finished file, so that playback can start before the
    // whole file has arrived.
    if (isMp4Family(muxer))
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    args << QStringLiteral("-f") << muxer << QStringLiteral("file:") + localPath(text(output.path));

    // A second output from the same input: one picture per second, 240 wide with an even height,
    // written over the same image file each time. It must follow the first output's path, or its
    // options would apply to that file.
    if (hasVideo && !options.previewPath.isEmpty())
        args << QStringLiteral("-map") << streamSpecifier(input.videoStreamId) << QStringLiteral("-vf")
             << QStringLiteral("fps=1,scale=240:-2") << QStringLiteral("-an") << QStringLiteral("-sn")
             << QStringLiteral("-q:v") << QStringLiteral("5") << QStringLiteral("-update") << QStringLiteral("1")
             << QStringLiteral("-f") << QStringLiteral("image2") << QStringLiteral("file:") + options.previewPath;
    return args;
}

QStringList FfCommandBuilder::mergedArguments(const QList<FfMergePart>& parts, const COOutput& output,
                                              const FfConvertOptions& options)
{
    const bool audioOnly = output.audioOnly == 1;
    const CIInput* frame = nullptr;
    bool anyAudio = false;
    double fastest = 0.0;
    // The first pass settles what all parts must share before any filter is written: the block
    // whose picture sets the frame, the fastest source rate, and whether there is any sound.
    for (const FfMergePart& part : parts) {
        if (!part.input)
            continue;
        if (blockHasVideo(*part.input)) {
            if (!frame)
                frame = part.input;
            if (const AVVideoInfo* video = FfVideoModelItem::getSelectedVideo(part.input))
                fastest = qMax(fastest, video->frameRate);
        }
        anyAudio = anyAudio || blockHasAudio(*part.input);
    }
    const bool hasVideo = !audioOnly && frame;
    const QString muxer = text(output.muxer);
    const QString encoder = hasVideo ? videoEncoder(output, options) : QString();
    const bool vaapi = encoder == QLatin1String("h264_vaapi");

    QStringList args{QStringLiteral("-nostdin"),  QStringLiteral("-n"),    QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-nostats"),
                     QStringLiteral("-progress"), QStringLiteral("pipe:1")};
    if (vaapi)
        args << QStringLiteral("-vaapi_device") << options.vaapiDevice;

    // Every part is written at the same size, frame rate and sound format: the first
    // picture's size in the profile's box, the profile's rate where the sources are not
    // slower, the profile's sample rate and channels.
    int width = 0;
    int height = 0;
    if (hasVideo)
        outputSize(*frame, output, &width, &height);
    // With sources at 24 and 25 and a profile rate of 30, the result is 25. Without a profile rate
    // the fastest source decides, and 25 stands in when neither is known.
    double rate = output.frameRate > 0 ? output.frameRate : fastest;
    if (output.frameRate > 0 && fastest > 0)
        rate = qMin(rate, fastest);
    if (rate <= 0)
        rate = 25.0;
    // The graph needs definite values here, because concat joins only streams of the same format;
    // a single block can leave them to the source.
    const int sampleRate = output.sampleRate > 0 ? output.sampleRate : 48000;
    const int channels = output.channels > 0 ? output.channels : 2;
    // Other counts use ffmpeg's short form, such as 6c for its default layout of six channels.
    const QString layout = channels == 1   ? QStringLiteral("mono")
                           : channels == 2 ? QStringLiteral("stereo")
                                           : QStringLiteral("%1c").arg(channels);
    const QString soundFormat =
            QStringLiteral("aresample=%1,aformat=sample_fmts=fltp:sample_rates=%1:channel_layouts=%2")
                    .arg(sampleRate)
                    .arg(layout);

    QStringList graph;
    QString segments;
    int count = 0;
    for (const FfMergePart& part : parts) {
        if (!part.input)
            continue;
        // Counts only parts that have an input, so i is also ffmpeg's input number. With an empty
        // entry between two parts, the second is input 1, not 2.
        const int i = count++;
        const CIInput& input = *part.input;
        const double start = sectionStart(input);
        const double length = sectionLength(input);
        // The section is cut once only: here at the input, or by trim inside the graph. In the
        // first case the two trim values stay 0 and sectionTrim() just resets the time stamps.
        if (!part.seekByDecoding) {
            if (start > 0)
                args << QStringLiteral("-ss") << number(start);
            if (length > 0)
                args << QStringLiteral("-t") << number(length);
        }
        if (part.inputArguments.isEmpty())
            args << QStringLiteral("-i") << QStringLiteral("file:") + localPath(text(input.path));
        else
            args << part.inputArguments;
        const double trimStart = part.seekByDecoding ? start : 0.0;
        const double trimLength = part.seekByDecoding ? length : 0.0;

        if (hasVideo) {
            const QString label = QStringLiteral("[v%1]").arg(i);
            if (blockHasVideo(input)) {
                QStringList filters{sectionTrim(trimStart, trimLength, false)};
                if (input.effect.deinterlace)
                    filters << QStringLiteral("yadif");
                if (input.cropEnabled && input.cropWidth > 0 && input.cropHeight > 0)
                    filters << QStringLiteral("crop=%1:%2:%3:%4")
                                       .arg(input.cropWidth)
                                       .arg(input.cropHeight)
                                       .arg(qMax(0, input.cropX))
                                       .arg(qMax(0, input.cropY));
                // The part's own shape, made as large as the frame allows, in the middle.
                int ownWidth = 0;
                int ownHeight = 0;
                outputSize(input, output, &ownWidth, &ownHeight);
                // Unlike outputSize(), this may enlarge: a 640x480 part in a 1280x720 frame gets
                // the factor 1.5, becomes 960x720 and is padded by 160 on the left. The part's own
                // sides are at least 2, so the division holds.
                const double factor = qMin(double(width) / ownWidth, double(height) / ownHeight);
                // The limit keeps rounding from exceeding the frame, since pad rejects a picture
                // larger than its target.
                const int fitWidth = qMin(width, evenDown(ownWidth * factor + 0.5));
                const int fitHeight = qMin(height, evenDown(ownHeight * factor + 0.5));
                filters << QStringLiteral("scale=%1:%2").arg(fitWidth).arg(fitHeight) << QStringLiteral("setsar=1");
                // Even offsets keep the borders aligned with the half-resolution colour planes.
                if (fitWidth != width || fitHeight != height)
                    filters << QStringLiteral("pad=%1:%2:%3:%4")
                                       .arg(width)
                                       .arg(height)
                                       .arg(((width - fitWidth) / 2) & ~1)
                                       .arg(((height - fitHeight) / 2) & ~1);
                filters << effectFilters(input.effect);
                const QString chain = QLatin1Char('[') + streamSpecifier(input.videoStreamId, i) + QLatin1Char(']')
                                      + filters.join(QLatin1Char(','));
                // The watermark is laid out on the full frame, borders included. The part's number
                // in the label keeps the link names distinct, as all parts share one graph.
                graph << withWatermark(chain, part.watermark, width, height, QStringLiteral("wm%1").arg(i))
                                 + QStringLiteral(",fps=%1,format=yuv420p").arg(number(rate)) + label;
            } else {
                // A part without a picture gets black frames for its length, because concat needs
                // the same kinds of stream in every segment.
                graph << QStringLiteral("color=c=black:s=%1x%2:r=%3:d=%4,setsar=1,format=yuv420p")
                                         .arg(width)
                                         .arg(height)
                                         .arg(number(rate), number(length))
                                 + label;
            }
            segments += label;
        }
        if (anyAudio) {
            const QString label = QStringLiteral("[a%1]").arg(i);
            if (blockHasAudio(input)) {
                QStringList filters{sectionTrim(trimStart, trimLength, true)};
                // The fades count from 0, so they must come after the trim that resets the time
                // stamps.
                filters << soundFilters(input, length);
                // Exactly the section's length, so the next part's sound starts with its
                // picture.
                filters << QStringLiteral("apad") << QStringLiteral("atrim=duration=%1").arg(number(length));
                graph << QLatin1Char('[') + streamSpecifier(input.audioStreamId, i) + QLatin1Char(']')
                                 + filters.join(QLatin1Char(',')) + QLatin1Char(',') + soundFormat + label;
            } else {
                // Silence for a part without sound; the source is endless, so the trim is what
                // ends it.
                graph << QStringLiteral("anullsrc=r=%1:cl=%2,atrim=duration=%3,")
                                         .arg(sampleRate)
                                         .arg(layout, number(length))
                                 + soundFormat + label;
            }
            // The sound link follows the picture link of the same part, the order concat expects:
            // [v0][a0][v1][a1].
            segments += label;
        }
    }
    QString video = QStringLiteral("[vc]");
    QString preview;
    // Two parts with picture and sound end in concat=n=2:v=1:a=1[vc][ac].
    QString joined =
            segments + QStringLiteral("concat=n=%1:v=%2:a=%3").arg(count).arg(hasVideo ? 1 : 0).arg(anyAudio ? 1 : 0);
    if (hasVideo)
        joined += video;
    if (anyAudio)
        joined += QStringLiteral("[ac]");
    graph << joined;
    if (hasVideo && !options.previewPath.isEmpty()) {
        // A link in a graph can be used only once, so the picture is split before the preview
        // takes its copy.
        graph << QStringLiteral("[vc]split=2[vo][vq]") << QStringLiteral("[vq]fps=1,scale=240:-2[vp]");
        video = QStringLiteral("[vo]");
        preview = QStringLiteral("[vp]");
    }
    // The upload comes after the split, so the preview's filters still get frames in main memory.
    if (vaapi) {
        graph << video + QStringLiteral("format=nv12,hwupload[vh]");
        video = QStringLiteral("[vh]");
    }
    args << QStringLiteral("-filter_complex") << graph.join(QLatin1Char(';'));

    if (hasVideo) {
        // By now video names the last link of the picture's path: [vc], [vo] or [vh].
        args << QStringLiteral("-map") << video << QStringLiteral("-c:v") << encoder;
        if (encoder == QLatin1String("libx264") && output.preset[0])
            args << QStringLiteral("-preset") << text(output.preset);
        if (output.h264Profile[0])
            args << QStringLiteral("-profile:v") << text(output.h264Profile);
        if (output.h264Level[0] && !vaapi)
            args << QStringLiteral("-level") << text(output.h264Level);
        if (output.videoBitRate > 0) {
            const QString bitRate = QStringLiteral("%1k").arg(output.videoBitRate);
            args << QStringLiteral("-b:v") << bitRate << QStringLiteral("-maxrate") << bitRate
                 << QStringLiteral("-bufsize") << QStringLiteral("%1k").arg(output.videoBitRate * 2);
        }
    } else {
        args << QStringLiteral("-vn");
    }
    if (anyAudio) {
        args << QStringLiteral("-map") << QStringLiteral("[ac]") << QStringLiteral("-c:a") << text(output.audioCodec);
        if (output.audioBitRate > 0)
            args << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(output.audioBitRate);
        // The same values as in the graph, fallbacks included, so the sound is not converted a
        // second time.
        args << QStringLiteral("-ar") << QString::number(sampleRate) << QStringLiteral("-ac")
             << QString::number(channels);
    } else {
        args << QStringLiteral("-an");
    }
    args << QStringLiteral("-sn");
    const double total = mergedLength(parts, output);
    // The parts went into the graph at full length, so the profile's limit is applied here to the
    // joined result. Without a limit the output ends with the last part.
    if (output.maxDuration > 0 && total > 0)
        args << QStringLiteral("-t") << number(total);
    if (options.threads > 0)
        args << QStringLiteral("-threads") << QString::number(options.threads);
    if (isMp4Family(muxer))
        args << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    args << QStringLiteral("-f") << muxer << QStringLiteral("file:") + localPath(text(output.path));
    // The link name is set only when the split was built, so the preview is never mapped from a
    // link that does not exist.
    if (!preview.isEmpty())
        args << QStringLiteral("-map") << preview << QStringLiteral("-an") << QStringLiteral("-sn")
             << QStringLiteral("-q:v") << QStringLiteral("5") << QStringLiteral("-update") << QStringLiteral("1")
             << QStringLiteral("-f") << QStringLiteral("image2") << QStringLiteral("file:") + options.previewPath;
    return args;
}
