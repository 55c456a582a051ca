// corvane-bench-nodes [--tracks N[,N...]] [--runs R]
//
// What a user meets when a device arrives: the device library opens its stores, then the
// device node is built with every list and the all-tracks list of track nodes. Each run is
// a fresh process, so every figure is the first, cold one of its process; the yardstick,
// the sqlite3 program reading every table of the same device database (and the two JSON
// stores read whole), runs beside it in alternating order.
//
// The devices (default 10,000, 50,000 and 100,000 tracks) are realistic: every column of
// every row filled from real, fully tagged songs with covers, photos in an album,
// playlists, and the iTunes database and file catalogue present. They are made once under
// $CORVANE_BENCH_ROOT (default <temp>/corvane-bench) and reused.
//
// Then the device's Music list is shown as the track table shows it (the track model filled
// and its first rows asked for), after the memory figures were taken.
//
// Goals: open and first node build under 1 s at 100,000 tracks, within 2 times the plain
// read, and under 1.5 KB of memory a track, growing linearly; the Music list shown within
// the time the open and first node build took.

#include "BenchSupport.h"

#include "device/models/MediaTrackModel.h"
#include "device/nodes/AllTrackPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"

#include <transfer/transfer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace BenchSupport;

namespace {

// One measured open and node build, in this process (the child's part).
int measureInThisProcess(int tracks)
{
    DeviceNodeHooks& hooks = DeviceNodeHooks::instance();
    hooks.productType = []() { return 0; };
    hooks.supportsPlaylistEditing = []() { return true; };
    OpenedDevice opened;
    if (!startLibraryAndOpen(&opened))
        return 1;
    QElapsedTimer timer;
    timer.start();
    int listed = 0;
    qint64 heapAfter = 0;
    qint64 residentAfter = 0;
    {
        AppleDevice node(opened.device, nullptr, nullptr, nullptr);
        AbstractPlaylist* all = node.playlists().value(0);
        listed = all ? int(all->tracks(false).size()) : 0;
        const QString shown = all ? all->displayName() : QString();
        Q_UNUSED(shown);
        const double buildMs = double(timer.nsecsElapsed()) / 1e6;
        trimHeap();
        heapAfter = heapInUse();
        residentAfter = residentKB();
        // The Music list, as the track table shows it.
        AbstractPlaylist* music = nullptr;
        for (AbstractPlaylist* list : node.playlists())
            if (!music && list->itemType() == AbstractDeviceItemData::Music)
                music = list;
        double listMs = -1;
        if (music) {
            MediaTrackModel model;
            timer.restart();
            model.load(music);
            const QAbstractItemModel* shown = model.model();
            for (int row = 0; row < qMin(40, shown->rowCount()); ++row)
                for (int column = 0; column < shown->columnCount(); ++column)
                    Q_UNUSED(shown->index(row, column).data());
            listMs = double(timer.nsecsElapsed()) / 1e6;
        }
        printResult(
                {{QStringLiteral("open_ms"), opened.openMs},
                 {QStringLiteral("build_ms"), buildMs},
                 {QStringLiteral("listed"), double(listed)},
                 {QStringLiteral("list_ms"), listMs},
                 {QStringLiteral("heap_per_track"), double(heapAfter - opened.heapBefore) / tracks},
                 {QStringLiteral("rss_per_track"), 1024.0 * double(residentAfter - opened.residentBeforeKB) / tracks},
                 {QStringLiteral("peak_per_track"),
                  1024.0 * double(peakResidentKB() - opened.residentBeforeKB) / tracks}});
    }
    stopLibrary();
    return listed == tracks ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        // The track model's cells carry icons, which want a GUI application.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication gui(argc, argv);
        return measureInThisProcess(QByteArray(argv[2]).toInt());
    }
    QCoreApplication app(argc, argv);
    QList<int> sizes = {10000, 50000, 100000};
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--tracks")) {
            sizes.clear();
            for (const QString& n : args[i + 1].split(QLatin1Char(',')))
                sizes << n.toInt();
        } else if (args[i] == QLatin1String("--runs")) {
            runs = qMax(1, args[i + 1].toInt());
        }
    }
    const QString root = benchRoot();
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(root));
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    QList<QPair<int, double>> heapTotals; // tracks, median heap kept in bytes
    for (const int tracks : std::as_const(sizes)) {
        const QString name = plugRealisticDevice(root, tracks);
        if (name.isEmpty())
            return 1;
        Samples plain, open, build, together, heap, resident, peak, list;
        bool complete = true;
        alternate(
                runs,
                [&] {
                    const QHash<QString, double> r = child({QStringLiteral("--child"), QString::number(tracks)});
                    complete = complete && r.value(QStringLiteral("listed")) == tracks;
                    open.add(r.value(QStringLiteral("open_ms")));
                    build.add(r.value(QStringLiteral("build_ms")));
                    together.add(r.value(QStringLiteral("open_ms")) + r.value(QStringLiteral("build_ms")));
                    list.add(r.value(QStringLiteral("list_ms")));
                    heap.add(r.value(QStringLiteral("heap_per_track")) / 1024.0);
                    resident.add(r.value(QStringLiteral("rss_per_track")) / 1024.0);
                    peak.add(r.value(QStringLiteral("peak_per_track")) / 1024.0);
                },
                [&] { plain.add(plainStoreRead(deviceFolder(root, name))); });
        if (!complete) {
            std::fprintf(stderr, "a node build did not list all %d tracks\n", tracks);
            return 1;
        }
        tool({QStringLiteral("unplug"), name});
        const double ratio = together.median() / plain.median();
        std::printf("device of %d tracks (every column filled, covers, photos, playlists, all stores):\n", tracks);
        std::printf("  baseline  sqlite3 reads every table, JSON stores read: %s\n",
                    qPrintable(plain.describe(0, " ms")));
        std::printf("  measured  open (openDatabase):                     %s\n", qPrintable(open.describe(0, " ms")));
        std::printf("            first node build (lists, all tracks):    %s\n", qPrintable(build.describe(0, " ms")));
        std::printf("            open + first node build:                 %s\n",
                    qPrintable(together.describe(0, " ms")));
        std::printf("  ratio     (open + build) / baseline, medians:      %.2f\n", ratio);
        std::printf("  memory    heap kept a track after build:           %s\n", qPrintable(heap.describe(2, " KB")));
        std::printf("            resident growth a track:                 %s\n",
                    qPrintable(resident.describe(2, " KB")));
        std::printf("            peak resident growth a track:            %s\n", qPrintable(peak.describe(2, " KB")));
        std::printf("  list      Music list shown in the track table:     %s = %.2f x open + build (goal: at most 1)\n",
                    qPrintable(list.describe(0, " ms")), list.median() / together.median());
        heapTotals.append({tracks, heap.median() * 1024.0 * tracks});
        std::printf("  goals     under 1000 ms: %s; within 2 x baseline: %s; under 1.5 KB a track: %s\n",
                    together.median() < 1000.0 ? "met" : "missed", ratio <= 2.0 ? "met" : "missed",
                    heap.median() < 1.5 ? "met" : "missed");
    }
    // Growth is linear when the memory of each further track is what a track costs on average.
    for (int i = 1; i < heapTotals.size(); ++i) {
        const auto& a = heapTotals[i - 1];
        const auto& b = heapTotals[i];
        std::printf("growth from %d to %d tracks: %.2f KB a further track\n", a.first, b.first,
                    (b.second - a.second) / double(b.first - a.first) / 1024.0);
    }
    return 0;
}
