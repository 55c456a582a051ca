#pragma once

#include "FrameworkGlobal.h"

#include <QFrame>
#include <QIcon>
#include <QString>

#include <memory>

class QBoxLayout;
class QSpacerItem;
class QTimer;

namespace Ui {
class OvWinTitleBar;
}

// The title bar of every framed dialog: application icon, title text and the
// minimise, restore, maximise and close buttons, with what users expect of a title
// bar besides: double-click to maximise, double-click on the icon to close, and the
// system menu on the icon or a right click. Presses it does not use itself go on to
// the window, whose frame then moves the window.
class FRAMEWORK_EXPORT OvWinTitleBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TitleAlign titleAlign READ titleAlign WRITE setTitleAlign)
    Q_PROPERTY(SysBtnAlign sysBtnAlign READ sysBtnAlign WRITE setSysBtnAlign)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)
    Q_PROPERTY(bool showIcon READ showIcon WRITE setShowIcon)

public:
    enum TitleAlign {
        TitleAlign_Undef = 0,
        TitleAlign_Left = 1,
        TitleAlign_Center = 2,
        TitleAlign_Right = 3
    };
    Q_ENUM(TitleAlign)

    enum SysBtnAlign {
        SysBtnAlign_Undef = 0,
        SysBtnAlign_Top = 1,
        SysBtnAlign_Middle = 2,
        SysBtnAlign_Bottom = 3
    };
    Q_ENUM(SysBtnAlign)

    explicit OvWinTitleBar(QWidget* parent);
    ~OvWinTitleBar() override;

    // Binds the bar to its window once: the buttons drive the window, the bar
    // follows the window's title, icon, size and (for a framed dialog) flags.
    bool attachWindow(QWidget* window);

    TitleAlign titleAlign() const;
    void setTitleAlign(TitleAlign align);
    SysBtnAlign sysBtnAlign() const;
    void setSysBtnAlign(SysBtnAlign align);
    QString title() const;
    void setTitle(const QString& title);
    QString iconPath() const;
    void setIconPath(const QString& path);
    bool showIcon() const;
    void setShowIcon(bool shown);

    // Opens the window's system menu at `pos` (bar coordinates).
    void showSystemMenu(const QPoint& pos);

signals:
    void sig_windowMinimize();
    void sig_windowRestore();
    void sig_windowMaximize();
    void sig_windowClose();

public slots:
    void updateButtonsState();
    void on_windowFlagsChanged(Qt::WindowFlags flag);
    void onAppIconClicked();

private slots:
    void on_btnMinimize_clicked();
    void on_btnRestore_clicked();
    void on_btnMaximize_clicked();
    void on_btnClose_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void setSingleButton(bool single);
    static void ensureItemAt(QBoxLayout* layout, QSpacerItem* item, int index);

    std::unique_ptr<Ui::OvWinTitleBar> m_ui;
    QWidget* m_window = nullptr;
    TitleAlign m_titleAlign = TitleAlign_Undef;
    SysBtnAlign m_sysBtnAlign = SysBtnAlign_Undef;
    QString m_iconPath;
    QIcon m_windowIcon;
    bool m_suppressIconClick = false;
    // One pending single click on the icon at a time, so that the second press of
    // a double-click does not queue a system menu of its own.
    QTimer* m_iconClickTimer = nullptr;
};
