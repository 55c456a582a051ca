#include "PromotionTestProduct.h"
#include "StubHttpServer.h"
#include "TestUserFolders.h"
#include "WebEngineTestEnvironment.h"

#include "shell/promotion/PromotionCache.h"
#include "shell/promotion/PromotionDownload.h"

#include <Framework.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <memory>

namespace {

using S = StubHttpServer;

const QString kYear2030 = QStringLiteral("01012030000000T12312030235959");
const QDateTime kMidYear2030(QDate(2030, 6, 15), QTime(12, 0));
const QString kCampaignAddress = QStringLiteral("http://campaign.example/offer");
const QString kPopupArguments = QStringLiteral("-start 10000 -keep 15000");
// A reply mode of its own: the configuration address has no server behind it.
constexpr int kNothingListening = -1;
const char* const kPromotionKeys[] = {"time_duration", "url_1", "ads_flag", "lastOpenDay"};

QByteArray configuration(const QString& duration, const QString& address = kCampaignAddress)
{
    return "<?xml version=\"1.0\"?><campaigns><grouppop><product_ids>corvane-desktop</product_ids><url_1>"
           + address.toUtf8() + "</url_1><time_duration>" + duration.toUtf8()
           + "</time_duration></grouppop></campaigns>";
}

// One "img" per source, in this order; a null source gives an "img" without "src".
QByteArray page(const QStringList& sources)
{
    QByteArray html = "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Offer</p>";
    for (const QString& src : sources)
        html += src.isNull() ? QByteArray("<img/>") : "<img src=\"" + src.toHtmlEscaped().toUtf8() + "\"/>";
    return html + "</body></html>\n";
}

QByteArray picture(int seed)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 200, 200));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray serverPath(const QString& src) { return "/promotion/" + src.toUtf8(); }

QVariant stored(const char* key) { return QSettings().value(QLatin1String(key)); }

void store(const char* key, const QString& value)
{
    if (value.isNull())
        QSettings().remove(QLatin1String(key));
    else
        OvSettings::instance()->setApplicationParam(QLatin1String(key), value);
}

PromotionCache cache() { return PromotionCache(OvProductInfo::instance()->GUID()); }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString recordPath() { return qEnvironmentVariable("CORVANE_POPUP_RECORD"); }

// The pop-up starts recorded by the stand-in program, one line of arguments each.
QStringList launches()
{
    return QString::fromUtf8(readFile(recordPath())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString recorderProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/corvane_popup_recorder"); }

// The pids of the processes whose parent is pid.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 candidate = entry.toLongLong(&number);
        if (!number)
            continue;
        // The parent is the fourth field, after the name in brackets.
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(candidate));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1).toLongLong() == pid)
            children.append(candidate);
    }
    return children;
}

