// What a device reports: identity of the presets, capacity, stored-data status, limits,
// conversion needs, and that stored data can never steer a path out of its folder.
#include "SimDeviceFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>

using namespace SimFixture;

namespace {

// Two rows for IPHONE_4 differ only in version and in DOCTOR, so the flags returned show which row
// was chosen. CLASSIC_3 carries a word in place of a version number, and there is no row for
// NANO_6, which the failure check depends on.
const char kLimits[] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\"><dict><key>Infomations</key><array>"
        "<dict><key>CLASSIC_3</key><array><dict><key>IOSVERSION</key><string>IPODOS_VERSION</string>"
        "<key>INPUT</key><true/><key>DOCTOR</key><true/></dict></array></dict>"
        "<dict><key>IPHONE_4</key><array>"
        "<dict><key>IOSVERSION</key><string>6.1.3</string><key>INPUT</key><true/><key>DOCTOR</key><true/></dict>"
        "<dict><key>IOSVERSION</key><string>7.0.4</string><key>INPUT</key><true/><key>DOCTOR</key><false/></dict>"
        "</array></dict></array></dict></plist>\n";

} // namespace

// Qt Test runs the private slots in the order they are declared, and each _data slot supplies the
// rows for the test of the same name. Most tests plug a device of their own, but m_phone is
// shared, so a change to it, such as the picture deleted in cameraItemsGivePictures, stays visible
// to later slots.
class tst_DeviceData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void presetsMatchTheModelTables_data();
    void presetsMatchTheModelTables();
    void capacityAddsUp();
    void damagedDatabaseGivesStatus_data();
    void damagedDatabaseGivesStatus();
    void limitsDocumentIsEvaluated();
    void conversionNeed_data();
    void conversionNeed();
    void cameraItemsGivePictures();
    void cameraRollInPhotoForm();
    void cameraFilesAreFiledByKind_data();
    void cameraFilesAreFiledByKind();
    void storedPathsStayInsideTheDevice();
    void importNamesStayInsideTheDevice();

private:
    IIPod* plugNew(const QString& name, const QString& preset, const QStringList& before = {});

    // Parent folder of the simulated devices, one subfolder per device name. It is created in
    // initTestCase with its own name template and removed with the test object, which is after
    // cleanupTestCase has shut the library down.
    std::unique_ptr<QTemporaryDir> m_root;
    // Holds source files for import and targets for copies, apart from the device folders, so a
    // file found here never belongs to a device.
    QTemporaryDir m_files;
    Listener m_listener;
    // Plugged once in initTestCase and used by several tests. The tests hold device pointers
    // without ever deleting them.
    IIPod* m_phone = nullptr;
    // Stays null until the first row of cameraFilesAreFiledByKind has built and plugged the
    // device; the other rows reuse it.
    IIPod* m_camera = nullptr;
    // Number for the next damaged device. Each row needs a fresh name, because plugNew does not
    // create a device again when its folder is already there.
    int m_rows = 0;
};

void tst_DeviceData::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvd-XXXXXX"));
    // The variable has to be set before startLibrary and before the first device is connected, so
    // that everything works in this run's temporary folder.
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(startLibrary(&m_listener));
    m_phone = connectDevice(&m_listener, QStringLiteral("phone"));
    QVERIFY(m_phone);
}

void tst_DeviceData::cleanupTestCase() { _Uninitialize_IPodBase(); }

// Creates the device only when it has no Device.ini yet, runs the given tool commands on it while
// it is still unplugged, then plugs it. A test can therefore create the device itself, put files
// into it and call this just to plug it. Null means that a tool command failed or that plugDevice
// gave no device.
IIPod* tst_DeviceData::plugNew(const QString& name, const QString& preset, const QStringList& before)
{
    const bool exists = QFileInfo::exists(m_root->filePath(name + QStringLiteral("/Device.ini")));
    if (!exists && tool({QStringLiteral("create"), name, QStringLiteral("--preset"), preset}) != 0)
        return nullptr;
    for (const QString& command : before) {
        // Each command is split at single spaces and every "@" becomes the device name: "damage @
        // sqdb corrupt" for damaged1 turns into damage, damaged1, sqdb, corrupt. File paths placed
        // in a command must therefore contain neither a space nor an "@".
        if (tool(command.split(QLatin1Char(' ')).replaceInStrings(QStringLiteral("@"), name)) != 0)
            return nullptr;
    }
    return plugDevice(&m_listener, name);
}

