#pragma once

// The signals carry the device library's track object across threads, so its type is
// complete here.
#include <transfer/ITrackMetadata.h>

#include <QHash>
#include <QModelIndex>
#include <QMutex>
#include <QQueue>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

class AbstractTrackModel;
struct TrackSelectMsgData;

// Reads the preview data of the current track on a thread of its own (its run is the
// plain event loop; the object is moved into that thread, so its slots run there).
// Only the newest request is ever answered: the requester stores each request here
// before it queues it, and the reader compares it before and after its slow part and
// drops what has been overtaken. Every request gets a number, and each answer is sent
// with the number it answers queued beside it, so the requester can also drop an
// answer that a newer request overtook on its way.
//
// Device tracks are read through the device library and their records kept in a cache
// per track object, which is emptied at the first device request after the model
// announced a reload (behind a waiting dialog); an answer from the cache carries the
// neighbours of the row as requested. The cache belongs to the reader: what
// it sends is always a new record that the receiver owns. Cache files are read from
// the file alone, with what the requester resolved on its own thread, so the reader
// never touches the model or its tracks.
class TrackPreviewDataThread : public QThread
{
    Q_OBJECT
public:
    explicit TrackPreviewDataThread(QObject* parent = nullptr);
    ~TrackPreviewDataThread() override;

    // Requester's thread: the latest request is a cache file of the model at index (its
    // path, kind and neighbours are read now). Null model or invalid index: no request.
    void setLatestRequest(AbstractTrackModel* model, const QModelIndex& index);
    // Requester's thread: the latest request is a device track.
    void setLatestDeviceRequest(ITrackMetadata* track, bool hasNext, bool hasPrevious, qint64 deviceId);
    // Requester's thread: no request is current any more; answers on their way are void.
    void forgetRequests();
    // The number of the latest request.
    quint64 latestRequestNumber() const;
    // The number of the request the next arriving answer answers (answers arrive in the
    // order they were sent). 0 when none is on its way.
    quint64 takeAnswerNumber();

    // The waiting dialog asked for with beginWait is shown; the reader goes on.
    void confirmWaitShown();
    // Lets a reader that waits for the dialog go on without it: the requester is going.
    void release();

signals:
    void updatePreviewData(TrackSelectMsgData* record);
    void beginWait();
    void endWait();

public slots:
    void onStartReadData(ITrackMetadata* track, qulonglong deviceId);
    void onStartReadModelData(AbstractTrackModel* model, QModelIndex index);
    void setWaitFlag();

protected:
    void run() override;

private:
    struct ModelRequest
    {
        AbstractTrackModel* model = nullptr;
        QModelIndex index;
        bool hasTrack = false;
        QString filePath;
        int mediaKind = 0;
        bool hasNext = false;
        bool hasPrevious = false;
        quint64 number = 0;
    };
    struct DeviceRequest
    {
        ITrackMetadata* track = nullptr;
        bool hasNext = false;
        bool hasPrevious = false;
        qint64 deviceId = 0;
        quint64 number = 0;
    };

    // Under the mutex: whether the model request still is the latest.
    bool isLatest(const AbstractTrackModel* model, const QModelIndex& index) const;
    // Sends the answer to the latest request when it still is one (deleting it
    // otherwise); returns whether it was sent.
    bool answer(TrackSelectMsgData* record, quint64 number);
    // Asks for the waiting dialog and waits until it is shown (or the requester goes).
    void waitForDialog();
    void clearCache();
    // Reads a device track through the device library; null without a device path.
    TrackSelectMsgData* readDeviceTrack(ITrackMetadata* track, const DeviceRequest& request);

    mutable QMutex m_mutex;
    ModelRequest m_modelRequest;
    DeviceRequest m_deviceRequest;
    quint64 m_latestNumber = 0;
    QQueue<quint64> m_answersOnTheirWay;

    std::atomic<bool> m_waitFlag{false};
    std::atomic<bool> m_released{false};
    QSemaphore m_dialogShown;

    // Reader's thread only.
    QHash<ITrackMetadata*, TrackSelectMsgData*> m_cache;
};
