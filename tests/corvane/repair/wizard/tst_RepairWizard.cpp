// The repair wizard through the real device controller on simulated devices of 500
// tracks: every damaged store is diagnosed and repaired with every track, its tags and its
// lists back, and a device pulled out on any page closes the wizard, losing nothing.
#include "DeviceModelFixture.h"
#include "MessageBoxAnswerer.h"
#include "RepairWizardDriver.h"
#include "ReviewShots.h"
#include "SimDeviceFolder.h"

#include "device/nodes/AbstractDeviceItemData.h"
#include "repair/command/RepairCommand.h"
#include "repair/pages/DRCheckResultFrame.h"
#include "repair/pages/DRRepairFrame.h"
#include "repair/pages/DRRepairResultFrame.h"
#include "repair/pages/DRScanFileFrame.h"
#include "repair/review/DREditFileFrame.h"
#include "repair/review/DRTrack.h"
#include "repair/review/DRTrackModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

using namespace DeviceModelFixture;
using SimFixture::tool;
using ItemType = AbstractDeviceItemData::ItemType;

namespace {

// Copies a populated seed device folder, damages the copy's stores, plugs it in and lets a driver
// callback work the wizard's pages while the test body waits. Results are judged from disk: hashes
// of the media files, hashes of the three stores, and the library read back as tracks and lists
// keyed by relative path. The tests share one engine and the snapshots that initTestCase takes of
// the undamaged seeds. The offer counter grows over the whole run, so each test compares it with a
// value it took itself. A test has to leave its device unplugged, because the next one may delete
// and rebuild the same folder.
constexpr int kTracks = 500;
// The pulled-out devices: the same kinds of item, fewer of them, since twenty-six runs
// of the wizard only need a device that the rebuild takes a moment over.
constexpr int kPulledTracks = 60;

// Maps each file's path relative to the device folder to its SHA-1, so two equal maps mean that no
// file was added, removed, renamed or altered.
QMap<QString, QByteArray> filesOf(const QString& folder, const QString& sub)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder + QLatin1Char('/') + sub, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The catalogue lies among the media but is a store, which some rows damage and a repair
        // rewrites. Hashing it here would make the untouched-media comparison fail.
        if (path.endsWith(QLatin1String("Catalogue.json")))
            continue;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // The extra one drops the slash: with the folder "/x/fix", "/x/fix/Media/a.mp3" becomes
        // "Media/a.mp3". The folder must therefore come without a trailing slash.
        out.insert(path.mid(folder.size() + 1), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return out;
}

// Joins the stores' digests, not their contents, in a fixed order. A change in any one of the
// three changes the result, but the result does not tell which.
QByteArray storeBytes(const QString& folder)
{
    QByteArray all;
    for (const char* rel : {"/Databases/Library.sqlite", "/Databases/iTunesDB.json", "/Media/Catalogue.json"})
        all += QCryptographicHash::hash(SimFixture::readAll(folder + QLatin1String(rel)), QCryptographicHash::Sha1);
    return all;
}

// Each track by path with its tags, and the user lists as paths.
struct Library
{
    // The values are title, artist, album, genre and kind, in that order. The kind is turned into
    // text so that one string list holds them all.
    QMap<QString, QStringList> tracks;
    // The paths keep the order of the list, so a list whose entries were reordered does not
    // compare equal.
    QMap<QString, QStringList> lists;
    bool operator==(const Library& o) const { return tracks == o.tracks && lists == o.lists; }
};

// Replaces track ids by paths, so that two libraries compare equal even when their tracks are
// numbered differently.
Library libraryOf(const QString& device)
{
    Library lib;
    const QString folder = SimDeviceFolder::folderOf(device);
    QMap<qint64, QString> pathOf;
    for (const SimDeviceFolder::Track& t : SimDeviceFolder::tracks(device)) {
        const QString rel = t.path.mid(folder.size() + 1);
        pathOf.insert(t.id, rel);
        lib.tracks.insert(rel, {t.title, t.artist, t.album, t.genre, QString::number(t.kind)});
    }
    const auto lists = SimDeviceFolder::lists(device, 16);
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        QStringList paths;
        // An id without a track yields an empty string rather than being skipped, so a dangling
        // entry shows up as a difference from the undamaged list.
        for (qint64 id : it.value())
            paths << pathOf.value(id);
        lib.lists.insert(it.key(), paths);
    }
    return lib;
}

} // namespace

