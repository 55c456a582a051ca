// The lists of a connected device over a scripted device library: display names and
// counts, renaming rules, track loading and photo order, task items and the commits
// that add or move tracks between lists.

#include "FakeDeviceLibrary.h"
#include "NodeTestHooks.h"

#include "device/nodes/AllTrackPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/MediaTrackCamera.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/PhotoPlaylist.h"
#include "device/nodes/PhotoTrack.h"
#include "device/utils/SharedUtils.h"

#include <QStandardPaths>
#include <QtTest>

#include <transfer/TransferTask.h>

// Each test adds its lists to a fake::Device before it builds the AppleDevice over it. Index 0 of
// playlists() is the all-tracks list, and the scripted lists follow from index 1 in the order they
// were added. The library is declared before the device, so it is destroyed after the device that
// points to it.
class tst_DevicePlaylists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void displayNames_data();
    void displayNames();
    void flagsFollowTheDevice();
    void renameUserPlaylist_data();
    void renameUserPlaylist();
    void renameAlbumRenamesItsPhotos();
    void loadsTracksOfItsKind();
    void photosAndCameraItemsAreOrdered();
    void taskItemsCarryTheList();
    void commits_data();
    void commits();

private:
    // Both counters are set back in init(), which Qt Test runs before each test function and each
    // data row.
    int m_stopCalls = 0;
    int m_renameCalls = 0;
};

void tst_DevicePlaylists::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void tst_DevicePlaylists::init()
{
    // The hooks are global, so they are reset here; otherwise a hook replaced in one test, as
    // flagsFollowTheDevice() does, would carry over into the next.
    DeviceNodeHooks& hooks = resetNodeTestHooks();
    hooks.supportsPlaylistEditing = []() { return true; };
    m_stopCalls = 0;
    m_renameCalls = 0;
    hooks.stopPhotoPreview = [this](PhotoTrackModel*) { ++m_stopCalls; };
    // The rename runs on the caller's thread here; the worker form is the runner's business.
    hooks.renamePlaylistInThread = [this](AppleDevice* device, AbstractPlaylist* list, const QString& name) {
        // Counts attempts that reach the hook, whether or not the device then accepts the name.
        ++m_renameCalls;
        return device->renamePlaylistOnDevice(list, name);
    };
}

// The hooks set in init() capture this object, so they must not stay installed once it is gone.
void tst_DevicePlaylists::cleanupTestCase() { DeviceNodeHooks::restoreDefaults(); }

void tst_DevicePlaylists::displayNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    // The shown name is the plain name with the count in brackets, and a count of 0 is shown too.
    // Kinds 13, 14, 15 and 18 leave it out; their rows use a count of 5, so it is the kind that
    // hides it and not an empty list.
    QTest::addRow("music") << 1 << false << "Music" << 3 << "Music (3)";
    QTest::addRow("empty movies") << 2 << false << "Movies" << 0 << "Movies (0)";
    QTest::addRow("messages without count") << 13 << false << "SMS" << 5 << "SMS";
    QTest::addRow("contacts without count") << 14 << false << "Contacts" << 5 << "Contacts";
    QTest::addRow("call list without count") << 15 << false << "Call List" << 5 << "Call List";
    QTest::addRow("contact entries without count") << 18 << false << "Contacts" << 5 << "Contacts";
    QTest::addRow("user playlist") << 16 << false << "Road Trip" << 2 << "Road Trip (2)";
    QTest::addRow("smart playlist") << 16 << true << "Top 25" << 25 << "Top 25 (25)";
    QTest::addRow("album") << 3 << false << "Trip" << 4 << "Trip (4)";
    QTest::addRow("camera roll") << 9 << false << "Camera Roll" << 7 << "Camera Roll (7)";
}

void tst_DevicePlaylists::displayNames()
{
    QFETCH(int, kind);
    QFETCH(bool, readOnly);
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, shown);
    fake::Device library;
    fake::Playlist* list = library.addList(kind, name);
    list->readOnly = readOnly;
    // No track is added to the list, so the number in the shown name can only come from the count
    // the device reports.
    list->reportedCount = count;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QCOMPARE(device.playlists()[1]->displayName(), shown);
    // The count belongs to the display name only; name() stays as the device gave it.
    QCOMPARE(device.playlists()[1]->name(), name);
}

