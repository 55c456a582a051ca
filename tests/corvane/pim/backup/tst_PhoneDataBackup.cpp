// The backup of a device's messages, contacts and call history into dated folders: the
// folder names, the tags of the parts, attachment files and the names that must stay in
// their folder, backups read back by a new reader, and backups that fail leaving nothing
// the backup list would offer.
#include "DeviceModelFixture.h"

#include "device/utils/SharedUtils.h"
#include "pim/PhoneDataCommands.h"
#include "pim/backup/Attachment.h"
#include "pim/backup/AttachmentThread.h"

#include <transfer/PimData.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace DeviceModelFixture;

namespace {

QString t(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

QStringList contactTexts(void* root)
{
    QStringList out;
    for (ContactNode* n = static_cast<ContactListData*>(root)->first; n; n = n->next) {
        const ContactRecord* r = n->record;
        QStringList parts = {t(r->firstName), t(r->lastName), t(r->middleName), t(r->organization), t(r->notes),
                             t(r->birthday),  t(r->prefix),   t(r->suffix),     t(r->nickname),     t(r->jobTitle)};
        for (ContactPropertyNode* p = n->firstProperty; p; p = p->next) {
            parts.append(QStringLiteral("%1/%2/%3")
                                 .arg(p->property->type)
                                 .arg(t(p->property->rawLabel), t(p->property->value)));
            for (ContactFieldNode* f = p->property->firstField; f; f = f->next)
                parts.append(t(f->key) + QLatin1Char('=') + t(f->value));
        }
        out.append(parts.join(QLatin1Char('|')));
    }
    return out;
}

// Every entry below a folder, hidden ones included.
QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A data source whose backup writes one file, for attachment names the library never makes.
class OneFileSource final : public PimDataSource
{
public:
    void* root() override { return nullptr; }
    void release() override {}
    PimPhotoRecord* photo(int) override { return nullptr; }
    void freePhoto(PimPhotoRecord*) override {}
    bool backup(const char* folder) override
    {
        QFile f(QString::fromUtf8(folder) + QStringLiteral("/sms.db"));
        return ok && f.open(QIODevice::WriteOnly) && f.write("db") == 2;
    }
    bool ok = true;
};

} // namespace

class tst_PhoneDataBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stampNamesTheFolder();
    void allThreePartsReadBackAfterARestart();
    void onlyContacts();
    void nothingToBackUp();
    void attachmentNamesStayInside();
    void failedPartLeavesNothing();
    void deviceGoneLeavesNothing();

private:
    StubHttpServer m_server;
    QTemporaryDir m_root;
    AppleDevice* m_phone = nullptr;
};

void tst_PhoneDataBackup::initTestCase()
{
    ProductFeatures.isContainIPhones = 1;
    ProductFeatures.isContainSMS = 1;
    ProductFeatures.isContainContacts = 1;
    ProductFeatures.isContainCalllist = 1;
    QVERIFY(startEngine(m_server));
    m_phone = connectDevice(QStringLiteral("phone"), 1);
    QVERIFY(m_phone);
}

void tst_PhoneDataBackup::cleanupTestCase() { DeviceModel::destroyInstance(); }

void tst_PhoneDataBackup::stampNamesTheFolder()
{
    const QDateTime start(QDate(2026, 12, 15), QTime(8, 10, 5));
    QCOMPARE(AttachmentThread::stampOf(QStringLiteral("Phone"), start), QStringLiteral("Phone 12-15-2026 08_10_05"));
    // A name that would nest folders or fail as a file name is made safe.
    const QString stamp = AttachmentThread::stampOf(QStringLiteral("../Bob's: Phone/2"), start);
    QVERIFY(!stamp.contains(QLatin1Char('/')));
    QVERIFY(stamp.endsWith(QStringLiteral(" 12-15-2026 08_10_05")));
    QCOMPARE(stamp, safeFileName(QStringLiteral("../Bob's: Phone/2")) + QStringLiteral(" 12-15-2026 08_10_05"));
}

