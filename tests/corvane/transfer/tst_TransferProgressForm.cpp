// The "Task Process" runner over simulated devices served by the device library and
// followed by the real device model: files in and out, a failing item, pause, cancel,
// closing, a device pulled out mid-run, a full device, deletes through the device
// nodes' hook, and what the window shows for each.

#include "DeviceTestEnvironment.h"
#include "MessageBoxAnswerer.h"
#include "ReviewShots.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"
#include "TaskWindowProbe.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/online/DRVersionChecker.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "device/utils/SharedUtils.h"
#include "transfer/ComputerToDeviceList.h"
#include "transfer/SingleSelectListDlg.h"
#include "transfer/TaskProgressRecord.h"
#include "transfer/TransferProgressForm.h"

#include <OvDialogContainer.h>
#include <OvResourceMgr.h>

#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

using Runner = OvDialogContainer<TransferProgressForm>;
using namespace TaskWindowProbe;

// The files a device folder holds in its media and photo folders; half-written copies
// would show up as hidden files.
struct FolderCount
{
    int media = 0;
    int photos = 0;
    int partial = 0;
};

// Counts both sub folders with their sub folders. A missing folder simply yields zero files, so
// the tests compare counts taken before and after a run instead of absolute numbers.
FolderCount countFolder(const QString& folder)
{
    FolderCount count;
    for (const char* sub : {"Media", "Photos"}) {
        // Without the Hidden flag, names starting with a dot would be left out on Unix and the
        // partial count could never rise.
        QDirIterator it(folder + QLatin1Char('/') + QLatin1String(sub), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            // The dot is tested first, so a hidden file counts as partial and never as media or
            // photo. Catalogue.json is left out because it is not a transferred file.
            if (name.startsWith(QLatin1Char('.')))
                ++count.partial;
            else if (name != QLatin1String("Catalogue.json"))
                (qstrcmp(sub, "Media") == 0 ? count.media : count.photos)++;
        }
    }
    return count;
}

// The size is also the seed, so the same size gives the same bytes on each run. Only whole 32-bit
// words are filled: 4096 bytes make 1024 words, and with a size not divisible by four the last
// bytes stay zero. A size of 0 writes an empty file and still succeeds.
bool writeRandomFile(const QString& path, int bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data(bytes, '\0');
    QRandomGenerator(uint(bytes)).fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return file.write(data) == bytes;
}

} // namespace

// One set of simulated devices is plugged in for the whole class and keeps what earlier tests
// copied or deleted. Tests therefore measure differences, and each one has to end its own run and
// give back its list before the next begins.
class tst_TransferProgressForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void filesIntoADevice();
    void filesOutOfADevice();
    void failingItemIsReportedOnce_data();
    void failingItemIsReportedOnce();
    void pauseHoldsTheRunUntilResumed();
    void cancelStopsWithoutLeavingPartialFiles_data();
    void cancelStopsWithoutLeavingPartialFiles();
    void closingAsksAndWaitsForTheStop();
    void fullDeviceGivesTheReason();
    void closesItselfWhenThePreferenceSaysSo_data();
    void closesItselfWhenThePreferenceSaysSo();
    void deletesRunThroughTheDeviceNodesHook();
    void resultIconFollowsTheCounts_data();
    void resultIconFollowsTheCounts();
    void picturesAndRepeatedFailures();
    void iTunesRunShowsItsAnimation();
    void targetChoiceBetweenTwoDevices();
    // Qt Test runs the slots in the order they are declared. This one stays last because it leaves
    // slow1 unplugged, and the pause and target choice tests need that device.
    void deviceUnpluggedMidRun();

private:
    bool create(const QString& name, const QString& preset, const QStringList& settings, bool populate);
    AppleDevice* device(const QString& name) const;
    IIPod* iPod(const QString& name) const;
    QString folderOf(const QString& name) const { return m_root + QLatin1Char('/') + name; }
    QList<AbstractTrack*> musicTracks(const QString& name) const;
    // Builds the import of files into the named devices on a shown runner.
    void startImport(Runner& runner, const QStringList& devices, const QStringList& files);

    StubHttpServer m_server;
    DeviceModel* m_model = nullptr;
    QString m_root;
    QTemporaryDir m_media;
    QTemporaryDir m_out;
    // A member and not a local of startImport(), because the form is given its address and the run
    // goes on after that helper has returned.
    QList<IIPod*> m_targets;
    QStringList m_created;
    QString m_song, m_picture, m_text, m_chunkA, m_chunkB, m_big;
};

// Builds one device and plugs it in as the last step, so that it appears with its tracks and
// settings in place. Stops at the first tool call that does not return 0.
bool tst_TransferProgressForm::create(const QString& name, const QString& preset, const QStringList& settings,
                                      bool populate)
{
    if (SimFixture::tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0)
        return false;
    // Noted as soon as the device exists, so cleanupTestCase() also unplugs one whose later steps
    // failed.
    m_created << name;
    if (populate && SimFixture::tool({QStringLiteral("populate"), name, QStringLiteral("--tracks"), "2"}) != 0)
        return false;
    if (!settings.isEmpty() && SimFixture::tool(QStringList{QStringLiteral("set"), name} + settings) != 0)
        return false;
    return SimFixture::tool({QStringLiteral("plug"), name}) == 0;
}

