// The preview player on real files made with ffmpeg, played by the platform's default
// back end. Where the machine has no sound device the sound runs muted; position,
// state and pictures are seen all the same.

#include "TestMedia.h"

#include <mipsora/MemorySources.h>
#include <mipsora/QFFPreviewWrapper.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

using TestMedia::ffmpeg;

namespace {

// A block as the preview pane makes it for a file: the whole source, volume in percent.
std::unique_ptr<CIInput> fileBlock(const QString& path)
{
    auto block = std::make_unique<CIInput>();
    // Sets the fields not filled in below to 0, among them sectionStart and fadeIn, and gives path
    // its terminating zero.
    std::memset(block.get(), 0, sizeof(CIInput));
    const QByteArray utf8 = path.toUtf8();
    // Counts UTF-8 bytes, not characters, and copies at most one less than the field holds, so the
    // last byte stays zero even when a long path is cut.
    std::memcpy(block->path, utf8.constData(), size_t(qMin<qsizetype>(utf8.size(), sizeof(block->path) - 1)));
    block->marker = CIInput::FileBlockMarker;
    block->effect.volume = 100;
    // The result is left unchecked, so a path that cannot be read still yields a block, which
    // refusesWhatItCannotOpen needs.
    QFFPreviewWrapper::GetFileInfo(path, &block->mediaInfo);
    block->sectionLength = block->mediaInfo.duration;
    return block;
}

// A block for media kept in memory under name.
std::unique_ptr<CIInput> memoryBlock(const QString& name)
{
    auto block = std::make_unique<CIInput>();
    std::memset(block.get(), 0, sizeof(CIInput));
    const QByteArray utf8 = name.toUtf8();
    std::memcpy(block->path, utf8.constData(), size_t(qMin<qsizetype>(utf8.size(), sizeof(block->path) - 1)));
    block->marker = CIInput::FileBlockMarker;
    block->effect.volume = 100;
    // Reads the stream facts through the name, so the bytes have to be in MemorySources already;
    // memoryNamesNotKeptPlayNothing uses names without bytes and fills in the stream count itself.
    QFFPreviewWrapper::GetFileInfo(name, &block->mediaInfo);
    block->sectionLength = block->mediaInfo.duration;
    return block;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The seconds a progress spy saw, in order.
QList<int> seconds(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

class tst_PreviewPlayback : public QObject
{
    Q_OBJECT

private slots:
    // Makes the media once for the whole class; a test that destroys its file, such as
    // fileRemovedWhilePlayingStopsThePlayer, works on a copy.
    void initTestCase();

    void refusesWhatItCannotOpen_data();
    void refusesWhatItCannotOpen();
    void protectedFileIsPreparedButNeverPlays();
    void playsToTheEnd_data();
    void playsToTheEnd();
    void pauseHoldsThePosition();
    void stopActsAtOnceAndDropsLaterReports();
    void ownerMayDeleteThePlayerWhenItStops();
    void sectionAndSeek_data();
    void sectionAndSeek();
    void volumeUnits_data();
    void volumeUnits();
    void fadeInRampsTheLevel();
    void fileRemovedWhilePlayingStopsThePlayer();
    void playsFromMemory_data();
    void playsFromMemory();
    void memoryNamesNotKeptPlayNothing_data();
    void memoryNamesNotKeptPlayNothing();
    void ownerKeepsOnlyItsLatestNames();

private:
    QString media(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void tst_PreviewPlayback::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 1.5 seconds at 10 pictures a second: 15 pictures and the progress reports 0 and 1.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1.5", "-f", "lavfi", "-i",
                    "sine=duration=1.5", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                    media("clip.mp4")}));
    // A key frame at least every 5 pictures, so every half second at 10 a second, keeps seeks
    // close to the time asked for; sectionAndSeek allows 400 ms.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=4", "-f", "lavfi", "-i",
                    "sine=duration=4", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "5", "-c:a", "aac", "-shortest",
                    media("long.mp4")}));
    QVERIFY(ffmpeg(
            {"-f", "lavfi", "-i", "sine=frequency=660:duration=1.5", "-c:a", "aac", "-f", "ipod", media("tone.m4a")}));
    QVERIFY(TestMedia::protectedCopy(media("tone.m4a"), media("drm.m4a")));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "color=c=red:size=320x240", "-frames:v", "1", media("red.jpg")}));
    QFile text(media("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a media file\n");
}

