/*
 * Presents a track of the device library: readInfo copies its texts and numbers at construction
 * and on reload, and artwork is fetched once, when a preview first needs it. Export names combine
 * the media kind's folder with tag folders chosen in the preferences. Renaming runs a title task
 * on the device and changes the stored name only after that succeeds. The library track is held by
 * plain pointer and not deleted here, so it has to stay valid while this object uses it.
 */
#include "device/nodes/MediaTrackMeta.h"

#include "device/log/Logging.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/nodes/TrackTextPool.h"
#include "device/settings/PreferenceParams.h"
#include "device/threads/UpdateID3Thread.h"
#include "device/threads/UpdateTitle.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/WideText.h"

#include <QPointer>

#include <transfer/ITrackMetadata.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#include <cstring>
#include <random>

MediaTrackMeta::MediaTrackMeta(AbstractPlaylist* owner, ITrackMetadata* track, QObject* parent, TrackTextPool* pool)
    : MediaTrack(owner, parent)
    , m_pTrack(track)
{
    readInfo(pool);
}

MediaTrackMeta::~MediaTrackMeta() = default;

int MediaTrackMeta::sourceKind() const { return DeviceMediaItem; }

// Passes no pool, so the genre, artist and album read again are strings of this track's own.
void MediaTrackMeta::reloadInfo() { readInfo(nullptr); }

void MediaTrackMeta::readInfo(TrackTextPool* pool)
{
    if (!m_pTrack)
        return;
    ITrackMetadata* track = m_pTrack;
    m_id = track->id();
    m_name = readWideText<500>([track](wchar_t* b, int n) { return track->title(b, n); });
    m_genre = readWideText<500>([track](wchar_t* b, int n) { return track->genre(b, n); });
    m_artist = readWideText<500>([track](wchar_t* b, int n) { return track->artist(b, n); });
    m_album = readWideText<500>([track](wchar_t* b, int n) { return track->album(b, n); });
    // Genre, artist and album repeat across many tracks, so they go through the pool; titles
    // mostly differ and stay out of it.
    if (pool) {
        m_genre = pool->shared(m_genre);
        m_artist = pool->shared(m_artist);
        m_album = pool->shared(m_album);
    }
    m_duration = qint64(track->duration());
    m_fileSize = track->fileSize();
    m_mediaKind = TransferMediaKind(track->mediaKind());

    // Voice memos may come without an id; one made from the object keeps the check
    // state memory working for them.
    if (m_mediaKind == MediaKindVoiceMemo && m_id == 0) {
        // The seed is the library object's address, so a reload of the same object gives the same
        // id. This generator's values start at 1, so the id cannot be 0 again.
        std::minstd_rand generator(std::minstd_rand::result_type(reinterpret_cast<quintptr>(track)));
        m_id = qint64(generator());
    }
}

// The constructor reads them whenever there is a library track.
bool MediaTrackMeta::factsRead() const { return m_pTrack != nullptr; }

void MediaTrackMeta::loadArtwork()
{
    if (artworkAsked() || !m_pTrack)
        return;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    m_pTrack->artwork(&pixels, &width, &height);
    // The image must be made before freeArtwork releases the pixels it is built from.
    const QImage image = pixels ? artworkFromPixels(m_mediaKind, pixels, width, height) : QImage();
    m_pTrack->freeArtwork(pixels);
    setArtwork(image, image.isNull() ? 0 : width, image.isNull() ? 0 : height);
    // Asked once, also when the track has no artwork.
    markArtworkAsked();
}

void MediaTrackMeta::onUpdatePreviewData(TrackSelectMsgData* data)
{
    if (!data)
        return;
    // The asked flag is left alone: if the library was not asked yet, a later loadArtwork still
    // reads from it and replaces this image.
    setArtwork(data->artwork, data->artworkWidth, data->artworkHeight);
}

TrackSelectMsgData* MediaTrackMeta::previewData()
{
    if (!m_pTrack)
        return nullptr;
    ITrackMetadata* track = m_pTrack;
    // Tells a failed path read from an empty text; without a path no preview is made.
    bool havePath = false;
    const QString path = readWideText<1024>([track, &havePath](wchar_t* b, int n) {
        havePath = track->devicePath(b, n);
        return havePath;
    });
    if (!havePath)
        return nullptr;
    const int kind = track->mediaKind();
    // Must come before newPreviewData, which copies whatever artwork the track holds at that
    // moment.
    loadArtwork();

    TrackSelectMsgData* data = newPreviewData(kind, path);
    data->deviceId = deviceId();
    return data;
}

ITrackMetadata* MediaTrackMeta::metadata() const { return m_pTrack; }

QString MediaTrackMeta::exportFileName()
{
    bool subFolders = false;
    QString folder = exportFolderOf(m_mediaKind, &subFolders);
    if (subFolders && currentPreferences.outputRule == 1) {
        // The order of these steps sets the folder levels: genre, then artist, then album. With
        // all three switched on, a song goes below /Music/genre/artist/album; the rule indexes 2,
        // 0 and 1 do not follow that order.
        if (currentPreferences.subFolderRule[2])
            appendPathPart(folder, m_genre, QString());
        if (currentPreferences.subFolderRule[0])
            appendPathPart(folder, m_artist, QString());
        if (currentPreferences.subFolderRule[1])
            appendPathPart(folder, m_album, QString());
    }
    // Stays empty without a library track, and the export name then ends in .Unknown.
    QString extensionSource;
    if (ITrackMetadata* track = m_pTrack)
        extensionSource = readWideText<256>([track](wchar_t* b, int n) { return track->fileName(b, n); });
    return composeExportName(folder, extensionSource);
}

QString MediaTrackMeta::filePath()
{
    if (!m_pTrack)
        return QString();
    ITrackMetadata* track = m_pTrack;
    return readWideText<256>([track](wchar_t* b, int n) { return track->devicePath(b, n); });
}

tasklist_st* MediaTrackMeta::createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes)
{
    return appendExportTask(head, TaskDeviceMediaToComputer, exportKindOf(m_mediaKind), targetPath, toITunes, m_pTrack);
}

bool MediaTrackMeta::setName(const QString& name)
{
    if (name.isEmpty())
        return false;
    // An unchanged name counts as success and starts no device task.
    if (name == m_name)
        return true;
    // The task needs the device's library handle, so a track without an owner, or one whose device
    // is not an AppleDevice, cannot be renamed.
    auto* device = m_pOwner ? qobject_cast<AppleDevice*>(m_pOwner->device()) : nullptr;
    if (!device)
        return false;

    UpdateID3Thread thread(new UpdateTitle(m_pTrack, device->iPod(), name));
    qCDebug(lcCorvaneDevice) << "title task started:" << logSafe(m_name);
    // The runner waits in an event loop of its own, in which the device may leave
    // and take this track with it.
    QPointer<MediaTrackMeta> self(this);
    // The thread object is local, so its result can still be read below even if the track was
    // destroyed during the wait.
    DeviceNodeHooks::instance().runTitleThread(&thread);
    const bool stored = thread.result();
    qCDebug(lcCorvaneDevice) << "title task ended:" << (stored ? "stored" : "not stored");
    // Past the wait no member may be touched before this check. A destroyed track reports false,
    // even if the title was stored.
    if (!self)
        return false;
    if (stored)
        MediaTrack::setName(name);
    return stored;
}

// Books in ePub or PDF form are the exceptions; audio books do count as media items.
bool MediaTrackMeta::isDeviceMediaItem() const { return m_mediaKind != MediaKindEPub && m_mediaKind != MediaKindPdf; }
