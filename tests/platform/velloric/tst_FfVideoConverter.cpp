/*
 * Runs FfVideoConverter against a real ffmpeg and inspects the files it writes. initTestCase makes
 * the shared sources and loads the shared profile models; the tests then build their own
 * FfVideoModel, and those that convert write to a temporary folder of their own. A part goes from
 * appendFiles through createConvertItemList, which yields the index, to setCurrentItem and
 * onConvert, and ends with convertStopped, whose first argument is true on failure. Process state
 * is read from /proc, so these tests need Linux, and a search for the child assumes one conversion
 * at a time.
 */
#include "ConversionFixture.h"

#include <mipsora/MediaRecords.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace ConversionFixture;

// Real conversions with ffmpeg, checked with ffprobe.
class tst_FfVideoConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsToTheProfile_data();
    void convertsToTheProfile();
    void volumeAndFadesAreHeard();
    void pauseHoldsAndContinueFinishes();
    void cancelReportsNotFailed_data();
    void cancelReportsNotFailed();
    void destroyedMidPartLeavesNothing();
    void progressIsCountedAgainstThePartsBefore();
    void badInputEndsThatPartOnly_data();
    void badInputEndsThatPartOnly();
    void hardwareProfileFallsBackToSoftware();
    void nothingIsSignalledInsideTheCall();

private:
    QString media(const QString& name) const { return m_dir.filePath(name); }
    // Lists the file in a fresh model with the profile and gives the part its output path.
    QModelIndex prepare(FfVideoModel& model, const QString& file, PrandelModel& profiles, int group, int profile,
                        const QString& outputFolder);
    // Runs the part to its end; the arguments of convertStopped.
    static QList<QVariant> runToEnd(FfVideoConverter& converter, int timeoutMs = 60000);
    // The first argument of the recorded calls, in the order they came.
    static QList<int> positions(const QSignalSpy& spy);
    // The running ffmpeg child of this process, 0 without one.
    static qint64 childFfmpeg();
    // The key is given without its colon. The result is empty when the process is gone or has no
    // such field.
    static QString childField(qint64 pid, const QByteArray& key);
    // Mean loudness of a stretch of a file, in dB.
    static double meanVolume(const QString& path, double start, double length);

    QTemporaryDir m_dir;
    PrandelModel m_profiles;
    PrandelModel m_ringtones;
};

// Qt Test runs this before the other slots and skips them if it fails, so they can take the
// sources for granted.
void tst_FfVideoConverter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The number picks the profile set. The "set" column of convertsToTheProfile uses the same
    // numbers to choose between these two models.
    QVERIFY(loadShipped(&m_profiles, 2));
    QVERIFY(loadShipped(&m_ringtones, 1));
    QVERIFY(clip(
            media("old.avi"), QStringLiteral("320x240"), 4,
            {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame")}));
    QVERIFY(clip(media("hd.mkv"), QStringLiteral("1280x720"), 2));
    QVERIFY(clip(media("full.mp4"), QStringLiteral("1920x1080"), 2));
    // PAL 16:9: 720x576 pixels shown 1024 wide.
    QVERIFY(clip(media("wide.mpg"), QStringLiteral("720x576"), 2,
                 {QStringLiteral("-vf"), QStringLiteral("setdar=16/9"), QStringLiteral("-c:v"),
                  QStringLiteral("mpeg2video"), QStringLiteral("-c:a"), QStringLiteral("mp2")}));
    QVERIFY(tone(media("song.wav"), 4));
    // The level is constant, so a change of loudness in a converted file can only come from the
    // volume and fades asked for. Eight seconds leave room for the section from 1 to 7.
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=440:duration=8"), QStringLiteral("-af"),
                    QStringLiteral("volume=0.5"), QStringLiteral("-ac"), QStringLiteral("2"), media("steady.wav")}));
    // Twenty seconds of film, so that a conversion is still running when a test pauses, cancels or
    // destroys it after the first progress.
    QVERIFY(clip(media("long.mp4"), QStringLiteral("480x270"), 20));
}

