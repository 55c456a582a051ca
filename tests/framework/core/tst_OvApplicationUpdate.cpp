/*
 * Runs OvApplicationUpdate against a local stub HTTP server and compares the result signal, what
 * the updater reports and what lands in OvSettings. The update address and installed version come
 * from OvProductInfo, parsed once before the tests, while init gives each test row cleared
 * settings and a new updater. A typical test picks the server's reply with serve, starts a check
 * through runCheck, which turns the event loop until the signal comes, and then compares. Where an
 * answer must be turned down, known rules are seeded first, so that an unwanted write shows.
 */
#include "OvApplicationUpdate.h"

#include "OvProductInfo.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"

#include "OvCoreTestSupport.h"
#include "StubHttpServer.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <limits>

namespace {

// Where the product sends its update checks on the test server.
const char kUpdatePath[] = "/update/check";

// The version, address, notes and minimum version are padded with blanks and are expected back
// trimmed: " 2.5.0 " has to be reported as "2.5.0". The diagnostic copy, in contrast, must keep
// this text byte for byte.
const char positiveAnswer[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<update available=\"1\" reason=\"0\">\n"
                              "  <version head=\" 2.5.0 \"/>\n"
                              "  <download url=\" http://127.0.0.1:1/download/corvane-2.5.0 \"/>\n"
                              "  <history><![CDATA[ <html><body><p>Faster transfers.</p></body></html> ]]></history>\n"
                              "  <update_rules>\n"
                              "    <minimum_version self_include=\"1\"> 1.5.0 </minimum_version>\n"
                              "    <exclude_version>1.4.2;1.4.3</exclude_version>\n"
                              "  </update_rules>\n"
                              "</update>\n";

// A positive answer whose release notes are the given text.
QByteArray answerWithNotes(const QByteArray& notes)
{
    // The notes go in unescaped, so a caller either wraps markup in CDATA or wants it parsed as
    // elements. The minimum version 9.0 lies above the installed 2.0.0, so storing these rules
    // would force an update.
    return "<update available=\"1\"><version head=\"3.0\"/><download url=\"http://127.0.0.1:1/dl\"/><history>" + notes
           + "</history><update_rules><minimum_version>9.0</minimum_version></update_rules></update>";
}

// Watches the event loop of the GUI thread: the longest time it went without turning.
class StallWatch
{
public:
    // A timer ticks on the watched thread itself, so a tick can only come when the event loop
    // turns. If a handler blocks for 3000 ms, the next tick arrives that late and the gap is
    // recorded.
    StallWatch()
    {
        m_since.start();
        // restart() returns the time since the previous tick and begins the next gap in one step,
        // so no time falls between two measurements.
        QObject::connect(&m_ticks, &QTimer::timeout, &m_ticks,
                         [this] { m_longest = qMax(m_longest, m_since.restart()); });
        m_ticks.start(10);
    }
    // The gap still open is counted too: a stall that has just ended may not have been followed by
    // a tick yet.
    qint64 longestStall() const { return qMax(m_longest, m_since.elapsed()); }

private:
    QTimer m_ticks;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

} // namespace

// QtTest runs the private slots in order of declaration. A slot with a matching _data slot runs
// once for each row, and init and cleanup surround each of these runs, so rows don't share an
// updater.
class tst_OvApplicationUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void requestNamesProductAndVersion();
    void answers_data();
    void answers();
    void failedTransfersStoreNothing_data();
    void failedTransfersStoreNothing();
    void forcedUpdateFromTheServer();
    void answerWithoutRulesKeepsEarlierRules();
    void secondCheckWhileOneIsOutstanding();
    void cancelledCheckSignalsNothing();
    void withoutNetworkManager();
    void timedCheckOnlyWhenDue_data();
    void timedCheckOnlyWhenDue();
    void timerPeriodFromProduct_data();
    void timerPeriodFromProduct();
    void nextCheckTime_data();
    void nextCheckTime();
    void diagnosticCopies();
    void hostileAnswersChangeNothing_data();
    void hostileAnswersChangeNothing();
    void releaseNotesAreCut_data();
    void releaseNotesAreCut();

private:
    void seedStoredRules();
    void verifyStoredRulesUntouched();
    QList<QVariant> runCheck(); // one on-demand check, waited for
    // How the test server answers the next update checks.
    void serve(const QByteArray& body, StubHttpServer::Mode mode = StubHttpServer::Answer, int status = 200);

    // Members are destroyed in reverse order, which keeps the server and the network manager alive
    // for longer than the updater that uses them. The updater only gets a pointer to the manager.
    StubHttpServer m_server;
    QNetworkAccessManager m_nam;
    std::unique_ptr<OvApplicationUpdate> m_updater;
    // The baseline product. Tests that need another address or timer period change a copy and
    // leave this one for restoring.
    OvCoreTestSupport::Product m_product;
};

void tst_OvApplicationUpdate::initTestCase()
{
    QVERIFY(!m_server.baseUrl().endsWith(QLatin1String(":0"))); // the server listens
    // The blank, slash and plus in the id all need percent-encoding in a form body, while the
    // tilde in the version has to pass unchanged.
    m_product.productId = QStringLiteral("corvane test/x+1");
    m_product.version = QStringLiteral("2.0.0-beta~1");
    // The address is padded with blanks, so every check that reaches the server also shows that
    // they are stripped.
    m_product.updateUrl = QStringLiteral("  ") + m_server.baseUrl() + QLatin1String(kUpdatePath) + QStringLiteral(" ");
    QVERIFY(OvProductInfo::instance()->parseProductInfoContent(m_product.productXml()));
    OvSettings::instance();
}

void tst_OvApplicationUpdate::init()
{
    // The settings object is shared by all tests, so stored rules and check times have to be wiped
    // here, or one row's answer would decide the outcome of the next.
    QSettings().clear();
    m_server.clear();
    serve(QByteArray());
    m_updater = std::make_unique<OvApplicationUpdate>();
    m_updater->setNetworkAccessManager(&m_nam);
    // This must stay below the 10 s that runCheck waits, so that a transfer which times out still
    // signals its result within the wait.
    m_updater->setRequestTimeout(5000);
}

void tst_OvApplicationUpdate::cleanup() { m_updater.reset(); }

void tst_OvApplicationUpdate::cleanupTestCase()
{
    OvSettings::release();
    OvProductInfo::release();
    OvResourceMgr::release();
}

void tst_OvApplicationUpdate::serve(const QByteArray& body, StubHttpServer::Mode mode, int status)
{
    m_server.setReply(kUpdatePath, mode, body, status);
}

void tst_OvApplicationUpdate::seedStoredRules()
{
    // These rules don't force an update, as the installed 2.0.0 is above 0.5. The values differ
    // from those in the test answers, so any overwrite is visible.
    OvSettings* s = OvSettings::instance();
    s->setAppDownloadUrl(QStringLiteral("http://127.0.0.1:1/old"));
    s->setAppForceMinVersion(QStringLiteral("0.5"));
    s->setExcludeVersion(QStringLiteral("0.4"));
    s->setSelfVersionIncluded(false);
}

void tst_OvApplicationUpdate::verifyStoredRulesUntouched()
{
    const OvSettings* s = OvSettings::instance();
    QCOMPARE(s->appDownloadUrl(), QStringLiteral("http://127.0.0.1:1/old"));
    QCOMPARE(s->appForceMinVersion(), QStringLiteral("0.5"));
    QCOMPARE(s->appExcludeVersion(), QStringLiteral("0.4"));
    QCOMPARE(s->isSelfVersionIncluded(), false);
}

QList<QVariant> tst_OvApplicationUpdate::runCheck()
{
    // The spy has to exist before the check starts, or a signal sent from within checkForUpdates
    // would be missed.
    QSignalSpy result(m_updater.get(), &OvApplicationUpdate::appUpdateCheckResult);
    QString error;
    // A check that can't start gives its error text in the same shape as a signalled result, so
    // callers compare both alike. An empty list means something else: a signal that came too
    // early, not at all or more than once.
    if (!m_updater->checkForUpdates(error))
        return {false, error};
    // The check never waits on the network: the answer comes through the event loop.
    if (result.count() != 0 || !result.wait(10000) || result.count() != 1)
        return {};
    return result.takeFirst();
}

void tst_OvApplicationUpdate::requestNamesProductAndVersion()
{
    serve("<update available=\"0\"/>");
    // Taken before the check, in whole seconds, so a stamp set within the same second still
    // satisfies the comparison below.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(runCheck().value(0), QVariant(false));

    QCOMPARE(m_server.requests().size(), 1);
    const StubHttpServer::Request request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/update/check"));
    QCOMPARE(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // In form encoding a bare plus reads as a blank, so the plus must travel as %2B. The blank
    // itself is sent as %20 and the slash as %2F.
    QCOMPARE(request.body, QByteArray("product_id=corvane%20test%2Fx%2B1&product_version=2.0.0-beta~1"));
    QVERIFY(OvSettings::instance()->appUpdateLastCheckTime() >= uint(before));
}

void tst_OvApplicationUpdate::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("message");
    QTest::addRow("new version") << QByteArray(positiveAnswer) << true << QString();
    QTest::addRow("same version") << QByteArray("<update available=\"0\" reason=\"1\"><version head=\"2.0.0\"/>"
                                                "<download url=\"http://127.0.0.1:1/x\"/></update>")
                                  << false << "The current version is the latest version.";
    // The name of the root element and the reason number make no difference; availability alone
    // decides.
    QTest::addRow("no update, any reason") << QByteArray("<answer available=\"0\" reason=\"7\"/>") << false
                                           << "The current version is the latest version.";
    QTest::addRow("available missing") << QByteArray("<update/>") << false
                                       << "The current version is the latest version.";
    // A value that isn't a number counts as no update, not as a broken answer. Only unreadable XML
    // or an unusable download address gives the server error.
    QTest::addRow("available not a number")
            << QByteArray("<update available=\"yes\"/>") << false << "The current version is the latest version.";
    QTest::addRow("bad XML") << QByteArray("<update available=\"1\"><version head=\"9\"></update>") << false
                             << "Server response error.";
    QTest::addRow("empty body") << QByteArray() << false << "Server response error.";
    // The XML is well-formed and announces an update, but a file address must never be stored as a
    // download. The whole answer is dropped, including its minimum version of 9.9.
    QTest::addRow("download address not a web page")
            << QByteArray("<update available=\"1\"><download url=\"file:///bin/sh\"/>"
                          "<update_rules><minimum_version>9.9</minimum_version></update_rules></update>")
            << false << "Server response error.";
}

void tst_OvApplicationUpdate::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, available);
    QFETCH(QString, message);
    seedStoredRules();
    serve(body);

    const QList<QVariant> result = runCheck();
    QCOMPARE(result, (QList<QVariant>{available, message}));

    const OvSettings* s = OvSettings::instance();
    if (available) {
        QCOMPARE(m_updater->latestVersion(), QStringLiteral("2.5.0"));
        QCOMPARE(m_updater->downloadUrl(), QStringLiteral("http://127.0.0.1:1/download/corvane-2.5.0"));
        QCOMPARE(m_updater->updateHistory(), QStringLiteral("<html><body><p>Faster transfers.</p></body></html>"));
        QCOMPARE(s->appDownloadUrl(), QStringLiteral("http://127.0.0.1:1/download/corvane-2.5.0"));
        QCOMPARE(s->appForceMinVersion(), QStringLiteral("1.5.0"));
        QCOMPARE(s->isSelfVersionIncluded(), true);
        QCOMPARE(s->appExcludeVersion(), QStringLiteral("1.4.2;1.4.3"));
    } else {
        // Holds for every row without an update, including "same version", whose answer does carry
        // a download address: that address must reach neither the settings nor the updater.
        verifyStoredRulesUntouched();
        QCOMPARE(m_updater->downloadUrl(), QString());
        QCOMPARE(m_updater->updateHistory(), QString());
    }
}

