#include "DeviceTestEnvironment.h"
#include "LimitsTestDevice.h"
#include "StubHttpServer.h"

#include "device/log/LogHelper.h"
#include "device/log/LogHelperThread.h"
#include "device/online/DRVersionChecker.h"
#include "device/online/DRVersionCheckerThread.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <transfer/IPodBase.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray kPost = "/version/v1/1.0.0.php";
const QByteArray kGet = "/version/v1/1.0.1.php";
const char kStoredKey[] = "Transfer/DeviceVersionLimit";

// Documents for a device of generation FUTURE_1 with OS 9.0, which the built-in
// default does not know.
QByteArray allowAll() { return limitsDocument({{"FUTURE_1", "9.0", true, true}}); }
QByteArray repairOnly() { return limitsDocument({{"FUTURE_1", "9.0", false, true}}); }
QByteArray allowNothing() { return limitsDocument({{"FUTURE_1", "9.0", false, false}}); }
QByteArray otherDevice() { return limitsDocument({{"OTHER_9", "1.0", true, true}}); }

QByteArray storedLimits()
{
    return OvSettings::instance()->applicationParam(QLatin1String(kStoredKey), QByteArray()).toByteArray();
}

} // namespace

class tst_DRVersionChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtInDocument();
    void builtInRows_data();
    void builtInRows();

    void resultCodes_data();
    void resultCodes();
    void requestBodyIsPercentEncoded();
    void readLocalConfig_data();
    void readLocalConfig();

    void threadRunsOneCheckWithFixedInputs();
    void interruptedCheckAsksTheDeviceNothingMore();
    void logLines();

private:
    QString testFile() const { return DRVersionChecker::testFilePath(); }
    StubHttpServer m_server;
};

void tst_DRVersionChecker::initTestCase()
{
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl()));
    QVERIFY(OvResourceMgr::instance());
    DRVersionChecker::setRequestTimeout(1500);
}

void tst_DRVersionChecker::init()
{
    m_server.clear();
    OvSettings::instance()->setApplicationParam(QLatin1String(kStoredKey), QByteArray());
}

void tst_DRVersionChecker::cleanup() { QDir(qEnvironmentVariable("CORVANE_TEST_OUTPUT_DIR")).removeRecursively(); }

