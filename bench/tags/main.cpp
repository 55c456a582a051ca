// corvane-bench-tags [--files N] [--runs R]
//
// Reading the tags and stream facts of local files (default 1,000: half MP3, half M4A, one
// minute each, every tag filled and a 600 x 600 cover) three ways, each pass a fresh
// process so every figure is the first, cold one of its process, in rotating order:
//  - plain TagLib (the yardstick): one FileRef per file with its audio properties, reading
//    exactly what the program reads: the same text and number tags with the same
//    fallbacks (grouping, encoder), the ID3 version, duration, bit rate, sample rate,
//    channels, the cover's bytes and the file size;
//  - the device library's tag functions (loadID3Info, every getter, freeID3Info);
//  - the application's own path for a local file (MediaTrackCache::loadInfo).
// Goal: both within 1.3 times plain TagLib. The page cache is warmed before the first pass.

#include "BenchSupport.h"

#include "device/nodes/MediaTrackCache.h"

#include <transfer/TagInfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <taglib/attachedpictureframe.h>
#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using namespace BenchSupport;

namespace {

// The order here fixes the index of each arm everywhere in main: samples[0] is the yardstick that
// the ratios divide by. The texts are also what the child compares against, so a renamed arm must
// be changed in measureInThisProcess too.
const char* const kArms[] = {"taglib", "library", "application"};

// Sorted by name, which is also the order of creation because makeFiles pads the numbers with
// zeros. The name filters keep the bench-recipe stamp out of the list, so its size can be compared
// with a child's file count.
QStringList filesOf(const QString& folder)
{
    QStringList files;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("*.mp3"), QStringLiteral("*.m4a")}, QDir::Files, QDir::Name))
        files << folder + QLatin1Char('/') + name;
    return files;
}

