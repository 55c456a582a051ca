/*
 * Loads and saves the three stores of a device folder: the SQLite device database, the iTunes
 * database in JSON and the JSON catalogue of file sizes. The readers return 1 for read, -1 for
 * missing and 0 for unusable, and they hand over their result only after the whole store has
 * passed its checks. Both JSON readers also accept a null out, which asks only whether the store
 * is intact and lets a quick text check answer without parsing. The device database is read over
 * up to three connections at once, and it is written under a temporary name that is renamed at the
 * end. Ids and sizes are checked strictly throughout, while lesser numbers are clamped into range.
 */
#include "MediaStore.h"

#include "DeviceFolder.h"
#include "JsonStoreCheck.h"
#include "SimEnvironment.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <climits>
#include <cmath>
#include <future>

namespace MediaStore {

QString deviceDatabaseFile() { return QStringLiteral("Databases/Library.sqlite"); }
QString itunesDatabaseFile() { return QStringLiteral("Databases/iTunesDB.json"); }
QString catalogueFile() { return QStringLiteral("Media/Catalogue.json"); }

// The order of these 40 names is a contract: bindTrack() and readTrack() go by position alone, and
// hasExpectedSchema() derives the required columns from the same list. A new column has to be
// added here, in both functions, in the CREATE TABLE text and in the placeholder count of the
// INSERT.
static const char* const kTrackColumns =
        "id, path, kind, title, artist, album, genre, composer, album_artist, grouping, comments, "
        "sort_name, sort_artist, sort_album, sort_album_artist, sort_composer, lyrics, format, kind_text, "
        "channels, id3_version, encoded_with, year, track_number, track_count, disc_number, disc_count, bpm, "
        "compilation, duration_ms, file_size, play_count, last_played, date_modified, sample_rate, "
        "audio_bitrate, video_bitrate, width, height, media_class";

static void bindTrack(SqliteStatement& q, const TrackRecord& t)
{
    // Parameters count from 0: id, path and kind take 0 to 2, the 19 texts from title to
    // encoded_with take 3 to 21, and the 18 numbers below take 22 to 39.
    int i = 0;
    q.bind(i++, t.id);
    q.bind(i++, t.text(TrackText::Path));
    q.bind(i++, t.mediaKind);
    // Walks the enum instead of naming each text, so the values from Title to EncodedWith must be
    // contiguous and in column order. readTrack() relies on the same.
    for (int text = int(TrackText::Title); text <= int(TrackText::EncodedWith); ++text)
        q.bind(i++, t.text(TrackText(text)));
    for (const qint64 v :
         {qint64(t.year), qint64(t.trackNumber), qint64(t.trackCount), qint64(t.discNumber), qint64(t.discCount),
          qint64(t.bpm), qint64(t.compilation), qint64(t.durationMs), t.fileSize, qint64(t.playCount),
          qint64(t.lastPlayed), t.dateModified, qint64(t.sampleRate), qint64(t.audioBitRate), qint64(t.videoBitRate),
          qint64(t.width), qint64(t.height), qint64(t.mediaClass)})
        q.bind(i++, v);
}

// A stored number as an int of at least 0: counts, years and rates are never negative, and
// a value beyond the int range is cut to it rather than wrapped.
static int boundedInt(qint64 v) { return int(qBound(qint64(0), v, qint64(INT_MAX))); }

// Reads the row the statement is on; false when its id or size is out of range (the store
// is then damaged). The texts are taken from SQLite's buffers into the record's one block.
static bool readTrack(const SqliteStatement& row, QByteArray (&scratch)[TrackTexts::Count], TrackRecord* out)
{
    TrackRecord t;
    // These are views, not copies, and all of them must stay valid until TrackTexts is built at
    // the end. That is why each text has a scratch buffer of its own.
    QByteArrayView texts[TrackTexts::Count];
    int i = 0;
    t.id = row.int64(i++);
    texts[int(TrackText::Path)] = row.utf8(i++, &scratch[int(TrackText::Path)]);
    // Numbers like this one are mended rather than refused: a stored -5 reads as 0 and 3000000000
    // as 2147483647.
    t.mediaKind = boundedInt(row.int64(i++));
    for (int text = int(TrackText::Title); text <= int(TrackText::EncodedWith); ++text)
        texts[text] = row.utf8(i++, &scratch[text]);
    int* ints1[] = {&t.year,      &t.trackNumber, &t.trackCount,  &t.discNumber,
                    &t.discCount, &t.bpm,         &t.compilation, &t.durationMs};
    for (int* v : ints1)
        *v = boundedInt(row.int64(i++));
    t.fileSize = row.int64(i++);
    t.playCount = boundedInt(row.int64(i++));
    t.lastPlayed = boundedInt(row.int64(i++));
    t.dateModified = row.int64(i++);
    int* ints2[] = {&t.sampleRate, &t.audioBitRate, &t.videoBitRate, &t.width, &t.height, &t.mediaClass};
    for (int* v : ints2)
        *v = boundedInt(row.int64(i++));
    // The id and the size are tested as the raw 64-bit values, without clamping, because a changed
    // id would point playlists at another track. On refusal out is left as it was.
    if (!isValidId(t.id) || !isValidSize(t.fileSize))
        return false;
    t.texts = TrackTexts(texts);
    *out = std::move(t);
    return true;
}

// The columns each table of the device database must have.
static QHash<QString, QStringList> expectedColumns()
{
    QStringList tracks;
    for (const QString& c : QString::fromLatin1(kTrackColumns).split(QLatin1Char(',')))
        tracks << c.trimmed();
    return {{QStringLiteral("tracks"), tracks},
            {QStringLiteral("photos"),
             {QStringLiteral("id"), QStringLiteral("path"), QStringLiteral("name"), QStringLiteral("order_key"),
              QStringLiteral("file_size")}},
            {QStringLiteral("playlists"),
             {QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("read_only"),
              QStringLiteral("position")}},
            {QStringLiteral("playlist_items"),
             {QStringLiteral("playlist_id"), QStringLiteral("item_id"), QStringLiteral("position")}}};
}

// Each table is a plain table (not a view, not a virtual table) with the expected columns
// and no generated ones, so reading it runs no stored query or expression.
static bool hasExpectedSchema(QSqlQuery& q)
{
    const QHash<QString, QStringList> expected = expectedColumns();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // SQLite matches table names without regard to case, so the search must too; otherwise a
        // view called "Tracks" would go unnoticed here and still be what a later SELECT reads.
        if (!q.prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ? COLLATE NOCASE")))
            return false;
        q.addBindValue(it.key());
        if (!q.exec())
            return false;
        int objects = 0;
        bool plainTable = false;
        while (q.next()) {
            ++objects;
            // The type alone is not enough: a virtual table is also listed as "table", but its
            // text begins with CREATE VIRTUAL TABLE and so fails the prefix test.
            plainTable =
                    q.value(0).toString() == QLatin1String("table")
                    && q.value(1).toString().trimmed().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive);
        }
        // Zero objects means the table is missing. More than one means that something else, such
        // as a trigger, shares the name, and plainTable would then describe only the last row.
        if (objects != 1 || !plainTable)
            return false;
        // table_xinfo is used because, unlike table_info, it also lists hidden and generated
        // columns; an ordinary column has 0 in "hidden".
        if (!q.prepare(QStringLiteral("SELECT name, hidden FROM pragma_table_xinfo(?)")))
            return false;
        q.addBindValue(it.key());
        if (!q.exec())
            return false;
        QStringList columns;
        while (q.next()) {
            if (q.value(1).toInt() != 0)
                return false; // a generated or hidden column
            columns << q.value(0).toString().toLower();
        }
        // Additional ordinary columns are accepted, since the queries name the columns they want.
        // The names were lowered above because SQLite ignores their case.
        for (const QString& column : it.value()) {
            if (!columns.contains(column))
                return false;
        }
    }
    return true;
}