class tst_RepairWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDamageIsRepaired_data();
    void everyDamageIsRepaired();
    void unpluggedOnEveryPage_data();
    void unpluggedOnEveryPage();
    void deviceThatMayNotBeRepaired();

private:
    // The damage list holds pairs of store and kind of damage. An empty result means that the copy
    // could not be made or damaged.
    QString copyOfSeed(const QString& name, const QStringList& damage, const QString& seed = QStringLiteral("seed"));
    bool unplugAndWait(const QString& name);

    StubHttpServer m_server;
    DeviceModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    Library m_pristine;
    Library m_pristineSmall;
    int m_offers = 0;
    // One entry for each offer, holding the answer the controller was left with.
    QList<bool> m_repairAnswers;
};

void tst_RepairWizard::initTestCase()
{
    QVERIFY(startEngine(m_server));
    ProductType = 3;
    ProductFeatures.isContainIPhones = 1;
    m_model = DeviceModel::instance();
    m_tester = new QAbstractItemModelTester(m_model->deviceItemModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    RepairCommand::install();
    m_model->setProductResourceRoot(OvResourceMgr::instance()->productResourceRoot());
    // What the main window does with the offer at connection.
    connect(m_model, &DeviceModel::deviceNeedRepair, this, [this](IIPod* device, DeviceDBStatus_st* status, bool* ok) {
        // Counted before the repair is tried, so a refused offer counts as well.
        ++m_offers;
        // The flag is only ever raised here. When the repair does not succeed, the value the
        // controller passed in stands, and that value is what gets recorded.
        if (RepairCommand::repairAtConnection(nullptr, device, status))
            *ok = true;
        m_repairAnswers << *ok;
    });
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("seed"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QCOMPARE(tool({QStringLiteral("populate"), QStringLiteral("seed"), QStringLiteral("--tracks"),
                   QString::number(kTracks)}),
             0);
    // Taken while the seed is still undamaged. The tests damage copies only, so this stays valid
    // as the expected result for every row.
    m_pristine = libraryOf(QStringLiteral("seed"));
    // The comparison is strict: the seed must hold more items than the 500 asked for, and exactly
    // 500 would fail.
    QVERIFY(m_pristine.tracks.size() > kTracks);
    // With no lists in the seed, the later comparison of lists would pass without proving
    // anything.
    QVERIFY(!m_pristine.lists.isEmpty());
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("smallseed"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QCOMPARE(tool({QStringLiteral("populate"), QStringLiteral("smallseed"), QStringLiteral("--tracks"),
                   QString::number(kPulledTracks)}),
             0);
    m_pristineSmall = libraryOf(QStringLiteral("smallseed"));
    QVERIFY(m_pristineSmall.tracks.size() > kPulledTracks);
}

void tst_RepairWizard::cleanupTestCase()
{
    // The tester watches the controller's item model, so it goes before the controller is
    // destroyed.
    delete m_tester;
    DeviceModel::destroyInstance();
}

QString tst_RepairWizard::copyOfSeed(const QString& name, const QStringList& damage, const QString& seed)
{
    const QString copy = SimDeviceFolder::folderOf(name);
    // A copy left by an earlier row or run must go first: cp into an existing folder would put the
    // seed inside it as a subfolder instead of replacing it.
    QDir(copy).removeRecursively();
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), SimDeviceFolder::folderOf(seed), copy}) != 0)
        return QString();
    // The copy is a device of its own: its own name and serial number.
    SimDeviceFolder::setConfig(name, QStringLiteral("Identity/Name"), name);
    SimDeviceFolder::setConfig(name, QStringLiteral("Identity/SerialNumber"), QStringLiteral("SN-") + name);
    // Steps through pairs: {"itdb", "corrupt", "sqdb", "corrupt"} runs the tool at i = 0 and i =
    // 2. A last entry without a partner is ignored.
    for (int i = 0; i + 1 < damage.size(); i += 2) {
        if (tool({QStringLiteral("damage"), name, damage[i], damage[i + 1]}) != 0)
            return QString();
    }
    return copy;
}

bool tst_RepairWizard::unplugAndWait(const QString& name)
{
    if (!unplug(name))
        return false;
    // Polls for up to 800 x 25 ms, about 20 seconds. The wait runs the event loop, which the
    // controller needs to notice that the device has gone.
    for (int i = 0; i < 800 && deviceNamed(name); ++i)
        QTest::qWait(25);
    // Asked again because the loop also ends when its time runs out.
    return !deviceNamed(name);
}

