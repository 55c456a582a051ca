// Device media tracks and camera videos over a scripted device library: the texts they
// show, their export names, preview records, artwork, task nodes and title changes.

#include "FakeDeviceLibrary.h"
#include "NodeTestHooks.h"

#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/MediaTrackCamera.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/PreferenceParams.h"
#include "device/threads/UpdateID3Thread.h"
#include "device/threads/UpdateTitle.h"
#include "device/utils/SharedUtils.h"

#include <QStandardPaths>
#include <QtTest>

#include <transfer/TransferTask.h>

#include <memory>

// Most tests build a track node by hand over an item of the scripted library and use the device's
// own list as its parent. They can then change the item and see what the node makes of it.
class tst_MediaTracks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void displayTexts_data();
    void displayTexts();
    void readsTheDeviceItem();
    void voiceMemoIds();
    void iconsByKind_data();
    void iconsByKind();
    void exportNames_data();
    void exportNames();
    void cameraExportNames_data();
    void cameraExportNames();
    void previewRecords();
    void artworkIsCopiedAndAskedOnce();
    void previewReaderArtworkIsKept();
    void exportAndDeleteNodes();
    void renameWritesToTheDevice_data();
    void renameWritesToTheDevice();

private:
    // Members are destroyed in reverse order, so the device goes before the library it was built
    // over. The two list pointers are borrowed from the library and are not deleted here.
    struct Fixture
    {
        fake::Device library;
        fake::Playlist* music = nullptr;
        fake::Playlist* shots = nullptr;
        std::unique_ptr<AppleDevice> device;
        // The index counts the list of all tracks at 0. It holds only as long as makeFixture adds
        // the music list first and the camera list second.
        AbstractPlaylist* musicList() { return device->playlists()[1]; }
        AbstractPlaylist* shotList() { return device->playlists()[2]; }
    };
    std::unique_ptr<Fixture> makeFixture();
};

void tst_MediaTracks::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

// The preferences are a global that exportNames overwrites, so each data row starts again from the
// defaults.
void tst_MediaTracks::init()
{
    resetNodeTestHooks();
    currentPreferences = defaultPreferences;
}

void tst_MediaTracks::cleanupTestCase() { DeviceNodeHooks::restoreDefaults(); }

// Both lists must be in the library before the device is made, because its constructor builds the
// nodes that musicList and shotList return.
std::unique_ptr<tst_MediaTracks::Fixture> tst_MediaTracks::makeFixture()
{
    auto fixture = std::make_unique<Fixture>();
    // The list id 31 turns up again in the delete task, where it tells the runner which playlist
    // the track is in.
    fixture->music = fixture->library.addList(1, QStringLiteral("Music"), 31);
    fixture->shots = fixture->library.addList(10, QStringLiteral("Camera Shot"), 32);
    fixture->device = std::make_unique<AppleDevice>(&fixture->library, nullptr, nullptr, nullptr);
    return fixture;
}

void tst_MediaTracks::displayTexts_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("durationText");
    QTest::addColumn<QString>("sizeText");
    // Durations are rounded to the nearest second: 1500 ms gives 2 seconds and 1499 ms gives 1.
    // Sizes are divided by 1048576 and always shown with two decimals, so an empty file reads
    // 0.00M.
    QTest::addRow("rounded up at half a second") << 1500 << qint64(0) << "00:00:02"
                                                 << "0.00M";
    QTest::addRow("rounded down below") << 1499 << qint64(1048576) << "00:00:01"
                                        << "1.00M";
    // A duration of 0 gives an empty text and not 00:00:00. The size is 3670016 / 1048576 = 3.5.
    QTest::addRow("no duration") << 0 << qint64(3670016) << ""
                                 << "3.50M";
    // 3662 seconds are 1 hour, 1 minute and 2 seconds.
    QTest::addRow("hours") << (3600 + 62) * 1000 << qint64(5242880) << "01:01:02"
                           << "5.00M";
    // Hours are not wrapped at 24, so a time-of-day type cannot produce this text.
    QTest::addRow("longer than a day") << 25 * 3600 * 1000 << qint64(1) << "25:00:00"
                                       << "0.00M";
    // The rounding comes before the split into fields: 59500 ms becomes 60 seconds and then
    // 00:01:00, not 00:00:60. The size, one byte short of a megabyte, rounds up to 1.00M.
    QTest::addRow("a minute by rounding") << 59500 << qint64(1048575) << "00:01:00"
                                          << "1.00M";
    // This is the largest 32-bit int, so adding 500 for the rounding needs a wider type. It rounds
    // to 2147484 seconds: 596 hours take 2145600, and the remaining 1884 are 31 minutes and 24
    // seconds. The size stays in M beyond 1024.
    QTest::addRow("hundreds of hours") << 2147483647 << qint64(1073741824) << "596:31:24"
                                       << "1024.00M";
}

