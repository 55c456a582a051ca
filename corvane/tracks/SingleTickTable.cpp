/*
 * Turns a QTableView and its model into a picker with check boxes in column 0 and names in column
 * 1. setUp() prepares the view, fill() replaces the rows, and the caller passes changed items to
 * tickOnly(). The ticks and values live in the model's items, where the two query functions read
 * them.
 */
#include "tracks/SingleTickTable.h"

#include "device/utils/TrackDisplayCustomStyle.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace SingleTickTable {

void setUp(QTableView* table)
{
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionsClickable(true);
    table->horizontalHeader()->hide();
    // The view does not own its style; the style goes with the view.
    auto* style = new TrackDisplayCustomStyle;
    style->setParent(table);
    table->setStyle(style);
}

void fill(QTableView* table, QStandardItemModel* model, const QList<QPair<QString, int>>& rows,
          const QString& nameHeader)
{
    // clear() drops the header labels and columns as well, so both are set again.
    model->clear();
    model->setColumnCount(2);
    model->setHorizontalHeaderLabels({QString(), nameHeader});
    for (const auto& [name, value] : rows) {
        auto* tick = new QStandardItem;
        tick->setCheckable(true);
        tick->setCheckState(Qt::Unchecked);
        auto* label = new QStandardItem(name);
        label->setData(value, ValueRole);
        model->appendRow({tick, label});
    }
    // Has to follow the rows, as it measures them.
    table->resizeColumnToContents(0);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    if (model->rowCount() > 0)
        table->selectRow(0);
}

void tickOnly(QStandardItemModel* model, QStandardItem* changed)
{
    // Name items are not checkable, so a change to one leaves the ticks alone.
    if (!changed || !changed->isCheckable())
        return;
    // The changed box is cleared with the others and set again last, which is how unticking the
    // ticked row ends with it ticked. These calls make the model emit itemChanged again.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (QStandardItem* tick = model->item(row, 0))
            tick->setCheckState(Qt::Unchecked);
    }
    changed->setCheckState(Qt::Checked);
}

bool hasTickedRow(const QStandardItemModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* tick = model->item(row, 0);
        if (tick && tick->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

QList<int> tickedValues(const QStandardItemModel* model)
{
    QList<int> values;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* tick = model->item(row, 0);
        const QStandardItem* label = model->item(row, 1);
        if (tick && label && tick->checkState() == Qt::Checked)
            values.append(label->data(ValueRole).toInt());
    }
    return values;
}

} // namespace SingleTickTable
