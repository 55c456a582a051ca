// Imports through the device model on a simulated iPhone: files and dropped folders are
// scanned, warned about, confirmed and copied in the "Task Process" window; what the
// phone cannot play is converted first and the converted copies join My Cache; the whole
// import must fit on the device.

#include "ConversionRunFixture.h"
#include "DeviceModelFixture.h"
#include "MessageBoxAnswerer.h"
#include "TestMedia.h"

#include "convert/dialogs/AddVideoFileListDlg.h"
#include "device/controller/DragImportTask.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrack.h"
#include "device/nodes/MediaTrackCache.h"
#include "tracks/TrackView.h"
#include "transfer/ImpPictureDlg.h"
#include "transfer/exportMessageDlg.h"

#include <OvSettings.h>

#include <velloric/FfVideoModel.h>

#include <QDialogButtonBox>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ConversionRun;
using namespace TaskWindowProbe;

// Answers the windows of one import from inside their modal loops, and keeps what they
// showed: the conversion list, the photo warning, the transfer confirmation and the
// "Task Process" window, which is closed with OK once its run has ended.
class ImportDriver : public QObject
{
public:
    // The timer also fires inside the nested event loops of modal windows, so a test can make a
    // blocking import call and still have its windows answered. The driver must therefore exist
    // before the import starts, and it must live until the last window has been closed.
    ImportDriver()
    {
        connect(&m_poll, &QTimer::timeout, this, &ImportDriver::poll);
        m_poll.start(10);
    }

    // The answers are read at the moment a window is found, so a test sets them before it starts
    // the import. Left alone, they say yes to everything.
    bool acceptConversionList = true;
    bool acceptPhotoWarning = true;
    bool acceptConfirmation = true;

    // An empty list or string here means that the window never came up, which is what several
    // tests check. The conversion list grows with each window seen, while the two texts and the
    // result fields below hold the latest one.
    QStringList conversionList;
    QString photoWarning;
    QString confirmation;
    // Counts the task windows whose run has ended. A window still at work is not in it, so waiting
    // for 1 is also waiting for the end of the import.
    int runs = 0;
    QString details;
    // The figures of the last run's window: total, succeeded, failed.
    QStringList figures;

private:
    // Answers at most one window per tick and looks for them in the order an import can show them.
    // Each window is remembered once handled, so a later tick that still finds it on screen does
    // not answer it a second time or record it twice.
    void poll()
    {
        if (auto* list = shownContent<AddVideoFileListDlg>(); list && list != m_lastList) {
            m_lastList = list;
            // The rows keep the full path in the second column. Only the file name is recorded, so
            // tests can compare without knowing the media folder.
            auto* model = qobject_cast<QStandardItemModel*>(list->findChild<QTableView*>()->model());
            for (int row = 0; row < model->rowCount(); ++row)
                conversionList
                        << QFileInfo(model->item(row, 1)->data(AddVideoFileListDlg::PathRole).toString()).fileName();
            // The picture is taken before the answer, while the window is still there to be shown.
            ReviewShots::shoot(list->window(), QStringLiteral("import-conversion-list"));
            acceptConversionList ? list->onExport() : list->reject();
            return;
        }
        if (auto* warning = shownContent<ImpPictureDlg>(); warning && warning != m_lastWarning) {
            m_lastWarning = warning;
            photoWarning = warning->findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->text();
            acceptPhotoWarning ? warning->accept() : warning->reject();
            return;
        }
        if (auto* box = shownContent<exportMessageDlg>(); box && box != m_lastBox) {
            m_lastBox = box;
            confirmation = box->findChild<QLabel*>(QStringLiteral("lblMEssagetoShow"))->text();
            acceptConfirmation ? box->accept() : box->reject();
            return;
        }
        // A form whose run has not ended is left alone and not remembered, so the following ticks
        // look at it again until its figures are final.
        if (auto* form = shownContent<TransferProgressForm>(); form && form != m_lastForm && hasEnded(form)) {
            m_lastForm = form;
            ++runs;
            details = TaskWindowProbe::details(form);
            // These are the whole label texts and not bare numbers, for example "Total Files: 4",
            // "Succeeded: 1" and "Failed: 3".
            figures = QStringList{child<QLabel>(form, "totalFileLabel")->text(),
                                  child<QLabel>(form, "sucessFileLabel")->text(),
                                  child<QLabel>(form, "failedFileLabel")->text()};
            ReviewShots::shoot(form->window(), QStringLiteral("import-run-%1").arg(runs));
            // The click comes last, because it closes the window that the details and figures
            // above are read from.
            child<QPushButton>(form, "btnOk")->click();
        }
    }

