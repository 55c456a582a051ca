/*
 * Paints a grid of colours straight from the owner's array and lets colours be dragged out of it
 * and dropped into it. A press records the position and the earlier selection; a move far enough
 * from there turns the press into a drag, and a release without a drag goes on to the base class.
 * A drop writes into the owner's array itself, and no signal is emitted here to report it.
 */
#include "OvColorWell.h"

#include "OvColorDrag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

OvColorWell::OvColorWell(QWidget* parent, int rows, int cols, QRgb* values)
    : OvWellArray(rows, cols, parent)
    , m_values(values)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

OvColorWell::OvColorWell(QWidget* parent)
    : OvColorWell(parent, 0, 0, nullptr)
{
}

void OvColorWell::setColors(int rows, int cols, QRgb* values)
{
    m_values = values;
    // A null array gives a grid of 0 by 0 whatever the counts, so no cell is left to read through
    // the null pointer.
    setGridSize(values ? rows : 0, values ? cols : 0);
}

void OvColorWell::paintCellContents(QPainter* painter, int row, int col, const QRect& rect)
{
    const int i = indexAt(row, col);
    // Cells are stored column by column: with 6 rows, row 2 of column 3 is entry 2 + 3 x 6 = 20.
    painter->fillRect(rect, QColor::fromRgb(m_values[i]));
    painter->setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel beyond the width and height of its rectangle, so it is
    // shrunk to stay inside the cell.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
}

void OvColorWell::mousePressEvent(QMouseEvent* event)
{
    // Read before the base class handles the press, which may move the selection; a drag puts this
    // cell back.
    m_oldCurRow = selectedRow();
    m_oldCurCol = selectedColumn();
    OvWellArray::mousePressEvent(event);
    m_mousePressed = true;
    m_pressPos = event->position().toPoint();
}

void OvColorWell::mouseMoveEvent(QMouseEvent* event)
{
    OvWellArray::mouseMoveEvent(event);
#if QT_CONFIG(draganddrop)
    if (!m_mousePressed)
        return;
    const QPoint pos = event->position().toPoint();
    if ((m_pressPos - pos).manhattanLength() <= QApplication::startDragDistance())
        return;

    // Dragging out a colour: the cell's colour travels as colour data, with a small
    // sample as the drag picture.
    setCurrent(m_oldCurRow, m_oldCurCol);
    // The colour comes from the cell where the button went down, not from the one now under the
    // pointer.
    const int row = rowAt(m_pressPos.y());
    const int col = columnAt(m_pressPos.x());
    if (row < 0 || row >= numRows() || col < 0 || col >= numCols())
        return;
    const QColor color = QColor::fromRgb(m_values[indexAt(row, col)]);
    // Cleared before the drag starts, so that later moves cannot start another and a late release
    // is not passed to the base class.
    m_mousePressed = false;
    OvColorDrag::exec(this, color, QSize(cellWidth(), cellHeight()));
#endif
}

void OvColorWell::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_mousePressed)
        return;
    OvWellArray::mouseReleaseEvent(event);
    m_mousePressed = false;
}

#if QT_CONFIG(draganddrop)
void OvColorWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasColor() && acceptDrops())
        event->accept();
    else
        event->ignore();
}

void OvColorWell::dragLeaveEvent(QDragLeaveEvent*)
{
    if (hasFocus())
        parentWidget()->setFocus();
}

void OvColorWell::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasColor() && acceptDrops()) {
        const QPoint pos = event->position().toPoint();
        setCurrent(rowAt(pos.y()), columnAt(pos.x()));
        event->accept();
    } else {
        event->ignore();
    }
}

void OvColorWell::dropEvent(QDropEvent* event)
{
    const QColor color = qvariant_cast<QColor>(event->mimeData()->colorData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    if (row < 0 || row >= numRows() || col < 0 || col >= numCols()) {
        event->ignore();
        return;
    }
    // rgb() drops any transparency of the dropped colour, so the array receives an opaque value.
    m_values[indexAt(row, col)] = color.rgb();
    update();
    event->accept();
}
#endif
