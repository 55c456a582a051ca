// The task engine: progress, final events, failures, stop, import and delete.
#include "SimDeviceFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>

using namespace SimFixture;

namespace {

// One callback as it was seen. The item pointer is borrowed from the list under test, while the
// two percentages are values taken at that moment, because the task goes on changing the item.
struct Record
{
    int event;
    taskitem_st* item;
    double itemProgress;
    double overall;
};

// Shared between the test and the callback: records is guarded by the mutex, the flags and
// counters are atomic. The plain pointers task and gate have no such guard, so they must be set
// before StartTask.
struct Recorder
{
    QMutex mutex;
    QList<Record> records;
    // Set by a test once StopTask has returned; each callback that begins later adds one to
    // afterStop, which should then stay 0.
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};
    TransferTask* task = nullptr; // when set, isRunning is noted at every callback
    QSemaphore* gate = nullptr;   // when set, the first callback waits for it
    std::atomic<int> notRunningInCallback{0};

    // Returns a copy made under the lock, so a test can poll it while callbacks are still adding
    // records.
    QList<int> events()
    {
        QMutexLocker lock(&mutex);
        QList<int> out;
        for (const Record& r : records)
            out.append(r.event);
        return out;
    }
};

// Notes the state first, then waits at the gate, and takes the mutex last. Holding the mutex while
// waiting would block a test that calls events() before it releases the gate.
int taskCallback(callback_st* info)
{
    auto* recorder = static_cast<Recorder*>(info->user);
    if (recorder->stopped.load())
        ++recorder->afterStop;
    if (recorder->task && !recorder->task->isRunning())
        ++recorder->notRunningInCallback;
    if (QSemaphore* gate = recorder->gate) {
        // Cleared before the wait, so only the first callback is held and a single release lets
        // the whole run go on.
        recorder->gate = nullptr;
        gate->acquire();
    }
    QMutexLocker lock(&recorder->mutex);
    // An event without a current item is recorded with progress -1.0, which cannot be mistaken for
    // an item that stands at 0.
    recorder->records.append({info->event, info->currentItem, info->currentItem ? info->currentItem->progress : -1.0,
                              info->overallPercent});
    return 0;
}

// Task lists are built the way the application builds them: zero-filled C heap records.
class TaskList
{
public:
    // Frees the strings, then the item, then the node, reading next before its node goes. Fields
    // left unset are null, which free ignores. The source and device pointers are borrowed and
    // stay untouched. The cache path, cache title and destination folder are not freed here; tests
    // that set them free them themselves. The list must outlive the task that works on it.
    ~TaskList()
    {
        while (m_head) {
            tasklist_st* next = m_head->next;
            if (taskitem_st* item = m_head->item) {
                std::free(item->name);
                std::free(item->targetPath);
                std::free(item->albumName);
                std::free(item->sourcePath);
                std::free(item->trackTitle);
                std::free(item);
            }
            std::free(m_head);
            m_head = next;
        }
    }
    // Adds a zeroed item at the end and returns it for the caller to fill in. The list keeps
    // ownership, and strings put into the fields freed by the destructor must come from the C
    // heap.
    taskitem_st* append(int type)
    {
        auto* node = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
        auto* item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
        node->type = type;
        node->item = item;
        // Walks the links rather than the nodes, so an empty list needs no case of its own: tail
        // then still points at m_head, and the new node becomes the head.
        tasklist_st** tail = &m_head;
        while (*tail)
            tail = &(*tail)->next;
        *tail = node;
        return item;
    }
    tasklist_st* head() const { return m_head; }
    // The statuses in the order of appending, so index i belongs to the i-th appended item.
    // Nothing is locked here; the tests call it after the task has ended.
    QList<int> statuses() const
    {
        QList<int> out;
        for (tasklist_st* n = m_head; n; n = n->next)
            out.append(n->item->status);
        return out;
    }

private:
    tasklist_st* m_head = nullptr;
};

// A C heap copy for the wide text fields, to be released with free. The extra zeroed element is
// the terminator: "big" takes four elements, of which three are copied.
wchar_t* wideDup(const QString& text)
{
    const std::wstring w = text.toStdWString();
    auto* out = static_cast<wchar_t*>(std::calloc(w.size() + 1, sizeof(wchar_t)));
    std::wmemcpy(out, w.c_str(), w.size());
    return out;
}

// The temporary byte array lives until the end of the full expression, long enough for strdup to
// copy it. The result belongs to the caller and is released with free.
char* utf8Dup(const QString& text) { return strdup(text.toUtf8().constData()); }

// Runs the list through the library's task, recording its events, until the task ends.
bool runToTheEnd(tasklist_st* head, Recorder* recorder)
{
    // The task is local, so one call is one complete run. True means only that the task ended
    // within 20 seconds, even if items failed; callers check the statuses themselves.
    TransferTask task;
    task.StartTask(head, taskCallback, recorder);
    return QTest::qWaitFor([&task] { return !task.isRunning(); }, 20000);
}

} // namespace