void tst_MediaTracks::displayTexts()
{
    QFETCH(int, duration);
    QFETCH(qint64, size);
    QFETCH(QString, durationText);
    QFETCH(QString, sizeText);
    auto f = makeFixture();
    fake::Track* item = f->library.addTrack(f->music, QStringLiteral("Song"));
    item->durationMs = duration;
    item->size = size;
    // The node is made after the item has its values, because it reads the item when it is
    // constructed or told to reload.
    MediaTrackMeta track(f->musicList(), item, nullptr);
    QCOMPARE(track.durationText(), durationText);
    QCOMPARE(track.sizeText(), sizeText);
    QCOMPARE(track.duration(), qint64(duration));
    QCOMPARE(track.fileSize(), size);
}

void tst_MediaTracks::readsTheDeviceItem()
{
    auto f = makeFixture();
    fake::Track* item = f->library.addTrack(f->music, QStringLiteral("Title"), 2, 900);
    item->artistText = QStringLiteral("Artist");
    item->albumText = QStringLiteral("Album");
    item->genreText = QStringLiteral("Genre");
    MediaTrackMeta track(f->musicList(), item, nullptr);
    QCOMPARE(track.id(), 900);
    QCOMPARE(track.name(), QStringLiteral("Title"));
    QCOMPARE(track.artist(), QStringLiteral("Artist"));
    QCOMPARE(track.album(), QStringLiteral("Album"));
    QCOMPARE(track.genre(), QStringLiteral("Genre"));
    QCOMPARE(track.mediaKind(), 2);
    QCOMPARE(track.sourceKind(), 1);
    QCOMPARE(track.metadata(), static_cast<ITrackMetadata*>(item));
    // A new track starts as checked.
    QCOMPARE(track.checkState(), 2);
    // The device key is the address of the library object as a number. The cast to IIPod comes
    // first, because the address of a base class can differ from that of the whole object.
    QCOMPARE(track.deviceId(), qint64(reinterpret_cast<quintptr>(static_cast<IIPod*>(&f->library))));
    QCOMPARE(track.filePath(), item->devicePathText);
    QVERIFY(track.isDeviceMediaItem());

    item->titleText = QStringLiteral("Changed");
    item->kind = 8;
    // After a change to the item, reloadInfo brings the node up to date. Kind 2 counts as a device
    // media item and kind 8 does not, so the answer changes with the reload.
    track.reloadInfo();
    QCOMPARE(track.name(), QStringLiteral("Changed"));
    QVERIFY(!track.isDeviceMediaItem());

    item->hasPath = false;
    // The path needs no reload: it is asked of the item on the call, and a failed request gives an
    // empty string.
    QVERIFY(track.filePath().isEmpty());

    // A text longer than the first buffer is read whole with a larger one.
    item->titleText = QString(600, QLatin1Char('x'));
    track.reloadInfo();
    QCOMPARE(track.name(), item->titleText);

    // A track outside any device has no device key.
    MediaTrackMeta loose(nullptr, item, nullptr);
    QCOMPARE(loose.deviceId(), 0);
    // Without a device there is nowhere to write the title, so the rename is refused.
    QVERIFY(!loose.setName(QStringLiteral("New")));
}

