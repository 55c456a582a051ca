#include "PimSources.h"

#include "PimStore.h"
#include "PimTree.h"
#include "SimDevice.h"
#include "SimEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

namespace {

QString contactNamesFile() { return QStringLiteral("contact_names.db"); }

} // namespace

PimPhotoRecord* makePhotoRecord(int contactId, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    auto* r = static_cast<PimPhotoRecord*>(std::calloc(1, sizeof(PimPhotoRecord)));
    r->contactId = contactId;
    r->data = static_cast<unsigned char*>(std::malloc(size_t(bytes.size())));
    std::memcpy(r->data, bytes.constData(), size_t(bytes.size()));
    r->size = int(bytes.size());
    return r;
}

void freePhotoRecord(PimPhotoRecord* record)
{
    if (!record)
        return;
    std::free(record->data);
    std::free(record);
}

// ---------------------------------------------------------------------------------------

SimPimSource::SimPimSource(SimDevice* device, int playlistKind)
    : m_device(device)
    , m_playlistKind(playlistKind)
{
}

SimPimSource::~SimPimSource() = default;

int SimPimSource::treeKind() const
{
    switch (m_playlistKind) {
    case 13: return PimTree::Messages;
    case 15: return PimTree::Calls;
    default: return PimTree::Contacts;
    }
}

PimTree* SimPimSource::tree()
{
    if (m_tree)
        return m_tree.get();
    const int kind = treeKind();
    const bool unavailable = kind == PimTree::Messages ? m_device->messagesUnavailable()
                             : kind == PimTree::Calls  ? m_device->callListUnavailable()
                                                       : m_device->contactsUnavailable();
    if (unavailable)
        return nullptr;
    // The stores are reached inside the device folder without following a link.
    const DeviceFolder& dir = m_device->dir();
    const QString contacts = dir.regularFile(QStringLiteral("PIM/addressbook.db"));
    QString error;
    QList<PimStore::Contact> names;
    auto tree = std::make_unique<PimTree>(kind, m_device, contacts);
    if (kind == PimTree::Contacts) {
        if (contacts.isEmpty() || !PimStore::readContacts(contacts, &names, &error)) {
            SimEnvironment::log(QStringLiteral("contacts of %1 not read: %2")
                                        .arg(m_device->folder(), error.isEmpty() ? QStringLiteral("no store") : error));
            return nullptr;
        }
        tree->buildContacts(names, QFileInfo(contacts).absolutePath());
    } else {
        if (!contacts.isEmpty())
            PimStore::readContacts(contacts, &names, &error); // names only help; a damaged book names nobody
        const QString file = dir.regularFile(kind == PimTree::Messages ? QStringLiteral("PIM/sms.db")
                                                                       : QStringLiteral("PIM/call_history.db"));
        bool ok = !file.isEmpty();
        if (ok && kind == PimTree::Messages) {
            QList<PimStore::Conversation> conversations;
            ok = PimStore::readConversations(file, dir.absolute(QStringLiteral("PIM")), &conversations, &error);
            if (ok)
                tree->buildMessages(conversations, names);
        } else if (ok) {
            QList<PimStore::Call> calls;
            ok = PimStore::readCalls(file, &calls, &error);
            if (ok)
                tree->buildCalls(calls, names);
        }
        if (!ok) {
            SimEnvironment::log(QStringLiteral("personal data of %1 not read: %2")
                                        .arg(m_device->folder(), error.isEmpty() ? QStringLiteral("no store") : error));
            return nullptr;
        }
    }
    m_tree = std::move(tree);
    return m_tree.get();
}

void* SimPimSource::root()
{
    QMutexLocker lock(&m_mutex);
    // What was read stays until release(), also when the device has left meanwhile.
    if (!m_tree && !m_device->isAlive())
        return nullptr;
    PimTree* t = tree();
    return t ? t->root() : nullptr;
}

ContactEntryNode* SimPimSource::entries()
{
    QMutexLocker lock(&m_mutex);
    if ((!m_tree && !m_device->isAlive()) || treeKind() != PimTree::Contacts)
        return nullptr;
    PimTree* t = tree();
    return t ? t->entries() : nullptr;
}

void SimPimSource::release()
{
    QMutexLocker lock(&m_mutex);
    m_tree.reset();
}

PimPhotoRecord* SimPimSource::photo(int contactId)
{
    if (!m_device->isAlive() || m_device->contactsUnavailable())
        return nullptr;
    const QString contacts = m_device->dir().regularFile(QStringLiteral("PIM/addressbook.db"));
    return contacts.isEmpty() ? nullptr : makePhotoRecord(contactId, PimStore::readPhoto(contacts, contactId));
}

void SimPimSource::freePhoto(PimPhotoRecord* record) { freePhotoRecord(record); }

