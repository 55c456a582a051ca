#include "PimTree.h"

#include <QDate>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct HandleEntry
{
    PimTree* tree = nullptr;
    int index = -1; // contact index in the tree, -1 for a root
};

QMutex& registryMutex()
{
    static QMutex m;
    return m;
}

QHash<const void*, HandleEntry>& registry()
{
    static QHash<const void*, HandleEntry> r;
    return r;
}

// The word a raw label shows as: "_$!<Mobile>!$_" reads "mobile", a free word itself.
QString labelWord(const QString& raw)
{
    static const QRegularExpression wrapped(QStringLiteral("^_\\$!<(.*)>!\\$_$"));
    const QRegularExpressionMatch m = wrapped.match(raw);
    return m.hasMatch() ? m.captured(1).toLower() : raw;
}

QString fieldOf(const PimStore::Property& p, const char* key)
{
    for (const PimStore::Field& f : p.fields) {
        if (f.key == QLatin1String(key))
            return f.value;
    }
    return QString();
}

// Digits of a phone number, for matching numbers written in different ways.
QString digitsOf(const QString& number)
{
    QString out;
    for (QChar c : number) {
        if (c.isDigit())
            out.append(c);
    }
    return out;
}

bool sameAddress(const QString& a, const QString& b)
{
    if (a.contains(QLatin1Char('@')) || b.contains(QLatin1Char('@')))
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    const QString da = digitsOf(a), db = digitsOf(b);
    if (da.isEmpty() || db.isEmpty())
        return false;
    if (da == db)
        return true;
    // A number with and without its country code: the last seven digits or more agree.
    const QString& shorter = da.size() < db.size() ? da : db;
    const QString& longer = da.size() < db.size() ? db : da;
    return shorter.size() >= 7 && longer.endsWith(shorter);
}

} // namespace

// A device contact object over one contact of a tree.
class SimContactEntry final : public ContactEntry
{
public:
    SimContactEntry(PimTree* tree, const PimStore::Contact& c)
        : m_tree(tree)
        , m_contact(c)
    {
        for (const PimStore::Property& p : c.properties) {
            auto* item = tree->make<ContactEntryItem>();
            item->label = tree->text(labelWord(p.label));
            item->rawLabel = tree->text(p.label);
            switch (p.type) {
            case ContactPropertyPhone:
                item->value = tree->text(p.value);
                m_phones.append(item);
                break;
            case ContactPropertyEmail:
                item->value = tree->text(p.value);
                m_emails.append(item);
                break;
            case ContactPropertyUrl:
                item->value = tree->text(p.value);
                m_urls.append(item);
                break;
            case ContactPropertyAddress: {
                auto* a = tree->make<ContactAddress>();
                a->street = tree->text(fieldOf(p, "Street"));
                a->zip = tree->text(fieldOf(p, "ZIP"));
                a->city = tree->text(fieldOf(p, "City"));
                a->country = tree->text(fieldOf(p, "Country"));
                a->countryCode = tree->text(fieldOf(p, "CountryCode"));
                a->state = tree->text(fieldOf(p, "State"));
                item->value = a;
                m_addresses.append(item);
                break;
            }
            case ContactPropertyIm: {
                auto* im = tree->make<ContactImAccount>();
                im->service = tree->text(fieldOf(p, "service"));
                im->user = tree->text(fieldOf(p, "username"));
                item->value = im;
                m_ims.append(item);
                break;
            }
            case ContactPropertyDate:
                m_dates.append(item);
                m_dateTexts.append(tree->text(pimDateText(p.value)));
                break;
            default: break;
            }
        }
        m_birthday = c.birthday.isEmpty() ? nullptr : tree->text(pimDateText(c.birthday));
    }