void tst_DevicePlaylists::flagsFollowTheDevice()
{
    fake::Device library;
    fake::Playlist* list = library.addList(16, QStringLiteral("Mine"), 42);
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"), 43);
    // The two lists get opposite flags: one can be renamed but not deleted, the other deleted but
    // not renamed. Mixing up the flags or the lists would fail below.
    list->deletable = false;
    album->renamable = false;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    AbstractPlaylist* all = device.playlists()[0];
    AbstractPlaylist* playlist = device.playlists()[1];
    AbstractPlaylist* albumNode = device.playlists()[2];

    QVERIFY(!all->canRename());
    QVERIFY(!all->canDelete());
    QVERIFY(!all->isReadOnly());
    QCOMPARE(all->id(), 0);
    QVERIFY(playlist->canRename());
    QVERIFY(!playlist->canDelete());
    QCOMPARE(playlist->id(), 42);
    QVERIFY(!albumNode->canRename());
    QVERIFY(albumNode->canDelete());
    QCOMPARE(albumNode->id(), 43);

    // Playlist editing switched off for the product: nothing is renamable.
    DeviceNodeHooks::instance().supportsPlaylistEditing = []() { return false; };
    // The same playlist object was renamable a moment ago, so the hook has to be asked on each
    // call and its answer must not be stored.
    QVERIFY(!playlist->canRename());
}

void tst_DevicePlaylists::renameUserPlaylist_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("deviceResult");
    QTest::addColumn<bool>("renamed");
    // Tells where the decision falls: 0 means the rename is settled without asking the device, 1
    // means the device was asked.
    QTest::addColumn<int>("deviceCalls");
    QTest::addRow("new name") << false << "Evening" << 0 << true << 1;
    // Keeping the current name counts as success but costs no device call.
    QTest::addRow("same name") << false << "Mine" << 0 << true << 0;
    QTest::addRow("name of another playlist") << false << "Other" << 0 << false << 0;
    // Only the names of other playlists clash; an album called "Trip" doesn't block a playlist of
    // that name.
    QTest::addRow("name of an album is free") << false << "Trip" << 0 << true << 1;
    // Any result other than 0 stands for a refusal here: the call is made, yet setName() must
    // return false.
    QTest::addRow("device refuses") << false << "Evening" << 4 << false << 1;
    QTest::addRow("smart playlist") << true << "Evening" << 0 << false << 0;
}

void tst_DevicePlaylists::renameUserPlaylist()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, newName);
    QFETCH(int, deviceResult);
    QFETCH(bool, renamed);
    QFETCH(int, deviceCalls);
    fake::Device library;
    fake::Playlist* mine = library.addList(16, QStringLiteral("Mine"));
    mine->readOnly = readOnly;
    library.addList(16, QStringLiteral("Other"));
    library.addList(3, QStringLiteral("Trip"));
    library.renameResult = deviceResult;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    AbstractPlaylist* list = device.playlists()[1];

    QCOMPARE(list->setName(newName), renamed);
    QCOMPARE(int(library.renames.size()), deviceCalls);
    // The node takes the new name only when the rename succeeded; after a refusal it must still
    // match the device.
    QCOMPARE(list->name(), renamed ? newName : QStringLiteral("Mine"));
    // Without a device call the record is empty, and first() must not be used on an empty list.
    if (deviceCalls)
        QCOMPARE(library.renames.first().second, newName);
}

