// The repair services over simulated devices: the scan finds every media item whatever
// store is damaged, the rebuild brings every track back with its tags and lists, and a
// rebuild that cannot end (the device leaves, no room) leaves the device as it was.
#include "SimDeviceFolder.h"

#include <transfer/Repair.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMutex>
#include <QProcess>

#include <cstring>
#include <functional>
#include <memory>

using namespace SimFixture;

namespace {

// Enough tracks to show the merge at scale while populate stays quick.
constexpr int kTracks = 500;

struct Recorder
{
    QMutex mutex;
    QList<int> codes;
    QStringList names;
    std::function<void(int)> onCode;
    static void callback(const RestoreProgress* p, void* context)
    {
        auto* self = static_cast<Recorder*>(context);
        {
            QMutexLocker lock(&self->mutex);
            self->codes.append(p->code);
            self->names.append(QString::fromUtf8(p->name ? p->name : ""));
        }
        if (self->onCode)
            self->onCode(p->code);
    }
};

QList<RestoreItem*> items(RestoreItemList* list)
{
    QList<RestoreItem*> out;
    for (RestoreItemList* n = list; n; n = n->next) {
        if (n->item)
            out.append(n->item);
    }
    return out;
}

// Name and content digest of every file below a folder of the device (the stores left out).
QMap<QString, QByteArray> filesOf(const QString& folder, const QString& sub)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder + QLatin1Char('/') + sub, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("Catalogue.json")))
            continue;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        out.insert(path.mid(folder.size() + 1), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return out;
}

QByteArray storeBytes(const QString& folder)
{
    QByteArray all;
    for (const char* rel : {"/Databases/Library.sqlite", "/Databases/iTunesDB.json", "/Media/Catalogue.json"})
        all += QCryptographicHash::hash(readAll(folder + QLatin1String(rel)), QCryptographicHash::Sha1) + '|';
    return all;
}

// What a user would miss: each track by path, with its tags, and the lists by name as paths.
struct Library
{
    QMap<QString, QStringList> tracks; // relative path -> title, artist, album, genre, kind
    QMap<QString, QStringList> lists;
    int photos = 0;
};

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
        for (qint64 id : it.value())
            paths << pathOf.value(id);
        lib.lists.insert(it.key(), paths);
    }
    lib.photos = int(SimDeviceFolder::photos(device).size());
    return lib;
}

} // namespace

class tst_RepairServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyDamageIsRepaired_data();
    void everyDamageIsRepaired();
    void interruptedRebuildLeavesTheDevice_data();
    void interruptedRebuildLeavesTheDevice();
    void itemTextsArtworkAndFreeing();

private:
    // A copy of the populated device under a new name, damaged as asked, plugged in.
    IIPod* plugDamagedCopy(const QString& name, const QStringList& damage, int capacityKB = 0);
    bool unplug(const QString& name);

    std::unique_ptr<QTemporaryDir> m_root;
    Listener m_listener;
    Library m_pristine;
};

void tst_RepairServices::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvr-XXXXXX"));
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(tool({QStringLiteral("create"), QStringLiteral("seed"), QStringLiteral("--preset"),
                  QStringLiteral("iphone")})
            == 0);
    QString out;
    QVERIFY2(tool({QStringLiteral("populate"), QStringLiteral("seed"), QStringLiteral("--tracks"),
                   QString::number(kTracks)},
                  &out)
                     == 0,
             qPrintable(out));
    m_pristine = libraryOf(QStringLiteral("seed"));
    QVERIFY(m_pristine.tracks.size() > kTracks);
    QVERIFY(!m_pristine.lists.isEmpty());
    QVERIFY(m_pristine.photos > 0);
    QVERIFY(startLibrary(&m_listener));
}

void tst_RepairServices::cleanupTestCase() { _Uninitialize_IPodBase(); }

IIPod* tst_RepairServices::plugDamagedCopy(const QString& name, const QStringList& damage, int capacityKB)
{
    const QString seed = SimDeviceFolder::folderOf(QStringLiteral("seed"));
    const QString copy = SimDeviceFolder::folderOf(name);
    QDir(copy).removeRecursively();
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), seed, copy}) != 0)
        return nullptr;
    for (int i = 0; i + 1 < damage.size(); i += 2) {
        if (tool({QStringLiteral("damage"), name, damage[i], damage[i + 1]}) != 0)
            return nullptr;
    }
    if (capacityKB > 0)
        SimDeviceFolder::setConfig(name, QStringLiteral("Identity/CapacityKB"), capacityKB);
    return plugDevice(&m_listener, name);
}

bool tst_RepairServices::unplug(const QString& name)
{
    const int before = int(m_listener.codes().count(DeviceEventRemoved));
    if (tool({QStringLiteral("unplug"), name}) != 0)
        return false;
    for (int i = 0; i < 400 && m_listener.codes().count(DeviceEventRemoved) == before; ++i)
        QTest::qWait(25);
    return m_listener.codes().count(DeviceEventRemoved) > before;
}

