// The media information call over small files made with ffmpeg.

#include "TestMedia.h"

#include <mipsora/QFFPreviewWrapper.h>

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <thread>
#include <vector>

// Qt Test runs initTestCase before the other functions, so the media files exist when a row or a
// thread opens them. The tests only read those files, which is why they can share one folder.
class tst_QFFPreviewWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileInformation_data();
    void fileInformation();
    void refusesWhatIsNoMediaFile_data();
    void refusesWhatIsNoMediaFile();
    void worksFromSeveralThreads();

private:
    QString media(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

using TestMedia::ffmpeg;

// When a check fails here, Qt Test skips the test functions, so a failing ffmpeg shows up once and
// not as many wrong results.
void tst_QFFPreviewWrapper::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=duration=2.5", media("tone.wav")}));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=2", "-f", "lavfi", "-i",
                    "sine=duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest",
                    media("clip.mp4")}));
    QVERIFY(ffmpeg(
            {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=1:duration=1", "-frames:v", "1", media("cover.png")}));
    // Needs tone.wav and cover.png from the steps above. The attached_pic mark turns the PNG
    // stream into cover art, so the file holds a video stream that must not count as one.
    QVERIFY(ffmpeg({"-i", media("tone.wav"), "-i", media("cover.png"), "-map", "0", "-map", "1", "-c:a", "libmp3lame",
                    "-c:v", "png", "-disposition:v", "attached_pic", media("covered.mp3")}));
    QFile text(media("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a media file at all\n");
}

void tst_QFFPreviewWrapper::fileInformation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("audios");
    QTest::addRow("audio") << media("tone.wav") << 2.5 << 0 << 1;
    QTest::addRow("video") << media("clip.mp4") << 2.0 << 1 << 1;
    QTest::addRow("cover picture is no video stream") << media("covered.mp3") << 2.5 << 0 << 1;
    QTest::addRow("ufile prefix") << QStringLiteral("ufile:") + media("clip.mp4") << 2.0 << 1 << 1;
}

void tst_QFFPreviewWrapper::fileInformation()
{
    QFETCH(QString, path);
    QFETCH(double, duration);
    QFETCH(int, videos);
    QFETCH(int, audios);
    AVFileMediaInfo info;
    // Zeroed so that a field the call leaves alone reads as 0 and not as stack garbage.
    std::memset(&info, 0, sizeof(info));
    QVERIFY(QFFPreviewWrapper::GetFileInfo(path, &info));
    // Encoders store audio in whole frames, so a length can miss the requested one slightly: an
    // AAC frame of 1024 samples at 44100 Hz lasts about 0.023 s.
    QVERIFY2(qAbs(info.duration - duration) < 0.1, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.videoStreamCount, videos);
    QCOMPARE(info.audioStreamCount, audios);
    QCOMPARE(info.flags, 0);
    if (videos) {
        QCOMPARE(info.videos[0].width, 320);
        QCOMPARE(info.videos[0].height, 240);
        // The aspect is expected in lowest terms: 320:240 divided by 80 gives 4:3.
        QCOMPARE(info.videos[0].aspectWidth, 4);
        QCOMPARE(info.videos[0].aspectHeight, 3);
    }
    // Reading the first audio entry is valid in each row, because each expects one audio stream
    // and the count was compared above.
    QVERIFY(info.audios[0].channels >= 1);
    QVERIFY(info.audios[0].sampleRate > 0);

    QFFPreviewWrapper player;
    AVFileMediaInfo again;
    std::memset(&again, 0, sizeof(again));
    QVERIFY(player.GetFileInfoInternal(path, &again));
    QCOMPARE(again.videoStreamCount, videos);
}

void tst_QFFPreviewWrapper::refusesWhatIsNoMediaFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("missing file") << media("missing.mp3");
    QTest::addRow("text file") << media("notes.txt");
    QTest::addRow("empty path") << QString();
    QTest::addRow("folder") << m_dir.path();
    // ffmpeg can produce sound from this name without a file on disk, so the refusal must not
    // depend on ffmpeg failing to open it.
    QTest::addRow("no file but a generator") << QStringLiteral("lavfi:sine");
}

void tst_QFFPreviewWrapper::refusesWhatIsNoMediaFile()
{
    QFETCH(QString, path);
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof(info));
    QVERIFY(!QFFPreviewWrapper::GetFileInfo(path, &info));
    QCOMPARE(info.videoStreamCount, 0);
    QCOMPARE(info.audioStreamCount, 0);
    // A null result pointer is refused even for a readable file.
    QVERIFY(!QFFPreviewWrapper::GetFileInfo(media("tone.wav"), nullptr));
}

void tst_QFFPreviewWrapper::worksFromSeveralThreads()
{
    const QString paths[2] = {media("tone.wav"), media("clip.mp4")};
    // Each thread writes its own element, so no lock is needed. A leftover -2 means the thread
    // stored nothing, -1 that the call refused the file.
    std::vector<int> videos(16, -2);
    std::vector<std::thread> workers;
    for (int i = 0; i < 16; ++i) {
        // The index is copied because the loop changes it while threads run; the two containers
        // outlive the threads, so references suffice.
        workers.emplace_back([&videos, &paths, i]() {
            AVFileMediaInfo info;
            std::memset(&info, 0, sizeof(info));
            videos[size_t(i)] = QFFPreviewWrapper::GetFileInfo(paths[i % 2], &info) ? info.videoStreamCount : -1;
        });
    }
    // Joined before the comparisons, since a failing QCOMPARE returns at once and destroying a
    // thread that is still joinable ends the program.
    for (std::thread& worker : workers)
        worker.join();
    for (int i = 0; i < 16; ++i)
        QCOMPARE(videos[size_t(i)], i % 2);
}

QTEST_GUILESS_MAIN(tst_QFFPreviewWrapper)
#include "tst_QFFPreviewWrapper.moc"
