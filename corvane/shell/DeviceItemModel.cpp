#include "DeviceItemModel.h"

#include "AbstractDevice.h"
#include "AbstractPlaylist.h"
#include "DeviceItem.h"

#include <functional>

DeviceItemModel::DeviceItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
    // The parent is the device controller; joined by name because the tree model is
    // made inside the controller's own constructor.
    if (parent && parent->metaObject()->indexOfSignal("updateNodeText()") >= 0)
        connect(parent, SIGNAL(updateNodeText()), this, SLOT(onUpdateNodeText()));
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

void DeviceItemModel::appendDevice(AbstractDevice* device)
{
    insertDevice(rowCount(), device);
}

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

void DeviceItemModel::rebuildDeviceItem(QStandardItem* row)
{
    if (!row)
        return;
    if (row->rowCount() > 0)
        row->removeRows(0, row->rowCount());
    // The sub-trees of connected devices and of the backup source are built by the
    // device and backup code; the tip and cache rows stay leaves.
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
