#include "device/online/NetworkManager.h"

#include "device/log/LogHelper.h"
#include "device/online/DRVersionChecker.h"
#include "device/online/DeviceSettings.h"
#include "device/online/networkThread.h"
#include "device/settings/ProductConfiguration.h"
#include "device/threads/GetHashThread.h"

#include <OvSettings.h>

#include <transfer/IIPod.h>
#include <transfer/IPodBase.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <mutex>

namespace {

std::mutex g_instanceMutex;

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

NetworkManager* NetworkManager::s_pInstance = nullptr;

NetworkManager* NetworkManager::instance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!s_pInstance) {
        s_pInstance = new NetworkManager;
        // The end slots run on the application's thread whoever made the manager.
        if (QCoreApplication::instance())
            s_pInstance->moveToThread(QCoreApplication::instance()->thread());
    }
    return s_pInstance;
}

void NetworkManager::deleteInstance()
{
    NetworkManager* manager = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        manager = s_pInstance;
        s_pInstance = nullptr;
    }
    delete manager;
}

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager()
{
    // Threads still running are told to stop and joined, so none outlives the manager.
    QList<QThread*> threads;
    {
        QMutexLocker lock(&m_mutex);
        for (GetHashThread* t : std::as_const(m_hashThreads))
            threads << t;
        m_hashThreads.clear();
        for (networkThread* t : std::as_const(m_reportThreads))
            threads << t;
        m_pHashThread = nullptr;
        m_pReportThread = nullptr;
        m_reportThreads.clear();
    }
    for (QThread* t : std::as_const(threads)) {
        t->disconnect(this);
        t->requestInterruption();
    }
    for (QThread* t : std::as_const(threads)) {
        t->wait();
        delete t;
    }
}

bool NetworkManager::isHashRunning() const
{
    QMutexLocker lock(&m_mutex);
    return m_hashRunning;
}

int NetworkManager::lastResult() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastResult;
}

int NetworkManager::getHash(bool waitForEnd)
{
    const bool mayWait = !onGuiThread();
    QMutexLocker lock(&m_mutex);
    if (m_hashRunning) {
        if (!mayWait)
            return HashPending;
        while (m_hashRunning)
            m_hashEnded.wait(&m_mutex);
        return HashEnded;
    }

    const char* version = _itunesVersion();
    if (version) {
        const QByteArray stored = DeviceSettings::storedDeviceData();
        if (stored.contains(QByteArray(version)))
            return HashNotNeeded;
    }

    writeLog(QStringLiteral("begin access network to get hash!!"));
    auto* thread = new GetHashThread;
    if (thread->thread() != this->thread())
        thread->moveToThread(this->thread());
    m_pHashThread = thread;
    m_hashThreads << thread;
    m_hashRunning = true;
    // Marks the end at once on the worker, so a waiting library thread does not need
    // the GUI thread; releasing the thread is left to the queued slot.
    connect(
            thread, &QThread::finished, this, [this, thread] { onHashThreadDone(thread); }, Qt::DirectConnection);
    connect(thread, &QThread::finished, this, &NetworkManager::onEndHashThread);
    thread->start(QThread::InheritPriority);

    if (!(waitForEnd && mayWait))
        return HashStarted;
    while (m_hashRunning)
        m_hashEnded.wait(&m_mutex);
    return HashEnded;
}

void NetworkManager::onHashThreadDone(GetHashThread* thread)
{
    QMutexLocker lock(&m_mutex);
    if (thread != m_pHashThread)
        return;
    m_lastResult = thread->successFlag();
    m_hashRunning = false;
    m_hashEnded.wakeAll();
}

void NetworkManager::onEndHashThread()
{
    writeLog(QStringLiteral("end access hash network!!"));
    GetHashThread* done = qobject_cast<GetHashThread*>(sender());
    {
        QMutexLocker lock(&m_mutex);
        if (!done)
            done = m_pHashThread;
        if (!done || !done->isFinished() || !m_hashThreads.contains(done))
            return;
        m_hashThreads.removeOne(done);
        if (done == m_pHashThread) {
            m_lastResult = done->successFlag();
            m_pHashThread = nullptr;
            m_hashRunning = false;
            m_hashEnded.wakeAll();
        }
    }
    done->wait();
    // Deleted here, not later: a deferred delete would be lost when this slot runs
    // just before the event loop ends, and the thread object with it.
    delete done;
}

