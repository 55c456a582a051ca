// The library's fast reads give what the plain reads give: a local file's tags as TagLib
// reads them and its stream facts as TagLib's audio properties (MPEG audio) or FFmpeg (every
// other file) read them, a device's rows as Qt's SQLite driver reads them, and an imported
// file the facts its tag handle gives. A table of generated files and of stored rows with
// every kind of value (other types than the column's, NULL, text that is not UTF-8, numbers
// beyond the range) covers the paths that differ.
#include "SimDeviceFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <taglib/fileref.h>
#include <taglib/mpegfile.h>
#include <taglib/mpegproperties.h>
#include <taglib/tpropertymap.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <climits>
#include <iterator>
#include <memory>

using namespace SimFixture;

namespace {

// What a plain read gives of a file's stream facts.
struct Facts
{
    // The defaults are also the answer for a file that cannot be opened or has no usable stream,
    // so such a file can be compared field by field like the others. Durations are in
    // milliseconds.
    int durationMs = 0;
    // Both bit rates are in kbit/s: TagLib reports that unit itself, and FFmpeg's bits per second
    // are divided by 1000.
    int audioBitRate = 0;
    int sampleRate = 0;
    int channels = 0;
    int videoBitRate = 0;
    int width = 0;
    int height = 0;
    int kind = 2; // 0 audio, 1 video, 2 other
    // "MP" and the layer number when TagLib gives the facts, otherwise FFmpeg's codec name in
    // capitals, such as "AAC".
    QString format;
};

// TagLib's audio properties of an MPEG audio file.
Facts tagLibFacts(const QString& path)
{
    Facts f;
    // The true asks TagLib to read the audio properties as well as the tags. The FileRef owns the
    // file object, so the pointers taken from it below are valid only inside this function.
    TagLib::FileRef ref(QFile::encodeName(path).constData(), true, TagLib::AudioProperties::Average);
    // The cast gives null when TagLib opened the file as another type, and the function then
    // returns the defaults.
    auto* mpeg = ref.isNull() ? nullptr : dynamic_cast<TagLib::MPEG::File*>(ref.file());
    if (!mpeg || !mpeg->audioProperties())
        return f;
    const TagLib::MPEG::Properties* p = mpeg->audioProperties();
    f.durationMs = p->lengthInMilliseconds();
    f.audioBitRate = p->bitrate();
    f.sampleRate = p->sampleRate();
    f.channels = p->channels();
    f.kind = 0;
    // Layer 3 gives "MP3" and layer 2 gives "MP2".
    f.format = QStringLiteral("MP%1").arg(p->layer());
    return f;
}

// FFmpeg's probe of the file by its path, every format tried and the streams looked into.
Facts ffmpegFacts(const QString& path)
{
    Facts f;
    // Must start as null, which makes avformat_open_input allocate the context. When opening fails
    // FFmpeg frees it itself, so the first early return has nothing to close, while the second has
    // to close it.
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return f;
    if (avformat_find_stream_info(ctx, nullptr) < 0) {
        avformat_close_input(&ctx);
        return f;
    }
    // FFmpeg counts the duration in microseconds, so 3000000 becomes 3000 ms. An unknown duration
    // is a negative constant, which this test leaves at 0.
    if (ctx->duration > 0)
        f.durationMs = int(ctx->duration / 1000);
    // The rate of the whole container in kbit/s, used further down for a stream that states no
    // rate of its own.
    const int total = ctx->bit_rate > 0 ? int(ctx->bit_rate / 1000) : 0;
    bool audio = false;
    bool video = false;
    QString audioCodec, videoCodec;
    // Takes the first audio stream and the first real video stream; later streams of the same type
    // change nothing.
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVCodecParameters* p = ctx->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO && !audio) {
            audio = true;
            audioCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
            f.sampleRate = p->sample_rate;
            f.channels = p->ch_layout.nb_channels;
            f.audioBitRate = p->bit_rate > 0 ? int(p->bit_rate / 1000) : 0;
        } else if (p->codec_type == AVMEDIA_TYPE_VIDEO && !(ctx->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)
                   && !video) {
            // A cover picture is a video stream marked as attached and does not get here, so a
            // song with a cover stays audio, with width and height 0.
            video = true;
            videoCodec = QString::fromLatin1(avcodec_get_name(p->codec_id));
            f.width = p->width;
            f.height = p->height;
            f.videoBitRate = p->bit_rate > 0 ? int(p->bit_rate / 1000) : 0;
        }
    }
    // Applies only without a video stream, since otherwise the container's rate covers the picture
    // data too.
    if (audio && !video && f.audioBitRate == 0)
        f.audioBitRate = total;
    // What the audio does not use is credited to the video: a total of 300 with audio at 70 gives
    // 230. The lower bound of 0 covers a total that is unknown or smaller than the audio rate.
    if (video && f.videoBitRate == 0)
        f.videoBitRate = qMax(0, total - f.audioBitRate);
    // Video takes precedence, so a clip with sound has kind 1 and the name of its video codec.
    // With neither stream the kind is 2 and the format stays empty.
    f.kind = video ? 1 : audio ? 0 : 2;
    f.format = (video ? videoCodec : audioCodec).toUpper();
    // Closing frees the streams and their codec parameters, so everything needed must have been
    // copied into f before this.
    avformat_close_input(&ctx);
    return f;
}

// No channels gives a null string, which compares equal to the empty text of a handle without
// channel information; 6 gives "6 channels".
QString channelText(int channels)
{
    return channels == 1   ? QStringLiteral("Mono")
           : channels == 2 ? QStringLiteral("Stereo")
           : channels > 2  ? QStringLiteral("%1 channels").arg(channels)
                           : QString();
}

