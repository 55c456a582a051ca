// The selection of DeviceModel: the current device, list and item type, how they
// change, how check states survive a change of list, where menu commands go, and the
// predicates with which the shell enables its commands.

#include "device/codes/DeviceModelCodes.h"
#include "device/codes/ItemTypeTests.h"
#include "device/controller/ContactListCommand.h"
#include "device/controller/DeviceModel.h"

#include "device/log/Logging.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/models/PhotoTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrack.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <transfer/IIPod.h>
#include <transfer/TransferTypes.h>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

} // namespace

void DeviceModel::saveAllCheckStates()
{
    if (m_pCurrentPlaylist)
        m_pCurrentPlaylist->saveCheckStates();
    if (m_pContactLists)
        m_pContactLists->saveCheckStates();
}

void DeviceModel::applyDeviceItem(DeviceItem* item)
{
    AbstractPlaylist* list = item->playlist();
    AbstractDevice* device = list ? list->device() : item->device();
    if (!list && !device)
        return;
    saveAllCheckStates();
    if (list) {
        m_pCurrentPlaylist = list;
        m_pCurrentDevice = device;
        m_pCurrentPlaylist->loadIntoModel();
    } else {
        m_pCurrentDevice = device;
        m_pCurrentPlaylist = nullptr;
    }
}

void DeviceModel::onDeviceItemSelected(const QModelIndex& index)
{
    assertGuiThread("DeviceModel::onDeviceItemSelected");
    m_currentIndex = index;
    DeviceItem* item = index.isValid() && m_pDeviceItemModel
                               ? dynamic_cast<DeviceItem*>(m_pDeviceItemModel->itemFromIndex(index))
                               : nullptr;
    if (ProductType == ProductTypes::Ringtones) {
        onRingtoneMakerSelected();
        return;
    }
    if (!item || !m_bSelectionHandling)
        return;
    emit deviceItemBeforeChange();
    m_nCurrentItemType = item->itemType();
    applyDeviceItem(item);
    emit deviceItemChanged();
}

void DeviceModel::selectPage(int pageType)
{
    assertGuiThread("DeviceModel::selectPage");
    if (m_nCurrentItemType == pageType)
        return;
    emit deviceItemBeforeChange();
    saveAllCheckStates();
    m_nCurrentItemType = pageType;
    if (pageType == ItemType::CachePlaylistType) {
        m_pCurrentDevice = m_pCacheDevice;
        m_pCurrentPlaylist = m_pCacheDevice ? m_pCacheDevice->cachePlaylist() : nullptr;
        if (m_pCurrentPlaylist)
            m_pCurrentPlaylist->loadIntoModel();
    } else {
        m_pCurrentDevice = nullptr;
        m_pCurrentPlaylist = nullptr;
    }
    emit deviceItemChanged();
}

void DeviceModel::onCacheListSelected() { selectPage(ItemType::CachePlaylistType); }

void DeviceModel::onDVDRipSelected() { selectPage(ItemType::DvdRipPage); }

void DeviceModel::onVideoConverterSelected() { selectPage(ItemType::VideoConverterPage); }

void DeviceModel::onRingtoneMakerSelected() { selectPage(ItemType::RingtoneMakerPage); }

void DeviceModel::onLoadRingtone(AbstractDevice* device)
{
    if (!device || !m_pDeviceItemModel)
        return;
    const QModelIndex row = indexOfDevice(device);
    if (!row.isValid())
        return;
    QStandardItem* found =
            m_pDeviceItemModel->findItemByType(m_pDeviceItemModel->itemFromIndex(row), ItemType::Ringtones);
    if (auto* item = dynamic_cast<DeviceItem*>(found)) {
        applyDeviceItem(item);
        emit deviceItemChanged();
    }
}

void DeviceModel::onUpdateBackupNodes(const QString& path)
{
    if (!m_pBackupDevice)
        return;
    m_pCurrentPlaylist = nullptr;
    const QModelIndex row = indexOfDevice(m_pBackupDevice);
    if (row.isValid())
        m_pDeviceItemModel->reloadBackupItem(m_pDeviceItemModel->itemFromIndex(row), path);
}

void DeviceModel::onRefreshPlaylist()
{
    emit updateNodeText();
    if (m_pCurrentPlaylist)
        m_pCurrentPlaylist->loadIntoModel();
}

void DeviceModel::onDeleteInvalidDevItem(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || !m_pDeviceItemModel)
        return;
    m_pDeviceItemModel->deleteInvalidItem(index);
}

