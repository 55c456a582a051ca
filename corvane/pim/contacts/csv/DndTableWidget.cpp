#include "pim/contacts/csv/DndTableWidget.h"

namespace {

constexpr int kFieldColumn = 2;

} // namespace

DndTableWidget::DndTableWidget(QWidget* parent)
    : DndFieldWidget(parent)
{
}

void DndTableWidget::dragFieldName()
{
    m_swapText.clear();
    QTableWidgetItem* cell = currentItem();
    if (!cell || cell->column() != kFieldColumn)
        return;
    dragItem(cell);
}

void DndTableWidget::finishDrag(QTableWidgetItem* cell, Qt::DropAction action)
{
    if (action != Qt::MoveAction || !cell || cell->tableWidget() != this)
        return;
    // Empty unless the drop landed on another row of this table: then the two swap.
    cell->setData(NameRole, m_swapText);
    cell->setText(m_swapText);
}

bool DndTableWidget::dropFieldName(const QString& name, bool fromSelf, int viewportY)
{
    const int row = rowAt(viewportY);
    QTableWidgetItem* cell = row >= 0 ? item(row, kFieldColumn) : nullptr;
    if (!cell)
        return false;
    m_swapText.clear();
    const QString old = cell->data(NameRole).toString();
    if (fromSelf)
        m_swapText = old;
    else if (!old.isEmpty())
        emit preDataChange(old);
    cell->setData(NameRole, name);
    cell->setText(name);
    setCurrentItem(cell);
    return true;
}

bool DndTableWidget::takeDrop(const QString& name, bool fromSelf, const QPoint& viewportPos)
{
    // Below the last row the drop is refused: the field stays where it was.
    return dropFieldName(name, fromSelf, viewportPos.y());
}