void tst_PreviewPlayback::refusesWhatItCannotOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fillWholeField");
    QTest::addRow("missing file") << media("gone.mp4") << false;
    QTest::addRow("empty path") << QString() << false;
    QTest::addRow("message attachment buffer") << QStringLiteral("mem:140000000/2048.jpeg") << false;
    QTest::addRow("no media") << media("notes.txt") << false;
    // The file itself is fine; the row is refused because its path is overwritten afterwards.
    QTest::addRow("path without end") << media("clip.mp4") << true;
}

void tst_PreviewPlayback::refusesWhatItCannotOpen()
{
    QFETCH(QString, path);
    QFETCH(bool, fillWholeField);
    std::unique_ptr<CIInput> block = fileBlock(path);
    // Claims a sound stream, so that the refusal has to come from the missing bytes and not from a
    // block without streams.
    if (path.startsWith(QLatin1String("mem:")))
        block->mediaInfo.audioStreamCount = 1;
    // The fill also covers the last byte, so path has no terminating zero and Init must not read
    // on past the field.
    if (fillWholeField) {
        // The stream facts are right, but the path has lost its end.
        std::memset(block->path, 'a', sizeof(block->path));
    }
    QFFPreviewWrapper player;
    QSignalSpy started(&player, &QFFPreviewWrapper::previewStarted);
    QVERIFY(!player.Init(false, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(!player.Init(false, QSize(), QSize(), QSize(), false, 0, nullptr));
    // A failed Init leaves nothing to play, so Play has to answer false and send no
    // previewStarted.
    QVERIFY(!player.Play());
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(started.count(), 0);
}

void tst_PreviewPlayback::protectedFileIsPreparedButNeverPlays()
{
    std::unique_ptr<CIInput> block = fileBlock(media("drm.m4a"));
    QCOMPARE(block->mediaInfo.flags & 3, 3);
    QFFPreviewWrapper player;
    QSignalSpy started(&player, &QFFPreviewWrapper::previewStarted);
    // Unlike the files above, a protected one passes Init; the refusal comes with Play.
    QVERIFY(player.Init(false, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(!player.Play());
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QCOMPARE(started.count(), 0);
}

void tst_PreviewPlayback::playsToTheEnd_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("video");
    QTest::addRow("sound") << "tone.m4a" << false;
    QTest::addRow("video") << "clip.mp4" << true;
}

void tst_PreviewPlayback::playsToTheEnd()
{
    QFETCH(QString, file);
    QFETCH(bool, video);
    std::unique_ptr<CIInput> block = fileBlock(media(file));
    QFFPreviewWrapper player;
    QSignalSpy started(&player, &QFFPreviewWrapper::previewStarted);
    QSignalSpy stopped(&player, &QFFPreviewWrapper::previewStopped);
    QSignalSpy progress(&player, &QFFPreviewWrapper::progressChanged);
    QSignalSpy rendered(&player, &QFFPreviewWrapper::gotOutputRender);
    // The three sizes differ, so a mix-up would show: the pictures handed out are expected in the
    // second, 80 by 60.
    QVERIFY(player.Init(video, QSize(100, 100), QSize(80, 60), QSize(160, 120), false, 0, block.get()));
    // The caller may change its block at once: the player took what it needs.
    std::memset(block.get(), 0, sizeof(CIInput));

    QVERIFY(player.Play());
    // Compared without running the event loop, so previewStarted has to be sent from inside Play.
    QCOMPARE(started.count(), 1);
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
    QVERIFY(stopped.wait(8000));
    QCOMPARE(stopped.count(), 1);
    // False marks a normal end; fileRemovedWhilePlayingStopsThePlayer expects true.
    QCOMPARE(stopped.first().at(0).toBool(), false);
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(seconds(progress).first(), 0);
    QVERIFY2(seconds(progress).contains(1), qPrintable(QString::number(progress.count())));
    // Equal to its own sorted copy means that the reported seconds never step back.
    QList<int> sorted = seconds(progress);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(seconds(progress), sorted);

    if (video) {
        // The clip has 15 pictures; asking for four leaves room for those a slow machine drops.
        QVERIFY(rendered.count() > 3);
        QImage picture;
        // The last picture is still there after the stop, in the size asked for.
        QVERIFY(player.retrieveOutputRender(picture));
        QCOMPARE(picture.size(), QSize(80, 60));
        // Taking a picture uses it up, so a second call without a new one answers false.
        QVERIFY(!player.retrieveOutputRender(picture));
    } else {
        QCOMPARE(rendered.count(), 0);
    }
}

void tst_PreviewPlayback::pauseHoldsThePosition()
{
    // Four seconds leave ample room for the parts that play here: about 0.3 seconds before the
    // pause and 0.5 after it.
    std::unique_ptr<CIInput> block = fileBlock(media("long.mp4"));
    QFFPreviewWrapper player;
    QSignalSpy progress(&player, &QFFPreviewWrapper::progressChanged);
    QSignalSpy paused(&player, &QFFPreviewWrapper::previewPaused);
    QSignalSpy started(&player, &QFFPreviewWrapper::previewStarted);
    QVERIFY(player.Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > 300, 5000);

    QVERIFY(player.Pause());
    QCOMPARE(paused.count(), 1);
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewPaused);
    // Lets reports already on their way arrive before the position and the count are taken as
    // reference.
    QTest::qWait(150);
    const qint64 held = player.positionMs();
    const int reports = int(progress.count());
    // Longer than a second, so a player that went on would have to report at least one more.
    QTest::qWait(1200);
    QVERIFY(qAbs(player.positionMs() - held) < 100);
    QCOMPARE(progress.count(), reports);

    QVERIFY(player.Play());
    QCOMPARE(started.count(), 2);
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > held + 500, 5000);
    player.Stop();
}

void tst_PreviewPlayback::stopActsAtOnceAndDropsLaterReports()
{
    std::unique_ptr<CIInput> block = fileBlock(media("clip.mp4"));
    QFFPreviewWrapper player;
    QSignalSpy stopped(&player, &QFFPreviewWrapper::previewStopped);
    QSignalSpy progress(&player, &QFFPreviewWrapper::progressChanged);
    // Stopping what does not play says nothing.
    QVERIFY(player.Stop());
    QCOMPARE(stopped.count(), 0);

    QVERIFY(player.Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, 5000);
    // Stopped right before the end, so the back end's own end report is still on its way.
    QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > 1200, 5000);
    int stateInSlot = -1;
    // Reads the state from inside the signal: the player has to be in the stopped state before it
    // tells anyone.
    connect(&player, &QFFPreviewWrapper::previewStopped, this, [&] { stateInSlot = player.ffPreviewState(); });
    QVERIFY(player.Stop());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stateInSlot, int(QFFPreviewWrapper::FfPreviewStopped));
    const int reports = int(progress.count());
    // Stopped after 1200 of 1500 ms, so the natural end would fall within these 800 ms and add a
    // second previewStopped if the late report got through.
    QTest::qWait(800);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(progress.count(), reports);

    // Prepared again, it plays again.
    QVERIFY(player.Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player.Play());
    QVERIFY(stopped.wait(8000));
    QCOMPARE(stopped.count(), 2);
}

