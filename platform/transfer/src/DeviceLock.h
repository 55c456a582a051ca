#ifndef TRANSFER_DEVICELOCK_H
#define TRANSFER_DEVICELOCK_H

#include <QRecursiveMutex>
#include <QThread>

#include <atomic>

// The lock of one device's state: recursive, and able to say whether the calling thread
// holds it, so the places that need it held (or free, around I/O and callbacks) assert it.
// Used with QMutexLocker like any mutex.
class DeviceLock
{
public:
    void lock()
    {
        m_mutex.lock();
        if (m_depth++ == 0)
            m_owner.store(QThread::currentThreadId(), std::memory_order_relaxed);
    }
    void unlock()
    {
        if (--m_depth == 0)
            m_owner.store(nullptr, std::memory_order_relaxed);
        m_mutex.unlock();
    }
    bool isHeldByCurrentThread() const { return m_owner.load(std::memory_order_relaxed) == QThread::currentThreadId(); }

private:
    QRecursiveMutex m_mutex;
    std::atomic<Qt::HANDLE> m_owner{nullptr};
    int m_depth = 0; // guarded by m_mutex
};

#endif