// Returns an invalid index if the file can't be listed or doesn't give exactly one item; callers
// check isValid() before converting.
QModelIndex tst_FfVideoConverter::prepare(FfVideoModel& model, const QString& file, PrandelModel& profiles, int group,
                                          int profile, const QString& outputFolder)
{
    model.setProfileModel(&profiles);
    if (!model.appendFiles({file}, false, profiles.indexByGroupIDAndProfileID(group, profile), nullptr))
        return {};
    QList<QModelIndex> items;
    double total = 0;
    if (!model.createConvertItemList(items, total, nullptr, outputFolder) || items.size() != 1)
        return {};
    return items.first();
}

// An empty list means a timeout or a count other than one, so callers test isEmpty() before they
// read the failed flag. The spy exists before onConvert, and wait() needs a signal sent after that
// call returns; one sent inside the call would end in a timeout.
QList<QVariant> tst_FfVideoConverter::runToEnd(FfVideoConverter& converter, int timeoutMs)
{
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    if (!stopped.wait(timeoutMs) || stopped.count() != 1)
        return {};
    return stopped.first();
}

QList<int> tst_FfVideoConverter::positions(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& call : spy)
        out.append(call.first().toInt());
    return out;
}

qint64 tst_FfVideoConverter::childFfmpeg()
{
    // The kernel lists children per thread, so the threads of this process are all walked,
    // whichever one started ffmpeg.
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        // A thread may end between the listing and the open; its entry is passed over.
        if (!children.open(QIODevice::ReadOnly))
            continue;
        // The list ends with a space, so the last piece can be empty. The test for that comes
        // first in the condition below and keeps such a path from being opened.
        for (const QByteArray& pid : children.readAll().split(' ')) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid.trimmed())));
            if (!pid.trimmed().isEmpty() && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "ffmpeg")
                return pid.trimmed().toLongLong();
        }
    }
    // A child that has ended but hasn't been collected is still listed under its name, so 0 means
    // that it has been reaped as well.
    return 0;
}

QString tst_FfVideoConverter::childField(qint64 pid, const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon is part of the comparison so that "Cpus_allowed" doesn't match the line of
        // "Cpus_allowed_list". "State:", a tab and "T (stopped)" give "T (stopped)".
        if (line.startsWith(key + ':'))
            return QString::fromLatin1(line.mid(key.size() + 1).trimmed());
    }
    return {};
}