void tst_PreviewPlayback::ownerMayDeleteThePlayerWhenItStops()
{
    std::unique_ptr<CIInput> block = fileBlock(media("clip.mp4"));
    // QPointer turns null when the object is deleted, which is how the test sees it.
    QPointer<QFFPreviewWrapper> player = new QFFPreviewWrapper;
    // The player is deleted while it is still sending previewStopped, so it must not touch its own
    // members after that signal.
    connect(player, &QFFPreviewWrapper::previewStopped, this, [&player] { delete player.data(); });
    QVERIFY(player->Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player->Play());
    // At the end of the media, from the player's own report.
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 8000);

    player = new QFFPreviewWrapper;
    connect(player, &QFFPreviewWrapper::previewStopped, this, [&player] { delete player.data(); });
    QVERIFY(player->Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player->Play());
    // Tests player first, as a pointer already null must not be followed.
    QTRY_VERIFY_WITH_TIMEOUT(player && player->positionMs() > 200, 5000);
    // From the owner's stop.
    player->Stop();
    // Stop sends previewStopped before it returns, so the player is already gone here.
    QVERIFY(player.isNull());
    // Keeps the event loop running, so that a late report aimed at the deleted player would come
    // out here.
    QTest::qWait(300);
}

void tst_PreviewPlayback::sectionAndSeek_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("seekTo");
    QTest::addColumn<int>("firstSecond");
    QTest::addColumn<int>("seekLandsOn");
    QTest::addColumn<int>("lastSecond");
    // seekTo -1: no seek.
    QTest::addRow("section plays from its start and stops at its end") << 1.0 << 1.5 << -1 << 1 << -1 << 2;
    // Times are seconds of the source, not of the section. The row above plays 1.0 to 2.5 and so
    // reports 1 and 2; the last row plays 2.0 to 3.5, so a seek to 0 lands on 2 and 3 is the last
    // report.
    QTest::addRow("seek forward in the whole source") << 0.0 << 4.0 << 3 << 0 << 3 << 3;
    QTest::addRow("seek before the section lands on its start") << 2.0 << 1.5 << 0 << 2 << 2 << 3;
}

