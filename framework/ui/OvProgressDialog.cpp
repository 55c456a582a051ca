/*
 * Shows a message with a Cancel button and turns both Cancel and a close request into reject(), so
 * that the owner has a single rejected outcome to handle.
 */
#include "OvProgressDialog.h"

#include "ui_OvProgressDialog.h"

#include <QCloseEvent>
#include <QEvent>

OvProgressDialog::OvProgressDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OvProgressDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->progressBar->hide();
}

OvProgressDialog::~OvProgressDialog() = default;

void OvProgressDialog::setMessage(const QString& text) { m_ui->labelMessage->setText(text); }

void OvProgressDialog::closeEvent(QCloseEvent* event)
{
    // The base handler is not called; reject() hides the dialog and sets its result.
    event->accept();
    reject();
}

void OvProgressDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Also empties the message: the owner sets it again in the new language.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