// Lets ffmpeg's volumedetect filter measure the stretch and throws the decoded sound away; the
// figure is printed on standard error. Without a figure the result is 0.0. Should that happen for
// both source and middle in volumeAndFadesAreHeard, 0 - 0 - 6 is outside the 1.5 dB allowed, so
// the test fails.
double tst_FfVideoConverter::meanVolume(const QString& path, double start, double length)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-hide_banner"), QStringLiteral("-nostats"), QStringLiteral("-ss"),
                   QString::number(start), QStringLiteral("-t"), QString::number(length), QStringLiteral("-i"), path,
                   QStringLiteral("-af"), QStringLiteral("volumedetect"), QStringLiteral("-f"), QStringLiteral("null"),
                   QStringLiteral("-")});
    process.waitForFinished(30000);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("mean_volume: (-?[0-9.]+) dB"))
                                                  .match(QString::fromUtf8(process.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

// A length of 0 converts the whole source, and an empty video codec marks a row whose result must
// have no picture. The duration is that of the result, in seconds.
void tst_FfVideoConverter::convertsToTheProfile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("profile");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("h264Profile");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<double>("duration");

    // Pictures keep their shape and are never made larger than the source.
    QTest::addRow("4:3 MPEG-4 AVI to iPhone 4") << "old.avi" << 2 << 2 << 14 << 0.0 << 0.0 << "mp4"
                                                << "h264"
                                                << "Main" << QSize(320, 240) << "aac" << 48000 << 4.0;
    QTest::addRow("720p Matroska to iPhone 4") << "hd.mkv" << 2 << 2 << 14 << 0.0 << 0.0 << "mp4"
                                               << "h264"
                                               << "Main" << QSize(1280, 720) << "aac" << 48000 << 2.0;
    // 1920 / 640 = 3, and 1080 / 3 = 360: both sides shrink by the same factor.
    QTest::addRow("1080p into the iPod nano box") << "full.mp4" << 2 << 2 << 45 << 0.0 << 0.0 << "mp4"
                                                  << "h264"
                                                  << "Baseline" << QSize(640, 360) << "aac" << 44100 << 2.0;
    // 576 lines at 16:9 are 576 * 16 / 9 = 1024 square pixels wide, so the width grows while the
    // height stays.
    QTest::addRow("anamorphic PAL to square pixels") << "wide.mpg" << 2 << 2 << 40 << 0.0 << 0.0 << "mp4"
                                                     << "h264"
                                                     << "High" << QSize(1024, 576) << "aac" << 48000 << 2.0;
    QTest::addRow("sound to AAC") << "song.wav" << 2 << 3 << 26 << 0.0 << 0.0 << "m4a"
                                  << ""
                                  << "" << QSize() << "aac" << 44100 << 4.0;
    // Takes seconds 1 to 3 of a file that also has a picture; the sound profile has to leave the
    // picture out.
    QTest::addRow("section of a film to MP3") << "old.avi" << 2 << 3 << 27 << 1.0 << 2.0 << "mp3"
                                              << ""
                                              << "" << QSize() << "mp3" << 44100 << 2.0;
    QTest::addRow("ringtone section") << "song.wav" << 1 << 1 << 35 << 0.5 << 3.0 << "m4r"
                                      << ""
                                      << "" << QSize() << "aac" << 44100 << 3.0;
}

void tst_FfVideoConverter::convertsToTheProfile()
{
    QFETCH(QString, source);
    QFETCH(int, set);
    QFETCH(int, group);
    QFETCH(int, profile);
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(QString, extension);
    QFETCH(QString, videoCodec);
    QFETCH(QString, h264Profile);
    QFETCH(QSize, size);
    QFETCH(QString, audioCodec);
    QFETCH(int, sampleRate);
    QFETCH(double, duration);

    PrandelModel& profiles = set == 1 ? m_ringtones : m_profiles;
    FfVideoModel model;
    QTemporaryDir out;
    // prepare() isn't used here because the section must be set between listing the file and
    // creating the convert list, which already adds up the lengths.
    model.setProfileModel(&profiles);
    QVERIFY(model.appendFiles({media(source)}, false, profiles.indexByGroupIDAndProfileID(group, profile), nullptr));
    FfVideoModelItem* item = model.itemByModelIndex(model.index(0, 0));
    item->input()->sectionStart = start;
    item->input()->sectionLength = length;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    // Lengths are in tenths of a second (the probe may add a few milliseconds).
    QVERIFY2(qAbs(total - duration * FfVideoConverter::PositionUnitsPerSecond) <= 1.5,
             qPrintable(QString::number(total)));

    FfVideoConverter converter;
    converter.setConvertThreadCount(2);
    converter.setCurrentItem(items.first(), 0);
    // The getters are valid from setCurrentItem on, before anything runs. For the ringtone row,
    // 0.5 s and 3 s give a start of 5 and a length of 30.
    QCOMPARE(converter.getm_pFfVMItem(), item);
    QCOMPARE(converter.getm_nConvertStart(), int(start * FfVideoConverter::PositionUnitsPerSecond));
    QVERIFY(qAbs(converter.getm_nConvertLength() - duration * FfVideoConverter::PositionUnitsPerSecond) <= 1.5);
    QSignalSpy started(&converter, &FfVideoConverter::convertStarted);
    QSignalSpy progress(&converter, &FfVideoConverter::progressChanged);
    const QList<QVariant> stopped = runToEnd(converter);
    QVERIFY2(!stopped.isEmpty() && !stopped.first().toBool(), qPrintable(converter.lastError()));
    QCOMPARE(started.count(), 1);
    // Stands for the thread count set above; without a count the option isn't written.
    QVERIFY(converter.lastArguments().contains(QStringLiteral("-threads")));

    // Progress runs on the source's time line from the section start to its end.
    const QList<int> seen = positions(progress);
    QVERIFY(!seen.isEmpty());
    // Repeated positions are allowed, a step backwards isn't. The last one must be the exact end,
    // 5 + 30 = 35 for the ringtone row, even if ffmpeg's own last report falls short of it.
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(seen.first() >= converter.getm_nConvertStart());
    QCOMPARE(seen.last(), converter.getm_nConvertStart() + converter.getm_nConvertLength());
    // The finished length grows when a part ends; with a single part it equals that part's length.
    QCOMPARE(converter.getm_nConvertFinish(), converter.getm_nConvertLength());

    const QString written = QString::fromUtf8(item->output(0)->path);
    QCOMPARE(QFileInfo(written).suffix(), extension);
    const QJsonObject probed = probe(written);
    const QJsonObject video = stream(probed, QStringLiteral("video"));
    const QJsonObject audio = stream(probed, QStringLiteral("audio"));
    // The qualifier is needed because the fetched local named duration hides the function. Half a
    // second leaves room for whole frames and the padding of audio encoders.
    QVERIFY2(qAbs(ConversionFixture::duration(probed) - duration) <= 0.5,
             qPrintable(QString::number(ConversionFixture::duration(probed))));
    if (videoCodec.isEmpty()) {
        QCOMPARE(streamCount(probed, QStringLiteral("video")), 0);
    } else {
        QCOMPARE(video.value(QLatin1String("codec_name")).toString(), videoCodec);
        // contains() rather than equality, since ffprobe reports "Constrained Baseline" for some
        // baseline streams.
        QVERIFY(video.value(QLatin1String("profile")).toString().contains(h264Profile));
        QCOMPARE(video.value(QLatin1String("width")).toInt(), size.width());
        QCOMPARE(video.value(QLatin1String("height")).toInt(), size.height());
        QCOMPARE(video.value(QLatin1String("pix_fmt")).toString(), QStringLiteral("yuv420p"));
        // ffprobe leaves the ratio out when the stream doesn't state one, so an empty value passes
        // too.
        const QString sar = video.value(QLatin1String("sample_aspect_ratio")).toString();
        QVERIFY2(sar == QLatin1String("1:1") || sar.isEmpty(), qPrintable(sar));
        const COOutput* output = item->output(0);
        // ffprobe writes the bit rate as a string in bit/s, while the profile holds kbit/s. A
        // quarter on top is allowed: 2500 would permit 3,125,000.
        QVERIFY(video.value(QLatin1String("bit_rate")).toString().toInt() <= output->videoBitRate * 1000 * 5 / 4);
        QVERIFY(size.width() <= output->width && size.height() <= output->height);
    }
    QCOMPARE(audio.value(QLatin1String("codec_name")).toString(), audioCodec);
    QCOMPARE(audio.value(QLatin1String("sample_rate")).toString().toInt(), sampleRate);
    QCOMPARE(audio.value(QLatin1String("channels")).toInt(), 2);
}

void tst_FfVideoConverter::volumeAndFadesAreHeard()
{
    FfVideoModel model;
    QTemporaryDir out;
    model.setProfileModel(&m_ringtones);
    QVERIFY(model.appendFiles({media("steady.wav")}, false, m_ringtones.indexByGroupIDAndProfileID(1, 35), nullptr));
    CIInput* block = model.itemByModelIndex(model.index(0, 0))->input();
    // Set before createConvertItemList, as in convertsToTheProfile. The result covers seconds 1 to
    // 7 of the source.
    block->sectionStart = 1.0;
    block->sectionLength = 6.0;
    block->effect.volume = CIInput::ItemVolumeUnity * 2; // 200 %
    block->fadeIn = 2.0;
    block->fadeOut = 2.0;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    FfVideoConverter converter;
    converter.setCurrentItem(items.first(), 0);
    const QList<QVariant> stopped = runToEnd(converter);
    QVERIFY2(!stopped.isEmpty() && !stopped.first().toBool(), qPrintable(converter.lastError()));

    const QString written = QString::fromUtf8(model.itemByModelIndex(items.first())->output(0)->path);
    QVERIFY(qAbs(ConversionFixture::duration(probe(written)) - 6.0) <= 0.5);
    const double source = meanVolume(media("steady.wav"), 3.0, 1.0);
    // In the 6-second result the fades take 0 to 2 and 4 to 6, so the second from 2.5 is at full
    // level. The source stretch needn't be the same moment, as its level is constant.
    const double middle = meanVolume(written, 2.5, 1.0);
    // A linear fade of 2 seconds has reached at most 0.4 / 2 = 0.2 of the level here, about 14 dB
    // down, which leaves a margin over the 10 dB asked for. The last 0.4 seconds mirror this.
    const double opening = meanVolume(written, 0.0, 0.4);
    const double closing = meanVolume(written, 5.6, 0.4);
    // Twice the level is 6 dB louder; the fades are far quieter than the middle.
    QVERIFY2(qAbs(middle - source - 6.0) < 1.5, qPrintable(QStringLiteral("%1 %2").arg(middle).arg(source)));
    QVERIFY2(opening < middle - 10.0, qPrintable(QStringLiteral("%1 %2").arg(opening).arg(middle)));
    QVERIFY2(closing < middle - 10.0, qPrintable(QStringLiteral("%1 %2").arg(closing).arg(middle)));
}

void tst_FfVideoConverter::pauseHoldsAndContinueFinishes()
{
    FfVideoModel model;
    QTemporaryDir out;
    const QModelIndex index = prepare(model, media("long.mp4"), m_profiles, 2, 14, out.path());
    QVERIFY(index.isValid());
    FfVideoConverter converter;
    converter.setConvertThreadCount(1);
    // One bit per processor, the lowest being processor 0, so the mask 0x1 must appear as the list
    // "0" in the child's status. It is set before onConvert, as the child is checked while it
    // runs.
    converter.setCpuAffinity(0x1);
    converter.setCurrentItem(index, 0);
    QSignalSpy progress(&converter, &FfVideoConverter::progressChanged);
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    // The first progress proves that ffmpeg is up and encoding; a pause before that would test
    // nothing.
    QVERIFY(progress.wait(20000));
    converter.onPause();
    QVERIFY(converter.isPaused());
    const qint64 pid = childFfmpeg();
    QVERIFY(pid > 0);
    // The child runs on the processors it was given, and is stopped.
    QCOMPARE(childField(pid, "Cpus_allowed_list"), QStringLiteral("0"));
    // Polled, because the kernel may take a moment to show the child as stopped after the signal
    // is sent.
    QTRY_VERIFY(childField(pid, "State").startsWith(QLatin1Char('T')));
    // Counted only once the child is seen stopped, so that reports from before the pause aren't
    // taken for new ones.
    const int held = int(progress.count());
    QTest::qWait(1200); // ffmpeg reports twice a second while it runs
    QCOMPARE(int(progress.count()), held);
    QCOMPARE(stopped.count(), 0);

    converter.onContinue();
    QVERIFY(!converter.isPaused());
    QVERIFY(stopped.wait(60000));
    QVERIFY2(!stopped.first().first().toBool(), qPrintable(converter.lastError()));
    // More progress after the pause shows that the same run went on to its end.
    QVERIFY(int(progress.count()) > held);
    const QString written = QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path);
    QVERIFY(qAbs(ConversionFixture::duration(probe(written)) - 20.0) <= 0.5);
}

