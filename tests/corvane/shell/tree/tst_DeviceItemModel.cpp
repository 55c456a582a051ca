/*
 * Fills the device tree's item model with fake devices and playlists and reads back its rows,
 * texts, roles and lookups. A fake playlist adds itself to its fake device, so the tree that
 * appendDevice builds depends on which lists were constructed before that call and on the global
 * ProductFeatures and ProductType. Several cases attach QAbstractItemModelTester, which fails the
 * test as soon as a change breaks the rules of Qt item models. The case on backups uses a real
 * BackupDevice over a temporary folder; its rows come from a scan that ends with
 * loadBackupFilesFinished, so that signal has to be awaited before the rows are read.
 */
#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/BackupDevice.h"
#include "device/nodes/BackupPlaylist.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <QSignalSpy>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FakeDevice : public AbstractDevice
{
public:
    explicit FakeDevice(int type, const QString& name = QString())
        : m_type(type)
    {
        // The name goes straight into the inherited member, so no setter runs during construction.
        m_name = name;
    }
    int itemType() const override { return m_type; }
    QList<AbstractPlaylist*> playlists() const override { return m_playlists; }
    // Counts reload() calls, so that one refresh can be told from none or from two.
    int reloads = 0;
    void reload() override { ++reloads; }
    // Public because FakePlaylist's constructor appends to it and nodeTakesItsRowAlong takes an
    // entry out by hand.
    QList<AbstractPlaylist*> m_playlists;

private:
    int m_type;
};

// A playlist whose type, id and right to be renamed are fixed when it is made. Pass the device it
// belongs to; it must exist already, because the constructor writes to it.
class FakePlaylist : public AbstractPlaylist
{
public:
    FakePlaylist(FakeDevice* device, int type, qint64 id, const QString& name, bool renamable)
        : AbstractPlaylist(device, nullptr)
        , m_type(type)
        , m_id(id)
        , m_renamable(renamable)
    {
        m_name = name;
        // Registering here makes the order of construction the order in which playlists() reports
        // the lists. The class never takes itself out again.
        device->m_playlists.append(this);
    }
    int itemType() const override { return m_type; }
    qint64 id() const override { return m_id; }
    bool canRename() const override { return m_renamable; }
    // The fixed suffix makes the shown text differ from the bare name: "Road" is displayed as
    // "Road (3)". It counts nothing, since the fake holds no tracks.
    QString displayName() const override { return m_name + QStringLiteral(" (3)"); }
    bool commitTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&) override { return false; }
    void loadTracks() override {}

private:
    int m_type;
    qint64 m_id;
    bool m_renamable;
};

} // namespace

class tst_DeviceItemModel : public QObject
{
    Q_OBJECT

private slots:
    void devicesInOrder();
    void objectRows_data();
    void objectRows();
    void editGoesThroughTheNode();
    void headerRows();
    void findRows();
    void textsFollowTheController();
    void refreshReloadsTheDevice();
    void deviceSubTree_data();
    void deviceSubTree();
    void nodeTakesItsRowAlong();
    void backupRowsFollowTheFolder();

private:
    // The tree under a device row as "header: child, child | header: ...".
    static QString shape(QStandardItem* deviceRow);
};

// Walks two levels only, headers and their children, and anything deeper is left out. A row
// without headers gives an empty string, while a header without children still gives its text and
// a colon, so a leftover empty header would show up in a comparison.
QString tst_DeviceItemModel::shape(QStandardItem* deviceRow)
{
    QStringList headers;
    for (int h = 0; h < deviceRow->rowCount(); ++h) {
        QStandardItem* header = deviceRow->child(h);
        QStringList children;
        for (int c = 0; c < header->rowCount(); ++c)
            children.append(header->child(c)->text());
        headers.append(header->text() + QStringLiteral(": ") + children.join(QStringLiteral(", ")));
    }
    return headers.join(QStringLiteral(" | "));
}

