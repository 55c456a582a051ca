// Media files made to exhaust the library: MP4/M4A files whose tag write would grow them
// without end (fixtures), a picture larger than any picture should be, pictures and video
// frames that claim enormous sizes. Every one ends quickly, within bounds, and leaves the
// file as it was when it cannot be handled.
#include "SimDeviceFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <csignal>
#include <sys/resource.h>

using namespace SimFixture;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/tests/platform/transfer/fixtures/") + name;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// A small real JPEG whose frame header claims another size: the header is all a reader
// looks at before it allocates.
QByteArray jpegClaiming(const QString& scratch, int width, int height)
{
    const QString path = scratch + QStringLiteral("/claim.jpg");
    if (!picture(path))
        return QByteArray();
    QByteArray jpeg = readAll(path);
    const int sof = int(jpeg.indexOf("\xff\xc0"));
    if (sof < 0)
        return QByteArray();
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xff);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xff);
    return jpeg;
}

} // namespace

class tst_HostileMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void growingFileThroughTagHandles_data();
    void growingFileThroughTagHandles();
    void growingFileOnTheDevice_data();
    void growingFileOnTheDevice();
    void damagedFileIsNotRetyped();

    void wholePictureLargerThanTheBound();
    void pictureClaimingAnEnormousSize();
    void posterFrames_data();
    void posterFrames();

private:
    IIPod* plugNew(const QString& name, const std::function<bool(const QString&)>& prepare = {});
    ITrackMetadata* importTrack(IIPod* device, const QString& file);
    IIPodPhoto* importPhoto(IIPod* device, const QString& file);

    std::unique_ptr<QTemporaryDir> m_root;
    QTemporaryDir m_files;
    Listener m_listener;
    int m_serial = 0;
};

void tst_HostileMedia::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/cvm-XXXXXX"));
    qputenv("CORVANE_SIMDEVICE_ROOT", m_root->path().toUtf8());
    QVERIFY(startLibrary(&m_listener));
}

void tst_HostileMedia::cleanupTestCase() { _Uninitialize_IPodBase(); }

IIPod* tst_HostileMedia::plugNew(const QString& prefix, const std::function<bool(const QString&)>& prepare)
{
    const QString name = prefix + QString::number(++m_serial);
    if (tool({QStringLiteral("create"), name, QStringLiteral("--preset"), QStringLiteral("iphone")}) != 0)
        return nullptr;
    if (prepare && !prepare(m_root->filePath(name)))
        return nullptr;
    return plugDevice(&m_listener, name);
}

ITrackMetadata* tst_HostileMedia::importTrack(IIPod* device, const QString& file)
{
    taskitem_st* item = nullptr;
    tasklist_st* add = taskNode(TaskFileToDevice, &item);
    item->device = device;
    item->sourcePath = strdup(file.toUtf8().constData());
    item->mediaKind = 1;
    runTask(add);
    const bool done = item->status == ItemDone;
    freeTaskNode(add);
    const QList<ITrackMetadata*> tracks = objects<ITrackMetadata>(device->allTracks());
    return done && !tracks.isEmpty() ? tracks.last() : nullptr;
}

IIPodPhoto* tst_HostileMedia::importPhoto(IIPod* device, const QString& file)
{
    taskitem_st* item = nullptr;
    tasklist_st* add = taskNode(TaskPictureToDeviceAlbum, &item);
    item->device = device;
    item->sourcePath = strdup(file.toUtf8().constData());
    runTask(add);
    const bool done = item->status == ItemDone;
    freeTaskNode(add);
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(device->playlists())) {
        if (done && p->kind() == PlaylistKindPhotoAlbum && p->photos())
            return objects<IIPodPhoto>(p->photos()).first();
    }
    return nullptr;
}

void tst_HostileMedia::growingFileThroughTagHandles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("M4A, 32-bit offsets") << QStringLiteral("grow-stco.m4a");
    QTest::addRow("MP4 video, 32-bit offsets") << QStringLiteral("grow-stco.mp4");
    QTest::addRow("M4A, 64-bit offsets") << QStringLiteral("grow-co64.m4a");
}

