// corvane-bench-transfer [--tracks N[,N...]] [--runs R] [--small-files N] [--no-open] [--no-copy]
//
// Speed of the device library, each figure beside its yardstick in the same run, the two
// arms in alternating order:
//  1. opening a realistic device (see corvane-bench-nodes) and listing its tracks with the
//     texts and numbers a track list shows, each run a fresh process (the first, cold open
//     a user meets), beside the sqlite3 program reading every table of the same database
//     and the two JSON stores read whole; with the heap kept a track;
//  2. copy tasks from a device to the computer with the library's log on, as the
//     application runs it: 500 MB in ten files, and many small files of 2 KB (default
//     2,000), beside the cp program copying the same files. Goal: at least 90 % of cp.
#include "BenchSupport.h"

#include <transfer/transfer.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>

using namespace BenchSupport;

namespace {

// ---------------------------------------------------------------------------------------
// Opening

int measureOpenInThisProcess(int tracks)
{
    // Runs in the process started with --child-open and prints its figures for the parent to read.
    // The track count passed in does not limit the listing; it is the divisor for the heap figure
    // and the number the listing must reach.
    OpenedDevice opened;
    if (!startLibraryAndOpen(&opened))
        return 1;
    QElapsedTimer timer;
    timer.start();
    int listed = 0;
    qint64 checksum = 0;
    wchar_t text[500];
    for (ObjectNode* n = opened.device->allTracks(); n; n = n->next) {
        auto* track = static_cast<ITrackMetadata*>(n->object);
        // Goes through the four getters as member pointers, which works because they share one
        // signature; another text needs only another entry.
        for (bool (ITrackMetadata::*get)(wchar_t*, int) :
             {&ITrackMetadata::title, &ITrackMetadata::artist, &ITrackMetadata::album, &ITrackMetadata::genre}) {
            // A getter that writes nothing then leaves an empty text, and not the first letter of
            // the text before it.
            text[0] = 0;
            (track->*get)(text, 500);
            checksum += text[0];
        }
        // The sum makes use of every value read, and it is printed below, so the compiler cannot
        // drop the reads being timed.
        checksum += track->id() + track->duration() + track->fileSize() + track->mediaKind();
        ++listed;
    }
    // Read before the heap is trimmed, so that the trimming is not counted as listing.
    const double listMs = double(timer.nsecsElapsed()) / 1e6;
    trimHeap();
    // The heap is read while the device is still open, since the figure is what an open device
    // keeps. What the process held before the open is subtracted.
    printResult({{QStringLiteral("open_ms"), opened.openMs},
                 {QStringLiteral("list_ms"), listMs},
                 {QStringLiteral("listed"), double(listed)},
                 {QStringLiteral("checksum"), double(checksum % 1000)},
                 {QStringLiteral("heap_per_track"), double(heapInUse() - opened.heapBefore) / tracks}});
    stopLibrary();
    // A listing that is too short or too long makes the process fail, even though its figures are
    // already printed.
    return listed == tracks ? 0 : 1;
}

bool benchOpen(const QString& root, const QList<int>& sizes, int runs)
{
    for (const int tracks : sizes) {
        const QString name = plugRealisticDevice(root, tracks);
        if (name.isEmpty())
            return false;
        Samples plain, open, list, heap;
        // Goes false at the first child that did not list every track and stays false; it is
        // looked at only after all runs.
        bool complete = true;
        alternate(
                runs,
                [&] {
                    // A key that is missing from the result reads as 0, so a child that failed
                    // without printing also counts as incomplete.
                    const QHash<QString, double> r = child({QStringLiteral("--child-open"), QString::number(tracks)});
                    complete = complete && r.value(QStringLiteral("listed")) == tracks;
                    open.add(r.value(QStringLiteral("open_ms")));
                    list.add(r.value(QStringLiteral("list_ms")));
                    // From bytes to KB, the unit printed below.
                    heap.add(r.value(QStringLiteral("heap_per_track")) / 1024.0);
                },
                [&] { plain.add(plainStoreRead(deviceFolder(root, name))); });
        if (!complete)
            return false;
        // Taken away before the next size is plugged in, so the devices of two sizes are not
        // plugged at the same time.
        tool({QStringLiteral("unplug"), name});
        std::printf("open a realistic device of %d tracks:\n", tracks);
        std::printf("  baseline  sqlite3 reads every table, JSON stores read: %s\n",
                    qPrintable(plain.describe(0, " ms")));
        std::printf("  measured  openDatabase:                            %s\n", qPrintable(open.describe(0, " ms")));
        std::printf("            list all tracks (4 texts, 4 numbers):    %s\n", qPrintable(list.describe(0, " ms")));
        // Compares the open alone; the listing has its own line and no baseline. Medians keep one
        // slow run from moving the ratio.
        std::printf("  ratio     openDatabase / baseline, medians:        %.2f (goal: at most 2)\n",
                    open.median() / plain.median());
        std::printf("  memory    heap kept a track:                       %s\n", qPrintable(heap.describe(2, " KB")));
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Copying

struct CopySet
{
    QString label;
    QStringList absolute; // the files inside the device folder
    // Not owned: the pointers come from the open device, and the set is used only until the
    // library stops. taskCopy() walks this list and the file list by the same index, so both must
    // have the same length.
    QList<ITrackMetadata*> tracks;
    qint64 bytes = 0;
};

// Writes files of random bytes into the device's Media/F00 and adds rows for them straight
// to its database (the copy needs no tags).
bool addCopyFiles(const QString& folder, const QString& prefix, int count, qint64 size, CopySet* set)
{
    QDir().mkpath(folder + QStringLiteral("/Media/F00"));
    // At most 4 MB, so a large file needs no buffer of its own size; a 2 KB file gets a block of
    // 2,048 bytes.
    QByteArray block(int(qMin<qint64>(size, 4 * 1024 * 1024)), '\0');
    bool ok = true;
    {
        // The inner block ends the life of the connection object and its queries before
        // removeDatabase() below, which Qt requires; otherwise it warns that the connection is
        // still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
        db.setDatabaseName(folder + QStringLiteral("/Databases/Library.sqlite"));
        ok = db.open();
        // One transaction for all rows. Without it SQLite would commit, and wait for the disk, at
        // each of the thousands of inserts.
        db.transaction();
        QSqlQuery q(db);
        QSqlQuery top(db);
        // New ids lie above every id in the table and above 0x20000 (131,072). An empty table
        // gives NULL, read as 0, so the first id is 131,073; after ten files the next call finds
        // 131,082 and goes on at 131,083.
        qint64 next = top.exec(QStringLiteral("SELECT max(id) FROM tracks")) && top.next()
                              ? qMax<qint64>(top.value(0).toLongLong(), 0x20000) + 1
                              : 0x20000;
        ok = ok
             && q.prepare(QStringLiteral("INSERT INTO tracks (id, path, kind, title, artist, album, genre, file_size, "
                                         "duration_ms) VALUES (?, ?, 1, ?, 'Copy Artist', 'Copy Album', 'Test', ?, "
                                         "1000)"));
        for (int i = 0; ok && i < count; ++i) {
            // The prefix is how benchCopy() later tells the two sets apart. The eighth large file
            // is Media/F00/BIG00007.mp3.
            const QString rel = QStringLiteral("Media/F00/%1%2.mp3").arg(prefix).arg(i, 5, 10, QLatin1Char('0'));
            QFile f(folder + QLatin1Char('/') + rel);
            ok = f.open(QIODevice::WriteOnly);
            // New random bytes for each block, so a file system that compresses or shares equal
            // blocks gains nothing. A 50 MB file takes twelve full blocks and a last one cut to 2
            // MB.
            for (qint64 done = 0; ok && done < size; done += block.size()) {
                QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
                ok = f.write(block.constData(), qMin<qint64>(block.size(), size - done)) > 0;
            }
            set->absolute.append(f.fileName());
            // Values are bound by position and must follow the order of the question marks: id,
            // path, title, size.
            q.addBindValue(next++);
            q.addBindValue(rel);
            q.addBindValue(QStringLiteral("Copy %1").arg(i));
            q.addBindValue(size);
            ok = ok && q.exec();
        }
        // Reached only if every file and row went well; closing without the commit drops the rows.
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    set->bytes = qint64(count) * size;
    return ok;
}

// Guards s_listEnded, which the callback sets and taskCopy() waits for. There is one flag for the
// whole program, so only one task may run at a time.
std::mutex s_doneMutex;
std::condition_variable s_doneWake;
bool s_listEnded = false;

// Reacts to the end of the whole list and lets the other events pass. Setting the flag under the
// mutex keeps it from falling between the waiter's check and its sleep, where the wake-up would be
// lost.
int taskCallback(callback_st* info)
{
    if (info->event == TaskEventListEnded) {
        std::lock_guard<std::mutex> lock(s_doneMutex);
        s_listEnded = true;
        s_doneWake.notify_all();
    }
    return 0;
}

// Seconds for one copy task of the set into toFolder, from the start to the last callback.
double taskCopy(const CopySet& set, const QString& toFolder, int* failed)
{
    tasklist_st* head = nullptr;
    // Points at the link to fill next, so the first node needs no special case and the order of
    // the tracks is kept.
    tasklist_st** tail = &head;
    for (int i = 0; i < set.tracks.size(); ++i) {
        // calloc leaves the fields not set here at zero, among them the next pointer that ends the
        // list.
        auto* n = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
        n->type = TaskDeviceMediaToComputer;
        n->item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
        n->item->source = set.tracks[i];
        // The converted text is a temporary that dies with this statement, so the item needs its
        // own copy; the loop at the end frees it.
        n->item->targetPath =
                strdup((toFolder + QLatin1Char('/') + QFileInfo(set.absolute[i]).fileName()).toUtf8().constData());
        *tail = n;
        tail = &n->next;
    }
    // Must be cleared before the start, or the end of the previous task would finish this wait at
    // once. No lock is needed, because the previous call waited until its task had stopped.
    s_listEnded = false;
    QElapsedTimer t;
    t.start();
    double seconds = 0.0;
    {
        TransferTask task;
        task.StartTask(head, taskCallback, nullptr);
        std::unique_lock<std::mutex> lock(s_doneMutex);
        // The condition is checked before sleeping, so a list that ended before this line is not
        // missed, and a wake-up without cause is ignored.
        s_doneWake.wait(lock, [] { return s_listEnded; });
        // Read on waking, so the task's winding down below is not counted.
        seconds = double(t.nsecsElapsed()) / 1e9;
        // Released so that a late callback can still take the mutex while the task winds down.
        lock.unlock();
        // The task may still use the list after its last callback, so it must have stopped before
        // it is destroyed and the nodes are freed.
        while (task.isRunning())
            usleep(100);
    }
    *failed = 0;
    // Counts each item that did not end as ItemDone and frees what was allocated above. The source
    // track is left alone, since it belongs to the device.
    while (head) {
        tasklist_st* next = head->next;
        *failed += head->item->status != ItemDone;
        std::free(head->item->targetPath);
        std::free(head->item);
        std::free(head);
        head = next;
    }
    return seconds;
}

// Seconds for the cp program copying the same files into toFolder.
double plainCopy(const CopySet& set, const QString& toFolder)
{
    // cp takes the target folder last, and with several files it must already exist; emptyFolder()
    // has made it by then.
    const double ms = timedRun(QStringLiteral("cp"), QStringList(set.absolute) << toFolder);
    return ms < 0 ? -1.0 : ms / 1000.0;
}

// Called before the clock of either arm starts, so both create new files and never overwrite old
// ones.
void emptyFolder(const QString& folder)
{
    QDir dir(folder);
    dir.removeRecursively();
    QDir().mkpath(folder);
    ::sync(); // the writes of one arm are not left for the next to pay
}

// The order matters: the device is made and filled first, then plugged and opened, so the library
// finds the added rows in the database; the tracks are then matched to their files, and only after
// that does the copying start.
bool benchCopy(const QString& root, int runs, int smallFiles)
{
    // The log is on, as the application runs the library.
    QTemporaryDir logs(QDir::tempPath() + QStringLiteral("/cvb-log-XXXXXX"));
    // Set before the library is started below, so that it is in place from the first log line on.
    qputenv("LOG_PATH_TRANSFER", QFile::encodeName(logs.path()));
    const QString name = QStringLiteral("copy");
    const QString folder = deviceFolder(root, name);
    // Clears what an interrupted run may have left under the same name.
    QDir(folder).removeRecursively();
    if (!tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("classic"),
               QStringLiteral("--capacity-gb"), QStringLiteral("512")}))
        return false;
    CopySet big{QStringLiteral("500 MB in 10 files"), {}, {}, 0};
    CopySet small{QStringLiteral("%1 files of 2 KB").arg(smallFiles), {}, {}, 0};
    if (!addCopyFiles(folder, QStringLiteral("BIG"), 10, 50LL * 1024 * 1024, &big)
        || !addCopyFiles(folder, QStringLiteral("S"), smallFiles, 2048, &small))
        return false;
    if (!tool({QStringLiteral("plug"), name}))
        return false;
    OpenedDevice opened;
    if (!startLibraryAndOpen(&opened))
        return false;
    // Sorts the device's tracks into the two sets by the file name prefix; a track with any other
    // name is passed over.
    for (ObjectNode* n = opened.device->allTracks(); n; n = n->next) {
        auto* track = static_cast<ITrackMetadata*>(n->object);
        wchar_t file[260] = {};
        track->fileName(file, 260);
        const QString fileName = QString::fromWCharArray(file);
        if (fileName.startsWith(QLatin1String("BIG")))
            big.tracks.append(track);
        else if (fileName.startsWith(QLatin1Char('S')))
            small.tracks.append(track);
    }
    // Both arms must copy the same number of files, and taskCopy() would read past the end of the
    // file list if there were more tracks than files.
    if (big.tracks.size() != big.absolute.size() || small.tracks.size() != small.absolute.size())
        return false;

    // Both target folders lie in one temporary folder, so the two arms write to the same file
    // system.
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/cvb-out-XXXXXX"));
    const QString plainFolder = out.filePath(QStringLiteral("plain"));
    const QString taskFolder = out.filePath(QStringLiteral("task"));
    for (CopySet* set : {&big, &small}) {
        Samples plainRate, taskRate;
        alternate(
                runs,
                [&] {
                    emptyFolder(taskFolder);
                    int failed = 0;
                    const double s = taskCopy(*set, taskFolder, &failed);
                    // Only a warning: the rate below still counts every track of the set, so a
                    // figure printed after it is not comparable with cp.
                    if (failed)
                        std::printf("  warning: %d copy items failed\n", failed);
                    taskRate.add(double(set->tracks.size()) / s);
                },
                [&] {
                    emptyFolder(plainFolder);
                    plainRate.add(double(set->tracks.size()) / plainCopy(*set, plainFolder));
                });
        // Turns files a second into MB a second. A large file is 500 / 10 = 50 MB, so 20 files/s
        // are 1000 MB/s.
        const double mbPerFile = double(set->bytes) / (1024.0 * 1024.0) / double(set->tracks.size());
        std::printf("copy %s from the device (log on):\n", qPrintable(set->label));
        std::printf("  baseline  cp:         %s = %.0f MB/s\n", qPrintable(plainRate.describe(0, " files/s")),
                    plainRate.median() * mbPerFile);
        std::printf("  measured  copy task:  %s = %.0f MB/s\n", qPrintable(taskRate.describe(0, " files/s")),
                    taskRate.median() * mbPerFile);
        // A ratio of speeds, not of times: above 100 % the copy task is the faster one.
        std::printf("  ratio     copy task / cp, medians: %.0f %% (goal: at least 90 %%)\n",
                    100.0 * taskRate.median() / plainRate.median());
    }
    // The library lets go of the device first; only then is it unplugged and its folder deleted.
    stopLibrary();
    tool({QStringLiteral("unplug"), name});
    tool({QStringLiteral("delete"), name});
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> sizes = {10000, 50000, 100000};
    int runs = 5;
    int smallFiles = 2000;
    bool open = true;
    bool copy = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // Past the end this gives an empty text, so an option without its value needs no check
        // here: its number reads as 0.
        const QString next = args.value(i + 1);
        // A child measures and leaves here, before the root folder is set up below. The parent
        // sets the variable before it starts any child, and a started process inherits it.
        if (args[i] == QLatin1String("--child-open"))
            return measureOpenInThisProcess(next.toInt());
        if (args[i] == QLatin1String("--tracks")) {
            // The sizes given replace the defaults: "10000,20000" measures two devices.
            sizes.clear();
            for (const QString& n : next.split(QLatin1Char(',')))
                sizes << n.toInt();
            ++i;
        } else if (args[i] == QLatin1String("--runs")) {
            runs = qMax(1, next.toInt());
            ++i;
        } else if (args[i] == QLatin1String("--small-files")) {
            smallFiles = qMax(1, next.toInt());
            ++i;
        } else if (args[i] == QLatin1String("--no-open")) {
            open = false;
        } else if (args[i] == QLatin1String("--no-copy")) {
            copy = false;
        }
    }
    // Without a buffer each line appears at once, also in a pipe, so a long run shows its progress
    // and a failure loses no output.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString root = benchRoot();
    QDir().mkpath(root);
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(root));
    // A failure here ends the program before the copy part. Missed goals are only printed and do
    // not change the exit code.
    if (open && !benchOpen(root, sizes, runs))
        return 1;
    if (copy && !benchCopy(root, runs, smallFiles))
        return 1;
    return 0;
}
