#include "pim/contacts/ContactDeviceCommands.h"

#include "device/codes/ItemTypeTests.h"
#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/nodes/DevicePlaylist.h"
#include "device/settings/ExportDestination.h"
#include "device/settings/PreferenceParams.h"
#include "device/utils/SharedUtils.h"
#include "pim/contacts/ContactModel.h"
#include "pim/contacts/ContactView.h"
#include "pim/contacts/TransferContact.h"
#include "pim/export/IPhoneTransferResultDlg.h"
#include "pim/export/smsSaveMegTypeDialog.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>

#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/PimRecords.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardItem>

#include <cstring>

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

bool isCsvFile(const QString& path) { return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive); }

// While guard lives, closeModal is given the modal window open above the present ones
// when device leaves: a window about a device that has gone has nothing to act on.
template <typename Close>
void closeModalWhenDeviceLeaves(QObject* guard, IIPod* device, Close closeModal)
{
    const QPointer<QWidget> below = QApplication::activeModalWidget();
    QObject::connect(DeviceModel::instance(), &DeviceModel::deviceDeleting, guard,
                     [device, below, closeModal](qulonglong key) {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (key == qulonglong(reinterpret_cast<quintptr>(device)) && modal && modal != below)
                             closeModal(modal);
                     });
}

} // namespace

ContactDeviceCommands::ContactDeviceCommands(QObject* parent)
    : QObject(parent)
{
}

ContactDeviceCommands* ContactDeviceCommands::instance()
{
    // It lives as long as the controller it works on.
    static QPointer<ContactDeviceCommands> commands;
    if (!commands)
        commands = new ContactDeviceCommands(DeviceModel::instance());
    return commands;
}

IIPod* ContactDeviceCommands::currentHandle(bool* ok)
{
    *ok = true;
    AbstractDevice* device = DeviceModel::instance()->currentDevice();
    if (device && device->itemType() == ItemType::ConnectedDevice) {
        auto* apple = qobject_cast<AppleDevice*>(device);
        *ok = apple != nullptr;
        return apple ? apple->iPod() : nullptr;
    }
    return nullptr;
}

QString ContactDeviceCommands::deviceNameOf(IIPod* device)
{
    wchar_t buffer[500];
    std::memset(buffer, 0, sizeof buffer);
    if (!device || !device->deviceName(buffer, 500))
        return QString();
    buffer[499] = L'\0';
    return safeFileName(QString::fromWCharArray(buffer));
}

QDialogButtonBox::StandardButton ContactDeviceCommands::askWhileDeviceStays(IIPod* device, const QString& title,
                                                                            const QString& text)
{
    DeviceModel* model = DeviceModel::instance();
    // A question about a device that has gone has no answer: it closes as if declined.
    QObject guard;
    closeModalWhenDeviceLeaves(&guard, device, [](QWidget* modal) {
        auto* box = modal->findChild<OvMessageBox*>();
        if (QAbstractButton* no = box ? box->button(QDialogButtonBox::No) : nullptr)
            no->click();
    });
    return OvMessageBox::question(model->dialogParent(), title, text, QDialogButtonBox::Yes | QDialogButtonBox::No);
}

void ContactDeviceCommands::reportFailure(const TransferContact& run, const QString& failedText) const
{
    if (!run.started() || run.isSucceeded())
        return;
    QWidget* parent = DeviceModel::instance()->dialogParent();
    if (run.deviceLeft()) {
        OvMessageBox::warning(parent, tr("Information"),
                              tr("The device was disconnected before its contacts were written. Its contacts "
                                 "are either as they were or hold the whole change, never a part of it."));
        return;
    }
    OvMessageBox::warning(parent, tr("Information"), failedText);
}

void ContactDeviceCommands::onDeleteSelectedContact()
{
    if (DeviceModel::instance()->currentPlaylist())
        deleteContacts(DeviceModel::instance()->contactModel()->selectedIndexes());
}

void ContactDeviceCommands::onDeleteCheckedContact()
{
    if (DeviceModel::instance()->currentPlaylist())
        deleteContacts(DeviceModel::instance()->contactModel()->checkedIndexes());
}

void ContactDeviceCommands::deleteContacts(const QModelIndexList& rows)
{
    DeviceModel* model = DeviceModel::instance();
    QWidget* parent = model->dialogParent();
    const QString count = QString::number(rows.size());
    const QString text = QStringLiteral("<a name=\"%1\" style=\"color:rgb(255,0,0)\">%2</a>").arg(count, count)
                         + tr(" checked item(s) will be deleted. Are you sure?");
    bool ok = false;
    IIPod* const asked = currentHandle(&ok);
    if (!ok)
        return;
    if (askWhileDeviceStays(asked, tr("Delete Contact(s)"), text) != QDialogButtonBox::Yes)
        return;
    // The rows belong to the device that was asked about: it must still be the current one.
    IIPod* handle = currentHandle(&ok);
    if (!ok || handle != asked)
        return;
    model->contactModel()->saveCheckStates();
    TransferContact run(parent);
    run.deleteContacts(rows, handle);
    reportFailure(run, tr("The contacts could not be deleted from the device."));
    emit model->deviceItemChanged();
}

