// The device tree's rows over the real device controller and simulated devices: what
// each product feature and product type builds under an iPhone and a classic iPod, the
// Show Contents choice hiding rows in the tree pane (the iPhone's contacts listed once),
// the backup rows of the backup folder and the row selected after a deletion.

#include "DeviceTreeTestSupport.h"
#include "ReviewShots.h"

#include "device/nodes/BackupPlaylist.h"
#include "shell/tree/DeviceTreeForm.h"
#include "shell/tree/DeviceTreeWidget.h"

#include <OvResourceMgr.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace DeviceTreeTest;

namespace {

// Both names double as lookup keys: phone() and classic() find their devices by them, so they must
// stay different from each other.
const QString phoneName = QStringLiteral("Anna's iPhone");
const QString classicName = QStringLiteral("Classic 160");

using Flag = unsigned char ProductFeatureBlock::*;

// The rows the pane shows under a row (hidden rows left out), as "type type ...", depth-first.
QStringList shownTypes(const DeviceTreeWidget* view, QStandardItem* row)
{
    // The result leaves out the row passed in, so a caller who wants the header in the list has to
    // put it in front. A hidden row is skipped together with everything below it, even if a child
    // is not hidden itself. A null row gives an empty list, and a child that is no DeviceItem
    // counts as -1.
    QStringList types;
    for (int child = 0; row && child < row->rowCount(); ++child) {
        if (view->isRowHidden(child, row->index()))
            continue;
        auto* item = dynamic_cast<DeviceItem*>(row->child(child));
        types.append(QString::number(item ? item->itemType() : -1));
        types.append(shownTypes(view, row->child(child)));
    }
    return types;
}

} // namespace

// The test functions share one engine, one model and one pane, and Qt Test runs them in the order
// declared here. Flags and rows are set up anew by init before each data row, but files on disk
// stay: the folders written by backupRows are still there when neighbourAfterDeletion starts,
// which therefore clears them itself.
class tst_DeviceTreeOnDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void subTree_data();
    void subTree();
    void hiddenByPreference_data();
    void hiddenByPreference();
    void contactsShownOnce_data();
    void contactsShownOnce();
    void backupRows();
    void neighbourAfterDeletion_data();
    void neighbourAfterDeletion();
    void refusedDeletionKeepsTheTree();
    void newListFoundAfterTheRebuild();

private:
    // Looked up each time: the controller may have read a device anew meanwhile.
    static AppleDevice* phone() { return deviceNamed(phoneName); }
    static AppleDevice* classic() { return deviceNamed(classicName); }
    // Only "phone" picks the iPhone; another text gives the classic.
    static AppleDevice* deviceOf(const QString& which) { return which == QLatin1String("phone") ? phone() : classic(); }
    void rebuildAll();

    // Declared first and so destroyed last, after the pane, the tester and the temporary folder.
    StubHttpServer m_server;
    // Removed with its contents when the test object goes; the backup folder lies inside it.
    QTemporaryDir m_files;
    QString m_backupRoot;
    // Watches the tree's model through the whole run and checks its consistency as rows come and
    // go, so a faulty rebuild fails the test function in which it happens.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<DeviceTreeForm> m_pane;
};

void tst_DeviceTreeOnDevices::initTestCase()
{
    // Set before the engine starts, so the first rows are already built with these settings.
    showEverything();
    QVERIFY(m_files.isValid());
    m_backupRoot = m_files.filePath(QStringLiteral("backup"));
    QVERIFY(startEngine(m_server, m_backupRoot));
    DeviceModel::instance()->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    ReviewShots::applySkin();
    m_tester = std::make_unique<QAbstractItemModelTester>(tree());
    // The pane is shown and exposed before a device exists, so it follows the rows being added,
    // and a real laid-out window is there for the picture taken in backupRows.
    m_pane = std::make_unique<DeviceTreeForm>();
    m_pane->resize(287, 760);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));

    // Both devices are made before either is plugged in; the name given here is the one that
    // deviceNamed later looks for.
    QVERIFY(makeDevice(QStringLiteral("phone"), QStringLiteral("iphone"), phoneName, 2));
    QVERIFY(makeDevice(QStringLiteral("classic"), QStringLiteral("classic"), classicName, 2));
    QVERIFY(plug(QStringLiteral("phone"), phoneName));
    QVERIFY(plug(QStringLiteral("classic"), classicName));
    // A second device makes the library list the first one again.
    QTRY_VERIFY_WITH_TIMEOUT(phone() && classic() && DeviceModel::instance()->runningVersionChecks().isEmpty(), 20000);
}