// The library, the "phone" device and the "slow" device are set up once and shared by all tests,
// so tracks imported by one test are still there for the next. Tests on the shared device
// therefore compare with counts taken beforehand or look for their own titles. Tests that need a
// special capacity or speed create a device of their own.
class tst_TransferTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void exportReportsProgressAndEnds_data();
    void exportReportsProgressAndEnds();
    void stopSendsNothingMore();
    void nullListReportsNothing();
    void importAndDeleteChangeTheDevice();
    void importRefusedWhenTheDeviceIsFull();
    void importedSongsKeepTheirOwnTags();
    void importTakesTheGivenTitle_data();
    void importTakesTheGivenTitle();
    void batchImportEndedMidwayKeepsFilesAndRecordsTogether_data();
    void batchImportEndedMidwayKeepsFilesAndRecordsTogether();
    void exportsReachTheSimulatedITunes();
    void cacheFileInPlaceIsNotCopied();
    void libraryLogFollowsItsFile();

private:
    void copyFirstTrack(const QString& target);

    // Asks the device afresh at each call, because imports and deletions change the list.
    QList<ITrackMetadata*> tracks() { return objects<ITrackMetadata>(m_device->allTracks()); }
    // The number of pictures in the device's photo album of that name, -1 without one.
    int photoAlbumSize(const QString& album)
    {
        // Both kind and name must match, so an ordinary playlist with the same name is passed
        // over. An album that exists but is empty gives 0, not -1.
        for (IIPodPlaylist* p : objects<IIPodPlaylist>(m_device->playlists())) {
            wchar_t name[256] = {};
            if (p->kind() == PlaylistKindPhotoAlbum && p->name(name, 256) && QString::fromWCharArray(name) == album)
                return p->itemCount();
        }
        return -1;
    }

    // Holds the simulated devices and the simulated iTunes for the whole run. As a member it is
    // removed only after cleanupTestCase has shut the library down.
    std::unique_ptr<QTemporaryDir> m_root;
    // Working folder for sources and targets, replaced before every test and data row.
    std::unique_ptr<QTemporaryDir> m_out;
    Listener m_listener;
    // Borrowed from the library, like m_slow; neither is deleted here.
    IIPod* m_device = nullptr;
    IIPod* m_slow = nullptr;
};

void tst_TransferTask::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvt-XXXXXX"));
    // Both variables are set before the library starts, so that it works in the temporary folder
    // from the beginning.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    qputenv("CORVANE_ITUNES_DIR", (m_root->path() + QStringLiteral("/itunes")).toUtf8());
    QVERIFY(startLibrary(&m_listener));
    m_device = connectDevice(&m_listener, QStringLiteral("phone"));
    QVERIFY(m_device);

    // A slow device holding one large file, so a copy can be stopped half way.
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("slow"), QStringLiteral("--preset"),
                   QStringLiteral("classic")}),
             0);
    const QString big = m_root->filePath(QStringLiteral("big.mp3"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray block(1024 * 1024, '\0');
    // Three blocks of 1 MiB, each filled anew with 262144 random 32-bit values, so no two parts of
    // the file are alike.
    for (int i = 0; i < 3; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block);
    }
    file.close();
    QCOMPARE(tool({QStringLiteral("add"), QStringLiteral("slow"), big, QStringLiteral("--kind"),
                   QStringLiteral("music")}),
             0);
    // Set before plugging in, so the device arrives already throttled. At 256 KB a second the 3072
    // KB file needs about 12 seconds, which leaves ample time to stop in the middle.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("slow"), QStringLiteral("TransferKBps=256")}), 0);
    // The listener's codes add up over the run and already include the first device. Counting
    // before the plug lets the wait below look for exactly one more.
    const int ready = int(m_listener.codes().count(DeviceEventReady));
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("slow")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_listener.codes().count(DeviceEventReady)), ready + 1, 10000);
    // Read only after the ready event, when the device announced last is the slow one.
    m_slow = m_listener.lastDevice();
}

void tst_TransferTask::cleanupTestCase() { _Uninitialize_IPodBase(); }

void tst_TransferTask::init() { m_out = std::make_unique<QTemporaryDir>(); }

void tst_TransferTask::exportReportsProgressAndEnds_data()
{
    // One flag per item, so the length of the list also sets how many items are queued.
    QTest::addColumn<QList<bool>>("targetUsable");
    QTest::addRow("all items copied") << QList<bool>{true, true, true};
    QTest::addRow("unwritable target in the middle") << QList<bool>{true, false, true};
    QTest::addRow("only failures") << QList<bool>{false, false};
}