// Looks the node up afresh by name at each call instead of keeping pointers, since nodes go away
// when a device is unplugged. Gives null when no such device is connected, which the unplug test
// waits for.
AppleDevice* tst_TransferProgressForm::device(const QString& name) const
{
    for (AppleDevice* node : m_model->appleDevices()) {
        if (node->name() == name)
            return node;
    }
    return nullptr;
}

IIPod* tst_TransferProgressForm::iPod(const QString& name) const
{
    AppleDevice* node = device(name);
    return node ? node->iPod() : nullptr;
}

// An absent device or a missing playlist both end in an empty list, so callers check the size
// before they index into it.
QList<AbstractTrack*> tst_TransferProgressForm::musicTracks(const QString& name) const
{
    AppleDevice* node = device(name);
    AbstractPlaylist* music = node ? node->playlistsOfType(4).value(0) : nullptr;
    return music ? music->tracks(true) : QList<AbstractTrack*>();
}

// The targets and files are set before startConversion(), which builds the task list from them.
// Callers read builtList() right after this returns, while the copying itself goes on and needs
// the event loop. m_targets is refilled, so a former run must have ended.
void tst_TransferProgressForm::startImport(Runner& runner, const QStringList& devices, const QStringList& files)
{
    m_targets.clear();
    for (const QString& name : devices)
        m_targets << iPod(name);
    runner.m_pContent->setImportTarget(&m_targets, QStringLiteral("Imported"), 0);
    runner.m_pContent->setJustTransferFiles(files);
    runner.show();
    runner.m_pContent->startConversion();
}

void tst_TransferProgressForm::initTestCase()
{
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl()));
    DRVersionChecker::setRequestTimeout(500);
    // The answer for the version request comes from the local server, and the request timeout is
    // short, so a version check cannot hold up the start for long.
    m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
    currentPreferences.cacheDirectory.clear();
    ProductType = 3;
    m_root = qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT");
    ReviewShots::applySkin();

    // Test media, generated here.
    m_song = m_media.filePath(QStringLiteral("song.mp3"));
    m_picture = m_media.filePath(QStringLiteral("picture.jpg"));
    m_text = m_media.filePath(QStringLiteral("notes.txt"));
    m_chunkA = m_media.filePath(QStringLiteral("chunk-a.mp3"));
    m_chunkB = m_media.filePath(QStringLiteral("chunk-b.mp3"));
    m_big = m_media.filePath(QStringLiteral("big.mp3"));
    QVERIFY(TestMedia::sine(m_song));
    QVERIFY(TestMedia::picture(m_picture));
    QVERIFY(writeRandomFile(m_text, 4096));
    // About 320 KB each at 128 kbit/s, and about 600 KB.
    QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=20", "-b:a", "128k", m_chunkA}));
    QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=660:duration=20", "-b:a", "128k", m_chunkB}));
    QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=880:duration=38", "-b:a", "128k", m_big}));

    // alpha: quick, with tracks; slow1 and slow2: take about a second per chunk file;
    // crawl: with tracks, slow enough to be stopped halfway through one; tiny: nearly full.
    QVERIFY(create(QStringLiteral("alpha"), QStringLiteral("iphone"), {}, true));
    // At 256 KB per second a 320 KB chunk takes about 1.25 seconds, which leaves time to press
    // Cancel or pull the device out while a file is under way.
    QVERIFY(create(QStringLiteral("slow1"), QStringLiteral("touch"), {"TransferKBps=256"}, false));
    QVERIFY(create(QStringLiteral("slow2"), QStringLiteral("touch"), {"TransferKBps=256"}, false));
    QVERIFY(create(QStringLiteral("crawl"), QStringLiteral("touch"), {"TransferKBps=12"}, true));
    // The 600 KB file cannot fit into a capacity of 300 KB, which fullDeviceGivesTheReason()
    // relies on.
    QVERIFY(create(QStringLiteral("tiny"), QStringLiteral("iphone"), {"CapacityKB=300"}, false));
    QVERIFY(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install")}) == 0);

    // As the application's start does before it makes the device model.
    TransferProgressForm::installHooks();
    m_model = DeviceModel::instance();
    QVERIFY(m_model->initDeviceEngine());
    // Five devices for the five create() calls above. They arrive through the event loop, which
    // the waiting macro keeps running; a plain comparison here would look too early.
    QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 5, 60000);
    // Waits for the checks started by the arriving devices, so that none is still running when the
    // first test begins.
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
}

void tst_TransferProgressForm::cleanupTestCase()
{
    // Devices are unplugged while the model still exists, and the model is destroyed last. Results
    // of the tool are ignored because slow1 has usually been unplugged already.
    for (const QString& name : std::as_const(m_created))
        SimFixture::tool({QStringLiteral("unplug"), name});
    DeviceNodeHooks::restoreDefaults();
    DeviceModel::destroyInstance();
}

// With this preference at 0 the window stays open after a run until OK is clicked, which most
// tests need to read the result. It is reset before each data row because
// closesItselfWhenThePreferenceSaysSo() turns it on.
void tst_TransferProgressForm::init() { currentPreferences.promptInfo[0] = 0; }

// A window left open by one test would block input and be found by the next one's search for the
// active modal widget.
void tst_TransferProgressForm::cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