QString ContactDeviceCommands::exportContacts(const QModelIndexList& rows, const QString& folder, int format,
                                              bool showResult)
{
    DeviceModel* model = DeviceModel::instance();
    bool ok = false;
    IIPod* handle = currentHandle(&ok);
    if (!ok)
        return QString();
    QString backupName;
    QString dataFile;
    if (model->currentItemType() == ItemType::BackupContacts) {
        if (ContactListData* data = model->contactModel()->contactData())
            dataFile = QString::fromUtf8(data->source ? data->source : "");
        if (auto* backup = qobject_cast<BackupPlaylist*>(model->currentPlaylist()))
            backupName = ContactView::backupNameOf(backup->folderPath());
    }
    QString written;
    {
        TransferContact run(model->dialogParent());
        run.setExportFormat(format);
        run.exportContacts(rows, handle, backupName, folder, dataFile);
        written = run.outputFolder();
        if (!showResult)
            reportFailure(run, tr("The contacts could not be exported."));
    }
    if (showResult) {
        const QString name = deviceNameOf(handle);
        const QString text = written.isEmpty() ? tr("Transfer Contacts in %1 Failed.\n").arg(name)
                                               : tr("Transfer Contacts in %1 Successfully.\n").arg(name);
        OvDialogContainer<IPhoneTransferResultDlg> result(model->dialogParent(), true);
        result.m_pContent->setResult(tr("Transfer Results"), text, false);
        if (!written.isEmpty())
            result.m_pContent->setFolderPath(written);
        result.exec();
    }
    return written;
}

void ContactDeviceCommands::onExportCheckedContact(const QString& folder, qint32 format)
{
    DeviceModel* model = DeviceModel::instance();
    if (model->currentPlaylist())
        exportContacts(model->contactModel()->checkedIndexes(), folder, format, true);
}

void ContactDeviceCommands::onExportSelectedContact()
{
    DeviceModel* model = DeviceModel::instance();
    if (!model->currentPlaylist())
        return;
    QString folder = currentPreferences.destinationDirectory;
    int format = smsSaveMegTypeDialog::VCardOneFile;
    if (model->currentItemType() == ItemType::ContactEntries || model->currentItemType() == ItemType::BackupContacts) {
        OvDialogContainer<smsSaveMegTypeDialog> dialog(model->dialogParent(), true);
        dialog.setModal(true);
        dialog.m_pContent->showPage(1);
        format = dialog.exec();
        if (format == 0)
            return;
        folder = exportDestinationDir;
    }
    exportContacts(model->contactModel()->selectedIndexes(), folder, format, true);
}

void ContactDeviceCommands::onExportAllContact(const QString& folder, qint32 format)
{
    DeviceModel* model = DeviceModel::instance();
    AbstractPlaylist* list = DeviceModel::findPlaylistOfType(model->currentDevice(), ItemType::ContactEntries);
    auto* devicePlaylist = qobject_cast<DevicePlaylist*>(list);
    IIPodPlaylist* outside = devicePlaylist ? devicePlaylist->handle() : nullptr;
    if (!outside)
        return;
    ContactModel rows(model);
    rows.loadContactList(outside->secondList());
    exportContacts(rows.allIndexes(), folder, format, false);
    rows.clear();
}

void ContactDeviceCommands::onImportContact4Vcf()
{
    importContactsByDialog(tr("All Support vCard Files") + QStringLiteral("(*.vcf)"));
}

void ContactDeviceCommands::onImportContact4Csv()
{
    importContactsByDialog(tr("All Support CSV Files") + QStringLiteral("(*.csv)"));
}

void ContactDeviceCommands::onImportContact2Dev()
{
    importContactsByDialog(tr("All Support Contact Files") + QStringLiteral("(*.vcf;*.csv)"));
}

void ContactDeviceCommands::onImportContact2DevByFloder()
{
    DeviceModel* model = DeviceModel::instance();
    if (!model->currentDevice())
        return;
    // Whatever list is shown, the folder is searched for contact files: the media kinds
    // of a list have no place in a contact import.
    const QStringList files = selectImportFolder(model->dialogParent(), ItemType::ContactEntries, 0);
    if (!files.isEmpty())
        importContactFiles(files);
}

void ContactDeviceCommands::importContactsByDialog(const QString& fileFilter)
{
    DeviceModel* model = DeviceModel::instance();
    bool ok = false;
    IIPod* const target = currentHandle(&ok);
    if (!ok || !target)
        return;
    QStringList files;
    {
        // Files picked for a device that has gone have nowhere to go: the picker closes.
        QObject guard;
        closeModalWhenDeviceLeaves(&guard, target, [](QWidget* modal) {
            if (auto* picker = qobject_cast<QFileDialog*>(modal))
                picker->reject();
        });
        files = selectFiles(model->dialogParent(), fileFilter, false);
    }
    // Another device may have become the current one meanwhile: its contacts stay as they are.
    if (files.isEmpty() || currentHandle(&ok) != target || !ok)
        return;
    importContactFiles(files);
}

