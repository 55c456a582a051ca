/*
 * Turns folders under the device root into arrival, ready, failure and removal events for the
 * application's listener. The watcher thread polls the root and makes an entry for a new folder;
 * that entry's opener thread goes through the prompts and ends in a ready or failed event, and the
 * watcher sends the removal events after the opener is done. m_mutex guards the entry lists and
 * m_stop, and it is not held while the listener or a prompt callback runs, because these may call
 * back into this class. Devices are deleted in shutdown() alone, so pointers the application holds
 * stay usable until then.
 */
#include "SimMedium.h"

#include "PlistReader.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "SimEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <sys/stat.h>

namespace {
constexpr int kPollMs = 150;
// Applies to each of the two bounded waits in shutdown(), so together they can take about 10
// seconds.
constexpr int kShutdownWaitMs = 5000;
// 8388608 bytes; a larger table is ignored and the device keeps the model code of its
// configuration.
constexpr qint64 kMaxModelTableBytes = 8 * 1024 * 1024;
} // namespace

SimMedium::SimMedium(const IPodBaseCallbacks_st& callbacks)
    : m_callbacks(callbacks)
    , m_root(SimEnvironment::deviceRoot())
{
}

SimMedium::~SimMedium() { shutdown(); }

// Just the pointer is kept, and poll() hands it to devices as it makes them: the block must stay
// valid while devices can arrive, and devices made earlier do not see a new one.
void SimMedium::setFeatureFlags(const unsigned char* block) { m_flags.store(block); }

// Events that occur while no listener is set are dropped, not queued.
void SimMedium::setListener(IPodListener* listener) { m_listener.store(listener); }

bool SimMedium::startStep1() { return QDir().mkpath(m_root); }

// Starts both threads once. A repeated call while running answers true and starts nothing; after
// shut-down the answer is false, since m_stop is not reset.
bool SimMedium::startStep2()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_watcher.joinable() || m_stop)
        return !m_stop;
    // On a thread of its own, so that an application slow to hand over its data does not hold up
    // the watching.
    m_dataThread = std::thread([this] { exchangeStoredData(); });
    m_watcher = std::thread([this] { watchLoop(); });
    return true;
}

// The entry stays in its list, so the folder still counts as known and is not announced again
// until it has been unplugged. The released flag makes finishRemoval() leave out the removal
// events for it.
void SimMedium::releaseDevice(IIPod* device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Entry* e : std::as_const(m_entries)) {
        // Compared as the interface pointer the application was given, which may differ in address
        // from the SimDevice itself.
        if (static_cast<IIPod*>(e->device) == device) {
            e->released.store(true);
            e->device->markRemoved();
        }
    }
}

bool SimMedium::isLiveDevice(const void* device)
{
    SimDevice* d = findDevice(device);
    return d && d->isAlive();
}

// The given pointer is compared but not followed, so an address that belongs to no device just
// yields null. Finished devices are found too; isLiveDevice() then tells them apart by isAlive().
SimDevice* SimMedium::findDevice(const void* device)
{
    if (!device)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QList<Entry*>* list : {&m_entries, &m_finished}) {
        for (Entry* e : *list) {
            if (static_cast<const IIPod*>(e->device) == device)
                return e->device;
        }
    }
    return nullptr;
}

// The listener and the connect-message callback are entered only while the library runs;
// shut-down waits for calls in progress to return.
bool SimMedium::notifyListener(int event, SimDevice* device)
{
    IPodListener* listener = m_listener.load();
    if (!listener || m_shut.load())
        return false;
    // Counted first, then m_shut is checked again: either shutdown() sees the count and waits, or
    // this call sees m_shut and turns back. With the first check alone, a call could slip in after
    // the wait had ended.
    ++m_inCallback;
    if (m_shut.load()) {
        --m_inCallback;
        return false;
    }
    SimEnvironment::log(QStringLiteral("notify %1 %2").arg(event).arg(device->folder()));
    // The listener calls back into the device: its lock must not be held here.
    Q_ASSERT(!device->mutex().isHeldByCurrentThread());
    listener->notify(event, device);
    --m_inCallback;
    return true;
}

