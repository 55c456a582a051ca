// What an export to the computer does with a target name that is taken: the copy rule,
// the replace dialog (answered through its own buttons) and "Apply to All" over files on
// disk and names taken earlier in the same run; free names; closing a running iTunes.

#include "DeviceTestEnvironment.h"
#include "MessageBoxAnswerer.h"

#include "device/controller/DeviceModel.h"
#include "device/controller/FileNameConflictResolver.h"
#include "device/controller/ProcessControl.h"
#include "device/nodes/AbstractTrack.h"
#include "device/prompts/RePlaceDlg.h"
#include "device/settings/PreferenceParams.h"
#include "device/utils/SharedUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <transfer/TransferTask.h>

#include <csignal>
#include <cstring>
#include <memory>

namespace {

// A track with a name and nothing else: the resolver only shows the name.
class NamedTrack : public AbstractTrack
{
public:
    // There is no device or list behind it, so both base pointers are null.
    explicit NamedTrack(const QString& name)
        : AbstractTrack(nullptr, nullptr)
        , m_name(name)
    {
    }
    qint64 id() const override { return 1; }
    // Returns a reference into the track, which is valid only as long as the track lives.
    const QString& name() const override { return m_name; }
    int sourceKind() const override { return DeviceMediaItem; }
    qint64 fileSize() const override { return 0; }
    qint64 duration() const override { return 0; }
    QString exportFileName() override { return m_name; }
    QString filePath() override { return QString(); }
    tasklist_st* createExportTask(tasklist_st**, const QString&, bool) override { return nullptr; }
    tasklist_st* createDeleteTask(tasklist_st**) override { return nullptr; }

private:
    QString m_name;
};

// Answers the replace dialogs as a user would: the radio button and "Apply to All" of the
// code, then OK (Cancel for 7); keeps what each dialog showed.
class ReplaceAnswerer : public QObject
{
public:
    // A modal dialog runs its own event loop inside resolve(), so the test cannot press anything
    // while it waits. The timer keeps firing in that inner loop and does the pressing.
    ReplaceAnswerer()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &ReplaceAnswerer::poll);
        m_poll.start();
    }
    // Answers are used in the order given, one per dialog, and must be queued before the call that
    // opens the dialog.
    void answer(int code) { m_codes.append(code); }

    // One entry per dialog, so the size also tells how often the user was asked.
    QStringList titles;
    QStringList texts;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // findChild searches below the modal widget and does not return the widget itself, so the
        // dialog is looked up as a child of its modal window.
        auto* dialog = modal ? modal->findChild<RePlaceDlg*>() : nullptr;
        // The timer can fire again before an answered dialog has closed; each dialog is answered
        // once.
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        titles << dialog->windowTitle();
        texts << dialog->findChild<QLabel*>(QStringLiteral("infoTextBrowser"))->text();
        // A dialog nobody expected is declined, so the run does not hang in it; the count of
        // titles then shows the mistake.
        const int code = m_codes.isEmpty() ? RePlaceDlg::Declined : m_codes.takeFirst();
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (code == RePlaceDlg::Declined) {
            // Takes whichever of the two buttons the dialog has.
            box->button(QDialogButtonBox::Cancel) ? box->button(QDialogButtonBox::Cancel)->click()
                                                  : box->button(QDialogButtonBox::No)->click();
            return;
        }
        // Codes 1 to 3 are one-time answers and 4 to 6 the same with "Apply to All". Code 5
        // becomes 2, rename, and the box is ticked because 5 lies above SkipFile.
        const int action = code > RePlaceDlg::SkipFile ? code - 3 : code;
        const char* radio = action == RePlaceDlg::ReplaceFile
                                    ? "ReplaceradioButton"
                                    : (action == RePlaceDlg::RenameFile ? "renameadioButton" : "skipradioButton");
        // Object names are matched exactly, so these strings have to stay as the dialog spells
        // them.
        dialog->findChild<QRadioButton*>(QLatin1String(radio))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("yestoallcheckBox"))->setChecked(code > RePlaceDlg::SkipFile);
        QAbstractButton* ok = box->button(QDialogButtonBox::Ok) ? box->button(QDialogButtonBox::Ok)
                                                                : box->button(QDialogButtonBox::Yes);
        // Ends the inner event loop; resolve() goes on with the chosen answer.
        ok->click();
    }

    QTimer m_poll;
    QList<int> m_codes;
    // Turns null when the dialog is deleted, so a later dialog that happens to get the same
    // address is not taken for the answered one.
    QPointer<RePlaceDlg> m_last;
};