void tst_DRVersionChecker::builtInDocument()
{
    const QByteArray doc = DRVersionChecker::builtInLimits();
    QVERIFY(DRVersionChecker::isXmlDocument(doc));
    QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE plist"));
    // Every line ends in CR LF.
    QCOMPARE(doc.count("\n"), doc.count("\r\n"));

    QDomDocument dom;
    QVERIFY(dom.setContent(doc));
    const QDomElement root = dom.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("plist"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1.0"));
    const QDomElement top = root.firstChildElement(QStringLiteral("dict"));
    QCOMPARE(top.firstChildElement(QStringLiteral("key")).text(), QStringLiteral("Infomations"));

    QStringList generations;
    int rows = 0;
    int groups = 0;
    const QDomElement array = top.firstChildElement(QStringLiteral("array"));
    for (QDomElement group = array.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        ++groups;
        for (QDomElement key = group.firstChildElement(QStringLiteral("key")); !key.isNull();
             key = key.nextSiblingElement(QStringLiteral("key"))) {
            generations << key.text();
            const QDomElement list = key.nextSiblingElement(QStringLiteral("array"));
            for (QDomElement row = list.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
                ++rows;
                const QDomNodeList keys = row.elementsByTagName(QStringLiteral("key"));
                QCOMPARE(keys.size(), 3);
                QCOMPARE(keys.at(0).toElement().text(), QStringLiteral("IOSVERSION"));
                QCOMPARE(keys.at(1).toElement().text(), QStringLiteral("INPUT"));
                QCOMPARE(keys.at(2).toElement().text(), QStringLiteral("DOCTOR"));
                QCOMPARE(keys.at(1).nextSiblingElement().tagName(), QStringLiteral("true"));
                QCOMPARE(keys.at(2).nextSiblingElement().tagName(), QStringLiteral("true"));
            }
        }
    }
    QCOMPARE(rows, 421);
    QCOMPARE(generations.size(), 43);
    QCOMPARE(groups, 23);
    QCOMPARE(generations.first(), QStringLiteral("FIRST"));
    QCOMPARE(generations.mid(15, 2), (QStringList{QStringLiteral("NANO_6"), QStringLiteral("NANO_7")}));
    QCOMPARE(generations.at(23), QStringLiteral("TOUCH_1"));
    QCOMPARE(generations.last(), QStringLiteral("IPAD_5"));
}

void tst_DRVersionChecker::builtInRows_data()
{
    QTest::addColumn<QString>("generation");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addRow("FIRST") << "FIRST" << 1 << "IPODOS_VERSION"
                           << "IPODOS_VERSION";
    QTest::addRow("CLASSIC_3") << "CLASSIC_3" << 1 << "IPODOS_VERSION"
                               << "IPODOS_VERSION";
    QTest::addRow("TOUCH_1") << "TOUCH_1" << 23 << "IOS_VERSION_1_0"
                             << "IOS_VERSION_3_2_2";
    QTest::addRow("IPHONE_1") << "IPHONE_1" << 28 << "IOS_VERSION_1_0"
                              << "IOS_VERSION_3_2_2";
    QTest::addRow("IPHONE_2") << "IPHONE_2" << 34 << "IOS_VERSION_1_0"
                              << "IOS_VERSION_4_2_1";
    QTest::addRow("IPHONE_3") << "IPHONE_3" << 50 << "IOS_VERSION_1_0"
                              << "6.1.3";
    QTest::addRow("IPHONE_4") << "IPHONE_4" << 31 << "IOS_VERSION_4_0"
                              << "7.0.4";
    QTest::addRow("TOUCH_2") << "TOUCH_2" << 35 << "IOS_VERSION_1_0"
                             << "IOS_VERSION_4_2_10";
    QTest::addRow("TOUCH_3") << "TOUCH_3" << 50 << "IOS_VERSION_1_0"
                             << "6.1.3";
    QTest::addRow("TOUCH_4") << "TOUCH_4" << 27 << "IOS_VERSION_4_0"
                             << "6.1.3";
    QTest::addRow("TOUCH_5") << "TOUCH_5" << 9 << "6.0"
                             << "7.0.4";
    QTest::addRow("IPAD_1") << "IPAD_1" << 21 << "IOS_VERSION_3_2"
                            << "5.1.1";
    QTest::addRow("IPAD_2") << "IPAD_2" << 19 << "IOS_VERSION_4_3"
                            << "7.0.4";
    QTest::addRow("IPAD_3") << "IPAD_3" << 11 << "5.1"
                            << "7.0.4";
    QTest::addRow("IPAD_MINI") << "IPAD_MINI" << 10 << "6.0"
                               << "7.0.4";
    QTest::addRow("IPAD_4") << "IPAD_4" << 9 << "6.0"
                            << "7.0.4";
    QTest::addRow("IPHONE_4S") << "IPHONE_4S" << 14 << "IOS_VERSION_5_0_0"
                               << "7.0.4";
    QTest::addRow("IPHONE_5") << "IPHONE_5" << 11 << "6.0"
                              << "7.0.4";
    QTest::addRow("IPHONE_5S") << "IPHONE_5S" << 5 << "7.0"
                               << "7.0.4";
    QTest::addRow("IPHONE_5C") << "IPHONE_5C" << 5 << "7.0"
                               << "7.0.4";
    QTest::addRow("IPAD_MINI_2") << "IPAD_MINI_2" << 3 << "7.0"
                                 << "7.0.4";
    QTest::addRow("IPAD_5") << "IPAD_5" << 3 << "7.0"
                            << "7.0.4";
}

void tst_DRVersionChecker::builtInRows()
{
    QFETCH(QString, generation);
    QFETCH(int, rows);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QDomDocument dom;
    QVERIFY(dom.setContent(DRVersionChecker::builtInLimits()));
    const QDomNodeList keys = dom.elementsByTagName(QStringLiteral("key"));
    QStringList versions;
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i).toElement().text() != generation)
            continue;
        const QDomElement list = keys.at(i).nextSiblingElement(QStringLiteral("array"));
        for (QDomElement row = list.firstChildElement(); !row.isNull(); row = row.nextSiblingElement())
            versions << row.firstChildElement(QStringLiteral("string")).text();
    }
    QCOMPARE(versions.size(), rows);
    QCOMPARE(versions.first(), first);
    QCOMPARE(versions.last(), last);
    QCOMPARE(QSet<QString>(versions.begin(), versions.end()).size(), rows);

    // The device library finds each row for a device of that generation and version.
    for (const QString& version : std::as_const(versions)) {
        LimitsTestDevice device(generation, version);
        int limits[2] = {0, 0};
        const QByteArray doc = DRVersionChecker::builtInLimits();
        QVERIFY(device.checkVersionLimits(doc.constData(), int(doc.size()), limits));
        QCOMPARE(limits[0], 1);
        QCOMPARE(limits[1], 1);
    }
}