// The tags TagLib reads, under the names the tag functions give them.
QMap<QString, QString> tagLibTags(const QString& path)
{
    // A file TagLib cannot read has every tag empty.
    QMap<QString, QString> tags;
    // The false skips the audio properties, as only tags are read here.
    TagLib::FileRef ref(QFile::encodeName(path).constData(), false);
    const TagLib::PropertyMap map = ref.isNull() ? TagLib::PropertyMap() : ref.file()->properties();
    // Gives the first value of a property with several, and a null string for one that is missing
    // or has no values.
    const auto first = [&map](const char* key) {
        const auto it = map.find(key);
        return it == map.end() || it->second.isEmpty() ? QString()
                                                       : QString::fromStdWString(it->second.front().toWString());
    };
    // The left names are map keys shared with handleTags(). The two maps are compared whole, so a
    // tag added to one function must be added to the other under the same name.
    const QList<QPair<QString, const char*>> names = {
            {QStringLiteral("title"), "TITLE"},
            {QStringLiteral("artist"), "ARTIST"},
            {QStringLiteral("album"), "ALBUM"},
            {QStringLiteral("genre"), "GENRE"},
            {QStringLiteral("albumartist"), "ALBUMARTIST"},
            {QStringLiteral("composer"), "COMPOSER"},
            {QStringLiteral("comments"), "COMMENT"},
            {QStringLiteral("sortName"), "TITLESORT"},
            {QStringLiteral("sortArtist"), "ARTISTSORT"},
            {QStringLiteral("sortAlbum"), "ALBUMSORT"},
            {QStringLiteral("sortAlbumArtist"), "ALBUMARTISTSORT"},
            {QStringLiteral("sortComposer"), "COMPOSERSORT"},
            {QStringLiteral("lyrics"), "LYRICS"},
    };
    for (const auto& n : names)
        tags.insert(n.first, first(n.second));
    // CONTENTGROUP is used only when GROUPING is empty, and on the next line ENCODING only when
    // ENCODEDBY is.
    tags.insert(QStringLiteral("grouping"), first("GROUPING").isEmpty() ? first("CONTENTGROUP") : first("GROUPING"));
    tags.insert(QStringLiteral("encodedwith"), first("ENCODEDBY").isEmpty() ? first("ENCODING") : first("ENCODEDBY"));
    // Only the first four characters count, so "1963-05-02" gives "1963". A missing or non-numeric
    // date gives "0".
    tags.insert(QStringLiteral("year"), QString::number(first("DATE").left(4).toInt()));
    // "4/14" splits into track 4 of 14. With a plain "4" there is no second part, value(1) is
    // empty and the number of tracks becomes 0. The disc number below works the same way.
    const QStringList track = first("TRACKNUMBER").split(QLatin1Char('/'));
    tags.insert(QStringLiteral("track"), QString::number(track.value(0).trimmed().toInt()));
    tags.insert(QStringLiteral("tracks"), QString::number(track.value(1).trimmed().toInt()));
    const QStringList disc = first("DISCNUMBER").split(QLatin1Char('/'));
    tags.insert(QStringLiteral("disc"), QString::number(disc.value(0).trimmed().toInt()));
    tags.insert(QStringLiteral("discs"), QString::number(disc.value(1).trimmed().toInt()));
    tags.insert(QStringLiteral("bpm"), QString::number(first("BPM").toInt()));
    // Reduces any non-zero number to 1 and everything else to 0.
    tags.insert(QStringLiteral("compilation"), QString::number(first("COMPILATION").toInt() != 0 ? 1 : 0));
    return tags;
}

// Turns a null pointer into a null QString, which Qt treats as equal to an empty one, so a missing
// tag and an empty tag compare alike.
QString text(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// The tags the tag functions give, under the same names.
QMap<QString, QString> handleTags(int h)
{
    // Numbers are stored as decimal text, as tagLibTags() does, so a single comparison of the maps
    // covers texts and numbers and a mismatch in any tag fails it.
    QMap<QString, QString> tags;
    tags.insert(QStringLiteral("title"), text(gettitle(h)));
    tags.insert(QStringLiteral("artist"), text(getartist(h)));
    tags.insert(QStringLiteral("album"), text(getalbum(h)));
    tags.insert(QStringLiteral("genre"), text(getgenre(h)));
    tags.insert(QStringLiteral("albumartist"), text(getalbumartist(h)));
    tags.insert(QStringLiteral("composer"), text(getcomposer(h)));
    tags.insert(QStringLiteral("comments"), text(getcomments(h)));
    tags.insert(QStringLiteral("sortName"), text(getsortName(h)));
    tags.insert(QStringLiteral("sortArtist"), text(getsortArtist(h)));
    tags.insert(QStringLiteral("sortAlbum"), text(getsortAlbum(h)));
    tags.insert(QStringLiteral("sortAlbumArtist"), text(getsortAlbumArtist(h)));
    tags.insert(QStringLiteral("sortComposer"), text(getsortComposer(h)));
    tags.insert(QStringLiteral("lyrics"), text(getlyrics(h)));
    tags.insert(QStringLiteral("grouping"), text(getgrouping(h)));
    tags.insert(QStringLiteral("encodedwith"), text(getencodedwith(h)));
    tags.insert(QStringLiteral("year"), QString::number(getyear(h)));
    tags.insert(QStringLiteral("track"), QString::number(gettrack_nr(h)));
    tags.insert(QStringLiteral("tracks"), QString::number(gettracks(h)));
    tags.insert(QStringLiteral("disc"), QString::number(getcdnr(h)));
    tags.insert(QStringLiteral("discs"), QString::number(getcds(h)));
    tags.insert(QStringLiteral("bpm"), QString::number(getbpm(h)));
    tags.insert(QStringLiteral("compilation"), QString::number(getcompilation(h)));
    return tags;
}

// Every text and number tag TagLib writes through its generic names, told apart by seed.
bool tagEverything(const QString& path, int seed)
{
    // Returns false when TagLib cannot open the file or cannot save it.
    TagLib::FileRef ref(QFile::encodeName(path).constData(), false);
    if (ref.isNull())
        return false;
    // Starts from the properties already in the file, so those not listed below are kept.
    TagLib::PropertyMap map = ref.file()->properties();
    const QString n = QString::number(seed);
    // The numbers stay in range for any seed from 0 up. Seed 3 gives date 1963, track 4/14 and 93
    // bpm; seed 100 gives 1980, 3/14 and 190. The accents, the CJK character and the emoji make a
    // wrong text encoding show up in the comparison.
    const QList<QPair<const char*, QString>> values = {
            {"TITLE", QStringLiteral("Évening Sóng %1 — 夜").arg(n)},
            {"ARTIST", QStringLiteral("The Northern Sinfonia %1").arg(n)},
            {"ALBUM", QStringLiteral("Quiet Evenings, Vol. %1").arg(n)},
            {"GENRE", QStringLiteral("Classical")},
            {"ALBUMARTIST", QStringLiteral("Sinfonia & Friends")},
            {"COMPOSER", QStringLiteral("J. C. F. Bach")},
            {"GROUPING", QStringLiteral("Evening Collection")},
            {"COMMENT", QStringLiteral("Recorded live 🎻, take %1").arg(n)},
            {"TITLESORT", QStringLiteral("Evening Song %1").arg(n)},
            {"ARTISTSORT", QStringLiteral("Northern Sinfonia, The")},
            {"ALBUMSORT", QStringLiteral("Quiet Evenings")},
            {"ALBUMARTISTSORT", QStringLiteral("Sinfonia")},
            {"COMPOSERSORT", QStringLiteral("Bach, J. C. F.")},
            {"LYRICS", QStringLiteral("When the evening comes\nwe walk along the river")},
            {"DATE", QStringLiteral("19%1").arg(60 + seed % 40)},
            {"TRACKNUMBER", QStringLiteral("%1/14").arg(1 + seed % 14)},
            {"DISCNUMBER", QStringLiteral("1/2")},
            {"BPM", QString::number(90 + seed)},
            {"COMPILATION", QStringLiteral("1")},
    };
    // The encoding has to be named because TagLib otherwise takes a char pointer as Latin-1.
    // replace() drops earlier values, so the new one is also the first.
    for (const auto& v : values)
        map.replace(v.first, TagLib::StringList(TagLib::String(v.second.toUtf8().constData(), TagLib::String::UTF8)));
    // Properties a format cannot hold are not treated as a failure here. The test reads the
    // expected tags back from the saved file instead of relying on this list.
    ref.file()->setProperties(map);
    return ref.file()->save();
}

// One generated file: initTestCase() runs ffmpeg with the arguments and the name as output, then
// tags the result if asked. localFileReadsAsPlainReads_data() makes a test row of each entry.
struct MediaFile
{
    // The extension counts: ffmpeg picks the container by it where the arguments give no output
    // format.
    const char* name;
    bool tagged;                // tagged by TagLib after it was made
    bool factsFromTagLib;       // else the plain read of the facts is FFmpeg's
    // A plain function pointer, so the lambdas in the table may not capture anything. The list is
    // built anew at each call, which lets the caller append the output path to it.
    QStringList (*arguments)(); // ffmpeg's arguments before the output
};

// Uses a generated signal from ffmpeg's lavfi device as the only input, so no sample files are
// needed.
QStringList audio(const QString& filter, const QStringList& codec)
{
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), filter} + codec;
}