void tst_DeviceTreeOnDevices::init()
{
    // Puts back what the previous data row changed. Tests write straight into the global
    // ProductFeatures and currentPreferences, so without this a byte cleared for one row would
    // still be off in the next.
    showEverything();
    // A failed check here makes Qt Test skip the test function, so the rebuild and the tests never
    // work with a null device.
    QVERIFY(phone());
    QVERIFY(classic());
    rebuildAll();
}

void tst_DeviceTreeOnDevices::cleanupTestCase()
{
    // The pane and the tester both hold on to the tree's model, so they go before the device model
    // is torn down.
    m_pane.reset();
    m_tester.reset();
    DeviceModel::destroyInstance();
}

void tst_DeviceTreeOnDevices::rebuildAll()
{
    // Row pointers fetched before this call must not be used after it: the rows are built anew.
    // The tests therefore look rows up again after a refresh.
    tree()->refreshDeviceItem(phone());
    tree()->refreshDeviceItem(classic());
}

void tst_DeviceTreeOnDevices::subTree_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("productType");
    // Pointers to members name the flags without touching the global block while the table is
    // built; subTree clears them later through the same pointers.
    QTest::addColumn<QList<Flag>>("switchedOff");
    // Header type, colon, then the types of its rows in order, with " | " between headers. "10: 11
    // 12" is header 10 with the rows 11 and 12.
    QTest::addColumn<QString>("shape");

    // Headers 1 CATEGORIES, 10 PLAYLISTS, 13 PHOTOS, 16 RECORDINGS, 19 IPHONES; the kinds
    // in the order of the category table, whatever order the device lists them in.
    const QString phoneMedia = QStringLiteral("1: 2 4 6 8 3 5 9 7");
    const QString phoneLists = QStringLiteral("10: 11 12");
    // The phone keeps its camera roll as the second kind, which products 3 and 9 show.
    const QString phonePhotos = QStringLiteral("13: 37 15");
    const QString phoneRecordings = QStringLiteral("16: 18 17");
    const QString phoneData = QStringLiteral("19: 20 21 38 22");
    // The casts and the spelled-out empty list are needed because Qt Test insists that a value has
    // exactly the type of its column.
    QTest::addRow("iPhone, every kind")
            << "phone" << int(ProductTypes::CameraRoll) << QList<Flag>{}
            << QStringList{phoneMedia, phoneLists, phonePhotos, phoneRecordings, phoneData}.join(QStringLiteral(" | "));
    // Compared with the full list "2 4 6 8 3 5 9 7" only the 4 drops out; the order of the others
    // does not move.
    QTest::addRow("iPhone, music switched off: no music row")
            << "phone" << int(ProductTypes::CameraRoll) << QList<Flag>{&ProductFeatureBlock::isContainMusic}
            << QStringList{QStringLiteral("1: 2 6 8 3 5 9 7"), phoneLists, phonePhotos, phoneRecordings, phoneData}
                       .join(QStringLiteral(" | "));
    // The four flags stand for the rows 20, 21, 38 and 22. A header is built only for rows it can
    // hold, so with these gone the 19 goes too.
    QTest::addRow("iPhone, no phone data: no IPHONES header")
            << "phone" << int(ProductTypes::CameraRoll)
            << QList<Flag>{&ProductFeatureBlock::isContainSMS, &ProductFeatureBlock::isContainContacts,
                           &ProductFeatureBlock::isContainContacts2, &ProductFeatureBlock::isContainCalllist}
            << QStringList{phoneMedia, phoneLists, phonePhotos, phoneRecordings}.join(QStringLiteral(" | "));
    // Six kinds are switched off and only music, type 4, is left. The all-tracks row 2 disappears
    // although its own flag is still on, since it would merely repeat the one remaining list.
    QTest::addRow("iPhone, one media kind left: no all-tracks row")
            << "phone" << int(ProductTypes::CameraRoll)
            << QList<Flag>{&ProductFeatureBlock::isContainMovies,    &ProductFeatureBlock::isContainTVShows,
                           &ProductFeatureBlock::isContainPodcats,   &ProductFeatureBlock::isContainiTunesU,
                           &ProductFeatureBlock::isContainRingtones, &ProductFeatureBlock::isContainBooks}
            << QStringList{QStringLiteral("1: 4"), phoneLists, phonePhotos, phoneRecordings, phoneData}.join(
                       QStringLiteral(" | "));
    // The product type moves the whole 19 group to the front without changing the order inside it.
    // It also drops the 37 from the photos, as product 2 does not show the second camera roll.
    QTest::addRow("iPhone, product 2: IPHONES first, table order")
            << "phone" << int(ProductTypes::PhoneData) << QList<Flag>{}
            << QStringList{phoneData, phoneMedia, phoneLists, QStringLiteral("13: 15"), phoneRecordings}.join(
                       QStringLiteral(" | "));
    // Here the order inside the group changes as well: 20 21 38 22 becomes 38 21 20 22, with
    // messages behind both contacts kinds.
    QTest::addRow("iPhone, product 8: IPHONES first, contacts first")
            << "phone" << int(ProductTypes::PhoneDataContactsFirst) << QList<Flag>{}
            << QStringList{QStringLiteral("19: 38 21 20 22"), phoneMedia, phoneLists, QStringLiteral("13: 15"),
                           phoneRecordings}
                       .join(QStringLiteral(" | "));
    // No feature flag is cleared; the product type alone removes the 37, and the 19 group keeps
    // its place at the end.
    QTest::addRow("iPhone, camera roll of the second kind off by product")
            << "phone" << int(ProductTypes::Basic) << QList<Flag>{}
            << QStringList{phoneMedia, phoneLists, QStringLiteral("13: 15"), phoneRecordings, phoneData}.join(
                       QStringLiteral(" | "));

    // The classic has no ringtones; its photo library and one album are both photo lists.
    const QString classicMedia = QStringLiteral("1: 2 4 6 8 3 5 7");
    const QString classicLists = QStringLiteral("10: 11 12");
    // Type 15 appears twice because two separate lists share that type; rows are not merged by
    // type. The 9 is missing from the media because this device has no ringtones.
    QTest::addRow("classic, every kind") << "classic" << int(ProductTypes::CameraRoll) << QList<Flag>{}
                                         << QStringList{classicMedia, classicLists, QStringLiteral("13: 15 15")}.join(
                                                    QStringLiteral(" | "));
    // One flag governs both photo lists, so clearing it empties the group and takes the header
    // along.
    QTest::addRow("classic, no photo albums: no PHOTOS header")
            << "classic" << int(ProductTypes::CameraRoll) << QList<Flag>{&ProductFeatureBlock::isContainPictures}
            << QStringList{classicMedia, classicLists}.join(QStringLiteral(" | "));
    // The reverse of the single-kind case: the all-tracks flag removes only row 2 and leaves the
    // separate kinds alone.
    QTest::addRow("classic, all tracks off: every kind kept")
            << "classic" << int(ProductTypes::CameraRoll) << QList<Flag>{&ProductFeatureBlock::isContainAllmedia}
            << QStringList{QStringLiteral("1: 4 6 8 3 5 7"), classicLists, QStringLiteral("13: 15 15")}.join(
                       QStringLiteral(" | "));
}