void NetworkManager::postDeviceInfo(IIPod* device)
{
    if (!device)
        return;
    char report[500] = {};
    if (!device->deviceReport(report, int(sizeof report)))
        return;
    report[sizeof report - 1] = 0;
    writeLog(QStringLiteral("begin access network to post iPod Info!!"));

    const QByteArray text(report);
    const QString body = QStringLiteral("Table_PT_MN=%1").arg(QString::fromLatin1(text.toPercentEncoding()));
    auto* thread = new networkThread(networkThread::Post, body, QStringLiteral("/version/v3/1.0.0.php"));
    if (thread->thread() != this->thread())
        thread->moveToThread(this->thread());
    {
        QMutexLocker lock(&m_mutex);
        m_pReportThread = thread;
        m_reportThreads << thread;
    }
    connect(thread, &QThread::finished, this, &NetworkManager::onEndThread);
    thread->start(QThread::InheritPriority);
}

void NetworkManager::onEndThread()
{
    writeLog(QStringLiteral("end access network!!"));
    networkThread* done = qobject_cast<networkThread*>(sender());
    {
        QMutexLocker lock(&m_mutex);
        if (!done)
            done = m_pReportThread;
        if (!done || !done->isFinished() || !m_reportThreads.contains(done))
            return;
        m_lastResult = done->successFlag();
        m_reportThreads.removeOne(done);
        if (done == m_pReportThread)
            m_pReportThread = nullptr;
    }
    done->wait();
    // Deleted here, not later: a deferred delete would be lost when this slot runs
    // just before the event loop ends, and the thread object with it.
    delete done;
}

bool NetworkManager::tableHasKey(const QByteArray& table, const QByteArray& key)
{
    if (key.isEmpty())
        return false;
    const QString wanted = QString::fromUtf8(key);
    QXmlStreamReader reader(table);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters && reader.text().trimmed() == wanted)
            return true;
    }
    return false;
}

int NetworkManager::getModelTable(const char* key1, const char* key2, const char* folder)
{
    QMutexLocker serial(&m_modelMutex);

    QList<QByteArray> keys;
    for (const char* key : {key1, key2}) {
        if (key && *key)
            keys << QByteArray(key);
    }
    {
        QMutexLocker lock(&m_mutex);
        for (const QByteArray& key : std::as_const(keys)) {
            if (m_requestedKeys.contains(key))
                return 0;
            m_requestedKeys.insert(key);
        }
    }

    QString target = folder ? QString::fromUtf8(folder) : QString();
    if (target.isEmpty())
        target = appDataPath();

    // The table that would be replaced is the one to look in.
    if (!keys.isEmpty()) {
        QFile table(QDir::toNativeSeparators(target + QStringLiteral("/ovconfig/productType_plist")));
        if (table.exists() && table.open(QIODevice::ReadOnly)) {
            const QByteArray content = table.readAll();
            for (const QByteArray& key : std::as_const(keys)) {
                if (tableHasKey(content, key))
                    return 0;
            }
        }
    }

    {
        QMutexLocker lock(&m_mutex);
        m_modelFolder = target;
    }
    writeLog(QStringLiteral("begin access network to get Model table!!"));
    auto* thread = new networkThread(networkThread::Get, QString(), QStringLiteral("/version/v3/type.plist"));
    {
        QMutexLocker lock(&m_mutex);
        m_pModelThread = thread;
        m_tableWritten = false;
    }
    thread->start(QThread::InheritPriority);
    thread->wait();
    saveModelConfig();
    QMutexLocker lock(&m_mutex);
    return m_tableWritten ? 1 : 0;
}

void NetworkManager::saveModelConfig()
{
    networkThread* thread = nullptr;
    QString folder;
    {
        QMutexLocker lock(&m_mutex);
        thread = m_pModelThread;
        folder = m_modelFolder;
    }
    if (!thread)
        return;

    bool written = false;
    const QByteArray data = thread->replyData();
    // Only a property list replaces the table; an error page of the server, well-formed
    // or not, would leave the library without its table.
    if (thread->successFlag() && DRVersionChecker::isPropertyListDict(data)) {
        const QString dir = QDir::toNativeSeparators(folder + QStringLiteral("/ovconfig"));
        QDir().mkpath(dir);
        // Written beside the old table and put in its place only when complete, so a
        // failed write keeps the table the library had.
        QSaveFile file(QDir::toNativeSeparators(dir + QStringLiteral("/productType_plist")));
        if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) {
            written = true;
            writeLog(QStringLiteral("write productType_plist end!!"));
        }
        if (!written)
            writeLog(QStringLiteral("write productType_plist failed!!"));
    } else if (thread->successFlag()) {
        writeLog(QStringLiteral("productType_plist answer is no property list; the old table is kept"));
    }

    if (thread->isFinished()) {
        {
            QMutexLocker lock(&m_mutex);
            m_lastResult = thread->successFlag();
            m_tableWritten = written;
            if (m_pModelThread == thread)
                m_pModelThread = nullptr;
        }
        delete thread;
    }
    writeLog(QStringLiteral("end access model table network!!"));
}