void tst_HostileMedia::growingFileThroughTagHandles()
{
    // An offset table that claims four billion entries: writing a new title rewrote the
    // file entry by entry for ever. The write gives up within its bound and the file is
    // left exactly as it was.
    QFETCH(QString, file);
    const QByteArray original = readAll(fixture(file));
    QVERIFY(!original.isEmpty());
    const QString path = m_files.filePath(QStringLiteral("handle-") + file);
    QVERIFY(writeFile(path, original));
    const QByteArray utf8 = path.toUtf8();
    const bool ended = endsWithin(10000, [&utf8] {
        const int handle = loadID3Info(utf8.constData());
        settitle(handle, std::string(3000, 'x').c_str());
        freeID3Info(handle); // writes the change
    });
    QVERIFY2(ended, "a tag write did not end");
    QVERIFY(QFileInfo(path).size() < original.size() + 1024 * 1024);
    QCOMPARE(readAll(path), original);
}

void tst_HostileMedia::growingFileOnTheDevice_data() { growingFileThroughTagHandles_data(); }

void tst_HostileMedia::growingFileOnTheDevice()
{
    // The same on a device, where the write once held the device's lock: the commit ends,
    // the file keeps its bytes, the title is kept in the databases, and the device answers.
    QFETCH(QString, file);
    IIPod* device = plugNew(QStringLiteral("grow"));
    QVERIFY(device);
    ITrackMetadata* track = importTrack(device, fixture(file));
    QVERIFY(track);
    const QString path = trackPath(track);
    const QByteArray before = readAll(path);
    QVERIFY(!before.isEmpty());
    int changed = 0;
    const bool ended = endsWithin(10000, [track, &changed] {
        track->setTitle(std::string(3000, 'y').c_str());
        changed = track->commit();
    });
    QVERIFY2(ended, "a tag write on the device did not end");
    QVERIFY(changed != 0);
    QCOMPARE(readAll(path), before);
    QVERIFY(!wideText(&IIPod::deviceName, device).isEmpty());
    wchar_t title[4000] = {};
    QVERIFY(track->title(title, 4000));
    QCOMPARE(QString::fromWCharArray(title), QString(3000, QLatin1Char('y')));
}

void tst_HostileMedia::damagedFileIsNotRetyped()
{
    // An M4A too damaged to open as MP4, which TagLib's guess from the content takes for an
    // MPEG stream (found while fuzzing): writing a title would put an ID3 tag in front of
    // it. It is left as it is, and the setter says the title was not taken.
    const QByteArray original = readAll(fixture(QStringLiteral("misdetected.m4a")));
    QVERIFY(!original.isEmpty());
    const QString path = m_files.filePath(QStringLiteral("misdetected.m4a"));
    QVERIFY(writeFile(path, original));
    const QByteArray utf8 = path.toUtf8();
    const int handle = loadID3Info(utf8.constData());
    QVERIFY(handle > 0);
    QCOMPARE(settitle(handle, "Retyped"), 1);
    QVERIFY(QString::fromUtf8(gettitle(handle)) != QStringLiteral("Retyped"));
    freeID3Info(handle);
    QCOMPARE(readAll(path), original);
}

void tst_HostileMedia::wholePictureLargerThanTheBound()
{
    // A photo far larger than any picture handed out whole: it is decoded scaled instead of
    // read whole, and the length reported is that of what is handed out.
    IIPod* device = plugNew(QStringLiteral("bigphoto"));
    QVERIFY(device);
    const QString source = m_files.filePath(QStringLiteral("big.jpg"));
    QVERIFY(picture(source));
    IIPodPhoto* photo = importPhoto(device, source);
    QVERIFY(photo);
    wchar_t path[1024] = {};
    QVERIFY(photo->path(path, 1024));
    QFile onDevice(QString::fromWCharArray(path));
    // The picture, then a long run of nothing (sparse, so it costs no disk).
    const qint64 size = qint64(100) * 1024 * 1024;
    QVERIFY(onDevice.resize(size));

    PhotoPictureInfo info{};
    unsigned char* data = photo->pictureData(&info);
    QVERIFY(data);
    QCOMPARE(info.format, 1);
    QVERIFY(info.byteCount > 0);
    QVERIFY2(info.byteCount < size, "the whole file was handed out");
    const QImage image = QImage::fromData(data, info.byteCount);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(info.width, info.height));
    QCOMPARE(image.size(), QSize(200, 120));
    photo->freePictureData(data);
}

