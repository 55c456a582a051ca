#include "OvPickerDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QVBoxLayout>

OvPickerDialog::OvPickerDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

QFrame* OvPickerDialog::createContentFrame()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("frmFontDialogContent"));
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return content;
}

QDialogButtonBox* OvPickerDialog::addButtonRow(QFrame* content)
{
    m_mainLayout->addWidget(content);

    auto* buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    buttonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttonLay = new QVBoxLayout(buttonFrame);
    buttonLay->setObjectName(QStringLiteral("verticalLayout"));
    buttonLay->setSpacing(6);
    buttonLay->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QDialogButtonBox(buttonFrame);
    buttonLay->addWidget(buttons);
    m_mainLayout->addWidget(buttonFrame);
    return buttons;
}

void OvPickerDialog::openConnected(const char* selectionSignal, QObject* receiver, const char* member)
{
    connect(this, selectionSignal, receiver, member);
    m_receiverToDisconnectOnClose = receiver;
    m_signalToDisconnectOnClose = selectionSignal;
    m_memberToDisconnectOnClose = member;
    QDialog::open();
}

void OvPickerDialog::disconnectOpened()
{
    if (m_receiverToDisconnectOnClose) {
        disconnect(this, m_signalToDisconnectOnClose.constData(), m_receiverToDisconnectOnClose,
                   m_memberToDisconnectOnClose.constData());
        m_receiverToDisconnectOnClose = nullptr;
    }
    m_signalToDisconnectOnClose.clear();
    m_memberToDisconnectOnClose.clear();
}
