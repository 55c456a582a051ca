#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

class IIPod;
struct RestoreItem;
struct TrackSelectMsgData;

// One file the repair scan found: its texts, check state and artwork, with tag edits
// written through to the scan's record. The artwork is read on the review page's
// thumbnail thread and shown on the GUI thread, so it and its loaded flag live under a
// lock and leave only as implicitly shared copies.
class DRTrack : public QObject
{
    Q_OBJECT

public:
    DRTrack(IIPod* device, RestoreItem* item, QObject* parent = nullptr);
    ~DRTrack() override;

    int checkState() const { return m_checkState; }
    void setCheckState(int state) { m_checkState = state; }
    int mediaType() const { return m_mediaType; }
    QString title() const { return m_title; }
    QString artist() const { return m_artist; }
    QString album() const { return m_album; }
    QString genre() const { return m_genre; }
    qint64 size() const { return m_size; }
    QString sizeText() const { return m_sizeText; }
    qint64 duration() const { return m_duration; }
    QString durationText() const { return m_durationText; }
    bool isInITunesDatabase() const;
    bool isInDeviceDatabase() const;
    // ePub, PDF and audio books: no tag editing, no playing.
    bool isBook() const;
    bool isThumbnailLoaded() const;
    QImage artwork() const;
    RestoreItem* restoreItem() const { return m_item; }
    IIPod* device() const { return m_device; }
    bool ownsItem() const { return m_ownsItem; }

    void setTitle(const QString& text);
    void setArtist(const QString& text);
    void setAlbum(const QString& text);
    void setGenre(const QString& text);

    // From now on the record is this item's to free (the rebuild will not see it).
    void adoptRestoreItem();
    // A new preview record; the receiver deletes it.
    TrackSelectMsgData* previewData() const;
    // Reads the artwork through the device library once; for the thumbnail thread.
    void loadArtwork();
    QString iconPath() const;

    // "hh:mm:ss" of milliseconds rounded to seconds (hours go on past 24), empty for 0.
    static QString formatDuration(qint64 ms);
    // Megabytes with two decimals and "M".
    static QString formatSize(qint64 bytes);
    // The image of an artwork the library handed out, null when its bytes do not hold it.
    static QImage decodeArtwork(const unsigned char* data, int width, int height, int length, int format);

private:
    void readRestoreItem();
    void updateTexts();

    int m_checkState = 2;
    int m_mediaType = 0;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_genre;
    qint64 m_size = 0;
    QString m_sizeText;
    qint64 m_duration = 0;
    QString m_durationText;
    mutable QMutex m_artworkLock;
    bool m_thumbnailLoaded = false;
    QImage m_artwork;
    IIPod* m_device = nullptr;
    bool m_ownsItem = false;
    RestoreItem* m_item = nullptr;
};