void tst_DeviceItemModel::deviceSubTree_data()
{
    QTest::addColumn<QList<int>>("lists");
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("musicShown");
    QTest::addColumn<QString>("tree");

    // Type 2 is on the device but not in the expected tree: next to a single other kind it gets no
    // row.
    QTest::addRow("all tracks and one kind") << QList<int>{2, 4} << 0 << true << QStringLiteral("CATEGORIES: 4");
    // With type 2 alone not even the CATEGORIES header remains, so the whole tree text is empty.
    QTest::addRow("all tracks alone") << QList<int>{2} << 0 << true << QString();
    // The device reports 6, 2, 4 and the tree shows 2, 4, 6: rows do not follow the device's
    // order. With three kinds present, type 2 keeps its row.
    QTest::addRow("three kinds keep all tracks")
            << QList<int>{6, 2, 4} << 0 << true << QStringLiteral("CATEGORIES: 2, 4, 6");
    // Both 2 and 4 go with the music switch. Type 6 depends on another flag and stays.
    QTest::addRow("music switched off") << QList<int>{2, 4, 6} << 0 << false << QStringLiteral("CATEGORIES: 6");
    // Type 15 is reported last, yet its PHOTOS header comes before IPHONES, so header order is
    // independent of the input too.
    QTest::addRow("lists and phone data") << QList<int>{12, 20, 38, 15} << 0 << true
                                          << QStringLiteral("PLAYLISTS: 12 | PHOTOS: 15 | IPHONES: 20, 38");
    // Product 8 changes two things against the row above: the IPHONES header moves to the front,
    // and 38 comes before 20 under it. Product 2 below only moves the header.
    QTest::addRow("product 8: contacts first, phone data first")
            << QList<int>{12, 20, 38} << 8 << true << QStringLiteral("IPHONES: 38, 20 | PLAYLISTS: 12");
    QTest::addRow("product 2: phone data first, table order")
            << QList<int>{12, 20, 38} << 2 << true << QStringLiteral("IPHONES: 20, 38 | PLAYLISTS: 12");
}

void tst_DeviceItemModel::deviceSubTree()
{
    QFETCH(QList<int>, lists);
    QFETCH(int, productType);
    QFETCH(bool, musicShown);
    QFETCH(QString, tree);

    const ProductFeatureBlock saved = ProductFeatures;
    // Starting from a zeroed block means that just the flags set below can produce rows, whatever
    // ran earlier.
    ProductFeatures = ProductFeatureBlock{};
    for (unsigned char* flag : {&ProductFeatures.isContainAllmedia, &ProductFeatures.isContainMovies,
                                &ProductFeatures.isContainCustomPlaylist, &ProductFeatures.isContainPictures,
                                &ProductFeatures.isContainSMS, &ProductFeatures.isContainContacts2})
        *flag = 1;
    // Left out of the loop above because this flag is what the data row varies.
    ProductFeatures.isContainMusic = musicShown ? 1 : 0;
    ProductType = productType;

    DeviceItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spy has to exist before appendDevice, whose single emission is counted below.
    QSignalSpy visible(&model, &DeviceItemModel::updateDeviceItemVisible);
    FakeDevice apple(28);
    QList<FakePlaylist*> playlists;
    // The type also serves as id and name, so the expected text can identify a list by its type:
    // type 4 is displayed as "4 (3)".
    for (int type : lists)
        playlists.append(new FakePlaylist(&apple, type, type, QString::number(type), false));
    model.appendDevice(&apple);
    QCOMPARE(visible.count(), 1);
    // Every " (3)" is stripped before comparing, so "CATEGORIES: 2 (3), 4 (3)" becomes
    // "CATEGORIES: 2, 4".
    QCOMPARE(shape(model.item(0)).remove(QStringLiteral(" (3)")), tree);

    ProductFeatures = saved;
}

void tst_DeviceItemModel::devicesInOrder()
{
    DeviceItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FakeDevice tip(27, QStringLiteral("No Device")), cache(32), apple(28, QStringLiteral("Phone"));
    model.appendDevice(&tip);
    model.appendDevice(&cache);
    // Inserting at 0 pushes the other two down: the order is now apple, tip, cache.
    model.insertDevice(0, &apple);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(static_cast<DeviceItem*>(model.item(0))->device(), &apple);
    QCOMPARE(static_cast<DeviceItem*>(model.item(1))->device(), &tip);

    model.removeDevice(&tip);
    QCOMPARE(model.rowCount(), 2);
    // The cache device moved up from row 2 to row 1 when the tip's row went.
    QCOMPARE(static_cast<DeviceItem*>(model.item(1))->device(), &cache);
    QVERIFY(!tip.deviceItem()); // the node no longer points at a deleted row
    model.removeDevice(&tip);   // no row: nothing happens
    QCOMPARE(model.rowCount(), 2);
}

