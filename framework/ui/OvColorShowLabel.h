#pragma once

#include "FrameworkGlobal.h"

#include <QColor>
#include <QFrame>
#include <QPoint>

// The sample of the current colour. It can be dragged out as a colour, and a colour
// dropped on it is reported with colorDropped.
class FRAMEWORK_EXPORT OvColorShowLabel : public QFrame
{
    Q_OBJECT

public:
    explicit OvColorShowLabel(QWidget* parent = nullptr);

    void setColor(const QColor& color) { m_color = color; }
    QColor color() const { return m_color; }

signals:
    void colorDropped(QRgb rgb);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
#if QT_CONFIG(draganddrop)
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
#endif

private:
    QColor m_color;
    bool m_mousePressed = false;
    QPoint m_pressPos;
};
