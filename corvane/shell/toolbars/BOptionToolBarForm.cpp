#include "shell/toolbars/BOptionToolBarForm.h"
#include "ui_BOptionToolBarForm.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/settings/ProductVariants.h"
#include "device/utils/SharedUtils.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "transfer/OptionDialog.h"

#include <OvFileUtils.h>
#include <OvMessageBox.h>

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QUrl>

namespace {
using ItemType = AbstractDeviceItemData::ItemType;
}

BOptionToolBarForm::BOptionToolBarForm(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BOptionToolBarForm>())
{
    m_ui->setupUi(this);
    onSetDstDir();

    DeviceModel* model = DeviceModel::instance();
    connect(model, &DeviceModel::PreferencesChanged, this, &BOptionToolBarForm::onSetDstDir);
    connect(model, &DeviceModel::ChangeDisplayPath4BOptionToolBar, this, &BOptionToolBarForm::onChangeDisplayPath);
    connect(this, &BOptionToolBarForm::DisplayPathChange, model, &DeviceModel::ChangeDisplayPath4BOptionToolBar);

    connect(m_ui->btnBrowser, &QToolButton::clicked, this, &BOptionToolBarForm::onBtnBrowseClicked);
    connect(m_ui->btnOpenOutputFolder, &QToolButton::clicked, this, &BOptionToolBarForm::onBtnFolderOpenClicked);
    connect(m_ui->cbToiTunes, &QCheckBox::stateChanged, this, &BOptionToolBarForm::onToiTunesStateChanged);
    connect(m_ui->btnTransfer_topc, &QToolButton::clicked, this,
            ToolBarCommands::runner(&ToolBarCommands::exportCheckedToPC));
    connect(m_ui->btnIPhoneTransfer_topc, &QToolButton::clicked, this, &BOptionToolBarForm::onPrepareIPhoneTransfer);
    connect(m_ui->btnBackup_topc, &QToolButton::clicked, this, &BOptionToolBarForm::onPrepareBackup);

    if (isPhoneProduct())
        m_ui->cbToiTunes->hide();
}

BOptionToolBarForm::~BOptionToolBarForm() = default;

void BOptionToolBarForm::updateButtonState()
{
    const DeviceModel* model = DeviceModel::instance();
    const int devices = model->deviceCount();
    const int checked = model->checkedTrackCount();
    const int type = model->currentItemType();
    const bool filesChecked = devices > 0 && checked > 0;

    m_ui->cbToiTunes->setEnabled(filesChecked);
    if (!m_restorePending)
        m_savedToiTunes = ProductFeatures.toiTunesChecked != 0;

    bool phoneTransferUsable = true;
    if (isPhotoListType(type)) {
        m_ui->cbToiTunes->setEnabled(false);
        m_ui->cbToiTunes->setChecked(false);
        m_restorePending = true;
        m_ui->btnTransfer_topc->show();
        m_ui->btnIPhoneTransfer_topc->hide();
        m_ui->btnBackup_topc->hide();
    } else if (isOneOf(type, {ItemType::Messages, ItemType::Contacts, ItemType::CallList, ItemType::ContactEntries})) {
        m_ui->btnTransfer_topc->hide();
        m_ui->btnIPhoneTransfer_topc->show();
        m_ui->btnBackup_topc->show();
        m_ui->cbToiTunes->setChecked(false);
        m_restorePending = true;
    } else if (isOneOf(type, {ItemType::BackupSource, ItemType::SmsHeader, ItemType::ContactsHeader,
                              ItemType::CallListHeader})) {
        m_ui->btnTransfer_topc->hide();
        m_ui->btnIPhoneTransfer_topc->show();
        phoneTransferUsable = false;
        m_ui->btnBackup_topc->hide();
        m_ui->cbToiTunes->setChecked(false);
        m_restorePending = true;
    } else if (isOneOf(type, {ItemType::BackupMessages, ItemType::BackupContacts, ItemType::BackupCallList})) {
        m_ui->btnTransfer_topc->hide();
        m_ui->btnIPhoneTransfer_topc->show();
        m_ui->btnBackup_topc->hide();
        m_ui->cbToiTunes->setChecked(false);
        m_restorePending = true;
    } else {
        m_ui->btnTransfer_topc->show();
        m_ui->btnIPhoneTransfer_topc->hide();
        m_ui->btnBackup_topc->setVisible(isOneOf(type, {ItemType::NoDevice, ItemType::ConnectedDevice})
                                         && isPhoneProduct());
        if (m_restorePending) {
            m_ui->cbToiTunes->setChecked(m_savedToiTunes);
            m_restorePending = false;
        }
    }

    m_ui->btnTransfer_topc->setEnabled(filesChecked && ToolBarCommands::instance().exportCheckedToPC);
    // A signal that is heard proves nothing runs: the buttons wait for their commands.
    const ToolBarCommands& commands = ToolBarCommands::instance();
    m_ui->btnIPhoneTransfer_topc->setEnabled(phoneTransferUsable && bool(commands.exportPhoneData));
    m_ui->btnBackup_topc->setEnabled(model->hasPhoneData() && bool(commands.backupPhoneData));
}