void tst_DeviceItemModel::objectRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addRow("connected device shows no text") << 28 << QString();
    QTest::addRow("tip device") << 27 << QStringLiteral("No Device");
}

void tst_DeviceItemModel::objectRows()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // Both data rows use the same device name, so the empty text for type 28 results from the type
    // and not from a missing name.
    FakeDevice device(type, QStringLiteral("No Device"));
    // The row stands alone without a model. Being declared after the device, it is destroyed
    // before it.
    DeviceItem row(&device);
    QCOMPARE(row.itemType(), type);
    QCOMPARE(row.text(), text);
    QCOMPARE(row.device(), &device);
    QVERIFY(!row.playlist());
    QVERIFY(!row.isEditable());
    QCOMPARE(device.deviceItem(), &row);
}

void tst_DeviceItemModel::editGoesThroughTheNode()
{
    DeviceItemModel model;
    FakeDevice apple(28);
    FakePlaylist list(&apple, 12, 5, QStringLiteral("Road"), true);
    // On the heap, because appendRow hands the row over to the model, which then owns it.
    auto* row = new DeviceItem(&list);
    model.appendRow(row);
    // Taken after appendRow: a row outside a model has no valid index.
    const QModelIndex index = row->index();
    QVERIFY(row->isEditable());
    QCOMPARE(row->playlist(), &list);
    QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("Road (3)"));
    // The editor starts from the bare name, not the text with the count.
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("Road"));

    // The new text has to arrive in the playlist itself and not just in the row, which is why the
    // next check reads list.name().
    QVERIFY(model.setData(index, QStringLiteral("Trip"), Qt::EditRole));
    QCOMPARE(list.name(), QStringLiteral("Trip"));
    model.setData(index, QString(), Qt::EditRole); // an empty name is ignored
    QCOMPARE(list.name(), QStringLiteral("Trip"));

    // Differs from the first list in its renamable argument, which canRename() reports and the
    // row's editable flag has to follow.
    FakePlaylist fixed(&apple, 11, 6, QStringLiteral("Top 25"), false);
    DeviceItem fixedRow(&fixed);
    QVERIFY(!fixedRow.isEditable());
}

void tst_DeviceItemModel::headerRows()
{
    FakeDevice apple(28);
    // A header is made from the device plus a header type. It belongs to the device, but its type
    // and text come from the second argument.
    DeviceItem header(&apple, 10);
    QCOMPARE(header.itemType(), 10);
    QCOMPARE(header.text(), QStringLiteral("PLAYLISTS"));
    QCOMPARE(header.device(), &apple);
    QVERIFY(!header.playlist());
    QVERIFY(!header.isEditable());
}

void tst_DeviceItemModel::findRows()
{
    DeviceItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FakeDevice apple(28);
    FakePlaylist music(&apple, 4, 11, QStringLiteral("Music"), false);
    // albumA and albumB share id 0 and type 15. Their rows are added as A, C, B, so the last row
    // with id 0 is B and an album with a real id lies between the two.
    FakePlaylist albumA(&apple, 15, 0, QStringLiteral("New A"), true);
    FakePlaylist albumB(&apple, 15, 0, QStringLiteral("New B"), true);
    FakePlaylist albumC(&apple, 15, 40, QStringLiteral("Holidays"), true);
    model.appendDevice(&apple);
    QStandardItem* deviceRow = model.item(0);
    auto* categories = new DeviceItem(&apple, 1);
    categories->appendRow(new DeviceItem(&music));
    auto* photos = new DeviceItem(&apple, 13);
    photos->appendRow(new DeviceItem(&albumA));
    photos->appendRow(new DeviceItem(&albumC));
    photos->appendRow(new DeviceItem(&albumB));
    deviceRow->appendRow(categories);
    deviceRow->appendRow(photos);

    // The search includes the row it starts from. An unknown type or a null start gives null.
    QCOMPARE(model.findItemByType(deviceRow, 28), deviceRow);
    QCOMPARE(model.findItemByType(deviceRow, 13), photos);
    QCOMPARE(model.findItemByType(deviceRow, 99), nullptr);
    QCOMPARE(model.findItemByType(nullptr, 28), nullptr);

    QCOMPARE(static_cast<DeviceItem*>(DeviceItemModel::findPlaylistItem(deviceRow, 11, 4))->playlist(), &music);
    QCOMPARE(static_cast<DeviceItem*>(DeviceItemModel::findPlaylistItem(deviceRow, 40, 15))->playlist(), &albumC);
    // An album without a device id yet: the last one made.
    QCOMPARE(static_cast<DeviceItem*>(DeviceItemModel::findPlaylistItem(deviceRow, 0, 15))->playlist(), &albumB);
    // Id and type must both match: the device has a list of type 4, but its id is 11 and not 77.
    QCOMPARE(DeviceItemModel::findPlaylistItem(deviceRow, 77, 4), nullptr);
}

