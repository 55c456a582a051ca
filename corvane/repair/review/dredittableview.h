#pragma once

#include <QTableView>

// The review table: icons stand in the middle of their cells.
class dredittableview : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;
};