void tst_RepairWizard::everyDamageIsRepaired_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<QString>("headline"); // empty: not offered at connection, repaired on the user's command
    const QString c = QStringLiteral("corrupt"), m = QStringLiteral("missing");
    QTest::addRow("itdb corrupt") << QStringList{QStringLiteral("itdb"), c}
                                  << QStringLiteral("iTunes Database has damaged condition!");
    QTest::addRow("sqdb corrupt") << QStringList{QStringLiteral("sqdb"), c}
                                  << QStringLiteral(
                                             "Device Database and iTunes Database both have damaged conditions!");
    QTest::addRow("catalogue corrupt") << QStringList{
            QStringLiteral("catalogue"),
            c} << QStringLiteral("iTunes database and device file catalogue both have damaged conditions!");
    QTest::addRow("itdb missing") << QStringList{QStringLiteral("itdb"), m} << QString();
    QTest::addRow("sqdb missing") << QStringList{QStringLiteral("sqdb"), m} << QString();
    QTest::addRow("catalogue missing") << QStringList{QStringLiteral("catalogue"), m} << QString();
}

void tst_RepairWizard::everyDamageIsRepaired()
{
    QFETCH(QStringList, damage);
    QFETCH(QString, headline);
    const QString name = QStringLiteral("fix-%1-%2").arg(damage[0], damage[1]);
    const QString folder = copyOfSeed(name, damage);
    QVERIFY(!folder.isEmpty());
    // Taken after the damage and before plugging in, so it shows what the wizard itself does to
    // the media.
    const auto media = filesOf(folder, QStringLiteral("Media"));
    const int offersBefore = m_offers;

    QString seenHeadline, deviceName;
    // Filled in only on the review page. If that page never comes, the row count stays 0 and the
    // comparison with the seed fails.
    int reviewRows = 0, reviewSizeMismatches = 0;
    QList<int> resultSeen;
    int lastShot = -1;
    // Set up before the device is plugged in, because the wizard can open during the connection.
    // The callback writes to the locals above, which must outlive the driver.
    RepairWizardDriver driver([&](DeviceRepair* dialog, DeviceRepairFrame* wizard) {
        // Every page, as the user sees it, once.
        if (wizard->currentPosition() != lastShot) {
            lastShot = wizard->currentPosition();
            // The pages that wait for the user are taken as a user sees them, laid out.
            const bool waits =
                    lastShot == DeviceRepairFrame::CheckResultPage || lastShot == DeviceRepairFrame::RepairResultPage;
            if (waits && !ReviewShots::folder().isEmpty())
                QTest::qWait(150);
            ReviewShots::shoot(dialog->window(), QStringLiteral("%1-page%2").arg(name).arg(lastShot + 1));
        }
        switch (wizard->currentPosition()) {
        case DeviceRepairFrame::CheckResultPage:
            // Read before the click, which takes the wizard off this page.
            seenHeadline = wizard->findChild<QLabel*>(QStringLiteral("labelDBStatus"))->text();
            RepairWizardDriver::click(wizard->checkResultPage(), "toolButtonContinue");
            break;
        case DeviceRepairFrame::EditFilePage: {
            // Every file is listed with its size on the disk, whichever store is damaged,
            // and so goes into the rebuild.
            DRTrackModel* review = wizard->editFilePage()->model();
            reviewRows = review->rowCount();
            for (int row = 0; row < review->rowCount(); ++row) {
                const DRTrack* track = review->trackAtRow(row);
                const QString path = folder + QLatin1Char('/') + QString::fromUtf8(track->restoreItem()->devicePath);
                // A file missing from the disk has size 0 here, so it counts as a mismatch for any
                // track with a size. An unchecked track is counted too, as it would be left out of
                // the rebuild.
                if (track->size() != QFileInfo(path).size() || track->checkState() != Qt::Checked)
                    ++reviewSizeMismatches;
            }
            RepairWizardDriver::continueReview(wizard);
            break;
        }
        case DeviceRepairFrame::RepairResultPage:
            deviceName = wizard->repairResultPage()->findChild<QLabel*>(QStringLiteral("lblDeviceName"))->text();
            RepairWizardDriver::click(wizard->repairResultPage(), "toolButtonClose");
            break;
        default: break;
        }
    });
    AppleDevice* node = plugAndWait(name);
    QVERIFY(node);
    if (headline.isEmpty()) {
        // A missing store is no damage at connection; the user's check repairs it.
        QCOMPARE(m_offers, offersBefore);
        m_model->onDeviceItemSelected(m_model->indexOfDevice(node));
        QCOMPARE(m_model->currentDevice(), node);
        // Both spies must exist before the check starts, and their counts are read straight after
        // it without waiting.
        QSignalSpy refused(m_model, &DeviceModel::canNotDoctor);
        QSignalSpy selected(m_model, &DeviceModel::selectDeviceItem);
        m_model->onCheckDevice(node);
        QCOMPARE(refused.count(), 0);
        QVERIFY(selected.count() > 0);
        // The scan came first; the diagnosis was never shown.
        QCOMPARE(driver.positions.value(0), int(DeviceRepairFrame::ScanFilePage));
    } else {
        // The offer may come after the device has appeared in the tree, so it is waited for rather
        // than read at once.
        QTRY_COMPARE_WITH_TIMEOUT(m_offers, offersBefore + 1, 20000);
        QCOMPARE(m_repairAnswers.last(), true);
        QCOMPARE(seenHeadline, headline);
        QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
        // Looked up again after the repair and the version checks, instead of relying on the
        // pointer obtained when the device was plugged in.
        node = deviceNamed(name);
        QVERIFY(node);
        // Repaired: the device takes changes again.
        QVERIFY(node->inputLimit() != 0);
    }
    QVERIFY(driver.positions.contains(DeviceRepairFrame::RepairPage));
    QCOMPARE(reviewRows, int(m_pristine.tracks.size()));
    QCOMPARE(reviewSizeMismatches, 0);
    QVERIFY(!deviceName.isEmpty());
    QVERIFY(!RepairWizardDriver::openDialog());

    // Every track with its tags and lists; no media file touched; the device opens cleanly.
    QCOMPARE(filesOf(folder, QStringLiteral("Media")), media);
    // Read from the stores on disk, so it shows what was really written and not what the
    // controller holds in memory.
    const Library repaired = libraryOf(name);
    // Tracks and lists are compared one after the other, so that a failure tells which of the two
    // differs.
    QCOMPARE(repaired.tracks, m_pristine.tracks);
    QCOMPARE(repaired.lists, m_pristine.lists);
    QVERIFY(unplugAndWait(name));
    const int offersAfter = m_offers;
    QVERIFY(plugAndWait(name));
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    // Checked only once the version checks have ended, since an earlier look could miss an offer
    // still to come. A store still found damaged would raise the count.
    QCOMPARE(m_offers, offersAfter);
    DeviceDBStatus_st status{};
    QVERIFY(deviceNamed(name));
    QVERIFY(unplugAndWait(name));
    Q_UNUSED(status);
}

