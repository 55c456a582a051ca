/*
 * Connects the export confirmation's form to its base class, which gets the settings key, the
 * check box and the message label, while the button box ends the dialog.
 */
#include "transfer/exportMessageDlg.h"
#include "ui_exportMessageDlg.h"

const QString exportMessageDlg::showKey = QStringLiteral("Application/MessageShow");

exportMessageDlg::exportMessageDlg(QWidget* parent)
    : DoNotShowAgainDialog(parent, showKey)
    , m_ui(std::make_unique<Ui::exportMessageDlg>())
{
    m_ui->setupUi(this);
    // Needs setupUi first, which creates both widgets.
    setFormParts(m_ui->chkNotShowAgain, m_ui->lblMEssagetoShow);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

exportMessageDlg::~exportMessageDlg() = default;

void exportMessageDlg::retranslateForm() { m_ui->retranslateUi(this); }
