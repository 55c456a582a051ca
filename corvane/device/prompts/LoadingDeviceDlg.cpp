#include "device/prompts/LoadingDeviceDlg.h"
#include "ui_LoadingDeviceDlg.h"

#include "device/controller/DeviceModel.h"
#include "device/settings/ProductConfiguration.h"

#include <QEvent>

LoadingDeviceDlg::LoadingDeviceDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::LoadingDeviceDlg>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
}

LoadingDeviceDlg::~LoadingDeviceDlg() = default;

void LoadingDeviceDlg::setLoadingTip(const QString& text) { m_ui->lblLoadingTip->setText(text); }

QString LoadingDeviceDlg::loadingTip() const { return m_ui->lblLoadingTip->text(); }

void LoadingDeviceDlg::onUpdateLoadingInfo(int stage)
{
    QString text = tr("The device is connecting. Please wait...");
    if (stage == DeviceModel::OpenProgressMedia && ProductType != ProductTypes::NoITunesExport)
        text = tr("The program is reading the media information. Please wait...");
    else if (stage == DeviceModel::OpenProgressPictures && ProductType != ProductTypes::Books
             && ProductType != ProductTypes::Ringtones)
        text = tr("The program is reading the picture information. Please wait...");
    m_ui->lblLoadingTip->setText(text);
    update();
}

// Only the owner ends the wait.
void LoadingDeviceDlg::accept() {}

void LoadingDeviceDlg::reject() {}

void LoadingDeviceDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