    QTimer m_poll;
    // These pointers turn null when their window is destroyed. A new window that happens to get
    // the same address is thus still seen as new, which a plain pointer would miss.
    QPointer<AddVideoFileListDlg> m_lastList;
    QPointer<ImpPictureDlg> m_lastWarning;
    QPointer<exportMessageDlg> m_lastBox;
    QPointer<TransferProgressForm> m_lastForm;
};

// Counts matching files in the folder and everything below it. A file that matches two of the
// patterns counts once, since the iterator visits files and not patterns, and a folder that does
// not exist gives 0.
int fileCount(const QString& folder, const QStringList& patterns)
{
    int count = 0;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

// An ImportDriver is on the stack before each import starts, and its record is checked afterwards.
// Tests that put files on a device compare with a count or tag list taken beforehand instead of a
// fixed total, so they do not depend on what the device already holds.
class tst_DeviceImport : public Fixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DeviceModelFixture::showMediaLists();
        // The MP3 goes to the phone as it is, while the FLAC and the AVI are the files that need
        // conversion.
        setUp({QStringLiteral("song.flac"), QStringLiteral("ready.mp3"), QStringLiteral("holiday.avi")});
        QVERIFY(TestMedia::picture(media(QStringLiteral("photo.jpg"))));
        QVERIFY(ConversionFixture::writeFile(media(QStringLiteral("notes.txt")), "not a song\n"));
        QVERIFY(phone()->inputLimit() != 0);
    }
    void cleanupTestCase() { tearDown(); }
    // Puts back the switches that single tests change, so a test may turn a warning or the
    // conversion question off without restoring it, even when it fails halfway.
    void init()
    {
        prepare();
        OvSettings::instance()->setApplicationParam(QStringLiteral("Application/MessageShow"), true);
        OvSettings::instance()->setApplicationParam(QStringLiteral("Application/MessageShowimPic"), true);
        // With 1 here files that need conversion are listed for confirmation first; with 0 they
        // are converted without a question.
        currentPreferences.promptInfo[1] = 1;
        QVERIFY(DeviceModelFixture::selectList(phone(), AbstractDeviceItemData::Music));
    }
    void cleanup() { checkNothingLeft(); }

    void filesGoInAndConvertedCopiesJoinTheCache_data();
    void filesGoInAndConvertedCopiesJoinTheCache();
    void photosGoIntoAnAlbumWithTheWarning_data();
    void photosGoIntoAnAlbumWithTheWarning();
    void theWholeImportMustFit();
    void copyToAnotherDeviceKeepsEveryTrackAndItsTags();
    void droppedFoldersAreFilteredAndImported_data();
    void droppedFoldersAreFilteredAndImported();
    void everyDroppedFileIsImportedOrCounted();
    void conversionPageIntoMyCacheAndITunes_data();
    void conversionPageIntoMyCacheAndITunes();
    void dropOntoTheContentAreaImports();

private:
    // The simulated phone's files are an ordinary folder on the computer, so a test can count what
    // really arrived without relying on the device model.
    static QString phoneFolder() { return qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QStringLiteral("/phone"); }
};

