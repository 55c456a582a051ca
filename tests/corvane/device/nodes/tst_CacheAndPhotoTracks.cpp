// Cache tracks over real files made with ffmpeg (stream facts from the media library,
// tags and artwork through the device library's tag functions), and photo tracks over a
// scripted device library.

#include "FakeDeviceLibrary.h"
#include "NodeTestHooks.h"
#include "TestMedia.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaTrackCache.h"
#include "device/nodes/PhotoPlaylist.h"
#include "device/nodes/PhotoTrack.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/utils/SharedUtils.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <transfer/TransferTask.h>

#include <memory>

using TestMedia::ffmpeg;

// The media files are made once and shared, so a case must leave them unchanged. The fake
// libraries are made anew in each photo case.
class tst_CacheAndPhotoTracks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cacheFileFacts_data();
    void cacheFileFacts();
    void cacheTagsNameTheTrack();
    void cacheArtworkFromTheFile();
    void cacheOffersOnlyITunes();
    void unreadableCacheFile();

    void photoFacts();
    void photoExportNames_data();
    void photoExportNames();
    void photoTaskNodes();

private:
    // Full path in the shared directory. It does not check that the file exists, which the
    // missing-file case relies on.
    QString media(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// A failure here stops the run before the first case, since the cases depend on these files.
void tst_CacheAndPhotoTracks::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    const QString sine = QStringLiteral("sine=frequency=440:duration=%1");
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", sine.arg("3.2"), media("tone.wav")}));
    // The output format is named because ffmpeg cannot tell it from the suffix .m4r.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", sine.arg("1"), "-c:a", "aac", "-f", "ipod", media("ring.m4r")}));
    // Needs a case-sensitive file system: elsewhere the target already exists, and QFile::copy()
    // does not overwrite.
    QVERIFY(QFile::copy(media("ring.m4r"), media("RING.M4R")));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", sine.arg("1"), "-c:a", "libmp3lame", "-metadata", "title=Song", "-metadata",
                    "artist=Singer", "-metadata", "album=Record", "-metadata", "genre=Jazz", media("a.mp3")}));
    // Has no title, so its name must come from the file. Its audio is copied into covered.mp3
    // below, so it has to be made first.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", sine.arg("1"), "-c:a", "libmp3lame", media("plain.mp3")}));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-f", "lavfi", "-i", sine.arg("1"),
                    "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", media("clip.mp4")}));
    QImage cover(64, 48, QImage::Format_RGB32);
    cover.fill(QColor(200, 10, 10));
    QVERIFY(cover.save(media("cover.png")));
    // The picture becomes a video stream marked as attached_pic, which lets the kind check tell
    // cover art from a real video.
    QVERIFY(ffmpeg({"-i", media("plain.mp3"), "-i", media("cover.png"), "-map", "0", "-map", "1", "-c:a", "copy",
                    "-c:v", "png", "-disposition:v", "attached_pic", "-id3v2_version", "3", "-metadata",
                    "title=Covered", media("covered.mp3")}));
    QFile junk(media("junk.mp3"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // 4096 bytes with no tag and no audio frame, behind the suffix of a music file.
    junk.write(QByteArray(4096, 'x'));
}

// Runs before each case and each data row, so hooks changed by one do not reach the next.
void tst_CacheAndPhotoTracks::init() { resetNodeTestHooks(); }

void tst_CacheAndPhotoTracks::cleanupTestCase() { DeviceNodeHooks::restoreDefaults(); }

// Kinds are 1 for music, 2 for video and 3 for a ringtone. PCM keeps the asked length, so 3.2 s
// must give exactly 3200 ms; AAC and MP3 are coded in whole frames with padding, so one second may
// read as 950 to 1100.
void tst_CacheAndPhotoTracks::cacheFileFacts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("minDuration");
    QTest::addColumn<qint64>("maxDuration");
    QTest::addRow("wav of 3.2 s") << "tone.wav" << 1 << qint64(3200) << qint64(3200);
    QTest::addRow("ringtone suffix") << "ring.m4r" << 3 << qint64(950) << qint64(1100);
    // The same bytes as ring.m4r, yet kind 1 and not 3: the ringtone suffix is matched with its
    // case.
    QTest::addRow("suffix in capitals is music") << "RING.M4R" << 1 << qint64(950) << qint64(1100);
    QTest::addRow("video") << "clip.mp4" << 2 << qint64(950) << qint64(1100);
    QTest::addRow("cover picture is no video") << "covered.mp3" << 1 << qint64(950) << qint64(1100);
}

