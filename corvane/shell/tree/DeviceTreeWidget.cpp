#include "shell/tree/DeviceTreeWidget.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QItemSelectionModel>

DeviceTreeWidget::DeviceTreeWidget(QWidget* parent)
    : QTreeView(parent)
{
}

DeviceTreeWidget::~DeviceTreeWidget() = default;

bool DeviceTreeWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && selectionModel()) {
        // The event's own position: a menu key press has no cursor over a row.
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        const QPoint position =
                menu->reason() == QContextMenuEvent::Mouse ? menu->pos() : viewport()->mapFromGlobal(QCursor::pos());
        const QModelIndex index = indexAt(position);
        if (index.isValid() && !selectionModel()->isRowSelected(index.row(), index.parent()))
            selectRow(index);
    }
    return QTreeView::viewportEvent(event);
}

// The row also becomes the current one: the menu's commands act on the controller's
// selection, which follows the current row, and must not act on another row than the
// one shown selected.
void DeviceTreeWidget::selectRow(const QModelIndex& index)
{
    selectionModel()->setCurrentIndex(index.sibling(index.row(), 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