    long long id() override { return m_contact.id; }
    const char* firstName() override { return t(m_contact.firstName, m_first); }
    const char* firstNamePhonetic() override { return t(m_contact.firstPhonetic, m_firstPhonetic); }
    const char* middleName() override { return t(m_contact.middleName, m_middle); }
    const char* lastName() override { return t(m_contact.lastName, m_last); }
    const char* lastNamePhonetic() override { return t(m_contact.lastPhonetic, m_lastPhonetic); }
    const char* nickname() override { return t(m_contact.nickname, m_nickname); }
    const char* prefix() override { return t(m_contact.prefix, m_prefix); }
    const char* suffix() override { return t(m_contact.suffix, m_suffix); }
    const char* notes() override { return t(m_contact.notes, m_notes); }
    const char* organization() override { return t(m_contact.organization, m_organization); }
    const char* department() override { return t(m_contact.department, m_department); }
    const char* jobTitle() override { return t(m_contact.jobTitle, m_jobTitle); }
    const char* birthday() override { return m_birthday; }
    ContactPhotoData* photo() override
    {
        QMutexLocker lock(&m_photoMutex);
        if (!m_photoRead) {
            m_photoRead = true;
            m_photoBytes = PimStore::readPhoto(m_tree->photoStore(), m_contact.id);
            m_photo.data = m_photoBytes.isEmpty() ? nullptr : reinterpret_cast<unsigned char*>(m_photoBytes.data());
            m_photo.size = int(m_photoBytes.size());
        }
        return &m_photo;
    }
    int addressCount() override { return int(m_addresses.size()); }
    int phoneCount() override { return int(m_phones.size()); }
    int emailCount() override { return int(m_emails.size()); }
    int imCount() override { return int(m_ims.size()); }
    int urlCount() override { return int(m_urls.size()); }
    int dateCount() override { return int(m_dates.size()); }
    ContactEntryItem* address(int i) override { return m_addresses.value(i); }
    ContactEntryItem* phone(int i) override { return m_phones.value(i); }
    ContactEntryItem* email(int i) override { return m_emails.value(i); }
    ContactEntryItem* im(int i) override { return m_ims.value(i); }
    ContactEntryItem* url(int i) override { return m_urls.value(i); }
    ContactEntryItem* date(int i) override { return m_dates.value(i); }
    const char* dateText(int i) override { return m_dateTexts.value(i); }

    // The tree outlives its entries, so its text copies may be handed out.
    const char* t(const QString& s, const char*& cache)
    {
        if (!cache && !s.isNull())
            cache = m_tree->text(s);
        return cache;
    }

private:
    PimTree* m_tree;
    PimStore::Contact m_contact;
    QList<ContactEntryItem*> m_phones, m_emails, m_urls, m_addresses, m_ims, m_dates;
    QList<const char*> m_dateTexts;
    const char* m_birthday = nullptr;
    const char *m_first = nullptr, *m_firstPhonetic = nullptr, *m_middle = nullptr, *m_last = nullptr,
               *m_lastPhonetic = nullptr, *m_nickname = nullptr, *m_prefix = nullptr, *m_suffix = nullptr,
               *m_notes = nullptr, *m_organization = nullptr, *m_department = nullptr, *m_jobTitle = nullptr;
    QMutex m_photoMutex;
    bool m_photoRead = false;
    QByteArray m_photoBytes;
    ContactPhotoData m_photo{};
};

PimTree::PimTree(int kind, SimDevice* device, const QString& photoStore)
    : m_kind(kind)
    , m_device(device)
    , m_photoStore(photoStore)
{
}

PimTree::~PimTree()
{
    {
        QMutexLocker lock(&registryMutex());
        for (const void* h : std::as_const(m_handles))
            registry().remove(h);
    }
    m_entryObjects.clear();
    for (void* p : m_blocks)
        std::free(p);
}

char* PimTree::text(const QString& s)
{
    if (s.isNull())
        return nullptr;
    const QByteArray utf8 = s.toUtf8();
    auto* out = static_cast<char*>(std::malloc(size_t(utf8.size()) + 1));
    std::memcpy(out, utf8.constData(), size_t(utf8.size()) + 1);
    m_blocks.push_back(out);
    return out;
}

void PimTree::registerHandle(const void* handle, int contactIndex)
{
    QMutexLocker lock(&registryMutex());
    registry().insert(handle, {this, contactIndex});
    m_handles.append(handle);
}

