/*
 * Runs a linked list of transfer items one after another on a worker thread and reports to a
 * callback from that thread. The public class forwards to the engine; start launches run, which
 * hands each item to runItem and closes it with endItem. Files copied to a device take a detour:
 * they wait in m_pending while their tags are read in the background, and finishPendingImport
 * makes their records in list order. Pause, resume and stop act through atomic flags and a
 * condition variable that the worker checks between items and copy steps. The caller's list is
 * used in place, so it must stay alive until the worker has ended.
 */
#include "TransferTaskEngine.h"

#include "CopyTarget.h"
#include "ITunesSim.h"
#include "Library.h"
#include "MediaProbe.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "SimEnvironment.h"
#include "SimObjects.h"
#include "TagFile.h"
#include "TextUtil.h"
#include "UniqueFd.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest step of a copy and the size of the read buffer, so a step fits the buffer.
constexpr qint64 kChunk = 4 * 1024 * 1024;
// The least time between two progress reports that are not forced.
constexpr qint64 kReportIntervalMs = 100;

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Status and progress are plain fields of the caller's item, so they are stored atomically for
// threads that poll them during the run.
void storeStatus(taskitem_st* item, int status) { __atomic_store_n(&item->status, status, __ATOMIC_RELEASE); }

// The generic builtin is used because __atomic_store_n does not take a double.
void storeProgress(taskitem_st* item, double percent) { __atomic_store(&item->progress, &percent, __ATOMIC_RELEASE); }

QString wide(const wchar_t* text) { return TextUtil::fromWide(text); }

} // namespace

// ---------------------------------------------------------------------------------------
// Public class

TransferTask::TransferTask()
    : d(new TransferTaskEngine)
{
}
TransferTask::~TransferTask() { delete d; }
int TransferTask::StartTask(tasklist_st* head, TransferTaskCallback callback, void* user)
{
    return d->start(head, callback, user);
}
void TransferTask::PauseTask() { d->pause(); }
void TransferTask::RestartTask() { d->resume(); }
void TransferTask::StopTask() { d->stop(); }
bool TransferTask::isRunning() const { return d->isRunning(); }
tasklist_st* TransferTask::tasks() const { return d->head(); }

// ---------------------------------------------------------------------------------------

TransferTaskEngine::~TransferTaskEngine()
{
    // The thread must be joined before its members go away, and a joinable std::thread that is
    // destroyed ends the program. Stopping first keeps the join from waiting for the whole list or
    // for a paused worker. A callback must not destroy the object, since a thread cannot join
    // itself.
    stop();
    if (m_thread.joinable())
        m_thread.join();
}

int TransferTaskEngine::start(tasklist_st* head, TransferTaskCallback callback, void* user)
{
    if (m_running.load())
        return -1;
    // A finished worker stays joinable until it is joined, and assigning a new thread over it
    // would end the program.
    if (m_thread.joinable())
        m_thread.join();
    if (!head)
        return 0; // nothing to do and nothing to report
    // Everything the worker reads is set before the thread is created, which makes it visible
    // there. Flags left by an earlier stop or pause are cleared here too.
    m_head.store(head);
    m_callback = callback;
    m_user = user;
    m_stop.store(false);
    m_paused.store(false);
    m_touched.clear();
    m_contacts.reset();
    m_running.store(true); // reported before the call returns
    m_thread = std::thread([this] { run(); });
    return 0;
}

// Takes effect at the worker's next waitWhilePaused call, so the copy step in progress is
// completed first. No wake-up is needed, as nothing waits for this flag to become true.
void TransferTaskEngine::pause() { m_paused.store(true); }

void TransferTaskEngine::resume()
{
    {
        // Changing the flag under the wait mutex keeps the wake-up from falling between the
        // worker's test of the flag and its going to sleep, where it would be lost.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_paused.store(false);
    }
    m_wake.notify_all();
}

void TransferTaskEngine::stop()
{
    {
        // Waits for a callback running on the worker, and report tests m_stop under the same
        // mutex, so no new callback begins once stop has returned. The mutex is recursive so that
        // a callback may call stop itself.
        std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
        m_stop.store(true);
    }
    {
        // Taken after m_stop is set, so a worker about to sleep either sees the stop or is already
        // waiting when the notification comes.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_paused.store(false);
    }
    m_wake.notify_all();
}