void tst_DeviceData::presetsMatchTheModelTables_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("generation");
    QTest::addColumn<bool>("books");
    QTest::addColumn<bool>("ringtones");
    QTest::addColumn<bool>("albums");
    // Model and generation are checked twice, through their own getters and again as the joined
    // text of deviceReport, so both have to agree with this table.
    QTest::addRow("iphone") << "iphone" << 26 << "IPHONE_4" << true << true << false;
    QTest::addRow("touch") << "touch" << 41 << "TOUCH_5" << true << true << false;
    QTest::addRow("ipad") << "ipad" << 34 << "IPAD_2" << true << true << false;
    QTest::addRow("classic") << "classic" << 28 << "CLASSIC_3" << true << false << true;
    QTest::addRow("nano") << "nano" << 29 << "NANO_6" << false << false << true;
    QTest::addRow("shuffle") << "shuffle" << 22 << "SHUFFLE_4" << false << false << false;
}

void tst_DeviceData::presetsMatchTheModelTables()
{
    QFETCH(QString, preset);
    QFETCH(int, model);
    QFETCH(QString, generation);
    QFETCH(bool, books);
    QFETCH(bool, ringtones);
    QFETCH(bool, albums);
    // The prefix keeps these devices apart from those that other tests create from the same
    // presets.
    IIPod* device = plugNew(QStringLiteral("preset-") + preset, preset);
    QVERIFY(device);
    QCOMPARE(device->modelCode(), model);
    QCOMPARE(wideText(&IIPod::generation, device), generation);
    QCOMPARE(device->supportsBooks(), books);
    QCOMPARE(device->supportsRingtones(), ringtones);
    QCOMPARE(device->canCreatePhotoAlbum(), albums);
    QVERIFY(!wideText(&IIPod::deviceType, device).isEmpty());
    QVERIFY(!wideText(&IIPod::serialNumber, device).isEmpty());
    QVERIFY(device->totalCapacity() > 0);
    char report[500] = {};
    QVERIFY(device->deviceReport(report, 500));
    // The report is the model code and the generation joined by a comma, for example "26,IPHONE_4"
    // for the iphone preset.
    QCOMPARE(QString::fromUtf8(report), QStringLiteral("%1,%2").arg(model).arg(generation));
    // A buffer too small for a text gives failure, never a cut text.
    wchar_t tiny[3] = {L'x', L'x', L'x'};
    // The array starts full of x, so the zero expected in its first place proves that the failing
    // call itself emptied the text. Three characters leave room for two and the terminator, so
    // every preset needs a device type longer than that.
    QVERIFY(!device->deviceType(tiny, 3));
    QCOMPARE(tiny[0], L'\0');
}

void tst_DeviceData::capacityAddsUp()
{
    const double total = m_phone->totalCapacity();
    const double audio = m_phone->usedSpaceAudio();
    const double video = m_phone->usedSpaceVideo();
    const double photos = m_phone->usedSpacePhotos();
    const double books = m_phone->usedSpaceBooks();
    const double free = m_phone->freeSpace();
    QVERIFY(audio > 0 && video > 0 && photos > 0 && books > 0);
    QVERIFY(free < total);
    // The four used amounts and the free space must make up the whole capacity. They are doubles,
    // so a difference below one unit is allowed for rounding.
    QVERIFY(qAbs(total - (audio + video + photos + books + free)) < 1.0);
    qint64 trackBytes = 0;
    for (ITrackMetadata* t : objects<ITrackMetadata>(m_phone->allTracks()))
        trackBytes += t->fileSize();
    // File sizes are in bytes and the used amounts in units of 1024 bytes, hence the division.
    // Books count as tracks here, while photos are left out because they are not in allTracks.
    QVERIFY(qAbs(trackBytes / 1024.0 - (audio + video + books)) < 1.0);
}

