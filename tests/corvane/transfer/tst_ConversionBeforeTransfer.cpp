// Files a simulated iPhone cannot play are converted in the "Task Process" window before
// the window copies them to the phone, as an import that needs conversion does: the
// real device model and device library, the product's profiles, ffmpeg, and ffprobe to
// look at what was made. Also bad input, runs where nothing could be converted, the
// runs that generate files for the cache, and items the list no longer takes.

#include "ConversionRunFixture.h"
#include "MessageBoxAnswerer.h"

#include "transfer/ImportFilesFilter.h"

#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>

#include <cstring>

namespace {

using namespace ConversionFixture;
using namespace ConversionRun;
using namespace TaskWindowProbe;

// The device table maps the iPhone 4 (model code 26) to this video profile.
constexpr int IPhone4Profile = 14;

// A missing key gives an empty object and then an empty string, so a file that could not be probed
// fails the comparison with its path in the message.
QString formatName(const QJsonObject& probed)
{
    return probed.value(QLatin1String("format")).toObject().value(QLatin1String("format_name")).toString();
}

} // namespace

// Each test drives a TransferProgressForm inside its window and lets it run real conversions. The
// Fixture base supplies the media files, the simulated phone and the cache folder; the hooks below
// call it once around the whole run and once around each data row.
class tst_ConversionBeforeTransfer : public Fixture
{
    Q_OBJECT

private slots:
    // Names every source the tests open through media(). The "ready" files are taken by the phone
    // as they are, while notes, empty, cut and broken are the bad inputs. "gone.mkv" is absent
    // because its test makes it from clip.mkv and deletes it again.
    void initTestCase()
    {
        setUp({QStringLiteral("holiday.avi"), QStringLiteral("concert.mkv"), QStringLiteral("clip.mkv"),
               QStringLiteral("song.flac"), QStringLiteral("ready.mp4"), QStringLiteral("ready.mp3"),
               QStringLiteral("notes.mp4"), QStringLiteral("empty.mp4"), QStringLiteral("cut.mp4"),
               QStringLiteral("broken.mkv")});
    }
    void cleanupTestCase() { tearDown(); }
    void init() { prepare(); }
    // Qt Test calls this after each row, also after a failed one.
    void cleanup() { checkNothingLeft(); }

    void importConvertsThenTransfers();
    void badInputEndsOnlyThatItem_data();
    void badInputEndsOnlyThatItem();
    void nothingConvertedIsReportedAsFailed_data();
    void nothingConvertedIsReportedAsFailed();
    void generatedFilesGoToTheCache_data();
    void generatedFilesGoToTheCache();
    void itemsThatCannotBeConverted_data();
    void itemsThatCannotBeConverted();
};

