#include "pim/contacts/edit/ContactDetailModel.h"

#include "pim/records/ContactLabels.h"

#include <QGridLayout>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

struct KindRange
{
    int first;
    int last;
};

// The kind lists of the categories that lines are added to, in lookup order.
constexpr KindRange kindLists[] = {{1, 10},    {100, 102}, {300, 303}, {400, 402},
                                   {500, 504}, {600, 602}, {700, 711}, {800, 801}};

bool inRange(int kind, int first, int last) { return kind >= first && kind <= last; }

quintptr handleValue(const QStandardItem* item)
{
    return item ? quintptr(item->data(ContactDetailModel::HandleRole).toULongLong()) : 0;
}

} // namespace

ContactDetailModel::ContactDetailModel(QObject* parent)
    : QObject(parent)
{
    m_rows = new QStandardItemModel(0, 3, this);
    m_category = new QSortFilterProxyModel(this);
    m_category->setSourceModel(m_rows);
    m_category->setFilterRole(CategoryRole);
    m_category->setFilterKeyColumn(2);
    m_category->setFilterCaseSensitivity(Qt::CaseSensitive);
    connect(m_rows, &QStandardItemModel::itemChanged, this, &ContactDetailModel::onItemChanged);
}

ContactDetailModel::~ContactDetailModel() = default;

void ContactDetailModel::onItemChanged(QStandardItem* /*item*/) {}

void ContactDetailModel::clear()
{
    emit modelSourcePreChanged();
    m_rows->clear();
    m_rows->setColumnCount(3);
}

void ContactDetailModel::appendRow(const QList<const void*>& handles, int kind, const QString& /*text*/)
{
    if (handles.size() != 3)
        return;
    QList<QStandardItem*> items;
    for (int column = 0; column < 3; ++column) {
        auto* item = new QStandardItem;
        item->setData(qulonglong(quintptr(handles[column])), HandleRole);
        item->setData(kind, KindRole);
        if (column == 2)
            item->setData(contactKindCategoryName(kind), CategoryRole);
        items.append(item);
    }
    m_rows->appendRow(items);
}

int ContactDetailModel::rowCount() const { return m_rows->rowCount(); }

int ContactDetailModel::rowOfHandle(const void* handle) const
{
    for (int row = 0; row < m_rows->rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            if (handleValue(m_rows->item(row, column)) == quintptr(handle))
                return row;
    return -1;
}

void* ContactDetailModel::handleAt(const void* handle, int column) const
{
    const int row = rowOfHandle(handle);
    if (row < 0 || column < 0 || column > 2)
        return nullptr;
    QStandardItem* item = m_rows->item(row, column);
    return item ? reinterpret_cast<void*>(handleValue(item)) : nullptr;
}

void ContactDetailModel::removeRowOfHandle(const void* handle, int column)
{
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (handleValue(m_rows->item(row, column)) == quintptr(handle)) {
            m_rows->removeRow(row);
            return;
        }
    }
}

QList<int> ContactDetailModel::categoryKinds(int kind) const
{
    QList<int> out;
    for (const KindRange& range : kindLists) {
        if (inRange(kind, range.first, range.last)) {
            for (int k = range.first; k <= range.last; ++k)
                out.append(k);
            break;
        }
    }
    return out;
}

void ContactDetailModel::filterTo(int kind) { m_category->setFilterFixedString(contactKindCategoryName(kind)); }

int ContactDetailModel::filteredRowCount() const { return m_category->rowCount(); }

int ContactDetailModel::indexInCategory(const void* handle, int kind)
{
    filterTo(kind);
    for (int row = 0; row < m_category->rowCount(); ++row) {
        const QModelIndex source = m_category->mapToSource(m_category->index(row, 2));
        if (source.isValid() && handleValue(m_rows->itemFromIndex(source)) == quintptr(handle))
            return row;
    }
    return m_category->rowCount();
}

bool ContactDetailModel::hasRowAfterInCategory(const void* handle, int kind)
{
    return indexInCategory(handle, kind) < filteredRowCount() - 1;
}

int ContactDetailModel::nextFreeKind(int kind)
{
    filterTo(kind);
    if (m_category->rowCount() == 0)
        return kind;
    QList<int> used;
    for (int row = 0; row < m_category->rowCount(); ++row)
        used.append(m_category->index(row, 2).data(KindRole).toInt());
    const QList<int> kinds = categoryKinds(kind);
    if (kinds.isEmpty())
        return kind;
    const int first = kinds.first();
    const int last = first + int(kinds.size()) - 1;
    int next = first;
    while (next < last && used.contains(next))
        ++next;
    return next;
}

void ContactDetailModel::setCategoryLayout(QGridLayout* layout, int kind)
{
    m_layouts.insert(contactKindCategoryName(kind), layout);
}

QGridLayout* ContactDetailModel::categoryLayout(int kind) const
{
    const QString name = contactKindCategoryName(kind);
    return name.isEmpty() ? nullptr : m_layouts.value(name, nullptr);
}

int ContactDetailModel::kindClass(int kind)
{
    const QString name = contactKindCategoryName(kind);
    if (name == QLatin1String("InstantMessage"))
        return 3;
    if (name == QLatin1String("Address"))
        return 2;
    if (name == QLatin1String("Phone") || name == QLatin1String("Email") || name == QLatin1String("Tone")
        || name == QLatin1String("URL"))
        return 1;
    return 0;
}

bool ContactDetailModel::mayAddLine(int kind) { return kind != 900 && kind != 901 && !inRange(kind, 400, 402); }

bool ContactDetailModel::mayDropEmptyLine(int kind) { return kind != 900 && kind != 901 && !inRange(kind, 500, 504); }
