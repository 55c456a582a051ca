#include "pim/contacts/csv/DndListWidget.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace {

constexpr int kNameRole = Qt::UserRole;
const QString kMime = QStringLiteral("text/plain");

} // namespace

DndListWidget::DndListWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void DndListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressX = event->position().toPoint().x();
        m_pressY = event->position().toPoint().y();
    }
    QTableWidget::mousePressEvent(event);
}

void DndListWidget::mouseMoveEvent(QMouseEvent* event)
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

void DndListWidget::dragItem(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QString name = item->data(kNameRole).toString();
    if (name.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setData(kMime, name.toUtf8());
    mime->setText(name);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    finishDrag(item, drag->exec(Qt::MoveAction));
}

void DndListWidget::finishDrag(QTableWidgetItem* item, Qt::DropAction action)
{
    // The drop may have inserted rows; the item knows where it is now.
    if (action == Qt::MoveAction && item && item->tableWidget() == this)
        removeRow(item->row());
}

void DndListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kMime))
        event->accept();
    else
        event->ignore();
}

void DndListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kMime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DndListWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kMime)) {
        event->ignore();
        return;
    }
    const QString name = QString::fromUtf8(event->mimeData()->data(kMime));
    insertFieldName(name, event->source() == this, event->position().toPoint());
    event->setDropAction(Qt::MoveAction);
    event->accept();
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
    item->setData(kNameRole, name);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    setItem(row, 0, item);
}