// Follows one import from the scan to the OK button: three files are converted, with a cancel
// question asked and declined on the way, then these three and two ready files are copied. The
// outputs are probed last, when nothing writes to them any more.
void tst_ConversionBeforeTransfer::importConvertsThenTransfers()
{
    const QString holiday = media(QStringLiteral("holiday.avi"));
    const QString concert = media(QStringLiteral("concert.mkv"));
    const QString song = media(QStringLiteral("song.flac"));
    const QStringList files{holiday, media(QStringLiteral("ready.mp4")), concert, song,
                            media(QStringLiteral("ready.mp3"))};
    // The import scan sorts the files as an import does: the phone takes two as they are.
    ImportFilesFilter scan;
    scan.scanFiles(nullptr, files, AbstractDeviceItemData::AllTracks, phone());
    QCOMPARE(scan.needConvertFiles(), (QStringList{holiday, concert, song}));
    QCOMPARE(scan.justTransferFiles(), (QStringList{files[1], files[4]}));
    // Only the growth is compared later, so the test does not depend on what the phone already
    // holds.
    const int tracksBefore = phoneTracks();

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    FfVideoConverter* converter = converterOf(form);
    // The spies are set up before the import starts, so no signal of the run is missed.
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    QSignalSpy progress(converter, &FfVideoConverter::progressChanged);
    // Only the first file gets a name of its own; the other two must keep the names of their
    // sources.
    QMap<QString, QString> names{{holiday, QStringLiteral("Summer Holiday")}};
    // What the page shows as each part starts.
    QStringList creating;
    QList<bool> previewOffered;
    // Runs as each conversion starts and notes what the page shows at that moment, which could no
    // longer be read at the end. The form is the context object, so the connection ends with it.
    connect(converter, &FfVideoConverter::convertStarted, form, [&] {
        creating << child<QLabel>(form, "lblCreatingFile")->toolTip();
        previewOffered << child<QCheckBox>(form, "chkPreview")->isEnabled();
        if (!previewOffered.last())
            ReviewShots::shoot(&runner, QStringLiteral("runner-converting-sound"));
    });
    // The form receives the address of this map and takes the entries out of it, so the map has to
    // live on in the test; further down it is expected to be empty.
    form->setOutputNameMap(&names);
    startImport(runner, scan.needConvertFiles(), scan.justTransferFiles());

    // Mid-conversion: the page, the counters, and the ffmpeg the runner started.
    QTRY_VERIFY_WITH_TIMEOUT(!child<QProgressBar>(form, "progressBar")->isHidden(), 20000);
    QCOMPARE(form->taskType(), TransferProgressForm::ConvertingTaskType);
    QTRY_COMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Converting files..."));
    // The total counts the files of the current part only: three to convert, not the five of the
    // whole import.
    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: 3"));
    QCOMPARE(labelText(form, "lblCreatingFile"), QStringLiteral("Creating File: Summer Holiday.mp4"));
    QVERIFY(names.isEmpty());
    const QList<qint64> running = ffmpegChildren();
    // Files are converted one at a time, so exactly one ffmpeg may be running. Its process number
    // is used again below to see whether it is held.
    QCOMPARE(running.size(), 1);
    // The CPU list and the state read later are fields that Linux reports for a process, so this
    // shows what the running ffmpeg was really given.
    QCOMPARE(statusLine(running.first(), QStringLiteral("Cpus_allowed_list")), m_allowedCpus);
    const QStringList args = commandLine(running.first());
    // Takes the argument that follows "-threads". If the flag were missing, indexOf() would give
    // -1 and entry 0 would be compared, which is not the thread count.
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-threads")) + 1), QString::number(m_threads));
    ReviewShots::shoot(&runner, QStringLiteral("runner-converting"));

    // Cancel holds the conversion while it asks; No lets it go on.
    MessageBoxAnswerer answers;
    // The two start values differ on purpose: if the callback never ran, the later comparison of
    // the counts would fail and not pass by accident.
    int heldAt = -1, heldLater = -2;
    QString state;
    answers.answer(QDialogButtonBox::No, [&] {
        // However slow the machine, the conversion is stopped before what it reports is counted.
        QDeadlineTimer limit(60000);
        // A state beginning with T means that the process is stopped. The time limit ends the loop
        // after a minute, and the check of the state after the click then reports the failure
        // instead of the test hanging.
        do {
            QTest::qWait(50);
            state = statusLine(running.first(), QStringLiteral("State"));
        } while (!state.startsWith(QLatin1Char('T')) && !limit.hasExpired());
        // Progress that ffmpeg wrote before it was stopped may still be on its way, so it gets 300
        // ms to arrive. After that the count must not move for another 600 ms.
        QTest::qWait(300);
        heldAt = int(progress.size());
        QTest::qWait(600);
        heldLater = int(progress.size());
    });
    // The click returns only after the question has been answered, so titles, texts and counts can
    // be checked right after it.
    child<QPushButton>(form, "btnCancel")->click();
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Conversion")});
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Are you sure to cancel conversion?")});
    QCOMPARE(heldLater, heldAt);
    QVERIFY2(state.startsWith(QLatin1Char('T')), qPrintable(state));
    // The extra wait lets a later picture differ from the first and is spent only when pictures
    // are being taken.
    QTest::qWait(ReviewShots::folder().isEmpty() ? 0 : 1500);
    ReviewShots::shoot(&runner, QStringLiteral("runner-converting-later"));

    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 90000);
    // The order is that of the files to convert, and the ending follows the content: both videos
    // become .mp4 and the sound file becomes .m4a.
    QCOMPARE(creating, (QStringList{QStringLiteral("Summer Holiday.mp4"), QStringLiteral("concert.mp4"),
                                    QStringLiteral("song.m4a")}));
    // A preview is offered for the two videos but not for the sound file, which has no picture.
    QCOMPARE(previewOffered, (QList<bool>{true, true, false}));
    const QString shown = details(form);
    QVERIFY2(!shown.contains(QStringLiteral("Conversion failed:")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 3\nFailed: 0")), qPrintable(shown));
    // Five copies are the three converted files plus the two that needed no conversion.
    QVERIFY2(shown.contains(QStringLiteral("Transfer Completed \nSucceeded: 5\nFailed: 0")), qPrintable(shown));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/compeleted.png);}")));
    child<QToolButton>(form, "infoButton")->click();
    ReviewShots::shoot(&runner, QStringLiteral("runner-converted-and-copied"));

    // The outputs, as ffprobe sees them: the phone's profile, the sources' lengths.
    QCOMPARE(cached.size(), 1);
    const QStringList outputs = cached.first().first().toStringList();
    QCOMPARE(outputs, (QStringList{m_cache.filePath(QStringLiteral("Summer Holiday.mp4")),
                                   m_cache.filePath(QStringLiteral("concert.mp4")),
                                   m_cache.filePath(QStringLiteral("song.m4a"))}));
    const PrandelItem* profile = defaultPreferences.profileModel->profileByID(IPhone4Profile);
    QVERIFY(profile);
    // One entry per output, in the same order. A width of 0 marks the sound file, which must have
    // no video stream at all.
    const struct
    {
        int width, height;
        double seconds;
    } expected[] = {{640, 480, 5}, {1280, 720, 2}, {0, 0, 3}};
    for (int i = 0; i < outputs.size(); ++i) {
        const QJsonObject probed = probe(outputs[i]);
        // ffprobe names the MP4 family with one comma-separated list, so the name is searched for
        // and not compared as a whole.
        QVERIFY2(formatName(probed).contains(QLatin1String("mp4")), qPrintable(outputs[i]));
        const QJsonObject video = stream(probed, QStringLiteral("video"));
        QCOMPARE(stream(probed, QStringLiteral("audio")).value(QLatin1String("codec_name")).toString(),
                 QStringLiteral("aac"));
        if (expected[i].width) {
            QCOMPARE(video.value(QLatin1String("codec_name")).toString(), QStringLiteral("h264"));
            QCOMPARE(video.value(QLatin1String("width")).toInt(), expected[i].width);
            QCOMPARE(video.value(QLatin1String("height")).toInt(), expected[i].height);
        } else {
            QCOMPARE(streamCount(probed, QStringLiteral("video")), 0);
        }
        // Encoders work in whole frames, so lengths may differ a little: the 5 second source
        // passes with anything from 4.5 to 5.5 seconds.
        QVERIFY2(qAbs(duration(probed) - expected[i].seconds) <= 0.5, qPrintable(outputs[i]));
        // The phone now takes it as it is.
        QCOMPARE(isneedconvert(outputs[i].toUtf8().constData(), phone()->iPod()), 0);
    }
    QCOMPARE(phoneTracks(), tracksBefore + 5);

    child<QPushButton>(form, "btnOk")->click();
    // By the time OK's click returns, the task list has been handed over exactly once, and it is
    // not null.
    QCOMPARE(handedOver.size(), 1);
    QVERIFY(handedOver.first().first().value<tasklist_st*>());
}

