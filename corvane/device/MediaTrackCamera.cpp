#include "MediaTrackCamera.h"

#include "MediaPlaylist.h"
#include "SharedUtils.h"
#include "TrackSelectMsgData.h"
#include "WideText.h"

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
    m_mediaKind = 2;
    updateDisplayTexts();
}

MediaTrackCamera::~MediaTrackCamera() = default;

int MediaTrackCamera::sourceKind() const
{
    return CameraItem;
}

TrackSelectMsgData* MediaTrackCamera::previewData()
{
    if (!m_pItem)
        return nullptr;
    IIPodCameraItem* item = m_pItem;
    bool havePath = false;
    const QString path = readWideText<1024>([item, &havePath](wchar_t* b, int n) {
        havePath = item->path(b, n);
        return havePath;
    });
    if (!havePath)
        return nullptr;
    auto* data = new TrackSelectMsgData;
    data->mediaKind = 2;
    data->artwork = m_artwork;
    data->artworkWidth = m_artworkWidth;
    data->artworkHeight = m_artworkHeight;
    data->path = path;
    data->deviceId = deviceId();
    return data;
}

QString MediaTrackCamera::exportFileName()
{
    QString extensionSource;
    if (IIPodCameraItem* item = m_pItem)
        extensionSource = readWideText<256>([item](wchar_t* b, int n) { return item->fileName(b, n); });
    QString result = composeExportName(QStringLiteral("/Camera Shot"), extensionSource);
    // The camera's names carry their extension already.
    if (result.endsWith(QLatin1String(".mov.mov"), Qt::CaseInsensitive))
        result = result.left(result.size() - 8) + QLatin1String(".MOV");
    return result;
}

QString MediaTrackCamera::filePath()
{
    if (!m_pItem)
        return QString();
    IIPodCameraItem* item = m_pItem;
    return readWideText<256>([item](wchar_t* b, int n) { return item->path(b, n); });
}

tasklist_st* MediaTrackCamera::createExportTask(tasklist_st** head, const QString& targetPath,
                                                bool toITunes)
{
    tasklist_st* node = appendTaskNode(head);
    if (!node)
        return nullptr;
    node->type = TaskCameraVideoToComputer;
    taskitem_st* item = node->item;
    item->name = toWCharDup(name());
    item->mediaKind = 10;
    item->targetPath = strdup(targetPath.toUtf8().constData());
    item->toITunes = toITunes ? 1 : 0;
    item->source = m_pItem;
    return node;
}

void MediaTrackCamera::reloadInfo()
{
}

bool MediaTrackCamera::isDeviceMediaItem() const
{
    return false;
}

QImage MediaTrackCamera::artwork(int* width, int* height) const
{
    if (m_artwork.isNull() || !m_artworkValid)
        return QImage();
    if (width)
        *width = m_artworkWidth;
    if (height)
        *height = m_artworkHeight;
    return m_artwork;
}

IIPodCameraItem* MediaTrackCamera::cameraItem() const
{
    return m_pItem;
}