void tst_DeviceItemModel::textsFollowTheController()
{
    FakeDevice apple(28);
    FakePlaylist list(&apple, 12, 1, QStringLiteral("Old"), true);
    // The tree model of the real controller; the controller goes before the list does.
    QStandardPaths::setTestModeEnabled(true);
    // The test mode of QStandardPaths and the empty cache directory have to be in place before the
    // controller is asked for below.
    currentPreferences.cacheDirectory.clear();
    // A local with a destructor, so the controller is also destroyed when a failed check returns
    // early. It is declared after the list and therefore runs before the list's destructor.
    struct ControllerEnd
    {
        ~ControllerEnd() { DeviceModel::destroyInstance(); }
    } controllerEnd;
    DeviceModel* controller = DeviceModel::instance();
    DeviceItemModel* model = controller->deviceItemModel();
    auto* row = new DeviceItem(&list);
    model->appendRow(row);
    // The qualified call runs the base class's setName and skips any override. The row's text is
    // read only after updateNodeText has been emitted.
    list.AbstractDeviceItemData::setName(QStringLiteral("New"));
    emit controller->updateNodeText();
    QCOMPARE(row->text(), QStringLiteral("New (3)"));
}

void tst_DeviceItemModel::refreshReloadsTheDevice()
{
    DeviceItemModel model;
    FakeDevice apple(28);
    model.appendDevice(&apple);
    // A header added by hand gives the refresh something to clear: one child before, none after.
    model.item(0)->appendRow(new DeviceItem(&apple, 1));
    model.refreshDeviceItem(&apple);
    QCOMPARE(apple.reloads, 1);
    QCOMPARE(model.item(0)->rowCount(), 0); // a device without lists has no headers
}

void tst_DeviceItemModel::nodeTakesItsRowAlong()
{
    DeviceItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FakeDevice apple(28, QStringLiteral("Phone"));
    // On the heap because the test deletes it itself. The second list, id 8, is there to show that
    // its neighbour's row survives.
    auto* gone = new FakePlaylist(&apple, 12, 7, QStringLiteral("Old"), true);
    new FakePlaylist(&apple, 12, 8, QStringLiteral("Mine"), true);
    const unsigned char saved = ProductFeatures.isContainMusic;
    const unsigned char savedLists = ProductFeatures.isContainCustomPlaylist;
    // Both flags have to be set before appendDevice, which builds the rows for lists of type 12.
    ProductFeatures.isContainMusic = ProductFeatures.isContainCustomPlaylist = 1;
    model.appendDevice(&apple);
    QVERIFY(DeviceItemModel::findPlaylistItem(model.item(0), 7, 12));

    // The list is deleted while its row is shown: the row goes with it, nothing
    // reads the deleted list afterwards, and the rest of the tree stays.
    apple.m_playlists.removeAll(gone);
    // The fake device must forget the list before this delete, since FakePlaylist has no
    // destructor that does it. Otherwise the rebuild below would read a dangling pointer from
    // playlists().
    delete gone;
    QVERIFY(!DeviceItemModel::findPlaylistItem(model.item(0), 7, 12));
    QVERIFY(DeviceItemModel::findPlaylistItem(model.item(0), 8, 12));
    model.rebuildDeviceItem(model.item(0));
    QVERIFY(DeviceItemModel::findPlaylistItem(model.item(0), 8, 12));
    ProductFeatures.isContainMusic = saved;
    ProductFeatures.isContainCustomPlaylist = savedLists;
}

