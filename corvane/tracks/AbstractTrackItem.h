#pragma once

#include <QStandardItem>

class AbstractTrack;

// A cell of a track list row; every cell of a row carries the row's track. Check
// marks and title edits go through to the track.
class AbstractTrackItem : public QStandardItem
{
public:
    // The role that holds the row's track as an unsigned 64-bit number.
    static constexpr int TrackRole = Qt::UserRole + 1;

    explicit AbstractTrackItem(AbstractTrack* track);
    ~AbstractTrackItem() override;

    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

    AbstractTrack* track() const { return m_pTrack; }

private:
    AbstractTrack* m_pTrack = nullptr;
};
