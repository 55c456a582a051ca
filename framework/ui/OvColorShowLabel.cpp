#include "OvColorShowLabel.h"

#include "OvColorDrag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

OvColorShowLabel::OvColorShowLabel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAcceptDrops(true);
}

void OvColorShowLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), m_color);
    QFrame::paintEvent(event);
}

void OvColorShowLabel::mousePressEvent(QMouseEvent* event)
{
    m_mousePressed = true;
    m_pressPos = event->position().toPoint();
}

void OvColorShowLabel::mouseMoveEvent(QMouseEvent* event)
{
#if QT_CONFIG(draganddrop)
    if (!m_mousePressed)
        return;
    if ((m_pressPos - event->position().toPoint()).manhattanLength() <= QApplication::startDragDistance())
        return;
    m_mousePressed = false;
    OvColorDrag::exec(this, m_color, QSize(30, 20));
#endif
}

void OvColorShowLabel::mouseReleaseEvent(QMouseEvent*) { m_mousePressed = false; }

#if QT_CONFIG(draganddrop)
void OvColorShowLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (qvariant_cast<QColor>(event->mimeData()->colorData()).isValid())
        event->accept();
    else
        event->ignore();
}

void OvColorShowLabel::dragLeaveEvent(QDragLeaveEvent*) {}

void OvColorShowLabel::dropEvent(QDropEvent* event)
{
    const QColor color = qvariant_cast<QColor>(event->mimeData()->colorData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    m_color = color;
    repaint();
    emit colorDropped(color.rgb());
    event->accept();
}
#endif