void tst_PhoneDataBackup::allThreePartsReadBackAfterARestart()
{
    const QString root = m_root.filePath(QStringLiteral("all"));
    PhoneDataCommands commands;
    const QStringList results =
            commands.backupDevice(m_phone->iPod(), m_phone->name(), root, true, true, true, nullptr);
    QCOMPARE(results.mid(1), QStringList({QStringLiteral("S-M-S"), QStringLiteral("C-O-N-T-A-C-T"),
                                          QStringLiteral("C-A-L-L-L-I-S-T")}));
    // The three folders carry one stamp; the last one written is reported.
    const QString stamp = QFileInfo(results[0]).fileName();
    QCOMPARE(results[0], root + QStringLiteral("/Call List/") + stamp);
    QVERIFY(stamp.startsWith(QStringLiteral("phone ")));
    QCOMPARE(everything(root + QStringLiteral("/SMS")), QStringList({stamp}));
    QCOMPARE(everything(root + QStringLiteral("/Contacts")), QStringList({stamp}));
    const QString sms = root + QStringLiteral("/SMS/") + stamp;
    QVERIFY(QFileInfo::exists(sms + QStringLiteral("/sms.db")));
    QVERIFY(QFileInfo::exists(root + QStringLiteral("/Contacts/") + stamp + QStringLiteral("/addressbook.db")));
    // The attachments, at their relative paths with their folders.
    const QString device = qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QStringLiteral("/phone/PIM/");
    for (const QString& name :
         {QStringLiteral("Attachments/00/IMG_0100.JPG"), QStringLiteral("Attachments/01/IMG_0101.MOV")})
        QCOMPARE(SimFixture::readAll(sms + QLatin1Char('/') + name), SimFixture::readAll(device + name));

    // A new reader (as after the program started again) reads the folders back.
    void* held = nullptr;
    QVERIFY(InitBackupContact(&held));
    auto* reader = static_cast<BackupContactReader*>(held);
    void* backupRoot = nullptr;
    QVERIFY(reader->open((root + QStringLiteral("/Contacts/") + stamp).toUtf8().constData(), &backupRoot, 1));
    PimDataSource** source = nullptr;
    for (ObjectNode* n = m_phone->iPod()->playlists(); n; n = n->next) {
        auto* list = static_cast<IIPodPlaylist*>(n->object);
        if (list->kind() == PlaylistKindContacts)
            source = list->dataSource();
    }
    QVERIFY(source && *source);
    QCOMPARE(contactTexts(backupRoot), contactTexts((*source)->root()));
    QVERIFY(reader->open(sms.toUtf8().constData(), &backupRoot, 0));
    int withData = 0;
    for (SmsConversation* c = static_cast<SmsListData*>(backupRoot)->first; c; c = c->next) {
        for (SmsNode* a = c->attachments; a; a = a->next)
            withData += static_cast<SmsAttachment*>(a->record)->size > 0;
    }
    QCOMPARE(withData, 2);
    reader->close();
    UninitBackupContact(&held);

    // A second job in the same second gets a folder of its own.
    const QStringList again =
            commands.backupDevice(m_phone->iPod(), m_phone->name(), root, false, true, false, nullptr);
    QCOMPARE(again[2], QStringLiteral("C-O-N-T-A-C-T"));
    QVERIFY(again[0] != root + QStringLiteral("/Contacts/") + stamp);
    QCOMPARE(everything(root + QStringLiteral("/Contacts")).size(), 2);
}

void tst_PhoneDataBackup::onlyContacts()
{
    const QString root = m_root.filePath(QStringLiteral("contacts"));
    PhoneDataCommands commands;
    const QStringList results =
            commands.backupDevice(m_phone->iPod(), m_phone->name(), root, false, true, false, nullptr);
    QCOMPARE(results.size(), 4);
    QVERIFY(results[0].startsWith(root + QStringLiteral("/Contacts/phone ")));
    QCOMPARE(results.mid(1), QStringList({QString(), QStringLiteral("C-O-N-T-A-C-T"), QString()}));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/SMS")));
}

void tst_PhoneDataBackup::nothingToBackUp()
{
    Attachment job(nullptr);
    QVERIFY(job.runBackup(nullptr, nullptr, nullptr, nullptr, QStringLiteral("x"), m_root.path()).isEmpty());
}