void TransferTaskEngine::report(int event, taskitem_st* item, double overall)
{
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    if (m_stop.load() || !m_callback)
        return;
    // The struct lives on the stack, so the pointer passed to the callback is valid just for the
    // duration of the call.
    callback_st info{};
    info.event = event;
    info.currentItem = item;
    info.head = m_head.load();
    info.overallPercent = qBound(0.0, overall, 100.0);
    // Remembered so that endItem does not report a lower overall value afterwards.
    m_lastOverall = info.overallPercent;
    info.user = m_user;
    m_callback(&info);
}

bool TransferTaskEngine::waitWhilePaused()
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    m_wake.wait(lock, [this] { return !m_paused.load() || m_stop.load(); });
    // False tells the caller to give up because of a stop, whether or not the task was paused.
    return !m_stop.load();
}

void TransferTaskEngine::setProgress(taskitem_st* item, double percent, int index, int count, bool force)
{
    // The item's own progress is stored on each call, even when the report below is held back.
    storeProgress(item, qBound(0.0, percent, 100.0));
    const qint64 now = nowMs();
    if (!force && now - m_lastReportMs < kReportIntervalMs)
        return;
    m_lastReportMs = now;
    // Each item has an equal share of the whole, whatever its size: item 1 of 4 at 50 percent
    // gives (1 + 0.5) * 100 / 4 = 37.5.
    report(TaskEventProgress, item, (index + percent / 100.0) * 100.0 / qMax(1, count));
}

bool TransferTaskEngine::copyFile(const QString& from, const QString& to, taskitem_st* item, int index, int count)
{
    struct stat st
    {};
    const UniqueFd in(SafePath::openLocalFile(from, O_RDONLY, &st));
    if (!in.isValid())
        return false;
    CopyTarget out;
    if (!out.open(to, st))
        return false;
    // The result of the copy goes into finish, so the target learns of a failed or stopped copy as
    // well.
    return out.finish(copyData(in.get(), out.fd(), qint64(st.st_size), item, index, count));
}

// Copies size bytes from the current offsets of both descriptors. It tries the kernel's copy first
// and falls back to read and write. An empty file succeeds without a step; a stop, an error or an
// early end of the source returns false and leaves the cleanup to the caller.
bool TransferTaskEngine::copyData(int in, int out, qint64 size, taskitem_st* item, int index, int count)
{
    const qint64 total = size;
    qint64 done = 0;
    bool ok = true;
    bool kernelCopy = true;
    std::vector<char> buffer;
    QElapsedTimer timer;
    timer.start();
    while (done < total) {
        if (!waitWhilePaused()) {
            ok = false;
            break;
        }
        // Throttled copies move in smaller steps so progress stays visible.
        const qint64 step =
                m_throttleKBps > 0 ? qBound<qint64>(16 * 1024, qint64(m_throttleKBps) * 1024 / 10, kChunk) : kChunk;
        // At 1000 KB/s a step is 102400 bytes, about a tenth of a second; at 50 KB/s the lower
        // bound of 16384 applies. The last step shrinks to what is left.
        const qint64 want = qMin(step, total - done);
        ssize_t n = -1;
        if (kernelCopy) {
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(want), 0);
            // These errors mean that the kernel cannot copy between this pair of files. Null
            // offsets let copy_file_range move the file positions itself, so the fallback goes on
            // where it stopped.
            if (n < 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernelCopy = false;
                continue;
            }
        } else {
            buffer.resize(size_t(kChunk));
            n = ::read(in, buffer.data(), size_t(want));
            if (n > 0) {
                ssize_t written = 0;
                // A write may take fewer bytes than asked for, so the rest is offered again.
                while (written < n) {
                    const ssize_t w = ::write(out, buffer.data() + written, size_t(n - written));
                    if (w <= 0) {
                        n = -1;
                        break;
                    }
                    written += w;
                }
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false; // read error, full disk, or the file shrank
            break;
        }
        done += n;
        setProgress(item, total > 0 ? 100.0 * double(done) / double(total) : 100.0, index, count, false);
        // Imports whose tags have been read meanwhile are ended here, so they need not wait for a
        // long copy to finish.
        finishReadImports(count);
        if (m_throttleKBps > 0) {
            // The time the copied bytes should have taken: 1 MB at 512 KB/s is due after 2000 ms,
            // so with 500 ms elapsed the wait is 1500 ms.
            const qint64 dueMs = done * 1000 / (qint64(m_throttleKBps) * 1024);
            const qint64 waitMs = dueMs - timer.elapsed();
            if (waitMs > 0) {
                std::unique_lock<std::mutex> lock(m_waitMutex);
                // Waiting on the condition variable instead of sleeping lets a stop cut the delay
                // short.
                m_wake.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return m_stop.load(); });
            }
        }
    }
    return ok;
}

