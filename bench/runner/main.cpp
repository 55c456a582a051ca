// corvane-bench-runner [--rounds R (default 5)] [--big-mb M] [--small N] [--small-kb K]
//
// Copies through the "Task Process" runner (its window, its engine, its progress records
// on the GUI thread) and with cp, the same files in the same run, alternating which of
// the two goes first in each round, and prints the median of all rounds side by side:
//   files in:  one H.264 video of about M MB (default 500), and N songs of about K KB
//              (default 2,000 of 2 KB), from the computer onto a simulated device;
//   files out: the same files from the device back to the computer.
// The goal is at least 90 % of cp's throughput for both kinds of file. An import also reads
// every file's tags and stream facts, which cp does not: a second yardstick, cp followed by
// a plain TagLib read of the copied files, shows what share of the time that read takes.

#include "device/settings/PreferenceParams.h"
#include "device/utils/SharedUtils.h"
#include "transfer/ComputerToDeviceList.h"
#include "transfer/TransferProgressForm.h"

#include <OvDialogContainer.h>

#include <transfer/transfer.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

QTextStream out(stdout);

struct Listener : IPodListener
{
    std::atomic<IIPod*> device{nullptr};
    void notify(int event, IIPod* ready) override
    {
        if (event != DeviceEventReady || !ready)
            return;
        DeviceDBStatus_st status{};
        if (ready->openDatabase(
                    &status, [](int, void*) {}, nullptr))
            device = ready;
    }
};

bool runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-simdevice"), arguments);
    if (process.waitForFinished(-1) && process.exitCode() == 0)
        return true;
    out << "corvane-simdevice " << arguments.join(' ') << " failed: " << process.readAllStandardError() << Qt::endl;
    return false;
}

bool runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-loglevel", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

// The sources are media, as a device import gets them (the device library reads each
// file's streams and tags): an H.264 video with AAC sound in an MP4 file of about the
// given size, as a camera or an encoder writes one, and copies of one song of about the
// given size.
bool makeSources(const QString& video, qint64 videoBytes, const QStringList& songs, qint64 songBytes)
{
    // 720p at 32 Mbit/s (4 MB a second) with 128 kbit/s of sound.
    const double videoSeconds = qMax(1.0, double(videoBytes) / (4.0 * 1024 * 1024 + 16 * 1024));
    if (!runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=1280x720:rate=25", "-f", "lavfi", "-i", "sine=frequency=330",
                    "-t", QString::number(videoSeconds, 'f', 2), "-c:v", "libx264", "-preset", "ultrafast", "-b:v",
                    "32M", "-minrate", "32M", "-maxrate", "32M", "-bufsize", "8M",
                    // Constant bit rate with filler, so that the simple test picture still
                    // makes a file of the asked size.
                    "-x264-params", "nal-hrd=cbr", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", "-movflags",
                    "+faststart", video}))
        return false;
    // 128 kbit/s: 16 KB a second.
    const QString song = songs.value(0);
    if (song.isEmpty())
        return true;
    if (!runFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440", "-t", QString::number(double(songBytes) / 16384.0),
                    "-b:a", "128k", song}))
        return false;
    for (int i = 1; i < songs.size(); ++i) {
        if (!QFile::copy(song, songs[i]))
            return false;
    }
    return true;
}

// Seconds that cp takes to copy the files into the folder.
double copyWithCp(const QStringList& files, const QString& folder)
{
    QDir().mkpath(folder);
    QElapsedTimer timer;
    timer.start();
    QProcess cp;
    // A device's files lie in several folders, where two may have the same name: the
    // later one is kept beside the earlier instead of being refused.
    cp.start(QStringLiteral("cp"), QStringList{QStringLiteral("--backup=numbered")} + files + QStringList{folder});
    cp.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (cp.exitCode() != 0)
        out << "  cp failed: " << cp.readAllStandardError() << Qt::endl;
    return seconds;
}

// Seconds that a plain TagLib loop takes to read the tags and audio properties of the
// files in the folder, as an import reads them.
double readWithTagLib(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files);
    qint64 sum = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& name : names) {
        TagLib::FileRef ref(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), true,
                            TagLib::AudioProperties::Average);
        if (ref.isNull())
            continue;
        const TagLib::PropertyMap map = ref.file()->properties();
        sum += qint64(map.size());
        if (const TagLib::AudioProperties* a = ref.audioProperties())
            sum += a->lengthInMilliseconds() + a->bitrate() + a->sampleRate() + a->channels();
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (sum == 0 && !names.isEmpty())
        out << "  warning: TagLib read nothing in " << folder << Qt::endl;
    return seconds;
}

// Seconds from handing the work to a shown runner until its window reports the end;
// start builds and starts the list. Failed items are counted into failures.
template <class Start>
double runThroughRunner(Start start, int* failures)
{
    OvDialogContainer<TransferProgressForm> window(nullptr, true);
    TransferProgressForm* form = window.m_pContent;
    QEventLoop loop;
    QObject::connect(form, &TransferProgressForm::updateDetails, &loop, [&](qint32 kind, const QString&) {
        if (kind == TransferProgressForm::TaskCompletedDetail)
            loop.quit();
        else if (kind == TransferProgressForm::ItemFailedDetail)
            ++*failures;
    });
    QObject::connect(form, &TransferProgressForm::sendTransferedData, form,
                     [](tasklist_st* list) { freeTaskList(list); });
    window.show();
    QElapsedTimer timer;
    timer.start();
    start(form);
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    form->onBtnOkClicked();
    return seconds;
}

