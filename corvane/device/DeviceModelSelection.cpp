// The selection of DeviceModel: the current device, list and item type, how they
// change, how check states survive a change of list, where menu commands go, and the
// predicates with which the shell enables its commands.

#include "device/DeviceModel.h"

#include "device/AbstractDevice.h"
#include "device/AbstractPlaylist.h"
#include "device/AbstractTrack.h"
#include "device/BackupDevice.h"
#include "device/CacheDevice.h"
#include "device/CachePlaylist.h"
#include "device/MediaTrack.h"
#include "device/SharedUtils.h"
#include "device/TrackSelectMsgData.h"
#include "pim/ContactModel.h"
#include "pim/SmsChartModel.h"
#include "shell/DeviceItem.h"
#include "shell/DeviceItemModel.h"
#include "shell/ProductConfiguration.h"
#include "tracks/MediaTrackModel.h"
#include "tracks/PhotoTrackModel.h"

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <type_traits>
#include <utility>

namespace {

// The contact list model grows its check, filter and order operations with the
// contacts pages; until it has one, the slot that needs it does nothing.
template <typename M, typename = void>
struct HasContactChecks : std::false_type
{
};
template <typename M>
struct HasContactChecks<M, std::void_t<decltype(std::declval<M&>().setAllCheckState(0)),
                                       decltype(std::declval<M&>().setSelectedCheckState(0))>> : std::true_type
{
};
template <typename M, typename = void>
struct HasContactSaving : std::false_type
{
};
template <typename M>
struct HasContactSaving<M, std::void_t<decltype(std::declval<M&>().saveCheckStates())>> : std::true_type
{
};
template <typename M, typename = void>
struct HasContactDisplay : std::false_type
{
};
template <typename M>
struct HasContactDisplay<M, std::void_t<decltype(bool(std::declval<M&>().setContactFilter(QString()))),
                                        decltype(bool(std::declval<M&>().setDisplayOrder(1))),
                                        decltype(bool(std::declval<M&>().setSortOrder(1)))>> : std::true_type
{
};

template <typename M>
void setContactChecks(M* model, bool all, int state)
{
    if constexpr (HasContactChecks<M>::value) {
        if (all)
            model->setAllCheckState(state);
        else
            model->setSelectedCheckState(state);
    } else {
        Q_UNUSED(model);
        Q_UNUSED(all);
        Q_UNUSED(state);
    }
}

template <typename M>
void saveContactChecks(M* model)
{
    if constexpr (HasContactSaving<M>::value)
        model->saveCheckStates();
    else
        Q_UNUSED(model);
}

// 0 filter, 1 display order, 2 sort order; true when the model reports a change.
template <typename M>
bool changeContactDisplay(M* model, int what, const QString& text, int order)
{
    if constexpr (HasContactDisplay<M>::value) {
        if (what == 0)
            return model->setContactFilter(text);
        if (what == 1)
            return model->setDisplayOrder(order);
        return model->setSortOrder(order);
    } else {
        Q_UNUSED(model);
        Q_UNUSED(what);
        Q_UNUSED(text);
        Q_UNUSED(order);
        return false;
    }
}

// The tree model's backup operations, likewise.
template <typename M, typename = void>
struct HasBackupRows : std::false_type
{
};
template <typename M>
struct HasBackupRows<M, std::void_t<decltype(std::declval<M&>().reloadBackupItem(nullptr, QString())),
                                    decltype(std::declval<M&>().deleteInvalidItem(QModelIndex()))>> : std::true_type
{
};

template <typename M>
void reloadBackupRows(M* model, QStandardItem* row, const QString& path)
{
    if constexpr (HasBackupRows<M>::value)
        model->reloadBackupItem(row, path);
    else {
        Q_UNUSED(model);
        Q_UNUSED(row);
        Q_UNUSED(path);
    }
}

template <typename M>
void dropInvalidBackupRow(M* model, const QModelIndex& index)
{
    if constexpr (HasBackupRows<M>::value)
        model->deleteInvalidItem(index);
    else {
        Q_UNUSED(model);
        Q_UNUSED(index);
    }
}

// Commands of other parts of the controller, reached by name so that routing works
// whichever of them are part of the build.
void invokeCommand(QObject* target, const char* slot)
{
    const QByteArray signature = QByteArray(slot) + "()";
    if (target->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(target, slot, Qt::DirectConnection);
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

} // namespace

void DeviceModel::saveAllCheckStates()
{
    if (m_pCurrentPlaylist)
        m_pCurrentPlaylist->saveCheckStates();
    if (m_pContactModel)
        saveContactChecks(m_pContactModel);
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
    m_currentIndex = index;
    DeviceItem* item = index.isValid() && m_pDeviceItemModel
                               ? dynamic_cast<DeviceItem*>(m_pDeviceItemModel->itemFromIndex(index))
                               : nullptr;
    if (ProductType == 6) {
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
    if (m_nCurrentItemType == pageType)
        return;
    emit deviceItemBeforeChange();
    saveAllCheckStates();
    m_nCurrentItemType = pageType;
    if (pageType == 33) {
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

void DeviceModel::onCacheListSelected() { selectPage(33); }

void DeviceModel::onDVDRipSelected() { selectPage(34); }

void DeviceModel::onVideoConverterSelected() { selectPage(35); }

void DeviceModel::onRingtoneMakerSelected() { selectPage(36); }

void DeviceModel::onLoadRingtone(AbstractDevice* device)
{
    if (!device || !m_pDeviceItemModel)
        return;
    const QModelIndex row = indexOfDevice(device);
    if (!row.isValid())
        return;
    QStandardItem* found = m_pDeviceItemModel->findItemByType(m_pDeviceItemModel->itemFromIndex(row), 9);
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
        reloadBackupRows(m_pDeviceItemModel, m_pDeviceItemModel->itemFromIndex(row), path);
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
    dropInvalidBackupRow(m_pDeviceItemModel, index);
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
    if (m_pContactModel)
        setContactChecks(m_pContactModel, true, 2);
}

void DeviceModel::onUncheckAllContact()
{
    if (m_pContactModel)
        setContactChecks(m_pContactModel, true, 0);
}

void DeviceModel::onCheckSelectedContact()
{
    if (m_pContactModel)
        setContactChecks(m_pContactModel, false, 2);
}

void DeviceModel::onUncheckSelectedContact()
{
    if (m_pContactModel)
        setContactChecks(m_pContactModel, false, 0);
}

void DeviceModel::onUpdateContactFilter(const QString& text)
{
    if (m_pContactModel && changeContactDisplay(m_pContactModel, 0, text.trimmed(), 0))
        emit deviceItemChanged();
}

void DeviceModel::onDisplayOrderFirst()
{
    if (m_pContactModel && changeContactDisplay(m_pContactModel, 1, QString(), 1))
        emit deviceItemChanged();
}

void DeviceModel::onDisplayOrderLast()
{
    if (m_pContactModel && changeContactDisplay(m_pContactModel, 1, QString(), 2))
        emit deviceItemChanged();
}

void DeviceModel::onSortOrderFirst()
{
    if (m_pContactModel && changeContactDisplay(m_pContactModel, 2, QString(), 1))
        emit deviceItemChanged();
}

void DeviceModel::onSortOrderLast()
{
    if (m_pContactModel && changeContactDisplay(m_pContactModel, 2, QString(), 2))
        emit deviceItemChanged();
}

void DeviceModel::dispatchMenuCommand(int code)
{
    const int type = m_nCurrentItemType;
    if (isOneOf(type, {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 17, 18, 32, 33})) {
        emit ferrySignal2TrackMetaform(code);
        runDeviceCommand(code);
    } else if (isOneOf(type, {14, 15, 37})) {
        emit ferrySignal2trackphotoform(code);
        runDeviceCommand(code);
    } else if (type == 28) {
        runDeviceCommand(code);
    } else if (type == 34) {
        emit ferrySignal2DVDRipForm(code);
    } else if (type == 35) {
        emit ferrySignal2VideoConverterForm(code);
    } else if (type == 36) {
        emit ferrySignal2RingtoneMakerForm(code);
    }
}

void DeviceModel::runDeviceCommand(int code)
{
    switch (code) {
    case 2: invokeCommand(this, "onImportFiles2Dev"); break;
    case 3: invokeCommand(this, "onImportFiles2DevByFloder"); break;
    case 11: onCheckAll(); break;
    case 12: onUncheckAll(); break;
    case 13: invokeCommand(this, "onDeleteSelected"); break;
    case 14: invokeCommand(this, "onDeleteChecked"); break;
    default: break;
    }
}

void DeviceModel::on_Play() { dispatchMenuCommand(1); }
void DeviceModel::on_AddFile() { dispatchMenuCommand(2); }
void DeviceModel::on_AddFolder() { dispatchMenuCommand(3); }
void DeviceModel::on_LoadDVDRom() { dispatchMenuCommand(4); }
void DeviceModel::on_LoadDVDFolder() { dispatchMenuCommand(5); }
void DeviceModel::on_LoadDVDIfos() { dispatchMenuCommand(6); }
void DeviceModel::on_LoadBDImpl() { dispatchMenuCommand(7); }
void DeviceModel::on_LoadBDFolder() { dispatchMenuCommand(8); }
void DeviceModel::on_SelectAll() { dispatchMenuCommand(9); }
void DeviceModel::on_SelectInvert() { dispatchMenuCommand(10); }
void DeviceModel::on_CheckAll() { dispatchMenuCommand(11); }
void DeviceModel::on_UnCheckAll() { dispatchMenuCommand(12); }
void DeviceModel::on_DeleteSelected() { dispatchMenuCommand(13); }
void DeviceModel::on_DeleteChecked() { dispatchMenuCommand(14); }
void DeviceModel::on_ModifyID3Info() { dispatchMenuCommand(15); }
void DeviceModel::on_Artwork() { dispatchMenuCommand(16); }

void DeviceModel::stepPreview(TrackSelectMsgData* record, bool next)
{
    if (!record)
        return;
    if (record->isVideoItem) {
        if (isOneOf(m_nCurrentItemType, {34, 35, 36})) {
            if (FfVideoModel* model = currentVideoModel())
                next ? model->playNext() : model->playPrevious();
        }
        return;
    }
    if (record->isMessageAttachment) {
        if (m_pSmsChartModel)
            next ? m_pSmsChartModel->playNext() : m_pSmsChartModel->playPrevious();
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
    if (!m_pTrackPlayInfo || isOneOf(m_nCurrentItemType, {14, 15, 36, 37}))
        return false;
    if (m_pTrackPlayInfo->isVideoItem)
        return m_pTrackPlayInfo->videoItem && m_pTrackPlayInfo->videoItem->input();
    return !isOneOf(m_pTrackPlayInfo->mediaKind, {8, 9, 12});
}

bool DeviceModel::canEditID3() const
{
    AbstractTrackModel* model = currentTrackModel();
    if (!model)
        return false;
    const QModelIndexList& selected = model->selectedIndexes();
    if (isOneOf(m_nCurrentItemType, {2, 7, 11, 12, 33})) {
        if (selected.isEmpty())
            return false;
        auto* track = qobject_cast<MediaTrack*>(model->trackAt(selected.first()));
        return track && track->isDeviceMediaItem();
    }
    if (isOneOf(m_nCurrentItemType, {3, 4, 5, 6, 8, 9}))
        return !selected.isEmpty();
    return false;
}

bool DeviceModel::canDeletePlaylist() const
{
    return m_pCurrentPlaylist && isOneOf(m_pCurrentPlaylist->itemType(), {11, 12}) && m_pCurrentPlaylist->canDelete();
}

bool DeviceModel::canDeleteAlbum() const
{
    return m_pCurrentPlaylist && m_pCurrentPlaylist->itemType() == 15 && m_pCurrentPlaylist->canDelete();
}

bool DeviceModel::canCreatePlaylist() const { return m_pCurrentDevice && m_pCurrentDevice->itemType() == 28; }

bool DeviceModel::canRenamePlaylist() const
{
    return m_pCurrentPlaylist && isOneOf(m_pCurrentPlaylist->itemType(), {11, 12}) && m_pCurrentPlaylist->canRename();
}

bool DeviceModel::canRenameAlbum() const
{
    return m_pCurrentPlaylist && m_pCurrentPlaylist->itemType() == 15 && m_pCurrentPlaylist->canRename();
}

bool DeviceModel::hasPhoneData() const
{
    if (!m_pCurrentDevice)
        return false;
    return m_pCurrentDevice->hasPlaylistOfType(20) || m_pCurrentDevice->hasPlaylistOfType(21)
           || m_pCurrentDevice->hasPlaylistOfType(22);
}

bool DeviceModel::isCurrentPlaylistReadOnly() const { return m_pCurrentPlaylist && m_pCurrentPlaylist->isReadOnly(); }

bool DeviceModel::isMediaCategorySelected() const { return isOneOf(m_nCurrentItemType, {4, 6, 7, 9}); }

int DeviceModel::checkedContactCount() const { return m_pContactModel ? m_pContactModel->checkedCount() : 0; }

bool DeviceModel::currentListHasItems() const
{
    if (isOneOf(m_nCurrentItemType, {34, 35, 36})) {
        FfVideoModel* model = currentVideoModel();
        return model && model->rowCount() > 0;
    }
    AbstractTrackModel* model = currentTrackModel();
    return model && model->rowCount() > 0;
}

bool DeviceModel::canMoveSelectedToPlaylist() const
{
    return m_nCurrentItemType == 12 && m_pCurrentDevice && m_pCurrentDevice->playlistCount(12) > 1
           && selectedTrackCount() > 0;
}

bool DeviceModel::canAddSelectedToAlbum() const
{
    if (m_nCurrentItemType != 15 || !m_pCurrentDevice || selectedTrackCount() == 0)
        return false;
    const int albums = m_pCurrentDevice->playlistCount(15);
    return canDeleteAlbum() ? albums > 2 : albums > 1;
}

bool DeviceModel::canMoveSelectedToAlbum() const
{
    return m_nCurrentItemType == 15 && canDeleteAlbum() && m_pCurrentDevice && m_pCurrentDevice->playlistCount(15) > 2
           && selectedTrackCount() > 0;
}

bool DeviceModel::canCreateAlbumWithSelected() const { return m_nCurrentItemType == 15 && selectedTrackCount() > 0; }

bool DeviceModel::canSetAlbumCover() const
{
    return m_nCurrentItemType == 15 && selectedTrackCount() > 0 && canDeleteAlbum();
}
