#pragma once

#include "FrameworkGlobal.h"

#include <QDialog>

class OvBackgroundWidget;
class OvWidgetFrame;

// The older framed dialog: a dialog that builds its own layout and then asks for
// the frame to be added around it (postCreateDerivedDialog). New dialogs use
// OvDialogEx through OvDialogContainer<T>.
class FRAMEWORK_EXPORT OvDialogBase : public QDialog
{
    Q_OBJECT

public:
    OvDialogBase(QWidget* parent, Qt::WindowFlags flags);
    ~OvDialogBase() override;

public slots:
    void on_skinChanged(QString strSkinName);
    void on_languageChanged(QString strLangName);

protected:
    // Called by the derived dialog once its own layout is built.
    void postCreateDerivedDialog();
    void updateWindowMask();

    void resizeEvent(QResizeEvent* event) override;

private:
    OvWidgetFrame* m_pWidgetFrame = nullptr;
    OvBackgroundWidget* m_pBackground = nullptr;
};
