#include "ContactTasks.h"

#include "CsvContacts.h"
#include "Library.h"
#include "PimTree.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "SimEnvironment.h"
#include "TextUtil.h"
#include "UniqueFd.h"
#include "VCardCodec.h"

#include <transfer/PimData.h>
#include <transfer/TransferTask.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr qint64 kMaxImportBytes = 32LL * 1024 * 1024;

SimDevice* contactDevice(const taskitem_st* item, QString* error)
{
    SimDevice* device = Library::findDevice(item->device);
    if (!device || !device->isAlive()) {
        *error = QStringLiteral("the device is not connected");
        return nullptr;
    }
    if (!device->takesContacts()) {
        *error = QStringLiteral("the device takes no contacts now");
        return nullptr;
    }
    return device;
}

} // namespace

bool ContactTasks::run(int type, taskitem_st* item)
{
    QString error;
    bool ok = false;
    switch (type) {
    case TaskImportContacts: ok = runImport(item, &error); break;
    case TaskDeleteContact: ok = runDelete(item, &error); break;
    case TaskExportContactEntry:
        ok = runExport(item->contactEntry, item->exportFilePath, item->csvFlavour, &error);
        break;
    case TaskExportContactNode:
        ok = runExport(item->contactNodeCopy.record, item->nodeExportFilePath, item->nodeCsvFlavour, &error);
        break;
    case TaskRestoreContacts: ok = runRestore(item, &error); break;
    default: error = QStringLiteral("task type %1 is not known").arg(type); break;
    }
    if (!ok)
        SimEnvironment::log(QStringLiteral("contact task of type %1 failed: %2").arg(type).arg(error));
    return ok;
}

bool ContactTasks::runImport(taskitem_st* item, QString* error)
{
    SimDevice* device = contactDevice(item, error);
    if (!device)
        return false;
    const QString path = TextUtil::fromUtf8(item->importFilePath);
    struct stat st
    {};
    const UniqueFd fd(SafePath::openLocalFile(path, O_RDONLY, &st));
    if (!fd.isValid()) {
        *error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    if (st.st_size > kMaxImportBytes) {
        *error = QStringLiteral("%1 is too large for a contacts file").arg(path);
        return false;
    }
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        *error = QStringLiteral("%1 cannot be read").arg(path);
        return false;
    }
    const QByteArray data = file.read(kMaxImportBytes);
    QList<PimStore::Contact> contacts;
    const bool ok = item->csvMapping ? CsvContacts::read(data, item->csvMapping, &contacts, error)
                                     : VCardCodec::read(data, &contacts, error);
    if (!ok) {
        *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    if (contacts.isEmpty()) {
        *error = QStringLiteral("%1 holds no contact").arg(path);
        return false;
    }
    return PimStore::addContacts(device->folder(), contacts, error);
}

bool ContactTasks::runDelete(taskitem_st* item, QString* error)
{
    SimDevice* device = contactDevice(item, error);
    if (!device)
        return false;
    PimStore::Contact contact;
    const PimTree* owner = nullptr;
    // Only a contact that this device's data handed out is deleted from it.
    if (!PimTree::findContact(item->contactToDelete, &contact, &owner) || owner->device() != device) {
        *error = QStringLiteral("the contact to delete is not one of the device's");
        return false;
    }
    return PimStore::deleteContacts(device->folder(), {contact.id}, error);
}

bool ContactTasks::runExport(const void* handle, const char* utf8Path, int flavour, QString* error)
{
    PimStore::Contact contact;
    if (!PimTree::findContact(handle, &contact)) {
        *error = QStringLiteral("the contact to export is no longer held");
        return false;
    }
    const QString path = TextUtil::fromUtf8(utf8Path);
    if (path.isEmpty()) {
        *error = QStringLiteral("no export file given");
        return false;
    }
    const bool vcard = !path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    Export& e = m_exports[path];
    e.contacts.append(contact);
    // The whole file is written again for each contact of the run, under a temporary name
    // first, so a failed write never leaves a half file behind.
    QByteArray data;
    if (vcard) {
        for (const PimStore::Contact& c : std::as_const(e.contacts))
            data += VCardCodec::write(c);
    } else {
        data = CsvContacts::write(flavour, e.contacts);
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        *error = QStringLiteral("%1 cannot be written").arg(path);
        e.contacts.removeLast();
        return false;
    }
    return true;
}

bool ContactTasks::runRestore(taskitem_st* item, QString* error)
{
    SimDevice* device = contactDevice(item, error);
    if (!device)
        return false;
    QList<PimStore::Contact> contacts;
    if (!PimTree::markedContacts(item->restoreData, &contacts)) {
        *error = QStringLiteral("the contacts to restore are no longer held");
        return false;
    }
    return PimStore::replaceContacts(device->folder(), contacts, error);
}
