#pragma once

#include <QStandardItem>

class DRTrack;

// A cell of the review table that passes check and title edits on to its repair item.
class DRTrackItem : public QStandardItem
{
public:
    explicit DRTrackItem(DRTrack* track);

    DRTrack* track() const { return m_track; }
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

private:
    DRTrack* m_track = nullptr;
};
