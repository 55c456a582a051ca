#include "device/models/MediaTrackFilterItemModel.h"

#include "device/models/MediaTrackFilterItem.h"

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
    auto* all = new MediaTrackFilterItem(true);
    all->setText(QStringLiteral("%1 (%2 %3)").arg(tr("All")).arg(values.size()).arg(m_title));
    QList<QStandardItem*> rows{all};
    for (const QString& value : values) {
        auto* item = new MediaTrackFilterItem;
        item->setText(value.isEmpty() ? tr("(Null)") : value);
        item->setData(value, MediaTrackFilterItem::ValueRole);
        rows.append(item);
    }
    m_nCount = int(values.size());
    // Sorted before they enter the model, all in one insertion; a stable sort keeps equal
    // values in the order they were met.
    std::stable_sort(rows.begin(), rows.end(), [](QStandardItem* a, QStandardItem* b) { return *a < *b; });
    invisibleRootItem()->appendRows(rows);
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