void tst_TransferTask::exportReportsProgressAndEnds()
{
    QFETCH(QList<bool>, targetUsable);
    const QList<ITrackMetadata*> all = tracks();
    // Every item exports a different track, so the device must hold at least as many as the
    // longest row, which is three.
    QVERIFY(all.size() >= targetUsable.size());
    TaskList list;
    QStringList targets;
    for (int i = 0; i < targetUsable.size(); ++i) {
        taskitem_st* item = list.append(TaskDeviceMediaToComputer);
        item->source = all[i];
        item->name = wideDup(QStringLiteral("track %1").arg(i));
        item->mediaKind = 1;
        // Nobody here creates the "music" folder, so a good export also shows that the task makes
        // missing folders. The "file" path is blocked further down.
        const QString target = targetUsable[i] ? m_out->filePath(QStringLiteral("music/out%1.bin").arg(i))
                                               : m_out->filePath(QStringLiteral("file/out%1.bin").arg(i));
        targets.append(target);
        item->targetPath = utf8Dup(target);
    }
    // A plain file where a folder is needed makes the unusable targets fail.
    QFile blocker(m_out->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Recorder recorder;
    TransferTask task;
    QSemaphore gate;
    // Set before StartTask, since the first callback may come at once on the other thread.
    recorder.task = &task;
    recorder.gate = &gate;
    task.StartTask(list.head(), taskCallback, &recorder);
    // Without the gate a quick export could be over before this line runs, and the check would
    // depend on timing.
    QVERIFY(task.isRunning()); // held in its first callback at the latest
    // The task hands back the very pointer it was given, so the list in use is the caller's own
    // and must stay alive while the task runs.
    QCOMPARE(task.tasks(), list.head());
    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRunning(), 20000);
    QCOMPARE(recorder.notRunningInCallback.load(), 0); // running until the last callback returned

    // The list ends once, as the last event. A failed item gets its ended event just like a copied
    // one, so the count equals the number of items in every row.
    const QList<int> events = recorder.events();
    QCOMPARE(events.last(), int(TaskEventListEnded));
    QCOMPARE(events.count(TaskEventListEnded), 1);
    QCOMPARE(events.count(TaskEventItemEnded), targetUsable.size());
    QVERIFY(events.count(TaskEventProgress) >= targetUsable.size());
    QList<int> expected;
    // A failure concerns its own item alone: flags true, false, true must give done, failed, done,
    // which shows that the third item was still tried.
    for (int i = 0; i < targetUsable.size(); ++i) {
        expected.append(targetUsable[i] ? ItemDone : ItemFailed);
        if (targetUsable[i]) {
            // Compares whole contents with the file on the device, not just the size.
            QCOMPARE(readAll(targets[i]), readAll(trackPath(all[i])));
            QCOMPARE(list.head()->item->progress, 100.0);
        } else {
            QVERIFY(!QFileInfo::exists(targets[i]));
        }
    }
    QCOMPARE(list.statuses(), expected);
    // Overall progress never goes back.
    double last = -1;
    // Read without the mutex, as the task has ended and adds no more. Starting at -1 lets a first
    // value of 0 pass, and equal neighbours are allowed.
    for (const Record& r : std::as_const(recorder.records)) {
        QVERIFY(r.overall >= last);
        last = r.overall;
    }
}

void tst_TransferTask::stopSendsNothingMore()
{
    const QList<ITrackMetadata*> slowTracks = objects<ITrackMetadata>(m_slow->allTracks());
    QCOMPARE(slowTracks.size(), 1);
    TaskList list;
    taskitem_st* item = list.append(TaskDeviceMediaToComputer);
    item->source = slowTracks.first();
    item->name = wideDup(QStringLiteral("big"));
    const QString target = m_out->filePath(QStringLiteral("big.mp3"));
    item->targetPath = utf8Dup(target);
    // A second item behind the large one, there to show that a stop also keeps the rest of the
    // list from being started. It has no target path because it is never reached.
    list.append(TaskDeviceMediaToComputer)->source = slowTracks.first();

    Recorder recorder;
    TransferTask task;
    task.StartTask(list.head(), taskCallback, &recorder);
    // Waits until the task is at work on the first item, so that the stop meets a running copy and
    // not a task still starting.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.events().count(TaskEventProgress) >= 2, 10000);
    // A pause and a restart come first, so the stop is tried on a task that has been resumed.
    task.PauseTask();
    task.RestartTask();
    task.StopTask();
    // Set only after StopTask has returned. Callbacks that arrive while the stop is being
    // requested are allowed; from here on each one counts as a violation.
    recorder.stopped.store(true);
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRunning(), 10000);
    QCOMPARE(recorder.afterStop.load(), 0);
    // A stopped list sends no ended event, so whoever stops a task has to watch isRunning to learn
    // when it is over.
    QVERIFY(!recorder.events().contains(TaskEventListEnded));
    QVERIFY(!QFileInfo::exists(target)); // the partial copy is removed
    QCOMPARE(list.head()->next->item->status, int(ItemPending));
}

void tst_TransferTask::nullListReportsNothing()
{
    Recorder recorder;
    TransferTask task;
    task.StartTask(nullptr, taskCallback, &recorder);
    // Checked straight after StartTask without waiting: a null list starts nothing at all, not
    // even an empty run with an ended event.
    QVERIFY(!task.isRunning());
    QCOMPARE(task.tasks(), nullptr);
    QVERIFY(recorder.events().isEmpty());
}

