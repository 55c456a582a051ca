#include "device/nodes/PhotoTrack.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/PhotoPlaylist.h"
#include "device/utils/SharedUtils.h"
#include "device/utils/WideText.h"

#include <transfer/IIPodCameraItem.h>
#include <transfer/IIPodPhoto.h>
#include <transfer/TransferTask.h>
#include <transfer/TransferTypes.h>

#include <cstring>

PhotoTrack::PhotoTrack(PhotoPlaylist* owner, IIPodPhoto* photo, QObject* parent)
    : AbstractTrack(owner, parent)
    , m_pPhoto(photo)
{
    if (!photo)
        return;
    m_id = photo->id();
    m_name = readWideText<500>([photo](wchar_t* b, int n) { return photo->name(b, n); });
    m_albumName = readWideText<500>([photo](wchar_t* b, int n) { return photo->albumName(b, n); });
    m_fileSize = -1;
}

PhotoTrack::PhotoTrack(PhotoPlaylist* owner, IIPodCameraItem* item, QObject* parent)
    : AbstractTrack(owner, parent)
    , m_pCameraItem(item)
{
    if (!item)
        return;
    m_id = item->id();
    m_name = readWideText<500>([item](wchar_t* b, int n) { return item->name(b, n); });
    m_fileSize = item->fileSize();
}

PhotoTrack::~PhotoTrack() = default;

qint64 PhotoTrack::id() const { return m_id; }

const QString& PhotoTrack::name() const { return m_name; }

int PhotoTrack::sourceKind() const
{
    if (m_pPhoto)
        return Photo;
    if (m_pCameraItem)
        return CameraItem;
    return NoSource;
}

qint64 PhotoTrack::fileSize() const { return m_fileSize; }

qint64 PhotoTrack::duration() const { return -1; }

TrackSelectMsgData* PhotoTrack::previewData() { return nullptr; }

int PhotoTrack::mediaKind() const { return MediaKindNone; }

QString PhotoTrack::exportFileName()
{
    QString result;
    const bool cameraRollList = m_pOwner && m_pOwner->itemType() == AbstractDeviceItemData::CameraRollPhotos;
    if (!cameraRollList)
        result = m_pPhoto ? QStringLiteral("/Picture") : QStringLiteral("/Camera Roll");
    if (!m_albumName.isEmpty())
        appendPathPart(result, m_albumName, QStringLiteral("Unknown"));
    if (m_pPhoto) {
        appendPathPart(result, m_name, QStringLiteral("Unknown"));
        result += m_pPhoto->isBitmap() ? QLatin1String(".bmp") : QLatin1String(".jpg");
    } else {
        // The device's own file name, extension included, made safe as one path part:
        // a name from the device must not add folders or climb out of the export folder.
        const QString safe = safeFileName(m_name);
        result += QLatin1Char('/') + (safe.trimmed().isEmpty() ? QStringLiteral("Unknown") : safe);
    }
    return result;
}

QString PhotoTrack::filePath()
{
    if (IIPodPhoto* photo = m_pPhoto)
        return readWideText<256>([photo](wchar_t* b, int n) { return photo->path(b, n); });
    if (IIPodCameraItem* item = m_pCameraItem)
        return readWideText<256>([item](wchar_t* b, int n) { return item->path(b, n); });
    return QString();
}

tasklist_st* PhotoTrack::createExportTask(tasklist_st** head, const QString& targetPath, bool toITunes)
{
    if (toITunes || (!m_pPhoto && !m_pCameraItem))
        return nullptr;
    void* source = m_pPhoto ? static_cast<void*>(m_pPhoto) : static_cast<void*>(m_pCameraItem);
    return appendExportTask(head, m_pPhoto ? TaskPhotoToComputer : TaskCameraPhotoToComputer, m_pPhoto ? 9 : 11,
                            targetPath, false, source);
}

tasklist_st* PhotoTrack::createDeleteTask(tasklist_st** head)
{
    tasklist_st* node = appendDeleteTask(head, TaskDeletePhoto);
    if (node && m_pOwner)
        node->item->deleteAlbumName = strdup(m_pOwner->name().toUtf8().constData());
    return node;
}

const QString& PhotoTrack::albumName() const { return m_albumName; }

void PhotoTrack::setAlbumName(const QString& name) { m_albumName = name; }

IIPodPhoto* PhotoTrack::photo() const { return m_pPhoto; }

IIPodCameraItem* PhotoTrack::cameraItem() const { return m_pCameraItem; }
