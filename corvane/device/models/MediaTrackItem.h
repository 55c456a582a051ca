#pragma once

#include "device/models/AbstractTrackItem.h"

// A cell of the media track list.
class MediaTrackItem : public AbstractTrackItem
{
public:
    using AbstractTrackItem::AbstractTrackItem;

    // A cell of another track with the prototype's roles, flags and fact.
    MediaTrackItem(const MediaTrackItem& prototype, AbstractTrack* track)
        : AbstractTrackItem(prototype, track)
        , m_fact(prototype.m_fact)
    {
    }

    // The fact of the track a cell shows. A cell of a fact reads its text, sort key and
    // filter key from its track when asked, instead of keeping copies: a list of tens of
    // thousands of rows is filled much faster, and the cell follows its track when the
    // title is renamed or the tags are read again. Without a track it shows nothing.
    enum Fact : quint8 {
        StoredFact = 0, // what was set in the cell
        TitleFact,
        ArtistFact,
        AlbumFact,
        GenreFact,
        SizeFact,
        DurationFact
    };
    void setFact(Fact fact) { m_fact = fact; }

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    Fact m_fact = StoredFact;
};
