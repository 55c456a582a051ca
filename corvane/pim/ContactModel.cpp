#include "pim/ContactModel.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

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
