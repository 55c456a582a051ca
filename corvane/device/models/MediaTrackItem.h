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
        , m_keys(prototype.m_keys)
    {
    }

    // What the sort and filter keys of a text cell are made of.
    enum Keys : quint8 {
        StoredKeys = 0,   // whatever was set for them
        TextSortKey = 1,  // the sort key is the cell's text
        TextFilterKey = 2 // the filter key is the cell's trimmed text
    };
    // Keys taken from the text are not stored beside it: a list of tens of thousands of
    // rows is filled faster, and the keys follow the text when the title is edited.
    void setKeys(quint8 keys) { m_keys = keys; }

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    quint8 m_keys = StoredKeys;
};
