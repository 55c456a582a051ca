#include "device/threads/FindBackupFilesThread.h"

#include "device/nodes/BackupDevice.h"
#include "device/settings/ProductConfiguration.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItemModel>

FindBackupFilesThread::FindBackupFilesThread(QStandardItem* backupNode, const QString& backupRoot)
    : QThread(nullptr)
    , m_pBackupNode(backupNode)
    , m_backupRoot(backupRoot)
{
    if (!m_pBackupNode)
        return;
    if (m_pBackupNode->rowCount() > 0)
        m_pBackupNode->removeRows(0, m_pBackupNode->rowCount());
    if (auto* row = dynamic_cast<DeviceItem*>(m_pBackupNode))
        m_pDevice = qobject_cast<BackupDevice*>(row->device());
    m_pModel = m_pBackupNode->model();
    m_nodeIndex = QPersistentModelIndex(m_pBackupNode->index());
}

FindBackupFilesThread::~FindBackupFilesThread() { wait(); }

void FindBackupFilesThread::run()
{
    if (!m_pBackupNode)
        return;
    auto* sms = new DeviceItem(m_pDevice, AbstractDeviceItemData::SmsHeader);
    auto* contacts = new DeviceItem(m_pDevice, AbstractDeviceItemData::ContactsHeader);
    scanBackupKind(m_backupRoot + QStringLiteral("/SMS"), AbstractDeviceItemData::BackupMessages, sms);
    scanBackupKind(m_backupRoot + QStringLiteral("/Contacts"), AbstractDeviceItemData::BackupContacts, contacts);

    DeviceItem* first = ProductType == ProductTypes::PhoneDataContactsFirst ? contacts : sms;
    DeviceItem* second = ProductType == ProductTypes::PhoneDataContactsFirst ? sms : contacts;
    QStandardItemModel* model = m_pModel.data();
    if (!model) {
        delete sms;
        delete contacts;
        return;
    }
    // Queued behind the records announced above, so every list row is under its
    // header before the headers join the tree.
    const QPersistentModelIndex node = m_nodeIndex;
    QMetaObject::invokeMethod(
            model,
            [model, node, first, second] {
                QStandardItem* backup = node.isValid() ? model->itemFromIndex(node) : nullptr;
                if (!backup) {
                    delete first;
                    delete second;
                    return;
                }
                backup->appendRow(first);
                backup->appendRow(second);
            },
            Qt::QueuedConnection);
}

bool FindBackupFilesThread::scanBackupKind(const QString& folder, int type, DeviceItem* header)
{
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const QString database = type == AbstractDeviceItemData::BackupMessages ? QStringLiteral("%1/sms.db")
                                                                            : QStringLiteral("%1/addressbook.db");
    int announced = 0;
    for (const QFileInfo& entry : entries) {
        if (isInterruptionRequested())
            break;
        const QString path = entry.absoluteFilePath();
        if (!QFileInfo::exists(database.arg(path)))
            continue;
        auto* params = new Bkplaylistparams;
        params->path = path;
        params->displayName = Bkplaylistparams::displayNameOf(entry.fileName());
        params->type = type;
        emit createBackupPlaylist(params, m_pDevice, header);
        ++announced;
    }
    // The header's rows are made on the GUI thread meanwhile, so they are not counted
    // here: what this scan announced stands for them.
    return header && announced > 0;
}