void tst_TransferProgressForm::filesIntoADevice()
{
    const FolderCount before = countFolder(folderOf(QStringLiteral("alpha")));
    const int tracksBefore = int(device(QStringLiteral("alpha"))->playlists().value(0)->tracks(true).size());

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    // The spy is connected before the model's slot and stores just the pointer. The model frees
    // the list during the signal, so later checks may compare that pointer with null but must not
    // read through it.
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    startImport(runner, {QStringLiteral("alpha")}, {m_song, m_picture, m_text});
    QCOMPARE(form->taskType(), int(TaskFileToDevice));
    QVERIFY(form->builtList());
    // The count is files times devices, here 3 times 1; the unplug test gets 4 from two files on
    // two devices.
    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: 3"));
    QCOMPARE(child<QLabel>(form, "lbl4GIF")->movie()->fileName().section('/', -1), QStringLiteral("ToDev_task.gif"));

    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 3"));
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: 0"));
    QCOMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Completed!"));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/compeleted.png);}")));
    QCOMPARE(details(form).trimmed(), QStringLiteral("Transfer Completed \nSucceeded: 3\nFailed: 0"));

    // The device holds what the window reports: the song and the text as media files,
    // the picture in the album, nothing half-written; its database lists them.
    const FolderCount after = countFolder(folderOf(QStringLiteral("alpha")));
    // The text file counts as media too, so two of the three files land here and the picture
    // raises the photo count by one.
    QCOMPARE(after.media, before.media + 2);
    QCOMPARE(after.photos, before.photos + 1);
    QCOMPARE(after.partial, 0);
    // The node is read again from the device before its tracks are counted, so the check sees what
    // was stored and not what the node knew before the run.
    device(QStringLiteral("alpha"))->reload();
    QCOMPARE(device(QStringLiteral("alpha"))->playlists().value(0)->tracks(true).size(), tracksBefore + 2);

    // OK hands the list over once, to the device model, which frees it.
    child<QPushButton>(form, "btnOk")->click();
    QCOMPARE(handedOver.size(), 1);
    QVERIFY(handedOver.first().first().value<tasklist_st*>());
    // After the hand-over the form no longer holds the list, so a second close cannot send it
    // again.
    QVERIFY(!form->builtList());
    QVERIFY(!runner.isVisible());
}

void tst_TransferProgressForm::filesOutOfADevice()
{
    const QList<AbstractTrack*> tracks = musicTracks(QStringLiteral("alpha"));
    QVERIFY(tracks.size() >= 2);
    // createExportTask() takes the address of the head: the first call fills in the null pointer
    // and later calls add to the same list, in the order of the tracks.
    tasklist_st* head = nullptr;
    QStringList targets;
    for (AbstractTrack* track : tracks) {
        targets << m_out.filePath(QStringLiteral("out") + track->exportFileName());
        QVERIFY(track->createExportTask(&head, targets.last(), false));
    }

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    runner.show();
    // false asks for an export to files. With true the same call becomes an iTunes run and marks
    // its items, as iTunesRunShowsItsAnimation() checks.
    form->startTask(head, false);
    QCOMPARE(child<QLabel>(form, "lbl4GIF")->movie()->fileName().section('/', -1), QStringLiteral("ToPC_task.gif"));
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: %1").arg(tracks.size()));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/compeleted.png);}")));
    for (int i = 0; i < tracks.size(); ++i) {
        // The targets were collected in track order, so the same index gives a file and the track
        // it came from. Equal sizes show that no copy was cut short.
        QCOMPARE(QFileInfo(targets[i]).size(), tracks[i]->fileSize());
        QCOMPARE(head->item->toITunes, 0);
    }
    ReviewShots::shoot(&runner, QStringLiteral("runner-files-out"));
    child<QPushButton>(form, "btnOk")->click();
    // A caller's list stays the caller's.
    QCOMPARE(taskItemStatus(head->item), int(ItemDone));
    // startTask() was given a list made here, so the form does not send it on at OK and this test
    // frees it, after the last look at its items.
    freeTaskList(head);
}

void tst_TransferProgressForm::failingItemIsReportedOnce_data()
{
    QTest::addColumn<bool>("import");
    QTest::addRow("export with an unwritable target") << false;
    QTest::addRow("import of a file that has gone") << true;
}