// The run's task list, as the export builds it.
struct TaskList
{
    // Null stands for an empty list, which is also what the resolver gets for the first track.
    tasklist_st* head = nullptr;
    // Frees the whole list at the end of the scope, also when a failed check leaves the test
    // early.
    ~TaskList() { freeTaskList(head); }
    void add(const QString& path, int type = TaskDeviceMediaToComputer)
    {
        // Takes the address of head because the first node has to become the head.
        tasklist_st* node = appendTaskNode(&head);
        node->type = type;
        // The UTF-8 bytes belong to a temporary that dies at the end of the statement, so the node
        // gets a heap copy of its own.
        node->item->targetPath = strdup(path.toUtf8().constData());
    }
};

// Whether the process has set SIGTERM to be ignored.
bool ignoresTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // A process that is already gone has no status file and counts as not ignoring.
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15 on Linux,
        // so bit 14 is tested, 0x4000. mid(7) cuts off the seven characters of "SigIgn:".
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (SIGTERM - 1))) != 0;
    }
    return false;
}

// The content "old" is what decisions() looks for at the end, so an overwritten or emptied file
// would be noticed.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
}

} // namespace

// There is no shared setup: each row makes its own temporary folder, task list and answers.
class tst_ExportNameConflicts : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
    void uniqueNames_data();
    void uniqueNames();
    void onlyExportTasksTakeNames();
    void closingITunes_data();
    void closingITunes();
};