void tst_PreviewPlayback::sectionAndSeek()
{
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(int, seekTo);
    QFETCH(int, firstSecond);
    QFETCH(int, seekLandsOn);
    QFETCH(int, lastSecond);
    std::unique_ptr<CIInput> block = fileBlock(media("long.mp4"));
    block->sectionStart = start;
    block->sectionLength = length;
    QFFPreviewWrapper player;
    QSignalSpy progress(&player, &QFFPreviewWrapper::progressChanged);
    QSignalSpy stopped(&player, &QFFPreviewWrapper::previewStopped);
    QVERIFY(!player.SeekPos(2));
    QVERIFY(player.Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player.Play());
    // The first report has to be in before the seek, or firstSecond would be compared with a
    // second after it.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 5000);
    QCOMPARE(seconds(progress).first(), firstSecond);
    if (seekTo >= 0) {
        QVERIFY(player.SeekPos(seekTo));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.positionMs() - seekLandsOn * 1000) < 400, 5000);
    }
    QVERIFY(stopped.wait(8000));
    QCOMPARE(seconds(progress).last(), lastSecond);
    for (int second : seconds(progress)) {
        QVERIFY(second >= int(start));
        // Strictly below the end: for 1.0 + 1.5 = 2.5 a report of 2 passes and 3 does not.
        QVERIFY(second < start + length);
    }
}

void tst_PreviewPlayback::volumeUnits_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("level");
    // Levels are volume over unit, held at 1.0: 80 / 100 = 0.8, 128 / 256 = 0.5, while 150 / 100
    // and 512 / 256 both end at 1.0.
    QTest::addRow("file block, percent") << CIInput::FileBlockMarker << 80 << 0.8;
    QTest::addRow("file block, silent") << CIInput::FileBlockMarker << 0 << 0.0;
    QTest::addRow("file block, above full stays full") << CIInput::FileBlockMarker << 150 << 1.0;
    QTest::addRow("item block, 1/256") << CIInput::ItemBlockMarker << 128 << 0.5;
    QTest::addRow("item block, unity") << CIInput::ItemBlockMarker << 256 << 1.0;
    QTest::addRow("item block, twice the source stays full") << CIInput::ItemBlockMarker << 512 << 1.0;
}

void tst_PreviewPlayback::volumeUnits()
{
    QFETCH(int, marker);
    QFETCH(int, volume);
    QFETCH(double, level);
    std::unique_ptr<CIInput> block = fileBlock(media("tone.m4a"));
    block->marker = marker;
    block->effect.volume = volume;
    QFFPreviewWrapper player;
    QVERIFY(player.Init(false, QSize(), QSize(), QSize(), false, 0, block.get()));
    QCOMPARE(player.outputVolume(), level);

    // A changed effect is heard at once while playing.
    QVERIFY(player.Play());
    CIEffect quieter = block->effect;
    // Integer division; the volumes in the rows are even, so nothing is lost: 150 becomes 75 and a
    // level of 0.75.
    quieter.volume = volume / 2;
    QVERIFY(player.SetEffect(&quieter));
    const double unit = marker == CIInput::FileBlockMarker ? 100.0 : 256.0;
    // No event loop runs in between, so SetEffect itself has to change the level. Half of 512 is
    // 256, still full.
    QCOMPARE(player.outputVolume(), qMin(1.0, (volume / 2) / unit));
    player.Stop();
}

