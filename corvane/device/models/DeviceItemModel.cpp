#include "device/models/DeviceItemModel.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/nodes/Bkplaylistparams.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/threads/FindBackupFilesThread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>

#include <functional>
#include <memory>

DeviceItemModel::DeviceItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
    // loadBackupFilesFinished only forward-declares the row class: its type is registered
    // here, where the class is whole, so that queued and recorded emissions carry it.
    qRegisterMetaType<DeviceItem*>("DeviceItem*");
}

DeviceItemModel::~DeviceItemModel()
{
    // A scan still running stops; what it already sent (records, header rows) is
    // taken in, so that it goes with the rows instead of staying unclaimed in the queue.
    if (m_pBackupScan) {
        m_pBackupScan->requestInterruption();
        disconnect(m_pBackupScan, &QThread::finished, this, &DeviceItemModel::BackupThreadFinished);
        finishBackupScan();
    }
}

QVariant DeviceItemModel::data(const QModelIndex& index, int role) const
{
    return QStandardItemModel::data(index, role == Qt::EditRole ? int(DeviceItem::ItemNameRole) : role);
}

bool DeviceItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return QStandardItemModel::setData(index, value, role == Qt::EditRole ? int(DeviceItem::ItemNameRole) : role);
}

void DeviceItemModel::appendDevice(AbstractDevice* device) { insertDevice(rowCount(), device); }

void DeviceItemModel::insertDevice(int row, AbstractDevice* device)
{
    if (!device)
        return;
    auto* item = new DeviceItem(device);
    insertRow(qBound(0, row, rowCount()), item);
    rebuildDeviceItem(item);
}

void DeviceItemModel::removeDevice(AbstractDevice* device)
{
    if (DeviceItem* row = deviceRow(device))
        removeRow(row->row());
}

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

struct CategoryEntry
{
    int header;
    int itemType;
    unsigned char ProductFeatureBlock::*flag;
};

// The rows under a connected device, in build order, with the feature that shows each.
const CategoryEntry categoryTable[] = {
        {ItemType::CategoriesHeader, ItemType::AllTracks, &ProductFeatureBlock::isContainAllmedia},
        {ItemType::CategoriesHeader, ItemType::Music, &ProductFeatureBlock::isContainMusic},
        {ItemType::CategoriesHeader, ItemType::Movies, &ProductFeatureBlock::isContainMovies},
        {ItemType::CategoriesHeader, ItemType::TVShows, &ProductFeatureBlock::isContainTVShows},
        {ItemType::CategoriesHeader, ItemType::Podcasts, &ProductFeatureBlock::isContainPodcats},
        {ItemType::CategoriesHeader, ItemType::ITunesU, &ProductFeatureBlock::isContainiTunesU},
        {ItemType::CategoriesHeader, ItemType::Ringtones, &ProductFeatureBlock::isContainRingtones},
        {ItemType::CategoriesHeader, ItemType::Books, &ProductFeatureBlock::isContainBooks},
        {ItemType::PlaylistsHeader, ItemType::ReadOnlyPlaylist, &ProductFeatureBlock::isContainSmartPlaylist},
        {ItemType::PlaylistsHeader, ItemType::UserPlaylist, &ProductFeatureBlock::isContainCustomPlaylist},
        {ItemType::PhotosHeader, ItemType::CameraRoll, &ProductFeatureBlock::isContainCameraRoll},
        {ItemType::PhotosHeader, ItemType::CameraRollPhotos, &ProductFeatureBlock::isContainCameraRoll2},
        {ItemType::PhotosHeader, ItemType::PhotoAlbum, &ProductFeatureBlock::isContainPictures},
        {ItemType::RecordingsHeader, ItemType::VoiceRecordings, &ProductFeatureBlock::isContainVoiceMenos},
        {ItemType::RecordingsHeader, ItemType::CameraShots, &ProductFeatureBlock::isContainCameraShot},
        {ItemType::IPhonesHeader, ItemType::Messages, &ProductFeatureBlock::isContainSMS},
        {ItemType::IPhonesHeader, ItemType::Contacts, &ProductFeatureBlock::isContainContacts},
        {ItemType::IPhonesHeader, ItemType::ContactEntries, &ProductFeatureBlock::isContainContacts2},
        {ItemType::IPhonesHeader, ItemType::CallList, &ProductFeatureBlock::isContainCalllist},
};

} // namespace

