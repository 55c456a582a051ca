#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// One stage of the genre, artist and album cascade: passes every row, or only the rows
// whose key (the trimmed text of the stage's column) is the chosen value.
class MediaTrackFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // kind: 2 genre, 3 artist, 4 album.
    explicit MediaTrackFilterModel(int kind, QObject* parent = nullptr);

    int kind() const { return m_kind; }
    bool acceptsAll() const { return m_bAcceptAll; }
    QString filterValue() const { return m_value; }
    void setAcceptAll();
    void setFilterValue(const QString& value);
    // Whether a row with this key passes the stage.
    bool acceptsKey(const QString& key) const;
    // Hands sorting to an earlier stage, whose order this one keeps (null: sorts itself).
    void setSortingStage(QSortFilterProxyModel* stage) { m_pSortingStage = stage; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static int keyColumnOf(int kind);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_kind;
    bool m_bAcceptAll = true;
    QString m_value;
    QSortFilterProxyModel* m_pSortingStage = nullptr;
};