void tst_CacheAndPhotoTracks::cacheFileFacts()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(qint64, minDuration);
    QFETCH(qint64, maxDuration);
    MediaTrackCache track(nullptr, 7, media(file), nullptr);
    // The facts come with loadInfo(), not with the constructor; until then the kind is 0.
    QVERIFY(!track.isInfoLoaded());
    QCOMPARE(track.mediaKind(), 0);
    track.loadInfo();
    QVERIFY(track.isInfoLoaded());
    QCOMPARE(track.id(), 7);
    QCOMPARE(track.mediaKind(), kind);
    QVERIFY2(track.duration() >= minDuration && track.duration() <= maxDuration,
             qPrintable(QString::number(track.duration())));
    QCOMPARE(track.fileSize(), QFileInfo(media(file)).size());
    QCOMPARE(track.sizeText(), MediaTrack::formatSize(track.fileSize()));
    QVERIFY(!track.durationText().isEmpty());
    QCOMPARE(track.sourceKind(), 4);
    QVERIFY(!track.isDeviceMediaItem());
    QVERIFY(!track.metadata());
    QCOMPARE(track.deviceId(), 0);
}

void tst_CacheAndPhotoTracks::cacheTagsNameTheTrack()
{
    MediaTrackCache tagged(nullptr, 1, media("a.mp3"), nullptr);
    tagged.loadInfo();
    QCOMPARE(tagged.name(), QStringLiteral("Song"));
    QCOMPARE(tagged.artist(), QStringLiteral("Singer"));
    QCOMPARE(tagged.album(), QStringLiteral("Record"));
    QCOMPARE(tagged.genre(), QStringLiteral("Jazz"));
    // An export name is a slash, the track's name and the suffix of the file.
    QCOMPARE(tagged.exportFileName(), QStringLiteral("/Song.mp3"));
    QCOMPARE(tagged.filePath(), media("a.mp3"));

    // previewData() hands over a new record that the caller must delete.
    std::unique_ptr<TrackSelectMsgData> record(tagged.previewData());
    QVERIFY(record);
    QCOMPARE(record->path, QStringLiteral("ufile:") + media("a.mp3"));
    QCOMPARE(record->deviceId, 0);
    QCOMPARE(record->mediaKind, 1);
    QVERIFY(record->artwork.isNull());

    MediaTrackCache plain(nullptr, 2, media("plain.mp3"), nullptr);
    plain.loadInfo();
    // Without a title the whole file name, suffix included, becomes the name, and the export name
    // then adds the suffix again.
    QCOMPARE(plain.name(), QStringLiteral("plain.mp3"));
    QVERIFY(plain.artist().isEmpty());
    QCOMPARE(plain.exportFileName(), QStringLiteral("/plain.mp3.mp3"));

    // A name made empty still exports under the file's own name.
    QVERIFY(plain.setName(QString()));
    // The fallback already ends in its suffix, so none is added here.
    QCOMPARE(plain.exportFileName(), QStringLiteral("/plain.mp3"));
    QVERIFY(plain.setName(QStringLiteral("a/b")));
    // A slash kept in the name would split it into a folder and a file, so it turns into an
    // underscore.
    QCOMPARE(plain.exportFileName(), QStringLiteral("/a_b.mp3"));

    // Tags changed on disk are read again on request.
    plain.reloadInfo();
    // Reloading also replaces the name set by hand: "a/b" gives way to what the file yields.
    QCOMPARE(plain.name(), QStringLiteral("plain.mp3"));
}

void tst_CacheAndPhotoTracks::cacheArtworkFromTheFile()
{
    auto track = std::make_unique<MediaTrackCache>(nullptr, 1, media("covered.mp3"), nullptr);
    track->loadInfo();
    QCOMPARE(track->name(), QStringLiteral("Covered"));
    // After loadInfo() alone there is no picture yet; it is there once previewData() has run.
    QVERIFY(track->artwork(nullptr, nullptr).isNull());
    std::unique_ptr<TrackSelectMsgData> record(track->previewData());
    QVERIFY(record);
    QVERIFY(!record->artwork.isNull());
    QVERIFY(record->artworkWidth > 0);
    // The size fields must agree with the image they describe. They are not compared with the 64
    // by 48 of the source picture.
    QCOMPARE(record->artwork.width(), record->artworkWidth);
    QCOMPARE(record->artwork.height(), record->artworkHeight);
    const QColor centre = record->artwork.pixelColor(record->artworkWidth / 2, record->artworkHeight / 2);
    // The cover was filled with (200, 10, 10); the bounds leave room for small shifts from
    // decoding or scaling.
    QVERIFY2(centre.red() > 150 && centre.green() < 60, qPrintable(centre.name()));
    int width = 0;
    // Either size pointer may be null; here the width alone is asked for.
    QVERIFY(!track->artwork(&width, nullptr).isNull());
    QCOMPARE(width, record->artworkWidth);
    // The record's image has to own its pixels. If it pointed into a buffer of the track, the read
    // below would touch freed memory.
    track.reset();
    QCOMPARE(record->artwork.pixelColor(record->artworkWidth / 2, record->artworkHeight / 2), centre);
}

