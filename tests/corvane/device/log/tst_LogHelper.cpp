/*
 * Drives the UI log through writeLog() and reads the log file back from disk to check what
 * arrived. Texts go from the calling thread into the queue of one shared worker, which appends
 * stamped lines to log.log, so a case posts, waits in flush(), and then counts or parses lines.
 * The worker, the current directory and the log folder carry over between cases: the default log
 * is removed after use so that the next case counts from nothing, and the last cases depend on the
 * override folder set before them. The exit case needs a process of its own, so main() can also
 * act as the child that posts lines and quits.
 */
#include "device/log/LogHelper.h"
#include "device/log/LogHelperThread.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

// The log writer is one per process, and a log folder found in "loghelper.dat" is
// kept for the rest of the run, so the cases run in this order: the default folder
// first, then the override file.
class tst_LogHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyTextWritesNothing();
    void lineFormat();
    void manyThreadsLoseAndMixNothing();
    void outsideTextIsEscaped_data();
    void outsideTextIsEscaped();
    void randomTextsKeepOneLineEach();
    void overrideFile_data();
    void overrideFile();
    void markerAloneKeepsDefaultFolder();
    void overrideFolderIsCreatedAndKept();
    void rotation_data();
    void rotation();
    void unwritableFolderLosesOnlyTheLine();
    void linesQueuedAtExitAreWritten();

private:
    // Returns once every text posted so far has reached the file: the worker handles
    // its queue in order, so a blocking call behind the texts waits for all of them.
    static void flush();
    static QStringList readLines(const QString& path);

    // Current directory of the process from initTestCase() on, so a relative "loghelper.dat" is
    // written and looked up here.
    QTemporaryDir m_work;
    // Log path used while no override folder has been found; once overrideFolderIsCreatedAndKept()
    // has switched the writer, this file must stay absent.
    QString m_defaultLog;
};

void tst_LogHelper::initTestCase()
{
    QVERIFY(m_work.isValid());
    // A home of our own: other tests that log must not write into our default log.
    qputenv("HOME", QFile::encodeName(m_work.path()));
    // Test mode changes the folders QStandardPaths returns, so it is switched on, like HOME,
    // before the log path is asked for.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir::setCurrent(m_work.path()));
    m_defaultLog = defaultLogDirectory() + QStringLiteral("/log.log");
    QVERIFY(!appDataPath().isEmpty());
    QFile::remove(m_defaultLog);
}

// QVERIFY returns from this function alone: with no worker the failure is recorded, but the
// calling case still goes on to its own checks.
void tst_LogHelper::flush()
{
    LogHelperThread* worker = LogHelper::instance()->worker();
    QVERIFY(worker);
    // The empty functor runs in the thread that owns the worker object. Calling this from that
    // same thread would deadlock.
    QMetaObject::invokeMethod(
            worker, [] {}, Qt::BlockingQueuedConnection);
}

// One closing line feed is cut before the split, so "a\nb\n" gives two entries and no empty third.
// An absent file and an empty one both give an empty list.
QStringList tst_LogHelper::readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Has to run before the cases that post text: the missing file proves something only while nothing
// has created it since initTestCase().
void tst_LogHelper::emptyTextWritesNothing()
{
    writeLog(QString());
    flush();
    QVERIFY(!QFile::exists(m_defaultLog));
}

void tst_LogHelper::lineFormat()
{
    const QString text = QStringLiteral("device ready: Zoë's phone");
    const QDateTime before = QDateTime::currentDateTime();
    writeLog(text);
    flush();
    const QDateTime after = QDateTime::currentDateTime();

    // The raw bytes are checked first, because QString::fromUtf8() drops a leading byte order
    // mark.
    QFile file(m_defaultLog);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\n"));
    QVERIFY(!bytes.contains('\r'));

    const QString line = QString::fromUtf8(bytes).chopped(1);
    // The stamp has 14 digits and 5 underscores, 19 characters, so the fixed tag begins at index
    // 19.
    QCOMPARE(line.mid(19), QStringLiteral("(UI LOG):    ") + text);
    const QDateTime stamp = QDateTime::fromString(line.left(19), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QVERIFY(stamp.isValid());
    // The stamp holds whole seconds, so the lower bound drops the milliseconds: a line posted at
    // 14:07:09.700 says 14:07:09, which is earlier than "before" itself.
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);
    QFile::remove(m_defaultLog);
}

void tst_LogHelper::manyThreadsLoseAndMixNothing()
{
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 400;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is captured by value, since the loop variable moves on before the thread runs.
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < linesPerThread; ++i)
                writeLog(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(QString(40, QLatin1Char('x'))));
        }));
    }
    for (auto& thread : threads)
        thread->start();
    for (auto& thread : threads)
        QVERIFY(thread->wait());
    flush();

    const QStringList lines = readLines(m_defaultLog);
    // 8 threads of 400 lines make 3200; a lost line lowers the count, and two mixed ones fail the
    // anchored pattern below.
    QCOMPARE(lines.size(), threadCount * linesPerThread);
    static const QRegularExpression shape(QStringLiteral(
            "^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\(UI LOG\\):    thread (\\d) line (\\d+) x{40}$"));
    // next[t] is the line number expected next from thread t. Lines of different threads may
    // interleave in any way.
    QList<int> next(threadCount, 0);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const int t = match.captured(1).toInt();
        // Each thread's lines keep the order in which that thread posted them.
        QCOMPARE(match.captured(2).toInt(), next[t]);
        ++next[t];
    }
    QFile::remove(m_defaultLog);
}