bool SimPimSource::backup(const char* utf8Folder)
{
    const QString folder = QString::fromUtf8(utf8Folder ? utf8Folder : "");
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !m_device->isAlive())
        return false;
    const int kind = treeKind();
    const DeviceFolder& dir = m_device->dir();
    const QString contacts = dir.regularFile(QStringLiteral("PIM/addressbook.db"));
    QString error;
    bool ok = false;
    if (kind == PimTree::Contacts) {
        ok = !m_device->contactsUnavailable() && !contacts.isEmpty()
             && PimStore::copyStore(contacts, folder, QStringLiteral("addressbook.db"), &error);
    } else {
        const bool unavailable =
                kind == PimTree::Messages ? m_device->messagesUnavailable() : m_device->callListUnavailable();
        const QString name = kind == PimTree::Messages ? QStringLiteral("sms.db") : QStringLiteral("call_history.db");
        const QString file = dir.regularFile(QStringLiteral("PIM/") + name);
        // The names go first: the store itself, written last, marks the backup as whole.
        if (!unavailable && !file.isEmpty()) {
            if (!contacts.isEmpty() && !PimStore::copyStore(contacts, folder, contactNamesFile(), &error))
                SimEnvironment::log(QStringLiteral("backup without contact names: %1").arg(error));
            ok = PimStore::copyStore(file, folder, name, &error);
        }
    }
    // The device may have gone while the copy ran: what it wrote then is not a backup.
    if (ok && !m_device->isAlive()) {
        ok = false;
        error = QStringLiteral("the device left during the backup");
    }
    if (!ok) {
        for (const QString& name : {QStringLiteral("addressbook.db"), QStringLiteral("sms.db"),
                                    QStringLiteral("call_history.db"), contactNamesFile()})
            QFile::remove(folder + QLatin1Char('/') + name);
        SimEnvironment::log(QStringLiteral("backup into %1 failed: %2").arg(folder, error));
    }
    return ok;
}

// ---------------------------------------------------------------------------------------

SimBackupReader::SimBackupReader() = default;
SimBackupReader::~SimBackupReader() = default;

bool SimBackupReader::load(QString* error)
{
    auto tree = std::make_unique<PimTree>(m_kind, nullptr, m_folder + QStringLiteral("/addressbook.db"));
    QList<PimStore::Contact> names;
    if (m_kind == PimTree::Contacts) {
        if (!PimStore::readContacts(m_folder + QStringLiteral("/addressbook.db"), &names, error))
            return false;
        tree->buildContacts(names, m_folder);
    } else {
        QString ignored;
        const QString namesFile = m_folder + QLatin1Char('/') + contactNamesFile();
        if (QFileInfo(namesFile).isFile())
            PimStore::readContacts(namesFile, &names, &ignored);
        if (m_kind == PimTree::Messages) {
            QList<PimStore::Conversation> conversations;
            if (!PimStore::readConversations(m_folder + QStringLiteral("/sms.db"), m_folder, &conversations, error))
                return false;
            tree->buildMessages(conversations, names);
        } else {
            QList<PimStore::Call> calls;
            if (!PimStore::readCalls(m_folder + QStringLiteral("/call_history.db"), &calls, error))
                return false;
            tree->buildCalls(calls, names);
        }
    }
    retire();
    m_tree = std::move(tree);
    return true;
}

void SimBackupReader::retire()
{
    if (m_tree)
        m_retired.push_back(std::move(m_tree));
}

bool SimBackupReader::open(const char* utf8Folder, void** outRoot, int kind)
{
    QMutexLocker lock(&m_mutex);
    if (outRoot)
        *outRoot = nullptr;
    m_tree.reset();
    m_retired.clear();
    m_folder = QString::fromUtf8(utf8Folder ? utf8Folder : "");
    m_kind = kind;
    QString error;
    if (m_folder.isEmpty() || kind < 0 || kind > 2 || !QFileInfo(m_folder).isDir()) {
        SimEnvironment::log(QStringLiteral("backup %1 not opened: no such folder").arg(m_folder));
        m_folder.clear();
        return false;
    }
    if (!load(&error)) {
        SimEnvironment::log(QStringLiteral("backup %1 not opened: %2").arg(m_folder, error));
        m_folder.clear();
        return false;
    }
    if (outRoot)
        *outRoot = m_tree->root();
    return true;
}

void SimBackupReader::close()
{
    QMutexLocker lock(&m_mutex);
    m_tree.reset();
    m_retired.clear();
    m_folder.clear();
    m_kind = -1;
}

void SimBackupReader::root(void** outRoot)
{
    QMutexLocker lock(&m_mutex);
    if (outRoot)
        *outRoot = m_tree ? m_tree->root() : nullptr;
}

bool SimBackupReader::deleteConversation(int groupId, int)
{
    QMutexLocker lock(&m_mutex);
    QString error;
    if (m_kind != PimTree::Messages || !m_tree || !PimStore::deleteConversation(m_folder, groupId))
        return false;
    return load(&error);
}

bool SimBackupReader::deleteMessages(int* messageIds, int* attachmentIds, int count)
{
    QMutexLocker lock(&m_mutex);
    if (m_kind != PimTree::Messages || !m_tree || !messageIds || !attachmentIds || count <= 0)
        return false;
    QList<QPair<qint64, qint64>> items;
    for (int i = 0; i < count; ++i)
        items.append({messageIds[i], attachmentIds[i] < 0 ? -1 : attachmentIds[i]});
    QString error;
    if (!PimStore::deleteMessages(m_folder, items))
        return false;
    return load(&error);
}

PimPhotoRecord* SimBackupReader::photo(int contactId)
{
    QMutexLocker lock(&m_mutex);
    if (m_folder.isEmpty())
        return nullptr;
    const QString store = m_kind == PimTree::Contacts ? m_folder + QStringLiteral("/addressbook.db")
                                                      : m_folder + QLatin1Char('/') + contactNamesFile();
    return makePhotoRecord(contactId, PimStore::readPhoto(store, contactId));
}

void SimBackupReader::freePhoto(PimPhotoRecord* record) { freePhotoRecord(record); }
