#include "device/models/MediaTrackItem.h"

#include "device/models/MediaTrackModel.h"

QVariant MediaTrackItem::data(int role) const
{
    if (role == MediaTrackModel::SortRole && (m_keys & TextSortKey))
        return AbstractTrackItem::data(Qt::DisplayRole);
    if (role == MediaTrackModel::FilterRole && (m_keys & TextFilterKey))
        return AbstractTrackItem::data(Qt::DisplayRole).toString().trimmed();
    return AbstractTrackItem::data(role);
}