// Enters the application under the same count-and-check rule as notifyListener(). Without a
// callback, or after shut-down, the type itself comes back as the answer.
int SimMedium::connectMessage(int type)
{
    if (!m_callbacks.connectMessage || m_shut.load())
        return type;
    ++m_inCallback;
    if (m_shut.load()) {
        --m_inCallback;
        return type;
    }
    const int result = m_callbacks.connectMessage(type);
    --m_inCallback;
    return result;
}

// Tries getStoredData first and fetchStoredData only when that gave nothing. The content is not
// used: a buffer is handed back at once and just the outcome and size are logged.
void SimMedium::exchangeStoredData()
{
    // The application keeps data for the library; ask for it once at start.
    void* buffer = nullptr;
    int size = 0;
    bool got = false;
    if (m_callbacks.getStoredData && !m_shut.load()) {
        got = m_callbacks.getStoredData(&buffer, &size) != 0;
        if (buffer && m_callbacks.freeData)
            m_callbacks.freeData(buffer);
        // Cleared so that the second request cannot free the first buffer again.
        buffer = nullptr;
    }
    if (!got && m_callbacks.fetchStoredData && !m_shut.load()) {
        got = m_callbacks.fetchStoredData(&buffer, &size) != 0;
        if (buffer && m_callbacks.freeData)
            m_callbacks.freeData(buffer);
    }
    SimEnvironment::log(QStringLiteral("stored data %1 (%2 bytes)").arg(got ? "received" : "not available").arg(size));
}

void SimMedium::watchLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        // poll() locks m_mutex itself, and a std::mutex must not be locked twice by one thread.
        lock.unlock();
        poll();
        lock.lock();
        m_wake.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return m_stop; });
    }
}

void SimMedium::poll()
{
    QDir root(m_root);
    QStringList plugged;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QString folder = root.absoluteFilePath(name);
        if (QFileInfo::exists(folder + QStringLiteral("/CONNECTED"))
            && QFileInfo::exists(folder + QStringLiteral("/Device.ini")))
            plugged.append(folder);
    }

    QList<Entry*> removed;
    QList<Entry*> arrived;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Checked under the lock in which shutdown() sets m_stop, so no entry is added once
        // shut-down has begun.
        if (m_stop)
            return;
        for (Entry* e : std::as_const(m_entries)) {
            if (!plugged.contains(e->folder))
                removed.append(e);
        }
        for (const QString& folder : std::as_const(plugged)) {
            bool known = false;
            for (Entry* e : std::as_const(m_entries))
                known = known || e->folder == folder;
            // A folder that comes back before its old entry is finished is still known here; it
            // arrives as a new device in a later poll, after finishRemoval() has taken the old
            // entry out.
            if (!known) {
                auto* e = new Entry;
                e->folder = folder;
                e->device = new SimDevice(folder);
                e->device->setFeatureFlags(m_flags.load());
                m_entries.append(e);
                arrived.append(e);
            }
        }
    }

    // Started after the entry is in m_entries, so a listener told of the device can already look
    // it up.
    for (Entry* e : std::as_const(arrived))
        e->opener = std::thread([this, e] { openDevice(e); });

    for (Entry* e : std::as_const(removed)) {
        // The exchange lets the closing message go out once, however many polls find the folder
        // gone.
        if (!e->unplugged.exchange(true) && e->promptOpen.load())
            connectMessage(0); // close the prompt the opener waits in
        // An opener still at work would block the watcher in join(), so its entry waits for a
        // later poll.
        if (e->openerDone.load())
            finishRemoval(e);
    }
    // Openers that finished after their device was unplugged.
    QList<Entry*> late;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Entry* e : std::as_const(m_entries)) {
            // Entries whose folder is still absent were handled above. What remains is a folder
            // that came back while its opener was running: unplugged stays set, so the old entry
            // is still finished.
            if (e->unplugged.load() && e->openerDone.load() && !removed.contains(e))
                late.append(e);
        }
    }
    for (Entry* e : std::as_const(late))
        finishRemoval(e);
}