bool isAlive(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // A zombie has ended; only its parent has not collected it yet.
    return !stat.isEmpty() && stat.mid(stat.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

class tst_PromotionDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void campaignWindow_data();
    void campaignWindow();
    void unusableConfiguration_data();
    void unusableConfiguration();
    void settingsWrittenOnlyWhenChanged_data();
    void settingsWrittenOnlyWhenChanged();
    void unusablePage_data();
    void unusablePage();
    void pictures_data();
    void pictures();
    void pictureBounds_data();
    void pictureBounds();
    void tricklingServer_data();
    void tricklingServer();
    void onceADay_data();
    void onceADay();
    void cacheFolderOfAnotherUserIsNotUsed();

    void popupEndsWithItsOwner_data();
    void popupEndsWithItsOwner();
    void onceADayAcrossRestarts();

private:
    // Runs the chain to its end with the clock at now; false when it does not end.
    bool runChain(PromotionDownload& promotion, const QDateTime& now, const QString& program = recorderProgram());
    QByteArrayList requestedPaths() const;
    // The same, each path once: the network layer may try a refused request again.
    QByteArrayList distinctPaths() const;

    StubHttpServer m_server;
};

void tst_PromotionDownload::initTestCase()
{
    char name[] = "tst_PromotionDownload";
    char* arguments[] = {name, nullptr};
    QVERIFY(Framework::init(1, arguments));
    QVERIFY(Framework::networkAccessManager());
    QVERIFY(PromotionTestProduct::useServer(m_server.baseUrl()));
    QVERIFY(!OvProductInfo::instance()->GUID().isEmpty());
    QVERIFY(QFileInfo::exists(recorderProgram()));
}

void tst_PromotionDownload::init()
{
    m_server.clear();
    for (const char* key : kPromotionKeys)
        store(key, QString());
    QDir(cache().folder()).removeRecursively();
    QFile::remove(recordPath());
}

bool tst_PromotionDownload::runChain(PromotionDownload& promotion, const QDateTime& now, const QString& program)
{
    promotion.setClock([now] { return now; });
    promotion.setPopupProgram(program);
    promotion.setTransferTimeout(400);
    QSignalSpy finished(&promotion, &PromotionDownload::finished);
    promotion.start();
    if (finished.isEmpty() && !finished.wait(10000))
        return false;
    if (QProcess* popup = promotion.popupProcess(); popup && program == recorderProgram())
        popup->waitForFinished(5000);
    return finished.size() == 1;
}

QByteArrayList tst_PromotionDownload::requestedPaths() const
{
    QByteArrayList paths;
    const QList<S::Request> requests = m_server.requests();
    for (const S::Request& request : requests)
        paths.append(request.path);
    return paths;
}

QByteArrayList tst_PromotionDownload::distinctPaths() const
{
    QByteArrayList paths;
    const QByteArrayList all = requestedPaths();
    for (const QByteArray& path : all) {
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
}

void tst_PromotionDownload::campaignWindow_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("downloads");

    QTest::addRow("a day inside 2030") << kYear2030 << kMidYear2030 << true;
    QTest::addRow("a day in 2031") << kYear2030 << QDateTime(QDate(2031, 3, 1), QTime(9, 0)) << false;
    QTest::addRow("the begin instant") << kYear2030 << QDateTime(QDate(2030, 1, 1), QTime(0, 0)) << true;
    QTest::addRow("the end instant") << kYear2030 << QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59)) << true;
    QTest::addRow("a second before the begin")
            << kYear2030 << QDateTime(QDate(2029, 12, 31), QTime(23, 59, 59)) << false;
    QTest::addRow("a second after the end") << kYear2030 << QDateTime(QDate(2031, 1, 1), QTime(0, 0)) << false;
    QTest::addRow("afternoon hours") << QStringLiteral("06152030130000T06152030180000")
                                     << QDateTime(QDate(2030, 6, 15), QTime(17, 30)) << true;
    QTest::addRow("a begin that is no date")
            << QStringLiteral("13452030000000T12312030235959") << kMidYear2030 << false;
    QTest::addRow("an empty end") << QStringLiteral("01012030000000T") << kMidYear2030 << false;
}

void tst_PromotionDownload::campaignWindow()
{
    QFETCH(QString, duration);
    QFETCH(QDateTime, now);
    QFETCH(bool, downloads);
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(duration));
    const QByteArray html = page({QStringLiteral("images/a.png")});
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, html);
    m_server.setReply(serverPath(QStringLiteral("images/a.png")), S::Answer, picture(1));

    PromotionDownload promotion;
    QSignalSpy accepted(&promotion, &PromotionDownload::openAdsProc);
    QSignalSpy cached(&promotion, &PromotionDownload::startAds);
    QVERIFY(runChain(promotion, now));

    QCOMPARE(accepted.size(), 1);
    QCOMPARE(stored("time_duration").toString(), duration);
    if (downloads) {
        QCOMPARE(requestedPaths(), QByteArrayList({PromotionTestProduct::configurationPath().toUtf8(),
                                                   PromotionTestProduct::pagePath().toUtf8(),
                                                   serverPath(QStringLiteral("images/a.png"))}));
        QCOMPARE(readFile(cache().pagePath()), html);
        QCOMPARE(stored("ads_flag").toInt(), 1);
        QCOMPARE(cached.size(), 1);
        QCOMPARE(launches(), QStringList{kPopupArguments});
        QCOMPARE(stored("lastOpenDay").toString(), now.toString(QStringLiteral("MMddyyyy")));
    } else {
        QCOMPARE(requestedPaths(), QByteArrayList{PromotionTestProduct::configurationPath().toUtf8()});
        QVERIFY(!QFileInfo::exists(cache().pagePath()));
        QVERIFY(!stored("ads_flag").isValid());
        QCOMPARE(cached.size(), 0);
        QVERIFY(launches().isEmpty());
        QVERIFY(!stored("lastOpenDay").isValid());
    }
}