// Rule 0 asks, 1 replaces, 2 renames and 3 skips. The decision at the end of a step is 0 for an
// exported track, 1 for a skipped one and 2 when the run stops.
void tst_ExportNameConflicts::decisions_data()
{
    // Each step: the name a track wants, the answer the dialog gets when it asks (0: it
    // must not ask), the name the track is exported under, and the decision. Every
    // exported track joins the run's task list.
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("steps");

    // The first Song.mp3 is free and joins the run. The second finds it there, although nothing is
    // on disk, and becomes Song_0.mp3.
    QTest::addRow("rename: the run's own names too")
            << 2 << QStringList() << QStringList{"Song.mp3|0|Song.mp3|0", "Song.mp3|0|Song_0.mp3|0"};
    // Song.mp3 and Song_0.mp3 are both taken, so the count goes on to Song_1.mp3.
    QTest::addRow("rename: a file on disk")
            << 2 << QStringList{"Song.mp3", "Song_0.mp3"} << QStringList{"Song.mp3|0|Song_1.mp3|0"};
    // The first track may overwrite the old file. The second would overwrite the first track's
    // export, so it is renamed instead.
    QTest::addRow("replace: overwrites the disk, never the run")
            << 1 << QStringList{"Song.mp3"} << QStringList{"Song.mp3|0|Song.mp3|0", "Song.mp3|0|Song_0.mp3|0"};
    QTest::addRow("skip: a file on disk") << 3 << QStringList{"Old.mp3"} << QStringList{"Old.mp3|0|Old.mp3|1"};
    QTest::addRow("skip: a clash in the run is renamed")
            << 3 << QStringList() << QStringList{"New.mp3|0|New.mp3|0", "New.mp3|0|New_0.mp3|0"};
    // New.mp3 clashes within the run and becomes New_0.mp3; that name is on disk, so the skip rule
    // applies to it. The path keeps the new name although the track is skipped.
    QTest::addRow("skip: the new name is on disk")
            << 3 << QStringList{"New_0.mp3"} << QStringList{"New.mp3|0|New.mp3|0", "New.mp3|0|New_0.mp3|1"};
    QTest::addRow("ask: a free name asks nothing") << 0 << QStringList() << QStringList{"A.mp3|0|A.mp3|0"};
    QTest::addRow("ask: replace") << 0 << QStringList{"A.mp3"} << QStringList{"A.mp3|1|A.mp3|0"};
    // Two tracks of one name, both answered "Replace", must not write one file.
    QTest::addRow("ask: replace twice keeps both")
            << 0 << QStringList{"A.mp3"} << QStringList{"A.mp3|1|A.mp3|0", "A.mp3|1|A_0.mp3|0"};
    // Answer 4 is remembered: B.mp3 is replaced without a dialog. The third track still gets
    // A_0.mp3, because replacing does not extend to names of the same run.
    QTest::addRow("ask: replace all") << 0 << QStringList{"A.mp3", "B.mp3"}
                                      << QStringList{"A.mp3|4|A.mp3|0", "B.mp3|0|B.mp3|0", "A.mp3|0|A_0.mp3|0"};
    QTest::addRow("ask: rename") << 0 << QStringList{"A.mp3"} << QStringList{"A.mp3|2|A_0.mp3|0"};
    QTest::addRow("ask: rename all") << 0 << QStringList{"A.mp3", "B.mp3"}
                                     << QStringList{"A.mp3|5|A_0.mp3|0", "B.mp3|0|B_0.mp3|0"};
    // Only "Apply to All" is remembered: the next conflict asks again.
    QTest::addRow("ask: skip once") << 0 << QStringList{"A.mp3"} << QStringList{"A.mp3|3|A.mp3|1", "A.mp3|1|A.mp3|0"};
    // Skipping all covers only conflicts, so B.mp3 is exported in between.
    QTest::addRow("ask: skip all, then a free name")
            << 0 << QStringList{"A.mp3"} << QStringList{"A.mp3|6|A.mp3|1", "B.mp3|0|B.mp3|0", "A.mp3|0|A.mp3|1"};
    QTest::addRow("ask: cancel stops") << 0 << QStringList{"A.mp3"} << QStringList{"A.mp3|7|A.mp3|2"};
    // The empty suffix still gets its dot, hence "README_0.".
    QTest::addRow("a name without suffix") << 2 << QStringList{"README"} << QStringList{"README|0|README_0.|0"};
    // Within the run names are compared without regard to case, and the new name keeps the
    // spelling the track asked for.
    QTest::addRow("letter case within the run")
            << 2 << QStringList() << QStringList{"Song.MP3|0|Song.MP3|0", "song.mp3|0|song_0.mp3|0"};
}

void tst_ExportNameConflicts::decisions()
{
    QFETCH(int, rule);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, steps);
    QTemporaryDir folder;
    for (const QString& name : onDisk)
        touch(folder.filePath(name));
    // A global preference, so each row sets it anew before the resolver exists.
    currentPreferences.copyRule = rule;

    // One resolver serves all steps of a row, since it has to carry an "Apply to All" answer from
    // one track to the next.
    TrackFileNameConflictResolver resolver(nullptr, QStringLiteral("Transfer"),
                                           QStringLiteral("\"%1\" already exists."));
    ReplaceAnswerer answerer;
    TaskList run;
    int asked = 0;
    for (const QString& step : steps) {
        const QStringList part = step.split(QLatin1Char('|'));
        const int answer = part.at(1).toInt();
        if (answer != 0) {
            // Queued first, because resolve() does not return while the dialog is open.
            answerer.answer(answer);
            ++asked;
        }
        NamedTrack track(QFileInfo(part.at(0)).completeBaseName());
        QString path = folder.filePath(part.at(0));
        // The path goes in as the wanted name and comes back as the name to export under.
        const int decision = resolver.resolve(path, &track, run.head);
        // Fails both when a dialog appears that no step expected and when an expected one is
        // missing.
        QCOMPARE(answerer.titles.size(), asked);
        QCOMPARE(path, folder.filePath(part.at(2)));
        QCOMPARE(decision, part.at(3).toInt());
        // A skipped track takes no name. That is why, after "skip once", the second A.mp3 can
        // still replace the file under its own name.
        if (decision == FileNameConflictResolver::ExportTrack)
            run.add(path);
    }
    for (const QString& title : std::as_const(answerer.titles))
        QCOMPARE(title, QStringLiteral("Transfer"));
    // Checks the text around the name, so it holds whichever name the dialog puts between the
    // quotes.
    for (const QString& text : std::as_const(answerer.texts))
        QVERIFY2(text.endsWith(QStringLiteral("\" already exists.")) && text.startsWith(QLatin1Char('"')),
                 qPrintable(text));
    // Files on disk are never touched while the list is built.
    for (const QString& name : onDisk) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }
}