// Both rows put the bad item between two good ones. Two successes then show that the run went on
// past the failure, and not just that it got that far.
void tst_TransferProgressForm::failingItemIsReportedOnce()
{
    QFETCH(bool, import);
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    tasklist_st* exported = nullptr;
    QString failingName;
    const FolderCount before = countFolder(folderOf(QStringLiteral("alpha")));
    if (import) {
        // A file that went away after the import scan had seen it.
        const QString gone = m_media.filePath(QStringLiteral("gone.mp3"));
        QVERIFY(!QFileInfo::exists(gone));
        connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
        m_targets = {iPod(QStringLiteral("alpha"))};
        form->setImportTarget(&m_targets, QString(), 0);
        runner.show();
        // Builds the list straight from the paths instead of going through startConversion(), so
        // the missing file becomes an item of the run and is found missing only when it is copied.
        form->buildComputerToDeviceList({m_song, gone, m_text}, &m_targets, 0);
        failingName = gone;
    } else {
        const QList<AbstractTrack*> tracks = musicTracks(QStringLiteral("alpha"));
        QVERIFY(tracks.size() >= 2);
        // A target below a plain file cannot be written.
        const QString blocker = m_out.filePath(QStringLiteral("blocker"));
        QVERIFY(writeRandomFile(blocker, 16));
        QVERIFY(tracks[0]->createExportTask(&exported, m_out.filePath("mixed-1.mp3"), false));
        // The parent of this target is a regular file, so no folder can be made there and the
        // write fails on any platform.
        QVERIFY(tracks[1]->createExportTask(&exported, blocker + QStringLiteral("/inside.mp3"), false));
        QVERIFY(tracks[0]->createExportTask(&exported, m_out.filePath("mixed-3.mp3"), false));
        // An export reports the track's name, an import the path of the source file.
        failingName = tracks[1]->name();
        runner.show();
        form->startTask(exported, false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);

    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: 3"));
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 2"));
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: 1"));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/warning.png);}")));
    const QString shown = details(form);
    // Progress arrives many times while the failed item stays in the list, so the form has to
    // remember which failures it has already written.
    QCOMPARE(shown.count(QStringLiteral("Transfer failed:")), 1);
    QVERIFY2(shown.contains(QStringLiteral("Transfer failed:") + failingName), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Transfer Completed \nSucceeded: 2\nFailed: 1")));
    if (import) {
        QCOMPARE(countFolder(folderOf(QStringLiteral("alpha"))).media, before.media + 2);
    } else {
        QVERIFY(QFileInfo::exists(m_out.filePath("mixed-1.mp3")));
        QVERIFY(QFileInfo::exists(m_out.filePath("mixed-3.mp3")));
    }
    child<QPushButton>(form, "btnOk")->click();
    // After an import this pointer is still null, because that list belonged to the form and went
    // to the model with the OK click.
    freeTaskList(exported);
}

void tst_TransferProgressForm::pauseHoldsTheRunUntilResumed()
{
    const FolderCount before = countFolder(folderOf(QStringLiteral("slow1")));
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    runner.ensurePolished();
    form->startProgressImage();
    startImport(runner, {QStringLiteral("slow1")}, {m_chunkA, m_chunkB});
    auto* bar = child<QProgressBar>(form, "progressBar");
    // A value of 3 or more shows that the engine is copying, so the pause that follows falls
    // inside a file and not into the preparation.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->isHidden() && bar->value() >= 3, 20000);
    QVERIFY(labelText(form, "lblScanInfo").startsWith(QStringLiteral("Analyzing file info:")));
    ReviewShots::shoot(&runner, QStringLiteral("runner-mid-run"));

    // Cancel pauses the run while it asks; No lets it go on.
    MessageBoxAnswerer answers;
    // The two start values differ, so the final comparison fails if the box never appears and the
    // reads never happen.
    double heldAt = -1, heldLater = -2;
    // These reads take place while the question is still open and the run should be paused; No is
    // the answer that resumes it.
    answers.answer(QDialogButtonBox::No, [&]() {
        // The engine holds still at its next step: on a slow machine that step may take
        // a while, so it is held once two reads 400 ms apart agree, and stays held.
        QDeadlineTimer limit(60000);
        // This is the item's percentage and hides the folder count of the same name outside the
        // lambda. Reads of 12, 18 and 18 would end the loop at the third, since one running step
        // may still finish after the pause.
        double before = taskItemProgress(form->builtList()->item);
        for (;;) {
            QTest::qWait(400);
            heldAt = taskItemProgress(form->builtList()->item);
            if (heldAt == before || limit.hasExpired())
                break;
            before = heldAt;
        }
        QTest::qWait(400);
        // A third read after another 400 ms tells a real hold from two reads that happened to
        // agree.
        heldLater = taskItemProgress(form->builtList()->item);
    });
    // click() returns only when the question has been answered, so the texts, titles and held
    // values can be checked right away.
    child<QPushButton>(form, "btnCancel")->click();
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Are you sure to cancel transferring?")});
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Transfer")});
    // Being strictly between 0 and 100 proves that the hold came in the middle of the first file.
    // At 0 or 100 the values would agree without any pause.
    QVERIFY(heldAt > 0 && heldAt < 100);
    QCOMPARE(heldLater, heldAt);

    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 2"));
    // Both chunks arrive in full after No, so the pause lost nothing and did not repeat a file.
    QCOMPARE(countFolder(folderOf(QStringLiteral("slow1"))).media, before.media + 2);
    child<QPushButton>(form, "btnOk")->click();
}

// The three rows differ in what must be found afterwards: the old 2048 bytes, no file at all, or a
// file that is still there with zero bytes. The last one catches a clean-up that takes an empty
// file for a leftover.
void tst_TransferProgressForm::cancelStopsWithoutLeavingPartialFiles_data()
{
    QTest::addColumn<int>("before"); // bytes of the file at the target before; -1: none
    QTest::addRow("over a file that exists") << 2048;
    QTest::addRow("to a new name") << -1;
    QTest::addRow("into an empty file") << 0;
}