void tst_OvApplicationUpdate::failedTransfersStoreNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("errorCode");
    QTest::addRow("server error page") << "status500" << int(QNetworkReply::InternalServerError);
    QTest::addRow("refused") << "refused" << int(QNetworkReply::ConnectionRefusedError);
    // A code of -1 means that the number isn't compared for this row; only the start of the
    // message is.
    QTest::addRow("partial reply") << "partial" << -1;
    QTest::addRow("time-out") << "silent" << int(QNetworkReply::OperationCanceledError);
}

void tst_OvApplicationUpdate::failedTransfersStoreNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, errorCode);
    seedStoredRules();
    // The body is a valid update, so if nothing gets stored, the failed transfer is the cause and
    // not the content.
    serve(positiveAnswer);

    if (kind == QLatin1String("status500")) {
        serve(positiveAnswer, StubHttpServer::Answer, 500);
    } else if (kind == QLatin1String("partial")) {
        // The first 60 bytes end just after available="1", inside the opening update tag. The part
        // received therefore already says yes, and must still not be acted on.
        serve(QByteArray(positiveAnswer).left(60), StubHttpServer::Partial);
    } else if (kind == QLatin1String("silent")) {
        serve(positiveAnswer, StubHttpServer::Hold); // accepts, then never answers
        // Shortens the wait from 5000 ms, as this row can only end through the time-out.
        m_updater->setRequestTimeout(200);
    } else if (kind == QLatin1String("refused")) {
        // Listening briefly makes the system pick a free port. Once it is closed, nobody listens
        // there and a connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        OvCoreTestSupport::Product product = m_product;
        product.updateUrl = QStringLiteral("http://127.0.0.1:%1/update").arg(port);
        QVERIFY(OvProductInfo::instance()->parseProductInfoContent(product.productXml()));
    }

    const QList<QVariant> result = runCheck();
    // Restored straight after the check, before any comparison that could leave the function
    // early, so that later tests get the stub server's address back.
    QVERIFY(OvProductInfo::instance()->parseProductInfoContent(m_product.productXml()));
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0), QVariant(false));
    const QString message = result.at(1).toString();
    QVERIFY2(message.startsWith(QStringLiteral(
                     "Failed to connect network, please check your device and network connection.\nError code: ")),
             qPrintable(message));
    // The text after the last blank is the code with its full stop, so a refused connection, code
    // 1, has to end in "1.".
    if (errorCode >= 0)
        QCOMPARE(message.section(QLatin1Char(' '), -1), QStringLiteral("%1.").arg(errorCode));
    verifyStoredRulesUntouched();
    QCOMPARE(m_updater->downloadUrl(), QString());
    m_server.releaseHeld();
}