void tst_CacheAndPhotoTracks::cacheOffersOnlyITunes()
{
    struct Case
    {
        const char* file;
        // The iTunesKind expected in the task: 2 for a video, 6 for a ringtone, 4 for music. These
        // differ from the numbers of mediaKind().
        int code;
    };
    for (const Case& c : {Case{"clip.mp4", 2}, Case{"ring.m4r", 6}, Case{"a.mp3", 4}}) {
        MediaTrackCache track(nullptr, 1, media(QString::fromLatin1(c.file)), nullptr);
        track.loadInfo();
        tasklist_st* head = nullptr;
        // The last argument asks for an export to iTunes. Without it, and for a delete, a cache
        // track returns null and leaves the list head as it was.
        QVERIFY(!track.createExportTask(&head, QStringLiteral("/out/x"), false));
        QVERIFY(!track.createDeleteTask(&head));
        QVERIFY(!head);
        tasklist_st* node = track.createExportTask(&head, QStringLiteral("/itunes/Song.mp3"), true);
        QVERIFY(node);
        QCOMPARE(node->type, 9);
        // The item belongs to the node and the node to the list, so the comparisons come before
        // freeTaskList(); after it neither pointer may be used.
        taskitem_st* item = node->item;
        QCOMPARE(QString::fromWCharArray(item->name), track.name());
        QCOMPARE(QString::fromWCharArray(item->cacheFilePath), track.filePath());
        QCOMPARE(QString::fromWCharArray(item->destinationFolder), QStringLiteral("/itunes/Song.mp3"));
        QCOMPARE(QString::fromWCharArray(item->cacheTitle), track.name());
        QCOMPARE(QString::fromWCharArray(item->cacheDisplayName), track.name());
        QCOMPARE(item->durationMs, int(track.duration()));
        QCOMPARE(item->iTunesKind, c.code);
        QCOMPARE(item->cacheFileSize, track.fileSize());
        freeTaskList(head);
    }
}

// A file that cannot be decoded still gives a usable track: its name and size stand, it counts as
// music, and the preview record comes without a picture.
void tst_CacheAndPhotoTracks::unreadableCacheFile()
{
    MediaTrackCache junk(nullptr, 1, media("junk.mp3"), nullptr);
    junk.loadInfo();
    QCOMPARE(junk.name(), QStringLiteral("junk.mp3"));
    QCOMPARE(junk.mediaKind(), 1);
    QCOMPARE(junk.fileSize(), 4096);
    std::unique_ptr<TrackSelectMsgData> record(junk.previewData());
    QVERIFY(record);
    QVERIFY(record->artwork.isNull());

    MediaTrackCache gone(nullptr, 2, media("missing.mp3"), nullptr);
    gone.loadInfo();
    QCOMPARE(gone.name(), QStringLiteral("missing.mp3"));
    // A missing file reads as 0 for duration and size, where a photo track answers -1 for a value
    // it does not have.
    QCOMPARE(gone.duration(), 0);
    QCOMPARE(gone.fileSize(), 0);
}