void tst_DeviceImport::filesGoInAndConvertedCopiesJoinTheCache_data()
{
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<int>("added");
    // The scan keeps the song as it is, lists the FLAC for conversion and leaves out the
    // file that is not there, which the result counts.
    QTest::addRow("conversion confirmed") << true << true << 2;
    // Declining drops only the files on the list: the MP3 still goes in. The FLAC is not counted
    // as failed either, as the expected "Failed: 1" is the same in all rows and stands for the
    // missing file.
    QTest::addRow("conversion declined") << true << false << 1;
    QTest::addRow("not asked") << false << true << 2;
}

void tst_DeviceImport::filesGoInAndConvertedCopiesJoinTheCache()
{
    QFETCH(bool, prompt);
    QFETCH(bool, convert);
    QFETCH(int, added);
    currentPreferences.promptInfo[1] = prompt ? 1 : 0;
    const int before = phoneTracks();
    QVERIFY(DeviceModelFixture::selectList(phone(), AbstractDeviceItemData::Music));
    CachePlaylist* cache = m_model->cacheDevice()->cachePlaylist();
    // The spy is set up before the import, because the signal may come while the call below is
    // still running.
    QSignalSpy cacheLoaded(m_model, &DeviceModel::CacheTrackLoadDone);

    ImportDriver driver;
    driver.acceptConversionList = convert;
    QStringList files{media(QStringLiteral("ready.mp3")), media(QStringLiteral("song.flac")),
                      media(QStringLiteral("missing.mp3"))};
    QList<AbstractDevice*> targets{phone()};
    // This call returns only after the driver has closed the task window, so the results can be
    // checked directly, without waiting.
    m_model->onPrepareImport(files, AbstractDeviceItemData::Music, targets, false);

    // Only the FLAC may be listed: neither the ready MP3 nor the missing file belongs there.
    // Without the prompt the list window must not appear at all.
    QCOMPARE(driver.conversionList, prompt ? QStringList{QStringLiteral("song.flac")} : QStringList());
    // Files from the computer carry no checked-command kind: no confirmation.
    QVERIFY(driver.confirmation.isEmpty());
    QCOMPARE(driver.runs, 1);
    // The file that is not there is counted among the failed ones, with its reason.
    QVERIFY2(driver.details.contains(QStringLiteral("Transfer Completed \nSucceeded: %1\nFailed: 1").arg(added)),
             qPrintable(driver.details));
    QVERIFY2(driver.details.contains(QStringLiteral("missing.mp3 (File Not Exist)")), qPrintable(driver.details));
    QCOMPARE(phoneTracks(), before + added);
    // Two added tracks mean that the FLAC was converted, one means that it was declined and
    // nothing may have been left in the cache.
    if (added == 2) {
        // The converted copy is in My Cache, and the cache list learnt of it.
        QCOMPARE(cacheFiles().size(), 1);
        // Only the start of the name is compared, so the test does not depend on the extension the
        // conversion chooses.
        QVERIFY(cacheFiles().first().startsWith(QLatin1String("song")));
        // The cache list may learn of the copy after the import call has returned, so its new
        // tracks are looked at only once the signal has come.
        QTRY_VERIFY_WITH_TIMEOUT(!cacheLoaded.isEmpty(), 10000);
        QCOMPARE(cache->newTracks().size(), 1);
        QCOMPARE(QFileInfo(cache->newTracks().first()->filePath()).fileName(), cacheFiles().first());
    } else {
        QVERIFY(cacheFiles().isEmpty());
    }
}

void tst_DeviceImport::photosGoIntoAnAlbumWithTheWarning_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("warningOn");
    QTest::addRow("warning accepted") << true << true;
    QTest::addRow("warning rejected") << false << true;
    // The refusal is set on purpose: with the warning off no window comes up to be refused, so the
    // photo must go in all the same.
    QTest::addRow("warning switched off") << false << false;
}

