// Object lists of tracks and photos for the device library; apart from the other
// helpers because they know the track classes.
#include "device/utils/SharedUtils.h"

#include "device/nodes/AbstractTrack.h"
#include "device/nodes/PhotoTrack.h"

#include <transfer/TransferTypes.h>

ObjectNode* trackNodesFromList(const QList<AbstractTrack*>& tracks)
{
    ObjectNode* head = nullptr;
    // Appending at the tail keeps a long track list linear.
    ObjectNode** tail = &head;
    for (AbstractTrack* track : tracks) {
        if (!track)
            continue;
        // A track without a library object (a cache file) has nothing to hand over.
        void* object = track->metadata();
        if (!object)
            continue;
        ObjectNode* node = appendObjectNode(tail);
        if (!node)
            break;
        node->object = object;
        tail = &node->next;
    }
    return head;
}

ObjectNode* photoNodesFromList(const QList<AbstractTrack*>& photos)
{
    ObjectNode* head = nullptr;
    ObjectNode** tail = &head;
    for (AbstractTrack* track : photos) {
        auto* photo = qobject_cast<PhotoTrack*>(track);
        if (!photo || !photo->photo())
            continue;
        ObjectNode* node = appendObjectNode(tail);
        if (!node)
            break;
        node->object = photo->photo();
        tail = &node->next;
    }
    return head;
}
