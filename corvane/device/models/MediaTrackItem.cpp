/*
 * Answers for a cell's text, sort key and filter key from the media track behind it at the moment
 * of asking, and leaves the rest to the values stored in the cell.
 */
#include "device/models/MediaTrackItem.h"

#include "device/models/MediaTrackModel.h"
#include "device/nodes/MediaTrack.h"

QVariant MediaTrackItem::data(int role) const
{
    // Roles such as the text alignment are stored in the cell even when it shows a fact.
    if (m_fact == StoredFact
        || (role != Qt::DisplayRole && role != Qt::EditRole && role != MediaTrackModel::SortRole
            && role != MediaTrackModel::FilterRole))
        return AbstractTrackItem::data(role);
    auto* media = qobject_cast<MediaTrack*>(track());
    if (!media)
        return QVariant();
    switch (m_fact) {
    case SizeFact:
        if (role == MediaTrackModel::FilterRole)
            return QVariant();
        // Sorting gets the number, since as texts 10 would come before 9.
        return role == MediaTrackModel::SortRole ? QVariant(media->fileSize()) : QVariant(media->sizeText());
    case DurationFact:
        if (role == MediaTrackModel::FilterRole)
            return QVariant();
        return role == MediaTrackModel::SortRole ? QVariant(media->duration()) : QVariant(media->durationText());
    case TitleFact:
        // The title has no filter key: the cascade does not filter by it.
        if (role == MediaTrackModel::FilterRole)
            return QVariant();
        return media->name();
    // Artist, album and genre share the code below.
    default: break;
    }
    const QString text = m_fact == ArtistFact ? media->artist() : m_fact == AlbumFact ? media->album() : media->genre();
    // The filter key is the trimmed text.
    return role == MediaTrackModel::FilterRole ? text.trimmed() : text;
}
