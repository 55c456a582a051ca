#include "transfer/ImpPictureDlg.h"
#include "ui_ImpPictureDlg.h"

const QString ImpPictureDlg::showKey = QStringLiteral("Application/MessageShowimPic");

ImpPictureDlg::ImpPictureDlg(QWidget* parent)
    : DoNotShowAgainDialog(parent, showKey)
    , m_ui(std::make_unique<Ui::ImpPictureDlg>())
{
    m_ui->setupUi(this);
    setNotShowAgainBox(m_ui->chkNotShowAgain);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->pushButton_2, &QPushButton::clicked, this, &QDialog::accept);
}

ImpPictureDlg::~ImpPictureDlg() = default;

void ImpPictureDlg::setMessage(const QString& text) { m_ui->lblMEssagetoShow->setText(text); }

void ImpPictureDlg::changeEvent(QEvent* event)
{
    DoNotShowAgainDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        const QString message = m_ui->lblMEssagetoShow->text();
        m_ui->retranslateUi(this);
        m_ui->lblMEssagetoShow->setText(message);
    }
}