ContactNode* PimTree::contactNode(const PimStore::Contact& c)
{
    const int index = int(m_contacts.size());
    m_contacts.append(c);
    m_contacts.last().photo.clear();
    auto* r = make<ContactRecord>();
    r->id = int(c.id);
    r->firstName = text(c.firstName);
    r->lastName = text(c.lastName);
    r->middleName = text(c.middleName);
    r->firstNamePhonetic = text(c.firstPhonetic);
    r->lastNamePhonetic = text(c.lastPhonetic);
    r->middleNamePhonetic = text(c.middlePhonetic);
    r->organization = text(c.organization);
    r->department = text(c.department);
    r->notes = text(c.notes);
    r->birthday = text(c.birthday);
    r->jobTitle = text(c.jobTitle);
    r->nickname = text(c.nickname);
    r->prefix = text(c.prefix);
    r->suffix = text(c.suffix);
    auto* node = make<ContactNode>();
    node->record = r;
    ContactPropertyNode** tail = &node->firstProperty;
    int propertyId = 0;
    for (const PimStore::Property& p : c.properties) {
        auto* prop = make<ContactProperty>();
        prop->id = ++propertyId;
        prop->contactId = int(c.id);
        prop->type = p.type;
        prop->rawLabel = text(p.label);
        prop->value = text(p.value);
        ContactFieldNode** fieldTail = &prop->firstField;
        for (const PimStore::Field& f : p.fields) {
            auto* fn = make<ContactFieldNode>();
            fn->key = text(f.key);
            fn->value = text(f.value.isNull() ? QStringLiteral("") : f.value);
            *fieldTail = fn;
            fieldTail = &fn->next;
        }
        auto* pn = make<ContactPropertyNode>();
        pn->property = prop;
        *tail = pn;
        tail = &pn->next;
    }
    registerHandle(node, index);
    registerHandle(r, index);
    return node;
}

void PimTree::buildContacts(const QList<PimStore::Contact>& contacts, const QString& sourceName)
{
    auto* root = make<ContactListData>();
    root->count = int(contacts.size());
    root->source = text(sourceName.isNull() ? QStringLiteral("") : sourceName);
    ContactNode** tail = &root->first;
    for (const PimStore::Contact& c : contacts) {
        ContactNode* node = contactNode(c);
        m_nodes.append(node);
        *tail = node;
        tail = &node->next;
    }
    m_root = root;
    registerHandle(root, -1);
}

ContactEntryNode* PimTree::entries()
{
    if (m_kind != Contacts)
        return nullptr;
    if (!m_entriesBuilt) {
        m_entriesBuilt = true;
        ContactEntryNode** tail = &m_entries;
        for (int i = 0; i < m_contacts.size(); ++i) {
            m_entryObjects.push_back(std::make_unique<SimContactEntry>(this, m_contacts[i]));
            ContactEntry* entry = m_entryObjects.back().get();
            registerHandle(entry, i);
            auto* n = make<ContactEntryNode>();
            n->entry = entry;
            *tail = n;
            tail = &n->next;
        }
    }
    return m_entries;
}

ContactNode* PimTree::contactFor(const QString& address, const QList<PimStore::Contact>& names)
{
    if (address.trimmed().isEmpty())
        return nullptr;
    const auto kept = m_matched.constFind(address);
    if (kept != m_matched.constEnd())
        return *kept;
    ContactNode* found = nullptr;
    for (const PimStore::Contact& c : names) {
        for (const PimStore::Property& p : c.properties) {
            if ((p.type == ContactPropertyPhone || p.type == ContactPropertyEmail) && sameAddress(p.value, address)) {
                found = contactNode(c);
                break;
            }
        }
        if (found)
            break;
    }
    m_matched.insert(address, found);
    return found;
}

