#include "device/models/MediaTrackFilterModel.h"

MediaTrackFilterModel::MediaTrackFilterModel(int kind, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_kind(kind)
{
    setFilterKeyColumn(keyColumnOf(kind));
}

int MediaTrackFilterModel::keyColumnOf(int kind)
{
    switch (kind) {
    case 2: return 5;
    case 3: return 3;
    case 4: return 4;
    default: return 0;
    }
}

void MediaTrackFilterModel::setAcceptAll()
{
    // The content area chooses "All" after every refill; mostly nothing changes then.
    if (m_bAcceptAll)
        return;
    m_bAcceptAll = true;
    // A new layout rather than row by row (see MediaTrackSearchModel::setSearch).
    invalidate();
}

void MediaTrackFilterModel::setFilterValue(const QString& value)
{
    if (!m_bAcceptAll && m_value == value)
        return;
    m_bAcceptAll = false;
    m_value = value;
    invalidate();
}

void MediaTrackFilterModel::sort(int column, Qt::SortOrder order)
{
    if (m_pSortingStage)
        m_pSortingStage->sort(column, order);
    else
        QSortFilterProxyModel::sort(column, order);
}

bool MediaTrackFilterModel::acceptsKey(const QString& key) const
{
    // The value itself, not any text that contains it: choosing the genre Rock does not
    // show Punk Rock. The empty value stands for the "(Null)" entry.
    return m_bAcceptAll || key == m_value;
}

bool MediaTrackFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_bAcceptAll)
        return true;
    return acceptsKey(sourceModel()->index(sourceRow, filterKeyColumn(), sourceParent).data(filterRole()).toString());
}
