#pragma once

#include "FrameworkGlobal.h"

#include <QWidget>

class QBrush;
class QPainter;

// A grid of equally sized cells with one current cell (moved by the keyboard or the
// mouse, drawn with a focus frame) and one selected cell (chosen by a click or Space,
// drawn sunken). The colour wells of the colour dialog are built on it.
class FRAMEWORK_EXPORT OvWellArray : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int selectedColumn READ selectedColumn)
    Q_PROPERTY(int selectedRow READ selectedRow)

public:
    OvWellArray(int rows, int cols, QWidget* parent = nullptr);
    // An empty grid, for forms; setGridSize() gives it its cells.
    explicit OvWellArray(QWidget* parent = nullptr);
    ~OvWellArray() override;

    // Replaces the grid by one of rows x cols cells; current, selection and brushes
    // start afresh.
    void setGridSize(int rows, int cols);

    int selectedColumn() const { return m_selCol; }
    int selectedRow() const { return m_selRow; }

    virtual void setCurrent(int row, int col);
    virtual void setSelected(int row, int col);
    virtual void setCellBrush(int row, int col, const QBrush& brush);

    QBrush cellBrush(int row, int col) const;

    QSize sizeHint() const override;

    int numRows() const { return m_rows; }
    int numCols() const { return m_cols; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    int rowAt(int y) const { return y / m_cellHeight; }
    int columnAt(int x) const;
    int rowY(int row) const { return row * m_cellHeight; }
    int columnX(int col) const;
    QRect cellGeometry(int row, int col) const;

signals:
    void selected(int row, int col);

protected:
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& rect);
    virtual void paintCellContents(QPainter* painter, int row, int col, const QRect& rect);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void updateCell(int row, int col);

private:
    int m_rows = 0;
    int m_cols = 0;
    int m_cellWidth = 28;
    int m_cellHeight = 24;
    int m_curRow = 0;
    int m_curCol = 0;
    int m_selRow = -1;
    int m_selCol = -1;
    QVector<QBrush> m_brushes; // row-major, empty until a brush is set
};