void tst_TransferProgressForm::cancelStopsWithoutLeavingPartialFiles()
{
    // An export stopped halfway: what stood at the target stays as it was, no
    // half-written copy is left, and the next item never starts.
    QFETCH(int, before);
    const QList<AbstractTrack*> tracks = musicTracks(QStringLiteral("crawl"));
    QVERIFY(tracks.size() >= 2);
    // The row's name is part of the file name because all rows share one output folder, and a file
    // from one row would upset the next.
    const QString target = m_out.filePath(QStringLiteral("cancelled-%1.mp3").arg(QTest::currentDataTag()));
    if (before >= 0)
        QVERIFY(writeRandomFile(target, before));
    QFile targetFile(target);
    QByteArray kept;
    if (before >= 0) {
        // The content is read and the file closed before the run, so the test holds no handle on
        // the target while the engine works on it.
        QVERIFY(targetFile.open(QIODevice::ReadOnly));
        kept = targetFile.readAll();
        targetFile.close();
    }
    const QString second = m_out.filePath(QStringLiteral("never.mp3"));
    tasklist_st* head = nullptr;
    QVERIFY(tracks[0]->createExportTask(&head, target, false));
    QVERIFY(tracks[1]->createExportTask(&head, second, false));

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    runner.show();
    form->startTask(head, false);
    // Waits until copying is clearly under way. At 12 KB per second the device is slow enough for
    // the cancel to fall inside the first track.
    QTRY_VERIFY_WITH_TIMEOUT(taskItemProgress(head->item) > 5, 20000);
    MessageBoxAnswerer answers;
    answers.answer(QDialogButtonBox::Yes);
    // The click returns after the question was answered and the engine has stopped, which is why
    // hasEnded() is checked below without waiting.
    child<QPushButton>(form, "btnCancel")->click();

    QCOMPARE(answers.texts, QStringList{QStringLiteral("Are you sure to cancel transferring?")});
    // The buttons follow the stopped engine: OK is the way on.
    QVERIFY(hasEnded(form));
    QCOMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Task canceled."));
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 0"));
    // Both files were not copied: the result counts them, and names the cancel once.
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: 2"));
    QCOMPARE(details(form).count(QStringLiteral("Canceled by the user: 2 file(s) not transferred.")), 1);
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/wrong.png);}")));
    // With -1 the target must still be absent; with 0 and 2048 it must still exist, and its bytes
    // are compared next.
    QCOMPARE(QFileInfo::exists(target), before >= 0);
    if (before >= 0) {
        QVERIFY(targetFile.open(QIODevice::ReadOnly));
        QCOMPARE(targetFile.readAll(), kept);
    }
    QVERIFY(!QFileInfo::exists(second));
    // No half-written copy beside it either.
    QCOMPARE(QDir(m_out.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).size(), 0);
    // The second item keeps its first state, which shows that it was never started, although the
    // window counts it among the 2 failed.
    QCOMPARE(taskItemStatus(head->next->item), int(ItemPending));
    child<QPushButton>(form, "btnOk")->click();
    freeTaskList(head);
}

void tst_TransferProgressForm::closingAsksAndWaitsForTheStop()
{
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    startImport(runner, {QStringLiteral("slow2")}, {m_chunkA, m_chunkB});
    // Once a file has arrived, stopping writes the device's databases, which the window
    // waits for.
    const tasklist_st* list = form->builtList();
    QTRY_VERIFY_WITH_TIMEOUT(taskItemStatus(list->item) == ItemDone && taskItemProgress(list->next->item) > 5, 20000);

    // The frame's close asks; Cancel keeps the window and the run.
    MessageBoxAnswerer answers;
    answers.answer(QDialogButtonBox::Cancel);
    // close() returns false when the window refuses to close, here because the question was
    // answered with Cancel.
    QVERIFY(!runner.close());
    QVERIFY(runner.isVisible());
    QCOMPARE(answers.texts.value(0), QStringLiteral("Are you sure to cancel this task?"));
    QVERIFY(!hasEnded(form));

    // Escape asks the same; Ok stops the run, and the frame's close while the window
    // waits for the stop is refused with a notice.
    bool closedWhileStopping = true;
    // The inner timer is armed while the question is open and fires 50 ms later, when Ok has been
    // given and the window waits for the engine. It first prepares the answer to the notice, then
    // tries the close that brings the notice up.
    answers.answer(QDialogButtonBox::Ok, [&]() {
        QTimer::singleShot(50, &runner, [&]() {
            answers.answer(QDialogButtonBox::Ok);
            closedWhileStopping = runner.close();
        });
    });
    // The key press returns only when the stop is complete and the window has ended, so the checks
    // below need no waiting. The texts are in order of appearance: 0 from the first close, 1 from
    // Escape, 2 from the refused close.
    QTest::keyClick(&runner, Qt::Key_Escape);
    QVERIFY(!closedWhileStopping);
    QCOMPARE(answers.texts.value(1), QStringLiteral("Are you sure to cancel this task?"));
    QCOMPARE(answers.texts.value(2), QStringLiteral("Stopping task ..."));
    QVERIFY(!runner.isVisible());
    // The window ended: its own list was handed over exactly once.
    QCOMPARE(handedOver.size(), 1);
    QVERIFY(handedOver.first().first().value<tasklist_st*>());
}

