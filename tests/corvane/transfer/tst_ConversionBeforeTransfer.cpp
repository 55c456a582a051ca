// Files a simulated iPhone cannot play are converted in the "Task Process" window before
// the window copies them to the phone, as an import that needs conversion does: the
// real device model and device library, the product's profiles, ffmpeg, and ffprobe to
// look at what was made. Also the runs that generate files for the cache, bad input,
// pause, cancel and close in the middle of a conversion.

#include "ConversionFixture.h"
#include "DeviceTestEnvironment.h"
#include "MessageBoxAnswerer.h"
#include "ReviewShots.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"
#include "TaskWindowProbe.h"

#include "convert/ConversionProfileSetup.h"
#include "convert/ConverterOptionHolder.h"
#include "device/AbstractPlaylist.h"
#include "device/AppleDevice.h"
#include "device/DRVersionChecker.h"
#include "device/DeviceModel.h"
#include "device/DeviceNodeHooks.h"
#include "shell/ProductConfiguration.h"
#include "transfer/ImportFilesFilter.h"
#include "transfer/PreferenceParams.h"
#include "transfer/TransferProgressForm.h"

#include <OvDialogContainer.h>

#include <prandel/PrandelModel.h>
#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <cstring>

#include <sched.h>
#include <unistd.h>

namespace {

using Runner = OvDialogContainer<TransferProgressForm>;
using namespace ConversionFixture;
using namespace TaskWindowProbe;

// The device table maps the iPhone 4 (model code 26) to this video profile.
constexpr int IPhone4Profile = 14;

FfVideoConverter* converterOf(TransferProgressForm* form) { return child<FfVideoConverter>(form, "ffVideoConverter"); }

// The conversion list model's own messages are plain message boxes: each is closed
// with OK as it opens, and its text kept.
class ModelMessageCloser : public QObject
{
public:
    ModelMessageCloser()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == m_last)
                return;
            m_last = box;
            texts << box->text();
            box->accept();
        });
        m_poll.start();
    }
    QStringList texts;

private:
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
};

// The ffmpeg programs this test process has started and that still run.
QList<qint64> ffmpegChildren()
{
    QList<qint64> found;
    const QString parent = QString::number(::getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString status = QString::fromUtf8(SimFixture::readAll(QStringLiteral("/proc/%1/status").arg(pid)));
        if (status.contains(QStringLiteral("\nPPid:\t%1\n").arg(parent))
            && status.startsWith(QLatin1String("Name:\tffmpeg\n")))
            found.append(pid);
    }
    return found;
}

