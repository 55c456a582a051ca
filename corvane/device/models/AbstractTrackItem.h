#pragma once

#include <QPointer>
#include <QStandardItem>

class AbstractTrack;

// A cell of a track list row; every cell of a row carries the row's track. Check
// marks and title edits go through to the track. The track belongs to its list and
// may go (a device unplugged, a list read again) while the row still stands; from
// then on the cell names no track.
class AbstractTrackItem : public QStandardItem
{
public:
    // The role that holds the row's track as an unsigned 64-bit number.
    static constexpr int TrackRole = Qt::UserRole + 1;

    explicit AbstractTrackItem(AbstractTrack* track);
    ~AbstractTrackItem() override;

protected:
    // A cell with the prototype's roles and flags, for another track: one copy in place of
    // a call for each role.
    AbstractTrackItem(const AbstractTrackItem& prototype, AbstractTrack* track);

public:
    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

    // Null once the track is gone.
    AbstractTrack* track() const;

private:
    QPointer<AbstractTrack> m_pTrack;
};
