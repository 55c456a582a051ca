#include "tracks/trackmetatableview.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

// Columns below this one (the check box and the type icon) carry no sort key.
constexpr int FirstSortableColumn = 2;

} // namespace

trackmetatableview::trackmetatableview(QWidget* parent)
    : QTableView(parent)
{
}

void trackmetatableview::takeOverSorting()
{
    // Sorting through the header goes to this view's own slot, which refuses the first
    // two columns, instead of straight to the model.
    QHeaderView* header = horizontalHeader();
    disconnect(header, &QHeaderView::sortIndicatorChanged, this, nullptr);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder) { sortByColumn(column); });
    // A click on a sortable column after a refused one must sort even when it does not
    // move the indicator.
    connect(header, &QHeaderView::sectionClicked, this, [this, header](int column) {
        if (column >= FirstSortableColumn && !header->isSortIndicatorShown())
            sortByColumn(column);
    });
}

void trackmetatableview::sortByColumn(int column)
{
    QHeaderView* header = horizontalHeader();
    if (column < FirstSortableColumn) {
        header->setSortIndicatorShown(false);
        return;
    }
    header->setSortIndicatorShown(true);
    QTableView::sortByColumn(column, header->sortIndicatorOrder());
}

bool trackmetatableview::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && selectionModel() && model()) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const QModelIndex index = indexAt(menuEvent->pos());
        if (!index.isValid()) {
            // A right click outside every row leaves nothing selected.
            selectionModel()->clearSelection();
        } else if (!selectionModel()->isRowSelected(index.row(), index.parent())) {
            const QItemSelection row(
                    model()->index(index.row(), 0, index.parent()),
                    model()->index(index.row(), model()->columnCount(index.parent()) - 1, index.parent()));
            selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    return QTableView::viewportEvent(event);
}
