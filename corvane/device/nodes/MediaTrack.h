#pragma once

#include "device/nodes/AbstractTrack.h"

#include <transfer/TransferTypes.h>

#include <QImage>

#include <memory>

// Common base of music, video, book and camera-video tracks: the texts and numbers
// the track table shows, their display texts, and the composition of export names.
class MediaTrack : public AbstractTrack
{
    Q_OBJECT
public:
    MediaTrack(AbstractPlaylist* owner, QObject* parent);
    ~MediaTrack() override;

    qint64 id() const override;
    const QString& name() const override;
    qint64 fileSize() const override;
    qint64 duration() const override;
    int mediaKind() const override;
    tasklist_st* createDeleteTask(tasklist_st** head) override;

    // Stores the name; true.
    virtual bool setName(const QString& name);
    virtual void reloadInfo() = 0;
    virtual bool isDeviceMediaItem() const = 0;
    // The artwork with its size, or a null image when none is known.
    virtual QImage artwork(int* width, int* height) const;

    const QString& artist() const;
    const QString& album() const;
    const QString& genre() const;
    QString sizeText() const;
    QString durationText() const;
    // The media kind's icon under the product resource root; empty for unknown kinds.
    QString mediaKindIconPath() const;

    // Task-item media kind of an export (0 none).
    static int exportKindOf(TransferMediaKind mediaKind);
    // Export folder of a media kind ("" none); subFolders tells whether tag levels follow.
    static QString exportFolderOf(TransferMediaKind mediaKind, bool* subFolders = nullptr);
    // "hh:mm:ss" rounded to the nearest second; empty for 0 or less.
    static QString formatDuration(qint64 milliseconds);
    // Mebibytes with two decimals followed by "M".
    static QString formatSize(qint64 bytes);

protected:
    // Whether the track's size and length were read: until then their texts are empty.
    virtual bool factsRead() const;
    // folder + "/" + cleaned name (or "Unknown") + "." + the last part of extensionSource
    // split at "." (".Unknown" when that part is empty).
    QString composeExportName(QString folder, const QString& extensionSource) const;
    // The artwork as the track keeps it: a deep copy made from the library's pixels.
    static QImage artworkFromPixels(TransferMediaKind mediaKind, const unsigned char* pixels, int width, int height);
    // A preview of the track at path, with its kind and the artwork as the track keeps it.
    TrackSelectMsgData* newPreviewData(int kind, const QString& path) const;
    // Keeps an artwork with its stored size; only a previewed track keeps one.
    void setArtwork(const QImage& image, int width, int height);
    // Whether the device was asked for the artwork (also when it had none).
    bool artworkAsked() const;
    void markArtworkAsked();

    // First, so that it takes the room the base class leaves after its last member: a
    // device keeps many thousands of these objects.
    TransferMediaKind m_mediaKind = MediaKindNone;
    qint64 m_id = 0;
    QString m_name;
    QString m_artist;
    QString m_album;
    QString m_genre;
    qint64 m_fileSize = 0;
    qint64 m_duration = 0;

private:
    struct Artwork
    {
        QImage image;
        int width = 0;
        int height = 0;
        bool asked = false;
    };
    // Made when a preview first brings an artwork: a device keeps many thousands of
    // tracks, few of them ever previewed.
    std::unique_ptr<Artwork> m_artwork;
};