void tst_MediaTracks::voiceMemoIds()
{
    auto f = makeFixture();
    fake::Track* memo = f->library.addTrack(f->music, QStringLiteral("Memo"), 7, 1);
    // The id given to addTrack is overwritten with 0, to make a memo for which the device supplies
    // no id.
    memo->idValue = 0;
    fake::Track* other = f->library.addTrack(f->music, QStringLiteral("Memo 2"), 7, 1);
    other->idValue = 0;
    fake::Track* kept = f->library.addTrack(f->music, QStringLiteral("Memo 3"), 7, 44);
    MediaTrackMeta a(f->musicList(), memo, nullptr);
    // A second node over the same item must arrive at the same id, since nodes are rebuilt while
    // check states and selections go by id.
    MediaTrackMeta again(f->musicList(), memo, nullptr);
    MediaTrackMeta b(f->musicList(), other, nullptr);
    MediaTrackMeta c(f->musicList(), kept, nullptr);
    QVERIFY(a.id() > 0);
    QCOMPARE(again.id(), a.id());
    QVERIFY(b.id() != a.id());
    // An id the device does supply is kept as it is.
    QCOMPARE(c.id(), 44);

    fake::Track* song = f->library.addTrack(f->music, QStringLiteral("Song"), 1, 1);
    song->idValue = 0;
    // The replacement id is for kind 7. A song without an id keeps 0.
    QCOMPARE(MediaTrackMeta(f->musicList(), song, nullptr).id(), 0);
}

// The kind of the device item and the kind in an export task are separate scales. Kinds 8, 9 and
// 10 all become 5, music and music video both become 1, and 3 becomes 7.
void tst_MediaTracks::iconsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("exportKind");
    QTest::addRow("music") << 1 << "/res/device_ico/music_ico.png" << 1;
    QTest::addRow("movie") << 2 << "/res/device_ico/movie_ico.png" << 2;
    QTest::addRow("ringtone") << 3 << "/res/device_ico/ringtone_ico.png" << 7;
    QTest::addRow("itunes u") << 4 << "/res/device_ico/itunes_ico.png" << 6;
    QTest::addRow("podcast") << 5 << "/res/device_ico/podcasts_ico.png" << 3;
    QTest::addRow("tv") << 6 << "/res/device_ico/tv_shows_ico.png" << 4;
    QTest::addRow("memo") << 7 << "/res/device_ico/record_ico.png" << 8;
    QTest::addRow("epub") << 8 << "/res/device_ico/epub_ico.png" << 5;
    QTest::addRow("pdf") << 9 << "/res/device_ico/pdf_ico.png" << 5;
    QTest::addRow("audio book") << 10 << "/res/device_ico/audio_book_ico.png" << 5;
    QTest::addRow("music video") << 11 << "/res/device_ico/music_video_ico.png" << 1;
    // A picture has an icon but no export kind of its own, so its task carries 0 just like an
    // unknown kind.
    QTest::addRow("picture") << 12 << "/res/device_ico/picture_ico.png" << 0;
    QTest::addRow("unknown") << 13 << "" << 0;
}

void tst_MediaTracks::iconsByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, icon);
    QFETCH(int, exportKind);
    auto f = makeFixture();
    MediaTrackMeta track(f->musicList(), f->library.addTrack(f->music, QStringLiteral("t"), kind), nullptr);
    QCOMPARE(track.mediaKindIconPath(), icon);

    // The list head must start as null: the first task made then becomes the head.
    tasklist_st* head = nullptr;
    QVERIFY(track.createExportTask(&head, QStringLiteral("/out/t.mp3"), false));
    QCOMPARE(head->item->mediaKind, exportKind);
    freeTaskList(head);
}

