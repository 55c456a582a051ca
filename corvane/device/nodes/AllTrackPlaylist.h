#pragma once

#include "device/nodes/AbstractPlaylist.h"

class AppleDevice;

// Every media track of a connected device.
class AllTrackPlaylist : public AbstractPlaylist
{
    Q_OBJECT
public:
    AllTrackPlaylist(AppleDevice* device, AbstractTrackModel* trackModel);
    ~AllTrackPlaylist() override;

    int itemType() const override;
    QString displayName() const override;
    qint64 id() const override;
    void loadTracks() override;
    void fillTaskItem(tasklist_st* node) override;
    bool commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets) override;
    std::function<bool()> trackListsCall(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets,
                                         bool move) const override;

private:
    AppleDevice* m_pAppleDevice = nullptr;
};