// The files, made once: two generated songs copied and each copy tagged on its own.
bool makeFiles(const QString& folder, int count)
{
    // The count is part of the recipe, so a run with another --files value does not match the
    // stamp and makes the whole folder again.
    const QByteArray recipe = "tagged-files 1 " + QByteArray::number(count);
    QFile stamp(folder + QStringLiteral("/bench-recipe"));
    if (stamp.open(QIODevice::ReadOnly) && stamp.readAll() == recipe)
        return true;
    // The stamp may still be open for reading when its text differs, and it has to be closed
    // before it can be opened for writing at the end.
    stamp.close();
    std::printf("making %d tagged files (once)...\n", count);
    // Starting from an empty folder matters twice: leftovers of a larger set would be listed and
    // measured, and QFile::copy refuses to overwrite an existing file.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The seeds and the cover are deleted with this object on every return; only the tagged copies
    // stay.
    QTemporaryDir seeds;
    const QString cover = seeds.filePath(QStringLiteral("cover.jpg"));
    const QString mp3 = seeds.filePath(QStringLiteral("seed.mp3"));
    const QString m4a = seeds.filePath(QStringLiteral("seed.m4a"));
    if (!makeCover(cover, 600) || !makeSong(QStringLiteral("mp3"), mp3, 60)
        || !makeSong(QStringLiteral("m4a"), m4a, 60))
        return false;
    QFile coverFile(cover);
    coverFile.open(QIODevice::ReadOnly);
    const QByteArray coverBytes = coverFile.readAll();
    for (int i = 0; i < count; ++i) {
        // Even numbers become MP3 and odd ones M4A: 0 gives "Song 00000.mp3", 1 gives "Song
        // 00001.m4a". An odd count has one MP3 more.
        const bool isMp3 = i % 2 == 0;
        const QString path =
                folder + QStringLiteral("/Song %1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(isMp3 ? "mp3" : "m4a");
        if (!QFile::copy(isMp3 ? mp3 : m4a, path) || !tagFully(path, i, coverBytes))
            return false;
    }
    // Written last, so a run that fails or is stopped halfway leaves no stamp and the next one
    // starts over.
    return stamp.open(QIODevice::WriteOnly) && stamp.write(recipe) == recipe.size();
}

// Adds up the sizes and numbers it reads, so that each value is really fetched and used. A file
// TagLib cannot open counts as 0.
qint64 plainTagLib(const QString& path)
{
    qint64 sum = 0;
    TagLib::FileRef ref(QFile::encodeName(path).constData(), true, TagLib::AudioProperties::Average);
    if (ref.isNull())
        return 0;
    // One merged map serves every text lookup below, whatever the tag format. The lambda takes the
    // first value of a key and converts it to a QString, so that conversion is part of the
    // yardstick's time; a missing key gives an empty text.
    const TagLib::PropertyMap map = ref.file()->properties();
    const auto text = [&map](const char* key) {
        const auto it = map.find(key);
        return it != map.end() && !it->second.isEmpty() ? QString::fromStdWString(it->second.front().toWString())
                                                        : QString();
    };
    for (const char* key : {"TITLE", "ARTIST", "ALBUM", "GENRE", "ALBUMARTIST", "COMPOSER", "COMMENT", "TITLESORT",
                            "ARTISTSORT", "ALBUMSORT", "ALBUMARTISTSORT", "COMPOSERSORT", "LYRICS", "DATE",
                            "TRACKNUMBER", "DISCNUMBER", "BPM", "COMPILATION"})
        sum += text(key).size();
    // The two texts the program reads with a fallback.
    QString grouping = text("GROUPING");
    if (grouping.isEmpty())
        grouping = text("CONTENTGROUP");
    QString encoder = text("ENCODEDBY");
    if (encoder.isEmpty())
        encoder = text("ENCODING");
    sum += grouping.size() + encoder.size();
    if (const TagLib::AudioProperties* a = ref.audioProperties())
        sum += a->lengthInMilliseconds() + a->bitrate() + a->sampleRate() + a->channels();
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref.file())) {
        if (mpeg->hasID3v2Tag()) {
            sum += mpeg->ID3v2Tag()->header()->majorVersion();
            const TagLib::ID3v2::FrameList frames = mpeg->ID3v2Tag()->frameList("APIC");
            // The QByteArray constructor copies the picture, so the cost of taking the cover's
            // bytes out of TagLib is counted, not just a look at their size.
            if (!frames.isEmpty())
                if (auto* pic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frames.front()))
                    sum += QByteArray(pic->picture().data(), int(pic->picture().size())).size();
        }
    } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(ref.file())) {
        if (mp4->hasMP4Tag() && mp4->tag()->contains("covr")) {
            const TagLib::MP4::CoverArtList covers = mp4->tag()->item("covr").toCoverArtList();
            if (!covers.isEmpty())
                sum += QByteArray(covers.front().data().data(), int(covers.front().data().size())).size();
        }
    }
    struct stat st
    {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        sum += st.st_size;
    return sum;
}

// The getters work on the handle from loadID3Info, so they must all run before freeID3Info. Handle
// 0 is treated as a failed load and has nothing to free.
qint64 libraryTags(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    const int h = loadID3Info(utf8.constData());
    if (!h)
        return 0;
    qint64 sum = 0;
    for (const char* (*get)(int) :
         {gettitle, getalbum, getartist, getgenre, getalbumartist, getgrouping, getcomposer, getcomments, getsortName,
          getsortArtist, getsortAlbum, getsortAlbumArtist, getsortComposer, getlyrics, getFileKind, getVideoFormat,
          getchannel, getID3Version, getencodedwith}) {
        // A getter may return null, which strlen must not be given. Lengths here are UTF-8 bytes
        // or whatever the getter returns, not QString units, so the sums of different arms are not
        // meant to match.
        if (const char* text = get(h))
            sum += qint64(std::strlen(text));
    }
    for (int (*get)(int) :
         {getyear, gettrack_nr, gettracks, getcdnr, getcds, getbpm, getcompilation, getDuration, getaduio_or_video,
          getAudioBitRate, getSampleRate, getVideoBitRate, getFrameWith, getFrameHight})
        sum += get(h);
    sum += getfilesize(h);
    freeID3Info(h);
    return sum;
}

