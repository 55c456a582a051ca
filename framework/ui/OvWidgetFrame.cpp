/*
 * Gives a window its own title bar, an outline taken from an image, and moving and resizing by
 * mouse. attachWidget() comes first: it stores the window, makes the title bar and installs this
 * object as event filter; layOutContent() then arranges bar and content. During a drag,
 * eventFilter() gets the mode from hitTest() at the press, offers the drag to the system, and
 * otherwise computes the geometry in dragTo() until endDrag() resets the state. The position and
 * size saved at the press are the base of that arithmetic. updateWindowMask() shapes the window
 * separately from all this.
 */
#include "OvWidgetFrame.h"

#include "OvWinTitleBar.h"
#include "OvWinTitleBarEx.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Margin texts are "top,right,bottom,left"; anything but four parts (an empty text
// included) is refused and leaves the margins as they were.
void readMargins(const QString& text, int& top, int& right, int& bottom, int& left)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return;
    // toInt() gives 0 for a part that is not a number, so "5,x,5,5" sets the right margin to 0 and
    // does not refuse the text.
    top = parts.at(0).trimmed().toInt();
    right = parts.at(1).trimmed().toInt();
    bottom = parts.at(2).trimmed().toInt();
    left = parts.at(3).trimmed().toInt();
}

QString joinMargins(int top, int right, int bottom, int left)
{
    return QStringLiteral("%1,%2,%3,%4").arg(top).arg(right).arg(bottom).arg(left);
}

// Both ends count: with b = 0 and a margin of 4, the values -4 to 4 are near.
bool isNear(int a, int b, int margin) { return b - margin <= a && a <= b + margin; }

} // namespace

OvWidgetFrame::OvWidgetFrame(QWidget* parent)
    : QWidget(parent)
{
    // The frame only exists for the style sheet to reach its properties: it takes
    // no room and no mouse events of its own.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    // Polling lets the cursor shape follow the pointer over child widgets too, whose mouse moves
    // need not reach the window's event filter.
    m_cursorTimer = new QTimer(this);
    connect(m_cursorTimer, &QTimer::timeout, this, &OvWidgetFrame::detectAndSetMouseDragmode);
}

OvWidgetFrame::~OvWidgetFrame()
{
    delete m_cursorTimer;
    m_cursorTimer = nullptr;
    delete m_maskImage;
    m_maskImage = nullptr;
}

bool OvWidgetFrame::attachWidget(QWidget* window, bool extendedTitleBar)
{
    // While a window is attached, a second call changes nothing and returns false.
    if (m_window || !window)
        return false;
    m_window = window;

    QWidget* bar = nullptr;
    if (extendedTitleBar) {
        auto* ex = new OvWinTitleBarEx(window);
        ex->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        ex->attachWindow(window);
        bar = ex;
    } else {
        auto* plain = new OvWinTitleBar(window);
        plain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        plain->attachWindow(window);
        bar = plain;
    }
    m_titleBar = bar;
    window->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held, and hovering over an edge
    // would send none.
    if (!window->hasMouseTracking())
        window->setMouseTracking(true);
    return true;
}

QWidget* OvWidgetFrame::titleBar() const { return m_titleBar; }

