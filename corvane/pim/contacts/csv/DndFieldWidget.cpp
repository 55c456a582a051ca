#include "pim/contacts/csv/DndFieldWidget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

namespace {

const QString kMime = QStringLiteral("text/plain");

} // namespace

DndFieldWidget::DndFieldWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void DndFieldWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressX = event->position().toPoint().x();
        m_pressY = event->position().toPoint().y();
    }
    QTableWidget::mousePressEvent(event);
}

void DndFieldWidget::mouseMoveEvent(QMouseEvent* event)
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

void DndFieldWidget::dragItem(QTableWidgetItem* item)
{
    if (!item)
        return;
    const QString name = item->data(NameRole).toString();
    if (name.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setData(kMime, name.toUtf8());
    mime->setText(name);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    finishDrag(item, drag->exec(Qt::MoveAction));
}

void DndFieldWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kMime))
        event->accept();
    else
        event->ignore();
}

void DndFieldWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kMime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void DndFieldWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kMime)) {
        event->ignore();
        return;
    }
    const QString name = QString::fromUtf8(event->mimeData()->data(kMime));
    if (!takeDrop(name, event->source() == this, event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
