// Tags and artwork of local files (tag handles) and of device tracks.
#include "SimDeviceFixture.h"

#include <QDir>
#include <QImage>
#include <memory>

using namespace SimFixture;

// Writes tags and artwork by two routes and reads them back: integer handles from loadID3Info for
// local files, and ITrackMetadata objects for tracks on a simulated device. initTestCase fills and
// plugs a device with one mp3 and one m4a, starts the library and waits until the listener reports
// it ready; the handle tests do not touch that device. Handle edits reach the file when
// freeID3Info is called, track edits through commit() and the device's commit steps. The device
// test then opens the track's file with a handle, which joins both routes.
class tst_TagFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void handleRoundTrip_data();
    void handleRoundTrip();
    void secondHandleSeesPendingChanges();
    void unreadableFileGivesNoHandle();
    void writeThatChangesNothingFails_data();
    void writeThatChangesNothingFails();
    void deviceTrackRoundTripWithArtwork_data();
    void deviceTrackRoundTripWithArtwork();

private:
    // Finds the device's track by file suffix, or gives null when none matches.
    ITrackMetadata* deviceTrack(const QString& suffix);

    std::unique_ptr<QTemporaryDir> m_root;
    QTemporaryDir m_files;
    Listener m_listener;
    // Taken from the listener once the device is ready, and never deleted here.
    IIPod* m_device = nullptr;
    QString m_cover;
};

void tst_TagFunctions::initTestCase()
{
    // The X's are replaced by random characters. The short name keeps device paths short, as the
    // tool refuses a root that leaves too little room.
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvg-XXXXXX"));
    // Must come before both the tool calls and startLibrary.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    // One file per suffix, because deviceTrack tells the two tracks apart by suffix alone.
    for (const char* suffix : {"mp3", "m4a"})
        QVERIFY(sine(m_files.filePath(QStringLiteral("device.%1").arg(QLatin1String(suffix)))));
    m_cover = m_files.filePath(QStringLiteral("cover.jpg"));
    QVERIFY(picture(m_cover));
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("tags"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    QCOMPARE(tool({QStringLiteral("add"), QStringLiteral("tags"), m_files.filePath(QStringLiteral("device.mp3")),
                   m_files.filePath(QStringLiteral("device.m4a")), QStringLiteral("--kind"), QStringLiteral("music")}),
             0);
    // The device is complete and plugged before the library starts, so it is there from the
    // outset.
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("tags")}), 0);
    QVERIFY(startLibrary(&m_listener));
    // Keeps processing events for up to ten seconds. lastDevice() is asked only after this has
    // passed.
    QTRY_VERIFY_WITH_TIMEOUT(m_listener.codes().contains(DeviceEventReady), 10000);
    m_device = m_listener.lastDevice();
}

// Runs while m_root still exists, so the library is shut down before the device folder is removed.
void tst_TagFunctions::cleanupTestCase() { _Uninitialize_IPodBase(); }

void tst_TagFunctions::handleRoundTrip_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addRow("mp3") << "mp3";
    QTest::addRow("m4a") << "m4a";
}

void tst_TagFunctions::handleRoundTrip()
{
    QFETCH(QString, suffix);
    const QString path = m_files.filePath(QStringLiteral("local.") + suffix);
    QVERIFY(sine(path));
    // Kept in a variable because both loads use its pointer.
    const QByteArray utf8 = path.toUtf8();
    const int h = loadID3Info(utf8.constData());
    QVERIFY(h != 0);
    QCOMPARE(getaduio_or_video(h), 0);
    QVERIFY(getDuration(h) > 1500);
    QVERIFY(getSampleRate(h) > 0);
    QCOMPARE(getfilesize(h), QFileInfo(path).size());
    // Non-ASCII letters show that the text goes in and comes out as UTF-8. The setters return 0 on
    // success.
    QCOMPARE(settitle(h, "Ünïcode Títle"), 0);
    QCOMPARE(setartist(h, "Artist"), 0);
    QCOMPARE(setalbum(h, "Album"), 0);
    QCOMPARE(setgenre(h, "Jazz"), 0);
    QCOMPARE(setalbumartist(h, "Band"), 0);
    QCOMPARE(setcomposer(h, "Composer"), 0);
    QCOMPARE(setcomments(h, "A comment"), 0);
    QCOMPARE(setsortArtist(h, "Artist, The"), 0);
    QCOMPARE(setlyrics(h, "la la la"), 0);
    QCOMPARE(setyear(h, 1999), 0);
    QCOMPARE(settrack_nr(h, 3), 0);
    QCOMPARE(settracks(h, 12), 0);
    QCOMPARE(setcdnr(h, 1), 0);
    QCOMPARE(setcds(h, 2), 0);
    QCOMPARE(setbpm(h, 120), 0);
    QCOMPARE(setcompilation(h, true), 0);
    freeID3Info(h); // writes the changes

    // The first handle had to be freed before this: handles open on the same file share unsaved
    // values, so the texts could otherwise come from memory instead of the file.
    const int again = loadID3Info(utf8.constData());
    QVERIFY(again != 0);
    QCOMPARE(QString::fromUtf8(gettitle(again)), QStringLiteral("Ünïcode Títle"));
    QCOMPARE(QString::fromUtf8(getartist(again)), QStringLiteral("Artist"));
    QCOMPARE(QString::fromUtf8(getalbum(again)), QStringLiteral("Album"));
    QCOMPARE(QString::fromUtf8(getgenre(again)), QStringLiteral("Jazz"));
    QCOMPARE(QString::fromUtf8(getalbumartist(again)), QStringLiteral("Band"));
    QCOMPARE(QString::fromUtf8(getcomposer(again)), QStringLiteral("Composer"));
    QCOMPARE(QString::fromUtf8(getcomments(again)), QStringLiteral("A comment"));
    QCOMPARE(QString::fromUtf8(getsortArtist(again)), QStringLiteral("Artist, The"));
    QCOMPARE(QString::fromUtf8(getlyrics(again)), QStringLiteral("la la la"));
    QCOMPARE(getyear(again), 1999);
    QCOMPARE(gettrack_nr(again), 3);
    QCOMPARE(gettracks(again), 12);
    QCOMPARE(getcdnr(again), 1);
    QCOMPARE(getcds(again), 2);
    QCOMPARE(getbpm(again), 120);
    // Set as a bool, read back as the number 1.
    QCOMPARE(getcompilation(again), 1);
    QCOMPARE(getgrouping(again), nullptr); // empty texts are null
    freeID3Info(again);
}

