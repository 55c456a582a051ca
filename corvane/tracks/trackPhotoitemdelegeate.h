#pragma once

#include <QItemDelegate>

class QListView;
class trackphotoform;

// Paints the photo grid's cells (a check box at the left, the skinned cell picture with the
// thumbnail centred in the rest) and handles clicks in them: the check box toggles the
// photo's check mark, a double click on the picture opens the photo viewer.
class trackPhotoitemdelegeate : public QItemDelegate
{
    Q_OBJECT
public:
    trackPhotoitemdelegeate(QListView* view, trackphotoform* page);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The check box of the cell, and the rectangle its picture is centred in.
    QRect checkBoxRect(const QStyleOptionViewItem& option) const;
    QRect pictureArea(const QStyleOptionViewItem& option) const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    // Where the rest of the cell starts, right of the check box.
    int checkBoxOffset(const QStyleOptionViewItem& option, const QRect& box) const;

    trackphotoform* m_pPage = nullptr;
    QListView* m_pView = nullptr;
};
