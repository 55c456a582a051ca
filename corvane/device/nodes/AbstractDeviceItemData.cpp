/*
 * Holds what all tree nodes share: a name, a link to the row that shows the node, and the lookup
 * of header texts and icon paths. The link runs both ways, so a rename pushes the new text to the
 * row, and the destructor cuts both ends before it removes the row.
 */
#include "device/nodes/AbstractDeviceItemData.h"

#include "device/models/DeviceItem.h"
#include "device/nodes/DeviceNodeHooks.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <utility>

AbstractDeviceItemData::AbstractDeviceItemData(QObject* parent)
    : QObject(parent)
{
}

AbstractDeviceItemData::~AbstractDeviceItemData()
{
    // A row never outlives the node it shows: it is told first, so that nothing the
    // removal sets off asks the half-destroyed node, and then leaves its tree.
    QStandardItem* row = std::exchange(m_pTreeItem, nullptr);
    auto* item = dynamic_cast<DeviceItem*>(row);
    // The row is touched only if it still names this node; one that has passed to another object
    // stays in the tree.
    if (!item || item->object() != this)
        return;
    item->forgetObject();
    // A top-level row has no parent item and must be removed through its model. Either removeRow
    // also deletes the item, so it must not be used afterwards.
    if (QStandardItem* parent = item->parent())
        parent->removeRow(item->row());
    else if (QStandardItemModel* model = item->model())
        model->removeRow(item->row());
}

QString AbstractDeviceItemData::name() const { return m_name; }

bool AbstractDeviceItemData::setName(const QString& name)
{
    if (name == m_name)
        return true;
    m_name = name;
    // The row shows displayName(), which a subclass may override to differ from the stored name.
    if (m_pTreeItem)
        m_pTreeItem->setText(displayName());
    return true;
}

QString AbstractDeviceItemData::displayName() const { return m_name; }

bool AbstractDeviceItemData::canRename() const { return false; }

bool AbstractDeviceItemData::canDelete() const { return false; }

bool AbstractDeviceItemData::isReadOnly() const { return false; }

QString AbstractDeviceItemData::categoryName(int itemType)
{
    // QT_TRANSLATE_NOOP only marks the text for translation; the lookup at the end runs on each
    // call and so follows the translators installed at that time.
    const char* text = nullptr;
    switch (itemType) {
    case CategoriesHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "CATEGORIES"); break;
    case PlaylistsHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "PLAYLISTS"); break;
    case PhotosHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "PHOTOS"); break;
    case RecordingsHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "RECORDINGS"); break;
    case IPhonesHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "IPHONES"); break;
    case SmsHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "SMS"); break;
    case ContactsHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "Contacts"); break;
    case CallListHeader: text = QT_TRANSLATE_NOOP("AbstractDeviceItemData", "Call List"); break;
    default: return QString();
    }
    return QCoreApplication::translate("AbstractDeviceItemData", text);
}

QString AbstractDeviceItemData::iconFilePath(const QString& relativePath)
{
    // No separator is added, so the relative path must begin with a slash: "/music_ico.png" gives
    // the root followed by "/device_ico/music_ico.png".
    return DeviceNodeHooks::instance().resourceRoot() + QLatin1String("/device_ico") + relativePath;
}

void AbstractDeviceItemData::setTreeItem(QStandardItem* item) { m_pTreeItem = item; }

QStandardItem* AbstractDeviceItemData::deviceItem() const { return m_pTreeItem; }
