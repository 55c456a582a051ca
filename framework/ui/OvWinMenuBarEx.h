#pragma once

#include "FrameworkGlobal.h"

#include <QFrame>

class QHBoxLayout;
class QToolButton;

// The row under the main window's title: the main window's menu bar on the left,
// a widget of the program's choosing beside it, and the "Promotion" button.
class FRAMEWORK_EXPORT OvWinMenuBarEx : public QFrame
{
    Q_OBJECT

public:
    explicit OvWinMenuBarEx(QWidget* parent);
    ~OvWinMenuBarEx() override;

    // Each is meant to be called once; null does nothing.
    void setMenuBarWidget(QWidget* widget);
    void setUserWidget(QWidget* widget);

protected slots:
    void on_promotion();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form
    {
        QHBoxLayout* horizontalLayout_2 = nullptr;
        QWidget* menuBarContainer = nullptr;
        QWidget* userWndContainer = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QToolButton* btnPromotion = nullptr;
    };

    void retranslateForm();
    static void placeInto(QWidget* container, QWidget* widget);

    Form* m_form = nullptr;
};