void tst_PromotionDownload::unusableConfiguration_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const QByteArray good = configuration(kYear2030);
    QTest::addRow("nothing listening") << kNothingListening << 200 << good;
    QTest::addRow("closed without reply") << int(S::Close) << 200 << good;
    QTest::addRow("server error") << int(S::Answer) << 500 << good;
    QTest::addRow("not found") << int(S::Answer) << 404 << good;
    QTest::addRow("cut off") << int(S::Partial) << 200 << good;
    QTest::addRow("stalled") << int(S::Stall) << 200 << good;
    QTest::addRow("not XML") << int(S::Answer) << 200 << QByteArray("<grouppop><time_duration>");
    QTest::addRow("oversized") << int(S::Answer) << 200 << good + QByteArray(300 * 1024, ' ');
    QTest::addRow("no grouppop") << int(S::Answer) << 200
                                 << QByteArray("<campaigns><group><time_duration>" + kYear2030.toUtf8()
                                               + "</time_duration></group></campaigns>");
    QTest::addRow("time_duration without T") << int(S::Answer) << 200 << configuration(QStringLiteral("0101203000000"));
    QTest::addRow("time_duration missing")
            << int(S::Answer) << 200 << QByteArray("<grouppop><url_1>http://campaign.example/</url_1></grouppop>");
}

void tst_PromotionDownload::unusableConfiguration()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    if (mode == kNothingListening) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        QVERIFY(PromotionTestProduct::useServer(address));
    } else {
        m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Mode(mode), body, status);
    }
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, page({QStringLiteral("a.png")}));

    PromotionDownload promotion;
    QSignalSpy accepted(&promotion, &PromotionDownload::openAdsProc);
    const bool ended = runChain(promotion, kMidYear2030);
    QVERIFY(PromotionTestProduct::useServer(m_server.baseUrl()));
    QVERIFY(ended);

    QCOMPARE(accepted.size(), 0);
    QCOMPARE(distinctPaths(), mode == kNothingListening
                                      ? QByteArrayList()
                                      : QByteArrayList{PromotionTestProduct::configurationPath().toUtf8()});
    for (const char* key : kPromotionKeys)
        QVERIFY2(!stored(key).isValid(), key);
    QVERIFY(!QFileInfo::exists(cache().folder()));
    QVERIFY(launches().isEmpty());
}

void tst_PromotionDownload::settingsWrittenOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("storedDuration");
    QTest::addColumn<QString>("storedAddress");
    QTest::addColumn<QString>("serverAddress");
    QTest::addColumn<QString>("expectedDuration");
    QTest::addColumn<QString>("expectedAddress");

    const QString padded = QStringLiteral("  ") + kYear2030 + QStringLiteral("\n");
    const QString paddedAddress = QStringLiteral(" ") + kCampaignAddress + QStringLiteral(" ");
    QTest::addRow("equal after trimming: left as stored")
            << padded << paddedAddress << kCampaignAddress << padded << paddedAddress;
    QTest::addRow("changed: replaced") << QStringLiteral("01012029000000T12312029235959")
                                       << QStringLiteral("http://old.example/") << kCampaignAddress << kYear2030
                                       << kCampaignAddress;
    QTest::addRow("address equal to the home page: not stored")
            << QString() << QString() << QStringLiteral("{server}") + PromotionTestProduct::homePagePath() << kYear2030
            << QString();
    QTest::addRow("address other than the home page: stored")
            << QString() << QString() << kCampaignAddress << kYear2030 << kCampaignAddress;
}

void tst_PromotionDownload::settingsWrittenOnlyWhenChanged()
{
    QFETCH(QString, storedDuration);
    QFETCH(QString, storedAddress);
    QFETCH(QString, serverAddress);
    QFETCH(QString, expectedDuration);
    QFETCH(QString, expectedAddress);
    serverAddress.replace(QStringLiteral("{server}"), m_server.baseUrl());
    store("time_duration", storedDuration);
    store("url_1", storedAddress);
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer,
                      configuration(kYear2030, serverAddress));

    PromotionDownload promotion;
    // Outside the campaign nothing follows the configuration.
    QVERIFY(runChain(promotion, QDateTime(QDate(2031, 1, 1), QTime(12, 0))));

    QCOMPARE(stored("time_duration").toString(), expectedDuration);
    QCOMPARE(stored("url_1").isValid(), !expectedAddress.isNull());
    QCOMPARE(stored("url_1").toString(), expectedAddress);
}

