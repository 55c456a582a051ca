#include "device/models/MediaTrackFilterItem.h"

MediaTrackFilterItem::MediaTrackFilterItem(bool isAll)
    : m_bAll(isAll)
{
}

QString MediaTrackFilterItem::value() const { return data(ValueRole).toString(); }

bool MediaTrackFilterItem::operator<(const QStandardItem& other) const
{
    const auto* b = dynamic_cast<const MediaTrackFilterItem*>(&other);
    if (!b)
        return false;
    if (m_bAll)
        return true;
    if (b->m_bAll)
        return false;
    return valueLess(value(), b->value());
}

bool MediaTrackFilterItem::valueLess(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return false;
    if (b.isEmpty())
        return true;
    return QString::localeAwareCompare(a, b) < 0;
}
