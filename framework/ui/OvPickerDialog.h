#pragma once

#include "FrameworkGlobal.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

// What the framework's colour and font pickers have in common besides their forms
// (each puts its content in a frame named "frmFontDialogContent" above a button row in
// a frame named "frmButtonBoxBackGround", the names the skin's style sheet looks for):
// an open() whose connection to the receiver lasts for one showing only.
class FRAMEWORK_EXPORT OvPickerDialog : public QDialog
{
    Q_OBJECT

protected:
    OvPickerDialog(QWidget* parent, Qt::WindowFlags flags);

    // Shows the dialog window-modal with the picker's selection signal connected to the
    // receiver's member until the dialog is done.
    void openConnected(const char* selectionSignal, QObject* receiver, const char* member);
    // Ends the connection openConnected() made, if any; the pickers call it from done().
    void disconnectOpened();

private:
    QPointer<QObject> m_receiverToDisconnectOnClose;
    QByteArray m_signalToDisconnectOnClose;
    QByteArray m_memberToDisconnectOnClose;
};
