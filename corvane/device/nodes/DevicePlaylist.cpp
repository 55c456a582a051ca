#include "device/nodes/DevicePlaylist.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/utils/WideText.h"

#include <transfer/IIPodPlaylist.h>

DevicePlaylist::DevicePlaylist(AppleDevice* device, AbstractTrackModel* trackModel, IIPodPlaylist* handle)
    : AbstractPlaylist(device, trackModel)
    , m_pHandle(handle)
    , m_pAppleDevice(device)
{
    if (handle)
        m_name = readWideText<1024>([handle](wchar_t* b, int n) { return handle->name(b, n); });
}

DevicePlaylist::~DevicePlaylist() = default;

bool DevicePlaylist::canRename() const
{
    return m_pHandle && DeviceNodeHooks::instance().supportsPlaylistEditing() && m_pHandle->canRename();
}

bool DevicePlaylist::canDelete() const { return m_pHandle && m_pHandle->canDelete(); }

bool DevicePlaylist::isReadOnly() const { return m_pHandle && m_pHandle->isReadOnly(); }

qint64 DevicePlaylist::id() const { return m_pHandle ? m_pHandle->id() : 0; }

IIPodPlaylist* DevicePlaylist::handle() const { return m_pHandle; }
