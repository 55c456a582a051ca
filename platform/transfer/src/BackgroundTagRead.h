#ifndef TRANSFER_BACKGROUNDTAGREAD_H
#define TRANSFER_BACKGROUNDTAGREAD_H

#include "MediaProbe.h"
#include "TagFile.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the tags and stream facts of one file at a time on a thread of its own, so that an
// import of many songs reads one song while it copies the next. Used by one thread.
class BackgroundTagRead
{
public:
    BackgroundTagRead() = default;
    ~BackgroundTagRead();
    BackgroundTagRead(const BackgroundTagRead&) = delete;
    BackgroundTagRead& operator=(const BackgroundTagRead&) = delete;

    // Starts reading the file open at fd, whose format typeName's extension tells, as
    // TagFile::read with facts reads it. The caller keeps fd open until wait() returns;
    // a read started before must have been waited for.
    void start(int fd, const QString& typeName);
    // Waits for the read started last: its tags (false when TagLib could not read them)
    // and facts.
    bool wait(TagData* tags, StreamFacts* facts);

private:
    void work();

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    enum State {
        Idle,
        Asked,
        Done
    };
    std::atomic<int> m_state{Idle}; // changed under the mutex, looked at without it
    bool m_quit = false;
    bool m_readerSleeps = false; // the thread waits on m_changed
    bool m_callerSleeps = false; // the caller waits on m_changed
    int m_fd = -1;
    QString m_typeName;
    bool m_tagged = false;
    TagData m_tags;
    StreamFacts m_facts;
};

#endif