void DeviceItemModel::rebuildDeviceItem(QStandardItem* row)
{
    if (!row)
        return;
    if (row->rowCount() > 0)
        row->removeRows(0, row->rowCount());
    auto* item = dynamic_cast<DeviceItem*>(row);
    AbstractDevice* device = item ? item->device() : nullptr;
    if (!device)
        return;
    if (device->itemType() == ItemType::ConnectedDevice) {
        buildDeviceSubTree(item);
        emit updateDeviceItemVisible();
    } else if (device->itemType() == ItemType::BackupSource) {
        if (ProductFeatures.isContainIPhones)
            startBackupScan(item, m_bShowWait);
        // The wait flag is spent either way.
        m_bShowWait = false;
    }
}

void DeviceItemModel::finishBackupScan()
{
    if (!m_pBackupScan)
        return;
    m_pBackupScan->wait();
    // Its records and headers are queued to this thread: they arrive now, before
    // anything else changes the Backup row.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(m_pBackupScan, QEvent::MetaCall);
    delete m_pBackupScan;
    m_pBackupScan = nullptr;
}

void DeviceItemModel::startBackupScan(DeviceItem* backupRow, bool showWait)
{
    finishBackupScan();
    auto* device = qobject_cast<BackupDevice*>(backupRow->device());
    // The lists of an earlier scan go with their rows.
    if (device)
        device->clearPlaylists();
    m_backupIndex = QPersistentModelIndex(backupRow->index());
    m_pFoundItem = nullptr;
    const QString root = currentPreferences.backupDirectory;
    if (root.isEmpty()) {
        // No backup folder: nothing to list, and the scan ends at once.
        BackupThreadFinished();
        return;
    }
    m_pBackupScan = new FindBackupFilesThread(backupRow, root);
    connect(m_pBackupScan, &FindBackupFilesThread::createBackupPlaylist, this,
            &DeviceItemModel::onCreateBackupPlaylist);
    connect(m_pBackupScan, &QThread::finished, this, &DeviceItemModel::BackupThreadFinished);
    auto* controller = qobject_cast<DeviceModel*>(parent());
    if (showWait && controller)
        connect(m_pBackupScan, &QThread::finished, controller, &DeviceModel::onEndWaitDlg);
    m_pBackupScan->start(QThread::InheritPriority);
    // The rows arrive while the wait runs; it ends with the scan.
    if (showWait && controller)
        controller->showWaitDialog(tr("Processing"));
}

void DeviceItemModel::onCreateBackupPlaylist(Bkplaylistparams* params, BackupDevice* device, DeviceItem* header)
{
    std::unique_ptr<Bkplaylistparams> record(params);
    if (!record || !device || !header)
        return;
    auto* list = new BackupPlaylist(device, *record);
    device->adoptPlaylist(list);
    auto* row = new DeviceItem(list);
    header->appendRow(row);
    if (!m_selectPath.isEmpty() && QFileInfo(m_selectPath) == QFileInfo(record->path))
        m_pFoundItem = row;
}

void DeviceItemModel::BackupThreadFinished()
{
    // The headers of the scan join the Backup row through queued calls of their own;
    // the report waits for them.
    if (m_pBackupScan)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_selectPath.clear();
    emit loadBackupFilesFinished(QModelIndex(m_backupIndex), dynamic_cast<DeviceItem*>(m_pFoundItem));
}

void DeviceItemModel::reloadBackupItem(QStandardItem* backupRow, const QString& folder)
{
    if (!backupRow)
        return;
    m_selectPath = folder;
    rebuildDeviceItem(backupRow);
}