void tst_MediaTracks::exportNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("outputRule");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("expected");
    // With output rule 0 the three flags have no effect, and the file goes straight into the
    // folder of its kind.
    QTest::addRow("flat") << 1 << "Title"
                          << "Artist"
                          << "F00/AB.mp3" << 0 << "111"
                          << "/Music/Title.mp3";
    // The flags stand for artist, album and genre in this order, while the folders are nested as
    // genre, artist, album.
    QTest::addRow("all levels") << 1 << "Title"
                                << "Artist"
                                << "F00/AB.mp3" << 1 << "111"
                                << "/Music/Pop/Artist/Album/Title.mp3";
    // An empty text adds no folder, so the album follows the genre directly and no empty path part
    // appears.
    QTest::addRow("empty artist adds no level") << 1 << "Title"
                                                << ""
                                                << "F00/AB.mp3" << 1 << "111"
                                                << "/Music/Pop/Album/Title.mp3";
    QTest::addRow("artist only") << 1 << "Title"
                                 << "Artist"
                                 << "F00/AB.mp3" << 1 << "100"
                                 << "/Music/Artist/Title.mp3";
    // The text is trimmed first and becomes "..", which as a folder would lead one level up. Names
    // made of dots alone are therefore turned into underscores.
    QTest::addRow("artist of padded dots stays a level of its own") << 1 << "Title"
                                                                    << " .."
                                                                    << "F00/AB.mp3" << 1 << "111"
                                                                    << "/Music/Pop/__/Album/Title.mp3";
    QTest::addRow("title of padded dots") << 1 << ".. "
                                          << ""
                                          << "F00/AB.mp3" << 0 << "111"
                                          << "/Music/__.mp3";
    QTest::addRow("genre only") << 1 << "Title"
                                << "Artist"
                                << "F00/AB.mp3" << 1 << "001"
                                << "/Music/Pop/Title.mp3";
    // Sub-folders belong to music: a memo goes directly into its folder even with all flags set.
    QTest::addRow("memo never has levels") << 7 << "Memo"
                                           << "Artist"
                                           << "F00/AB.m4a" << 1 << "111"
                                           << "/Voice Memos/Memo.m4a";
    QTest::addRow("podcast") << 5 << "Ep"
                             << ""
                             << "x.mp3" << 0 << "111"
                             << "/Podcasts/Ep.mp3";
    QTest::addRow("tv") << 6 << "Ep"
                        << ""
                        << "x.m4v" << 0 << "111"
                        << "/TV Shows/Ep.m4v";
    QTest::addRow("itunes u") << 4 << "Lecture"
                              << ""
                              << "x.mp4" << 0 << "111"
                              << "/iTunes U/Lecture.mp4";
    QTest::addRow("ringtone") << 3 << "Ring"
                              << ""
                              << "x.m4r" << 0 << "111"
                              << "/Ringtones/Ring.m4r";
    QTest::addRow("book") << 9 << "Manual"
                          << ""
                          << "x.pdf" << 0 << "111"
                          << "/Books/Manual.pdf";
    QTest::addRow("music video") << 11 << "Clip"
                                 << ""
                                 << "x.mp4" << 0 << "111"
                                 << "/Music/Clip.mp4";
    QTest::addRow("movie") << 2 << "Film"
                           << ""
                           << "x.mov" << 0 << "111"
                           << "/Movies/Film.mov";
    // A title of spaces is empty after trimming, and Unknown takes its place.
    QTest::addRow("blank title") << 1 << "   "
                                 << ""
                                 << "x.mp3" << 0 << "111"
                                 << "/Music/Unknown.mp3";
    QTest::addRow("unsafe characters") << 1 << "a:b?c"
                                       << ""
                                       << "x.mp3" << 0 << "111"
                                       << "/Music/a_b_c.mp3";
    // The slashes become underscores, so the title stays one file name. The dots may stay, because
    // next to other characters they no longer name a parent folder.
    QTest::addRow("slashes cannot climb") << 1 << "../../etc/x"
                                          << ""
                                          << "x.mp3" << 0 << "111"
                                          << "/Music/.._.._etc_x.mp3";
    // The extension is what follows the last dot. Without any dot the whole file name is taken as
    // the extension.
    QTest::addRow("name without dot") << 1 << "T"
                                      << ""
                                      << "noextension" << 0 << "111"
                                      << "/Music/T.noextension";
    QTest::addRow("empty file name") << 1 << "T"
                                     << ""
                                     << "" << 0 << "111"
                                     << "/Music/T.Unknown";
    // Nothing follows the last dot, which is handled like an empty file name: the extension
    // becomes Unknown.
    QTest::addRow("trailing dot") << 1 << "T"
                                  << ""
                                  << "name." << 0 << "111"
                                  << "/Music/T.Unknown";
}

void tst_MediaTracks::exportNames()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, fileName);
    QFETCH(int, outputRule);
    QFETCH(QString, flags);
    QFETCH(QString, expected);
    currentPreferences.outputRule = outputRule;
    // Character i of the flags sets sub-folder rule i, so each row must give all three digits.
    for (int i = 0; i < 3; ++i)
        currentPreferences.subFolderRule[i] = flags.at(i) == QLatin1Char('1') ? 1 : 0;
    auto f = makeFixture();
    fake::Track* item = f->library.addTrack(f->music, title, kind);
    item->artistText = artist;
    // Album and genre are the same in all rows; a row varies the folders through the artist and
    // the flags.
    item->albumText = QStringLiteral("Album");
    item->genreText = QStringLiteral("Pop");
    item->fileNameText = fileName;
    MediaTrackMeta track(f->musicList(), item, nullptr);
    QCOMPARE(track.exportFileName(), expected);
}

