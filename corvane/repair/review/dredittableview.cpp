#include "repair/review/dredittableview.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

namespace {

// The style sheet's header labels are clipped in the middle of the text when a section
// is narrow; this header cuts them at the end instead.
class ElidingHeaderView : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        // The style sheet pads the label beyond the style's margins.
        const int room = dredittableview::labelRoom(sectionSize(logicalIndex), option->fontMetrics, style(), this);
        option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, qMax(0, room));
    }
};

} // namespace

int dredittableview::labelRoom(int sectionWidth, const QFontMetrics& metrics, const QStyle* style,
                               const QWidget* header)
{
    const int margin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return sectionWidth - 2 * margin - 2 * metrics.averageCharWidth();
}

dredittableview::dredittableview(QWidget* parent)
    : QTableView(parent)
{
    setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, this));
}

bool dredittableview::isLabelCut(int column) const
{
    QHeaderView* header = horizontalHeader();
    const QString text = model() ? model()->headerData(column, Qt::Horizontal).toString() : QString();
    return header->fontMetrics().horizontalAdvance(text)
           > labelRoom(header->sectionSize(column), header->fontMetrics(), header->style(), header);
}

void dredittableview::initViewItemOption(QStyleOptionViewItem* option) const
{
    QTableView::initViewItemOption(option);
    option->decorationAlignment = Qt::AlignCenter;
    option->decorationPosition = QStyleOptionViewItem::Top;
}
