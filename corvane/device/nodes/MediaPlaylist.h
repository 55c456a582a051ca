#pragma once

#include "device/nodes/DevicePlaylist.h"

class AppleDevice;
struct ObjectNode;

// One device list of tracks: a media category, a playlist, voice memos, camera shots,
// or a messages, contacts or call list.
class MediaPlaylist : public DevicePlaylist
{
    Q_OBJECT
public:
    // split: 0 every item, 1 only ePub items, 2 only PDF items.
    MediaPlaylist(AppleDevice* device, AbstractTrackModel* trackModel, IIPodPlaylist* handle, int split);
    ~MediaPlaylist() override;

    int itemType() const override;
    bool setName(const QString& name) override;
    QString displayName() const override;
    void loadTracks() override;
    void fillTaskItem(tasklist_st* node) override;
    bool commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets) override;
    std::function<bool()> trackListsCall(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets,
                                         bool move) const override;
    bool commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks,
                                  const QList<AbstractPlaylist*>& targets) override;

    int split() const;
    // Item type of a device list kind (0 for unknown kinds).
    static int itemTypeForKind(int kind, bool readOnly);
    // One node per device list (media or photo) with its library handle, in list order;
    // the caller frees the nodes.
    static ObjectNode* handleNodesFromList(const QList<AbstractPlaylist*>& playlists);

private:
    int m_split = 0;
};
