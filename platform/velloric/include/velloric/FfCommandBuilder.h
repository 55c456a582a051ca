#pragma once

#include <velloric/FfWatermark.h>
#include <velloric/VelloricGlobal.h>

#include <QList>

#include <QString>
#include <QStringList>

struct CIInput;
struct COOutput;

// What a conversion run adds to an item's own settings.
struct FfConvertOptions
{
    // Encoder threads; 0 lets the encoder choose.
    int threads = 0;
    // Also write a small picture of the running conversion here (once a second); empty
    // for none.
    QString previewPath;
    // The render node for the AMD (VA-API) encoder.
    QString vaapiDevice;
    // Use the software encoder even where the profile names a graphics card's.
    bool forceSoftware = false;
    // How the source is read, in place of "-i file:<path>" (a disc title's input).
    QStringList inputArguments;
    // Find the section by decoding from the start, not by seeking in the input: program
    // and transport streams seek by bytes and lose the picture up to the next key frame,
    // and a fed title cannot seek at all.
    bool seekByDecoding = false;
    // Drawn over the picture.
    FfWatermark watermark;
};

// One source of a merged output, with what its item adds to its edit block.
struct FfMergePart
{
    const CIInput* input = nullptr;
    FfWatermark watermark;
    // As FfConvertOptions::inputArguments and seekByDecoding, for this part.
    QStringList inputArguments;
    bool seekByDecoding = false;
};

// The ffmpeg command line of one output part: a pure function of the item's edit block,
// its output record and the run's options, so every conversion rule can be checked
// without running ffmpeg. Paths are passed with the "file:" protocol so that no name can
// make ffmpeg open anything but a local file.
class VELLORIC_EXPORT FfCommandBuilder
{
public:
    // The arguments after the program name; progress goes to standard output as
    // "key=value" lines, errors to standard error.
    static QStringList arguments(const CIInput& input, const COOutput& output, const FfConvertOptions& options);
    // The command that writes the parts one after the other into one output: each part
    // with its own section and edits, scaled into the first picture's frame, sound at
    // the profile's rate; a part without a picture is black, one without sound silent.
    // The options' input arguments and watermark are not used (the parts have theirs).
    static QStringList mergedArguments(const QList<FfMergePart>& parts, const COOutput& output,
                                       const FfConvertOptions& options);
    // The length of a merged output in seconds: the parts' sections added up, never more
    // than the profile's longest length.
    static double mergedLength(const QList<FfMergePart>& parts, const COOutput& output);

    // The source section actually converted, in seconds: the block's section, the rest of
    // the source when no length is set, never more than the profile's longest length.
    static double sectionStart(const CIInput& input);
    static double sectionLength(const CIInput& input, const COOutput& output);
    // The same without the profile's limit.
    static double sectionLength(const CIInput& input);

    // The picture size written for the selected video stream (even, never larger than the
    // source or the profile's box, the display aspect kept).
    static void outputSize(const CIInput& input, const COOutput& output, int* width, int* height);

    // The video encoder the command uses ("libx264", "h264_nvenc", "h264_vaapi").
    static QString videoEncoder(const COOutput& output, const FfConvertOptions& options);

    // A stream id of the block as an ffmpeg stream specifier of an input ("0:i:2", "0:3").
    static QString streamSpecifier(int streamId, int input = 0);
    // A filter chain (text in ffmpeg's filter graph syntax) that ends in a picture of
    // width x height, with the watermark drawn over it. A picture watermark turns the
    // chain into a small graph; its inner links are named after label. The result
    // still ends in one unnamed output, so more filters can follow it after a comma.
    static QString withWatermark(const QString& chain, const FfWatermark& watermark, int width, int height,
                                 const QString& label);
    // The local path of a block or record path ("ufile:" removed).
    static QString localPath(const QString& path);
};