// Does the work of one item according to the type of its list node. True means done, except for a
// file sent to a device, where it means that the import is queued; run tells the two apart with
// isPending. An unknown type fails.
bool TransferTaskEngine::runItem(int type, taskitem_st* item, int index, int count)
{
    // The rate belongs to the device of the current item and must not carry over to an item
    // without one.
    m_throttleKBps = 0;
    switch (type) {
    case TaskDeviceMediaToComputer:
    case TaskPhotoToComputer:
    case TaskCameraVideoToComputer:
    case TaskCameraPhotoToComputer: {
        SimDevice* device = Library::ownerOf(item->source);
        if (!device || !device->isAlive())
            return false;
        m_throttleKBps = device->transferKBps();
        QString rel;
        QString title = wide(item->name);
        if (type == TaskDeviceMediaToComputer) {
            // Static casts check nothing: for this type source must hold a pointer to the track
            // interface, and the cast goes through that interface to reach the object.
            auto* track = static_cast<SimTrack*>(static_cast<ITrackMetadata*>(item->source));
            // Held just while path and title are taken from the record, not during the copy, which
            // can be long.
            QMutexLocker lock(&device->mutex());
            const TrackRecord* t = device->trackRecord(track->trackId());
            if (!t)
                return false;
            rel = t->path();
            if (title.isEmpty())
                title = t->text(TrackText::Title);
        } else if (type == TaskPhotoToComputer) {
            rel = static_cast<SimPhoto*>(static_cast<IIPodPhoto*>(item->source))->relativePath();
        } else {
            rel = static_cast<SimCameraItem*>(static_cast<IIPodCameraItem*>(item->source))->relativePath();
        }
        // The source is opened inside the device without following links; a FIFO or any
        // other special file is refused before anything waits on it.
        struct stat st
        {};
        const UniqueFd in = rel.isEmpty() ? UniqueFd() : device->dir().openFile(rel, O_RDONLY, &st);
        if (!in.isValid())
            return false;
        const QString from = device->dir().absolute(rel);
        QString to = TextUtil::fromUtf8(item->targetPath);
        const bool toITunes = item->toITunes == 1;
        if (toITunes && !ITunesSim::exists())
            return false;
        // A given target path wins even for iTunes; a place is reserved only if there is none.
        if (to.isEmpty() && toITunes)
            to = ITunesSim::reserveMediaPath(QFileInfo(from).fileName());
        CopyTarget out;
        if (!out.open(to, st) || !out.finish(copyData(in.get(), out.fd(), qint64(st.st_size), item, index, count)))
            return false;
        // Registered after the target is finished, so the library gets no entry for a failed copy.
        if (toITunes)
            ITunesSim::addToLibrary(to, title, item->mediaKind);
        return true;
    }
    case TaskFileToDevice:
    case TaskPictureToDeviceAlbum: {
        SimDevice* device = Library::findDevice(item->device);
        if (!device || !device->isAlive())
            return false;
        // The source is opened once; its size and its being a regular file come from the
        // opened file.
        const QString from = TextUtil::fromUtf8(item->sourcePath);
        struct stat st
        {};
        const UniqueFd in(SafePath::openLocalFile(from, O_RDONLY, &st));
        if (!in.isValid())
            return false;
        m_throttleKBps = device->transferKBps();
        // Imports copied but not yet recorded count as well: a 3 MB file with 2 MB pending needs
        // 5120 KB free.
        if (double(st.st_size + pendingBytesOn(device)) / 1024.0 > device->freeSpaceKB()) {
            device->setTransferError(4);
            return false;
        }
        // The target is made new inside the device (no link followed, no file replaced) and
        // stays open: the copy is written into it and its tags are read back from it.
        QString rel;
        UniqueFd out;
        const QString to = type == TaskFileToDevice ? device->reserveMediaPath(from, &rel, &out)
                                                    : device->reservePhotoPath(from, &rel, &out);
        if (to.isEmpty() || !out.isValid())
            return false;
        bool ok = copyData(in.get(), out.get(), qint64(st.st_size), item, index, count);
        struct stat written
        {};
        // The size for the record is taken from the written file, not from the source.
        ok = ok && ::fstat(out.get(), &written) == 0;
        if (type == TaskFileToDevice) {
            // The file is closed (where a failed write shows) and read through a second
            // descriptor of it: its tags, kind and stream facts come from one look at the
            // copied file, made as a tag handle makes it, while the next item is copied.
            UniqueFd reading(ok ? ::fcntl(out.get(), F_DUPFD_CLOEXEC, 0) : -1);
            // Closing comes first in the condition so that it happens whatever the other tests
            // say. On failure the second descriptor is released before the file is removed.
            if (!out.close() || !reading.isValid() || !device->isAlive()) {
                reading.reset();
                device->dir().removeFile(rel);
                return false;
            }
            // Keeps the queue within the number of reads by ending the oldest import, which may
            // wait for its tags.
            while (m_pending.size() >= size_t(BackgroundTagRead::kReads))
                finishPendingImport(count);
            PendingImport job;
            job.item = item;
            job.type = type;
            job.index = index;
            job.device = device;
            job.relPath = rel;
            job.sourcePath = from;
            job.size = qint64(written.st_size);
            job.file = std::move(reading);
            // The read uses the descriptor owned by the job, so the job must keep it open until
            // the read has been waited for.
            job.read = m_tagRead.start(job.file.get(), rel);
            m_pending.push_back(std::move(job));
            return true;
        }
        if (!out.close() || !ok || !device->isAlive()) {
            device->dir().removeFile(rel);
            return false;
        }
        if (!device->addPhotoFile(rel, TextUtil::fromUtf8(item->albumName), QFileInfo(from).fileName())) {
            device->dir().removeFile(rel);
            return false;
        }
        // The device is committed at the end of the run, once for all its items.
        m_touched.insert(device);
        return true;
    }
    case TaskDeleteMedia:
    case TaskDeletePhoto: {
        SimDevice* device = Library::findDevice(item->device);
        if (!device || !device->isAlive())
            return false;
        const bool ok = type == TaskDeleteMedia ? device->deleteTrack(item->trackId)
                                                : device->deletePhoto(item->trackId, item->playlistId);
        if (ok)
            m_touched.insert(device);
        setProgress(item, 100.0, index, count, true);
        return ok;
    }
    case TaskCacheFileToITunes: {
        const QString from = wide(item->cacheFilePath);
        if (!ITunesSim::exists() || !QFileInfo(from).isFile())
            return false;
        const QString target = wide(item->destinationFolder);
        QString to;
        // No destination means a reserved library path, an existing folder takes the source's file
        // name, and anything else is used as the full path of the target.
        if (target.isEmpty())
            to = ITunesSim::reserveMediaPath(QFileInfo(from).fileName());
        else if (QFileInfo(target).isDir())
            to = QDir(target).filePath(QFileInfo(from).fileName());
        else
            to = target;
        // A file already in place (the same file under this or another name) is not copied.
        struct stat fromSt
        {
        }, toSt{};
        const bool same = ::stat(QFile::encodeName(from).constData(), &fromSt) == 0
                          && ::stat(QFile::encodeName(to).constData(), &toSt) == 0 && fromSt.st_dev == toSt.st_dev
                          && fromSt.st_ino == toSt.st_ino;
        // If either stat failed, as for a target that does not exist yet, same is false and the
        // copy goes ahead.
        if (!same && !copyFile(from, to, item, index, count))
            return false;
        const QString title = wide(item->cacheTitle);
        // Without a title the file name less its last suffix is used: "a.b.mp3" becomes "a.b".
        return ITunesSim::addToLibrary(to, title.isEmpty() ? QFileInfo(from).completeBaseName() : title,
                                       item->iTunesKind);
    }
    case TaskImportContacts:
    case TaskDeleteContact:
    case TaskExportContactEntry:
    case TaskRestoreContacts:
    case TaskExportContactNode: {
        // Contact work reports no steps in between, so start and end are forced past the report
        // interval.
        setProgress(item, 0.0, index, count, true);
        const bool ok = m_contacts.run(type, item);
        setProgress(item, 100.0, index, count, true);
        return ok;
    }
    default: return false;
    }
}

