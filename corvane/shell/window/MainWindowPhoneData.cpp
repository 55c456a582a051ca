// The main window's commands on a device's messages, contacts and call history: export
// to the computer and backup into the backup folder, from the menus and from the content
// area's tool bars.
#include "shell/window/MainWindow.h"
#include "ui_MainWindow.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "pim/export/smsSaveMegTypeDialog.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "shell/window/TrackView.h"
#include "transfer/OptionDialog.h"

#include <OvDialogContainer.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

// The products whose exports go into the tool bar's folder without asking.
bool exportsWithoutFolderQuestion()
{
    return ProductType == ProductTypes::Basic || ProductType == ProductTypes::PhoneData
           || ProductType == ProductTypes::PhoneDataContactsFirst;
}

// The windows that carry the phone-data commands out, the newest last; one that goes
// leaves the commands to the one before it.
QList<QPointer<MainWindow>>& phoneDataWindows()
{
    static QList<QPointer<MainWindow>> windows;
    return windows;
}

MainWindow* phoneDataWindow()
{
    QList<QPointer<MainWindow>>& windows = phoneDataWindows();
    windows.removeAll(nullptr);
    return windows.isEmpty() ? nullptr : windows.last().data();
}

} // namespace

void MainWindow::setUpPhoneDataCommands()
{
    Ui::MainWindow* ui = m_ui.get();
    connect(ui->menuBackup_IPHONES, &QMenu::triggered, this, &MainWindow::BackupIPHONES);
    for (QAction* entry : {ui->actionAll_SMS, ui->actionAll_Contacts, ui->actionAll_Call_List, ui->actionAll_IPHONES,
                           ui->actionSMS_2, ui->actionContacts_2, ui->actionCall_List_2, ui->actionAll_2}) {
        m_commandActions.insert(entry);
        entry->setEnabled(true);
    }
    // The content area's Transfer and Backup buttons run these; the window may go before
    // the tool bars do.
    phoneDataWindows().append(QPointer<MainWindow>(this));
    ToolBarCommands& commands = ToolBarCommands::instance();
    commands.exportPhoneData = [](const QString& folder) {
        if (MainWindow* window = phoneDataWindow())
            window->onPrepareIPhoneTransferStart(folder);
    };
    commands.backupPhoneData = [](const QString& folder) {
        if (MainWindow* window = phoneDataWindow())
            window->onPrepareBackupStart(folder);
    };
}

void MainWindow::ExportIPHONES2PC(QAction* action)
{
    Ui::MainWindow* ui = m_ui.get();
    if (action == ui->actionAll_SMS)
        exportPhoneData(true, false, false);
    else if (action == ui->actionAll_Contacts)
        exportPhoneData(false, true, false);
    else if (action == ui->actionAll_Call_List)
        exportPhoneData(false, false, true);
}

void MainWindow::BackupIPHONES(QAction* action)
{
    Ui::MainWindow* ui = m_ui.get();
    if (action == ui->actionSMS_2)
        backupPhoneData(true, false, false);
    else if (action == ui->actionContacts_2)
        backupPhoneData(false, true, false);
    else if (action == ui->actionCall_List_2)
        backupPhoneData(false, false, true);
    else if (action == ui->actionAll_2)
        backupPhoneData(ui->actionSMS_2->isVisible(), ui->actionContacts_2->isVisible(),
                        ui->actionCall_List_2->isVisible());
}

void MainWindow::onPrepareBackupStart(const QString&)
{
    switch (DeviceModel::instance()->currentItemType()) {
    case ItemType::Messages: backupPhoneData(true, false, false); break;
    case ItemType::Contacts:
    case ItemType::ContactEntries: backupPhoneData(false, true, false); break;
    case ItemType::CallList: backupPhoneData(false, false, true); break;
    default: break;
    }
}

void MainWindow::onPrepareIPhoneTransferStart(const QString& path)
{
    const int type = DeviceModel::instance()->currentItemType();
    const bool contactsMode = type == ItemType::ContactEntries || type == ItemType::BackupContacts;
    QString folder = path;
    int mode = smsSaveMegTypeDialog::SmsAll;
    TrackView* content = trackView();
    if (content->isSmsPageCurrent() || contactsMode) {
        OvDialogContainer<smsSaveMegTypeDialog> dialog(this, true);
        dialog.setModal(true);
        if (contactsMode)
            dialog.m_pContent->showPage(1);
        mode = dialog.exec();
        if (mode == 0)
            return;
        folder = exportDestinationDir;
    } else if (!exportsWithoutFolderQuestion()) {
        const QString start = OptionDialog::lastVideoFolder().isEmpty() ? path : OptionDialog::lastVideoFolder();
        folder = QFileDialog::getExistingDirectory(this, QString(), start,
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }
    if (folder.isEmpty())
        return;
    OptionDialog::setLastVideoFolder(folder);
    QDir().mkpath(QDir(folder).absolutePath());
    if (content->isIPhonesPageCurrent())
        content->startIPhoneTransfer(folder, mode);
}

void MainWindow::backupPhoneData(bool messages, bool contacts, bool callList)
{
    auto* device = qobject_cast<AppleDevice*>(DeviceModel::instance()->currentDevice());
    if (!device)
        return;
    const QString folder = currentPreferences.backupDirectory;
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QString lastFolder;
    if (trackView()->backupIPhones(device, messages, contacts, callList, folder, lastFolder))
        DeviceModel::instance()->onUpdateBackupNodes(lastFolder);
}

void MainWindow::exportPhoneData(bool messages, bool contacts, bool callList)
{
    QPointer<AppleDevice> device = qobject_cast<AppleDevice*>(DeviceModel::instance()->currentDevice());
    if (!device)
        return;
    QString folder;
    int mode = smsSaveMegTypeDialog::SmsAll;
    if (!messages && !contacts) {
        folder = exportDestinationDir;
        if (!exportsWithoutFolderQuestion()) {
            const QString start = OptionDialog::lastVideoFolder().isEmpty() ? currentPreferences.destinationDirectory
                                                                            : OptionDialog::lastVideoFolder();
            folder = QFileDialog::getExistingDirectory(this, QString(), start,
                                                       QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        }
    } else {
        OvDialogContainer<smsSaveMegTypeDialog> dialog(this, true);
        dialog.setModal(true);
        if (contacts && !messages)
            dialog.m_pContent->showPage(1);
        mode = dialog.exec();
        if (mode == 0)
            return;
        folder = exportDestinationDir;
    }
    // The device may have left while a question was open.
    if (folder.isEmpty() || !device)
        return;
    OptionDialog::setLastVideoFolder(folder);
    QDir().mkpath(QDir(folder).absolutePath());
    IIPodPlaylist* sms = TrackView::devicePlaylistObject(device, ItemType::Messages);
    IIPodPlaylist* book = TrackView::devicePlaylistObject(device, ItemType::Contacts);
    IIPodPlaylist* calls = TrackView::devicePlaylistObject(device, ItemType::CallList);
    trackView()->exportIPhones2PC(device->iPod(), messages ? sms : nullptr, contacts ? book : nullptr,
                                  callList ? calls : nullptr, folder, mode);
}