void tst_CacheAndPhotoTracks::photoFacts()
{
    // Declared before the device and the tracks that point into it, so it is destroyed after them.
    fake::Device library;
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"), 9);
    fake::Photo* photo = library.addPhoto(album, QStringLiteral("Beach"), 1);
    fake::Playlist* roll = library.addList(9, QStringLiteral("Camera Roll"), 10);
    fake::CameraItem* shot = library.addCameraItem(roll, QStringLiteral("IMG_0001.JPG"), 1);
    shot->size = 2048;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // The lists added to the fake start at index 1, in the order they were added; index 0 is not
    // one of them.
    auto* albumNode = qobject_cast<PhotoPlaylist*>(device.playlists()[1]);
    auto* rollNode = qobject_cast<PhotoPlaylist*>(device.playlists()[2]);

    PhotoTrack picture(albumNode, photo, nullptr);
    QCOMPARE(picture.id(), photo->idValue);
    QCOMPARE(picture.name(), QStringLiteral("Beach"));
    QCOMPARE(picture.albumName(), QStringLiteral("Trip"));
    // A photo gives neither a size nor a duration, so both are -1. The camera item below does
    // report its size.
    QCOMPARE(picture.fileSize(), -1);
    QCOMPARE(picture.duration(), -1);
    QCOMPARE(picture.mediaKind(), 0);
    QCOMPARE(picture.sourceKind(), 3);
    QVERIFY(!picture.previewData());
    QVERIFY(!picture.metadata());
    QCOMPARE(picture.photo(), static_cast<IIPodPhoto*>(photo));
    QCOMPARE(picture.filePath(), photo->pathText);
    // The path is asked of the library object at the call and not kept from the constructor, so
    // the change shows at once.
    photo->pathText = QString();
    QVERIFY(picture.filePath().isEmpty());

    PhotoTrack item(rollNode, shot, nullptr);
    QCOMPARE(item.sourceKind(), 2);
    QCOMPARE(item.fileSize(), 2048);
    QVERIFY(item.albumName().isEmpty());
    QCOMPARE(item.cameraItem(), static_cast<IIPodCameraItem*>(shot));
    QCOMPARE(item.filePath(), shot->pathText);

    // The cast picks the photo constructor, as a bare nullptr would fit the camera item one just
    // as well. Without an object the source kind is 0 and no task is made.
    PhotoTrack none(albumNode, static_cast<IIPodPhoto*>(nullptr), nullptr);
    QCOMPARE(none.sourceKind(), 0);
    tasklist_st* head = nullptr;
    QVERIFY(!none.createExportTask(&head, QStringLiteral("/x"), false));
}

// The kind of list decides the folder: 3 puts the album under /Picture, 17 puts it directly at the
// top, and 9 uses the fixed /Camera Roll. Photos get .jpg or .bmp by the bitmap flag, while camera
// items keep the suffix in their name.
void tst_CacheAndPhotoTracks::photoExportNames_data()
{
    QTest::addColumn<int>("listKind");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("album");
    QTest::addColumn<bool>("bitmap");
    QTest::addColumn<QString>("expected");
    QTest::addRow("album photo") << 3 << false << "Beach"
                                 << "Trip" << false << "/Picture/Trip/Beach.jpg";
    QTest::addRow("bitmap photo") << 3 << false << "Beach"
                                  << "Trip" << true << "/Picture/Trip/Beach.bmp";
    QTest::addRow("no album name") << 3 << false << "Beach"
                                   << "" << false << "/Picture/Beach.jpg";
    QTest::addRow("blank photo name") << 3 << false << "  "
                                      << "Trip" << false << "/Picture/Trip/Unknown.jpg";
    // Both slashes become underscores. The dots that stay are then part of one folder name and no
    // longer climb a level.
    QTest::addRow("unsafe album") << 3 << false << "a"
                                  << "x/../y" << false << "/Picture/x_.._y/a.jpg";
    // The blank is trimmed first, which leaves "..". As a folder that would climb one level, so
    // each dot becomes an underscore.
    QTest::addRow("album of padded dots") << 3 << false << "a"
                                          << ".. " << false << "/Picture/__/a.jpg";
    QTest::addRow("camera roll photos") << 17 << false << "IMG_1"
                                        << "Camera Roll" << false << "/Camera Roll/IMG_1.jpg";
    QTest::addRow("camera roll photos without album") << 17 << false << "IMG_1"
                                                      << "" << false << "/IMG_1.jpg";
    QTest::addRow("camera item") << 9 << true << "IMG_0001.JPG"
                                 << "" << false << "/Camera Roll/IMG_0001.JPG";
    QTest::addRow("camera item climbing") << 9 << true << "../../x.JPG"
                                          << "" << false << "/Camera Roll/.._.._x.JPG";
    QTest::addRow("camera item dot") << 9 << true << "."
                                     << "" << false << "/Camera Roll/_";
    QTest::addRow("camera item dot dot") << 9 << true << ".."
                                         << "" << false << "/Camera Roll/__";
    // A camera item takes its suffix from its name, so without a name "Unknown" stands alone.
    QTest::addRow("camera item without name") << 9 << true << ""
                                              << "" << false << "/Camera Roll/Unknown";
}

