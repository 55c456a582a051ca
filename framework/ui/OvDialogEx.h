#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

class OvBackgroundWidget;
class OvWidgetFrame;

// The frameless, skinned frame that hosts exactly one content window: the skin's
// title bar, background and window shape, edge resizing and dragging around the
// program's own dialog. The frame takes the content's title, icon and window hints,
// turns Escape into the content's reject(), and ends with the content's result.
// Programs normally build it through OvDialogContainer<T>.
class FRAMEWORK_EXPORT OvDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit OvDialogEx(QWidget* parent);
    ~OvDialogEx() override;

    // Installs the content once; the flag shows the title bar. False, changing
    // nothing, for a null content or when one is installed already.
    bool setContentWindow(QWidget* content, bool showTitleBar);
    // The parent a content is made with: the caller's own.
    static QWidget* contentPlace(QWidget* parent) { return parent; }
    // Prepares a content before it is installed: no push button below it takes the
    // focus or becomes default by focus.
    bool prevSetContentWindow(QWidget* content);
    bool postSetContentWindow(QWidget* content);
    QWidget* contentWindow() const;
    // A size that the next resize event applies once (negative parts: never).
    void setInitialSize(QSize size);

signals:
    void windowFlagChange(Qt::WindowFlags flag);

protected:
    void updateWindowFlag();
    bool handleKeyPress(QKeyEvent* event);
    void updateWindowMask();
    OvWidgetFrame* widgetFrame() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);
    void on_windowFlagChange(Qt::WindowFlags flag);

private:
    OvWidgetFrame* m_pWidgetFrame = nullptr;
    // Tracked weakly: a container deletes its content before the frame.
    QPointer<QWidget> m_pContent;
    OvBackgroundWidget* m_pBackground = nullptr;
    int m_initialWidth = -1;
    int m_initialHeight = -1;
};
