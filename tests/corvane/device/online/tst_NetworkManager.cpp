#include "DeviceTestEnvironment.h"
#include "LimitsTestDevice.h"
#include "StubHttpServer.h"

#include "device/online/NetworkManager.h"
#include "device/online/networkThread.h"
#include "device/settings/ProductConfiguration.h"
#include "device/threads/GetHashThread.h"

#include <OvSettings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

const QByteArray kHashPath = "/version/v2/v1.plist";
const QByteArray kTablePath = "/version/v3/type.plist";
const QByteArray kReportPath = "/version/v3/1.0.0.php";
const char kDataKey[] = "Transfer/testloaddata";

const QByteArray kDataDocument = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>itunes</key>"
                                 "<string>12.5.1</string></dict></plist>";
const QByteArray kOldDocument = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>old</key>"
                                "<string>11.0</string></dict></plist>";

QByteArray tableDocument(const QByteArray& key)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>" + key
           + "</key><integer>26</integer>"
             "</dict></plist>";
}

// A valid document made larger than any download may be by a comment after its end.
QByteArray padded(const QByteArray& document, qint64 size)
{
    return document + "<!--" + QByteArray(size - document.size() - 7, 'x') + "-->";
}

const QByteArray kErrorPage =
        "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>";

QByteArray storedData()
{
    return OvSettings::instance()->applicationParam(QLatin1String(kDataKey), QByteArray()).toByteArray();
}

// Runs f on a thread that is not the application's, as the device library does.
template <typename F>
auto onLibraryThread(F f)
{
    decltype(f()) result{};
    QThread* thread = QThread::create([&] { result = f(); });
    thread->start();
    while (!thread->wait(10))
        QCoreApplication::processEvents();
    delete thread;
    return result;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class tst_NetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dataDocument_data();
    void dataDocument();
    void dataDocumentTimeOutTriesOnceMore();
    void dataDocumentNotNeededForKnownITunes();
    void noBaseUrl();
    void runningDownloadIsWaitedForOffTheGuiThread();

    void modelTable_data();
    void modelTable();
    void modelTableKeyAskedBeforeIsNotFetchedAgain();

    void deviceReport_data();
    void deviceReport();

private:
    void waitForHash();
    StubHttpServer m_server;
    QString m_itunesDir;
};

void tst_NetworkManager::initTestCase()
{
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl()));
    m_itunesDir = qEnvironmentVariable("CORVANE_ITUNES_DIR");
    GetHashThread::setTimeLimits(300, 200);
    networkThread::setRequestTimeout(1000);
}

void tst_NetworkManager::init()
{
    m_server.clear();
    OvSettings::instance()->setApplicationParam(QLatin1String(kDataKey), QByteArray());
    QDir(m_itunesDir).removeRecursively();
}

void tst_NetworkManager::cleanupTestCase() { NetworkManager::deleteInstance(); }

void tst_NetworkManager::waitForHash()
{
    QTRY_VERIFY_WITH_TIMEOUT(!NetworkManager::instance()->isHashRunning(), 10000);
    // Let the queued end slot release the thread.
    QCoreApplication::processEvents();
}

void tst_NetworkManager::dataDocument_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("lastResult");
    QTest::addColumn<QByteArray>("stored");

    using S = StubHttpServer;
    QTest::addRow("document stored") << int(S::Answer) << 200 << kDataDocument << 1 << kDataDocument;
    QTest::addRow("not XML keeps the old one") << int(S::Answer) << 200 << QByteArray("<html") << 1 << kOldDocument;
    QTest::addRow("empty answer keeps the old one") << int(S::Answer) << 200 << QByteArray() << 1 << kOldDocument;
    QTest::addRow("server error") << int(S::Answer) << 500 << kDataDocument << 0 << kOldDocument;
    QTest::addRow("truncated answer") << int(S::Partial) << 200 << kDataDocument << 0 << kOldDocument;
    QTest::addRow("closed without answer") << int(S::Close) << 200 << QByteArray() << 0 << kOldDocument;
    QTest::addRow("well-formed error page keeps the old one")
            << int(S::Answer) << 200 << kErrorPage << 1 << kOldDocument;
    QTest::addRow("12 MiB in one burst keeps the old one")
            << int(S::Answer) << 200 << padded(kDataDocument, 12 * 1024 * 1024) << 0 << kOldDocument;
}

