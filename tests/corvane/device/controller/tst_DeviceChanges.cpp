// Devices that change under the user's feet, on simulated devices through the real
// controller: a re-read and a rebuilt list set while rows show them, a device pulled
// out while its repair is offered, while a title or a list is renamed and while its
// trust or passcode prompt waits, two untrusted devices at once, and device texts
// longer than the first reading buffer. Run under the sanitizer build, the memory
// faults among these stop the test with a report.

#include "DeviceModelFixture.h"
#include "DeviceTestEnvironment.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/online/DRVersionChecker.h"
#include "device/prompts/PMessageDlg.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/threads/UpdateID3Thread.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using DeviceModelFixture::deviceNamed;
using SimFixture::tool;

QList<PMessageDlg*> openPrompts()
{
    QList<PMessageDlg*> prompts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* prompt = top->findChild<PMessageDlg*>())
            prompts << prompt;
    }
    return prompts;
}

// Every row under a device row, depth first.
void collectRows(QStandardItem* root, QList<DeviceItem*>& rows)
{
    for (int row = 0; row < root->rowCount(); ++row) {
        auto* item = dynamic_cast<DeviceItem*>(root->child(row));
        if (!item)
            continue;
        rows << item;
        collectRows(item, rows);
    }
}

// The first list row under the device row (a category, a playlist).
QModelIndex firstListRow(DeviceModel* model, AppleDevice* device)
{
    QList<DeviceItem*> rows;
    collectRows(model->deviceItemModel()->itemFromIndex(model->indexOfDevice(device)), rows);
    for (DeviceItem* row : std::as_const(rows)) {
        if (row->playlist())
            return row->index();
    }
    return {};
}

} // namespace

class tst_DeviceChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsRebuiltUnderTheRows_data();
    void listsRebuiltUnderTheRows();
    void unplugWhileRepairIsOffered();
    void unplugWhileRenaming_data();
    void unplugWhileRenaming();
    void unplugWhilePromptWaits_data();
    void unplugWhilePromptWaits();
    void oneOkAnswersOneDevice();
    void longTextsAreReadWhole();

private:
    bool create(const QString& name, const QString& preset, const QStringList& options = {});
    // Plugs the device folder in and waits until a node shown as shownName (the
    // folder's name when empty) is there.
    bool plugAndWait(const QString& name, const QString& shownName = QString());
    bool unplugAndWait(const QString& name);
    bool addTrack(const QString& device, const QString& title, const QStringList& options = {});
    // Answers the open prompts from inside their own event loops.
    // Clicks OK on an open prompt other than seen, whose OK is still enabled; true
    // when it did.
    bool clickOkWhenShown(QPointer<PMessageDlg>* seen);

    StubHttpServer m_server;
    QTemporaryDir m_media;
    DeviceModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    int m_added = 0;
    int m_failed = 0;
    int m_deleting = 0;
    QList<QStandardItem*> m_selected;
    QStringList m_created;
};

