#include "device/utils/TrackDisplayCustomStyle.h"

#include <QStyleFactory>

TrackDisplayCustomStyle::TrackDisplayCustomStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

TrackDisplayCustomStyle::~TrackDisplayCustomStyle() = default;

void TrackDisplayCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                            const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
