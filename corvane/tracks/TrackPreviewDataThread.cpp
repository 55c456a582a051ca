#include "tracks/TrackPreviewDataThread.h"

#include "device/log/Logging.h"
#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/WideText.h"

#include <transfer/ITrackMetadata.h>

#include <QCoreApplication>
#include <QMutexLocker>

#include <memory>

namespace {

// How often a reader waiting for the dialog looks whether its requester is going.
constexpr int kWaitSliceMs = 50;
constexpr int kDevicePathLength = 1024;

bool sameIndex(const QModelIndex& a, const QModelIndex& b)
{
    return a.row() == b.row() && a.column() == b.column() && a.internalId() == b.internalId() && a.model() == b.model();
}

} // namespace

TrackPreviewDataThread::TrackPreviewDataThread(QObject* parent)
    : QThread(parent)
{
}

TrackPreviewDataThread::~TrackPreviewDataThread() { clearCache(); }

void TrackPreviewDataThread::run() { exec(); }

void TrackPreviewDataThread::setLatestRequest(AbstractTrackModel* model, const QModelIndex& index)
{
    Q_ASSERT_X(QThread::currentThread() != this, "TrackPreviewDataThread::setLatestRequest",
               "requests are made on the requester's thread");
    ModelRequest request;
    request.model = model;
    request.index = index;
    if (model && index.isValid()) {
        if (AbstractTrack* track = model->trackAt(index)) {
            request.hasTrack = true;
            request.filePath = track->filePath();
            request.mediaKind = track->mediaKind();
            request.hasNext = index.row() < model->rowCount() - 1;
            request.hasPrevious = index.row() > 0;
        }
    }
    QMutexLocker lock(&m_mutex);
    request.number = ++m_latestNumber;
    m_modelRequest = request;
}

void TrackPreviewDataThread::setLatestDeviceRequest(ITrackMetadata* track, bool hasNext, bool hasPrevious,
                                                    qint64 deviceId)
{
    Q_ASSERT_X(QThread::currentThread() != this, "TrackPreviewDataThread::setLatestDeviceRequest",
               "requests are made on the requester's thread");
    QMutexLocker lock(&m_mutex);
    m_deviceRequest = DeviceRequest{track, hasNext, hasPrevious, deviceId, ++m_latestNumber};
}

void TrackPreviewDataThread::forgetRequests()
{
    QMutexLocker lock(&m_mutex);
    ++m_latestNumber;
}

quint64 TrackPreviewDataThread::latestRequestNumber() const
{
    QMutexLocker lock(&m_mutex);
    return m_latestNumber;
}

quint64 TrackPreviewDataThread::takeAnswerNumber()
{
    QMutexLocker lock(&m_mutex);
    return m_answersOnTheirWay.isEmpty() ? 0 : m_answersOnTheirWay.dequeue();
}

void TrackPreviewDataThread::confirmWaitShown() { m_dialogShown.release(); }

void TrackPreviewDataThread::release()
{
    m_released.store(true);
    m_dialogShown.release();
}

void TrackPreviewDataThread::setWaitFlag() { m_waitFlag.store(true); }

bool TrackPreviewDataThread::isLatest(const AbstractTrackModel* model, const QModelIndex& index) const
{
    return m_modelRequest.number == m_latestNumber && m_modelRequest.model == model
           && sameIndex(m_modelRequest.index, index);
}

bool TrackPreviewDataThread::answer(TrackSelectMsgData* record, quint64 number)
{
    {
        QMutexLocker lock(&m_mutex);
        if (number != m_latestNumber) {
            lock.unlock();
            delete record;
            return false;
        }
        m_answersOnTheirWay.enqueue(number);
    }
    emit updatePreviewData(record);
    return true;
}

void TrackPreviewDataThread::waitForDialog()
{
    emit beginWait();
    while (!m_released.load() && !m_dialogShown.tryAcquire(1, kWaitSliceMs)) {}
}

void TrackPreviewDataThread::clearCache()
{
    qDeleteAll(m_cache);
    m_cache.clear();
}

void TrackPreviewDataThread::onStartReadData(ITrackMetadata* track, qulonglong deviceId)
{
    Q_ASSERT_X(QThread::currentThread() == this, "TrackPreviewDataThread::onStartReadData",
               "readings run on the reader's thread");
    if (!track || deviceId == 0)
        return;
    DeviceRequest request;
    {
        QMutexLocker lock(&m_mutex);
        if (m_deviceRequest.number != m_latestNumber || m_deviceRequest.track != track
            || qulonglong(m_deviceRequest.deviceId) != deviceId)
            return;
        request = m_deviceRequest;
    }

    if (m_waitFlag.load()) {
        waitForDialog();
        clearCache();
        emit endWait();
        m_waitFlag.store(false);
    }

    TrackSelectMsgData* kept = m_cache.value(track, nullptr);
    if (!kept) {
        kept = readDeviceTrack(track, request);
        if (kept)
            m_cache.insert(track, kept);
    }

    // What the cache keeps stays the reader's; the receiver gets its own copy, with the
    // neighbours of the row as it stands now (a filter may have changed them).
    TrackSelectMsgData* copy = nullptr;
    if (kept) {
        copy = new TrackSelectMsgData(*kept);
        copy->hasNext = request.hasNext ? 1 : 0;
        copy->hasPrevious = request.hasPrevious ? 1 : 0;
    }
    if (answer(copy, request.number))
        return;
    if (m_waitFlag.exchange(false))
        emit endWait();
}

TrackSelectMsgData* TrackPreviewDataThread::readDeviceTrack(ITrackMetadata* track, const DeviceRequest& request)
{
    const auto kind = TransferMediaKind(track->mediaKind());
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    track->artwork(&pixels, &width, &height);
    std::unique_ptr<QImage> image(pixels ? createArtworkImage(kind, pixels, width, height, 0) : nullptr);
    track->freeArtwork(pixels);

    bool havePath = false;
    const QString path = readWideText<kDevicePathLength>([track, &havePath](wchar_t* buffer, int length) {
        havePath = track->devicePath(buffer, length);
        return havePath;
    });
    if (!havePath) {
        qCDebug(lcCorvaneTracks, "no device path for the track in preview");
        return nullptr;
    }
    auto* record = new TrackSelectMsgData;
    record->mediaKind = kind;
    if (image && !image->isNull()) {
        record->artwork = *image;
        record->artworkWidth = width;
        record->artworkHeight = height;
    }
    record->path = path;
    record->deviceId = request.deviceId;
    record->hasNext = request.hasNext ? 1 : 0;
    record->hasPrevious = request.hasPrevious ? 1 : 0;
    return record;
}

void TrackPreviewDataThread::onStartReadModelData(AbstractTrackModel* model, QModelIndex index)
{
    Q_ASSERT_X(QThread::currentThread() == this, "TrackPreviewDataThread::onStartReadModelData",
               "readings run on the reader's thread");
    if (!model || !index.isValid())
        return;
    ModelRequest request;
    {
        QMutexLocker lock(&m_mutex);
        if (!isLatest(model, index))
            return;
        request = m_modelRequest;
    }
    if (m_waitFlag.load())
        waitForDialog();

    TrackSelectMsgData* record = nullptr;
    if (request.hasTrack) {
        record = MediaTrackCache::previewDataOf(request.filePath, TransferMediaKind(request.mediaKind));
        record->hasNext = request.hasNext ? 1 : 0;
        record->hasPrevious = request.hasPrevious ? 1 : 0;
    }
    answer(record, request.number);
    if (m_waitFlag.exchange(false))
        emit endWait();
}
