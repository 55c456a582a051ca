#pragma once

// Shared helpers of the tests over simulated devices: the corvane-simdevice tool,
// generated media and a listener that records what the device library announces.

#include "TestMedia.h"

#include <transfer/transfer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

namespace SimFixture {

inline QString toolPath() { return qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane-simdevice"); }

// Runs the tool; returns its exit code (-1 when it could not run).
inline int tool(const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.start(toolPath(), args);
    if (!p.waitForFinished(-1))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Media for the devices, generated on the fly.
using TestMedia::ffmpeg;
using TestMedia::picture;
using TestMedia::sine;

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Event
{
    int event;
    IIPod* device;
    bool onMainThread;
};

// Records every notify; opens the database on "ready" as the application does.
class Listener : public IPodListener
{
public:
    void notify(int event, IIPod* device) override
    {
        const bool main = QThread::currentThread() == QCoreApplication::instance()->thread();
        if (event == DeviceEventReady) {
            DeviceDBStatus_st s{};
            const bool ok = device->openDatabase(&s, &Listener::progress, this);
            QMutexLocker lock(&mutex);
            status = s;
            opened = ok;
        }
        QMutexLocker lock(&mutex);
        events.append({event, device, main});
    }
    static void progress(int type, void* context)
    {
        auto* self = static_cast<Listener*>(context);
        QMutexLocker lock(&self->mutex);
        self->progressTypes.append(type);
    }
    QList<int> codes()
    {
        QMutexLocker lock(&mutex);
        QList<int> out;
        for (const Event& e : events)
            out.append(e.event);
        return out;
    }
    IIPod* lastDevice()
    {
        QMutexLocker lock(&mutex);
        return events.isEmpty() ? nullptr : events.last().device;
    }

    QMutex mutex;
    QList<Event> events;
    QList<int> progressTypes;
    DeviceDBStatus_st status{};
    bool opened = false;
};

// Starts the library over the current device root with the listener.
inline bool startLibrary(Listener* listener, const IPodBaseCallbacks_st* callbacks = nullptr)
{
    IPodBaseCallbacks_st none{};
    _Initialize_IPodBase(callbacks ? callbacks : &none);
    IIPodMedium* medium = _GetIPodMedium();
    if (!medium)
        return false;
    medium->setListener(listener);
    return medium->startStep1() && medium->startStep2();
}

// Plugs a made device in and waits until it is ready; null when it does not become ready.
inline IIPod* plugDevice(Listener* listener, const QString& name)
{
    const int before = int(listener->codes().count(DeviceEventReady));
    if (tool({QStringLiteral("plug"), name}) != 0)
        return nullptr;
    (void)QTest::qWaitFor([&] { return listener->codes().count(DeviceEventReady) != before; }, 30000);
    return listener->codes().count(DeviceEventReady) > before ? listener->lastDevice() : nullptr;
}

// Creates, fills and plugs a device, and waits until it is ready.
inline IIPod* connectDevice(Listener* listener, const QString& name, const QString& preset = QStringLiteral("iphone"),
                            const QStringList& extraSetup = {}, bool populate = true)
{
    if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0
        || (populate && tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), QStringLiteral("3")}) != 0))
        return nullptr;
    if (!extraSetup.isEmpty() && tool(QStringList{QStringLiteral("set"), name} + extraSetup) != 0)
        return nullptr;
    return plugDevice(listener, name);
}

template <typename T>
QList<T*> objects(ObjectNode* head)
{
    QList<T*> out;
    for (ObjectNode* n = head; n; n = n->next)
        out.append(static_cast<T*>(n->object));
    return out;
}

inline QString wideText(bool (IIPod::*getter)(wchar_t*, int), IIPod* device)
{
    wchar_t buffer[1024] = {};
    return (device->*getter)(buffer, 1024) ? QString::fromWCharArray(buffer) : QString();
}

inline QString trackPath(ITrackMetadata* track)
{
    wchar_t buffer[1024] = {};
    return track->devicePath(buffer, 1024) ? QString::fromWCharArray(buffer) : QString();
}

inline int ignoreTaskCallback(callback_st*) { return 0; }

// Runs a task list to its end.
inline void runTask(tasklist_st* head)
{
    TransferTask task;
    task.StartTask(head, ignoreTaskCallback, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!task.isRunning(), 20000);
}

// One zero-filled task node of the given type, as the application builds them.
inline tasklist_st* taskNode(int type, taskitem_st** item)
{
    auto* n = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
    n->type = type;
    n->item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
    *item = n->item;
    return n;
}

inline void freeTaskNode(tasklist_st* n)
{
    std::free(n->item->targetPath);
    std::free(n->item->sourcePath);
    std::free(n->item->albumName);
    std::free(n->item);
    std::free(n);
}

// Opens both ends of a FIFO without blocking and closes them again, which releases
// whoever waits in an open of it.
inline void releaseFifo(const QString& fifo)
{
    const QByteArray name = QFile::encodeName(fifo);
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    if (reader >= 0)
        ::close(reader);
}

// Runs work on a thread of its own and says whether it ended within ms. When it did not,
// the FIFO it may wait on is released (so the test can go on) and the thread is left to
// end by itself.
inline bool endsWithin(int ms, const std::function<void()>& work, const QString& fifo = QString())
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([work, done] {
        work();
        done->store(true);
    });
    QElapsedTimer timer;
    timer.start();
    while (!done->load() && timer.elapsed() < ms)
        QTest::qWait(10);
    if (done->load()) {
        worker.join();
        return true;
    }
    for (int i = 0; i < 200 && !done->load(); ++i) {
        if (!fifo.isEmpty())
            releaseFifo(fifo);
        QTest::qWait(25);
    }
    if (done->load())
        worker.join();
    else
        worker.detach();
    return false;
}

} // namespace SimFixture