void tst_DeviceData::damagedDatabaseGivesStatus_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("itdb");
    QTest::addColumn<int>("sqdb");
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("tracks");
    // In the three status columns 1 stands for intact, 0 for corrupt and -1 for missing, as the
    // row names show. One readable database is enough to list the song.
    QTest::addRow("intact") << QStringList{} << 1 << 1 << 1 << true << 1;
    QTest::addRow("device database corrupt") << QStringList{"sqdb corrupt"} << 1 << 0 << 1 << true << 1;
    QTest::addRow("iTunes database corrupt") << QStringList{"itdb corrupt"} << 0 << 1 << 1 << true << 1;
    QTest::addRow("iTunes database missing") << QStringList{"itdb missing"} << -1 << 1 << 1 << true << 1;
    QTest::addRow("catalogue corrupt") << QStringList{"catalogue corrupt"} << 1 << 1 << 0 << true << 1;
    // The catalogue alone does not bring the song back: with both databases corrupt the device
    // still opens, but it lists no tracks.
    QTest::addRow("both databases corrupt") << QStringList{"sqdb corrupt", "itdb corrupt"} << 0 << 0 << 1 << true << 0;
    // With all three stores gone the device is still announced and plugNew still returns it, but
    // the listener sees it as not opened.
    QTest::addRow("nothing left") << QStringList{"sqdb missing", "itdb missing", "catalogue missing"} << -1 << -1 << -1
                                  << false << 0;
}

void tst_DeviceData::damagedDatabaseGivesStatus()
{
    QFETCH(QStringList, damage);
    QFETCH(int, itdb);
    QFETCH(int, sqdb);
    QFETCH(int, catalogue);
    QFETCH(bool, opened);
    QFETCH(int, tracks);
    const QString song = m_files.filePath(QStringLiteral("status.mp3"));
    // The song is generated for the first row only and shared by the rest.
    if (!QFileInfo::exists(song))
        QVERIFY(sine(song));
    // The song goes in before the damage commands, which run in list order, so the databases
    // already know it when they are damaged.
    QStringList setup = {QStringLiteral("add @ ") + song};
    for (const QString& d : damage)
        setup.append(QStringLiteral("damage @ ") + d);
    IIPod* device = plugNew(QStringLiteral("damaged%1").arg(m_rows++), QStringLiteral("classic"), setup);
    QVERIFY(device);
    // The listener keeps the status of the device plugged last, so these checks must come before
    // any other device is plugged.
    QCOMPARE(m_listener.status.itdbStatus, itdb);
    QCOMPARE(m_listener.status.sqdbStatus, sqdb);
    QCOMPARE(m_listener.status.mediadirStatus, catalogue);
    QCOMPARE(m_listener.opened, opened);
    QCOMPARE(int(objects<ITrackMetadata>(device->allTracks()).size()), tracks);
}

void tst_DeviceData::limitsDocumentIsEvaluated()
{
    // Starting from -1, a value neither check expects, shows that the call really filled in both
    // places.
    int limits[2] = {-1, -1};
    // The length passed leaves out the terminating zero that sizeof counts.
    QVERIFY(m_phone->checkVersionLimits(kLimits, int(sizeof kLimits - 1), limits));
    // INPUT comes first and DOCTOR second. The result 1, 0 matches the 7.0.4 row of IPHONE_4; the
    // 6.1.3 row would give 1, 1.
    QCOMPARE(limits[0], 1);
    QCOMPARE(limits[1], 0);
    // The document breaks off inside an open dict, so it is not well-formed XML and the call has
    // to report failure.
    const char garbage[] = "<plist><dict><key>Infomations</key><array><dict>";
    QVERIFY(!m_phone->checkVersionLimits(garbage, int(sizeof garbage - 1), limits));
    IIPod* nano = plugNew(QStringLiteral("limits-nano"), QStringLiteral("nano"));
    QVERIFY(nano);
    QVERIFY(!nano->checkVersionLimits(kLimits, int(sizeof kLimits - 1), limits)); // no row for it
}

void tst_DeviceData::conversionNeed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("ffmpegArgs");
    QTest::addColumn<int>("phone");
    QTest::addColumn<int>("shuffle");
    const QString sine = QStringLiteral("sine=frequency=440:duration=1");
    // The argument lists leave out the output path, which the test appends. An empty list means a
    // file of plain text is written instead, and "(none)" means no file is made at all.
    QTest::addRow("mp3") << "a.mp3" << QStringList{"-f", "lavfi", "-i", sine} << 0 << 0;
    QTest::addRow("aac in m4a") << "a.m4a" << QStringList{"-f", "lavfi", "-i", sine, "-c:a", "aac", "-f", "ipod"} << 0
                                << 0;
    QTest::addRow("flac") << "a.flac" << QStringList{"-f", "lavfi", "-i", sine} << 2 << 2;
    // The only row where the devices differ: the phone is expected to give 0 for this video and
    // the shuffle 2.
    QTest::addRow("h264 mp4") << "v.mp4" << QStringList{"-f",       "lavfi",
                                                        "-i",       "testsrc=size=320x240:rate=10:duration=1",
                                                        "-c:v",     "libx264",
                                                        "-preset",  "ultrafast",
                                                        "-pix_fmt", "yuv420p"}
                              << 0 << 2;
    QTest::addRow("mpeg2 in mpg") << "v.mpg"
                                  << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=1"} << 2
                                  << 2;
    QTest::addRow("not media") << "junk.mp3" << QStringList{} << 1 << 1;
    QTest::addRow("missing") << "missing.mp3" << QStringList{"(none)"} << 19 << 19;
}

