#ifndef TRANSFER_MEDIARECORDS_H
#define TRANSFER_MEDIARECORDS_H

#include "TrackTexts.h"

#include <QList>
#include <QString>

// Stored form of one media item. Its texts (the path, relative to the device folder, and
// every tag) are kept together in one block, since a device holds up to a hundred thousand.
struct TrackRecord
{
    qint64 id = 0;
    qint64 fileSize = 0;
    qint64 lastPlayed = 0;
    qint64 dateModified = 0;
    int mediaKind = 1;
    int year = 0, trackNumber = 0, trackCount = 0, discNumber = 0, discCount = 0, bpm = 0, compilation = 0;
    int durationMs = 0;
    int playCount = 0;
    int sampleRate = 0, audioBitRate = 0, videoBitRate = 0, width = 0, height = 0, mediaClass = 0;
    TrackTexts texts;

    QString text(TrackText which) const { return texts.text(which); }
    void setText(TrackText which, const QString& value) { texts.set(which, value); }
    QString path() const { return texts.text(TrackText::Path); }
};
Q_DECLARE_TYPEINFO(TrackRecord, Q_RELOCATABLE_TYPE);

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
