#include "OvColorShowLabel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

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
    auto* mime = new QMimeData;
    mime->setColorData(m_color);
    mime->setText(m_color.name());
    QPixmap pix(30, 20);
    pix.fill(m_color);
    {
        QPainter painter(&pix);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, pix.width() - 1, pix.height() - 1);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pix);
    m_mousePressed = false;
    drag->exec(Qt::CopyAction);
#endif
}

void OvColorShowLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_mousePressed = false;
}

#if QT_CONFIG(draganddrop)
void OvColorShowLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (qvariant_cast<QColor>(event->mimeData()->colorData()).isValid())
        event->accept();
    else
        event->ignore();
}

void OvColorShowLabel::dragLeaveEvent(QDragLeaveEvent*)
{
}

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