void tst_DeviceData::conversionNeed()
{
    QFETCH(QString, file);
    QFETCH(QStringList, ffmpegArgs);
    QFETCH(int, phone);
    QFETCH(int, shuffle);
    const QString path = m_files.filePath(file);
    // The junk file gets an .mp3 name but no audio content, so the expected code 1 cannot come
    // from the extension alone; a real mp3 gives 0.
    if (ffmpegArgs.isEmpty()) {
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not audio at all");
    } else if (ffmpegArgs != QStringList{QStringLiteral("(none)")}) {
        QVERIFY(ffmpeg(ffmpegArgs << path));
    }
    // Static, so the shuffle is plugged once and serves all rows. If plugging fails it stays null,
    // and the next row tries again.
    static IIPod* shuffleDevice = nullptr;
    if (!shuffleDevice)
        shuffleDevice = plugNew(QStringLiteral("convert-shuffle"), QStringLiteral("shuffle"));
    QVERIFY(shuffleDevice);
    QCOMPARE(isneedconvert(path.toUtf8().constData(), m_phone), phone);
    QCOMPARE(isneedconvert(path.toUtf8().constData(), shuffleDevice), shuffle);
}

void tst_DeviceData::cameraItemsGivePictures()
{
    IIPodPlaylist* roll = nullptr;
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(m_phone->playlists())) {
        if (p->kind() == PlaylistKindCameraRoll)
            roll = p;
    }
    QVERIFY(roll);
    const QList<IIPodCameraItem*> items = objects<IIPodCameraItem>(roll->cameraItems());
    QCOMPARE(items.size(), 3);
    QCOMPARE(roll->itemCount(), 3);
    for (IIPodCameraItem* item : items) {
        wchar_t name[500] = {};
        QVERIFY(item->name(name, 500));
        const QString text = QString::fromWCharArray(name);
        QVERIFY2(text.contains(QLatin1Char('.')), "camera item names keep their extension");
        CameraPictureInfo info{};
        // The bytes are an encoded image that QImage can decode, not raw pixels. The buffer must
        // go back through freePictureData of the same item.
        unsigned char* bytes = item->pictureData(&info);
        QVERIFY(bytes);
        QVERIFY(info.byteCount > 0);
        QCOMPARE(info.orientation, 1);
        QVERIFY(!QImage::fromData(bytes, info.byteCount).isNull());
        item->freePictureData(bytes);
        // Both sides are truth values: a .MOV item must have a duration above zero, and any other
        // item must not.
        QCOMPARE(item->duration() > 0, text.endsWith(QLatin1String(".MOV")));
    }
    // The camera roll is listed with rising order keys; the photo form in cameraRollInPhotoForm
    // runs the other way.
    QVERIFY(items.first()->orderKey() <= items.last()->orderKey());

    // Deleting a camera picture removes its file; the list follows.
    wchar_t path[1024] = {};
    // The path is copied out before the task runs, because the item it comes from is the one being
    // deleted.
    QVERIFY(items.first()->path(path, 1024));
    taskitem_st* item = nullptr;
    tasklist_st* remove = taskNode(TaskDeletePhoto, &item);
    item->device = m_phone;
    item->trackId = items.first()->id();
    runTask(remove);
    freeTaskNode(remove);
    QVERIFY(!QFileInfo::exists(QString::fromWCharArray(path)));
    // The same playlist object is asked again and goes from 3 to 2, so callers need not fetch the
    // playlists anew after a delete.
    QCOMPARE(roll->itemCount(), 2);
}