void tst_DRVersionChecker::resultCodes_data()
{
    QTest::addColumn<QString>("generation");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("testFile");
    QTest::addColumn<int>("postMode");
    QTest::addColumn<QByteArray>("postBody");
    QTest::addColumn<int>("getMode");
    QTest::addColumn<QByteArray>("getBody");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("doctor");
    QTest::addColumn<int>("requests"); // 0 none, 1 the POST, 2 the POST and the GET
    QTest::addColumn<QByteArray>("storedAfter");

    using S = StubHttpServer;
    const int fail = S::Answer; // with status 500 below when the body is empty
    const QByteArray none;

    // Local documents only.
    QTest::addRow("built-in default allows a known device, no request")
            << "IPHONE_4" << none << none << fail << none << fail << none << 0 << 1 << 1 << 0 << none;
    QTest::addRow("stored copy wins before the built-in default")
            << "FUTURE_1" << allowAll() << none << fail << none << fail << none << 0 << 1 << 1 << 0 << allowAll();
    QTest::addRow("stored refusal of a known device, built-in default allows")
            << "IPHONE_4" << limitsDocument({{"IPHONE_4", "9.0", false, true}}) << none << fail << none << fail << none
            << 0 << 1 << 1 << 0 << limitsDocument({{"IPHONE_4", "9.0", false, true}});

    // Nothing local accepted, the server decides.
    QTest::addRow("refused locally, server error -> 4")
            << "FUTURE_1" << none << none << fail << none << fail << none << 4 << 0 << 0 << 1 << none;
    QTest::addRow("refused locally, answer not XML -> 4")
            << "FUTURE_1" << none << none << int(S::Answer) << QByteArray("<html>oops") << fail << none << 4 << 0 << 0
            << 1 << none;
    QTest::addRow("refused locally, connection closed -> 4")
            << "FUTURE_1" << none << none << int(S::Close) << none << fail << none << 4 << 0 << 0 << 1 << none;
    QTest::addRow("truncated answer is never used -> 4")
            << "FUTURE_1" << none << none << int(S::Partial) << allowAll() << fail << none << 4 << 0 << 0 << 1 << none;
    QTest::addRow("stalled answer times out and is not used -> 4")
            << "FUTURE_1" << none << none << int(S::Stall) << allowAll() << fail << none << 4 << 0 << 0 << 1 << none;
    QTest::addRow("well-formed error page is neither used nor stored -> 4")
            << "FUTURE_1" << none << none << int(S::Answer)
            << QByteArray("<html><body><h1>503 Service Unavailable</h1></body></html>") << fail << none << 4 << 0 << 0
            << 1 << none;
    QTest::addRow("12 MiB answer in one burst is not used -> 4")
            << "FUTURE_1" << none << none << int(S::Answer)
            << allowAll() + "<!--" + QByteArray(12 * 1024 * 1024, 'x') + "-->" << fail << none << 4 << 0 << 0 << 1
            << none;
    QTest::addRow("server allows everything -> 1, answer stored")
            << "FUTURE_1" << none << none << int(S::Answer) << allowAll() << fail << none << 1 << 1 << 1 << 1
            << allowAll();
    QTest::addRow("server answer refused by the device is still stored -> 6")
            << "FUTURE_1" << none << none << int(S::Answer) << otherDevice() << fail << none << 6 << 0 << 0 << 2
            << otherDevice();
    QTest::addRow("server allows repair only, differs from local -> 3 (repair offer)")
            << "FUTURE_1" << none << none << int(S::Answer) << repairOnly() << fail << none << 3 << 0 << 1 << 2
            << repairOnly();
    QTest::addRow("server allows nothing, same as local -> 6")
            << "FUTURE_1" << none << none << int(S::Answer) << allowNothing() << fail << none << 6 << 0 << 0 << 2
            << allowNothing();
    QTest::addRow("refused, latest limits allow everything -> 5")
            << "FUTURE_1" << none << none << int(S::Answer) << otherDevice() << int(S::Answer) << allowAll() << 5 << 0
            << 0 << 2 << otherDevice();

    // The test file stands in for both local passes.
    QTest::addRow("test file with a refusal, server error stays 2")
            << "FUTURE_1" << allowAll() << repairOnly() << fail << none << fail << none << 2 << 0 << 1 << 1
            << allowAll();
    QTest::addRow("test file, same answer, latest limits differ -> 5")
            << "FUTURE_1" << none << repairOnly() << int(S::Answer) << repairOnly() << int(S::Answer) << allowNothing()
            << 5 << 0 << 1 << 2 << repairOnly();
    QTest::addRow("test file not XML ends the local passes -> 7")
            << "FUTURE_1" << allowAll() << QByteArray("not a document") << fail << none << fail << none << 7 << 0 << 0
            << 1 << allowAll();
}

