/*
 * Checks the argument list that FfCommandBuilder::arguments returns, without starting a process.
 * The test is table driven: a row carries a function that changes a common baseline, the fragments
 * the joined line must hold and those it must not. commandLine clears the records, applies
 * baseline, then the row's function, and only then asks for the arguments, so a row states just
 * its differences. Required fragments are matched as whole words, forbidden ones as plain
 * substrings.
 */
#include <mipsora/MediaRecords.h>
#include <velloric/COOutput.h>
#include <velloric/FfCommandBuilder.h>

#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

// How an item's settings become ffmpeg's command line, without running ffmpeg.
class tst_FfCommandBuilder : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
};

namespace {

using Setup = std::function<void(CIInput&, COOutput&, FfConvertOptions&)>;

// Copies at most N - 1 characters and leaves the last byte alone, so the field has to be zeroed
// beforehand to stay terminated. strncpy fills the rest of that range with zeros, so a short text
// put over a longer one leaves no tail behind.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
}

// A 12-second 640x480 film with one video stream (id 1) and two audio tracks (ids 2 and
// 3), an item block at the source's level, converted with an iPhone-like profile.
void baseline(CIInput& in, COOutput& out)
{
    // The file name starts with a dash; the first row expects it behind "file:", where it can't be
    // read as an option.
    put(in.path, "/films/-trip.avi");
    in.marker = CIInput::ItemBlockMarker;
    // Unity is the level that needs no filter: the first row forbids "-af".
    in.effect.volume = CIInput::ItemVolumeUnity;
    in.mediaInfo.duration = 12.0;
    in.mediaInfo.videoStreamCount = 1;
    in.mediaInfo.videos[0] = AVVideoInfo{};
    in.mediaInfo.videos[0].streamId = 1;
    in.mediaInfo.videos[0].width = 640;
    in.mediaInfo.videos[0].height = 480;
    in.mediaInfo.videos[0].aspectWidth = 4;
    in.mediaInfo.videos[0].aspectHeight = 3;
    in.mediaInfo.audioStreamCount = 2;
    in.mediaInfo.audios[0].streamId = 2;
    in.mediaInfo.audios[1].streamId = 3;
    in.mediaInfo.subtitleCount = 1;
    in.mediaInfo.subtitles[0].streamId = 4;
    in.videoStreamId = 1;
    in.audioStreamId = 2;
    // No subtitle is chosen although the film has stream 4; the rows that want it set the id
    // themselves.
    in.subtitleId = -1;
    in.videoWidth = 640;
    in.videoHeight = 480;

    put(out.path, "/out/trip.mp4");
    put(out.videoCodec, "libx264");
    put(out.audioCodec, "aac");
    put(out.muxer, "mp4");
    put(out.extension, "mp4");
    put(out.h264Profile, "main");
    put(out.h264Level, "3.1");
    put(out.preset, "medium");
    // A box the picture has to fit in, not a target size: the 640x480 film is expected to stay
    // 640x480.
    out.width = 1280;
    out.height = 720;
    out.frameRate = 30;
    // In kbit/s. The first row expects 2500k for both rate and maximum, and a buffer of twice
    // that, 5000k.
    out.videoBitRate = 2500;
    out.sampleRate = 48000;
    out.audioBitRate = 160;
    out.channels = 2;
}

// Turns the baseline profile into one without a picture. It must run after baseline, which would
// otherwise fill the video fields again.
void soundOnly(COOutput& out)
{
    out.audioOnly = 1;
    put(out.muxer, "ipod");
    out.width = out.height = out.frameRate = out.videoBitRate = 0;
    std::memset(out.videoCodec, 0, sizeof(out.videoCodec));
}

