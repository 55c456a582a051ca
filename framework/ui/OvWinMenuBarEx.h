#pragma once

#include "FrameworkGlobal.h"

#include <QFrame>

#include <memory>

namespace Ui {
class OvWinMenuBarEx;
}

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
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    static void placeInto(QWidget* container, QWidget* widget);
    // The promotion page to open: the downloaded one, else the product's; empty when none.
    static QString promotionAddress();
    void refreshPromotion();

    std::unique_ptr<Ui::OvWinMenuBarEx> m_ui;
};
