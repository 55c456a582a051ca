#pragma once

#include <QObject>
#include <QString>

class AbstractPlaylist;
class IIPod;
class ITrackMetadata;
struct TrackSelectMsgData;
struct tasklist_st;

// One item of a list: a device media item, a camera item, a photo or a local cache file.
class AbstractTrack : public QObject
{
    Q_OBJECT
public:
    // What stands behind a track (the key of the device's check-state memory).
    enum SourceKind {
        NoSource = 0,
        DeviceMediaItem = 1,
        CameraItem = 2,
        Photo = 3,
        LocalCacheFile = 4
    };

    AbstractTrack(AbstractPlaylist* owner, QObject* parent);
    ~AbstractTrack() override;

    virtual qint64 id() const = 0;
    virtual const QString& name() const = 0;
    virtual int sourceKind() const = 0;
    virtual qint64 fileSize() const = 0;
    // Milliseconds (-1 for photos).
    virtual qint64 duration() const = 0;
    // A new preview record the caller owns, or null when there is nothing to preview.
    virtual TrackSelectMsgData* previewData();
    virtual int mediaKind() const;
    virtual ITrackMetadata* metadata() const;
    // The owning connected device's key, 0 for every other track.
    virtual qint64 deviceId() const;
    // Path relative to the export folder, starting with "/".
    virtual QString exportFileName() = 0;
    virtual QString filePath() = 0;
    // Appends the track's export node to the list; null when the track offers none.
    virtual tasklist_st* createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes) = 0;
    // Appends the track's delete node to the list; null when the track offers none.
    virtual tasklist_st* createDeleteTask(tasklist_st** head) = 0;

    void setCheckState(int state);
    int checkState() const;
    AbstractPlaylist* ownerPlaylist() const;

    // Appends a zero-filled node with a zero-filled item to the list.
    tasklist_st* appendTaskNode(tasklist_st** head);

protected:
    // The device library object of the connected device that owns the track, or null.
    IIPod* ownerIPod() const;
    // Appends a delete node of the given type for this track, addressed to the owning
    // list and its device; null when memory runs out.
    tasklist_st* appendDeleteTask(tasklist_st** head, int taskType);
    // Appends an export node of the given type for one object of the device library;
    // null when memory runs out.
    tasklist_st* appendExportTask(tasklist_st** head, int taskType, int itemKind, const QString& targetPath,
                                  bool toITunes, void* source);

    AbstractPlaylist* m_pOwner = nullptr;
    int m_checkState = 2;
};
