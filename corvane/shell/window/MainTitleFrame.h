#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

#include <memory>

class FilterMenuToolBar;
class MainTitleInfoFrame;
class QSpacerItem;

namespace Ui {
class MainTitleFrame;
}

// A skinnable title bar for a frameless window: the close, minimise and maximise
// buttons, the search box, and a strip with the brand icon and the product name
// centred over the whole bar. It reports the buttons as signals; attachWindow binds it
// to a window, whose title it then shows and which its signals then drive. The look
// is the skin's: it keys on the object names and on the buttons' "enterHover".
class MainTitleFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)
    Q_PROPERTY(SysBtnAlign sysBtnAlign READ sysBtnAlign WRITE setSysBtnAlign)

public:
    enum SysBtnAlign {
        SysBtnAlign_Undef = 0,
        SysBtnAlign_Top = 1,
        SysBtnAlign_Middle = 2,
        SysBtnAlign_Bottom = 3
    };
    Q_ENUM(SysBtnAlign)

    explicit MainTitleFrame(QWidget* parent = nullptr);
    ~MainTitleFrame() override;

    // Binds the bar to its window, once: the window's title shows in the bar, the
    // buttons follow the window's flags, and the four signals minimise, restore,
    // maximise and close it. False for a null window or a second call.
    bool attachWindow(QWidget* window);
    QWidget* watchedWindow() const { return m_window; }

    QString iconPath() const { return m_iconPath; }
    void setIconPath(const QString& path);
    SysBtnAlign sysBtnAlign() const { return m_sysBtnAlign; }
    void setSysBtnAlign(SysBtnAlign align);

    MainTitleInfoFrame* infoFrame() const { return m_info; }
    FilterMenuToolBar* searchBox() const;

signals:
    void sig_windowMinimize();
    void sig_windowRestore();
    void sig_windowMaximize();
    void sig_windowClose();

private slots:
    void onBtnMinimizeClicked();
    void onBtnMaximizeClicked();
    void onBtnCloseClicked();
    void updateSysBtn(Qt::WindowFlags flags);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeSpacer(QSpacerItem* spacer, int index);

    std::unique_ptr<Ui::MainTitleFrame> m_ui;
    MainTitleInfoFrame* m_info = nullptr;
    QPointer<QWidget> m_window;
    QString m_iconPath;
    SysBtnAlign m_sysBtnAlign = SysBtnAlign_Undef;
};
