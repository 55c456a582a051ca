#include "device/models/PhotoTrackModel.h"

#include "device/models/ItemEditData.h"
#include "device/models/PhotoPreviewThread.h"
#include "device/models/PhotoTrackItem.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"

#include <QCoreApplication>
#include <QStandardItemModel>

PhotoTrackModel::PhotoTrackModel(QObject* parent)
    : AbstractTrackModel(parent)
{
    // The records travel from the thumbnail thread in queued signals.
    qRegisterMetaType<ItemEditData*>("ItemEditData*");
}

PhotoTrackModel::~PhotoTrackModel()
{
    PhotoPreviewThread* thread = m_pThread;
    m_pThread = nullptr;
    if (thread) {
        thread->stop();
        thread->wait();
    }
    // Records still queued for us would die unread with the model: take them now.
    // Their generation is old, so they are freed; the thread's end is ignored.
    ++m_nGeneration;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete thread;
    stoploadphoto();
}

namespace {

ItemEditData* recordOf(const QStandardItem* cell)
{
    return reinterpret_cast<ItemEditData*>(qintptr(cell->data(Qt::DisplayRole).toLongLong()));
}

} // namespace

void PhotoTrackModel::setHeaderLabels() {}

void PhotoTrackModel::load(AbstractPlaylist* playlist)
{
    stoploadphoto();
    m_pDevice = playlist ? playlist->device() : nullptr;
    m_tracks = playlist ? playlist->tracks(true) : QList<AbstractTrack*>();
    ++m_nGeneration;

    m_pThread = new PhotoPreviewThread(m_tracks, m_nGeneration);
    connect(m_pThread, &PhotoPreviewThread::addNewPhotoTrack, this, &PhotoTrackModel::onAddNewPhotoTrack);
    connect(m_pThread, &QThread::finished, this, &PhotoTrackModel::loadFinished);
    m_pThread->start(QThread::InheritPriority);
}

void PhotoTrackModel::clear() { stoploadphoto(); }

AbstractTrackItem* PhotoTrackModel::itemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    return dynamic_cast<AbstractTrackItem*>(itemModel()->itemFromIndex(index));
}

bool PhotoTrackModel::isLoading() const { return m_pThread && m_pThread->isRunning(); }

void PhotoTrackModel::stopPreviewThread()
{
    if (!m_pThread)
        return;
    if (m_pThread->isRunning()) {
        m_pThread->stop();
        m_pThread->wait();
    }
    m_pThread->deleteLater();
    m_pThread = nullptr;
}

void PhotoTrackModel::stoploadphoto()
{
    if (m_pThread) {
        // Stop first and disconnect only after the wait: a record the thread sends
        // meanwhile still arrives (with an old generation) and is freed there, instead
        // of going to no receiver and being lost.
        if (m_pThread->isRunning()) {
            m_pThread->stop();
            m_pThread->wait();
        }
        m_pThread->disconnect();
        // Records queued by a thread that ended on its own are dropped as well.
        ++m_nGeneration;
        // Deleted once the events it already queued have been seen, so that its end
        // can be told from the end of a later thread.
        m_pThread->deleteLater();
        m_pThread = nullptr;
    }
    QStandardItemModel* rows = itemModel();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (QStandardItem* cell = rows->item(row))
            freeItemEditData(recordOf(cell));
    }
    rows->removeRows(0, rows->rowCount());
    // Rows held back for the next group never reach the list once the load is stopped.
    for (QStandardItem* cell : std::as_const(m_pendingRows)) {
        freeItemEditData(recordOf(cell));
        delete cell;
    }
    m_pendingRows.clear();
}

void PhotoTrackModel::onAddNewPhotoTrack(ItemEditData* record, int generation, int index)
{
    if (generation != m_nGeneration || index < 0 || index >= m_tracks.size()) {
        freeItemEditData(record);
        return;
    }
    AbstractTrack* track = m_tracks.at(index);
    auto* cell = new PhotoTrackItem(track);
    cell->setFlags((cell->flags() & ~(Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled)) | Qt::ItemIsUserCheckable);
    cell->setData(m_pDevice ? m_pDevice->savedCheckState(track) : 2, Qt::CheckStateRole);
    cell->setData(qulonglong(quintptr(track)), AbstractTrackItem::TrackRole);
    cell->setData(qlonglong(qintptr(record)), Qt::DisplayRole);

    if (itemModel()->rowCount() < 36) {
        itemModel()->appendRow(cell);
        emit modelChanged();
        return;
    }
    m_pendingRows.append(cell);
    if (m_pendingRows.size() >= 12)
        flushPending();
}

void PhotoTrackModel::flushPending()
{
    if (m_pendingRows.isEmpty())
        return;
    QStandardItemModel* rows = itemModel();
    const int first = rows->rowCount();
    rows->insertRows(first, int(m_pendingRows.size()));
    for (int i = 0; i < m_pendingRows.size(); ++i)
        rows->setItem(first + i, 0, m_pendingRows.at(i));
    m_pendingRows.clear();
    emit modelChanged();
}

void PhotoTrackModel::loadFinished()
{
    // The end of a thread that was stopped for a newer load is no end of the load.
    auto* thread = qobject_cast<PhotoPreviewThread*>(sender());
    if (!thread || thread != m_pThread)
        return;
    if (thread->generation() == m_nGeneration)
        flushPending();
    emit loadPhotoFinished();
}
