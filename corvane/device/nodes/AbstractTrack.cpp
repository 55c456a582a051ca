#include "device/nodes/AbstractTrack.h"

#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/utils/SharedUtils.h"

#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#include <cstring>

AbstractTrack::AbstractTrack(AbstractPlaylist* owner, QObject* parent)
    : QObject(parent)
    , m_pOwner(owner)
{
}

AbstractTrack::~AbstractTrack() = default;

TrackSelectMsgData* AbstractTrack::previewData() { return nullptr; }

int AbstractTrack::mediaKind() const { return MediaKindNone; }

ITrackMetadata* AbstractTrack::metadata() const { return nullptr; }

qint64 AbstractTrack::deviceId() const { return qint64(reinterpret_cast<quintptr>(ownerIPod())); }

void AbstractTrack::setCheckState(int state) { m_checkState = state; }

int AbstractTrack::checkState() const { return m_checkState; }

AbstractPlaylist* AbstractTrack::ownerPlaylist() const { return m_pOwner; }

IIPod* AbstractTrack::ownerIPod() const
{
    auto* device = m_pOwner ? qobject_cast<AppleDevice*>(m_pOwner->device()) : nullptr;
    return device ? device->iPod() : nullptr;
}

tasklist_st* AbstractTrack::appendTaskNode(tasklist_st** head)
{
    if (!head)
        return nullptr;
    return ::appendTaskNode(head);
}

tasklist_st* AbstractTrack::appendDeleteTask(tasklist_st** head, int taskType)
{
    tasklist_st* node = appendTaskNode(head);
    if (!node)
        return nullptr;
    node->type = taskType;
    taskitem_st* item = node->item;
    item->device = ownerIPod();
    if (m_pOwner)
        item->playlistId = m_pOwner->id();
    item->name = toWCharDup(name());
    item->trackId = id();
    return node;
}

tasklist_st* AbstractTrack::appendExportTask(tasklist_st** head, int taskType, int itemKind, const QString& targetPath,
                                             bool toITunes, void* source)
{
    tasklist_st* node = appendTaskNode(head);
    if (!node)
        return nullptr;
    node->type = taskType;
    taskitem_st* item = node->item;
    // The engine does not read it for an export; the runner does, to stop reading a
    // device that leaves.
    item->device = ownerIPod();
    item->name = toWCharDup(name());
    item->mediaKind = itemKind;
    item->targetPath = strdup(targetPath.toUtf8().constData());
    item->toITunes = toITunes ? 1 : 0;
    item->source = source;
    return node;
}
