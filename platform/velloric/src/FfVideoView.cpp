/*
 * Shows the list of sources as a tree, takes files dropped on it and reports the selection.
 * Columns are found by key through FfVideoModel, and applyColumns works out anew which are hidden
 * after a change of model, mode or hiding flag, then fitColumns sets the widths. The view adds no
 * rows itself: a drop is passed on as fileDropped, and rows that the model inserts at the top
 * level are expanded.
 */
#include "FfVideoView.h"

#include "FfVideoModel.h"
#include "FfVideoModelItem.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

FfVideoView::FfVideoView(QWidget* parent)
    : QTreeView(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // A drop is not tied to a place in the list, so no line is drawn between the rows.
    setDropIndicatorShown(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

FfVideoModel* FfVideoView::videoModel() const { return qobject_cast<FfVideoModel*>(model()); }

void FfVideoView::setModel(QAbstractItemModel* model)
{
    // Done before the base call, while model() still gives the old model; otherwise its resets
    // would go on reaching this view.
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QTreeView::setModel(model);
    if (model) {
        // Columns come back after a reset (a new column list): hide again what is hidden.
        connect(model, &QAbstractItemModel::modelReset, this, &FfVideoView::applyColumns);
        // A disc is shown with its titles.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            // Rows added under a disc change neither what is expanded nor the widths.
            if (parent.isValid())
                return;
            for (int row = first; row <= last; ++row)
                expand(this->model()->index(row, 0));
            fitColumns();
        });
    }
    applyColumns();
}

void FfVideoView::setViewMode(int mode)
{
    // Any value but ListMode counts as ReportMode.
    m_viewMode = mode == ListMode ? ListMode : ReportMode;
    applyColumns();
}

void FfVideoView::hideTrimmedLengthColumn()
{
    m_hideTrimmed = true;
    applyColumns();
}

void FfVideoView::hideProfileColumn()
{
    m_hideProfile = true;
    applyColumns();
}

// The flag is set for hidden and shown columns alike, so going back to ReportMode brings columns
// back. The numbers are asked for anew because a new column list can move them.
void FfVideoView::applyColumns()
{
    FfVideoModel* model = videoModel();
    const int columns = model ? model->columnCount() : 0;
    const int nameColumn = model ? model->keyColumn(FfVideoModelItem::ffvideo_column_name) : -1;
    const int trimmed = model ? model->keyColumn(FfVideoModelItem::ffvideo_column_trimmed_length) : -1;
    const int profile = model ? model->keyColumn(FfVideoModelItem::ffvideo_column_profile) : -1;
    for (int column = 0; column < columns; ++column) {
        bool hidden = m_viewMode == ListMode && column != nameColumn;
        hidden = hidden || (m_hideTrimmed && column == trimmed) || (m_hideProfile && column == profile);
        setColumnHidden(column, hidden);
    }
    header()->setVisible(m_viewMode == ReportMode);
    fitColumns();
}

void FfVideoView::fitColumns()
{
    FfVideoModel* model = videoModel();
    if (!model || m_viewMode != ReportMode)
        return;
    const int nameColumn = model->keyColumn(FfVideoModelItem::ffvideo_column_name);
    // Every column but the last (which stretches) as wide as its texts and its title.
    for (int column = 0; column + 1 < model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        resizeColumnToContents(column);
        const int wanted = qMax(columnWidth(column), header()->sectionSizeHint(column));
        // The name column gets at least 220 pixels: a wanted width of 150 becomes 220 there and
        // stays 150 elsewhere.
        setColumnWidth(column, column == nameColumn ? qMax(wanted, 220) : wanted);
    }
}

QModelIndexList FfVideoView::selectedItems() const
{
    QModelIndexList rows;
    if (!selectionModel())
        return rows;
    // selectedRows lists fully selected rows; the SelectRows behaviour set in the constructor
    // makes a click select that way.
    rows = selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end(), [this](const QModelIndex& a, const QModelIndex& b) {
        return visualRect(a).top() < visualRect(b).top() || (a.parent() == b.parent() && a.row() < b.row());
    });
    return rows;
}

void FfVideoView::selectItem(const QModelIndex& index)
{
    // An index of another model would select a wrong row or none, so it is refused.
    if (!index.isValid() || index.model() != model() || !selectionModel())
        return;
    // Column 0 is used because selectedItems reports its rows by that column too.
    const QModelIndex first = index.sibling(index.row(), 0);
    if (first.parent().isValid())
        expand(first.parent());
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(first);
}

void FfVideoView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The base call comes first so that the view itself is up to date; the signal then carries the
    // whole selection, not just the difference.
    QTreeView::selectionChanged(selected, deselected);
    emit selectedItemsChanged(selectedItems());
}

void FfVideoView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        // Copying is forced, because after a move the program the files come from might delete
        // them.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

// Answered here as well, since the base class would ask the model whether it takes the drop.
void FfVideoView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

void FfVideoView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QStringList files;
    for (const QUrl& url : urls) {
        // Web links are passed over. A drop of nothing else is still accepted but sends no signal.
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    if (!files.isEmpty())
        emit fileDropped(files);
}