void tst_DeviceImport::photosGoIntoAnAlbumWithTheWarning()
{
    QFETCH(bool, accept);
    QFETCH(bool, warningOn);
    OvSettings::instance()->setApplicationParam(QStringLiteral("Application/MessageShowimPic"), warningOn);
    // Both spellings are given so that the count does not depend on how the name is written on the
    // phone.
    const QStringList pictures{QStringLiteral("*.jpg"), QStringLiteral("*.JPG")};
    const int before = fileCount(phoneFolder() + QStringLiteral("/Photos"), pictures);
    ImportDriver driver;
    driver.acceptPhotoWarning = accept;
    // The video needs conversion, which photo albums never get: it is left out unasked.
    QStringList files{media(QStringLiteral("photo.jpg")), media(QStringLiteral("holiday.avi"))};
    QList<AbstractDevice*> targets{phone()};
    m_model->onPrepareImport(files, AbstractDeviceItemData::PhotoAlbum, targets, false);

    // For the three rows this gives true, false and true. In the last one accept is false but
    // warningOn is false too, so false || true lets the import go ahead.
    const bool imported = accept || !warningOn;
    QCOMPARE(driver.photoWarning.isEmpty(), !warningOn);
    if (warningOn)
        QVERIFY(driver.photoWarning.startsWith(
                QLatin1String("Please do not close program or disconnect device while importing photo.")));
    // The conversion question is switched on for this test, so an empty list shows that the AVI
    // was dropped without asking and not that asking was off.
    QVERIFY(driver.conversionList.isEmpty());
    // Refusing the warning ends the import before a task window opens, hence 0 runs and not a run
    // with failures.
    QCOMPARE(driver.runs, imported ? 1 : 0);
    QCOMPARE(fileCount(phoneFolder() + QStringLiteral("/Photos"), pictures), before + (imported ? 1 : 0));
    QVERIFY(cacheFiles().isEmpty());
}