void tst_DeviceChanges::initTestCase()
{
    QVERIFY(m_media.isValid());
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl()));
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    DRVersionChecker::setRequestTimeout(500);
    m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
    currentPreferences.cacheDirectory.clear();
    ProductType = 3;
    ProductFeatures.isContainIPhones = 1;
    // The tree shows the device's media and playlists.
    ProductFeatures.isContainCategories = 1;
    ProductFeatures.isContainAllmedia = 1;
    ProductFeatures.isContainMusic = 1;
    ProductFeatures.isContainPlaylist = 1;
    ProductFeatures.isContainCustomPlaylist = 1;

    m_model = DeviceModel::instance();
    m_tester = new QAbstractItemModelTester(m_model->deviceItemModel(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    connect(m_model, &DeviceModel::deviceAdded, this, [this](AbstractDevice* device) {
        if (device)
            ++m_added;
    });
    connect(m_model, &DeviceModel::deviceAddFail, this, [this] { ++m_failed; });
    connect(m_model, &DeviceModel::deviceDeleting, this, [this](qulonglong) { ++m_deleting; });
    connect(m_model, &DeviceModel::selectDeviceItem, this, [this](QStandardItem* item) { m_selected << item; });
    QVERIFY(m_model->initDeviceEngine());
}

void tst_DeviceChanges::cleanupTestCase()
{
    for (const QString& name : std::as_const(m_created))
        tool({QStringLiteral("unplug"), name});
    delete m_tester;
    DeviceModel::destroyInstance();
}

void tst_DeviceChanges::init()
{
    m_added = m_failed = m_deleting = 0;
    m_selected.clear();
}

void tst_DeviceChanges::cleanup()
{
    DeviceNodeHooks::restoreDefaults();
    // A device a failed case left plugged in is taken out.
    if (!m_model->appleDevices().isEmpty()) {
        for (const QString& name : std::as_const(m_created))
            tool({QStringLiteral("unplug"), name});
        QTRY_VERIFY_WITH_TIMEOUT(m_model->appleDevices().isEmpty(), 20000);
    }
}

bool tst_DeviceChanges::create(const QString& name, const QString& preset, const QStringList& options)
{
    if (tool(QStringList{QStringLiteral("create"), name, QStringLiteral("--preset"), preset} + options) != 0)
        return false;
    m_created << name;
    return true;
}

bool tst_DeviceChanges::plugAndWait(const QString& name, const QString& shownName)
{
    const int before = m_added;
    if (tool({QStringLiteral("plug"), name}) != 0)
        return false;
    (void)QTest::qWaitFor([&] { return m_added != before; }, 60000);
    return deviceNamed(shownName.isEmpty() ? name : shownName) != nullptr;
}

bool tst_DeviceChanges::unplugAndWait(const QString& name)
{
    const int before = m_deleting;
    if (tool({QStringLiteral("unplug"), name}) != 0)
        return false;
    (void)QTest::qWaitFor([&] { return m_deleting != before; }, 60000);
    return m_deleting > before;
}

bool tst_DeviceChanges::addTrack(const QString& device, const QString& title, const QStringList& options)
{
    const QString file = m_media.filePath(QStringLiteral("%1.mp3").arg(device));
    if (!SimFixture::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-metadata"),
                             QStringLiteral("title=") + title, file}))
        return false;
    return tool(QStringList{QStringLiteral("add"), device, file} + options) == 0;
}

bool tst_DeviceChanges::clickOkWhenShown(QPointer<PMessageDlg>* seen)
{
    for (PMessageDlg* prompt : openPrompts()) {
        auto* ok = prompt->findChild<QPushButton*>(QStringLiteral("btnSkip"));
        if (prompt == *seen || !ok || !ok->isEnabled())
            continue;
        *seen = prompt;
        ok->click();
        return true;
    }
    return false;
}

void tst_DeviceChanges::listsRebuiltUnderTheRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addRow("device re-read") << "reread";
    QTest::addRow("one list removed") << "remove";
}

void tst_DeviceChanges::listsRebuiltUnderTheRows()
{
    QFETCH(QString, change);
    const QString name = QStringLiteral("rebuilt-") + change;
    QVERIFY(create(name, QStringLiteral("iphone")));
    QVERIFY(tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("3")}) == 0);
    QVERIFY(plugAndWait(name));
    AppleDevice* node = deviceNamed(name);

    // A list of the device is shown, its tracks in the track model.
    const QModelIndex shown = firstListRow(m_model, node);
    QVERIFY(shown.isValid());
    m_model->onDeviceItemSelected(shown);
    QVERIFY(m_model->currentPlaylist());
    QVERIFY(m_model->mediaTrackModel()->rowCount() > 0);

    const qsizetype listsBefore = node->playlists().size();
    if (change == QLatin1String("reread")) {
        m_selected.clear();
        m_model->onDeviceRefreshed(node);
        // The device's row is selected again.
        QVERIFY(!m_selected.isEmpty());
        QCOMPARE(m_selected.last(), m_model->deviceItemModel()->itemFromIndex(m_model->indexOfDevice(node)));
        QCOMPARE(node->playlists().size(), listsBefore);
    } else {
        node->removePlaylist(m_model->currentPlaylist());
    }

    // The shown list went with the old objects; every row shows one of the new ones.
    QVERIFY(!m_model->currentPlaylist());
    QCOMPARE(m_model->mediaTrackModel()->rowCount(), 0);
    QList<DeviceItem*> rows;
    collectRows(m_model->deviceItemModel()->itemFromIndex(m_model->indexOfDevice(node)), rows);
    int listRows = 0;
    for (DeviceItem* row : std::as_const(rows)) {
        if (!row->object())
            continue;
        QVERIFY(node->playlists().contains(row->playlist()));
        QCOMPARE(row->object()->deviceItem(), static_cast<QStandardItem*>(row));
        ++listRows;
    }
    QVERIFY(listRows > 0);
    // A list can be shown again.
    m_model->onDeviceItemSelected(firstListRow(m_model, node));
    QVERIFY(m_model->currentPlaylist());
    QVERIFY(unplugAndWait(name));
}

