// The personal data of a simulated device: its contacts, conversations and calls as the
// application reads them, backups written and read back (also after the library has been
// started again), deletions in a backup, and damaged stores that are refused.
#include "PimTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>

using namespace SimFixture;
using namespace PimTest;

class tst_PersonalData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void contactsOfTheDevice();
    void contactObjectsMatchTheRecords();
    void conversationsAndAttachments();
    void callsNameTheirContacts();
    void backupIsReadBackFieldByField_data();
    void backupIsReadBackFieldByField();
    void backupReadAfterTheLibraryStartsAgain();
    void deletionsInAMessagesBackup();
    void damagedStoreIsRefused();
    void backupIntoAMissingFolderFails();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QTemporaryDir m_backups;
    Listener m_listener;
    IIPod* m_phone = nullptr;
    BackupContactReader* m_reader = nullptr;
};

void tst_PersonalData::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvp-XXXXXX"));
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(startLibrary(&m_listener));
    m_phone = connectDevice(&m_listener, QStringLiteral("phone"));
    QVERIFY(m_phone);
    void* reader = nullptr;
    QVERIFY(InitBackupContact(&reader));
    m_reader = static_cast<BackupContactReader*>(reader);
    QVERIFY(m_reader);
}

void tst_PersonalData::cleanupTestCase()
{
    void* reader = m_reader;
    UninitBackupContact(&reader);
    QVERIFY(!reader);
    _Uninitialize_IPodBase();
}