void tst_TransferTask::importAndDeleteChangeTheDevice()
{
    const QString song = m_out->filePath(QStringLiteral("New Song.m4a"));
    const QString photo = m_out->filePath(QStringLiteral("Beach.jpg"));
    QVERIFY(sine(song));
    QVERIFY(picture(photo));
    // Found by kind and name. The same object is asked again after the import and after the
    // deletion, so it has to follow the changes without being fetched anew.
    IIPodPlaylist* favourites = nullptr;
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(m_device->playlists())) {
        wchar_t name[256] = {};
        if (p->kind() == PlaylistKindUser && p->name(name, 256)
            && QString::fromWCharArray(name) == QLatin1String("Favourites"))
            favourites = p;
    }
    QVERIFY(favourites);
    // The counts before the import; both must rise by one and return to these values after the
    // deletion.
    const int before = int(tracks().size());
    const int inPlaylist = favourites->itemCount();

    TaskList imports;
    taskitem_st* a = imports.append(TaskFileToDevice);
    a->device = m_device;
    a->sourcePath = utf8Dup(song);
    // The name is the full path here, yet the stored title is expected to be just "New Song", the
    // file name without folder and suffix.
    a->name = wideDup(song);
    a->mediaKind = 1;
    a->mediaTypeBits = MediaBitAudio;
    // Puts the song into this playlist as well as into the library, so one import raises both
    // counts.
    a->targetPlaylistId = favourites->id();
    taskitem_st* b = imports.append(TaskPictureToDeviceAlbum);
    b->device = m_device;
    b->sourcePath = utf8Dup(photo);
    b->albumName = utf8Dup(QStringLiteral("Trip"));
    Recorder recorder;
    QVERIFY(runToTheEnd(imports.head(), &recorder));
    QCOMPARE(imports.statuses(), (QList<int>{ItemDone, ItemDone}));

    QCOMPARE(int(tracks().size()), before + 1);
    QCOMPARE(favourites->itemCount(), inPlaylist + 1);
    // A new track goes to the end of the playlist, so the last one is the song just imported.
    ITrackMetadata* added = objects<ITrackMetadata>(favourites->tracks()).last();
    wchar_t title[500] = {};
    QVERIFY(added->title(title, 500));
    QCOMPARE(QString::fromWCharArray(title), QStringLiteral("New Song"));
    QCOMPARE(added->mediaKind(), int(MediaKindMusic));
    QVERIFY(added->duration() > 1500);
    // Kept before the deletion, because the track no longer gives a path afterwards and the test
    // must still check that the file is gone.
    const QString stored = trackPath(added);
    QVERIFY(stored.startsWith(m_root->path() + QStringLiteral("/phone/Media/")));
    QCOMPARE(readAll(stored), readAll(song));
    QCOMPARE(photoAlbumSize(QStringLiteral("Trip")), 1);

    TaskList deletes;
    taskitem_st* d = deletes.append(TaskDeleteMedia);
    d->device = m_device;
    // Track and playlist are named by id, not by pointer. The one item takes the track out of the
    // library and the playlist and removes its file.
    d->trackId = added->id();
    d->playlistId = favourites->id();
    TransferTask deleting;
    deleting.StartTask(deletes.head(), taskCallback, &recorder);
    QTRY_VERIFY_WITH_TIMEOUT(!deleting.isRunning(), 20000);
    QCOMPARE(deletes.statuses(), QList<int>{ItemDone});
    QCOMPARE(int(tracks().size()), before);
    QCOMPARE(favourites->itemCount(), inPlaylist);
    QVERIFY(!QFileInfo::exists(stored));
    QVERIFY(trackPath(added).isEmpty()); // the object stays, answering failure

    // What was done is in the stored databases: a reload sees the same.
    int counts[3] = {};
    // The first count is the number of tracks, read again from what the device has stored rather
    // than from the objects in memory.
    m_device->reload(counts);
    QCOMPARE(counts[0], before);
}

void tst_TransferTask::importRefusedWhenTheDeviceIsFull()
{
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("tiny"), QStringLiteral("--preset"),
                   QStringLiteral("shuffle")}),
             0);
    // Set while the device is still unplugged, so it is loaded with only 4 KB of room, too little
    // for the song below.
    QCOMPARE(tool({QStringLiteral("set"), QStringLiteral("tiny"), QStringLiteral("CapacityKB=4")}), 0);
    const int ready = int(m_listener.codes().count(DeviceEventReady));
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("tiny")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_listener.codes().count(DeviceEventReady)), ready + 1, 10000);
    IIPod* tiny = m_listener.lastDevice();
    const QString song = m_out->filePath(QStringLiteral("long.mp3"));
    QVERIFY(sine(song, 4));
    TaskList list;
    taskitem_st* item = list.append(TaskFileToDevice);
    item->device = tiny;
    item->sourcePath = utf8Dup(song);
    Recorder recorder;
    QVERIFY(runToTheEnd(list.head(), &recorder));
    QCOMPARE(list.statuses(), QList<int>{ItemFailed});
    // The device keeps the reason for the refusal; the batch test expects the same code when its
    // device is full.
    QCOMPARE(tiny->transferError(), 4);
    // A refused item does not cut the run short: the list still gets its regular end.
    QCOMPARE(recorder.events().last(), int(TaskEventListEnded));
    // Nothing was stored, and a device without tracks answers with a null list.
    QVERIFY(!tiny->allTracks());
}