// Runs a query and hands each row to take: false when take refuses a row or the read fails.
template <typename Take>
static bool eachRow(sqlite3* db, const char* sql, Take take)
{
    SqliteStatement rows(db, sql);
    while (rows.next()) {
        if (!take(rows))
            return false;
    }
    // next() returns false both after the last row and on an error; only failed() tells a complete
    // read from one cut short.
    return !rows.failed();
}

// Tracks tables of more rows than this are read in two halves at once.
constexpr qint64 kRowsReadAlone = 20000;

// The rows of the tracks table that match where, in rowid order.
static bool readTrackRows(sqlite3* db, const QByteArray& where, QList<TrackRecord>* out)
{
    // The condition is pasted into the SQL, so it may hold only fixed text and decimal numbers
    // made by the caller, never text from a file. "1" selects every row.
    const QByteArray sql = QByteArray("SELECT ") + kTrackColumns + " FROM tracks WHERE " + where + " ORDER BY rowid";
    // Kept outside the row callback so that the buffers are reused from one row to the next.
    QByteArray scratch[TrackTexts::Count];
    return eachRow(db, sql.constData(), [&](const SqliteStatement& row) {
        TrackRecord t;
        if (!readTrack(row, scratch, &t))
            return false;
        out->append(std::move(t));
        return true;
    });
}

