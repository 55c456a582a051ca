#include "tracks/trackPhotoitemdelegeate.h"

#include "device/controller/DeviceModel.h"
#include "device/models/AbstractTrackItem.h"
#include "device/models/ItemEditData.h"
#include "tracks/OvPhotoPreviewDlg.h"
#include "tracks/trackphotoform.h"

#include <OvResourceMgr.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

ItemEditData* recordOf(const QModelIndex& index)
{
    const QVariant address = index.data(Qt::DisplayRole);
    return address.isValid() ? reinterpret_cast<ItemEditData*>(quintptr(address.toULongLong())) : nullptr;
}

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// A rectangle of the size centred on the area, halving as whole pixels.
QRect centredIn(const QRect& area, const QSize& size)
{
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(centre);
    return rect;
}

} // namespace

trackPhotoitemdelegeate::trackPhotoitemdelegeate(QListView* view, trackphotoform* page)
    : QItemDelegate(page)
    , m_pPage(page)
    , m_pView(view)
{
}

QSize trackPhotoitemdelegeate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    Q_UNUSED(index);
    const double zoom = OvResourceMgr::getZoomDPI();
    // The scroll bar's room is kept whether it shows or not, so the columns do not jump.
    const int usable = m_pView->width() - m_pView->verticalScrollBar()->sizeHint().width() - 5;
    const int cell = int(160 * zoom);
    const int columns = qMax(1, usable / cell);
    return QSize(usable / columns, int(120 * zoom));
}

QRect trackPhotoitemdelegeate::checkBoxRect(const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem box(option);
    box.features |= QStyleOptionViewItem::HasCheckIndicator;
    return styleOf(option)
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &box, option.widget)
            .translated(10, 0);
}

int trackPhotoitemdelegeate::checkBoxOffset(const QStyleOptionViewItem& option, const QRect& box) const
{
    return box.width() + 2 * styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 12;
}

QRect trackPhotoitemdelegeate::pictureArea(const QStyleOptionViewItem& option) const
{
    return option.rect.adjusted(checkBoxOffset(option, checkBoxRect(option)), 0, 0, 0);
}

void trackPhotoitemdelegeate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    ItemEditData* record = index.isValid() ? recordOf(index) : nullptr;
    if (!record)
        return;
    painter->save();
    const QRect box = checkBoxRect(option);
    QStyleOptionViewItem indicator(option);
    indicator.rect = box;
    indicator.state &= ~QStyle::State_HasFocus;
    indicator.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    switch (index.data(Qt::CheckStateRole).toInt()) {
    case Qt::Checked: indicator.state |= QStyle::State_On; break;
    case Qt::PartiallyChecked: indicator.state |= QStyle::State_NoChange; break;
    default: indicator.state |= QStyle::State_Off; break;
    }
    styleOf(option)->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &indicator, painter, option.widget);

    const QRect area = option.rect.adjusted(checkBoxOffset(option, box), 0, 0, 0);
    QRect thumbnailArea, textArea;
    const QPixmap picture = m_pPage->cellPicture(option.state & QStyle::State_Selected, thumbnailArea, textArea);
    const QRect placed = centredIn(area, m_pPage->cellSize());
    painter->drawPixmap(placed.topLeft(), picture);

    thumbnailArea.translate(placed.topLeft());
    if ((record->photo || record->cameraItem) && record->thumbnail) {
        QSize size = record->thumbnail->size();
        // Even sizes centre on whole pixels.
        size += QSize(size.width() % 2, size.height() % 2);
        painter->drawImage(centredIn(thumbnailArea, size), *record->thumbnail);
    }
    painter->restore();
}

bool trackPhotoitemdelegeate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                          const QModelIndex& index)
{
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled) || !(option.state & QStyle::State_Enabled))
        return false;
    const QVariant checkState = index.data(Qt::CheckStateRole);
    if (!checkState.isValid() || !index.data(Qt::DisplayRole).isValid())
        return false;

    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const QRect box = checkBoxRect(option);
        const QRect picture = centredIn(pictureArea(option), m_pPage->cellSize());
        if (mouse->button() == Qt::LeftButton && box.contains(at)) {
            model->setData(index, checkState.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton
                   && picture.contains(at) && recordOf(index)) {
            DeviceModel::instance()->showPhotoPreview(index, m_pPage);
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return true;
    }
    return false;
}