void DeviceModel::applyPreferences()
{
    if (m_pCacheDevice && m_pCacheDevice->cachePlaylist())
        m_pCacheDevice->cachePlaylist()->applyCacheFolder();
    emit PreferencesChanged();
}

AbstractTrackModel* DeviceModel::currentTrackModel() const
{
    return m_pCurrentPlaylist ? m_pCurrentPlaylist->trackModel() : nullptr;
}

void DeviceModel::onCheckAll()
{
    if (AbstractTrackModel* model = currentTrackModel())
        model->checkAll();
}

void DeviceModel::onUncheckAll()
{
    if (AbstractTrackModel* model = currentTrackModel())
        model->uncheckAll();
}

void DeviceModel::onCheckSelected()
{
    if (AbstractTrackModel* model = currentTrackModel())
        model->checkSelected();
}

void DeviceModel::onUncheckSelected()
{
    if (AbstractTrackModel* model = currentTrackModel())
        model->uncheckSelected();
}

void DeviceModel::onCheckAllContact()
{
    if (m_pContactLists)
        m_pContactLists->setAllCheckState(Qt::Checked);
}

void DeviceModel::onUncheckAllContact()
{
    if (m_pContactLists)
        m_pContactLists->setAllCheckState(Qt::Unchecked);
}

void DeviceModel::onCheckSelectedContact()
{
    if (m_pContactLists)
        m_pContactLists->setSelectedCheckState(Qt::Checked);
}

void DeviceModel::onUncheckSelectedContact()
{
    if (m_pContactLists)
        m_pContactLists->setSelectedCheckState(Qt::Unchecked);
}

void DeviceModel::onUpdateContactFilter(const QString& text)
{
    if (m_pContactLists && m_pContactLists->setContactFilter(text.trimmed()))
        emit deviceItemChanged();
}

void DeviceModel::onDisplayOrderFirst()
{
    if (m_pContactLists && m_pContactLists->setDisplayOrder(1))
        emit deviceItemChanged();
}

void DeviceModel::onDisplayOrderLast()
{
    if (m_pContactLists && m_pContactLists->setDisplayOrder(2))
        emit deviceItemChanged();
}

void DeviceModel::onSortOrderFirst()
{
    if (m_pContactLists && m_pContactLists->setSortOrder(1))
        emit deviceItemChanged();
}

void DeviceModel::onSortOrderLast()
{
    if (m_pContactLists && m_pContactLists->setSortOrder(2))
        emit deviceItemChanged();
}

void DeviceModel::dispatchMenuCommand(int code)
{
    const int type = m_nCurrentItemType;
    if (isOneOf(type, {ItemType::AllTracks, ItemType::Podcasts, ItemType::Music, ItemType::ITunesU, ItemType::Movies,
                       ItemType::Books, ItemType::TVShows, ItemType::Ringtones, ItemType::ReadOnlyPlaylist,
                       ItemType::UserPlaylist, ItemType::CameraShots, ItemType::VoiceRecordings, ItemType::CacheSource,
                       ItemType::CachePlaylistType})) {
        emit ferrySignal2TrackMetaform(code);
        runDeviceCommand(code);
    } else if (isPhotoListType(type)) {
        emit ferrySignal2trackphotoform(code);
        runDeviceCommand(code);
    } else if (type == ItemType::ConnectedDevice) {
        runDeviceCommand(code);
    } else if (type == ItemType::DvdRipPage) {
        emit ferrySignal2DVDRipForm(code);
    } else if (type == ItemType::VideoConverterPage) {
        emit ferrySignal2VideoConverterForm(code);
    } else if (type == ItemType::RingtoneMakerPage) {
        emit ferrySignal2RingtoneMakerForm(code);
    }
}

bool DeviceModel::runDeviceCommand(int code)
{
    switch (code) {
    case CommandCheckAll: onCheckAll(); return true;
    case CommandUnCheckAll: onUncheckAll(); return true;
    case CommandDeleteSelected: onDeleteSelected(); return true;
    case CommandDeleteChecked: onDeleteChecked(); return true;
    case CommandAddFile: onImportFiles2Dev(); return true;
    case CommandAddFolder: onImportFiles2DevByFloder(); return true;
    default: return false;
    }
}

