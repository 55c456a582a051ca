/*
 * Paints the rows of the conversation list and turns clicks in edit mode into calls on the page.
 * Painting and hit testing both take their rectangles from layoutRow, so a click lands on what was
 * drawn, and a change of geometry belongs there. Rows are looked up only while the page is active;
 * otherwise painting and events fall back to the base class.
 */
#include "pim/messages/SMSContactDelegate.h"

#include "pim/messages/SMSContactItem.h"
#include "pim/messages/SmsView.h"
#include "pim/messages/drawBorderPixmap.h"

#include <OvResourceMgr.h>
#include <transfer/PimRecords.h>

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

SMSContactDelegate::SMSContactDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

SMSContactDelegate::~SMSContactDelegate() = default;

// The page is held by a QPointer, so a destroyed page reads as null here.
bool SMSContactDelegate::active() const { return m_page && !m_page->isClearing() && m_page->contactList(); }

SMSContactItem* SMSContactDelegate::itemAt(const QModelIndex& index) const
{
    if (!active() || !index.isValid())
        return nullptr;
    return dynamic_cast<SMSContactItem*>(m_page->contactList()->item(index.row()));
}

SMSContactDelegate::Layout SMSContactDelegate::layoutRow(const QFont& font, const SMSContactItem* item,
                                                         const QRect& rowRect) const
{
    // Rectangles left unset contain no point, so a row outside edit mode has no mark or button to
    // hit.
    Layout out;
    int leftSpace = 0;
    int rightSpace = 0;
    const double zoom = OvResourceMgr::getZoomDPI();
    const int middle = (rowRect.top() + rowRect.bottom()) / 2;
    if (item && item->editMode() && m_page) {
        const QPixmap mark = m_page->stylePicture("contactHVLineImage", 0);
        const int w = int(mark.width() * zoom);
        const int h = int(mark.height() * zoom);
        out.icon = QRect(rowRect.left() + 3, middle - h / 2, w, h);
        leftSpace = w + 6;
        if (item->isDeleteArmed()) {
            const QRect m = m_page->styleMargins("contactDeleteImageBorder");
            const QFontMetrics fm(font);
            const int W = m.left() + m.right() + fm.horizontalAdvance(tr("Delete"));
            const int H = m.top() + m.bottom() + fm.lineSpacing();
            // QRect::right() is left + width - 1, hence the + 1: with a row's right edge at 299
            // and W = 60 the button spans 237 to 296, and the text ends at 230.
            out.deleteButton = QRect(rowRect.right() - 3 - W + 1, middle - H / 2, W, H);
            rightSpace = W + 6;
        }
    }
    const int left = rowRect.left() + leftSpace + 3;
    const int right = rowRect.right() - rightSpace - 3;
    // Both corners are inclusive: for a row from 0 to 61 the name takes 1 to 20 and the message 21
    // to 60, one third against two.
    out.name = QRect(QPoint(left, rowRect.top() + 1),
                     QPoint(right, rowRect.top() + (rowRect.bottom() - rowRect.top() - 1) / 3));
    out.message = QRect(QPoint(left, out.name.bottom() + 1), QPoint(right, rowRect.bottom() - 1));
    return out;
}

// Calendar days count, not hours: a message from 23:59 is "Yesterday" two minutes later. Days 2 to
// 6 give a weekday name; from day 7 on that name would be ambiguous, so the full date is shown.
QString SMSContactDelegate::dateText(long long date, const QDate& today)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(date).toLocalTime();
    const qint64 days = when.date().daysTo(today);
    if (days == 0)
        return QLocale::c().toString(when.time(), QStringLiteral("hh:mm AP"));
    if (days == 1)
        return tr("Yesterday");
    if (days >= 7)
        return when.toString(QStringLiteral("MM/dd/yyyy hh:mm"));
    switch (when.date().dayOfWeek()) {
    case 1: return tr("Monday");
    case 2: return tr("Tuesday");
    case 3: return tr("Wednesday");
    case 4: return tr("Thursday");
    case 5: return tr("Friday");
    case 6: return tr("Saturday");
    default: return tr("Sunday");
    }
}

// The first match wins: the failure flag value hides any summary, a summary kind from 0 to 3 hides
// the subject, and a non-empty subject hides the text. A null message gives an empty line.
QString SMSContactDelegate::latestLine(const SmsMessage* m)
{
    if (!m)
        return {};
    if (m->flags == 33)
        return tr("Message Send Failure");
    switch (m->summaryKind) {
    case 3: return tr("Attachment: 1 Video");
    case 2: return tr("Attachment: 1 Audio");
    case 1: return tr("Attachment: 1 Image");
    case 0: return QString::fromUtf8(m->summaryText ? m->summaryText : "");
    default: break;
    }
    const QString subject = QString::fromUtf8(m->subject ? m->subject : "");
    return subject.isEmpty() ? QString::fromUtf8(m->text ? m->text : "") : subject;
}