void tst_MediaTracks::cameraExportNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    // The name already ends in the extension that is about to be added. Clip.mov with .MOV would
    // become clip.mov.MOV, so the doubled ending is reduced to one.
    QTest::addRow("doubled mov") << "clip.mov"
                                 << "IMG_0001.MOV"
                                 << "/Camera Shot/clip.MOV";
    // A doubled ending comes out as .MOV whichever half was upper case. Without doubling, the case
    // of the device file is kept, as the last row shows.
    QTest::addRow("doubled in other cases") << "clip.MOV"
                                            << "x.mov"
                                            << "/Camera Shot/clip.MOV";
    QTest::addRow("other extension") << "clip"
                                     << "IMG_0001.MP4"
                                     << "/Camera Shot/clip.MP4";
    QTest::addRow("unsafe name") << "a/b"
                                 << "x.mov"
                                 << "/Camera Shot/a_b.mov";
}

void tst_MediaTracks::cameraExportNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    auto f = makeFixture();
    fake::CameraItem* item = f->library.addCameraItem(f->shots, name, 1);
    item->fileNameText = fileName;
    item->durationMs = 2500;
    item->size = 3670016;
    // The cast succeeds because a list of kind 10 is a MediaPlaylist node; it would give null for
    // a photo list.
    MediaTrackCamera track(qobject_cast<MediaPlaylist*>(f->shotList()), item, nullptr);
    QCOMPARE(track.exportFileName(), expected);
    QCOMPARE(track.mediaKind(), 2);
    QCOMPARE(track.sourceKind(), 2);
    // Camera videos round like other tracks: 2500 ms is shown as 3 seconds.
    QCOMPARE(track.durationText(), QStringLiteral("00:00:03"));
    QCOMPARE(track.sizeText(), QStringLiteral("3.50M"));
    QVERIFY(!track.isDeviceMediaItem());
    QVERIFY(!track.metadata());
    // Both size pointers may be null when the caller wants the picture alone.
    QVERIFY(track.artwork(nullptr, nullptr).isNull());
    // Unlike a media track, a camera video takes the new name without the title thread.
    QVERIFY(track.setName(QStringLiteral("renamed")));
    QCOMPARE(track.name(), QStringLiteral("renamed"));
}

void tst_MediaTracks::previewRecords()
{
    auto f = makeFixture();
    fake::Track* item = f->library.addTrack(f->music, QStringLiteral("Song"), 1);
    item->devicePathText = QStringLiteral("/dev-root/Media/F01/SONG.mp3");
    MediaTrackMeta track(f->musicList(), item, nullptr);
    // previewData hands over a new record that the caller must delete, hence the unique_ptr here.
    std::unique_ptr<TrackSelectMsgData> record(track.previewData());
    QVERIFY(record);
    QCOMPARE(record->path, item->devicePathText);
    QCOMPARE(record->mediaKind, 1);
    QCOMPARE(record->deviceId, track.deviceId());
    QVERIFY(record->artwork.isNull());
    QVERIFY(!record->isVideoItem);
    QVERIFY(!record->isMessageAttachment);
    QCOMPARE(record->hasNext, 0);

    item->hasPath = false;
    // Without a path there is nothing to preview. The result is null, so no record has to be
    // freed.
    QVERIFY(!track.previewData());

    fake::CameraItem* clip = f->library.addCameraItem(f->shots, QStringLiteral("IMG_1.MOV"), 1);
    MediaTrackCamera camera(qobject_cast<MediaPlaylist*>(f->shotList()), clip, nullptr);
    // reset deletes the record of the music track before it takes over that of the video.
    record.reset(camera.previewData());
    QVERIFY(record);
    QCOMPARE(record->mediaKind, 2);
    QCOMPARE(record->path, clip->pathText);
    // Both tracks are on the same device and so carry the same key, whatever class they are.
    QCOMPARE(record->deviceId, track.deviceId());
    QCOMPARE(camera.filePath(), clip->pathText);
    clip->pathText = QString();
    QVERIFY(!camera.previewData());
    QVERIFY(camera.filePath().isEmpty());
}