QString statusLine(qint64 pid, const QString& key)
{
    const QString status = QString::fromUtf8(SimFixture::readAll(QStringLiteral("/proc/%1/status").arg(pid)));
    for (const QString& line : status.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

QStringList commandLine(qint64 pid)
{
    QStringList args;
    for (const QByteArray& arg : SimFixture::readAll(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0'))
        args.append(QString::fromUtf8(arg));
    return args;
}

QString formatName(const QJsonObject& probed)
{
    return probed.value(QLatin1String("format")).toObject().value(QLatin1String("format_name")).toString();
}

} // namespace

class tst_ConversionBeforeTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void importConvertsThenTransfers();
    void badInputEndsOnlyThatItem_data();
    void badInputEndsOnlyThatItem();
    void nothingConvertedIsReportedAsFailed_data();
    void nothingConvertedIsReportedAsFailed();
    void cancelDuringTheSecondItem_data();
    void cancelDuringTheSecondItem();
    void generatedFilesGoToTheCache_data();
    void generatedFilesGoToTheCache();
    void itemsThatCannotBeConverted_data();
    void itemsThatCannotBeConverted();
    void deviceLeavesDuringTheConversion();

private:
    AppleDevice* phone() const;
    int phoneTracks() const;
    QString media(const QString& name) const { return m_media.filePath(name); }
    QStringList cacheFiles() const { return QDir(m_cache.path()).entryList(QDir::Files, QDir::Name); }
    // An import of files into the phone on a shown runner: the converted files and then
    // the ones that need no conversion.
    void startImport(Runner& runner, const QStringList& convert, const QStringList& justTransfer);

    StubHttpServer m_server;
    DeviceModel* m_model = nullptr;
    QObject m_profileOwner;
    QTemporaryDir m_media;
    QTemporaryDir m_cache;
    QList<IIPod*> m_targets;
    QString m_allowedCpus;
    int m_threads = 0;
};

void tst_ConversionBeforeTransfer::initTestCase()
{
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    const QString profiles = QStringLiteral(
            "<Param name=\"profile_set_id\" value=\"2\"/>"
            "<Param name=\"profile_group_id\" value=\"2\"/><Param name=\"profile_item_id\" value=\"40\"/>"
            "<Param name=\"video_profile_group_id\" value=\"2\"/><Param name=\"video_profile_item_id\" value=\"40\"/>"
            "<Param name=\"audio_profile_group_id\" value=\"3\"/><Param name=\"audio_profile_item_id\" value=\"26\"/>");
    QVERIFY(DeviceTestEnvironment::loadProduct(m_server.baseUrl(), profiles));
    DRVersionChecker::setRequestTimeout(500);
    m_server.setReply("/version/v1/1.0.0.php", StubHttpServer::Answer, QByteArray(), 500);
    ProductType = 3;
    ReviewShots::applySkin();

    // As the application's start does: the product's profiles for conversions.
    PrandelModel* model = ConversionProfileSetup::setUp(&m_profileOwner);
    QVERIFY2(model->rowCount() > 0, qPrintable(model->loadError()));
    QCOMPARE(defaultPreferences.profileModel, model);
    QVERIFY(model->profileByModelIndex(defaultPreferences.audioProfileIndex));

    // Conversions run on the first two processors this process may use.
    cpu_set_t allowed;
    QCOMPARE(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    int mask = 0;
    QStringList cpus;
    for (int cpu = 0; cpu < 32 && cpus.size() < 2; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            mask |= 1 << cpu;
            cpus << QString::number(cpu);
        }
    }
    m_threads = int(cpus.size());
    m_allowedCpus = cpus.size() == 2 && cpus[1].toInt() == cpus[0].toInt() + 1 ? cpus.join(QLatin1Char('-'))
                                                                               : cpus.join(QLatin1Char(','));
    ConverterOptionHolder::instance()->setCPUAffinity(mask);

    QVERIFY(clip(
            media(QStringLiteral("holiday.avi")), QStringLiteral("640x480"), 5,
            {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}));
    QVERIFY(clip(media(QStringLiteral("concert.mkv")), QStringLiteral("1280x720"), 2));
    QVERIFY(clip(media(QStringLiteral("clip.mkv")), QStringLiteral("320x240"), 2));
    QVERIFY(clip(media(QStringLiteral("long.avi")), QStringLiteral("640x480"), 60,
                 {QStringLiteral("-c:v"), QStringLiteral("mpeg4")}));
    QVERIFY(tone(media(QStringLiteral("song.flac")), 3));
    QVERIFY(clip(media(QStringLiteral("ready.mp4")), QStringLiteral("320x240"), 2));
    QVERIFY(TestMedia::sine(media(QStringLiteral("ready.mp3"))));

    // Bad input: text named .mp4; an MP4 without a single stream; an MP4 cut before
    // its index; a Matroska file cut to a third, whose header still promises 6 seconds.
    QVERIFY(writeFile(media(QStringLiteral("notes.mp4")), "Shopping list\nmilk\n"));
    const QString srt = media(QStringLiteral("words.srt"));
    QVERIFY(writeFile(srt, "1\n00:00:00,000 --> 00:00:01,000\nhello\n"));
    const QString subtitles = media(QStringLiteral("subtitles.mp4"));
    QVERIFY(ffmpeg({QStringLiteral("-i"), srt, QStringLiteral("-c:s"), QStringLiteral("mov_text"), subtitles}));
    QByteArray bytes = readAllOf(subtitles);
    const int track = int(bytes.indexOf("trak"));
    QVERIFY(track > 0);
    bytes.replace(track, 4, "free");
    QVERIFY(writeFile(media(QStringLiteral("empty.mp4")), bytes));
    const QString whole = media(QStringLiteral("whole.mp4"));
    QVERIFY(clip(whole, QStringLiteral("320x240"), 4));
    bytes = readAllOf(whole);
    QVERIFY(writeFile(media(QStringLiteral("cut.mp4")), bytes.left(bytes.size() / 2)));
    const QString wholeMkv = media(QStringLiteral("whole.mkv"));
    QVERIFY(clip(wholeMkv, QStringLiteral("320x240"), 6));
    bytes = readAllOf(wholeMkv);
    QVERIFY(writeFile(media(QStringLiteral("broken.mkv")), bytes.left(bytes.size() / 3)));

    QVERIFY(SimFixture::tool({QStringLiteral("create"), QStringLiteral("phone"), QStringLiteral("--preset"),
                              QStringLiteral("iphone")})
            == 0);
    QVERIFY(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("phone")}) == 0);
    TransferProgressForm::installHooks();
    m_model = DeviceModel::instance();
    QVERIFY(m_model->initDeviceEngine());
    QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    QCOMPARE(phone()->iPod()->modelCode(), 26);
}

