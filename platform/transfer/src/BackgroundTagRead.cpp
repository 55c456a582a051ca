#include "BackgroundTagRead.h"

#include <chrono>

namespace {

// How long either side looks for the other's next step before it sleeps. Waking a sleeping
// thread lets it take the waker's processor, which would run the reads and the copies in
// turn instead of side by side; a song is copied and read in well under this time.
constexpr auto kSpin = std::chrono::microseconds(300);

// Looks at done() until it is true or the spin time is over.
template <typename Done>
void spinUntil(Done done)
{
    const auto end = std::chrono::steady_clock::now() + kSpin;
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

} // namespace

BackgroundTagRead::~BackgroundTagRead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
}

bool BackgroundTagRead::anyAsked() const
{
    for (const Slot& slot : m_slots) {
        if (slot.state.load() == Asked)
            return true;
    }
    return false;
}

int BackgroundTagRead::start(int fd, const QString& typeName)
{
    const int read = m_next;
    m_next = (m_next + 1) % kReads;
    Slot& slot = m_slots[size_t(read)];
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Q_ASSERT(slot.state.load() == Idle);
        slot.fd = fd;
        slot.typeName = typeName;
        slot.state.store(Asked);
        wake = m_readersAsleep > 0;
    }
    // The threads are made with the first read, so a list without imports makes none.
    if (!m_threads[0].joinable()) {
        for (std::thread& thread : m_threads)
            thread = std::thread([this] { work(); });
    } else if (wake) {
        m_changed.notify_all();
    }
    return read;
}

bool BackgroundTagRead::wait(int read, TagData* tags, StreamFacts* facts)
{
    Slot& slot = m_slots[size_t(read)];
    Q_ASSERT(slot.state.load() != Idle);
    spinUntil([&slot] { return slot.state.load() == Done; });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_callerSleeps = true;
    m_changed.wait(lock, [&slot] { return slot.state.load() == Done; });
    m_callerSleeps = false;
    slot.state.store(Idle);
    slot.fd = -1;
    *tags = std::move(slot.tags);
    *facts = std::move(slot.facts);
    slot.tags = TagData();
    slot.facts = StreamFacts();
    return slot.tagged;
}

void BackgroundTagRead::work()
{
    for (;;) {
        spinUntil([this] { return anyAsked(); });
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_readersAsleep;
        m_changed.wait(lock, [this] { return m_quit || anyAsked(); });
        --m_readersAsleep;
        Slot* asked = nullptr;
        for (Slot& slot : m_slots) {
            if (slot.state.load() == Asked) {
                asked = &slot;
                break;
            }
        }
        if (!asked)
            return; // quit with nothing asked
        asked->state.store(Reading);
        const int fd = asked->fd;
        const QString typeName = asked->typeName;
        lock.unlock();
        TagData tags;
        StreamFacts facts;
        const bool tagged = TagFile::read(fd, typeName, &tags, &facts);
        lock.lock();
        asked->tagged = tagged;
        asked->tags = std::move(tags);
        asked->facts = std::move(facts);
        asked->state.store(Done);
        const bool wake = m_callerSleeps;
        lock.unlock();
        if (wake)
            m_changed.notify_all();
    }
}
