#include "tracks/ModelViewHelper.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "tracks/TrackPreviewDataThread.h"

#include <OvWaitingWidget.h>

#include <QAbstractItemView>
#include <QCoreApplication>

ModelViewHelper::ModelViewHelper(QAbstractItemView* view, AbstractTrackModel* model)
    : QObject(view)
    , m_pView(view)
    , m_pModel(model)
{
    qRegisterMetaType<ITrackMetadata*>("ITrackMetadata*");
    qRegisterMetaType<AbstractTrackModel*>("AbstractTrackModel*");
    qRegisterMetaType<TrackSelectMsgData*>("TrackSelectMsgData*");
    connect(model, &AbstractTrackModel::selectNext2Play, this, &ModelViewHelper::onPlayNextTrack);
    connect(model, &AbstractTrackModel::selectPrevious2Play, this, &ModelViewHelper::onPlayPreviousTrack);
    connect(model, &AbstractTrackModel::currentTrackChanged, this, &ModelViewHelper::onCurrentTrackChanged);
    connect(model, &AbstractTrackModel::trackSelectionChanged, this, &ModelViewHelper::onTrackSelectionChanged);
}

ModelViewHelper::~ModelViewHelper()
{
    if (!m_pReader)
        return;
    // A reader waiting for the waiting dialog would wait for this thread, which now
    // waits for it: it is let go first.
    m_pReader->release();
    m_pReader->quit();
    m_pReader->wait();
    // Answers still on their way to this helper are freed, not lost with the queue.
    m_bClosing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_pReader;
    m_pReader = nullptr;
    onEndWait();
}

void ModelViewHelper::createReader()
{
    m_pReader = new TrackPreviewDataThread(nullptr);
    connect(m_pReader, &TrackPreviewDataThread::updatePreviewData, this, &ModelViewHelper::onUpdatePreviewData);
    connect(this, &ModelViewHelper::ReadPreviewData, m_pReader, &TrackPreviewDataThread::onStartReadData,
            Qt::QueuedConnection);
    connect(this, &ModelViewHelper::ReadPreviewModelData, m_pReader, &TrackPreviewDataThread::onStartReadModelData,
            Qt::QueuedConnection);
    connect(m_pModel, &AbstractTrackModel::modelSourcePreChanged, m_pReader, &TrackPreviewDataThread::setWaitFlag,
            Qt::DirectConnection);
    // The reader waits on its own until the dialog is shown (confirmWaitShown).
    connect(m_pReader, &TrackPreviewDataThread::beginWait, this, &ModelViewHelper::onBeginWait);
    connect(m_pReader, &TrackPreviewDataThread::endWait, this, &ModelViewHelper::onEndWait);
    m_pReader->start(QThread::InheritPriority);
    m_pReader->moveToThread(m_pReader);
}

void ModelViewHelper::requestPreview(AbstractTrackModel* model, const QModelIndex& index)
{
    if (!model)
        return;
    if (!m_pReader)
        createReader();
    if (m_lastRequested.isValid() && m_lastRequested.model() == index.model() && m_lastRequested.row() == index.row())
        return;
    m_lastRequested = index;

    AbstractTrack* track = model->trackAt(index);
    if (!track)
        return;
    const bool hasNext = index.row() < model->rowCount() - 1;
    const bool hasPrevious = index.row() > 0;
    if (track->sourceKind() == AbstractTrack::LocalCacheFile) {
        m_requestedTrack = nullptr;
        m_pReader->setLatestRequest(model, index);
        emit ReadPreviewModelData(model, index);
        return;
    }
    ITrackMetadata* metadata = track->metadata();
    const qint64 deviceId = track->deviceId();
    m_requestedTrack = qobject_cast<MediaTrackMeta*>(track);
    m_pReader->setLatestDeviceRequest(metadata, hasNext, hasPrevious, deviceId);
    emit ReadPreviewData(metadata, qulonglong(deviceId));
}

void ModelViewHelper::onCurrentTrackChanged(QModelIndex index) { requestPreview(m_pModel, index); }

void ModelViewHelper::onTrackSelectionChanged()
{
    const QModelIndexList& selected = m_pModel->selectedIndexes();
    if (selected.isEmpty()) {
        if (m_pReader)
            m_pReader->forgetRequests();
        m_lastRequested = QModelIndex();
        DeviceModel::instance()->setTrackPlayInfo(nullptr);
    } else if (selected.size() == 1) {
        requestPreview(m_pModel, selected.first());
    }
}

void ModelViewHelper::stepTo(int rowOffset)
{
    const QModelIndex current = m_pView->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex target = current.sibling(current.row() + rowOffset, current.column());
    if (target.isValid())
        m_pView->setCurrentIndex(target);
}

void ModelViewHelper::onPlayNextTrack() { stepTo(1); }

void ModelViewHelper::onPlayPreviousTrack() { stepTo(-1); }

void ModelViewHelper::TrackPreviewDataThdFinished() { m_pReader = nullptr; }

void ModelViewHelper::onUpdatePreviewData(TrackSelectMsgData* record)
{
    // An answer that a newer request overtook on its way is dropped, and so is every
    // answer that arrives while the helper closes.
    if (m_bClosing || !m_pReader || m_pReader->takeAnswerNumber() != m_pReader->latestRequestNumber()) {
        delete record;
        return;
    }
    if (record && m_requestedTrack)
        m_requestedTrack->onUpdatePreviewData(record);
    DeviceModel::instance()->setTrackPlayInfo(record);
}

void ModelViewHelper::onBeginWait()
{
    if (m_bClosing)
        return;
    if (!m_pWaiting) {
        m_pWaiting = new OvWaitingWidget(m_pView->window());
        m_pWaiting->setModal(true);
        m_pWaiting->show();
    }
    if (m_pReader)
        m_pReader->confirmWaitShown();
}

void ModelViewHelper::onEndWait()
{
    if (!m_pWaiting)
        return;
    m_pWaiting->closeDialog();
    delete m_pWaiting;
    m_pWaiting = nullptr;
}