void tst_TransferProgressForm::fullDeviceGivesTheReason()
{
    const FolderCount before = countFolder(folderOf(QStringLiteral("tiny")));
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    startImport(runner, {QStringLiteral("tiny")}, {m_big});
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);

    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 0"));
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: 1"));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/wrong.png);}")));
    const QString shown = details(form);
    QVERIFY2(shown.contains(QStringLiteral("Transfer failed:") + m_big), qPrintable(shown));
    // indexOf() gives -1 for a missing text. Requiring more than 0 also demands that something,
    // the failure line, stands before the summary, and the next check wants the reason after it.
    const int completed = shown.indexOf(QStringLiteral("Transfer Completed \nSucceeded: 0\nFailed: 1"));
    QVERIFY(completed > 0);
    QVERIFY(shown.indexOf(QStringLiteral("Reason for failure: there is no enough space on your device.")) > completed);
    const FolderCount after = countFolder(folderOf(QStringLiteral("tiny")));
    // Nothing of the file remains on the device, neither as media nor as a hidden partial copy.
    QCOMPARE(after.media, before.media);
    QCOMPARE(after.partial, 0);
    child<QToolButton>(form, "infoButton")->click();
    ReviewShots::shoot(&runner, QStringLiteral("runner-full-device"));
    child<QPushButton>(form, "btnOk")->click();
}

void tst_TransferProgressForm::closesItselfWhenThePreferenceSaysSo_data()
{
    QTest::addColumn<bool>("wholeTaskFails");
    QTest::addRow("after completion") << false;
    QTest::addRow("after the failure message") << true;
}

void tst_TransferProgressForm::closesItselfWhenThePreferenceSaysSo()
{
    QFETCH(bool, wholeTaskFails);
    // Switches the preference on for this row; init() switches it off again before the next test.
    currentPreferences.promptInfo[0] = 1;
    tasklist_st* head = nullptr;
    if (wholeTaskFails) {
        // A device the library does not know: the task fails as a whole.
        const QList<IIPod*> unknown{reinterpret_cast<IIPod*>(quintptr(0x5000))};
        head = buildComputerToDeviceTaskList({m_song}, &unknown, 0, QString(), false);
    } else {
        QVERIFY(musicTracks(QStringLiteral("alpha"))
                        .value(0)
                        ->createExportTask(&head, m_out.filePath("self.mp3"), false));
    }
    // An answer is prepared only for the failing row. The successful row expects no box at all,
    // which the empty list of texts confirms.
    MessageBoxAnswerer answers;
    if (wholeTaskFails)
        answers.answer(QDialogButtonBox::Ok);
    // runTaskList() blocks until its window is gone, and nobody clicks OK here. If the window
    // fails to close itself, the guard hides it after 20 seconds so that the test fails instead of
    // hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    guard.start(20000);
    TransferProgressForm::runTaskList(head, false, nullptr);
    // A guard that is still active has not fired, so the window closed by its own doing.
    QVERIFY(guard.isActive());
    QCOMPARE(answers.texts,
             wholeTaskFails ? QStringList{QStringLiteral("Unknown error occured:<br>please reconnect your device and "
                                                         "make sure the validity of your files.")}
                            : QStringList());
    // A failure of the whole task leaves its item pending, not failed, because the engine never
    // got as far as that item.
    QCOMPARE(taskItemStatus(head->item), wholeTaskFails ? int(ItemPending) : int(ItemDone));
    freeTaskList(head);
}

void tst_TransferProgressForm::deletesRunThroughTheDeviceNodesHook()
{
    // The runner was installed at start, as the application installs it. The window
    // stays until OK (the preference is off), so it is looked at before it goes.
    AppleDevice* node = device(QStringLiteral("alpha"));
    AbstractPlaylist* music = node->playlistsOfType(4).value(0);
    AbstractTrack* track = music->tracks(true).value(0);
    QVERIFY(track);
    // The path is taken before the delete, as the track should not be used once it has been
    // removed.
    const QString gone = track->filePath();
    QVERIFY(QFileInfo::exists(gone));

    // Looked at when its run has ended, which a quick delete may reach before the
    // first look.
    QString title, shown;
    int type = -1;
    // deleteTracks() opens its own window and does not return until that is closed, so there is no
    // form to hold on to here. The timer runs inside that window's loop and finds the form through
    // the active modal widget.
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* form = modal ? modal->findChild<TransferProgressForm*>() : nullptr;
        // Other ticks come before the window exists or while it is still working; they do nothing
        // and the next one looks again.
        if (!form || !hasEnded(form))
            return;
        title = modal->windowTitle();
        type = form->taskType();
        shown = details(form);
        // The texts are copied first, because this click ends the window and lets deleteTracks()
        // return.
        child<QPushButton>(form, "btnOk")->click();
    });
    watch.start();
    QVERIFY(music->deleteTracks({track}, nullptr));
    watch.stop();
    QCOMPARE(title, QStringLiteral("Task Process"));
    QCOMPARE(type, int(TaskDeleteMedia));
    QCOMPARE(shown.trimmed(), QStringLiteral("Delete Completed \nSucceeded: 1\nFailed: 0"));
    QVERIFY(!QFileInfo::exists(gone));
    // Takes the runner out of the hook again. A later test that deletes through the nodes would
    // have to call installHooks() first.
    DeviceNodeHooks::restoreDefaults();
}

