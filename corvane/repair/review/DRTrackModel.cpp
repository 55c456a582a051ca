/*
 * Builds a table row for every repair item and keeps the two linked: the cells point at their item
 * and write check states through to it, and the counts and the final selection are read from the
 * items, not from the cells. loadRestoreList makes the items, addTrack takes them in and
 * createRowItems makes their cells. While m_bulkUpdate is set, onItemChanged stays silent, so that
 * the class can change many cells without a signal for each. applySelection works on the check
 * states as they stand when it is called.
 */
#include "repair/review/DRTrackModel.h"

#include "repair/review/DRTrack.h"
#include "repair/review/DRTrackItem.h"

#include <transfer/Repair.h>

#include <QHash>
#include <QIcon>
#include <QSet>
#include <QStandardItemModel>

DRTrackModel::DRTrackModel(QObject* parent)
    : QObject(parent)
    , m_itemModel(new QStandardItemModel(this))
{
    connect(m_itemModel, &QStandardItemModel::itemChanged, this, &DRTrackModel::onItemChanged);
}

// The item model goes first (its cells point at the repair items), then the items.
DRTrackModel::~DRTrackModel()
{
    delete m_itemModel;
    m_itemModel = nullptr;
    // The items are also children of this object; deleting them here takes them off its child
    // list, so the QObject destructor does not delete them again.
    qDeleteAll(m_tracks);
}

void DRTrackModel::setHeaderLabels()
{
    // The labels follow the order of the Column enum; the check column has an empty one.
    m_itemModel->setHorizontalHeaderLabels({QString(), tr("Type"), tr("Title"), tr("In iTunes Database"),
                                            tr("In Device Database"), tr("Size"), tr("Duration")});
}

void DRTrackModel::loadRestoreList(IIPod* device, RestoreItemList* list)
{
    // Eight passes over (on the disk, in the iTunes database, in the device database),
    // from (yes, yes, yes) to (no, no, no).
    for (int pass = 0; pass < 8; ++pass) {
        // A set bit means "no". Pass 5 (binary 101) takes records that are not on the disk, are in
        // the iTunes database and are not in the device database.
        const bool onDisk = !(pass & 4);
        const bool inITunes = !(pass & 2);
        const bool inDevice = !(pass & 1);
        for (RestoreItemList* node = list; node; node = node->next) {
            RestoreItem* item = node->item;
            if (!item)
                continue;
            // Each record matches exactly one pass, so it gets one row per node, and records of
            // the same kind keep their list order. Comparing with 0 first lets any nonzero flag
            // count as yes.
            if ((item->size > 0) != onDisk || (item->inITunesDatabase != 0) != inITunes
                || (item->inDeviceDatabase != 0) != inDevice)
                continue;
            addTrack(new DRTrack(device, item, this));
        }
    }
}

void DRTrackModel::addTrack(DRTrack* track)
{
    if (!track)
        return;
    // From here on this object owns the item, whoever created it.
    track->setParent(this);
    m_tracks.append(track);
    m_itemModel->appendRow(createRowItems(track));
}

QList<QStandardItem*> DRTrackModel::createRowItems(DRTrack* track) const
{
    QList<QStandardItem*> row;
    auto* check = new DRTrackItem(track);
    check->setEditable(false);
    // The user may choose only for a file that is on the disk but in neither database. Other files
    // on the disk are fixed as checked, and missing ones as unchecked. setCheckState goes through
    // DRTrackItem::setData, so building a row also overwrites the repair item's own check state.
    if (track->size() > 0) {
        if (!track->isInITunesDatabase() && !track->isInDeviceDatabase())
            check->setCheckable(true);
        check->setCheckState(Qt::Checked);
    } else {
        check->setCheckState(Qt::Unchecked);
    }
    row << check;

    auto* type = new DRTrackItem(track);
    type->setIcon(QIcon(track->iconPath()));
    type->setEditable(false);
    row << type;

    auto* title = new DRTrackItem(track);
    // setText writes the display role, which DRTrackItem::setData does not treat as a title edit,
    // so filling the cell does not write back to the repair item.
    title->setText(track->title());
    title->setData(track->title(), RawValueRole);
    row << title;

    for (bool member : {track->isInITunesDatabase(), track->isInDeviceDatabase()}) {
        auto* cell = new DRTrackItem(track);
        cell->setIcon(QIcon(membershipIcon(member)));
        cell->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        cell->setEditable(false);
        row << cell;
    }

    auto* size = new DRTrackItem(track);
    size->setText(track->sizeText());
    size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The raw number is what the delegate reads to find missing files; the cell's text is for
    // display.
    size->setData(track->size(), RawValueRole);
    size->setEditable(false);
    row << size;

    auto* duration = new DRTrackItem(track);
    duration->setText(track->durationText());
    duration->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duration->setData(track->duration(), RawValueRole);
    duration->setEditable(false);
    row << duration;
    return row;
}

