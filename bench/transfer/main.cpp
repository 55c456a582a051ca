// Prints, in one run:
//  1. opening a simulated device of 10,000 tracks and listing all of them (goal: under 1 s);
//  2. a copy task of about 500 MB against a plain copy of the same files (goal: at least 90 %).
#include <transfer/transfer.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

QString s_tool;

bool tool(const QStringList& args)
{
    QProcess p;
    p.start(s_tool, args);
    return p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct OpenTiming
{
    QMutex mutex;
    QWaitCondition done;
    IIPod* device = nullptr;
    double openMs = 0;
    double listMs = 0;
    int listed = 0;
    bool ready = false;
};

class BenchListener : public IPodListener
{
public:
    OpenTiming* timing = nullptr;
    void notify(int event, IIPod* device) override
    {
        if (event != DeviceEventReady)
            return;
        QElapsedTimer t;
        t.start();
        DeviceDBStatus_st status{};
        device->openDatabase(&status, nullptr, nullptr);
        const double open = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        int count = 0;
        wchar_t title[500];
        for (ObjectNode* n = device->allTracks(); n; n = n->next) {
            title[0] = 0;
            static_cast<ITrackMetadata*>(n->object)->title(title, 500);
            ++count;
        }
        const double list = double(t.nsecsElapsed()) / 1e6;
        QMutexLocker lock(&timing->mutex);
        timing->device = device;
        timing->openMs = open;
        timing->listMs = list;
        timing->listed = count;
        timing->ready = true;
        timing->done.wakeAll();
    }
};

IIPod* waitReady(OpenTiming* timing)
{
    QMutexLocker lock(&timing->mutex);
    while (!timing->ready)
        timing->done.wait(&timing->mutex, 60000);
    timing->ready = false;
    return timing->device;
}

// Adds rows for files already in Media/F00 straight to a device database.
bool addRows(const QString& folder, const QStringList& relPaths, qint64 size)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(folder + QStringLiteral("/Databases/Library.sqlite"));
        ok = db.open();
        db.transaction();
        QSqlQuery q(db);
        ok = ok
             && q.prepare(QStringLiteral("INSERT INTO tracks (id, path, kind, title, artist, album, genre, file_size, "
                                         "duration_ms) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 2000)"));
        for (int i = 0; ok && i < relPaths.size(); ++i) {
            q.addBindValue(0x10000 + i);
            q.addBindValue(relPaths[i]);
            q.addBindValue(QStringLiteral("Track %1").arg(i));
            q.addBindValue(QStringLiteral("Artist %1").arg(i % 300));
            q.addBindValue(QStringLiteral("Album %1").arg(i % 900));
            q.addBindValue(QStringLiteral("Genre %1").arg(i % 12));
            q.addBindValue(size);
            ok = q.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

int taskCallback(callback_st*) { return 0; }

double plainCopy(const QStringList& from, const QString& toFolder)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < from.size(); ++i) {
        std::filesystem::copy_file(from[i].toStdString(),
                                   (toFolder + QStringLiteral("/plain%1.bin").arg(i)).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ::sync();
    return double(t.nsecsElapsed()) / 1e9;
}

double taskCopy(const QList<ITrackMetadata*>& tracks, const QString& toFolder)
{
    tasklist_st* head = nullptr;
    tasklist_st** tail = &head;
    for (int i = 0; i < tracks.size(); ++i) {
        auto* n = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
        n->type = TaskDeviceMediaToComputer;
        n->item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
        n->item->source = tracks[i];
        n->item->targetPath = strdup((toFolder + QStringLiteral("/task%1.bin").arg(i)).toUtf8().constData());
        *tail = n;
        tail = &n->next;
    }
    QElapsedTimer t;
    t.start();
    {
        TransferTask task;
        task.StartTask(head, taskCallback, nullptr);
        while (task.isRunning())
            QThread::msleep(2);
    }
    ::sync();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    int failed = 0;
    while (head) {
        tasklist_st* next = head->next;
        failed += head->item->status != ItemDone;
        std::free(head->item->targetPath);
        std::free(head->item);
        std::free(head);
        head = next;
    }
    if (failed)
        std::printf("  warning: %d copy items failed\n", failed);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    s_tool = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane-simdevice");
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/cvb-XXXXXX"));
    qputenv("CORVANE_SIMDEVICE_ROOT", root.path().toUtf8());
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    // Device 1: 10,000 tracks, each a hard link to one real generated MP3.
    const int trackCount = 10000;
    if (!tool({QStringLiteral("create"), QStringLiteral("big"), QStringLiteral("--preset"), QStringLiteral("classic")}))
        return std::fprintf(stderr, "could not create the device\n"), 1;
    const QString big = root.filePath(QStringLiteral("big"));
    QDir().mkpath(big + QStringLiteral("/Media/F00"));
    const QString sample = root.filePath(QStringLiteral("sample.mp3"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("sine=duration=2"), sample});
    ffmpeg.waitForFinished(60000);
    QStringList rel;
    for (int i = 0; i < trackCount; ++i) {
        const QString r = QStringLiteral("Media/F00/T%1.mp3").arg(i, 5, 10, QLatin1Char('0'));
        if (::link(QFile::encodeName(sample).constData(), QFile::encodeName(big + QLatin1Char('/') + r).constData())
            != 0)
            return std::fprintf(stderr, "could not link the sample\n"), 1;
        rel.append(r);
    }
    if (!addRows(big, rel, QFile(sample).size()))
        return std::fprintf(stderr, "could not fill the database\n"), 1;

    // Device 2: 10 tracks of 50 MB of random bytes.
    const int copyFiles = 10;
    const qint64 copySize = 50LL * 1024 * 1024;
    tool({QStringLiteral("create"), QStringLiteral("copy"), QStringLiteral("--preset"), QStringLiteral("classic")});
    const QString copyFolder = root.filePath(QStringLiteral("copy"));
    QDir().mkpath(copyFolder + QStringLiteral("/Media/F00"));
    QStringList copyRel, copyAbs;
    QByteArray block(int(4 * 1024 * 1024), '\0');
    for (int i = 0; i < copyFiles; ++i) {
        const QString r = QStringLiteral("Media/F00/BIG%1.mp3").arg(i);
        QFile f(copyFolder + QLatin1Char('/') + r);
        f.open(QIODevice::WriteOnly);
        for (qint64 done = 0; done < copySize; done += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            f.write(block);
        }
        copyRel.append(r);
        copyAbs.append(f.fileName());
    }
    addRows(copyFolder, copyRel, copySize);

    BenchListener listener;
    OpenTiming timing;
    listener.timing = &timing;
    IPodBaseCallbacks_st callbacks{};
    _Initialize_IPodBase(&callbacks);
    _GetIPodMedium()->setListener(&listener);
    _GetIPodMedium()->startStep1();
    _GetIPodMedium()->startStep2();

    tool({QStringLiteral("plug"), QStringLiteral("big")});
    waitReady(&timing);
    std::printf("open device of %d tracks:   openDatabase %.0f ms + list %d tracks with titles %.0f ms = %.0f ms"
                "   (goal: under 1000 ms)\n",
                trackCount, timing.openMs, timing.listed, timing.listMs, timing.openMs + timing.listMs);

    tool({QStringLiteral("plug"), QStringLiteral("copy")});
    IIPod* copyDevice = waitReady(&timing);
    QList<ITrackMetadata*> tracks;
    for (ObjectNode* n = copyDevice->allTracks(); n; n = n->next)
        tracks.append(static_cast<ITrackMetadata*>(n->object));

    const double megabytes = double(copyFiles) * double(copySize) / (1024.0 * 1024.0);
    QTemporaryDir out(QDir::tempPath() + QStringLiteral("/cvb-out-XXXXXX"));
    double bestPlain = 1e9, bestTask = 1e9;
    for (int round = 0; round < 3; ++round) {
        bestPlain = qMin(bestPlain, plainCopy(copyAbs, out.path()));
        for (int i = 0; i < copyFiles; ++i)
            QFile::remove(out.filePath(QStringLiteral("plain%1.bin").arg(i)));
        bestTask = qMin(bestTask, taskCopy(tracks, out.path()));
        for (int i = 0; i < copyFiles; ++i)
            QFile::remove(out.filePath(QStringLiteral("task%1.bin").arg(i)));
    }
    const double plainRate = megabytes / bestPlain;
    const double taskRate = megabytes / bestTask;
    std::printf("copy %.0f MB in %d files:      plain copy %.0f MB/s, copy task %.0f MB/s = %.0f %% of plain"
                "   (goal: at least 90 %%)\n",
                megabytes, copyFiles, plainRate, taskRate, 100.0 * taskRate / plainRate);
    _Uninitialize_IPodBase();
    return 0;
}
