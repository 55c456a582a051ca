#include "OvColorPicker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

OvColorPicker::OvColorPicker(QWidget* parent)
    : QFrame(parent)
{
    setCol(150, 255);
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rebuildField();
}

OvColorPicker::~OvColorPicker() = default;

void OvColorPicker::setFieldSize(const QSize& size)
{
    m_fieldWidth = qMax(2, size.width());
    m_fieldHeight = qMax(2, size.height());
    rebuildField();
    updateGeometry();
    update();
}

QSize OvColorPicker::sizeHint() const
{
    return QSize(m_fieldWidth + 2 * frameWidth(), m_fieldHeight + 2 * frameWidth());
}

void OvColorPicker::rebuildField()
{
    // The field is drawn at a fixed value of 200 so that the darker end of the
    // luminance bar stays distinguishable from the field.
    QImage img(m_fieldWidth, m_fieldHeight, QImage::Format_RGB32);
    for (int y = 0; y < m_fieldHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < m_fieldWidth; ++x) {
            const QPoint p(x, y);
            line[x] = QColor::fromHsv(qBound(0, huePt(p), 359), qBound(0, satPt(p), 255), 200).rgb();
        }
    }
    m_field = QPixmap::fromImage(img);
}

int OvColorPicker::huePt(const QPoint& pt) const { return 360 - pt.x() * 360 / (m_fieldWidth - 1); }

int OvColorPicker::satPt(const QPoint& pt) const { return 255 - pt.y() * 255 / (m_fieldHeight - 1); }

QPoint OvColorPicker::colPt() const
{
    const QRect r = contentsRect();
    return QPoint((360 - m_hue) * (r.width() - 1) / 360, (255 - m_sat) * (r.height() - 1) / 255);
}

void OvColorPicker::setCol(const QPoint& pt) { setCol(huePt(pt), satPt(pt)); }

void OvColorPicker::setCol(int h, int s)
{
    const int nhue = qMin(qMax(0, h), 359);
    const int nsat = qMin(qMax(0, s), 255);
    if (nhue == m_hue && nsat == m_sat)
        return;
    const QRect oldCross(colPt(), QSize(20, 20));
    m_hue = nhue;
    m_sat = nsat;
    const QRect newCross(colPt(), QSize(20, 20));
    update(oldCross.translated(contentsRect().topLeft() - QPoint(10, 10))
                   .united(newCross.translated(contentsRect().topLeft() - QPoint(10, 10))));
}

void OvColorPicker::pickAt(const QPoint& widgetPos)
{
    const QRect r = contentsRect();
    QPoint p = widgetPos - r.topLeft();
    p.setX(qBound(0, p.x(), m_fieldWidth - 1));
    p.setY(qBound(0, p.y(), m_fieldHeight - 1));
    setCol(p);
    emit newCol(m_hue, m_sat);
}

void OvColorPicker::mouseMoveEvent(QMouseEvent* event) { pickAt(event->position().toPoint()); }

void OvColorPicker::mousePressEvent(QMouseEvent* event) { pickAt(event->position().toPoint()); }

void OvColorPicker::resizeEvent(QResizeEvent* event) { QFrame::resizeEvent(event); }

void OvColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect r = contentsRect();
    painter.drawPixmap(r.topLeft(), m_field);

    // A cross with an open centre, so the colour under it stays visible.
    const QPoint pt = colPt() + r.topLeft();
    painter.setPen(Qt::black);
    painter.fillRect(pt.x() - 9, pt.y(), 20, 2, Qt::black);
    painter.fillRect(pt.x(), pt.y() - 9, 2, 20, Qt::black);
}
