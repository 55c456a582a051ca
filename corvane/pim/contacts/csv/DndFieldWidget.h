#pragma once

#include <QTableWidget>

// What the matching dialog's two tables share of dragging device field names: a drag
// starts once the pressed mouse has moved the drag distance, carries the field name as
// text, and a drop hands the name to the table that takes it.
class DndFieldWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit DndFieldWidget(QWidget* parent = nullptr);

    // Drags the current field.
    virtual void dragFieldName() = 0;
    // The end of a drag of the item: how the drop took it.
    virtual void finishDrag(QTableWidgetItem* item, Qt::DropAction action) = 0;

protected:
    // The role of an item that holds its field name.
    static constexpr int NameRole = Qt::UserRole;

    // Places a dropped field at the viewport position; false leaves the drop refused.
    virtual bool takeDrop(const QString& name, bool fromSelf, const QPoint& viewportPos) = 0;
    // Drags the field name the item holds (nothing for no item or no name) and ends the
    // drag with finishDrag.
    void dragItem(QTableWidgetItem* item);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int m_pressX = 0;
    int m_pressY = 0;
};
