#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>

class OvWaitingBar;
class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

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
    struct Form
    {
        QVBoxLayout* verticalLayout_2 = nullptr;
        QFrame* frmContent = nullptr;
        QVBoxLayout* verticalLayout = nullptr;
        QFrame* frmContentContainer = nullptr;
        QVBoxLayout* verticalLayout_3 = nullptr;
        QLabel* labelMessage = nullptr;
        OvWaitingBar* labelScan = nullptr;
        QProgressBar* progressBar = nullptr;
        QFrame* frmButtonBoxBackGround = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QSpacerItem* horizontalSpacer = nullptr;
        QPushButton* btnCancel = nullptr;
    };

    void retranslateForm();

    Form* m_form = nullptr;
};
