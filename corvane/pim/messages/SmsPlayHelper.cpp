#include "pim/messages/SmsPlayHelper.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsPreviewDataThread.h"

#include <OvWaitingWidget.h>

#include <mipsora/MemorySources.h>
#include <transfer/PimRecords.h>

#include <QAbstractItemView>
#include <QCoreApplication>

SmsPlayHelper::SmsPlayHelper(QAbstractItemView* view, SmsChartModel* model)
    : QObject(view)
    , m_view(view)
    , m_model(model)
{
    qRegisterMetaType<SmsChartModel*>("SmsChartModel*");
    qRegisterMetaType<TrackSelectMsgData*>("TrackSelectMsgData*");
    if (!model)
        return;
    connect(model, &SmsChartModel::selectNext2Play, this, &SmsPlayHelper::onPlayNextTrack);
    connect(model, &SmsChartModel::selectPrevious2Play, this, &SmsPlayHelper::onPlayPreviousTrack);
    connect(model, &SmsChartModel::currentItemChanged, this, &SmsPlayHelper::onCurrentTrackChanged);
    connect(model, &SmsChartModel::selectedItemChanged, this, &SmsPlayHelper::onTrackSelectionChanged);
    // At once, while the rows and the bytes they point to are still there.
    connect(model, &SmsChartModel::modelSourcePreChanged, this, &SmsPlayHelper::onChatCleared, Qt::DirectConnection);
}

SmsPlayHelper::~SmsPlayHelper()
{
    MemorySources::removeOwner(this);
    if (!m_worker)
        return;
    // A worker waiting for the waiting dialog would wait for this thread, which now
    // waits for it: it is let go first.
    m_worker->release();
    m_worker->quit();
    m_worker->wait();
    // Answers still on their way to this helper are freed, not lost with the queue.
    m_closing = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_worker;
    m_worker = nullptr;
    onEndWait();
}

void SmsPlayHelper::createWorker()
{
    m_worker = new SmsPreviewDataThread(nullptr);
    connect(m_worker, &SmsPreviewDataThread::updatePreviewData, this, &SmsPlayHelper::onUpdatePreviewData);
    connect(this, &SmsPlayHelper::ReadPreviewData, m_worker, &SmsPreviewDataThread::onStartReadData,
            Qt::QueuedConnection);
    // The worker waits on its own until the dialog is shown (confirmWaitShown).
    connect(m_worker, &SmsPreviewDataThread::beginWait, this, &SmsPlayHelper::onBeginWait);
    connect(m_worker, &SmsPreviewDataThread::endWait, this, &SmsPlayHelper::onEndWait);
    m_worker->start(QThread::InheritPriority);
    m_worker->moveToThread(m_worker);
}

void SmsPlayHelper::request(const QModelIndex& index)
{
    if (!m_model)
        return;
    if (!m_worker)
        createWorker();
    if (m_lastRequest.isValid() && m_lastRequest.model() == index.model() && m_lastRequest.row() == index.row())
        return;
    m_lastRequest = index;

    // The row is read here, on the thread that owns it; the worker gets what it needs.
    auto* item = dynamic_cast<SMSChartItem*>(m_model->itemFromIndex(index));
    const QModelIndex proxyIndex = index.isValid() ? m_model->mapFromSource(index) : QModelIndex();
    const bool mediaRow = item && proxyIndex.isValid();
    TrackSelectMsgData* record = nullptr;
    if (mediaRow) {
        record = item->previewRecord();
        record->hasNext = proxyIndex.row() < m_model->proxyRowCount() - 1 ? 1 : 0;
        record->hasPrevious = proxyIndex.row() > 0 ? 1 : 0;
        const SmsAttachment* a = item->attachment();
        if (a && a->data && a->size > 0) {
            const QString mime = QString::fromUtf8(a->mimeType ? a->mimeType : "");
            MemorySources::add(this, a->data, a->size, mime.section(QLatin1Char('/'), 1, 1));
        }
    }
    m_worker->setLatestRequest(m_model, index, mediaRow, record);
    emit ReadPreviewData(m_model, index);
}

void SmsPlayHelper::onCurrentTrackChanged(QModelIndex index) { request(index); }

void SmsPlayHelper::onTrackSelectionChanged()
{
    if (!m_model)
        return;
    const QList<QModelIndex>& selected = m_model->selectedIndexes();
    if (selected.isEmpty()) {
        if (m_worker)
            m_worker->forgetRequests();
        m_lastRequest = QModelIndex();
        clearAttachmentPreview();
    } else if (selected.size() == 1) {
        request(selected.first());
    }
}

void SmsPlayHelper::stepTo(int rowOffset)
{
    if (!m_view || !m_model)
        return;
    const QModelIndex proxyIndex = m_model->mapFromSource(m_view->currentIndex());
    if (!proxyIndex.isValid())
        return;
    const QModelIndex target = m_model->mapToSource(proxyIndex.sibling(proxyIndex.row() + rowOffset, 0));
    if (target.isValid())
        m_view->setCurrentIndex(target);
}

void SmsPlayHelper::onPlayNextTrack() { stepTo(1); }

void SmsPlayHelper::onPlayPreviousTrack() { stepTo(-1); }

void SmsPlayHelper::onUpdatePreviewData(TrackSelectMsgData* record)
{
    // An answer that a newer request overtook on its way is dropped, and so is every
    // answer that arrives while the helper closes.
    if (m_closing || !m_worker || m_worker->takeAnswerNumber() != m_worker->latestRequestNumber()) {
        delete record;
        return;
    }
    if (record)
        DeviceModel::instance()->setTrackPlayInfo(record);
    else
        clearAttachmentPreview();
}

void SmsPlayHelper::onChatCleared()
{
    if (m_worker) {
        m_worker->forgetRequests();
        m_worker->setWaitFlag();
    }
    m_lastRequest = QModelIndex();
    clearAttachmentPreview();
    MemorySources::removeOwner(this);
}

void SmsPlayHelper::clearAttachmentPreview()
{
    // The pane may show another page's item by now (a track): that one stays.
    DeviceModel* devices = DeviceModel::instance();
    TrackSelectMsgData* shown = devices->trackPlayInfo();
    if (shown && shown->isMessageAttachment)
        devices->setTrackPlayInfo(nullptr);
}

void SmsPlayHelper::onBeginWait()
{
    if (m_closing)
        return;
    if (!m_waitWidget && m_view) {
        m_waitWidget = new OvWaitingWidget(m_view->window());
        m_waitWidget->setModal(true);
        m_waitWidget->show();
    }
    if (m_worker)
        m_worker->confirmWaitShown();
}

void SmsPlayHelper::onEndWait()
{
    if (!m_waitWidget)
        return;
    m_waitWidget->closeDialog();
    delete m_waitWidget;
    m_waitWidget = nullptr;
}