void BOptionToolBarForm::setPhoneProductMode(int mode)
{
    if (!isPhoneProduct())
        return;
    m_ui->btnTransfer_topc->hide();
    m_ui->btnIPhoneTransfer_topc->show();
    m_ui->btnBackup_topc->show();
    if (mode == 1)
        m_ui->btnIPhoneTransfer_topc->setEnabled(false);
}

void BOptionToolBarForm::onSetDstDir()
{
    const QString folder = currentPreferences.destinationDirectory;
    m_ui->leOutputFolder->setText(OvFileUtils::makeOSLikePath(folder));
    m_ui->leOutputFolder->setCursorPosition(0);
    exportDestinationDir = folder;
}

void BOptionToolBarForm::onChangeDisplayPath(QString folder)
{
    if (!folder.isEmpty() && folder != m_ui->leOutputFolder->text())
        m_ui->leOutputFolder->setText(folder);
}

void BOptionToolBarForm::onToiTunesStateChanged(int)
{
    ProductFeatures.toiTunesChecked = m_ui->cbToiTunes->isChecked() ? 1 : 0;
}

QString BOptionToolBarForm::chosenFolder() const
{
    const QString shown = m_ui->leOutputFolder->text();
    return shown.isEmpty() ? currentPreferences.destinationDirectory : shown;
}

void BOptionToolBarForm::onPrepareIPhoneTransfer()
{
    const ToolBarCommands::FolderCommand command = ToolBarCommands::instance().exportPhoneData;
    if (!command)
        return;
    const QString folder = chosenFolder();
    command(folder);
    emit onIPhoneTransferStartsignal(folder);
}

void BOptionToolBarForm::onPrepareBackup()
{
    const ToolBarCommands::FolderCommand command = ToolBarCommands::instance().backupPhoneData;
    if (!command)
        return;
    const QString folder = chosenFolder();
    command(folder);
    emit onBackupStartsignal(folder);
}

void BOptionToolBarForm::showFolder(const QString& folder)
{
    m_ui->leOutputFolder->setText(folder);
    m_ui->leOutputFolder->setCursorPosition(0);
}

void BOptionToolBarForm::onBtnBrowseClicked()
{
    const QString current = m_ui->leOutputFolder->text();
    const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Select Folder"), pickerStartFolder(QDir::fromNativeSeparators(current)),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty() || folder == current)
        return;
    if (!OvFileUtils::isFolderPathWritable(folder)) {
        OvMessageBox::information(this, tr("Information"),
                                  tr("\"%1\" is not writable. Please select another one.").arg(folder));
        return;
    }
    const QString shown = OvFileUtils::makeOSLikePath(folder);
    showFolder(shown);
    emit DisplayPathChange(shown);
    exportDestinationDir = folder;
    OptionDialog::setLastVideoFolder(folder);
}

void BOptionToolBarForm::onBtnFolderOpenClicked()
{
    const QString folder = QDir::fromNativeSeparators(m_ui->leOutputFolder->text());
    if (folder.isEmpty())
        return;
    // Opening a folder that could not be made, or that no program opens, is said so
    // rather than doing nothing at all.
    if ((!QDir(folder).exists() && !QDir().mkpath(folder)) || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        OvMessageBox::information(this, tr("Information"), tr("\"%1\" cannot be opened.").arg(folder));
    }
}

void BOptionToolBarForm::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