void SimMedium::finishRemoval(Entry* entry)
{
    if (entry->opener.joinable())
        entry->opener.join();
    // Only a device announced as ready gets removal events. It is marked removed between the two,
    // so the listener can still use it during the first.
    if (entry->outcome.load() == 1 && !entry->released.load()) {
        notifyListener(DeviceEventRemoving, entry->device);
        entry->device->markRemoved();
        notifyListener(DeviceEventRemoved, entry->device);
    }
    entry->device->markRemoved();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.removeAll(entry);
    m_finished.append(entry);
}

// True only when the whole time passed with the device plugged in and the library running. Sleeps
// in slices of at most 50 ms to notice a change soon: 120 ms becomes about 50, 50 and 21.
bool SimMedium::waitOrUnplugged(Entry* entry, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (entry->unplugged.load() || m_shut.load())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(qMin<qint64>(50, ms - timer.elapsed() + 1)));
    }
    return !entry->unplugged.load() && !m_shut.load();
}

// Runs on the opener thread. Every way out stores the outcome, notifies the listener and sets
// openerDone last; the watcher waits for that flag, so removal events cannot overtake the ready or
// failed event.
void SimMedium::openDevice(Entry* entry)
{
    SimDevice* device = entry->device;
    auto fail = [&] {
        if (entry->promptOpen.exchange(false))
            connectMessage(0);
        // A refused entry stays in m_entries while its folder is plugged in, so the next polls do
        // not try it again.
        entry->outcome.store(DeviceEventFailed);
        notifyListener(DeviceEventFailed, device);
        entry->openerDone.store(true);
    };

    notifyListener(DeviceEventArriving, device);
    const DeviceFolder& dir = device->dir();
    if (!device->loadConfig()) {
        fail();
        return;
    }
    DeviceConfig config = device->config();

    // Trust prompts.
    if (config.trust == QLatin1String("untrusted")) {
        // Set before the blocking message, so that poll() knows there is a prompt to close if the
        // device is unplugged meanwhile.
        entry->promptOpen.store(true);
        connectMessage(ConnectMessageTrust);
        if (entry->unplugged.load() || m_shut.load())
            return fail();
        // The answer is not looked at: a return with the device still plugged in counts as trust,
        // and saving it spares the prompt next time.
        config.trust = QStringLiteral("trusted");
        config.save(dir);
        entry->promptOpen.store(false);
        connectMessage(ConnectMessageClose);
    } else if (config.trust == QLatin1String("ios7")) {
        entry->promptOpen.store(true);
        connectMessage(ConnectMessageTrustPicture);
        bool trusted = false;
        QElapsedTimer timer;
        timer.start();
        while (!trusted && timer.elapsed() < 60000) {
            if (!waitOrUnplugged(entry, 200))
                return fail();
            // Loaded afresh every 200 ms for up to a minute, because the change to "trusted" is
            // made in the device's folder, not in this copy.
            DeviceConfig now;
            trusted = now.load(dir) && now.trust == QLatin1String("trusted");
        }
        entry->promptOpen.store(false);
        connectMessage(ConnectMessageClose);
        if (!trusted)
            return fail();
    }

    // Passcode: asked up to three times, then the device opens without its personal data.
    if (config.passcode == QLatin1String("locked")) {
        bool unlocked = false;
        for (int attempt = 0; attempt < 3 && !unlocked; ++attempt) {
            entry->promptOpen.store(true);
            connectMessage(ConnectMessagePasscode);
            if (entry->unplugged.load() || m_shut.load())
                return fail();
            DeviceConfig now;
            unlocked = now.load(dir) && now.passcode != QLatin1String("locked");
        }
        entry->promptOpen.store(false);
        connectMessage(ConnectMessageClose);
        device->setPimLocked(!unlocked);
        // The configuration may have been changed during the prompts; the device and the local
        // copy both take the new one.
        device->loadConfig();
        config = device->config();
    }

    if (config.openDelayMs > 0 && !waitOrUnplugged(entry, config.openDelayMs))
        return fail();

    // A device the library cannot name asks the application for the model table.
    if (config.modelCode == 0 && m_callbacks.requestModelTable && !m_shut.load()) {
        const QString folder = SimEnvironment::configFolder();
        QDir().mkpath(folder);
        // Named arrays, because the pointers passed to the callback must stay valid throughout the
        // call.
        const QByteArray key1 = config.productType.toUtf8();
        const QByteArray key2 = config.serialNumber.toUtf8();
        const QByteArray dir = folder.toUtf8();
        if (m_callbacks.requestModelTable(key1.constData(), key2.constData(), dir.constData()) == 1) {
            // The application's download: a regular file of a bounded size.
            QFile table;
            struct stat st
            {};
            if (SafePath::openLocalFile(folder + QStringLiteral("/ovconfig/productType_plist"), &table, &st)
                && st.st_size <= kMaxModelTableBytes) {
                bool ok = false;
                const QVariantMap map = PlistReader::parse(table.readAll(), &ok).toMap();
                if (ok && map.contains(config.productType))
                    device->setModelCodeOverride(qBound(0, map.value(config.productType).toInt(), 100000));
            }
        }
    }

    if (entry->unplugged.load() || m_shut.load() || config.failOpen || !QFileInfo(entry->folder).isReadable())
        return fail();

    entry->outcome.store(DeviceEventReady);
    notifyListener(DeviceEventReady, device);
    entry->openerDone.store(true);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake.notify_all();
}