bool OvWidgetFrame::layOutContent(QWidget* content, const QString& clientName, bool showTitleBar, QWidget* client)
{
    // A client passed in must be a direct child of the window and have no layout yet, because a
    // widget holds only one layout and the client gets its own below.
    if (!m_window || !content || (client && (client->parentWidget() != m_window || client->layout())))
        return false;

    if (!client)
        client = new QFrame(m_window);
    client->setObjectName(clientName);
    // A content made in the client as a window of its own becomes part of it (the layout
    // leaves a widget that already has its parent as it is).
    if (content->parentWidget() == client && content->isWindow())
        content->setParent(client, content->windowFlags() & ~Qt::WindowType_Mask);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    if (showTitleBar)
        clientLayout->addWidget(m_titleBar);
    else
        m_titleBar->hide();
    clientLayout->addWidget(content);

    auto* windowLayout = new QVBoxLayout(m_window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    // The window's layout takes over the content's constraint, so a content laid out with
    // SetFixedSize also holds the window at a fixed size.
    if (QLayout* contentLayout = content->layout())
        windowLayout->setSizeConstraint(contentLayout->sizeConstraint());
    windowLayout->addWidget(client);
    return true;
}

QString OvWidgetFrame::maskImage() const { return m_maskImagePath; }

void OvWidgetFrame::setMaskImage(const QString& path)
{
    // An empty path keeps the present image: a mask can be replaced here but not removed.
    if (path.isEmpty())
        return;
    delete m_maskImage;
    m_maskImagePath = path;
    m_maskImage = new QPixmap(path);
}

QString OvWidgetFrame::maskMargin() const { return joinMargins(m_maskTop, m_maskRight, m_maskBottom, m_maskLeft); }

void OvWidgetFrame::setMaskMargin(const QString& text)
{
    readMargins(text, m_maskTop, m_maskRight, m_maskBottom, m_maskLeft);
}

bool OvWidgetFrame::resizeWidgetFrame() const { return m_resizeEnabled; }

void OvWidgetFrame::setResizeWidgetFrame(bool enabled) { m_resizeEnabled = enabled; }

QString OvWidgetFrame::frameResizeMargin() const
{
    return joinMargins(m_resizeTop, m_resizeRight, m_resizeBottom, m_resizeLeft);
}

void OvWidgetFrame::setFrameResizeMargin(const QString& text)
{
    readMargins(text, m_resizeTop, m_resizeRight, m_resizeBottom, m_resizeLeft);
}

// Draws the mask image in nine parts: corners keep their size, edges stretch along one axis and
// the middle along both. With a 30 x 30 image, margins of 10 and a target of 200 x 100, the 10
// middle columns of the top edge are stretched over 180 pixels. Without an image the target is
// left untouched and the result is false.
bool OvWidgetFrame::paintMask(QPixmap& target, const QSize& size)
{
    if (!m_maskImage)
        return false;

    // A new QPixmap has undefined content, so it is cleared to transparent before the parts are
    // drawn over it.
    target.fill(QColor(0, 0, 0, 0));
    const int iw = m_maskImage->width();
    const int ih = m_maskImage->height();
    const int l = m_maskLeft;
    const int t = m_maskTop;
    const int r = m_maskRight;
    const int b = m_maskBottom;
    const int W = size.width();
    const int H = size.height();

    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPixmap& img = *m_maskImage;
    painter.drawPixmap(QRect(0, 0, l, t), img, QRect(0, 0, l, t));
    painter.drawPixmap(QRect(W - r, 0, r, t), img, QRect(iw - r, 0, r, t));
    painter.drawPixmap(QRect(0, H - b, l, b), img, QRect(0, ih - b, l, b));
    painter.drawPixmap(QRect(W - r, H - b, r, b), img, QRect(iw - r, ih - b, r, b));
    painter.drawPixmap(QRect(l, 0, W - r - l, t), img, QRect(l, 0, iw - r - l, t));
    painter.drawPixmap(QRect(0, t, l, H - b - t), img, QRect(0, t, l, ih - b - t));
    painter.drawPixmap(QRect(W - r, t, r, H - b - t), img, QRect(iw - r, t, r, ih - b - t));
    painter.drawPixmap(QRect(l, H - b, W - r - l, b), img, QRect(l, ih - b, iw - r - l, b));
    painter.drawPixmap(QRect(l, t, W - r - l, H - b - t), img, QRect(l, t, iw - r - l, ih - b - t));
    return true;
}

void OvWidgetFrame::updateWindowMask()
{
    if (!m_window)
        return;
    const QSize size = m_window->frameGeometry().size();
    if (size.isEmpty())
        return;
    QPixmap pixmap(size);
    // mask() reduces the alpha channel to one bit, so each pixel is either in the window or
    // outside it. Without a mask image the window keeps its present shape.
    if (paintMask(pixmap, size))
        m_window->setMask(pixmap.mask());
}

// Turns a point in window coordinates into drag flags. Corners are tested before edges, since the
// edge ranges overlap them and would claim the point first. In a window 400 wide right() is 399,
// so a right margin of 5 covers x from 394 to 404. Other points inside the window mean a move.
int OvWidgetFrame::hitTest(const QPoint& pos) const
{
    if (!m_window)
        return DragNone;

    const QRect r = m_window->rect();
    const int x = pos.x();
    const int y = pos.y();
    // Resizing needs both the property and the maximise button flag; without them the edges move
    // the window like the rest of it.
    if (m_resizeEnabled && m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        if (isNear(x, r.left(), m_resizeLeft) && isNear(y, r.top(), m_resizeTop))
            return DragLeft | DragTop;
        if (isNear(x, r.left(), m_resizeLeft) && isNear(y, r.bottom(), m_resizeBottom))
            return DragLeft | DragBottom;
        if (isNear(x, r.right(), m_resizeRight) && isNear(y, r.top(), m_resizeTop))
            return DragRight | DragTop;
        if (isNear(x, r.right(), m_resizeRight) && isNear(y, r.bottom(), m_resizeBottom))
            return DragRight | DragBottom;
        if (r.left() < x && x < r.right() && isNear(y, r.top(), m_resizeTop))
            return DragTop;
        if (r.top() < y && y < r.bottom() && isNear(x, r.left(), m_resizeLeft))
            return DragLeft;
        if (r.left() < x && x < r.right() && isNear(y, r.bottom(), m_resizeBottom))
            return DragBottom;
        if (r.top() < y && y < r.bottom() && isNear(x, r.right(), m_resizeRight))
            return DragRight;
    }
    return r.contains(pos) ? DragMove : DragNone;
}

void OvWidgetFrame::updateCursor(int mode)
{
    if (!m_window)
        return;
    switch (mode) {
    case DragLeft:
    case DragRight: m_window->setCursor(Qt::SizeHorCursor); break;
    case DragTop:
    case DragBottom: m_window->setCursor(Qt::SizeVerCursor); break;
    case DragLeft | DragTop:
    case DragRight | DragBottom: m_window->setCursor(Qt::SizeFDiagCursor); break;
    case DragRight | DragTop:
    case DragLeft | DragBottom: m_window->setCursor(Qt::SizeBDiagCursor); break;
    // DragMove and DragNone end here, so a resize cursor does not linger once the pointer leaves
    // the edge.
    default: m_window->unsetCursor(); break;
    }
}

void OvWidgetFrame::dragTo(int mode, const QPoint& globalPos)
{
    if (!m_window)
        return;

    const int X0 = m_pressWindowPos.x();
    const int Y0 = m_pressWindowPos.y();
    const int W0 = m_pressWidth;
    const int H0 = m_pressHeight;
    const int Gx = m_pressPoint.x();
    const int Gy = m_pressPoint.y();
    const int Px = globalPos.x();
    const int Py = globalPos.y();
    const QSize minSize = m_window->minimumSize();
    const QSize maxSize = m_window->maximumSize();

    // Dragging the left or top edge keeps the opposite edge where it was; the
    // minimum and (except for the top-left corner) the maximum size pin the edge.
    // The edge follows the pointer's movement since the press, not the pointer
    // itself, so a press a pixel or two inside the edge does not shift the window.
    auto leftEdge = [&](bool useMaximum, int& x, int& w) {
        const int minW = minSize.width();
        const int maxW = maxSize.width();
        // With X0 = 100, W0 = 300 and a minimum width of 200, a pointer moved 50 to the right
        // gives x = 150 and w = 250. Moved 150, left would be 250, beyond 100 + 300 - 200 = 200,
        // so x and w both stop at 200. The right edge stays at 400 in both cases.
        const int left = X0 + Px - Gx;
        if (left >= X0 + W0 - minW) {
            x = X0 + W0 - minW;
            w = minW;
        } else if (useMaximum && left <= X0 + W0 - maxW) {
            x = X0 + W0 - maxW;
            w = maxW;
        } else {
            x = left;
            w = W0 + Gx - Px;
        }
    };
    // The same rule for the vertical axis: y + h equals Y0 + H0 in each branch.
    auto topEdge = [&](bool useMaximum, int& y, int& h) {
        const int minH = minSize.height();
        const int maxH = maxSize.height();
        const int top = Y0 + Py - Gy;
        if (top >= Y0 + H0 - minH) {
            y = Y0 + H0 - minH;
            h = minH;
        } else if (useMaximum && top <= Y0 + H0 - maxH) {
            y = Y0 + H0 - maxH;
            h = maxH;
        } else {
            y = top;
            h = H0 + Gy - Py;
        }
    };

    int x = X0, y = Y0, w = W0, h = H0;
    switch (mode) {
    case DragLeft: leftEdge(true, x, w); break;
    case DragTop: topEdge(true, y, h); break;
    case DragLeft | DragTop:
        leftEdge(false, x, w);
        topEdge(false, y, h);
        break;
    // The right and bottom edges need no limits here: the origin stays put, and setGeometry()
    // itself holds the size between the window's minimum and maximum.
    case DragRight: w = W0 + Px - Gx; break;
    case DragRight | DragTop:
        w = W0 + Px - Gx;
        topEdge(true, y, h);
        break;
    case DragBottom: h = H0 + Py - Gy; break;
    case DragLeft | DragBottom:
        leftEdge(true, x, w);
        h = H0 + Py - Gy;
        break;
    case DragRight | DragBottom:
        w = W0 + Px - Gx;
        h = H0 + Py - Gy;
        break;
    // Both callers pass a point equal to m_currentPoint for a move. Returning here skips
    // setGeometry(), so a move leaves the size alone.
    case DragMove: m_window->move(X0 + m_currentPoint.x() - Gx, Y0 + m_currentPoint.y() - Gy); return;
    default: return;
    }
    m_window->setGeometry(x, y, w, h);
}

void OvWidgetFrame::detectAndSetMouseDragmode()
{
    if (!m_window || m_window->isMaximized())
        return;
    // The timer brings no mouse event, so the pointer is read from the system and mapped to window
    // coordinates for hitTest().
    updateCursor(hitTest(m_window->mapFromGlobal(QCursor::pos())));
}

bool OvWidgetFrame::startSystemDrag(int mode)
{
    // Where the window manager can move or resize the window itself, it does so
    // (our own arithmetic would fight it, and some platforms do not let a client
    // place its window at all); elsewhere the drag arithmetic above is used.
    QWindow* handle = m_window->windowHandle();
    // A widget has no window handle before its native window exists; false sends the caller on to
    // dragTo().
    if (!handle)
        return false;
    if (mode == DragMove)
        return handle->startSystemMove();
    // The modes are bit flags, so a corner yields two edges: DragLeft | DragTop becomes LeftEdge |
    // TopEdge.
    Qt::Edges edges;
    if (mode & DragLeft)
        edges |= Qt::LeftEdge;
    if (mode & DragTop)
        edges |= Qt::TopEdge;
    if (mode & DragRight)
        edges |= Qt::RightEdge;
    if (mode & DragBottom)
        edges |= Qt::BottomEdge;
    return handle->startSystemResize(edges);
}

void OvWidgetFrame::endDrag()
{
    m_dragMode = DragNone;
    m_systemDragTried = false;
    if (m_window)
        m_window->unsetCursor();
}

void OvWidgetFrame::keepMaximizedInWorkArea()
{
    // A frameless window maximised by hand would otherwise cover the task bar on
    // the primary screen; on other screens the maximised size is the system's.
    QTimer::singleShot(0, this, [this]() {
        // This runs from the event loop after the state change, when the window may already be
        // restored, so the state is tested again.
        if (!m_window || !m_window->isMaximized())
            return;
        QScreen* screen = m_window->screen();
        if (!screen || screen != QGuiApplication::primaryScreen())
            return;
        const QRect workArea = screen->availableGeometry();
        if (!workArea.contains(m_window->frameGeometry()))
            m_window->setGeometry(workArea);
    });
}

// Observes the window's events without consuming them: each path returns the base class result,
// which is false, so the window still handles the events itself.
bool OvWidgetFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !m_window)
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::WindowStateChange) {
        // A drag never survives a change of state (a double-click on the title
        // maximises the window between the press and the release).
        if (m_dragMode != DragNone)
            endDrag();
        if (m_window->isMaximized())
            keepMaximizedInWorkArea();
        return QObject::eventFilter(watched, event);
    }

    // A maximised window starts no drag; the one thing left to do is to end a drag still open at
    // the release.
    if (m_window->isMaximized()) {
        if (event->type() == QEvent::MouseButtonRelease && m_dragMode != DragNone)
            endDrag();
        return QObject::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton)
            break;
        const QPoint global = me->globalPosition().toPoint();
        const QPoint local = me->position().toPoint();
        m_pressPoint = global;
        m_currentPoint = global;
        // Screen position minus position in the window gives the window's origin: a press at (500,
        // 300) that is (20, 10) inside the window gives (480, 290).
        m_pressWindowPos = global - local;
        m_systemDragTried = false;
        const int mode = hitTest(local);
        if (mode != DragNone) {
            m_dragMode = mode;
            // The size is saved with the mode because dragTo() measures each step from the press
            // and not from the previous step.
            m_pressWidth = m_window->width();
            m_pressHeight = m_window->height();
            updateCursor(mode);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (m_dragMode == DragNone) {
            detectAndSetMouseDragmode();
            break;
        }
        if (!(me->buttons() & Qt::LeftButton)) {
            // The release went elsewhere (another window, the window manager).
            endDrag();
            break;
        }
        QPoint p = me->globalPosition().toPoint();
        // The system drag is tried once per press, and only after enough movement that a click or
        // double-click does not start one. The distance adds both axes: 6 right and 4 down count
        // as 10. Until then, and after a refusal, dragTo() moves the window.
        if (!m_systemDragTried && (p - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            m_systemDragTried = true;
            if (startSystemDrag(m_dragMode)) {
                // The window manager has the drag now and the release may not arrive here, so the
                // mode is dropped at once. The next press resets m_systemDragTried.
                m_dragMode = DragNone;
                break;
            }
        }
        if (QScreen* screen = m_window->screen()) {
            const QRect workArea = screen->availableGeometry();
            // Keeps the pointer within the work area, so an edge is not dragged under the task
            // bar. A move is exempt once the pointer is off this screen, which lets the window
            // travel to another one. With a work area 1040 high from 0 on a screen 1080 high, y =
            // 1060 becomes 1039.
            if (!workArea.contains(p) && (m_dragMode != DragMove || screen->geometry().contains(p))) {
                p.setX(qBound(workArea.left(), p.x(), workArea.right()));
                p.setY(qBound(workArea.top(), p.y(), workArea.bottom()));
                // The real pointer is put back as well, so that it and the dragged edge do not
                // drift apart.
                QCursor::setPos(screen, p);
            }
        }
        m_currentPoint = p;
        dragTo(m_dragMode, p);
        updateCursor(m_dragMode);
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (m_dragMode == DragNone)
            break;
        auto* me = static_cast<QMouseEvent*>(event);
        // A move ends at the last point already limited to the work area, so the release does not
        // make the window jump; a resize takes the release point itself.
        const QPoint p = m_dragMode == DragMove ? m_currentPoint : me->globalPosition().toPoint();
        dragTo(m_dragMode, p);
        endDrag();
        break;
    }
    // start() on a running timer restarts its 200 ms interval, so entering the window repeatedly
    // does not add further polling.
    case QEvent::Enter: m_cursorTimer->start(200); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
