#include "device/models/DeviceItem.h"

#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

DeviceItem::DeviceItem(AbstractDeviceItemData* object)
    : m_pObject(object)
{
    if (m_pObject)
        m_pObject->setTreeItem(this);
    updateIcon();
    setData(m_pObject ? m_pObject->itemType() : 0, ItemTypeRole);
    if (m_pObject)
        setData(m_pObject->name(), ItemNameRole);
    updateText();
    updateEditable();
}

DeviceItem::DeviceItem(AbstractDevice* ownerDevice, int itemType)
    : m_pOwnerDevice(ownerDevice)
{
    setData(itemType, ItemTypeRole);
    updateText();
    updateEditable();
}

DeviceItem::~DeviceItem()
{
    // The node may outlive its row; it must not keep a pointer to a deleted row.
    if (m_pObject && m_pObject->deviceItem() == this)
        m_pObject->setTreeItem(nullptr);
}

void DeviceItem::forgetObject()
{
    m_pObject = nullptr;
    m_pOwnerDevice = nullptr;
}

QVariant DeviceItem::data(int role) const
{
    if (role == ItemNameRole && m_pObject)
        return m_pObject->name();
    return QStandardItem::data(role);
}

void DeviceItem::setData(const QVariant& value, int role)
{
    if (role == ItemNameRole && m_pObject) {
        const QString name = value.toString();
        if (!name.isEmpty())
            m_pObject->setName(name);
        return;
    }
    QStandardItem::setData(value, role);
}

int DeviceItem::itemType() const { return QStandardItem::data(ItemTypeRole).toInt(); }

AbstractDevice* DeviceItem::device() const
{
    if (m_pObject)
        return qobject_cast<AbstractDevice*>(m_pObject);
    return m_pOwnerDevice;
}

AbstractPlaylist* DeviceItem::playlist() const { return qobject_cast<AbstractPlaylist*>(m_pObject); }

void DeviceItem::updateText()
{
    if (!m_pObject)
        setText(AbstractDeviceItemData::categoryName(itemType()));
    else if (m_pObject->itemType() == AbstractDeviceItemData::ConnectedDevice)
        setText(QString()); // the tree pane draws the device name in a cell widget
    else
        setText(m_pObject->displayName());
}

void DeviceItem::updateIcon()
{
    if (m_pObject && !m_pObject->iconPath().isEmpty())
        setIcon(m_pObject->icon());
}

void DeviceItem::updateEditable() { setEditable(m_pObject && m_pObject->canRename()); }

bool DeviceItem::isHiddenByPreference() const
{
    const int type = itemType();
    if (type == AbstractDeviceItemData::Contacts) {
        constexpr int contactsFlag = 20;
        return ProductFeatures.isContainContacts2 || !currentPreferences.inputContent[contactsFlag];
    }
    return !isItemTypeShown(type);
}