void tst_OvApplicationUpdate::forcedUpdateFromTheServer()
{
    // Installed 2.0.0-beta~1 reads as 2.0.0; the server demands at least 2.0.1.
    serve("<update available=\"1\"><version head=\"2.1\"/><download url=\"https://127.0.0.1:1/dl\"/>"
          "<history>notes</history><update_rules><minimum_version self_include=\"0\">2.0.1"
          "</minimum_version><exclude_version></exclude_version></update_rules></update>");
    // With cleared settings there is no minimum version yet, so nothing is forced. This shows that
    // the change below comes from the answer.
    QVERIFY(!OvSettings::instance()->isRealForceAppUpdate());
    QCOMPARE(runCheck(), (QList<QVariant>{true, QString()}));
    // 2.0.0 is below 2.0.1 and the empty exclusion list exempts no version, so the update becomes
    // mandatory.
    QVERIFY(OvSettings::instance()->isRealForceAppUpdate());
    QCOMPARE(OvSettings::instance()->appDownloadUrl(), QStringLiteral("https://127.0.0.1:1/dl"));

    // A later answer that exempts the installed version lifts it again.
    serve("<update available=\"1\"><download url=\"https://127.0.0.1:1/dl\"/><update_rules>"
          "<minimum_version>2.0.1</minimum_version><exclude_version>1.0;2.0.0</exclude_version>"
          "</update_rules></update>");
    QCOMPARE(runCheck(), (QList<QVariant>{true, QString()}));
    // The minimum is still 2.0.1 and the installed version still below it, but 2.0.0 is now on the
    // exclusion list, and that outweighs the minimum.
    QVERIFY(!OvSettings::instance()->isRealForceAppUpdate());
}