void tst_MediaTracks::artworkIsCopiedAndAskedOnce()
{
    auto f = makeFixture();
    fake::Track* item = f->library.addTrack(f->music, QStringLiteral("Song"), 1);
    // 4 x 2 RGB888, rows of 12 bytes; the first pixel is pure red.
    item->artworkWidth = 4;
    item->artworkHeight = 2;
    // Two rows of four pixels at three bytes make 24 bytes without padding.
    item->artworkPixels.assign(4 * 2 * 3, 0x20);
    item->artworkPixels[0] = 0xff;
    item->artworkPixels[1] = 0;
    item->artworkPixels[2] = 0;
    // Held by pointer so that the track can be destroyed in the middle of the test.
    auto track = std::make_unique<MediaTrackMeta>(f->musicList(), item, nullptr);
    // artwork does not ask the device itself; it stays null until previewData has fetched the
    // picture.
    QVERIFY(track->artwork(nullptr, nullptr).isNull());

    std::unique_ptr<TrackSelectMsgData> record(track->previewData());
    QVERIFY(record);
    QCOMPARE(record->artworkWidth, 4);
    QCOMPARE(record->artworkHeight, 2);
    QCOMPARE(record->artwork.size(), QSize(4, 2));
    QCOMPARE(record->artwork.pixelColor(0, 0), QColor(255, 0, 0));
    // The last pixel starts at byte 12 + 3 * 3 = 21, so a wrong row length would read the wrong
    // place or run past the buffer.
    QCOMPARE(record->artwork.pixelColor(3, 1), QColor(0x20, 0x20, 0x20));
    // The library's buffer has been given back by the time previewData returns, so the picture in
    // the record must be a copy of the pixels.
    QCOMPARE(item->artworkFrees, 1);

    std::unique_ptr<TrackSelectMsgData> second(track->previewData());
    // The second record is served from the picture the track kept.
    QCOMPARE(item->artworkRequests, 1);
    int width = 0, height = 0;
    QCOMPARE(track->artwork(&width, &height).size(), QSize(4, 2));
    QCOMPARE(width, 4);
    QCOMPARE(height, 2);

    // The record keeps its picture after the track is gone.
    track.reset();
    QCOMPARE(record->artwork.pixelColor(0, 0), QColor(255, 0, 0));

    // Without artwork the device is asked once and its answer still given back.
    fake::Track* plain = f->library.addTrack(f->music, QStringLiteral("Plain"), 1);
    MediaTrackMeta plainTrack(f->musicList(), plain, nullptr);
    delete plainTrack.previewData();
    delete plainTrack.previewData();
    // The empty answer is remembered too, so the second record makes no new request.
    QCOMPARE(plain->artworkRequests, 1);
    QCOMPARE(plain->artworkFrees, 1);
    QVERIFY(plainTrack.artwork(nullptr, nullptr).isNull());
}

void tst_MediaTracks::previewReaderArtworkIsKept()
{
    auto f = makeFixture();
    MediaTrackMeta track(f->musicList(), f->library.addTrack(f->music, QStringLiteral("Song")), nullptr);
    {
        TrackSelectMsgData record;
        record.artwork = QImage(8, 8, QImage::Format_RGB32);
        record.artwork.fill(Qt::blue);
        record.artworkWidth = 8;
        record.artworkHeight = 8;
        // The record dies at the end of this block, so the track has to keep its own QImage and
        // both sizes.
        track.onUpdatePreviewData(&record);
    }
    // A null record is ignored and the kept picture stays.
    track.onUpdatePreviewData(nullptr);
    int width = 0, height = 0;
    const QImage image = track.artwork(&width, &height);
    QCOMPARE(image.pixelColor(7, 7), QColor(Qt::blue));
    QCOMPARE(width, 8);

    TrackSelectMsgData empty;
    // A record with a null picture is not ignored: it replaces the kept one, and the track has no
    // artwork afterwards.
    track.onUpdatePreviewData(&empty);
    QVERIFY(track.artwork(nullptr, nullptr).isNull());
}

