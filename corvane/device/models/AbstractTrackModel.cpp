#include "device/models/AbstractTrackModel.h"

#include "device/models/AbstractTrackItem.h"
#include "device/nodes/AbstractTrack.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

// The columns of a range as bits; columns from 63 on share the last bit.
quint64 columnBits(int left, int right)
{
    quint64 bits = 0;
    for (int column = qMax(0, left); column <= right; ++column)
        bits |= quint64(1) << qMin(column, 63);
    return bits;
}

int firstColumn(quint64 bits)
{
    for (int column = 0; column < 64; ++column) {
        if (bits & (quint64(1) << column))
            return column;
    }
    return 0;
}

} // namespace

AbstractTrackModel::AbstractTrackModel(QObject* parent)
    : QObject(parent)
    , m_pItemModel(new QStandardItemModel(this))
{
    // trackChanged only forward-declares the track class: its type is registered here,
    // where the class is whole, so that queued and recorded emissions carry it.
    qRegisterMetaType<AbstractTrack*>("AbstractTrack*");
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

AbstractTrack* AbstractTrackModel::trackAt(int row) const
{
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid())
        return nullptr;
    return reinterpret_cast<AbstractTrack*>(quintptr(index.data(AbstractTrackItem::TrackRole).toULongLong()));
}

QModelIndex AbstractTrackModel::currentIndex() const { return m_currentIndex; }

const QModelIndexList& AbstractTrackModel::selectedIndexes() const
{
    // Built anew from the kept rows, which know where they are now.
    m_selectedRows.clear();
    m_selectedRows.reserve(m_keptRows.size());
    for (const KeptRow& kept : m_keptRows) {
        if (kept.index.isValid())
            m_selectedRows.append(QModelIndex(kept.index).siblingAtColumn(firstColumn(kept.columns)));
    }
    return m_selectedRows;
}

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
        if (track && track->checkState() != 0)
            indexes.append(model()->index(row, 0));
    }
    return indexes;
}

void AbstractTrackModel::forEachShownTrack(const std::function<void(AbstractTrack*)>& visit) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (AbstractTrack* track = trackAt(row))
            visit(track);
    }
}

const AbstractTrackModel::Figures& AbstractTrackModel::figures() const
{
    if (!m_bFiguresWatched) {
        // model() is the subclass's, so it is watched from the first question on.
        const QAbstractItemModel* shown = model();
        auto* self = const_cast<AbstractTrackModel*>(this);
        connect(shown, &QAbstractItemModel::layoutChanged, self, &AbstractTrackModel::forgetFigures);
        connect(shown, &QAbstractItemModel::modelReset, self, &AbstractTrackModel::forgetFigures);
        connect(shown, &QAbstractItemModel::rowsInserted, self, &AbstractTrackModel::forgetFigures);
        connect(shown, &QAbstractItemModel::rowsRemoved, self, &AbstractTrackModel::forgetFigures);
        connect(shown, &QAbstractItemModel::dataChanged, self, &AbstractTrackModel::forgetFigures);
        m_bFiguresWatched = true;
        m_bFiguresKnown = false;
    }
    if (m_bFiguresKnown)
        return m_figures;
    // Photos report a duration of -1: adding those up would give a meaningless negative
    // total, so they are left out, and a list in which no track has a duration gives -1.
    Figures sums;
    bool anyTrack = false;
    bool anyChecked = false;
    bool knownTotal = false;
    bool knownChecked = false;
    forEachShownTrack([&](AbstractTrack* track) {
        const bool checked = track->checkState() != 0;
        const qint64 size = track->fileSize();
        const qint64 duration = track->duration();
        anyTrack = true;
        sums.totalSize += size;
        if (duration >= 0) {
            sums.totalDuration += duration;
            knownTotal = true;
        }
        if (!checked)
            return;
        anyChecked = true;
        ++sums.checked;
        sums.checkedSize += size;
        if (duration >= 0) {
            sums.checkedDuration += duration;
            knownChecked = true;
        }
    });
    if (anyTrack && !knownTotal)
        sums.totalDuration = -1;
    if (anyChecked && !knownChecked)
        sums.checkedDuration = -1;
    m_figures = sums;
    m_bFiguresKnown = true;
    return m_figures;
}

void AbstractTrackModel::forgetFigures() { m_bFiguresKnown = false; }

int AbstractTrackModel::checkedCount() const { return figures().checked; }

qint64 AbstractTrackModel::checkedSize() const { return figures().checkedSize; }

qint64 AbstractTrackModel::checkedDuration() const { return figures().checkedDuration; }

qint64 AbstractTrackModel::totalSize() const { return figures().totalSize; }

qint64 AbstractTrackModel::totalDuration() const { return figures().totalDuration; }

void AbstractTrackModel::setAllCheckStates(Qt::CheckState state)
{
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
    const QModelIndexList rows = selectedIndexes();
    for (const QModelIndex& index : rows) {
        // The row's check box, whichever of its cells was selected.
        AbstractTrackItem* item = itemFromIndex(index.siblingAtColumn(0));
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
    forgetFigures();
    if (m_bBulk)
        return;
    if (auto* trackItem = dynamic_cast<AbstractTrackItem*>(item))
        emit trackChanged(trackItem->track());
}

void AbstractTrackModel::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    emit currentTrackChanged(current);
    m_currentIndex = current;
}

void AbstractTrackModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Rows that have gone are dropped first; the others are found by where they are now.
    QList<KeptRow> kept;
    kept.reserve(m_keptRows.size());
    QHash<int, int> byRow;
    for (const KeptRow& row : std::as_const(m_keptRows)) {
        if (!row.index.isValid())
            continue;
        byRow.insert(row.index.row(), int(kept.size()));
        kept.append(row);
    }
    for (const QItemSelectionRange& range : selected) {
        if (!range.isValid() || range.parent().isValid())
            continue;
        const quint64 bits = columnBits(range.left(), range.right());
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const auto found = byRow.constFind(row);
            if (found != byRow.constEnd()) {
                kept[*found].columns |= bits;
            } else {
                byRow.insert(row, int(kept.size()));
                kept.append({QPersistentModelIndex(range.model()->index(row, 0)), bits});
            }
        }
    }
    for (const QItemSelectionRange& range : deselected) {
        if (!range.isValid() || range.parent().isValid())
            continue;
        const quint64 bits = columnBits(range.left(), range.right());
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const auto found = byRow.constFind(row);
            if (found != byRow.constEnd())
                kept[*found].columns &= ~bits;
        }
    }
    m_keptRows.clear();
    for (const KeptRow& row : std::as_const(kept)) {
        if (row.columns)
            m_keptRows.append(row);
    }
    emit trackSelectionChanged();
}
