/*
 * Owns the tracks of one list, loads them on demand, and connects the list to its device and to
 * the model that displays it. Loading goes through tracks(), which empties the list and lets the
 * subclass fill it again. Deleting builds a linked chain of tasks, has the hooks run it, and
 * judges success by the status left in each task. Check states pass from the model's rows to the
 * device, which remembers them between loads.
 */
#include "device/nodes/AbstractPlaylist.h"

#include "device/log/Logging.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/utils/SharedUtils.h"

#include <OvResourceMgr.h>

#include "device/models/AbstractTrackModel.h"

#include <QPixmap>

#include <transfer/TransferTask.h>

namespace {

// True when every item of the list ended as done; an empty list did nothing wrong.
bool allTasksDone(const tasklist_st* head)
{
    // A node without an item counts as not done, as there is no status to prove otherwise.
    for (const tasklist_st* node = head; node; node = node->next) {
        if (!node->item || node->item->status != ItemDone)
            return false;
    }
    return true;
}

} // namespace

// The device becomes the QObject parent, so the list is deleted with it at the latest; the track
// model is only pointed to.
AbstractPlaylist::AbstractPlaylist(AbstractDevice* device, AbstractTrackModel* trackModel)
    : AbstractDeviceItemData(device)
    , m_pDevice(device)
    , m_pTrackModel(trackModel)
{
}

AbstractPlaylist::~AbstractPlaylist()
{
    qDeleteAll(m_tracks);
    m_tracks.clear();
}

QString AbstractPlaylist::iconPath() const
{
    switch (itemType()) {
    case AllTracks: return QStringLiteral("/all_ico.png");
    case Podcasts: return QStringLiteral("/podcasts_ico.png");
    case Music: return QStringLiteral("/music_ico.png");
    case ITunesU: return QStringLiteral("/itunes_ico.png");
    case Movies: return QStringLiteral("/movie_ico.png");
    case Books: return QStringLiteral("/ibook_ico.png");
    case TVShows: return QStringLiteral("/tv_shows_ico.png");
    case Ringtones: return QStringLiteral("/ringtone_ico.png");
    case ReadOnlyPlaylist: return QStringLiteral("/other ico.png");
    case UserPlaylist: return QStringLiteral("/other_ico.png");
    case CameraRoll:
    case CameraRollPhotos: return QStringLiteral("/camera_roll_ico.png");
    case PhotoAlbum: return QStringLiteral("/picture_ico.png");
    case CameraShots: return QStringLiteral("/camera_shot_ico.png");
    case VoiceRecordings: return QStringLiteral("/record_ico.png");
    case Messages:
    case BackupMessages: return QStringLiteral("/SMS_ico.png");
    case Contacts:
    case BackupContacts:
    case ContactEntries: return QStringLiteral("/Contacts_ico.png");
    case CallList:
    case BackupCallList: return QStringLiteral("/call_list_ico.png");
    default: return QString();
    }
}

QIcon AbstractPlaylist::icon() const
{
    // The side follows the screen zoom: at a factor of 1.5 the icon is scaled to fit 48 by 48
    // pixels.
    const int side = int(32 * OvResourceMgr::getZoomDPI());
    QPixmap picture(iconFilePath(iconPath()));
    if (picture.isNull())
        return QIcon();
    return QIcon(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation));
}

// An empty list counts as not loaded, so a list with no tracks is read again on every call. A
// reload deletes the old track objects, so pointers from an earlier call dangle; PhotoTrackModel
// therefore stops its thread before it asks for one. The reference returned is the list's own
// storage, not a copy.
QList<AbstractTrack*>& AbstractPlaylist::tracks(bool reload)
{
    if (!reload && !m_tracks.isEmpty())
        return m_tracks;
    clear();
    loadTracks();
    return m_tracks;
}

void AbstractPlaylist::clear()
{
    // Taken out first, so that nothing reaches a half-deleted list.
    const QList<AbstractTrack*> old = m_tracks;
    m_tracks.clear();
    qDeleteAll(old);
}

bool AbstractPlaylist::deleteTracks(const QList<AbstractTrack*>& tracks, QWidget* parent)
{
    if (!m_pDevice || m_pDevice->itemType() != ConnectedDevice)
        return false;

    tasklist_st* head = nullptr;
    // Points at the link where the next task belongs: first head, then the last node's next. A
    // track that yields no task leaves it in place, so the chain has no gap.
    tasklist_st** tail = &head;
    for (AbstractTrack* track : tracks) {
        if (!track)
            continue;
        tasklist_st* node = track->createDeleteTask(tail);
        if (!node)
            continue;
        // Lets a subclass complete the task before it runs; the base version adds nothing.
        fillTaskItem(node);
        tail = &node->next;
    }

    // The runner serves events, in which this list may go with its device: nothing of it
    // is read after the run.
    const QString listName = logSafe(name());
    qCDebug(lcCorvaneDevice) << "delete task list started:" << listName;
    DeviceNodeHooks::instance().runTaskList(head, parent);
    // The caller reloads the list as if the files were gone, so only a run in which
    // every task finished counts as success.
    const bool done = allTasksDone(head);
    qCDebug(lcCorvaneDevice) << "delete task list ended:" << listName << (done ? "all done" : "not all done");
    // The chain is freed only now because allTasksDone still reads the statuses from it.
    freeTaskList(head);
    return done;
}

bool AbstractPlaylist::commitPlaylistTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&)
{
    return false;
}

// Empty here, meaning the list offers no such call; the caller has to check before running it.
std::function<bool()> AbstractPlaylist::trackListsCall(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&,
                                                       bool) const
{
    return {};
}

void AbstractPlaylist::fillTaskItem(tasklist_st*) {}

AbstractDevice* AbstractPlaylist::device() const { return m_pDevice; }

AbstractTrackModel* AbstractPlaylist::trackModel() const { return m_pTrackModel; }

// Hands the list to its model, which asks back for the tracks; PhotoTrackModel does so with a
// forced reload. Without a model nothing is loaded.
void AbstractPlaylist::loadIntoModel()
{
    if (m_pTrackModel)
        m_pTrackModel->load(this);
}

// Returns the number of rows walked, 0 without a model. Rows are counted even when there is no
// device to store their state, and a row without a track is passed over by saveCheckState itself.
int AbstractPlaylist::saveCheckStates()
{
    if (!m_pTrackModel)
        return 0;
    int row = 0;
    // The model may change while the device stores states, so its size is read again.
    for (; row < m_pTrackModel->rowCount(); ++row) {
        if (m_pDevice)
            m_pDevice->saveCheckState(m_pTrackModel->trackAt(row));
    }
    return row;
}
