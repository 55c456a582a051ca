#include "transfer/DoNotShowAgainDialog.h"

#include <OvSettings.h>

#include <QCheckBox>
#include <QCloseEvent>

DoNotShowAgainDialog::DoNotShowAgainDialog(QWidget* parent, const QString& key)
    : QDialog(parent)
    , m_key(key)
{
}

DoNotShowAgainDialog::~DoNotShowAgainDialog() { rememberChoice(); }

bool DoNotShowAgainDialog::isShown(const QString& key)
{
    return OvSettings::instance()->applicationParam(key, true).toBool();
}

void DoNotShowAgainDialog::setNotShowAgainBox(QCheckBox* box) { m_pNotShowAgain = box; }

void DoNotShowAgainDialog::closeEvent(QCloseEvent* event)
{
    rememberChoice();
    QDialog::closeEvent(event);
}

void DoNotShowAgainDialog::rememberChoice()
{
    if (m_pNotShowAgain && m_pNotShowAgain->isChecked())
        OvSettings::instance()->setApplicationParam(m_key, false);
}