void tst_DeviceTreeOnDevices::subTree()
{
    QFETCH(QString, device);
    QFETCH(int, productType);
    QFETCH(QList<Flag>, switchedOff);
    QFETCH(QString, shape);
    // The order matters: this call would switch the flags on again if it came after the loop, and
    // the refresh has to follow both because the features are read while the rows are built.
    showEverything(productType);
    for (Flag flag : switchedOff)
        ProductFeatures.*flag = 0;
    // Attached before the refresh, so a signal sent during the call is counted.
    QSignalSpy visible(tree(), &DeviceItemModel::updateDeviceItemVisible);
    tree()->refreshDeviceItem(deviceOf(device));
    QVERIFY(visible.count() >= 1);
    // The namespace is written out because the fetched column named shape hides the function of
    // the same name.
    QCOMPARE(DeviceTreeTest::shape(deviceRow(deviceOf(device))), shape);
}

void tst_DeviceTreeOnDevices::hiddenByPreference_data()
{
    QTest::addColumn<int>("type");
    // Index of the Show Contents byte to clear; -1 clears none.
    QTest::addColumn<int>("switchedOff");
    // Whether the product shows the newer contacts kind. This decides about the older kind even
    // when the preference bytes are all on.
    QTest::addColumn<bool>("contacts2");
    QTest::addColumn<bool>("hidden");

    // The Show Contents byte read for each kind: type - 1, except 12 for the photo kinds
    // 13 and 37, 20 for both contacts kinds and 21 for the call list.
    QTest::addRow("music by byte 3") << int(ItemType::Music) << 3 << false << true;
    // The counter-case to the row above: music has type 4 and reads byte 3, so clearing byte 4
    // must leave it visible.
    QTest::addRow("music, another byte off") << int(ItemType::Music) << 4 << false << false;
    QTest::addRow("books by byte 6") << int(ItemType::Books) << 6 << false << true;
    QTest::addRow("PHOTOS header by byte 12") << int(ItemType::PhotosHeader) << 12 << false << true;
    // The general rule would give 37 - 1 = 36; this kind shares byte 12 with the PHOTOS header
    // instead.
    QTest::addRow("camera roll 2 by byte 12") << int(ItemType::CameraRollPhotos) << 12 << false << true;
    QTest::addRow("camera shots by byte 16") << int(ItemType::CameraShots) << 16 << false << true;
    QTest::addRow("voice recordings by byte 17") << int(ItemType::VoiceRecordings) << 17 << false << true;
    QTest::addRow("messages by byte 19") << int(ItemType::Messages) << 19 << false << true;
    // Type 38 does not follow the general rule either: it reads byte 20, the same one as the older
    // contacts kind.
    QTest::addRow("contacts 2 by byte 20") << int(ItemType::ContactEntries) << 20 << false << true;
    QTest::addRow("contacts 2 shown beside contacts 2") << int(ItemType::ContactEntries) << -1 << true << false;
    QTest::addRow("contacts by byte 20") << int(ItemType::Contacts) << 20 << false << true;
    QTest::addRow("contacts shown without contacts 2") << int(ItemType::Contacts) << -1 << false << false;
    // Nothing is switched off here. The row is hidden only because the newer kind takes its place,
    // which keeps the contacts from being listed twice.
    QTest::addRow("contacts always hidden with contacts 2") << int(ItemType::Contacts) << -1 << true << true;
    QTest::addRow("call list by byte 21") << int(ItemType::CallList) << 21 << false << true;
    QTest::addRow("call list, byte 20 off") << int(ItemType::CallList) << 20 << false << false;
    // Clearing byte 0 must not hide a device, as its whole subtree would vanish with it.
    QTest::addRow("device row never") << int(ItemType::ConnectedDevice) << 0 << false << false;
}

