/*
 * Check and title edits reach the repair item first and the cell second, so a slot run by the
 * model's itemChanged signal already reads the new state from the item.
 */
#include "repair/review/DRTrackItem.h"

#include "repair/review/DRTrack.h"

DRTrackItem::DRTrackItem(DRTrack* track)
    : m_track(track)
{
}

void DRTrackItem::setData(const QVariant& value, int role)
{
    if (m_track) {
        if (role == Qt::CheckStateRole)
            m_track->setCheckState(value.toInt());
        else if (role == Qt::EditRole && column() == 2)
            m_track->setTitle(value.toString().trimmed());
    }
    QStandardItem::setData(value, role);
}