void tst_MediaTracks::exportAndDeleteNodes()
{
    auto f = makeFixture();
    // The title has a letter outside ASCII because a task node stores its name as wide characters
    // but its path as UTF-8, and both must survive.
    fake::Track* item = f->library.addTrack(f->music, QStringLiteral("Sông"), 5, 123);
    MediaTrackMeta track(f->musicList(), item, nullptr);
    fake::CameraItem* clip = f->library.addCameraItem(f->shots, QStringLiteral("IMG_7.MOV"), 1);
    MediaTrackCamera camera(qobject_cast<MediaPlaylist*>(f->shotList()), clip, nullptr);

    tasklist_st* head = nullptr;
    tasklist_st* first = track.createExportTask(&head, QStringLiteral("/out/Podcasts/Sông.mp3"), true);
    // Passing the same head appends the node to the list, so tasks of different kinds run in the
    // order they were made.
    tasklist_st* second = camera.createExportTask(&head, QStringLiteral("/out/Camera Shot/IMG_7.MOV"), false);
    tasklist_st* third = track.createDeleteTask(&head);
    QCOMPARE(head, first);
    QCOMPARE(first->next, second);
    QCOMPARE(second->next, third);

    QCOMPARE(first->type, 1);
    QCOMPARE(QString::fromWCharArray(first->item->name), QStringLiteral("Sông"));
    QCOMPARE(first->item->mediaKind, 3);
    QCOMPARE(QString::fromUtf8(first->item->targetPath), QStringLiteral("/out/Podcasts/Sông.mp3"));
    QCOMPARE(first->item->toITunes, 1);
    // The source is an untyped pointer, so it matters which base class it came from. Whoever reads
    // it must cast back to ITrackMetadata here, and to IIPodCameraItem for a camera video.
    QCOMPARE(first->item->source, static_cast<void*>(static_cast<ITrackMetadata*>(item)));
    QCOMPARE(first->item->status, 0);

    QCOMPARE(second->type, 3);
    QCOMPARE(second->item->mediaKind, 10);
    QCOMPARE(second->item->toITunes, 0);
    QCOMPARE(second->item->source, static_cast<void*>(static_cast<IIPodCameraItem*>(clip)));

    QCOMPARE(third->type, 7);
    QCOMPARE(third->item->device, static_cast<IIPod*>(&f->library));
    QCOMPARE(third->item->trackId, 123);
    QCOMPARE(third->item->playlistId, 31);
    QCOMPARE(QString::fromWCharArray(third->item->name), QStringLiteral("Sông"));
    // Freeing the head releases the chain, so first, second and third must not be used afterwards.
    freeTaskList(head);
}

void tst_MediaTracks::renameWritesToTheDevice_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("tagCommit");
    QTest::addColumn<int>("deviceCommit");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("order");
    // The two results have opposite meanings: the tag commit succeeds with 1, the device commit
    // with 0. The digits record the order in which the library's commits were called.
    QTest::addRow("stored") << "New Title" << 1 << 0 << true << "213";
    // An unchanged title is a success without any work, whereas the empty title below is refused,
    // also without work.
    QTest::addRow("same title touches nothing") << "Old" << 1 << 0 << true << "";
    QTest::addRow("empty title refused") << "" << 1 << 0 << false << "";
    // A failed tag write does not stop the sequence. All three commits still run, and the failure
    // shows only in the result.
    QTest::addRow("tags not written") << "New Title" << 0 << 0 << false << "213";
    QTest::addRow("device commit fails") << "New Title" << 1 << 3 << false << "213";
}

void tst_MediaTracks::renameWritesToTheDevice()
{
    QFETCH(QString, newName);
    QFETCH(int, tagCommit);
    QFETCH(int, deviceCommit);
    QFETCH(bool, stored);
    QFETCH(QString, order);
    auto f = makeFixture();
    fake::Track* item = f->library.addTrack(f->music, QStringLiteral("Old"));
    item->commitResult = tagCommit;
    f->library.commitResults[0] = deviceCommit;
    MediaTrackMeta track(f->musicList(), item, nullptr);

    // The default runner starts the thread and waits for it (here without a dialog).
    int runs = 0;
    DeviceNodeHooks::instance().runTitleThread = [&](UpdateID3Thread* thread) {
        ++runs;
        thread->start();
        // setName reports whether the title was stored, so the runner must not return before the
        // thread has finished.
        thread->wait();
    };
    QCOMPARE(track.setName(newName), stored);
    // The node takes the new name only after a full success; in the other rows it still shows the
    // old one.
    QCOMPARE(track.name(), stored ? newName : QStringLiteral("Old"));
    QCOMPARE(f->library.commitOrder.join(QString()), order);
    QCOMPARE(runs, order.isEmpty() ? 0 : 1);
    // Whenever the thread ran, the item got the new title exactly once, even if a commit failed
    // afterwards.
    if (!order.isEmpty())
        QCOMPARE(item->titlesSet, QStringList{newName});
}

QTEST_MAIN(tst_MediaTracks)
#include "tst_MediaTracks.moc"