void tst_ConversionBeforeTransfer::badInputEndsOnlyThatItem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failedName");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("refusedWhenListed");
    QTest::addRow("a text file named .mp4") << "notes.mp4"
                                            << "notes.mp4"
                                            << "" << true;
    QTest::addRow("a file with no streams") << "empty.mp4"
                                            << "empty.mp4"
                                            << "" << true;
    QTest::addRow("an MP4 cut before its index") << "cut.mp4"
                                                 << "cut.mp4"
                                                 << "" << true;
    // This file is accepted into the list and fails only while it is converted, so it is reported
    // under its output name, "broken.mp4". The three refused ones keep the names of their sources.
    QTest::addRow("a Matroska file cut short") << "broken.mkv"
                                               << "broken.mp4"
                                               << "damaged or incomplete" << false;
}

void tst_ConversionBeforeTransfer::badInputEndsOnlyThatItem()
{
    QFETCH(QString, file);
    QFETCH(QString, failedName);
    QFETCH(QString, reason);
    QFETCH(bool, refusedWhenListed);
    const int tracksBefore = phoneTracks();
    ModelMessageCloser messages;
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    // The bad file comes first, so the good one is reached only if the run goes on after the
    // failure.
    startImport(runner, {media(file), media(QStringLiteral("clip.mkv"))}, {});
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 60000);

    // The bad file is named once with why; the good one is converted and copied.
    const QString shown = details(form);
    QCOMPARE(shown.count(QStringLiteral("Conversion failed:")), 1);
    const int at = int(shown.indexOf(QStringLiteral("Conversion failed:") + failedName + QStringLiteral(": ")));
    QVERIFY2(at >= 0, qPrintable(shown));
    const QString line = shown.mid(at).section(QLatin1Char('\n'), 0, 0);
    // The line must hold a reason, not just the name. For "notes.mp4" the fixed text has 20
    // characters and the name 9, so with 5 more the line must be longer than 34, which leaves a
    // reason of at least 6.
    QVERIFY2(line.size() > QStringLiteral("Conversion failed:: ").size() + failedName.size() + 5, qPrintable(line));
    if (!reason.isEmpty())
        QVERIFY2(line.contains(reason), qPrintable(line));
    QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 1\nFailed: 1")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Transfer Completed \nSucceeded: 1\nFailed: 0")), qPrintable(shown));
    if (!refusedWhenListed) {
        child<QToolButton>(form, "infoButton")->click();
        child<QTextBrowser>(form, "textBrowser")->moveCursor(QTextCursor::Start);
        ReviewShots::shoot(&runner, QStringLiteral("runner-bad-input"));
    }
    // Not everything arrived: the result says so.
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/warning.png);}")));
    // Only the good output is in the cache: a conversion that broke off leaves no partial file
    // behind.
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("clip.mp4")});
    QCOMPARE(phoneTracks(), tracksBefore + 1);
    // A file refused while the list is made also brings up one message that names it. A failure
    // during conversion is told only in the details of the window.
    if (refusedWhenListed) {
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().contains(file), qPrintable(messages.texts.first()));
    } else {
        QVERIFY(messages.texts.isEmpty());
    }
    child<QPushButton>(form, "btnOk")->click();
}

