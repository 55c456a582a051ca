/*
 * Gives benchmark programs their measuring tools and a large test device to measure against. Child
 * processes hand figures back as "result" lines, which printResult writes and child parses; heap
 * and resident sizes come from glibc and /proc. The device is built once: generated songs and
 * photos are imported with the device tool, then multiplied in its SQLite database with hard
 * links, and a stamp file marks it finished. To measure opening, plug a device, call
 * startLibraryAndOpen, which waits for a listener to time openDatabase, and end with stopLibrary.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>

#include <transfer/transfer.h>

#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace BenchSupport {

// User plus system time of children that have ended and been waited for; a running child adds
// nothing yet. The total grows over the life of the process, so the cost of one step is the
// difference of two readings.
double childProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Joins whole seconds and microseconds: 2 s and 500000 us give 2.5.
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Waits without a time limit. False covers a program that cannot start, a crash and a non-zero
// exit code. With a null output, stdout goes to the null device instead of being collected in
// memory.
bool run(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return false;
    // Filled before the exit code is judged, so that child can print what a failed run had
    // written.
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Wall-clock milliseconds from just before the start to the end of the process, so process
// creation is part of the figure. A failed run gives -1.0, which callers must test before using
// the value.
double timedRun(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the device tool that lies beside this executable. It inherits this process's environment,
// which is how the CORVANE_SIMDEVICE_ROOT set in makeRealisticDevice reaches it. On failure its
// stderr is printed together with the first argument, the subcommand.
bool tool(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-simdevice"), arguments);
    if (!process.waitForFinished(-1))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "corvane-simdevice %s failed: %s\n", qPrintable(arguments.value(0)),
                     process.readAllStandardError().constData());
    return ok;
}

// Starts this same executable again, so a measurement gets a fresh heap and a peak memory of its
// own. The line "result open=12.500 heap=3.000" becomes two entries; other output lines are
// skipped. A failed run gives an empty hash, and a name that occurs twice keeps its last value.
QHash<QString, double> child(const QStringList& arguments)
{
    QByteArray output;
    QHash<QString, double> values;
    if (!run(QCoreApplication::applicationFilePath(), arguments, &output)) {
        std::fprintf(stderr, "a child measurement failed: %s\n", output.constData());
        return values;
    }
    for (const QByteArray& line : output.split('\n')) {
        if (!line.startsWith("result "))
            continue;
        // The 7 characters cut off are "result " with its space.
        for (const QByteArray& pair : line.mid(7).split(' ')) {
            const int eq = pair.indexOf('=');
            // Drops pieces without an equals sign and pieces that have no name before it.
            if (eq > 0)
                values.insert(QString::fromLatin1(pair.left(eq)), pair.mid(eq + 1).toDouble());
        }
    }
    return values;
}

// The writing side of child's format: pairs are split at spaces and at the first equals sign, so
// names must contain neither. Values keep three decimals, which makes 0.0004 arrive as 0.
void printResult(const QList<QPair<QString, double>>& values)
{
    QByteArray line = "result";
    for (const auto& v : values)
        line += ' ' + v.first.toLatin1() + '=' + QByteArray::number(v.second, 'f', 3);
    std::printf("%s\n", line.constData());
    // Stdout is fully buffered when it is a pipe; flushing here hands the line to the parent
    // without waiting for the process to exit.
    std::fflush(stdout);
}

// Swaps the order each round, so that a steady drift of the machine or a warm cache does not
// favour one side. Three runs go measured, yardstick; yardstick, measured; measured, yardstick.
void alternate(int runs, const std::function<void()>& measured, const std::function<void()>& yardstick)
{
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            measured();
            yardstick();
        } else {
            yardstick();
            measured();
        }
    }
}

// Takes the list by value because it sorts it; the caller's order stays as it was. An empty list
// gives 0.0, which cannot be told from a real median of zero.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // An even count takes the mean of the two middle values: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The qualified name is needed: a plain median would find this member, which takes no argument.
double Samples::median() const { return BenchSupport::median(m_values); }

double Samples::minimum() const
{
    return m_values.isEmpty() ? 0.0 : *std::min_element(m_values.begin(), m_values.end());
}

double Samples::maximum() const
{
    return m_values.isEmpty() ? 0.0 : *std::max_element(m_values.begin(), m_values.end());
}

QString Samples::describe(int decimals, const QString& unit) const
{
    // Each arg call fills the lowest marker still left, so the calls must follow the marker
    // numbers and not the reading order: the unit is %5 although it appears second. It is joined
    // directly to the number, so any space between them has to be part of the unit.
    return QStringLiteral("median %1%5 (range %2-%3, first %4, %6 runs)")
            .arg(median(), 0, 'f', decimals)
            .arg(minimum(), 0, 'f', decimals)
            .arg(maximum(), 0, 'f', decimals)
            .arg(first(), 0, 'f', decimals)
            .arg(unit)
            .arg(m_values.size());
}

// Bytes handed out by malloc and not yet freed. Large blocks are mapped on their own and are
// missing from uordblks, so hblkhd is added; without it a big buffer would not show.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// Reads one field of the kernel's status file. The key includes its colon, so it matches one whole
// field name. From "VmRSS:   1234 kB" the cut and trim leave "1234 kB", and the first word gives
// 1234. A missing file or field gives 0.
static qint64 statusKB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 residentKB() { return statusKB("VmRSS:"); }

// The high-water mark does not fall when memory is released, so a peak from earlier work in the
// same process still shows here.
qint64 peakResidentKB() { return statusKB("VmHWM:"); }

// Gives free heap pages back to the kernel. Freed memory can otherwise stay resident and blur a
// residentKB reading taken afterwards.
void trimHeap() { malloc_trim(0); }

// Prepends options that let ffmpeg run unattended: it reads nothing from stdin, overwrites an
// existing output without asking and reports errors alone.
bool ffmpeg(const QStringList& arguments)
{
    QStringList all = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                       QStringLiteral("-nostdin"), QStringLiteral("-y")};
    all << arguments;
    return run(QStringLiteral("ffmpeg"), all);
}

// Draws one frame of a generated test pattern, size pixels wide and high. The image format follows
// from the extension of path, and tagFully expects JPEG bytes.
bool makeCover(const QString& path, int size)
{
    return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc2=size=%1x%1:rate=1").arg(size), QStringLiteral("-frames:v"),
                   QStringLiteral("1"), QStringLiteral("-q:v"), QStringLiteral("3"), path});
}

// Encodes a generated stereo tone of the given length. Any kind other than "mp3" becomes AAC, and
// there the container is forced with -f, whatever the extension of path says.
bool makeSong(const QString& kind, const QString& path, int seconds)
{
    QStringList args = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=330:duration=%1,aformat=channel_layouts=stereo").arg(seconds)};
    if (kind == QLatin1String("mp3"))
        args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a")
             << QStringLiteral("192k");
    else
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("256k")
             << QStringLiteral("-movflags") << QStringLiteral("+faststart") << QStringLiteral("-f")
             << QStringLiteral("ipod");
    args << path;
    return ffmpeg(args);
}

// Builds the texts from the index alone, so the same index gives the same song in a file's tags
// and in a database row. The remainders make values recur as in a real library: songs 1 and 1501
// share an artist but have different titles and albums. The index must not be negative, since it
// also selects from the genre array.
SongTexts songTexts(int index)
{
    static const char* const genres[] = {"Classical", "Jazz", "Alternative Rock", "Electronic", "Folk", "Soundtrack"};
    const QString n = QString::number(index);
    SongTexts t;
    t.title = QStringLiteral("Evening Song for Strings No. %1").arg(n);
    t.artist = QStringLiteral("The Northern Sinfonia %1").arg(index % 1500);
    t.album = QStringLiteral("Music for a Quiet Evening, Vol. %1").arg(index % 9000);
    t.genre = QString::fromLatin1(genres[index % 6]);
    t.composer = QStringLiteral("Johann Christoph Friedrich Bach %1").arg(index % 700);
    t.albumArtist = QStringLiteral("Northern Sinfonia & Friends %1").arg(index % 1500);
    t.grouping = QStringLiteral("Evening Collection %1").arg(index % 50);
    t.comments = QStringLiteral("Recorded live at the Town Hall in 2019, remastered in 2023. Take %1.").arg(n);
    t.sortName = QStringLiteral("Evening Song for Strings No. %1").arg(n);
    t.sortArtist = QStringLiteral("Northern Sinfonia %1, The").arg(index % 1500);
    t.sortAlbum = QStringLiteral("Music for a Quiet Evening, Vol. %1").arg(index % 9000);
    t.sortAlbumArtist = QStringLiteral("Northern Sinfonia & Friends %1").arg(index % 1500);
    t.sortComposer = QStringLiteral("Bach, Johann Christoph Friedrich %1").arg(index % 700);
    t.lyrics = QStringLiteral("When the evening comes and the lights go low,\n"
                              "we walk along the river where the willows grow.\n"
                              "Sing it softly, sing it slow, %1 times before we go,\n"
                              "till the morning finds us on the road.")
                       .arg(n);
    // Song 100 gets year 1960 + 36 = 1996, track 1 + 2 = 3, disc 1 and 60 + 100 = 160 bpm.
    t.year = 1960 + index % 64;
    t.track = 1 + index % 14;
    t.tracks = 14;
    t.disc = 1 + index % 2;
    t.discs = 2;
    t.bpm = 60 + index % 120;
    return t;
}

// Passes the encoding explicitly, because TagLib takes plain characters as Latin-1 by default and
// would garble other text.
static TagLib::String ts(const QString& s) { return TagLib::String(s.toUtf8().constData(), TagLib::String::UTF8); }

// Writes the texts of songTexts(index) and a front cover into an existing song file. The cover
// must be JPEG data, since both branches below label it so. Returns false when TagLib cannot open
// the file or the save fails.
bool tagFully(const QString& path, int index, const QByteArray& cover)
{
    const SongTexts t = songTexts(index);
    // The false skips reading length and bit rate, which are not needed for writing tags.
    TagLib::FileRef ref(QFile::encodeName(path).constData(), false);
    if (ref.isNull())
        return false;
    // Starting from the file's present properties keeps the keys that are not replaced below.
    TagLib::PropertyMap map = ref.file()->properties();
    const QList<QPair<const char*, QString>> texts = {
            {"TITLE", t.title},
            {"ARTIST", t.artist},
            {"ALBUM", t.album},
            {"GENRE", t.genre},
            {"COMPOSER", t.composer},
            {"ALBUMARTIST", t.albumArtist},
            {"GROUPING", t.grouping},
            {"COMMENT", t.comments},
            {"TITLESORT", t.sortName},
            {"ARTISTSORT", t.sortArtist},
            {"ALBUMSORT", t.sortAlbum},
            {"ALBUMARTISTSORT", t.sortAlbumArtist},
            {"COMPOSERSORT", t.sortComposer},
            {"LYRICS", t.lyrics},
            {"DATE", QString::number(t.year)},
            {"TRACKNUMBER", QStringLiteral("%1/%2").arg(t.track).arg(t.tracks)},
            {"DISCNUMBER", QStringLiteral("%1/%2").arg(t.disc).arg(t.discs)},
            {"BPM", QString::number(t.bpm)},
            {"COMPILATION", index % 10 == 0 ? QStringLiteral("1") : QStringLiteral("0")},
    };
    for (const auto& text : texts)
        map.replace(text.first, TagLib::StringList(ts(text.second)));
    ref.file()->setProperties(map);
    const TagLib::ByteVector picture(cover.constData(), unsigned(cover.size()));
    // The property map carries text, so the picture has to be added through each format's own tag
    // class.
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref.file())) {
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setMimeType("image/jpeg");
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setPicture(picture);
        // The true creates an ID3v2 tag if there is none. The tag takes ownership of the frame, so
        // it must not be deleted here. addFrame appends, where the MP4 branch replaces its item,
        // so an MP3 is expected to come without a cover.
        mpeg->ID3v2Tag(true)->addFrame(frame);
    } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(ref.file())) {
        TagLib::MP4::CoverArtList covers;
        covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::JPEG, picture));
        mp4->tag()->setItem("covr", covers);
    }
    // All changes so far are in memory; this call writes them to the file.
    return ref.file()->save();
}

// An unset and an empty variable both lead to the folder in the system's temporary directory.
QString benchRoot()
{
    const QString root = qEnvironmentVariable("CORVANE_BENCH_ROOT");
    return root.isEmpty() ? QDir::tempPath() + QStringLiteral("/corvane-bench") : root;
}

QString deviceFolder(const QString& root, const QString& name) { return root + QLatin1Char('/') + name; }

// Bumped whenever the device recipe changes, so an older device is made again.
static const char kRecipe[] = "realistic-device 3";

namespace {

// Keeps one named SQLite connection open for the life of the object. The name comes from the
// object's address, so connections that exist at the same time do not collide. Check ok before
// use, and let queries and handles from db() go out of scope before this object does.
struct Connection
{
    explicit Connection(const QString& file)
        : name(QStringLiteral("bench-%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
    }
    ~Connection()
    {
        {
            // The inner block ends this handle before removeDatabase, which expects that nothing
            // refers to the connection any more. The false keeps the lookup from reopening the
            // database.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    QString name;
    bool ok = false;
};

// The rows of one table, every column by name.
QList<QSqlRecord> rowsOf(QSqlDatabase db, const QString& table)
{
    // A failed query and an empty table both give an empty list. The table name goes into the SQL
    // as it is, so pass fixed names here.
    QList<QSqlRecord> rows;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
        return rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}

// Binds by position, so the query must have been prepared by insertStatement from a record with
// the same columns in the same order.
bool insertRow(QSqlQuery& q, const QSqlRecord& row)
{
    for (int i = 0; i < row.count(); ++i)
        q.bindValue(i, row.value(i));
    if (q.exec())
        return true;
    std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Takes the columns from a row that was read, so columns this code does not know are copied too.
// Columns id and path of tracks give "INSERT INTO tracks (id,path) VALUES (?,?)".
QString insertStatement(const QString& table, const QSqlRecord& shape)
{
    QStringList names, marks;
    for (int i = 0; i < shape.count(); ++i) {
        names << shape.fieldName(i);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// Makes a second name for the same file data, so thousands of tracks need the space of a few
// songs. Both paths are relative to folder. Changing the content in place through one name changes
// it for every other. An older file at the target is unlinked first, because link fails on an
// existing name.
bool hardLink(const QString& folder, const QString& fromRel, const QString& toRel)
{
    QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + toRel).absolutePath());
    const QByteArray from = QFile::encodeName(folder + QLatin1Char('/') + fromRel);
    const QByteArray to = QFile::encodeName(folder + QLatin1Char('/') + toRel);
    ::unlink(to.constData());
    return ::link(from.constData(), to.constData()) == 0;
}

// Repeats the imported rows until there are `tracks`, each repeat with its own texts,
// file (a hard link to the imported one), play count and dates; adds photos to the album
// and ten playlists holding a tenth of the tracks each.
bool multiplyRows(const QString& folder, int tracks, QString* error)
{
    // Declared before the queries below, so it is destroyed after them and the connection is free
    // when it closes.
    Connection c(folder + QStringLiteral("/Databases/Library.sqlite"));
    if (!c.ok) {
        *error = QStringLiteral("cannot open the device database");
        return false;
    }
    QSqlDatabase db = c.db();
    const QList<QSqlRecord> seeds = rowsOf(db, QStringLiteral("tracks"));
    const QList<QSqlRecord> photoSeeds = rowsOf(db, QStringLiteral("photos"));
    const QList<QSqlRecord> lists = rowsOf(db, QStringLiteral("playlists"));
    if (seeds.isEmpty() || photoSeeds.isEmpty()) {
        *error = QStringLiteral("the device has no imported tracks or photos");
        return false;
    }
    // One counter serves tracks, photos and playlists, and starts above the largest id in the
    // three tables. Highest ids of 8, 12 and 14 make the first new one 15. Thus a new item_id in
    // playlist_items cannot mean both a track and a photo.
    qint64 nextId = 0;
    for (const QList<QSqlRecord>* table : {&seeds, &photoSeeds, &lists}) {
        for (const QSqlRecord& r : *table)
            nextId = qMax(nextId, r.value(QStringLiteral("id")).toLongLong());
    }
    ++nextId;
    // A single transaction spares SQLite a commit to disk for each row. An early return leaves it
    // uncommitted, and closing the connection drops the rows, though hard links already made stay
    // on disk.
    db.transaction();
    QSqlQuery q(db);
    if (!q.prepare(insertStatement(QStringLiteral("tracks"), seeds.first()))) {
        *error = q.lastError().text();
        return false;
    }
    QList<qint64> ids;
    for (const QSqlRecord& r : seeds)
        ids.append(r.value(QStringLiteral("id")).toLongLong());
    // Starts behind the imported rows and goes round them: with 8 seeds, row 8 copies seed 0 and
    // row 13 copies seed 5. If tracks is not above the number of seeds, nothing is added.
    for (int i = int(seeds.size()); i < tracks; ++i) {
        QSqlRecord row = seeds[i % seeds.size()];
        const SongTexts t = songTexts(i);
        const QString seedPath = row.value(QStringLiteral("path")).toString();
        // Spreads the files over 20 folders: i = 123 gives Media/F03/B000123 with the seed's
        // extension, so the name still fits the linked content.
        const QString rel = QStringLiteral("Media/F%1/B%2.%3")
                                    .arg(i % 20, 2, 10, QLatin1Char('0'))
                                    .arg(i, 6, 10, QLatin1Char('0'))
                                    .arg(QFileInfo(seedPath).suffix());
        if (!hardLink(folder, seedPath, rel)) {
            *error = QStringLiteral("cannot link %1").arg(rel);
            return false;
        }
        const qint64 id = nextId++;
        ids.append(id);
        row.setValue(QStringLiteral("id"), id);
        row.setValue(QStringLiteral("path"), rel);
        row.setValue(QStringLiteral("title"), t.title);
        row.setValue(QStringLiteral("artist"), t.artist);
        row.setValue(QStringLiteral("album"), t.album);
        row.setValue(QStringLiteral("genre"), t.genre);
        row.setValue(QStringLiteral("composer"), t.composer);
        row.setValue(QStringLiteral("album_artist"), t.albumArtist);
        row.setValue(QStringLiteral("grouping"), t.grouping);
        row.setValue(QStringLiteral("comments"), t.comments);
        row.setValue(QStringLiteral("sort_name"), t.sortName);
        row.setValue(QStringLiteral("sort_artist"), t.sortArtist);
        row.setValue(QStringLiteral("sort_album"), t.sortAlbum);
        row.setValue(QStringLiteral("sort_album_artist"), t.sortAlbumArtist);
        row.setValue(QStringLiteral("sort_composer"), t.sortComposer);
        row.setValue(QStringLiteral("lyrics"), t.lyrics);
        row.setValue(QStringLiteral("year"), t.year);
        row.setValue(QStringLiteral("track_number"), t.track);
        row.setValue(QStringLiteral("track_count"), t.tracks);
        row.setValue(QStringLiteral("disc_number"), t.disc);
        row.setValue(QStringLiteral("disc_count"), t.discs);
        row.setValue(QStringLiteral("bpm"), t.bpm);
        row.setValue(QStringLiteral("compilation"), i % 10 == 0 ? 1 : 0);
        row.setValue(QStringLiteral("play_count"), i % 40);
        // Falls by 600 per row, so every repeated track has its own value and sorting by this
        // column has real work to do.
        row.setValue(QStringLiteral("last_played"), qint64(1700000000) - qint64(i) * 600);
        row.setValue(QStringLiteral("date_modified"), qint64(1690000000) - qint64(i) * 60);
        if (!insertRow(q, row))
            return false;
    }
    // Photos: a hundredth of the tracks, all in the album.
    if (!q.prepare(insertStatement(QStringLiteral("photos"), photoSeeds.first()))) {
        *error = q.lastError().text();
        return false;
    }
    QList<qint64> photoIds;
    for (const QSqlRecord& r : photoSeeds)
        photoIds.append(r.value(QStringLiteral("id")).toLongLong());
    // With 9999 tracks and 4 imported photos the limit is 99, so 95 rows are added. With 300
    // tracks it would be 3, is raised to 4, and the loop does nothing.
    for (int i = int(photoSeeds.size()); i < qMax(tracks / 100, int(photoSeeds.size())); ++i) {
        QSqlRecord row = photoSeeds[i % photoSeeds.size()];
        const QString seedPath = row.value(QStringLiteral("path")).toString();
        const QString rel = QStringLiteral("Photos/P%1/IMG_B%2.jpg")
                                    .arg(i % 20, 2, 10, QLatin1Char('0'))
                                    .arg(i, 6, 10, QLatin1Char('0'));
        if (!hardLink(folder, seedPath, rel)) {
            *error = QStringLiteral("cannot link %1").arg(rel);
            return false;
        }
        const qint64 id = nextId++;
        photoIds.append(id);
        row.setValue(QStringLiteral("id"), id);
        row.setValue(QStringLiteral("path"), rel);
        row.setValue(QStringLiteral("name"), QStringLiteral("Holiday %1").arg(i));
        row.setValue(QStringLiteral("order_key"), qint64(1600000000000) + i);
        if (!insertRow(q, row))
            return false;
    }
    // The album holds every photo; ten playlists of a tenth of the tracks each.
    QSqlQuery items(db);
    items.prepare(QStringLiteral("INSERT INTO playlist_items (playlist_id, item_id, position) VALUES (?, ?, ?)"));
    qint64 albumId = 0;
    int position = 0;
    for (const QSqlRecord& l : lists) {
        // Ends one above the highest position in use, so the new playlists follow the existing
        // ones.
        position = qMax(position, l.value(QStringLiteral("position")).toInt() + 1);
        if (l.value(QStringLiteral("kind")).toInt() == 3)
            albumId = l.value(QStringLiteral("id")).toLongLong();
    }
    QSqlQuery clear(db);
    if (albumId) {
        // The imported photos are in photoIds as well; clearing the album first avoids listing
        // them twice and lets positions run from 0.
        clear.exec(QStringLiteral("DELETE FROM playlist_items WHERE playlist_id = %1").arg(albumId));
        for (int i = 0; i < photoIds.size(); ++i) {
            // The three values must be added in the order of the question marks; after exec the
            // next addBindValue starts at the first mark again.
            items.addBindValue(albumId);
            items.addBindValue(photoIds[i]);
            items.addBindValue(i);
            items.exec();
        }
    }
    QSqlQuery list(db);
    list.prepare(QStringLiteral("INSERT INTO playlists (id, kind, name, read_only, position) VALUES (?, 16, ?, 0, ?)"));
    for (int p = 0; p < 10; ++p) {
        const qint64 id = nextId++;
        list.addBindValue(id);
        list.addBindValue(QStringLiteral("Mix %1").arg(p + 1));
        list.addBindValue(position++);
        list.exec();
        int at = 0;
        // Steps by ten from a different start for each playlist, so each track lands in exactly
        // one of them. With 25 tracks the first five playlists get 3 and the others 2.
        for (int i = p; i < ids.size(); i += 10) {
            items.addBindValue(id);
            items.addBindValue(ids[i]);
            items.addBindValue(at++);
            items.exec();
        }
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace

// Builds the device in an order that matters: create, import a few real files, multiply their
// rows, then add one last song through the tool. A device with a matching stamp is kept as it is.
// On failure error holds the reason for most steps, and the folder is left without a valid stamp.
bool makeRealisticDevice(const QString& root, const QString& name, int tracks, QString* error)
{
    const QString folder = deviceFolder(root, name);
    // The track count is part of the stamp, so asking for another size under the same name makes
    // the device again.
    const QByteArray recipe = QByteArray(kRecipe) + ' ' + QByteArray::number(tracks);
    {
        QFile stamp(folder + QStringLiteral("/bench-recipe"));
        if (stamp.open(QIODevice::ReadOnly) && stamp.readAll() == recipe)
            return true;
    }
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(root));
    // Removes whatever an unfinished or outdated build left. The whole folder goes, so root and
    // name must point to one that belongs to the benchmark.
    QDir(folder).removeRecursively();
    std::printf("making a realistic device of %d tracks (once)...\n", tracks);
    std::fflush(stdout);
    if (!tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone"),
               QStringLiteral("--capacity-gb"), QStringLiteral("512")})) {
        *error = QStringLiteral("cannot create the device");
        return false;
    }
    QTemporaryDir temp;
    const QString cover = temp.filePath(QStringLiteral("cover.jpg"));
    if (!makeCover(cover, 600)) {
        *error = QStringLiteral("ffmpeg cannot make a cover");
        return false;
    }
    QFile coverFile(cover);
    coverFile.open(QIODevice::ReadOnly);
    const QByteArray coverBytes = coverFile.readAll();
    QStringList songs;
    // Four MP3 and four M4A files, tagged with indexes 0 to 7; multiplyRows goes on from 8.
    for (int i = 0; i < 8; ++i) {
        const QString kind = i % 2 ? QStringLiteral("m4a") : QStringLiteral("mp3");
        const QString song = temp.filePath(QStringLiteral("Song %1.%2").arg(i + 1).arg(kind));
        if (!makeSong(kind, song, 20) || !tagFully(song, i, coverBytes)) {
            *error = QStringLiteral("cannot make the song %1").arg(song);
            return false;
        }
        songs << song;
    }
    QStringList photos;
    for (int i = 0; i < 4; ++i) {
        const QString photo = temp.filePath(QStringLiteral("Photo %1.jpg").arg(i + 1));
        if (!ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=size=1600x1200:rate=1"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                     photo})) {
            *error = QStringLiteral("ffmpeg cannot make a photo");
            return false;
        }
        photos << photo;
    }
    if (!tool(QStringList{QStringLiteral("add"), name} << songs << QStringLiteral("--kind") << QStringLiteral("music")
                                                       << QStringLiteral("--playlist") << QStringLiteral("Favourites"))
        || !tool(QStringList{QStringLiteral("add"), name} << photos << QStringLiteral("--kind")
                                                          << QStringLiteral("photo") << QStringLiteral("--album")
                                                          << QStringLiteral("Holiday"))) {
        *error = QStringLiteral("cannot import the songs and photos");
        return false;
    }
    // Leaves room for the song added at the end: for 1000 tracks, 8 imported and 991 repeated rows
    // make 999. Requests below 9 still end with 9 tracks.
    if (!multiplyRows(folder, tracks - 1, error))
        return false;
    // The library writes the iTunes database and the catalogue of all rows when they are
    // missing at the next change: one more song.
    QFile::remove(folder + QStringLiteral("/Databases/iTunesDB.json"));
    QFile::remove(folder + QStringLiteral("/Media/Catalogue.json"));
    const QString last = temp.filePath(QStringLiteral("Last Song.mp3"));
    // Uses index tracks - 1, the one the repeated rows stopped short of, so its texts continue the
    // series.
    if (!makeSong(QStringLiteral("mp3"), last, 20) || !tagFully(last, tracks - 1, coverBytes)
        || !tool({QStringLiteral("add"), name, last, QStringLiteral("--kind"), QStringLiteral("music")})) {
        *error = QStringLiteral("cannot add the last song");
        return false;
    }
    // Written after everything else has succeeded; a build that breaks off earlier has no stamp
    // and is started afresh by the next call.
    QFile stamp(folder + QStringLiteral("/bench-recipe"));
    if (!stamp.open(QIODevice::WriteOnly) || stamp.write(recipe) != recipe.size()) {
        *error = QStringLiteral("cannot write the recipe stamp");
        return false;
    }
    return true;
}

namespace {

// Opens the first device reported ready and records the time and the memory figures from just
// before. The flags are atomic because startLibraryAndOpen polls them while notify may run on
// another thread.
class OpeningListener final : public IPodListener
{
public:
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    OpenedDevice result;

    void notify(int event, IIPod* device) override
    {
        if (event == DeviceEventFailed)
            failed = true;
        // Later ready events are ignored once a device is open, so the first result is not
        // overwritten.
        if (event != DeviceEventReady || !device || done)
            return;
        // Trimming comes before the two readings, so that free pages do not inflate the baseline
        // against which the opened database is compared.
        trimHeap();
        OpenedDevice opened;
        opened.heapBefore = heapInUse();
        opened.residentBeforeKB = residentKB();
        DeviceDBStatus_st status{};
        QElapsedTimer timer;
        timer.start();
        const bool ok = device->openDatabase(
                &status, [](int, void*) {}, nullptr);
        opened.openMs = double(timer.nsecsElapsed()) / 1e6;
        opened.device = device;
        // A true return is not enough: all three stores must also report 1, or the time would
        // belong to an opening that did not go the normal way.
        if (!ok || status.sqdbStatus != 1 || status.itdbStatus != 1 || status.mediadirStatus != 1) {
            std::fprintf(stderr, "the stores did not open intact: %d %d %d\n", status.sqdbStatus, status.itdbStatus,
                         status.mediadirStatus);
            failed = true;
            return;
        }
        // result must be complete before done is set, because the waiting thread reads it as soon
        // as it sees done.
        result = opened;
        done = true;
    }
};

OpeningListener* s_listener = nullptr;

} // namespace

// Starts the library and blocks until the listener has opened a device, has failed, or five
// minutes have passed. out is written on success alone. After a false return the library is still
// initialised and the listener still allocated; stopLibrary ends both.
bool startLibraryAndOpen(OpenedDevice* out, const unsigned char* featureFlags)
{
    static const unsigned char noFeatures[43] = {};
    static const IPodBaseCallbacks_st callbacks{};
    s_listener = new OpeningListener;
    _Initialize_IPodBase(&callbacks);
    IIPodMedium* medium = _GetIPodMedium();
    if (!medium)
        return false;
    medium->setFeatureFlags(featureFlags ? featureFlags : noFeatures);
    // The listener is set before the two start steps, so that a device reported during them is not
    // missed.
    medium->setListener(s_listener);
    medium->startStep1();
    medium->startStep2();
    QElapsedTimer wait;
    wait.start();
    // Checks every 2 ms and sleeps in between. This thread handles no Qt events meanwhile, so
    // notify must not depend on its event loop.
    while (!s_listener->done && !s_listener->failed && wait.elapsed() < 300000)
        usleep(2000);
    if (!s_listener->done) {
        std::fprintf(stderr, "the device did not open\n");
        return false;
    }
    *out = s_listener->result;
    return true;
}

void stopLibrary()
{
    // The library was given a pointer to the listener, so it is shut down before the listener is
    // deleted.
    _Uninitialize_IPodBase();
    delete s_listener;
    s_listener = nullptr;
}

// Names the device after its size, such as real10000, so devices of several sizes can lie side by
// side under one root. An empty string means that making or plugging it failed.
QString plugRealisticDevice(const QString& root, int tracks)
{
    const QString name = QStringLiteral("real%1").arg(tracks);
    QString error;
    if (!makeRealisticDevice(root, name, tracks, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return QString();
    }
    return tool({QStringLiteral("plug"), name}) ? name : QString();
}

// A yardstick for openDatabase: the time to read the same stores with no further processing. It
// includes starting the sqlite3 program, which must be installed. Any failed step gives -1.0.
double plainStoreRead(const QString& deviceFolder)
{
    QElapsedTimer timer;
    timer.start();
    // Serves as the success test; the returned time comes from the outer timer, which also covers
    // the two JSON files.
    const double sqlite =
            timedRun(QStringLiteral("sqlite3"),
                     {QStringLiteral("-readonly"), deviceFolder + QStringLiteral("/Databases/Library.sqlite"),
                      QStringLiteral("SELECT * FROM tracks; SELECT * FROM photos; SELECT * FROM playlists; "
                                     "SELECT * FROM playlist_items;")});
    if (sqlite < 0)
        return -1.0;
    for (const QString& store : {QStringLiteral("/Databases/iTunesDB.json"), QStringLiteral("/Media/Catalogue.json")}) {
        QFile file(deviceFolder + store);
        // An empty file counts as a failure, since a yardstick that read nothing would look far
        // too fast.
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            return -1.0;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace BenchSupport
