#include "PimStore.h"

#include "DeviceFolder.h"
#include "SafePath.h"
#include "SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PimStore {

namespace {

constexpr qint64 kMaxAttachmentBytes = 64LL * 1024 * 1024;

class Db : public SqliteConnection
{
public:
    explicit Db(const QString& file, Mode mode = ReadWrite)
        : SqliteConnection(file, QStringLiteral("transfer-pim"), mode)
    {
    }
};

// The stores are written only inside a real "PIM" folder of the device, and only when
// each is a regular file or missing: a link there would take the writes elsewhere.
bool storesArePlain(const QString& folder)
{
    const DeviceFolder dir(folder);
    if (!dir.openFolder(QStringLiteral("PIM"), true).isValid())
        return false;
    for (const char* name : {"PIM/addressbook.db", "PIM/sms.db", "PIM/call_history.db"}) {
        const DeviceFolder::Kind kind = dir.kindOf(QLatin1String(name));
        if (kind != DeviceFolder::Missing && kind != DeviceFolder::Regular)
            return false;
    }
    return true;
}

bool createSchema(const QString& file, const QStringList& statements)
{
    if (QFileInfo::exists(file))
        return true;
    Db db(file);
    if (!db.ok())
        return false;
    for (const QString& s : statements) {
        if (!db.exec(s))
            return false;
    }
    return true;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Opens a store for reading: it must be a regular file that SQLite takes as a database.
bool openForReading(Db& db, const QString& file, const QString& what, QString* error)
{
    if (!QFileInfo(file).isFile()) {
        setError(error, QStringLiteral("the %1 store %2 is missing").arg(what, file));
        return false;
    }
    if (!db.ok()) {
        setError(error, QStringLiteral("the %1 store %2 cannot be opened").arg(what, file));
        return false;
    }
    return true;
}

bool failRead(QSqlQuery& q, const QString& what, const QString& file, QString* error)
{
    setError(error, QStringLiteral("the %1 store %2 is damaged (%3)").arg(what, file, q.lastError().text()));
    return false;
}

QString text(const QSqlQuery& q, int i)
{
    const QVariant v = q.value(i);
    return v.isNull() ? QString() : v.toString();
}

QVariant nullable(const QString& s) { return s.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

bool writeContacts(QSqlDatabase& d, const QList<Contact>& contacts)
{
    QSqlQuery person(d), property(d), field(d), image(d);
    bool ok = person.prepare(QStringLiteral(
                      "INSERT INTO person (first, last, middle, first_phonetic, last_phonetic, middle_phonetic, "
                      "organization, department, note, birthday, job_title, nickname, prefix, suffix) "
                      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))
              && property.prepare(QStringLiteral(
                      "INSERT INTO property (person_id, type, label, value, position) VALUES (?,?,?,?,?)"))
              && field.prepare(
                      QStringLiteral("INSERT INTO property_field (property_id, key, value, position) VALUES (?,?,?,?)"))
              && image.prepare(QStringLiteral("INSERT INTO person_image (person_id, data) VALUES (?,?)"));
    for (const Contact& c : contacts) {
        if (!ok)
            break;
        const QStringList values = {c.firstName,      c.lastName,     c.middleName, c.firstPhonetic, c.lastPhonetic,
                                    c.middlePhonetic, c.organization, c.department, c.notes,         c.birthday,
                                    c.jobTitle,       c.nickname,     c.prefix,     c.suffix};
        for (int i = 0; i < values.size(); ++i)
            person.bindValue(i, nullable(values[i]));
        ok = person.exec();
        const qint64 id = person.lastInsertId().toLongLong();
        for (int i = 0; ok && i < c.properties.size(); ++i) {
            const Property& p = c.properties[i];
            property.bindValue(0, id);
            property.bindValue(1, p.type);
            property.bindValue(2, nullable(p.label));
            property.bindValue(3, nullable(p.value));
            property.bindValue(4, i);
            ok = property.exec();
            const qint64 propertyId = property.lastInsertId().toLongLong();
            for (int f = 0; ok && f < p.fields.size(); ++f) {
                field.bindValue(0, propertyId);
                field.bindValue(1, p.fields[f].key);
                field.bindValue(2, nullable(p.fields[f].value));
                field.bindValue(3, f);
                ok = field.exec();
            }
        }
        if (ok && !c.photo.isEmpty()) {
            image.bindValue(0, id);
            image.bindValue(1, c.photo);
            ok = image.exec();
        }
    }
    return ok;
}

// Runs body inside one transaction of the device's contacts store.
template <typename Body>
bool inContactsTransaction(const QString& folder, QString* error, Body body)
{
    if (!createStores(folder)) {
        setError(error, QStringLiteral("the personal-data folder of %1 cannot be written").arg(folder));
        return false;
    }
    Db db(contactsPath(folder));
    if (!db.ok()) {
        setError(error, QStringLiteral("the contacts store of %1 cannot be opened").arg(folder));
        return false;
    }
    QSqlDatabase d = db.db();
    if (!d.transaction()) {
        setError(error, QStringLiteral("the contacts store of %1 is damaged").arg(folder));
        return false;
    }
    bool ok = body(d);
    ok = ok && d.commit();
    if (!ok) {
        setError(
                error,
                QStringLiteral("the contacts store of %1 could not be written (%2)").arg(folder, d.lastError().text()));
        d.rollback();
    }
    return ok;
}

// A relative attachment name that stays inside its folder, or empty.
QString plainRelative(const QString& name) { return SafePath::isPlainRelative(name) ? name : QString(); }

// Commits a transaction whose steps all went well, or rolls it back; true when committed.
bool commitOrRollback(QSqlDatabase& d, bool ok)
{
    ok = ok && d.commit();
    if (!ok)
        d.rollback();
    return ok;
}

// Ends a deletion of messages: once its rows are gone for good, so are the attachment
// files they named (a name that would leave the folder is kept away from).
bool finishDeletion(QSqlDatabase& d, bool ok, const QString& folder, const QStringList& files)
{
    if (!commitOrRollback(d, ok))
        return false;
    const DeviceFolder dir(folder);
    for (const QString& name : files) {
        if (!plainRelative(name).isEmpty())
            dir.removeFile(name);
    }
    return true;
}

} // namespace

QString contactsPath(const QString& folder) { return folder + QStringLiteral("/PIM/addressbook.db"); }
QString messagesPath(const QString& folder) { return folder + QStringLiteral("/PIM/sms.db"); }
QString callsPath(const QString& folder) { return folder + QStringLiteral("/PIM/call_history.db"); }

bool createStores(const QString& folder)
{
    if (!storesArePlain(folder))
        return false;
    const bool contacts = createSchema(
            contactsPath(folder),
            {QStringLiteral("CREATE TABLE person (id INTEGER PRIMARY KEY, first TEXT, last TEXT, middle TEXT, "
                            "first_phonetic TEXT, last_phonetic TEXT, middle_phonetic TEXT, organization TEXT, "
                            "department TEXT, note TEXT, birthday TEXT, job_title TEXT, nickname TEXT, prefix TEXT, "
                            "suffix TEXT)"),
             QStringLiteral("CREATE TABLE property (id INTEGER PRIMARY KEY, person_id INTEGER, type INTEGER, "
                            "label TEXT, value TEXT, position INTEGER)"),
             QStringLiteral(
                     "CREATE TABLE property_field (property_id INTEGER, key TEXT, value TEXT, position INTEGER)"),
             QStringLiteral("CREATE TABLE person_image (person_id INTEGER PRIMARY KEY, data BLOB)")});
    const bool messages = createSchema(
            messagesPath(folder),
            {QStringLiteral("CREATE TABLE chat (id INTEGER PRIMARY KEY, group_id INTEGER)"),
             QStringLiteral("CREATE TABLE participant (id INTEGER PRIMARY KEY, chat_id INTEGER, address TEXT)"),
             QStringLiteral(
                     "CREATE TABLE message (id INTEGER PRIMARY KEY, chat_id INTEGER, address TEXT, date INTEGER, "
                     "text TEXT, flags INTEGER, subject TEXT)"),
             QStringLiteral("CREATE TABLE attachment (id INTEGER PRIMARY KEY, message_id INTEGER, position INTEGER, "
                            "mime_type TEXT, file_name TEXT)")});
    const bool calls = createSchema(
            callsPath(folder),
            {QStringLiteral("CREATE TABLE call (id INTEGER PRIMARY KEY, address TEXT, date INTEGER, duration INTEGER, "
                            "flags INTEGER)")});
    return contacts && messages && calls;
}

bool readContacts(const QString& dbFile, QList<Contact>* out, QString* error, bool withPhotos)
{
    out->clear();
    Db db(dbFile, SqliteConnection::ReadOnlyBounded);
    if (!openForReading(db, dbFile, QStringLiteral("contacts"), error))
        return false;
    const QString what = QStringLiteral("contacts");
    QSqlQuery q(db.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, first, last, middle, first_phonetic, last_phonetic, middle_phonetic, "
                               "organization, department, note, birthday, job_title, nickname, prefix, suffix "
                               "FROM person ORDER BY id")))
        return failRead(q, what, dbFile, error);
    QHash<qint64, int> index;
    while (q.next()) {
        Contact c;
        c.id = q.value(0).toLongLong();
        QString* fields[] = {&c.firstName,      &c.lastName,     &c.middleName, &c.firstPhonetic, &c.lastPhonetic,
                             &c.middlePhonetic, &c.organization, &c.department, &c.notes,         &c.birthday,
                             &c.jobTitle,       &c.nickname,     &c.prefix,     &c.suffix};
        for (int i = 0; i < 14; ++i)
            *fields[i] = text(q, i + 1);
        index.insert(c.id, int(out->size()));
        out->append(c);
    }
    if (q.lastError().isValid())
        return failRead(q, what, dbFile, error);
    QHash<qint64, QPair<int, int>> propertyAt; // property id -> contact index, property index
    if (!q.exec(QStringLiteral(
                "SELECT id, person_id, type, label, value FROM property ORDER BY person_id, position, id")))
        return failRead(q, what, dbFile, error);
    while (q.next()) {
        const auto at = index.constFind(q.value(1).toLongLong());
        if (at == index.constEnd())
            continue;
        Property p;
        p.type = q.value(2).toInt();
        p.label = text(q, 3);
        p.value = text(q, 4);
        QList<Property>& list = (*out)[*at].properties;
        propertyAt.insert(q.value(0).toLongLong(), {*at, int(list.size())});
        list.append(p);
    }
    if (q.lastError().isValid())
        return failRead(q, what, dbFile, error);
    if (!q.exec(QStringLiteral("SELECT property_id, key, value FROM property_field ORDER BY property_id, position")))
        return failRead(q, what, dbFile, error);
    while (q.next()) {
        const auto at = propertyAt.constFind(q.value(0).toLongLong());
        if (at == propertyAt.constEnd())
            continue;
        (*out)[at->first].properties[at->second].fields.append({text(q, 1), text(q, 2)});
    }
    if (q.lastError().isValid())
        return failRead(q, what, dbFile, error);
    if (withPhotos) {
        if (!q.exec(QStringLiteral("SELECT person_id, data FROM person_image")))
            return failRead(q, what, dbFile, error);
        while (q.next()) {
            const auto at = index.constFind(q.value(0).toLongLong());
            if (at != index.constEnd())
                (*out)[*at].photo = q.value(1).toByteArray();
        }
    }
    return true;
}