// Three seconds of a 330 Hz sine, mono at 44100 Hz by ffmpeg's defaults. The extra text is
// appended directly to the filter and must bring its own separator, a comma for a further filter
// or a colon for another option.
QString tone(const char* extra = "")
{
    return QStringLiteral("sine=frequency=330:duration=3%1").arg(QLatin1String(extra));
}

const MediaFile kFiles[] = {
        {"stereo.mp3", true, true,
         [] {
             // The sine is mono, so the channel layout is forced to get a stereo file.
             return audio(tone(",aformat=channel_layouts=stereo"),
                          {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                           QStringLiteral("192k")});
         }},
        {"vbr.mp3", true, true,
         [] {
             // A quality instead of a bit rate makes the encoder vary the rate from frame to
             // frame, so the rate of one frame does not give the average.
             return audio(tone(",aformat=channel_layouts=stereo"),
                          {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-q:a"),
                           QStringLiteral("2")});
         }},
        {"mono22.mp3", true, true,
         [] {
             // At 22050 Hz the file is MPEG-2 layer III, whose frames hold 576 samples instead of
             // 1152, so duration and rate must be computed with other constants.
             return audio(QStringLiteral("sine=frequency=330:duration=3:sample_rate=22050"),
                          {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                           QStringLiteral("64k")});
         }},
        {"noxing.mp3", false, true,
         [] {
             // Leaves out the Xing header, which would state the number of frames, so the duration
             // has to be worked out without it.
             return audio(tone(), {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-write_xing"),
                                   QStringLiteral("0")});
         }},
        {"untagged.mp3", false, true,
         [] {
             // Writes neither an ID3v2 tag in front nor an ID3v1 tag at the end, so the first MPEG
             // frame starts the file.
             return audio(tone(),
                          {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-id3v2_version"),
                           QStringLiteral("0"), QStringLiteral("-write_id3v1"), QStringLiteral("0")});
         }},
        {"layer2.mp2", true, true,
         [] {
             return audio(tone(), {QStringLiteral("-c:a"), QStringLiteral("mp2")});
         }},
        {"front.m4a", true, false,
         [] {
             // The faststart flag puts the index in front of the media data. The cut file made in
             // initTestCase() depends on that, as it keeps only the beginning of this one.
             return audio(tone(",aformat=channel_layouts=stereo"),
                          {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                           QStringLiteral("256k"), QStringLiteral("-movflags"), QStringLiteral("+faststart"),
                           QStringLiteral("-f"), QStringLiteral("ipod")});
         }},
        {"mono48.m4a", true, false,
         [] {
             // Without faststart the index is written behind the media data, the other layout a
             // reader has to cope with.
             return audio(
                     QStringLiteral("sine=frequency=330:duration=3:sample_rate=48000"),
                     {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"), QStringLiteral("ipod")});
         }},
        {"lossless.m4a", true, false,
         [] {
             return audio(tone(), {QStringLiteral("-c:a"), QStringLiteral("alac"), QStringLiteral("-f"),
                                   QStringLiteral("ipod")});
         }},
        {"ring.m4r", false, false,
         [] {
             // Naming the muxer makes the result independent of whether ffmpeg knows the m4r
             // extension.
             return audio(tone(), {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"),
                                   QStringLiteral("ipod")});
         }},
        {"book.m4b", true, false,
         [] {
             return audio(tone(), {QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-f"),
                                   QStringLiteral("ipod")});
         }},
        {"clip.mp4", true, false,
         [] {
             // Two inputs, a test picture of 2 seconds and the tone of 3; -shortest ends the file
             // with the shorter one. It is the only entry in the table with a real video stream,
             // so it alone covers frame size and video rate.
             return QStringList{QStringLiteral("-f"),       QStringLiteral("lavfi"),
                                QStringLiteral("-i"),       QStringLiteral("testsrc=size=160x120:rate=10:duration=2"),
                                QStringLiteral("-f"),       QStringLiteral("lavfi"),
                                QStringLiteral("-i"),       tone(),
                                QStringLiteral("-c:v"),     QStringLiteral("libx264"),
                                QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                QStringLiteral("-c:a"),     QStringLiteral("aac"),
                                QStringLiteral("-shortest")};
         }},
        {"song.flac", true, false, [] { return audio(tone(), {}); }},
        {"tone.wav", false, false, [] { return audio(tone(), {}); }},
        {"tone.ogg", true, false,
         [] {
             return audio(tone(), {QStringLiteral("-c:a"), QStringLiteral("libvorbis")});
         }},
};

// One stored value of one column of a track row, as SQL, and what it stands for.
struct StoredValue
{
    // Used only to name the test row and carries no meaning for the database.
    const char* name;
    const char* column;
    // An SQL expression that is pasted unquoted into the INSERT, so a text needs its own single
    // quotes and functions such as char() are evaluated by SQLite.
    const char* sql;
};

// An entry's position fixes its row id, kFirstRowId plus the index. The expected result is not
// listed here: it is read back through Qt's driver, so it includes whatever conversion SQLite made
// when storing the value.
const StoredValue kValues[] = {
        {"plain text", "title", "'Evening Song'"},
        {"empty text", "title", "''"},
        {"no text", "artist", "NULL"},
        {"accents, CJK and an emoji", "album", "'Ünïcödé 日本語 🎵'"},
        {"long lyrics", "lyrics", "substr(hex(zeroblob(6000)), 1, 12000)"},
        {"an integer in a text column", "genre", "42"},
        {"a real in a text column", "composer", "2.5"},
        {"a blob in a text column", "comments", "x'48656c6c6f'"},
        {"text that is not UTF-8", "grouping", "CAST(x'41ff42c3' AS TEXT)"},
        {"a NUL inside a text", "sort_name", "'a' || char(0) || 'b'"},
        {"a text column at the end", "encoded_with", "'Lavf59.27.100'"},
        {"a plain number", "year", "1987"},
        {"a negative number", "track_number", "-5"},
        {"no number", "track_count", "NULL"},
        {"beyond the int range", "disc_number", "3000000000"},
        {"a real", "disc_count", "2.5"},
        {"a real beyond every range", "bpm", "1e20"},
        {"a number as text", "duration_ms", "'12345'"},
        {"a number and more as text", "play_count", "'12abc'"},
        {"a number with spaces as text", "sample_rate", "' 44100 '"},
        {"a number as a blob", "audio_bitrate", "x'313238'"},
        {"a size as text", "file_size", "'2048'"},
        {"a size as a real", "file_size", "2.5e3"},
        {"a date beyond the int range", "date_modified", "5000000000"},
        {"a last play beyond the int range", "last_played", "4000000000"},
        {"a kind as real", "kind", "6.7"},
        {"a class as text", "media_class", "'1'"},
};

// 196608, far above the low ids from 0x2000 that are also inserted. The 27 stored values take the
// ids from here on and the six playlists the ones after them.
constexpr qint64 kFirstRowId = 0x30000;

} // namespace

// initTestCase() generates the files and devices once, as that is the slow part, and the tests
// share them. The removal test creates a device of its own, so the shared ones keep their tracks.
class tst_FastPathReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void localFileReadsAsPlainReads_data();
    void localFileReadsAsPlainReads();
    void importedFileKeepsTheHandlesFacts_data();
    void importedFileKeepsTheHandlesFacts();
    void storedRowReadsAsQtsDriver_data();
    void storedRowReadsAsQtsDriver();
    void playlistRowsReadAsQtsDriver();
    void tracksReadInRowOrderAsQtsDriver();
    void storeStatusAsAFullRead_data();
    void storeStatusAsAFullRead();
    void removedTracksLeaveTheRest();

private:
    // Only builds the path, so it serves for files about to be written as well as for existing
    // ones.
    QString media(const QString& name) const { return m_files.filePath(name); }
    QSqlRecord plainRow(const QString& table, qint64 id);
    ITrackMetadata* rowTrack(qint64 id);

    // Created in initTestCase() because it needs a name template; it must exist before the library
    // starts.
    std::unique_ptr<QTemporaryDir> m_root;
    QTemporaryDir m_files;
    // Serves all devices of the class, so its status is that of the device opened last.
    Listener m_listener;
    // The device pointers come from plugDevice() and are not deleted here; they stay usable until
    // cleanupTestCase() shuts the library down.
    IIPod* m_imports = nullptr;
    IIPod* m_rows = nullptr;
    // Null until the first row of storeStatusAsAFullRead() creates this device and the damaged
    // one; the later rows use them again.
    IIPod* m_intactStores = nullptr;
    IIPod* m_damagedStores = nullptr;
};

