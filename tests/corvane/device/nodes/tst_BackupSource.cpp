/*
 * Checks how backup folders on disk become rows and playlists. A case lays out folders in a
 * temporary directory, runScan() sends the scan thread over them, BackupRows turns each record
 * into a BackupPlaylist under the header row it came with, and the names are read back from the
 * model. The playlists are children of the BackupDevice and outlive the model, so a case can still
 * read their ids and paths after the scan. ProductType is a global that decides the order of the
 * headers, so a case that changes it has to put it back to 3.
 */
#include "DeviceTestEnvironment.h"

#include "device/models/DeviceItem.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/nodes/Bkplaylistparams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/threads/FindBackupFilesThread.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The result of mkpath() is not checked, because without the folder the open fails and gives
// false.
bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

// Stands in for the tree model's end of the scan: one list row per record.
class BackupRows : public QObject
{
    Q_OBJECT
public:
    // In order of arrival. The device is the parent of the lists, so these pointers hold only
    // while it lives.
    QList<BackupPlaylist*> made;

public slots:
    // Takes over params: the playlist is built from the record, which is then deleted here.
    void onCreateBackupPlaylist(Bkplaylistparams* params, BackupDevice* device, DeviceItem* header)
    {
        auto* list = new BackupPlaylist(device, *params);
        delete params;
        made << list;
        header->appendRow(new DeviceItem(list));
    }
};

class tst_BackupSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayName_data();
    void displayName();
    void scan_data();
    void scan();
    void idsAreUniqueAndKept();
    void deleteRemovesTheFolderOnly();

private:
    struct Scan
    {
        QStringList headers;             // "sms" / "contacts" in row order
        QList<QStringList> rowsByHeader; // display names under each header
    };
    Scan runScan(const QString& root, BackupDevice* device, BackupRows* rows);
};

void tst_BackupSource::initTestCase() { ProductType = 3; }

// The last two underscores become colons and earlier ones stay: of the four in
// Backup_2013-05-06_10_20_30 the first two are kept. With only one or two, each is replaced.
void tst_BackupSource::displayName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::addRow("time stamp") << "Backup_2013-05-06_10_20_30"
                                << "Backup_2013-05-06_10:20:30";
    QTest::addRow("one underscore") << "Backup_1"
                                    << "Backup:1";
    QTest::addRow("none") << "Backup"
                          << "Backup";
    QTest::addRow("trailing") << "a_b_"
                              << "a:b:";
}

void tst_BackupSource::displayName()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    QCOMPARE(Bkplaylistparams::displayNameOf(folder), shown);
}

// Returns plain strings, because the model and its rows are gone once it returns. An early return
// gives empty lists, which show up in the caller's comparisons or counts.
tst_BackupSource::Scan tst_BackupSource::runScan(const QString& root, BackupDevice* device, BackupRows* rows)
{
    QStandardItemModel model;
    // Checks the model's consistency as it changes and reports a breach as a failure of the
    // running case.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* node = new DeviceItem(device);
    model.appendRow(node);
    // Rows of an earlier scan are dropped by the next one.
    node->appendRow(new DeviceItem(device, 29));

    auto* thread = new FindBackupFilesThread(node, root);
    Scan scan;
    // The constructor itself has to drop the old row, so the rows are counted before the thread
    // starts.
    if (node->rowCount() != 0) {
        delete thread;
        return scan;
    }
    connect(thread, &FindBackupFilesThread::createBackupPlaylist, rows, &BackupRows::onCreateBackupPlaylist);
    // Set up before start(), so that a quick finish cannot be missed.
    QSignalSpy finished(thread, &QThread::finished);
    thread->start();
    if (!finished.wait(10000)) {
        delete thread;
        return scan;
    }
    // The headers join the Backup row on this thread, after the records.
    (void)QTest::qWaitFor([&] { return node->rowCount() >= 2; }, 10000);
    for (int i = 0; i < node->rowCount(); ++i) {
        auto* header = dynamic_cast<DeviceItem*>(node->child(i));
        // Type 29 marks the SMS header; a row of another type is listed as contacts.
        scan.headers << (header && header->itemType() == 29 ? QStringLiteral("sms") : QStringLiteral("contacts"));
        QStringList names;
        for (int r = 0; header && r < header->rowCount(); ++r) {
            auto* row = dynamic_cast<DeviceItem*>(header->child(r));
            names << (row && row->playlist() ? row->playlist()->displayName() : QString());
        }
        scan.rowsByHeader << names;
    }
    delete thread;
    return scan;
}

