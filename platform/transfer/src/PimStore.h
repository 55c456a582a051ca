#ifndef TRANSFER_PIMSTORE_H
#define TRANSFER_PIMSTORE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <tuple>

// Storage of a device's personal data: SQLite files in "PIM/" of the device folder
// ("addressbook.db", "sms.db", "call_history.db", attachments in "PIM/Attachments/").
// Backups use the same files, so one reader serves the device and its backups.
namespace PimStore {

struct Contact
{
    QString firstName, lastName, middleName, organization, department, notes, jobTitle, nickname;
    QString birthday; // seconds since 2001-01-01 as decimal text
    // property type (3 phone, 4 e-mail, 22 URL), raw label, value
    QList<std::tuple<int, QString, QString>> properties;
    QByteArray photo;
};

struct Message
{
    QString address;
    qint64 date = 0; // seconds since 1970
    QString text;
    int flags = 0;          // 0 received, 3 sent
    QString attachmentName; // relative to PIM/Attachments, empty for none
    QString attachmentMime;
    QByteArray attachmentData;
};

struct Call
{
    QString address;
    qint64 date = 0;
    int duration = 0;
    int flags = 0; // 5 outgoing, 4 incoming
};

QString contactsPath(const QString& folder);
QString messagesPath(const QString& folder);
QString callsPath(const QString& folder);

// Creates the three empty databases (schemas) when missing; true when all exist afterwards.
bool createStores(const QString& folder);
bool addContacts(const QString& folder, const QList<Contact>& contacts);
// Messages of one conversation (chat) with the given participant.
bool addConversation(const QString& folder, const QString& address, const QList<Message>& messages);
bool addCalls(const QString& folder, const QList<Call>& calls);

} // namespace PimStore

#endif
