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
    // The order of two values: the empty value ("(Null)") last, the others as the
    // locale sorts them.
    static bool valueLess(const QString& a, const QString& b);

private:
    bool m_bAll = false;
};