void tst_BackupSource::scan_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("productType");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("sms");
    QTest::addColumn<QStringList>("contacts");

    QTest::addRow("both kinds") << QStringList{"SMS/Backup_2013-05-06_10_20_30/sms.db",
                                               "SMS/Backup_2013-05-07_08_00_00/sms.db",
                                               "Contacts/Backup_2013-05-06_11_00_00/addressbook.db"}
                                << 3 << QStringList{"sms", "contacts"}
                                << QStringList{"Backup_2013-05-06_10:20:30", "Backup_2013-05-07_08:00:00"}
                                << QStringList{"Backup_2013-05-06_11:00:00"};
    QTest::addRow("contacts first on product type 8")
            << QStringList{"SMS/A_1_2/sms.db", "Contacts/B_1_2/addressbook.db"} << 8 << QStringList{"contacts", "sms"}
            << QStringList{"A:1:2"} << QStringList{"B:1:2"};
    // A folder counts only with the database of its own kind: addressbook.db under SMS and sms.db
    // under Contacts are passed over, and so is the Call List folder.
    QTest::addRow("folders without their database are passed over")
            << QStringList{"SMS/empty/other.txt", "SMS/wrong/addressbook.db", "Contacts/wrong/sms.db",
                           "SMS/right/sms.db", "Call List/c_1_2/calllist.db"}
            << 3 << QStringList{"sms", "contacts"} << QStringList{"right"} << QStringList{};
    QTest::addRow("no SMS folder") << QStringList{"Contacts/X/addressbook.db"} << 3 << QStringList{"sms", "contacts"}
                                   << QStringList{} << QStringList{"X"};
    QTest::addRow("missing backup folder")
            << QStringList{} << 3 << QStringList{"sms", "contacts"} << QStringList{} << QStringList{};
}

void tst_BackupSource::scan()
{
    QFETCH(QStringList, files);
    QFETCH(int, productType);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, sms);
    QFETCH(QStringList, contacts);

    QTemporaryDir dir;
    // With no files the root is a folder that does not exist, which is a different case from an
    // empty one.
    const QString root = files.isEmpty() ? dir.path() + QStringLiteral("/absent") : dir.path();
    for (const QString& file : files)
        QVERIFY(touch(root + QLatin1Char('/') + file));
    ProductType = productType;
    BackupDevice device;
    BackupRows rows;
    const Scan scan = runScan(root, &device, &rows);
    // Put back before the first comparison, since a failing QCOMPARE returns at once and would
    // leave the row's value to later cases.
    ProductType = 3;
    QCOMPARE(scan.headers, headers);
    const int smsAt = headers.indexOf(QStringLiteral("sms"));
    const int contactsAt = headers.indexOf(QStringLiteral("contacts"));
    // value() gives an empty list where the index is out of range, so a missing header cannot
    // cause a bad read.
    QCOMPARE(scan.rowsByHeader.value(smsAt), sms);
    QCOMPARE(scan.rowsByHeader.value(contactsAt), contacts);
    for (BackupPlaylist* list : std::as_const(rows.made)) {
        QVERIFY(QFileInfo(list->folderPath()).isAbsolute());
        // Lists from the SMS folder have type 24, those from Contacts type 25.
        QCOMPARE(list->itemType(), list->folderPath().contains(QStringLiteral("/SMS/")) ? 24 : 25);
    }
}

// Both scans use one device, and the lists of the first are still alive during the second. The
// second scan makes new objects, so the ids are matched by folder path.
void tst_BackupSource::idsAreUniqueAndKept()
{
    QTemporaryDir dir;
    for (int i = 0; i < 40; ++i)
        QVERIFY(touch(dir.path() + QStringLiteral("/SMS/b_%1/sms.db").arg(i)));
    BackupDevice device;
    BackupRows first;
    runScan(dir.path(), &device, &first);
    QCOMPARE(first.made.size(), 40);
    QSet<qint64> ids;
    QHash<QString, qint64> byPath;
    for (BackupPlaylist* list : std::as_const(first.made)) {
        ids.insert(list->id());
        byPath.insert(list->folderPath(), list->id());
    }
    // A repeated id would merge with its twin in the set and leave fewer than 40.
    QCOMPARE(ids.size(), 40);

    // A rescan keeps each folder's id.
    BackupRows second;
    runScan(dir.path(), &device, &second);
    QCOMPARE(second.made.size(), 40);
    for (BackupPlaylist* list : std::as_const(second.made))
        QCOMPARE(list->id(), byPath.value(list->folderPath()));
}

void tst_BackupSource::deleteRemovesTheFolderOnly()
{
    QTemporaryDir dir;
    const QString backup = dir.path() + QStringLiteral("/SMS/b_1_2");
    QVERIFY(touch(backup + QStringLiteral("/sms.db")));
    // A link inside the backup leads to a folder that must survive.
    const QString outside = dir.path() + QStringLiteral("/keep");
    QVERIFY(touch(outside + QStringLiteral("/precious.txt")));
    // Deleting the backup has to remove this link itself and not go through it.
    QVERIFY(QFile::link(outside, backup + QStringLiteral("/link")));

    BackupDevice device;
    Bkplaylistparams params;
    params.path = backup;
    params.displayName = QStringLiteral("b:1:2");
    params.type = 24;
    auto* list = new BackupPlaylist(&device, params);
    QPointer<BackupPlaylist> watch(list);
    QCOMPARE(list->parent(), static_cast<QObject*>(&device));
    QCOMPARE(list->displayName(), QStringLiteral("b:1:2"));

    QVERIFY(!device.deletePlaylist(nullptr, false));
    QVERIFY(device.deletePlaylist(list, false));
    // Null right after the call, with no event loop in between: the playlist is deleted at once,
    // so list must not be used from here on.
    QVERIFY(watch.isNull());
    QVERIFY(!QFileInfo::exists(backup));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/precious.txt")));
}

int main(int argc, char** argv)
{
    // Comes before the application object, so that code run from there on finds the isolated
    // folders.
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    tst_BackupSource test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_BackupSource.moc"