void tst_DRVersionChecker::resultCodes()
{
    QFETCH(QString, generation);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, testFile);
    QFETCH(int, postMode);
    QFETCH(QByteArray, postBody);
    QFETCH(int, getMode);
    QFETCH(QByteArray, getBody);
    QFETCH(int, code);
    QFETCH(int, input);
    QFETCH(int, doctor);
    QFETCH(int, requests);
    QFETCH(QByteArray, storedAfter);

    OvSettings::instance()->setApplicationParam(QLatin1String(kStoredKey), stored);
    if (!testFile.isEmpty()) {
        QVERIFY(QDir().mkpath(qEnvironmentVariable("CORVANE_TEST_OUTPUT_DIR")));
        QFile file(this->testFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testFile);
    }
    m_server.setReply(kPost, StubHttpServer::Mode(postMode), postBody, postBody.isEmpty() ? 500 : 200);
    m_server.setReply(kGet, StubHttpServer::Mode(getMode), getBody, getBody.isEmpty() ? 500 : 200);

    LimitsTestDevice device(generation,
                            generation == QLatin1String("IPHONE_4") ? QStringLiteral("7.0.4") : QStringLiteral("9.0"));
    int limits[2] = {0, 0};
    QCOMPARE(DRVersionChecker::checkDevice(&device, limits), code);
    QCOMPARE(limits[0], input);
    QCOMPARE(limits[1], doctor);
    // Which requests were made (the network stack may resend one whose connection
    // closed before any answer, so requests are counted by kind).
    QCOMPARE(int(m_server.count(kPost) > 0) + int(m_server.count(kGet) > 0), requests);
    QCOMPARE(storedLimits(), storedAfter);
    if (!testFile.isEmpty() && requests > 0 && DRVersionChecker::isXmlDocument(postBody)) {
        QFile file(this->testFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), postBody);
    }
}