// The fragment stands as whole words (or filter-list entries) of the line.
bool containsWhole(const QString& line, const QString& fragment)
{
    // A comma counts as an edge as well as a space, so one filter can be looked for inside a
    // comma-separated filter list.
    const auto boundary = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(','); };
    // A hit inside a longer word doesn't end the search; a later one may stand alone. "-map 0:i:1"
    // is not found in "-map 0:i:12", for example, because a 2 follows it.
    for (qsizetype at = line.indexOf(fragment); at >= 0; at = line.indexOf(fragment, at + 1)) {
        const qsizetype end = at + fragment.size();
        // A fragment that brings its own separator meets the test on that side, as
        // "scale=1280:720," does at its end. The fragment must not be empty, since its first and
        // last characters are read.
        const bool before = at == 0 || boundary(line.at(at - 1)) || boundary(fragment.front());
        const bool after = end >= line.size() || boundary(line.at(end)) || boundary(fragment.back());
        if (before && after)
            return true;
    }
    return false;
}

} // namespace

// Lets a std::function travel through a test data column. It stands outside the unnamed namespace
// because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(Setup)

void tst_FfCommandBuilder::commandLine_data()
{
    // The values of a row are streamed in the order of these columns, and commandLine fetches them
    // by these names, so both places change together.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const auto none = [](CIInput&, COOutput&, FfConvertOptions&) {};
    QTest::addRow("whole source, local files only")
            << Setup(none)
            << QStringList{"-nostdin -n",
                           "-progress pipe:1",
                           "-t 12.000 -i file:/films/-trip.avi",
                           "-map 0:i:1 -map 0:i:2",
                           "scale=640:480,setsar=1,format=yuv420p",
                           "-fpsmax 30",
                           "-c:v libx264 -preset medium -profile:v main -level 3.1",
                           "-b:v 2500k -maxrate 2500k -bufsize 5000k",
                           "-c:a aac -b:a 160k -ar 48000 -ac 2",
                           "-movflags +faststart -f mp4 file:/out/trip.mp4"}
            << QStringList{"-ss", "-af", "-threads", "image2", "yadif", "-y"};
    // Both options come before -i, where ffmpeg applies them to reading the input. 5 + 4 = 9 lies
    // within the 12 seconds, so nothing is cut.
    QTest::addRow("section before the input") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.sectionStart = 5;
        in.sectionLength = 4;
    }) << QStringList{"-ss 5.000 -t 4.000 -i"} << QStringList{};
    // 8 + 10 = 18 passes the end at 12, so the length becomes 12 - 8 = 4.
    QTest::addRow("section running past the end stops there") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.sectionStart = 8;
        in.sectionLength = 10;
    }) << QStringList{"-ss 8.000 -t 4.000 -i"} << QStringList{};
    QTest::addRow("profile's longest length")
            << Setup([](CIInput&, COOutput& out, FfConvertOptions&) { out.maxDuration = 5; })
            << QStringList{"-t 5.000 -i"} << QStringList{};
    // 384 / 256 = 1.5. Fade times count from the start of the section, so the closing fade begins
    // at 10 - 3 = 7.
    QTest::addRow("item volume in 1/256, fades at both ends") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.effect.volume = 384;
        in.sectionLength = 10;
        in.fadeIn = 2;
        in.fadeOut = 3;
    }) << QStringList{"-af volume=1.500,afade=t=in:st=0:d=2.000,afade=t=out:st=7.000:d=3.000"}
                                                              << QStringList{};
    // The marker decides how the same field is read: 50 gives 50 / 100 = 0.5 here, while an item
    // block would make it 50 / 256.
    QTest::addRow("file block volume in per cent") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.marker = CIInput::FileBlockMarker;
        in.effect.volume = 50;
    }) << QStringList{"-af volume=0.500"} << QStringList{};
    // The fade of 30 is limited to the section's 2 seconds, which moves its start to 2 - 2 = 0
    // instead of a negative time.
    QTest::addRow("fades longer than the section are cut to it")
            << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
                   in.sectionLength = 2;
                   in.fadeOut = 30;
               })
            << QStringList{"afade=t=out:st=0.000:d=2.000"} << QStringList{};
    QTest::addRow("second audio track") << Setup(
            [](CIInput& in, COOutput&, FfConvertOptions&) { in.audioStreamId = 3; })
                                        << QStringList{"-map 0:i:1 -map 0:i:3"} << QStringList{"0:i:2"};
    // Ids from AVStreamIndexIdBase upwards stand for a position in the file, so the base plus 2
    // maps as "0:2". Smaller ids are container ids and take the "0:i:" form.
    QTest::addRow("streams known by index") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.videoStreamId = in.mediaInfo.videos[0].streamId = AVStreamIndexIdBase;
        in.audioStreamId = in.mediaInfo.audios[1].streamId = AVStreamIndexIdBase + 2;
    }) << QStringList{"-map 0:0 -map 0:2"} << QStringList{"0:i:"};
    QTest::addRow("no audio track chosen")
            << Setup([](CIInput& in, COOutput&, FfConvertOptions&) { in.audioStreamId = -1; }) << QStringList{"-an"}
            << QStringList{"-c:a", "0:i:2"};
    QTest::addRow("subtitle as a text track of the film")
            << Setup([](CIInput& in, COOutput&, FfConvertOptions&) { in.subtitleId = 4; })
            << QStringList{"-map 0:i:4", "-c:s mov_text"} << QStringList{"-sn"};
    // Sound only wins over the other choices: the subtitle and the preview picture are both asked
    // for, and neither may show up in the line.
    QTest::addRow("sound only") << Setup([](CIInput& in, COOutput& out, FfConvertOptions& options) {
        soundOnly(out);
        in.subtitleId = 4;
        options.previewPath = QStringLiteral("/tmp/p.jpg");
    }) << QStringList{"-map 0:i:2 -vn", "-sn", "-f ipod file:/out/trip.mp4"}
                                << QStringList{"-c:v", "0:i:1", "0:i:4", "image2", "-fpsmax"};
    // The order matters: fields are separated before lines are cut or scaled, and the scale starts
    // from the cropped 320x240, not from the full frame. Setting brightness alone still writes
    // contrast and saturation, at their neutral 1.000.
    QTest::addRow("deinterlace, crop and picture effects in order")
            << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
                   in.effect.deinterlace = 1;
                   in.cropEnabled = 1;
                   in.cropX = 10;
                   in.cropY = 20;
                   in.cropWidth = 320;
                   in.cropHeight = 240;
                   in.effect.brightness = 0.1;
                   in.effect.hue = 30;
               })
            << QStringList{"yadif,crop=320:240:10:20,scale=320:240,setsar=1,eq=brightness=0.100:contrast=1.000:"
                           "saturation=1.000,hue=h=30.000,format=yuv420p"}
            << QStringList{};
    QTest::addRow("large source into the profile's box") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.mediaInfo.videos[0].width = 1920;
        in.mediaInfo.videos[0].height = 1080;
        in.mediaInfo.videos[0].aspectWidth = 16;
        in.mediaInfo.videos[0].aspectHeight = 9;
    }) << QStringList{"scale=1280:720,"} << QStringList{};
    // 720x576 shown at 16:9 is 1024x576 in square pixels. Fitted to a width of 640 that is a
    // factor of 0.625, and 576 * 0.625 = 360.
    QTest::addRow("anamorphic pixels made square") << Setup([](CIInput& in, COOutput& out, FfConvertOptions&) {
        in.mediaInfo.videos[0].width = 720;
        in.mediaInfo.videos[0].height = 576;
        in.mediaInfo.videos[0].aspectWidth = 16;
        in.mediaInfo.videos[0].aspectHeight = 9;
        out.width = 640;
        out.height = 480;
    }) << QStringList{"scale=640:360,"} << QStringList{};
    // Both sides go down to the next even number, since yuv420p halves the colour planes in each
    // direction.
    QTest::addRow("odd sizes are made even") << Setup([](CIInput& in, COOutput&, FfConvertOptions&) {
        in.mediaInfo.videos[0].width = 333;
        in.mediaInfo.videos[0].height = 199;
        in.mediaInfo.videos[0].aspectWidth = 333;
        in.mediaInfo.videos[0].aspectHeight = 199;
    }) << QStringList{"scale=332:198,"} << QStringList{};
    // The preview is a second output of the same command, so its options have to follow the film's
    // file name. "-update 1" keeps rewriting one picture file.
    QTest::addRow("threads and preview picture")
            << Setup([](CIInput&, COOutput&, FfConvertOptions& options) {
                   options.threads = 4;
                   options.previewPath = QStringLiteral("/tmp/p.jpg");
               })
            << QStringList{"-threads 4", "-f mp4 file:/out/trip.mp4 -map 0:i:1 -vf fps=1,scale=240:-2",
                           "-update 1 -f image2 file:/tmp/p.jpg"}
            << QStringList{};
    // The baseline's preset "medium" is an x264 name and must not reach this encoder, while the
    // H.264 profile is still passed.
    QTest::addRow("NVIDIA profile") << Setup([](CIInput&, COOutput& out, FfConvertOptions&) {
        put(out.hardware, "cuda");
    }) << QStringList{"-c:v h264_nvenc -profile:v main"}
                                    << QStringList{"-preset", "libx264"};
    QTest::addRow("NVIDIA profile in software") << Setup([](CIInput&, COOutput& out, FfConvertOptions& options) {
        put(out.hardware, "cuda");
        options.forceSoftware = true;
    }) << QStringList{"-c:v libx264"} << QStringList{"nvenc"};
    // Needs both the "ati" mark and a device path. Frames are uploaded as nv12, so yuv420p must
    // not be in the filter list, and the baseline's level is dropped.
    QTest::addRow("AMD profile") << Setup([](CIInput&, COOutput& out, FfConvertOptions& options) {
        put(out.hardware, "ati");
        options.vaapiDevice = QStringLiteral("/dev/dri/renderD128");
    }) << QStringList{"-vaapi_device /dev/dri/renderD128", "format=nv12,hwupload", "-c:v h264_vaapi"}
                                 << QStringList{"-level", "yuv420p"};
    QTest::addRow("AMD profile without a card")
            << Setup([](CIInput&, COOutput& out, FfConvertOptions&) { put(out.hardware, "ati"); })
            << QStringList{"-c:v libx264"} << QStringList{"vaapi"};
    QTest::addRow("cache paths without their prefix") << Setup([](CIInput& in, COOutput& out, FfConvertOptions&) {
        put(in.path, "ufile:/cache/a b.mp4");
        put(out.path, "ufile:/out/a b.mp4");
    }) << QStringList{"-i file:/cache/a b.mp4", "-f mp4 file:/out/a b.mp4"}
                                                      << QStringList{"ufile"};
}

void tst_FfCommandBuilder::commandLine()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    auto in = std::make_unique<CIInput>();
    // Whatever baseline and the row leave alone stays zero: no section, no fades, no crop. The
    // record has to remain plain data for this to be valid.
    std::memset(in.get(), 0, sizeof(CIInput));
    COOutput out{};
    FfConvertOptions options;
    baseline(*in, out);
    setup(*in, out, options);
    const QString line =
            QLatin1Char(' ') + FfCommandBuilder::arguments(*in, out, options).join(QLatin1Char(' ')) + QLatin1Char(' ');
    for (const QString& fragment : present)
        QVERIFY2(containsWhole(line, fragment), qPrintable(QStringLiteral("missing \"%1\" in%2").arg(fragment, line)));
    // Plain substring search, so "vaapi" catches the device option, the encoder and the filters
    // alike. A short fragment such as "-y" would also be found inside a path, so test paths must
    // avoid it.
    for (const QString& fragment : absent)
        QVERIFY2(!line.contains(fragment), qPrintable(QStringLiteral("unexpected \"%1\" in%2").arg(fragment, line)));
}

// The Q_OBJECT class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(tst_FfCommandBuilder)
#include "tst_FfCommandBuilder.moc"