void tst_DeviceTreeOnDevices::hiddenByPreference()
{
    QFETCH(int, type);
    QFETCH(int, switchedOff);
    QFETCH(bool, contacts2);
    QFETCH(bool, hidden);
    // Changed after init has built the rows and without another rebuild, so both contacts rows
    // still exist and can be found below.
    ProductFeatures.isContainContacts2 = contacts2 ? 1 : 0;
    // The guard keeps -1 from being used as an index.
    if (switchedOff >= 0)
        currentPreferences.inputContent[switchedOff] = 0;
    // The rows are built with both contacts kinds on; the choice is read when asked.
    auto* row = dynamic_cast<DeviceItem*>(rowOfType(phone(), type));
    QVERIFY(row);
    QCOMPARE(row->isHiddenByPreference(), hidden);

    // The pane hides it when told to show the nodes again; top-level rows never.
    m_pane->onUpdateNodeDisplay();
    // A top-level QStandardItem has no parent item, so the view is asked with an invalid index for
    // it.
    if (row->parent())
        QCOMPARE(m_pane->treeView()->isRowHidden(row->row(), row->parent()->index()), hidden);
    else
        QVERIFY(!m_pane->treeView()->isRowHidden(row->row(), QModelIndex()));
}

void tst_DeviceTreeOnDevices::contactsShownOnce_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<QStringList>("shown");
    // The built order 20 21 38 22 loses the 21, the older contacts kind. For product 8, 38 21 20
    // 22 becomes 38 20 22 in the same way.
    QTest::addRow("product 3") << int(ProductTypes::CameraRoll) << QStringList{"19", "20", "38", "22"};
    QTest::addRow("product 8, contacts first")
            << int(ProductTypes::PhoneDataContactsFirst) << QStringList{"19", "38", "20", "22"};
}