void tst_ConversionBeforeTransfer::cleanupTestCase()
{
    SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("phone")});
    DeviceNodeHooks::restoreDefaults();
    DeviceModel::destroyInstance();
}

void tst_ConversionBeforeTransfer::init()
{
    currentPreferences.promptInfo[0] = 0;
    currentPreferences.cacheDirectory = m_cache.path();
    for (const QString& name : cacheFiles())
        QFile::remove(m_cache.filePath(name));
}

void tst_ConversionBeforeTransfer::cleanup()
{
    QVERIFY(!QApplication::activeModalWidget());
    // No conversion outlives its window.
    QTRY_VERIFY_WITH_TIMEOUT(ffmpegChildren().isEmpty(), 5000);
}

AppleDevice* tst_ConversionBeforeTransfer::phone() const
{
    for (AppleDevice* node : m_model->appleDevices()) {
        if (node->name() == QLatin1String("phone"))
            return node;
    }
    return nullptr;
}

int tst_ConversionBeforeTransfer::phoneTracks() const
{
    phone()->reload();
    return int(phone()->playlists().value(0)->tracks(true).size());
}

void tst_ConversionBeforeTransfer::startImport(Runner& runner, const QStringList& convert,
                                               const QStringList& justTransfer)
{
    TransferProgressForm* form = runner.m_pContent;
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    m_targets = {phone()->iPod()};
    form->setImportTarget(&m_targets, QString(), 0);
    runner.ensurePolished();
    form->startProgressImage();
    form->setJustTransferFiles(justTransfer);
    form->loadConvertFiles(convert);
    runner.show();
    form->startConversion();
}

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
    const int tracksBefore = phoneTracks();

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    FfVideoConverter* converter = converterOf(form);
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    QSignalSpy progress(converter, &FfVideoConverter::progressChanged);
    QMap<QString, QString> names{{holiday, QStringLiteral("Summer Holiday")}};
    // What the page shows as each part starts.
    QStringList creating;
    QList<bool> previewOffered;
    connect(converter, &FfVideoConverter::convertStarted, form, [&] {
        creating << child<QLabel>(form, "lblCreatingFile")->toolTip();
        previewOffered << child<QCheckBox>(form, "chkPreview")->isEnabled();
        if (!previewOffered.last())
            ReviewShots::shoot(&runner, QStringLiteral("runner-converting-sound"));
    });
    form->setOutputNameMap(&names);
    startImport(runner, scan.needConvertFiles(), scan.justTransferFiles());

    // Mid-conversion: the page, the counters, and the ffmpeg the runner started.
    QTRY_VERIFY_WITH_TIMEOUT(!child<QProgressBar>(form, "progressBar")->isHidden(), 20000);
    QCOMPARE(form->taskType(), TransferProgressForm::ConvertingTaskType);
    QTRY_COMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Converting files..."));
    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: 3"));
    QCOMPARE(labelText(form, "lblCreatingFile"), QStringLiteral("Creating File: Summer Holiday.mp4"));
    QVERIFY(names.isEmpty());
    const QList<qint64> running = ffmpegChildren();
    QCOMPARE(running.size(), 1);
    QCOMPARE(statusLine(running.first(), QStringLiteral("Cpus_allowed_list")), m_allowedCpus);
    const QStringList args = commandLine(running.first());
    QCOMPARE(args.value(args.indexOf(QStringLiteral("-threads")) + 1), QString::number(m_threads));
    ReviewShots::shoot(&runner, QStringLiteral("runner-converting"));

    // Cancel holds the conversion while it asks; No lets it go on.
    MessageBoxAnswerer answers;
    int heldAt = -1, heldLater = -2;
    QString state;
    answers.answer(QDialogButtonBox::No, [&] {
        QTest::qWait(300);
        heldAt = int(progress.size());
        state = statusLine(running.first(), QStringLiteral("State"));
        QTest::qWait(600);
        heldLater = int(progress.size());
    });
    child<QPushButton>(form, "btnCancel")->click();
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Conversion")});
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Are you sure to cancel conversion?")});
    QCOMPARE(heldLater, heldAt);
    QVERIFY2(state.startsWith(QLatin1Char('T')), qPrintable(state));
    QTest::qWait(ReviewShots::folder().isEmpty() ? 0 : 1500);
    ReviewShots::shoot(&runner, QStringLiteral("runner-converting-later"));

    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 90000);
    QCOMPARE(creating, (QStringList{QStringLiteral("Summer Holiday.mp4"), QStringLiteral("concert.mp4"),
                                    QStringLiteral("song.m4a")}));
    QCOMPARE(previewOffered, (QList<bool>{true, true, false}));
    const QString shown = details(form);
    QVERIFY2(!shown.contains(QStringLiteral("Conversion failed:")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 3\nFailed: 0")), qPrintable(shown));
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
    const struct
    {
        int width, height;
        double seconds;
    } expected[] = {{640, 480, 5}, {1280, 720, 2}, {0, 0, 3}};
    for (int i = 0; i < outputs.size(); ++i) {
        const QJsonObject probed = probe(outputs[i]);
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
        QVERIFY2(qAbs(duration(probed) - expected[i].seconds) <= 0.5, qPrintable(outputs[i]));
        // The phone now takes it as it is.
        QCOMPARE(isneedconvert(outputs[i].toUtf8().constData(), phone()->iPod()), 0);
    }
    QCOMPARE(phoneTracks(), tracksBefore + 5);

    child<QPushButton>(form, "btnOk")->click();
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
    startImport(runner, {media(file), media(QStringLiteral("clip.mkv"))}, {});
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 60000);

    // The bad file is named once with why; the good one is converted and copied.
    const QString shown = details(form);
    QCOMPARE(shown.count(QStringLiteral("Conversion failed:")), 1);
    const int at = int(shown.indexOf(QStringLiteral("Conversion failed:") + failedName + QStringLiteral(": ")));
    QVERIFY2(at >= 0, qPrintable(shown));
    const QString line = shown.mid(at).section(QLatin1Char('\n'), 0, 0);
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
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("clip.mp4")});
    QCOMPARE(phoneTracks(), tracksBefore + 1);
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
    QTest::addRow("no profiles could be loaded")
            << QStringList{"holiday.avi"} << false << "The conversion profiles could not be loaded.";
}

