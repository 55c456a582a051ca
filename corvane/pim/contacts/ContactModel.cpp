#include "pim/contacts/ContactModel.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/utils/SharedUtils.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

int s_displayOrder = 2;
int s_sortOrder = 2;

} // namespace

ContactModel::ContactModel(QObject* parent)
    : QObject(parent)
    , m_pSource(new QStandardItemModel(this))
    , m_pProxy(new QSortFilterProxyModel(this))
{
    m_pSource->setColumnCount(2);
    m_pProxy->setSourceModel(m_pSource);
    m_pProxy->setFilterRole(ContactFilterRole);
    m_pProxy->setFilterKeyColumn(1);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxy->setSortLocaleAware(true);
    m_pProxy->setSortRole(ContactSortKeyRole);
    connect(m_pSource, &QStandardItemModel::itemChanged, this, [this] { emit itemChanged(); });
}

ContactModel::~ContactModel()
{
    delete m_pProxy;
    m_pProxy = nullptr;
}

int ContactModel::contactCount() const { return m_pProxy->rowCount(); }

QModelIndexList ContactModel::checkedIndexes() const
{
    QModelIndexList indexes;
    for (int row = 0; row < m_pProxy->rowCount(); ++row) {
        const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, 0));
        if (source.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            indexes.append(source);
    }
    return indexes;
}

int ContactModel::checkedCount() const { return int(checkedIndexes().size()); }

QModelIndexList ContactModel::selectedIndexes() const
{
    QModelIndexList indexes;
    for (const QModelIndex& row : m_selectedRows) {
        const QModelIndex source = m_pProxy->mapToSource(row);
        if (source.isValid())
            indexes.append(source.siblingAtColumn(0));
    }
    return indexes;
}

void ContactModel::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_selectedRows = mergeSelectionRows(m_keptSelection, selected, deselected);
    emit selectedItemChanged();
}

bool ContactModel::setContactFilter(const QString& text)
{
    const bool changed = text != m_filterText;
    m_filterText = text;
    m_pProxy->setFilterFixedString(text);
    emit itemChanged();
    emit contactFilterChanged();
    return changed;
}

void ContactModel::setAllCheckState(int state)
{
    for (int row = 0; row < m_pProxy->rowCount(); ++row) {
        const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, 0));
        if (QStandardItem* item = m_pSource->itemFromIndex(source))
            item->setCheckState(Qt::CheckState(state));
    }
}

void ContactModel::setSelectedCheckState(int state)
{
    for (const QModelIndex& source : selectedIndexes()) {
        if (QStandardItem* item = m_pSource->itemFromIndex(source))
            item->setCheckState(Qt::CheckState(state));
    }
}

void ContactModel::saveCheckStates()
{
    DeviceModel* model = DeviceModel::existingInstance();
    AbstractPlaylist* list = model ? model->currentPlaylist() : nullptr;
    if (!list)
        return;
    const int type = list->itemType();
    if (type != AbstractDeviceItemData::Contacts && type != AbstractDeviceItemData::BackupContacts
        && type != AbstractDeviceItemData::ContactEntries)
        return;
    const qint64 key = list->id();
    m_uncheckedIds.remove(key);
    for (int row = 0; row < m_pSource->rowCount(); ++row) {
        const QModelIndex index = m_pSource->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Unchecked)
            m_uncheckedIds.insert(key, index.data(ContactIdRole).toLongLong());
    }
}

QList<qint64> ContactModel::uncheckedIds(qint64 listId) const { return m_uncheckedIds.values(listId); }

int ContactModel::displayOrder() { return s_displayOrder; }

int ContactModel::sortOrder() { return s_sortOrder; }

bool ContactModel::setDisplayOrder(int order)
{
    if (order == s_displayOrder)
        return false;
    s_displayOrder = order;
    return true;
}

bool ContactModel::setSortOrder(int order)
{
    if (order == s_sortOrder)
        return false;
    s_sortOrder = order;
    return true;
}
