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
    // The empty value ("(Null)") sorts last.
    if (value().isEmpty())
        return false;
    if (b->value().isEmpty())
        return true;
    return QString::localeAwareCompare(value(), b->value()) < 0;
}
