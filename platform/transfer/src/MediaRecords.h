#ifndef TRANSFER_MEDIARECORDS_H
#define TRANSFER_MEDIARECORDS_H

#include <QList>
#include <QString>

// Stored form of one media item. path is relative to the device folder.
struct TrackRecord
{
    qint64 id = 0;
    QString path;
    int mediaKind = 1;
    QString title, artist, album, genre, composer, albumArtist, grouping, comments;
    QString sortName, sortArtist, sortAlbum, sortAlbumArtist, sortComposer, lyrics;
    QString format, kindText, channels, id3Version, encodedWith;
    int year = 0, trackNumber = 0, trackCount = 0, discNumber = 0, discCount = 0, bpm = 0, compilation = 0;
    int durationMs = 0;
    qint64 fileSize = 0;
    int playCount = 0;
    qint64 lastPlayed = 0;
    qint64 dateModified = 0;
    int sampleRate = 0, audioBitRate = 0, videoBitRate = 0, width = 0, height = 0, mediaClass = 0;
};

struct PhotoRecord
{
    qint64 id = 0;
    QString path;
    QString name;
    qint64 orderKey = 0;
    qint64 fileSize = 0;
};

// A user playlist (kind 16) or a photo album (kind 3); items are track or photo ids.
struct PlaylistRecord
{
    qint64 id = 0;
    int kind = 16;
    QString name;
    bool readOnly = false;
    QList<qint64> items;
};

struct MediaLibraryData
{
    QList<TrackRecord> tracks;
    QList<PhotoRecord> photos;
    QList<PlaylistRecord> playlists;
};

#endif
