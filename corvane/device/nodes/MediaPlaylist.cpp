/*
 * Presents one list of the device library as a tree row and sends changes of its name and tracks
 * back to the device. The split value narrows a row to ePub or PDF tracks; the title's count and
 * loadTracks use the same filter, so they agree. Track changes go through trackListsCall, which
 * turns the Qt lists into node chains and binds them to a library call that the commit methods run
 * at once.
 */
#include "device/nodes/MediaPlaylist.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/MediaTrackCamera.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/TrackTextPool.h"
#include "device/utils/SharedUtils.h"

#include <QCoreApplication>
#include <QPointer>

#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/ITrackMetadata.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

namespace {

// The media kind a split list keeps: ePub, PDF, or 0 for everything.
TransferMediaKind splitKind(int split)
{
    return split == 1 ? MediaKindEPub : (split == 2 ? MediaKindPdf : MediaKindNone);
}

} // namespace

MediaPlaylist::MediaPlaylist(AppleDevice* device, AbstractTrackModel* trackModel, IIPodPlaylist* handle, int split)
    : DevicePlaylist(device, trackModel, handle)
    , m_split(split)
{
    // The base constructor has already stored the handle's name; a split row replaces it, so that
    // two rows over one handle can be told apart.
    if (split == 1)
        m_name = QCoreApplication::translate("MediaPlaylist", "ePub");
    else if (split == 2)
        m_name = QCoreApplication::translate("MediaPlaylist", "PDF");
}

MediaPlaylist::~MediaPlaylist() = default;

int MediaPlaylist::itemTypeForKind(int kind, bool readOnly)
{
    switch (kind) {
    case PlaylistKindMusic: return Music;
    case PlaylistKindMovies: return Movies;
    case PlaylistKindPhotoAlbum: return PhotoAlbum;
    case PlaylistKindRingtones: return Ringtones;
    case PlaylistKindITunesU: return ITunesU;
    case PlaylistKindBooks: return Books;
    case PlaylistKindPodcasts: return Podcasts;
    case PlaylistKindTVShows: return TVShows;
    case PlaylistKindCameraRoll: return CameraRoll;
    case PlaylistKindCameraShots: return CameraShots;
    case PlaylistKindVoiceMemos: return VoiceRecordings;
    case PlaylistKindBooks2: return Books;
    case PlaylistKindMessages: return Messages;
    case PlaylistKindContacts: return Contacts;
    case PlaylistKindCallList: return CallList;
    // The read-only flag matters for this kind alone, which is why itemType asks the handle for it
    // only then.
    case PlaylistKindUser: return readOnly ? ReadOnlyPlaylist : UserPlaylist;
    case PlaylistKindCameraRollPhotos: return CameraRollPhotos;
    case PlaylistKindContactEntries: return ContactEntries;
    default: return NoItem;
    }
}

int MediaPlaylist::itemType() const
{
    if (!m_pHandle)
        return NoItem;
    const int kind = m_pHandle->kind();
    return itemTypeForKind(kind, kind == PlaylistKindUser && m_pHandle->isReadOnly());
}

bool MediaPlaylist::setName(const QString& name)
{
    if (name == m_name)
        return true;
    // Only a user list can be renamed, and not to a name another one has. The unchanged name was
    // answered before this, so it never gets as far as the search.
    if (!m_pDevice || itemType() != UserPlaylist || m_pDevice->hasPlaylistNamed(name, UserPlaylist))
        return false;
    // The rename waits in an event loop of its own, in which the device may leave
    // and take this list with it.
    QPointer<MediaPlaylist> self(this);
    const bool renamed = m_pDevice->renamePlaylist(this, name);
    // self is tested before any member is used: once the list is deleted, even a successful rename
    // must not store the name.
    if (!self || !renamed)
        return false;
    AbstractDeviceItemData::setName(name);
    return true;
}

