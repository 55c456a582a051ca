/*
 * Builds a track from a local file: loadInfo and reloadInfo both go through readFileInfo, which
 * sets the name, size, tags, duration and media kind in one pass. Artwork is read separately, by
 * opening the file again when a preview is first asked for. Each function that opens a tag handle
 * frees it before returning and copies out what it needs first. Exporting yields a task for iTunes
 * and nothing for other targets, and there is no delete task.
 */
#include "device/nodes/MediaTrackCache.h"

#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"

#include <transfer/TagInfo.h>
#include <transfer/TransferTask.h>

#include <QFileInfo>

namespace {

// The tag text of a handle, or nothing when the file has none.
bool tagText(const char* text, QString& target)
{
    // A missing and an empty tag are treated alike, and the target keeps what it held. This is
    // what lets the file name stand in for a missing title.
    if (!text || !*text)
        return false;
    target = QString::fromUtf8(text);
    return true;
}

} // namespace

// The file is not touched here; the name, size and kind stay at their defaults until loadInfo
// runs. The id is assigned in the body because it is a member of the base class.
MediaTrackCache::MediaTrackCache(AbstractPlaylist* owner, qint64 id, const QString& path, QObject* parent)
    : MediaTrack(owner, parent)
    , m_filePath(path)
{
    m_id = id;
}

MediaTrackCache::~MediaTrackCache() = default;

int MediaTrackCache::sourceKind() const { return LocalCacheFile; }

void MediaTrackCache::loadInfo()
{
    // The flag follows the reading, so isInfoLoaded stays false while the first reading is under
    // way. reloadInfo reads again without touching the flag.
    readFileInfo();
    m_infoLoaded = true;
}

bool MediaTrackCache::isInfoLoaded() const { return m_infoLoaded; }

void MediaTrackCache::reloadInfo() { readFileInfo(); }

void MediaTrackCache::readFileInfo()
{
    // One reading of the file gives its tags and stream facts.
    const QFileInfo file(m_filePath);
    // The file name is set first as a fallback; a title tag replaces it further down.
    m_name = file.fileName();
    m_fileSize = file.size();
    m_duration = 0;
    bool hasVideo = false;
    const QByteArray path = m_filePath.toUtf8();
    // A handle of 0 means the file could not be read for tags. The track then keeps its file name
    // and size, a duration of 0 and the kind derived without video.
    if (const int handle = loadID3Info(path.constData())) {
        tagText(gettitle(handle), m_name);
        tagText(getalbum(handle), m_album);
        tagText(getartist(handle), m_artist);
        tagText(getgenre(handle), m_genre);
        m_duration = qint64(getDuration(handle));
        hasVideo = getaduio_or_video(handle) == 1;
        freeID3Info(handle);
    }
    m_mediaKind = hasVideo ? MediaKindMovie : MediaKindMusic;
    // The stream facts only tell video from audio, so a ringtone is recognised by its suffix.
    if (!hasVideo && file.suffix() == QLatin1String("m4r"))
        m_mediaKind = MediaKindRingtone;
    m_factsRead = true;
}

bool MediaTrackCache::factsRead() const { return m_factsRead; }

QImage MediaTrackCache::fileArtwork(const QString& filePath, TransferMediaKind mediaKind, int* width, int* height)
{
    QImage image;
    int w = 0;
    int h = 0;
    const QByteArray path = filePath.toUtf8();
    if (const int handle = loadID3Info(path.constData())) {
        w = getartworkwidth(handle);
        h = getartworkheight(handle);
        // The pixels belong to the handle: the image is copied before it is freed.
        if (const unsigned char* pixels = getartworkbuf(handle))
            image = artworkFromPixels(mediaKind, pixels, w, h);
        freeID3Info(handle);
    }
    // The size is reported as 0 unless an image was really made, even if the handle gave a width
    // and height.
    if (width)
        *width = image.isNull() ? 0 : w;
    if (height)
        *height = image.isNull() ? 0 : h;
    return image;
}

void MediaTrackCache::loadArtwork()
{
    // The flag spares opening the file again for each preview of the same track.
    if (artworkAsked())
        return;
    int width = 0;
    int height = 0;
    const QImage image = fileArtwork(m_filePath, m_mediaKind, &width, &height);
    setArtwork(image, width, height);
    // Asked once, also when the file has no artwork.
    markArtworkAsked();
}

TrackSelectMsgData* MediaTrackCache::previewDataOf(const QString& filePath, TransferMediaKind mediaKind)
{
    auto* data = new TrackSelectMsgData;
    data->mediaKind = mediaKind;
    // The prefix marks the path as a local file; previewData writes the same form, so both must
    // change together.
    data->path = QLatin1String("ufile:") + filePath;
    data->artwork = fileArtwork(filePath, mediaKind, &data->artworkWidth, &data->artworkHeight);
    return data;
}

TrackSelectMsgData* MediaTrackCache::previewData()
{
    loadArtwork();
    return newPreviewData(m_mediaKind, QLatin1String("ufile:") + m_filePath);
}

QString MediaTrackCache::exportFileName()
{
    const QFileInfo file(m_filePath);
    QString result;
    // A track whose name went empty still exports under its file's name, never as a
    // bare ".suffix".
    appendPathPart(result, name(), file.completeBaseName());
    return result + QLatin1Char('.') + file.suffix();
}

QString MediaTrackCache::filePath() { return m_filePath; }

tasklist_st* MediaTrackCache::createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes)
{
    // Checked before a node is appended, so the caller's list stays as it was for a target other
    // than iTunes.
    if (!toITunes)
        return nullptr;
    tasklist_st* node = appendTaskNode(head);
    if (!node)
        return nullptr;
    node->type = TaskCacheFileToITunes;
    taskitem_st* item = node->item;
    item->name = toWCharDup(name());
    item->cacheFilePath = toWCharDup(m_filePath);
    item->destinationFolder = toWCharDup(targetPath);
    item->cacheTitle = toWCharDup(name());
    item->durationMs = int(m_duration);
    item->cacheDisplayName = toWCharDup(name());
    // readFileInfo sets one of three kinds: a movie becomes 2, a ringtone 6, and music falls
    // through to 4.
    item->iTunesKind = m_mediaKind == MediaKindMovie ? 2 : (m_mediaKind == MediaKindRingtone ? 6 : 4);
    item->cacheFileSize = m_fileSize;
    return node;
}

tasklist_st* MediaTrackCache::createDeleteTask(tasklist_st**) { return nullptr; }

bool MediaTrackCache::isDeviceMediaItem() const { return false; }