void tst_OvApplicationUpdate::answerWithoutRulesKeepsEarlierRules()
{
    serve(positiveAnswer);
    QCOMPARE(runCheck().value(0), QVariant(true));
    // This answer has an address but no rules element. The address is replaced while the stored
    // rules stay, so leaving out the rules doesn't withdraw them.
    serve("<update available=\"1\"><download url=\"http://127.0.0.1:1/new\"/></update>");
    QCOMPARE(runCheck().value(0), QVariant(true));
    const OvSettings* s = OvSettings::instance();
    QCOMPARE(s->appDownloadUrl(), QStringLiteral("http://127.0.0.1:1/new"));
    QCOMPARE(s->appForceMinVersion(), QStringLiteral("1.5.0"));
    QCOMPARE(s->appExcludeVersion(), QStringLiteral("1.4.2;1.4.3"));
    QCOMPARE(s->isSelfVersionIncluded(), true);
    QCOMPARE(m_updater->updateHistory(), QString()); // a missing element reads as empty
}

void tst_OvApplicationUpdate::secondCheckWhileOneIsOutstanding()
{
    serve(positiveAnswer, StubHttpServer::Hold);
    QSignalSpy result(m_updater.get(), &OvApplicationUpdate::appUpdateCheckResult);
    QString error;
    QVERIFY(m_updater->checkForUpdates(error));
    // Waits until the server has the first request, so that the second call surely meets a check
    // in progress.
    QTRY_COMPARE(m_server.requests().size(), 1);
    // The second call reports success although it sends nothing: its caller is served by the
    // signal of the check under way.
    QVERIFY(m_updater->checkForUpdates(error));
    QCOMPARE(result.count(), 0);

    m_server.releaseHeld();
    QVERIFY(result.wait(10000));
    QCOMPARE(result.count(), 1);
    // Two accepted calls end in one request and one signal.
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(result.first().value(0), QVariant(true));
}

