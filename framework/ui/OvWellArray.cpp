/*
 * Draws and drives a grid of fixed-size cells whose positions come from arithmetic alone, mirrored
 * in right-to-left layouts. Mouse and arrow keys move the current cell through setCurrent();
 * releasing the button or pressing Space hands that cell to setSelected(), which emits selected()
 * if it lies in the grid. Both repaint just the old and the new cell through updateCell(), and
 * paintEvent() turns the exposed rectangle back into a range of cells. A row and column of -1 mean
 * no cell.
 */
#include "OvWellArray.h"

#include <QBrush>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

OvWellArray::OvWellArray(int rows, int cols, QWidget* parent)
    : QWidget(parent)
    , m_rows(rows)
    , m_cols(cols)
{
    setFocusPolicy(Qt::StrongFocus);
}

OvWellArray::OvWellArray(QWidget* parent)
    : OvWellArray(0, 0, parent)
{
}

OvWellArray::~OvWellArray() = default;

void OvWellArray::setGridSize(int rows, int cols)
{
    m_rows = qMax(0, rows);
    m_cols = qMax(0, cols);
    m_curRow = 0;
    m_curCol = 0;
    m_selRow = -1;
    m_selCol = -1;
    // Brushes are found by row * m_cols + col, so a list built for another column count would
    // colour the wrong cells.
    m_brushes.clear();
    updateGeometry();
    update();
}

QSize OvWellArray::sizeHint() const
{
    ensurePolished();
    // The hint is capped: 5 rows of 10 columns ask for 280 x 120, while 30 columns would need a
    // width of 840 and get 640.
    return QSize(m_cols * m_cellWidth, m_rows * m_cellHeight).boundedTo(QSize(640, 480));
}

int OvWellArray::columnAt(int x) const
{
    // Column 0 is the rightmost here. With 8 columns of 28 pixels, x = 30 falls in the second
    // column from the left, which is 8 - 1 - 1 = 6.
    if (isRightToLeft())
        return m_cols - (x / m_cellWidth) - 1;
    return x / m_cellWidth;
}

int OvWellArray::columnX(int col) const
{
    if (isRightToLeft())
        return m_cellWidth * (m_cols - col - 1);
    return m_cellWidth * col;
}

QRect OvWellArray::cellGeometry(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return QRect();
    return QRect(columnX(col), rowY(row), m_cellWidth, m_cellHeight);
}

void OvWellArray::updateCell(int row, int col)
{
    const QRect r = cellGeometry(row, col);
    // Skips the rectangle of a cell outside the grid, such as the -1 of a cleared position.
    if (r.isValid())
        update(r);
}

void OvWellArray::setCurrent(int row, int col)
{
    if (m_curRow == row && m_curCol == col)
        return;
    // One negative index clears both, so a position is never half set. An index past the last row
    // or column is stored as it is; setSelected() turns it into -1 later.
    if (row < 0 || col < 0)
        row = col = -1;
    const int oldRow = m_curRow;
    const int oldCol = m_curCol;
    m_curRow = row;
    m_curCol = col;
    updateCell(oldRow, oldCol);
    updateCell(m_curRow, m_curCol);
}

void OvWellArray::setSelected(int row, int col)
{
    const int oldRow = m_selRow;
    const int oldCol = m_selCol;
    // A cell outside the grid clears the selection without a signal. Choosing the selected cell
    // again does emit the signal again.
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        row = col = -1;
    m_selRow = row;
    m_selCol = col;
    updateCell(oldRow, oldCol);
    updateCell(m_selRow, m_selCol);
    if (row >= 0)
        emit selected(row, col);
}

void OvWellArray::setCellBrush(int row, int col, const QBrush& brush)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // The list gets its full size with the first brush. Cells not set yet hold a default QBrush,
    // whose style is NoBrush, and are painted white.
    if (m_brushes.isEmpty())
        m_brushes.resize(m_rows * m_cols);
    m_brushes[row * m_cols + col] = brush;
    updateCell(row, col);
}