void tst_FfVideoConverter::cancelReportsNotFailed_data()
{
    QTest::addColumn<bool>("pausedFirst");
    QTest::addRow("while running") << false;
    QTest::addRow("while paused") << true;
}

void tst_FfVideoConverter::cancelReportsNotFailed()
{
    QFETCH(bool, pausedFirst);
    FfVideoModel model;
    QTemporaryDir out;
    const QModelIndex index = prepare(model, media("long.mp4"), m_profiles, 2, 14, out.path());
    QVERIFY(index.isValid());
    // A file the converter didn't make, to show that clearing up removes the part's own output and
    // not the folder's contents.
    QVERIFY(writeFile(out.filePath(QStringLiteral("kept.txt")), "not the converter's"));
    FfVideoConverter converter;
    converter.setCurrentItem(index, 0);
    QSignalSpy progress(&converter, &FfVideoConverter::progressChanged);
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.onConvert();
    QVERIFY(progress.wait(20000));
    // Without this check the later test that the file is gone would also pass if it had never been
    // written.
    QVERIFY(QFileInfo::exists(QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path)));
    // A stopped process doesn't act on an ordinary termination signal until it is continued, so
    // cancelling a paused part is a case of its own.
    if (pausedFirst)
        converter.onPause();
    QElapsedTimer clock;
    clock.start();
    converter.onCancel();
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.count(), 1);
    // false means not failed: a cancelled part is reported like one that ended well, so the flag
    // alone doesn't tell the two apart.
    QCOMPARE(stopped.first().first().toBool(), false);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!converter.isConverting());
    // Polled, since the child may be collected shortly after the signal.
    QTRY_COMPARE(childFfmpeg(), qint64(0));
    // The part takes its unfinished file with it; the folder's other files stay.
    QVERIFY(!QFileInfo::exists(QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path)));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    // The run moves past the part's length all the same.
    QCOMPARE(converter.getm_nConvertFinish(), 200);
}