void tst_RepairServices::everyDamageIsRepaired_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("itdb");
    QTest::addColumn<int>("sqdb");
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<bool>("listsKept"); // a list survives while one database holding it does
    const QString c = QStringLiteral("corrupt"), m = QStringLiteral("missing");
    const QString it = QStringLiteral("itdb"), sq = QStringLiteral("sqdb"), cat = QStringLiteral("catalogue");
    QTest::addRow("itdb corrupt") << QStringList{it, c} << 0 << 1 << 1 << true;
    QTest::addRow("itdb missing") << QStringList{it, m} << -1 << 1 << 1 << true;
    QTest::addRow("sqdb corrupt") << QStringList{sq, c} << 1 << 0 << 1 << true;
    QTest::addRow("sqdb missing") << QStringList{sq, m} << 1 << -1 << 1 << true;
    QTest::addRow("catalogue corrupt") << QStringList{cat, c} << 1 << 1 << 0 << true;
    QTest::addRow("catalogue missing") << QStringList{cat, m} << 1 << 1 << -1 << true;
    QTest::addRow("itdb and catalogue corrupt") << QStringList{it, c, cat, c} << 0 << 1 << 0 << true;
    QTest::addRow("all three corrupt") << QStringList{it, c, sq, c, cat, c} << 0 << 0 << 0 << false;
}

void tst_RepairServices::everyDamageIsRepaired()
{
    QFETCH(QStringList, damage);
    QFETCH(int, itdb);
    QFETCH(int, sqdb);
    QFETCH(int, catalogue);
    QFETCH(bool, listsKept);
    const QString name = QStringLiteral("d%1").arg(QTest::currentDataTag()).remove(QLatin1Char(' '));
    IIPod* device = plugDamagedCopy(name, damage);
    QVERIFY(device);
    QCOMPARE(m_listener.status.itdbStatus, itdb);
    QCOMPARE(m_listener.status.sqdbStatus, sqdb);
    QCOMPARE(m_listener.status.mediadirStatus, catalogue);
    const QString folder = SimDeviceFolder::folderOf(name);
    const auto mediaBefore = filesOf(folder, QStringLiteral("Media"));
    const auto photosBefore = filesOf(folder, QStringLiteral("Photos"));

    Recorder scan;
    RestoreItemList* list = reinterpret_cast<RestoreItemList*>(0x1);
    getMediaFromDevice(device, &list, &Recorder::callback, &scan);
    QVERIFY(list);
    // Every step of the scan is told, in order.
    QList<int> steps;
    for (int code : std::as_const(scan.codes)) {
        if (code % 3 != 1)
            steps.append(code);
    }
    QCOMPARE(steps, (QList<int>{0, 2, 3, 5, 6, 8}));
    const QList<RestoreItem*> found = items(list);
    QSet<QString> paths;
    for (RestoreItem* item : found) {
        paths.insert(QString::fromUtf8(item->devicePath));
        QVERIFY(item->size > 0);
        QCOMPARE(item->inDeviceDatabase != 0, sqdb == 1);
        QCOMPARE(item->inITunesDatabase != 0, itdb == 1);
        QVERIFY(getMediaType(item) >= 1 && getMediaType(item) <= 12);
    }
    QCOMPARE(paths, QSet<QString>(m_pristine.tracks.keyBegin(), m_pristine.tracks.keyEnd()));

    Recorder rebuild;
    QCOMPARE(restoreDatebase(device, list, &Recorder::callback, &rebuild), 1);
    freeRestoreItemList(list);
    QVERIFY(rebuild.codes.contains(9) && rebuild.codes.contains(13) && !rebuild.codes.contains(14));

    // Files are only read; the device opens cleanly with everything back.
    QCOMPARE(filesOf(folder, QStringLiteral("Media")), mediaBefore);
    QCOMPARE(filesOf(folder, QStringLiteral("Photos")), photosBefore);
    QVERIFY(unplug(name));
    QVERIFY(plugDevice(&m_listener, name));
    QCOMPARE(m_listener.status.itdbStatus, 1);
    QCOMPARE(m_listener.status.sqdbStatus, 1);
    QCOMPARE(m_listener.status.mediadirStatus, 1);
    const Library repaired = libraryOf(name);
    QCOMPARE(repaired.tracks.size(), m_pristine.tracks.size());
    for (auto it = m_pristine.tracks.cbegin(); it != m_pristine.tracks.cend(); ++it) {
        QStringList expected = it.value();
        if (sqdb != 1 && itdb != 1) {
            // With both databases lost, what the file tells is all there is: the kind is
            // guessed from it, and a book (no tags) is named after its file.
            if (expected.last() == QLatin1String("8") || expected.last() == QLatin1String("9"))
                continue;
            expected.last() = repaired.tracks.value(it.key()).last();
        }
        QCOMPARE(repaired.tracks.value(it.key()), expected);
    }
    if (listsKept)
        QCOMPARE(repaired.lists, m_pristine.lists);
    QCOMPARE(repaired.photos, m_pristine.photos);
    QVERIFY(unplug(name));
}

