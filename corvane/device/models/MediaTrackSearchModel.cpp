/*
 * Filters the source rows by a case-folded search text and sorts them, working on values kept for
 * each source row instead of reading cells for every test. The kept rows stand in source order, so
 * a source row number is also their index. They come prepared with a new source or are read from
 * the cells when a query finds them stale. Signals of the source then patch them or drop them all.
 */
#include "device/models/MediaTrackSearchModel.h"

#include "device/models/MediaTrackModel.h"

#include <QCollatorSortKey>

#include <algorithm>

namespace {

// A text folded for a search: plain ASCII (most titles and names) is lowered by hand, and
// a text with nothing to lower is shared rather than copied; anything else is folded as
// Unicode says.
QString folded(const QString& text)
{
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype length = text.size();
    bool upper = false;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = chars[i];
        // The + 32 rule below holds only for A to Z, so one character outside ASCII sends the
        // whole text to Qt.
        if (c >= 0x80)
            return text.toCaseFolded();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper)
        return text;
    QString lowered(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(lowered.data());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = chars[i];
        // Capitals lie 32 below their small letters: R is 82, r is 114.
        out[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    return lowered;
}

// Holds for columns 2 to 5, so title, artist, album and genre must stay adjacent in the column
// enum.
bool isTextColumn(int column)
{
    return column >= MediaTrackModel::TitleColumn && column <= MediaTrackModel::GenreColumn;
}

} // namespace

MediaTrackSearchModel::MediaTrackSearchModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // The kept sizes, durations and collation order are read with the sort role and
    // collated only for locale-aware sorting.
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &MediaTrackSearchModel::forgetRows);
    connect(this, &QSortFilterProxyModel::sortLocaleAwareChanged, this, &MediaTrackSearchModel::forgetRows);
}

// Prepared rows last for one call, used or not. Passing null clears them too, so they must be
// handed over after the old source is detached, as MediaTrackModel::load does.
void MediaTrackSearchModel::setSourceModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // This empties the key numbers, so it must come before the prepared rows below draw new ones.
    forgetRows();
    // Connected before the proxy connects its own handlers, so the kept values are
    // current when the proxy filters and sorts the changed rows.
    if (model) {
        m_sourceConnections
                << connect(model, &QAbstractItemModel::rowsInserted, this, &MediaTrackSearchModel::onSourceRowsInserted)
                << connect(model, &QAbstractItemModel::rowsRemoved, this, &MediaTrackSearchModel::onSourceRowsRemoved)
                << connect(model, &QAbstractItemModel::dataChanged, this, &MediaTrackSearchModel::onSourceDataChanged)
                << connect(model, &QAbstractItemModel::modelReset, this, &MediaTrackSearchModel::forgetRows)
                << connect(model, &QAbstractItemModel::layoutChanged, this, &MediaTrackSearchModel::forgetRows)
                << connect(model, &QAbstractItemModel::rowsMoved, this, &MediaTrackSearchModel::forgetRows);
        // Prepared rows go by position, so a different row count would misalign them; the rows
        // then stay stale and are read from the cells at first need.
        if (!m_preparedRows.empty() && qsizetype(m_preparedRows.size()) == model->rowCount()) {
            m_rows.reserve(qsizetype(m_preparedRows.size()));
            for (RowKeys& keys : m_preparedRows)
                m_rows.append(keptRow(std::move(keys)));
            m_bRowsStale = false;
        }
    }
    m_preparedRows.clear();
    // Up to here sourceModel() is still the previous source, so the steps above must not read
    // cells through it.
    QSortFilterProxyModel::setSourceModel(model);
}

void MediaTrackSearchModel::setSearch(FilterAttribute attribute, const QString& text)
{
    m_attribute = attribute;
    m_text = text;
    m_foldedText = folded(text);
    // The verdicts go before invalidate(), which has the rows filtered again. The folded texts
    // stay, as they do not depend on the search.
    for (Row& row : m_rows)
        row.passes = -1;
    // A new layout rather than row by row: a view over tens of thousands of rows takes
    // one layout change far faster than thousands of scattered removals.
    invalidate();
}

MediaTrackSearchModel::Row MediaTrackSearchModel::rowOf(int sourceRow) const
{
    const QAbstractItemModel* source = sourceModel();
    const auto key = [&](int column) { return source->index(sourceRow, column).data(m_keyRole).toString(); };
    const auto number = [&](int column) { return source->index(sourceRow, column).data(sortRole()).toLongLong(); };
    Row row = keptRow({key(MediaTrackModel::ArtistColumn), key(MediaTrackModel::AlbumColumn),
                       key(MediaTrackModel::GenreColumn), number(MediaTrackModel::SizeColumn),
                       number(MediaTrackModel::DurationColumn)});
    // Without a search text the folding is left to matches(), which does it at the row's first
    // test.
    if (!m_foldedText.isEmpty())
        fold(row, sourceRow);
    return row;
}