void tst_ConversionBeforeTransfer::nothingConvertedIsReportedAsFailed_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("withProfiles");
    QTest::addColumn<QString>("reason");
    QTest::addRow("every file refused when listed") << QStringList{"notes.mp4", "empty.mp4"} << true << "";
    QTest::addRow("every conversion fails") << QStringList{"broken.mkv"} << true << "damaged or incomplete";
    // The source itself is good here; it fails because the test takes the profiles away.
    QTest::addRow("no profiles could be loaded")
            << QStringList{"holiday.avi"} << false << "The conversion profiles could not be loaded.";
}

void tst_ConversionBeforeTransfer::nothingConvertedIsReportedAsFailed()
{
    QFETCH(QStringList, files);
    QFETCH(bool, withProfiles);
    QFETCH(QString, reason);
    // The shared default preferences are remembered, because one row empties them and the
    // following tests need them again.
    PrandelModel* profiles = defaultPreferences.profileModel;
    const QModelIndex audio = defaultPreferences.audioProfileIndex;
    if (!withProfiles) {
        defaultPreferences.profileModel = nullptr;
        defaultPreferences.audioProfileIndex = QModelIndex();
    }
    const int tracksBefore = phoneTracks();
    ModelMessageCloser messages;
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    QStringList paths;
    for (const QString& file : files)
        paths << media(file);
    startImport(runner, paths, {});
    // The window stays and says what happened.
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    // Put back as soon as the run has ended, ahead of the checks below, which leave the function
    // when they fail.
    defaultPreferences.profileModel = profiles;
    defaultPreferences.audioProfileIndex = audio;
    QVERIFY(runner.isVisible());
    // Files refused when listed are counted as well: two refused files give a total of 2, with 0
    // succeeded and 2 failed.
    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: %1").arg(files.size()));
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 0"));
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: %1").arg(files.size()));
    QCOMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Completed!"));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/wrong.png);}")));
    const QString shown = details(form);
    QCOMPARE(shown.count(QStringLiteral("Conversion failed:")), files.size());
    if (!reason.isEmpty())
        QVERIFY2(shown.contains(reason), qPrintable(shown));
    // With nothing converted and nothing ready to copy, no task list is built and the phone is
    // left as it was.
    QVERIFY(!form->builtList());
    QVERIFY(cacheFiles().isEmpty());
    QCOMPARE(phoneTracks(), tracksBefore);
    child<QPushButton>(form, "btnOk")->click();
    QCOMPARE(handedOver.size(), 1);
    QVERIFY(!runner.isVisible());
}