void tst_TagFunctions::secondHandleSeesPendingChanges()
{
    const QString path = m_files.filePath(QStringLiteral("shared.mp3"));
    QVERIFY(sine(path));
    const QByteArray utf8 = path.toUtf8();
    const int editor = loadID3Info(utf8.constData());
    // Not freed yet, so this title is still pending when the second handle is opened.
    QCOMPARE(settitle(editor, "Edited"), 0);
    // The track table reads the same file while the editor keeps its handle open.
    const int table = loadID3Info(utf8.constData());
    QCOMPARE(QString::fromUtf8(gettitle(table)), QStringLiteral("Edited"));
    QCOMPARE(setartist(editor, "Later"), 0);
    // This change came after the second handle was opened, so the handles share their state and do
    // not copy it on loading.
    QCOMPARE(QString::fromUtf8(getartist(table)), QStringLiteral("Later"));
    // The editor's handle stays open here and is freed on its own.
    freeID3Info(table);
    freeID3Info(editor);
    freeID3Info(editor); // a second free is harmless
}

void tst_TagFunctions::unreadableFileGivesNoHandle()
{
    QCOMPARE(loadID3Info(nullptr), 0);
    // The temporary byte array lives until the end of the whole expression, so the pointer is
    // valid during the call.
    QCOMPARE(loadID3Info(m_files.filePath(QStringLiteral("missing.mp3")).toUtf8().constData()), 0);
    // 0 is what a failed load returns, so callers may pass it on: getters give null and the setter
    // reports failure with 1.
    QCOMPARE(gettitle(0), nullptr);
    QCOMPARE(getartworkbuf(0), nullptr);
    QCOMPARE(settitle(0, "x"), 1);
}

void tst_TagFunctions::writeThatChangesNothingFails_data()
{
    QTest::addColumn<QString>("name");
    // Whether the setters should succeed. If not, the file must stay as it is, byte for byte.
    QTest::addColumn<bool>("writable");
    QTest::addRow("compressed ID3v2 frames") << QStringLiteral("compressed_id3_frame.mp3") << false;
    QTest::addRow("invalid compressed ID3v2 frames") << QStringLiteral("compressed_id3_frame_invalid.mp3") << false;
    QTest::addRow("a raw AAC stream") << QStringLiteral("empty1s.aac") << false;
    QTest::addRow("ID3v2 with an extended header") << QStringLiteral("extended-header.mp3") << true;
    QTest::addRow("an M4A with tags") << QStringLiteral("has-tags.m4a") << true;
}

void tst_TagFunctions::writeThatChangesNothingFails()
{
    QFETCH(QString, name);
    QFETCH(bool, writable);
    // The shared files are read in place and written only as copies.
    const QString source = QStringLiteral(CORVANE_TAGLIB_MEDIA "/") + name;
    if (!QFileInfo::exists(source))
        QSKIP("the TagLib test media are not at hand");
    const QString path = m_files.filePath(QStringLiteral("written-") + name);
    // QFile::copy does not overwrite, so a leftover copy would make it fail.
    QFile::remove(path);
    QVERIFY(QFile::copy(source, path));
    // A copy takes over the permissions of its source. Without this, a read-only source would make
    // the write fail for a reason unrelated to the tags.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes(path);

    const QByteArray utf8 = path.toUtf8();
    const int h = loadID3Info(utf8.constData());
    QVERIFY(h != 0);
    // Taken before the edits. A missing title is null and becomes an empty string, which still
    // compares correctly.
    const QString oldTitle = QString::fromUtf8(gettitle(h));
    // The setter itself must report the refusal, as freeID3Info gives no result that is checked
    // here.
    QCOMPARE(settitle(h, "A title of its own") == 0, writable);
    QCOMPARE(setyear(h, 1987) == 0, writable);
    freeID3Info(h);

    const int again = loadID3Info(utf8.constData());
    QVERIFY(again != 0);
    if (writable) {
        QCOMPARE(QString::fromUtf8(gettitle(again)), QStringLiteral("A title of its own"));
        QCOMPARE(getyear(again), 1987);
    } else {
        // Refused: the handle and the file still hold what they held.
        QCOMPARE(QString::fromUtf8(gettitle(again)), oldTitle);
        // Stricter than comparing tags: freeing the handle after refused edits must not rewrite
        // the file at all.
        QCOMPARE(bytes(path), before);
    }
    freeID3Info(again);
}

