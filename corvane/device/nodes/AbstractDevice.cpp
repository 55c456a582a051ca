/*
 * Gives every optional device operation a neutral default, so that a subclass overrides just what
 * its device can do. The rest is shared by all devices: a two-level map of check states, written
 * by saveCheckState and read by savedCheckState, and queries by type and name that walk the
 * subclass's playlists() afresh on each call.
 */
#include "device/nodes/AbstractDevice.h"

#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"

AbstractDevice::AbstractDevice(QObject* parent)
    : AbstractDeviceItemData(parent)
{
}

AbstractDevice::~AbstractDevice() = default;

QString AbstractDevice::iconPath() const { return QString(); }

QIcon AbstractDevice::icon() const { return QIcon(iconFilePath(iconPath())); }

bool AbstractDevice::deletePlaylist(AbstractPlaylist*, bool) { return true; }

bool AbstractDevice::renamePlaylist(AbstractPlaylist*, const QString&) { return true; }

AbstractPlaylist* AbstractDevice::createPlaylist(int) { return nullptr; }

void AbstractDevice::reload() {}

QList<int> AbstractDevice::playlistTypes() { return {}; }

bool AbstractDevice::supportsRingtones() const { return false; }

bool AbstractDevice::reloadsAfterAlbumEdit() const { return false; }

double AbstractDevice::freeSpace() const { return -1.0; }

void AbstractDevice::removePlaylist(AbstractPlaylist*) {}

AbstractPlaylist* AbstractDevice::createPlaylistAndPutTracks(int, const QList<AbstractTrack*>&) { return nullptr; }

int AbstractDevice::needConvert(const char*) { return 0; }

int AbstractDevice::isValidProfile(const void*) { return 1; }

// An empty function means the edit is not available; test it before calling, since calling an
// empty std::function throws.
std::function<qint64()> AbstractDevice::createPlaylistCall(int, const QList<AbstractTrack*>&) const { return {}; }

std::function<bool()> AbstractDevice::deletePlaylistCall(AbstractPlaylist*, bool) const { return {}; }

// The source kind is part of the key, so tracks of two kinds with the same id keep separate
// states. Saving again replaces the earlier state.
int AbstractDevice::saveCheckState(AbstractTrack* track)
{
    if (!track)
        return 0;
    const int state = track->checkState();
    m_checkStates[track->sourceKind()].insert(track->id(), state);
    return state;
}

int AbstractDevice::savedCheckState(AbstractTrack* track) const
{
    if (!track)
        return 2;
    // constFind, unlike operator[], adds no entry for an unknown kind, which also lets this method
    // stay const. A known kind without the id falls back to 2 as well.
    const auto kind = m_checkStates.constFind(track->sourceKind());
    if (kind == m_checkStates.constEnd())
        return 2;
    return kind->value(track->id(), 2);
}

bool AbstractDevice::hasPlaylistNamed(const QString& name, int type) const
{
    const QList<AbstractPlaylist*> lists = playlists();
    for (AbstractPlaylist* playlist : lists) {
        if (playlist && playlist->itemType() == type && playlist->name() == name)
            return true;
    }
    return false;
}

// The result keeps the order of playlists() and skips null entries; the pointers are the device's
// own, not copies.
QList<AbstractPlaylist*> AbstractDevice::playlistsOfType(int type) const
{
    QList<AbstractPlaylist*> result;
    const QList<AbstractPlaylist*> lists = playlists();
    for (AbstractPlaylist* playlist : lists) {
        if (playlist && playlist->itemType() == type)
            result.append(playlist);
    }
    return result;
}

bool AbstractDevice::hasPlaylistOfType(int type) const { return playlistCount(type) > 0; }

int AbstractDevice::playlistCount(int type) const { return int(playlistsOfType(type).size()); }