// SQLite's quick integrity check of the whole file, on a connection of its own.
static bool passesIntegrityCheck(const QString& file)
{
    // It runs beside the reading of the rows, possibly on another thread, and a Qt SQL connection
    // may be used only by the thread that made it.
    SqliteConnection c(file, QStringLiteral("transfer-check"), SqliteConnection::ReadOnlyBounded);
    SqliteStatement check(c.handle(), "PRAGMA quick_check");
    QByteArray scratch;
    // A sound file yields a single row "ok"; otherwise the first row describes a problem, so one
    // row is enough. A check stopped by the work budget has proved nothing and counts as failed.
    return check.next() && check.utf8(0, &scratch) == "ok" && !c.budgetExceeded();
}

int readDeviceDatabase(const DeviceFolder& folder, MediaLibraryData* out)
{
    const QString rel = deviceDatabaseFile();
    struct stat st
    {};
    const DeviceFolder::Kind kind = folder.kindOf(rel, &st);
    if (kind == DeviceFolder::Missing)
        return -1;
    if (kind != DeviceFolder::Regular) {
        qCWarning(lcTransferLibrary) << "refusing a device database that is not a regular file in" << folder.path();
        return 0;
    }
    // Taken from the same stat that showed a regular file. The connections below open the file by
    // path, so the comparison at the end is what ties the rows read to this file.
    const FileIdentity identity = FileIdentity::of(st);
    const QString file = folder.absolute(rel);
    MediaLibraryData data;
    {
        SqliteConnection c(file, QStringLiteral("transfer-db"), SqliteConnection::ReadOnlyBounded);
        if (!c.ok())
            return 0;
        QSqlDatabase db = c.db();
        QSqlQuery q(db);
        // Every result is read once from front to back; rows need not be kept for going back.
        q.setForwardOnly(true);
        const auto damaged = [&] {
            if (c.budgetExceeded())
                qCWarning(lcTransferLibrary)
                        << "the device database of" << folder.path() << "needs too much work to read";
            return 0;
        };
        // Has to come before any table is read: only then is it known that a SELECT reads stored
        // rows and does not run a view's query.
        if (!hasExpectedSchema(q))
            return damaged();
        // A damaged file opens fine; its first read or the integrity check tells. The check
        // reads every page, so it runs beside the reading of the rows.
        auto intact =
                std::async(std::launch::async | std::launch::deferred, [&file] { return passesIntegrityCheck(file); });
        // A large table is read in two halves by rowid, the later one on a connection and
        // thread of its own; the halves join in rowid order.
        qint64 first = 0, last = 0;
        // The result is not needed. If no row arrives, both ends stay 0, nothing is split, and the
        // read of the rows below reports the failure itself.
        eachRow(c.handle(), "SELECT min(rowid), max(rowid) FROM tracks", [&](const SqliteStatement& row) {
            first = row.int64(0);
            last = row.int64(1);
            return true;
        });
        // Measures the span of rowids, which costs far less than counting rows; a sparse table may
        // therefore be split although it has few rows, with the same result. The subtraction is
        // unsigned because the distance between a very low and a very high rowid can exceed
        // qint64.
        const bool split = last > first && quint64(last) - quint64(first) > quint64(kRowsReadAlone);
        // With rowids 1 to 50001 the middle is 1 + 50000 / 2 = 25001: this connection reads up to
        // and including 25001 and the other one reads from 25002, so no row is missed or read
        // twice.
        const qint64 middle = qint64(quint64(first) + (quint64(last) - quint64(first)) / 2);
        auto laterHalf = std::async(
                split ? std::launch::async | std::launch::deferred : std::launch::deferred, [&file, split, middle] {
                    // The list belongs to this task until get() hands it over, so the two readers
                    // share no container and need no lock. Without a split the task is deferred
                    // and returns an empty, successful half, and no second connection is opened.
                    std::pair<bool, QList<TrackRecord>> half{true, {}};
                    if (!split)
                        return half;
                    SqliteConnection later(file, QStringLiteral("transfer-db"), SqliteConnection::ReadOnlyBounded);
                    half.first = later.ok()
                                 && readTrackRows(later.handle(), "rowid > " + QByteArray::number(middle), &half.second)
                                 && !later.budgetExceeded();
                    return half;
                });
        bool tracksRead =
                readTrackRows(c.handle(), split ? "rowid <= " + QByteArray::number(middle) : "1", &data.tracks);
        // Waits for the other half even if this one failed. Appending it after the lower rowids
        // keeps the order a single read would give.
        auto later = laterHalf.get();
        tracksRead = tracksRead && later.first;
        data.tracks.append(std::move(later.second));
        QByteArray text;
        const bool photosRead =
                tracksRead
                && eachRow(c.handle(), "SELECT id, path, name, order_key, file_size FROM photos ORDER BY rowid",
                           [&](const SqliteStatement& row) {
                               PhotoRecord p;
                               p.id = row.int64(0);
                               // One buffer serves several columns here because fromUtf8() makes a
                               // QString of its own before the next utf8() call reuses the buffer.
                               p.path = QString::fromUtf8(row.utf8(1, &text));
                               p.name = QString::fromUtf8(row.utf8(2, &text));
                               p.orderKey = row.int64(3);
                               p.fileSize = row.int64(4);
                               data.photos.append(p);
                               // A refused record has already been appended, which does no harm:
                               // the failure carries through to the end and data is dropped as a
                               // whole.
                               return isValidId(p.id) && isValidSize(p.fileSize);
                           });
        // Maps a playlist id to its place in data.playlists. A place stays right while the list
        // grows, whereas a pointer to an element could dangle.
        QHash<qint64, int> index;
        const bool listsRead =
                photosRead
                && eachRow(c.handle(), "SELECT id, kind, name, read_only FROM playlists ORDER BY position, rowid",
                           [&](const SqliteStatement& row) {
                               PlaylistRecord p;
                               p.id = row.int64(0);
                               p.kind = boundedInt(row.int64(1));
                               p.name = QString::fromUtf8(row.utf8(2, &text));
                               p.readOnly = row.boolean(3);
                               index.insert(p.id, int(data.playlists.size()));
                               data.playlists.append(p);
                               return isValidId(p.id);
                           });
        const bool itemsRead =
                listsRead
                && eachRow(c.handle(), "SELECT playlist_id, item_id FROM playlist_items ORDER BY playlist_id, position",
                           [&](const SqliteStatement& row) {
                               const auto it = index.constFind(row.int64(0));
                               const qint64 item = row.int64(1);
                               // Unlike a bad track or playlist, an entry that names an unknown
                               // playlist or an invalid item is skipped and the store stays
                               // usable. Whether the item exists as a track or photo is not looked
                               // at here.
                               if (it != index.constEnd() && isValidId(item))
                                   data.playlists[*it].items.append(item);
                               return true;
                           });
        // Collected only now, so the check had the whole reading time to run alongside. If no
        // thread was started for it, it runs here on this thread with the same outcome.
        const bool passedCheck = intact.get();
        // The budget is asked once more because it covers everything this connection has read
        // since it was opened.
        if (!itemsRead || !passedCheck || c.budgetExceeded())
            return damaged();
    }
    // What was read must be the file that was checked.
    if (!folder.stillNames(rel, identity))
        return 0;
    *out = std::move(data);
    return 1;
}

