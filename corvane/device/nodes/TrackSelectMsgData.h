#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

class FfVideoModelItem;

// The preview request of the current item: what the preview pane plays and shows.
// Built with new by a track or a preview reader and handed to the receiver, which
// deletes it. The artwork travels as an implicitly shared QImage, so the record stays
// valid after the track or reader that built it is gone.
struct TrackSelectMsgData
{
    // The record describes an item of a conversion page list (videoItem is then set).
    bool isVideoItem = false;
    // Media kind of the device library (2 for camera videos).
    int mediaKind = 0;
    // What the player opens: a file path on the device, or "ufile:" + a local path.
    QString path;
    // Key of the owning device (its library object as an integer), 0 for local files.
    qint64 deviceId = 0;
    // Artwork shown while audio plays; null when there is none.
    QImage artwork;
    int artworkWidth = 0;
    int artworkHeight = 0;
    // The record describes a message attachment.
    bool isMessageAttachment = false;
    FfVideoModelItem* videoItem = nullptr;
    // 1 when the row is not the last / not the first row.
    int hasNext = 0;
    int hasPrevious = 0;
};

Q_DECLARE_METATYPE(TrackSelectMsgData*)