QString MediaPlaylist::displayName() const
{
    const int type = itemType();
    QString text = m_name;
    // A user's own names stay as typed, so a user list called "Music" reads the same in every
    // language, while the standard list of that name is translated.
    if (type != ReadOnlyPlaylist && type != UserPlaylist)
        text = QCoreApplication::translate("deviceitem_name", m_name.toUtf8().constData());
    if (type == Messages || type == Contacts || type == CallList || type == ContactEntries)
        return text;

    int count = 0;
    if (m_pHandle) {
        // The library's own count covers all kinds, so a split row counts by walking the chain: of
        // five tracks with two PDFs, the PDF row ends in "(2)".
        if (m_split == 0) {
            count = m_pHandle->itemCount();
        } else {
            const TransferMediaKind wanted = splitKind(m_split);
            for (ObjectNode* node = m_pHandle->tracks(); node; node = node->next) {
                auto* track = static_cast<ITrackMetadata*>(node->object);
                if (track && track->mediaKind() == wanted)
                    ++count;
            }
        }
    }
    return text + QStringLiteral(" (%1)").arg(count);
}

// Tracks are appended to whatever m_tracks holds, so a caller that loads again has to empty it
// first or each track is listed twice.
void MediaPlaylist::loadTracks()
{
    if (!m_pHandle)
        return;
    // Camera items hang in a chain of their own and are of another type, so this case must return
    // before the metadata loop.
    if (itemType() == CameraShots) {
        for (ObjectNode* node = m_pHandle->cameraItems(); node; node = node->next) {
            if (auto* item = static_cast<IIPodCameraItem*>(node->object))
                m_tracks.append(new MediaTrackCamera(this, item, nullptr));
        }
        return;
    }
    const TransferMediaKind wanted = splitKind(m_split);
    ObjectNode* const first = m_pHandle->tracks();
    // Space is reserved only for an unfiltered load, where the chain's length is a fair estimate
    // of the tracks to come.
    if (wanted == MediaKindNone)
        m_tracks.reserve(m_tracks.size() + objectNodeCount(first));
    // The pool ends with this call, so a track may use it while being constructed but must not
    // keep the pointer.
    TrackTextPool pool;
    for (ObjectNode* node = first; node; node = node->next) {
        auto* track = static_cast<ITrackMetadata*>(node->object);
        if (!track || (wanted != MediaKindNone && track->mediaKind() != wanted))
            continue;
        m_tracks.append(new MediaTrackMeta(this, track, nullptr, &pool));
    }
}

void MediaPlaylist::fillTaskItem(tasklist_st* node)
{
    if (!node || !node->item)
        return;
    node->item->device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    node->item->playlistId = id();
}

bool MediaPlaylist::commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets)
{
    const std::function<bool()> call = trackListsCall(tracks, targets, false);
    // With no device the function is empty and tests false, so it is not invoked and the commit
    // fails.
    return call && call();
}

bool MediaPlaylist::commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks,
                                             const QList<AbstractPlaylist*>& targets)
{
    const std::function<bool()> call = trackListsCall(tracks, targets, true);
    return call && call();
}

std::function<bool()> MediaPlaylist::trackListsCall(const QList<AbstractTrack*>& tracks,
                                                    const QList<AbstractPlaylist*>& targets, bool move) const
{
    IIPod* device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    if (!device)
        return {};
    IIPodPlaylist* from = m_pHandle;
    // The call captures the library pointers and not this, so it does not need the node to be
    // alive when it runs; the library objects still have to be.
    return deferWithObjectNodes(trackNodesFromList(tracks), handleNodesFromList(targets),
                                [device, from, move](ObjectNode* items, ObjectNode* lists) {
                                    // A move also names the list the tracks come from. Both
                                    // library calls report success as 0.
                                    if (move)
                                        return device->updatePlaylistTracks(items, from, lists) == 0;
                                    return device->updateTracks(items, lists, 0) == 0;
                                });
}

int MediaPlaylist::split() const { return m_split; }

ObjectNode* MediaPlaylist::handleNodesFromList(const QList<AbstractPlaylist*>& playlists)
{
    ObjectNode* head = nullptr;
    ObjectNode** tail = &head;
    for (AbstractPlaylist* playlist : playlists) {
        auto* list = qobject_cast<DevicePlaylist*>(playlist);
        IIPodPlaylist* handle = list ? list->handle() : nullptr;
        // Lists that are no DevicePlaylist or lack a handle are skipped: A, one without a handle,
        // and B give the chain A, B. The result is null when none is left.
        if (!handle)
            continue;
        ObjectNode* node = appendObjectNode(tail);
        if (!node)
            break;
        node->object = handle;
        // tail is the link to fill next, first head and then the last node's next, which keeps the
        // order without walking the chain.
        tail = &node->next;
    }
    return head;
}