bool writeDeviceDatabase(const DeviceFolder& folder, const MediaLibraryData& data, const QString& rel)
{
    // The new database is built completely under this name and takes the place of rel only by the
    // final rename, so a write that fails before then leaves the old store as it was. rel should
    // lie in "Databases", the folder made ready below.
    const QString tempRel = rel + QStringLiteral(".tmp");
    // The folder must be a real one of the device; whatever a stale temporary name holds
    // (a link included) is removed, never followed.
    if (!folder.openFolder(QStringLiteral("Databases"), true).isValid())
        return false;
    folder.removeEntry(tempRel);
    const QString temp = folder.absolute(tempRel);
    bool ok = false;
    {
        SqliteConnection c(temp, QStringLiteral("transfer-db"));
        if (!c.ok())
            return false;
        QSqlDatabase db = c.db();
        QSqlQuery q(db);
        // The journal is switched off first, since the mode cannot be changed inside a
        // transaction. A half-built file is never renamed to rel, so there is no earlier state
        // that a journal would have to restore.
        const QStringList schema = {
                QStringLiteral("PRAGMA journal_mode=OFF"),
                QStringLiteral(
                        "CREATE TABLE tracks (id INTEGER PRIMARY KEY, path TEXT NOT NULL, kind INTEGER, "
                        "title TEXT, artist TEXT, album TEXT, genre TEXT, composer TEXT, album_artist TEXT, "
                        "grouping TEXT, comments TEXT, sort_name TEXT, sort_artist TEXT, sort_album TEXT, "
                        "sort_album_artist TEXT, sort_composer TEXT, lyrics TEXT, format TEXT, kind_text TEXT, "
                        "channels TEXT, id3_version TEXT, encoded_with TEXT, year INTEGER, track_number INTEGER, "
                        "track_count INTEGER, disc_number INTEGER, disc_count INTEGER, bpm INTEGER, "
                        "compilation INTEGER, duration_ms INTEGER, file_size INTEGER, play_count INTEGER, "
                        "last_played INTEGER, date_modified INTEGER, sample_rate INTEGER, audio_bitrate INTEGER, "
                        "video_bitrate INTEGER, width INTEGER, height INTEGER, media_class INTEGER)"),
                QStringLiteral("CREATE TABLE photos (id INTEGER PRIMARY KEY, path TEXT NOT NULL, name TEXT, "
                               "order_key INTEGER, file_size INTEGER)"),
                QStringLiteral("CREATE TABLE playlists (id INTEGER PRIMARY KEY, kind INTEGER, name TEXT, "
                               "read_only INTEGER, position INTEGER)"),
                QStringLiteral("CREATE TABLE playlist_items (playlist_id INTEGER, item_id INTEGER, position INTEGER)")};
        for (const QString& s : schema) {
            if (!q.exec(s))
                return false;
        }
        // One transaction around all the inserts; otherwise SQLite would commit after every single
        // row, which is slow for a large library.
        db.transaction();
        {
            // One statement for every track, its values bound straight: every commit writes all
            // of a device's tracks, which may be many.
            const QByteArray insert = QStringLiteral("INSERT INTO tracks (%1) VALUES (%2)")
                                              .arg(QLatin1String(kTrackColumns),
                                                   QStringList(40, QStringLiteral("?")).join(QLatin1Char(',')))
                                              .toUtf8();
            // If the column names and the 40 placeholders differ in number, preparing fails here,
            // ok becomes false and every later step is passed over.
            SqliteStatement tracks(c.handle(), insert.constData());
            ok = tracks.isValid();
            for (const TrackRecord& t : data.tracks) {
                if (!ok)
                    break;
                bindTrack(tracks, t);
                ok = tracks.execute();
            }
        }
        // From here on ok carries the first failure along: && skips the next prepare, the loops
        // break at once, and the commit is not tried.
        ok = ok
             && q.prepare(
                     QStringLiteral("INSERT INTO photos (id, path, name, order_key, file_size) VALUES (?,?,?,?,?)"));
        for (const PhotoRecord& p : data.photos) {
            if (!ok)
                break;
            q.bindValue(0, p.id);
            q.bindValue(1, p.path);
            q.bindValue(2, p.name);
            q.bindValue(3, p.orderKey);
            q.bindValue(4, p.fileSize);
            ok = q.exec();
        }
        // A second query, so that the playlist insert and the item insert both stay prepared while
        // the loop switches between them.
        QSqlQuery items(db);
        ok = ok
             && q.prepare(
                     QStringLiteral("INSERT INTO playlists (id, kind, name, read_only, position) VALUES (?,?,?,?,?)"))
             && items.prepare(
                     QStringLiteral("INSERT INTO playlist_items (playlist_id, item_id, position) VALUES (?,?,?)"));
        // The tables keep no order of their own, so the place in the list is stored and the reader
        // sorts by it. Items {42, 7, 42} get positions 0, 1 and 2 and come back the same, repeated
        // id included, as playlist_items has no unique key.
        int position = 0;
        for (const PlaylistRecord& p : data.playlists) {
            if (!ok)
                break;
            q.bindValue(0, p.id);
            q.bindValue(1, p.kind);
            q.bindValue(2, p.name);
            q.bindValue(3, p.readOnly ? 1 : 0);
            q.bindValue(4, position++);
            ok = q.exec();
            for (int i = 0; ok && i < p.items.size(); ++i) {
                items.bindValue(0, p.id);
                items.bindValue(1, p.items[i]);
                items.bindValue(2, i);
                ok = items.exec();
            }
        }
        // A failed commit also clears ok, so the file is then removed rather than renamed.
        ok = ok && db.commit();
        if (!ok)
            db.rollback();
    }
    // Comes after the block above so that the connection object is gone before the file is moved.
    // The kind is looked at again because the name was opened by path: only a regular file may
    // become the store.
    if (!ok || folder.kindOf(tempRel) != DeviceFolder::Regular || !folder.renameWithinFolder(tempRel, rel)) {
        folder.removeEntry(tempRel);
        return false;
    }
    return true;
}