void tst_DeviceImport::theWholeImportMustFit()
{
    // A device with 2 MB of room, and two songs of 1.2 MB: each fits, both do not.
    QCOMPARE(SimFixture::tool({QStringLiteral("create"), QStringLiteral("small"), QStringLiteral("--preset"),
                               QStringLiteral("iphone"), QStringLiteral("--capacity-gb"), QStringLiteral("0.002")}),
             0);
    QCOMPARE(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("small")}), 0);
    // The tool returns before the model has taken the device in, so the test waits first for the
    // device and then for its version check to finish.
    QTRY_VERIFY_WITH_TIMEOUT(DeviceModelFixture::deviceNamed(QStringLiteral("small")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    AppleDevice* small = DeviceModelFixture::deviceNamed(QStringLiteral("small"));
    // The bounds are in KB and guard the test's own arithmetic. Each song is 1200 KB: more than
    // 1300 free leaves room for one, and less than 2400 cannot hold both.
    QVERIFY(small->freeSpace() > 1300 && small->freeSpace() < 2400);
    const QStringList songs{media(QStringLiteral("big1.mp3")), media(QStringLiteral("big2.mp3"))};
    for (const QString& song : songs) {
        QVERIFY(TestMedia::sine(song, 2));
        // Sets the exact size whatever the encoder wrote, so the sum of the two songs is known: 2
        // x 1200 KB = 2400 KB.
        QVERIFY(QFile::resize(song, 1200 * 1024));
    }
    // From here to the end of the function this variable hides the fixture's media() function, so
    // the song paths have to be built above it.
    const QString media = qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QStringLiteral("/small/Media");
    const int before = fileCount(media, {QStringLiteral("*.mp3")});

    MessageBoxAnswerer boxes;
    boxes.answer(QDialogButtonBox::Ok);
    ImportDriver driver;
    QStringList files = songs;
    QList<AbstractDevice*> targets{small};
    m_model->onPrepareImport(files, AbstractDeviceItemData::Music, targets, false);
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Information")});
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The device have not enough free space")});
    // The refusal comes before any copying: no task window opens and the file count stays the
    // same, although the first song alone would have fitted.
    QCOMPARE(driver.runs, 0);
    QCOMPARE(fileCount(media, {QStringLiteral("*.mp3")}), before);

    // One of them goes.
    files = songs.mid(0, 1);
    m_model->onPrepareImport(files, AbstractDeviceItemData::Music, targets, false);
    // The same driver is still in use, so 1 here also confirms that the refused import added no
    // run.
    QCOMPARE(driver.runs, 1);
    QCOMPARE(fileCount(media, {QStringLiteral("*.mp3")}), before + 1);
    // The device has to go again, since the copy test below expects exactly two devices after it
    // has connected its own.
    QCOMPARE(SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("small")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceModelFixture::deviceNamed(QStringLiteral("small")), 20000);
}

namespace {

// Title, artist, album and genre of every song of the device's music list, sorted.
QStringList songTags(AppleDevice* device)
{
    // Gives one entry per song, such as "Title|Artist|Album|Genre". Songs with equal tags stay as
    // separate entries, so a comparison also notices a track that is missing or copied twice. A
    // device without a music list gives an empty result.
    QStringList tags;
    AbstractPlaylist* music = nullptr;
    for (AbstractPlaylist* list : device->playlists()) {
        if (list->itemType() == AbstractDeviceItemData::Music)
            music = list;
    }
    if (!music)
        return tags;
    // The kept tracks: the list may be on show, with its rows pointing at them.
    for (AbstractTrack* track : music->tracks(false)) {
        // Tracks of another type are passed over, as they do not have these tags.
        if (auto* song = qobject_cast<MediaTrack*>(track))
            tags << QStringList{song->name(), song->artist(), song->album(), song->genre()}.join(QLatin1Char('|'));
    }
    // Sorting makes two results comparable even if the devices list their songs in a different
    // order.
    tags.sort();
    return tags;
}

} // namespace

void tst_DeviceImport::copyToAnotherDeviceKeepsEveryTrackAndItsTags()
{
    // A second device with generated, tagged songs; the phone is the only other device,
    // so the copy goes there without a device question.
    AppleDevice* source = DeviceModelFixture::connectDevice(QStringLiteral("source"), 3);
    QVERIFY(source);
    QCOMPARE(m_model->appleDevices().size(), 2);
    // The copy command works on the list that is shown, so the source's music has to be selected
    // before its tracks are checked.
    QVERIFY(DeviceModelFixture::selectList(source, AbstractDeviceItemData::Music));
    m_model->onCheckAll();
    const QStringList sourceSongs = songTags(source);
    QVERIFY(sourceSongs.size() >= 3);
    // Read before the copy starts, because both the confirmation text and the success count must
    // name this number.
    const int checked = m_model->checkedTrackCount();
    // Read afresh from the device, so that the list taken next is what the phone really holds
    // before the copy.
    phone()->reload();
    const QStringList before = songTags(phone());
    // The tracks are read where they are: nothing of them is put on the computer.
    const QStringList cacheBefore = cacheFiles();

    {
        // This driver lives in a block of its own, so that it is gone before the next one starts.
        // Two drivers polling at once would both try to answer the same windows.
        ImportDriver driver;
        m_model->onImportChecked2Device();
        QCOMPARE(driver.confirmation,
                 QStringLiteral("The %1 file(s) you have checked will be imported into device.").arg(checked));
        QCOMPARE(driver.runs, 1);
        QVERIFY2(driver.details.contains(QStringLiteral("Succeeded: %1\nFailed: 0").arg(checked)),
                 qPrintable(driver.details));
        // Joined without removing duplicates: with 2 songs before and 3 copied, 5 entries are
        // expected, even if some carry the same tags.
        QStringList expected = before + sourceSongs;
        expected.sort();
        // Reloaded again, so that the tags compared come from the device and not from the nodes
        // kept since before the copy.
        phone()->reload();
        QCOMPARE(songTags(phone()), expected);
        QCOMPARE(cacheFiles(), cacheBefore);
    }
    // The kind went with the run: the next import from the computer is not confirmed.
    ImportDriver next;
    QStringList files{media(QStringLiteral("ready.mp3"))};
    QList<AbstractDevice*> targets{phone()};
    m_model->onPrepareImport(files, AbstractDeviceItemData::Music, targets, false);
    QCOMPARE(next.runs, 1);
    QVERIFY(next.confirmation.isEmpty());
    QVERIFY(DeviceModelFixture::unplug(QStringLiteral("source")));
    // The removal reaches the model some time after the unplugging. Waiting for it leaves the
    // phone as the only device for the tests that follow.
    QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 1, 20000);
}