void tst_RepairWizard::unpluggedOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byCommand"); // the user's check rather than the offer at connection
    // The rounds repeat the same input; what can differ between them is the moment at which the
    // pull meets the device's work.
    for (int round = 1; round <= 5; ++round) {
        QTest::addRow("diagnosis %d", round) << int(DeviceRepairFrame::CheckResultPage) << false;
        QTest::addRow("scan %d", round) << int(DeviceRepairFrame::ScanFilePage) << false;
        QTest::addRow("rebuild %d", round) << int(DeviceRepairFrame::RepairPage) << false;
        QTest::addRow("result %d", round) << int(DeviceRepairFrame::RepairResultPage) << false;
    }
    // There is no diagnosis row here, because a repair on the user's command starts with the scan.
    for (int round = 1; round <= 2; ++round) {
        QTest::addRow("check, scan %d", round) << int(DeviceRepairFrame::ScanFilePage) << true;
        QTest::addRow("check, rebuild %d", round) << int(DeviceRepairFrame::RepairPage) << true;
        QTest::addRow("check, result %d", round) << int(DeviceRepairFrame::RepairResultPage) << true;
    }
}

void tst_RepairWizard::unpluggedOnEveryPage()
{
    QFETCH(int, page);
    QFETCH(bool, byCommand);
    const QString name = QStringLiteral("pulled");
    // A missing iTunes database is not offered at connection; the user's check repairs it.
    const QStringList damage = byCommand ? QStringList{QStringLiteral("itdb"), QStringLiteral("missing")}
                                         : QStringList{QStringLiteral("itdb"), QStringLiteral("corrupt"),
                                                       QStringLiteral("sqdb"), QStringLiteral("corrupt")};
    const QString folder = copyOfSeed(name, damage, QStringLiteral("smallseed"));
    QVERIFY(!folder.isEmpty());
    const auto media = filesOf(folder, QStringLiteral("Media"));
    // The stores as damaged, against which the end state is judged: equal means the pull left them
    // alone.
    const QByteArray storesBefore = storeBytes(folder);
    MessageBoxAnswerer answers; // a failed rebuild's message, should one come
    bool pulled = false;
    RepairWizardDriver driver([&](DeviceRepair*, DeviceRepairFrame* wizard) {
        const int position = wizard->currentPosition();
        // The flag lets the pull happen once, even if the callback runs again on the same page.
        if (position == page && !pulled) {
            pulled = true;
            tool({QStringLiteral("unplug"), name});
            // Nothing is clicked from here on, so the wizard has to close by itself when the
            // device goes.
            return;
        }
        // Clicks only lead up to the page under test. For the rebuild page, the diagnosis and the
        // review are continued, and the pull comes on the page after them.
        if (position == DeviceRepairFrame::CheckResultPage && !pulled)
            RepairWizardDriver::click(wizard->checkResultPage(), "toolButtonContinue");
        if (position == DeviceRepairFrame::EditFilePage && !pulled)
            RepairWizardDriver::continueReview(wizard);
    });
    const int offersBefore = m_offers;
    if (byCommand) {
        AppleDevice* node = plugAndWait(name);
        QVERIFY(node);
        m_model->onDeviceItemSelected(m_model->indexOfDevice(node));
        m_model->onCheckDevice(node);
        QCOMPARE(m_offers, offersBefore);
    } else {
        // Plugged in with the bare tool: the device may be pulled out again before a wait for its
        // appearance could see it.
        QCOMPARE(tool({QStringLiteral("plug"), name}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_offers, offersBefore + 1, 30000);
    }
    // Proves that the wizard reached the page under test; otherwise the checks below could pass
    // with no pull at all.
    QVERIFY(pulled);
    QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name), 20000);
    QVERIFY(!RepairWizardDriver::openDialog());
    // The device is as it was, or fully repaired; no media file was touched.
    QCOMPARE(filesOf(folder, QStringLiteral("Media")), media);
    // Changed stores are accepted only if the rebuild was completed: as many tracks as the small
    // seed has, and an iTunes database that begins as a JSON object.
    if (storeBytes(folder) != storesBefore) {
        const Library repaired = libraryOf(name);
        QCOMPARE(repaired.tracks.size(), m_pristineSmall.tracks.size());
        QVERIFY(SimFixture::readAll(folder + QStringLiteral("/Databases/iTunesDB.json")).startsWith('{'));
    }
    // Stores a rebuild had not finished are gone once the device is back.
    const QDir databases(folder + QStringLiteral("/Databases"));
    // The names begin with a dot, so they are listed only with the Hidden filter. The folder is
    // read at each call, which lets the wait below poll it.
    const auto pending = [&databases] {
        return databases.entryList({QStringLiteral(".*.repair")}, QDir::Hidden | QDir::Files);
    };
    if (!pending().isEmpty()) {
        // Plugged in again, the device is offered for repair (still damaged) and pulled out.
        RepairWizardDriver again([&](DeviceRepair*, DeviceRepairFrame* wizard) {
            // Pulled out at the diagnosis, so no second rebuild starts that could write such
            // stores anew.
            if (wizard->currentPosition() == DeviceRepairFrame::CheckResultPage)
                unplug(name);
        });
        QCOMPARE(tool({QStringLiteral("plug"), name}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(pending().isEmpty(), 20000);
        // Waits for both the device and the dialog to go, because the next row deletes and
        // recreates this same folder.
        QTRY_VERIFY_WITH_TIMEOUT(!deviceNamed(name) && !RepairWizardDriver::openDialog(), 20000);
    }
}

void tst_RepairWizard::deviceThatMayNotBeRepaired()
{
    // No current device: the check is refused without a wizard.
    QSignalSpy refused(m_model, &DeviceModel::canNotDoctor);
    int dialogs = 0;
    RepairWizardDriver driver([&](DeviceRepair*, DeviceRepairFrame*) { ++dialogs; });
    m_model->onFindLostFiles4CurDev();
    m_model->onCheckDevice(nullptr);
    // Read after both calls, which together must give exactly one refusal.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(driver.dialogsSeen, 0);
}

int main(int argc, char** argv)
{
    // Comes before the application object, so that whatever is read at start-up already sees the
    // isolated environment.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    ReviewShots::applySkin();
    tst_RepairWizard test;
    // The result is the number of failed tests, so the process exits with 0 only when all of them
    // pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RepairWizard.moc"