static bool writeJson(const DeviceFolder& folder, const QString& rel, const QJsonDocument& doc)
{
    return folder.writeFile(rel, doc.toJson(QJsonDocument::Compact));
}

// Reads a JSON store as an object: 1 read, -1 missing, 0 unusable. A quick check, when
// given, looks at the text first: when it vouches for the store, 1 is returned without
// a document being made (*vouched is set, out is left alone).
static int readJson(const DeviceFolder& folder, const QString& rel, QJsonObject* out,
                    bool (*quickCheck)(QByteArrayView) = nullptr, bool* vouched = nullptr)
{
    QByteArray bytes;
    const int status = folder.readFile(rel, kMaxJsonBytes, &bytes);
    // A missing store is an ordinary case and passes without a message; only an unusable one is
    // logged.
    if (status != 1) {
        if (status == 0)
            qCWarning(lcTransferLibrary) << "refusing" << rel << "of" << folder.path()
                                         << "(not a regular file, too large or unreadable)";
        return status;
    }
    // A false answer from the quick check is no verdict; the text is then parsed in full. A caller
    // that gives quickCheck must also give vouched, which is written without a test.
    if (quickCheck && quickCheck(bytes)) {
        *vouched = true;
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON whose top level is an array is refused as well, since the callers look up named
    // members.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return 0;
    *out = doc.object();
    return 1;
}

// A JSON number as a size, when it is one (finite, whole and in range).
static bool jsonSize(const QJsonValue& v, qint64* out)
{
    // The default of -1 stands for a missing member or one that is no number, and the range test
    // then refuses it. 4096 passes, while 12.5 fails because it differs from its floor. The range
    // is tested before the conversion, as converting a double outside the qint64 range is
    // undefined.
    const double d = v.toDouble(-1.0);
    if (!std::isfinite(d) || d < 0.0 || d > double(kMaxFileSize) || d != std::floor(d))
        return false;
    *out = qint64(d);
    return true;
}

// A JSON id, stored as decimal text.
static bool jsonId(const QJsonValue& v, qint64* out)
{
    bool ok = false;
    // A JSON number gives an empty text here and is refused: "42" is an id, 42 is not. Ids are
    // kept as text because a double cannot hold every 64-bit integer beyond 2^53.
    const qint64 id = v.toString().toLongLong(&ok);
    if (!ok || !isValidId(id))
        return false;
    *out = id;
    return true;
}

static int jsonInt(const QJsonValue& v, int fallback)
{
    // Lenient, in contrast to jsonSize(): a missing or non-numeric member gives the fallback, -3
    // becomes 0, 3.9 becomes 3 and 1e12 becomes 2147483647.
    const double d = v.toDouble(double(fallback));
    return std::isfinite(d) ? int(qBound(0.0, d, double(INT_MAX))) : fallback;
}

int readITunesDatabase(const DeviceFolder& folder, MediaLibraryData* out)
{
    // Only whether the store is intact is asked without out: the quick check may tell.
    QJsonObject root;
    bool vouched = false;
    const int status = readJson(folder, itunesDatabaseFile(), &root,
                                out ? nullptr : &JsonStoreCheck::isIntactITunesDatabase, &vouched);
    // When the quick check has vouched, root is still empty, so going on would find no arrays and
    // wrongly report an unusable store.
    if (status != 1 || vouched)
        return status;
    if (!root.value(QStringLiteral("tracks")).isArray() || !root.value(QStringLiteral("playlists")).isArray())
        return 0;
    MediaLibraryData data;
    const QJsonArray tracks = root.value(QStringLiteral("tracks")).toArray();
    if (out)
        data.tracks.reserve(tracks.size());
    for (const QJsonValue& v : tracks) {
        const QJsonObject o = v.toObject();
        TrackRecord t;
        // An array element that is no object turns into an empty one and fails here for want of an
        // id. One bad track refuses the whole store. The quick check must stay at least as strict
        // as these tests, or asking without out could answer 1 for a store that a full read
        // refuses.
        if (!jsonId(o.value(QStringLiteral("id")), &t.id) || !jsonSize(o.value(QStringLiteral("size")), &t.fileSize))
            return 0;
        const QString path = o.value(QStringLiteral("path")).toString();
        if (path.isEmpty())
            return 0;
        if (!out)
            continue; // only whether the store is intact is asked
        // Only these five texts are in this store; the others stay empty in the record.
        QString texts[TrackTexts::Count];
        texts[int(TrackText::Path)] = path;
        texts[int(TrackText::Title)] = o.value(QStringLiteral("title")).toString();
        texts[int(TrackText::Artist)] = o.value(QStringLiteral("artist")).toString();
        texts[int(TrackText::Album)] = o.value(QStringLiteral("album")).toString();
        texts[int(TrackText::Genre)] = o.value(QStringLiteral("genre")).toString();
        t.texts = TrackTexts(texts);
        t.mediaKind = jsonInt(o.value(QStringLiteral("kind")), 1);
        t.durationMs = jsonInt(o.value(QStringLiteral("duration")), 0);
        data.tracks.append(std::move(t));
    }
    for (const QJsonValue& v : root.value(QStringLiteral("playlists")).toArray()) {
        const QJsonObject o = v.toObject();
        PlaylistRecord p;
        if (!jsonId(o.value(QStringLiteral("id")), &p.id))
            return 0;
        if (!out)
            continue;
        p.kind = jsonInt(o.value(QStringLiteral("kind")), 16);
        p.name = o.value(QStringLiteral("name")).toString();
        p.readOnly = o.value(QStringLiteral("readOnly")).toBool();
        for (const QJsonValue& item : o.value(QStringLiteral("items")).toArray()) {
            qint64 id = 0;
            // A bad item id is dropped while the playlist is kept; a bad id of the playlist itself
            // refuses the store above.
            if (jsonId(item, &id))
                p.items.append(id);
        }
        data.playlists.append(p);
    }
    if (out)
        *out = std::move(data);
    return 1;
}

bool writeITunesDatabase(const DeviceFolder& folder, const MediaLibraryData& data, const QString& rel)
{
    QJsonArray tracks;
    for (const TrackRecord& t : data.tracks) {
        // Has to match what the reader demands: ids as text, the size as a whole number and a path
        // that is not empty. A track that breaks one of these would make the entire store
        // unreadable.
        tracks.append(QJsonObject{{QStringLiteral("id"), QString::number(t.id)},
                                  {QStringLiteral("path"), t.text(TrackText::Path)},
                                  {QStringLiteral("kind"), t.mediaKind},
                                  {QStringLiteral("title"), t.text(TrackText::Title)},
                                  {QStringLiteral("artist"), t.text(TrackText::Artist)},
                                  {QStringLiteral("album"), t.text(TrackText::Album)},
                                  {QStringLiteral("genre"), t.text(TrackText::Genre)},
                                  {QStringLiteral("duration"), t.durationMs},
                                  {QStringLiteral("size"), double(t.fileSize)}});
    }
    QJsonArray playlists;
    for (const PlaylistRecord& p : data.playlists) {
        if (p.kind == 3)
            continue; // photo albums live in the device database only
        QJsonArray items;
        for (qint64 id : p.items)
            items.append(QString::number(id));
        playlists.append(QJsonObject{{QStringLiteral("id"), QString::number(p.id)},
                                     {QStringLiteral("kind"), p.kind},
                                     {QStringLiteral("name"), p.name},
                                     {QStringLiteral("readOnly"), p.readOnly},
                                     {QStringLiteral("items"), items}});
    }
    // Unlike the device database, the JSON text is complete in memory before the folder is asked
    // to write it.
    return writeJson(folder, rel,
                     QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                               {QStringLiteral("tracks"), tracks},
                                               {QStringLiteral("playlists"), playlists}}));
}