void tst_FastPathReads::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvf-XXXXXX"));
    // Set before startLibrary() and the first tool() call below, so both work in this folder.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    const QString cover = media(QStringLiteral("cover.png"));
    QVERIFY(picture(cover));
    int seed = 0;
    for (const MediaFile& f : kFiles) {
        const QString path = media(QLatin1String(f.name));
        // ffmpeg takes the last argument as its output, so the path is appended behind the entry's
        // own arguments.
        QVERIFY2(ffmpeg(f.arguments() << path), f.name);
        if (f.tagged)
            QVERIFY2(tagEverything(path, ++seed), f.name);
    }
    // A cover (an attached picture, not a video) in front of an MP3 and inside an M4A.
    for (const char* name : {"stereo.mp3", "front.m4a"}) {
        // Both inputs are mapped: the audio is copied unchanged and the picture becomes a PNG
        // video stream marked as attached. Readers that ignore that mark would report a video.
        const QString source = media(QLatin1String(name));
        const QString covered = media(QStringLiteral("covered-") + QLatin1String(name));
        QVERIFY(ffmpeg({QStringLiteral("-i"), source, QStringLiteral("-i"), cover, QStringLiteral("-map"),
                        QStringLiteral("0"), QStringLiteral("-map"), QStringLiteral("1"), QStringLiteral("-c:a"),
                        QStringLiteral("copy"), QStringLiteral("-c:v"), QStringLiteral("png"),
                        QStringLiteral("-disposition:v"), QStringLiteral("attached_pic"), covered}));
    }
    // Files that are not what their names say, or cut short.
    QVERIFY(QFile::copy(media(QStringLiteral("stereo.mp3")), media(QStringLiteral("mp3named.m4a"))));
    // The names now contradict the contents, so a reader that goes by the extension alone gives
    // different facts from FFmpeg.
    QVERIFY(QFile::copy(media(QStringLiteral("tone.wav")), media(QStringLiteral("wavnamed.mp3"))));
    const QByteArray front = readAll(media(QStringLiteral("front.m4a")));
    QFile cut(media(QStringLiteral("cut.m4a")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Ends the file 40 bytes after the start of the "stsd" marker, inside the sample description:
    // with the marker at 500, 540 bytes remain. The index is then incomplete and no audio follows.
    cut.write(front.left(front.indexOf("stsd") + 40));
    // The files are read later by path, so the buffered bytes have to be on disk first.
    cut.close();
    QFile junk(media(QStringLiteral("junk.mp3")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // 4096 equal letters hold neither an MPEG frame header nor a container signature.
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    // A device with some of the files imported, and one whose rows are written straight
    // into its database.
    QVERIFY(startLibrary(&m_listener));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("imports"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QStringList imported{QStringLiteral("add"), QStringLiteral("imports")};
    // Must contain every name listed in importedFileKeepsTheHandlesFacts_data(), which looks these
    // tracks up on the device.
    for (const char* name : {"stereo.mp3", "mono22.mp3", "front.m4a", "mono48.m4a", "lossless.m4a", "clip.mp4",
                             "song.flac", "covered-front.m4a"})
        imported << media(QLatin1String(name));
    QCOMPARE(tool(imported), 0);
    m_imports = plugDevice(&m_listener, QStringLiteral("imports"));
    QVERIFY(m_imports);

    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("rows"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    // One normally imported track stands beside the rows written by hand.
    // tracksReadInRowOrderAsQtsDriver() counts on it for its minimum number of rows.
    QCOMPARE(tool({QStringLiteral("add"), QStringLiteral("rows"), media(QStringLiteral("stereo.mp3"))}), 0);
    {
        // The inner block destroys the query and the database handle before removeDatabase() runs;
        // Qt requires that no object still uses a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(m_root->filePath(QStringLiteral("rows/Databases/Library.sqlite")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        qint64 id = kFirstRowId;
        for (const StoredValue& v : kValues) {
            const QString path = QStringLiteral("'Media/F00/row%1.mp3'").arg(id);
            const QString column = QLatin1String(v.column);
            // file_size is already one of the fixed columns, so its values replace the usual 100
            // instead of adding a column. The last arg() takes path and value together, so a
            // percent sign in one is not mistaken for a placeholder.
            const QString sql =
                    column == QLatin1String("file_size")
                            ? QStringLiteral("INSERT INTO tracks (id, path, kind, file_size) VALUES (%1, %2, 1, %3)")
                                      .arg(id)
                                      .arg(path, QLatin1String(v.sql))
                            : QStringLiteral(
                                      "INSERT INTO tracks (id, path, kind, file_size, %1) VALUES (%2, %3, 1, 100, "
                                      "%4)")
                                      .arg(column)
                                      .arg(id)
                                      .arg(path, QLatin1String(v.sql));
            // A failed INSERT stops the setup and prints its statement; otherwise the ids after it
            // would no longer match the table.
            QVERIFY2(q.exec(sql), qPrintable(sql));
            ++id;
        }
        // Rows far below the others, so that a table read in parts has rows in each.
        for (qint64 low = 0x2004; low >= 0x2000; --low) {
            // Inserted from 0x2004 down to 0x2000, so the order of insertion differs from the row
            // order the reading test expects.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO tracks (id, path, kind, file_size, title) VALUES (%1, "
                                          "'Media/F01/low%1.mp3', 1, 100, 'Low %1')")
                                   .arg(low)));
        }
        // Playlists whose names and read-only marks are of every kind.
        const QStringList lists = {QStringLiteral("'Plain', 0"),       QStringLiteral("'Ünïcödé 🎵', 1"),
                                   QStringLiteral("NULL, 'true'"),     QStringLiteral("42, 'false'"),
                                   QStringLiteral("x'4c697374', 2.5"), QStringLiteral("'Zero', 0.0")};
        int position = 100;
        for (const QString& list : lists) {
            // Each list text fills two columns at once, the name and the read-only mark. The id
            // runs on from the track rows, which lets playlistRowsReadAsQtsDriver() tell these six
            // from other playlists.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO playlists (id, kind, name, read_only, position) VALUES (%1, 16, "
                                          "%2, %3)")
                                   .arg(id++)
                                   .arg(list)
                                   .arg(position++)));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    // Plugged in only after the connection is closed, so the library opens a database that is no
    // longer being written.
    m_rows = plugDevice(&m_listener, QStringLiteral("rows"));
    QVERIFY(m_rows);
    // Values of unexpected types must not count as damage: the database still has to be reported
    // as intact.
    QCOMPARE(m_listener.status.sqdbStatus, 1);
}

// The library has to stop before the listener and the temporary folders, which are members, are
// destroyed with the object.
void tst_FastPathReads::cleanupTestCase() { _Uninitialize_IPodBase(); }

void tst_FastPathReads::localFileReadsAsPlainReads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("factsFromTagLib");
    for (const MediaFile& f : kFiles)
        QTest::addRow("%s", f.name) << QString::fromLatin1(f.name) << f.factsFromTagLib;
    QTest::addRow("MP3 with a cover") << "covered-stereo.mp3" << true;
    QTest::addRow("M4A with a cover") << "covered-front.m4a" << false;
    // For the misnamed, cut and junk files FFmpeg is the reference, because it probes the content.
    // The check for a duration above 0 is not made for them, since a broken file may have none.
    QTest::addRow("MP3 named M4A") << "mp3named.m4a" << false;
    QTest::addRow("WAV named MP3") << "wavnamed.mp3" << false;
    QTest::addRow("M4A cut inside its header") << "cut.m4a" << false;
    QTest::addRow("junk named MP3") << "junk.mp3" << false;
}

