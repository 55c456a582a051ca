#pragma once

// The list and device the track-model tests put their tracks in: the list holds exactly
// the tracks a test gives it (a reload changes nothing), and the device has no lists.

#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"

class ListlessTestDevice : public AbstractDevice
{
public:
    int itemType() const override { return 28; }
    QList<AbstractPlaylist*> playlists() const override { return {}; }
};

class HeldTrackList : public AbstractPlaylist
{
public:
    HeldTrackList(AbstractDevice* device, AbstractTrackModel* model, int itemType, qint64 id)
        : AbstractPlaylist(device, model)
        , m_itemType(itemType)
        , m_id(id)
    {
    }
    int itemType() const override { return m_itemType; }
    qint64 id() const override { return m_id; }
    bool commitTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&) override { return false; }
    QList<AbstractTrack*>& tracks(bool) override { return m_tracks; }
    void loadTracks() override {}
    void add(AbstractTrack* track) { m_tracks.append(track); }

private:
    int m_itemType;
    qint64 m_id;
};
