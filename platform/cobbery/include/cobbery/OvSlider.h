#pragma once

#include <cobbery/CobberyGlobal.h>

#include <QSlider>

// A plain slider whose press jumps to the pressed value at once, as media players'
// volume sliders do, instead of stepping a page towards it.
class COBBERY_EXPORT OvSlider : public QSlider
{
    Q_OBJECT
public:
    explicit OvSlider(QWidget* parent = nullptr);
    explicit OvSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~OvSlider() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