void tst_PromotionDownload::unusablePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const QByteArray good = page({QStringLiteral("a.png")});
    QTest::addRow("closed without reply") << int(S::Close) << 200 << good;
    QTest::addRow("not found") << int(S::Answer) << 404 << good;
    QTest::addRow("cut off") << int(S::Partial) << 200 << good;
    QTest::addRow("stalled") << int(S::Stall) << 200 << good;
    QTest::addRow("not XML") << int(S::Answer) << 200 << QByteArray("<html><body><img src=\"a.png\"></body>");
    QTest::addRow("oversized") << int(S::Answer) << 200
                               << QByteArray(good).replace("<p>", QByteArray(3 * 1024 * 1024, ' ') + "<p>");
    QTest::addRow("no picture") << int(S::Answer) << 200 << page({});
    QTest::addRow("first img with an empty src")
            << int(S::Answer) << 200 << page({QStringLiteral(""), QStringLiteral("a.png")});
    QTest::addRow("first img without src") << int(S::Answer) << 200 << page({QString(), QStringLiteral("a.png")});
}

void tst_PromotionDownload::unusablePage()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(kYear2030));
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Mode(mode), body, status);
    m_server.setReply(serverPath(QStringLiteral("a.png")), S::Answer, picture(1));

    PromotionDownload promotion;
    QVERIFY(runChain(promotion, kMidYear2030));

    QCOMPARE(distinctPaths(), QByteArrayList({PromotionTestProduct::configurationPath().toUtf8(),
                                              PromotionTestProduct::pagePath().toUtf8()}));
    QVERIFY(!QFileInfo::exists(cache().pagePath()));
    QCOMPARE(stored("ads_flag"), QVariant(0));
    QVERIFY(launches().isEmpty());
}

void tst_PromotionDownload::pictures_data()
{
    QTest::addColumn<QStringList>("sources");
    // Replies other than a picture, as "src mode": 404, "cut", "stall" or "text".
    QTest::addColumn<QStringList>("broken");
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QStringList>("storedSources");
    QTest::addColumn<int>("adsFlag");

    const QString a = QStringLiteral("images/a.png");
    const QString b = QStringLiteral("images/b.png");
    const QString c = QStringLiteral("c.png");
    QTest::addRow("three pictures, in document order")
            << QStringList{a, b, c} << QStringList() << QStringList{a, b, c} << QStringList{a, b, c} << 1;
    QTest::addRow("second missing") << QStringList{a, b, c} << QStringList{b + QStringLiteral(" 404")}
                                    << QStringList{a, b} << QStringList{a} << 0;
    QTest::addRow("second cut off") << QStringList{a, b, c} << QStringList{b + QStringLiteral(" cut")}
                                    << QStringList{a, b} << QStringList{a} << 0;
    QTest::addRow("second stalls") << QStringList{a, b, c} << QStringList{b + QStringLiteral(" stall")}
                                   << QStringList{a, b} << QStringList{a} << 0;
    QTest::addRow("second is no picture") << QStringList{a, b, c} << QStringList{b + QStringLiteral(" text")}
                                          << QStringList{a, b} << QStringList{a} << 0;
    QTest::addRow("a source climbing out of the cache") << QStringList{a, QStringLiteral("../../escaped.png"), c}
                                                        << QStringList() << QStringList{a, c} << QStringList{a, c} << 0;
    QTest::addRow("an absolute source") << QStringList{a, QStringLiteral("/tmp/escaped.png"), c} << QStringList()
                                        << QStringList{a, c} << QStringList{a, c} << 0;
    QTest::addRow("a source naming the page")
            << QStringList{a, QStringLiteral("ads.html")} << QStringList() << QStringList{a} << QStringList{a} << 0;
    QTest::addRow("a later img without src")
            << QStringList{a, QString(), c} << QStringList() << QStringList{a, c} << QStringList{a, c} << 1;
    QTest::addRow("a folder other than images is not made")
            << QStringList{a, QStringLiteral("more/d.png")} << QStringList()
            << QStringList{a, QStringLiteral("more/d.png")} << QStringList{a} << 0;
}

