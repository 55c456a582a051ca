// Files a simulated iPhone cannot play are converted to its profile, checked with
// ffprobe and copied to it, as an import that needs conversion does.
#include "ConversionFixture.h"
#include "SimDeviceFixture.h"

#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The device table maps the iPhone 4 (model code 26) to this video profile.
constexpr int IPhone4Profile = 14;

// copyToPhone learns the outcome from isRunning() and the item's status, so this callback ignores
// its record and returns 0 on each call.
int ignoreProgress(callback_st*) { return 0; }

// The record the import scan hands the device to ask whether it takes an output.
ConversionProfile_st deviceCheckRecord(const COOutput& output)
{
    // The empty braces zero the whole record, and each strncpy below copies at most one byte less
    // than its field holds. The last byte therefore stays 0: a name that is too long is cut but
    // still terminated.
    ConversionProfile_st record{};
    std::strncpy(record.extension, output.extension, sizeof(record.extension) - 1);
    // The flag is the reverse of audioOnly: a value of 1 there gives 0 here, and any other value
    // gives 1.
    record.videoFlag = output.audioOnly == 1 ? 0 : 1;
    std::strncpy(record.videoCodec, output.videoCodec, sizeof(record.videoCodec) - 1);
    record.width = output.width;
    record.height = output.height;
    record.videoBitRate = output.videoBitRate;
    std::strncpy(record.audioCodec, output.audioCodec, sizeof(record.audioCodec) - 1);
    record.audioBitRate = output.audioBitRate;
    record.sampleRate = output.sampleRate;
    record.channels = output.channels;
    return record;
}

} // namespace

// The slots share one library session and one connected phone, both set up in initTestCase. Tracks
// copied by one slot stay on the phone for the next, so track counts are compared as differences
// and not as totals.
class tst_ConversionForDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void convertedFilesPlayOnTheDevice();
    void cancelledConversionSendsNothing();

private:
    // Lists the files that need conversion for the phone, ready for a run.
    QList<QModelIndex> listForPhone(FfVideoModel& model, const QStringList& files, const QString& folder);
    // Blocks until the transfer stops or 60 seconds have passed, and returns true only if the item
    // ended as ItemDone.
    bool copyToPhone(const QString& path);
    int trackCount() const { return int(SimFixture::objects<ITrackMetadata>(m_phone->allTracks()).size()); }

    // Created in initTestCase and held as a member, so the directory outlasts cleanupTestCase and
    // goes when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_root;
    QTemporaryDir m_media;
    SimFixture::Listener m_listener;
    IIPod* m_phone = nullptr;
    PrandelModel m_profiles;
};

void tst_ConversionForDevice::initTestCase()
{
    using namespace ConversionFixture;
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cfd-XXXXXX"));
    // Set before the library starts and the phone connects, so that the variable is already in
    // place for both calls.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(SimFixture::startLibrary(&m_listener));
    m_phone = SimFixture::connectDevice(&m_listener, QStringLiteral("phone"), QStringLiteral("iphone"), {}, false);
    QVERIFY(m_phone);
    // IPhone4Profile is tied to this model code. With another phone here, listForPhone would
    // convert to a profile chosen for a different device.
    QCOMPARE(m_phone->modelCode(), 26);
    QVERIFY(loadShipped(&m_profiles));

    // This clip is encoded as mpeg4 with mp3 sound, so the later h264 and aac checks can pass only
    // if both streams were encoded again.
    QVERIFY(clip(
            m_media.filePath(QStringLiteral("holiday.avi")), QStringLiteral("640x480"), 12,
            {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}));
    QVERIFY(clip(m_media.filePath(QStringLiteral("concert.mkv")), QStringLiteral("1280x720"), 3));
    QVERIFY(clip(m_media.filePath(QStringLiteral("ready.mp4")), QStringLiteral("320x240"), 2));
}

void tst_ConversionForDevice::cleanupTestCase() { _Uninitialize_IPodBase(); }

QList<QModelIndex> tst_ConversionForDevice::listForPhone(FfVideoModel& model, const QStringList& files,
                                                         const QString& folder)
{
    QStringList needed;
    for (const QString& file : files) {
        // Only an answer of 2 puts a file on the list. ready.mp4 answers 0 and is left out, so
        // three paths give two items.
        if (isneedconvert(file.toUtf8().constData(), m_phone) == 2)
            needed.append(file);
    }
    model.setTransferMode(true, m_phone->transferModeFlag(), true);
    model.setProfileModel(&m_profiles);
    // A failed append gives the caller an empty list, which its check of the item count turns into
    // a test failure.
    if (!model.appendFiles(needed, false, m_profiles.indexByGroupIDAndProfileID(2, IPhone4Profile), nullptr))
        return {};
    QList<QModelIndex> items;
    double total = 0;
    model.createConvertItemList(items, total, nullptr, folder);
    return items;
}

bool tst_ConversionForDevice::copyToPhone(const QString& path)
{
    // calloc leaves every field that is not set below at zero, and matches the free calls at the
    // end of the method.
    auto* node = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
    auto* item = static_cast<taskitem_st*>(std::calloc(1, sizeof(taskitem_st)));
    node->type = TaskFileToDevice;
    node->item = item;
    const std::wstring name = QFileInfo(path).completeBaseName().toStdWString();
    // One extra zeroed element ends the string, because wmemcpy copies the characters alone:
    // "holiday" has 7 characters and gets 8 elements.
    item->name = static_cast<wchar_t*>(std::calloc(name.size() + 1, sizeof(wchar_t)));
    std::wmemcpy(item->name, name.c_str(), name.size());
    item->device = m_phone;
    item->sourcePath = strdup(path.toUtf8().constData());
    item->mediaKind = MediaKindMovie;
    item->mediaTypeBits = MediaBitVideo;
    TransferTask task;
    task.StartTask(node, ignoreProgress, nullptr);
    (void)QTest::qWaitFor([&] { return !task.isRunning(); }, 60000);
    // The status is read only once the task has stopped. A transfer still running after the wait
    // counts as not done.
    const bool done = !task.isRunning() && item->status == ItemDone;
    std::free(item->name);
    std::free(item->sourcePath);
    std::free(item);
    std::free(node);
    return done;
}

