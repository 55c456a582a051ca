#pragma once

#include <QStandardItem>

class AbstractDevice;
class AbstractDeviceItemData;
class AbstractPlaylist;

// One row of the device tree: either an object row showing a node (a device, a list,
// a backup folder) or a header row grouping the rows of one device. Rows never own
// the nodes they show; a node that goes away takes its row with it.
class DeviceItem : public QStandardItem
{
public:
    enum Roles {
        ItemTypeRole = Qt::UserRole + 5,
        ItemNameRole = Qt::UserRole + 6
    };

    explicit DeviceItem(AbstractDeviceItemData* object);
    DeviceItem(AbstractDevice* ownerDevice, int itemType);
    ~DeviceItem() override;

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

    int itemType() const;
    AbstractDevice* device() const;
    AbstractPlaylist* playlist() const;
    AbstractDeviceItemData* object() const { return m_pObject; }
    // Called by the node as it is destroyed: the row shows nothing of it from now on.
    void forgetObject();

    void updateText();
    void updateIcon();
    void updateEditable();
    // The row's kind of content is switched off in the user's Show Contents choice. A
    // contacts list of the older kind is always hidden where the product shows the newer
    // kind, so that a device lists its contacts once.
    bool isHiddenByPreference() const;

private:
    AbstractDeviceItemData* m_pObject = nullptr;
    AbstractDevice* m_pOwnerDevice = nullptr;
};