void tst_CacheAndPhotoTracks::photoExportNames()
{
    QFETCH(int, listKind);
    QFETCH(bool, camera);
    QFETCH(QString, name);
    QFETCH(QString, album);
    QFETCH(bool, bitmap);
    QFETCH(QString, expected);
    fake::Device library;
    // No expected path contains "List", so a folder named after the list instead of the photo's
    // album would be noticed.
    fake::Playlist* list = library.addList(listKind, QStringLiteral("List"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    auto* node = qobject_cast<PhotoPlaylist*>(device.playlists()[1]);
    QVERIFY(node);
    std::unique_ptr<PhotoTrack> track;
    if (camera) {
        // The item is added to the library after the device was built; the track gets it directly
        // and does not look it up in the list.
        track = std::make_unique<PhotoTrack>(node, library.addCameraItem(list, name, 1), nullptr);
    } else {
        fake::Photo* photo = library.addPhoto(list, name, 1, album);
        photo->bitmap = bitmap;
        track = std::make_unique<PhotoTrack>(node, photo, nullptr);
    }
    QCOMPARE(track->exportFileName(), expected);
}

void tst_CacheAndPhotoTracks::photoTaskNodes()
{
    fake::Device library;
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"), 9);
    fake::Photo* photo = library.addPhoto(album, QStringLiteral("Beach"), 1);
    fake::Playlist* roll = library.addList(9, QStringLiteral("Camera Roll"), 10);
    fake::CameraItem* shot = library.addCameraItem(roll, QStringLiteral("IMG_0001.JPG"), 1);
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    auto* albumNode = qobject_cast<PhotoPlaylist*>(device.playlists()[1]);
    auto* rollNode = qobject_cast<PhotoPlaylist*>(device.playlists()[2]);
    PhotoTrack picture(albumNode, photo, nullptr);
    PhotoTrack item(rollNode, shot, nullptr);

    tasklist_st* head = nullptr;
    // Photos and camera items have no export to iTunes: the answer is null and the list head stays
    // null.
    QVERIFY(!picture.createExportTask(&head, QStringLiteral("/out/a.jpg"), true));
    QVERIFY(!item.createExportTask(&head, QStringLiteral("/out/a.jpg"), true));
    QVERIFY(!head);

    // The three tasks share one list through head, so the single freeTaskList() at the end
    // releases them together.
    tasklist_st* photoNode = picture.createExportTask(&head, QStringLiteral("/out/Picture/Trip/Beach.jpg"), false);
    tasklist_st* itemNode = item.createExportTask(&head, QStringLiteral("/out/IMG_0001.JPG"), false);
    tasklist_st* deleteNode = picture.createDeleteTask(&head);
    // A photo export is type 2 with media kind 9, a camera item export type 4 with media kind 11,
    // and a delete type 8.
    QCOMPARE(photoNode->type, 2);
    QCOMPARE(photoNode->item->mediaKind, 9);
    QCOMPARE(QString::fromWCharArray(photoNode->item->name), QStringLiteral("Beach"));
    QCOMPARE(QByteArray(photoNode->item->targetPath), QByteArray("/out/Picture/Trip/Beach.jpg"));
    // The cast to the interface comes before the one to void*: a base part can have another
    // address than the whole object, and a void* compares addresses as they are.
    QCOMPARE(photoNode->item->source, static_cast<void*>(static_cast<IIPodPhoto*>(photo)));
    QCOMPARE(itemNode->type, 4);
    QCOMPARE(itemNode->item->mediaKind, 11);
    QCOMPARE(itemNode->item->source, static_cast<void*>(static_cast<IIPodCameraItem*>(shot)));
    QCOMPARE(deleteNode->type, 8);
    QCOMPARE(deleteNode->item->device, static_cast<IIPod*>(&library));
    QCOMPARE(deleteNode->item->trackId, photo->idValue);
    // 9 is the id given to addList() for the album. The delete task names its target by photo id,
    // list id and album name.
    QCOMPARE(deleteNode->item->playlistId, 9);
    QCOMPARE(QByteArray(deleteNode->item->deleteAlbumName), QByteArray("Trip"));
    freeTaskList(head);
}

QTEST_MAIN(tst_CacheAndPhotoTracks)
#include "tst_CacheAndPhotoTracks.moc"
