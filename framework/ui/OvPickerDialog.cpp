/*
 * Opens a dialog with a string-based connection that lasts for one showing: its three parts are
 * stored when it is made and used again to undo it.
 */
#include "OvPickerDialog.h"

OvPickerDialog::OvPickerDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void OvPickerDialog::openConnected(const char* selectionSignal, QObject* receiver, const char* member)
{
    connect(this, selectionSignal, receiver, member);
    // The receiver is held weakly and the two names are copied, as the caller's strings need not
    // outlive the call.
    m_receiverToDisconnectOnClose = receiver;
    m_signalToDisconnectOnClose = selectionSignal;
    m_memberToDisconnectOnClose = member;
    QDialog::open();
}

void OvPickerDialog::disconnectOpened()
{
    // Null if nothing was connected or the receiver has been destroyed, in which case Qt has
    // already dropped the connection.
    if (m_receiverToDisconnectOnClose) {
        disconnect(this, m_signalToDisconnectOnClose.constData(), m_receiverToDisconnectOnClose,
                   m_memberToDisconnectOnClose.constData());
        m_receiverToDisconnectOnClose = nullptr;
    }
    m_signalToDisconnectOnClose.clear();
    m_memberToDisconnectOnClose.clear();
}
