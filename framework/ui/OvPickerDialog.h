#pragma once

#include "FrameworkGlobal.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>

class QDialogButtonBox;
class QFrame;
class QVBoxLayout;

// What the framework's colour and font pickers have in common: the picker's content in a
// frame named "frmFontDialogContent" above a button row in a frame named
// "frmButtonBoxBackGround" (the names the skin's style sheet looks for), and an open()
// whose connection to the receiver lasts for one showing only.
class FRAMEWORK_EXPORT OvPickerDialog : public QDialog
{
    Q_OBJECT

protected:
    OvPickerDialog(QWidget* parent, Qt::WindowFlags flags);

    // Gives the dialog its edge-to-edge layout and returns the content frame, still
    // empty, for the picker to fill.
    QFrame* createContentFrame();
    // Places the filled content frame with the (still empty) button box below it.
    QDialogButtonBox* addButtonRow(QFrame* content);

    // Shows the dialog window-modal with the picker's selection signal connected to the
    // receiver's member until the dialog is done.
    void openConnected(const char* selectionSignal, QObject* receiver, const char* member);
    // Ends the connection openConnected() made, if any; the pickers call it from done().
    void disconnectOpened();

private:
    QVBoxLayout* m_mainLayout = nullptr;
    QPointer<QObject> m_receiverToDisconnectOnClose;
    QByteArray m_signalToDisconnectOnClose;
    QByteArray m_memberToDisconnectOnClose;
};