int readCatalogue(const DeviceFolder& folder, QHash<QString, qint64>* out)
{
    QJsonObject root;
    bool vouched = false;
    const int status =
            readJson(folder, catalogueFile(), &root, out ? nullptr : &JsonStoreCheck::isIntactCatalogue, &vouched);
    if (status != 1 || vouched)
        return status;
    // An empty "files" object is intact and gives an empty catalogue, whereas a missing one makes
    // the store unusable.
    if (!root.value(QStringLiteral("files")).isObject())
        return 0;
    QHash<QString, qint64> files;
    const QJsonObject list = root.value(QStringLiteral("files")).toObject();
    if (out)
        files.reserve(list.size());
    for (auto it = list.begin(); it != list.end(); ++it) {
        qint64 size = 0;
        // A single bad size refuses the catalogue. The sizes are also checked when out is null,
        // since the quick check may have been unsure.
        if (!jsonSize(it.value(), &size))
            return 0;
        if (out)
            files.insert(it.key(), size);
    }
    if (out)
        *out = std::move(files);
    return 1;
}

bool writeCatalogue(const DeviceFolder& folder, const QHash<QString, qint64>& catalogue, const QString& rel)
{
    // QJsonObject keeps its keys sorted, so equal catalogues give the same text although QHash has
    // no fixed order. Sizes must lie between 0 and kMaxFileSize, or readCatalogue() will refuse
    // the store.
    QJsonObject files;
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it)
        files.insert(it.key(), double(it.value()));
    return writeJson(folder, rel,
                     QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("files"), files}}));
}

} // namespace MediaStore