void tst_DeviceImport::droppedFoldersAreFilteredAndImported_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("added");
    // The two are the ready MP3 and the converted FLAC from the sub-folder.
    QTest::addRow("camera roll product") << int(ProductTypes::CameraRoll) << 2;
    // These products take no drops.
    QTest::addRow("basic product") << int(ProductTypes::Basic) << 0;
    QTest::addRow("basic with tool bar") << int(ProductTypes::BasicWithToolBar) << 0;
    QTest::addRow("phone data") << int(ProductTypes::PhoneData) << 0;
    QTest::addRow("phone data, contacts first") << int(ProductTypes::PhoneDataContactsFirst) << 0;
}

// A drop is only scheduled: a DragImportTask waits as a child of the model and does its work from
// the event loop. The results therefore have to be waited for, unlike after onPrepareImport.
void tst_DeviceImport::droppedFoldersAreFilteredAndImported()
{
    QFETCH(int, product);
    QFETCH(int, added);
    // A folder with a song, a sub-folder with a FLAC (converted) and files the phone takes
    // nowhere, dropped with a song beside it.
    QTemporaryDir dropped;
    QDir folder(dropped.path());
    QVERIFY(folder.mkpath(QStringLiteral("album/disc two")));
    QVERIFY(QFile::copy(media(QStringLiteral("song.flac")), folder.filePath(QStringLiteral("album/disc two/b.flac"))));
    QVERIFY(ConversionFixture::writeFile(folder.filePath(QStringLiteral("album/cover.psd")), "layers"));
    QVERIFY(ConversionFixture::writeFile(folder.filePath(QStringLiteral("album/notes.txt")), "words"));
    currentPreferences.promptInfo[1] = 0;
    const int before = phoneTracks();
    QVERIFY(DeviceModelFixture::selectList(phone(), AbstractDeviceItemData::Music));

    // The product is a global. It is changed just around the scheduling and put back before the
    // first check, because a failing QCOMPARE leaves the function at once and would pass the wrong
    // product on to later tests.
    const int previousProduct = ProductType;
    ProductType = product;
    ImportDriver driver;
    DragImportTask::schedule(m_model, {folder.filePath(QStringLiteral("album")), media(QStringLiteral("ready.mp3"))},
                             DragImportTask::AllSupportedKinds, {phone()}, false);
    const QList<DragImportTask*> tasks = m_model->findChildren<DragImportTask*>();
    ProductType = previousProduct;
    // A product that takes no drops must not create a task at all, not even one that ends without
    // importing.
    QCOMPARE(tasks.size(), added ? 1 : 0);
    if (added) {
        QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 60000);
        // The task may outlive its window by a moment, so its removal is waited for as well.
        QTRY_VERIFY(m_model->findChildren<DragImportTask*>().isEmpty());
        // The two files the phone takes nowhere are counted, with their reason.
        QVERIFY2(driver.details.contains(QStringLiteral("Transfer Completed \nSucceeded: 2\nFailed: 2")),
                 qPrintable(driver.details));
        QVERIFY2(driver.details.contains(QStringLiteral("notes.txt (Not Supported)")), qPrintable(driver.details));
    }
    QCOMPARE(phoneTracks(), before + added);
}

