#pragma once

#include <QModelIndex>
#include <QObject>

class QSortFilterProxyModel;
class QStandardItemModel;
struct ContactListData;

// The list behind the contacts page: one checkable row per contact of the shown list,
// narrowed by the search text and sorted by a name key.
class ContactModel : public QObject
{
    Q_OBJECT
public:
    enum Roles {
        ContactPointerRole = Qt::UserRole,
        ContactSortKeyRole = Qt::UserRole + 10,
        ContactFilterRole = Qt::UserRole + 11,
        ContactIdRole = Qt::UserRole + 31
    };

    explicit ContactModel(QObject* parent = nullptr);
    ~ContactModel() override;

    QStandardItemModel* sourceModel() const { return m_pSource; }
    QSortFilterProxyModel* proxyModel() const { return m_pProxy; }

    // Rows that pass the filter.
    int contactCount() const;
    // Source indexes (column 0) of the checked rows that pass the filter, in view order.
    QModelIndexList checkedIndexes() const;
    int checkedCount() const;

    ContactListData* contactData() const { return m_pContactData; }

signals:
    void itemChanged();
    void modelSourceChanged();

private:
    QStandardItemModel* m_pSource = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    ContactListData* m_pContactData = nullptr;
};