void tst_DeviceChanges::unplugWhileRepairIsOffered()
{
    const QString name = QStringLiteral("repair-pulled");
    QVERIFY(create(name, QStringLiteral("iphone")));
    QCOMPARE(tool({QStringLiteral("damage"), name, QStringLiteral("itdb"), QStringLiteral("corrupt")}), 0);
    int offered = 0;
    bool goneDuringOffer = false;
    // The repair dialog runs its own event loop; the device is pulled out inside it
    // and the user then chooses to repair.
    auto connection =
            connect(m_model, &DeviceModel::deviceNeedRepair, this, [&](IIPod*, DeviceDBStatus_st*, bool* chosen) {
                ++offered;
                goneDuringOffer = unplugAndWait(name);
                *chosen = true;
            });
    QSignalSpy limits(m_model, &DeviceModel::deviceAddNewViesionAutoUpdata);
    QCOMPARE(tool({QStringLiteral("plug"), name}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(offered, 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    disconnect(connection);
    QVERIFY(goneDuringOffer);
    QVERIFY(!deviceNamed(name));
    QCOMPARE(m_model->deviceCount(), 0);
    // Nothing was stored for, or announced about, the device that left.
    QCOMPARE(limits.count(), 0);
}

void tst_DeviceChanges::unplugWhileRenaming_data()
{
    QTest::addColumn<QString>("what");
    QTest::addRow("track title") << "title";
    QTest::addRow("playlist name") << "playlist";
}

void tst_DeviceChanges::unplugWhileRenaming()
{
    QFETCH(QString, what);
    const QString name = QStringLiteral("rename-pulled-") + what;
    QVERIFY(create(name, QStringLiteral("iphone")));
    QVERIFY(addTrack(name, QStringLiteral("Old Title"), {QStringLiteral("--playlist"), QStringLiteral("Mine")}));
    QVERIFY(plugAndWait(name));
    AppleDevice* node = deviceNamed(name);

    bool pulled = false;
    bool result = true;
    if (what == QLatin1String("title")) {
        MediaTrackMeta* track = nullptr;
        for (AbstractPlaylist* list : node->playlists()) {
            for (AbstractTrack* candidate : list->tracks(true)) {
                if (auto* meta = qobject_cast<MediaTrackMeta*>(candidate);
                    meta && meta->name() == QLatin1String("Old Title"))
                    track = meta;
            }
        }
        QVERIFY(track);
        // The title is stored; the device leaves while "Saving..." is still open.
        DeviceNodeHooks::setTitleThreadRunner([&](UpdateID3Thread* thread) {
            thread->start();
            thread->wait();
            pulled = unplugAndWait(name);
        });
        result = track->setName(QStringLiteral("New Title"));
    } else {
        QModelIndex mine;
        QList<DeviceItem*> rows;
        collectRows(m_model->deviceItemModel()->itemFromIndex(m_model->indexOfDevice(node)), rows);
        for (DeviceItem* row : std::as_const(rows)) {
            if (row->playlist() && row->playlist()->name() == QLatin1String("Mine"))
                mine = row->index();
        }
        QVERIFY(mine.isValid());
        // The name is stored; the device leaves while the wait box is still open.
        DeviceNodeHooks::setPlaylistRenameRunner([&](AppleDevice* device, AbstractPlaylist* list, const QString& text) {
            const bool renamed = device->renamePlaylistOnDevice(list, text);
            pulled = unplugAndWait(name);
            return renamed;
        });
        // As the tree's editor commits it.
        m_model->deviceItemModel()->setData(mine, QStringLiteral("Yours"), Qt::EditRole);
        result = false;
    }
    QVERIFY(pulled);
    // A node that left with the device reports no success.
    QVERIFY(!result);
    QVERIFY(!deviceNamed(name));
    QCOMPARE(m_model->deviceCount(), 0);
}

void tst_DeviceChanges::unplugWhilePromptWaits_data()
{
    QTest::addColumn<QString>("lockCommand");
    QTest::addColumn<QString>("unlockCommand");
    QTest::addColumn<int>("messageType");
    QTest::addRow("trust") << "untrust"
                           << "trust" << int(ConnectMessageTrust);
    QTest::addRow("passcode") << "lock"
                              << "unlock" << int(ConnectMessagePasscode);
}

void tst_DeviceChanges::unplugWhilePromptWaits()
{
    QFETCH(QString, lockCommand);
    QFETCH(QString, unlockCommand);
    QFETCH(int, messageType);
    const QString name = QStringLiteral("prompt-pulled-") + lockCommand;
    QVERIFY(create(name, QStringLiteral("iphone")));
    QCOMPARE(tool({lockCommand, name}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), name}), 0);

    // Pulled out while the prompt is open and unanswered.
    int shownType = -1;
    bool unplugged = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        const QList<PMessageDlg*> open = openPrompts();
        if (unplugged || open.isEmpty())
            return;
        shownType = open.first()->messageType();
        unplugged = tool({QStringLiteral("unplug"), name}) == 0;
    });
    poll.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(unplugged, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(openPrompts().isEmpty(), 10000);
    QCOMPARE(shownType, messageType);
    // The library's thread was let go: the arrival ends, failed.
    QTRY_COMPARE_WITH_TIMEOUT(m_failed, 1, 20000);
    poll.stop();
    QCOMPARE(m_added, 0);

    // So the device can be plugged in again, and opens.
    QCOMPARE(tool({unlockCommand, name}), 0);
    QVERIFY(plugAndWait(name));
    QVERIFY(openPrompts().isEmpty());
}