void DeviceModel::on_Play() { dispatchMenuCommand(CommandPlay); }
void DeviceModel::on_AddFile() { dispatchMenuCommand(CommandAddFile); }
void DeviceModel::on_AddFolder() { dispatchMenuCommand(CommandAddFolder); }
void DeviceModel::on_LoadDVDRom() { dispatchMenuCommand(CommandLoadDVDRom); }
void DeviceModel::on_LoadDVDFolder() { dispatchMenuCommand(CommandLoadDVDFolder); }
void DeviceModel::on_LoadDVDIfos() { dispatchMenuCommand(CommandLoadDVDIfos); }
void DeviceModel::on_LoadBDImpl() { dispatchMenuCommand(CommandLoadBDImpl); }
void DeviceModel::on_LoadBDFolder() { dispatchMenuCommand(CommandLoadBDFolder); }
void DeviceModel::on_SelectAll() { dispatchMenuCommand(CommandSelectAll); }
void DeviceModel::on_SelectInvert() { dispatchMenuCommand(CommandSelectInvert); }
void DeviceModel::on_CheckAll() { dispatchMenuCommand(CommandCheckAll); }
void DeviceModel::on_UnCheckAll() { dispatchMenuCommand(CommandUnCheckAll); }
void DeviceModel::on_DeleteSelected() { dispatchMenuCommand(CommandDeleteSelected); }
void DeviceModel::on_DeleteChecked() { dispatchMenuCommand(CommandDeleteChecked); }
void DeviceModel::on_ModifyID3Info() { dispatchMenuCommand(CommandModifyID3Info); }
void DeviceModel::on_Artwork() { dispatchMenuCommand(CommandArtwork); }

void DeviceModel::stepPreview(TrackSelectMsgData* record, bool next)
{
    if (!record)
        return;
    if (record->isVideoItem) {
        if (isOneOf(m_nCurrentItemType,
                    {ItemType::DvdRipPage, ItemType::VideoConverterPage, ItemType::RingtoneMakerPage})) {
            if (FfVideoModel* model = currentVideoModel())
                next ? model->playNext() : model->playPrevious();
        }
        return;
    }
    if (record->isMessageAttachment) {
        if (m_pContactLists)
            m_pContactLists->playAttachment(next);
        return;
    }
    if (AbstractTrackModel* model = currentTrackModel())
        next ? model->playNext() : model->playPrevious();
}

void DeviceModel::onPlayNext(TrackSelectMsgData* record) { stepPreview(record, true); }

void DeviceModel::onPlayPrevious(TrackSelectMsgData* record) { stepPreview(record, false); }

void DeviceModel::freeImportedTaskList(tasklist_st* head) { freeTaskList(head); }

bool DeviceModel::buildConvertItemList(const QString& text, bool flag, QList<QModelIndex>& items, double& total)
{
    FfVideoModel* model = currentVideoModel();
    if (!model)
        return false;
    return model->createConvertItemList(items, total, m_pDialogParent, text, flag) && !items.isEmpty();
}

// Predicates

int DeviceModel::selectedTrackCount() const
{
    AbstractTrackModel* model = currentTrackModel();
    return model ? int(model->selectedIndexes().size()) : 0;
}

bool DeviceModel::canPlay() const
{
    if (!m_pTrackPlayInfo
        || isOneOf(m_nCurrentItemType, {ItemType::CameraRoll, ItemType::PhotoAlbum, ItemType::RingtoneMakerPage,
                                        ItemType::CameraRollPhotos}))
        return false;
    if (m_pTrackPlayInfo->isVideoItem)
        return m_pTrackPlayInfo->videoItem && m_pTrackPlayInfo->videoItem->input();
    return !isOneOf(m_pTrackPlayInfo->mediaKind, {MediaKindEPub, MediaKindPdf, MediaKindPicture});
}

bool DeviceModel::canEditID3() const
{
    AbstractTrackModel* model = currentTrackModel();
    if (!model)
        return false;
    const QModelIndexList& selected = model->selectedIndexes();
    if (isOneOf(m_nCurrentItemType, {ItemType::AllTracks, ItemType::Books, ItemType::ReadOnlyPlaylist,
                                     ItemType::UserPlaylist, ItemType::CachePlaylistType})) {
        if (selected.isEmpty())
            return false;
        auto* track = qobject_cast<MediaTrack*>(model->trackAt(selected.first()));
        return track && track->isDeviceMediaItem();
    }
    if (isOneOf(m_nCurrentItemType, {ItemType::Podcasts, ItemType::Music, ItemType::ITunesU, ItemType::Movies,
                                     ItemType::TVShows, ItemType::Ringtones}))
        return !selected.isEmpty();
    return false;
}