void tst_PromotionDownload::pictures()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, broken);
    QFETCH(QStringList, requested);
    QFETCH(QStringList, storedSources);
    QFETCH(int, adsFlag);
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(kYear2030));
    const QByteArray html = page(sources);
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, html);
    QHash<QString, QByteArray> bytes;
    for (int i = 0; i < sources.size(); ++i) {
        if (sources.at(i).isEmpty() || sources.at(i) == QLatin1String("ads.html"))
            continue;
        bytes.insert(sources.at(i), picture(i));
        m_server.setReply(serverPath(sources.at(i)), S::Answer, picture(i));
    }
    for (const QString& entry : std::as_const(broken)) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        const QString how = parts.at(1);
        const QByteArray path = serverPath(parts.at(0));
        if (how == QLatin1String("404"))
            m_server.setReply(path, S::Answer, QByteArray("missing"), 404);
        else if (how == QLatin1String("cut"))
            m_server.setReply(path, S::Partial, picture(7));
        else if (how == QLatin1String("stall"))
            m_server.setReply(path, S::Stall, picture(7));
        else
            m_server.setReply(path, S::Answer, QByteArray("<html>Not here</html>"));
    }
    const QString outside = QStandardPaths::writableLocation(QStandardPaths::TempLocation);

    PromotionDownload promotion;
    QVERIFY(runChain(promotion, kMidYear2030));

    QByteArrayList expectedPaths{PromotionTestProduct::configurationPath().toUtf8(),
                                 PromotionTestProduct::pagePath().toUtf8()};
    for (const QString& src : std::as_const(requested))
        expectedPaths.append(serverPath(src));
    QCOMPARE(requestedPaths(), expectedPaths);
    QCOMPARE(readFile(cache().pagePath()), html);
    for (const QString& src : std::as_const(sources)) {
        if (src.isEmpty() || src == QLatin1String("ads.html"))
            continue;
        const QString file = QDir::isAbsolutePath(src) ? src : cache().folder() + QLatin1Char('/') + src;
        if (storedSources.contains(src))
            QCOMPARE(readFile(file), bytes.value(src));
        else
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    }
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/escaped.png")));
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/tempads/escaped.png")));
    QCOMPARE(stored("ads_flag").toInt(), adsFlag);
    QCOMPARE(launches().size(), adsFlag);
}

void tst_PromotionDownload::pictureBounds_data()
{
    QTest::addColumn<int>("pictures");
    // The bounds set; 0: the defaults.
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<qint64>("maxBytes");
    // Pictures requested before the chain ends; -1: all of them, and the page is shown.
    QTest::addColumn<int>("requested");

    const qint64 three = picture(0).size() + picture(1).size() + picture(2).size();
    QTest::addRow("as many pictures as the bound: shown") << 3 << 3 << three << -1;
    QTest::addRow("one picture more than the bound") << 4 << 3 << qint64(1 << 20) << 0;
    QTest::addRow("a page naming 3,000 pictures") << 3000 << 0 << qint64(0) << 0;
    QTest::addRow("the third picture past the byte bound") << 4 << 10 << three - 1 << 3;
}

void tst_PromotionDownload::pictureBounds()
{
    QFETCH(int, pictures);
    QFETCH(int, maxCount);
    QFETCH(qint64, maxBytes);
    QFETCH(int, requested);
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(kYear2030));
    QStringList sources;
    for (int i = 0; i < pictures; ++i) {
        sources.append(QStringLiteral("images/p%1.png").arg(i));
        m_server.setReply(serverPath(sources.last()), S::Answer, picture(i));
    }
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, page(sources));

    PromotionDownload promotion;
    if (maxCount > 0)
        promotion.setPictureBounds(maxCount, maxBytes);
    QVERIFY(runChain(promotion, kMidYear2030));

    QByteArrayList expectedPaths{PromotionTestProduct::configurationPath().toUtf8(),
                                 PromotionTestProduct::pagePath().toUtf8()};
    for (int i = 0; i < (requested < 0 ? pictures : requested); ++i)
        expectedPaths.append(serverPath(sources.at(i)));
    QCOMPARE(distinctPaths(), expectedPaths);
    const bool shown = requested < 0;
    QCOMPARE(QFileInfo::exists(cache().folder()), shown);
    QCOMPARE(stored("ads_flag").toInt(), shown ? 1 : 0);
    QCOMPARE(launches().size(), shown ? 1 : 0);
}

