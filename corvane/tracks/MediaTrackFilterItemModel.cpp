#include "MediaTrackFilterItemModel.h"

#include "MediaTrackFilterItem.h"

#include <algorithm>

MediaTrackFilterItemModel::MediaTrackFilterItemModel(const QString& title, QObject* parent)
    : QStandardItemModel(parent)
    , m_title(title)
{
}

void MediaTrackFilterItemModel::fill(const QStringList& values)
{
    removeRows(0, rowCount());
    setHorizontalHeaderLabels({m_title});
    for (const QString& value : values) {
        auto* item = new MediaTrackFilterItem;
        item->setText(value.isEmpty() ? tr("(Null)") : value);
        item->setData(value, MediaTrackFilterItem::ValueRole);
        appendRow(item);
    }
    auto* all = new MediaTrackFilterItem(true);
    all->setText(QStringLiteral("%1 (%2 %3)").arg(tr("All")).arg(values.size()).arg(m_title));
    insertRow(0, all);
    m_nCount = int(values.size());
    // A stable sort keeps equal values in the order they were met.
    QList<QStandardItem*> rows;
    while (rowCount() > 0)
        rows.append(takeRow(0).constFirst());
    std::stable_sort(rows.begin(), rows.end(), [](QStandardItem* a, QStandardItem* b) { return *a < *b; });
    for (QStandardItem* row : rows)
        appendRow(row);
}

void MediaTrackFilterItemModel::setTitle(const QString& title)
{
    m_title = title;
    if (rowCount() > 0)
        item(0)->setText(tr("All (%1 %2)").arg(m_nCount).arg(m_title));
    for (int row = 1; row < rowCount(); ++row) {
        auto* entry = dynamic_cast<MediaTrackFilterItem*>(item(row));
        if (entry && entry->value().trimmed().isEmpty())
            entry->setText(tr("(Null)"));
    }
    setHorizontalHeaderLabels({m_title});
}
