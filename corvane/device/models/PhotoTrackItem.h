#pragma once

#include "device/models/AbstractTrackItem.h"

// The cell of a photo; the grid's delegate draws it from its ItemEditData record.
class PhotoTrackItem : public AbstractTrackItem
{
public:
    using AbstractTrackItem::AbstractTrackItem;
};