void tst_DeviceImport::everyDroppedFileIsImportedOrCounted()
{
    // A song, the same song under a name that is not UTF-8, a pipe named like a song and a
    // text file: one is imported, and each of the others is counted with its reason.
    QTemporaryDir dropped;
    // The folder is kept as raw bytes, so that names which no QString can express may be appended
    // to it.
    const QByteArray folder = QFile::encodeName(dropped.path());
    QVERIFY(QFile::copy(media(QStringLiteral("ready.mp3")), dropped.filePath(QStringLiteral("song.mp3"))));
    {
        QFile song(media(QStringLiteral("ready.mp3")));
        QVERIFY(song.open(QIODevice::ReadOnly));
        const QByteArray bytes = song.readAll();
        // The byte E9 would open a longer UTF-8 sequence, but the dot after it cannot continue
        // one, so the name is invalid. Qt's file classes build names from text, which is why the
        // file is made with the system call.
        const int fd = ::open((folder + "/Caf\xe9.mp3").constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }
    // Opening a pipe for reading waits for a writer, and none ever comes here. The import has to
    // recognise it by its file type, as its name looks like any other song.
    QVERIFY(::mkfifo((folder + "/pipe.mp3").constData(), 0600) == 0);
    QVERIFY(ConversionFixture::writeFile(dropped.filePath(QStringLiteral("notes.txt")), "words"));
    currentPreferences.promptInfo[1] = 0;
    const int before = phoneTracks();
    QVERIFY(DeviceModelFixture::selectList(phone(), AbstractDeviceItemData::Music));

    ImportDriver driver;
    DragImportTask::schedule(m_model, {dropped.path()}, DragImportTask::AllSupportedKinds, {phone()}, false);
    QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 60000);
    QTRY_VERIFY(m_model->findChildren<DragImportTask*>().isEmpty());
    // The figures must add up to the number of files dropped: 1 imported and 3 failed make 4, so
    // none is lost silently.
    QCOMPARE(driver.figures, (QStringList{QStringLiteral("Total Files: 4"), QStringLiteral("Succeeded: 1"),
                                          QStringLiteral("Failed: 3")}));
    // The first reason is checked without a file name, since the invalid byte has no dependable
    // form as text.
    for (const QString& line :
         {QStringLiteral("(File name is not valid UTF-8)"), QStringLiteral("pipe.mp3 (Not a regular file)"),
          QStringLiteral("notes.txt (Not Supported)")})
        QVERIFY2(driver.details.contains(line), qPrintable(driver.details));
    QCOMPARE(phoneTracks(), before + 1);
}

void tst_DeviceImport::conversionPageIntoMyCacheAndITunes_data()
{
    QTest::addColumn<bool>("thenITunes");
    QTest::addRow("into My Cache") << false;
    QTest::addRow("into My Cache, then iTunes") << true;
}