void tst_DevicePlaylists::renameAlbumRenamesItsPhotos()
{
    fake::Device library;
    fake::Playlist* trip = library.addList(3, QStringLiteral("Trip"));
    library.addPhoto(trip, QStringLiteral("a"), 1);
    library.addPhoto(trip, QStringLiteral("b"), 2);
    library.addList(3, QStringLiteral("Home"));
    library.addList(9, QStringLiteral("Camera Roll"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    AbstractPlaylist* album = device.playlists()[1];
    // The photos are loaded before the rename, so the rename has to update existing track objects.
    // The list is sorted newest first, which puts "b" (2) ahead of "a" (1).
    const QList<AbstractTrack*> photos = album->tracks(false);
    QCOMPARE(qobject_cast<PhotoTrack*>(photos[0])->albumName(), QStringLiteral("Trip"));

    // "Home" is another album, so the rename is turned down before it gets to the hook.
    QVERIFY(!album->setName(QStringLiteral("Home")));
    QCOMPARE(m_renameCalls, 0);

    QVERIFY(album->setName(QStringLiteral("Italy")));
    // One stop in total over both attempts, the refused one and the successful one.
    QCOMPARE(m_stopCalls, 1);
    QCOMPARE(album->name(), QStringLiteral("Italy"));
    for (AbstractTrack* track : photos)
        QCOMPARE(qobject_cast<PhotoTrack*>(track)->albumName(), QStringLiteral("Italy"));
    // The export path is built from the album name, so it must follow the rename. photos[0] is
    // "b", hence b.jpg.
    QCOMPARE(qobject_cast<PhotoTrack*>(photos[0])->exportFileName(), QStringLiteral("/Picture/Italy/b.jpg"));

    // The camera roll is no album: the loader is stopped, but nothing is renamed.
    AbstractPlaylist* roll = device.playlists()[3];
    QVERIFY(!roll->setName(QStringLiteral("Shots")));
    // The single entry is the earlier rename to "Italy"; the camera roll added none.
    QCOMPARE(library.renames.size(), 1);
}

void tst_DevicePlaylists::loadsTracksOfItsKind()
{
    fake::Device library;
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"));
    library.addTrack(music, QStringLiteral("One"));
    // A null item between two valid ones must be skipped without ending the load: three items give
    // two tracks.
    music->trackItems.push_back(nullptr);
    library.addTrack(music, QStringLiteral("Two"));
    fake::Playlist* shots = library.addList(10, QStringLiteral("Camera Shot"));
    library.addCameraItem(shots, QStringLiteral("IMG_0002.MOV"), 2);
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    QList<AbstractTrack*>& tracks = device.playlists()[1]->tracks(false);
    QCOMPARE(tracks.size(), 2);
    QCOMPARE(tracks[0]->name(), QStringLiteral("One"));
    QCOMPARE(tracks[1]->name(), QStringLiteral("Two"));
    QVERIFY(qobject_cast<MediaTrackMeta*>(tracks[0]));
    QCOMPARE(tracks[0]->ownerPlaylist(), device.playlists()[1]);
    // Compares addresses: a second call without reload returns the same list object, not a copy.
    QCOMPARE(&device.playlists()[1]->tracks(false), &tracks);

    // QPointer turns null when its object is destroyed. It shows that a reload deletes the old
    // tracks at once, so pointers kept from before tracks(true) must not be used afterwards.
    QPointer<AbstractTrack> first = tracks[0];
    device.playlists()[1]->tracks(true);
    QVERIFY(first.isNull());

    const QList<AbstractTrack*> camera = device.playlists()[2]->tracks(false);
    QCOMPARE(device.playlists()[2]->itemType(), 17);
    QCOMPARE(camera.size(), 1);
    QVERIFY(qobject_cast<MediaTrackCamera*>(camera[0]));
    // The all-tracks list holds the two music tracks; the camera item isn't part of it.
    QCOMPARE(device.playlists()[0]->tracks(false).size(), 2);
}

void tst_DevicePlaylists::photosAndCameraItemsAreOrdered()
{
    fake::Device library;
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"));
    // Added as 1, 9, 5 and expected as 9, 5, 1, so albums run from high to low. The camera roll
    // below goes the other way: 30, 10, 20 becomes 10, 20, 30. Neither result equals the order of
    // adding.
    library.addPhoto(album, QStringLiteral("old"), 1);
    library.addPhoto(album, QStringLiteral("new"), 9);
    library.addPhoto(album, QStringLiteral("mid"), 5);
    fake::Playlist* roll = library.addList(9, QStringLiteral("Camera Roll"));
    library.addCameraItem(roll, QStringLiteral("IMG_3.JPG"), 30);
    library.addCameraItem(roll, QStringLiteral("IMG_1.JPG"), 10);
    library.addCameraItem(roll, QStringLiteral("IMG_2.JPG"), 20);
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    QStringList names;
    for (AbstractTrack* track : device.playlists()[1]->tracks(false))
        names << track->name();
    QCOMPARE(names, (QStringList{"new", "mid", "old"}));
    names.clear();
    for (AbstractTrack* track : device.playlists()[2]->tracks(false))
        names << track->name();
    QCOMPARE(names, (QStringList{"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"}));
    QCOMPARE(device.playlists()[2]->tracks(false).first()->sourceKind(), 2);
    QCOMPARE(device.playlists()[1]->tracks(false).first()->sourceKind(), 3);
}

void tst_DevicePlaylists::taskItemsCarryTheList()
{
    fake::Device library;
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"), 55);
    library.addTrack(music, QStringLiteral("One"));
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"), 66);
    library.addPhoto(album, QStringLiteral("p"), 1);
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    tasklist_st* head = nullptr;
    // Each call adds a node to the end of the same chain, so head, its successor and the one after
    // that belong to the all-tracks list, the music list and the album.
    for (int index : {0, 1, 2}) {
        AbstractPlaylist* list = device.playlists()[index];
        tasklist_st* node = list->tracks(false).first()->createDeleteTask(&head);
        QVERIFY(node);
        // The track creates the node and the list then fills in its own data, such as the playlist
        // id, so this has to come second.
        list->fillTaskItem(node);
    }
    tasklist_st* all = head;
    tasklist_st* musicNode = head->next;
    tasklist_st* photoNode = head->next->next;
    QCOMPARE(all->item->device, static_cast<IIPod*>(&library));
    // Lists 0 and 1 both supply the track "One"; the id comes from the list the task was made
    // through, 0 here and 55 for the music list.
    QCOMPARE(all->item->playlistId, 0);
    QCOMPARE(musicNode->item->playlistId, 55);
    QCOMPARE(photoNode->type, 8);
    QCOMPARE(photoNode->item->device, static_cast<IIPod*>(&library));
    // Wrapping the names in QByteArray compares their text; comparing the raw pointers would only
    // compare addresses.
    QCOMPARE(QByteArray(photoNode->item->albumName), QByteArray("Trip"));
    QCOMPARE(QByteArray(photoNode->item->deleteAlbumName), QByteArray("Trip"));
    QCOMPARE(photoNode->item->playlistId, 66);
    // The nodes belong to the caller, and freeing from head releases the whole chain.
    freeTaskList(head);
}

void tst_DevicePlaylists::commits_data()
{
    // An index into playlists(): 0 all tracks, 1 Music, 2 Mine, 3 Trip, 4 Camera Roll. An empty
    // call name in a row means the commit must be refused without reaching the device.
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("call");
    // True in the two rows where a move succeeds: the device must then also be told which list the
    // tracks leave.
    QTest::addColumn<bool>("fromSelf");
    QTest::addRow("add from all") << 0 << false << "updateTracks" << false;
    QTest::addRow("add from music") << 1 << false << "updateTracks" << false;
    QTest::addRow("move from playlist") << 2 << true << "updatePlaylistTracks" << true;
    QTest::addRow("all cannot move") << 0 << true << "" << false;
    QTest::addRow("add photos") << 3 << false << "updatePhotos" << false;
    QTest::addRow("move photos") << 3 << true << "updateAlbumPhotos" << true;
    QTest::addRow("camera roll cannot add") << 4 << false << "" << false;
    QTest::addRow("camera roll cannot move") << 4 << true << "" << false;
}

void tst_DevicePlaylists::commits()
{
    QFETCH(int, source);
    QFETCH(bool, move);
    QFETCH(QString, call);
    QFETCH(bool, fromSelf);
    fake::Device library;
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"));
    library.addTrack(music, QStringLiteral("One"));
    fake::Playlist* mine = library.addList(16, QStringLiteral("Mine"));
    // Shares the item already in Music and adds no new one, so sources 0, 1 and 2 all expect
    // allTrackItems[0] as the committed object.
    mine->trackItems.push_back(library.allTrackItems[0].get());
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"));
    library.addPhoto(album, QStringLiteral("p"), 1);
    fake::Playlist* roll = library.addList(9, QStringLiteral("Camera Roll"));
    library.addCameraItem(roll, QStringLiteral("IMG_1.JPG"), 1);
    fake::Playlist* target = library.addList(16, QStringLiteral("Target"));
    fake::Playlist* targetAlbum = library.addList(3, QStringLiteral("Other"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    AbstractPlaylist* list = device.playlists()[source];
    const QList<AbstractTrack*> tracks = list->tracks(false);
    // With no tracks, a refused commit would prove nothing about the list it came from.
    QVERIFY(!tracks.isEmpty());
    const bool photoList = source >= 3;
    // Photo sources aim at the album "Other" (index 6), the rest at the playlist "Target" (index
    // 5). The all-tracks list is added as a second target to show that it is dropped.
    const QList<AbstractPlaylist*> targets{device.playlists()[photoList ? 6 : 5], device.playlists()[0]};
    const bool ok = move ? list->commitPlaylistTrackLists(tracks, targets) : list->commitTrackLists(tracks, targets);
    QCOMPARE(ok, !call.isEmpty());
    QCOMPARE(library.lastUpdateCall, call);
    // A refused commit leaves no recorded objects or targets to compare, so those rows end here.
    if (call.isEmpty())
        return;
    void* object = photoList ? static_cast<void*>(library.photoStore[0].get())
                             : static_cast<void*>(library.allTrackItems[0].get());
    QCOMPARE(library.lastUpdateObjects, QList<void*>{object});
    // The all-tracks list has no device handle and is left out of the targets.
    QCOMPARE(library.lastUpdateTargets,
             QList<void*>{photoList ? static_cast<void*>(targetAlbum) : static_cast<void*>(target)});
    if (fromSelf) {
        fake::Playlist* own = source == 2 ? mine : album;
        // A void pointer keeps the bare address, and a base class part may lie at a different one
        // than the whole object. The cast therefore goes through the interface type first.
        QCOMPARE(library.lastUpdateFrom, static_cast<void*>(static_cast<IIPodPlaylist*>(own)));
    }
    // The same commit is repeated with a device result other than 0, and that failure must come
    // back to the caller as false.
    library.updateResult = 2;
    QVERIFY(!(move ? list->commitPlaylistTrackLists(tracks, targets) : list->commitTrackLists(tracks, targets)));
}

QTEST_MAIN(tst_DevicePlaylists)
#include "tst_DevicePlaylists.moc"
