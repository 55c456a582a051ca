/*
 * Decides from the raw number in the row's size cell, whichever column is being painted, so that
 * all cells of a row turn grey together.
 */
#include "repair/review/DRTrackItemDelegate.h"

#include "repair/review/DRTrackModel.h"

#include <QPainter>

DRTrackItemDelegate::DRTrackItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void DRTrackItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.isValid() && index.model()) {
        const QModelIndex size = index.model()->index(index.row(), DRTrackModel::SizeColumn, index.parent());
        const QVariant raw = size.data(DRTrackModel::RawValueRole);
        // A raw size of 0 greys the row and 5000 does not; a size cell without a raw value leaves
        // the row plain instead of counting as 0.
        if (raw.isValid() && raw.toLongLong() == 0) {
            const QBrush grey(QColor(157, 157, 157));
            // The fill goes before the base class paints, otherwise it would cover the icon and
            // the text.
            painter->fillRect(option.rect, grey);
            painter->setBackground(grey);
            painter->setBackgroundMode(Qt::OpaqueMode);
        }
    }
    QStyledItemDelegate::paint(painter, option, index);
}
