#include "pim/contacts/csv/ElidedItemToolTip.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QToolTip>

void showElidedItemToolTip(const QModelIndex& index, QAbstractItemView* view)
{
    if (!index.isValid() || !view)
        return;
    QToolTip::hideText();
    const QRect cell = view->visualRect(index);
    if (view->sizeHintForIndex(index).width() > cell.right() - cell.left() + 1)
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), view);
}