void tst_PromotionDownload::tricklingServer_data()
{
    QTest::addColumn<QString>("trickling");
    QTest::addColumn<int>("requests");
    QTest::addRow("configuration") << PromotionTestProduct::configurationPath() << 1;
    QTest::addRow("page") << PromotionTestProduct::pagePath() << 2;
    QTest::addRow("picture") << QString::fromUtf8(serverPath(QStringLiteral("a.png"))) << 3;
}

void tst_PromotionDownload::tricklingServer()
{
    QFETCH(QString, trickling);
    QFETCH(int, requests);
    const QByteArray html = page({QStringLiteral("a.png")});
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(kYear2030));
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, html);
    m_server.setReply(serverPath(QStringLiteral("a.png")), S::Answer, picture(1));
    // A byte every 200 ms: the whole reply would take minutes, never silent for 400 ms.
    const QByteArray path = trickling.toUtf8();
    const QByteArray body = path == PromotionTestProduct::configurationPath().toUtf8() ? configuration(kYear2030)
                            : path == PromotionTestProduct::pagePath().toUtf8()        ? html
                                                                                       : picture(1);
    m_server.setReply(path, S::Trickle, body);

    PromotionDownload promotion;
    promotion.setRequestTimeout(1500);
    QVERIFY(runChain(promotion, kMidYear2030));

    QCOMPARE(distinctPaths().size(), requests);
    QCOMPARE(distinctPaths().last(), path);
    QVERIFY(!QFileInfo::exists(cache().folder() + QStringLiteral("/a.png")));
    QCOMPARE(stored("ads_flag").toInt(), 0);
    QVERIFY(launches().isEmpty());
}

void tst_PromotionDownload::onceADay_data()
{
    QTest::addColumn<QString>("lastOpenDay");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("lastOpenDayAfter");

    const QDateTime newYear(QDate(2031, 1, 1), QTime(10, 0));
    QTest::addRow("never opened") << QString() << kMidYear2030 << true << QStringLiteral("06152030");
    QTest::addRow("opened today") << QStringLiteral("06152030") << kMidYear2030 << false << QStringLiteral("06152030");
    QTest::addRow("opened yesterday") << QStringLiteral("06142030") << kMidYear2030 << true
                                      << QStringLiteral("06152030");
    QTest::addRow("opened on the last day of the year before")
            << QStringLiteral("12312030") << newYear << true << QStringLiteral("01012031");
    QTest::addRow("opened on a later day")
            << QStringLiteral("12312030") << kMidYear2030 << false << QStringLiteral("12312030");
    QTest::addRow("stored text is no day")
            << QStringLiteral("soon") << kMidYear2030 << true << QStringLiteral("06152030");
}

void tst_PromotionDownload::onceADay()
{
    QFETCH(QString, lastOpenDay);
    QFETCH(QDateTime, now);
    QFETCH(bool, starts);
    QFETCH(QString, lastOpenDayAfter);
    store("lastOpenDay", lastOpenDay);
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer,
                      configuration(QStringLiteral("01012030000000T12312031235959")));
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, page({QStringLiteral("a.png")}));
    m_server.setReply(serverPath(QStringLiteral("a.png")), S::Answer, picture(1));

    PromotionDownload promotion;
    QVERIFY(runChain(promotion, now));

    QCOMPARE(stored("ads_flag").toInt(), 1);
    QCOMPARE(promotion.popupProcess() != nullptr, starts);
    QCOMPARE(launches(), starts ? QStringList{kPopupArguments} : QStringList());
    QCOMPARE(stored("lastOpenDay").toString(), lastOpenDayAfter);
}

void tst_PromotionDownload::cacheFolderOfAnotherUserIsNotUsed()
{
    // A folder others may write to could be filled by them: the page is not put there.
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(kYear2030));
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, page({QStringLiteral("a.png")}));
    QVERIFY(QDir().mkpath(cache().folder()));
    QVERIFY(QFile::setPermissions(cache().folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                            | QFileDevice::WriteOther | QFileDevice::ExeOther));

    PromotionDownload promotion;
    QVERIFY(runChain(promotion, kMidYear2030));

    QVERIFY(!QFileInfo::exists(cache().pagePath()));
    QCOMPARE(m_server.count(serverPath(QStringLiteral("a.png"))), 0);
    QCOMPARE(stored("ads_flag").toInt(), 0);
    QVERIFY(launches().isEmpty());
}

