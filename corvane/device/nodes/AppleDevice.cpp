#include "device/nodes/AppleDevice.h"

#include "device/codes/DeviceModelCodes.h"
#include "device/log/LogHelper.h"
#include "device/log/Logging.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AllTrackPlaylist.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/PhotoPlaylist.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/WideText.h"

#include <QCoreApplication>

#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/IPodBase.h>
#include <transfer/TransferTypes.h>

#include <memory>
#include <vector>

namespace {

// The library handle behind a device list node; null for other lists.
IIPodPlaylist* handleOf(AbstractPlaylist* playlist)
{
    if (auto* media = qobject_cast<MediaPlaylist*>(playlist))
        return media->handle();
    if (auto* photo = qobject_cast<PhotoPlaylist*>(playlist))
        return photo->handle();
    return nullptr;
}

std::vector<wchar_t> wideCopy(const QString& text)
{
    std::vector<wchar_t> buffer(size_t(text.size()) * 2 + 1, 0);
    const int length = text.toWCharArray(buffer.data());
    buffer.resize(size_t(length) + 1);
    buffer[size_t(length)] = 0;
    return buffer;
}

} // namespace

AppleDevice::AppleDevice(IIPod* device, MediaTrackModel* mediaModel, PhotoTrackModel* photoModel, QObject* parent)
    : AbstractDevice(parent)
    , m_pIPod(device)
    , m_pMediaModel(mediaModel)
    , m_pPhotoModel(photoModel)
{
    readNameAndPlaylists();
}

AppleDevice::~AppleDevice() { clearPlaylists(); }

int AppleDevice::itemType() const { return ConnectedDevice; }

QString AppleDevice::iconPathForModel(int modelCode) { return DeviceModelCodes::iconFor(modelCode); }

QString AppleDevice::iconPath() const { return iconPathForModel(m_pIPod ? m_pIPod->modelCode() : 0); }

QList<AbstractPlaylist*> AppleDevice::playlists() const { return m_playlists; }

bool AppleDevice::deletePlaylist(AbstractPlaylist* playlist, bool withItems)
{
    const std::function<bool()> call = deletePlaylistCall(playlist, withItems);
    return call && call();
}

bool AppleDevice::renamePlaylist(AbstractPlaylist* playlist, const QString& name)
{
    qCDebug(lcCorvaneDevice) << "rename task started:" << logSafe(name);
    const bool renamed = DeviceNodeHooks::instance().renamePlaylistInThread(this, playlist, name);
    // The runner waits in an event loop of its own, so this node may be gone by now:
    // nothing of it is touched any more.
    qCDebug(lcCorvaneDevice) << "rename task ended:" << (renamed ? "renamed" : "not renamed");
    return renamed;
}

std::function<bool()> AppleDevice::renameTask(AbstractPlaylist* playlist, const QString& name) const
{
    if (!m_pIPod || !playlist)
        return {};
    const int type = playlist->itemType();
    if (type != UserPlaylist && type != PhotoAlbum)
        return {};
    IIPodPlaylist* handle = handleOf(playlist);
    if (!handle)
        return {};
    IIPod* device = m_pIPod;
    return [device, handle, wide = wideCopy(name)]() mutable {
        return device->renamePlaylist(handle, wide.data(), 0) == 0;
    };
}

bool AppleDevice::renamePlaylistOnDevice(AbstractPlaylist* playlist, const QString& name)
{
    const std::function<bool()> task = renameTask(playlist, name);
    return task && task();
}