// Seconds the engine alone takes for the list, without a window: where the runner's own
// share of the time shows.
double runEngineAlone(tasklist_st* list)
{
    static std::atomic<bool> ended;
    ended = false;
    QElapsedTimer timer;
    timer.start();
    {
        TransferTask task;
        task.StartTask(
                list,
                [](callback_st* info) {
                    if (info->event == TaskEventListEnded || info->event == TaskEventListEndedAlt)
                        ended = true;
                    return 0;
                },
                nullptr);
        while (!ended && task.isRunning())
            QThread::yieldCurrentThread();
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

tasklist_st* exportList(IIPod* device, const QSet<QString>& titles, const QString& folder)
{
    tasklist_st* head = nullptr;
    tasklist_st** tail = &head;
    int n = 0;
    for (ObjectNode* node = device->allTracks(); node; node = node->next) {
        auto* track = static_cast<ITrackMetadata*>(node->object);
        wchar_t title[512] = {};
        if (!track->title(title, 511) || !titles.contains(QString::fromWCharArray(title)))
            continue;
        tasklist_st* task = appendTaskNode(tail);
        task->type = TaskDeviceMediaToComputer;
        task->item->device = device;
        task->item->source = track;
        task->item->name = toWCharDup(QString::fromWCharArray(title));
        task->item->targetPath = strdup(QFile::encodeName(folder + QStringLiteral("/out%1.bin").arg(n++)).constData());
        tail = &task->next;
    }
    return head;
}

double medianOf(QList<double> values)
{
    if (values.isEmpty())
        return 1e9;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The seconds of every round, reported as their medians.
struct Figures
{
    QList<double> cps, runners, engines, cpsAndTags;
    double cp = 1e9, runner = 1e9, engine = 1e9, cpAndTags = 1e9;
    void keep(double c, double r, double e, double t = 1e9)
    {
        cps << c;
        runners << r;
        engines << e;
        if (t < 1e9)
            cpsAndTags << t;
        cp = medianOf(cps);
        runner = medianOf(runners);
        engine = medianOf(engines);
        cpAndTags = medianOf(cpsAndTags);
    }
};

void printLine(const char* what, double megabytes, const Figures& f)
{
    out << QStringLiteral("  %1 cp %2 MB/s, runner %3 MB/s = %4 % of cp   (goal: at least 90 %; engine without "
                          "the window %5 MB/s)")
                    .arg(QLatin1String(what), -10)
                    .arg(megabytes / f.cp, 0, 'f', 0)
                    .arg(megabytes / f.runner, 0, 'f', 0)
                    .arg(100.0 * f.cp / f.runner, 0, 'f', 0)
                    .arg(megabytes / f.engine, 0, 'f', 0)
        << Qt::endl;
    if (f.cpAndTags < 1e9)
        out << QStringLiteral(
                       "  %1 cp + plain TagLib read of the same files %2 MB/s; runner = %3 %, engine = %4 % of it")
                        .arg(QString(), -10)
                        .arg(megabytes / f.cpAndTags, 0, 'f', 0)
                        .arg(100.0 * f.cpAndTags / f.runner, 0, 'f', 0)
                        .arg(100.0 * f.cpAndTags / f.engine, 0, 'f', 0)
            << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char* name, int fallback) {
        const int at = int(args.indexOf(QLatin1String(name)));
        return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
    };
    const int rounds = qMax(1, option("--rounds", 5));
    const qint64 bigBytes = qint64(option("--big-mb", 500)) << 20;
    const int smallCount = option("--small", 2000);
    const qint64 smallBytes = qint64(option("--small-kb", 2)) << 10;
    // The window closes only through OK here, so every run shows its end.
    currentPreferences.promptInfo[0] = 0;

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/cvbr-XXXXXX"));
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(work.filePath(QStringLiteral("devices"))));
    QDir().mkpath(work.filePath(QStringLiteral("devices")));
    const QString sources = work.filePath(QStringLiteral("sources"));
    QDir().mkpath(sources);
    const QStringList big{sources + QStringLiteral("/big.mp4")};
    QStringList small;
    for (int i = 0; i < smallCount; ++i)
        small << sources + QStringLiteral("/small%1.mp3").arg(i, 4, 10, QLatin1Char('0'));
    if (!makeSources(big.first(), bigBytes, small, smallBytes))
        return out << "could not make the sources with ffmpeg" << Qt::endl, 1;

    Listener listener;
    const IPodBaseCallbacks_st callbacks{};
    _Initialize_IPodBase(&callbacks);
    _GetIPodMedium()->setListener(&listener);
    _GetIPodMedium()->startStep1();
    _GetIPodMedium()->startStep2();

    struct Set
    {
        const QStringList& files;
        double megabytes;
        Figures in, out;
    };
    auto megabytesOf = [](const QStringList& files) {
        qint64 bytes = 0;
        for (const QString& file : files)
            bytes += QFileInfo(file).size();
        return double(bytes) / (1 << 20);
    };
    Set sets[] = {{big, megabytesOf(big), {}, {}}, {small, megabytesOf(small), {}, {}}};

    // A fresh, roomy device, so that every import writes into the same state.
    auto freshDevice = [&](const QString& name) -> IIPod* {
        listener.device = nullptr;
        if (!runTool({"create", name, "--preset", "iphone", "--capacity-gb", "64"}) || !runTool({"plug", name}))
            return nullptr;
        while (!listener.device)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return listener.device;
    };

    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        for (Set& set : sets) {
            const QString name = QStringLiteral("r%1%2").arg(round).arg(&set == sets ? "big" : "small");
            IIPod* device = freshDevice(name);
            IIPod* engineDevice = freshDevice(name + QStringLiteral("e"));
            if (!device || !engineDevice)
                return 1;
            const QString folder = work.filePath(QStringLiteral("round-") + name);
            QList<IIPod*> targets{device};
            const bool cpFirst = round % 2 == 0;

            // Files in: cp into a folder beside the devices, the runner onto one device,
            // the engine alone onto the other.
            double cpIn = 0, runnerIn = 0;
            // TagLib reads the songs; the video is probed by FFmpeg, so it has no such yardstick.
            const bool songs = &set != sets;
            double tagsIn = 0;
            auto importCp = [&] {
                cpIn = copyWithCp(set.files, folder + QStringLiteral("/cp-in"));
                if (songs)
                    tagsIn = readWithTagLib(folder + QStringLiteral("/cp-in"));
            };
            auto importRunner = [&] {
                runnerIn = runThroughRunner(
                        [&](TransferProgressForm* form) {
                            form->setImportTarget(&targets, QString(), 0);
                            form->buildComputerToDeviceList(set.files, &targets, 0);
                        },
                        &failures);
            };
            cpFirst ? (importCp(), importRunner()) : (importRunner(), importCp());
            const QList<IIPod*> engineTargets{engineDevice};
            tasklist_st* imported = buildComputerToDeviceTaskList(set.files, &engineTargets, 0, QString(), false);
            set.in.keep(cpIn, runnerIn, runEngineAlone(imported), songs ? cpIn + tagsIn : 1e9);
            freeTaskList(imported);

            // Files out: the device's own files, by cp and as exports.
            QSet<QString> titles;
            for (const QString& file : set.files)
                titles.insert(QFileInfo(file).completeBaseName());
            QStringList deviceFiles;
            for (ObjectNode* node = device->allTracks(); node; node = node->next) {
                wchar_t path[512] = {};
                if (static_cast<ITrackMetadata*>(node->object)->devicePath(path, 511))
                    deviceFiles << QString::fromWCharArray(path);
            }
            if (deviceFiles.size() != set.files.size())
                out << "  warning: the device holds " << deviceFiles.size() << " files of " << set.files.size()
                    << Qt::endl;
            tasklist_st* exported = exportList(device, titles, folder + QStringLiteral("/runner-out"));
            double cpOut = 0, runnerOut = 0;
            auto exportCp = [&] { cpOut = copyWithCp(deviceFiles, folder + QStringLiteral("/cp-out")); };
            auto exportRunner = [&] {
                runnerOut = runThroughRunner([&](TransferProgressForm* form) { form->startTask(exported, false); },
                                             &failures);
            };
            cpFirst ? (exportCp(), exportRunner()) : (exportRunner(), exportCp());
            freeTaskList(exported);
            exported = exportList(device, titles, folder + QStringLiteral("/engine-out"));
            set.out.keep(cpOut, runnerOut, runEngineAlone(exported));
            freeTaskList(exported);

            for (const QString& gone : {name, name + QStringLiteral("e")}) {
                runTool({"unplug", gone});
                QDir(work.filePath(QStringLiteral("devices/") + gone)).removeRecursively();
            }
            QDir(folder).removeRecursively();
        }
    }
    _Uninitialize_IPodBase();

    out << "corvane-bench-runner: median of " << rounds << " rounds, cp and the runner alternating first" << Qt::endl;
    if (failures)
        out << "  warning: " << failures << " items failed" << Qt::endl;
    out << QStringLiteral("one video of %1 MB").arg(sets[0].megabytes, 0, 'f', 0) << Qt::endl;
    printLine("files in:", sets[0].megabytes, sets[0].in);
    printLine("files out:", sets[0].megabytes, sets[0].out);
    out << QStringLiteral("%1 songs of %2 KB (%3 MB)")
                    .arg(smallCount)
                    .arg(smallBytes >> 10)
                    .arg(sets[1].megabytes, 0, 'f', 0)
        << Qt::endl;
    printLine("files in:", sets[1].megabytes, sets[1].in);
    printLine("files out:", sets[1].megabytes, sets[1].out);
    return 0;
}
