// The track summary: its duration and date texts, how the rows pack by media class and
// source, and what it reads from device tracks and local files of a simulated device.

#include "TrackTestFixture.h"

#include "device/nodes/AbstractTrack.h"
#include "tracks/TrackSummaryTab.h"

#include <transfer/TagInfo.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>

using namespace TrackTestFixture;

// Makes Data storable in a QVariant. The test table of rowsPack() needs that: addColumn() and
// QFETCH both go through Qt's meta-type system, which refuses an undeclared type.
Q_DECLARE_METATYPE(TrackSummaryTab::Data)

namespace {

// The name and value texts of the filled rows of one grid ("L" or "R"), as "name=value".
QStringList rows(const TrackSummaryTab& tab, const char* grid)
{
    // The list keeps positions: an empty pair of labels between filled ones stays as an empty
    // string. With rows 1, 2 and 4 filled the result has four entries, the third empty, so a gap
    // in the packing fails the comparison.
    QStringList out;
    for (int i = 1; i <= 9; ++i) {
        // The labels are found by object name. Grid "L" and row 3 give "lblL3" for the name and
        // "lblL3V" for the value.
        const auto* name = tab.findChild<QLabel*>(QStringLiteral("lbl%1%2").arg(QLatin1String(grid)).arg(i));
        const auto* value = tab.findChild<QLabel*>(QStringLiteral("lbl%1%2V").arg(QLatin1String(grid)).arg(i));
        if (!name || !value)
            return {QStringLiteral("missing label")};
        // One filled label is enough for a row, so a name without a value still counts: an empty
        // kind reads "Kind:=".
        if (!name->text().isEmpty() || !value->text().isEmpty())
            out << name->text() + QLatin1Char('=') + value->text();
        else
            out << QString();
    }
    // Trailing empty rows are cut, so an expected list names just its filled rows and needs no
    // padding to nine.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QString label(const TrackSummaryTab& tab, const char* name)
{
    // A label that is not there gives a marker text, so the comparison fails with a readable
    // message instead of a null pointer being followed.
    const auto* found = tab.findChild<QLabel*>(QLatin1String(name));
    return found ? found->text() : QStringLiteral("missing label");
}

} // namespace

class tst_TrackSummaryTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void durationText_data();
    void durationText();
    void dateText_data();
    void dateText();
    void rowsPack_data();
    void rowsPack();
    void readsDeviceTracks_data();
    void readsDeviceTracks();
    void readsLocalFiles();

private:
    // The shared controller instance, not owned through this pointer; cleanupTestCase() ends it
    // with destroyInstance().
    DeviceModel* m_model = nullptr;
    // Holds the clip and the local song, and removes them from disk when the test object goes.
    QTemporaryDir m_files;
};

// The steps build on each other: the engine runs before the device is created and plugged in, and
// the clip exists before it is put on the device. A failed QVERIFY leaves the function at once,
// and Qt Test then runs none of the test functions.
void tst_TrackSummaryTab::initTestCase()
{
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    QVERIFY(DeviceTestEnvironment::loadProduct(QString()));
    currentPreferences.cacheDirectory.clear();
    enableEveryFeature();
    m_model = DeviceModel::instance();
    QVERIFY(m_model->initDeviceEngine());
    const QString clip = m_files.filePath(QStringLiteral("Clip.mp4"));
    // Two seconds of 320x240 video with a tone, titled "Clip". readsDeviceTracks() relies on these
    // values: the title, the frame size and a duration above 1500 ms.
    QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                               "sine=duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-metadata",
                               "title=Clip", "-shortest", clip}));
    // One song and one movie, so that track 0 of either list is the one readsDeviceTracks()
    // expects.
    QVERIFY(createDevice(
            QStringLiteral("summary"), QStringLiteral("iphone"),
            {{QStringLiteral("Summer"), QStringLiteral("Waves"), QStringLiteral("Shore"), QStringLiteral("Pop"), 3}},
            {{clip, QStringLiteral("movie")}}));
    QVERIFY(plugAndWait(QStringLiteral("summary")));
}

void tst_TrackSummaryTab::cleanupTestCase()
{
    // The device goes before the controller that is watching it.
    SimFixture::tool({QStringLiteral("unplug"), QStringLiteral("summary")});
    DeviceModel::destroyInstance();
}

