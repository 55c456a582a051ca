#pragma once

#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>

class SMSContactItem;
class SmsView;

// Draws a conversation row (name, date, latest message; in edit mode the mark and the
// Delete button) and answers clicks on the mark and the button.
class SMSContactDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Layout
    {
        QRect icon;
        QRect name;
        QRect message;
        QRect deleteButton;
    };

    explicit SMSContactDelegate(QObject* parent = nullptr);
    ~SMSContactDelegate() override;

    void setPage(SmsView* page) { m_page = page; }
    Layout layoutRow(const QFont& font, const SMSContactItem* item, const QRect& rowRect) const;
    // The date text of a latest message (seconds since 1970) against today.
    static QString dateText(long long date, const QDate& today);
    // The latest-message line of a conversation row.
    static QString latestLine(const struct SmsMessage* message);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    bool active() const;
    SMSContactItem* itemAt(const QModelIndex& index) const;

    QPointer<SmsView> m_page;
};