QBrush OvWellArray::cellBrush(int row, int col) const
{
    if (m_brushes.isEmpty() || row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return Qt::NoBrush;
    return m_brushes.at(row * m_cols + col);
}

void OvWellArray::paintEvent(QPaintEvent* event)
{
    const QRect r = event->rect();
    const int firstRow = qMax(0, rowAt(r.top()));
    const int lastRow = qMin(m_rows - 1, rowAt(r.bottom()));
    int firstCol = columnAt(r.left());
    int lastCol = columnAt(r.right());
    // In right-to-left layouts the left pixel lies in the higher column; without the swap the
    // column loop would not run.
    if (isRightToLeft())
        std::swap(firstCol, lastCol);
    firstCol = qMax(0, firstCol);
    // The widget can be larger than its grid, so the exposed area may reach past the last cell.
    lastCol = qMin(m_cols - 1, lastCol);

    QPainter painter(this);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col)
            paintCell(&painter, row, col, cellGeometry(row, col));
    }
}

void OvWellArray::paintCell(QPainter* painter, int row, int col, const QRect& rect)
{
    // The selected cell looks pressed in; every cell keeps a margin of three pixels so
    // the focus frame of the current cell has room.
    const int margin = 3;
    const QPalette& pal = palette();
    const QRect frameRect = rect.adjusted(1, 1, -1, -1);

    QStyleOptionFrame frameOpt;
    frameOpt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frameOpt.midLineWidth = 1;
    frameOpt.rect = frameRect;
    frameOpt.palette = pal;
    frameOpt.state = QStyle::State_Enabled | QStyle::State_Sunken;
    if (row == m_selRow && col == m_selCol) {
        painter->fillRect(frameRect, pal.brush(QPalette::Highlight));
        style()->drawPrimitive(QStyle::PE_Frame, &frameOpt, painter, this);
    }

    if (hasFocus() && row == m_curRow && col == m_curCol) {
        QStyleOptionFocusRect focusOpt;
        focusOpt.palette = pal;
        focusOpt.rect = rect;
        focusOpt.state = QStyle::State_None | QStyle::State_KeyboardFocusChange;
        focusOpt.backgroundColor = pal.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusOpt, painter, this);
    }

    paintCellContents(painter, row, col, rect.adjusted(margin, margin, -margin, -margin));
}

void OvWellArray::paintCellContents(QPainter* painter, int row, int col, const QRect& rect)
{
    const QBrush brush = cellBrush(row, col);
    if (brush.style() != Qt::NoBrush)
        painter->fillRect(rect, brush);
    else
        painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    // With a one-pixel pen drawRect() covers one pixel more than the rectangle's width and height,
    // so both are reduced to keep the border inside.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
}

void OvWellArray::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    setCurrent(rowAt(pos.y()), columnAt(pos.x()));
}

void OvWellArray::mouseReleaseEvent(QMouseEvent*)
{
    // The cell under the press becomes the selection when the button comes up.
    setSelected(m_curRow, m_curCol);
}

void OvWellArray::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        if (m_curCol > 0)
            setCurrent(m_curRow, m_curCol - 1);
        break;
    case Qt::Key_Right:
        if (m_curCol < m_cols - 1)
            setCurrent(m_curRow, m_curCol + 1);
        break;
    case Qt::Key_Up:
        if (m_curRow > 0)
            setCurrent(m_curRow - 1, m_curCol);
        break;
    case Qt::Key_Down:
        if (m_curRow < m_rows - 1)
            setCurrent(m_curRow + 1, m_curCol);
        break;
    case Qt::Key_Space: setSelected(m_curRow, m_curCol); break;
    // An ignored key goes on to the parent widget, so a dialog around the grid can still react to
    // Escape or Enter.
    default: event->ignore(); return;
    }
}

void OvWellArray::focusInEvent(QFocusEvent*) { updateCell(m_curRow, m_curCol); }

void OvWellArray::focusOutEvent(QFocusEvent*) { updateCell(m_curRow, m_curCol); }