void tst_ConversionForDevice::convertedFilesPlayOnTheDevice()
{
    using namespace ConversionFixture;
    const QStringList files{m_media.filePath(QStringLiteral("holiday.avi")),
                            m_media.filePath(QStringLiteral("ready.mp4")),
                            m_media.filePath(QStringLiteral("concert.mkv"))};
    QCOMPARE(isneedconvert(files.at(1).toUtf8().constData(), m_phone), 0); // goes as it is
    QTemporaryDir cache;
    FfVideoModel model;
    const QList<QModelIndex> items = listForPhone(model, files, cache.path());
    QCOMPARE(items.size(), 2);

    FfVideoConverter converter;
    converter.setConvertThreadCount(2);
    const int tracksBefore = trackCount();
    for (int i = 0; i < items.size(); ++i) {
        FfVideoModelItem* item = model.itemByModelIndex(items.at(i));
        QVERIFY(model.isItemValid(item));
        const COOutput* output = item->output(0, 1);
        // The device accepts what the profile makes before anything is converted.
        const ConversionProfile_st record = deviceCheckRecord(*output);
        QCOMPARE(isValidProfile(&record, m_phone), 1);

        converter.setCurrentItem(items.at(i), 0);
        // Both spies exist before onConvert, so no early signal is missed. They are made anew for
        // each item, so stopped.first() belongs to the current conversion.
        QSignalSpy progress(&converter, &FfVideoConverter::progressChanged);
        QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
        converter.onConvert();
        if (i == 0) {
            // Held while the user is asked something, then on to the end.
            QVERIFY(progress.wait(20000));
            converter.onPause();
            // Progress reported before the pause is counted first. The count must then stand still
            // for a full second, which shows that the pause holds the work itself.
            const int held = int(progress.count());
            QTest::qWait(1000);
            QCOMPARE(int(progress.count()), held);
            converter.onContinue();
        }
        QVERIFY(stopped.wait(60000));
        QVERIFY2(!stopped.first().first().toBool(), qPrintable(converter.lastError()));

        const QString converted = QString::fromUtf8(output->path);
        const QJsonObject probed = probe(converted);
        const QJsonObject video = stream(probed, QStringLiteral("video"));
        const QJsonObject audio = stream(probed, QStringLiteral("audio"));
        QVERIFY(probed.value(QLatin1String("format"))
                        .toObject()
                        .value(QLatin1String("format_name"))
                        .toString()
                        .contains(QLatin1String("mp4")));
        QCOMPARE(video.value(QLatin1String("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(audio.value(QLatin1String("codec_name")).toString(), QStringLiteral("aac"));
        QVERIFY(video.value(QLatin1String("width")).toInt() <= output->width);
        QVERIFY(video.value(QLatin1String("height")).toInt() <= output->height);
        // Item 0 is holiday.avi and item 1 is concert.mkv, in the order of the file list without
        // ready.mp4. Both keep their source width, so neither was scaled down.
        QCOMPARE(video.value(QLatin1String("width")).toInt(), i == 0 ? 640 : 1280);
        QVERIFY(qAbs(duration(probed) - item->duration()) <= 0.5);

        // The phone now takes the file as it is, and gets it.
        QCOMPARE(isneedconvert(converted.toUtf8().constData(), m_phone), 0);
        QVERIFY(copyToPhone(converted));
    }
    QVERIFY(copyToPhone(files.at(1)));
    // Two converted files and ready.mp4, which was copied unchanged, make three new tracks.
    QCOMPARE(trackCount(), tracksBefore + 3);
}

void tst_ConversionForDevice::cancelledConversionSendsNothing()
{
    // A folder of its own for this slot, so that the check for an empty folder at the end sees
    // this conversion's files alone.
    QTemporaryDir cache;
    FfVideoModel model;
    const QList<QModelIndex> items =
            listForPhone(model, {m_media.filePath(QStringLiteral("holiday.avi"))}, cache.path());
    QCOMPARE(items.size(), 1);
    FfVideoConverter converter;
    converter.setCurrentItem(items.first(), 0);
    QSignalSpy progress(&converter, &FfVideoConverter::progressChanged);
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    // Waiting for progress first makes sure the cancel meets a conversion that is under way. It is
    // then cancelled while paused, without onContinue in between.
    QVERIFY(progress.wait(20000));
    converter.onPause();
    converter.onCancel();
    QVERIFY(stopped.wait(10000));
    // The argument is false after a completed run too, so it does not tell a cancel from a
    // finished conversion. The file checks below do that.
    QCOMPARE(stopped.first().first().toBool(), false);
    // The unfinished file goes with the cancelled part: nothing is left to reach the device.
    const QString partial = QString::fromUtf8(model.itemByModelIndex(items.first())->output(0)->path);
    QVERIFY(!QFileInfo::exists(partial));
    QVERIFY(QDir(cache.path()).entryList(QDir::Files).isEmpty());
}

QTEST_MAIN(tst_ConversionForDevice)
#include "tst_ConversionForDevice.moc"