void tst_RepairServices::interruptedRebuildLeavesTheDevice_data()
{
    QTest::addColumn<int>("stopAt"); // the progress code at which the device leaves; 14: no room
    for (int round = 0; round < 3; ++round) {
        for (int code : {9, 10, 11, 12})
            QTest::addRow("unplugged at %d, round %d", code, round) << code;
    }
    QTest::addRow("no room") << 14;
}

void tst_RepairServices::interruptedRebuildLeavesTheDevice()
{
    QFETCH(int, stopAt);
    const QString name = QStringLiteral("cut");
    // No room: the device is as full as its media leave it.
    const int capacityKB = stopAt == 14 ? 1 : 0;
    IIPod* device = plugDamagedCopy(
            name,
            {QStringLiteral("itdb"), QStringLiteral("corrupt"), QStringLiteral("sqdb"), QStringLiteral("corrupt")},
            capacityKB);
    QVERIFY(device);
    const QString folder = SimDeviceFolder::folderOf(name);
    const auto mediaBefore = filesOf(folder, QStringLiteral("Media"));
    const QByteArray storesBefore = storeBytes(folder);
    RestoreItemList* list = nullptr;
    getMediaFromDevice(device, &list, nullptr, nullptr);
    QVERIFY(list);
    Recorder rebuild;
    bool unplugged = false;
    const int removedBefore = int(m_listener.codes().count(DeviceEventRemoved));
    rebuild.onCode = [&](int code) {
        if (code != stopAt || unplugged || stopAt == 14)
            return;
        unplugged = true;
        // The device leaves while the rebuild waits here; the library notices on its own thread.
        tool({QStringLiteral("unplug"), name});
        for (int i = 0; i < 400 && m_listener.codes().count(DeviceEventRemoved) == removedBefore; ++i)
            QThread::msleep(25);
    };
    int result = -1;
    QVERIFY(endsWithin(60000, [&] { result = restoreDatebase(device, list, &Recorder::callback, &rebuild); }));
    freeRestoreItemList(list);
    QCOMPARE(result, 0);
    if (stopAt == 14)
        QVERIFY(rebuild.codes.contains(14));
    else
        QVERIFY(unplugged);
    // Nothing changed: the media files and the damaged stores are as they were.
    QCOMPARE(filesOf(folder, QStringLiteral("Media")), mediaBefore);
    QCOMPARE(storeBytes(folder), storesBefore);
    if (stopAt == 14)
        QVERIFY(unplug(name));
    else
        QTRY_VERIFY_WITH_TIMEOUT(m_listener.codes().count(DeviceEventRemoved) > removedBefore, 10000);
}

void tst_RepairServices::itemTextsArtworkAndFreeing()
{
    IIPod* device = plugDamagedCopy(QStringLiteral("texts"), {});
    QVERIFY(device);
    RestoreItemList* list = nullptr;
    getMediaFromDevice(device, &list, nullptr, nullptr);
    QVERIFY(list);
    RestoreItem* song = nullptr;
    RestoreItem* video = nullptr;
    for (RestoreItem* item : items(list)) {
        if (!song && getMediaType(item) == 1)
            song = item;
        if (!video && getMediaType(item) == 2)
            video = item;
    }
    QVERIFY(song && video);
    // A text is replaced with a copy; a non-ASCII one survives whole.
    QByteArray title = QStringLiteral("Überall – 東京").toUtf8();
    setTitle(song, title.constData());
    title.fill('x');
    QCOMPARE(QString::fromUtf8(song->title), QStringLiteral("Überall – 東京"));
    setComposer(song, nullptr);
    QVERIFY(!song->composer);
    setComments(song, "kept");
    QCOMPARE(QByteArray(song->comments), QByteArray("kept"));

    // A video without a cover gives its first frame as packed RGB rows.
    unsigned char* data = reinterpret_cast<unsigned char*>(0x1);
    int width = -1, height = -1, length = -1, format = -1;
    getRestoreItemArtwork(device, video, &data, &width, &height, &length, &format);
    QVERIFY(data);
    QCOMPARE(format, 2);
    QVERIFY(width > 0 && height > 0);
    QCOMPARE(length, width * height * 3);
    freeRestoreItemArtwork(data);
    // A song without a cover has none; outputs are zeroed.
    getRestoreItemArtwork(device, song, &data, &width, &height, &length, &format);
    QVERIFY(!data);
    QCOMPARE(width + height + length + format, 0);

    // A detached item is freed on its own; freeing it again, or through the list, is harmless.
    for (RestoreItemList* n = list; n; n = n->next) {
        if (n->item == song)
            n->item = nullptr;
    }
    freeRestoreItem(song);
    freeRestoreItem(song);
    QCOMPARE(getMediaType(song), 0);
    RestoreItemList single{nullptr, nullptr};
    QCOMPARE(restoreDatebase(device, &single, nullptr, nullptr) == 1, true); // an empty list makes empty stores
    freeRestoreItemList(list);
    QVERIFY(unplug(QStringLiteral("texts")));
}

QTEST_GUILESS_MAIN(tst_RepairServices)
#include "tst_RepairServices.moc"