void tst_FfVideoConverter::destroyedMidPartLeavesNothing()
{
    FfVideoModel model;
    QTemporaryDir out;
    const QModelIndex index = prepare(model, media("long.mp4"), m_profiles, 2, 14, out.path());
    QVERIFY(index.isValid());
    QVERIFY(writeFile(out.filePath(QStringLiteral("kept.txt")), "not the converter's"));
    // Held by pointer so that it can be destroyed in the middle of a part, while the model and
    // folder it works with still exist.
    auto converter = std::make_unique<FfVideoConverter>();
    converter->setCurrentItem(index, 0);
    QSignalSpy progress(converter.get(), &FfVideoConverter::progressChanged);
    converter->onConvert();
    QVERIFY(progress.wait(20000));
    converter->onPause();
    // The window that holds it goes while the part is held.
    converter.reset();
    // Compared once, without polling: the destructor itself has to end the held child, collect it
    // and remove the unfinished file before it returns.
    QCOMPARE(childFfmpeg(), qint64(0));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
}

void tst_FfVideoConverter::progressIsCountedAgainstThePartsBefore()
{
    // Two items of one run, as the task window converts them: what it reads in each
    // progress slot never runs ahead of the run.
    FfVideoModel model;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendFiles({media("hd.mkv"), media("old.avi")}, false, m_profiles.indexByGroupIDAndProfileID(2, 14),
                              nullptr));
    QTemporaryDir out;
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    QCOMPARE(items.size(), 2);
    // One converter serves both parts, because the finished length has to carry over from the
    // first to the second.
    FfVideoConverter converter;
    QList<int> done;
    // The sum is taken inside the slot, as a progress bar would do it. With parts of 20 and 40
    // units, position 15 of the second gives 15 - 0 + 20 = 35. If the first part's 20 were added
    // before its last progress was signalled, that call would read 40 and the next part would fall
    // back.
    connect(&converter, &FfVideoConverter::progressChanged, this,
            [&](int position) { done << position - converter.getm_nConvertStart() + converter.getm_nConvertFinish(); });
    for (const QModelIndex& index : items) {
        converter.setCurrentItem(index, 0);
        // A new spy for each part, so that the flag read below belongs to this one.
        QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
        converter.onConvert();
        // A busy window: ffmpeg's progress and its end reach the converter together.
        QElapsedTimer waited;
        waited.start();
        // Sleeps without running the event loop, so the converter can't handle output or the end
        // of the process meanwhile. The loop ends when the child has exited, whether it still
        // waits to be collected (state Z) or is already gone, or after 30 seconds.
        for (qint64 pid = childFfmpeg(); pid != 0 && waited.elapsed() < 30000; pid = childFfmpeg()) {
            if (childField(pid, "State").startsWith(QLatin1Char('Z')))
                break;
            QThread::msleep(20);
        }
        QVERIFY(stopped.wait(30000));
        QCOMPARE(stopped.first().first().toBool(), false);
    }
    // Each part's length is rounded to whole units on its own.
    QVERIFY(!done.isEmpty());
    QVERIFY(std::is_sorted(done.begin(), done.end()));
    // total is the sum of the unrounded lengths, so rounding two parts separately can shift the
    // end by up to one unit.
    QVERIFY2(qAbs(done.last() - total) <= 1.0, qPrintable(QStringLiteral("%1 of %2").arg(done.last()).arg(total)));
    // Once the run is over the finished length agrees with the last value shown, so the part isn't
    // counted twice.
    QCOMPARE(converter.getm_nConvertFinish(), done.last());
}

