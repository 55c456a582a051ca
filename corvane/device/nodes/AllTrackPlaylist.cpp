#include "device/nodes/AllTrackPlaylist.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/TrackTextPool.h"
#include "device/utils/SharedUtils.h"

#include <QCoreApplication>

#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

AllTrackPlaylist::AllTrackPlaylist(AppleDevice* device, AbstractTrackModel* trackModel)
    : AbstractPlaylist(device, trackModel)
    , m_pAppleDevice(device)
{
}

AllTrackPlaylist::~AllTrackPlaylist() = default;

int AllTrackPlaylist::itemType() const { return AllTracks; }

QString AllTrackPlaylist::displayName() const
{
    int count = 0;
    if (IIPod* device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr) {
        for (ObjectNode* node = device->allTracks(); node; node = node->next) {
            if (node->object)
                ++count;
        }
    }
    return QCoreApplication::translate("AllTrackPlaylist", "All") + QStringLiteral(" (%1)").arg(count);
}

qint64 AllTrackPlaylist::id() const { return 0; }

void AllTrackPlaylist::loadTracks()
{
    IIPod* device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    if (!device)
        return;
    ObjectNode* const first = device->allTracks();
    m_tracks.reserve(m_tracks.size() + objectNodeCount(first));
    TrackTextPool pool;
    for (ObjectNode* node = first; node; node = node->next) {
        if (auto* track = static_cast<ITrackMetadata*>(node->object))
            m_tracks.append(new MediaTrackMeta(this, track, nullptr, &pool));
    }
}

void AllTrackPlaylist::fillTaskItem(tasklist_st* node)
{
    if (!node || !node->item)
        return;
    node->item->device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    node->item->playlistId = id();
}

bool AllTrackPlaylist::commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets)
{
    const std::function<bool()> call = trackListsCall(tracks, targets, false);
    return call && call();
}

std::function<bool()> AllTrackPlaylist::trackListsCall(const QList<AbstractTrack*>& tracks,
                                                       const QList<AbstractPlaylist*>& targets, bool move) const
{
    IIPod* device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    // Tracks are never taken out of the list of all tracks.
    if (!device || move)
        return {};
    return deferWithObjectNodes(
            trackNodesFromList(tracks), MediaPlaylist::handleNodesFromList(targets),
            [device](ObjectNode* items, ObjectNode* lists) { return device->updateTracks(items, lists, 0) == 0; });
}