void tst_DeviceItemModel::backupRowsFollowTheFolder()
{
    QTemporaryDir root;
    // Makes a backup folder holding an empty file with the database's name, so the scan has
    // nothing but folder and file names to go by.
    auto makeBackup = [&](const QString& folder, const char* database) {
        QVERIFY(QDir().mkpath(root.filePath(folder)));
        QFile file(root.filePath(folder) + QLatin1Char('/') + QLatin1String(database));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    makeBackup(QStringLiteral("SMS/one"), "sms.db");
    makeBackup(QStringLiteral("Contacts/two"), "addressbook.db");
    // Folder and feature flag are set before the device is appended, because that starts the scan.
    currentPreferences.backupDirectory = root.path();
    const unsigned char saved = ProductFeatures.isContainIPhones;
    ProductFeatures.isContainIPhones = 1;

    BackupDevice backup;
    DeviceItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy finished(&model, &DeviceItemModel::loadBackupFilesFinished);
    QModelIndex reportedIndex;
    DeviceItem* found = nullptr;
    // The spy counts the scans; this connection keeps the row and index that the latest one
    // reported.
    connect(&model, &DeviceItemModel::loadBackupFilesFinished, this, [&](QModelIndex index, DeviceItem* item) {
        reportedIndex = index;
        found = item;
    });
    model.appendDevice(&backup);
    // The scan finishes after appendDevice has returned. The wait runs the event loop until the
    // signal comes, for ten seconds at the most.
    QVERIFY(finished.wait(10000));
    QStandardItem* row = model.item(0);
    // Two children because the two backups are of different kinds and each kind has its header.
    QCOMPARE(row->rowCount(), 2);

    // A rescan reports the row of the folder asked for.
    const QString wanted = root.filePath(QStringLiteral("Contacts/two"));
    model.reloadBackupItem(row, wanted);
    QVERIFY(finished.wait(10000));
    QVERIFY(found);
    QCOMPARE(qobject_cast<BackupPlaylist*>(found->playlist())->folderPath(), wanted);
    QCOMPARE(reportedIndex, row->index());
    // The lists of the earlier scans went with their rows.
    QCOMPARE(backup.playlists().size(), 2);

    // A backup whose folder still exists is kept.
    const int scans = int(finished.size());
    model.deleteInvalidItem(found->index());
    QCOMPARE(finished.size(), scans);
    QCOMPARE(backup.playlists().size(), 2);

    // One whose folder is gone is dropped, and the rows are built again.
    QVERIFY(QDir(root.filePath(QStringLiteral("SMS/one"))).removeRecursively());
    // Stays -1 when the device has no list of type 24. The id is read from the list because the
    // test does not choose it.
    qint64 smsId = -1;
    for (AbstractPlaylist* list : backup.playlists()) {
        if (list->itemType() == 24)
            smsId = list->id();
    }
    QStandardItem* sms = DeviceItemModel::findPlaylistItem(row, smsId, 24);
    // dynamic_cast passes a null on, so a row that was not found fails the check below instead of
    // being dereferenced.
    auto* smsRow = dynamic_cast<DeviceItem*>(sms);
    QVERIFY(smsRow && smsRow->itemType() == 24);
    model.deleteInvalidItem(smsRow->index());
    QVERIFY(finished.wait(10000));
    QCOMPARE(backup.playlists().size(), 1);
    // Adds up the lists under all headers, so the result does not depend on which headers remain.
    int listRows = 0;
    for (int h = 0; h < row->rowCount(); ++h)
        listRows += row->child(h)->rowCount();
    QCOMPARE(listRows, 1);
    ProductFeatures.isContainIPhones = saved;
    currentPreferences.backupDirectory.clear();
}

QTEST_MAIN(tst_DeviceItemModel)
#include "tst_DeviceItemModel.moc"
