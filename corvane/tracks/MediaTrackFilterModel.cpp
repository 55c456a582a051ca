#include "tracks/MediaTrackFilterModel.h"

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
    m_bAcceptAll = true;
    invalidateFilter();
}

void MediaTrackFilterModel::setFilterValue(const QString& value)
{
    m_bAcceptAll = false;
    m_value = value;
    invalidateFilter();
}

bool MediaTrackFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_bAcceptAll)
        return true;
    const QString key = sourceModel()->index(sourceRow, filterKeyColumn(), sourceParent).data(filterRole()).toString();
    if (m_value.isEmpty())
        return key.isEmpty();
    return key.contains(m_value, Qt::CaseSensitive);
}
