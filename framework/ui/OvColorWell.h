#pragma once

#include "OvWellArray.h"

#include <QColor>
#include <QPoint>

// A well of colour cells painted from a colour array that the owner keeps (index =
// row + column x rows). A cell can be dragged out as a colour, and a colour dropped on
// a well that accepts drops replaces the cell under the pointer.
class FRAMEWORK_EXPORT OvColorWell : public OvWellArray
{
    Q_OBJECT

public:
    OvColorWell(QWidget* parent, int rows, int cols, QRgb* values);
    // A well without cells, for forms; setColors() gives it its cells.
    explicit OvColorWell(QWidget* parent = nullptr);

    // rows x cols cells painted from values, which must outlive the well.
    void setColors(int rows, int cols, QRgb* values);

protected:
    void paintCellContents(QPainter* painter, int row, int col, const QRect& rect) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
#if QT_CONFIG(draganddrop)
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
#endif

private:
    int indexAt(int row, int col) const { return row + col * numRows(); }

    QRgb* m_values = nullptr;
    bool m_mousePressed = false;
    QPoint m_pressPos;
    int m_oldCurRow = -1;
    int m_oldCurCol = -1;
};
