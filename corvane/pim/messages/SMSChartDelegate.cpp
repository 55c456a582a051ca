#include "pim/messages/SMSChartDelegate.h"

#include "pim/messages/SMSChartItem.h"
#include "pim/messages/SmsChartModel.h"
#include "pim/messages/SmsView.h"
#include "pim/messages/drawBorderPixmap.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

SMSChartDelegate::SMSChartDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

SMSChartDelegate::~SMSChartDelegate() = default;

SMSChartItem* SMSChartDelegate::itemAt(const QModelIndex& index) const
{
    if (!m_model || !index.isValid() || index.model() != m_model->sourceModel())
        return nullptr;
    return dynamic_cast<SMSChartItem*>(m_model->itemFromIndex(index));
}

QRect SMSChartDelegate::marginsOf(const SMSChartItem* item) const
{
    return m_page->styleMargins(SMSChartItem::isReceivedKind(item->kind()) ? "chartRecvMsgImageBorder"
                                                                           : "chartSendMsgImageBorder");
}

QSize SMSChartDelegate::textSize(SMSChartItem* item, int viewWidth) const
{
    QSize size;
    if (item->cachedSize(viewWidth, size))
        return size;
    QString text;
    if (!item->text(text) || text.isEmpty()) {
        size = item->picture(false).size();
        if (!size.isEmpty())
            item->keepSize(viewWidth, size);
        return size;
    }
    const QFontMetrics fm(m_page->chatView()->viewport()->font());
    const QRect box(0, 0, 2 * viewWidth / 3, 10000);
    QRect r = fm.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    item->setWrapFlag(Qt::TextWordWrap);
    if (r.width() > 3 * viewWidth / 4) {
        r = fm.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
        item->setWrapFlag(Qt::TextWrapAnywhere);
    }
    size = r.size();
    item->keepSize(viewWidth, size);
    return size;
}

SMSChartDelegate::Layout SMSChartDelegate::layoutRow(SMSChartItem* item, const QRect& R) const
{
    Layout l;
    if (!item || item->kind() == SMSChartItem::DateRow || !m_page || !m_page->chatView())
        return l;
    const double z = OvResourceMgr::getZoomDPI();
    const int middle = (R.top() + R.bottom()) / 2;
    int a = 0;
    if (item->editMode() && !item->isSubjectRow()) {
        const QPixmap check = m_page->stylePicture("chartCheckMsgImage", 0);
        const QSize s(int(check.width() * z), int(check.height() * z));
        l.checkBox = QRect(R.left() + 3, middle - s.height() / 2, s.width(), s.height());
        a = s.width() + 6;
    }
    if (item->kind() == 4 || item->kind() == 7) {
        const QPixmap failed = m_page->stylePicture("sendMsgFailedImage", 0);
        const QSize s(int(failed.width() * z), int(failed.height() * z));
        l.failedIcon = QRect(R.right() - 10 - s.width() + 1, middle - s.height() / 2, s.width(), s.height());
        a = s.width();
    }
    l.margins = marginsOf(item);
    const QSize text = textSize(item, m_page->chatView()->viewport()->width());
    const QSize bubble(text.width() + l.margins.left() + l.margins.right(),
                       text.height() + l.margins.top() + l.margins.bottom());
    const int top = middle - bubble.height() / 2;
    if (SMSChartItem::isReceivedKind(item->kind()))
        l.bubble = QRect(R.left() + 10 + a, top, bubble.width(), bubble.height());
    else
        l.bubble = QRect(R.right() - 10 - a - bubble.width() + 1, top, bubble.width(), bubble.height());
    l.text = QRect(l.bubble.left() + l.margins.left(), l.bubble.top() + l.margins.top(), text.width(), text.height());
    return l;
}

QSize SMSChartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    SMSChartItem* item = itemAt(index);
    if (!m_page || m_page->isClearing() || !m_page->chatView() || !item)
        return QStyledItemDelegate::sizeHint(option, index);
    if (item->kind() == SMSChartItem::DateRow)
        return QSize(0, QFontMetrics(m_page->chatView()->viewport()->font()).lineSpacing() + 20);
    const QRect m = marginsOf(item);
    const QSize text = textSize(item, m_page->chatView()->viewport()->width());
    return QSize(0, text.height() + m.top() + m.bottom() + 20);
}

void SMSChartDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    SMSChartItem* item = itemAt(index);
    if (!m_page || m_page->isClearing() || !item)
        return;
    const QRect& R = option.rect;
    painter->save();
    if (item->kind() == SMSChartItem::DateRow) {
        painter->setPen(m_page->chartDateTimeColor());
        painter->drawText(R, Qt::AlignCenter, item->date().toString(QStringLiteral("MM/dd/yyyy hh:mm")));
        painter->restore();
        return;
    }
    const Layout l = layoutRow(item, R);
    if (!l.checkBox.isNull())
        painter->drawPixmap(l.checkBox, m_page->stylePicture("chartCheckMsgImage", item->checkState() == 2 ? 0 : 1));
    QString text;
    const bool hasText = item->text(text) && !text.isEmpty();
    QPixmap picture;
    if (!hasText)
        picture = item->picture(option.state & QStyle::State_MouseOver);
    if (hasText || !picture.isNull()) {
        const bool received = SMSChartItem::isReceivedKind(item->kind());
        const bool hideBackground =
                !hasText && OvProductInfo::instance()->extendParam(QStringLiteral("HideSmsPicBackground")) == "1";
        if (!hideBackground) {
            const int which = (item->messageType() == 1 || item->messageType() == 2) ? 1 : 0;
            drawBorderPixmap(painter, l.bubble,
                             m_page->stylePicture(received ? "chartRecvMsgImage" : "chartSendMsgImage", which),
                             l.margins);
        }
        if (hasText) {
            painter->setPen(received ? m_page->chartRecvMsgColor() : m_page->chartSendMsgColor());
            painter->drawText(l.text, item->wrapFlag() | Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            painter->drawPixmap(l.text, picture);
        }
    }
    if (!l.failedIcon.isNull())
        painter->drawPixmap(l.failedIcon, m_page->stylePicture("sendMsgFailedImage", 0));
    if (item->editMode()) {
        const QPixmap line = m_page->stylePicture("chartEditLineImage", 0);
        painter->drawPixmap(QRect(R.left(), R.bottom() - line.height() + 1, R.width(), line.height()), line);
    }
    painter->restore();
}

bool SMSChartDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    SMSChartItem* item = (release || doubleClick) && m_page && !m_page->isClearing() ? itemAt(index) : nullptr;
    if (!item || item->kind() == SMSChartItem::DateRow)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    const Layout l = layoutRow(item, option.rect);
    const bool inBubble = l.bubble.contains(pos);
    const bool leftButton = mouse->button() == Qt::LeftButton;
    if (release && leftButton && inBubble && item->mediaClass() == QLatin1String("media")) {
        m_page->requestDelayedPlay(index);
        return true;
    }
    if (doubleClick) {
        if (leftButton && inBubble && item->mediaClass() == QLatin1String("image")) {
            emit m_page->imagePreviewRequested(index);
        } else if (leftButton && inBubble && item->mediaClass() == QLatin1String("media")) {
            m_page->requestDelayedPlay(index);
        }
        return true;
    }
    if (release && item->editMode() && l.checkBox.contains(pos)) {
        item->toggleCheckState();
        m_page->onChartItemCheckStateChanged(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
