#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QGridLayout;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;

// The register of the value lines of the contact edit form: one row per line with the
// line's three widgets (expand button, label button, value frame), its property kind and
// the kind's category; and the grid that shows each category. It shows nothing itself.
class ContactDetailModel : public QObject
{
    Q_OBJECT
public:
    enum Roles {
        HandleRole = Qt::UserRole + 1,    // the widget of the column
        CategoryRole = Qt::UserRole + 11, // column 2: the kind's category name
        KindRole = Qt::UserRole + 21      // the property kind
    };

    explicit ContactDetailModel(QObject* parent = nullptr);
    ~ContactDetailModel() override;

    void clear();
    // Appends a row when exactly three handles are given; the text is not kept.
    void appendRow(const QList<const void*>& handles, int kind, const QString& text);
    int rowOfHandle(const void* handle) const;
    void* handleAt(const void* handle, int column) const;
    void removeRowOfHandle(const void* handle, int column);
    int rowCount() const;

    // The kinds of the category of kind (empty when it has no list).
    QList<int> categoryKinds(int kind) const;
    int filteredRowCount() const;
    // Where the line of the value frame handle stands in the category of kind (the
    // category's row count when it is not there).
    int indexInCategory(const void* handle, int kind);
    bool hasRowAfterInCategory(const void* handle, int kind);
    // The lowest kind of the category below its last that no line uses, else the last;
    // the given kind when the category has no line.
    int nextFreeKind(int kind);
    void setCategoryLayout(QGridLayout* layout, int kind);
    QGridLayout* categoryLayout(int kind) const;

    // 3 instant message, 2 address, 1 phone, e-mail, tone and URL, 0 otherwise.
    static int kindClass(int kind);
    static bool mayAddLine(int kind);
    static bool mayDropEmptyLine(int kind);

    QStandardItemModel* rowStore() const { return m_rows; }

signals:
    void modelSourcePreChanged();

public slots:
    void onItemChanged(QStandardItem* item);

private:
    void filterTo(int kind);

    QStandardItemModel* m_rows = nullptr;
    QSortFilterProxyModel* m_category = nullptr;
    QMap<QString, QGridLayout*> m_layouts;
};