void tst_PersonalData::contactsOfTheDevice()
{
    PimDataSource* source = sourceOf(m_phone, PlaylistKindContacts);
    QVERIFY(source);
    void* root = source->root();
    QVERIFY(root);
    QCOMPARE(contactCount(root), 12);
    const ContactNode* ada = contactNamed(root, QStringLiteral("Ada"), QStringLiteral("Lindqvist"));
    QVERIFY(ada);
    QCOMPARE(
            valuesOfType(ada, ContactPropertyPhone),
            QStringList({QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0190"), QStringLiteral("+1 555 0191")}));
    QCOMPARE(valuesOfType(ada, ContactPropertyEmail).size(), 2);
    QCOMPARE(t(ada->record->notes), QStringLiteral("Met at the spring conference.\nPrefers e-mail."));
    // The keyed value of an address, in the device's order of keys.
    const ContactProperty* address = nullptr;
    for (const ContactPropertyNode* p = ada->firstProperty; p && !address; p = p->next)
        address = p->property->type == ContactPropertyAddress ? p->property : nullptr;
    QVERIFY(address && address->firstField);
    QCOMPARE(t(address->firstField->key), QStringLiteral("Street"));
    QCOMPARE(t(address->firstField->value), QStringLiteral("12 Harbour Lane"));
    // Names in other scripts come through as UTF-8.
    QVERIFY(contactNamed(root, QStringLiteral("太郎"), QStringLiteral("山田")));
    QVERIFY(contactNamed(root, QStringLiteral("Анна"), QStringLiteral("Каренина")));
    // The photo of a contact is asked by id and is an image.
    PimPhotoRecord* photo = source->photo(ada->record->id);
    QVERIFY(photo);
    QVERIFY(!QImage::fromData(photo->data, photo->size).isNull());
    source->freePhoto(photo);
    QVERIFY(!source->photo(contactNamed(root, QStringLiteral("Bruno"), QStringLiteral("Moreau"))->record->id));
    source->release();
    // A released source reads its data again.
    QVERIFY(source->root());
    QCOMPARE(contactCount(source->root()), 12);
    source->release();
}

void tst_PersonalData::contactObjectsMatchTheRecords()
{
    IIPodPlaylist* list = listOfKind(m_phone, PlaylistKindContactEntries);
    QVERIFY(list);
    int count = 0;
    ContactEntry* ada = nullptr;
    for (ContactEntryNode* n = list->secondList(); n; n = n->next, ++count) {
        if (t(n->entry->firstName()) == QLatin1String("Ada"))
            ada = n->entry;
    }
    QCOMPARE(count, 12);
    QVERIFY(ada);
    QCOMPARE(ada->phoneCount(), 3);
    QCOMPARE(t(ada->phone(0)->rawLabel), QStringLiteral("_$!<Mobile>!$_"));
    QCOMPARE(t(static_cast<const char*>(ada->phone(0)->value)), QStringLiteral("+1 555 0100"));
    QCOMPARE(ada->addressCount(), 2);
    const auto* work = static_cast<const ContactAddress*>(ada->address(1)->value);
    QCOMPARE(t(work->city), QStringLiteral("Boston"));
    QCOMPARE(t(work->zip), QStringLiteral("02110"));
    QCOMPARE(ada->imCount(), 1);
    QCOMPARE(t(static_cast<const ContactImAccount*>(ada->im(0)->value)->service), QStringLiteral("Skype"));
    QCOMPARE(t(ada->birthday()), QStringLiteral("04/12/1985"));
    QCOMPARE(ada->dateCount(), 1);
    QCOMPARE(t(ada->dateText(0)), QStringLiteral("06/30/2012"));
    QVERIFY(ada->photo() && ada->photo()->size > 0);
    QVERIFY(!ada->phone(3)); // past the count
}

void tst_PersonalData::conversationsAndAttachments()
{
    PimDataSource* source = sourceOf(m_phone, PlaylistKindMessages);
    QVERIFY(source);
    auto* root = static_cast<SmsListData*>(source->root());
    QVERIFY(root);
    int conversations = 0, pictures = 0, videos = 0;
    bool named = false;
    for (SmsConversation* c = root->first; c; c = c->next, ++conversations) {
        QVERIFY(c->group && c->group->valid);
        QVERIFY(c->latest);
        for (SmsNode* m = c->messages; m; m = m->next)
            QCOMPARE(static_cast<SmsMessage*>(m->record)->groupId, c->group->groupId);
        for (SmsNode* a = c->attachments; a; a = a->next) {
            auto* att = static_cast<SmsAttachment*>(a->record);
            QVERIFY(att->data && att->size > 0 && att->valid);
            QVERIFY(att->id >= 1);
            pictures += t(att->mimeType).startsWith(QLatin1String("image/"));
            videos += t(att->mimeType).startsWith(QLatin1String("video/"));
            if (t(att->mimeType).startsWith(QLatin1String("image/")))
                QVERIFY(!QImage::fromData(att->data, att->size).isNull());
        }
        for (SmsNode* p = c->participants; p; p = p->next) {
            auto* who = static_cast<SmsParticipant*>(p->record);
            if (who->contact && t(who->contact->record->firstName) == QStringLiteral("Анна"))
                named = true;
        }
    }
    QCOMPARE(conversations, 4);
    QCOMPARE(pictures, 1);
    QCOMPARE(videos, 1);
    QVERIFY(named); // "+7 912 345-67-89" is Anna's mobile number
    source->release();
}

void tst_PersonalData::callsNameTheirContacts()
{
    PimDataSource* source = sourceOf(m_phone, PlaylistKindCallList);
    QVERIFY(source);
    auto* root = static_cast<CallListData*>(source->root());
    QVERIFY(root);
    int calls = 0, outgoing = 0, missed = 0, unknown = 0;
    for (CallNode* n = root->first; n; n = n->next, ++calls) {
        const CallRecord* r = n->record;
        outgoing += (r->flags & 5) == 5;
        missed += (r->flags & 5) != 5 && r->duration == 0;
        unknown += r->contact == nullptr;
        if (t(r->number) == QLatin1String("+1 555 0100"))
            QCOMPARE(t(r->contact->record->firstName), QStringLiteral("Ada"));
    }
    QCOMPARE(calls, 10);
    QCOMPARE(outgoing, 4);
    QCOMPARE(missed, 3);
    QCOMPARE(unknown, 2); // +1 555 0177 and +44 20 7946 0000 belong to nobody
    source->release();
}

void tst_PersonalData::backupIsReadBackFieldByField_data()
{
    QTest::addColumn<int>("playlistKind");
    QTest::addColumn<int>("readerKind");
    QTest::addColumn<QString>("file");
    QTest::addRow("contacts") << int(PlaylistKindContacts) << 1 << QStringLiteral("addressbook.db");
    QTest::addRow("messages") << int(PlaylistKindMessages) << 0 << QStringLiteral("sms.db");
    QTest::addRow("calls") << int(PlaylistKindCallList) << 2 << QStringLiteral("call_history.db");
}

void tst_PersonalData::backupIsReadBackFieldByField()
{
    QFETCH(int, playlistKind);
    QFETCH(int, readerKind);
    QFETCH(QString, file);
    PimDataSource* source = sourceOf(m_phone, playlistKind);
    QVERIFY(source);
    const QString folder = m_backups.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(source->backup(folder.toUtf8().constData()));
    QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + file));
    QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + file + QStringLiteral(".part")));
    void* backupRoot = nullptr;
    QVERIFY(m_reader->open(folder.toUtf8().constData(), &backupRoot, readerKind));
    QVERIFY(backupRoot);
    void* deviceRoot = source->root();
    if (readerKind == 1) {
        QCOMPARE(contactTexts(backupRoot, false), contactTexts(deviceRoot, false));
        QCOMPARE(QString::fromUtf8(static_cast<ContactListData*>(backupRoot)->source), folder);
        const ContactNode* ada = contactNamed(backupRoot, QStringLiteral("Ada"), QStringLiteral("Lindqvist"));
        PimPhotoRecord* fromBackup = m_reader->photo(ada->record->id);
        PimPhotoRecord* fromDevice = source->photo(ada->record->id);
        QVERIFY(fromBackup && fromDevice);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(fromBackup->data), fromBackup->size),
                 QByteArray(reinterpret_cast<char*>(fromDevice->data), fromDevice->size));
        m_reader->freePhoto(fromBackup);
        source->freePhoto(fromDevice);
    } else if (readerKind == 0) {
        auto texts = [](void* root) {
            QStringList out;
            for (SmsConversation* c = static_cast<SmsListData*>(root)->first; c; c = c->next) {
                for (SmsNode* m = c->messages; m; m = m->next) {
                    auto* msg = static_cast<SmsMessage*>(m->record);
                    out.append(QStringLiteral("%1|%2|%3|%4")
                                       .arg(t(msg->address))
                                       .arg(msg->date)
                                       .arg(t(msg->text))
                                       .arg(msg->flags));
                }
                for (SmsNode* p = c->participants; p; p = p->next) {
                    auto* who = static_cast<SmsParticipant*>(p->record);
                    out.append(t(who->address) + (who->contact ? t(who->contact->record->lastName) : QString()));
                }
            }
            return out;
        };
        QCOMPARE(texts(backupRoot), texts(deviceRoot));
    } else {
        auto texts = [](void* root) {
            QStringList out;
            for (CallNode* n = static_cast<CallListData*>(root)->first; n; n = n->next)
                out.append(QStringLiteral("%1|%2|%3|%4|%5")
                                   .arg(t(n->record->number))
                                   .arg(n->record->date)
                                   .arg(n->record->duration)
                                   .arg(n->record->flags)
                                   .arg(n->record->contact ? t(n->record->contact->record->firstName) : QString()));
            return out;
        };
        QCOMPARE(texts(backupRoot), texts(deviceRoot));
    }
    m_reader->close();
    void* closed = reinterpret_cast<void*>(1);
    m_reader->root(&closed);
    QVERIFY(!closed);
    source->release();
}

