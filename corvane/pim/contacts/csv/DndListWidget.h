#pragma once

#include "pim/contacts/csv/DndFieldWidget.h"

#include <QPoint>

// The list of device fields not matched to a column. Its fields are dragged onto the
// matching table, and fields dragged off the table come back here.
class DndListWidget : public DndFieldWidget
{
    Q_OBJECT
public:
    explicit DndListWidget(QWidget* parent = nullptr);

    // Inserts a field at the row under the cursor (one further down when the drag came
    // from this list), or at the end when no row is there.
    void insertFieldName(const QString& name, bool fromSelf);
    void insertFieldName(const QString& name, bool fromSelf, const QPoint& viewportPos);
    // Drags the current field; it leaves the list when the drop takes it.
    void dragFieldName() override;
    // The end of a drag of the item: a move takes it out of the list.
    void finishDrag(QTableWidgetItem* item, Qt::DropAction action) override;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    bool takeDrop(const QString& name, bool fromSelf, const QPoint& viewportPos) override;
};
