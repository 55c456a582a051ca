#pragma once

#include <QProxyStyle>

// The item-view style that draws no focus rectangle around the current cell. Each view
// gets an instance of its own through QWidget::setStyle.
class TrackDisplayCustomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    TrackDisplayCustomStyle();
    ~TrackDisplayCustomStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
