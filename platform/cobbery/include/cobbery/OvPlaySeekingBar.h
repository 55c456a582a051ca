#pragma once

#include <cobbery/CobberyGlobal.h>

#include <QAbstractSlider>

// The position bar of a player: a slider over the whole source, in seconds, with the
// playable part (the usable range) marked on it. The user moves the position by
// clicking or dragging; each such move is reported as actionTriggered(SliderMove)
// followed by valueChanged, while positions set by the program report only
// valueChanged. Clicks outside the usable range do nothing unless the outer range is
// made clickable, and a drag stays inside it.
class COBBERY_EXPORT OvPlaySeekingBar : public QAbstractSlider
{
    Q_OBJECT
public:
    explicit OvPlaySeekingBar(QWidget* parent = nullptr);
    ~OvPlaySeekingBar() override;

    // The playable part, in the bar's units; kept inside the bar's range when drawn.
    void setUsableRange(int start, int end);
    int usableStart() const { return m_usableStart; }
    int usableEnd() const { return m_usableEnd; }

    void setOutterTrimRangeClickable(bool clickable);
    bool isOutterTrimRangeClickable() const { return m_outerClickable; }

    // The value under a point of the bar.
    int valueAt(int x) const;
    // Where a value lies on the bar.
    int positionOf(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect grooveRect() const;
    int usableLow() const;
    int usableHigh() const;
    // Moves to the value as the user's action.
    void moveByUser(int value);

    int m_usableStart = 0;
    int m_usableEnd = 0;
    bool m_outerClickable = true;
};