void tst_NetworkManager::dataDocument()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, lastResult);
    QFETCH(QByteArray, stored);

    OvSettings::instance()->setApplicationParam(QLatin1String(kDataKey), kOldDocument);
    m_server.setReply(kHashPath, StubHttpServer::Mode(mode), body, status);
    NetworkManager* manager = NetworkManager::instance();
    QCOMPARE(manager->getHash(), int(NetworkManager::HashStarted));
    // The GUI thread never waits: a second call while it runs reports it pending.
    if (manager->isHashRunning())
        QCOMPARE(manager->getHash(), int(NetworkManager::HashPending));
    waitForHash();
    QCOMPARE(manager->lastResult(), lastResult);
    QCOMPARE(storedData(), stored);
}

void tst_NetworkManager::dataDocumentTimeOutTriesOnceMore()
{
    OvSettings::instance()->setApplicationParam(QLatin1String(kDataKey), kOldDocument);
    m_server.setReply(kHashPath, StubHttpServer::Stall, kDataDocument);
    GetHashThread thread;
    thread.start();
    QVERIFY(thread.wait(10000));
    QCOMPARE(thread.lastFetchResult(), int(GetHashThread::TimedOut));
    QCOMPARE(thread.successFlag(), 0);
    QCOMPARE(m_server.count(kHashPath), 2);
    // Half a document arrived before the stall; none of it is kept.
    QCOMPARE(storedData(), kOldDocument);
}

void tst_NetworkManager::dataDocumentNotNeededForKnownITunes()
{
    QVERIFY(writeFile(m_itunesDir + QStringLiteral("/version.txt"), "12.5.1\n"));
    m_server.setReply(kHashPath, StubHttpServer::Answer, kOldDocument);
    NetworkManager* manager = NetworkManager::instance();

    // The stored document names another version: download.
    OvSettings::instance()->setApplicationParam(QLatin1String(kDataKey), kOldDocument);
    QCOMPARE(manager->getHash(), int(NetworkManager::HashStarted));
    waitForHash();
    QCOMPARE(m_server.count(kHashPath), 1);

    // It names the installed one: nothing to do.
    OvSettings::instance()->setApplicationParam(QLatin1String(kDataKey), kDataDocument);
    QCOMPARE(manager->getHash(), int(NetworkManager::HashNotNeeded));
    QCOMPARE(m_server.count(kHashPath), 1);
}

void tst_NetworkManager::noBaseUrl()
{
    QVERIFY(DeviceTestEnvironment::loadProduct(QString()));
    GetHashThread hash;
    QCOMPARE(hash.fetchHashData(200), int(GetHashThread::NoBaseUrl));
    // The other requests go to the bare path and fail as network errors.
    networkThread table(networkThread::Get, QString(), QStringLiteral("/version/v3/type.plist"));
    QCOMPARE(table.performRequest(), int(networkThread::NetworkError));
    QCOMPARE(table.successFlag(), 0);
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl()));
}