QSize SMSContactDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!active())
        return QStyledItemDelegate::sizeHint(option, index);
    // A line spacing of 18 gives 62 pixels, which layoutRow splits into one line for the name and
    // two for the message.
    return QSize(0, 3 * QFontMetrics(m_page->contactList()->viewport()->font()).lineSpacing() + 8);
}

void SMSContactDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    SMSContactItem* item = itemAt(index);
    if (!item || !item->conversation())
        return;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    const Layout l = layoutRow(painter->font(), item, option.rect);
    const bool deleteOut = item->editMode() && item->isDeleteArmed();
    if (item->editMode())
        painter->drawPixmap(l.icon, m_page->stylePicture("contactHVLineImage", deleteOut ? 1 : 0));

    // Space kept free beside the name. A date 60 pixels wide raises it to 75, so a name rectangle
    // of 200 leaves 125 for the name; with Delete out there is no date and 15 stay.
    int dateSpace = 15;
    const SmsMessage* latest = item->conversation()->latest;
    if (!deleteOut) {
        const QString date = dateText(latest ? latest->date : 0, QDate::currentDate());
        painter->setPen(m_page->contactDateColor(selected));
        painter->drawText(l.name, Qt::AlignRight | Qt::AlignVCenter, date);
        dateSpace = painter->fontMetrics().horizontalAdvance(date) + 15;
    }
    const QString name = item->displayName();
    if (!name.isEmpty()) {
        QFont bold = painter->font();
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        painter->setPen(m_page->contactNumberColor(selected));
        const QString shown = QFontMetrics(bold).elidedText(name, Qt::ElideRight, l.name.width() - dateSpace).trimmed();
        painter->drawText(l.name, Qt::AlignLeft | Qt::AlignVCenter, shown);
        const int elided = shown == name ? 1 : 2;
        // Changing item data makes the view repaint, so the role is written from within paint only
        // when its value differs.
        if (item->data(SMSContactItem::ElidedRole).toInt() != elided)
            item->setData(SMSContactItem::ElidedRole, elided);
        bold.setWeight(QFont::Normal);
        painter->setFont(bold);
    }
    if (latest) {
        painter->setPen(m_page->contactMessageColor(selected));
        QRect r = l.message.adjusted(0, 2, 0, -2);
        // The text is elided once for both wrapped lines: at zoom 1 a rectangle 200 wide allows 2
        // * 200 - 20 = 380. The slack makes up for what word wrapping leaves empty at a line's
        // end.
        const int width = int(2 * r.width() - 20 * OvResourceMgr::getZoomDPI());
        const QString text =
                QFontMetrics(QApplication::font()).elidedText(latestLine(latest).trimmed(), Qt::ElideRight, width);
        painter->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.trimmed());
    }
    if (deleteOut) {
        const QPoint cursor = m_page->contactList()->viewport()->mapFromGlobal(QCursor::pos());
        const bool pressed = QApplication::mouseButtons() == Qt::LeftButton && l.deleteButton.contains(cursor);
        drawBorderPixmap(painter, l.deleteButton, m_page->stylePicture("contactDeleteImage", pressed ? 1 : 0),
                         m_page->styleMargins("contactDeleteImageBorder"));
        painter->setPen(m_page->contactDeleteColor());
        painter->drawText(l.deleteButton, Qt::AlignCenter, tr("Delete"));
    }
    painter->restore();
}

bool SMSContactDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    SMSContactItem* item = (release || doubleClick) ? itemAt(index) : nullptr;
    if (!item || !item->editMode())
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The font must match the one paint measures with, because the button's width depends on it
    // and the hit area would drift from the drawn button.
    const Layout l = layoutRow(m_page->contactList()->viewport()->font(), item, option.rect);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (l.icon.contains(pos)) {
        // Only the release acts. A double click on the mark is consumed without a call, so the
        // base class does not handle it either.
        if (release) {
            if (item->isDeleteArmed())
                m_page->onContactItemVLineClicked(index);
            else
                m_page->onContactItemHLineClicked(index);
        }
        return true;
    }
    if (item->isDeleteArmed() && l.deleteButton.contains(pos)) {
        if (release)
            m_page->onContactItemDeleteClicked(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
