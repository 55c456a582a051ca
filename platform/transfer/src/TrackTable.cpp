/*
 * Keeps track records in one array sorted by id, with a parallel flag for each record that marks
 * it as removed. Lookups go through indexOf, a binary search that relies on the order and on the
 * two arrays having the same length, so whatever changes one must change the other. Removal leaves
 * the id in place as a gap, and compact closes the gaps later. Pointers from find hold only until
 * the array next changes.
 */
#include "TrackTable.h"

#include <algorithm>

namespace {

bool byId(const TrackRecord& a, const TrackRecord& b) { return a.id < b.id; }

} // namespace

void TrackTable::assign(QList<TrackRecord>&& records)
{
    m_records = std::move(records);
    // Rows come in rowid order, which is id order in a database the library wrote; any
    // other order is sorted, and of two records of one id the later one is kept.
    if (!std::is_sorted(m_records.begin(), m_records.end(), byId)) {
        // The sort must be stable: records of one id keep their reading order, which is what lets
        // the later one win below.
        std::stable_sort(m_records.begin(), m_records.end(), byId);
    }
    // Packs the list in place; kept is the length of the finished front part. Ids 1, 2, 2, 5 end
    // with kept at 3: the second 2 overwrites the first and 5 moves down to index 2.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (kept > 0 && m_records[kept - 1].id == m_records[i].id)
            m_records[kept - 1] = std::move(m_records[i]);
        else if (kept != i)
            m_records[kept++] = std::move(m_records[i]);
        else
            ++kept;
    }
    m_records.resize(kept);
    m_records.squeeze(); // the room the list grew by while it was read
    m_removed.assign(size_t(kept), false);
    m_gaps = 0;
}

void TrackTable::clear()
{
    m_records.clear();
    m_removed.clear();
    m_gaps = 0;
}

qsizetype TrackTable::indexOf(qint64 id) const
{
    const auto it = std::lower_bound(m_records.cbegin(), m_records.cend(), id,
                                     [](const TrackRecord& r, qint64 key) { return r.id < key; });
    if (it == m_records.cend() || it->id != id)
        return -1;
    const qsizetype index = it - m_records.cbegin();
    return m_removed[size_t(index)] ? -1 : index;
}

TrackRecord* TrackTable::find(qint64 id)
{
    const qsizetype index = indexOf(id);
    return index < 0 ? nullptr : &m_records[index];
}

const TrackRecord* TrackTable::find(qint64 id) const
{
    const qsizetype index = indexOf(id);
    return index < 0 ? nullptr : &m_records[index];
}

void TrackTable::insert(const TrackRecord& record)
{
    // Ids that come in rising order are appended without a search. An id equal to the last one
    // goes on to the search, even if that last record is a gap.
    if (m_records.isEmpty() || m_records.last().id < record.id) {
        m_records.append(record);
        m_removed.push_back(false);
        return;
    }
    const auto it = std::lower_bound(m_records.begin(), m_records.end(), record.id,
                                     [](const TrackRecord& r, qint64 key) { return r.id < key; });
    const qsizetype index = it - m_records.begin();
    if (it != m_records.end() && it->id == record.id) {
        *it = record;
        // The id was removed earlier, so its gap is filled again and no longer counts.
        if (m_removed[size_t(index)]) {
            m_removed[size_t(index)] = false;
            --m_gaps;
        }
        return;
    }
    m_records.insert(index, record);
    m_removed.insert(m_removed.begin() + index, false);
}

bool TrackTable::remove(qint64 id)
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return false;
    TrackRecord gap; // the texts go now; the id keeps the order
    gap.id = id;
    m_records[index] = gap;
    m_removed[size_t(index)] = true;
    // With four records the second removal gives 4 > 4 and leaves the gaps; the third gives 6 > 4
    // and compacts.
    if (++m_gaps * 2 > m_records.size())
        compact();
    return true;
}

void TrackTable::compact()
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (m_removed[size_t(i)])
            continue;
        // The test avoids moving a record onto itself while no gap has been passed.
        if (kept != i)
            m_records[kept] = std::move(m_records[i]);
        ++kept;
    }
    m_records.resize(kept);
    m_removed.assign(size_t(kept), false);
    m_gaps = 0;
}

QList<TrackRecord> TrackTable::records() const
{
    QList<TrackRecord> out;
    out.reserve(size());
    for (const TrackRecord& r : *this)
        out.append(r);
    return out;
}
