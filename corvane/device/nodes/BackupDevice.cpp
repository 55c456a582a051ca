/*
 * Keeps the list nodes of the backup folders and removes a folder together with its node. Nodes
 * enter through adoptPlaylist and leave through clearPlaylists or deletePlaylist, while the id map
 * stays, so a node made again for the same path finds its id.
 */
#include "device/nodes/BackupDevice.h"

#include "device/nodes/BackupPlaylist.h"
#include "device/utils/SharedUtils.h"

#include <QFileInfo>

#include <utility>

BackupDevice::BackupDevice(QObject* parent)
    : AbstractDevice(parent)
{
}

BackupDevice::~BackupDevice()
{
    clearPlaylists();
    m_ids.clear();
}

void BackupDevice::adoptPlaylist(AbstractPlaylist* playlist)
{
    if (playlist && !m_playlists.contains(playlist))
        m_playlists.append(playlist);
}

void BackupDevice::clearPlaylists()
{
    // The member is emptied before the nodes are deleted, so playlists() never returns a dangling
    // pointer meanwhile.
    const QList<AbstractPlaylist*> old = std::exchange(m_playlists, {});
    qDeleteAll(old);
}

int BackupDevice::itemType() const { return BackupSource; }

QString BackupDevice::displayName() const { return tr("Backup"); }

QList<AbstractPlaylist*> BackupDevice::playlists() const { return m_playlists; }

bool BackupDevice::deletePlaylist(AbstractPlaylist* playlist, bool)
{
    auto* backup = qobject_cast<BackupPlaylist*>(playlist);
    if (!backup)
        return false;
    const QFileInfo folder(backup->folderPath());
    // exists() follows links and is false for one whose target is gone, hence the second test.
    if (folder.exists() || folder.isSymLink())
        removePathRecursively(folder);
    // What is left on disk decides: a folder that is still there keeps its node.
    const QFileInfo after(backup->folderPath());
    if (after.exists() || after.isSymLink())
        return false;
    m_playlists.removeAll(playlist);
    delete playlist;
    return true;
}