void tst_FastPathReads::localFileReadsAsPlainReads()
{
    QFETCH(QString, file);
    QFETCH(bool, factsFromTagLib);
    const QString path = media(file);
    // Kept in a variable so that the bytes behind constData() outlive the call; a temporary would
    // be gone after the statement.
    const QByteArray utf8 = path.toUtf8();
    const int h = loadID3Info(utf8.constData());
    // A handle is expected even for the cut file and the junk; they differ in their tags and
    // facts, not in whether they load.
    QVERIFY(h != 0);
    QCOMPARE(handleTags(h), tagLibTags(path));

    // Chooses the reference by the row: TagLib for the real MPEG audio files, FFmpeg for the rest.
    const Facts plain = factsFromTagLib ? tagLibFacts(path) : ffmpegFacts(path);
    if (factsFromTagLib)
        QVERIFY(plain.durationMs > 0); // the plain read must have found the stream
    QCOMPARE(getDuration(h), plain.durationMs);
    QCOMPARE(getAudioBitRate(h), plain.audioBitRate);
    QCOMPARE(getSampleRate(h), plain.sampleRate);
    // The handle gives channels as text, so the plain count goes through channelText() first: 1 is
    // compared as "Mono".
    QCOMPARE(text(getchannel(h)), channelText(plain.channels));
    QCOMPARE(getaduio_or_video(h), plain.kind);
    QCOMPARE(text(getVideoFormat(h)), plain.format);
    QCOMPARE(getVideoBitRate(h), plain.videoBitRate);
    QCOMPARE(getFrameWith(h), plain.width);
    QCOMPARE(getFrameHight(h), plain.height);
    QCOMPARE(getfilesize(h), QFileInfo(path).size());
    freeID3Info(h);
}

