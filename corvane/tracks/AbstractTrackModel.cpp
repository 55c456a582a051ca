/*
 * Keeps the rows of a track list and works on them through the model that the view shows, which a
 * subclass may replace by overriding model(). Cells carry their track as a number, and the row
 * lookups turn it back into a pointer. Edits of single cells are reported per track, while bulk
 * check marks silence those reports and end in one signal for the whole list.
 */
#include "tracks/AbstractTrackModel.h"

#include "device/AbstractTrack.h"
#include "device/SharedUtils.h"
#include "tracks/AbstractTrackItem.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

AbstractTrackModel::AbstractTrackModel(QObject* parent)
    : QObject(parent)
    , m_pItemModel(new QStandardItemModel(this))
{
    connect(m_pItemModel, &QStandardItemModel::itemChanged, this, &AbstractTrackModel::onItemChanged);
}

AbstractTrackModel::~AbstractTrackModel() = default;

QAbstractItemModel* AbstractTrackModel::model() const { return m_pItemModel; }

int AbstractTrackModel::rowCount() const { return m_pItemModel->rowCount(); }

AbstractTrack* AbstractTrackModel::trackAt(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    return trackAt(index.row());
}

// A row out of range gives an invalid index and so null. A cell without the track role reads as 0,
// which is null as well.
AbstractTrack* AbstractTrackModel::trackAt(int row) const
{
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid())
        return nullptr;
    return reinterpret_cast<AbstractTrack*>(quintptr(index.data(AbstractTrackItem::TrackRole).toULongLong()));
}

QModelIndex AbstractTrackModel::currentIndex() const { return m_currentIndex; }

// Keeps the order of the indexes and removes no duplicates: two cells of the same row give its
// track twice.
QList<AbstractTrack*> AbstractTrackModel::tracksOf(const QModelIndexList& indexes) const
{
    QList<AbstractTrack*> tracks;
    for (const QModelIndex& index : indexes) {
        if (AbstractTrack* track = trackAt(index))
            tracks.append(track);
    }
    return tracks;
}

AbstractTrackItem* AbstractTrackModel::itemAt(int row) const { return itemFromIndex(model()->index(row, 0)); }

void AbstractTrackModel::playNext() { emit selectNext2Play(); }

void AbstractTrackModel::playPrevious() { emit selectPrevious2Play(); }

QModelIndexList AbstractTrackModel::checkedIndexes() const
{
    QModelIndexList indexes;
    for (int row = 0; row < rowCount(); ++row) {
        AbstractTrack* track = trackAt(row);
        // The track is asked, not the cell, and a partial check mark counts as checked because it
        // is not 0.
        if (track && track->checkState() != 0)
            indexes.append(model()->index(row, 0));
    }
    return indexes;
}

template <typename Value>
qint64 AbstractTrackModel::sum(Value value, bool checkedOnly) const
{
    qint64 total = 0;
    for (int row = 0; row < rowCount(); ++row) {
        AbstractTrack* track = trackAt(row);
        if (!track || (checkedOnly && track->checkState() == 0))
            continue;
        total += value(track);
    }
    return total;
}

qint64 AbstractTrackModel::checkedSize() const
{
    return sum([](AbstractTrack* track) { return track->fileSize(); }, true);
}

qint64 AbstractTrackModel::checkedDuration() const
{
    return sum([](AbstractTrack* track) { return track->duration(); }, true);
}

qint64 AbstractTrackModel::totalSize() const
{
    return sum([](AbstractTrack* track) { return track->fileSize(); }, false);
}

qint64 AbstractTrackModel::totalDuration() const
{
    return sum([](AbstractTrack* track) { return track->duration(); }, false);
}

void AbstractTrackModel::setAllCheckStates(Qt::CheckState state)
{
    // Each setCheckState makes the item model emit itemChanged. With the flag set, onItemChanged
    // stays quiet, so checking 500 rows sends one modelChanged and not 500 trackChanged signals.
    m_bBulk = true;
    for (int row = 0; row < model()->rowCount(); ++row) {
        AbstractTrackItem* item = itemAt(row);
        if (item && item->isCheckable())
            item->setCheckState(state);
    }
    m_bBulk = false;
    emit modelChanged();
}

void AbstractTrackModel::setSelectedCheckStates(Qt::CheckState state)
{
    m_bBulk = true;
    // The loop runs over a copy, so a selection change set off by a check mark cannot alter the
    // list under it.
    const QModelIndexList rows = m_selectedRows;
    for (const QModelIndex& index : rows) {
        AbstractTrackItem* item = itemFromIndex(index);
        if (item && item->isCheckable())
            item->setCheckState(state);
    }
    m_bBulk = false;
    emit modelChanged();
}

void AbstractTrackModel::uncheckAll() { setAllCheckStates(Qt::Unchecked); }

void AbstractTrackModel::checkAll() { setAllCheckStates(Qt::Checked); }

void AbstractTrackModel::uncheckSelected() { setSelectedCheckStates(Qt::Unchecked); }

void AbstractTrackModel::checkSelected() { setSelectedCheckStates(Qt::Checked); }

void AbstractTrackModel::onItemChanged(QStandardItem* item)
{
    if (m_bBulk)
        return;
    if (auto* trackItem = dynamic_cast<AbstractTrackItem*>(item))
        emit trackChanged(trackItem->track());
}

void AbstractTrackModel::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    // The signal goes out before the index is stored: a slot that calls currentIndex() still gets
    // the previous row.
    emit currentTrackChanged(current);
    m_currentIndex = current;
}

void AbstractTrackModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_selectedRows = mergeSelectionRows(m_keptSelection, selected, deselected);
    emit trackSelectionChanged();
}