void tst_TrackSummaryTab::durationText_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    // Rounded to the nearest second: 59500 + 500 is 60000 ms, a full minute. The casts matter,
    // because a value streamed into a row must have exactly the type of its column.
    QTest::addRow("59.5 s rounds up") << qint64(59500) << "1:00";
    // One millisecond below the rounding limit: 3599499 + 500 is 3599999 ms, which cuts down to
    // 3599 s, so the hour form is not reached.
    QTest::addRow("just under an hour") << qint64(3599499) << "59:59";
    QTest::addRow("an hour") << qint64(3600000) << "1:00:00";
    QTest::addRow("nothing") << qint64(0) << "0:00";
    QTest::addRow("under half a second") << qint64(499) << "0:00";
    QTest::addRow("half a second") << qint64(500) << "0:01";
    // 90000000 ms. Hours are the largest unit and keep counting past 24.
    QTest::addRow("a day and an hour does not wrap") << qint64(25) * 3600000 << "25:00:00";
}

void tst_TrackSummaryTab::durationText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    // The leading :: is needed, since the test slot of the same name hides the global function
    // inside this class.
    QCOMPARE(::durationText(milliseconds), text);
}

void tst_TrackSummaryTab::dateText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QDateTime>("when");
    // An invalid QDateTime marks the rows where the text must be "Unavailable"; zero and negative
    // seconds both belong there.
    QTest::addRow("never") << qint64(0) << QDateTime();
    QTest::addRow("before 1970") << qint64(-20) << QDateTime();
    QTest::addRow("2023") << qint64(1700000000) << QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    // 4102444800 is above 2147483647, the largest signed 32-bit number, so the row fails if the
    // seconds are narrowed on the way.
    QTest::addRow("after 2038") << qint64(4102444800) << QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC);
}

void tst_TrackSummaryTab::dateText()
{
    QFETCH(qint64, seconds);
    QFETCH(QDateTime, when);
    const QString text = ::dateText(seconds);
    // The expected text is built from local time and the current locale, so the test holds in
    // whatever time zone and language it runs.
    if (!when.isValid())
        QCOMPARE(text, QStringLiteral("Unavailable"));
    else
        QCOMPARE(text, QLocale().toString(when.toLocalTime(), QLocale::ShortFormat));
}

