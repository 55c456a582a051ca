#include "OvInputDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OvInputDialog::OvInputDialog(QWidget* parent)
    : QDialog(parent)
{
    m_form = new Form;
    Form& f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvInputDialog"));
    resize(258, 81);

    f.verticalLayout_3 = new QVBoxLayout(this);
    f.verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    f.verticalLayout_3->setSpacing(0);
    f.verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    f.frmContent = new QFrame(this);
    f.frmContent->setObjectName(QStringLiteral("frmContent"));
    f.verticalLayout = new QVBoxLayout(f.frmContent);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.lblNotice = new QLabel(f.frmContent);
    f.lblNotice->setObjectName(QStringLiteral("lblNotice"));
    f.verticalLayout->addWidget(f.lblNotice);
    f.editValue = new QLineEdit(f.frmContent);
    f.editValue->setObjectName(QStringLiteral("editValue"));
    f.editValue->setMinimumSize(240, 0);
    f.verticalLayout->addWidget(f.editValue);
    f.verticalLayout_3->addWidget(f.frmContent);

    f.frmButtonBoxBackGround = new QFrame(this);
    f.frmButtonBoxBackGround->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    f.frmButtonBoxBackGround->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f.verticalLayout_2 = new QVBoxLayout(f.frmButtonBoxBackGround);
    f.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    f.verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    f.buttonBox = new QDialogButtonBox(f.frmButtonBoxBackGround);
    f.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    f.buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    f.verticalLayout_2->addWidget(f.buttonBox);
    f.verticalLayout_3->addWidget(f.frmButtonBoxBackGround);

    connect(f.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(f.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (QPushButton* ok = f.buttonBox->button(QDialogButtonBox::Ok))
        ok->setDefault(false);
}

OvInputDialog::~OvInputDialog() { delete m_form; }

void OvInputDialog::setLabelText(const QString& text) { m_form->lblNotice->setText(text); }

QString OvInputDialog::labelText() const { return m_form->lblNotice->text(); }

void OvInputDialog::setTextValue(const QString& text) { m_form->editValue->setText(text); }

QString OvInputDialog::textValue() const { return m_form->editValue->text(); }

void OvInputDialog::setMaxInputLength(int length) { m_form->editValue->setMaxLength(length); }

int OvInputDialog::maxInputLength() const { return m_form->editValue->maxLength(); }

void OvInputDialog::changeEvent(QEvent* event) { QDialog::changeEvent(event); }
