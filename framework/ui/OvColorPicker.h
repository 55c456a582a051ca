#pragma once

#include "FrameworkGlobal.h"

#include <QFrame>
#include <QPixmap>

// The hue and saturation field of the colour dialog: hue runs from 359 at the left edge
// to 0 at the right, saturation from 255 at the top to 0 at the bottom; a cross marks
// the current pair. Clicking or dragging picks a new pair.
class FRAMEWORK_EXPORT OvColorPicker : public QFrame
{
    Q_OBJECT

public:
    explicit OvColorPicker(QWidget* parent = nullptr);
    ~OvColorPicker() override;

    // Size of the colour field itself (220 x 200, smaller on tiny screens).
    void setFieldSize(const QSize& size);
    QSize fieldSize() const { return QSize(m_fieldWidth, m_fieldHeight); }

    int hue() const { return m_hue; }
    int saturation() const { return m_sat; }

    QSize sizeHint() const override;

public slots:
    void setCol(int h, int s);

signals:
    void newCol(int h, int s);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int huePt(const QPoint& pt) const;
    int satPt(const QPoint& pt) const;
    void setCol(const QPoint& pt);
    QPoint colPt() const;
    void pickAt(const QPoint& widgetPos);
    void rebuildField();

    int m_hue = 0;
    int m_sat = 0;
    int m_fieldWidth = 220;
    int m_fieldHeight = 200;
    QPixmap m_field;
};