void tst_TrackSummaryTab::rowsPack_data()
{
    QTest::addColumn<TrackSummaryTab::Data>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");

    const QString never = QStringLiteral("Unavailable");
    // Taken from dateText() itself, because the text depends on locale and time zone; dateText()
    // has its own test above.
    const QString modified = ::dateText(1700000000);
    // The base record for the audio rows, which copy it and change a few fields. The expected
    // texts show the units: 1048576 bytes are 1.00 MB, 44100 Hz are 44.100 kHz. lastPlayed is left
    // unset and must read "Unavailable".
    TrackSummaryTab::Data audio;
    audio.name = QStringLiteral("Song");
    audio.kindText = QStringLiteral("MPEG audio file");
    audio.duration = 59500;
    audio.fileSize = 1048576;
    audio.mediaClass = 0;
    audio.audioBitRate = 128;
    audio.sampleRate = 44100;
    audio.format = QStringLiteral("MPEG-1, Layer 3");
    audio.channels = QStringLiteral("Stereo");
    audio.id3Version = QStringLiteral("ID3v2.4");
    audio.encodedWith = QStringLiteral("Lavf");
    audio.deviceTrack = true;
    audio.dateModified = 1700000000;
    audio.playCount = 3;
    const QStringList audioRight = {"Format:=MPEG-1, Layer 3", "Channels:=Stereo", "ID3 Tag:=ID3v2.4",
                                    "Encoded with:=Lavf"};
    QTest::addRow("device audio, every row")
            << audio << "Song (1:00)" << QStringList{"Kind:=MPEG audio file",      "Size:=1.00 MB",
                                                     "Bit Rate:=128 kbps",         "Sample Rate:=44.100 kHz",
                                                     "Date Modified:=" + modified, "Plays:=3",
                                                     "Last Played:=" + never}
            << audioRight;

    // One value is taken from each grid. Without a bit rate the sample rate moves from row 4 to
    // row 3 on the left; without channels the ID3 tag moves from row 3 to row 2 on the right.
    TrackSummaryTab::Data noRate = audio;
    noRate.audioBitRate = 0;
    noRate.channels.clear();
    QTest::addRow("audio without bit rate: sample rate in row 3, rows close up")
            << noRate << "Song (1:00)"
            << QStringList{"Kind:=MPEG audio file",      "Size:=1.00 MB", "Sample Rate:=44.100 kHz",
                           "Date Modified:=" + modified, "Plays:=3",      "Last Played:=" + never}
            << QStringList{"Format:=MPEG-1, Layer 3", "ID3 Tag:=ID3v2.4", "Encoded with:=Lavf"};

    // The date and the play count are still set in this copy, so their rows can disappear only
    // because of deviceTrack, not for want of a value.
    TrackSummaryTab::Data cached = audio;
    cached.deviceTrack = false;
    cached.duration = 0;
    QTest::addRow("a local file: no dates or plays, no duration in the name")
            << cached << "Song"
            << QStringList{"Kind:=MPEG audio file", "Size:=1.00 MB", "Bit Rate:=128 kbps", "Sample Rate:=44.100 kHz"}
            << audioRight;

    TrackSummaryTab::Data video;
    video.name = QStringLiteral("Clip");
    video.kindText = QStringLiteral("MPEG-4 video file");
    video.duration = 3600000;
    // 1572864 bytes, which is 1.50 MB.
    video.fileSize = 3 * 1048576 / 2;
    video.mediaClass = 1;
    video.videoBitRate = 900;
    video.frameWidth = 640;
    video.frameHeight = 360;
    video.format = QStringLiteral("H.264");
    video.deviceTrack = true;
    // The reverse of the audio record: a last play but no modification date, so each of the two
    // dates is seen both set and unset.
    video.lastPlayed = 1700000000;
    QTest::addRow("device video without channels or encoder: total bit rate in row 1")
            << video << "Clip (1:00:00)"
            << QStringList{"Kind:=MPEG-4 video file", "Size:=1.50 MB", "Date Modified:=" + never, "Plays:=0",
                           "Last Played:=" + modified}
            << QStringList{"Total Bit Rates:=900 kbps", "Video Dimensions:=640x360", "Video codec:=H.264"};
    // The width stays 640, so a zero height alone must drop the dimensions. The audio bit rate
    // adds a row on the left, and the channels push the total bit rate from row 1 to row 2 on the
    // right.
    TrackSummaryTab::Data flat = video;
    flat.frameHeight = 0;
    flat.audioBitRate = 96;
    flat.channels = QStringLiteral("Stereo");
    flat.deviceTrack = false;
    QTest::addRow("local video without a height: no dimensions")
            << flat << "Clip (1:00:00)" << QStringList{"Kind:=MPEG-4 video file", "Size:=1.50 MB", "Bit Rate:=96 kbps"}
            << QStringList{"Channels:=Stereo", "Total Bit Rates:=900 kbps", "Video codec:=H.264"};

    // Media class 2 fills nothing in the right grid, and even on a device it has no rows for
    // plays. The size is left at its default and shows as 0.00 MB.
    TrackSummaryTab::Data book;
    book.name = QStringLiteral("Manual");
    book.kindText = QStringLiteral("PDF");
    book.mediaClass = 2;
    book.deviceTrack = true;
    book.dateModified = 1700000000;
    QTest::addRow("device book: only its date")
            << book << "Manual" << QStringList{"Kind:=PDF", "Size:=0.00 MB", "Date Modified:=" + modified}
            << QStringList();
    book.deviceTrack = false;
    QTest::addRow("local book: name, kind and size")
            << book << "Manual" << QStringList{"Kind:=PDF", "Size:=0.00 MB"} << QStringList();
    QTest::addRow("no data: an empty kind and no size")
            << TrackSummaryTab::Data() << "" << QStringList{"Kind:=", "Size:=0.00 MB"} << QStringList();
}

void tst_TrackSummaryTab::rowsPack()
{
    QFETCH(TrackSummaryTab::Data, data);
    QFETCH(QString, name);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    TrackSummaryTab tab;
    // A fuller track first: nothing of it may stay behind.
    TrackSummaryTab::Data full;
    // This record sets fields that most rows of the table leave empty. No row has an artist, for
    // example, so "Someone" left in its label fails the artist check.
    full.mediaClass = 1;
    full.name = QStringLiteral("Before");
    full.artist = QStringLiteral("Someone");
    full.videoBitRate = full.audioBitRate = full.frameWidth = full.frameHeight = 1;
    full.channels = full.encodedWith = full.format = QStringLiteral("x");
    full.deviceTrack = true;
    // Both calls must go to the same tab, or leftovers could not be seen.
    tab.show(full);
    tab.show(data);
    QCOMPARE(label(tab, "lblSName"), name);
    QCOMPARE(label(tab, "lblSArtist"), data.artist);
    QCOMPARE(rows(tab, "L"), left);
    QCOMPARE(rows(tab, "R"), right);
    QCOMPARE(tab.objectName(), QStringLiteral("pgSummary"));
}

