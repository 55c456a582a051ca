#include "pim/export/IPhoneTransferResultDlg.h"

#include "ui_IPhoneTransferResultDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QUrl>

namespace {

bool openInFileManager(const QUrl& url) { return QDesktopServices::openUrl(url); }

IPhoneTransferResultDlg::FolderOpener& folderOpener()
{
    static IPhoneTransferResultDlg::FolderOpener opener = openInFileManager;
    return opener;
}

} // namespace

IPhoneTransferResultDlg::IPhoneTransferResultDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::IPhoneTransferResultDlg>())
{
    m_ui->setupUi(this);
    m_ui->btnOpenFolder->setEnabled(false);
    connect(m_ui->btnOpenFolder, &QPushButton::clicked, this, &IPhoneTransferResultDlg::onBtnOpenFolderClicked);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->labelResult->setWordWrap(true);
}

IPhoneTransferResultDlg::~IPhoneTransferResultDlg() = default;

void IPhoneTransferResultDlg::setResult(const QString& title, const QString& text, bool hideOpenFolder)
{
    setWindowTitle(title);
    m_resultText = text;
    m_ui->labelResult->setText(text);
    if (hideOpenFolder)
        m_ui->btnOpenFolder->hide();
}

void IPhoneTransferResultDlg::setFolderPath(const QString& path)
{
    m_folderPath = path;
    m_ui->btnOpenFolder->setEnabled(true);
}

void IPhoneTransferResultDlg::setFolderOpener(FolderOpener opener)
{
    folderOpener() = opener ? std::move(opener) : FolderOpener(openInFileManager);
}

void IPhoneTransferResultDlg::onBtnOpenFolderClicked()
{
    // The user may have removed the folder since the export wrote it.
    if (!QDir(m_folderPath).exists())
        QDir().mkpath(m_folderPath);
    folderOpener()(QUrl::fromLocalFile(m_folderPath));
}

void IPhoneTransferResultDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString title = windowTitle();
        m_ui->retranslateUi(this);
        // The result is the caller's sentence; a change of language must not blank it.
        setWindowTitle(title);
        m_ui->labelResult->setText(m_resultText);
    }
    QDialog::changeEvent(event);
}