// The iPhone lists its contacts in both kinds; where the product shows the newer kind
// the tree shows one "Contacts" row, also after the device's rows were built again.
void tst_DeviceTreeOnDevices::contactsShownOnce()
{
    QFETCH(int, productType);
    QFETCH(QStringList, shown);
    showEverything(productType);
    // The second pass rebuilds rows that the pane has already hidden once. The view keeps hiding
    // per row, so the new rows must be hidden afresh or the older contacts row would come back.
    for (int pass = 0; pass < 2; ++pass) {
        tree()->refreshDeviceItem(phone());
        // Fetched inside the loop because the refresh has just replaced the rows.
        QStandardItem* header = rowOfType(phone(), ItemType::IPhonesHeader);
        QVERIFY(header);
        QCOMPARE(QStringList{QStringLiteral("19")} + shownTypes(m_pane->treeView(), header), shown);
        // Counted by the visible text as well, since two rows of different types could still read
        // the same to the user.
        int contactsRows = 0;
        for (int row = 0; row < header->rowCount(); ++row) {
            if (!m_pane->treeView()->isRowHidden(row, header->index())
                && header->child(row)->text() == QLatin1String("Contacts"))
                ++contactsRows;
        }
        QCOMPARE(contactsRows, 1);
    }
}

void tst_DeviceTreeOnDevices::backupRows()
{
    BackupDevice* backup = DeviceModel::instance()->backupDevice();
    QVERIFY(backup);
    // The true flag makes a folder that ends up under header 29, false one under header 30. This
    // path is kept because the reload below asks for it.
    const QString older = makeBackupFolder(m_backupRoot, true, QStringLiteral("2024-01-05 10-00-00"));
    QVERIFY(!older.isEmpty());
    QVERIFY(!makeBackupFolder(m_backupRoot, true, QStringLiteral("2024-02-07 11-30-00")).isEmpty());
    QVERIFY(!makeBackupFolder(m_backupRoot, false, QStringLiteral("2024-03-09 08-15-00")).isEmpty());
    // A folder without its database is no backup.
    QVERIFY(QDir().mkpath(m_backupRoot + QStringLiteral("/SMS/not a backup")));

    QStandardItem* backupRow = deviceRow(backup);
    QVERIFY(backupRow);
    // The signal may come before the reload call returns or later from the event loop. The spy is
    // therefore attached first, and the count is checked before waiting: wait looks only for a new
    // signal and would time out on one already received.
    QSignalSpy finished(tree(), &DeviceItemModel::loadBackupFilesFinished);
    tree()->reloadBackupItem(backupRow, older);
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    // The headers join the row behind their folders.
    QTRY_COMPARE(DeviceTreeTest::shape(backupRow), QStringLiteral("29: 24 24 | 30: 25"));

    // The pane opens the Backup row and shows the folder that was asked for.
    auto* found = finished.first().at(1).value<DeviceItem*>();
    QVERIFY(found);
    QCOMPARE(qobject_cast<BackupPlaylist*>(found->playlist())->folderPath(), older);
    QVERIFY(m_pane->treeView()->isExpanded(backupRow->index()));
    // The selection must agree in three places: the row reported by the signal, the current row of
    // the view and the current playlist of the device model.
    QCOMPARE(m_pane->treeView()->currentIndex(), found->index());
    QCOMPARE(DeviceModel::instance()->currentPlaylist(), found->playlist());

    // Two devices above the backups, each with its cell.
    ReviewShots::shoot(m_pane.get(), QStringLiteral("tree-two-devices-and-backups"));
}

void tst_DeviceTreeOnDevices::neighbourAfterDeletion_data()
{
    QTest::addColumn<int>("backups");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("selected"); // row under the header after the deletion; -1: the Backup row
    QTest::addRow("first of three: the one below") << 3 << 0 << 0;
    // Row 1 goes and the selection moves up to row 0. Only when the first row is deleted does the
    // one below move into its place and get selected.
    QTest::addRow("middle of three: the one above") << 3 << 1 << 0;
    QTest::addRow("last of three: the one above") << 3 << 2 << 1;
    QTest::addRow("the only one: the Backup row") << 1 << 0 << -1;
}

