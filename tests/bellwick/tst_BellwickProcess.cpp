#include "BellwickTestEnvironment.h"

#include "shell/promotion/PromotionCache.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

// The pop-up program from the application folder, telling on its error channel what it does.
class PopupRun
{
public:
    explicit PopupRun(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("bellwick.debug=true"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_output += m_process.readAll(); });
        m_process.start(qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/Bellwick"), arguments);
    }

    ~PopupRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool waitForLine(const QByteArray& line, int timeout = 20000)
    {
        return QTest::qWaitFor([this, &line] { return m_output.contains(line); }, timeout);
    }

    // True when the program ended by itself, normally and with result 0.
    bool endsWell(int timeout = 20000)
    {
        if (!m_process.waitForFinished(timeout))
            return false;
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QByteArray output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

QByteArray showingLine(const QString& page) { return "bellwick: showing \"" + page.toUtf8() + "\""; }

} // namespace

class tst_BellwickProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lifetime_data();
    void lifetime();
    void pageFromSharedSettings_data();
    void pageFromSharedSettings();

private:
    PromotionCache m_cache{QString()};
    QString m_localPage;
};

void tst_BellwickProcess::initTestCase()
{
    QVERIFY(BellwickTestEnvironment::initFramework());
    m_cache = PromotionCache(OvProductInfo::instance()->GUID());
    m_localPage = qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/ads/ads.html");
    QVERIFY2(QFileInfo::exists(m_localPage), "the installed page beside the program");
}

void tst_BellwickProcess::init()
{
    QDir(m_cache.folder()).removeRecursively();
    BellwickTestEnvironment::storeAdsFlag(-1);
}

void tst_BellwickProcess::lifetime_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("endsByItself");

    QTest::addRow("slides in, stays, slides out and ends")
            << QStringList{"-start", "50", "-keep", "100"} << true << true;
    QTest::addRow("repeated names: the last ones count")
            << QStringList{"-start", "0", "-start", "50", "-keep", "0", "-keep", "100"} << true << true;
    QTest::addRow("no start delay: ends at once, never shown") << QStringList{"-keep", "100"} << false << true;
    QTest::addRow("-start as the last argument: never shown") << QStringList{"-keep", "100", "-start"} << false << true;
    QTest::addRow("start delay not a number: never shown")
            << QStringList{"-start", "soon", "-keep", "100"} << false << true;
    QTest::addRow("keep 0: stays until ended") << QStringList{"-start", "50", "-keep", "0"} << true << false;
}

void tst_BellwickProcess::lifetime()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, shows);
    QFETCH(bool, endsByItself);

    PopupRun popup(arguments);
    if (endsByItself) {
        QVERIFY2(popup.endsWell(), popup.output().constData());
        QCOMPARE(popup.output().contains("bellwick: fully shown"), shows);
        QCOMPARE(popup.output().contains("bellwick: closed"), shows);
        return;
    }
    QVERIFY2(popup.waitForLine("bellwick: fully shown"), popup.output().constData());
    // Held: still there well past the time a slide-out would have taken.
    QTest::qWait(700);
    QVERIFY(popup.isRunning());
    QVERIFY(!popup.output().contains("bellwick: closed"));
}

void tst_BellwickProcess::pageFromSharedSettings_data()
{
    QTest::addColumn<int>("adsFlag");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<bool>("showsDownloaded");

    QTest::addRow("download complete") << 1 << true << true;
    QTest::addRow("download incomplete") << 0 << true << false;
    QTest::addRow("nothing downloaded") << 1 << false << false;
}

void tst_BellwickProcess::pageFromSharedSettings()
{
    QFETCH(int, adsFlag);
    QFETCH(bool, downloaded);
    QFETCH(bool, showsDownloaded);
    if (downloaded) {
        QVERIFY(m_cache.prepare());
        QVERIFY(BellwickTestEnvironment::writeFile(m_cache.pagePath(), "<html><body>Offer</body></html>"));
    }
    // Written by this process, read by the pop-up: the store the main program shares with it.
    BellwickTestEnvironment::storeAdsFlag(adsFlag);

    PopupRun popup({QStringLiteral("-keep"), QStringLiteral("100")});
    QVERIFY2(popup.endsWell(), popup.output().constData());
    QVERIFY2(popup.output().contains(showingLine(showsDownloaded ? m_cache.pagePath() : m_localPage)),
             popup.output().constData());
}

int main(int argc, char** argv)
{
    BellwickTestEnvironment::prepare(QStringLiteral("corvane-bellwick-process-test"));
    QApplication app(argc, argv);
    tst_BellwickProcess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_BellwickProcess.moc"