void tst_HostileMedia::pictureClaimingAnEnormousSize()
{
    // 16000 x 16000 pixels claimed by a file of a few kilobytes: neither the thumbnail
    // nor the whole picture decodes it at that size.
    IIPod* device = plugNew(QStringLiteral("claim"));
    QVERIFY(device);
    const QString source = m_files.filePath(QStringLiteral("claim.jpg"));
    QVERIFY(writeFile(source, jpegClaiming(m_files.path(), 16000, 16000)));
    QCOMPARE(QImageReader(source).size(), QSize(16000, 16000));
    IIPodPhoto* photo = importPhoto(device, source);
    QVERIFY(photo);

    PhotoPictureInfo thumb{};
    thumb.wantedWidth = 96;
    thumb.wantedHeight = 96;
    unsigned char* pixels = photo->pictureData(&thumb);
    if (pixels) {
        QVERIFY(thumb.width <= 96 && thumb.height <= 96);
        photo->freePictureData(pixels);
    }
    PhotoPictureInfo whole{};
    unsigned char* data = photo->pictureData(&whole);
    if (data) {
        const QImage image = QImage::fromData(data, whole.byteCount);
        QVERIFY(!image.isNull());
        QVERIFY2(image.width() <= 8192 && image.height() <= 8192, "an enormous picture was handed out whole");
        photo->freePictureData(data);
    }
}

void tst_HostileMedia::posterFrames_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("expectPoster");
    QTest::addRow("4000 x 3000 frame") << 4000 << 3000 << true;
    QTest::addRow("8400 x 8400 frame, beyond the bound") << 8400 << 8400 << false;
}

void tst_HostileMedia::posterFrames()
{
    // A camera video's poster is scaled while it is converted, and a frame beyond the
    // pixel bound is never decoded.
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, expectPoster);
    IIPod* device = plugNew(QStringLiteral("poster"), [&](const QString& folder) {
        // A plain colour at the lowest quality: a small file whatever its frame size.
        return ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("color=c=teal:size=%1x%2").arg(width).arg(height), QStringLiteral("-frames:v"),
                       QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-q:v"),
                       QStringLiteral("31"), QStringLiteral("-f"), QStringLiteral("mov"),
                       folder + QStringLiteral("/DCIM/100CAMERA/IMG_0100.MOV")});
    });
    QVERIFY(device);
    IIPodCameraItem* video = nullptr;
    for (IIPodPlaylist* p : objects<IIPodPlaylist>(device->playlists())) {
        // A camera video is one of the camera shots.
        if (p->kind() == PlaylistKindCameraShots && p->cameraItems())
            video = objects<IIPodCameraItem>(p->cameraItems()).first();
    }
    QVERIFY(video);
    CameraPictureInfo info{};
    unsigned char* data = nullptr;
    QVERIFY(endsWithin(10000, [&] { data = video->pictureData(&info); }));
    if (!expectPoster) {
        QVERIFY2(!data, "a frame beyond the pixel bound was decoded");
        return;
    }
    QVERIFY(data);
    const QImage poster = QImage::fromData(data, info.byteCount);
    video->freePictureData(data);
    QVERIFY(!poster.isNull());
    QVERIFY2(poster.width() <= 2048 && poster.height() <= 2048, "the poster was made at full size");
    QCOMPARE(poster.width() * 3, poster.height() * 4);
}

int main(int argc, char** argv)
{
    // A runaway write (as tag writes of the fixtures once were) must not fill the disk.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit
    {};
    limit.rlim_cur = limit.rlim_max = rlim_t(512) * 1024 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    QCoreApplication app(argc, argv);
    tst_HostileMedia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HostileMedia.moc"
