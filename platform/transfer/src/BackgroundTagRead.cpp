#include "BackgroundTagRead.h"

#include <chrono>

namespace {

// How long either side looks for the other's next step before it sleeps. Waking a sleeping
// thread lets it take the waker's processor, which would run the read and the copy in turn
// instead of side by side; a song is copied and read in well under this time.
constexpr auto kSpin = std::chrono::microseconds(300);

// Looks at done() until it is true or the spin time is over; true when it became true.
template <typename Done>
bool spinUntil(Done done)
{
    const auto end = std::chrono::steady_clock::now() + kSpin;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

BackgroundTagRead::~BackgroundTagRead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundTagRead::start(int fd, const QString& typeName)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Q_ASSERT(m_state.load() == Idle);
        m_fd = fd;
        m_typeName = typeName;
        m_state.store(Asked);
        wake = m_readerSleeps;
    }
    // The thread is made with the first read, so a list without imports makes none.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { work(); });
    else if (wake)
        m_changed.notify_all();
}

bool BackgroundTagRead::wait(TagData* tags, StreamFacts* facts)
{
    Q_ASSERT(m_state.load() != Idle);
    spinUntil([this] { return m_state.load() == Done; });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_callerSleeps = true;
    m_changed.wait(lock, [this] { return m_state.load() == Done; });
    m_callerSleeps = false;
    m_state.store(Idle);
    m_fd = -1;
    *tags = std::move(m_tags);
    *facts = std::move(m_facts);
    m_tags = TagData();
    m_facts = StreamFacts();
    return m_tagged;
}

void BackgroundTagRead::work()
{
    for (;;) {
        spinUntil([this] { return m_state.load() == Asked; });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_readerSleeps = true;
        m_changed.wait(lock, [this] { return m_quit || m_state.load() == Asked; });
        m_readerSleeps = false;
        if (m_state.load() != Asked)
            return; // quit with nothing asked
        const int fd = m_fd;
        const QString typeName = m_typeName;
        lock.unlock();
        TagData tags;
        StreamFacts facts;
        const bool tagged = TagFile::read(fd, typeName, &tags, &facts);
        lock.lock();
        m_tagged = tagged;
        m_tags = std::move(tags);
        m_facts = std::move(facts);
        m_state.store(Done);
        const bool wake = m_callerSleeps;
        lock.unlock();
        if (wake)
            m_changed.notify_all();
    }
}
