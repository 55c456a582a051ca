/*
 * Answers a list's name, rights and id from its library handle. The name is read once, at
 * construction, while rights and id are asked of the handle on each call. The handle is borrowed:
 * nothing here releases it, so it has to stay valid as long as the node is asked.
 */
#include "device/nodes/DevicePlaylist.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/utils/WideText.h"

#include <QCoreApplication>

#include <transfer/IIPodPlaylist.h>

namespace {

// The names a device gives its standard lists. A list shows its name translated in the
// context "deviceitem_name" (see MediaPlaylist and PhotoPlaylist); naming them here keeps
// them in the translation sources.
[[maybe_unused]] const char* const kStandardListNames[] = {
        QT_TRANSLATE_NOOP("deviceitem_name", "Music"),         QT_TRANSLATE_NOOP("deviceitem_name", "Movies"),
        QT_TRANSLATE_NOOP("deviceitem_name", "TV Shows"),      QT_TRANSLATE_NOOP("deviceitem_name", "Podcasts"),
        QT_TRANSLATE_NOOP("deviceitem_name", "iTunes U"),      QT_TRANSLATE_NOOP("deviceitem_name", "Ringtones"),
        QT_TRANSLATE_NOOP("deviceitem_name", "Books"),         QT_TRANSLATE_NOOP("deviceitem_name", "Voice Memos"),
        QT_TRANSLATE_NOOP("deviceitem_name", "Photo Library"), QT_TRANSLATE_NOOP("deviceitem_name", "Camera Roll"),
        QT_TRANSLATE_NOOP("deviceitem_name", "Camera Shots"),  QT_TRANSLATE_NOOP("deviceitem_name", "Messages"),
        QT_TRANSLATE_NOOP("deviceitem_name", "Contacts"),      QT_TRANSLATE_NOOP("deviceitem_name", "Call List"),
};

} // namespace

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
    // The product has to allow editing as well as the list itself. The null test stands first
    // because the last test goes through the handle.
    return m_pHandle && DeviceNodeHooks::instance().supportsPlaylistEditing() && m_pHandle->canRename();
}

bool DevicePlaylist::canDelete() const { return m_pHandle && m_pHandle->canDelete(); }

// Without a handle this is false, yet canRename and canDelete refuse as well, so false here alone
// does not mean that the list may be changed.
bool DevicePlaylist::isReadOnly() const { return m_pHandle && m_pHandle->isReadOnly(); }

qint64 DevicePlaylist::id() const { return m_pHandle ? m_pHandle->id() : 0; }

IIPodPlaylist* DevicePlaylist::handle() const { return m_pHandle; }
