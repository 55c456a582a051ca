#pragma once

#include "FrameworkGlobal.h"

#include <QPixmap>
#include <QWidget>

// The value bar beside the hue and saturation field: a vertical strip from the full
// value (top) to black (bottom) for the current hue and saturation, with an arrow at
// the current value. Clicking or dragging picks a new value.
class FRAMEWORK_EXPORT OvColorLuminancePicker : public QWidget
{
    Q_OBJECT

public:
    explicit OvColorLuminancePicker(QWidget* parent = nullptr);
    ~OvColorLuminancePicker() override;

    int value() const { return m_val; }

public slots:
    void setCol(int h, int s, int v);
    void setCol(int h, int s);

signals:
    void newHsv(int h, int s, int v);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum {
        FrameOffset = 3,
        ContentOffset = 4
    };

    int y2val(int y) const;
    int val2y(int v) const;
    void setVal(int v);

    int m_hue = 100;
    int m_sat = 100;
    int m_val = 100;
    QPixmap m_strip; // rebuilt whenever hue, saturation or the height change
};
