/*
 * Turns mouse presses and drags into slider moves, and draws the groove, the usable range, the
 * played part and a round handle. A press or drag goes through valueAt to moveByUser, while
 * painting goes the other way through positionOf. Both rest on grooveRect, so a click lands where
 * the value is drawn. The slider-down state set by a press decides whether later moves and
 * releases are handled.
 */
#include <cobbery/OvPlaySeekingBar.h>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

// Also the margin at each end of the groove, so that the handle fits inside the bar at the lowest
// and highest value.
constexpr int HandleRadius = 5;
constexpr int GrooveHeight = 4;

} // namespace

OvPlaySeekingBar::OvPlaySeekingBar(QWidget* parent)
    : QAbstractSlider(parent)
{
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

OvPlaySeekingBar::~OvPlaySeekingBar() = default;

// Ends given in the wrong order are exchanged: 90, 30 is kept as 30 to 90. They are stored
// unclamped, so a range set before the slider's own minimum and maximum still holds afterwards.
void OvPlaySeekingBar::setUsableRange(int start, int end)
{
    m_usableStart = qMin(start, end);
    m_usableEnd = qMax(start, end);
    update();
}

void OvPlaySeekingBar::setOutterTrimRangeClickable(bool clickable) { m_outerClickable = clickable; }

int OvPlaySeekingBar::usableLow() const { return qBound(minimum(), m_usableStart, maximum()); }

int OvPlaySeekingBar::usableHigh() const { return qBound(minimum(), m_usableEnd, maximum()); }

QRect OvPlaySeekingBar::grooveRect() const
{
    const QRect area = contentsRect().adjusted(HandleRadius, 0, -HandleRadius, 0);
    return QRect(area.left(), area.center().y() - GrooveHeight / 2, area.width(), GrooveHeight);
}

int OvPlaySeekingBar::valueAt(int x) const
{
    const QRect groove = grooveRect();
    // With a bar 200 pixels wide the groove starts at 5 and is 190 wide, so x = 100 in a range of
    // 0 to 100 gives 50. Points beyond the groove give the nearest end.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.left(), qMax(1, groove.width()));
}

int OvPlaySeekingBar::positionOf(int value) const
{
    const QRect groove = grooveRect();
    return groove.left() + QStyle::sliderPositionFromValue(minimum(), maximum(), value, qMax(1, groove.width()));
}

QSize OvPlaySeekingBar::sizeHint() const { return QSize(160, 2 * HandleRadius + 6); }

QSize OvPlaySeekingBar::minimumSizeHint() const { return QSize(4 * HandleRadius, 2 * HandleRadius + 2); }

void OvPlaySeekingBar::moveByUser(int value)
{
    if (!m_outerClickable)
        value = qBound(usableLow(), value, usableHigh());
    // With tracking on, the slider reports the move as its action and then as the value.
    setSliderPosition(value);
    // Without tracking, setSliderPosition moves only the position. triggerAction then reports the
    // action and takes that position over as the value.
    if (!hasTracking())
        triggerAction(SliderMove);
}

void OvPlaySeekingBar::mousePressEvent(QMouseEvent* event)
{
    // An empty range has no position to choose. Ignored events go on to the parent widget.
    if (event->button() != Qt::LeftButton || !isEnabled() || maximum() <= minimum()) {
        event->ignore();
        return;
    }
    const int value = valueAt(event->position().toPoint().x());
    // A press outside the range is refused, while a drag is clamped by moveByUser: with 20 to 80
    // usable, a press at 10 does nothing, but a drag to 10 ends at 20.
    if (!m_outerClickable && (value < usableLow() || value > usableHigh())) {
        event->ignore();
        return;
    }
    event->accept();
    // Set before the move, because sliderMoved is emitted only while the slider is down and
    // mouseMoveEvent relies on the same state.
    setSliderDown(true);
    moveByUser(value);
}

void OvPlaySeekingBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    moveByUser(valueAt(event->position().toPoint().x()));
}

void OvPlaySeekingBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    setSliderDown(false);
}

void OvPlaySeekingBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const QRect groove = grooveRect();
    const bool active = isEnabled();

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.color(QPalette::Mid));
    painter.drawRoundedRect(groove, 2, 2);

    // The playable part, and in it what has been played.
    const int low = positionOf(usableLow());
    const int high = positionOf(usableHigh());
    if (high > low) {
        painter.setBrush(colours.color(active ? QPalette::Active : QPalette::Disabled, QPalette::Midlight));
        painter.drawRect(QRect(low, groove.top(), high - low, groove.height()));
    }
    // Clamped so that the played part stays inside the usable range: with 20 to 80, position 90
    // fills up to 80 and position 10 fills nothing. The handle below is drawn at the true
    // position.
    const int at = positionOf(qBound(usableLow(), sliderPosition(), qMax(usableLow(), usableHigh())));
    if (active && at > low) {
        painter.setBrush(colours.color(QPalette::Highlight));
        painter.drawRect(QRect(low, groove.top(), at - low, groove.height()));
    }

    if (!active)
        return;
    painter.setBrush(colours.color(QPalette::Button));
    painter.setPen(QPen(colours.color(hasFocus() ? QPalette::Highlight : QPalette::Dark), 1));
    painter.drawEllipse(QPointF(positionOf(sliderPosition()), groove.center().y() + 0.5), HandleRadius, HandleRadius);
}
