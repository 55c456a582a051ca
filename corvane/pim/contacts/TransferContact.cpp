#include "pim/contacts/TransferContact.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractDeviceItemData.h"
#include "device/nodes/AppleDevice.h"
#include "device/utils/SharedUtils.h"
#include "pim/contacts/ContactModel.h"
#include "pim/contacts/csv/DndDlg.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>
#include <OvWaitingWidget.h>

#include <transfer/IIPod.h>
#include <transfer/PimData.h>
#include <transfer/PimRecords.h>
#include <transfer/TransferTask.h>

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace {

char* copyUtf8(const QString& text) { return strdup(text.toUtf8().constData()); }

QString deviceNameOf(IIPod* device)
{
    wchar_t buffer[500];
    std::memset(buffer, 0, sizeof buffer);
    if (!device || !device->deviceName(buffer, 500))
        return QString();
    buffer[499] = L'\0';
    return QString::fromWCharArray(buffer);
}

} // namespace

TransferContact::TransferContact(QObject* parent)
    : QObject(parent)
    , m_parentWidget(qobject_cast<QWidget*>(parent))
    , m_task(new TransferTask)
{
    connect(this, &TransferContact::transferSucceed, this, &TransferContact::onTransferSucceed);
    DeviceModel* model = DeviceModel::instance();
    connect(model, &DeviceModel::deviceDeleting, this, &TransferContact::onDeviceDeleting);
    connect(model, &DeviceModel::deviceDeleted, this, &TransferContact::onDeviceDeleted);
}

TransferContact::~TransferContact()
{
    delete m_task;
    // The list that carried the mapping is gone with its run; the mapping goes with it.
    if (m_csvMapping)
        freecsvItem_deviceItem_map(m_csvMapping);
}

std::function<void(QWidget*)>& TransferContact::waitOpenedHook()
{
    static std::function<void(QWidget*)> hook;
    return hook;
}

void TransferContact::setExportFormat(int code)
{
    switch (code) {
    case 1:
        m_vcard = 1;
        m_oneFile = 1;
        break;
    case 2:
        m_vcard = 1;
        m_oneFile = 0;
        break;
    case 3:
        m_vcard = 0;
        m_csvFlavour = 1;
        break;
    case 4:
        m_vcard = 0;
        m_csvFlavour = 0;
        break;
    case 5:
        m_vcard = 0;
        m_csvFlavour = 2;
        break;
    case 6:
        m_vcard = 0;
        m_csvFlavour = 3;
        break;
    default: break;
    }
}

tasklist_st* TransferContact::buildTaskList(const QModelIndexList& rows, IIPod* device, int type,
                                            const QString& outputFolder, const QStringList& files, void* restoreData)
{
    m_device = device;
    m_taskType = type;
    int count = int(rows.size());
    if (type == TaskImportContacts)
        count = int(files.size());
    else if (type == TaskRestoreContacts)
        count = 1;

    tasklist_st* head = nullptr;
    tasklist_st* tail = nullptr;
    checkDeviceStays();
    for (int i = 0; i < count && !m_deviceLeaving; ++i) {
        QModelIndex row;
        if (!rows.isEmpty()) {
            row = rows.at(i);
            if (row.row() < 0 || row.column() < 0 || !row.model())
                continue;
        }
        const QString file = i < files.size() ? files.at(i) : QString();

        auto* node = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
        auto* item = static_cast<taskitem_st*>(std::malloc(sizeof(taskitem_st)));
        std::memset(item, 0, sizeof(taskitem_st));
        node->item = item;
        if (tail)
            tail->next = node;
        else
            head = node;
        tail = node;

        const qint64 handle = row.isValid() ? row.data(ContactModel::ContactPointerRole).toLongLong() : 0;
        node->type = type;
        node->reserved = m_nodeWord;
        item->device = device;

        switch (type) {
        case TaskImportContacts:
            item->importMark = 1;
            item->importFilePath = copyUtf8(file);
            item->csvMapping = m_csvMapping;
            break;
        case TaskDeleteContact: item->contactToDelete = reinterpret_cast<void*>(quintptr(handle)); break;
        case TaskExportContactEntry:
            item->csvFlavour = m_csvFlavour;
            item->exportFilePath = copyUtf8(outputFilePath(outputFolder, handle));
            item->contactEntry = reinterpret_cast<void*>(quintptr(handle));
            break;
        case TaskRestoreContacts: item->restoreData = static_cast<ContactListData*>(restoreData); break;
        case TaskExportContactNode: {
            item->nodeCsvFlavour = m_csvFlavour;
            item->nodeExportFilePath = copyUtf8(outputFilePath(outputFolder, handle));
            if (const auto* contact = reinterpret_cast<const ContactNode*>(quintptr(handle))) {
                item->contactNodeCopy.record = contact->record;
                item->contactNodeCopy.firstProperty = contact->firstProperty;
            }
            item->contactSourcePath = copyUtf8(m_sourcePath);
            break;
        }
        default: break;
        }
    }
    return head;
}

