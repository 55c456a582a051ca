#pragma once

#include <QHeaderView>

// A horizontal table header with a check box in its first section, which checks or
// unchecks every row with one click. The owner sets the box's state after every change
// of the rows' check marks; only a click on the box reports a new state.
class CheckBoxHeader : public QHeaderView
{
    Q_OBJECT
public:
    CheckBoxHeader(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CheckBoxHeader() override;

    // Stores and shows the state; emits nothing.
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const { return m_checkState; }
    // Whether the table has a row to check: a box without one is drawn disabled and
    // empty, and a click on it does nothing.
    void setCheckable(bool checkable);
    bool isCheckable() const { return m_bCheckable; }
    // The box in viewport coordinates.
    QRect checkBoxRect() const;

signals:
    // A click on the box: Checked or Unchecked.
    void checkStateChanged(Qt::CheckState state);

protected slots:
    void onColumnPressed(int section);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void updateBox();

    Qt::CheckState m_checkState = Qt::Unchecked;
    bool m_bCheckable = true;
    int m_pressedSection = -1;
    const int m_checkBoxSection = 0;
    bool m_bPressedInBox = false;
    bool m_bHoverInBox = false;
};
