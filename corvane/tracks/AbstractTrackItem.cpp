/*
 * Passes check marks and title edits on to the track before the cell stores them, so a title the
 * track refuses does not show in the table.
 */
#include "tracks/AbstractTrackItem.h"

#include "device/AbstractTrack.h"
#include "device/MediaTrack.h"

AbstractTrackItem::AbstractTrackItem(AbstractTrack* track)
    : m_pTrack(track)
{
}

AbstractTrackItem::~AbstractTrackItem() = default;

void AbstractTrackItem::setData(const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole) {
        if (m_pTrack)
            m_pTrack->setCheckState(value.toInt());
    } else if (role == Qt::EditRole && column() == 2) {
        if (auto* media = qobject_cast<MediaTrack*>(m_pTrack)) {
            // A title the device refuses keeps the old text in the cell.
            if (!media->setName(value.toString()))
                return;
        }
    }
    // Reached for other roles too, and for a column 2 cell whose track is no MediaTrack.
    QStandardItem::setData(value, role);
}
