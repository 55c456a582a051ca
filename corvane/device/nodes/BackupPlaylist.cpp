/*
 * Makes a list row from a scan record and settles its id through the map of the BackupDevice.
 * Committing, loading and task filling do nothing here.
 */
#include "device/nodes/BackupPlaylist.h"

#include "device/nodes/BackupDevice.h"

#include <atomic>

namespace {
// Ids of backup lists are handed out in order, one per folder and run, so two
// folders never share one.
std::atomic<qint64> s_nextBackupId{1};
} // namespace

BackupPlaylist::BackupPlaylist(QObject* device, const Bkplaylistparams& params)
    : AbstractPlaylist(qobject_cast<AbstractDevice*>(device), nullptr)
    , m_pOwner(device)
    , m_params(params)
{
    // The cast above gives null for a device of another class; the plain QObject then becomes the
    // parent, so the node still has an owner.
    if (!parent())
        setParent(device);
    auto* backup = qobject_cast<BackupDevice*>(device);
    m_pIdMap = backup ? backup->idMap() : nullptr;
    // A known path takes its old id: the first folder gets 1, the second 2, and the first one
    // scanned again gets 1.
    if (m_pIdMap && m_pIdMap->contains(m_params.path)) {
        m_id = m_pIdMap->value(m_params.path);
    } else {
        m_id = s_nextBackupId.fetch_add(1);
        if (m_pIdMap)
            m_pIdMap->insert(m_params.path, m_id);
    }
}

BackupPlaylist::~BackupPlaylist() = default;

int BackupPlaylist::itemType() const { return m_params.type; }

QString BackupPlaylist::displayName() const { return m_params.displayName; }

qint64 BackupPlaylist::id() const { return m_id; }

bool BackupPlaylist::commitTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&) { return false; }

bool BackupPlaylist::commitPlaylistTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&)
{
    return false;
}

void BackupPlaylist::loadTracks() {}

void BackupPlaylist::fillTaskItem(tasklist_st*) {}