QString AppleDevice::newPlaylistName(int type) const
{
    QString base;
    int kind = 0;
    if (type == UserPlaylist) {
        base = QCoreApplication::translate("AppleDevice", "New Playlist");
        kind = PlaylistKindUser;
    } else if (type == PhotoAlbum) {
        base = QCoreApplication::translate("AppleDevice", "New Album");
        kind = PlaylistKindPhotoAlbum;
    } else {
        return QString();
    }
    QString name = base;
    for (int n = 1; deviceHasPlaylistNamed(kind, name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

AbstractPlaylist* AppleDevice::createPlaylist(int type)
{
    if ((type != UserPlaylist && type != PhotoAlbum) || !m_pIPod)
        return nullptr;
    const int kind = type == UserPlaylist ? PlaylistKindUser : PlaylistKindPhotoAlbum;
    const std::vector<wchar_t> wide = wideCopy(newPlaylistName(type));

    IIPodPlaylist* handle = nullptr;
    AbstractPlaylist* created = nullptr;
    if (m_pIPod->createPlaylist(wide.data(), &handle, kind, 0) == 0 && handle) {
        writeLog(QStringLiteral(" re createPlaylist"));
        if (kind == PlaylistKindUser)
            created = new MediaPlaylist(this, m_pMediaModel, handle, 0);
        else
            created = new PhotoPlaylist(this, m_pPhotoModel, handle);
        m_playlists.append(created);
    } else {
        updatePlaylists();
    }
    writeLog(QStringLiteral(" re createPlaylist end"));
    return created;
}

std::function<qint64()> AppleDevice::createPlaylistCall(int type, const QList<AbstractTrack*>& items) const
{
    if ((type != UserPlaylist && type != PhotoAlbum) || !m_pIPod)
        return {};
    const int kind = type == UserPlaylist ? PlaylistKindUser : PlaylistKindPhotoAlbum;
    IIPod* device = m_pIPod;
    const auto name = std::make_shared<std::vector<wchar_t>>(wideCopy(newPlaylistName(type)));
    if (items.isEmpty()) {
        return [device, kind, name]() -> qint64 {
            IIPodPlaylist* handle = nullptr;
            if (device->createPlaylist(name->data(), &handle, kind, 0) != 0 || !handle)
                return -1;
            return handle->id();
        };
    }
    // The library objects of the items are read here, on the GUI thread; the list of
    // them lives as long as the call.
    const std::shared_ptr<ObjectNode> nodes(
            type == UserPlaylist ? trackNodesFromList(items) : photoNodesFromList(items), freeObjectNodes);
    return [device, kind, name, nodes]() -> qint64 {
        IIPodPlaylist* handle = nullptr;
        if (device->createPlaylistAndPutTracks(name->data(), nodes.get(), &handle, kind) != 0 || !handle)
            return -1;
        return handle->id();
    };
}

std::function<bool()> AppleDevice::deletePlaylistCall(AbstractPlaylist* playlist, bool withItems) const
{
    if (!m_pIPod || !playlist)
        return {};
    const int type = playlist->itemType();
    if (type != ReadOnlyPlaylist && type != UserPlaylist && type != PhotoAlbum)
        return {};
    IIPodPlaylist* handle = handleOf(playlist);
    if (!handle)
        return {};
    IIPod* device = m_pIPod;
    return [device, handle, withItems] { return device->deletePlaylist(handle, withItems) == 0; };
}

void AppleDevice::reload()
{
    readNameAndPlaylists();
    m_smsLoadCount = 0;
}

QList<int> AppleDevice::playlistTypes()
{
    QList<int> types;
    for (AbstractPlaylist* playlist : std::as_const(m_playlists)) {
        const int type = playlist->itemType();
        if (type == PhotoAlbum && playlist->isReadOnly())
            continue;
        const bool keptWhenEmpty = type == Messages || type == Contacts || type == CallList;
        if (!keptWhenEmpty && playlist->tracks(false).isEmpty())
            continue;
        types.append(type);
    }
    return types;
}

bool AppleDevice::supportsRingtones() const { return m_pIPod && m_pIPod->supportsRingtones(); }

bool AppleDevice::reloadsAfterAlbumEdit() const { return m_pIPod && m_pIPod->reloadsAfterAlbumEdit(); }

double AppleDevice::freeSpace() const { return m_pIPod ? m_pIPod->freeSpace() : -1.0; }

void AppleDevice::removePlaylist(AbstractPlaylist* playlist)
{
    if (!playlist)
        return;
    // The list goes with the rebuild, so whoever shows it lets go of it first.
    emit playlistsAboutToBeRebuilt();
    m_playlists.removeAll(playlist);
    delete playlist;
    updatePlaylists();
}

AbstractPlaylist* AppleDevice::createPlaylistAndPutTracks(int type, const QList<AbstractTrack*>& items)
{
    if ((type != UserPlaylist && type != PhotoAlbum) || !m_pIPod)
        return nullptr;
    const std::vector<wchar_t> wide = wideCopy(newPlaylistName(type));
    IIPodPlaylist* handle = nullptr;
    AbstractPlaylist* created = nullptr;

    if (type == UserPlaylist) {
        ObjectNode* nodes = trackNodesFromList(items);
        if (m_pIPod->createPlaylistAndPutTracks(wide.data(), nodes, &handle, PlaylistKindUser) == 0 && handle) {
            writeLog(QStringLiteral(" re CreatePlaylistAndPutTracks"));
            created = new MediaPlaylist(this, m_pMediaModel, handle, 0);
            m_playlists.append(created);
        } else {
            updatePlaylists();
        }
        writeLog(QStringLiteral(" re CreatePlaylistAndPutTracks end"));
        freeObjectNodes(nodes);
    } else {
        ObjectNode* nodes = photoNodesFromList(items);
        if (m_pIPod->createPlaylistAndPutTracks(wide.data(), nodes, &handle, PlaylistKindPhotoAlbum) == 0 && handle) {
            created = new PhotoPlaylist(this, m_pPhotoModel, handle);
            m_playlists.append(created);
        }
        freeObjectNodes(nodes);
    }
    return created;
}

int AppleDevice::needConvert(const char* utf8Path) { return needConvertOn(m_pIPod, utf8Path); }

int AppleDevice::isValidProfile(const void* profile) { return isValidProfileOn(m_pIPod, profile); }

int AppleDevice::needConvertOn(IIPod* device, const char* utf8Path)
{
    if (!utf8Path)
        return 1;
    switch (isneedconvert(utf8Path, device)) {
    case 0: return 0;
    case 1: return -1;
    case 19: return 2;
    default: return 1;
    }
}

int AppleDevice::isValidProfileOn(IIPod* device, const void* profile)
{
    if (!profile)
        return 1;
    return ::isValidProfile(profile, device);
}

void AppleDevice::readNameAndPlaylists()
{
    if (IIPod* device = m_pIPod)
        setName(readWideText<1024>([device](wchar_t* b, int n) { return device->deviceName(b, n); }));
    updatePlaylists();
}

void AppleDevice::appendPlaylistsFor(IIPodPlaylist* handle)
{
    DeviceNodeHooks& hooks = DeviceNodeHooks::instance();
    const int kind = handle->kind();
    if (kind == PlaylistKindPhotoAlbum || kind == PlaylistKindCameraRoll || kind == PlaylistKindCameraRollPhotos) {
        m_playlists.append(new PhotoPlaylist(this, m_pPhotoModel, handle));
        return;
    }
    AbstractTrackModel* model = m_pMediaModel;
    if (kind == PlaylistKindBooks && hooks.productType() == ProductTypes::Books) {
        m_playlists.append(new MediaPlaylist(this, model, handle, 1));
        m_playlists.append(new MediaPlaylist(this, model, handle, 2));
        return;
    }
    m_playlists.append(new MediaPlaylist(this, model, handle, 0));
}

void AppleDevice::updatePlaylists()
{
    writeLog(QStringLiteral(" re updatePlaylists"));
    emit playlistsAboutToBeRebuilt();
    clearPlaylists();
    m_playlists.append(new AllTrackPlaylist(this, m_pMediaModel));
    if (m_pIPod) {
        for (ObjectNode* node = m_pIPod->playlists(); node; node = node->next) {
            if (auto* handle = static_cast<IIPodPlaylist*>(node->object))
                appendPlaylistsFor(handle);
        }
    }
    emit playlistsRebuilt();
}

void AppleDevice::clearPlaylists()
{
    const QList<AbstractPlaylist*> old = m_playlists;
    m_playlists.clear();
    qDeleteAll(old);
}

bool AppleDevice::deviceHasPlaylistNamed(int kind, const QString& name) const
{
    if (!m_pIPod)
        return false;
    for (ObjectNode* node = m_pIPod->playlists(); node; node = node->next) {
        auto* handle = static_cast<IIPodPlaylist*>(node->object);
        if (!handle || handle->kind() != kind)
            continue;
        const QString listName = readWideText<1024>([handle](wchar_t* b, int n) { return handle->name(b, n); });
        if (listName == name)
            return true;
    }
    return false;
}

bool AppleDevice::hasIPod(IIPod* device) const { return m_pIPod == device; }

IIPod* AppleDevice::iPod() const { return m_pIPod; }

QString AppleDevice::deviceInfo(int key)
{
    if (key < 4 || key > 9)
        return QString();
    const auto cached = m_deviceInfo.constFind(key);
    if (cached != m_deviceInfo.constEnd())
        return *cached;
    IIPod* device = m_pIPod;
    if (!device)
        return QString();
    QString text;
    switch (key) {
    case 4: text = readWideText<260>([device](wchar_t* b, int n) { return device->deviceName(b, n); }); break;
    case 5: text = readWideText<260>([device](wchar_t* b, int n) { return device->deviceInfo(0, b, n); }); break;
    case 6: text = readWideText<260>([device](wchar_t* b, int n) { return device->osVersion(b, n); }); break;
    case 7: text = readWideText<260>([device](wchar_t* b, int n) { return device->deviceInfo(1, b, n); }); break;
    case 8: text = readWideText<260>([device](wchar_t* b, int n) { return device->deviceInfo(2, b, n); }); break;
    case 9: text = readWideText<260>([device](wchar_t* b, int n) { return device->deviceInfo(3, b, n); }); break;
    }
    m_deviceInfo.insert(key, text);
    return text;
}

void AppleDevice::setVersionLimits(int input, int doctor)
{
    m_inputLimit = input;
    m_doctorLimit = doctor;
}

int AppleDevice::inputLimit() const { return m_inputLimit; }

void AppleDevice::setStoreStatus(const DeviceDBStatus_st& status) { m_storeStatus = status; }

DeviceDBStatus_st AppleDevice::storeStatus() const { return m_storeStatus; }

int AppleDevice::doctorLimit() const { return m_doctorLimit; }

int AppleDevice::markSmsLoaded() { return m_smsLoadCount++; }
