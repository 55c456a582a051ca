#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// One stage of the genre, artist and album cascade.
class MediaTrackFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // kind: 2 genre, 3 artist, 4 album.
    explicit MediaTrackFilterModel(int kind, QObject* parent = nullptr);

    int kind() const { return m_kind; }
    void setAcceptAll();
    void setFilterValue(const QString& value);

    static int keyColumnOf(int kind);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_kind;
    bool m_bAcceptAll = true;
    QString m_value;
};
