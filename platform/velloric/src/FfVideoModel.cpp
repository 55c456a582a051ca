#include "FfVideoModel.h"

#include "FfVideoModelItem.h"

#include <QMessageBox>

FfVideoModel::FfVideoModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

FfVideoModel::~FfVideoModel() { qDeleteAll(m_items); }

QModelIndex FfVideoModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount(parent))
        return {};
    if (!parent.isValid())
        return row < m_items.size() ? createIndex(row, column, m_items.at(row)) : QModelIndex();
    FfVideoModelItem* parentItem = itemByModelIndex(parent);
    if (!parentItem || parent.column() != 0 || row >= parentItem->childCount())
        return {};
    return createIndex(row, column, parentItem->child(row));
}

QModelIndex FfVideoModel::parent(const QModelIndex& child) const
{
    FfVideoModelItem* item = itemByModelIndex(child);
    if (!item || !item->parentItem())
        return {};
    FfVideoModelItem* parentItem = item->parentItem();
    const int row = parentItem->parentItem() ? parentItem->row() : int(m_items.indexOf(parentItem));
    return createIndex(row, 0, parentItem);
}

int FfVideoModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_items.size());
    if (parent.column() != 0)
        return 0;
    FfVideoModelItem* item = itemByModelIndex(parent);
    return item ? item->childCount() : 0;
}

int FfVideoModel::columnCount(const QModelIndex&) const { return 2; }

QVariant FfVideoModel::data(const QModelIndex& index, int role) const
{
    FfVideoModelItem* item = itemByModelIndex(index);
    if (!item)
        return {};
    if (index.column() == 0) {
        if (role == Qt::DisplayRole)
            return item->name();
        if (role == Qt::CheckStateRole && !item->parentItem())
            return int(item->checkState());
        if (role == Qt::ToolTipRole)
            return item->filePath();
    } else if (index.column() == 1 && role == Qt::DisplayRole) {
        return item->duration();
    }
    return {};
}

bool FfVideoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    FfVideoModelItem* item = itemByModelIndex(index);
    if (!item || index.column() != 0 || role != Qt::CheckStateRole || item->parentItem())
        return false;
    item->setCheckState(static_cast<Qt::CheckState>(value.toInt()));
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags FfVideoModel::flags(const QModelIndex& index) const
{
    FfVideoModelItem* item = itemByModelIndex(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 && !item->parentItem())
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant FfVideoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return tr("Name");
    if (section == 1)
        return tr("Duration");
    return {};
}

void FfVideoModel::appendItem(FfVideoModelItem* item)
{
    if (!item || m_items.contains(item))
        return;
    const int row = int(m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

FfVideoModelItem* FfVideoModel::itemByModelIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<FfVideoModelItem*>(index.internalPointer());
}

bool FfVideoModel::canPerformConvert() const
{
    for (FfVideoModelItem* item : m_items) {
        if (item->checkState() != Qt::Unchecked)
            return true;
    }
    return false;
}

bool FfVideoModel::isAllItemsConvertable(QWidget* parent)
{
    QStringList missing;
    for (FfVideoModelItem* item : m_items) {
        if (item->checkState() != Qt::Unchecked && !item->profileIndex().isValid())
            missing.append(item->name());
    }
    if (missing.isEmpty())
        return true;
    QMessageBox::information(parent, tr("Information"),
                             tr("Please choose an output profile for: %1").arg(missing.join(QStringLiteral(", "))));
    return false;
}

bool FfVideoModel::createConvertItemList(QList<QModelIndex>& items, double& totalLength, QWidget* parent,
                                         const QString& outputFolder, bool)
{
    items.clear();
    totalLength = 0.0;
    if (outputFolder.isEmpty()) {
        QMessageBox::information(parent, tr("Information"), tr("Please choose an output folder."));
        return false;
    }
    for (int row = 0; row < m_items.size(); ++row) {
        FfVideoModelItem* item = m_items.at(row);
        if (item->checkState() == Qt::Unchecked)
            continue;
        if (item->childCount() == 0) {
            items.append(index(row, 0));
            totalLength += item->duration();
            continue;
        }
        // A disc is converted title by title.
        const QModelIndex parentIndex = index(row, 0);
        for (int title = 0; title < item->childCount(); ++title) {
            items.append(index(title, 0, parentIndex));
            totalLength += item->child(title)->duration();
        }
    }
    return !items.isEmpty();
}

bool FfVideoModel::isAllFirstLevelItemStatus(Qt::CheckState state) const
{
    for (FfVideoModelItem* item : m_items) {
        if (item->checkState() != state)
            return false;
    }
    return true;
}

void FfVideoModel::playNext() { emit selectNext2Play(); }

void FfVideoModel::playPrevious() { emit selectPrevious2Play(); }
