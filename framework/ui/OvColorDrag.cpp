#include "OvColorDrag.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#if QT_CONFIG(draganddrop)
#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#endif

void OvColorDrag::exec(QWidget* source, const QColor& color, const QSize& sampleSize)
{
#if QT_CONFIG(draganddrop)
    auto* mime = new QMimeData;
    mime->setColorData(color);
    mime->setText(color.name());
    QPixmap pix(sampleSize);
    pix.fill(color);
    {
        QPainter painter(&pix);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, pix.width() - 1, pix.height() - 1);
    }
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->setPixmap(pix);
    drag->exec(Qt::CopyAction);
#else
    Q_UNUSED(source);
    Q_UNUSED(color);
    Q_UNUSED(sampleSize);
#endif
}
