#include "pim/contacts/csv/DndListWidget.h"

#include <QCursor>

DndListWidget::DndListWidget(QWidget* parent)
    : DndFieldWidget(parent)
{
}

void DndListWidget::dragFieldName() { dragItem(currentItem()); }

void DndListWidget::startDrag(Qt::DropActions)
{
    QTableWidgetItem* item = currentItem();
    if (!item) {
        const QList<QTableWidgetItem*> selected = selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    dragItem(item);
}

void DndListWidget::finishDrag(QTableWidgetItem* item, Qt::DropAction action)
{
    // The drop may have inserted rows; the item knows where it is now.
    if (action == Qt::MoveAction && item && item->tableWidget() == this)
        removeRow(item->row());
}

bool DndListWidget::takeDrop(const QString& name, bool fromSelf, const QPoint& viewportPos)
{
    insertFieldName(name, fromSelf, viewportPos);
    return true;
}

void DndListWidget::insertFieldName(const QString& name, bool fromSelf)
{
    insertFieldName(name, fromSelf, viewport()->mapFromGlobal(QCursor::pos()));
}

void DndListWidget::insertFieldName(const QString& name, bool fromSelf, const QPoint& viewportPos)
{
    int row = viewport()->rect().contains(viewportPos) ? rowAt(viewportPos.y()) : -1;
    if (row < 0)
        row = rowCount();
    else if (fromSelf)
        ++row;
    insertRow(row);
    auto* item = new QTableWidgetItem(name);
    item->setData(NameRole, name);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    setItem(row, 0, item);
}
