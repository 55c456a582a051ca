#include "device/BackupDevice.h"

#include "device/BackupPlaylist.h"
#include "device/SharedUtils.h"

#include <QFileInfo>

BackupDevice::BackupDevice(QObject* parent)
    : AbstractDevice(parent)
{
}

BackupDevice::~BackupDevice()
{
    m_ids.clear();
    m_playlists.clear();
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
