#include "OvColorLuminancePicker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

OvColorLuminancePicker::OvColorLuminancePicker(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(20);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

OvColorLuminancePicker::~OvColorLuminancePicker() = default;

int OvColorLuminancePicker::y2val(int y) const
{
    const int d = height() - 2 * ContentOffset - 1;
    if (d <= 0)
        return m_val;
    return 255 - (y - ContentOffset) * 255 / d;
}

int OvColorLuminancePicker::val2y(int v) const
{
    const int d = height() - 2 * ContentOffset - 1;
    return ContentOffset + (255 - v) * d / 255;
}

void OvColorLuminancePicker::mouseMoveEvent(QMouseEvent* event) { setVal(y2val(event->position().toPoint().y())); }

void OvColorLuminancePicker::mousePressEvent(QMouseEvent* event) { setVal(y2val(event->position().toPoint().y())); }

void OvColorLuminancePicker::setVal(int v)
{
    if (m_val == v)
        return;
    m_val = qMax(0, qMin(v, 255));
    update();
    emit newHsv(m_hue, m_sat, m_val);
}

void OvColorLuminancePicker::setCol(int h, int s)
{
    setCol(h, s, m_val);
    emit newHsv(h, s, m_val);
}

void OvColorLuminancePicker::setCol(int h, int s, int v)
{
    m_val = v;
    m_hue = h;
    m_sat = s;
    m_strip = QPixmap();
    update();
}

void OvColorLuminancePicker::paintEvent(QPaintEvent*)
{
    const int w = width() - 5;
    const QRect frameRect(0, FrameOffset, w, height() - 2 * FrameOffset);
    const int wi = w - 2;
    const int hi = height() - 2 * ContentOffset;
    if (wi > 0 && hi > 0 && (m_strip.isNull() || m_strip.height() != hi || m_strip.width() != wi)) {
        QImage img(wi, hi, QImage::Format_RGB32);
        for (int y = 0; y < hi; ++y) {
            const QRgb c = QColor::fromHsv(qBound(0, m_hue, 359), qBound(0, m_sat, 255),
                                           qBound(0, y2val(y + ContentOffset), 255))
                                   .rgb();
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < wi; ++x)
                line[x] = c;
        }
        m_strip = QPixmap::fromImage(img);
    }

    QPainter painter(this);
    painter.drawPixmap(1, ContentOffset, m_strip);

    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = frameRect;
    opt.lineWidth = 2;
    opt.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &opt, &painter, this);

    // The arrow pointing at the current value, drawn in the strip's right margin.
    painter.setPen(palette().windowText().color());
    painter.setBrush(palette().windowText());
    const int y = val2y(m_val);
    const QPolygon arrow({QPoint(w, y), QPoint(w + 5, y + 5), QPoint(w + 5, y - 5)});
    painter.drawPolygon(arrow);
}
