#pragma once

#include <QCollator>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <vector>

// What the search text is looked for in.
enum FilterAttribute {
    FilterAny = 0,
    FilterTitle = 1,
    FilterGenre = 2,
    FilterArtist = 3,
    FilterAlbum = 4
};

// The text-search stage in front of the media track list, which also sorts the list
// (the stages after it keep its order). For every source row it keeps what searching,
// sorting and the refills of the filter lists compare: the case-folded title, genre,
// artist and album, the filter keys of the artist, album and genre cells, the size and
// duration, and, once a text column is sorted, each row's place in that column's
// collation order. It follows the source's changes, so that a keystroke over tens of
// thousands of rows compares prepared values instead of asking the source for them.
class MediaTrackSearchModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MediaTrackSearchModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    // What the search keeps of a source row that it does not fold itself.
    struct RowKeys
    {
        QString artistKey;
        QString albumKey;
        QString genreKey;
        qint64 size = 0;
        qint64 duration = 0;
    };
    // Hands over the kept values of every row of the next source, in row order, from the
    // model that fills it and has them at hand: reading them back from tens of thousands
    // of cells costs a good part of the fill again. They must be what the key and sort
    // roles give. Taken by the next setSourceModel when the counts agree, else dropped.
    void setPreparedRows(std::vector<RowKeys> rows) { m_preparedRows = std::move(rows); }
    void setSearch(FilterAttribute attribute, const QString& text);
    FilterAttribute attribute() const { return m_attribute; }
    QString text() const { return m_text; }
    // The role of the filter keys (read from the artist, album and genre columns); set
    // before the source.
    void setKeyRole(int role) { m_keyRole = role; }

    // Whether the row of the source model passes the search.
    bool acceptsSourceRow(int sourceRow) const { return filterAcceptsRow(sourceRow, QModelIndex()); }
    // The filter key of the artist, album or genre column of a source row.
    const QString& keyOf(int sourceRow, int column) const;
    // A number for that key, the same for equal keys of the column, from 0 to below
    // keyIdCount(column); -1 for a row or column without one. A refill of a filter list
    // tells the values it has met apart by these rather than by hashing every row's text.
    int keyIdOf(int sourceRow, int column) const;
    int keyIdCount(int column) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    struct Row
    {
        QString title;
        QString genre;
        QString artist;
        QString album;
        QString artistKey;
        QString albumKey;
        QString genreKey;
        int artistKeyId = -1;
        int albumKeyId = -1;
        int genreKeyId = -1;
        qint64 size = 0;
        qint64 duration = 0;
        // Whether the row passes the current search; -1 not asked yet.
        qint8 passes = -1;
        // Whether the four folded texts are there: they are made on the first search that
        // has a text, since a list shown without one never needs them.
        bool folded = false;
    };

    Row rowOf(int sourceRow) const;
    // A row of the kept values, with their keys' numbers.
    Row keptRow(RowKeys keys) const;
    // The number of a key of the artist (0), album (1) or genre (2) column, given anew
    // to a key not met before.
    int keyId(int kind, const QString& key) const;
    void fold(Row& row, int sourceRow) const;
    void prepareRows() const;
    bool matches(Row& row, int sourceRow) const;
    const std::vector<int>& collationRanks(int column) const;
    void onSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void forgetRows();

    FilterAttribute m_attribute = FilterAny;
    QString m_text;
    QString m_foldedText;
    int m_keyRole = Qt::DisplayRole;
    // One entry per source row; rebuilt on next use when m_bRowsStale is set.
    mutable QList<Row> m_rows;
    mutable bool m_bRowsStale = true;
    // The numbers given to the keys of the artist, album and genre columns; kept until the
    // rows are read anew, so a number of a key no row has any more is never reused.
    mutable std::array<QHash<QString, int>, 3> m_keyIds;
    // Each source row's place in the collation order of one text column (equal texts share
    // a place), made when that column is sorted and dropped when rows change.
    mutable int m_rankedColumn = -1;
    mutable std::vector<int> m_collationRanks;
    std::vector<RowKeys> m_preparedRows;
    QCollator m_collator;
    QList<QMetaObject::Connection> m_sourceConnections;
};