ITrackMetadata* tst_TagFunctions::deviceTrack(const QString& suffix)
{
    for (ITrackMetadata* t : objects<ITrackMetadata>(m_device->allTracks())) {
        // The dot is part of the match, so the suffix must be the whole extension.
        if (trackPath(t).endsWith(QLatin1Char('.') + suffix))
            return t;
    }
    return nullptr;
}

void tst_TagFunctions::deviceTrackRoundTripWithArtwork_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addRow("mp3") << "mp3";
    QTest::addRow("m4a") << "m4a";
}

void tst_TagFunctions::deviceTrackRoundTripWithArtwork()
{
    QFETCH(QString, suffix);
    ITrackMetadata* track = deviceTrack(suffix);
    QVERIFY(track);
    // Starts as a non-null dummy, so the null check below proves that a failed artwork() call sets
    // the pointer itself.
    unsigned char* pixels = reinterpret_cast<unsigned char*>(1);
    int w = -1, h = -1;
    QVERIFY(!track->artwork(&pixels, &w, &h));
    QCOMPARE(pixels, nullptr);
    // Null must be accepted, so callers can free without checking whether there was artwork.
    track->freeArtwork(nullptr);

    track->setTitle("Device Title");
    track->setArtist("Device Artist");
    track->setYear(2001);
    track->setTrackNumber(7);
    QCOMPARE(track->setArtworkFile(m_cover.toUtf8().constData()), 0);
    // 1 means that there were changes to write. Further down, setting the same title again gives
    // 0.
    QCOMPARE(track->commit(), 1);
    track->finishCommit();
    // The steps are called in the order 2, 1, 3, after finishCommit(), and each must return 0.
    QCOMPARE(m_device->commitStep2(), 0);
    QCOMPARE(m_device->commitStep1(), 0);
    QCOMPARE(m_device->commitStep3(), 0);
    // Same values again: nothing to write.
    track->setTitle("Device Title");
    QCOMPARE(track->commit(), 0);

    wchar_t text[500] = {};
    // The length is given in characters, not bytes, and matches the array.
    QVERIFY(track->title(text, 500));
    QCOMPARE(QString::fromWCharArray(text), QStringLiteral("Device Title"));
    QVERIFY(track->artwork(&pixels, &w, &h));
    QVERIFY(pixels);
    QVERIFY(w > 0 && h > 0);
    // Rows of three bytes per pixel must end on a four-byte boundary. A width of 100 gives 300
    // bytes and passes; 101 gives 303, with 3 left over.
    QCOMPARE((w * 3) % 4, 0);
    track->freeArtwork(pixels);

    // The tags are in the file itself.
    const int handle = loadID3Info(trackPath(track).toUtf8().constData());
    QCOMPARE(QString::fromUtf8(gettitle(handle)), QStringLiteral("Device Title"));
    QCOMPARE(QString::fromUtf8(getartist(handle)), QStringLiteral("Device Artist"));
    QCOMPARE(getyear(handle), 2001);
    QCOMPARE(gettrack_nr(handle), 7);
    QVERIFY(getartworkbuf(handle));
    QVERIFY(getartworkwidth(handle) > 0);
    QCOMPARE((getartworkwidth(handle) * 3) % 4, 0);
    freeID3Info(handle);

    QCOMPARE(track->deleteArtwork(), 0);
    // Removing artwork counts as a change of its own, so there is something to write again.
    QCOMPARE(track->commit(), 1);
    QVERIFY(!track->artwork(&pixels, &w, &h));

    // A reload keeps the same object and the stored title.
    int counts[3] = {};
    m_device->reload(counts);
    // Compares addresses: pointers to tracks that were obtained before a reload must stay usable
    // after it.
    QCOMPARE(deviceTrack(suffix), track);
    QVERIFY(track->title(text, 500));
    QCOMPARE(QString::fromWCharArray(text), QStringLiteral("Device Title"));
}

// Provides the application object that the wait in initTestCase needs to process events, without a
// display.
QTEST_GUILESS_MAIN(tst_TagFunctions)
#include "tst_TagFunctions.moc"
