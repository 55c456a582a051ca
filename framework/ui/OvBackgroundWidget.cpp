#include "OvBackgroundWidget.h"

#include <QEvent>
#include <QResizeEvent>

OvBackgroundWidget::OvBackgroundWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ovBackgroundFrame"));
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
        lower();
    }
}

void OvBackgroundWidget::updateOnParentSize(QRect rcParent)
{
    setGeometry(rcParent);
    lower();
}

bool OvBackgroundWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        setGeometry(0, 0, size.width(), size.height());
        lower();
    }
    return false;
}
