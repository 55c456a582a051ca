// Simulated devices of every preset, served by the device library stand-in, become
// device nodes whose lists, counts, capacity and capabilities match what the device
// holds; their tracks preview, export and delete real files and take new titles.

#include "SimDeviceFixture.h"

#include "device/nodes/AllTrackPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/MediaTrackCamera.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/PhotoPlaylist.h"
#include "device/nodes/PhotoTrack.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"
#include "tracks/MediaTrackModel.h"

#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <transfer/transfer.h>

#include <memory>

namespace {

struct Preset
{
    const char* name;
    const char* icon;
    bool ringtones;
    bool reloads;
    const char* os;
    qint64 capacityKB;
    QList<int> present;
    QList<int> absent;
};

const Preset presets[] = {
        {"iphone", "/iphone_ico.png", true, true, "7.0.4", 16LL << 20, {2, 4, 9, 14, 17, 18, 20, 21, 22}, {}},
        {"touch", "/itouch_ico.png", true, true, "7.0.4", 32LL << 20, {2, 4, 9, 14, 17, 18, 20, 21}, {22}},
        {"ipad", "/ipad_ico.png", true, true, "7.0.4", 32LL << 20, {2, 4, 9, 14, 17, 18, 20, 21}, {22}},
        {"classic", "/ipod_ico.png", false, false, "IPODOS_VERSION", 160LL << 20, {2, 4, 15}, {9, 14, 17, 20, 22}},
        {"nano", "/ipod_ico.png", false, false, "IPODOS_VERSION", 16LL << 20, {2, 4, 15}, {9, 14, 20, 22}},
        {"shuffle", "/ipod_ico.png", false, false, "IPODOS_VERSION", 2LL << 20, {2, 4}, {9, 14, 15, 20, 22}},
};

// Receives the library's device events on its threads and opens each ready device
// there, as the device controller does.
class Listener : public IPodListener
{
public:
    void notify(int event, IIPod* device) override
    {
        if (event != DeviceEventReady || !device)
            return;
        DeviceDBStatus_st status{};
        const bool opened = device->openDatabase(
                &status, [](int, void*) {}, nullptr);
        QMutexLocker lock(&mutex);
        if (opened)
            ready.append(device);
    }
    QList<IIPod*> devices()
    {
        QMutexLocker lock(&mutex);
        return ready;
    }

    QMutex mutex;
    QList<IIPod*> ready;
};

QString wideName(IIPod* device)
{
    wchar_t buffer[1025] = {};
    return device->deviceName(buffer, 1024) ? QString::fromWCharArray(buffer) : QString();
}

} // namespace

class tst_SimulatedDeviceNodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void deviceNodeMatchesTheDevice_data();
    void deviceNodeMatchesTheDevice();
    void checkStatesSurviveListSwitches();
    void tracksPreviewRealFiles();
    void exportAndDeleteRealFiles();
    void titleChangeReachesTheDevice();
    void playlistsAreMadeRenamedAndDeletedOnTheDevice();

private:
    IIPod* device(const QString& preset) const { return m_devices.value(preset); }
    bool tool(const QStringList& arguments, QString* output = nullptr);

    QTemporaryDir m_root{QStringLiteral("/tmp/cvsim-XXXXXX")};
    QTemporaryDir m_out;
    Listener m_listener;
    QMap<QString, IIPod*> m_devices;
    QMap<QString, int> m_trackCounts;
    QByteArray m_features = QByteArray(43, '\0');
    bool m_started = false;
};