void tst_DRVersionChecker::requestBodyIsPercentEncoded()
{
    m_server.setReply(kPost, StubHttpServer::Answer, QByteArray(), 500);
    LimitsTestDevice device(QStringLiteral("PAD MINI&2"), QStringLiteral("7.0 \u00e9"));
    int limits[2] = {0, 0};
    QCOMPARE(DRVersionChecker::checkDevice(&device, limits), 4);
    const QList<StubHttpServer::Request> sent = m_server.requests();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, QByteArray("POST"));
    QByteArray version(_DLLVersion());
    version.replace('.', '_');
    QCOMPARE(sent.first().body, "dll_version=" + version + "&generation=PAD%20MINI%262&os_version=7.0%20%C3%A9");
}

void tst_DRVersionChecker::readLocalConfig_data()
{
    QTest::addColumn<QByteArray>("testFile");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("dataIsBuiltIn");

    const QByteArray none;
    QTest::addRow("stored copy") << none << allowAll() << 418 << 418 << false;
    QTest::addRow("no stored copy") << none << none << 418 << 1 << false;
    QTest::addRow("damaged stored copy") << none << QByteArray("<plist><dict>") << 418 << 1 << false;
    QTest::addRow("built-in default") << none << allowAll() << 419 << 419 << true;
    QTest::addRow("test file replaces the stored copy") << repairOnly() << allowAll() << 418 << 418 << false;
    QTest::addRow("empty test file is ignored") << QByteArray() << allowAll() << 419 << 419 << true;
    QTest::addRow("damaged test file") << QByteArray("<<<") << allowAll() << 419 << 0 << false;
}

void tst_DRVersionChecker::readLocalConfig()
{
    QFETCH(QByteArray, testFile);
    QFETCH(QByteArray, stored);
    QFETCH(int, source);
    QFETCH(int, result);
    QFETCH(bool, dataIsBuiltIn);

    OvSettings::instance()->setApplicationParam(QLatin1String(kStoredKey), stored);
    if (QByteArray(QTest::currentDataTag()).contains("test file")) {
        QVERIFY(QDir().mkpath(qEnvironmentVariable("CORVANE_TEST_OUTPUT_DIR")));
        QFile file(this->testFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testFile);
    }
    DRVersionChecker checker;
    QByteArray data;
    QCOMPARE(checker.readLocalConfig(data, source), result);
    if (dataIsBuiltIn)
        QCOMPARE(data, DRVersionChecker::builtInLimits());
    else if (!testFile.isEmpty())
        QCOMPARE(data, testFile);
    else
        QCOMPARE(data, stored);
}

void tst_DRVersionChecker::threadRunsOneCheckWithFixedInputs()
{
    // The server stalls, so the check is still running when new inputs arrive.
    m_server.setReply(kPost, StubHttpServer::Stall, repairOnly());
    LimitsTestDevice device(QStringLiteral("FUTURE_1"), QStringLiteral("9.0"));
    LimitsTestDevice other(QStringLiteral("IPHONE_4"), QStringLiteral("7.0.4"));
    const DeviceDBStatus_st damaged = {0, 1, 1};

    DRVersionCheckerThread thread;
    QSignalSpy ended(&thread, &DRVersionCheckerThread::checkVersionEnd);
    QSignalSpy finished(&thread, &QThread::finished);
    QVERIFY(thread.setInputs(&device, damaged, false, nullptr));
    thread.start();
    QVERIFY(!thread.setInputs(&other, DeviceDBStatus_st{1, 1, 1}, true, nullptr));
    QVERIFY(finished.wait(10000));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(thread.device(), static_cast<IIPod*>(&device));
    QCOMPARE(thread.resultCode(), 4);
    QCOMPARE(thread.dbStatus().itdbStatus, 0);
    QVERIFY(!thread.isDatabaseOpened());
    QVERIFY(other.evaluated().isEmpty());

    // Once ended it takes the next device.
    m_server.setReply(kPost, StubHttpServer::Answer, repairOnly());
    m_server.setReply(kGet, StubHttpServer::Answer, QByteArray(), 500);
    QVERIFY(thread.setInputs(&device, damaged, false, nullptr));
    thread.start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(thread.resultCode(), 3);
    QCOMPARE(thread.inputLimit(), 0);
    QCOMPARE(thread.doctorLimit(), 1);
}