namespace {

// Stops the task from its own thread once the item of the given index reports progress
// beyond its start, i.e. while that item's file is being copied.
struct StopWhileCopying
{
    TransferTask* task = nullptr;
    // Null when the row wants no stop; the callback tests this first and then does nothing.
    taskitem_st* item = nullptr;
    std::atomic<bool> stopped{false};
};

// Runs on the task's own thread, so it relies on StopTask returning without waiting for that
// thread to finish. A report at progress 0 is passed over, since no data may have been copied by
// then. The exchange gives false only the first time, so further reports do not stop again.
int stopOnCopyProgress(callback_st* info)
{
    auto* stop = static_cast<StopWhileCopying*>(info->user);
    if (stop->item && info->currentItem == stop->item && info->event == TaskEventProgress
        && info->currentItem->progress > 0.0 && !stop->stopped.exchange(true))
        stop->task->StopTask();
    return 0;
}

// The relative paths of every file in the device's media folders (those below "Media";
// the catalogue beside them is no media file).
QSet<QString> mediaFilesOf(const QString& deviceFolder)
{
    QSet<QString> files;
    // Hidden and system files are included, so a leftover under an unusual name is found too.
    QDirIterator it(deviceFolder + QStringLiteral("/Media"), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(deviceFolder).relativeFilePath(it.next());
        // Paths are relative to the device folder. A file directly in "Media" has one slash and is
        // left out; one in a folder below it, such as "Media/a/b.mp3", has two and counts.
        if (rel.count(QLatin1Char('/')) > 1)
            files.insert(rel);
    }
    return files;
}

} // namespace

// A list of songs, each with its own tags and length, mixed with a picture: every stored
// track has the tags and facts of its own file, and the picture lands in its album.
void tst_TransferTask::importedSongsKeepTheirOwnTags()
{
    TaskList list;
    QHash<QString, QPair<QString, int>> expected; // title -> artist, seconds
    // The songs are Song A to Song F with lengths 1, 2, 3, 1, 2 and 3 seconds. Neighbours always
    // differ in title, artist and length, so facts taken from the wrong file show up.
    for (int i = 0; i < 6; ++i) {
        const QString song = m_out->filePath(QStringLiteral("tagged%1.mp3").arg(i));
        const QString title = QStringLiteral("Song %1").arg(QChar(u'A' + i));
        const QString artist = QStringLiteral("Artist %1").arg(i);
        const int seconds = 1 + i % 3;
        QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=%1:duration=%2").arg(300 + 100 * i).arg(seconds),
                        QStringLiteral("-metadata"), QStringLiteral("title=") + title, QStringLiteral("-metadata"),
                        QStringLiteral("artist=") + artist, song}));
        expected.insert(title, {artist, seconds});
        taskitem_st* item = list.append(TaskFileToDevice);
        item->device = m_device;
        item->sourcePath = utf8Dup(song);
        item->mediaTypeBits = MediaBitAudio;
        // The picture follows the fourth song, so songs come before and after it and the list has
        // seven items.
        if (i == 3) {
            const QString photo = m_out->filePath(QStringLiteral("Between.jpg"));
            QVERIFY(picture(photo));
            taskitem_st* picture = list.append(TaskPictureToDeviceAlbum);
            picture->device = m_device;
            picture->sourcePath = utf8Dup(photo);
            picture->albumName = utf8Dup(QStringLiteral("Between songs"));
        }
    }
    Recorder recorder;
    QVERIFY(runToTheEnd(list.head(), &recorder));
    // Round brackets give seven times ItemDone; curly ones would make a list of two numbers.
    QCOMPARE(list.statuses(), QList<int>(7, ItemDone));
    QCOMPARE(recorder.events().count(TaskEventItemEnded), 7);
    QCOMPARE(recorder.events().last(), int(TaskEventListEnded));

    int counts[3] = {};
    // Reloading first makes the checks below see what was stored, not what the import left in
    // memory.
    QCOMPARE(m_device->reload(counts), 0);
    int found = 0;
    for (ITrackMetadata* track : tracks()) {
        wchar_t title[256] = {}, artist[256] = {};
        QVERIFY(track->title(title, 256));
        const auto it = expected.constFind(QString::fromWCharArray(title));
        // The shared device also holds its own tracks and those of other tests; only the six
        // titles of this test matter.
        if (it == expected.cend())
            continue;
        ++found;
        QVERIFY(track->artist(artist, 256));
        QCOMPARE(QString::fromWCharArray(artist), it->first);
        // The duration is in milliseconds. An encoded file is rarely exactly as long as its tone,
        // so a two-second song may report from 1801 to 2199. That is still far from the next
        // length, a whole second away.
        QVERIFY2(qAbs(track->duration() - it->second * 1000) < 200, qPrintable(it.key()));
    }
    // A missing song or one stored twice makes this differ from six.
    QCOMPARE(found, int(expected.size()));
    QCOMPARE(photoAlbumSize(QStringLiteral("Between songs")), 1);
}

void tst_TransferTask::importTakesTheGivenTitle_data()
{
    // The rows fix the order of preference: a given title beats the tag, the tag beats the file
    // name, and the file name counts without its suffix. The four expected titles all differ, so a
    // track left by an earlier row cannot satisfy a later one.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("tagTitle");
    QTest::addColumn<QString>("givenTitle");
    QTest::addColumn<QString>("expected");
    QTest::addRow("tagged, no title given") << "EWNS.mp3"
                                            << "Tag Title"
                                            << ""
                                            << "Tag Title";
    QTest::addRow("tagged, a title given") << "EWNS.mp3"
                                           << "Tag Title"
                                           << "Renamed On The Source"
                                           << "Renamed On The Source";
    QTest::addRow("untagged, no title given") << "HLEO.mp3"
                                              << ""
                                              << ""
                                              << "HLEO";
    QTest::addRow("untagged, a title given") << "HLEO.mp3"
                                             << ""
                                             << "A Generated Story"
                                             << "A Generated Story";
}