void tst_FfVideoConverter::badInputEndsThatPartOnly_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::addRow("source cut short after it was listed") << "truncate"
                                                          << "damaged";
    QTest::addRow("source gone after it was listed") << "remove"
                                                     << "no longer exists";
    QTest::addRow("a file took the output's name after it was listed") << "occupy"
                                                                       << "already exists";
}

void tst_FfVideoConverter::badInputEndsThatPartOnly()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const QString source = media("victim.mp4");
    // The row before may have left this file shortened, so it is made afresh for each kind of
    // damage.
    QFile::remove(source);
    // faststart puts the index at the front, so the shortened file still opens and the damage only
    // shows while the frames are read.
    QVERIFY(clip(source, QStringLiteral("320x240"), 6, {QStringLiteral("-movflags"), QStringLiteral("+faststart")}));
    FfVideoModel model;
    QTemporaryDir out;
    model.setProfileModel(&m_profiles);
    QVERIFY(model.appendFiles({source, media("old.avi")}, false, m_profiles.indexByGroupIDAndProfileID(2, 14),
                              nullptr));
    QList<QModelIndex> items;
    double total = 0;
    // The damage is done after this call, when the output path is already settled; that is what
    // lets the last case put a file in its place.
    QVERIFY(model.createConvertItemList(items, total, nullptr, out.path()));
    QCOMPARE(items.size(), 2);
    const QString output = QString::fromUtf8(model.itemByModelIndex(items.at(0))->output(0)->path);
    if (damage == QLatin1String("truncate")) {
        QFile file(source);
        // Keeps the first 40 per cent of the bytes.
        QVERIFY(file.resize(file.size() * 2 / 5));
    } else if (damage == QLatin1String("remove")) {
        QVERIFY(QFile::remove(source));
    } else {
        QVERIFY(writeFile(output, "the user's own file"));
    }

    FfVideoConverter converter;
    converter.setCurrentItem(items.at(0), 0);
    QList<QVariant> stopped = runToEnd(converter);
    QVERIFY(!stopped.isEmpty());
    QVERIFY2(stopped.first().toBool(), "a damaged source is reported as failed");
    QVERIFY2(converter.lastError().contains(message), qPrintable(converter.lastError()));
    // What the part made is gone; what was there before it is untouched.
    if (damage == QLatin1String("occupy"))
        QCOMPARE(readAllOf(output), QByteArray("the user's own file"));
    else
        QVERIFY(!QFileInfo::exists(output));

    // The next item of the run converts as if nothing happened.
    converter.setCurrentItem(items.at(1), 0);
    stopped = runToEnd(converter);
    QVERIFY2(!stopped.isEmpty() && !stopped.first().toBool(), qPrintable(converter.lastError()));
    // The message of the failed part must not linger after the next one succeeds.
    QVERIFY(converter.lastError().isEmpty());
    // 6 and 4 seconds make 60 and 40 units. The failed part counts with its full length, so the
    // run's progress still reaches its total.
    QCOMPARE(converter.getm_nConvertFinish(), 60 + 40);
}

