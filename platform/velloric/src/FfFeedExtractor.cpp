#include "FfFeedExtractor.h"

#include <QFile>
#include <QObject>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

struct FfFeedExtractor::Shared
{
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> copied{0};
    qint64 total = -1;
    std::mutex lock;
    std::condition_variable resumed;
    bool paused = false;
    // Set on the caller's thread when the extractor goes: its result is no longer wanted.
    bool abandoned = false;
    bool running = false;

    // False once the copy is cancelled; waits while it is paused.
    bool mayGoOn()
    {
        std::unique_lock<std::mutex> guard(lock);
        resumed.wait(guard, [this] { return !paused || cancelled.load(); });
        return !cancelled.load();
    }
};

namespace {

// Writes all of data; errno of the failure, 0 on success.
int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t wrote = ::write(fd, data, size_t(size));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (wrote == 0)
            return ENOSPC;
        data += wrote;
        size -= wrote;
    }
    return 0;
}

// Copies one source into a new file at path; mayGoOn says whether to go on (and waits
// while the copy is paused); copied counts the bytes written.
FfFeedExtractor::Result copyOne(FfSourceFeed& feed, const QString& path, const std::function<bool()>& mayGoOn,
                                std::atomic<qint64>& copied, int index)
{
    FfFeedExtractor::Result result;
    result.source = index;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        result.outcome = FfFeedExtractor::WriteFailed;
        result.systemError = errno;
        return result;
    }
    constexpr qint64 Chunk = 1 << 20;
    QByteArray buffer(int(Chunk), Qt::Uninitialized);
    for (;;) {
        if (!mayGoOn()) {
            result.outcome = FfFeedExtractor::Cancelled;
            break;
        }
        const qint64 got = feed.read(buffer.data(), Chunk);
        if (got == 0)
            break;
        if (got < 0) {
            result.outcome = FfFeedExtractor::ReadFailed;
            break;
        }
        if (const int error = writeAll(fd, buffer.constData(), got)) {
            result.outcome = FfFeedExtractor::WriteFailed;
            result.systemError = error;
            break;
        }
        copied += got;
    }
    // Some file systems report a full disk only when the file is closed.
    if (::close(fd) != 0 && result.outcome == FfFeedExtractor::Done) {
        result.outcome = FfFeedExtractor::WriteFailed;
        result.systemError = errno;
    }
    if (result.outcome != FfFeedExtractor::Done)
        ::unlink(name.constData());
    else
        result.source = -1;
    return result;
}

} // namespace

FfFeedExtractor::FfFeedExtractor()
    : m_shared(std::make_shared<Shared>())
{
}

FfFeedExtractor::~FfFeedExtractor() { stop(); }

void FfFeedExtractor::stop()
{
    m_shared->abandoned = true;
    m_shared->running = false;
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

void FfFeedExtractor::start(std::vector<Source> sources, QObject* context, std::function<void(const Result&)> done)
{
    stop();
    // Each copy has its own state: a cancelled one that has not ended yet cannot touch it.
    m_shared = std::make_shared<Shared>();
    m_shared->running = true;
    for (const Source& source : sources) {
        const qint64 size = source.feed ? source.feed->size() : -1;
        if (size < 0) {
            m_shared->total = -1;
            break;
        }
        m_shared->total = qMax<qint64>(0, m_shared->total) + size;
    }
    auto shared = m_shared;
    auto owned = std::make_shared<std::vector<Source>>(std::move(sources));
    m_thread = QThread::create([shared, owned, context, done = std::move(done)] {
        Result result;
        for (int i = 0; i < int(owned->size()) && result.outcome == Done; ++i) {
            Source& source = owned->at(size_t(i));
            if (!source.feed) {
                result.outcome = ReadFailed;
                result.source = i;
                break;
            }
            result = copyOne(
                    *source.feed, source.path, [&shared] { return shared->mayGoOn(); }, shared->copied, i);
            // The disc is let go of as soon as its title is copied.
            source.feed.reset();
        }
        owned->clear();
        QMetaObject::invokeMethod(
                context,
                [shared, done, result] {
                    if (shared->abandoned)
                        return;
                    shared->running = false;
                    done(result);
                },
                Qt::QueuedConnection);
    });
    m_thread->start();
}

void FfFeedExtractor::setPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        m_shared->paused = paused;
    }
    m_shared->resumed.notify_all();
}

void FfFeedExtractor::cancel()
{
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        m_shared->cancelled = true;
    }
    m_shared->resumed.notify_all();
}

bool FfFeedExtractor::isRunning() const { return m_shared->running; }

qint64 FfFeedExtractor::copied() const { return m_shared->copied; }

qint64 FfFeedExtractor::total() const { return m_shared->total; }