QByteArray readPhoto(const QString& dbFile, qint64 contactId)
{
    if (!QFileInfo(dbFile).isFile())
        return {};
    Db db(dbFile, SqliteConnection::ReadOnlyBounded);
    if (!db.ok())
        return {};
    QSqlQuery q(db.db());
    if (!q.prepare(QStringLiteral("SELECT data FROM person_image WHERE person_id = ?")))
        return {};
    q.bindValue(0, contactId);
    return q.exec() && q.next() ? q.value(0).toByteArray() : QByteArray();
}

bool readConversations(const QString& dbFile, const QString& attachmentFolder, QList<Conversation>* out, QString* error)
{
    out->clear();
    Db db(dbFile, SqliteConnection::ReadOnlyBounded);
    const QString what = QStringLiteral("messages");
    if (!openForReading(db, dbFile, what, error))
        return false;
    QSqlQuery q(db.db());
    q.setForwardOnly(true);
    QHash<qint64, int> chatIndex;
    if (!q.exec(QStringLiteral("SELECT id, group_id FROM chat ORDER BY id")))
        return failRead(q, what, dbFile, error);
    while (q.next()) {
        Conversation c;
        c.groupId = q.value(1).toLongLong();
        chatIndex.insert(q.value(0).toLongLong(), int(out->size()));
        out->append(c);
    }
    if (!q.exec(QStringLiteral("SELECT chat_id, address FROM participant ORDER BY id")))
        return failRead(q, what, dbFile, error);
    while (q.next()) {
        const auto at = chatIndex.constFind(q.value(0).toLongLong());
        if (at != chatIndex.constEnd())
            (*out)[*at].participants.append(text(q, 1));
    }
    QHash<qint64, QPair<int, int>> messageAt;
    if (!q.exec(QStringLiteral(
                "SELECT id, chat_id, address, date, text, flags, subject FROM message ORDER BY date, id")))
        return failRead(q, what, dbFile, error);
    while (q.next()) {
        const auto at = chatIndex.constFind(q.value(1).toLongLong());
        if (at == chatIndex.constEnd())
            continue;
        Message m;
        m.id = q.value(0).toLongLong();
        m.address = text(q, 2);
        m.date = q.value(3).toLongLong();
        m.text = text(q, 4);
        m.flags = q.value(5).toInt();
        m.subject = text(q, 6);
        QList<Message>& list = (*out)[*at].messages;
        messageAt.insert(m.id, {*at, int(list.size())});
        list.append(m);
    }
    if (!q.exec(QStringLiteral(
                "SELECT id, message_id, position, mime_type, file_name FROM attachment ORDER BY message_id, position")))
        return failRead(q, what, dbFile, error);
    const DeviceFolder folder(attachmentFolder);
    while (q.next()) {
        const auto at = messageAt.constFind(q.value(1).toLongLong());
        if (at == messageAt.constEnd())
            continue;
        Attachment a;
        a.id = q.value(0).toLongLong();
        a.position = q.value(2).toInt();
        a.mimeType = text(q, 3);
        a.fileName = text(q, 4);
        const QString rel = plainRelative(a.fileName);
        if (!rel.isEmpty() && folder.regularFileSize(rel) <= kMaxAttachmentBytes) {
            struct stat st
            {};
            const UniqueFd fd = folder.openFile(rel, O_RDONLY, &st);
            if (fd.isValid()) {
                QFile f;
                if (f.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
                    a.data = f.readAll();
            }
        }
        (*out)[at->first].messages[at->second].attachments.append(a);
    }
    return true;
}

bool readCalls(const QString& dbFile, QList<Call>* out, QString* error)
{
    out->clear();
    Db db(dbFile, SqliteConnection::ReadOnlyBounded);
    const QString what = QStringLiteral("call history");
    if (!openForReading(db, dbFile, what, error))
        return false;
    QSqlQuery q(db.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, address, date, duration, flags FROM call ORDER BY date DESC, id")))
        return failRead(q, what, dbFile, error);
    while (q.next()) {
        Call c;
        c.id = q.value(0).toLongLong();
        c.address = text(q, 1);
        c.date = q.value(2).toLongLong();
        c.duration = q.value(3).toInt();
        c.flags = q.value(4).toInt();
        out->append(c);
    }
    return true;
}

bool addContacts(const QString& folder, const QList<Contact>& contacts, QString* error)
{
    return inContactsTransaction(folder, error, [&](QSqlDatabase& d) { return writeContacts(d, contacts); });
}

bool replaceContacts(const QString& folder, const QList<Contact>& contacts, QString* error)
{
    return inContactsTransaction(folder, error, [&](QSqlDatabase& d) {
        QSqlQuery q(d);
        return q.exec(QStringLiteral("DELETE FROM property_field")) && q.exec(QStringLiteral("DELETE FROM property"))
               && q.exec(QStringLiteral("DELETE FROM person_image")) && q.exec(QStringLiteral("DELETE FROM person"))
               && writeContacts(d, contacts);
    });
}

bool deleteContacts(const QString& folder, const QList<qint64>& ids, QString* error)
{
    return inContactsTransaction(folder, error, [&](QSqlDatabase& d) {
        QSqlQuery fields(d), props(d), image(d), person(d);
        bool ok = fields.prepare(QStringLiteral("DELETE FROM property_field WHERE property_id IN (SELECT id FROM "
                                                "property WHERE person_id = ?)"))
                  && props.prepare(QStringLiteral("DELETE FROM property WHERE person_id = ?"))
                  && image.prepare(QStringLiteral("DELETE FROM person_image WHERE person_id = ?"))
                  && person.prepare(QStringLiteral("DELETE FROM person WHERE id = ?"));
        for (qint64 id : ids) {
            for (QSqlQuery* q : {&fields, &props, &image, &person}) {
                q->bindValue(0, id);
                ok = ok && q->exec();
            }
            ok = ok && person.numRowsAffected() == 1;
        }
        return ok;
    });
}

bool addConversation(const QString& folder, const QStringList& participants, const QList<Message>& messages)
{
    if (!createStores(folder))
        return false;
    Db db(messagesPath(folder));
    if (!db.ok())
        return false;
    QSqlDatabase d = db.db();
    d.transaction();
    QSqlQuery q(d);
    bool ok = q.exec(QStringLiteral("INSERT INTO chat (group_id) VALUES (0)"));
    const qint64 chat = q.lastInsertId().toLongLong();
    ok = ok && q.exec(QStringLiteral("UPDATE chat SET group_id = id WHERE id = %1").arg(chat));
    ok = ok && q.prepare(QStringLiteral("INSERT INTO participant (chat_id, address) VALUES (?,?)"));
    for (const QString& address : participants) {
        q.bindValue(0, chat);
        q.bindValue(1, address);
        ok = ok && q.exec();
    }
    QSqlQuery m(d), a(d);
    ok = ok
         && m.prepare(QStringLiteral(
                 "INSERT INTO message (chat_id, address, date, text, flags, subject) VALUES (?,?,?,?,?,?)"))
         && a.prepare(QStringLiteral(
                 "INSERT INTO attachment (message_id, position, mime_type, file_name) VALUES (?,?,?,?)"));
    const DeviceFolder dir(folder);
    for (const Message& msg : messages) {
        if (!ok)
            break;
        m.bindValue(0, chat);
        m.bindValue(1, msg.address);
        m.bindValue(2, msg.date);
        m.bindValue(3, nullable(msg.text));
        m.bindValue(4, msg.flags);
        m.bindValue(5, nullable(msg.subject));
        ok = m.exec();
        const QVariant messageId = m.lastInsertId();
        for (int i = 0; ok && i < msg.attachments.size(); ++i) {
            const Attachment& att = msg.attachments[i];
            const QString rel = plainRelative(att.fileName);
            ok = !rel.isEmpty() && dir.writeFile(QStringLiteral("PIM/") + rel, att.data);
            a.bindValue(0, messageId);
            a.bindValue(1, i);
            a.bindValue(2, att.mimeType);
            a.bindValue(3, rel);
            ok = ok && a.exec();
        }
    }
    return commitOrRollback(d, ok);
}

bool addCalls(const QString& folder, const QList<Call>& calls)
{
    if (!createStores(folder))
        return false;
    Db db(callsPath(folder));
    if (!db.ok())
        return false;
    QSqlDatabase d = db.db();
    d.transaction();
    QSqlQuery q(d);
    bool ok = q.prepare(QStringLiteral("INSERT INTO call (address, date, duration, flags) VALUES (?,?,?,?)"));
    for (const Call& c : calls) {
        if (!ok)
            break;
        q.bindValue(0, c.address);
        q.bindValue(1, c.date);
        q.bindValue(2, c.duration);
        q.bindValue(3, c.flags);
        ok = q.exec();
    }
    return commitOrRollback(d, ok);
}

bool copyStore(const QString& dbFile, const QString& targetFolder, const QString& name, QString* error)
{
    const QString target = targetFolder + QLatin1Char('/') + name;
    const QString temp = target + QStringLiteral(".part");
    QFile::remove(temp);
    if (!QFileInfo(targetFolder).isDir()) {
        setError(error, QStringLiteral("the backup folder %1 does not exist").arg(targetFolder));
        return false;
    }
    {
        Db db(dbFile, SqliteConnection::ReadOnlyBounded);
        if (!openForReading(db, dbFile, name, error))
            return false;
        QSqlQuery q(db.db());
        // The integrity check first: a damaged store is not copied as if it were a backup.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok"))
            return failRead(q, name, dbFile, error);
        q.finish();
        if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) {
            return failRead(q, name, dbFile, error);
        }
        q.bindValue(0, temp);
        if (!q.exec()) {
            setError(error, QStringLiteral("%1 could not be written (%2)").arg(temp, q.lastError().text()));
            QFile::remove(temp);
            return false;
        }
    }
    // The copy reaches the disk before it takes its name.
    {
        QFile written(temp);
        if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) {
            setError(error, QStringLiteral("%1 could not be written").arg(temp));
            QFile::remove(temp);
            return false;
        }
    }
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        setError(error, QStringLiteral("%1 could not be written").arg(target));
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool deleteConversation(const QString& folder, qint64 groupId)
{
    const QString file = folder + QStringLiteral("/sms.db");
    if (!QFileInfo(file).isFile())
        return false;
    QList<Conversation> before;
    QString error;
    Db db(file);
    if (!db.ok())
        return false;
    QSqlDatabase d = db.db();
    QSqlQuery q(d);
    QStringList files;
    if (!q.prepare(QStringLiteral("SELECT a.file_name FROM attachment a JOIN message m ON a.message_id = m.id "
                                  "JOIN chat c ON m.chat_id = c.id WHERE c.group_id = ?")))
        return false;
    q.bindValue(0, groupId);
    if (!q.exec())
        return false;
    while (q.next())
        files.append(q.value(0).toString());
    d.transaction();
    bool ok = true;
    for (const char* sql :
         {"DELETE FROM attachment WHERE message_id IN (SELECT m.id FROM message m JOIN chat c ON m.chat_id = c.id "
          "WHERE c.group_id = ?)",
          "DELETE FROM message WHERE chat_id IN (SELECT id FROM chat WHERE group_id = ?)",
          "DELETE FROM participant WHERE chat_id IN (SELECT id FROM chat WHERE group_id = ?)",
          "DELETE FROM chat WHERE group_id = ?"}) {
        QSqlQuery del(d);
        ok = ok && del.prepare(QLatin1String(sql));
        del.bindValue(0, groupId);
        ok = ok && del.exec();
    }
    return finishDeletion(d, ok, folder, files);
}

bool deleteMessages(const QString& folder, const QList<QPair<qint64, qint64>>& items)
{
    const QString file = folder + QStringLiteral("/sms.db");
    if (!QFileInfo(file).isFile())
        return false;
    Db db(file);
    if (!db.ok())
        return false;
    QSqlDatabase d = db.db();
    QStringList files;
    d.transaction();
    bool ok = true;
    QSqlQuery names(d), byMessage(d), byId(d), message(d);
    ok = names.prepare(QStringLiteral("SELECT file_name FROM attachment WHERE message_id = ? AND (? < 0 OR id = ?)"))
         && byMessage.prepare(QStringLiteral("DELETE FROM attachment WHERE message_id = ?"))
         && byId.prepare(QStringLiteral("DELETE FROM attachment WHERE message_id = ? AND id = ?"))
         && message.prepare(QStringLiteral("DELETE FROM message WHERE id = ?"));
    for (const auto& item : items) {
        if (!ok)
            break;
        names.bindValue(0, item.first);
        names.bindValue(1, item.second);
        names.bindValue(2, item.second);
        ok = names.exec();
        while (ok && names.next())
            files.append(names.value(0).toString());
        if (item.second < 0) {
            byMessage.bindValue(0, item.first);
            message.bindValue(0, item.first);
            ok = ok && byMessage.exec() && message.exec() && message.numRowsAffected() == 1;
        } else {
            byId.bindValue(0, item.first);
            byId.bindValue(1, item.second);
            ok = ok && byId.exec() && byId.numRowsAffected() == 1;
        }
    }
    return finishDeletion(d, ok, folder, files);
}

} // namespace PimStore
