#pragma once

#include <cobbery/OvPlaySeekingBar.h>

// The position bar of a section editor: the play position over the whole source, in
// seconds, with two handles that mark the section (start and end). Dragging a handle
// moves it, at least one second away from the other, and reports the new time with
// trimStartChanged or trimEndChanged; a press elsewhere moves the play position as the
// user's seek (actionTriggered, then valueChanged). Handles moved by the program
// (setTrimStartEnd, onTrimStartChanged, onTrimEndChanged) report nothing.
class COBBERY_EXPORT OvTrimSeekingBar : public OvPlaySeekingBar
{
    Q_OBJECT
public:
    explicit OvTrimSeekingBar(QWidget* parent = nullptr);
    ~OvTrimSeekingBar() override;

    // The section; the third argument is kept for callers that pass a mode (always 1).
    void setTrimStartEnd(int start, int end, int mode = 1);
    int trimStart() const { return usableStart(); }
    int trimEnd() const { return usableEnd(); }

    QSize sizeHint() const override;

public slots:
    void onTrimStartChanged(int start);
    void onTrimEndChanged(int end);

signals:
    void trimStartChanged(int start);
    void trimEndChanged(int end);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum Handle {
        NoHandle,
        StartHandle,
        EndHandle
    };
    Handle handleAt(int x) const;
    void dragTo(int value);

    Handle m_dragged = NoHandle;
};