void tst_ConversionBeforeTransfer::nothingConvertedIsReportedAsFailed()
{
    QFETCH(QStringList, files);
    QFETCH(bool, withProfiles);
    QFETCH(QString, reason);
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
    defaultPreferences.profileModel = profiles;
    defaultPreferences.audioProfileIndex = audio;
    QVERIFY(runner.isVisible());
    QCOMPARE(labelText(form, "totalFileLabel"), QStringLiteral("Total Files: %1").arg(files.size()));
    QCOMPARE(labelText(form, "sucessFileLabel"), QStringLiteral("Succeeded: 0"));
    QCOMPARE(labelText(form, "failedFileLabel"), QStringLiteral("Failed: %1").arg(files.size()));
    QCOMPARE(labelText(form, "lblScanInfo"), QStringLiteral("Completed!"));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/wrong.png);}")));
    const QString shown = details(form);
    QCOMPARE(shown.count(QStringLiteral("Conversion failed:")), files.size());
    if (!reason.isEmpty())
        QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY(!form->builtList());
    QVERIFY(cacheFiles().isEmpty());
    QCOMPARE(phoneTracks(), tracksBefore);
    child<QPushButton>(form, "btnOk")->click();
    QCOMPARE(handedOver.size(), 1);
    QVERIFY(!runner.isVisible());
}

void tst_ConversionBeforeTransfer::cancelDuringTheSecondItem_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<QDialogButtonBox::StandardButton>("answer");
    QTest::addRow("Cancel, then yes") << false << QDialogButtonBox::Yes;
    QTest::addRow("closing the window, then yes") << true << QDialogButtonBox::Yes;
    QTest::addRow("closing the window, then no") << true << QDialogButtonBox::No;
}