bool DeviceModel::canImportFiles() const
{
    if (isOneOf(m_nCurrentItemType, {ItemType::AllTracks, ItemType::Music, ItemType::Movies, ItemType::Ringtones,
                                     ItemType::UserPlaylist, ItemType::PhotoAlbum, ItemType::ConnectedDevice,
                                     ItemType::VideoConverterPage, ItemType::RingtoneMakerPage}))
        return true;
    if (m_nCurrentItemType != ItemType::Books)
        return false;
    // Some models take no books, whatever the device reports.
    auto* device = qobject_cast<AppleDevice*>(m_pCurrentDevice);
    IIPod* handle = device ? device->iPod() : nullptr;
    return handle && handle->supportsBooks() && !DeviceModelCodes::refusesBooks(handle->modelCode());
}

bool DeviceModel::canDeletePlaylist() const
{
    return m_pCurrentPlaylist
           && isOneOf(m_pCurrentPlaylist->itemType(), {ItemType::ReadOnlyPlaylist, ItemType::UserPlaylist})
           && m_pCurrentPlaylist->canDelete();
}

bool DeviceModel::canDeleteAlbum() const
{
    return m_pCurrentPlaylist && m_pCurrentPlaylist->itemType() == ItemType::PhotoAlbum
           && m_pCurrentPlaylist->canDelete();
}

bool DeviceModel::canCreatePlaylist() const
{
    return m_pCurrentDevice && m_pCurrentDevice->itemType() == ItemType::ConnectedDevice;
}

bool DeviceModel::canRenamePlaylist() const
{
    return m_pCurrentPlaylist
           && isOneOf(m_pCurrentPlaylist->itemType(), {ItemType::ReadOnlyPlaylist, ItemType::UserPlaylist})
           && m_pCurrentPlaylist->canRename();
}

bool DeviceModel::canRenameAlbum() const
{
    return m_pCurrentPlaylist && m_pCurrentPlaylist->itemType() == ItemType::PhotoAlbum
           && m_pCurrentPlaylist->canRename();
}

bool DeviceModel::hasPhoneData() const
{
    if (!m_pCurrentDevice)
        return false;
    return m_pCurrentDevice->hasPlaylistOfType(ItemType::Messages)
           || m_pCurrentDevice->hasPlaylistOfType(ItemType::Contacts)
           || m_pCurrentDevice->hasPlaylistOfType(ItemType::CallList);
}

bool DeviceModel::isCurrentPlaylistReadOnly() const { return m_pCurrentPlaylist && m_pCurrentPlaylist->isReadOnly(); }

bool DeviceModel::isMediaCategorySelected() const
{
    return isOneOf(m_nCurrentItemType, {ItemType::Music, ItemType::Movies, ItemType::Books, ItemType::Ringtones});
}

int DeviceModel::checkedContactCount() const { return m_pContactLists ? m_pContactLists->checkedContactCount() : 0; }

bool DeviceModel::currentListHasItems() const
{
    if (isOneOf(m_nCurrentItemType,
                {ItemType::DvdRipPage, ItemType::VideoConverterPage, ItemType::RingtoneMakerPage})) {
        FfVideoModel* model = currentVideoModel();
        return model && model->rowCount() > 0;
    }
    AbstractTrackModel* model = currentTrackModel();
    return model && model->rowCount() > 0;
}

bool DeviceModel::canMoveSelectedToPlaylist() const
{
    return m_nCurrentItemType == ItemType::UserPlaylist && m_pCurrentDevice
           && m_pCurrentDevice->playlistCount(ItemType::UserPlaylist) > 1 && selectedTrackCount() > 0;
}

bool DeviceModel::canAddSelectedToAlbum() const
{
    if (m_nCurrentItemType != ItemType::PhotoAlbum || !m_pCurrentDevice || selectedTrackCount() == 0)
        return false;
    const int albums = m_pCurrentDevice->playlistCount(ItemType::PhotoAlbum);
    return canDeleteAlbum() ? albums > 2 : albums > 1;
}

bool DeviceModel::canMoveSelectedToAlbum() const
{
    return m_nCurrentItemType == ItemType::PhotoAlbum && canDeleteAlbum() && m_pCurrentDevice
           && m_pCurrentDevice->playlistCount(ItemType::PhotoAlbum) > 2 && selectedTrackCount() > 0;
}

bool DeviceModel::canCreateAlbumWithSelected() const
{
    return m_nCurrentItemType == ItemType::PhotoAlbum && selectedTrackCount() > 0;
}

bool DeviceModel::canSetAlbumCover() const
{
    return m_nCurrentItemType == ItemType::PhotoAlbum && selectedTrackCount() > 0 && canDeleteAlbum();
}