void tst_LogHelper::outsideTextIsEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::addRow("line feed forging a line") << QStringLiteral("reply: ok\n2014_03_05_14_07_09(UI LOG):    forged")
                                              << QStringLiteral("reply: ok\\n2014_03_05_14_07_09(UI LOG):    forged");
    QTest::addRow("carriage return") << QStringLiteral("a\r\nb") << QStringLiteral("a\\r\\nb");
    QTest::addRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
    QTest::addRow("terminal escape") << QStringLiteral("\x1b[31mred") << QStringLiteral("\\x1b[31mred");
    QTest::addRow("NUL and DEL") << QString(QChar(0)) + QStringLiteral("x\x7f") << QStringLiteral("\\x00x\\x7f");
    QTest::addRow("next line (C1)") << QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")
                                    << QStringLiteral("a\\x85b");
    QTest::addRow("line and paragraph separators")
            << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029)
            << QStringLiteral("a\\u2028b\\u2029");
    QTest::addRow("plain text is kept") << QStringLiteral("Zoë's phone \\ C:\\path")
                                        << QStringLiteral("Zoë's phone \\ C:\\path");
}

void tst_LogHelper::outsideTextIsEscaped()
{
    // Texts from servers, devices and files reach the log as they came: their line breaks
    // and control characters must not make lines of their own or reach a terminal.
    QFETCH(QString, text);
    QFETCH(QString, logged);
    writeLog(text);
    flush();
    const QStringList lines = readLines(m_defaultLog);
    // readLines() splits at line feeds, so a raw one coming from the text would make this 2.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().mid(19), QStringLiteral("(UI LOG):    ") + logged);
    QFile::remove(m_defaultLog);
}