void tst_TransferTask::importTakesTheGivenTitle()
{
    QFETCH(QString, fileName);
    QFETCH(QString, tagTitle);
    QFETCH(QString, givenTitle);
    QFETCH(QString, expected);
    const QString song = m_out->filePath(fileName);
    QStringList args{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=500:duration=1")};
    // Left out entirely for the untagged rows, so the file gets no title rather than an empty one.
    if (!tagTitle.isEmpty())
        args << QStringLiteral("-metadata") << QStringLiteral("title=") + tagTitle;
    QVERIFY(ffmpeg(args << song));
    TaskList list;
    taskitem_st* item = list.append(TaskFileToDevice);
    item->device = m_device;
    item->sourcePath = utf8Dup(song);
    item->mediaTypeBits = MediaBitAudio;
    // With no title given the field stays null, which is how the task is told to find one itself.
    if (!givenTitle.isEmpty())
        item->trackTitle = wideDup(givenTitle);
    Recorder recorder;
    QVERIFY(runToTheEnd(list.head(), &recorder));
    QCOMPARE(list.statuses(), QList<int>{ItemDone});

    int counts[3] = {};
    QCOMPARE(m_device->reload(counts), 0);
    QStringList titles;
    for (ITrackMetadata* track : tracks()) {
        wchar_t title[256] = {};
        QVERIFY(track->title(title, 256));
        titles << QString::fromWCharArray(title);
    }
    // The order of the tracks does not matter, only that one of them has the title.
    QVERIFY2(titles.contains(expected), qPrintable(titles.join(QLatin1String(", "))));
}

void tst_TransferTask::batchImportEndedMidwayKeepsFilesAndRecordsTogether_data()
{
    // Items: "song" a short MP3, "big" a 3 MB file, "missing" a source that does not exist,
    // "folder" a source that is a folder.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<double>("roomInSongs");   // free space beyond the stored tracks; 0: plenty
    QTest::addColumn<int>("transferKBps");     // 0: unthrottled
    QTest::addColumn<int>("stopWhileCopying"); // index of the item stopped in its copy, or -1
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("transferError");

    // The missing and the folder source fail alone, and the songs after them are still imported.
    // Such failures leave the device's transfer error at 0.
    QTest::addRow("sources failing between songs")
            << QStringList{"song", "missing", "song", "folder", "song"} << 0.0 << 0 << -1
            << QList<int>{ItemDone, ItemFailed, ItemDone, ItemFailed, ItemDone} << 0;
    // Room for two and a half songs lets two in and refuses the third. The fourth is tried and
    // refused as well, so it ends as failed and not as pending.
    QTest::addRow("device full after two songs") << QStringList{"song", "song", "song", "song"} << 2.5 << 0 << -1
                                                 << QList<int>{ItemDone, ItemDone, ItemFailed, ItemFailed} << 4;
    // At 2048 KB a second the 3 MB file takes about a second and a half, so progress is reported
    // while it is still being copied. The item in its copy ends as failed, the one behind it stays
    // pending, and a stop is no transfer error.
    QTest::addRow("stopped while a file is copied") << QStringList{"song", "song", "big", "song"} << 0.0 << 2048 << 2
                                                    << QList<int>{ItemDone, ItemDone, ItemFailed, ItemPending} << 0;
}

// However a list of imports ends, what the device stores agrees with its files: every
// stored track has its file, no file is left without its track, and each song that was
// reported done is among the stored tracks.
void tst_TransferTask::batchImportEndedMidwayKeepsFilesAndRecordsTogether()
{
    QFETCH(QStringList, items);
    QFETCH(double, roomInSongs);
    QFETCH(int, transferKBps);
    QFETCH(int, stopWhileCopying);
    QFETCH(QList<int>, statuses);
    QFETCH(int, transferError);

    const QString song = m_out->filePath(QStringLiteral("song.mp3"));
    QVERIFY(sine(song));
    // Counts on over all rows, so each row gets a fresh device and none starts with what another
    // has stored.
    static int devices = 0;
    const QString name = QStringLiteral("batch%1").arg(++devices);
    const QString folder = m_root->filePath(name);
    QCOMPARE(tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}), 0);
    QCOMPARE(tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("3")}), 0);
    // Plugged in once before any limits are set, because the used space has to be asked from the
    // library.
    IIPod* device = plugDevice(&m_listener, name);
    QVERIFY(device);
    QStringList setup;
    if (roomInSongs > 0) {
        // The space the device's own items take, as the library counts it, plus the room.
        const double usedKB = device->totalCapacity() - device->freeSpace();
        // The file size is turned into KB to match. With 1000 KB used and songs of 16 KB, room for
        // 2.5 songs gives 1000 + 40 = 1040.
        setup << QStringLiteral("CapacityKB=%1")
                         .arg(qint64(usedKB + roomInSongs * double(QFileInfo(song).size()) / 1024.0));
    }
    if (transferKBps > 0)
        setup << QStringLiteral("TransferKBps=%1").arg(transferKBps);
    if (!setup.isEmpty()) {
        // The settings are changed only while the device is away. Waiting for the removal keeps
        // the old connection from being taken for the new one.
        const int removed = int(m_listener.codes().count(DeviceEventRemoved));
        QCOMPARE(tool({QStringLiteral("unplug"), name}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(m_listener.codes().count(DeviceEventRemoved)), removed + 1, 10000);
        QCOMPARE(tool(QStringList{QStringLiteral("set"), name} + setup), 0);
        // Plugging in again gives a new device pointer; the one from before the removal must not
        // be used any more.
        device = plugDevice(&m_listener, name);
        QVERIFY(device);
    }
    const int before = int(objects<ITrackMetadata>(device->allTracks()).size());
    QVERIFY(before > 0); // the device's own tracks, which must stay as they are
    TaskList list;
    QStringList titles;
    for (int i = 0; i < items.size(); ++i) {
        // For "missing" this path is simply never created. The index in the name gives each song
        // its own title after import.
        QString source = m_out->filePath(QStringLiteral("Batch %1.mp3").arg(i));
        if (items[i] == QLatin1String("song"))
            QVERIFY(QFile::copy(song, source));
        else if (items[i] == QLatin1String("big"))
            source = m_root->filePath(QStringLiteral("big.mp3"));
        else if (items[i] == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(source));
        taskitem_st* item = list.append(TaskFileToDevice);
        item->device = device;
        item->sourcePath = utf8Dup(source);
        item->mediaTypeBits = MediaBitAudio;
        // The songs get no title of their own, so each is expected under its file name, such as
        // "Batch 0". Only items that should be done are listed.
        if (statuses[i] == ItemDone)
            titles << QFileInfo(source).completeBaseName();
    }

    StopWhileCopying stop;
    TransferTask task;
    stop.task = &task;
    if (stopWhileCopying >= 0) {
        tasklist_st* n = list.head();
        // Index 2 takes two steps from the head and lands on the large file.
        for (int i = 0; i < stopWhileCopying; ++i)
            n = n->next;
        stop.item = n->item;
    }
    task.StartTask(list.head(), stopOnCopyProgress, &stop);
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRunning(), 20000);
    QCOMPARE(list.statuses(), statuses);
    // Proves that the stop really struck during the copy. Without this check, a file copied too
    // fast for the callback would leave the row testing something else.
    QCOMPARE(stop.stopped.load(), stopWhileCopying >= 0);
    QCOMPARE(device->transferError(), transferError);

    // What is stored, read back from the device folder.
    int counts[3] = {};
    // From here on everything is read back from storage, so a record kept only in memory would not
    // count.
    QCOMPARE(device->reload(counts), 0);
    QCOMPARE(counts[0], before + int(titles.size()));
    QSet<QString> stored;
    QStringList storedTitles;
    for (ITrackMetadata* track : objects<ITrackMetadata>(device->allTracks())) {
        const QString path = trackPath(track);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        // Made relative to the device folder, the same form mediaFilesOf uses, so the two sets can
        // be compared directly.
        stored.insert(QDir(folder).relativeFilePath(path));
        wchar_t title[256] = {};
        QVERIFY(track->title(title, 256));
        storedTitles << QString::fromWCharArray(title);
    }
    // The part of a file left by a stopped or refused copy would appear on the left side only.
    QCOMPARE(mediaFilesOf(folder), stored);
    for (const QString& title : std::as_const(titles))
        QVERIFY2(storedTitles.contains(title), qPrintable(title));
    QCOMPARE(tool({QStringLiteral("unplug"), name}), 0);
}