bool tst_SimulatedDeviceNodes::tool(const QStringList& arguments, QString* output)
{
    QProcess process;
    process.start(SimFixture::toolPath(), arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        qWarning() << arguments << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

void tst_SimulatedDeviceNodes::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_root.isValid());
    QVERIFY(m_out.isValid());
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root.path().toUtf8());
    qputenv("CORVANE_ITUNES_DIR", m_out.filePath(QStringLiteral("itunes")).toUtf8());

    // Each device is filled by its own tool process, all at once.
    std::vector<std::unique_ptr<QProcess>> fills;
    for (const Preset& preset : presets) {
        const QString name = QString::fromLatin1(preset.name);
        QVERIFY(tool({"create", name, "--preset", name, "--display-name", "Sim " + name}));
        auto process = std::make_unique<QProcess>();
        process->start(SimFixture::toolPath(), {"populate", name, "--tracks", "2"});
        fills.push_back(std::move(process));
    }
    for (auto& process : fills) {
        QVERIFY(process->waitForFinished(-1));
        QCOMPARE(process->exitCode(), 0);
    }

    QString listing;
    QVERIFY(tool({"list"}, &listing));
    const QRegularExpression line(QStringLiteral("^(\\S+)\\t.*\\t(\\d+) tracks$"), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(listing); match.hasNext();) {
        const auto m = match.next();
        m_trackCounts.insert(m.captured(1), m.captured(2).toInt());
    }
    QCOMPARE(m_trackCounts.size(), 6);
    for (const Preset& preset : presets)
        QVERIFY(tool({"plug", QString::fromLatin1(preset.name)}));

    const IPodBaseCallbacks_st callbacks{};
    _Initialize_IPodBase(&callbacks);
    IIPodMedium* medium = _GetIPodMedium();
    QVERIFY(medium);
    medium->setFeatureFlags(reinterpret_cast<const unsigned char*>(m_features.constData()));
    medium->setListener(&m_listener);
    QVERIFY(medium->startStep1());
    QVERIFY(medium->startStep2());
    m_started = true;
    QTRY_COMPARE_WITH_TIMEOUT(m_listener.devices().size(), 6, 60000);
    for (IIPod* ready : m_listener.devices())
        m_devices.insert(wideName(ready).mid(4), ready);
    QCOMPARE(m_devices.size(), 6);
}

void tst_SimulatedDeviceNodes::cleanupTestCase()
{
    DeviceNodeHooks::restoreDefaults();
    if (m_started)
        _Uninitialize_IPodBase();
}

void tst_SimulatedDeviceNodes::init()
{
    DeviceNodeHooks::restoreDefaults();
    DeviceNodeHooks& hooks = DeviceNodeHooks::instance();
    hooks.productType = []() { return 0; };
    hooks.supportsPlaylistEditing = []() { return true; };
    hooks.runTaskList = [](tasklist_st* head, QWidget*) { runTaskListUntilEnded(head); };
}

void tst_SimulatedDeviceNodes::deviceNodeMatchesTheDevice_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 6; ++i)
        QTest::addRow("%s", presets[i].name) << i;
}

void tst_SimulatedDeviceNodes::deviceNodeMatchesTheDevice()
{
    QFETCH(int, index);
    const Preset& preset = presets[index];
    const QString name = QString::fromLatin1(preset.name);
    AppleDevice node(device(name), nullptr, nullptr, nullptr);

    QCOMPARE(node.name(), "Sim " + name);
    QCOMPARE(node.iconPath(), QString::fromLatin1(preset.icon));
    QCOMPARE(node.deviceInfo(6), QString::fromLatin1(preset.os));
    QCOMPARE(node.supportsRingtones(), preset.ringtones);
    QCOMPARE(node.reloadsAfterAlbumEdit(), preset.reloads);
    QVERIFY2(node.freeSpace() > 0 && node.freeSpace() < preset.capacityKB,
             qPrintable(QString::number(node.freeSpace())));

    const QList<AbstractPlaylist*> lists = node.playlists();
    auto* all = qobject_cast<AllTrackPlaylist*>(lists.value(0));
    QVERIFY(all);
    const int tracks = m_trackCounts.value(name);
    QVERIFY(tracks > 0);
    QCOMPARE(all->displayName(), QStringLiteral("All (%1)").arg(tracks));
    QCOMPARE(all->tracks(false).size(), tracks);

    const QList<int> types = node.playlistTypes();
    for (int type : preset.present)
        QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
    for (int type : preset.absent)
        QVERIFY2(!types.contains(type), qPrintable(QString::number(type)));

    // Every media list counts what it holds; together they hold every track.
    QSet<qint64> listed;
    for (AbstractPlaylist* list : lists) {
        QVERIFY2(list->itemType() != 0, qPrintable(list->name()));
        auto* media = qobject_cast<MediaPlaylist*>(list);
        const int type = list->itemType();
        if (!media || type == 20 || type == 21 || type == 22 || type == 38)
            continue;
        const QString shown = list->displayName();
        QVERIFY2(shown.endsWith(QStringLiteral(" (%1)").arg(list->tracks(false).size())), qPrintable(shown));
        if (type != 11 && type != 12 && type != 17) {
            for (AbstractTrack* track : list->tracks(false))
                listed.insert(track->id());
        }
    }
    QCOMPARE(listed.size(), tracks);
}