QString TransferContact::outputFilePath(const QString& folder, qint64 handle)
{
    QString name = m_singleFileName;
    if (m_oneFile == 0) {
        if (m_taskType == TaskExportContactNode) {
            if (const auto* contact = reinterpret_cast<const ContactNode*>(quintptr(handle)))
                name = ContactModel::recordDisplayName(contact->record);
        } else {
            name = ContactModel::entryDisplayName(reinterpret_cast<ContactEntry*>(quintptr(handle)));
        }
        if (name.isEmpty())
            name = QStringLiteral("no_name");
        // A display name may hold characters that a file name cannot.
        name = safeFileName(name);
        QString base = name;
        for (int n = 0; m_usedNames.contains(name, Qt::CaseSensitive); ++n)
            name = base + QLatin1Char('_') + QString::number(n);
        m_usedNames.append(name);
    }
    const QString path =
            folder + QLatin1Char('/') + name + (m_vcard == 1 ? QStringLiteral(".vcf") : QStringLiteral(".csv"));
    return uniqueFilePath(path);
}

void TransferContact::exportContacts(const QModelIndexList& rows, IIPod* device, const QString& name,
                                     const QString& outputRoot, const QString& sourcePath)
{
    if (outputRoot.isEmpty() || rows.isEmpty())
        return;
    m_device = device;
    QString namePart = name;
    if (device)
        namePart = safeFileName(deviceNameOf(device));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMddhhmmss"));
    QString folder = outputRoot + QStringLiteral("/Contacts/Contact_") + namePart + stamp;
    if (m_oneFile == 1) {
        m_singleFileName = QStringLiteral("Contact_") + namePart + stamp;
        folder = outputRoot + QStringLiteral("/Contacts");
    }
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return;
    m_outputFolder = folder;
    m_usedNames.clear();

    int type = TaskExportContactEntry;
    const int current = DeviceModel::instance()->currentItemType();
    if (current == AbstractDeviceItemData::BackupContacts || current == AbstractDeviceItemData::Contacts) {
        type = TaskExportContactNode;
        m_sourcePath = sourcePath;
    }
    startTaskList(buildTaskList(rows, device, type, folder, {}, nullptr));
    // An export that wrote nothing names no folder.
    if (!m_succeeded)
        m_outputFolder.clear();
}

void TransferContact::deleteContacts(const QModelIndexList& rows, IIPod* device)
{
    if (!device)
        return;
    m_device = device;
    startTaskList(buildTaskList(rows, device, TaskDeleteContact, QString(), {}, nullptr));
}

void TransferContact::restoreContacts(ContactListData* data, IIPod* device)
{
    if (!data || !device)
        return;
    m_device = device;
    startTaskList(buildTaskList({}, device, TaskRestoreContacts, QString(), {}, data));
}

bool TransferContact::anyColumnMatched(const CsvFieldMatch* first)
{
    for (const CsvFieldMatch* m = first; m; m = m->next) {
        if (m->csvColumn && m->deviceField && *m->deviceField)
            return true;
    }
    return false;
}

bool TransferContact::runMatchingDialog(const QString& file)
{
    for (;;) {
        int result = 0;
        {
            OvDialogContainer<DndDlg> dialog(m_parentWidget, true);
            dialog.m_pContent->setWindowTitle(tr("Information"));
            dialog.m_pContent->setMatchData(m_csvMapping, file);
            dialog.setModal(true);
            m_matchingDialog = &dialog;
            dialog.show();
            // The device may have gone while the file was read.
            checkDeviceStays();
            result = m_deviceLeaving ? 0 : dialog.exec();
            m_matchingDialog = nullptr;
        }
        checkDeviceStays();
        if (result == 0 || m_deviceLeaving)
            return false;
        if (anyColumnMatched(m_csvMapping))
            return true;
        // Nothing would come of an import that fills no field: the user decides.
        const auto answer = OvMessageBox::question(
                m_parentWidget, tr("Information"),
                tr("No column of the file is matched with a field of the device, so no contact would be "
                   "imported.<br>Do you want to match the columns again?"),
                QDialogButtonBox::Yes | QDialogButtonBox::No);
        checkDeviceStays();
        if (answer != QDialogButtonBox::Yes || m_deviceLeaving) {
            m_nothingMatched = true;
            return false;
        }
    }
}