qint64 TransferTaskEngine::pendingBytesOn(const SimDevice* device) const
{
    qint64 bytes = 0;
    for (const PendingImport& job : m_pending) {
        if (job.device == device)
            bytes += job.size;
    }
    return bytes;
}

bool TransferTaskEngine::isPending(const taskitem_st* item) const
{
    for (const PendingImport& job : m_pending) {
        if (job.item == item)
            return true;
    }
    return false;
}

void TransferTaskEngine::finishPendingImports(int count)
{
    while (!m_pending.empty())
        finishPendingImport(count);
}

void TransferTaskEngine::finishReadImports(int count)
{
    // Looks at the front alone: a later import whose tags are ready waits for the earlier ones,
    // which keeps the items ending in list order.
    while (!m_pending.empty() && m_tagRead.isDone(m_pending.front().read))
        finishPendingImport(count);
}

// Turns the oldest queued import into a device record and ends its item. The queue must not be
// empty; the callers test that.
void TransferTaskEngine::finishPendingImport(int count)
{
    PendingImport job = std::move(m_pending.front());
    m_pending.pop_front();
    TagData tags;
    StreamFacts facts;
    // Blocks until the background read is over; the descriptor may be closed only after that. A
    // file without readable tags is still added, with a null tag pointer.
    const bool tagged = m_tagRead.wait(job.read, &tags, &facts);
    job.file.reset();
    taskitem_st* item = job.item;
    qint64 id = 0;
    if (job.device->isAlive()) {
        const int kind = SimDevice::mediaKindForFile(job.sourcePath, facts, item->mediaKind, item->mediaTypeBits);
        id = job.device->addReadMediaFile(job.relPath, kind, item->targetPlaylistId,
                                          QFileInfo(job.sourcePath).fileName(), tagged ? &tags : nullptr, facts,
                                          job.size, wide(item->trackTitle));
    }
    // An id of 0 means that no record was made, so the copied file is removed instead of being
    // left without one.
    const bool ok = id != 0;
    if (ok)
        m_touched.insert(job.device);
    else
        job.device->dir().removeFile(job.relPath);
    endItem(item, job.type, job.index, count, ok);
}

