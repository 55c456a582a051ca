/*
 * Handles a left press beside the handle by moving the handle's centre to that point and reporting
 * a SliderMove. Presses on the handle, other buttons and an empty range go to QSlider unchanged.
 */
#include <cobbery/OvSlider.h>

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

OvSlider::OvSlider(QWidget* parent)
    : OvSlider(Qt::Horizontal, parent)
{
}

OvSlider::OvSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

OvSlider::~OvSlider() = default;

void OvSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || maximum() <= minimum()) {
        QSlider::mousePressEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (handle.contains(event->position().toPoint())) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    // The handle's centre can travel only the groove less one handle length. With a groove of 200,
    // a handle of 20 and a range of 0 to 90, a press 110 into the groove gives 100 of 180, so 50.
    const int span = horizontal ? groove.width() - handle.width() : groove.height() - handle.height();
    const int at = horizontal ? event->position().toPoint().x() - groove.left() - handle.width() / 2
                              : event->position().toPoint().y() - groove.top() - handle.height() / 2;
    const int value = QStyle::sliderValueFromPosition(minimum(), maximum(), at, qMax(1, span), option.upsideDown);
    setSliderPosition(value);
    // Reports the press even when the position did not change, and commits the value when tracking
    // is off.
    triggerAction(SliderMove);
    event->accept();
}
