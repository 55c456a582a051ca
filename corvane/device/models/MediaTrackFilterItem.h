#pragma once

#include <QStandardItem>

// One entry of a genre, artist or album list: a value, or the "All" entry.
class MediaTrackFilterItem : public QStandardItem
{
public:
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit MediaTrackFilterItem(bool isAll = false);

    bool isAll() const { return m_bAll; }
    QString value() const;

    bool operator<(const QStandardItem& other) const override;

private:
    bool m_bAll = false;
};