void tst_DeviceImport::conversionPageIntoMyCacheAndITunes()
{
    QFETCH(bool, thenITunes);
    const QString iTunes = qEnvironmentVariable("CORVANE_ITUNES_DIR");
    QVERIFY(!iTunes.isEmpty());
    // Removing and installing again gives each row an empty library, so the tracks found below can
    // only come from its own run.
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("remove")}), 0);
    QCOMPARE(SimFixture::tool({QStringLiteral("itunes"), QStringLiteral("install")}), 0);
    QTemporaryDir staging;
    // The copy for iTunes is expected under this temporary folder, which is checked by its path
    // further down.
    currentPreferences.iTunesDirectory = staging.path() + QStringLiteral("/");

    // The video converter page lists the FLAC, checked, with the product's sound profile.
    m_model->onVideoConverterSelected();
    FfVideoModel* page = m_model->videoConverterModel();
    QCOMPARE(m_model->currentVideoModel(), page);
    // The page belongs to the model and outlives a row, so files listed by the previous row are
    // cleared first.
    page->removeAll();
    page->setProfileModel(defaultPreferences.profileModel);
    QSignalSpy appended(page, &FfVideoModel::filesAppended);
    QVERIFY(page->appendFiles({media(QStringLiteral("song.flac"))}, false, defaultPreferences.audioProfileIndex,
                              nullptr));
    // The files are listed after the call has returned. Checking them earlier would find no rows
    // to check.
    QVERIFY(appended.wait(20000));
    page->checkAll();
    // The spy starts only after the page has been prepared, so it records just the signals of the
    // run: one with true, then one with false.
    QSignalSpy shown(m_model, &DeviceModel::ConvertShowup);

    ImportDriver driver;
    thenITunes ? m_model->onImportFromVideoModel2iTunes() : m_model->onImportFromVideoModelItem2MyCache();
    QCOMPARE(driver.runs, 1);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QCOMPARE(shown.at(1).at(0).toBool(), false);
    // The converted copy stays in My Cache either way.
    const QStringList converted = cacheFiles();
    QCOMPARE(converted.size(), 1);
    QVERIFY2(driver.details.contains(QStringLiteral("Conversion Completed \nSucceeded: 1\nFailed: 0")),
             qPrintable(driver.details));

    const QJsonArray library = QJsonDocument::fromJson(SimFixture::readAll(iTunes + QStringLiteral("/Library.json")))
                                       .object()
                                       .value(QStringLiteral("tracks"))
                                       .toArray();
    // Stopping at My Cache must leave the library untouched, and the remaining checks apply only
    // to the iTunes row.
    if (!thenITunes) {
        QVERIFY(library.isEmpty());
        return;
    }
    // Then the cache's new track went on into iTunes in the same window.
    QVERIFY2(driver.details.contains(QStringLiteral("Transfer Completed \nSucceeded: 1\nFailed: 0")),
             qPrintable(driver.details));
    QCOMPARE(library.size(), 1);
    const QString copy = library.at(0)[QStringLiteral("path")].toString();
    QVERIFY2(copy.startsWith(staging.path()), qPrintable(copy));
    // Equal bytes show that iTunes received the converted copy from My Cache, and not the FLAC or
    // a second conversion.
    QCOMPARE(SimFixture::readAll(copy), SimFixture::readAll(m_cache.filePath(converted.first())));
}

void tst_DeviceImport::dropOntoTheContentAreaImports()
{
    // A song and a folder with a FLAC dropped onto the content area while the phone's
    // music is shown arrive on the phone.
    QTemporaryDir dropped;
    QDir folder(dropped.path());
    QVERIFY(folder.mkpath(QStringLiteral("album")));
    QVERIFY(QFile::copy(media(QStringLiteral("song.flac")), folder.filePath(QStringLiteral("album/b.flac"))));
    currentPreferences.promptInfo[1] = 0;
    const int before = phoneTracks();
    QVERIFY(DeviceModelFixture::selectList(phone(), AbstractDeviceItemData::Music));
    const int previousProduct = ProductType;
    // The folder test above shows that this product takes drops. It has to be in place for both
    // the enter and the drop event.
    ProductType = ProductTypes::CameraRoll;

    TrackView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The events only point to this data, so it is declared before them and stays alive until both
    // have been handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(media(QStringLiteral("ready.mp3"))),
                  QUrl::fromLocalFile(folder.filePath(QStringLiteral("album")))});
    // A real drag first enters the widget and is dropped only if that was accepted, so the test
    // goes through the same two steps.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Created before the drop is delivered, so that no window of the import can come up without
    // someone to answer it.
    ImportDriver driver;
    QApplication::sendEvent(&view, &drop);
    ProductType = previousProduct;
    QVERIFY(drop.isAccepted());
    // The drop event returns before the import has run, so the end of the task window is waited
    // for.
    QTRY_COMPARE_WITH_TIMEOUT(driver.runs, 1, 60000);
    QVERIFY2(driver.details.contains(QStringLiteral("Transfer Completed \nSucceeded: 2\nFailed: 0")),
             qPrintable(driver.details));
    // One song dropped directly and one found in the folder and converted make the two.
    QCOMPARE(phoneTracks(), before + 2);
    QTRY_VERIFY(m_model->findChildren<DragImportTask*>().isEmpty());
}

// Written out in place of QTEST_MAIN, because the simulated environment has to be set up before
// the application object exists. The number of failed tests becomes the exit code.
int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_DeviceImport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DeviceImport.moc"
