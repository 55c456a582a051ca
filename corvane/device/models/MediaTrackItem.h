#pragma once

#include "device/models/AbstractTrackItem.h"

// A cell of the media track list.
class MediaTrackItem : public AbstractTrackItem
{
public:
    using AbstractTrackItem::AbstractTrackItem;

    // A cell of another track with the prototype's roles and flags.
    MediaTrackItem(const MediaTrackItem& prototype, AbstractTrack* track)
        : AbstractTrackItem(prototype, track)
    {
    }
};