// The fixed seed gives the same texts in each run, so a failure can be repeated.
void tst_LogHelper::randomTextsKeepOneLineEach()
{
    // Random messages over the whole range of characters a reply can hold.
    QRandomGenerator random(14);
    constexpr int count = 3000;
    for (int i = 0; i < count; ++i) {
        QString text = QStringLiteral("message %1 ").arg(i);
        // 0 to 39 characters follow. About half are drawn from below 0x100, where the control
        // characters sit, the rest from below 0x3000, which takes in U+2028 and U+2029 but no
        // surrogates.
        for (int n = int(random.bounded(40)); n > 0; --n)
            text += QChar(char16_t(random.bounded(random.bounded(2) ? 0x100 : 0x3000)));
        writeLog(text);
    }
    flush();
    const QStringList lines = readLines(m_defaultLog);
    QCOMPARE(lines.size(), count);
    static const QRegularExpression shape(
            QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\(UI LOG\\):    message (\\d+) "));
    for (int i = 0; i < count; ++i) {
        const QRegularExpressionMatch match = shape.match(lines[i]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
        QCOMPARE(match.captured(1).toInt(), i);
    }
    QFile::remove(m_defaultLog);
}

void tst_LogHelper::overrideFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("folder");

    QTest::addRow("marker line") << QByteArray("#log#/var/tmp/a b\n") << QStringLiteral("/var/tmp/a b");
    QTest::addRow("first marker wins") << QByteArray("x\n#log#/one\n#log#/two\n") << QStringLiteral("/one");
    QTest::addRow("blank before marker") << QByteArray(" #log#/one\n") << QString();
    // The search ends at the first line that begins with the marker, even when no path follows it,
    // so /later is not reached.
    QTest::addRow("marker alone") << QByteArray("#log#\n#log#/later\n") << QString();
    // The carriage return goes with the line end, while the space before it stays part of the
    // path.
    QTest::addRow("not trimmed") << QByteArray("#log#/dir \r\n") << QStringLiteral("/dir ");
    QTest::addRow("no marker") << QByteArray("log=/x\n") << QString();
}

void tst_LogHelper::overrideFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile file(QStringLiteral("loghelper.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    // A separate object does the reading, because the shared writer would keep the folder it found
    // for the rest of the run.
    LogHelperThread reader;
    QCOMPARE(reader.logFolder(), folder);
    QVERIFY(QDir::setCurrent(previous));
}

// Leaves loghelper.dat in place. An empty path does not count as found, so the next case can still
// switch the shared writer.
void tst_LogHelper::markerAloneKeepsDefaultFolder()
{
    QFile file(QStringLiteral("loghelper.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#log#\n");
    file.close();

    writeLog(QStringLiteral("still default"));
    flush();
    QCOMPARE(readLines(m_defaultLog).size(), 1);
    QFile::remove(m_defaultLog);
}

void tst_LogHelper::overrideFolderIsCreatedAndKept()
{
    // The file is read again because no folder was found before.
    const QString folder = m_work.filePath(QStringLiteral("nested/logs"));
    QFile file(QStringLiteral("loghelper.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#log#" + folder.toUtf8() + "\n");
    file.close();

    writeLog(QStringLiteral("moved"));
    flush();
    // Neither "nested" nor "logs" existed, so the line is here only if the writer made both
    // levels.
    QCOMPARE(readLines(folder + QStringLiteral("/log.log")).size(), 1);

    // Found once, kept: removing the override changes nothing for this run.
    QVERIFY(QFile::remove(QStringLiteral("loghelper.dat")));
    writeLog(QStringLiteral("moved again"));
    flush();
    QCOMPARE(readLines(folder + QStringLiteral("/log.log")).size(), 2);
    QVERIFY(!QFile::exists(m_defaultLog));
}

void tst_LogHelper::rotation_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("deleted");
    QTest::addRow("one byte over the limit") << LogHelperThread::maxLogSize + 1 << true;
    // The limit itself is still allowed: a file of exactly this size is appended to, and one byte
    // more makes the writer start a new one.
    QTest::addRow("exactly the limit") << LogHelperThread::maxLogSize << false;
}

void tst_LogHelper::rotation()
{
    QFETCH(qint64, size);
    QFETCH(bool, deleted);

    const QString path = m_work.filePath(QStringLiteral("nested/logs/log.log"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.resize(size));
    file.close();

    writeLog(QStringLiteral("after rotation"));
    flush();
    // Stamp 19, tag with its four spaces 13, text 14 and line feed 1 make 47 bytes; the characters
    // are ASCII, so each takes one byte.
    const qint64 lineSize = 19 + 13 + 14 + 1;
    QCOMPARE(QFileInfo(path).size(), deleted ? lineSize : size + lineSize);
    if (deleted)
        QVERIFY(readLines(path).constFirst().endsWith(QLatin1String("(UI LOG):    after rotation")));
}

void tst_LogHelper::unwritableFolderLosesOnlyTheLine()
{
    // A log folder that cannot be made: the line is lost, nothing else happens.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile file(QStringLiteral("loghelper.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#log#/proc/no-such-folder/log\n");
    file.close();
    {
        LogHelperThread writer;
        // A direct call runs the slot in this thread, so the local writer needs neither a started
        // thread nor flush(). invokeMethod() returns false if the slot's name or argument type no
        // longer matches.
        QVERIFY(QMetaObject::invokeMethod(&writer, "onStartReadData", Qt::DirectConnection,
                                          Q_ARG(QString, QStringLiteral("lost"))));
    }
    QVERIFY(!QFile::exists(QStringLiteral("/proc/no-such-folder/log/log.log")));
    QVERIFY(QDir::setCurrent(previous));

    writeLog(QStringLiteral("the shared writer still works"));
    flush();
    // The last rotation row left the file 47 bytes over the limit, so this line starts a new file.
    // The text begins at 19 + 13 = 32.
    QCOMPARE(readLines(m_work.filePath(QStringLiteral("nested/logs/log.log"))).constLast().mid(32),
             QStringLiteral("the shared writer still works"));
}

namespace {

constexpr int kLinesAtExit = 2000;

// The child's side of linesQueuedAtExitAreWritten: posts the lines and ends at once.
int postLinesAndEnd(int argc, char** argv, const QString& folder)
{
    if (!QDir::setCurrent(folder))
        return 2;
    QFile file(QStringLiteral("loghelper.dat"));
    if (!file.open(QIODevice::WriteOnly))
        return 3;
    // Must be on disk before the first writeLog(), or the lines would go to the default folder.
    file.write("#log#" + QFile::encodeName(folder) + "/out\n");
    file.close();
    QCoreApplication app(argc, argv);
    for (int i = 0; i < kLinesAtExit; ++i)
        writeLog(QStringLiteral("line %1").arg(i));
    // Returning destroys app while texts may still be queued; they must reach the file without a
    // flush() here.
    return 0;
}

} // namespace

void tst_LogHelper::linesQueuedAtExitAreWritten()
{
    QTemporaryDir folder;
    // The path of an invalid folder is empty, which main() takes as "not a child": the new process
    // would then run the whole test and start a child of its own.
    QVERIFY(folder.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_LOG_EXIT_CHILD"), folder.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // The exit code has a meaning only after a normal exit, so the status is checked first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = readLines(folder.filePath(QStringLiteral("out/log.log")));
    QCOMPARE(lines.size(), kLinesAtExit);
    QCOMPARE(lines.constLast().mid(32), QStringLiteral("line %1").arg(kLinesAtExit - 1));
}

int main(int argc, char** argv)
{
    // Checked before an application object is made, since the child makes its own and a process
    // can hold only one.
    const QString child = qEnvironmentVariable("CORVANE_LOG_EXIT_CHILD");
    if (!child.isEmpty())
        return postLinesAndEnd(argc, argv, child);
    QCoreApplication app(argc, argv);
    tst_LogHelper test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_LogHelper.moc"
