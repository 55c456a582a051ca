#include "pim/contacts/csv/DndTableWidget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr int kFieldColumn = 2;
const QString kMime = QStringLiteral("text/plain");

} // namespace

DndTableWidget::DndTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void DndTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressX = event->position().toPoint().x();
        m_pressY = event->position().toPoint().y();
    }
    QTableWidget::mousePressEvent(event);
}

void DndTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        if (std::abs(p.x() - m_pressX) + std::abs(p.y() - m_pressY) >= QApplication::startDragDistance()) {
            dragFieldName();
            return;
        }
    }
    QTableWidget::mouseMoveEvent(event);
}

void DndTableWidget::dragFieldName()
{
    m_swapText.clear();
    QTableWidgetItem* cell = currentItem();
    if (!cell || cell->column() != kFieldColumn)
        return;
    const QString name = cell->data(kNameRole).toString();
    if (name.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setData(kMime, name.toUtf8());
    mime->setText(name);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    finishDrag(cell, drag->exec(Qt::MoveAction));
}

void DndTableWidget::finishDrag(QTableWidgetItem* cell, Qt::DropAction action)
{
    if (action != Qt::MoveAction || !cell || cell->tableWidget() != this)
        return;
    // Empty unless the drop landed on another row of this table: then the two swap.
    cell->setData(kNameRole, m_swapText);
    cell->setText(m_swapText);
}

void DndTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kMime))
        event->accept();
    else
        event->ignore();
}

void DndTableWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kMime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

bool DndTableWidget::dropFieldName(const QString& name, bool fromSelf, int viewportY)
{
    const int row = rowAt(viewportY);
    QTableWidgetItem* cell = row >= 0 ? item(row, kFieldColumn) : nullptr;
    if (!cell)
        return false;
    m_swapText.clear();
    const QString old = cell->data(kNameRole).toString();
    if (fromSelf)
        m_swapText = old;
    else if (!old.isEmpty())
        emit preDataChange(old);
    cell->setData(kNameRole, name);
    cell->setText(name);
    setCurrentItem(cell);
    return true;
}

void DndTableWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kMime)) {
        event->ignore();
        return;
    }
    const QString name = QString::fromUtf8(event->mimeData()->data(kMime));
    if (!dropFieldName(name, event->source() == this, event->position().toPoint().y())) {
        // Below the last row: the field stays where it was.
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