void tst_ExportNameConflicts::uniqueNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("inRun");
    QTest::addColumn<bool>("ignoreDisk");
    QTest::addColumn<QString>("expected");
    QTest::addRow("free") << "a.mp3" << QStringList() << QStringList() << false << "a.mp3";
    QTest::addRow("on disk") << "a.mp3" << QStringList{"a.mp3"} << QStringList() << false << "a_0.mp3";
    QTest::addRow("on disk, disk ignored") << "a.mp3" << QStringList{"a.mp3"} << QStringList() << true << "a.mp3";
    // a.mp3 is on disk, a_0.mp3 in the run and a_1.mp3 on disk again, so a_2.mp3 is the first name
    // free in both.
    QTest::addRow("disk and run") << "a.mp3" << QStringList{"a.mp3", "a_1.mp3"} << QStringList{"a_0.mp3"} << false
                                  << "a_2.mp3";
    // a.mp3 is taken by the run. a_0.mp3 exists on disk, but the disk is ignored, so it is given
    // out.
    QTest::addRow("run only, disk ignored")
            << "a.mp3" << QStringList{"a_0.mp3"} << QStringList{"a.mp3"} << true << "a_0.mp3";
    // The number goes before the last dot only.
    QTest::addRow("two dots") << "a.b.mp3" << QStringList{"a.b.mp3"} << QStringList() << false << "a.b_0.mp3";
    QTest::addRow("no suffix") << "a" << QStringList{"a"} << QStringList() << false << "a_0.";
    QTest::addRow("a dangling link counts as taken")
            << "a.mp3" << QStringList{"@a.mp3"} << QStringList() << false << "a_0.mp3";
}

void tst_ExportNameConflicts::uniqueNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, inRun);
    QFETCH(bool, ignoreDisk);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString& entry : onDisk) {
        // A leading "@" asks for a link to a target that does not exist. QFile::exists() follows
        // links and reports such a name as missing, so this case needs a row of its own.
        if (entry.startsWith(QLatin1Char('@')))
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere")), folder.filePath(entry.mid(1))));
        else
            touch(folder.filePath(entry));
    }
    TaskList run;
    for (const QString& entry : inRun)
        run.add(folder.filePath(entry));
    // The task list stores full paths, so the name is compared and returned as a full path too.
    QCOMPARE(makeUniqueTargetPath(folder.filePath(name), run.head, ignoreDisk), folder.filePath(expected));
}

void tst_ExportNameConflicts::onlyExportTasksTakeNames()
{
    TaskList run;
    // This node has a target path, but its type is a delete, so the path must not count as a taken
    // name.
    run.add(QStringLiteral("/x/a.mp3"), TaskDeleteMedia);
    run.add(QStringLiteral("/x/b.mp3"), TaskCameraPhotoToComputer);
    QVERIFY(!taskListHasTarget(QStringLiteral("/x/a.mp3"), run.head));
    // The comparison ignores case in the folder part as well as in the file name.
    QVERIFY(taskListHasTarget(QStringLiteral("/X/B.MP3"), run.head));
    // Nodes keep the order in which they were added, so the head is the delete task; its path
    // reads as empty although it is set.
    QCOMPARE(taskTargetPath(run.head), QString());
    QCOMPARE(taskTargetPath(run.head->next), QStringLiteral("/x/b.mp3"));
    // Null is allowed as a node and as a list, and means no path and no taken names.
    QCOMPARE(taskTargetPath(nullptr), QString());
    QVERIFY(!taskListHasTarget(QStringLiteral("/x/b.mp3"), nullptr));
}