MediaTrackSearchModel::Row MediaTrackSearchModel::keptRow(RowKeys keys) const
{
    Row row;
    row.artistKey = std::move(keys.artistKey);
    row.albumKey = std::move(keys.albumKey);
    row.genreKey = std::move(keys.genreKey);
    row.artistKeyId = keyId(0, row.artistKey);
    row.albumKeyId = keyId(1, row.albumKey);
    row.genreKeyId = keyId(2, row.genreKey);
    row.size = keys.size;
    row.duration = keys.duration;
    return row;
}

int MediaTrackSearchModel::keyId(int kind, const QString& key) const
{
    QHash<QString, int>& ids = m_keyIds[size_t(kind)];
    const auto known = ids.constFind(key);
    if (known != ids.constEnd())
        return *known;
    // Numbers run from 0 without gaps: after Rock got 0 and Jazz 1, the next new genre gets 2.
    // MediaTrackModel::refill indexes an array of flags by them. A number stays taken when its
    // last row goes, until forgetRows() empties the table.
    const int id = int(ids.size());
    ids.insert(key, id);
    return id;
}

// Folds all four texts at once, so changing the searched attribute later needs no more reading. It
// takes the display text, not the trimmed filter key.
void MediaTrackSearchModel::fold(Row& row, int sourceRow) const
{
    const QAbstractItemModel* source = sourceModel();
    const auto cell = [&](int column) {
        return folded(source->index(sourceRow, column).data(Qt::DisplayRole).toString());
    };
    row.title = cell(MediaTrackModel::TitleColumn);
    row.genre = cell(MediaTrackModel::GenreColumn);
    row.artist = cell(MediaTrackModel::ArtistColumn);
    row.album = cell(MediaTrackModel::AlbumColumn);
    row.folded = true;
}

void MediaTrackSearchModel::prepareRows() const
{
    if (!m_bRowsStale)
        return;
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    m_rows.clear();
    m_rows.reserve(rows);
    for (int row = 0; row < rows; ++row)
        m_rows.append(rowOf(row));
    m_rankedColumn = -1;
    m_bRowsStale = false;
}

// The reference points into the kept rows, so it holds only until they change. A row out of range
// or a column without a key gives an empty text.
const QString& MediaTrackSearchModel::keyOf(int sourceRow, int column) const
{
    static const QString none;
    prepareRows();
    if (sourceRow < 0 || sourceRow >= m_rows.size())
        return none;
    const Row& row = m_rows.at(sourceRow);
    switch (column) {
    case MediaTrackModel::ArtistColumn: return row.artistKey;
    case MediaTrackModel::AlbumColumn: return row.albumKey;
    case MediaTrackModel::GenreColumn: return row.genreKey;
    default: return none;
    }
}

// Gives -1 where there is no key, which the refill skips; an empty key has a number of its own.
int MediaTrackSearchModel::keyIdOf(int sourceRow, int column) const
{
    prepareRows();
    if (sourceRow < 0 || sourceRow >= m_rows.size())
        return -1;
    const Row& row = m_rows.at(sourceRow);
    switch (column) {
    case MediaTrackModel::ArtistColumn: return row.artistKeyId;
    case MediaTrackModel::AlbumColumn: return row.albumKeyId;
    case MediaTrackModel::GenreColumn: return row.genreKeyId;
    default: return -1;
    }
}

// One more than the highest number given, which can exceed the count of keys still in use once
// rows have gone or changed.
int MediaTrackSearchModel::keyIdCount(int column) const
{
    prepareRows();
    switch (column) {
    case MediaTrackModel::ArtistColumn: return int(m_keyIds[0].size());
    case MediaTrackModel::AlbumColumn: return int(m_keyIds[1].size());
    case MediaTrackModel::GenreColumn: return int(m_keyIds[2].size());
    default: return 0;
    }
}

// Keeps the ranks of one column; asking for another overwrites the vector an earlier reference
// points to. For the texts Blue, Abba, Blue the order is 1, 0, 2 and the ranks by row are 1, 0, 1.
const std::vector<int>& MediaTrackSearchModel::collationRanks(int column) const
{
    prepareRows();
    if (column == m_rankedColumn)
        return m_collationRanks;
    // Each text is collated once; the comparisons of a sort then compare whole numbers.
    const int rows = int(m_rows.size());
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows);
    for (int row = 0; row < rows; ++row)
        keys.push_back(m_collator.sortKey(sourceModel()->index(row, column).data(sortRole()).toString()));
    std::vector<int> order(rows);
    for (int row = 0; row < rows; ++row)
        order[row] = row;
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> ranks(rows);
    int rank = 0;
    for (int i = 0; i < rows; ++i) {
        // Only a differing text raises the rank, so texts that collate as equal share one and
        // neither counts as less.
        if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0)
            ++rank;
        ranks[order[i]] = rank;
    }
    m_collationRanks = std::move(ranks);
    m_rankedColumn = column;
    return m_collationRanks;
}

