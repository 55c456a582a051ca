#include "OvProgressDialog.h"

#include "OvWaitingBar.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

OvProgressDialog::OvProgressDialog(QWidget* parent)
    : QDialog(parent)
{
    m_form = new Form;
    Form& f = *m_form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvProgressDialog"));
    resize(418, 107);

    f.verticalLayout_2 = new QVBoxLayout(this);
    f.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    f.verticalLayout_2->setSpacing(0);
    f.verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    f.frmContent = new QFrame(this);
    f.frmContent->setObjectName(QStringLiteral("frmContent"));
    f.verticalLayout = new QVBoxLayout(f.frmContent);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.frmContentContainer = new QFrame(f.frmContent);
    f.frmContentContainer->setObjectName(QStringLiteral("frmContentContainer"));
    f.verticalLayout_3 = new QVBoxLayout(f.frmContentContainer);
    f.verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    f.verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    f.labelMessage = new QLabel(f.frmContentContainer);
    f.labelMessage->setObjectName(QStringLiteral("labelMessage"));
    f.labelMessage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    f.verticalLayout_3->addWidget(f.labelMessage);
    f.labelScan = new OvWaitingBar(f.frmContentContainer);
    f.labelScan->setObjectName(QStringLiteral("labelScan"));
    f.labelScan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f.labelScan->setMinimumSize(400, 20);
    f.verticalLayout_3->addWidget(f.labelScan);
    f.progressBar = new QProgressBar(f.frmContentContainer);
    f.progressBar->setObjectName(QStringLiteral("progressBar"));
    f.progressBar->setMaximum(0);
    f.progressBar->setValue(-1);
    f.progressBar->setTextVisible(false);
    f.verticalLayout_3->addWidget(f.progressBar);
    f.verticalLayout->addWidget(f.frmContentContainer);
    f.verticalLayout_2->addWidget(f.frmContent);

    f.frmButtonBoxBackGround = new QFrame(this);
    f.frmButtonBoxBackGround->setObjectName(QStringLiteral("frmButtonBoxBackGround"));
    f.horizontalLayout = new QHBoxLayout(f.frmButtonBoxBackGround);
    f.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    f.horizontalLayout->setContentsMargins(0, 0, 0, 0);
    f.horizontalSpacer = new QSpacerItem(334, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    f.horizontalLayout->addItem(f.horizontalSpacer);
    f.btnCancel = new QPushButton(f.frmButtonBoxBackGround);
    f.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    f.horizontalLayout->addWidget(f.btnCancel);
    f.verticalLayout_2->addWidget(f.frmButtonBoxBackGround);

    retranslateForm();
    connect(f.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    f.progressBar->hide();
}

OvProgressDialog::~OvProgressDialog() { delete m_form; }

void OvProgressDialog::retranslateForm()
{
    m_form->labelMessage->setText(QString());
    m_form->labelScan->setText(QString());
    m_form->btnCancel->setText(tr("Cancel"));
}

void OvProgressDialog::setMessage(const QString& text) { m_form->labelMessage->setText(text); }

void OvProgressDialog::closeEvent(QCloseEvent* event)
{
    event->accept();
    reject();
}

void OvProgressDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}
