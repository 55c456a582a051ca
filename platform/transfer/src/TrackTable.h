#ifndef TRANSFER_TRACKTABLE_H
#define TRANSFER_TRACKTABLE_H

#include "MediaRecords.h"

#include <QList>

#include <vector>

// The tracks of a device by id, in id order: one array of records (no node a record), found
// by binary search. A removed record leaves a gap that iteration skips until gaps make up
// half the array, so removing many tracks one by one does not move the rest each time.
class TrackTable
{
public:
    // Takes the records as read (moved in, not copied). A later record of an id already
    // seen replaces the earlier one.
    void assign(QList<TrackRecord>&& records);
    void clear();

    qsizetype size() const { return m_records.size() - m_gaps; }
    bool isEmpty() const { return size() == 0; }
    TrackRecord* find(qint64 id);
    const TrackRecord* find(qint64 id) const;
    bool contains(qint64 id) const { return find(id) != nullptr; }
    // Adds a record or replaces the one of its id.
    void insert(const TrackRecord& record);
    // False when there is no record of the id.
    bool remove(qint64 id);
    // Copies of the records in id order.
    QList<TrackRecord> records() const;

    class const_iterator
    {
    public:
        const TrackRecord& operator*() const { return m_table->m_records[m_index]; }
        const TrackRecord* operator->() const { return &m_table->m_records[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            skipGaps();
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        friend class TrackTable;
        const_iterator(const TrackTable* table, qsizetype index)
            : m_table(table)
            , m_index(index)
        {
            skipGaps();
        }
        void skipGaps()
        {
            while (m_index < m_table->m_records.size() && m_table->m_removed[size_t(m_index)])
                ++m_index;
        }
        const TrackTable* m_table;
        qsizetype m_index;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_records.size()); }

private:
    qsizetype indexOf(qint64 id) const; // -1 when absent (a gap counts as absent)
    void compact();

    QList<TrackRecord> m_records; // sorted by id
    std::vector<bool> m_removed;  // one flag a record
    qsizetype m_gaps = 0;
};

#endif