void tst_FfVideoConverter::hardwareProfileFallsBackToSoftware()
{
    PrandelModel profiles;
    QVERIFY(loadShipped(&profiles));
    // Switched on ahead of both lookups of profile 60, the one below and the one in prepare.
    profiles.setCUDAShow(true);
    QVERIFY(profiles.profileByID(60));
    FfVideoModel model;
    QTemporaryDir out;
    const QModelIndex index = prepare(model, media("hd.mkv"), profiles, 4, 60, out.path());
    QVERIFY(index.isValid());
    FfVideoConverter converter;
    converter.setCurrentItem(index, 0);
    const QList<QVariant> stopped = runToEnd(converter);
    QVERIFY2(!stopped.isEmpty() && !stopped.first().toBool(), qPrintable(converter.lastError()));
    // The arguments of the latest ffmpeg run, so after a fallback they show the attempt that
    // succeeded. The codec name in the file couldn't tell, as it is h264 for a hardware encoder
    // too.
    const QStringList args = converter.lastArguments();
    // This machine has no graphics card encoder: the part was made in software.
    QCOMPARE(args.at(args.indexOf(QStringLiteral("-c:v")) + 1), QStringLiteral("libx264"));
    const QJsonObject probed = probe(QString::fromUtf8(model.itemByModelIndex(index)->output(0)->path));
    QCOMPARE(stream(probed, QStringLiteral("video")).value(QLatin1String("codec_name")).toString(),
             QStringLiteral("h264"));
}