void tst_PersonalData::backupReadAfterTheLibraryStartsAgain()
{
    PimDataSource* source = sourceOf(m_phone, PlaylistKindContacts);
    const QString folder = m_backups.filePath(QStringLiteral("restart"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(source->backup(folder.toUtf8().constData()));
    const QStringList before = contactTexts(source->root(), false);
    source->release();

    // The program ends and starts again: nothing of the first run is kept but the folder.
    void* reader = m_reader;
    UninitBackupContact(&reader);
    _Uninitialize_IPodBase();
    Listener listener;
    QVERIFY(startLibrary(&listener));
    QVERIFY(InitBackupContact(&reader));
    m_reader = static_cast<BackupContactReader*>(reader);
    void* root = nullptr;
    QVERIFY(m_reader->open(folder.toUtf8().constData(), &root, 1));
    QCOMPARE(contactTexts(root, false), before);
    m_reader->close();
    _Uninitialize_IPodBase();
    QVERIFY(startLibrary(&m_listener));
    m_phone = plugDevice(&m_listener, QStringLiteral("phone"));
    if (!m_phone) {
        QCOMPARE(tool({QStringLiteral("unplug"), QStringLiteral("phone")}), 0);
        m_phone = plugDevice(&m_listener, QStringLiteral("phone"));
    }
    QVERIFY(m_phone);
}

void tst_PersonalData::deletionsInAMessagesBackup()
{
    PimDataSource* source = sourceOf(m_phone, PlaylistKindMessages);
    QVERIFY(source);
    const QString folder = m_backups.filePath(QStringLiteral("deletions"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(source->backup(folder.toUtf8().constData()));
    source->release();
    void* root = nullptr;
    QVERIFY(m_reader->open(folder.toUtf8().constData(), &root, 0));
    auto conversations = [](void* r) {
        int n = 0;
        for (SmsConversation* c = static_cast<SmsListData*>(r)->first; c; c = c->next)
            ++n;
        return n;
    };
    QCOMPARE(conversations(root), 4);
    SmsConversation* first = static_cast<SmsListData*>(root)->first;
    const int group = first->group->groupId;
    // One message of the first conversation, then the whole conversation.
    auto* message = static_cast<SmsMessage*>(first->messages->record);
    int ids[] = {message->id};
    int attachments[] = {-1};
    QVERIFY(m_reader->deleteMessages(ids, attachments, 1));
    m_reader->root(&root);
    int left = 0;
    for (SmsNode* m = static_cast<SmsListData*>(root)->first->messages; m; m = m->next)
        ++left;
    QCOMPARE(left, 3);
    QVERIFY(!m_reader->deleteMessages(ids, attachments, 1)); // gone already
    m_reader->deleteConversation(group, 1);
    m_reader->root(&root);
    QCOMPARE(conversations(root), 3);
    for (SmsConversation* c = static_cast<SmsListData*>(root)->first; c; c = c->next)
        QVERIFY(c->group->groupId != group);
    // The deletion stays in the backup.
    m_reader->close();
    QVERIFY(m_reader->open(folder.toUtf8().constData(), &root, 0));
    QCOMPARE(conversations(root), 3);
    m_reader->close();
}

void tst_PersonalData::damagedStoreIsRefused()
{
    IIPod* device = connectDevice(&m_listener, QStringLiteral("damaged"), QStringLiteral("iphone"));
    QVERIFY(device);
    const QString store = m_root->filePath(QStringLiteral("damaged/PIM/addressbook.db"));
    QFile file(store);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes.replace(0, 100, QByteArray(100, 'x')); // the header is gone
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);

    PimDataSource* source = sourceOf(device, PlaylistKindContacts);
    QVERIFY(source);
    QVERIFY(!source->root());
    QVERIFY(!listOfKind(device, PlaylistKindContactEntries)->secondList());
    const QString folder = m_backups.filePath(QStringLiteral("damaged"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!source->backup(folder.toUtf8().constData()));
    QVERIFY(QDir(folder).isEmpty());
    void* root = nullptr;
    QVERIFY(!m_reader->open(folder.toUtf8().constData(), &root, 1));
    QVERIFY(!root);
    // Messages still read: only the names are missing.
    QVERIFY(sourceOf(device, PlaylistKindMessages)->root());
    // Nothing was written into the damaged store.
    QFile after(store);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(after.readAll(), QCryptographicHash::Sha256), hash);
}

void tst_PersonalData::backupIntoAMissingFolderFails()
{
    PimDataSource* source = sourceOf(m_phone, PlaylistKindContacts);
    const QString folder = m_backups.filePath(QStringLiteral("not/there"));
    QVERIFY(!source->backup(folder.toUtf8().constData()));
    QVERIFY(!QFileInfo::exists(folder));
    void* root = nullptr;
    QVERIFY(!m_reader->open(folder.toUtf8().constData(), &root, 1));
}

QTEST_GUILESS_MAIN(tst_PersonalData)
#include "tst_PersonalData.moc"