void tst_OvApplicationUpdate::cancelledCheckSignalsNothing()
{
    serve(positiveAnswer, StubHttpServer::Hold);
    QSignalSpy result(m_updater.get(), &OvApplicationUpdate::appUpdateCheckResult);
    QString error;
    QVERIFY(m_updater->checkForUpdates(error));
    // The request has to be on the server before it is cancelled; otherwise there would be no held
    // connection to see closing.
    QTRY_COMPARE(m_server.requests().size(), 1);
    m_updater->cancelUpdateCheck();
    // Cancelling must drop the connection itself and not just ignore the answer, which is why the
    // server's side is asked.
    QTRY_VERIFY(m_server.heldConnectionsClosed());
    m_server.releaseHeld();

    // The next check is a new one and is the only one signalled.
    serve(positiveAnswer);
    QVERIFY(m_updater->checkForUpdates(error));
    QVERIFY(result.wait(10000));
    // The spy has been listening since before the cancelled check, so a late signal from that one
    // would raise the count to two.
    QCOMPARE(result.count(), 1);
    QCOMPARE(m_server.requests().size(), 2);
}

void tst_OvApplicationUpdate::withoutNetworkManager()
{
    // A separate updater is used because init has already given the shared one a network manager.
    OvApplicationUpdate updater;
    QSignalSpy result(&updater, &OvApplicationUpdate::appUpdateCheckResult);
    QString error;
    QVERIFY(!updater.checkForUpdates(error));
    QCOMPARE(error, QStringLiteral("No network support."));
    // Without a manager nothing is asynchronous: the signal is sent before checkForUpdates
    // returns, so no waiting is needed. The same text arrives both as the out parameter and in the
    // signal.
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.first(), (QList<QVariant>{false, QStringLiteral("No network support.")}));
    QVERIFY(OvSettings::instance()->appUpdateLastCheckTime() > 0); // stamped all the same

    // Timed, the same failure stays silent.
    OvSettings::instance()->setAppUpdateLastCheckTime(0);
    QVERIFY(updater.startTimingChecking());
    // Starting twice is refused, so false here means already running and not a failure to start.
    QVERIFY(!updater.startTimingChecking());
    updater.processTimingCheck();
    // The one signal counted is still that of the on-demand check above.
    QCOMPARE(result.count(), 1);
    QVERIFY(OvSettings::instance()->appUpdateLastCheckTime() > 0);
}

