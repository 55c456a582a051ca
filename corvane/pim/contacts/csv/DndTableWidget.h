#pragma once

#include "pim/contacts/csv/DndFieldWidget.h"

#include <QString>

// The matching table: a CSV column per row with the device field matched to it in the
// last column. A field is dropped onto a row, dragged to another row (the two swap) or
// back to the list of free fields.
class DndTableWidget : public DndFieldWidget
{
    Q_OBJECT
public:
    explicit DndTableWidget(QWidget* parent = nullptr);

    // Drags the current row's field; the row takes the swap text when the drop takes it.
    void dragFieldName() override;
    // Drops a field onto the row at the viewport position; false when no row is there.
    bool dropFieldName(const QString& name, bool fromSelf, int viewportY);
    // The end of a drag out of the cell: a move leaves the swap text in it.
    void finishDrag(QTableWidgetItem* cell, Qt::DropAction action) override;
    // Starts a drag of the cell as a drag out of it would (its swap text emptied).
    void beginDrag() { m_swapText.clear(); }

signals:
    // A field that a drop pushed out of its row.
    void preDataChange(const QString& name);

protected:
    bool takeDrop(const QString& name, bool fromSelf, const QPoint& viewportPos) override;

private:
    QString m_swapText;
};