void DRTrackModel::updateRow(int row, DRTrack* track)
{
    if (!track || row < 0 || row >= m_itemModel->rowCount())
        return;
    // Must be read before createRowItems, which resets the repair item to its default state. For
    // example, a file the user unchecked would come back checked.
    const int state = track->checkState();
    const QList<QStandardItem*> cells = createRowItems(track);
    // The old value is put back at the end rather than false, so a call made during a bulk update
    // does not end that update early.
    const bool bulk = m_bulkUpdate;
    m_bulkUpdate = true;
    // setItem deletes the cell it replaces, so pointers to the old cells of this row are invalid
    // afterwards.
    for (int column = 0; column < cells.size(); ++column)
        m_itemModel->setItem(row, column, cells.at(column));
    // The rebuilt check cell keeps what the user chose.
    cells.first()->setCheckState(Qt::CheckState(state));
    m_bulkUpdate = bulk;
}

DRTrack* DRTrackModel::trackAt(const QModelIndex& index) const
{
    // Indexes of another model, such as a proxy on top of this one, give null and must be mapped
    // first.
    if (!index.isValid() || index.model() != m_itemModel)
        return nullptr;
    auto* item = dynamic_cast<DRTrackItem*>(m_itemModel->itemFromIndex(index));
    return item ? item->track() : nullptr;
}

// A row out of range yields an invalid index and therefore null.
DRTrack* DRTrackModel::trackAtRow(int row) const { return trackAt(m_itemModel->index(row, TitleColumn)); }

int DRTrackModel::rowCount() const { return m_itemModel->rowCount(); }

int DRTrackModel::checkedCount() const
{
    int n = 0;
    for (const DRTrack* track : m_tracks)
        n += track->checkState() == Qt::Checked ? 1 : 0;
    return n;
}

bool DRTrackModel::isConsistent() const
{
    // One file that is missing or absent from either database is enough for false; with no files
    // at all the result is true.
    for (const DRTrack* track : m_tracks) {
        if (track->size() <= 0 || !track->isInITunesDatabase() || !track->isInDeviceDatabase())
            return false;
    }
    return true;
}

void DRTrackModel::applySelection(RestoreItemList* list)
{
    // Every node of a record, so a record listed twice is taken out everywhere and
    // adopted once (else it would be freed twice and still reach the rebuild).
    QHash<RestoreItem*, QList<RestoreItemList*>> nodes;
    for (RestoreItemList* node = list; node; node = node->next) {
        if (node->item)
            nodes[node->item].append(node);
    }
    QSet<RestoreItem*> adopted;
    for (DRTrack* track : m_tracks) {
        RestoreItem* item = track->restoreItem();
        // Checked records stay in the list for the rebuild. An item that already owns its record
        // is skipped, so a second call does not adopt it again.
        if (track->checkState() == Qt::Checked || !item || track->ownsItem())
            continue;
        const auto found = nodes.constFind(item);
        if (found == nodes.constEnd())
            continue;
        // The nodes stay linked and just lose their record, so the list keeps its length and its
        // readers must expect null items, as loadRestoreList does.
        for (RestoreItemList* node : found.value())
            node->item = nullptr;
        // If nodes 1 and 4 hold the same record and both rows are unchecked, the first row empties
        // both nodes and adopts the record; the second finds it in the set and adopts nothing.
        if (!adopted.contains(item)) {
            adopted.insert(item);
            track->adoptRestoreItem();
        }
    }
}

void DRTrackModel::setAllCheckStates(int state)
{
    m_bulkUpdate = true;
    for (int row = 0; row < m_itemModel->rowCount(); ++row) {
        for (int column = 0; column < m_itemModel->columnCount(); ++column) {
            QStandardItem* cell = m_itemModel->item(row, column);
            // Rows with a fixed check state are left as they are, so "uncheck all" still leaves
            // files known to a database checked.
            if (cell && cell->isCheckable())
                cell->setCheckState(Qt::CheckState(state));
        }
    }
    m_bulkUpdate = false;
    // One signal for the whole change: 500 checkable rows cause one refresh in the listeners, not
    // 500.
    emit trackCheckStateChanged();
}

void DRTrackModel::uncheckAll() { setAllCheckStates(Qt::Unchecked); }

void DRTrackModel::checkAll() { setAllCheckStates(Qt::Checked); }

void DRTrackModel::onItemChanged(QStandardItem* item)
{
    // Title edits end here without a signal, since the title cell is not checkable.
    if (!m_bulkUpdate && item && item->isCheckable())
        emit trackCheckStateChanged();
}
