#pragma once

#include <QStyledItemDelegate>

// Paints the rows of files missing from the device's disk grey.
class DRTrackItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DRTrackItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