void tst_NetworkManager::runningDownloadIsWaitedForOffTheGuiThread()
{
    m_server.setReply(kHashPath, StubHttpServer::Stall, kDataDocument);
    NetworkManager* manager = NetworkManager::instance();
    QCOMPARE(manager->getHash(), int(NetworkManager::HashStarted));
    // A library thread asking meanwhile waits until that download has ended.
    const int waited = onLibraryThread([manager] { return manager->getHash(); });
    QCOMPARE(waited, int(NetworkManager::HashEnded));
    QVERIFY(!manager->isHashRunning());
    QCOMPARE(manager->lastResult(), 0);
    waitForHash();

    // A library thread that starts a download waits for it when asked to, so the
    // result it reads next is that of its own download.
    m_server.setReply(kHashPath, StubHttpServer::Answer, kDataDocument);
    const int own = onLibraryThread([manager] { return manager->getHash(true); });
    QCOMPARE(own, int(NetworkManager::HashEnded));
    QCOMPARE(manager->lastResult(), 1);
    QCOMPARE(storedData(), kDataDocument);
    waitForHash();
}

void tst_NetworkManager::modelTable_data()
{
    QTest::addColumn<QByteArray>("key1");
    QTest::addColumn<QByteArray>("key2");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("replaced");

    using S = StubHttpServer;
    const QByteArray none;
    QTest::addRow("new key downloads into the given folder")
            << QByteArray("iPhone5,1") << QByteArray("SER1") << true << none << int(S::Answer) << 200
            << tableDocument("iPhone5,1") << 1 << 1 << true;
    QTest::addRow("no folder: the application-data folder")
            << QByteArray("iPhone5,2") << none << false << none << int(S::Answer) << 200 << tableDocument("iPhone5,2")
            << 1 << 1 << true;
    QTest::addRow("key already in the table on disk")
            << QByteArray("iPad4,1") << none << true << tableDocument("iPad4,1") << int(S::Answer) << 200
            << tableDocument("x") << 0 << 0 << false;
    QTest::addRow("second key already in the table on disk")
            << QByteArray("iPad4,2") << QByteArray("SER7") << true << tableDocument("SER7") << int(S::Answer) << 200
            << tableDocument("x") << 0 << 0 << false;
    QTest::addRow("a longer key on disk does not hide this one")
            << QByteArray("iPod7") << none << true << tableDocument("iPod7,1") << int(S::Answer) << 200
            << tableDocument("iPod7") << 1 << 1 << true;
    QTest::addRow("no keys: download without looking")
            << none << none << true << tableDocument("anything") << int(S::Answer) << 200 << tableDocument("all") << 1
            << 1 << true;
    QTest::addRow("server error is tried once more, old table kept")
            << QByteArray("iPhone6,1") << none << true << tableDocument("old") << int(S::Answer) << 500
            << tableDocument("iPhone6,1") << 0 << 2 << false;
    QTest::addRow("answer not XML is not tried again, old table kept")
            << QByteArray("iPhone6,2") << none << true << tableDocument("old") << int(S::Answer) << 200
            << QByteArray("<html") << 0 << 1 << false;
    QTest::addRow("truncated answer, old table kept")
            << QByteArray("iPhone6,3") << none << true << tableDocument("old") << int(S::Partial) << 200
            << tableDocument("iPhone6,3") << 0 << 2 << false;
    QTest::addRow("well-formed error page, old table kept")
            << QByteArray("iPhone6,5") << none << true << tableDocument("old") << int(S::Answer) << 200 << kErrorPage
            << 0 << 1 << false;
    QTest::addRow("12 MiB in one burst, not repeated, old table kept")
            << QByteArray("iPhone6,6") << none << true << tableDocument("old") << int(S::Answer) << 200
            << padded(tableDocument("iPhone6,6"), 12 * 1024 * 1024) << 0 << 1 << false;
    QTest::addRow("stalled answer times out, not repeated, old table kept")
            << QByteArray("iPhone6,4") << none << true << tableDocument("old") << int(S::Stall) << 200
            << tableDocument("iPhone6,4") << 0 << 1 << false;
}

