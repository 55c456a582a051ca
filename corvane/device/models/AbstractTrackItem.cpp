#include "device/models/AbstractTrackItem.h"

#include "device/nodes/AbstractTrack.h"
#include "device/nodes/MediaTrack.h"

#include <QSet>

namespace {

constexpr int TitleColumn = 2;

// Cells whose title is being written to the device. Renaming waits in a modal dialog,
// during which the device may leave and take the row with it; a cell that is deleted
// meanwhile takes itself out of this set, so the edit knows not to touch it.
QSet<const AbstractTrackItem*>& renamingItems()
{
    static QSet<const AbstractTrackItem*> items;
    return items;
}

} // namespace

AbstractTrackItem::AbstractTrackItem(AbstractTrack* track)
    : m_pTrack(track)
{
}

AbstractTrackItem::AbstractTrackItem(const AbstractTrackItem& prototype, AbstractTrack* track)
    : QStandardItem(prototype)
    , m_pTrack(track)
{
}

AbstractTrackItem::~AbstractTrackItem() { renamingItems().remove(this); }

AbstractTrack* AbstractTrackItem::track() const { return m_pTrack.data(); }

QVariant AbstractTrackItem::data(int role) const
{
    // A row whose track is gone hands out no pointer to it.
    if (role == TrackRole && m_pTrack.isNull())
        return QVariant();
    return QStandardItem::data(role);
}

void AbstractTrackItem::setData(const QVariant& value, int role)
{
    AbstractTrack* track = m_pTrack.data();
    if (role == Qt::CheckStateRole) {
        if (track)
            track->setCheckState(value.toInt());
    } else if (role == Qt::EditRole && column() == TitleColumn) {
        if (auto* media = qobject_cast<MediaTrack*>(track)) {
            renamingItems().insert(this);
            const bool renamed = media->setName(value.toString());
            if (!renamingItems().remove(this))
                return; // the row went while the device wrote the title
            // A title the device refuses keeps the old text in the cell.
            if (!renamed)
                return;
        }
    }
    QStandardItem::setData(value, role);
}
