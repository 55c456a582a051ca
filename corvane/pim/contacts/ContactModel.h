#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QMultiHash>
#include <QObject>
#include <QString>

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
    // Source indexes (column 0) of the selected rows, in the order they were selected.
    QModelIndexList selectedIndexes() const;

    ContactListData* contactData() const { return m_pContactData; }

    // Sets the fixed-text name filter (case-insensitive); true when it changed.
    bool setContactFilter(const QString& text);
    // Check state (Qt::Unchecked 0 or Qt::Checked 2) of every row that passes the
    // filter; rows hidden by the filter keep theirs.
    void setAllCheckState(int state);
    // Check state of every selected row.
    void setSelectedCheckState(int state);
    // Remembers the unchecked contacts of the list being left (a device's contacts
    // list or a contacts backup), by the list's id.
    void saveCheckStates();
    // The contact ids remembered as unchecked for a list.
    QList<qint64> uncheckedIds(qint64 listId) const;

    // Name order shared by every contact list: 1 first name first, 2 last name first;
    // sort order: 1 by first name, 2 by last name. Both start at 2 in every run. The
    // setters answer whether the value changed.
    static int displayOrder();
    static int sortOrder();
    static bool setDisplayOrder(int order);
    static bool setSortOrder(int order);

signals:
    void itemChanged();
    void modelSourceChanged();
    void contactFilterChanged();
    void selectedItemChanged();

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    QStandardItemModel* m_pSource = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    ContactListData* m_pContactData = nullptr;
    QItemSelection m_keptSelection;
    // One proxy index per selected row.
    QModelIndexList m_selectedRows;
    QMultiHash<qint64, qint64> m_uncheckedIds;
    QString m_filterText;
};