void tst_DeviceData::cameraRollInPhotoForm()
{
    // Feature byte 15 asks for the camera roll as photos.
    static unsigned char features[43] = {};
    features[15] = 1;
    _GetIPodMedium()->setFeatureFlags(features);
    // The device is created but not plugged, so the pictures are already in its camera folder when
    // the library first reads it.
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("rollphotos"), QStringLiteral("--preset"),
                   QStringLiteral("ipad")}),
             0);
    const QString roll = m_root->filePath(QStringLiteral("rollphotos/DCIM/100CAMERA"));
    QVERIFY(picture(roll + QStringLiteral("/IMG_0001.JPG")));
    QVERIFY(picture(roll + QStringLiteral("/IMG_0002.JPG")));
    IIPod* device = plugNew(QStringLiteral("rollphotos"), QStringLiteral("ipad"));
    _GetIPodMedium()->setFeatureFlags(nullptr);
    QVERIFY(device);
    IIPodPlaylist* photoRoll = nullptr;
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(device->playlists())) {
        // The two forms exclude each other: with the feature on, the ordinary camera roll must not
        // appear beside the photo one.
        QVERIFY(p->kind() != PlaylistKindCameraRoll);
        if (p->kind() == PlaylistKindCameraRollPhotos)
            photoRoll = p;
    }
    QVERIFY(photoRoll);
    const QList<IIPodPhoto*> photos = objects<IIPodPhoto>(photoRoll->photos());
    QCOMPARE(photos.size(), 2);
    QVERIFY(photos.first()->orderKey() >= photos.last()->orderKey());
    PhotoPictureInfo info{};
    unsigned char* bytes = photos.first()->pictureData(&info);
    QVERIFY(bytes);
    // Without a wanted size the picture comes in format 1, as encoded bytes QImage can read.
    // Compare importNamesStayInsideTheDevice, where a wanted size gives format 0.
    QCOMPARE(info.format, 1);
    QVERIFY(!QImage::fromData(bytes, info.byteCount).isNull());
    photos.first()->freePictureData(bytes);
}

void tst_DeviceData::cameraFilesAreFiledByKind_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("video");
    QTest::addRow("still in the camera folder") << QStringLiteral("DCIM/100CAMERA/IMG_0101.JPG") << false;
    QTest::addRow("video in the camera folder") << QStringLiteral("DCIM/100CAMERA/IMG_0102.MOV") << true;
    QTest::addRow("still in the second folder") << QStringLiteral("DCIM/101SHOTS/IMG_0103.JPG") << false;
    QTest::addRow("video in the second folder") << QStringLiteral("DCIM/101SHOTS/IMG_0104.MP4") << true;
}

void tst_DeviceData::cameraFilesAreFiledByKind()
{
    QFETCH(QString, file);
    QFETCH(bool, video);
    // Stills belong to the camera roll in both its forms, videos to the camera shots.
    static unsigned char features[43] = {};
    features[15] = 1;
    // Setup runs in the first row only and makes all four files named in the data rows, so a new
    // row needs its file added here too.
    if (!m_camera) {
        QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("camera"), QStringLiteral("--preset"),
                       QStringLiteral("iphone")}),
                 0);
        const QDir device(m_root->filePath(QStringLiteral("camera")));
        for (const char* folder : {"DCIM/100CAMERA", "DCIM/101SHOTS"})
            QVERIFY(device.mkpath(QLatin1String(folder)));
        QVERIFY(picture(device.filePath(QStringLiteral("DCIM/100CAMERA/IMG_0101.JPG"))));
        QVERIFY(picture(device.filePath(QStringLiteral("DCIM/101SHOTS/IMG_0103.JPG"))));
        for (const char* clip : {"DCIM/100CAMERA/IMG_0102.MOV", "DCIM/101SHOTS/IMG_0104.MP4"}) {
            QVERIFY(TestMedia::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("testsrc=size=160x120:rate=10:duration=1"),
                                       device.filePath(QLatin1String(clip))}));
        }
        _GetIPodMedium()->setFeatureFlags(features);
        m_camera = plugNew(QStringLiteral("camera"), QStringLiteral("iphone"));
        // The flags go back to null before the check below, because a failed QVERIFY leaves the
        // function at once and would otherwise leave the feature on for later devices.
        _GetIPodMedium()->setFeatureFlags(nullptr);
        QVERIFY(m_camera);
    }
    const QString name = QFileInfo(file).fileName();
    QMap<int, int> found; // list kind -> how often the file is listed there
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(m_camera->playlists())) {
        // Both collections of every playlist are searched, whatever its kind. Camera items are
        // matched by name with extension, photos by the end of their path.
        for (IIPodCameraItem* item : objects<IIPodCameraItem>(p->cameraItems())) {
            wchar_t text[500] = {};
            if (item->name(text, 500) && QString::fromWCharArray(text) == name)
                ++found[p->kind()];
        }
        for (IIPodPhoto* photo : objects<IIPodPhoto>(p->photos())) {
            wchar_t text[1024] = {};
            if (photo->path(text, 1024) && QString::fromWCharArray(text).endsWith(file))
                ++found[p->kind()];
        }
    }
    QMap<int, int> expected;
    if (video)
        expected.insert(PlaylistKindCameraShots, 1);
    else
        expected.insert(PlaylistKindCameraRollPhotos, 1);
    // Comparing whole maps also catches extra listings. For IMG_0102.MOV only one entry with count
    // 1 under the camera shots passes; a second listing there or an entry in another list fails.
    QCOMPARE(found, expected);
}

