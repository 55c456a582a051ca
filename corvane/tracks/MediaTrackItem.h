#pragma once

#include "tracks/AbstractTrackItem.h"

// A cell of the media track list.
class MediaTrackItem : public AbstractTrackItem
{
public:
    using AbstractTrackItem::AbstractTrackItem;
};