void tst_ConversionBeforeTransfer::generatedFilesGoToTheCache_data()
{
    QTest::addColumn<int>("closeByItself");
    QTest::addRow("the window waits for OK") << 0;
    QTest::addRow("the window closes by itself") << 1;
}

void tst_ConversionBeforeTransfer::generatedFilesGoToTheCache()
{
    QFETCH(int, closeByItself);
    // The first byte of promptInfo decides whether the window closes by itself at the end: 1
    // closes it, 0 waits for OK.
    currentPreferences.promptInfo[0] = static_cast<unsigned char>(closeByItself);
    // A list prepared by its page, as the device model hands it over.
    FfVideoModel list;
    list.setTransferMode(true, true, true);
    list.setProfileModel(defaultPreferences.profileModel);
    QVERIFY(list.appendFiles({media(QStringLiteral("clip.mkv")), media(QStringLiteral("song.flac"))}, false,
                             defaultPreferences.profileModel->indexByGroupIDAndProfileID(2, IPhone4Profile), nullptr));
    QList<QModelIndex> items;
    // Filled by createConvertItemList() and passed on to the form; the overall progress is later
    // measured against it.
    double total = 0;
    QVERIFY(list.createConvertItemList(items, total, nullptr, m_cache.path()));
    QCOMPARE(items.size(), 2);
    // An output named the way the cache names its files.
    COOutput* first = list.itemByModelIndex(items.first())->output(0, 1);
    // The marked path is built in a separate buffer, since it is copied back over the very text it
    // was made from. The copy takes one byte more than the size so that the closing zero goes
    // along.
    const QByteArray marked = "ufile:" + QByteArray(first->path);
    std::memcpy(first->path, marked.constData(), size_t(marked.size()) + 1);

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    QSignalSpy overall(form, &TransferProgressForm::totalProgressChanged);
    // The return value is the number of items the form accepted, here both.
    QCOMPARE(form->setConvertItems(&list, items, m_cache.path(), total), 2);
    runner.show();
    // No import target was set, so the run ends with the conversion and no transfer list is built.
    form->startConversion();
    QTRY_COMPARE_WITH_TIMEOUT(cached.size(), 1, 30000);

    const QStringList outputs = cached.first().first().toStringList();
    // The outputs are reported as plain paths: the "ufile:" mark put on the first one does not
    // show up here.
    QCOMPARE(outputs,
             (QStringList{m_cache.filePath(QStringLiteral("clip.mp4")), m_cache.filePath(QStringLiteral("song.m4a"))}));
    for (const QString& output : outputs)
        QVERIFY(QFileInfo(output).size() > 0);
    for (const QModelIndex& index : items)
        QCOMPARE(list.itemByModelIndex(index)->progress(), 100);
    QVERIFY(!overall.isEmpty());
    // The signal carries a whole number while the total is a double, so a difference of up to 1 is
    // allowed.
    QVERIFY2(qAbs(overall.last().first().toInt() - total) <= 1,
             qPrintable(QStringLiteral("%1 of %2").arg(overall.last().first().toInt()).arg(total)));
    QVERIFY(!form->builtList());
    // The window that closes by itself has no result page left to look at, so this row stops here.
    if (closeByItself) {
        QTRY_VERIFY(!runner.isVisible());
        return;
    }
    QVERIFY(hasEnded(form));
    QVERIFY(details(form).contains(QStringLiteral("Conversion Completed \nSucceeded: 2\nFailed: 0")));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/compeleted.png);}")));
    child<QPushButton>(form, "btnOk")->click();
}

