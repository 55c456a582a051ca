/*
 * Keeps the user's choice through rememberChoice(), which both closeEvent() and the destructor
 * call; a second call merely writes the same false again. A derived class builds its form, hands
 * over the box and message line with setFormParts(), and reapplies its texts in retranslateForm().
 */
#include "transfer/DoNotShowAgainDialog.h"

#include <OvSettings.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>

DoNotShowAgainDialog::DoNotShowAgainDialog(QWidget* parent, const QString& key)
    : QDialog(parent)
    , m_key(key)
{
}

// The form's widgets are children of the dialog and still here: they go after this.
DoNotShowAgainDialog::~DoNotShowAgainDialog() { rememberChoice(); }

bool DoNotShowAgainDialog::isShown(const QString& key)
{
    return OvSettings::instance()->applicationParam(key, true).toBool();
}

void DoNotShowAgainDialog::setFormParts(QCheckBox* notShowAgain, QLabel* message)
{
    m_pNotShowAgain = notShowAgain;
    m_pMessage = message;
}

void DoNotShowAgainDialog::setMessage(const QString& text)
{
    if (m_pMessage)
        m_pMessage->setText(text);
}

void DoNotShowAgainDialog::closeEvent(QCloseEvent* event)
{
    rememberChoice();
    QDialog::closeEvent(event);
}

void DoNotShowAgainDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Read first, since retranslateForm() may put the form's own text in its place.
    const QString message = m_pMessage ? m_pMessage->text() : QString();
    retranslateForm();
    setMessage(message);
}

void DoNotShowAgainDialog::rememberChoice()
{
    // An unchecked box writes nothing, so a stored value stays.
    if (m_pNotShowAgain && m_pNotShowAgain->isChecked())
        OvSettings::instance()->setApplicationParam(m_key, false);
}
