/*
 * Wires a designer form to the dialog: the button box ends exec() through accept() or reject(),
 * and the text accessors go straight to the form's widgets, so the dialog holds no second copy of
 * the value.
 */
#include "OvInputDialog.h"

#include "ui_OvInputDialog.h"

#include <QEvent>
#include <QPushButton>

OvInputDialog::OvInputDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OvInputDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setDefault(false);
}

OvInputDialog::~OvInputDialog() = default;

void OvInputDialog::setLabelText(const QString& text) { m_ui->lblNotice->setText(text); }

QString OvInputDialog::labelText() const { return m_ui->lblNotice->text(); }

void OvInputDialog::setTextValue(const QString& text) { m_ui->editValue->setText(text); }

QString OvInputDialog::textValue() const { return m_ui->editValue->text(); }

// QLineEdit cuts text that is already longer than the new maximum, so a length set after the text
// can shorten it.
void OvInputDialog::setMaxInputLength(int length) { m_ui->editValue->setMaxLength(length); }

int OvInputDialog::maxInputLength() const { return m_ui->editValue->maxLength(); }

void OvInputDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
