/*
 * Builds the form, hands its check box and message line to the base class, and connects one button
 * to reject() and the other to accept().
 */
#include "transfer/ImpPictureDlg.h"
#include "ui_ImpPictureDlg.h"

const QString ImpPictureDlg::showKey = QStringLiteral("Application/MessageShowimPic");

ImpPictureDlg::ImpPictureDlg(QWidget* parent)
    : DoNotShowAgainDialog(parent, showKey)
    , m_ui(std::make_unique<Ui::ImpPictureDlg>())
{
    m_ui->setupUi(this);
    // Must follow setupUi(), which creates both widgets.
    setFormParts(m_ui->chkNotShowAgain, m_ui->lblMEssagetoShow);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->pushButton_2, &QPushButton::clicked, this, &QDialog::accept);
}

ImpPictureDlg::~ImpPictureDlg() = default;

void ImpPictureDlg::retranslateForm() { m_ui->retranslateUi(this); }
