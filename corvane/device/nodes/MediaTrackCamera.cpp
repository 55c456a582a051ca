/*
 * Wraps a camera item of the device library as a track: the constructor copies its facts, while
 * paths and file names are read from the item on request. The item is held by plain pointer and
 * not deleted here, so it must outlive its use by the track. Without an item the track stays
 * empty, its preview is null and its path is empty.
 */
#include "device/nodes/MediaTrackCamera.h"

#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/WideText.h"

#include <QFileInfo>

#include <transfer/IIPodCameraItem.h>
#include <transfer/TransferTask.h>

#include <cstring>

MediaTrackCamera::MediaTrackCamera(MediaPlaylist* owner, IIPodCameraItem* item, QObject* parent)
    : MediaTrack(owner, parent)
    , m_pItem(item)
{
    if (!item)
        return;
    m_id = item->id();
    m_name = readWideText<500>([item](wchar_t* b, int n) { return item->name(b, n); });
    m_duration = item->duration();
    m_fileSize = item->fileSize();
    // Set without asking the item; pictures may pass through exportFileName too, but they carry
    // this kind as well.
    m_mediaKind = MediaKindMovie;
}

// The constructor reads them whenever there is a library item.
bool MediaTrackCamera::factsRead() const { return m_pItem != nullptr; }

MediaTrackCamera::~MediaTrackCamera() = default;

int MediaTrackCamera::sourceKind() const { return CameraItem; }

TrackSelectMsgData* MediaTrackCamera::previewData()
{
    if (!m_pItem)
        return nullptr;
    IIPodCameraItem* item = m_pItem;
    // The flag carries the item's own success report out of the lambda, since the returned text
    // alone could not tell a failed read from an empty path.
    bool havePath = false;
    const QString path = readWideText<1024>([item, &havePath](wchar_t* b, int n) {
        havePath = item->path(b, n);
        return havePath;
    });
    if (!havePath)
        return nullptr;
    TrackSelectMsgData* data = newPreviewData(2, path);
    data->deviceId = deviceId();
    return data;
}

QString MediaTrackCamera::exportFileName()
{
    QString extensionSource;
    if (IIPodCameraItem* item = m_pItem)
        extensionSource = readWideText<256>([item](wchar_t* b, int n) { return item->fileName(b, n); });
    // A name that already ends in its extension gets it twice here: IMG_0004.JPG becomes /Camera
    // Shot/IMG_0004.JPG.JPG. The steps below remove the repetition.
    QString result = composeExportName(QStringLiteral("/Camera Shot"), extensionSource);
    // The camera's names carry their extension already.
    if (result.endsWith(QLatin1String(".mov.mov"), Qt::CaseInsensitive))
        return result.left(result.size() - 8) + QLatin1String(".MOV");
    // So do its pictures: "IMG_0004.JPG" is not exported as "IMG_0004.JPG.JPG".
    const QString suffix = QFileInfo(result).suffix();
    const QString doubled = QLatin1Char('.') + suffix + QLatin1Char('.') + suffix;
    // The comparison ignores case, so .jpg.JPG is caught too. For JPG the chop removes four
    // characters, the dot and the suffix, and leaves IMG_0004.JPG.
    if (!suffix.isEmpty() && result.endsWith(doubled, Qt::CaseInsensitive))
        result.chop(suffix.size() + 1);
    return result;
}

QString MediaTrackCamera::filePath()
{
    if (!m_pItem)
        return QString();
    IIPodCameraItem* item = m_pItem;
    return readWideText<256>([item](wchar_t* b, int n) { return item->path(b, n); });
}

tasklist_st* MediaTrackCamera::createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes)
{
    return appendExportTask(head, TaskCameraVideoToComputer, 10, targetPath, toITunes, m_pItem);
}

// Does nothing, so the facts stay as the constructor read them.
void MediaTrackCamera::reloadInfo() {}

bool MediaTrackCamera::isDeviceMediaItem() const { return false; }

IIPodCameraItem* MediaTrackCamera::cameraItem() const { return m_pItem; }