void DeviceItemModel::deleteInvalidItem(const QModelIndex& index)
{
    auto* row = index.isValid() ? dynamic_cast<DeviceItem*>(itemFromIndex(index)) : nullptr;
    auto* list = row ? qobject_cast<BackupPlaylist*>(row->playlist()) : nullptr;
    const int type = row ? row->itemType() : 0;
    if (!list
        || (type != ItemType::BackupMessages && type != ItemType::BackupContacts && type != ItemType::BackupCallList))
        return;
    if (list->folderPath().isEmpty() || QFileInfo::exists(list->folderPath()))
        return;
    AbstractDevice* device = list->device();
    if (!device)
        return;
    // The list's row goes with the list.
    if (!device->deletePlaylist(list, true))
        return;
    m_bShowWait = true;
    rebuildDeviceItem(deviceRow(device));
}

void DeviceItemModel::buildDeviceSubTree(DeviceItem* row)
{
    AbstractDevice* device = row->device();
    const int headerTypes[] = {ItemType::CategoriesHeader, ItemType::PlaylistsHeader, ItemType::PhotosHeader,
                               ItemType::RecordingsHeader, ItemType::IPhonesHeader};
    QMap<int, DeviceItem*> headers;
    for (int type : headerTypes)
        headers.insert(type, new DeviceItem(device, type));

    const QList<AbstractPlaylist*> playlists = device->playlists();
    for (const CategoryEntry& entry : categoryTable) {
        if (!(ProductFeatures.*entry.flag))
            continue;
        for (AbstractPlaylist* playlist : playlists) {
            if (!playlist || playlist->itemType() != entry.itemType)
                continue;
            DeviceItem* header = headers.value(entry.header);
            auto* child = new DeviceItem(playlist);
            if (ProductType == ProductTypes::PhoneDataContactsFirst
                && (entry.itemType == ItemType::Contacts || entry.itemType == ItemType::ContactEntries))
                header->insertRow(0, child);
            else
                header->appendRow(child);
        }
    }

    // A single kind of media needs no separate all-tracks row; a single kind without it
    // (the ringtone product's ringtones) stays.
    DeviceItem* categories = headers.value(ItemType::CategoriesHeader);
    auto* first = categories->rowCount() > 0 ? dynamic_cast<DeviceItem*>(categories->child(0)) : nullptr;
    if ((categories->rowCount() == 1 || categories->rowCount() == 2) && first
        && first->itemType() == ItemType::AllTracks)
        categories->removeRow(0);

    for (int type : headerTypes) {
        DeviceItem* header = headers.value(type);
        if (header->rowCount() == 0) {
            delete header;
            continue;
        }
        if (type == ItemType::IPhonesHeader
            && (ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst))
            row->insertRow(0, header);
        else
            row->appendRow(header);
    }
}

void DeviceItemModel::refreshDeviceItem(AbstractDevice* device)
{
    if (!device)
        return;
    // The rows go before the objects they show are read anew.
    DeviceItem* row = deviceRow(device);
    if (row && row->rowCount() > 0)
        row->removeRows(0, row->rowCount());
    device->reload();
    if ((row = deviceRow(device))) {
        row->updateText();
        rebuildDeviceItem(row);
    }
}

bool DeviceItemModel::deletePlaylistItem(AbstractPlaylist* playlist, int withItems, QStandardItem** select,
                                         bool showWait)
{
    if (select)
        *select = nullptr;
    AbstractDevice* device = playlist ? playlist->device() : nullptr;
    if (!device)
        return false;
    // Noted before the list and its row go.
    const int type = playlist->itemType();
    qint64 neighbourId = 0;
    const bool hasNeighbour = neighbourPlaylistId(playlist->deviceItem(), &neighbourId);
    m_bShowWait = showWait;
    if (!device->deletePlaylist(playlist, withItems != 0)) {
        m_bShowWait = false;
        return false;
    }
    rebuildDeviceItem(deviceRow(device));
    m_bShowWait = false;
    DeviceItem* row = deviceRow(device);
    if (select)
        *select = hasNeighbour ? findPlaylistItem(row, neighbourId, type) : row;
    return true;
}

