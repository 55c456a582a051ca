#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>

#include <memory>

namespace Ui {
class OvProgressDialog;
}

// The framework's cancellable busy box: a message line, the skin's busy animation
// and Cancel. Cancel, Escape and any close request end it as rejected; its owner
// ends it with accept() when the work is done. It shows no percentage.
class FRAMEWORK_EXPORT OvProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OvProgressDialog(QWidget* parent);
    ~OvProgressDialog() override;

    void setMessage(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::OvProgressDialog> m_ui;
};