void tst_OvApplicationUpdate::timedCheckOnlyWhenDue_data()
{
    QTest::addColumn<bool>("timing");
    QTest::addColumn<int>("interval");
    QTest::addColumn<qint64>("lastCheckAgo"); // seconds before now
    QTest::addColumn<bool>("sent");
    const qint64 day = 24 * 3600;
    // Subtracting the present time from itself puts the last check at about the epoch, which
    // stands for never.
    QTest::addRow("never checked") << true << 7 << QDateTime::currentSecsSinceEpoch() << true;
    QTest::addRow("period over") << true << 7 << 8 * day << true;
    QTest::addRow("period running") << true << 7 << 6 * day << false;
    QTest::addRow("timer stopped") << false << 7 << 8 * day << false;
    // A negative age puts the last check half a day into the future. That mustn't count as due,
    // even with a period of one day.
    QTest::addRow("clock moved back") << true << 1 << -day / 2 << false;
    // An interval of 30 means a calendar month. As months have 28 to 31 days, 27 days can never be
    // enough and 32 always are, whatever the day the test runs on.
    QTest::addRow("a month, not yet") << true << 30 << 27 * day << false;
    QTest::addRow("a month, over") << true << 30 << 32 * day << true;
}

void tst_OvApplicationUpdate::timedCheckOnlyWhenDue()
{
    QFETCH(bool, timing);
    QFETCH(int, interval);
    QFETCH(qint64, lastCheckAgo);
    QFETCH(bool, sent);
    serve("<update available=\"0\"/>");
    OvSettings* s = OvSettings::instance();
    s->setAppUpdateCheckInterval(interval);
    const uint lastCheck = uint(QDateTime::currentSecsSinceEpoch() - lastCheckAgo);
    s->setAppUpdateLastCheckTime(lastCheck);
    if (timing)
        QVERIFY(m_updater->startTimingChecking());

    QSignalSpy result(m_updater.get(), &OvApplicationUpdate::appUpdateCheckResult);
    // Called directly instead of waiting for the timer, whose period is at least seconds long. It
    // does nothing unless timing has been started, even when a check is overdue.
    m_updater->processTimingCheck();
    if (sent) {
        // The stamp is renewed when the check is sent, before any answer arrives, so a failing
        // server isn't asked again at each tick.
        QVERIFY(s->appUpdateLastCheckTime() != lastCheck);
        QVERIFY(result.wait(10000));
        QCOMPARE(m_server.requests().size(), 1);
    } else {
        // As a check that is sent renews the stamp at once, an unchanged stamp shows without any
        // waiting that none went out.
        QCOMPARE(s->appUpdateLastCheckTime(), lastCheck);
        QCOMPARE(m_server.requests().size(), 0);
    }
    m_updater->stopTimingChecking();
    QVERIFY(!m_updater->isTimingChecking());
}

void tst_OvApplicationUpdate::timerPeriodFromProduct_data()
{
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("period");
    QTest::addRow("two minutes") << "120" << 120000;
    // Empty, non-numeric and zero values all fall back to one hour, 3600 s or 3600000 ms.
    QTest::addRow("empty") << "" << 3600000;
    QTest::addRow("not a number") << "hourly" << 3600000;
    QTest::addRow("zero") << "0" << 3600000;
    // 99999999 s would be 99999999000 ms, far beyond the int that holds a timer interval, so the
    // period is capped at the largest int instead of wrapping round.
    QTest::addRow("beyond the timer") << "99999999" << std::numeric_limits<int>::max();
}

void tst_OvApplicationUpdate::timerPeriodFromProduct()
{
    QFETCH(QString, seconds);
    QFETCH(int, period);
    OvCoreTestSupport::Product product = m_product;
    product.timerSeconds = seconds;
    QVERIFY(OvProductInfo::instance()->parseProductExtendInfoContent(product.extendXml()));
    // Built only after the product data has been parsed, because the timer already has its period
    // before timing starts.
    OvApplicationUpdate updater;
    auto* timer = updater.findChild<QTimer*>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), period);
    QVERIFY(!timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QVERIFY(updater.startTimingChecking());
    QVERIFY(timer->isActive());
}

