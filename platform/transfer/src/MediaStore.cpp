#include "MediaStore.h"

#include "SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace MediaStore {

QString deviceDatabasePath(const QString& deviceFolder)
{
    return deviceFolder + QStringLiteral("/Databases/Library.sqlite");
}

QString itunesDatabasePath(const QString& deviceFolder)
{
    return deviceFolder + QStringLiteral("/Databases/iTunesDB.json");
}

QString cataloguePath(const QString& deviceFolder) { return deviceFolder + QStringLiteral("/Media/Catalogue.json"); }

// Each use gets a connection of its own.
class Connection : public SqliteConnection
{
public:
    explicit Connection(const QString& file)
        : SqliteConnection(file, QStringLiteral("transfer-db"))
    {
    }
};

static const char* const kTrackColumns =
        "id, path, kind, title, artist, album, genre, composer, album_artist, grouping, comments, "
        "sort_name, sort_artist, sort_album, sort_album_artist, sort_composer, lyrics, format, kind_text, "
        "channels, id3_version, encoded_with, year, track_number, track_count, disc_number, disc_count, bpm, "
        "compilation, duration_ms, file_size, play_count, last_played, date_modified, sample_rate, "
        "audio_bitrate, video_bitrate, width, height, media_class";

static void bindTrack(QSqlQuery& q, const TrackRecord& t)
{
    const QVariantList values = {t.id,           t.path,         t.mediaKind,  t.title,        t.artist,
                                 t.album,        t.genre,        t.composer,   t.albumArtist,  t.grouping,
                                 t.comments,     t.sortName,     t.sortArtist, t.sortAlbum,    t.sortAlbumArtist,
                                 t.sortComposer, t.lyrics,       t.format,     t.kindText,     t.channels,
                                 t.id3Version,   t.encodedWith,  t.year,       t.trackNumber,  t.trackCount,
                                 t.discNumber,   t.discCount,    t.bpm,        t.compilation,  t.durationMs,
                                 t.fileSize,     t.playCount,    t.lastPlayed, t.dateModified, t.sampleRate,
                                 t.audioBitRate, t.videoBitRate, t.width,      t.height,       t.mediaClass};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
}

static TrackRecord readTrack(const QSqlQuery& q)
{
    TrackRecord t;
    int i = 0;
    t.id = q.value(i++).toLongLong();
    t.path = q.value(i++).toString();
    t.mediaKind = q.value(i++).toInt();
    QString* texts[] = {&t.title,       &t.artist,          &t.album,        &t.genre,      &t.composer,
                        &t.albumArtist, &t.grouping,        &t.comments,     &t.sortName,   &t.sortArtist,
                        &t.sortAlbum,   &t.sortAlbumArtist, &t.sortComposer, &t.lyrics,     &t.format,
                        &t.kindText,    &t.channels,        &t.id3Version,   &t.encodedWith};
    for (QString* s : texts)
        *s = q.value(i++).toString();
    int* ints1[] = {&t.year,      &t.trackNumber, &t.trackCount,  &t.discNumber,
                    &t.discCount, &t.bpm,         &t.compilation, &t.durationMs};
    for (int* v : ints1)
        *v = q.value(i++).toInt();
    t.fileSize = q.value(i++).toLongLong();
    t.playCount = q.value(i++).toInt();
    t.lastPlayed = q.value(i++).toLongLong();
    t.dateModified = q.value(i++).toLongLong();
    int* ints2[] = {&t.sampleRate, &t.audioBitRate, &t.videoBitRate, &t.width, &t.height, &t.mediaClass};
    for (int* v : ints2)
        *v = q.value(i++).toInt();
    return t;
}

int readDeviceDatabase(const QString& deviceFolder, MediaLibraryData* out)
{
    const QString file = deviceDatabasePath(deviceFolder);
    if (!QFileInfo(file).isFile())
        return -1;
    MediaLibraryData data;
    {
        Connection c(file);
        if (!c.ok())
            return 0;
        QSqlDatabase db = c.db();
        QSqlQuery q(db);
        // Every result is read once from front to back; rows need not be kept for going back.
        q.setForwardOnly(true);
        // A damaged file opens fine; its first read or the integrity check tells.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok"))
            return 0;
        if (!q.exec(QStringLiteral("SELECT %1 FROM tracks ORDER BY rowid").arg(QLatin1String(kTrackColumns))))
            return 0;
        while (q.next())
            data.tracks.append(readTrack(q));
        if (!q.exec(QStringLiteral("SELECT id, path, name, order_key, file_size FROM photos ORDER BY rowid")))
            return 0;
        while (q.next()) {
            PhotoRecord p;
            p.id = q.value(0).toLongLong();
            p.path = q.value(1).toString();
            p.name = q.value(2).toString();
            p.orderKey = q.value(3).toLongLong();
            p.fileSize = q.value(4).toLongLong();
            data.photos.append(p);
        }
        if (!q.exec(QStringLiteral("SELECT id, kind, name, read_only FROM playlists ORDER BY position, rowid")))
            return 0;
        QHash<qint64, int> index;
        while (q.next()) {
            PlaylistRecord p;
            p.id = q.value(0).toLongLong();
            p.kind = q.value(1).toInt();
            p.name = q.value(2).toString();
            p.readOnly = q.value(3).toBool();
            index.insert(p.id, data.playlists.size());
            data.playlists.append(p);
        }
        if (!q.exec(QStringLiteral("SELECT playlist_id, item_id FROM playlist_items ORDER BY playlist_id, position")))
            return 0;
        while (q.next()) {
            const auto it = index.constFind(q.value(0).toLongLong());
            if (it != index.constEnd())
                data.playlists[*it].items.append(q.value(1).toLongLong());
        }
    }
    *out = data;
    return 1;
}

static bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool writeDeviceDatabase(const QString& deviceFolder, const MediaLibraryData& data)
{
    const QString file = deviceDatabasePath(deviceFolder);
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString temp = file + QStringLiteral(".tmp");
    QFile::remove(temp);
    bool ok = false;
    {
        Connection c(temp);
        if (!c.ok())
            return false;
        QSqlDatabase db = c.db();
        QSqlQuery q(db);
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
        db.transaction();
        ok = q.prepare(QStringLiteral("INSERT INTO tracks (%1) VALUES (%2)")
                               .arg(QLatin1String(kTrackColumns),
                                    QStringList(40, QStringLiteral("?")).join(QLatin1Char(','))));
        for (const TrackRecord& t : data.tracks) {
            if (!ok)
                break;
            bindTrack(q, t);
            ok = q.exec();
        }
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
        QSqlQuery items(db);
        ok = ok
             && q.prepare(
                     QStringLiteral("INSERT INTO playlists (id, kind, name, read_only, position) VALUES (?,?,?,?,?)"))
             && items.prepare(
                     QStringLiteral("INSERT INTO playlist_items (playlist_id, item_id, position) VALUES (?,?,?)"));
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
        ok = ok && db.commit();
        if (!ok)
            db.rollback();
    }
    if (!ok || !replaceFile(temp, file)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

static bool writeJson(const QString& file, const QJsonDocument& doc)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(doc.toJson(QJsonDocument::Compact));
    return out.commit();
}

static int readJson(const QString& file, QJsonObject* out)
{
    QFile in(file);
    if (!in.exists())
        return -1;
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return 0;
    *out = doc.object();
    return 1;
}

int readITunesDatabase(const QString& deviceFolder, MediaLibraryData* out)
{
    QJsonObject root;
    const int status = readJson(itunesDatabasePath(deviceFolder), &root);
    if (status != 1)
        return status;
    if (!root.value(QStringLiteral("tracks")).isArray() || !root.value(QStringLiteral("playlists")).isArray())
        return 0;
    MediaLibraryData data;
    for (const QJsonValue& v : root.value(QStringLiteral("tracks")).toArray()) {
        const QJsonObject o = v.toObject();
        TrackRecord t;
        t.id = o.value(QStringLiteral("id")).toString().toLongLong();
        t.path = o.value(QStringLiteral("path")).toString();
        t.mediaKind = o.value(QStringLiteral("kind")).toInt(1);
        t.title = o.value(QStringLiteral("title")).toString();
        t.artist = o.value(QStringLiteral("artist")).toString();
        t.album = o.value(QStringLiteral("album")).toString();
        t.genre = o.value(QStringLiteral("genre")).toString();
        t.durationMs = o.value(QStringLiteral("duration")).toInt();
        t.fileSize = qint64(o.value(QStringLiteral("size")).toDouble());
        if (t.id == 0 || t.path.isEmpty())
            return 0;
        data.tracks.append(t);
    }
    for (const QJsonValue& v : root.value(QStringLiteral("playlists")).toArray()) {
        const QJsonObject o = v.toObject();
        PlaylistRecord p;
        p.id = o.value(QStringLiteral("id")).toString().toLongLong();
        p.kind = o.value(QStringLiteral("kind")).toInt(16);
        p.name = o.value(QStringLiteral("name")).toString();
        p.readOnly = o.value(QStringLiteral("readOnly")).toBool();
        for (const QJsonValue& item : o.value(QStringLiteral("items")).toArray())
            p.items.append(item.toString().toLongLong());
        data.playlists.append(p);
    }
    *out = data;
    return 1;
}

bool writeITunesDatabase(const QString& deviceFolder, const MediaLibraryData& data)
{
    QJsonArray tracks;
    for (const TrackRecord& t : data.tracks) {
        tracks.append(QJsonObject{{QStringLiteral("id"), QString::number(t.id)},
                                  {QStringLiteral("path"), t.path},
                                  {QStringLiteral("kind"), t.mediaKind},
                                  {QStringLiteral("title"), t.title},
                                  {QStringLiteral("artist"), t.artist},
                                  {QStringLiteral("album"), t.album},
                                  {QStringLiteral("genre"), t.genre},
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
    return writeJson(itunesDatabasePath(deviceFolder),
                     QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                               {QStringLiteral("tracks"), tracks},
                                               {QStringLiteral("playlists"), playlists}}));
}

int readCatalogue(const QString& deviceFolder, QHash<QString, qint64>* out)
{
    QJsonObject root;
    const int status = readJson(cataloguePath(deviceFolder), &root);
    if (status != 1)
        return status;
    if (!root.value(QStringLiteral("files")).isObject())
        return 0;
    QHash<QString, qint64> files;
    const QJsonObject list = root.value(QStringLiteral("files")).toObject();
    for (auto it = list.begin(); it != list.end(); ++it)
        files.insert(it.key(), qint64(it.value().toDouble()));
    *out = files;
    return 1;
}

bool writeCatalogue(const QString& deviceFolder, const QHash<QString, qint64>& catalogue)
{
    QJsonObject files;
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it)
        files.insert(it.key(), double(it.value()));
    return writeJson(cataloguePath(deviceFolder),
                     QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("files"), files}}));
}

} // namespace MediaStore