void MediaTrackSearchModel::onSourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_bRowsStale)
        return;
    // Going upwards, each row lands at its own source index and pushes the later ones down.
    for (int row = first; row <= last; ++row)
        m_rows.insert(row, rowOf(row));
    // Ranks are kept by row number, and those have just shifted.
    m_rankedColumn = -1;
}

void MediaTrackSearchModel::onSourceRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_bRowsStale)
        return;
    // Both ends count: 4 to 6 drops three rows.
    m_rows.remove(first, last - first + 1);
    m_rankedColumn = -1;
}

void MediaTrackSearchModel::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.parent().isValid() || m_bRowsStale)
        return;
    // Only columns 2 to 7 feed the kept values, so ticking a check box leaves rows and ranks as
    // they are.
    if (bottomRight.column() < MediaTrackModel::TitleColumn || topLeft.column() > MediaTrackModel::DurationColumn)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row() && row < m_rows.size(); ++row)
        m_rows[row] = rowOf(row);
    m_rankedColumn = -1;
}

// Rows and key numbers are dropped together, since each kept row holds numbers from those tables.
// Nothing is read here: several resets in a row cost one reading, at the next query.
void MediaTrackSearchModel::forgetRows()
{
    m_rows.clear();
    for (QHash<QString, int>& ids : m_keyIds)
        ids.clear();
    m_rankedColumn = -1;
    m_bRowsStale = true;
}

bool MediaTrackSearchModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    prepareRows();
    if (sourceRow < 0 || sourceRow >= m_rows.size())
        return false;
    // Asked once by the proxy and again by every refill of the filter lists.
    Row& row = m_rows[sourceRow];
    // A negative value means not yet judged; the answer then stays until setSearch() resets it or
    // the row is read anew.
    if (row.passes < 0)
        row.passes = matches(row, sourceRow) ? 1 : 0;
    return row.passes == 1;
}

// An attribute outside FilterAny to FilterAlbum lets no row through, with or without a search
// text.
bool MediaTrackSearchModel::matches(Row& row, int sourceRow) const
{
    // Every text contains the empty text.
    if (m_foldedText.isEmpty())
        return m_attribute >= FilterAny && m_attribute <= FilterAlbum;
    if (!row.folded)
        fold(row, sourceRow);
    switch (m_attribute) {
    case FilterAny:
        return row.title.contains(m_foldedText) || row.genre.contains(m_foldedText) || row.artist.contains(m_foldedText)
               || row.album.contains(m_foldedText);
    case FilterTitle: return row.title.contains(m_foldedText);
    case FilterGenre: return row.genre.contains(m_foldedText);
    case FilterArtist: return row.artist.contains(m_foldedText);
    case FilterAlbum: return row.album.contains(m_foldedText);
    }
    return false;
}

bool MediaTrackSearchModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Called some twenty times a row when a long list is sorted: kept short.
    const int column = left.column();
    const int a = left.row();
    const int b = right.row();
    const size_t ranked = m_collationRanks.size();
    // The ranks are used only while column and rows still fit them. A negative row turns into a
    // huge size_t and fails the size test.
    if (column == m_rankedColumn && !m_bRowsStale && size_t(a) < ranked && size_t(b) < ranked)
        return m_collationRanks[size_t(a)] < m_collationRanks[size_t(b)];
    prepareRows();
    if (a < 0 || b < 0 || a >= m_rows.size() || b >= m_rows.size())
        return QSortFilterProxyModel::lessThan(left, right);
    // The first comparison in a text column builds the ranks here; the following ones return
    // above.
    if (isTextColumn(column) && isSortLocaleAware()) {
        const std::vector<int>& ranks = collationRanks(column);
        return ranks[a] < ranks[b];
    }
    if (column == MediaTrackModel::SizeColumn)
        return m_rows.at(a).size < m_rows.at(b).size;
    if (column == MediaTrackModel::DurationColumn)
        return m_rows.at(a).duration < m_rows.at(b).duration;
    // The check box, type and last columns carry no sort key: all rows are equal there.
    if (!isTextColumn(column))
        return false;
    // Text columns sorted without regard to locale are left to the proxy's own comparison.
    return QSortFilterProxyModel::lessThan(left, right);
}
