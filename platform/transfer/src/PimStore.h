#ifndef TRANSFER_PIMSTORE_H
#define TRANSFER_PIMSTORE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Storage of a device's personal data: SQLite files in "PIM/" of the device folder
// ("addressbook.db", "sms.db", "call_history.db", attachments below "PIM/Attachments/").
// Backups hold the same files, so one reader serves the device and its backups. Every
// write runs in one transaction: a write that fails leaves the store as it was.
namespace PimStore {

struct Field
{
    QString key, value;
    bool operator==(const Field& o) const { return key == o.key && value == o.value; }
};

struct Property
{
    int type = 0;        // 3 phone, 4 e-mail, 5 address, 12 date, 13 instant message, 16 ringtone, 22 URL
    QString label;       // raw label, "_$!<Mobile>!$_" or a free word
    QString value;       // type 12: seconds since 2001-01-01 as decimal text
    QList<Field> fields; // keyed value (address, instant message)
    bool operator==(const Property& o) const
    {
        return type == o.type && label == o.label && value == o.value && fields == o.fields;
    }
};

struct Contact
{
    qint64 id = 0;
    QString firstName, lastName, middleName, firstPhonetic, lastPhonetic, middlePhonetic;
    QString organization, department, notes;
    QString birthday; // seconds since 2001-01-01 as decimal text; year 1604 = no year
    QString jobTitle, nickname, prefix, suffix;
    QList<Property> properties;
    QByteArray photo;
};

struct Attachment
{
    qint64 id = 0;
    int position = 0;
    QString mimeType;
    QString fileName; // relative to the store's folder ("Attachments/...")
    QByteArray data;  // read from the file, empty when it is missing
};

struct Message
{
    qint64 id = 0;
    QString address;
    qint64 date = 0; // seconds since 1970
    QString text;
    int flags = 0; // 0 received, 3 sent
    QString subject;
    QList<Attachment> attachments;
};

struct Conversation
{
    qint64 groupId = 0;
    QStringList participants;
    QList<Message> messages;
};

struct Call
{
    qint64 id = 0;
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

// Readers of one database file (a device's or a backup's). False, with a reason, when the
// file is missing, damaged or not a store of that kind.
bool readContacts(const QString& dbFile, QList<Contact>* out, QString* error, bool withPhotos = false);
QByteArray readPhoto(const QString& dbFile, qint64 contactId);
// Attachment files are read from attachmentFolder + "/" + their relative file name; a name
// that would leave that folder is not read.
bool readConversations(const QString& dbFile, const QString& attachmentFolder, QList<Conversation>* out,
                       QString* error);
bool readCalls(const QString& dbFile, QList<Call>* out, QString* error);

// Writers of a device folder's stores.
bool addContacts(const QString& folder, const QList<Contact>& contacts, QString* error = nullptr);
bool replaceContacts(const QString& folder, const QList<Contact>& contacts, QString* error = nullptr);
bool deleteContacts(const QString& folder, const QList<qint64>& ids, QString* error = nullptr);
// One conversation with the given participants; attachments are written below PIM/.
bool addConversation(const QString& folder, const QStringList& participants, const QList<Message>& messages);
bool addCalls(const QString& folder, const QList<Call>& calls);

// Writes a consistent copy of dbFile as targetFolder/name. The copy is made under a
// temporary name and renamed when whole, so an interrupted copy leaves no file of that name.
bool copyStore(const QString& dbFile, const QString& targetFolder, const QString& name, QString* error);

// Edits of a backup's messages store (and its attachment files below folder).
bool deleteConversation(const QString& folder, qint64 groupId);
// Each pair: message id, attachment id (-1: the whole message).
bool deleteMessages(const QString& folder, const QList<QPair<qint64, qint64>>& items);

} // namespace PimStore

#endif