void tst_FastPathReads::importedFileKeepsTheHandlesFacts_data()
{
    QTest::addColumn<QString>("file");
    // These names must be among the files initTestCase() adds to the device, or no track is found
    // and the row fails.
    for (const char* name : {"stereo.mp3", "mono22.mp3", "front.m4a", "mono48.m4a", "lossless.m4a", "clip.mp4",
                             "song.flac", "covered-front.m4a"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void tst_FastPathReads::importedFileKeepsTheHandlesFacts()
{
    QFETCH(QString, file);
    const QString path = media(file);
    const QByteArray utf8 = path.toUtf8();
    const int h = loadID3Info(utf8.constData());
    QVERIFY(h != 0);
    ITrackMetadata* track = nullptr;
    // Finds the track by its content, as nothing here relies on the file name used on the device.
    // That works because the import keeps the bytes unchanged and the listed files differ from
    // each other.
    for (ITrackMetadata* t : objects<ITrackMetadata>(m_imports->allTracks())) {
        if (readAll(trackPath(t)) == readAll(path))
            track = t;
    }
    QVERIFY(track);
    wchar_t buffer[1024];
    // The track writes into the buffer while the argument is evaluated, so it is filled before the
    // lambda reads it. A false answer becomes a null string, equal to the empty text of a missing
    // tag.
    const auto wide = [&buffer](bool ok) { return ok ? QString::fromWCharArray(buffer) : QString(); };
    QCOMPARE(track->duration(), getDuration(h));
    QCOMPARE(track->audioBitRate(), getAudioBitRate(h));
    QCOMPARE(track->sampleRate(), getSampleRate(h));
    QCOMPARE(track->videoBitRate(), getVideoBitRate(h));
    QCOMPARE(track->frameWidth(), getFrameWith(h));
    QCOMPARE(track->frameHeight(), getFrameHight(h));
    QCOMPARE(track->mediaClass(), getaduio_or_video(h));
    QCOMPARE(wide(track->channels(buffer, 1024)), text(getchannel(h)));
    QCOMPARE(wide(track->format(buffer, 1024)), text(getVideoFormat(h)));
    QCOMPARE(wide(track->artist(buffer, 1024)), text(getartist(h)));
    QCOMPARE(wide(track->lyrics(buffer, 1024)), text(getlyrics(h)));
    QCOMPARE(track->year(), getyear(h));
    freeID3Info(h);
}

// Reads one row with Qt's driver as the reference value. The record is empty if the database does
// not open or has no such row, which callers check before using it.
QSqlRecord tst_FastPathReads::plainRow(const QString& table, qint64 id)
{
    QSqlRecord row;
    {
        // The connection is added under a fixed name and removed again at the end, so the next
        // call can use the same name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(m_root->filePath(QStringLiteral("rows/Databases/Library.sqlite")));
        // Read-only, because the library has the device open and the reference read must not alter
        // what it is compared with.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // A table name cannot be bound as a parameter and is pasted in; the id is bound.
            q.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(table));
            q.addBindValue(id);
            // The record is a copy, so it stays valid after the query and the connection are gone.
            if (q.exec() && q.next())
                row = q.record();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return row;
}

// Looks through the device's tracks for the id and returns null if none has it.
ITrackMetadata* tst_FastPathReads::rowTrack(qint64 id)
{
    for (ITrackMetadata* t : objects<ITrackMetadata>(m_rows->allTracks())) {
        if (t->id() == id)
            return t;
    }
    return nullptr;
}

void tst_FastPathReads::storedRowReadsAsQtsDriver_data()
{
    QTest::addColumn<qint64>("id");
    // Counts ids in the same order as the inserting loop in initTestCase(), so each test row names
    // the value that is really stored under its id.
    qint64 id = kFirstRowId;
    for (const StoredValue& v : kValues)
        QTest::addRow("%s (%s)", v.name, v.column) << id++;
}

void tst_FastPathReads::storedRowReadsAsQtsDriver()
{
    QFETCH(qint64, id);
    const QSqlRecord row = plainRow(QStringLiteral("tracks"), id);
    QVERIFY(!row.isEmpty());
    ITrackMetadata* track = rowTrack(id);
    QVERIFY(track);
    // How the library has always taken the driver's values: texts as QVariant::toString,
    // counts and rates as toLongLong cut to 0..INT_MAX, sizes and dates as toLongLong.
    const auto bounded = [&row](const char* column) {
        // Worked values: -5 becomes 0, 3000000000 becomes 2147483647, and NULL converts to 0.
        return int(qBound(qint64(0), row.value(QLatin1String(column)).toLongLong(), qint64(INT_MAX)));
    };
    const auto plainText = [&row](const char* column) {
        // A text hands out as a C string: it ends at a NUL.
        const QString value = row.value(QLatin1String(column)).toString();
        // For a value of "a", NUL and "b" the NUL is at index 1 and left(1) gives "a". Without a
        // NUL the whole text is kept.
        return value.left(value.indexOf(QChar(0)) < 0 ? value.size() : value.indexOf(QChar(0)));
    };
    // Large enough for the longest stored text, the lyrics of 12000 characters, with its
    // terminator.
    wchar_t buffer[20000];
    const auto wide = [&buffer](bool ok) { return ok ? QString::fromWCharArray(buffer) : QString(); };
    // Pairs each column with the method that should return it, so one loop can call them through
    // member pointers.
    const QList<QPair<const char*, bool (ITrackMetadata::*)(wchar_t*, int)>> texts = {
            {"title", &ITrackMetadata::title},
            {"artist", &ITrackMetadata::artist},
            {"album", &ITrackMetadata::album},
            {"genre", &ITrackMetadata::genre},
            {"composer", &ITrackMetadata::composer},
            {"album_artist", &ITrackMetadata::albumArtist},
            {"grouping", &ITrackMetadata::grouping},
            {"comments", &ITrackMetadata::comments},
            {"sort_name", &ITrackMetadata::sortName},
            {"sort_artist", &ITrackMetadata::sortArtist},
            {"sort_album", &ITrackMetadata::sortAlbum},
            {"sort_album_artist", &ITrackMetadata::sortAlbumArtist},
            {"sort_composer", &ITrackMetadata::sortComposer},
            {"lyrics", &ITrackMetadata::lyrics},
            {"format", &ITrackMetadata::format},
            {"kind_text", &ITrackMetadata::kindText},
            {"channels", &ITrackMetadata::channels},
            {"id3_version", &ITrackMetadata::id3Version},
            {"encoded_with", &ITrackMetadata::encodedWith},
    };
    // Compares every listed column for each row, not just the odd one, so a value that shifts into
    // a neighbouring column is found too.
    for (const auto& t : texts)
        QCOMPARE(wide((track->*t.second)(buffer, 20000)), plainText(t.first));
    const QList<QPair<const char*, int (ITrackMetadata::*)()>> numbers = {
            {"kind", &ITrackMetadata::mediaKind},
            {"year", &ITrackMetadata::year},
            {"track_number", &ITrackMetadata::trackNumber},
            {"track_count", &ITrackMetadata::trackCount},
            {"disc_number", &ITrackMetadata::discNumber},
            {"disc_count", &ITrackMetadata::discCount},
            {"bpm", &ITrackMetadata::bpm},
            {"compilation", &ITrackMetadata::compilation},
            {"duration_ms", &ITrackMetadata::duration},
            {"play_count", &ITrackMetadata::playCount},
            {"last_played", &ITrackMetadata::lastPlayed},
            {"sample_rate", &ITrackMetadata::sampleRate},
            {"audio_bitrate", &ITrackMetadata::audioBitRate},
            {"video_bitrate", &ITrackMetadata::videoBitRate},
            {"width", &ITrackMetadata::frameWidth},
            {"height", &ITrackMetadata::frameHeight},
            {"media_class", &ITrackMetadata::mediaClass},
    };
    for (const auto& n : numbers)
        QCOMPARE((track->*n.second)(), bounded(n.first));
    // Sizes are compared in 64 bits and without the lower and upper bound used for the counts.
    QCOMPARE(track->fileSize(), row.value(QStringLiteral("file_size")).toLongLong());
    // The date is narrowed to an int, not bounded: 5000000000 wraps to 705032704. last_played,
    // checked through bounded(), stops at 2147483647 instead.
    QCOMPARE(track->dateModified(), int(row.value(QStringLiteral("date_modified")).toLongLong()));
}

void tst_FastPathReads::playlistRowsReadAsQtsDriver()
{
    int compared = 0;
    for (IIPodPlaylist* list : objects<IIPodPlaylist>(m_rows->playlists())) {
        // Skips the playlists that the setup did not insert, by their kind or their lower id.
        if (list->kind() != 16 || list->id() < kFirstRowId)
            continue;
        const QSqlRecord row = plainRow(QStringLiteral("playlists"), list->id());
        QVERIFY(!row.isEmpty());
        wchar_t buffer[1024];
        // A NULL name makes name() answer false, and the resulting null string equals what the
        // driver's NULL converts to.
        QCOMPARE(list->name(buffer, 1024) ? QString::fromWCharArray(buffer) : QString(),
                 row.value(QStringLiteral("name")).toString());
        // QVariant takes the texts 'false' and '0' and an empty one as false and other texts as
        // true; numbers are true unless zero. The marks stored in the setup cover both results as
        // text and as a real.
        QCOMPARE(list->isReadOnly(), row.value(QStringLiteral("read_only")).toBool());
        ++compared;
    }
    // Without this count the test would pass if the library returned none of the six lists.
    QCOMPARE(compared, 6);
}

void tst_FastPathReads::tracksReadInRowOrderAsQtsDriver()
{
    // The rows span more than a table read in one part: both parts join in row order.
    QList<QPair<qint64, QString>> plain;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("order"));
        db.setDatabaseName(m_root->filePath(QStringLiteral("rows/Databases/Library.sqlite")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Sorts explicitly, because SQLite promises no order without it.
        QVERIFY(q.exec(QStringLiteral("SELECT id, title FROM tracks ORDER BY rowid")));
        while (q.next())
            plain.append({q.value(0).toLongLong(), q.value(1).toString()});
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("order"));
    // 27 stored values, 5 low rows and the imported track make 33, which must exceed 27 + 5 = 32.
    QVERIFY(plain.size() > int(std::size(kValues)) + 5);
    // Checks the setup itself: the highest stored value has id 196634 and the lowest low row 8192,
    // a distance of 188442. Closer ids might not reach the reading in parts.
    QVERIFY(plain.last().first - plain.first().first > 100000);
    QList<QPair<qint64, QString>> read;
    wchar_t buffer[256];
    for (ITrackMetadata* t : objects<ITrackMetadata>(m_rows->allTracks()))
        read.append({t->id(), t->title(buffer, 256) ? QString::fromWCharArray(buffer) : QString()});
    // Compares ids, titles and order at once, so a missing, doubled or misplaced row fails here.
    QCOMPARE(read, plain);
}

void tst_FastPathReads::storeStatusAsAFullRead_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QByteArray>("text");
    // Status 1 stands for an intact store and 0 for one that must be rejected.
    QTest::addColumn<int>("status"); // -2: whatever the full read gives
    // -1 in the catalogue rows, whose test ends before the number of tracks is compared, and -2
    // where the status is left open as well.
    QTest::addColumn<int>("tracks"); // the tracks a full read of an intact store gives
    const QString itdb = QStringLiteral("Databases/iTunesDB.json");
    const QString catalogue = QStringLiteral("Media/Catalogue.json");
    // Raw string literals keep backslashes as they are, so the escapes in the rows below reach the
    // JSON reader instead of being resolved by the compiler.
    const QByteArray track = R"({"id":"5000","path":"Media/F00/a.mp3","kind":1,"title":"A","size":2048})";
    // Wraps track objects into a complete store. The default playlist is valid, so only the part a
    // row changes can make the store fail.
    const auto library = [](const QByteArray& tracks, const QByteArray& lists = R"([{"id":"6000","kind":16}])") {
        return QByteArray(R"({"version":1,"tracks":[)") + tracks + R"(],"playlists":)" + lists + "}";
    };
    const auto withTrack = [&library](const QByteArray& fields) { return library("{" + fields + "}"); };
    QTest::addRow("as written") << itdb << library(track) << 1 << 1;
    QTest::addRow("white space everywhere")
            << itdb << QByteArray(" \n{ \"tracks\" :\r\n[ ") + track + " ] ,\t\"playlists\" : [ ] }\n"
            << 1 << 1;
    // The escape stands for the letter i, so the key reads "id" once decoded; comparing the raw
    // bytes of keys would miss it.
    QTest::addRow("a key with an escape") << itdb << withTrack(R"("\u0069d":"5000","path":"a.mp3","size":1)") << 1 << 1;
    QTest::addRow("a surrogate pair in a path")
            << itdb << withTrack(R"("id":"5000","path":"Media/\ud83c\udfb5.mp3","size":1)") << 1 << 1;
    QTest::addRow("UTF-8 texts") << itdb << withTrack(R"("id":"5000","path":"Ünï 🎵.mp3","title":"日本","size":1)") << 1
                                 << 1;
    // Leading zeros are accepted: the text still converts to the number 5000.
    QTest::addRow("an id with leading zeros") << itdb << withTrack(R"("id":"05000","path":"a.mp3","size":1)") << 1 << 1;
    // The unknown key holds 100 arrays inside each other, which a reader must skip without losing
    // its place.
    QTest::addRow("deep nesting in an extra key")
            << itdb
            << withTrack(R"("id":"5000","path":"a.mp3","size":1,"x":)" + QByteArray(100, '[') + QByteArray(100, ']'))
            << 1 << 1;
    // From here to the row cut short, each store breaks one rule: ids are texts holding a number,
    // sizes are whole non-negative numbers, paths are not empty, both lists are present, and
    // nothing follows the end.
    QTest::addRow("an id that is no number") << itdb << withTrack(R"("id":"50a","path":"a.mp3","size":1)") << 0 << 0;
    QTest::addRow("an id as a number") << itdb << withTrack(R"("id":5000,"path":"a.mp3","size":1)") << 0 << 0;
    QTest::addRow("a size not whole") << itdb << withTrack(R"("id":"5000","path":"a.mp3","size":2.5)") << 0 << 0;
    QTest::addRow("a negative size") << itdb << withTrack(R"("id":"5000","path":"a.mp3","size":-1)") << 0 << 0;
    // 1e400 is valid JSON syntax but larger than the greatest double, about 1.8e308.
    QTest::addRow("a size beyond doubles") << itdb << withTrack(R"("id":"5000","path":"a.mp3","size":1e400)") << 0 << 0;
    QTest::addRow("a size as text") << itdb << withTrack(R"("id":"5000","path":"a.mp3","size":"1")") << 0 << 0;
    QTest::addRow("no size") << itdb << withTrack(R"("id":"5000","path":"a.mp3")") << 0 << 0;
    QTest::addRow("an empty path") << itdb << withTrack(R"("id":"5000","path":"","size":1)") << 0 << 0;
    QTest::addRow("a bad playlist id") << itdb << library(track, R"([{"id":"x"}])") << 0 << 0;
    QTest::addRow("no playlists") << itdb << QByteArray(R"({"tracks":[]})") << 0 << 0;
    QTest::addRow("tracks not a list") << itdb << QByteArray(R"({"tracks":{},"playlists":[]})") << 0 << 0;
    QTest::addRow("text after the end") << itdb << library(track) + " x" << 0 << 0;
    // Removing two bytes takes away the closing bracket of the playlists and the closing brace of
    // the store.
    QTest::addRow("cut short") << itdb << library(track).chopped(2) << 0 << 0;
    // JSON readers may differ on which of two equal keys wins, so this row and the following
    // library rows demand only that the quick look and the full read agree.
    QTest::addRow("a size twice") << itdb << withTrack(R"("id":"5000","path":"a.mp3","size":1,"size":-1)") << -2 << -2;
    QTest::addRow("a byte order mark") << itdb << "\xef\xbb\xbf" + library(track) << -2 << -2;
    // An ordinary literal is used so that a real tab byte lands in the text, which JSON allows
    // only as an escape.
    QTest::addRow("a tab inside a text") << itdb << withTrack("\"id\":\"5000\",\"path\":\"a\tb\",\"size\":1") << -2
                                         << -2;
    QTest::addRow("a lone surrogate") << itdb << withTrack(R"("id":"5000","path":"a\ud800","size":1)") << -2 << -2;
    QTest::addRow("bytes that are not UTF-8")
            << itdb << withTrack("\"id\":\"5000\",\"path\":\"a\xff\",\"size\":1") << -2 << -2;
    QTest::addRow("catalogue as written")
            << catalogue << QByteArray(R"({"version":1,"files":{"Media/a.mp3":2048}})") << 1 << -1;
    QTest::addRow("catalogue name with an escape")
            << catalogue << QByteArray(R"({"files":{"Media/\u00e9.mp3":1,"b":2}})") << 1 << -1;
    QTest::addRow("catalogue size not whole") << catalogue << QByteArray(R"({"files":{"a":2.5}})") << 0 << -1;
    QTest::addRow("catalogue size as text") << catalogue << QByteArray(R"({"files":{"a":"1"}})") << 0 << -1;
    QTest::addRow("catalogue files not an object") << catalogue << QByteArray(R"({"files":[]})") << 0 << -1;
    // The third closing brace is one too many and counts as text after the end.
    QTest::addRow("catalogue text after the end") << catalogue << QByteArray(R"({"files":{}}})") << 0 << -1;
}

void tst_FastPathReads::storeStatusAsAFullRead()
{
    // A store is looked at quickly while the device database is intact; its status must be
    // the one the full read of it gives, which the device database's damage forces.
    QFETCH(QString, store);
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    QFETCH(int, tracks);
    // Selects which status the row is about: the library's JSON file sets itdbStatus, the
    // catalogue sets mediadirStatus.
    const bool library = store.startsWith(QLatin1String("Databases"));
    // Two devices of one track, the second with its device database damaged; each row
    // rewrites the store in both and opens them again.
    const auto make = [this](const QString& name, bool damaged) -> IIPod* {
        // The damage is done before the device is plugged in. Null is returned if any step fails,
        // and the caller checks it, as QVERIFY cannot be used in a lambda that returns a value.
        if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}) != 0
            || tool({QStringLiteral("add"), name, media(QStringLiteral("stereo.mp3"))}) != 0
            || (damaged
                && tool({QStringLiteral("damage"), name, QStringLiteral("sqdb"), QStringLiteral("corrupt")}) != 0))
            return nullptr;
        return plugDevice(&m_listener, name);
    };
    // Created once and kept for the following rows, which saves an import for each of them and
    // avoids creating a device name twice.
    if (!m_intactStores)
        m_intactStores = make(QStringLiteral("stores-intact"), false);
    if (!m_damagedStores)
        m_damagedStores = make(QStringLiteral("stores-damaged"), true);
    QVERIFY(m_intactStores && m_damagedStores);
    const auto open = [&](IIPod* device, const QString& name, DeviceDBStatus_st* seen, int* tracksSeen) {
        QFile file(m_root->filePath(name + QLatin1Char('/') + store));
        // Truncating matters because the rows differ in length: the rest of a longer store would
        // otherwise remain behind a shorter one.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
        // Closed before the device is opened again, so the library reads the complete text.
        file.close();
        device->openDatabase(seen, nullptr, nullptr);
        *tracksSeen = int(objects<ITrackMetadata>(device->allTracks()).size());
    };
    DeviceDBStatus_st quick{}, full{};
    int quickTracks = 0, fullTracks = 0;
    open(m_intactStores, QStringLiteral("stores-intact"), &quick, &quickTracks);
    QCOMPARE(quick.sqdbStatus, 1);
    // The track comes from the intact device database, so it is there even when the row's store is
    // broken.
    QCOMPARE(quickTracks, 1);
    // For the catalogue only the quick look is compared, with the status given in the row.
    if (!library) {
        QCOMPARE(quick.mediadirStatus, status);
        return;
    }
    open(m_damagedStores, QStringLiteral("stores-damaged"), &full, &fullTracks);
    // Confirms that the damage still holds; if this database were accepted, the comparison below
    // would set the quick look against itself.
    QCOMPARE(full.sqdbStatus, 0);
    QCOMPARE(quick.itdbStatus, full.itdbStatus);
    // Rows with a known outcome also check the full read against it, so the two reads cannot pass
    // by being wrong in the same way.
    if (status != -2) {
        QCOMPARE(full.itdbStatus, status);
        // On the damaged device the tracks can come only from the store, so their number shows
        // whether it was really used.
        QCOMPARE(fullTracks, tracks);
    }
}

