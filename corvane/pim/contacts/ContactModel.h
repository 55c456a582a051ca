#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QMultiHash>
#include <QObject>
#include <QString>

class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class ContactEntry;
struct ContactEntryNode;
struct ContactListData;
struct ContactRecord;

// The list behind the contacts page: one checkable row per contact of the shown list,
// narrowed by the search text and sorted by a name key. It remembers, per contacts list,
// which contacts the user unchecked.
class ContactModel : public QObject
{
    Q_OBJECT
public:
    enum Roles {
        ContactPointerRole = Qt::UserRole,      // the row's ContactNode* or ContactEntry*
        ContactSortKeyRole = Qt::UserRole + 10, // the name the rows sort by
        ContactFilterRole = Qt::UserRole + 11,  // the trimmed row name, for the search text
        ContactNoNameRole = Qt::UserRole + 13,  // 1 when the row shows "No Name"
        ContactIdRole = Qt::UserRole + 31       // the contact id as a 64-bit number
    };
    // What the rows were built from.
    enum SourceKind {
        NothingLoaded = 0,
        FromRecords = 1,
        FromEntries = 2
    };

    explicit ContactModel(QObject* parent = nullptr);
    ~ContactModel() override;

    // Rebuilds the rows from a plain contact list (non-null, with a first node).
    void loadContactData(ContactListData* root);
    // Rebuilds the rows from a device's contact objects.
    void loadContactList(ContactEntryNode* first);
    void clear();
    // A language change: rows without a name take the new "No Name".
    void retranslate();

    QStandardItemModel* sourceModel() const { return m_pSource; }
    QSortFilterProxyModel* proxyModel() const { return m_pProxy; }
    int contactCount() const; // rows that pass the filter
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    QStandardItem* itemFromIndex(const QModelIndex& sourceIndex) const;
    int sourceKind() const { return m_sourceKind; }
    // The last loaded plain list while the rows were built from one, else null.
    ContactListData* contactData() const;
    // The source item at the view's current index, or null.
    QStandardItem* currentItem() const;

    // Source indexes (column 0): checked rows that pass the filter, in view order; every
    // row that passes the filter; the selected rows, in the order they were selected.
    QModelIndexList checkedIndexes() const;
    QModelIndexList allIndexes() const;
    QModelIndexList selectedIndexes() const;
    int checkedCount() const;

    bool hasSelection() const;
    bool canCheckAll() const;
    bool hasChecked() const;
    bool hasSelectedWithState(int state) const;
    bool hasSelectedUnchecked() const { return hasSelectedWithState(Qt::Unchecked); }
    bool hasSelectedChecked() const { return hasSelectedWithState(Qt::Checked); }

    // Sets the fixed-text name filter (case-insensitive); true when the text changed.
    bool setContactFilter(const QString& text);
    // Check state of every row that passes the filter; rows hidden by it keep theirs.
    void setAllCheckState(Qt::CheckState state);
    void setSelectedCheckState(Qt::CheckState state);
    // Marks every record of the loaded plain list for the restore task.
    void markAllForRestore();
    // Remembers the unchecked contacts of the list being left, by the list's id.
    void saveCheckStates();
    QList<qint64> uncheckedIds(qint64 listId) const { return m_uncheckedIds.values(listId); }

    // Name order of every contact list: 1 first name first, 2 last name first; sort order:
    // 1 by first name, 2 by last name. Both start at 2 in every run; the setters answer
    // whether the value changed.
    static int displayOrder();
    static int sortOrder();
    static bool setDisplayOrder(int order);
    static bool setSortOrder(int order);

    // The one rule by which every page names a contact.
    static QString recordDisplayName(const ContactRecord* record);
    static QString entryDisplayName(ContactEntry* entry);

signals:
    void currentItemChanged(const QModelIndex& current);
    void selectedItemChanged();
    void modelSourcePreChanged();
    void modelSourceChanged();
    void reLoadData();
    void itemChanged();
    void contactFilterChanged();

public slots:
    void onItemChanged(QStandardItem* item);
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void beginLoad();
    QList<qint64> uncheckedOfCurrentList() const;
    void appendRow(quintptr pointer, qint64 id, const QString& name, const QString& sortName,
                   const QList<qint64>& unchecked);
    static QString noNameText();

    QStandardItemModel* m_pSource = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    QItemSelection m_keptSelection;
    QModelIndexList m_selectedRows; // one proxy index per selected row
    QModelIndex m_current;
    const void* m_lastRecordHead = nullptr; // only compared
    const void* m_lastEntryHead = nullptr;  // only compared
    ContactListData* m_pContactData = nullptr;
    int m_sourceKind = NothingLoaded;
    QMultiHash<qint64, qint64> m_uncheckedIds;
    QString m_filterText;
};
