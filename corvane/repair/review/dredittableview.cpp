#include "repair/review/dredittableview.h"

#include <QStyleOptionViewItem>

void dredittableview::initViewItemOption(QStyleOptionViewItem* option) const
{
    QTableView::initViewItemOption(option);
    option->decorationAlignment = Qt::AlignCenter;
    option->decorationPosition = QStyleOptionViewItem::Top;
}
