#include "PimStore.h"

#include "DeviceFolder.h"
#include "SafePath.h"
#include "SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace PimStore {

namespace {

class Db : public SqliteConnection
{
public:
    explicit Db(const QString& file)
        : SqliteConnection(file, QStringLiteral("transfer-pim"))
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

bool addContacts(const QString& folder, const QList<Contact>& contacts)
{
    if (!createStores(folder))
        return false;
    Db db(contactsPath(folder));
    if (!db.ok())
        return false;
    QSqlDatabase d = db.db();
    d.transaction();
    QSqlQuery person(d), property(d), image(d);
    bool ok = person.prepare(QStringLiteral("INSERT INTO person (first, last, middle, organization, department, note, "
                                            "birthday, job_title, nickname) VALUES (?,?,?,?,?,?,?,?,?)"))
              && property.prepare(QStringLiteral(
                      "INSERT INTO property (person_id, type, label, value, position) VALUES (?,?,?,?,?)"))
              && image.prepare(QStringLiteral("INSERT INTO person_image (person_id, data) VALUES (?,?)"));
    for (const Contact& c : contacts) {
        if (!ok)
            break;
        const QVariantList values = {c.firstName, c.lastName, c.middleName, c.organization, c.department,
                                     c.notes,     c.birthday, c.jobTitle,   c.nickname};
        for (int i = 0; i < values.size(); ++i)
            person.bindValue(i, values[i]);
        ok = person.exec();
        const qint64 id = person.lastInsertId().toLongLong();
        for (int i = 0; ok && i < c.properties.size(); ++i) {
            property.bindValue(0, id);
            property.bindValue(1, std::get<0>(c.properties[i]));
            property.bindValue(2, std::get<1>(c.properties[i]));
            property.bindValue(3, std::get<2>(c.properties[i]));
            property.bindValue(4, i);
            ok = property.exec();
        }
        if (ok && !c.photo.isEmpty()) {
            image.bindValue(0, id);
            image.bindValue(1, c.photo);
            ok = image.exec();
        }
    }
    ok = ok && d.commit();
    if (!ok)
        d.rollback();
    return ok;
}

bool addConversation(const QString& folder, const QString& address, const QList<Message>& messages)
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
    q.bindValue(0, chat);
    q.bindValue(1, address);
    ok = ok && q.exec();
    QSqlQuery m(d), a(d);
    ok = ok
         && m.prepare(QStringLiteral(
                 "INSERT INTO message (chat_id, address, date, text, flags, subject) VALUES (?,?,?,?,?,?)"))
         && a.prepare(QStringLiteral(
                 "INSERT INTO attachment (message_id, position, mime_type, file_name) VALUES (?,?,?,?)"));
    for (const Message& msg : messages) {
        if (!ok)
            break;
        m.bindValue(0, chat);
        m.bindValue(1, msg.address);
        m.bindValue(2, msg.date);
        m.bindValue(3, msg.text);
        m.bindValue(4, msg.flags);
        m.bindValue(5, QString());
        ok = m.exec();
        if (ok && !msg.attachmentName.isEmpty()) {
            const QString rel = SafePath::safeComponent(msg.attachmentName);
            ok = DeviceFolder(folder).writeFile(QStringLiteral("PIM/Attachments/") + rel, msg.attachmentData);
            a.bindValue(0, m.lastInsertId());
            a.bindValue(1, 0);
            a.bindValue(2, msg.attachmentMime);
            a.bindValue(3, rel);
            ok = ok && a.exec();
        }
    }
    ok = ok && d.commit();
    if (!ok)
        d.rollback();
    return ok;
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
    ok = ok && d.commit();
    if (!ok)
        d.rollback();
    return ok;
}

} // namespace PimStore