QStandardItem* DeviceItemModel::findItemByType(QStandardItem* root, int type) const
{
    if (!root)
        return nullptr;
    if (auto* item = dynamic_cast<DeviceItem*>(root); item && item->itemType() == type)
        return root;
    for (int row = 0; row < root->rowCount(); ++row) {
        if (QStandardItem* found = findItemByType(root->child(row), type))
            return found;
    }
    return nullptr;
}

QStandardItem* DeviceItemModel::findPlaylistItem(QStandardItem* root, qint64 id, int type)
{
    if (!root)
        return nullptr;
    QStandardItem* last = nullptr;
    const bool lastAlbum = id == 0 && type == ItemType::PhotoAlbum;
    std::function<QStandardItem*(QStandardItem*)> walk = [&](QStandardItem* item) -> QStandardItem* {
        if (auto* row = dynamic_cast<DeviceItem*>(item)) {
            if (AbstractPlaylist* playlist = row->playlist()) {
                if (lastAlbum) {
                    if (playlist->itemType() == ItemType::PhotoAlbum && playlist->id() == 0)
                        last = item;
                } else if (playlist->id() == id) {
                    return item;
                }
            }
        }
        for (int child = 0; child < item->rowCount(); ++child) {
            if (QStandardItem* found = walk(item->child(child)))
                return found;
        }
        return nullptr;
    };
    QStandardItem* found = walk(root);
    return lastAlbum ? last : found;
}

qint64 DeviceItemModel::createPlaylist(AbstractDevice* device, int type)
{
    AbstractPlaylist* created = device ? device->createPlaylist(type) : nullptr;
    return created ? created->id() : -1;
}

qint64 DeviceItemModel::createPlaylistAndPutTracks(AbstractDevice* device, int type,
                                                   const QList<AbstractTrack*>& tracks)
{
    AbstractPlaylist* created = device ? device->createPlaylistAndPutTracks(type, tracks) : nullptr;
    return created ? created->id() : -1;
}

qint64 DeviceItemModel::deletePlaylist(AbstractPlaylist* playlist, bool withItems)
{
    AbstractDevice* device = playlist ? playlist->device() : nullptr;
    if (!device)
        return -1;
    qint64 neighbour = 0;
    if (!neighbourPlaylistId(playlist->deviceItem(), &neighbour) || neighbour < 0)
        neighbour = 0;
    return device->deletePlaylist(playlist, withItems) ? neighbour : -1;
}

QStandardItem* DeviceItemModel::reloadDeviceItem(AbstractDevice* device, qint64 id, int type)
{
    DeviceItem* row = deviceRow(device);
    if (!row)
        return nullptr;
    rebuildDeviceItem(row);
    if (QStandardItem* found = findPlaylistItem(row, id, type))
        return found;
    return row;
}

bool DeviceItemModel::neighbourPlaylistId(QStandardItem* row, qint64* id)
{
    QStandardItem* parent = row ? row->parent() : nullptr;
    if (!parent || parent->rowCount() < 2)
        return false;
    const int position = row->row();
    auto* neighbour = dynamic_cast<DeviceItem*>(parent->child(position == 0 ? 1 : position - 1));
    AbstractPlaylist* list = neighbour ? neighbour->playlist() : nullptr;
    if (!list)
        return false;
    if (id)
        *id = list->id();
    return true;
}

void DeviceItemModel::onUpdateNodeText()
{
    std::function<void(QStandardItem*)> walk = [&](QStandardItem* item) {
        if (auto* row = dynamic_cast<DeviceItem*>(item))
            row->updateText();
        for (int child = 0; child < item->rowCount(); ++child)
            walk(item->child(child));
    };
    for (int row = 0; row < rowCount(); ++row)
        walk(item(row));
}

DeviceItem* DeviceItemModel::deviceRow(AbstractDevice* device) const
{
    if (!device)
        return nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        auto* item = dynamic_cast<DeviceItem*>(this->item(row));
        if (item && item->device() == device)
            return item;
    }
    return nullptr;
}