// "refused" is the expected return value, "ended" whether the process is gone afterwards, and
// "boxes" how many questions were shown.
void tst_ExportNameConflicts::closingITunes_data()
{
    QTest::addColumn<QString>("processName");
    QTest::addColumn<bool>("ignoresTerm");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("boxes");
    QTest::addRow("not running") << QString() << false << 0 << false << true << 0;
    QTest::addRow("quits when asked") << "iTunes.exe" << false << int(QDialogButtonBox::Ok) << false << true << 1;
    QTest::addRow("user keeps it") << "iTunes.exe" << false << int(QDialogButtonBox::Cancel) << true << false << 1;
    QTest::addRow("box closed") << "iTunes.exe" << false << int(QDialogButtonBox::NoButton) << true << false << 1;
    QTest::addRow("ignores the request and is killed")
            << "iTunes.exe" << true << int(QDialogButtonBox::Ok) << false << true << 1;
    // The name is compared with its case: no question, no refusal, and the program keeps running.
    QTest::addRow("another letter case is another program") << "itunes.exe" << false << 0 << false << false << 0;
}

void tst_ExportNameConflicts::closingITunes()
{
    QFETCH(QString, processName);
    QFETCH(bool, ignoresTerm);
    QFETCH(int, answer);
    QFETCH(bool, refused);
    QFETCH(bool, ended);
    QFETCH(int, boxes);
    // Another program of that name would be the one asked about.
    QVERIFY(processesNamed(QStringLiteral("iTunes.exe")).isEmpty());
    QTemporaryDir bin;
    // Declared after the folder, so it is destroyed first and a program still running is killed
    // before its file is removed.
    QProcess process;
    if (!processName.isEmpty()) {
        // A program whose process is named like iTunes.
        const QString program = bin.filePath(processName);
        // Linux names a process after its executable file, so a copy under the wanted name is
        // enough. QFile::copy keeps the permissions, so the copy can be run.
        QVERIFY(QFile::copy(ignoresTerm ? QStringLiteral("/bin/bash") : QStringLiteral("/bin/sleep"), program));
        // An empty trap makes bash ignore SIGTERM, and the loop keeps the shell itself alive. The
        // other program is a plain sleep of 60 seconds, which SIGTERM ends.
        process.start(program, ignoresTerm ? QStringList{QStringLiteral("-c"),
                                                         QStringLiteral("trap '' TERM; while :; do sleep 0.05; done")}
                                           : QStringList{QStringLiteral("60")});
        QVERIFY(process.waitForStarted());
        // The program ignores the request only once its trap is set.
        if (ignoresTerm)
            QTRY_VERIFY_WITH_TIMEOUT(ignoresTermination(process.processId()), 5000);
    }
    MessageBoxAnswerer boxesAnswered;
    // NoButton has the value 0, the same as "no answer needed", so the expected number of boxes
    // has to tell a closed box from no box at all.
    if (answer == int(QDialogButtonBox::NoButton) && boxes > 0)
        boxesAnswered.answer(QDialogButtonBox::NoButton, [] { QApplication::activeModalWidget()->close(); });
    else if (answer != 0)
        boxesAnswered.answer(QDialogButtonBox::StandardButton(answer));

    // True means that the user kept iTunes open; a program that was not running gives false as
    // well as one that was closed.
    QCOMPARE(DeviceModel::instance()->closeRunningITunes(), refused);
    QCOMPARE(boxesAnswered.titles.size(), boxes);
    if (boxes > 0) {
        QCOMPARE(boxesAnswered.titles.first(), QStringLiteral("Transferring"));
        QCOMPARE(boxesAnswered.texts.first(),
                 QStringLiteral("iTunes is running. We need to close it for importing the file(s) to iTunes."));
    }
    if (!processName.isEmpty()) {
        // A program that should end gets up to five seconds. One that should survive is watched
        // for 200 ms, and the timeout is then the expected result.
        QCOMPARE(process.waitForFinished(ended ? 5000 : 200), ended);
        if (!ended) {
            // A survivor would still be found by name in the next row, so it is killed and waited
            // for here.
            process.kill();
            process.waitForFinished();
        }
    }
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateUserFolders();
    // The dialogs are widgets, which need a QApplication before the first one is created.
    QApplication app(argc, argv);
    tst_ExportNameConflicts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ExportNameConflicts.moc"