void tst_OvApplicationUpdate::nextCheckTime_data()
{
    QTest::addColumn<QDateTime>("last");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QDateTime>("due");
    const QTime noon(12, 0);
    // Adding a month to the 31st lands on the last day of a shorter month: 28 February, or 29 in a
    // leap year.
    QTest::addRow("month from 31 January")
            << QDateTime(QDate(2025, 1, 31), noon) << 30 << QDateTime(QDate(2025, 2, 28), noon);
    QTest::addRow("month in a leap year")
            << QDateTime(QDate(2024, 1, 31), noon) << 30 << QDateTime(QDate(2024, 2, 29), noon);
    QTest::addRow("a week") << QDateTime(QDate(2025, 12, 29), noon) << 7 << QDateTime(QDate(2026, 1, 5), noon);
    // Only 30 is treated as a month. 31 is counted in days: 28 days lead from 31 January to 28
    // February 2025, and three more to 3 March.
    QTest::addRow("31 days are days") << QDateTime(QDate(2025, 1, 31), noon) << 31
                                      << QDateTime(QDate(2025, 3, 3), noon);
}

void tst_OvApplicationUpdate::nextCheckTime()
{
    QFETCH(QDateTime, last);
    QFETCH(int, interval);
    QFETCH(QDateTime, due);
    QCOMPARE(OvApplicationUpdate::nextCheckTime(last, interval), due);
}

void tst_OvApplicationUpdate::diagnosticCopies()
{
    QTemporaryDir diagnostics;
    QVERIFY(diagnostics.isValid());
    const QByteArray previous = qgetenv("CORVANE_TEST_OUTPUT_DIR");
    qputenv("CORVANE_TEST_OUTPUT_DIR", QFile::encodeName(diagnostics.path()));
    // Asked for while the variable points to the temporary folder, since the answer depends on it.
    const QString folder = OvResourceMgr::instance()->testOutputDir();

    serve(positiveAnswer);
    QCOMPARE(runCheck().value(0), QVariant(true));
    // Put back before the files are compared, so that a failing comparison can't leave later tests
    // writing copies.
    qputenv("CORVANE_TEST_OUTPUT_DIR", previous);

    QFile request(folder + QStringLiteral("/update_req"));
    QVERIFY(request.open(QIODevice::ReadOnly));
    QCOMPARE(request.readAll(), m_server.requests().last().body);
    QFile reply(folder + QStringLiteral("/update"));
    QVERIFY(reply.open(QIODevice::ReadOnly));
    // The copy is the raw answer with its padding, not the trimmed values.
    QCOMPARE(reply.readAll(), QByteArray(positiveAnswer));
}

void tst_OvApplicationUpdate::hostileAnswersChangeNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("mode");
    // 50000 opening and closing tags take 350000 bytes, well under the 1 MiB limit, so size can't
    // be what gets this answer rejected.
    const QByteArray nested = QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000);
    QTest::addRow("huge answer") << answerWithNotes(QByteArray(12 * 1024 * 1024, 'x')) << int(StubHttpServer::Answer);
    QTest::addRow("endless answer") << QByteArray(
            "<update available=\"1\"><download url=\"http://127.0.0.1:1/dl\"/><history>")
                                    << int(StubHttpServer::Endless);
    QTest::addRow("deeply nested answer") << answerWithNotes(nested) << int(StubHttpServer::Answer);
    QTest::addRow("no download address") << QByteArray(
            "<update available=\"1\"><version head=\"9.0\"/><history>notes</history><update_rules>"
            "<minimum_version>9.0</minimum_version></update_rules></update>")
                                         << int(StubHttpServer::Answer);
    // The address is empty once trimmed, so it is handled like a missing one.
    QTest::addRow("blank download address")
            << QByteArray("<update available=\"1\"><download url=\"   \"/><update_rules><minimum_version>9.0"
                          "</minimum_version></update_rules></update>")
            << int(StubHttpServer::Answer);
    // The scheme is acceptable here, but there is no host between the slashes, so checking the
    // scheme alone would let it through.
    QTest::addRow("download address without a host")
            << QByteArray("<update available=\"1\"><download url=\"http:///setup\"/><update_rules><minimum_version>9.0"
                          "</minimum_version></update_rules></update>")
            << int(StubHttpServer::Answer);
}

