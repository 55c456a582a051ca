/*
 * Adds two draggable handles to the seeking bar and keeps the section they mark as the base
 * class's usable range. A press chooses a handle or none, and that choice sends the following
 * moves and the release either to dragTo or to the base class. dragTo is the one place that emits
 * the trim signals; the setters go straight to setUsableRange.
 */
#include <cobbery/OvTrimSeekingBar.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int HandleGrip = 6;  // pixels either side of a handle that grab it
constexpr int HandleWidth = 5; // drawn width of a handle
constexpr int HandleHeight = 18;

} // namespace

OvTrimSeekingBar::OvTrimSeekingBar(QWidget* parent)
    : OvPlaySeekingBar(parent)
{
}

OvTrimSeekingBar::~OvTrimSeekingBar() = default;

QSize OvTrimSeekingBar::sizeHint() const { return QSize(160, HandleHeight + 4); }

void OvTrimSeekingBar::setTrimStartEnd(int start, int end, int) { setUsableRange(start, end); }

// setUsableRange sorts its ends, so a start beyond the end changes their roles: start 30 on a
// section of 10 to 20 gives 20 to 30.
void OvTrimSeekingBar::onTrimStartChanged(int start) { setUsableRange(start, usableEnd()); }

void OvTrimSeekingBar::onTrimEndChanged(int end) { setUsableRange(usableStart(), end); }

OvTrimSeekingBar::Handle OvTrimSeekingBar::handleAt(int x) const
{
    const int start = positionOf(usableStart());
    const int end = positionOf(usableEnd());
    const int toStart = qAbs(x - start);
    const int toEnd = qAbs(x - end);
    // Exactly HandleGrip pixels away still grabs the handle.
    if (toStart > HandleGrip && toEnd > HandleGrip)
        return NoHandle;
    // Handles on top of each other: the one on the side of the press.
    if (toStart == toEnd)
        return x <= start ? StartHandle : EndHandle;
    return toStart < toEnd ? StartHandle : EndHandle;
}

void OvTrimSeekingBar::dragTo(int value)
{
    if (m_dragged == StartHandle) {
        // In a section of 10 to 20, dragging the start to 25 stops at 19. qMax keeps the upper
        // bound from falling below the minimum when the end lies at the minimum.
        const int start = qBound(minimum(), value, qMax(minimum(), usableEnd() - 1));
        if (start != usableStart()) {
            setUsableRange(start, usableEnd());
            emit trimStartChanged(start);
        }
    } else if (m_dragged == EndHandle) {
        // The mirror case: dragging the end to 5 stops at 11, and qMin keeps the lower bound
        // within the maximum.
        const int end = qBound(qMin(maximum(), usableStart() + 1), value, maximum());
        if (end != usableEnd()) {
            setUsableRange(usableStart(), end);
            emit trimEndChanged(end);
        }
    }
}

void OvTrimSeekingBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && maximum() > minimum()) {
        // Handles are tried before seeking, so a press near one never moves the play position.
        m_dragged = handleAt(event->position().toPoint().x());
        if (m_dragged != NoHandle) {
            event->accept();
            return;
        }
    }
    OvPlaySeekingBar::mousePressEvent(event);
}

void OvTrimSeekingBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged == NoHandle) {
        OvPlaySeekingBar::mouseMoveEvent(event);
        return;
    }
    event->accept();
    dragTo(valueAt(event->position().toPoint().x()));
}

void OvTrimSeekingBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragged == NoHandle) {
        OvPlaySeekingBar::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The release point counts as a last move. It has to be applied before m_dragged is cleared,
    // since dragTo does nothing without a handle.
    dragTo(valueAt(event->position().toPoint().x()));
    m_dragged = NoHandle;
}

void OvTrimSeekingBar::paintEvent(QPaintEvent* event)
{
    // The base bar is painted first, so the band and the handles lie over its groove and position
    // mark.
    OvPlaySeekingBar::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    // The section between the handles, tinted so that it reads as the part kept.
    const int low = positionOf(qBound(minimum(), usableStart(), maximum()));
    const int high = positionOf(qBound(minimum(), usableEnd(), maximum()));
    QColor tint = colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
    // Partly transparent, so the played part and the position mark stay visible through the band.
    tint.setAlpha(70);
    const int bandHeight = HandleHeight / 2;
    painter.fillRect(QRect(low, contentsRect().center().y() - bandHeight / 2, high - low, bandHeight), tint);
    painter.setPen(QPen(colours.color(QPalette::Dark), 1));
    painter.setBrush(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight));
    const int top = contentsRect().center().y() - HandleHeight / 2;
    for (int value : {usableStart(), usableEnd()}) {
        const int x = positionOf(qBound(minimum(), value, maximum()));
        // A one-pixel outline adds a pixel to the height, so one less is asked for.
        painter.drawRect(QRect(x - HandleWidth / 2, top, HandleWidth, HandleHeight - 1));
    }
}