void TransferContact::importContacts(const QStringList& files, IIPod* device, bool csv)
{
    if (!device || files.isEmpty())
        return;
    m_device = device;
    if (csv) {
        char* path = copyUtf8(files.first());
        m_csvMapping = loadcontactcsvfileinfo(path);
        std::free(path);
        if (!m_csvMapping)
            return;
        if (!runMatchingDialog(files.first())) {
            freecsvItem_deviceItem_map(m_csvMapping);
            m_csvMapping = nullptr;
            return;
        }
    }
    startTaskList(buildTaskList({}, device, TaskImportContacts, QString(), files, nullptr));
}

void TransferContact::checkDeviceStays()
{
    // The controller's removal reaches this object through a queued signal that may
    // still wait while a dialog closes: ask the controller itself too.
    if (!m_device || m_deviceLeaving)
        return;
    const QList<AppleDevice*> devices = DeviceModel::instance()->appleDevices();
    for (AppleDevice* device : devices) {
        if (device && device->iPod() == m_device)
            return;
    }
    m_deviceLeaving = true;
}

void TransferContact::startTaskList(tasklist_st* list)
{
    checkDeviceStays();
    if (list && !m_deviceLeaving) {
        m_started = true;
        m_listEnded = false;
        m_running = list;
        m_task->StartTask(list, &TransferContact::taskCallback, this);
        onBeginWait();
        // The engine may still be finishing its last item when the box closes.
        while (m_task->isRunning())
            QThread::msleep(5);
        m_failedCount = 0;
        for (tasklist_st* n = list; n; n = n->next) {
            if (n->item && n->item->status != ItemDone)
                ++m_failedCount;
        }
        // The library ends every contact list; only a run of which every item was
        // carried out on a device that stayed counts as done.
        // An export's files are written once its items are; the others change the device,
        // which must still be there to count as changed.
        const bool exportRun = m_taskType == TaskExportContactEntry || m_taskType == TaskExportContactNode;
        if (!exportRun)
            checkDeviceStays();
        m_succeeded = m_listEnded && m_failedCount == 0 && (exportRun || !m_deviceLeaving);
        m_running = nullptr;
    }
    freeTaskList(list);
}

void TransferContact::onBeginWait()
{
    auto* waiting = new OvWaitingWidget(m_parentWidget);
    m_waiting = waiting;
    waiting->setModal(true);
    // The wait never outlasts the run: the engine is watched beside its end event.
    QTimer watch;
    watch.setInterval(100);
    connect(&watch, &QTimer::timeout, this, &TransferContact::endWaitIfIdle);
    watch.start();
    if (waitOpenedHook())
        QTimer::singleShot(0, waiting, [waiting] {
            if (const auto& opened = waitOpenedHook())
                opened(waiting);
        });
    waiting->exec();
    watch.stop();
    if (m_waiting == waiting) {
        m_waiting = nullptr;
        delete waiting;
    }
}

void TransferContact::endWaitIfIdle()
{
    if (!m_task->isRunning())
        onEndWait();
}

int TransferContact::taskCallback(callback_st* info)
{
    if (info && info->event == TaskEventListEnded && info->user)
        emit static_cast<TransferContact*>(info->user)->transferSucceed();
    return 0;
}

void TransferContact::onTransferSucceed()
{
    m_listEnded = true;
    onEndWait();
}

void TransferContact::onEndWait()
{
    if (OvWaitingWidget* waiting = m_waiting) {
        m_waiting = nullptr;
        waiting->closeDialog();
        waiting->deleteLater();
    }
}

void TransferContact::onDeviceDeleting(qulonglong id)
{
    if (m_device && id == qulonglong(reinterpret_cast<quintptr>(m_device)))
        deviceLeaves();
}

void TransferContact::onDeviceDeleted()
{
    if (DeviceModel::instance()->deviceCount() == 0)
        deviceLeaves();
}

void TransferContact::deviceLeaves()
{
    m_deviceLeaving = true;
    // Matching columns for a device that is gone would lead nowhere.
    if (QDialog* matching = m_matchingDialog)
        matching->reject();
}