void tst_ConversionBeforeTransfer::cancelDuringTheSecondItem()
{
    QFETCH(bool, closing);
    QFETCH(QDialogButtonBox::StandardButton, answer);
    const int tracksBefore = phoneTracks();
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    FfVideoConverter* converter = converterOf(form);
    QSignalSpy handedOver(form, &TransferProgressForm::sendTransferedData);
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    bool secondUnderWay = false;
    connect(converter, &FfVideoConverter::progressChanged, form, [&](int position) {
        secondUnderWay = secondUnderWay
                         || (child<QLabel>(form, "lblCreatingFile")->toolTip() == QLatin1String("long.mp4")
                             && position > converter->getm_nConvertStart());
    });
    startImport(runner,
                {media(QStringLiteral("clip.mkv")), media(QStringLiteral("long.avi")),
                 media(QStringLiteral("holiday.avi"))},
                {media(QStringLiteral("ready.mp3"))});
    QTRY_VERIFY_WITH_TIMEOUT(secondUnderWay, 30000);
    if (!closing && !ReviewShots::folder().isEmpty()) {
        QTest::qWait(2500);
        ReviewShots::shoot(&runner, QStringLiteral("runner-converting-with-preview"));
    }
    const QString partial = m_cache.filePath(QStringLiteral("long.mp4"));
    QVERIFY(QFileInfo::exists(partial));

    MessageBoxAnswerer answers;
    answers.answer(answer);
    if (closing) {
        QCOMPARE(runner.close(), answer == QDialogButtonBox::Yes);
    } else {
        child<QPushButton>(form, "btnCancel")->click();
    }
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Conversion")});
    QCOMPARE(answers.texts, QStringList{closing ? QStringLiteral("Are you sure to cancel this task?")
                                                : QStringLiteral("Are you sure to cancel conversion?")});

    if (answer == QDialogButtonBox::No) {
        // The conversion goes on from where it was held, to the end.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 90000);
        QVERIFY(details(form).contains(QStringLiteral("Conversion Completed \nSucceeded: 3\nFailed: 0")));
        QCOMPARE(cacheFiles(),
                 (QStringList{QStringLiteral("clip.mp4"), QStringLiteral("holiday.mp4"), QStringLiteral("long.mp4")}));
        QVERIFY(qAbs(duration(probe(partial)) - 60.0) <= 0.5);
        QCOMPARE(phoneTracks(), tracksBefore + 4);
        child<QPushButton>(form, "btnOk")->click();
        return;
    }
    if (closing) {
        // The window has gone only after the cancelled part had ended.
        QVERIFY(!runner.isVisible());
        QVERIFY(ffmpegChildren().isEmpty());
        QVERIFY(cached.isEmpty());
        QVERIFY(handedOver.isEmpty());
        QCOMPARE(phoneTracks(), tracksBefore);
    } else {
        // What was converted before, and the file that needs none, still go.
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
        const QString shown = details(form);
        QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 1\nFailed: 2")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("Conversion failed:")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Transfer Completed \nSucceeded: 2\nFailed: 0")), qPrintable(shown));
        QVERIFY(resultPicture(form).endsWith(QStringLiteral("/warning.png);}")));
        QCOMPARE(cached.size(), 1);
        QCOMPARE(cached.first().first().toStringList(), QStringList{m_cache.filePath(QStringLiteral("clip.mp4"))});
        QCOMPARE(phoneTracks(), tracksBefore + 2);
        child<QPushButton>(form, "btnOk")->click();
        QCOMPARE(handedOver.size(), 1);
    }
    // Only the cancelled part's file went; the one converted before stays; the third was
    // never begun.
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("clip.mp4")});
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
    currentPreferences.promptInfo[0] = static_cast<unsigned char>(closeByItself);
    // A list prepared by its page, as the device model hands it over.
    FfVideoModel list;
    list.setTransferMode(true, true, true);
    list.setProfileModel(defaultPreferences.profileModel);
    QVERIFY(list.appendFiles({media(QStringLiteral("clip.mkv")), media(QStringLiteral("song.flac"))}, false,
                             defaultPreferences.profileModel->indexByGroupIDAndProfileID(2, IPhone4Profile), nullptr));
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(list.createConvertItemList(items, total, nullptr, m_cache.path()));
    QCOMPARE(items.size(), 2);
    // An output named the way the cache names its files.
    COOutput* first = list.itemByModelIndex(items.first())->output(0, 1);
    const QByteArray marked = "ufile:" + QByteArray(first->path);
    std::memcpy(first->path, marked.constData(), size_t(marked.size()) + 1);

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    QSignalSpy overall(form, &TransferProgressForm::totalProgressChanged);
    QCOMPARE(form->setConvertItems(&list, items, m_cache.path(), total), 2);
    runner.show();
    form->startConversion();
    QTRY_COMPARE_WITH_TIMEOUT(cached.size(), 1, 30000);

    const QStringList outputs = cached.first().first().toStringList();
    QCOMPARE(outputs,
             (QStringList{m_cache.filePath(QStringLiteral("clip.mp4")), m_cache.filePath(QStringLiteral("song.m4a"))}));
    for (const QString& output : outputs)
        QVERIFY(QFileInfo(output).size() > 0);
    for (const QModelIndex& index : items)
        QCOMPARE(list.itemByModelIndex(index)->progress(), 100);
    QVERIFY(!overall.isEmpty());
    QVERIFY2(qAbs(overall.last().first().toInt() - total) <= 1,
             qPrintable(QStringLiteral("%1 of %2").arg(overall.last().first().toInt()).arg(total)));
    QVERIFY(!form->builtList());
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
    QVERIFY(QFile::copy(media(QStringLiteral("clip.mkv")), gone));
    FfVideoModel list;
    list.setProfileModel(defaultPreferences.profileModel);
    QVERIFY(list.appendFiles({gone}, false, defaultPreferences.profileModel->indexByGroupIDAndProfileID(2, 14),
                             nullptr));
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(list.createConvertItemList(items, total, nullptr, m_cache.path()));
    QVERIFY(QFile::remove(gone));
    const int tracksBefore = phoneTracks();

    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy ended(&runner, &QDialog::finished);
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    if (withFilesToCopy) {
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
        QVERIFY(details(form).contains(QStringLiteral("Conversion Completed \nSucceeded: 0\nFailed: 1")));
        QVERIFY(details(form).contains(QStringLiteral("Transfer Completed \nSucceeded: 1\nFailed: 0")));
        QCOMPARE(phoneTracks(), tracksBefore + 1);
        child<QPushButton>(form, "btnOk")->click();
    }
    QVERIFY(cacheFiles().isEmpty());
}