void tst_TransferTask::exportsReachTheSimulatedITunes()
{
    const QString itunes = m_root->filePath(QStringLiteral("itunes"));
    // Removed first, so the test begins without iTunes whatever ran before it.
    QCOMPARE(tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    QVERIFY(!_isiTunesExist());
    QCOMPARE(_itunesVersion(), nullptr);
    QCOMPARE(tool({QStringLiteral("itunes"), QStringLiteral("install"), QStringLiteral("--version"),
                   QStringLiteral("10.5")}),
             0);
    QVERIFY(_isiTunesExist());
    // Kept on purpose while a second version is installed, to be read again afterwards.
    const char* version = _itunesVersion();
    QCOMPARE(QByteArray(version), QByteArray("10.5"));
    QCOMPARE(tool({QStringLiteral("itunes"), QStringLiteral("install"), QStringLiteral("--version"),
                   QStringLiteral("12.1.2")}),
             0);
    QCOMPARE(QByteArray(_itunesVersion()), QByteArray("12.1.2"));
    QCOMPARE(QByteArray(version), QByteArray("10.5")); // texts handed out stay valid

    const QString cache = m_out->filePath(QStringLiteral("cached.mp3"));
    QVERIFY(sine(cache));
    TaskList list;
    taskitem_st* track = list.append(TaskDeviceMediaToComputer);
    track->source = tracks().first();
    // No target path is set; the track goes to the iTunes library instead of a chosen file.
    track->toITunes = 1;
    taskitem_st* cached = list.append(TaskCacheFileToITunes);
    cached->toITunes = 1;
    cached->cacheFilePath = wideDup(cache);
    cached->cacheTitle = wideDup(QStringLiteral("Cached Song"));
    cached->iTunesKind = 4;
    Recorder recorder;
    QVERIFY(runToTheEnd(list.head(), &recorder));
    QCOMPARE(list.statuses(), (QList<int>{ItemDone, ItemDone}));
    const QStringList media = QDir(itunes + QStringLiteral("/iTunes Media")).entryList(QDir::Files);
    // One file for each of the two items, the device track and the cached song.
    QCOMPARE(media.size(), 2);
    const QByteArray library = readAll(itunes + QStringLiteral("/Library.json"));
    QVERIFY(library.contains("Cached Song"));
    // The list's destructor does not free these two fields, so they are released here.
    std::free(cached->cacheFilePath);
    std::free(cached->cacheTitle);
    cached->cacheFilePath = cached->cacheTitle = nullptr;
}

void tst_TransferTask::cacheFileInPlaceIsNotCopied()
{
    // A cache file whose destination already is that very file, under a second name, goes
    // into the library without being copied onto itself.
    QCOMPARE(tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    const QString cache = m_out->filePath(QStringLiteral("cache/song.mp3"));
    QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
    QVERIFY(sine(cache));
    const QString folder = m_out->filePath(QStringLiteral("library"));
    QVERIFY(QDir().mkpath(folder));
    // A hard link: both names stand for the same file, so opening the destination for writing
    // would empty the source as well. Links work only within one file system, which holds as both
    // folders lie in m_out.
    QCOMPARE(::link(QFile::encodeName(cache).constData(),
                    QFile::encodeName(folder + QStringLiteral("/song.mp3")).constData()),
             0);
    // Taken before the run, since afterwards both names would show the same damage and comparing
    // them with each other would prove nothing.
    const QByteArray before = readAll(cache);
    TaskList list;
    taskitem_st* item = list.append(TaskCacheFileToITunes);
    item->toITunes = 1;
    item->cacheFilePath = wideDup(cache);
    // Together with the cache file's own name this leads to the link made above.
    item->destinationFolder = wideDup(folder);
    item->cacheTitle = wideDup(QStringLiteral("Already In Place"));
    item->iTunesKind = 4;
    Recorder recorder;
    QVERIFY(runToTheEnd(list.head(), &recorder));
    QCOMPARE(list.statuses(), (QList<int>{ItemDone}));
    QCOMPARE(readAll(folder + QStringLiteral("/song.mp3")), before);
    QVERIFY(readAll(m_root->filePath(QStringLiteral("itunes/Library.json"))).contains("Already In Place"));
    // The loop goes over the addresses of the fields, so the null is written into the item itself
    // and no freed pointer stays behind.
    for (wchar_t** text : {&item->cacheFilePath, &item->destinationFolder, &item->cacheTitle}) {
        std::free(*text);
        *text = nullptr;
    }
}

// Exports one track in a run of its own, which gives one "item 0" line in the log. A failed check
// leaves only this helper; the calling test is marked as failed but carries on.
void tst_TransferTask::copyFirstTrack(const QString& target)
{
    TaskList list;
    taskitem_st* item = list.append(TaskDeviceMediaToComputer);
    item->source = tracks().first();
    item->targetPath = utf8Dup(target);
    Recorder recorder;
    QVERIFY(runToTheEnd(list.head(), &recorder));
    QCOMPARE(list.statuses(), (QList<int>{ItemDone}));
}

void tst_TransferTask::libraryLogFollowsItsFile()
{
    // The library keeps its log file open between lines, yet every line still reaches the
    // file the environment names: after the file was removed, and in another folder.
    const QString first = m_out->filePath(QStringLiteral("log-first"));
    const QString second = m_out->filePath(QStringLiteral("log-second"));
    // Counts only complete lines of a successful export, so other log output does not disturb the
    // numbers.
    const auto lines = [](const QString& folder) {
        return int(readAll(folder + QStringLiteral("/log_ovbk.log"))
                           .count("(transfer):    task item 0 of type 1: done\n"));
    };
    int copies = 0;
    // The counter gives each export a new target, logged0.bin, logged1.bin and so on, so no copy
    // meets an existing file.
    const auto copy = [&] { copyFirstTrack(m_out->filePath(QStringLiteral("logged%1.bin").arg(copies++))); };

    // Changed while the library is already running, and the folder is not created here: the
    // library has to notice the new path and make the folder itself.
    qputenv("LOG_PATH_TRANSFER", QFile::encodeName(first));
    copy();
    copy();
    QCOMPARE(lines(first), 2);
    QVERIFY(QFile::remove(first + QStringLiteral("/log_ovbk.log")));
    // Lines may go to the removed file until the library looks again (once a second).
    QTRY_VERIFY_WITH_TIMEOUT((copy(), lines(first) > 0), 5000);

    qputenv("LOG_PATH_TRANSFER", QFile::encodeName(second));
    // The retries above may have written more than one line, so the count is taken now and only
    // compared for change.
    const int before = lines(first);
    copy();
    // Checked without waiting: a changed path takes effect with the very next line, unlike a
    // removed file.
    QCOMPARE(lines(second), 1);
    QCOMPARE(lines(first), before);

    // Without the variable the export still works, but neither of the two files may grow.
    qunsetenv("LOG_PATH_TRANSFER");
    copy();
    QCOMPARE(lines(second), 1);
    QCOMPARE(lines(first), before);
}

// Starts a core application without a window system, which is enough for the event loop the waits
// rely on.
QTEST_GUILESS_MAIN(tst_TransferTask)
#include "tst_TransferTask.moc"
