#pragma once

#include "FrameworkGlobal.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QPixmap;
class QTimer;

// What the system border would give a frameless top-level window: a title bar,
// resizing by the edges and corners with the matching cursors, moving by dragging
// any part of the window that leaves the mouse alone, and the window's shape cut
// from the skin's mask image in nine slices. One frame serves one window for the
// window's whole life; the skin sets its properties through the style sheet.
//
// Drag modes are the sum of the edges involved: left 1, top 2, right 4, bottom 8;
// 15 moves the window.
class FRAMEWORK_EXPORT OvWidgetFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString maskImage READ maskImage WRITE setMaskImage)
    Q_PROPERTY(QString maskMargin READ maskMargin WRITE setMaskMargin)
    Q_PROPERTY(bool resizeWidgetFrame READ resizeWidgetFrame WRITE setResizeWidgetFrame)
    Q_PROPERTY(QString frameResizeMargin READ frameResizeMargin WRITE setFrameResizeMargin)

public:
    enum DragMode {
        DragNone = 0,
        DragLeft = 1,
        DragTop = 2,
        DragRight = 4,
        DragBottom = 8,
        DragMove = 15
    };

    explicit OvWidgetFrame(QWidget* parent);
    ~OvWidgetFrame() override;

    // Binds the frame to its window once and creates the title bar: the taller
    // OvWinTitleBarEx for the main window, the plain OvWinTitleBar for dialogs.
    bool attachWidget(QWidget* window, bool extendedTitleBar);
    QWidget* titleBar() const;
    QWidget* attachedWindow() const { return m_window; }
    // Fills the attached window edge to edge with a frame named `clientName` that holds
    // the title bar (hidden instead when `showTitleBar` is false) above `content`; the
    // window keeps to the content layout's size constraint. The frame is `client` when
    // given (a child of the window without a layout, which the content may already be
    // in), else a new one. False before attachWidget().
    bool layOutContent(QWidget* content, const QString& clientName, bool showTitleBar, QWidget* client = nullptr);

    // Paints the skin's mask, stretched to `size`, into `target`; false (target
    // untouched) while no mask image is set.
    bool paintMask(QPixmap& target, const QSize& size);
    // Cuts the window's shape from the mask at the window's current size; keeps the
    // previous shape when the skin gives no mask image.
    void updateWindowMask();

    QString maskImage() const;
    void setMaskImage(const QString& path);
    QString maskMargin() const;
    void setMaskMargin(const QString& text);
    bool resizeWidgetFrame() const;
    void setResizeWidgetFrame(bool enabled);
    QString frameResizeMargin() const;
    void setFrameResizeMargin(const QString& text);

    int hitTest(const QPoint& pos) const;
    void updateCursor(int mode);
    void dragTo(int mode, const QPoint& globalPos);

public slots:
    void detectAndSetMouseDragmode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool startSystemDrag(int mode);
    void keepMaximizedInWorkArea();
    void endDrag();

    QWidget* m_titleBar = nullptr;
    QWidget* m_window = nullptr;
    QString m_maskImagePath;
    QPixmap* m_maskImage = nullptr;
    int m_maskLeft = 0;
    int m_maskTop = 0;
    int m_maskRight = -1;
    int m_maskBottom = -1;
    bool m_resizeEnabled = true;
    int m_resizeTop = 2;
    int m_resizeRight = 2;
    int m_resizeBottom = 2;
    int m_resizeLeft = 2;
    QTimer* m_cursorTimer = nullptr;
    int m_dragMode = DragNone;
    int m_pressWidth = 0;
    int m_pressHeight = 0;
    QPoint m_pressPoint;
    QPoint m_pressWindowPos;
    QPoint m_currentPoint;
    // The window manager took the drag over (see startSystemDrag); tried once per press.
    bool m_systemDragTried = false;
};
