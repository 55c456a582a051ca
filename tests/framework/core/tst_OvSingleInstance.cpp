/*
 * Checks with real processes that a product runs only once at a time and that a second start
 * brings the first one's window back. The test process plays one instance itself, by setting a
 * product name and asking the guard, or leaves both parts to helper processes. Helpers report on
 * standard output, first whether they may run and at the end what happened to their window. Each
 * test uses product names of its own, and cleanup() releases the guard and the product info after
 * every test and row.
 */
#include "OvSingleInstance.h"

#include "OvProductInfo.h"

#include "OvCoreTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// The helper program is expected next to the test executable.
QString helperPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/corvane_singleinstance_helper");
}

// One started helper; waits for its first line, which tells whether it may run.
struct Helper
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    // Only the error channel is forwarded to the test's output. Standard output stays readable
    // here, because firstLine() and quit() parse it.
    bool start(const QString& product, const QString& mode = QStringLiteral("normal"))
    {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(helperPath(), {product, mode});
        return process->waitForStarted(10000);
    }
    // Output may arrive in pieces, so this waits until a whole line is there. It also works on a
    // helper that has already ended, as its output stays buffered. An empty result means that no
    // line came.
    QByteArray firstLine()
    {
        while (!process->canReadLine()) {
            if (!process->waitForReadyRead(10000))
                return QByteArray();
        }
        return process->readLine().trimmed();
    }
    // Ends a running helper and returns what happened to its window.
    QByteArray quit()
    {
        // The helper ends on this request; closing the channel then sends the text and signals end
        // of input.
        process->write("quit\n");
        process->closeWriteChannel();
        if (!process->waitForFinished(10000))
            return "did not end";
        const QList<QByteArray> lines = process->readAll().split('\n');
        for (const QByteArray& line : lines) {
            // "events:" has 7 characters, so "events: restored" gives "restored". An empty result
            // means that the line came but listed nothing, which differs from the failure texts.
            if (line.startsWith("events:"))
                return line.mid(7).trimmed();
        }
        return "no events line";
    }
    // A failed check leaves the test function early. Ending the helper here keeps it from holding
    // on to its product name.
    ~Helper()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
};

} // namespace

class tst_OvSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void secondStartRaisesTheFirstWindow_data();
    void secondStartRaisesTheFirstWindow();
    void secondProcessEndsWithZeroAndRestoresTheFirst();
    void differentProductsRunSideBySide();
    void lockOfACrashedInstanceDoesNotCount();
    void guardReleasedFreesTheName();

private:
    void useProduct(const QString& nativeName);
    // Runs a second start (a helper) while this process serves as the first instance.
    QByteArray runSecondStart(const QString& product);
};

void tst_OvSingleInstance::initTestCase() { QVERIFY2(QFile::exists(helperPath()), qPrintable(helperPath())); }

// Runs after failed tests too. The next test can then set another product name before it asks for
// a new guard.
void tst_OvSingleInstance::cleanup()
{
    OvSingleInstance::release();
    OvProductInfo::release();
}

// Call this before OvSingleInstance::instance(). The name goes into the XML as it is, so it must
// not contain characters with a meaning there, such as "<" or "&".
void tst_OvSingleInstance::useProduct(const QString& nativeName)
{
    QVERIFY(OvProductInfo::instance()->parseProductInfoContent(
            QStringLiteral("<r><Product><Name>%1</Name></Product></r>").arg(nativeName)));
}

// Failures come back as text too, so the caller's single comparison shows what went wrong.
QByteArray tst_OvSingleInstance::runSecondStart(const QString& product)
{
    Helper second;
    if (!second.start(product))
        return "not started";
    // The first instance (this process) must keep its event loop running to answer.
    QSignalSpy finished(second.process.get(), &QProcess::finished);
    // wait() runs the event loop of this process. QProcess::waitForFinished() would block it, and
    // the second start would get no answer.
    if (!finished.wait(10000))
        return "did not end";
    if (second.process->exitStatus() != QProcess::NormalExit || second.process->exitCode() != 0)
        return "exit code " + QByteArray::number(second.process->exitCode());
    return second.process->readAll().trimmed();
}

void tst_OvSingleInstance::secondStartRaisesTheFirstWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addRow("minimised window is restored") << "minimized";
    QTest::addRow("hidden window is shown") << "hidden";
    QTest::addRow("on the splash screen nothing is raised") << "splash";
}

