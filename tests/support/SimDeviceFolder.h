#pragma once

// Reads a simulated device's folder directly, behind the device library's back, so that
// tests compare what the program shows and did with what the device really holds: its
// lists, their items, its tracks and photos and the files behind them.

#include "SimDeviceFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>

namespace SimDeviceFolder {

inline QString folderOf(const QString& device)
{
    return qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QLatin1Char('/') + device;
}

// Runs the query on the device database (read only) and hands each row to the reader.
inline bool query(const QString& device, const QString& sql, const std::function<void(const QSqlQuery&)>& reader)
{
    bool ok = false;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(folderOf(device) + QStringLiteral("/Databases/Library.sqlite"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            while (ok && q.next())
                reader(q);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

struct Track
{
    qint64 id = 0;
    QString path;
    int kind = 0;
    QString title;
    QString artist;
    QString album;
    QString genre;
    qint64 durationMs = 0;
    qint64 fileSize = 0;
};

// The tracks of the device (of one media kind; every kind for 0), by id.
inline QMap<qint64, Track> tracks(const QString& device, int kind = 0)
{
    QMap<qint64, Track> found;
    query(device,
          QStringLiteral("SELECT id, path, kind, title, artist, album, genre, duration_ms, file_size FROM tracks"),
          [&](const QSqlQuery& q) {
              Track t;
              t.id = q.value(0).toLongLong();
              t.path = folderOf(device) + QLatin1Char('/') + q.value(1).toString();
              t.kind = q.value(2).toInt();
              t.title = q.value(3).toString();
              t.artist = q.value(4).toString();
              t.album = q.value(5).toString();
              t.genre = q.value(6).toString();
              t.durationMs = q.value(7).toLongLong();
              t.fileSize = q.value(8).toLongLong();
              if (kind == 0 || t.kind == kind)
                  found.insert(t.id, t);
          });
    return found;
}

// The photo files of the device, by photo id.
inline QMap<qint64, QString> photos(const QString& device)
{
    QMap<qint64, QString> found;
    query(device, QStringLiteral("SELECT id, path FROM photos"), [&](const QSqlQuery& q) {
        found.insert(q.value(0).toLongLong(), folderOf(device) + QLatin1Char('/') + q.value(1).toString());
    });
    return found;
}

// The user lists of a kind (16 playlists, 3 albums): name -> ids of their items, in order.
inline QMap<QString, QList<qint64>> lists(const QString& device, int kind, bool withReadOnly = false)
{
    QMap<QString, QList<qint64>> found;
    QMap<qint64, QString> names;
    query(device, QStringLiteral("SELECT id, name, read_only FROM playlists WHERE kind = %1").arg(kind),
          [&](const QSqlQuery& q) {
              if (withReadOnly || q.value(2).toInt() == 0) {
                  names.insert(q.value(0).toLongLong(), q.value(1).toString());
                  found.insert(q.value(1).toString(), {});
              }
          });
    query(device, QStringLiteral("SELECT playlist_id, item_id FROM playlist_items ORDER BY playlist_id, position"),
          [&](const QSqlQuery& q) {
              const qint64 list = q.value(0).toLongLong();
              if (names.contains(list))
                  found[names.value(list)].append(q.value(1).toLongLong());
          });
    return found;
}

// Changes a key of the device's Device.ini (while it is unplugged).
inline void setConfig(const QString& device, const QString& key, const QVariant& value)
{
    QSettings ini(folderOf(device) + QStringLiteral("/Device.ini"), QSettings::IniFormat);
    ini.setValue(key, value);
}

} // namespace SimDeviceFolder
