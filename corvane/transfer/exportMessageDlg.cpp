#include "transfer/exportMessageDlg.h"
#include "ui_exportMessageDlg.h"

const QString exportMessageDlg::showKey = QStringLiteral("Application/MessageShow");

exportMessageDlg::exportMessageDlg(QWidget* parent)
    : DoNotShowAgainDialog(parent, showKey)
    , m_ui(std::make_unique<Ui::exportMessageDlg>())
{
    m_ui->setupUi(this);
    setNotShowAgainBox(m_ui->chkNotShowAgain);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

exportMessageDlg::~exportMessageDlg() = default;

void exportMessageDlg::setMessage(const QString& text) { m_ui->lblMEssagetoShow->setText(text); }

void exportMessageDlg::changeEvent(QEvent* event)
{
    DoNotShowAgainDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        const QString message = m_ui->lblMEssagetoShow->text();
        m_ui->retranslateUi(this);
        m_ui->lblMEssagetoShow->setText(message);
    }
}