void tst_PhoneDataBackup::attachmentNamesStayInside()
{
    QByteArray good = "Attachments/00/a.jpg", up = "../outside.jpg", absolute = "/tmp/abs.jpg",
               nested = "a/../../b.jpg";
    QByteArray data = "picture";
    SmsAttachment attachments[5]{};
    QByteArray* names[] = {&good, &up, &absolute, &nested, nullptr};
    SmsNode nodes[5]{};
    for (int i = 0; i < 5; ++i) {
        attachments[i].data = reinterpret_cast<unsigned char*>(data.data());
        attachments[i].size = int(data.size());
        attachments[i].fileName = names[i] ? names[i]->data() : nullptr;
        attachments[i].valid = 1;
        nodes[i].record = &attachments[i];
        nodes[i].next = i < 4 ? &nodes[i + 1] : nullptr;
    }
    SmsAttachment unmarked = attachments[0];
    QByteArray other = "Attachments/00/unmarked.jpg";
    unmarked.fileName = other.data();
    unmarked.valid = 0;
    SmsNode last{&unmarked, nullptr};
    nodes[4].next = &last;
    SmsConversation conversation{};
    conversation.attachments = &nodes[0];
    SmsListData tree{&conversation};
    const QString root = m_root.filePath(QStringLiteral("names/inner"));
    OneFileSource source;
    Attachment job(nullptr);
    const QStringList results = job.runBackup(&source, nullptr, nullptr, &tree, QStringLiteral("Phone"), root);
    QCOMPARE(results[1], QStringLiteral("S-M-S"));
    QCOMPARE(SimFixture::readAll(results[0] + QStringLiteral("/Attachments/00/a.jpg")), data);
    QVERIFY(!QFileInfo::exists(results[0] + QStringLiteral("/Attachments/00/unmarked.jpg")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/SMS/outside.jpg")));
    QVERIFY(!QFileInfo::exists(m_root.filePath(QStringLiteral("names/b.jpg"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/abs.jpg"))
            || QFileInfo(QStringLiteral("/tmp/abs.jpg")).size() != 7);
    QCOMPARE(everything(results[0]), QStringList({QStringLiteral("Attachments"), QStringLiteral("sms.db")}));
}

void tst_PhoneDataBackup::failedPartLeavesNothing()
{
    const QString root = m_root.filePath(QStringLiteral("failed"));
    OneFileSource failing;
    failing.ok = false;
    OneFileSource fine;
    Attachment job(nullptr);
    const QStringList results = job.runBackup(&failing, &fine, nullptr, nullptr, QStringLiteral("Phone"), root);
    QCOMPARE(results[1], QString());
    QCOMPARE(results[2], QStringLiteral("C-O-N-T-A-C-T"));
    QVERIFY(everything(root + QStringLiteral("/SMS")).isEmpty());
}

void tst_PhoneDataBackup::deviceGoneLeavesNothing()
{
    // The sources are taken while the device is there; it leaves before the job runs.
    PimDataSource* sources[3] = {};
    const int kinds[3] = {PlaylistKindMessages, PlaylistKindContacts, PlaylistKindCallList};
    for (ObjectNode* n = m_phone->iPod()->playlists(); n; n = n->next) {
        auto* list = static_cast<IIPodPlaylist*>(n->object);
        for (int i = 0; i < 3; ++i) {
            if (list->kind() == kinds[i])
                sources[i] = *list->dataSource();
        }
    }
    QVERIFY(sources[0] && sources[1] && sources[2]);
    const QPointer<AppleDevice> phone = m_phone;
    QVERIFY(unplug(QStringLiteral("phone")));
    QTRY_VERIFY_WITH_TIMEOUT(!phone, 20000);
    const QString root = m_root.filePath(QStringLiteral("gone"));
    Attachment job(nullptr);
    const QStringList results =
            job.runBackup(sources[0], sources[1], sources[2], nullptr, QStringLiteral("phone"), root);
    QCOMPARE(results, QStringList({QString(), QString(), QString(), QString()}));
    for (const char* kind : {"/SMS", "/Contacts", "/Call List"})
        QVERIFY(everything(root + QLatin1String(kind)).isEmpty());
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_PhoneDataBackup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PhoneDataBackup.moc"
