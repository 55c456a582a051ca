// corvane-bench-nodes [--tracks N] [--runs R]
//
// Opens a simulated device with N tracks (default 10,000) through the device library,
// then builds its device node with every list and the all-tracks list of track nodes.
// Prints the opening alone (the baseline) beside node building and the two together;
// the goal is under one second for both together.
//
// The device is made once with corvane-simdevice under $CORVANE_BENCH_ROOT (default
// <temp>/corvane-bench-nodes) and reused by later runs.

#include "device/AllTrackPlaylist.h"
#include "device/AppleDevice.h"
#include "device/DeviceNodeHooks.h"

#include <transfer/transfer.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

QTextStream out(stdout);

struct Listener : IPodListener
{
    std::atomic<IIPod*> device{nullptr};
    std::atomic<qint64> openNs{0};
    std::atomic<bool> failed{false};

    void notify(int event, IIPod* ready) override
    {
        if (event == DeviceEventFailed)
            failed = true;
        if (event != DeviceEventReady || !ready)
            return;
        DeviceDBStatus_st status{};
        QElapsedTimer timer;
        timer.start();
        const bool opened = ready->openDatabase(
                &status, [](int, void*) {}, nullptr);
        openNs = timer.nsecsElapsed();
        if (opened)
            device = ready;
        else
            failed = true;
    }
};

bool runTool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-simdevice"), arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        out << "corvane-simdevice " << arguments.first()
            << " failed: " << QString::fromUtf8(process.readAllStandardError()) << Qt::endl;
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

int trackCountOf(const QString& name)
{
    QString listing;
    if (!runTool({QStringLiteral("list")}, &listing))
        return -1;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 4 && fields[0] == name)
            return fields[3].section(QLatin1Char(' '), 0, 0).toInt();
    }
    return -1;
}

// Makes the device: one short generated song copied under N names, added in batches.
bool makeDevice(const QString& name, int tracks)
{
    const int existing = trackCountOf(name);
    if (existing == tracks)
        return true;
    if (existing >= 0 && !runTool({QStringLiteral("delete"), name}))
        return false;
    if (!runTool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone"),
                  QStringLiteral("--capacity-gb"), QStringLiteral("64")}))
        return false;
    QTemporaryDir temp;
    const QString song = temp.filePath(QStringLiteral("song.mp3"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=0.2"),
                  QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), song});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
        out << "ffmpeg could not make the test song" << Qt::endl;
        return false;
    }
    out << "making a device with " << tracks << " tracks (once)..." << Qt::endl;
    const int batch = 500;
    for (int first = 0; first < tracks; first += batch) {
        QStringList arguments{QStringLiteral("add"), name};
        for (int i = first; i < std::min(tracks, first + batch); ++i) {
            const QString copy = temp.filePath(QStringLiteral("Track %1.mp3").arg(i + 1, 5, 10, QLatin1Char('0')));
            if (!QFile::copy(song, copy))
                return false;
            arguments << copy;
        }
        arguments << QStringLiteral("--kind") << QStringLiteral("music");
        if (!runTool(arguments))
            return false;
        for (int i = 2; i < arguments.size() - 2; ++i)
            QFile::remove(arguments[i]);
    }
    return trackCountOf(name) == tracks;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int tracks = 10000;
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--tracks"))
            tracks = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }

    QString root = qEnvironmentVariable("CORVANE_BENCH_ROOT");
    if (root.isEmpty())
        root = QDir::tempPath() + QStringLiteral("/corvane-bench-nodes");
    QDir().mkpath(root);
    qputenv("CORVANE_SIMDEVICE_ROOT", root.toUtf8());
    const QString name = QStringLiteral("bench%1").arg(tracks);
    if (!makeDevice(name, tracks))
        return 1;
    if (!runTool({QStringLiteral("plug"), name}))
        return 1;

    DeviceNodeHooks& hooks = DeviceNodeHooks::instance();
    hooks.productType = []() { return 0; };
    hooks.supportsPlaylistEditing = []() { return true; };

    Listener listener;
    const IPodBaseCallbacks_st callbacks{};
    static const unsigned char features[43] = {};
    _Initialize_IPodBase(&callbacks);
    IIPodMedium* medium = _GetIPodMedium();
    if (!medium)
        return 1;
    medium->setFeatureFlags(features);
    medium->setListener(&listener);
    medium->startStep1();
    medium->startStep2();
    QElapsedTimer wait;
    wait.start();
    while (!listener.device && !listener.failed && wait.elapsed() < 120000)
        QThread::msleep(5);
    IIPod* device = listener.device;
    if (!device) {
        out << "the device did not open" << Qt::endl;
        _Uninitialize_IPodBase();
        return 1;
    }

    // Node building is repeated; the first run is reported too, since a user meets it.
    std::vector<qint64> builds;
    int listed = 0;
    int lists = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        AppleDevice node(device, nullptr, nullptr, nullptr);
        AbstractPlaylist* all = node.playlists().value(0);
        listed = all ? int(all->tracks(false).size()) : 0;
        const QString shown = all ? all->displayName() : QString();
        builds.push_back(timer.nsecsElapsed());
        lists = int(node.playlists().size());
        Q_UNUSED(shown);
    }
    std::vector<qint64> sorted = builds;
    std::sort(sorted.begin(), sorted.end());
    const qint64 median = sorted[sorted.size() / 2];
    const qint64 open = listener.openNs;

    out << "device: " << tracks << " tracks, " << lists << " lists; all-tracks list: " << listed << " track nodes"
        << Qt::endl;
    out << QStringLiteral("baseline  plain open (openDatabase):        %1 ms").arg(ms(open), 8, 'f', 1) << Qt::endl;
    out << QStringLiteral("measured  device node + lists + all tracks: %1 ms (first run %2 ms, median of %3)")
                    .arg(ms(median), 8, 'f', 1)
                    .arg(ms(builds.front()), 0, 'f', 1)
                    .arg(runs)
        << Qt::endl;
    out << QStringLiteral("together  open + first node build:          %1 ms (goal under 1000 ms: %2)")
                    .arg(ms(open + builds.front()), 8, 'f', 1)
                    .arg(open + builds.front() < 1000000000LL ? QStringLiteral("met") : QStringLiteral("missed"))
        << Qt::endl;

    runTool({QStringLiteral("unplug"), name});
    _Uninitialize_IPodBase();
    return listed == tracks ? 0 : 1;
}
