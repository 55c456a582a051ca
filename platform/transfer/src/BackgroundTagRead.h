#ifndef TRANSFER_BACKGROUNDTAGREAD_H
#define TRANSFER_BACKGROUNDTAGREAD_H

#include "MediaProbe.h"
#include "TagFile.h"

#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the tags and stream facts of copied files on threads of their own, a few files at
// once, so that an import of many songs reads the songs copied last while it copies the
// next. Used by one thread, which waits for the reads in the order it started them.
class BackgroundTagRead
{
public:
    // Reads under way at most.
    static constexpr int kReads = 2;

    BackgroundTagRead() = default;
    ~BackgroundTagRead();
    BackgroundTagRead(const BackgroundTagRead&) = delete;
    BackgroundTagRead& operator=(const BackgroundTagRead&) = delete;

    // Starts reading the file open at fd, whose format typeName's extension tells, as
    // TagFile::read with facts reads it; returns the read's number for wait(). The caller
    // keeps fd open until wait() returns, and has fewer than kReads reads not waited for.
    int start(int fd, const QString& typeName);
    // True when the read of that number has ended (wait() then returns at once).
    bool isDone(int read) const { return m_slots[size_t(read)].state.load() == Done; }
    // Waits for the read of that number: its tags (false when TagLib could not read them)
    // and facts.
    bool wait(int read, TagData* tags, StreamFacts* facts);

private:
    enum State {
        Idle,
        Asked,
        Reading,
        Done
    };
    struct Slot
    {
        std::atomic<int> state{Idle}; // changed under the mutex, looked at without it
        int fd = -1;
        QString typeName;
        bool tagged = false;
        TagData tags;
        StreamFacts facts;
    };

    void work();
    bool anyAsked() const;

    std::array<Slot, kReads> m_slots;
    std::array<std::thread, kReads> m_threads;
    int m_next = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_quit = false;
    int m_readersAsleep = 0;     // threads waiting on m_changed
    bool m_callerSleeps = false; // the caller waits on m_changed
};

#endif