void tst_FfVideoConverter::nothingIsSignalledInsideTheCall()
{
    FfVideoModel model;
    FfVideoConverter converter;
    QSignalSpy started(&converter, &FfVideoConverter::convertStarted);
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    // An invalid index leaves the converter without an item, and onConvert then has to report a
    // failure instead of starting anything.
    converter.setCurrentItem(QModelIndex(), 0);
    QVERIFY(!converter.getm_pFfVMItem());
    converter.onConvert();
    // Even an immediate failure is signalled from the event loop after onConvert has returned, so
    // a caller can finish its own work after the call. runToEnd relies on this as well.
    QCOMPARE(stopped.count(), 0);
    QVERIFY(stopped.wait(2000));
    QCOMPARE(stopped.first().first().toBool(), true);
    // A part that never began sends only its end, so started and stopped don't always come in
    // pairs.
    QCOMPARE(started.count(), 0);
    QVERIFY(!converter.lastError().isEmpty());

    FfVideoModel listed;
    QTemporaryDir out;
    const QModelIndex index = prepare(listed, media("song.wav"), m_profiles, 3, 26, out.path());
    // The same converter is used again after the failure, to show that it recovers.
    converter.setCurrentItem(index, 0);
    converter.onConvert();
    QCOMPARE(started.count(), 0);
    QVERIFY(started.wait(10000));
    QVERIFY(stopped.wait(30000));
    // One end for each of the two onConvert calls: the failed one and this one.
    QCOMPARE(stopped.count(), 2);
}

QTEST_MAIN(tst_FfVideoConverter)
#include "tst_FfVideoConverter.moc"