// Failed is the total minus the done ones: 4 and 3 give 1 failed and the warning picture. Nothing
// done gives the wrong picture, and that includes the empty list, where 0 of 0 must not pass for
// complete.
void tst_TransferProgressForm::resultIconFollowsTheCounts_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("done");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("line");

    QTest::addRow("3 of 4 done") << 4 << 3 << "warning.png"
                                 << "Transfer Completed \nSucceeded: 3\nFailed: 1";
    QTest::addRow("none done") << 3 << 0 << "wrong.png"
                               << "Transfer Completed \nSucceeded: 0\nFailed: 3";
    QTest::addRow("all done") << 2 << 2 << "compeleted.png"
                              << "Transfer Completed \nSucceeded: 2\nFailed: 0";
    QTest::addRow("empty list") << 0 << 0 << "wrong.png"
                                << "Transfer Completed \nSucceeded: 0\nFailed: 0";
}

void tst_TransferProgressForm::resultIconFollowsTheCounts()
{
    QFETCH(int, total);
    QFETCH(int, done);
    QFETCH(QString, picture);
    QFETCH(QString, line);

    TransferProgressForm form(nullptr);
    // calloc() sets the fields not filled in below to zero, so the record carries just the counts
    // and the percentage. No engine takes part in this test.
    auto* record = static_cast<percent_st*>(std::calloc(1, sizeof(percent_st)));
    record->nodeCount = total;
    record->doneCount = done;
    // Set to 50 so that the last check means something: ending the run must bring the bar to 100
    // whatever the last record said.
    record->overallPercent = 50;
    form.setProgress(record);
    form.setProgressSucess(0);
    QCOMPARE(resultPicture(&form), QStringLiteral("QLabel#lbl4GIF{border-image: url(%1/%2);}")
                                           .arg(OvResourceMgr::instance()->productResourceRoot(), picture));
    QVERIFY(QFileInfo::exists(OvResourceMgr::instance()->productResourceRoot() + QLatin1Char('/') + picture));
    QCOMPARE(details(&form).trimmed(), line);
    QCOMPARE(labelText(&form, "lblScanInfo"), QStringLiteral("Completed!"));
    QCOMPARE(child<QProgressBar>(&form, "progressBar")->value(), 100);
}

void tst_TransferProgressForm::picturesAndRepeatedFailures()
{
    // Pictures to a device: while the engine reports no percentage, the ended items stand in.
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    startImport(runner, {QStringLiteral("alpha")}, {m_picture});
    QCOMPARE(form->taskType(), int(TaskPictureToDeviceAlbum));
    // The real run is over before the made-up records are fed in, so no progress of the engine can
    // mix with them.
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);

    tasklist_st* head = nullptr;
    // tail is the address of the pointer that the next node goes into: first head, then each
    // node's next. The list so keeps the order of the statuses without a special case for the
    // first node.
    tasklist_st** tail = &head;
    // Status 3 is done, 6 failed and 0 pending. Two of the four items have ended, so the bar must
    // show 2 / 4 = 50 while the given percentage is 0.0.
    for (int status : {3, 6, 0, 0}) {
        tasklist_st* node = appendTaskNode(tail);
        node->item->status = status;
        node->item->name = toWCharDup(QStringLiteral("pic%1.jpg").arg(status));
        tail = &node->next;
    }
    auto* bar = child<QProgressBar>(form, "progressBar");
    // The window already holds the text of the real run, so only what is added after this point is
    // counted.
    const QString before = details(form);
    // Ten records repeat the same failed item, and its line may still be written only once.
    for (int i = 0; i < 10; ++i)
        form->setProgress(makeProgressRecord(head, nullptr, 0.0));
    QCOMPARE(bar->value(), 50);
    QCOMPARE(details(form).mid(before.size()).count(QStringLiteral("Transfer failed:pic6.jpg")), 1);
    head->next->next->item->status = ItemDone;
    head->next->next->next->item->status = ItemDone;
    form->setProgress(makeProgressRecord(head, nullptr, 0.0));
    // All four have ended, which would make 100, but the bar stops at 99 until the end of the run
    // is reported. Only setProgressSucess() takes it to 100.
    QCOMPARE(bar->value(), 99);
    // This list was made here and is not the one from builtList(), so the test frees it. The OK
    // click then hands over the list of the picture run alone.
    freeTaskList(head);
    child<QPushButton>(form, "btnOk")->click();
}

void tst_TransferProgressForm::iTunesRunShowsItsAnimation()
{
    AbstractTrack* track = musicTracks(QStringLiteral("alpha")).value(0);
    QVERIFY(track);
    tasklist_st* head = nullptr;
    // The target path is left empty, as the file is meant for the iTunes library and not for a
    // place chosen by the caller.
    QVERIFY(track->createExportTask(&head, QString(), false));
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    runner.show();
    form->startTask(head, true);
    QCOMPARE(form->taskType(), int(TaskCacheFileToITunes));
    QCOMPARE(child<QLabel>(form, "lbl4GIF")->movie()->fileName().section('/', -1), QStringLiteral("ToiTunes_task.gif"));
    QCOMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Transfering files..."));
    // startTask() itself sets this mark from its second argument; the item was created without it.
    QCOMPARE(head->item->toITunes, 1);
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 1"));
    QFile library(qEnvironmentVariable("CORVANE_ITUNES_DIR") + QStringLiteral("/Library.json"));
    QVERIFY(library.open(QIODevice::ReadOnly));
    // Looks for the track's name as UTF-8 bytes in the library file, so the item counts as added
    // and not merely as copied.
    QVERIFY(library.readAll().contains(track->name().toUtf8()));
    child<QPushButton>(form, "btnOk")->click();
    freeTaskList(head);
}

