/*
 * Collects chat rows in a pending list, inserts them into the source model in one go, and filters
 * them by media class through a proxy. It also relays selection changes and play steps as signals,
 * which lets listeners work without knowing the view.
 */
#include "pim/messages/SmsChartModel.h"

#include "device/utils/SharedUtils.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

SmsChartModel::SmsChartModel(QObject* parent)
    : QObject(parent)
    , m_pSource(new QStandardItemModel(this))
    , m_pMediaProxy(new QSortFilterProxyModel(this))
{
    m_pSource->setColumnCount(1);
    m_pMediaProxy->setSourceModel(m_pSource);
    m_pMediaProxy->setFilterRole(MediaClassRole);
    m_pMediaProxy->setFilterFixedString(QStringLiteral("media"));
    connect(m_pSource, &QStandardItemModel::itemChanged, this, &SmsChartModel::onItemChanged);
}

SmsChartModel::~SmsChartModel()
{
    // Items built but never inserted belong to nobody else.
    qDeleteAll(m_pending);
}

QStandardItem* SmsChartModel::item(int row) const { return m_pSource->item(row, 0); }

QStandardItem* SmsChartModel::itemFromIndex(const QModelIndex& sourceIndex) const
{
    return m_pSource->itemFromIndex(sourceIndex);
}

QModelIndex SmsChartModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    return m_pMediaProxy->mapFromSource(sourceIndex);
}

QModelIndex SmsChartModel::mapToSource(const QModelIndex& proxyIndex) const
{
    return m_pMediaProxy->mapToSource(proxyIndex);
}

int SmsChartModel::proxyRowCount() const { return m_pMediaProxy->rowCount(); }

void SmsChartModel::setFilterFixedString(const QString& mediaClass) { m_pMediaProxy->setFilterFixedString(mediaClass); }

// With 12 rows of which 3 were counted as date rows this gives 9. A date row counted while still
// pending lowers the result until loadListData has run.
int SmsChartModel::messageRowCount() const { return m_pSource->rowCount() - m_nDateRows; }

// Takes ownership of the item until loadListData hands it to the source model; null is ignored.
void SmsChartModel::appendPending(QStandardItem* item)
{
    if (item)
        m_pending.append(item);
}

void SmsChartModel::loadListData()
{
    if (m_pending.isEmpty())
        return;
    // One insertion that carries the items: setting them one by one afterwards would
    // tell the view and the media proxy of every row again, which grows with the square
    // of a long chat.
    m_pSource->invisibleRootItem()->insertRows(m_pSource->rowCount(), m_pending);
    // The source model owns the items now; left in the list, they would be deleted a second time
    // by the destructor.
    m_pending.clear();
}

void SmsChartModel::clear()
{
    // Must come before the removal: a directly connected listener can still use the rows and the
    // data they point to.
    emit modelSourcePreChanged();
    m_nDateRows = 0;
    m_pSource->removeRows(0, m_pSource->rowCount());
}

void SmsChartModel::playNext() { emit selectNext2Play(); }

void SmsChartModel::playPrevious() { emit selectPrevious2Play(); }

void SmsChartModel::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    emit currentItemChanged(current);
    m_current = current;
}

void SmsChartModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The merged list is stored before the signal, because listeners read selectedIndexes() when
    // it arrives.
    m_selectedIndexes = mergeSelectionRows(m_selection, selected, deselected);
    emit selectedItemChanged();
}

void SmsChartModel::onItemChanged(QStandardItem*) {}