qint64 applicationPath(const QString& path, int index)
{
    MediaTrackCache track(nullptr, index, path, nullptr);
    track.loadInfo();
    return track.duration() + track.fileSize() + track.name().size() + track.artist().size();
}

// One pass over every file, in this process (the child's part).
int measureInThisProcess(const QString& arm, const QString& folder)
{
    // Listed before the timer starts, so reading the directory is not part of the figure.
    const QStringList files = filesOf(folder);
    qint64 checksum = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < files.size(); ++i) {
        // Any name other than the first two runs the application arm.
        if (arm == QLatin1String("taglib"))
            checksum += plainTagLib(files[i]);
        else if (arm == QLatin1String("library"))
            checksum += libraryTags(files[i]);
        else
            checksum += applicationPath(files[i], i + 1);
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // This line is what child() reads back in the parent. The checksum is cut to its last five
    // digits, for example 1234567 to 34567.
    printResult({{QStringLiteral("ms"), ms},
                 {QStringLiteral("files"), double(files.size())},
                 {QStringLiteral("checksum"), double(checksum % 100000)}});
    // A sum of 0 means that nothing was read, for instance from an empty folder, and makes the
    // child fail.
    return checksum > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int count = 1000;
    int runs = 5;
    const QStringList args = app.arguments();
    const QString folder = benchRoot() + QStringLiteral("/tagged-files");
    for (int i = 1; i + 1 < args.size(); ++i) {
        // The child returns before makeFiles and the warming below, so it relies on the parent
        // having prepared the folder.
        if (args[i] == QLatin1String("--child"))
            return measureInThisProcess(args[i + 1], folder);
        // At least 2 keeps one file of each format; a value that is not a number reads as 0 and
        // also becomes 2.
        if (args[i] == QLatin1String("--files"))
            count = qMax(2, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--runs"))
            runs = qMax(1, args[i + 1].toInt());
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!makeFiles(folder, count)) {
        std::fprintf(stderr, "could not make the tagged files\n");
        return 1;
    }
    const QStringList files = filesOf(folder);
    // Without this, the taglib arm, which goes first in run 0, would pay for the disk reads and
    // make the other two look better.
    for (const QString& f : files) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }
    Samples samples[3];
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 3; ++k) {
            // Run 0 goes 0, 1, 2, run 1 goes 1, 2, 0 and run 2 goes 2, 0, 1. Each arm takes each
            // place equally often only when the runs are a multiple of 3.
            const int arm = (run + k) % 3;
            const QHash<QString, double> r = child({QStringLiteral("--child"), QString::fromLatin1(kArms[arm])});
            // A failed child returns an empty hash, whose missing value reads as 0 and cannot
            // equal the file count; a partial pass is turned away the same way.
            if (r.value(QStringLiteral("files")) != files.size())
                return 1;
            samples[arm].add(r.value(QStringLiteral("ms")));
        }
    }
    std::printf("tags and stream facts of %lld files (MP3 and M4A, every tag, 600 x 600 cover):\n",
                static_cast<long long>(files.size()));
    std::printf("  baseline  plain TagLib:                  %s\n", qPrintable(samples[0].describe(0, " ms")));
    std::printf("  measured  device library tag functions:  %s = %.2f x TagLib\n",
                qPrintable(samples[1].describe(0, " ms")), samples[1].median() / samples[0].median());
    std::printf("            MediaTrackCache::loadInfo:     %s = %.2f x TagLib\n",
                qPrintable(samples[2].describe(0, " ms")), samples[2].median() / samples[0].median());
    // Compared unrounded, so a ratio of 1.304 prints as 1.30 and still misses. With a TagLib
    // median of 400 ms the limit is 520 ms for both arms. A missed goal is only reported; the exit
    // code stays 0.
    std::printf("  goal      within 1.3 x TagLib: %s\n",
                samples[1].median() <= 1.3 * samples[0].median() && samples[2].median() <= 1.3 * samples[0].median()
                        ? "met"
                        : "missed");
    return 0;
}
