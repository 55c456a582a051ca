#include "pim/PhoneDataCommands.h"

#include "pim/backup/Attachment.h"
#include "pim/calls/CalllistView.h"
#include "pim/messages/SmsView.h"

#include <transfer/IIPod.h>
#include <transfer/IIPodPlaylist.h>
#include <transfer/PimData.h>
#include <transfer/TransferTypes.h>

#include <QLayout>
#include <QVBoxLayout>

namespace {

PimDataSource* sourceOfKind(IIPod* device, int kind)
{
    for (ObjectNode* n = device ? device->playlists() : nullptr; n; n = n->next) {
        auto* list = static_cast<IIPodPlaylist*>(n->object);
        if (list && list->kind() == kind) {
            PimDataSource** holder = list->dataSource();
            return holder ? *holder : nullptr;
        }
    }
    return nullptr;
}

} // namespace

PhoneDataCommands::PhoneDataCommands(QObject* parent)
    : QObject(parent)
{
    void* reader = nullptr;
    if (InitBackupContact(&reader))
        m_reader = static_cast<BackupContactReader*>(reader);
}

PhoneDataCommands::~PhoneDataCommands()
{
    clearPages();
    void* reader = m_reader;
    UninitBackupContact(&reader);
    m_reader = nullptr;
}

CalllistView* PhoneDataCommands::addCallListPage(QWidget* page)
{
    if (!page)
        return nullptr;
    QLayout* layout = page->layout();
    if (!layout)
        layout = new QVBoxLayout(page);
    m_callList = new CalllistView(page);
    layout->addWidget(m_callList);
    return m_callList;
}

CalllistView* PhoneDataCommands::callListPage() const { return m_callList; }

SmsView* PhoneDataCommands::addMessagesPage(QWidget* page, SmsChartModel* chatModel)
{
    if (!page)
        return nullptr;
    QLayout* layout = page->layout();
    if (!layout)
        layout = new QVBoxLayout(page);
    m_messages = new SmsView(chatModel, page);
    layout->addWidget(m_messages);
    return m_messages;
}

SmsView* PhoneDataCommands::messagesPage() const { return m_messages; }

bool PhoneDataCommands::showMessages(IIPodPlaylist* list, const QString& backupFolder, IIPod* device)
{
    if (!m_messages)
        return false;
    if (!backupFolder.isEmpty())
        return m_messages->openBackup(m_reader, backupFolder);
    return m_messages->loadDevice(device, list);
}

bool PhoneDataCommands::showCallList(IIPodPlaylist* list, const QString& backupFolder)
{
    if (!m_callList)
        return false;
    if (!backupFolder.isEmpty())
        return m_callList->openBackup(m_reader, backupFolder);
    return m_callList->loadDevice(list);
}

void PhoneDataCommands::clearPages()
{
    if (m_callList)
        m_callList->clear();
    if (m_messages)
        m_messages->clear();
}

bool PhoneDataCommands::exportCallList(const QString& path) const
{
    return m_callList && m_callList->exportCallList(path);
}

QStringList PhoneDataCommands::backupDevice(IIPod* device, const QString& deviceName, const QString& backupRoot,
                                            bool messages, bool contacts, bool callList, QWidget* waitParent)
{
    PimDataSource* sms = messages ? sourceOfKind(device, PlaylistKindMessages) : nullptr;
    PimDataSource* book = contacts ? sourceOfKind(device, PlaylistKindContacts) : nullptr;
    PimDataSource* calls = callList ? sourceOfKind(device, PlaylistKindCallList) : nullptr;
    auto* smsRoot = sms ? static_cast<SmsListData*>(sms->root()) : nullptr;
    Attachment job(waitParent);
    return job.runBackup(sms, book, calls, smsRoot, deviceName, backupRoot);
}