void tst_DRVersionChecker::interruptedCheckAsksTheDeviceNothingMore()
{
    DRVersionChecker::setRequestTimeout(60000);
    m_server.setReply(kPost, StubHttpServer::Stall, allowAll());
    LimitsTestDevice device(QStringLiteral("FUTURE_1"), QStringLiteral("9.0"));
    DRVersionCheckerThread thread;
    QVERIFY(thread.setInputs(&device, DeviceDBStatus_st{1, 1, 1}, true, nullptr));
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count(kPost), 1, 10000);
    const int asked = int(device.evaluated().size());
    thread.requestInterruption();
    QVERIFY(thread.wait(10000));
    DRVersionChecker::setRequestTimeout(1500);
    QCOMPARE(int(device.evaluated().size()), asked);
    QCOMPARE(thread.resultCode(), 4);
    QCOMPARE(m_server.count(kGet), 0);
}

void tst_DRVersionChecker::logLines()
{
    const QString logFile = defaultLogDirectory() + QStringLiteral("/log.log");
    // Lines the cases before posted are written first, so none lands in the new file.
    if (LogHelperThread* worker = LogHelper::instance()->worker())
        QMetaObject::invokeMethod(
                worker, [] {}, Qt::BlockingQueuedConnection);
    QFile::remove(logFile);
    m_server.setReply(kPost, StubHttpServer::Answer, QByteArray(), 503);
    LimitsTestDevice device(QStringLiteral("FUTURE_1"), QStringLiteral("9.0"));
    const DeviceDBStatus_st status = {0, 1, -1};
    DRVersionCheckerThread thread;
    QVERIFY(thread.setInputs(&device, status, false, nullptr));
    thread.start();
    QVERIFY(thread.wait(10000));

    // Every line posted so far has reached the file once the log worker answers.
    QMetaObject::invokeMethod(
            LogHelper::instance()->worker(), [] {}, Qt::BlockingQueuedConnection);
    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList texts;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int at = line.indexOf("(UI LOG):    ");
        if (at >= 0)
            texts << QString::fromUtf8(line.mid(at + 13)).trimmed();
    }
    QByteArray version(_DLLVersion());
    version.replace('.', '_');
    const QStringList expected = {
            QStringLiteral("begin CheckVersion"),
            QStringLiteral("get local config ret:6"),
            QStringLiteral("networkAccessManager dllVersion:") + QString::fromLatin1(version),
            QStringLiteral("generation:FUTURE_1 os_version:9.0"),
            QStringLiteral("QNetworkReply::NetworkError:%1").arg(int(QNetworkReply::ServiceUnavailableError)),
            QStringLiteral("networkret is false!"),
            QStringLiteral("NetworkAccess Final Result:4"),
            QStringLiteral("DRVersionChecker::isloaditdb error"),
            QStringLiteral("DRVersionChecker::itdbStatus:0 sqdbStatus:1 mediadirStatus:-1"),
            QStringLiteral("DRVersionChecker::input_limit:0 doctor_limit:0"),
    };
    QCOMPARE(texts, expected);
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateUserFolders();
    QCoreApplication app(argc, argv);
    tst_DRVersionChecker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DRVersionChecker.moc"