void tst_DeviceData::storedPathsStayInsideTheDevice()
{
    // A secret beside the device folder, a symbolic link to it inside the media folder, and
    // a device database whose rows point at both in every way a path can.
    const QString outside = m_root->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    const QString secret = outside + QStringLiteral("/secret.mp3");
    QVERIFY(sine(secret));
    const QByteArray secretBytes = readAll(secret);
    QCOMPARE(tool({QStringLiteral("create"), QStringLiteral("hostile"), QStringLiteral("--preset"),
                   QStringLiteral("iphone")}),
             0);
    const QString folder = m_root->filePath(QStringLiteral("hostile"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Media/F00")));
    QVERIFY(QFile::link(secret, folder + QStringLiteral("/Media/F00/LINK.mp3")));
    // Five forms of the same target: up from the device folder, absolute, up through Media, by the
    // link, and with backslashes. The third goes from Media to the device folder, then to the
    // root, then into outside.
    const QStringList paths = {QStringLiteral("../outside/secret.mp3"), secret,
                               QStringLiteral("Media/../../outside/secret.mp3"), QStringLiteral("Media/F00/LINK.mp3"),
                               QStringLiteral("Media\\..\\..\\outside\\secret.mp3")};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hostile"));
        db.setDatabaseName(folder + QStringLiteral("/Databases/Library.sqlite"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (int i = 0; i < paths.size(); ++i) {
            QVERIFY(q.prepare(
                    QStringLiteral("INSERT INTO tracks (id, path, kind, title, file_size) VALUES (?, ?, 1, ?, 100)")));
            q.addBindValue(100 + i);
            q.addBindValue(paths[i]);
            q.addBindValue(QStringLiteral("hostile %1").arg(i));
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hostile"));

    // Devices from earlier tests have already raised this event, so the count is taken before
    // plugging and the wait is for exactly one more.
    const int ready = int(m_listener.codes().count(DeviceEventReady));
    QCOMPARE(tool({QStringLiteral("plug"), QStringLiteral("hostile")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_listener.codes().count(DeviceEventReady)), ready + 1, 10000);
    IIPod* device = m_listener.lastDevice();
    const QList<ITrackMetadata*> hostile = objects<ITrackMetadata>(device->allTracks());
    // The rows are not dropped on loading: all five tracks are listed, and the path must be
    // refused each time a track is used.
    QCOMPARE(hostile.size(), paths.size());

    for (ITrackMetadata* track : hostile) {
        QVERIFY2(trackPath(track).isEmpty(), "a stored path leading out of the device must not resolve");
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        QVERIFY(!track->artwork(&pixels, &w, &h));
        track->setTitle("changed");
        track->commit(); // must not write through the path

        taskitem_st* item = nullptr;
        tasklist_st* copy = taskNode(TaskDeviceMediaToComputer, &item);
        const QString target = m_files.filePath(QStringLiteral("stolen-%1.mp3").arg(track->id()));
        item->source = track;
        // The item gets its own heap copy, because the byte array from toUtf8 ends with this
        // statement.
        item->targetPath = strdup(target.toUtf8().constData());
        runTask(copy);
        QCOMPARE(item->status, int(ItemFailed));
        QVERIFY(!QFileInfo::exists(target));
        freeTaskNode(copy);

        tasklist_st* remove = taskNode(TaskDeleteMedia, &item);
        item->device = device;
        item->trackId = track->id();
        runTask(remove);
        QCOMPARE(item->status, int(ItemDone)); // the row goes, nothing outside is touched
        freeTaskNode(remove);
    }
    // Checked after all five tracks went through edit, copy and delete. The outside file must have
    // the same bytes, and the link must still be a link, neither removed nor replaced by a file.
    QCOMPARE(readAll(secret), secretBytes);
    QVERIFY(QFileInfo(folder + QStringLiteral("/Media/F00/LINK.mp3")).isSymLink());
    // A device without tracks gives null here, not an empty collection.
    QVERIFY(!device->allTracks());
}

void tst_DeviceData::importNamesStayInsideTheDevice()
{
    // File names, album names and tags of imported files never shape a path outside.
    const QString weird = m_files.filePath(QStringLiteral("..  ..;$(rm -rf x) 'q'.mp3"));
    QVERIFY(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=duration=1"), QStringLiteral("-metadata"),
                    QStringLiteral("title=../../../../tmp/evil"), weird}));
    const QString photo = m_files.filePath(QStringLiteral("..photo.jpg"));
    QVERIFY(picture(photo));
    IIPod* device = plugNew(QStringLiteral("names"), QStringLiteral("classic"));
    QVERIFY(device);
    taskitem_st *a = nullptr, *b = nullptr;
    tasklist_st* first = taskNode(TaskFileToDevice, &a);
    tasklist_st* second = taskNode(TaskPictureToDeviceAlbum, &b);
    // Both tasks form one list, so a single runTask call handles the song and then the picture,
    // and each item keeps its own status.
    first->next = second;
    a->device = device;
    a->sourcePath = strdup(weird.toUtf8().constData());
    b->device = device;
    b->sourcePath = strdup(photo.toUtf8().constData());
    b->albumName = strdup("../../../Outside");
    runTask(first);
    QCOMPARE(a->status, int(ItemDone));
    QCOMPARE(b->status, int(ItemDone));
    // The folder is made canonical as well, because the temporary folder may itself be reached
    // through a link and the prefix check would then fail for a correct path.
    const QString folder = QFileInfo(m_root->filePath(QStringLiteral("names"))).canonicalFilePath();
    ITrackMetadata* track = objects<ITrackMetadata>(device->allTracks()).first();
    // canonicalFilePath gives an empty text for a file that does not exist, so this check also
    // proves that the song was really copied.
    QVERIFY(QFileInfo(trackPath(track)).canonicalFilePath().startsWith(folder + QStringLiteral("/Media/")));
    wchar_t title[500] = {};
    QVERIFY(track->title(title, 500));
    // The tag is kept as it is, since only the place on disk must not depend on it. The album name
    // below is checked the same way.
    QCOMPARE(QString::fromWCharArray(title), QStringLiteral("../../../../tmp/evil"));
    bool found = false;
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(device->playlists())) {
        wchar_t name[256] = {};
        if (p->kind() == PlaylistKindPhotoAlbum && p->name(name, 256)
            && QString::fromWCharArray(name) == QLatin1String("../../../Outside")) {
            IIPodPhoto* picture = objects<IIPodPhoto>(p->photos()).first();
            wchar_t path[1024] = {};
            QVERIFY(picture->path(path, 1024));
            QVERIFY(QFileInfo(QString::fromWCharArray(path))
                            .canonicalFilePath()
                            .startsWith(folder + QStringLiteral("/Photos/")));
            PhotoPictureInfo info{};
            // The wanted size is a box that the picture has to fit in, not an exact result, so the
            // checks use the width and height returned.
            info.wantedWidth = 96;
            info.wantedHeight = 64;
            unsigned char* pixels = picture->pictureData(&info);
            QVERIFY(pixels);
            QCOMPARE(info.format, 0);
            QVERIFY(info.width <= 96 && info.height <= 64);
            // Format 0 is raw pixels, three bytes each with no padding at row ends: a full 96 by
            // 64 picture takes 18432 bytes.
            QCOMPARE(info.byteCount, info.width * info.height * 3);
            picture->freePictureData(pixels);
            found = true;
        }
    }
    // Without this the test would pass when no album of that name exists, as the checks in the
    // loop would never run.
    QVERIFY(found);
    QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("Outside"))));
    freeTaskNode(second);
    freeTaskNode(first);
}

// No GUI application object is created; QImage works without one, so the test needs no display.
QTEST_GUILESS_MAIN(tst_DeviceData)
#include "tst_DeviceData.moc"
