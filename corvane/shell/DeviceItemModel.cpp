#include "shell/DeviceItemModel.h"

#include "device/AbstractDevice.h"
#include "device/AbstractPlaylist.h"
#include "shell/DeviceItem.h"
#include "shell/ProductConfiguration.h"

#include <QMap>

#include <functional>

DeviceItemModel::DeviceItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

DeviceItemModel::~DeviceItemModel() = default;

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

struct CategoryEntry
{
    int header;
    int itemType;
    unsigned char ProductFeatureBlock::*flag;
};

// The rows under a connected device, in build order, with the feature that shows each.
const CategoryEntry categoryTable[] = {
        {1, 2, &ProductFeatureBlock::isContainAllmedia},        {1, 4, &ProductFeatureBlock::isContainMusic},
        {1, 6, &ProductFeatureBlock::isContainMovies},          {1, 8, &ProductFeatureBlock::isContainTVShows},
        {1, 3, &ProductFeatureBlock::isContainPodcats},         {1, 5, &ProductFeatureBlock::isContainiTunesU},
        {1, 9, &ProductFeatureBlock::isContainRingtones},       {1, 7, &ProductFeatureBlock::isContainBooks},
        {10, 11, &ProductFeatureBlock::isContainSmartPlaylist}, {10, 12, &ProductFeatureBlock::isContainCustomPlaylist},
        {13, 14, &ProductFeatureBlock::isContainCameraRoll},    {13, 37, &ProductFeatureBlock::isContainCameraRoll2},
        {13, 15, &ProductFeatureBlock::isContainPictures},      {16, 18, &ProductFeatureBlock::isContainVoiceMenos},
        {16, 17, &ProductFeatureBlock::isContainCameraShot},    {19, 20, &ProductFeatureBlock::isContainSMS},
        {19, 21, &ProductFeatureBlock::isContainContacts},      {19, 38, &ProductFeatureBlock::isContainContacts2},
        {19, 22, &ProductFeatureBlock::isContainCalllist},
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
    if (device->itemType() == 28) {
        buildDeviceSubTree(item);
        emit updateDeviceItemVisible();
    } else if (device->itemType() == 23) {
        // The backup folders are listed by the backup scan, which the backup source
        // brings along; the wait flag is spent either way.
        m_bShowWait = false;
    }
}

void DeviceItemModel::buildDeviceSubTree(DeviceItem* row)
{
    AbstractDevice* device = row->device();
    const int headerTypes[] = {1, 10, 13, 16, 19};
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
            if (ProductType == 8 && (entry.itemType == 21 || entry.itemType == 38))
                header->insertRow(0, child);
            else
                header->appendRow(child);
        }
    }

    // A single kind of media needs no separate all-tracks row.
    DeviceItem* categories = headers.value(1);
    if (categories->rowCount() == 1 || categories->rowCount() == 2)
        categories->removeRow(0);

    for (int type : headerTypes) {
        DeviceItem* header = headers.value(type);
        if (header->rowCount() == 0) {
            delete header;
            continue;
        }
        if (type == 19 && (ProductType == 2 || ProductType == 8))
            row->insertRow(0, header);
        else
            row->appendRow(header);
    }
}

void DeviceItemModel::refreshDeviceItem(AbstractDevice* device)
{
    if (!device)
        return;
    device->reload();
    if (DeviceItem* row = deviceRow(device)) {
        row->updateText();
        rebuildDeviceItem(row);
    }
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
    const bool lastAlbum = id == 0 && type == 15;
    std::function<QStandardItem*(QStandardItem*)> walk = [&](QStandardItem* item) -> QStandardItem* {
        if (auto* row = dynamic_cast<DeviceItem*>(item)) {
            if (AbstractPlaylist* playlist = row->playlist()) {
                if (lastAlbum) {
                    if (playlist->itemType() == 15 && playlist->id() == 0)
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