void tst_OvApplicationUpdate::hostileAnswersChangeNothing()
{
    // What a hostile or broken server may send: the check ends with an unusable answer,
    // the stored update rules and download address stay, and the windows never wait.
    QFETCH(QByteArray, body);
    QFETCH(int, mode);
    seedStoredRules();
    serve(body, StubHttpServer::Mode(mode));

    const StallWatch watch;
    QElapsedTimer took;
    took.start();
    const QList<QVariant> result = runCheck();
    // Even an answer cut off for its size counts as a bad answer and not as a network failure, so
    // the message with an error code must not appear.
    QCOMPARE(result, (QList<QVariant>{false, QStringLiteral("Server response error.")}));
    // Generous bounds, so that a busy machine does not fail them: unbounded reading and
    // parsing on the GUI thread stalled it for 8 s to minutes on these answers.
    QVERIFY2(watch.longestStall() < 5000, qPrintable(QStringLiteral("%1 ms").arg(watch.longestStall())));
    QVERIFY2(took.elapsed() < 30000, qPrintable(QStringLiteral("%1 ms").arg(took.elapsed())));
    verifyStoredRulesUntouched();
    // Several of these answers demand version 9.0, which would lock the installed 2.0.0 into a
    // forced update if their rules were stored.
    QVERIFY(!OvSettings::instance()->isRealForceAppUpdate());
    QCOMPARE(m_updater->downloadUrl(), QString());
    QCOMPARE(m_updater->updateHistory(), QString());
    if (mode == StubHttpServer::Endless) {
        // The checker hung up instead of reading on. How far past its 1 MiB limit the
        // server got is a race between the test's threads (a few MB when idle, tens of
        // MB on a loaded machine); a reader that never hung up sends gigabytes over the
        // loopback in the time the check is given.
        QTRY_VERIFY(m_server.endlessRepliesClosed());
        QVERIFY2(m_server.endlessBytesSent() < 512 * 1024 * 1024,
                 qPrintable(QString::number(m_server.endlessBytesSent())));
    }
}

void tst_OvApplicationUpdate::releaseNotesAreCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addRow("short notes") << 1000;
    QTest::addRow("at the limit") << OvApplicationUpdate::maxHistoryLength;
    // One character too many is cut and replaced by an ellipsis, so the result is as long as the
    // input. Its last character tells the two apart, not its size.
    QTest::addRow("beyond the limit") << OvApplicationUpdate::maxHistoryLength + 1;
    // 900000 characters fit in the 1 MiB, or 1048576 bytes, allowed for an answer, so only the
    // limit on the notes applies.
    QTest::addRow("long notes in an answer within its limit") << 900 * 1000;
}

void tst_OvApplicationUpdate::releaseNotesAreCut()
{
    QFETCH(int, length);
    // HTML notes of exactly that many characters, carried as character data.
    QByteArray html;
    while (html.size() < length)
        html += "<p>Faster transfers, fewer clicks.</p>";
    // The loop overshoots by up to one paragraph, and this cuts to the exact length. It may split
    // a tag, which does no harm inside CDATA.
    html.truncate(length);
    const QString text = QString::fromLatin1(html);
    serve(answerWithNotes("<![CDATA[" + html + "]]>"));

    QCOMPARE(runCheck(), (QList<QVariant>{true, QString()}));
    const QString shown = m_updater->updateHistory();
    if (text.size() <= OvApplicationUpdate::maxHistoryLength) {
        QCOMPARE(shown, text);
    } else {
        QCOMPARE(shown.size(), OvApplicationUpdate::maxHistoryLength + 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Without the ellipsis, the rest must be an unchanged beginning of the notes.
        QVERIFY(text.startsWith(shown.chopped(1)));
    }
    // Overlong notes are shortened but don't spoil the answer: its address is stored as usual.
    QCOMPARE(OvSettings::instance()->appDownloadUrl(), QStringLiteral("http://127.0.0.1:1/dl"));
}

CORVANE_CORE_TEST_MAIN(tst_OvApplicationUpdate)
#include "tst_OvApplicationUpdate.moc"