void tst_NetworkManager::modelTable()
{
    QFETCH(QByteArray, key1);
    QFETCH(QByteArray, key2);
    QFETCH(bool, withFolder);
    QFETCH(QByteArray, onDisk);
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    QFETCH(int, requests);
    QFETCH(bool, replaced);

    QTemporaryDir given;
    const QString folder = withFolder ? given.path() : appDataPath();
    const QString table = folder + QStringLiteral("/ovconfig/productType_plist");
    QFile::remove(table);
    if (!onDisk.isEmpty())
        QVERIFY(writeFile(table, onDisk));
    m_server.setReply(kTablePath, StubHttpServer::Mode(mode), body, status);

    const QByteArray dir = withFolder ? folder.toUtf8() : QByteArray();
    const int got = onLibraryThread([&] {
        return NetworkManager::instance()->getModelTable(key1.isEmpty() ? nullptr : key1.constData(),
                                                         key2.isEmpty() ? nullptr : key2.constData(),
                                                         withFolder ? dir.constData() : "");
    });
    QCOMPARE(got, result);
    QCOMPARE(m_server.count(kTablePath), requests);
    QCOMPARE(readFile(table), replaced ? body : onDisk);
}

void tst_NetworkManager::modelTableKeyAskedBeforeIsNotFetchedAgain()
{
    QTemporaryDir folder;
    const QByteArray dir = folder.path().toUtf8();
    m_server.setReply(kTablePath, StubHttpServer::Answer, QByteArray(), 500);
    NetworkManager* manager = NetworkManager::instance();
    QCOMPARE(onLibraryThread([&] { return manager->getModelTable("iPad9,9", nullptr, dir.constData()); }), 0);
    QCOMPARE(m_server.count(kTablePath), 2);
    // Failed the first time, still not asked again in this run.
    m_server.setReply(kTablePath, StubHttpServer::Answer, tableDocument("iPad9,9"));
    QCOMPARE(onLibraryThread([&] { return manager->getModelTable(nullptr, "iPad9,9", dir.constData()); }), 0);
    QCOMPARE(m_server.count(kTablePath), 2);
}

void tst_NetworkManager::deviceReport_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("lastResult");

    QTest::addRow("report sent") << QByteArray("26,IPHONE_4") << 200 << QByteArray("Table_PT_MN=26%2CIPHONE_4") << 1
                                 << 1;
    QTest::addRow("every other byte encoded")
            << QByteArray("a b~c.d-e_f/\xc3\xa9") << 200 << QByteArray("Table_PT_MN=a%20b~c.d-e_f%2F%C3%A9") << 1 << 1;
    QTest::addRow("failed report is not repeated")
            << QByteArray("26,IPHONE_4") << 500 << QByteArray("Table_PT_MN=26%2CIPHONE_4") << 1 << 0;
    QTest::addRow("no report, nothing sent") << QByteArray() << 200 << QByteArray() << 0 << -1;
}

void tst_NetworkManager::deviceReport()
{
    QFETCH(QByteArray, report);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QFETCH(int, lastResult);

    m_server.setReply(kReportPath, StubHttpServer::Answer, QByteArray("ok"), status);
    LimitsTestDevice device(QStringLiteral("IPHONE_4"), QStringLiteral("7.0.4"),
                            report.isEmpty() ? QByteArray() : report);
    NetworkManager* manager = NetworkManager::instance();
    manager->postDeviceInfo(&device);
    if (requests == 0) {
        QCoreApplication::processEvents();
        QCOMPARE(m_server.requests().size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count(kReportPath), requests, 10000);
    // The result is recorded by the end slot on this thread.
    QTRY_COMPARE_WITH_TIMEOUT(manager->lastResult(), lastResult, 10000);
    const StubHttpServer::Request sent = m_server.requests().constFirst();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.body, body);
    QTest::qWait(50);
    QCOMPARE(m_server.count(kReportPath), requests);
}

int main(int argc, char** argv)
{
    const QString base = DeviceTestEnvironment::isolateUserFolders();
    qputenv("CORVANE_ITUNES_DIR", QFile::encodeName(base + QStringLiteral("/itunes")));
    QCoreApplication app(argc, argv);
    tst_NetworkManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_NetworkManager.moc"