void tst_PreviewPlayback::fadeInRampsTheLevel()
{
    std::unique_ptr<CIInput> block = fileBlock(media("clip.mp4"));
    block->marker = CIInput::ItemBlockMarker;
    // Unity is level 1.0, so the ramp of one second set below runs from 0.0 to full.
    block->effect.volume = CIInput::ItemVolumeUnity;
    block->fadeIn = 1.0;
    QFFPreviewWrapper player;
    QVERIFY(player.Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QCOMPARE(player.outputVolume(), 0.0);
    QVERIFY(player.Play());
    QList<double> levels;
    QTimer sample;
    connect(&sample, &QTimer::timeout, this, [&] { levels << player.outputVolume(); });
    sample.start(100);
    // Past the ramp's 1000 ms but before the clip's end at 1500, so the last sample is taken at
    // full level.
    QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > 1150, 5000);
    sample.stop();
    player.Stop();
    QVERIFY(levels.size() > 5);
    QList<double> rising = levels;
    std::sort(rising.begin(), rising.end());
    QCOMPARE(levels, rising);
    QVERIFY(levels.first() < 0.5);
    QCOMPARE(levels.last(), 1.0);
    // A value in between rules out a jump straight from 0.0 to 1.0.
    QVERIFY(std::any_of(levels.begin(), levels.end(), [](double l) { return l > 0.2 && l < 0.9; }));
}

void tst_PreviewPlayback::fileRemovedWhilePlayingStopsThePlayer()
{
    const QString copy = media("doomed.mp4");
    QVERIFY(QFile::copy(media("long.mp4"), copy));
    std::unique_ptr<CIInput> block = fileBlock(copy);
    QFFPreviewWrapper player;
    QSignalSpy stopped(&player, &QFFPreviewWrapper::previewStopped);
    QVERIFY(player.Init(true, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(player.positionMs() > 300, 5000);
    // On Linux a removed file stays readable for whoever has it open, so reading on would not
    // fail; the player has to notice the removal itself.
    QVERIFY(QFile::remove(copy));
    // Playback is at little more than 0.3 of 4 seconds, so the normal end is too far off to fall
    // within these 2 seconds.
    QVERIFY(stopped.wait(2000));
    QCOMPARE(stopped.first().at(0).toBool(), true);
    QCOMPARE(player.ffPreviewState(), QFFPreviewWrapper::FfPreviewStopped);
    QVERIFY(player.positionMs() < 3000);
    // Nothing to play any more.
    QVERIFY(!player.Play());
}

void tst_PreviewPlayback::playsFromMemory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("subtype");
    QTest::addColumn<QSize>("size");
    QTest::addRow("video") << "clip.mp4"
                           << "mp4" << QSize(160, 120);
    QTest::addRow("picture") << "red.jpg"
                             << "jpeg" << QSize(320, 240);
}

void tst_PreviewPlayback::playsFromMemory()
{
    QFETCH(QString, file);
    QFETCH(QString, subtype);
    QFETCH(QSize, size);
    int owner = 0;
    QString name;
    {
        // The bytes go as soon as they are kept: what plays is the list's own copy.
        QByteArray original = contentsOf(media(file));
        QVERIFY(!original.isEmpty());
        name = MemorySources::add(&owner, original.constData(), original.size(), subtype);
        // The name carries the address, the size and the subtype, so a buffer of 2048 bytes at
        // 140000000 is mem:140000000/2048.jpeg.
        QCOMPARE(name,
                 QStringLiteral("mem:%1/%2.%3").arg(quintptr(original.constData())).arg(original.size()).arg(subtype));
        // Wiped before it is freed, so a player that followed the address in the name would find
        // no media there.
        original.fill('\0');
    }
    std::unique_ptr<CIInput> block = memoryBlock(name);
    // A still picture counts as one video stream too, so both rows share the checks.
    QCOMPARE(block->mediaInfo.videoStreamCount, 1);
    QCOMPARE(block->mediaInfo.videos[0].width, size.width());
    QCOMPARE(block->mediaInfo.videos[0].height, size.height());

    QFFPreviewWrapper player;
    QSignalSpy stopped(&player, &QFFPreviewWrapper::previewStopped);
    QSignalSpy rendered(&player, &QFFPreviewWrapper::gotOutputRender);
    QVERIFY(player.Init(false, QSize(), size, QSize(100, 100), false, 0, block.get()));
    // Once prepared the player needs the name no more.
    MemorySources::removeOwner(&owner);
    QVERIFY(MemorySources::bytes(name).isNull());
    QVERIFY(player.Play());
    QVERIFY(stopped.wait(8000));
    QCOMPARE(stopped.first().at(0).toBool(), false);
    QVERIFY(!rendered.isEmpty());
    QImage picture;
    QVERIFY(player.retrieveOutputRender(picture));
    QCOMPARE(picture.size(), size);
    if (subtype == QLatin1String("jpeg")) {
        // The picture's own colour, decoded from the bytes in memory.
        const QColor middle = picture.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(middle.red() > 200 && middle.green() < 60 && middle.blue() < 60, qPrintable(middle.name()));
    }
    // Played again from its own copy after the name went.
    stopped.clear();
    QVERIFY(player.Play());
    QVERIFY(stopped.wait(8000));
    QCOMPARE(stopped.first().at(0).toBool(), false);
}

void tst_PreviewPlayback::memoryNamesNotKeptPlayNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("never kept") << "never";
    QTest::addRow("kept with another size") << "size";
    QTest::addRow("owner let go") << "removed";
    QTest::addRow("not a number") << "text";
}