void tst_ConversionBeforeTransfer::itemsThatCannotBeConverted_data()
{
    QTest::addColumn<bool>("withFilesToCopy");
    QTest::addRow("nothing else to do") << false;
    QTest::addRow("files that need no conversion") << true;
}

void tst_ConversionBeforeTransfer::itemsThatCannotBeConverted()
{
    QFETCH(bool, withFilesToCopy);
    // The source goes away after the list was made: the model no longer takes the item.
    const QString gone = media(QStringLiteral("gone.mkv"));
    // A copy is used because the file is deleted below and the other tests still need clip.mkv.
    QVERIFY(QFile::copy(media(QStringLiteral("clip.mkv")), gone));
    FfVideoModel list;
    list.setProfileModel(defaultPreferences.profileModel);
    QVERIFY(list.appendFiles({gone}, false, defaultPreferences.profileModel->indexByGroupIDAndProfileID(2, 14),
                             nullptr));
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(list.createConvertItemList(items, total, nullptr, m_cache.path()));
    // Deleted only now: the file had to exist while the list was made, and must be missing when
    // the form asks for the item.
    QVERIFY(QFile::remove(gone));
    const int tracksBefore = phoneTracks();

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy ended(&runner, &QDialog::finished);
    // Passes the task list on to the device model, which frees it once the window hands it over.
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    if (withFilesToCopy) {
        // The form gets the address of this list, so it is a member of the fixture and not a local
        // of this block, which ends before the transfer runs.
        m_targets = {phone()->iPod()};
        form->setImportTarget(&m_targets, QString(), 0);
        form->setJustTransferFiles({media(QStringLiteral("ready.mp3"))});
    }
    form->setConvertItems(&list, items, m_cache.path(), total);
    runner.show();
    form->startConversion();
    if (!withFilesToCopy) {
        // Nothing was converted and nothing is left: the window ends with 0.
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.first().first().toInt(), 0);
        QVERIFY(!runner.isVisible());
    } else {
        // The files that need no conversion are not held back by it.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
        // The item that could not be taken counts as one failed conversion, and the ready file is
        // copied all the same.
        QVERIFY(details(form).contains(QStringLiteral("Conversion Completed \nSucceeded: 0\nFailed: 1")));
        QVERIFY(details(form).contains(QStringLiteral("Transfer Completed \nSucceeded: 1\nFailed: 0")));
        QCOMPARE(phoneTracks(), tracksBefore + 1);
        child<QPushButton>(form, "btnOk")->click();
    }
    QVERIFY(cacheFiles().isEmpty());
}

int main(int argc, char** argv)
{
    // The simulated devices and private folders are set up before the application object, so that
    // everything created later finds them in place.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ConversionBeforeTransfer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConversionBeforeTransfer.moc"
