#pragma once

#include "pim/messages/SmsChartModel.h"

#include <QPointer>
#include <QRect>
#include <QStyledItemDelegate>

class SMSChartItem;
class SmsChartModel;
class SmsView;

// Lays out and draws the chat rows (date lines, bubbles, pictures, media icons, check
// boxes) and answers clicks on them. A row is measured when the view asks for it and the
// measure is kept per view width, so a long chat is not laid out all at once.
class SMSChartDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Layout
    {
        QRect checkBox;
        QRect failedIcon;
        QRect bubble;
        QRect text;
        QRect margins;
    };

    explicit SMSChartDelegate(QObject* parent = nullptr);
    ~SMSChartDelegate() override;

    void setPage(SmsView* page) { m_page = page; }
    void setModel(SmsChartModel* model) { m_model = model; }

    // The size of a row's text (or picture) for the view width viewWidth.
    QSize textSize(SMSChartItem* item, int viewWidth) const;
    Layout layoutRow(SMSChartItem* item, const QRect& rowRect) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    SMSChartItem* itemAt(const QModelIndex& index) const;
    QRect marginsOf(const SMSChartItem* item) const;

    QPointer<SmsView> m_page;
    QPointer<SmsChartModel> m_model;
};