// Returns when the work is done or the time is up, without saying which, so the caller has to
// check again.
static void pumpWhile(const std::function<bool()>& busy, int maxMs)
{
    QElapsedTimer timer;
    timer.start();
    const bool onAppThread =
            QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    while (busy() && timer.elapsed() < maxMs) {
        // A listener waiting on a blocking hand-over to this thread needs its events run.
        if (onAppThread)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Order matters: new callbacks are barred first, running ones get time to return, the watcher is
// joined so that no entry can appear, and then the openers are dealt with. A second call, such as
// the destructor's, returns at once.
void SimMedium::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_shut.load() && m_stop)
            return;
        m_stop = true;
        m_shut.store(true);
    }
    m_wake.notify_all();
    // Comes before the joins: a listener waiting for this thread would otherwise never return, and
    // neither would join().
    pumpWhile([this] { return m_inCallback.load() > 0; }, kShutdownWaitMs);
    if (m_watcher.joinable())
        m_watcher.join();
    if (m_dataThread.joinable())
        m_dataThread.join();

    QList<Entry*> all;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With both lists emptied, findDevice() finds nothing from here on, before the first
        // device is deleted.
        all = m_entries + m_finished;
        m_entries.clear();
        m_finished.clear();
    }
    pumpWhile(
            [&all] {
                for (Entry* e : all) {
                    if (e->opener.joinable() && !e->openerDone.load())
                        return true;
                }
                return false;
            },
            kShutdownWaitMs);
    for (Entry* e : std::as_const(all)) {
        e->device->markRemoved();
        if (e->opener.joinable()) {
            if (e->openerDone.load()) {
                e->opener.join();
            } else {
                // Still blocked inside an application callback: it can no longer reach the
                // listener, so let it end on its own and keep its device alive.
                e->opener.detach();
                continue;
            }
        }
        delete e->device;
        delete e;
    }
}