void tst_DeviceTreeOnDevices::neighbourAfterDeletion()
{
    QFETCH(int, backups);
    QFETCH(int, deleted);
    QFETCH(int, selected);
    // Clears the backups of earlier rows and tests, so the header holds exactly the number made
    // here.
    QDir(m_backupRoot).removeRecursively();
    QStringList folders;
    // The month rises with i, giving 2024-01-01, 2024-02-01 and so on, so row i under the header
    // matches folders.at(i).
    for (int i = 0; i < backups; ++i)
        folders.append(makeBackupFolder(m_backupRoot, true, QStringLiteral("2024-0%1-01 09-00-00").arg(i + 1)));
    BackupDevice* backup = DeviceModel::instance()->backupDevice();
    QStandardItem* backupRow = deviceRow(backup);
    QSignalSpy finished(tree(), &DeviceItemModel::loadBackupFilesFinished);
    tree()->reloadBackupItem(backupRow, QString());
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QStandardItem* header = rowOfType(backup, ItemType::SmsHeader);
    // The rows may join the header after the finished signal, so the count is polled.
    QTRY_VERIFY(header && header->rowCount() == backups);

    auto* victim = dynamic_cast<DeviceItem*>(header->child(deleted));
    QVERIFY(victim);
    // The list still contains the deleted folder while the row numbers no longer do, so rows at or
    // below the gap are shifted by one. Deleting 0 and selecting 0 expects folders.at(1); deleting
    // 2 and selecting 1 expects folders.at(1) too, as that row lies above the gap.
    const QString expected = selected < 0 ? QString() : folders.at(selected < deleted ? selected : selected + 1);
    // Filled by the deletion with the row to select next.
    QStandardItem* select = nullptr;
    // With the wait the rescan has ended when the deletion returns.
    QVERIFY(tree()->deletePlaylistItem(victim->playlist(), 1, &select, true));
    // The deletion reaches the disk and does not just take the row out of the tree.
    QVERIFY(!QFileInfo::exists(folders.at(deleted)));
    QVERIFY(select);
    if (selected < 0) {
        QCOMPARE(select, deviceRow(backup));
    } else {
        auto* row = dynamic_cast<DeviceItem*>(select);
        QVERIFY(row && row->playlist());
        QCOMPARE(qobject_cast<BackupPlaylist*>(row->playlist())->folderPath(), expected);
        // The header is looked up again, because the rescan may have replaced the one fetched
        // before the deletion.
        QCOMPARE(select->parent(), rowOfType(backup, ItemType::SmsHeader));
        QCOMPARE(select->row(), selected);
    }
}

void tst_DeviceTreeOnDevices::refusedDeletionKeepsTheTree()
{
    QStandardItem* music = rowOfType(phone(), ItemType::Music);
    QVERIFY(music);
    const QString before = DeviceTreeTest::shape(deviceRow(phone()));
    // Starts out non-null on purpose: the null check after the call then proves that a refused
    // deletion clears it.
    QStandardItem* select = music;
    // The device keeps its media kinds: nothing is deleted, nothing rebuilt.
    QVERIFY(!tree()->deletePlaylistItem(dynamic_cast<DeviceItem*>(music)->playlist(), 1, &select, false));
    QVERIFY(!select);
    // The same pointer as before shows that the row was kept, which an equal shape alone would not
    // tell.
    QCOMPARE(rowOfType(phone(), ItemType::Music), music);
    QCOMPARE(DeviceTreeTest::shape(deviceRow(phone())), before);
    // The calls that return an id report a refusal as -1. Creating a list of a media kind is
    // refused like deleting one.
    QCOMPARE(tree()->deletePlaylist(dynamic_cast<DeviceItem*>(music)->playlist(), 0), qint64(-1));
    QCOMPARE(tree()->createPlaylist(phone(), ItemType::Music), qint64(-1));
}

void tst_DeviceTreeOnDevices::newListFoundAfterTheRebuild()
{
    const qint64 id = tree()->createPlaylist(classic(), ItemType::UserPlaylist);
    QVERIFY(id > 0);
    // The rebuild discards the old rows, so the new list is found by its id and type and not by a
    // row pointer.
    QStandardItem* row = tree()->reloadDeviceItem(classic(), id, ItemType::UserPlaylist);
    auto* item = dynamic_cast<DeviceItem*>(row);
    QVERIFY(item && item->playlist());
    QCOMPARE(item->playlist()->id(), id);
    // The parent is checked too: the list must stand under the PLAYLISTS header and not directly
    // under the device.
    QCOMPARE(item->parent()->data(DeviceItem::ItemTypeRole).toInt(), int(ItemType::PlaylistsHeader));
    // A list that is not there: the device's row.
    QCOMPARE(tree()->reloadDeviceItem(classic(), id + 1000, ItemType::UserPlaylist), deviceRow(classic()));
    // Without a device there is no row to fall back on, so the result is null.
    QCOMPARE(tree()->reloadDeviceItem(nullptr, id, ItemType::UserPlaylist), nullptr);
}

int main(int argc, char** argv)
{
    // Comes before the application object, so the isolated environment is in place before Qt or
    // the engine starts up.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    // Created after the application and so destroyed before it, which the pane needs: a widget
    // must not outlive its QApplication.
    tst_DeviceTreeOnDevices test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_DeviceTreeOnDevices.moc"
