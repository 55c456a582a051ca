#include "device/models/MediaTrackFilterItemModel.h"

#include "device/models/MediaTrackFilterItem.h"

#include <algorithm>
#include <vector>

MediaTrackFilterItemModel::MediaTrackFilterItemModel(const QString& title, QObject* parent)
    : QStandardItemModel(parent)
    , m_title(title)
{
}

void MediaTrackFilterItemModel::fill(const QStringList& values)
{
    removeRows(0, rowCount());
    setHorizontalHeaderLabels({m_title});
    // The values are sorted before any entry is made, comparing the texts themselves: a
    // refill follows every keystroke, and asking each entry for its value again for
    // every comparison cost more than the comparisons. The order is the entries' own
    // (`MediaTrackFilterItem::valueLess`): the empty value last, a stable sort keeping
    // equal values in the order they were met.
    std::vector<int> order(size_t(values.size()));
    for (int i = 0; i < int(values.size()); ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&values](int a, int b) { return MediaTrackFilterItem::valueLess(values.at(a), values.at(b)); });
    auto* all = new MediaTrackFilterItem(true);
    all->setText(QStringLiteral("%1 (%2 %3)").arg(tr("All")).arg(values.size()).arg(m_title));
    QList<QStandardItem*> rows;
    rows.reserve(values.size() + 1);
    rows.append(all);
    for (const int index : order) {
        const QString& value = values.at(index);
        auto* item = new MediaTrackFilterItem;
        item->setText(value.isEmpty() ? tr("(Null)") : value);
        item->setData(value, MediaTrackFilterItem::ValueRole);
        rows.append(item);
    }
    m_nCount = int(values.size());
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