void tst_DeviceChanges::oneOkAnswersOneDevice()
{
    QVERIFY(create(QStringLiteral("wary-a"), QStringLiteral("iphone")));
    QVERIFY(create(QStringLiteral("wary-b"), QStringLiteral("touch")));
    QCOMPARE(tool({QStringLiteral("untrust"), QStringLiteral("wary-a")}), 0);
    QCOMPARE(tool({QStringLiteral("untrust"), QStringLiteral("wary-b")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("wary-a")}), 0);
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("wary-b")}), 0);

    // One prompt at a time; its OK lets only its own device go on. The prompts run
    // modally, so they are answered from inside their own event loops: the first at
    // once, the second only once the first device is in, to see that the other one
    // still waits for its own answer then.
    QPointer<PMessageDlg> first;
    QPointer<PMessageDlg> second;
    int stage = 0;
    int addedBeforeSecondOk = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (stage == 0 && clickOkWhenShown(&first)) {
            stage = 1;
            second = first;
        } else if (stage == 1 && m_added >= 1) {
            const int added = m_added;
            if (clickOkWhenShown(&second)) {
                addedBeforeSecondOk = added;
                stage = 2;
            }
        }
    });
    poll.start(50);
    QTRY_COMPARE_WITH_TIMEOUT(m_added, 2, 30000);
    poll.stop();
    QCOMPARE(stage, 2);
    QCOMPARE(addedBeforeSecondOk, 1);
    QTRY_VERIFY_WITH_TIMEOUT(openPrompts().isEmpty(), 10000);
    QVERIFY(deviceNamed(QStringLiteral("wary-a")));
    QVERIFY(deviceNamed(QStringLiteral("wary-b")));
}

void tst_DeviceChanges::longTextsAreReadWhole()
{
    const QString deviceName = QString(1100, QLatin1Char('N'));
    const QString title = QString(600, QLatin1Char('t'));
    QVERIFY(create(QStringLiteral("wordy"), QStringLiteral("iphone"), {QStringLiteral("--display-name"), deviceName}));
    QVERIFY(addTrack(QStringLiteral("wordy"), title));
    QVERIFY(plugAndWait(QStringLiteral("wordy"), deviceName));
    AppleDevice* node = deviceNamed(deviceName);
    QVERIFY(node);
    QCOMPARE(node->deviceInfo(4), deviceName);

    MediaTrackMeta* track = nullptr;
    for (AbstractTrack* candidate : node->playlists().constFirst()->tracks(true)) {
        if (auto* meta = qobject_cast<MediaTrackMeta*>(candidate); meta && meta->name() == title)
            track = meta;
    }
    QVERIFY(track);
    // Exported under its title, cut to what a file name may hold, never as "Unknown".
    QCOMPARE(track->exportFileName(), QStringLiteral("/Music/") + title.left(200) + QStringLiteral(".mp3"));
    QVERIFY(unplugAndWait(QStringLiteral("wordy")));
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_DeviceChanges test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DeviceChanges.moc"
