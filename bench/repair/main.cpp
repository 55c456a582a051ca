// corvane-bench-repair [--tracks N] [--runs R]
//
// Speed of the repair of a realistic device (see corvane-bench-nodes) of 20,000 tracks by
// default: the media scan and the rebuild of all three stores through the device library,
// as the repair wizard runs them, beside a plain walk of the device's Media/ folder that
// reads every file's tags and audio properties with TagLib, in the same run, the arms in
// alternating order. Two kinds of damage: the iTunes database (the scan takes the device
// database's rows) and both databases (the scan reads every file). Goal: within 3x.
#include "BenchSupport.h"

#include <transfer/transfer.h>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <cstdio>
#include <unistd.h>

using namespace BenchSupport;

namespace {

class ReadyListener : public IPodListener
{
public:
    void notify(int event, IIPod* device) override
    {
        if (event == DeviceEventReady) {
            DeviceDBStatus_st status{};
            device->openDatabase(&status, nullptr, nullptr);
            ready.store(device);
        }
    }
    std::atomic<IIPod*> ready{nullptr};
};

const QStringList kStores = {QStringLiteral("Databases/Library.sqlite"), QStringLiteral("Databases/iTunesDB.json"),
                             QStringLiteral("Media/Catalogue.json")};

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The plain walk: every file of Media/ opened by TagLib, its tags and audio properties read.
qint64 plainWalk(const QString& folder, int* files)
{
    qint64 checksum = 0;
    *files = 0;
    QDirIterator it(folder + QStringLiteral("/Media"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".json")))
            continue;
        TagLib::FileRef ref(QFile::encodeName(path).constData());
        if (!ref.isNull() && ref.tag()) {
            checksum += ref.tag()->title().size() + ref.tag()->artist().size() + ref.tag()->album().size()
                        + ref.tag()->year();
            if (ref.audioProperties())
                checksum += ref.audioProperties()->lengthInMilliseconds();
        }
        ++*files;
    }
    return checksum;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int tracks = 20000;
    int runs = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--tracks"))
            tracks = qMax(10, args.value(++i).toInt());
        else if (args[i] == QLatin1String("--runs"))
            runs = qMax(1, args.value(++i).toInt());
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString root = benchRoot();
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(root));
    const QString seedName = QStringLiteral("real%1").arg(tracks);
    QString error;
    if (!makeRealisticDevice(root, seedName, tracks, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The repaired device: the realistic one's media as hard links, its stores copies of
    // their own, so a rebuild never changes the realistic device.
    const QString name = QStringLiteral("repair%1").arg(tracks);
    const QString seed = deviceFolder(root, seedName);
    const QString folder = deviceFolder(root, name);
    QDir(folder).removeRecursively();
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-al"), seed, folder}) != 0)
        return 1;
    QHash<QString, QByteArray> pristine;
    for (const QString& store : kStores) {
        QFile f(seed + QLatin1Char('/') + store);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        pristine.insert(store, f.readAll());
        QFile::remove(folder + QLatin1Char('/') + store);
        if (!writeFile(folder + QLatin1Char('/') + store, pristine.value(store)))
            return 1;
    }
    QFile::remove(folder + QStringLiteral("/CONNECTED"));
    QFile::remove(folder + QStringLiteral("/bench-recipe"));

    ReadyListener listener;
    static const IPodBaseCallbacks_st callbacks{};
    _Initialize_IPodBase(&callbacks);
    IIPodMedium* medium = _GetIPodMedium();
    medium->setListener(&listener);
    medium->startStep1();
    medium->startStep2();
    if (!tool({QStringLiteral("plug"), name}))
        return 1;
    QElapsedTimer wait;
    wait.start();
    while (!listener.ready.load() && wait.elapsed() < 300000)
        usleep(5000);
    IIPod* device = listener.ready.load();
    if (!device) {
        std::fprintf(stderr, "the device did not open\n");
        return 1;
    }
    std::printf("repair of a device of %d tracks, %d runs each\n", tracks, runs);

    struct Mode
    {
        const char* name;
        QStringList damaged;
    };
    const QList<Mode> modes = {{"iTunes database damaged", {kStores[1]}},
                               {"both databases damaged", {kStores[0], kStores[1]}}};
    Samples walk;
    int walked = 0;
    qint64 walkSum = 0;
    bool failed = false;
    QList<Samples> repairs(modes.size());
    QList<int> found(modes.size(), 0);
    for (int m = 0; m < modes.size(); ++m) {
        alternate(
                runs,
                [&] {
                    // The damaged stores, as the tool damages them, written before the clock starts.
                    for (const QString& store : kStores) {
                        QByteArray bytes = pristine.value(store);
                        if (modes[m].damaged.contains(store))
                            bytes.replace(0, qMin<int>(4096, int(bytes.size())), QByteArray(4096, '\x5a'));
                        writeFile(folder + QLatin1Char('/') + store, bytes);
                    }
                    QElapsedTimer timer;
                    timer.start();
                    RestoreItemList* list = nullptr;
                    getMediaFromDevice(device, &list, nullptr, nullptr);
                    int count = 0;
                    for (RestoreItemList* n = list; n; n = n->next)
                        ++count;
                    const int ok = restoreDatebase(device, list, nullptr, nullptr);
                    freeRestoreItemList(list);
                    repairs[m].add(double(timer.nsecsElapsed()) / 1e6);
                    found[m] = count;
                    failed = failed || ok != 1;
                },
                [&] {
                    QElapsedTimer timer;
                    timer.start();
                    walkSum += plainWalk(folder, &walked);
                    walk.add(double(timer.nsecsElapsed()) / 1e6);
                });
    }
    if (failed) {
        std::fprintf(stderr, "a rebuild failed\n");
        return 1;
    }
    std::printf("plain TagLib walk of Media/ (%d files): %s\n", walked, qPrintable(walk.describe(0, "ms")));
    for (int m = 0; m < modes.size(); ++m) {
        const double ratio = repairs[m].median() / walk.median();
        std::printf("scan + rebuild, %s (%d items): %s = %.2fx the walk (goal within 3x: %s)\n", modes[m].name,
                    found[m], qPrintable(repairs[m].describe(0, "ms")), ratio, ratio <= 3.0 ? "met" : "missed");
    }
    tool({QStringLiteral("unplug"), name});
    _Uninitialize_IPodBase();
    std::printf("(checksum %lld)\n", walkSum);
    return 0;
}