void tst_TrackSummaryTab::readsDeviceTracks_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("mediaClass");
    QTest::addRow("a song") << int(AbstractDeviceItemData::Music) << "Summer" << 0;
    QTest::addRow("a movie") << int(AbstractDeviceItemData::Movies) << "Clip" << 1;
}

void tst_TrackSummaryTab::readsDeviceTracks()
{
    QFETCH(int, itemType);
    QFETCH(QString, title);
    QFETCH(int, mediaClass);
    AppleDevice* device = deviceNamed(QStringLiteral("summary"));
    QVERIFY(device);
    // Selecting the list is what fills the track model, so trackAt(0) is asked for after it.
    QVERIFY(selectList(device, itemType));
    AbstractTrack* track = m_model->mediaTrackModel()->trackAt(0);
    QVERIFY(track && track->metadata());

    TrackSummaryTab tab;
    // A device track is passed as metadata with a zero tag handle; readsLocalFiles() does the
    // reverse, a null track and an open handle.
    tab.load(track->metadata(), 0);
    const TrackSummaryTab::Data& data = tab.shownData();
    QCOMPARE(data.name, title);
    QCOMPARE(data.mediaClass, mediaClass);
    QVERIFY(data.deviceTrack);
    QCOMPARE(data.fileSize, track->fileSize());
    QVERIFY(data.duration > 1500);
    // The literal 0 before the seconds works for media that round to less than ten seconds. With
    // 2020 ms, 2520 / 1000 gives 2 and the name ends in "(0:02)".
    QCOMPARE(label(tab, "lblSName"), QStringLiteral("%1 (0:0%2)").arg(title).arg((data.duration + 500) / 1000));
    QVERIFY(data.dateModified > 0);
    const QStringList left = rows(tab, "L");
    QVERIFY(left.contains(QStringLiteral("Plays:=0")));
    QVERIFY(left.contains(QStringLiteral("Last Played:=Unavailable")));
    if (mediaClass == 0) {
        QCOMPARE(data.artist, QStringLiteral("Waves"));
        QCOMPARE(data.sampleRate, 44100);
        // The bit rate is compared with the value that was read, since the encoder decides it; the
        // sample rate is checked as a fixed number.
        QCOMPARE(left.at(2), QStringLiteral("Bit Rate:=%1 kbps").arg(data.audioBitRate));
        QCOMPARE(left.at(3), QStringLiteral("Sample Rate:=44.100 kHz"));
    } else {
        QCOMPARE(data.frameWidth, 320);
        QCOMPARE(data.frameHeight, 240);
        QVERIFY(rows(tab, "R").contains(QStringLiteral("Video Dimensions:=320x240")));
    }
}

void tst_TrackSummaryTab::readsLocalFiles()
{
    const QString path = m_files.filePath(QStringLiteral("local.mp3"));
    QVERIFY(makeSong(path, {QStringLiteral("Harbour"), QStringLiteral("Gulls"), QStringLiteral("Pier"),
                            QStringLiteral("Folk"), 2}));
    // Zero means the file could not be opened. Any other handle has to be given back with
    // freeID3Info().
    const int handle = loadID3Info(path.toUtf8().constData());
    QVERIFY(handle != 0);
    TrackSummaryTab tab;
    tab.load(nullptr, handle);
    // Released before the checks, so they read what the tab kept from load() and not the open tag.
    freeID3Info(handle);
    const TrackSummaryTab::Data& data = tab.shownData();
    QCOMPARE(data.name, QStringLiteral("Harbour"));
    QCOMPARE(data.album, QStringLiteral("Pier"));
    QVERIFY(!data.deviceTrack);
    QCOMPARE(data.fileSize, QFileInfo(path).size());
    QCOMPARE(data.mediaClass, 0);
    for (const QString& row : rows(tab, "L"))
        QVERIFY2(!row.startsWith(QLatin1String("Plays:")) && !row.startsWith(QLatin1String("Date Modified:")),
                 qPrintable(row));
    // A handle that could not be opened: name, kind and size only.
    tab.load(nullptr, 0);
    // The tab still holds the song from the first load, so this also shows that a failed load
    // clears the former rows and the name.
    QCOMPARE(rows(tab, "L"), (QStringList{QStringLiteral("Kind:="), QStringLiteral("Size:=0.00 MB")}));
    QCOMPARE(label(tab, "lblSName"), QString());
}

int main(int argc, char** argv)
{
    // Called before QApplication exists, so that its setup is in place when Qt and the controller
    // start.
    isolate();
    QApplication app(argc, argv);
    tst_TrackSummaryTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TrackSummaryTab.moc"