bool ContactDeviceCommands::importContactFiles(const QStringList& files)
{
    DeviceModel* model = DeviceModel::instance();
    bool ok = false;
    IIPod* handle = currentHandle(&ok);
    if (!ok || !handle || files.isEmpty())
        return false;
    model->contactModel()->saveCheckStates();
    QStringList vcards;
    QStringList csvs;
    for (const QString& file : files)
        (isCsvFile(file) ? csvs : vcards).append(file);
    // A run per CSV file (each has its own columns), one for all vCard files.
    QList<QStringList> runs;
    if (!vcards.isEmpty())
        runs.append(vcards);
    for (const QString& csv : std::as_const(csvs))
        runs.append(QStringList{csv});
    bool allDone = true;
    bool anyDone = false;
    for (const QStringList& run : std::as_const(runs)) {
        const bool csv = isCsvFile(run.first());
        TransferContact task(model->dialogParent());
        task.importContacts(run, handle, csv);
        const bool done = task.isSucceeded();
        anyDone = anyDone || done;
        allDone = allDone && done;
        const QString names =
                QFileInfo(run.first()).fileName() + (run.size() > 1 ? QStringLiteral(", ...") : QString());
        reportFailure(task, tr("The contacts of %1 could not be imported: the file is damaged or holds no "
                               "contact.")
                                    .arg(names.toHtmlEscaped()));
        if (task.deviceLeft())
            break;
    }
    if (anyDone)
        emit model->deviceItemChanged();
    return allDone;
}

void ContactDeviceCommands::onRestoreContact()
{
    DeviceModel* model = DeviceModel::instance();
    if (model->currentItemType() != ItemType::BackupContacts)
        return;
    QWidget* parent = model->dialogParent();
    if (model->deviceCount() == 0) {
        OvMessageBox::information(parent, tr("Information"),
                                  tr("There is no device found. Please connect the device with Contacts."));
        return;
    }
    const QList<AppleDevice*> targets = model->selectTargetDevices();
    if (targets.isEmpty() || !targets.first())
        return;
    QPointer<AppleDevice> target = targets.first();
    IIPod* handle = target->iPod();
    if (!handle)
        return;
    if (!handle->takesContacts()) {
        OvMessageBox::information(
                parent, tr("Information"),
                tr("The target device can not support importing Contacts. Please connect the device with Contacts."));
        return;
    }
    if (OvMessageBox::warning(parent, tr("Restore Contact(s)"),
                              tr("All Contacts of the device will be cleared up and replaced by the selected "
                                 "backuped files.<br>Are you sure to restore the Contacts?"),
                              QDialogButtonBox::Yes | QDialogButtonBox::No)
        != QDialogButtonBox::Yes)
        return;
    // The device may have left while the question was open.
    if (!target)
        return;
    ContactListData* data = model->contactModel()->contactData();
    if (!data)
        return;
    model->contactModel()->markAllForRestore();
    TransferContact run(parent);
    run.restoreContacts(data, target->iPod());
    reportFailure(run, tr("The contacts of the device could not be restored from the backup."));
}

void ContactDeviceCommands::onDeleteBackupPlaylist()
{
    DeviceModel* model = DeviceModel::instance();
    const QPointer<AbstractPlaylist> playlist = model->currentPlaylist();
    if (!playlist)
        return;
    QWidget* parent = model->dialogParent();
    if (isOneOf(playlist->itemType(), {ItemType::BackupMessages, ItemType::BackupContacts, ItemType::BackupCallList})) {
        if (OvMessageBox::question(parent, tr("Delete Backup Item"),
                                   tr("Delete the \"%1\". Are you sure?").arg(playlist->displayName().toHtmlEscaped()),
                                   QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton)
            != QDialogButtonBox::Yes)
            return;
        // The list may have gone while the question was open.
        if (!playlist)
            return;
    }
    const QPointer<AbstractDevice> device = playlist->device();
    DeviceItemModel* items = model->deviceItemModel();
    const QString name = playlist->displayName();
    QStandardItem* select = nullptr;
    // The controller lets go of the shown list first: its row leaving the tree moves the
    // selection while the list is being destroyed.
    model->releaseListsOf(device);
    if (!items->deletePlaylistItem(playlist, true, &select, true)) {
        // Nothing is gone from the tree while the folder is still on disk.
        OvMessageBox::warning(parent, tr("Information"),
                              tr("\"%1\" could not be deleted. Please check that its folder may be changed.")
                                      .arg(name.toHtmlEscaped()));
        return;
    }
    const QModelIndex deviceIndex = device ? model->indexOfDevice(device) : QModelIndex();
    QStandardItem* deviceRow = deviceIndex.isValid() ? items->itemFromIndex(deviceIndex) : nullptr;
    emit model->expandDeviceItem(deviceRow);
    if (!select || select == deviceRow)
        select = items->item(0);
    emit model->selectDeviceItem(select);
}
