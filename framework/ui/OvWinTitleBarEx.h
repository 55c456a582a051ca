#pragma once

#include "FrameworkGlobal.h"

#include <QFrame>
#include <QSize>
#include <QString>

#include <memory>

class OvWinMenuBarEx;
class OvWinTitleBar;
class QLabel;

namespace Ui {
class OvWinTitleBarEx;
}

// The taller title area of the framed main window: a title bar above the menu row,
// and an optional large logo (the application's large icon, or a panel the skin
// paints) in a square at the left end covering both rows.
class FRAMEWORK_EXPORT OvWinTitleBarEx : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(LogoShowMode logoShowMode READ logoShowMode WRITE setLogoShowMode)
    Q_PROPERTY(QSize largeIconSize READ largeIconSize WRITE setLargeIconSize)

public:
    enum LogoShowMode {
        LogoMode_StandardIcon = 0,
        LogoMode_LargeIcon = 1,
        LogoMode_UserDefined = 2
    };
    Q_ENUM(LogoShowMode)

    explicit OvWinTitleBarEx(QWidget* parent);
    ~OvWinTitleBarEx() override;

    bool attachWindow(QWidget* window);
    void setMenuBarWidget(QWidget* widget);
    void setUserWidget(QWidget* widget);
    void setLargeIconPath(const QString& path);

    LogoShowMode logoShowMode() const;
    void setLogoShowMode(LogoShowMode mode);
    QSize largeIconSize() const;
    void setLargeIconSize(const QSize& size);

    OvWinTitleBar* titleBar() const;
    OvWinMenuBarEx* menuBar() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showLargeIcon();

    std::unique_ptr<Ui::OvWinTitleBarEx> m_ui;
    LogoShowMode m_logoMode = LogoMode_StandardIcon;
    QFrame* m_largeIconPanel = nullptr;
    QLabel* m_largeIconLabel = nullptr;
    QString m_largeIconPath;
    QSize m_largeIconSize;
    QFrame* m_userLogoPanel = nullptr;
};