void PimTree::buildMessages(const QList<PimStore::Conversation>& conversations, const QList<PimStore::Contact>& names)
{
    auto* root = make<SmsListData>();
    SmsConversation** tail = &root->first;
    for (const PimStore::Conversation& c : conversations) {
        auto* conv = make<SmsConversation>();
        auto* group = make<SmsGroup>();
        group->groupId = int(c.groupId);
        group->valid = 1;
        conv->group = group;
        SmsNode** pTail = &conv->participants;
        int participantId = 0;
        for (const QString& address : c.participants) {
            auto* p = make<SmsParticipant>();
            p->id = ++participantId;
            p->address = text(address);
            p->contact = contactFor(address, names);
            auto* n = make<SmsNode>();
            n->record = p;
            *pTail = n;
            pTail = &n->next;
        }
        SmsNode** mTail = &conv->messages;
        SmsNode** aTail = &conv->attachments;
        for (const PimStore::Message& m : c.messages) {
            auto* msg = make<SmsMessage>();
            msg->id = int(m.id);
            msg->address = text(m.address);
            msg->date = m.date;
            msg->text = text(m.text);
            msg->flags = m.flags;
            msg->groupId = int(c.groupId);
            msg->subject = text(m.subject);
            msg->type = m.subject.isEmpty() ? 0 : 2;
            // What the conversation row shows when this is the latest message.
            msg->summaryKind = 0;
            msg->summaryText = text(m.text.isNull() ? QStringLiteral("") : m.text);
            for (const PimStore::Attachment& a : m.attachments) {
                if (!msg->summaryKind && m.text.isEmpty()) {
                    if (a.mimeType.startsWith(QLatin1String("image")))
                        msg->summaryKind = 1;
                    else if (a.mimeType.startsWith(QLatin1String("audio")))
                        msg->summaryKind = 2;
                    else if (a.mimeType.startsWith(QLatin1String("video")))
                        msg->summaryKind = 3;
                }
                auto* att = make<SmsAttachment>();
                att->id = int(a.id);
                att->order = a.position;
                att->messageId = int(m.id);
                if (!a.data.isEmpty()) {
                    att->data = static_cast<unsigned char*>(std::malloc(size_t(a.data.size())));
                    std::memcpy(att->data, a.data.constData(), size_t(a.data.size()));
                    m_blocks.push_back(att->data);
                    att->size = int(a.data.size());
                }
                att->mimeType = text(a.mimeType);
                att->fileName = text(a.fileName);
                att->valid = att->data ? 1 : 0;
                auto* an = make<SmsNode>();
                an->record = att;
                *aTail = an;
                aTail = &an->next;
            }
            auto* n = make<SmsNode>();
            n->record = msg;
            *mTail = n;
            mTail = &n->next;
            if (!conv->latest || msg->date >= conv->latest->date)
                conv->latest = msg;
        }
        *tail = conv;
        tail = &conv->next;
    }
    m_root = root;
}

void PimTree::buildCalls(const QList<PimStore::Call>& calls, const QList<PimStore::Contact>& names)
{
    auto* root = make<CallListData>();
    root->count = int(calls.size());
    CallNode** tail = &root->first;
    for (const PimStore::Call& c : calls) {
        auto* r = make<CallRecord>();
        r->id = int(c.id);
        r->number = text(c.address);
        r->date = unsigned(qBound<qint64>(0, c.date, 0xFFFFFFFFLL));
        r->duration = c.duration;
        r->flags = c.flags;
        r->contact = contactFor(c.address, names);
        auto* n = make<CallNode>();
        n->record = r;
        *tail = n;
        tail = &n->next;
    }
    m_root = root;
}

bool PimTree::findContact(const void* handle, PimStore::Contact* out, const PimTree** owner)
{
    QMutexLocker lock(&registryMutex());
    const auto it = registry().constFind(handle);
    if (it == registry().constEnd() || it->index < 0)
        return false;
    *out = it->tree->m_contacts.value(it->index);
    out->photo = PimStore::readPhoto(it->tree->m_photoStore, out->id);
    if (owner)
        *owner = it->tree;
    return true;
}

bool PimTree::markedContacts(const void* root, QList<PimStore::Contact>* out)
{
    QMutexLocker lock(&registryMutex());
    const auto it = registry().constFind(root);
    if (it == registry().constEnd() || it->index >= 0 || it->tree->m_kind != Contacts)
        return false;
    const PimTree* tree = it->tree;
    out->clear();
    for (int i = 0; i < tree->m_nodes.size(); ++i) {
        if (__atomic_load_n(&tree->m_nodes[i]->record->restoreMark, __ATOMIC_ACQUIRE) != 1)
            continue;
        PimStore::Contact c = tree->m_contacts[i];
        c.photo = PimStore::readPhoto(tree->m_photoStore, c.id);
        out->append(c);
    }
    return true;
}

QDate pimDate(const QString& seconds)
{
    bool ok = false;
    const double value = seconds.trimmed().toDouble(&ok);
    const double s = ok && std::isfinite(value) ? value : 0.0;
    // Floor, not truncation: a second before 2001-01-01 belongs to 31 December 2000.
    const qint64 days = qint64(std::floor(s / 86400.0));
    return QDate(2001, 1, 1).addDays(days);
}

QString pimDateText(const QString& seconds)
{
    const QDate d = pimDate(seconds);
    return d.year() == 1604 ? d.toString(QStringLiteral("MM/dd")) : d.toString(QStringLiteral("MM/dd/yyyy"));
}

QString pimDateValue(const QDate& date) { return QString::number(QDate(2001, 1, 1).daysTo(date) * 86400LL); }