void tst_PromotionDownload::popupEndsWithItsOwner_data()
{
    QTest::addColumn<bool>("openedToday");

    QTest::addRow("first run of the day: started, ends with its owner") << false;
    QTest::addRow("opened today already: not started") << true;
}

void tst_PromotionDownload::popupEndsWithItsOwner()
{
    QFETCH(bool, openedToday);
    const QDateTime now = QDateTime::currentDateTime();
    const QString duration = now.addDays(-1).toString(QStringLiteral("MMddyyyyhhmmss")) + QLatin1Char('T')
                             + now.addDays(1).toString(QStringLiteral("MMddyyyyhhmmss"));
    if (openedToday)
        store("lastOpenDay", now.toString(QStringLiteral("MMddyyyy")));
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(duration));
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, page({QStringLiteral("a.png")}));
    m_server.setReply(serverPath(QStringLiteral("a.png")), S::Answer, picture(1));

    // The real pop-up program, from the application folder.
    auto promotion = std::make_unique<PromotionDownload>();
    QVERIFY(runChain(*promotion, now, qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/Bellwick")));
    if (openedToday) {
        QVERIFY(!promotion->popupProcess());
        return;
    }
    QProcess* popup = promotion->popupProcess();
    QVERIFY(popup);
    QVERIFY(popup->waitForStarted(5000));
    const qint64 pid = popup->processId();
    QVERIFY(pid > 0);
    // It waits ten seconds before it shows; its page engine is up long before.
    QTRY_VERIFY_WITH_TIMEOUT(!childrenOf(pid).isEmpty(), 15000);
    QVERIFY(popup->state() == QProcess::Running);
    const QList<qint64> helpers = childrenOf(pid);

    promotion.reset();
    QVERIFY(!isAlive(pid));
    for (const qint64 helper : helpers)
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(helper), 10000);
}

void tst_PromotionDownload::onceADayAcrossRestarts()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString duration = now.addDays(-1).toString(QStringLiteral("MMddyyyyhhmmss")) + QLatin1Char('T')
                             + now.addDays(1).toString(QStringLiteral("MMddyyyyhhmmss"));
    m_server.setReply(PromotionTestProduct::configurationPath().toUtf8(), S::Answer, configuration(duration));
    m_server.setReply(PromotionTestProduct::pagePath().toUtf8(), S::Answer, page({QStringLiteral("images/a.png")}));
    m_server.setReply(serverPath(QStringLiteral("images/a.png")), S::Answer, picture(1));

    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/corvane_promotion_run_helper");
    const auto runMainProgram = [&] {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(helper, {m_server.baseUrl(), recorderProgram()});
        return run.waitForFinished(20000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    };

    QVERIFY(runMainProgram());
    QCOMPARE(launches(), QStringList{kPopupArguments});
    QCOMPARE(stored("ads_flag").toInt(), 1);
    QCOMPARE(stored("lastOpenDay").toString(), now.toString(QStringLiteral("MMddyyyy")));
    QVERIFY(QFileInfo::exists(cache().folder() + QStringLiteral("/images/a.png")));

    // Started again the same day: the page is fetched again, the pop-up is not started.
    QVERIFY(runMainProgram());
    QCOMPARE(m_server.count(PromotionTestProduct::pagePath().toUtf8()), 2);
    QCOMPARE(launches().size(), 1);

    // The next day it is.
    store("lastOpenDay", now.addDays(-1).toString(QStringLiteral("MMddyyyy")));
    QVERIFY(runMainProgram());
    QCOMPARE(launches().size(), 2);
}

int main(int argc, char** argv)
{
    const QString base = TestUserFolders::isolate(QStringLiteral("corvane-promotion-test"), QStringLiteral("output"));
    qputenv("CORVANE_POPUP_RECORD", QFile::encodeName(base + QStringLiteral("/popup-starts.txt")));
    WebEngineTestEnvironment::prepare();
    QApplication app(argc, argv);
    tst_PromotionDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PromotionDownload.moc"