void tst_PreviewPlayback::memoryNamesNotKeptPlayNothing()
{
    QFETCH(QString, how);
    const QByteArray bytes = contentsOf(media("clip.mp4"));
    int owner = 0;
    const QString kept = MemorySources::add(&owner, bytes.constData(), bytes.size(), QStringLiteral("mp4"));
    // Name for the row never: one byte further on, an address that was not added. The other rows
    // replace it.
    QString name = MemorySources::nameOf(bytes.constData() + 1, bytes.size() - 1, QStringLiteral("mp4"));
    if (how == QLatin1String("size"))
        name = MemorySources::nameOf(bytes.constData(), bytes.size() - 1, QStringLiteral("mp4"));
    else if (how == QLatin1String("removed"))
        name = kept;
    else if (how == QLatin1String("text"))
        name = QStringLiteral("mem:x%1/%2.mp4").arg(quintptr(bytes.constData())).arg(bytes.size());
    if (how == QLatin1String("removed"))
        MemorySources::removeOwner(&owner);
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof(info));
    QVERIFY(!QFFPreviewWrapper::GetFileInfo(name, &info));
    // Stream facts that claim a video do not make up for the missing bytes.
    std::unique_ptr<CIInput> block = memoryBlock(name);
    block->mediaInfo.videoStreamCount = 1;
    QFFPreviewWrapper player;
    QVERIFY(!player.Init(false, QSize(), QSize(), QSize(), false, 0, block.get()));
    QVERIFY(!player.Play());
    // The kept sources are shared by the whole process, and ownerKeepsOnlyItsLatestNames counts
    // them, so none may stay behind.
    MemorySources::removeOwner(&owner);
}

void tst_PreviewPlayback::ownerKeepsOnlyItsLatestNames()
{
    // Long enough for the last span below: its start, PerOwner + 2, plus 8 must not pass 64.
    const QByteArray bytes(64, 'x');
    int owner = 0;
    int other = 0;
    // Added first and so the oldest entry; it must survive, because the limit counts per owner.
    const QString others = MemorySources::add(&other, bytes.constData(), 8, QStringLiteral("jpeg"));
    QStringList names;
    // Two more than the limit, at different addresses, so the two oldest names, index 0 and 1, are
    // expected to be dropped.
    for (int i = 1; i <= MemorySources::PerOwner + 2; ++i)
        names << MemorySources::add(&owner, bytes.constData() + i, 8, QStringLiteral("jpeg"));
    QVERIFY(MemorySources::bytes(names.first()).isNull());
    QVERIFY(MemorySources::bytes(names.at(1)).isNull());
    // names holds the span from offset i + 1 at index i, because the loop above starts at 1.
    for (int i = 2; i < names.size(); ++i)
        QCOMPARE(MemorySources::bytes(names.at(i)), bytes.mid(i + 1, 8));
    QCOMPARE(MemorySources::bytes(others), bytes.left(8));
    MemorySources::removeOwner(&owner);
    // The remaining one belongs to other; the count also needs earlier tests to have removed
    // theirs.
    QCOMPARE(MemorySources::count(), 1);
    MemorySources::removeOwner(&other);
    QCOMPARE(MemorySources::count(), 0);
}

QTEST_MAIN(tst_PreviewPlayback)
#include "tst_PreviewPlayback.moc"