void tst_FastPathReads::removedTracksLeaveTheRest()
{
    // More than half of a device's tracks removed one by one: the rest keep their order and
    // their texts, in the lists, in the stores written after and in a reload of them.
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("shrink"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QStringList added{QStringLiteral("add"), QStringLiteral("shrink")};
    for (int i = 0; i < 7; ++i) {
        const QString copy = media(QStringLiteral("shrink%1.mp3").arg(i));
        QVERIFY(QFile::copy(media(QStringLiteral("stereo.mp3")), copy));
        // The copies start out identical; seeds 100 to 106 give each its own title, so a mixed-up
        // order can be seen.
        QVERIFY(tagEverything(copy, 100 + i));
        added << copy;
    }
    QCOMPARE(tool(added), 0);
    IIPod* device = plugDevice(&m_listener, QStringLiteral("shrink"));
    QVERIFY(device);
    // The pointers are collected before the removal and used after it, since removed tracks are
    // expected to remain as objects that answer nothing.
    const QList<ITrackMetadata*> all = objects<ITrackMetadata>(device->allTracks());
    QCOMPARE(all.size(), 7);
    const auto titleOf = [](ITrackMetadata* t) {
        wchar_t buffer[256];
        return t->title(buffer, 256) ? QString::fromWCharArray(buffer) : QString();
    };
    // Taken while all seven tracks are present, as the expected state for both checks further
    // down.
    QList<qint64> keptIds;
    QStringList keptTitles;
    for (int i : {1, 4, 6}) {
        keptIds << all[i]->id();
        keptTitles << titleOf(all[i]);
    }
    // Removes indexes 0, 2, 3 and 5, four of seven, which leaves 1, 4 and 6. The gaps lie at the
    // front, in the middle and next to each other.
    for (int i : {0, 2, 3, 5, 3}) { // the second removal of one track finds nothing
        taskitem_st* item = nullptr;
        // Each removal gets its own task node: the item is filled in before the node runs, and the
        // node is freed afterwards.
        tasklist_st* node = taskNode(TaskDeleteMedia, &item);
        item->device = device;
        item->trackId = all[i]->id();
        runTask(node);
        freeTaskNode(node);
    }
    // Runs once on the lists in memory and once after the reload, with the same expected ids and
    // titles.
    const auto check = [&](IIPod* d) {
        QList<qint64> ids;
        QStringList titles;
        for (ITrackMetadata* t : objects<ITrackMetadata>(d->allTracks())) {
            ids << t->id();
            titles << titleOf(t);
        }
        QCOMPARE(ids, keptIds);
        QCOMPARE(titles, keptTitles);
        QCOMPARE(titleOf(all[0]), QString()); // a removed track answers nothing
    };
    check(device);
    // Filled by reload(); the first number must be the three tracks that were kept.
    int counts[3] = {};
    QCOMPARE(device->reload(counts), 0);
    QCOMPARE(counts[0], 3);
    check(device);
}

QTEST_GUILESS_MAIN(tst_FastPathReads)
#include "tst_FastPathReads.moc"