void tst_SimulatedDeviceNodes::checkStatesSurviveListSwitches()
{
    // The program's own track models show the lists; a row unchecked in one list stays
    // unchecked when the same track shows up again in another.
    MediaTrackModel model;
    model.setHeaderLabels();
    AppleDevice node(device(QStringLiteral("iphone")), &model, nullptr, nullptr);
    AbstractPlaylist* all = node.playlists().value(0);
    AbstractPlaylist* music = node.playlistsOfType(4).value(0);
    QVERIFY(all && music);
    QCOMPARE(music->trackModel(), &model);

    music->loadIntoModel();
    QVERIFY(model.rowCount() >= 2);
    const qint64 unchecked = model.trackAt(1)->id();
    model.itemModel()->item(1, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(model.trackAt(1)->checkState(), 0);
    QCOMPARE(music->saveCheckStates(), model.rowCount());

    all->loadIntoModel();
    QCOMPARE(model.rowCount(), m_trackCounts.value(QStringLiteral("iphone")));
    int uncheckedRows = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool isIt = model.trackAt(row)->id() == unchecked;
        QCOMPARE(model.itemModel()->item(row, 0)->checkState(), isIt ? Qt::Unchecked : Qt::Checked);
        uncheckedRows += isIt ? 1 : 0;
    }
    QCOMPARE(uncheckedRows, 1);
    all->saveCheckStates();

    music->loadIntoModel();
    QCOMPARE(model.itemModel()->item(1, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(model.itemModel()->item(0, 0)->checkState(), Qt::Checked);
    model.clear();
}

void tst_SimulatedDeviceNodes::tracksPreviewRealFiles()
{
    AppleDevice node(device(QStringLiteral("iphone")), nullptr, nullptr, nullptr);
    const qint64 key = qint64(reinterpret_cast<quintptr>(device(QStringLiteral("iphone"))));
    int media = 0, camera = 0, photos = 0;
    for (AbstractPlaylist* list : node.playlists()) {
        for (AbstractTrack* track : list->tracks(false)) {
            if (auto* item = qobject_cast<MediaTrack*>(track)) {
                std::unique_ptr<TrackSelectMsgData> record(track->previewData());
                QVERIFY(record);
                QVERIFY2(QFileInfo(record->path).isFile(), qPrintable(record->path));
                QCOMPARE(record->deviceId, key);
                QCOMPARE(QFileInfo(track->filePath()).size(), track->fileSize());
                QVERIFY(!item->exportFileName().isEmpty());
                (qobject_cast<MediaTrackCamera*>(track) ? camera : media)++;
            } else if (qobject_cast<PhotoTrack*>(track)) {
                QVERIFY2(QFileInfo(track->filePath()).isFile(), qPrintable(track->filePath()));
                QVERIFY(!track->previewData());
                ++photos;
            }
        }
    }
    QVERIFY(media > 0);
    QVERIFY(camera + photos > 0);
}

void tst_SimulatedDeviceNodes::exportAndDeleteRealFiles()
{
    IIPod* phone = device(QStringLiteral("iphone"));
    AppleDevice node(phone, nullptr, nullptr, nullptr);
    AbstractPlaylist* music = node.playlistsOfType(4).value(0);
    QVERIFY(music);
    QList<AbstractTrack*> tracks = music->tracks(false);
    QVERIFY(tracks.size() >= 2);

    tasklist_st* head = nullptr;
    const QString target = m_out.filePath(QStringLiteral("export") + tracks[0]->exportFileName());
    QVERIFY(tracks[0]->createExportTask(&head, target, false));
    runTaskListUntilEnded(head);
    QCOMPARE(head->item->status, 3);
    freeTaskList(head);
    QCOMPARE(QFileInfo(target).size(), tracks[0]->fileSize());

    const QString gone = tracks[1]->filePath();
    const qint64 goneId = tracks[1]->id();
    QVERIFY(QFileInfo::exists(gone));
    const int before = int(node.playlists()[0]->tracks(true).size());
    QVERIFY(music->deleteTracks({tracks[1]}, nullptr));
    QVERIFY(!QFileInfo::exists(gone));

    node.reload();
    QCOMPARE(node.playlists()[0]->tracks(false).size(), before - 1);
    for (AbstractTrack* track : node.playlists()[0]->tracks(false))
        QVERIFY(track->id() != goneId);
}

void tst_SimulatedDeviceNodes::titleChangeReachesTheDevice()
{
    IIPod* pad = device(QStringLiteral("ipad"));
    auto node = std::make_unique<AppleDevice>(pad, nullptr, nullptr, nullptr);
    AbstractPlaylist* music = node->playlistsOfType(4).value(0);
    QVERIFY(music);
    auto* track = qobject_cast<MediaTrackMeta*>(music->tracks(false).value(0));
    QVERIFY(track);
    const qint64 id = track->id();
    const QString path = track->filePath();

    // The default runner: the worker thread behind the waiting dialog of the build.
    QVERIFY(track->setName(QStringLiteral("Renamed Tone")));
    QCOMPARE(track->name(), QStringLiteral("Renamed Tone"));

    const int handle = loadID3Info(path.toUtf8().constData());
    QVERIFY(handle);
    QCOMPARE(QString::fromUtf8(gettitle(handle)), QStringLiteral("Renamed Tone"));
    freeID3Info(handle);

    // The device keeps it: a new node over a re-read device shows the new title.
    int counts[3] = {};
    pad->reload(counts);
    node = std::make_unique<AppleDevice>(pad, nullptr, nullptr, nullptr);
    bool found = false;
    for (AbstractTrack* again : node->playlists()[0]->tracks(false)) {
        if (again->id() == id) {
            QCOMPARE(again->name(), QStringLiteral("Renamed Tone"));
            found = true;
        }
    }
    QVERIFY(found);
}

void tst_SimulatedDeviceNodes::playlistsAreMadeRenamedAndDeletedOnTheDevice()
{
    IIPod* touch = device(QStringLiteral("touch"));
    auto node = std::make_unique<AppleDevice>(touch, nullptr, nullptr, nullptr);
    const int userLists = node->playlistCount(12);
    AbstractPlaylist* created = node->createPlaylist(12);
    QVERIFY(created);
    QCOMPARE(created->name(), QStringLiteral("New Playlist"));
    AbstractPlaylist* second = node->createPlaylist(12);
    QVERIFY(second);
    QCOMPARE(second->name(), QStringLiteral("New Playlist 1"));

    // Renamed through the default runner: a worker thread behind the waiting box.
    QVERIFY(second->setName(QStringLiteral("Evening")));
    QVERIFY(!created->setName(QStringLiteral("Evening")));

    node = std::make_unique<AppleDevice>(touch, nullptr, nullptr, nullptr);
    QCOMPARE(node->playlistCount(12), userLists + 2);
    QVERIFY(node->hasPlaylistNamed(QStringLiteral("Evening"), 12));
    QVERIFY(node->hasPlaylistNamed(QStringLiteral("New Playlist"), 12));

    AbstractPlaylist* music = node->playlistsOfType(4).value(0);
    AbstractPlaylist* fromSelection = node->createPlaylistAndPutTracks(12, music->tracks(false));
    QVERIFY(fromSelection);
    QCOMPARE(fromSelection->name(), QStringLiteral("New Playlist 1"));
    QCOMPARE(fromSelection->tracks(false).size(), music->tracks(false).size());

    for (AbstractPlaylist* list : node->playlistsOfType(12)) {
        if (list->name() == QLatin1String("Evening"))
            QVERIFY(node->deletePlaylist(list, false));
    }
    node->reload();
    QVERIFY(!node->hasPlaylistNamed(QStringLiteral("Evening"), 12));
    QCOMPARE(node->playlistCount(12), userLists + 2);
    QCOMPARE(node->playlists()[0]->tracks(false).size(), m_trackCounts.value(QStringLiteral("touch")));

    // Albums where the device has them.
    AppleDevice classic(device(QStringLiteral("classic")), nullptr, nullptr, nullptr);
    AbstractPlaylist* album = classic.createPlaylist(15);
    QVERIFY(album);
    QCOMPARE(album->itemType(), 15);
    QCOMPARE(album->name(), QStringLiteral("New Album"));
}

QTEST_MAIN(tst_SimulatedDeviceNodes)
#include "tst_SimulatedDeviceNodes.moc"