void tst_TransferProgressForm::targetChoiceBetweenTwoDevices()
{
    // The import's target list offers the connected devices; the one ticked is the one used.
    const QStringList names{QStringLiteral("slow1"), QStringLiteral("slow2")};
    // The keys are positions in names, so the id that the dialog returns can be used directly to
    // find the device: ticking row 1 gives 1, which is slow2.
    QMap<int, QString> items;
    for (int i = 0; i < names.size(); ++i)
        items.insert(i, device(names[i])->name());
    OvDialogContainer<SingleSelectListDlg> dialog(nullptr, true);
    QList<int> chosen;
    dialog.m_pContent->setItems(items, &chosen);
    // The callback is armed before exec() and has to tick a row before it clicks OK, because OK
    // stays disabled until then.
    QTimer::singleShot(0, &dialog, [&] {
        auto* model = qobject_cast<QStandardItemModel*>(child<QTableView>(dialog.m_pContent, "tableAddList")->model());
        QCOMPARE(model->item(1, 1)->text(), QStringLiteral("slow2"));
        model->item(1, 0)->setCheckState(Qt::Checked);
        ReviewShots::shoot(&dialog, QStringLiteral("target-dialog"));
        child<QDialogButtonBox>(dialog.m_pContent, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(chosen, QList<int>{1});
    QCOMPARE(iPod(names[chosen.first()]), iPod(QStringLiteral("slow2")));
}

void tst_TransferProgressForm::deviceUnpluggedMidRun()
{
    // Two devices, two files each. slow1 leaves during its second file: that file fails
    // at once and the engine is never given it again; slow2 still gets both.
    const FolderCount before1 = countFolder(folderOf(QStringLiteral("slow1")));
    const FolderCount before2 = countFolder(folderOf(QStringLiteral("slow2")));
    IIPod* leaving = iPod(QStringLiteral("slow1"));
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    // The list runs device by device: slow1 with its two files, then slow2 with its two. The split
    // of the recorded states into the first two and the rest depends on this order.
    startImport(runner, {QStringLiteral("slow1"), QStringLiteral("slow2")}, {m_chunkA, m_big});
    tasklist_st* list = form->builtList();

    // Served after the runner's own answer to the removal, inside the library's hand-over.
    QStringList statesAtRemoval;
    const QMetaObject::Connection watch = connect(m_model, &DeviceModel::deviceLeaving, this, [&](IIPod* gone) {
        if (gone != leaving)
            return;
        // Records each item as owner and status, so 1:6 is a failed item of the leaving device and
        // 0:0 a pending one of the other. Taken inside the signal, it shows the states at the
        // removal and not what the run made of them later.
        for (const tasklist_st* node = list; node; node = node->next)
            statesAtRemoval
                    << QStringLiteral("%1:%2").arg(node->item->device == leaving).arg(taskItemStatus(node->item));
    });
    // Waiting for the first item places the removal in slow1's second file, which is the larger
    // one and leaves more time for it.
    QTRY_VERIFY_WITH_TIMEOUT(taskItemStatus(list->item) == ItemDone, 20000);
    QVERIFY(SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("slow1")}) == 0);
    // Keeps the event loop running until the model has dropped the node, by which time the
    // recording slot has been called.
    QTRY_VERIFY_WITH_TIMEOUT(!device(QStringLiteral("slow1")), 20000);
    // The slot refers to locals of this function while its context object lives longer, so it is
    // cut off as soon as the removal has been seen.
    disconnect(watch);
    QCOMPARE(statesAtRemoval.size(), 4);
    QCOMPARE(statesAtRemoval.mid(0, 2), (QStringList{QStringLiteral("1:3"), QStringLiteral("1:6")}));
    // slow2's files are still to come (the engine may have begun the first).
    for (const QString& state : statesAtRemoval.mid(2))
        QVERIFY2(state == QStringLiteral("0:0") || state == QStringLiteral("0:7"), qPrintable(state));
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);

    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: 4"));
    // One file reached slow1 before it left and two reached slow2, which makes 3; the folder
    // counts below split up the same way.
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 3"));
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: 1"));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/warning.png);}")));
    // The file cut off is told by its cause, once, not as a failure of its own.
    QCOMPARE(details(form).count(QStringLiteral("The device was disconnected: 1 file(s) not transferred.")), 1);
    QCOMPARE(details(form).count(QStringLiteral("Transfer failed:")), 0);
    QCOMPARE(countFolder(folderOf(QStringLiteral("slow1"))).media, before1.media + 1);
    QCOMPARE(countFolder(folderOf(QStringLiteral("slow2"))).media, before2.media + 2);
    QCOMPARE(countFolder(folderOf(QStringLiteral("slow1"))).partial, 0);
    child<QPushButton>(form, "btnOk")->click();
}

int main(int argc, char** argv)
{
    // A written main() instead of Qt's macro, because the isolation has to be set up before the
    // application object and the test's members exist.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_TransferProgressForm test;
    // The result of qExec() is the exit code, 0 when no test failed, so a test run sees failures
    // from it.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TransferProgressForm.moc"
