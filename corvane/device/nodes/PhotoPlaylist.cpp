#include "device/nodes/PhotoPlaylist.h"

#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/PhotoTrack.h"
#include "device/utils/SharedUtils.h"

#include <QCoreApplication>
#include <QPointer>

#include <transfer/IIPod.h>
#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

PhotoPlaylist::PhotoPlaylist(AppleDevice* device, PhotoTrackModel* photoModel, IIPodPlaylist* handle)
    : DevicePlaylist(device, photoModel, handle)
    , m_pPhotoModel(photoModel)
{
}

PhotoPlaylist::~PhotoPlaylist() = default;

int PhotoPlaylist::itemTypeForKind(int kind)
{
    switch (kind) {
    case PlaylistKindPhotoAlbum: return PhotoAlbum;
    case PlaylistKindCameraRollPhotos: return CameraRollPhotos;
    case PlaylistKindCameraRoll: return CameraRoll;
    default: return NoItem;
    }
}

int PhotoPlaylist::itemType() const { return m_pHandle ? itemTypeForKind(m_pHandle->kind()) : NoItem; }

bool PhotoPlaylist::setName(const QString& name)
{
    if (name == m_name)
        return true;
    if (!m_pDevice || m_pDevice->hasPlaylistNamed(name, PhotoAlbum))
        return false;
    // The thumbnail loader reads this album's photos; it must not run while the album changes.
    DeviceNodeHooks::instance().stopPhotoPreview(m_pPhotoModel);
    if (itemType() != PhotoAlbum)
        return false;
    // The rename waits in an event loop of its own, in which the device may leave
    // and take this album with it.
    QPointer<PhotoPlaylist> self(this);
    const bool renamed = m_pDevice->renamePlaylist(this, name);
    if (!self || !renamed)
        return false;
    for (AbstractTrack* track : std::as_const(m_tracks)) {
        if (auto* photo = qobject_cast<PhotoTrack*>(track))
            photo->setAlbumName(name);
    }
    AbstractDeviceItemData::setName(name);
    return true;
}

QString PhotoPlaylist::displayName() const
{
    QString text = m_name;
    if (itemType() != PhotoAlbum)
        text = QCoreApplication::translate("deviceitem_name", m_name.toUtf8().constData());
    const int count = m_pHandle ? m_pHandle->itemCount() : 0;
    return text + QStringLiteral(" (%1)").arg(count);
}

namespace {

// Tracks for the library objects of a node list (photos or camera items), sorted by
// their order key; among equal keys the list's own order stays.
template <typename Object>
void appendByOrderKey(PhotoPlaylist* owner, ObjectNode* nodes, bool newestFirst, QList<AbstractTrack*>& tracks)
{
    std::vector<std::pair<long long, PhotoTrack*>> keyed;
    for (ObjectNode* node = nodes; node; node = node->next) {
        if (auto* object = static_cast<Object*>(node->object))
            keyed.emplace_back(object->orderKey(), new PhotoTrack(owner, object, nullptr));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [newestFirst](const auto& a, const auto& b) {
        return newestFirst ? a.first > b.first : a.first < b.first;
    });
    for (const auto& entry : keyed)
        tracks.append(entry.second);
}

} // namespace

void PhotoPlaylist::loadTracks()
{
    if (!m_pHandle)
        return;
    const int type = itemType();
    // Photos newest first; camera items in the order they were taken.
    if (type == PhotoAlbum || type == CameraRollPhotos)
        appendByOrderKey<IIPodPhoto>(this, m_pHandle->photos(), true, m_tracks);
    else if (type == CameraRoll)
        appendByOrderKey<IIPodCameraItem>(this, m_pHandle->cameraItems(), false, m_tracks);
}

void PhotoPlaylist::fillTaskItem(tasklist_st* node)
{
    if (!node || !node->item)
        return;
    node->item->device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    std::free(node->item->albumName);
    node->item->albumName = strdup(m_name.toUtf8().constData());
}

bool PhotoPlaylist::commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets)
{
    const std::function<bool()> call = trackListsCall(tracks, targets, false);
    return call && call();
}

bool PhotoPlaylist::commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks,
                                             const QList<AbstractPlaylist*>& targets)
{
    const std::function<bool()> call = trackListsCall(tracks, targets, true);
    return call && call();
}

std::function<bool()> PhotoPlaylist::trackListsCall(const QList<AbstractTrack*>& tracks,
                                                    const QList<AbstractPlaylist*>& targets, bool move) const
{
    IIPod* device = m_pAppleDevice ? m_pAppleDevice->iPod() : nullptr;
    if (!device || itemType() != PhotoAlbum)
        return {};
    IIPodPlaylist* from = m_pHandle;
    return deferWithObjectNodes(photoNodesFromList(tracks), MediaPlaylist::handleNodesFromList(targets),
                                [device, from, move](ObjectNode* photos, ObjectNode* albums) {
                                    if (move)
                                        return device->updateAlbumPhotos(photos, from, albums) == 0;
                                    return device->updatePhotos(photos, albums, 0) == 0;
                                });
}

PhotoTrackModel* PhotoPlaylist::photoModel() const { return m_pPhotoModel; }