void tst_ConversionBeforeTransfer::deviceLeavesDuringTheConversion()
{
    QVERIFY(SimFixture::tool({QStringLiteral("create"), QStringLiteral("spare"), QStringLiteral("--preset"),
                              QStringLiteral("iphone")})
            == 0);
    QVERIFY(SimFixture::tool({QStringLiteral("plug"), QStringLiteral("spare")}) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(m_model->runningVersionChecks().isEmpty(), 20000);
    AppleDevice* spare = m_model->appleDevices().value(0) == phone() ? m_model->appleDevices().value(1)
                                                                     : m_model->appleDevices().value(0);
    Runner runner(nullptr, true);
    TransferProgressForm* form = runner.m_pContent;
    QSignalSpy cached(form, &TransferProgressForm::Add2CacheSignal);
    connect(form, &TransferProgressForm::sendTransferedData, m_model, &DeviceModel::freeImportedTaskList);
    m_targets = {spare->iPod()};
    form->setImportTarget(&m_targets, QString(), 0);
    form->setJustTransferFiles({media(QStringLiteral("ready.mp3"))});
    form->loadConvertFiles({media(QStringLiteral("holiday.avi"))});
    runner.show();
    form->startConversion();
    QTRY_VERIFY_WITH_TIMEOUT(!child<QProgressBar>(form, "progressBar")->isHidden(), 20000);

    // The device is pulled out while the conversion is held by a question.
    MessageBoxAnswerer answers;
    answers.answer(QDialogButtonBox::No, [&] {
        QVERIFY(SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("spare")}) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_model->appleDevices().size(), 1, 20000);
    });
    child<QPushButton>(form, "btnCancel")->click();
    QCOMPARE(answers.pending(), 0);

    // The conversion ends; nothing is sent to the device that has gone.
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(form), 30000);
    const QString shown = details(form);
    QVERIFY2(shown.contains(QStringLiteral("Conversion Completed \nSucceeded: 1\nFailed: 0")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("The device is no longer connected; nothing was transferred.")),
             qPrintable(shown));
    QVERIFY(resultPicture(form).endsWith(QStringLiteral("/wrong.png);}")));
    QVERIFY(!form->builtList());
    QCOMPARE(cached.size(), 1);
    QCOMPARE(cached.first().first().toStringList(), QStringList{m_cache.filePath(QStringLiteral("holiday.mp4"))});
    QCOMPARE(cacheFiles(), QStringList{QStringLiteral("holiday.mp4")});
    child<QPushButton>(form, "btnOk")->click();
}

int main(int argc, char** argv)
{
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_ConversionBeforeTransfer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConversionBeforeTransfer.moc"
