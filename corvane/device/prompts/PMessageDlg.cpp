#include "device/prompts/PMessageDlg.h"
#include "ui_PMessageDlg.h"

#include "device/controller/DeviceModel.h"

#include <OvResourceMgr.h>

#include <transfer/TransferTypes.h>

#include <QCloseEvent>
#include <QFileInfo>
#include <QPixmap>
#include <QTimerEvent>

bool PMessageDlg::s_applyToAllRemembered = false;

namespace {
constexpr int kCountdownSeconds = 15;
}

PMessageDlg::PMessageDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PMessageDlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &PMessageDlg::onCancel);
    connect(m_ui->btnSkip, &QPushButton::clicked, this, &PMessageDlg::onSkip);
    if (s_applyToAllRemembered)
        m_ui->yestoallcheckBox->setChecked(true);
    m_ui->frmInfoFrame->hide();
}

PMessageDlg::~PMessageDlg()
{
    if (m_countdownTimerId)
        killTimer(m_countdownTimerId);
}

bool PMessageDlg::applyToAllRemembered() { return s_applyToAllRemembered; }

bool PMessageDlg::isConnectionPrompt() const
{
    return m_messageType == ConnectMessageTrust || m_messageType == ConnectMessagePasscode
           || m_messageType == ConnectMessageTrustPicture;
}

void PMessageDlg::showOkOnly()
{
    m_ui->btnCancel->hide();
    m_ui->yestoallcheckBox->hide();
    m_ui->btnSkip->setText(tr("OK"));
}

void PMessageDlg::setMessageType(int type)
{
    showOkOnly();
    m_messageType = type;
    if (type == ConnectMessageTrustPicture) {
        m_ui->replacedlgframe->hide();
        m_ui->frmInfoFrame->show();
    }
    fillContent(type);
}

void PMessageDlg::rearmPasscodePrompt(int type)
{
    if (m_messageType != ConnectMessagePasscode)
        return;
    m_ui->btnSkip->setEnabled(true);
    if (m_countdownTimerId)
        killTimer(m_countdownTimerId);
    m_countdownTimerId = 0;
    m_remainingSeconds = 0;
    fillContent(type);
}

void PMessageDlg::setInfoText(const QString& text) { m_ui->infoTextBrowser->setText(text); }

void PMessageDlg::showMessage(const QString& text)
{
    showOkOnly();
    m_ui->infoTextBrowser->setText(text);
}

void PMessageDlg::fillContent(int type)
{
    if (type == ConnectMessageTrustPicture) {
        const QString root =
                DeviceModel::existingInstance() ? DeviceModel::existingInstance()->productResourceRoot() : QString();
        const QString path = root + QStringLiteral("/ios7load_") + OvResourceMgr::instance()->currentLanguage()
                             + QStringLiteral(".png");
        QPixmap picture;
        if (!root.isEmpty() && QFileInfo::exists(path))
            picture.load(path);
        m_ui->lblpic->setPixmap(picture);
        adjustSize();
        return;
    }
    if (type == ConnectMessagePasscode)
        m_ui->infoTextBrowser->setText(
                tr("Your device is password protected. Please follow the steps below to continue:\n"
                   "1. Enter the passcode on your device\n2. Click the OK button again"));
    else
        m_ui->infoTextBrowser->setText(
                tr("Your device has not trusted this computer yet. Please click \"Trust\" button on "
                   "your device and then click \"OK\"."));
}

void PMessageDlg::showCountdown()
{
    m_ui->infoTextBrowser->setText(tr("Device connecting, remaining time: %1s.").arg(m_remainingSeconds));
}

void PMessageDlg::onSkip()
{
    if (isConnectionPrompt()) {
        if (m_remainingSeconds != 0)
            return;
        m_remainingSeconds = kCountdownSeconds;
        showCountdown();
        m_ui->frmInfoFrame->hide();
        m_ui->replacedlgframe->show();
        adjustSize();
        if (!m_countdownTimerId)
            m_countdownTimerId = startTimer(1000);
        emit btnOkClicked();
        m_ui->btnSkip->setEnabled(false);
        return;
    }
    int result = 1;
    if (m_ui->yestoallcheckBox->isChecked()) {
        s_applyToAllRemembered = true;
        result = 2;
    }
    done(result);
}

void PMessageDlg::onCancel() { done(0); }

void PMessageDlg::closeEvent(QCloseEvent* event)
{
    emit btnOkClicked();
    done(0);
    event->accept();
}

void PMessageDlg::timerEvent(QTimerEvent* event)
{
    if (m_countdownTimerId && event->timerId() == m_countdownTimerId) {
        --m_remainingSeconds;
        showCountdown();
        if (m_remainingSeconds <= 0) {
            killTimer(m_countdownTimerId);
            m_countdownTimerId = 0;
            m_remainingSeconds = 0;
            done(CountdownExpired);
        }
    }
    QDialog::timerEvent(event);
}