// Closes an item: final status, log line, report. With 4 items the end of item 0 stands for 25
// percent, but if the copy of item 1 has already reported 40, then 40 is reported again.
void TransferTaskEngine::endItem(taskitem_st* item, int type, int index, int count, bool ok)
{
    // Progress is stored before the status, so a reader that sees the item done through an
    // acquiring load also sees 100. A failed item keeps the progress it reached.
    if (ok)
        storeProgress(item, 100.0);
    storeStatus(item, ok ? ItemDone : ItemFailed);
    SimEnvironment::log(QStringLiteral("task item %1 of type %2: %3").arg(index).arg(type).arg(ok ? "done" : "failed"));
    // An import that ends after the next item's copy began never takes the overall back.
    report(TaskEventItemEnded, item, qMax(m_lastOverall, (index + 1) * 100.0 / qMax(1, count)));
}

void TransferTaskEngine::run()
{
    tasklist_st* head = m_head.load();
    int count = 0;
    // Nodes without an item are counted too, matching the index below, which also moves on when
    // such a node is skipped.
    for (tasklist_st* n = head; n; n = n->next)
        ++count;

    // A list that works on a device that is already gone fails as a whole.
    const int firstType = head->type;
    // The range test depends on the order of the enum values: a type placed between these two is
    // checked for a device as well.
    if ((firstType >= TaskFileToDevice && firstType <= TaskDeletePhoto) && head->item) {
        SimDevice* device = Library::findDevice(head->item->device);
        if (!device || !device->isAlive()) {
            report(TaskEventFailed, head->item, 0.0);
            m_running.store(false);
            return;
        }
    }

    int index = 0;
    m_lastOverall = 0.0;
    for (tasklist_st* n = head; n && !m_stop.load(); n = n->next, ++index) {
        taskitem_st* item = n->item;
        if (!item)
            continue;
        // The imports waiting for their tags are ended before a pause and before any other
        // kind of item (which may work on what they imported).
        if (!m_pending.empty() && (m_paused.load() || n->type != TaskFileToDevice))
            finishPendingImports(count);
        if (!waitWhilePaused())
            break;
        storeStatus(item, ItemRunning);
        setProgress(item, 0.0, index, count, true);
        const bool ok = runItem(n->type, item, index, count);
        // Asked before the queue is emptied below, since afterwards the item could no longer be
        // found in it.
        const bool pending = isPending(item);
        // Items end in their order: those before one that ended at once end first.
        if (!pending || m_stop.load())
            finishPendingImports(count);
        // After a stop the status is still stored for whoever reads the list, but report would
        // send nothing. A pending item got its status when the queue was emptied.
        if (m_stop.load()) {
            if (!pending)
                storeStatus(item, ok ? ItemDone : ItemFailed);
            break;
        }
        if (pending)
            continue; // reported once its record is made
        endItem(item, n->type, index, count, ok);
    }
    // Also runs after a stop, so files already copied get their records before the commit.
    finishPendingImports(count);
    // Commits before the final report, so the list is announced as ended after the devices have
    // been told to save.
    for (SimDevice* device : std::as_const(m_touched))
        device->commitAll();
    m_touched.clear();
    if (!m_stop.load())
        report(TaskEventListEnded, nullptr, 100.0);
    // Cleared last: a callback that tries to start a new list on the ended event still gets -1.
    m_running.store(false);
}