// This process is the first instance here, so it must hold the guard before the helper starts.
void tst_OvSingleInstance::secondStartRaisesTheFirstWindow()
{
    QFETCH(QString, state);
    const QString product = QStringLiteral("Corvane Guard A");
    useProduct(product);
    OvSingleInstance* guard = OvSingleInstance::instance();
    QVERIFY(guard->isAppRunnabled());

    QWidget window;
    window.show();
    // The splash row takes the else branch as well: its window is hidden and must stay so.
    if (state == QLatin1String("minimized"))
        window.setWindowState(Qt::WindowMinimized);
    else
        window.hide();
    QWidget child(&window); // the guard raises the window, whichever widget it was given
    // Without a widget the guard has nothing to raise, which is the situation while a splash
    // screen is showing.
    if (state != QLatin1String("splash"))
        guard->setTopLevelWidget(&child);
    QCOMPARE(guard->topLevelWidget(), state == QLatin1String("splash") ? nullptr : &child);

    QCOMPARE(runSecondStart(product), QByteArray("not runnable"));

    if (state == QLatin1String("minimized")) {
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    } else if (state == QLatin1String("hidden")) {
        QVERIFY(window.isVisible());
    } else {
        QVERIFY(!window.isVisible());
    }
    QVERIFY(guard->isAppRunnabled()); // the first instance goes on
}

// Both instances are helpers here, so this process may block while it waits; the first helper
// answers by itself.
void tst_OvSingleInstance::secondProcessEndsWithZeroAndRestoresTheFirst()
{
    const QString product = QStringLiteral("Corvane Guard B");
    Helper first;
    QVERIFY(first.start(product, QStringLiteral("minimized")));
    // Reading this line first makes sure that the first helper has the name before the second one
    // starts.
    QCOMPARE(first.firstLine(), QByteArray("runnable"));

    Helper second;
    QVERIFY(second.start(product));
    QVERIFY(second.process->waitForFinished(10000));
    QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process->exitCode(), 0);
    QCOMPARE(second.firstLine(), QByteArray("not runnable"));

    // The second start only ends once the first has acted on its request.
    QCOMPARE(first.quit(), QByteArray("restored"));
}

void tst_OvSingleInstance::differentProductsRunSideBySide()
{
    Helper a;
    Helper b;
    QVERIFY(a.start(QStringLiteral("Corvane Guard C")));
    QVERIFY(b.start(QStringLiteral("Corvane Guard D")));
    QCOMPARE(a.firstLine(), QByteArray("runnable"));
    QCOMPARE(b.firstLine(), QByteArray("runnable"));

    // And this process, a third product whose name differs only in a blank, runs
    // beside them too.
    useProduct(QStringLiteral("Corvane Guard_C"));
    // The lock file pattern further down shows blanks turned into underscores. "Guard C" and
    // "Guard_C" would look alike after that, yet they must not block each other.
    QVERIFY(OvSingleInstance::instance()->isAppRunnabled());

    // An empty list of events shows that the other products' starts did not touch this window.
    QCOMPARE(a.quit(), QByteArray(""));
    QCOMPARE(b.quit(), QByteArray(""));
}

void tst_OvSingleInstance::lockOfACrashedInstanceDoesNotCount()
{
    const QString product = QStringLiteral("Corvane Guard F");
    {
        Helper crashed;
        QVERIFY(crashed.start(product));
        QCOMPARE(crashed.firstLine(), QByteArray("runnable"));
        crashed.process->kill(); // SIGKILL: no clean-up of lock or socket
        QVERIFY(crashed.process->waitForFinished(10000));
    }
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // Confirms that the killed helper really left its lock file behind; otherwise the next start
    // would prove nothing.
    QVERIFY(!runtime.entryList({QStringLiteral("Corvane_Guard_F*.lock")}, QDir::Files).isEmpty());

    Helper next;
    QVERIFY(next.start(product));
    // The left-over lock belongs to a process that is gone, so it must not stop this start.
    QCOMPARE(next.firstLine(), QByteArray("runnable"));

    // And the new one is a proper first instance again.
    Helper later;
    QVERIFY(later.start(product));
    QVERIFY(later.process->waitForFinished(10000));
    QCOMPARE(later.process->exitCode(), 0);
    QCOMPARE(later.firstLine(), QByteArray("not runnable"));
    QCOMPARE(next.quit(), QByteArray(""));
}

void tst_OvSingleInstance::guardReleasedFreesTheName()
{
    const QString product = QStringLiteral("Corvane Guard G");
    useProduct(product);
    QVERIFY(OvSingleInstance::instance()->isAppRunnabled());
    // The name has to become free at this point, while the process that held it goes on running.
    OvSingleInstance::release();

    Helper next;
    QVERIFY(next.start(product));
    QCOMPARE(next.firstLine(), QByteArray("runnable"));

    // With the helper first, this process is the second start now.
    QVERIFY(!OvSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(next.quit(), QByteArray(""));
}

CORVANE_CORE_TEST_MAIN(tst_OvSingleInstance)
#include "tst_OvSingleInstance.moc"
