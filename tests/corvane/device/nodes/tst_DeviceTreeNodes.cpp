// The node family of the device tree and the node of a connected device, over a
// scripted device library: item types, icons, names of new lists, list building,
// capabilities, device information and the check-state memory.

#include "FakeDeviceLibrary.h"
#include "NodeTestHooks.h"

#include "device/models/AbstractTrackModel.h"
#include "device/nodes/AllTrackPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaPlaylist.h"
#include "device/nodes/MediaTrackMeta.h"
#include "device/nodes/PhotoPlaylist.h"
#include "device/nodes/PhotoTrack.h"
#include "device/nodes/TipDevice.h"

#include <OvResourceMgr.h>

#include <QImage>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <transfer/TransferTask.h>

namespace {

// The productType hook reads this at call time, so a test can change it between two devices. init
// sets it back to 0, so a value set by one test does not reach the next.
int g_productType = 0;

// Shows a playlist's tracks as rows, the way the track models do, so that the
// check-state memory can be exercised across list switches.
class RowModel : public AbstractTrackModel
{
public:
    // Borrowed pointers: the model fills and clears this list but deletes no track, so the rows
    // are good only as long as the playlist keeps those track objects.
    QList<AbstractTrack*> rows;
    // Takes the tracks first and then gives each one the state the device remembers for it. The
    // playlist must belong to a device, because the state is looked up there and not in the list.
    void load(AbstractPlaylist* playlist) override
    {
        rows = playlist->tracks(true);
        for (AbstractTrack* track : std::as_const(rows))
            track->setCheckState(playlist->device()->savedCheckState(track));
    }
    void setHeaderLabels() override {}
    int rowCount() const override { return int(rows.size()); }
    // QList::value answers null for a row outside the list, where operator[] would assert.
    AbstractTrack* trackAt(int row) const override { return rows.value(row); }
    void clear() override { rows.clear(); }
    AbstractTrackItem* itemFromIndex(const QModelIndex&) const override { return nullptr; }
};

} // namespace

// Each test fills a fake::Device first and then builds an AppleDevice over it. The library is
// declared before the device, so it is destroyed after it and the nodes do not outlive the lists
// they refer to. A slot ending in _data supplies the rows for the slot of the same name.
class tst_DeviceTreeNodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void categoryNames_data();
    void categoryNames();
    void listIcons_data();
    void listIcons();
    void iconsComeFromTheResourceRoot();
    void deviceIcons_data();
    void deviceIcons();
    void tipDevice();
    void setNameKeepsSameName();

    void buildsListsFromDeviceKinds();
    void booksSplitForBookProducts();
    void playlistTypesSkipEmptyListsButKeepPersonalData();
    void newListNames_data();
    void newListNames();
    void failedCreationRebuildsLists();
    void createFromSelection();
    void deletePlaylistOnlyForDeviceLists_data();
    void deletePlaylistOnlyForDeviceLists();
    void removePlaylistRebuilds();
    void capabilities();
    void deviceInformationIsReadOnce();
    void limitsAndMessageLoadCount();
    void needConvertWithoutPath();

    void checkStatesSurviveListSwitches();
    void deleteTracksReportsRunnerOutcome_data();
    void deleteTracksReportsRunnerOutcome();
};

// In test mode QStandardPaths points to separate test locations, so a run cannot touch the
// settings or data of the user.
void tst_DeviceTreeNodes::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

// Qt Test calls this before each test function and again before each data row, so each row starts
// from freshly reset hooks and product type 0.
void tst_DeviceTreeNodes::init()
{
    DeviceNodeHooks& hooks = resetNodeTestHooks();
    g_productType = 0;
    // The lambda captures nothing and reads the global on each call, which is why a later
    // assignment to g_productType takes effect without setting the hook again.
    hooks.productType = []() { return g_productType; };
    hooks.supportsPlaylistEditing = []() { return true; };
}

// The hooks are shared by the whole process, so the replaced ones are put back after the last
// test.
void tst_DeviceTreeNodes::cleanupTestCase() { DeviceNodeHooks::restoreDefaults(); }

// The names are compared letter by letter, including case: SMS is upper case, while Contacts and
// Call List are mixed.
void tst_DeviceTreeNodes::categoryNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addRow("categories") << 1 << "CATEGORIES";
    QTest::addRow("playlists") << 10 << "PLAYLISTS";
    QTest::addRow("photos") << 13 << "PHOTOS";
    QTest::addRow("recordings") << 16 << "RECORDINGS";
    QTest::addRow("iphones") << 19 << "IPHONES";
    QTest::addRow("sms") << 29 << "SMS";
    QTest::addRow("contacts") << 30 << "Contacts";
    QTest::addRow("call list") << 31 << "Call List";
    // Types 28 and 4 are real item types, of a device node and of a music list, and still have no
    // header name. An empty string is the answer for them just as it is for 0.
    QTest::addRow("device is no header") << 28 << "";
    QTest::addRow("music is no header") << 4 << "";
    QTest::addRow("nothing") << 0 << "";
}

void tst_DeviceTreeNodes::categoryNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(AbstractDeviceItemData::categoryName(type), name);
}

// Kind is the number the device library gives a list, and type is the number its node reports. The
// two scales are separate: kind 1 becomes type 4, and kinds 6 and 12 both become type 7.
void tst_DeviceTreeNodes::listIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::addRow("music") << 1 << false << 4 << "/music_ico.png";
    QTest::addRow("movies") << 2 << false << 6 << "/movie_ico.png";
    QTest::addRow("ringtones") << 4 << false << 9 << "/ringtone_ico.png";
    QTest::addRow("itunes u") << 5 << false << 5 << "/itunes_ico.png";
    QTest::addRow("books") << 6 << false << 7 << "/ibook_ico.png";
    QTest::addRow("podcasts") << 7 << false << 3 << "/podcasts_ico.png";
    QTest::addRow("tv") << 8 << false << 8 << "/tv_shows_ico.png";
    QTest::addRow("camera shots") << 10 << false << 17 << "/camera_shot_ico.png";
    QTest::addRow("memos") << 11 << false << 18 << "/record_ico.png";
    QTest::addRow("books 2") << 12 << false << 7 << "/ibook_ico.png";
    QTest::addRow("messages") << 13 << false << 20 << "/SMS_ico.png";
    QTest::addRow("contacts") << 14 << false << 21 << "/Contacts_ico.png";
    QTest::addRow("call list") << 15 << false << 22 << "/call_list_ico.png";
    // Kind 16 covers two item types, and the read-only flag chooses between them: a writable list
    // is type 12, a read-only one is type 11.
    QTest::addRow("user playlist") << 16 << false << 12 << "/other_ico.png";
    // This path differs from the one above by a space in place of the underscore, so the two icons
    // are separate files and the text has to match exactly.
    QTest::addRow("smart playlist") << 16 << true << 11 << "/other ico.png";
    QTest::addRow("contact entries") << 18 << false << 38 << "/Contacts_ico.png";
    // A kind the nodes do not know still gets a node. It reports type 0 and an empty icon path
    // instead of being left out of the lists.
    QTest::addRow("unknown kind") << 40 << false << 0 << "";
}

void tst_DeviceTreeNodes::listIcons()
{
    QFETCH(int, kind);
    QFETCH(bool, readOnly);
    QFETCH(int, type);
    QFETCH(QString, icon);
    fake::Device library;
    fake::Playlist* list = library.addList(kind, QStringLiteral("List"));
    list->readOnly = readOnly;
    // The constructor already builds the list nodes, so the kind and the read-only flag must be
    // set in the library before this line.
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // Index 0 is the list of all tracks, so the first device list is at 1. value() gives null if
    // it is absent, and the check below then reports that instead of running into an assert.
    AbstractPlaylist* node = device.playlists().value(1);
    QVERIFY(node);
    QCOMPARE(node->itemType(), type);
    QCOMPARE(node->iconPath(), icon);
    QCOMPARE(device.playlists().first()->iconPath(), QStringLiteral("/all_ico.png"));
}

void tst_DeviceTreeNodes::iconsComeFromTheResourceRoot()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("device_ico"))));
    // The picture is wider than high (4:3), so an icon stretched to a square can be told from one
    // that kept its shape.
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // Pictures are stored for music lists and phones only. The movie list made below therefore
    // finds no file, and its icon has to stay null.
    QVERIFY(picture.save(root.filePath(QStringLiteral("device_ico/music_ico.png"))));
    QVERIFY(picture.save(root.filePath(QStringLiteral("device_ico/iphone_ico.png"))));
    const QString path = root.path();
    // The path is captured by value, so the hook does not depend on the local string. It stays in
    // force until the next init resets the hooks.
    DeviceNodeHooks::instance().resourceRoot = [path]() { return path; };

    fake::Device library;
    library.addList(1, QStringLiteral("Music"));
    library.addList(2, QStringLiteral("Movies"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    // A list icon is scaled into a square of 32 x zoom, keeping its shape.
    const int side = int(32 * OvResourceMgr::getZoomDPI());
    const QIcon music = device.playlists()[1]->icon();
    QVERIFY(!music.isNull());
    // An icon without sizes yields an invalid QSize here, which fails the width check below.
    const QSize size = music.availableSizes().value(0);
    QCOMPARE(size.width(), side);
    // With a zoom of 1 the side is 32, and the height is 32 * 48 / 64 = 24. The product is formed
    // before the division, so the integer arithmetic does not cut the ratio to zero.
    QCOMPARE(size.height(), side * 48 / 64);
    QVERIFY(device.playlists()[2]->icon().isNull());
    // The model is left at the library's default, which has to be one that maps to iphone_ico.png,
    // the only device picture stored above.
    QVERIFY(!device.icon().isNull());
}

// The model numbers of the families are interleaved: 20 is a touch, 21 a phone, 22 a player and 23
// a touch again. The icon therefore hangs on the exact number and cannot be chosen by ranges.
void tst_DeviceTreeNodes::deviceIcons_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("icon");
    // addRow formats its text like printf, so the number makes each row name distinct in the test
    // report.
    for (int model : {20, 23, 30, 32, 36, 41})
        QTest::addRow("touch %d", model) << model << "/itouch_ico.png";
    for (int model : {21, 24, 25, 26, 27, 35, 40, 43, 44})
        QTest::addRow("phone %d", model) << model << "/iphone_ico.png";
    for (int model : {31, 34, 37, 38, 39, 45, 46})
        QTest::addRow("pad %d", model) << model << "/ipad_ico.png";
    // These numbers, 0 among them, get the player icon, so a device does not end up with an empty
    // icon path for them.
    for (int model : {0, 22, 28, 29, 42})
        QTest::addRow("player %d", model) << model << "/ipod_ico.png";
}

void tst_DeviceTreeNodes::deviceIcons()
{
    QFETCH(int, model);
    QFETCH(QString, icon);
    fake::Device library;
    library.model = model;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QCOMPARE(device.itemType(), 28);
    QCOMPARE(device.iconPath(), icon);
    // iconFilePath puts the resource root and the icon folder in front. With the hooks as init
    // leaves them, "/ipad_ico.png" becomes "/res/device_ico/ipad_ico.png".
    QCOMPARE(AbstractDeviceItemData::iconFilePath(device.iconPath()), QStringLiteral("/res/device_ico") + icon);
}

// The placeholder node must answer the whole device interface without a library behind it: empty
// lists, false or null for things it cannot do, and fixed numbers for the rest.
void tst_DeviceTreeNodes::tipDevice()
{
    TipDevice tip;
    QCOMPARE(tip.itemType(), 27);
    QCOMPARE(tip.displayName(), QStringLiteral("No Device"));
    QVERIFY(tip.iconPath().isEmpty());
    QVERIFY(tip.playlists().isEmpty());
    QVERIFY(tip.playlistTypes().isEmpty());
    // The same -1.0 comes from an AppleDevice built without a library, so callers can treat both
    // alike and tell them from a full device with 0 left.
    QCOMPARE(tip.freeSpace(), -1.0);
    QVERIFY(!tip.supportsRingtones());
    QVERIFY(!tip.createPlaylist(12));
    QCOMPARE(tip.needConvert("/x.mp3"), 0);
    QCOMPARE(tip.isValidProfile(nullptr), 1);
}

void tst_DeviceTreeNodes::setNameKeepsSameName()
{
    fake::Device library;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // The row text is deliberately different from the device name, so a write to the row can be
    // seen even if it would only write the same name.
    QStandardItem row(QStringLiteral("shown"));
    device.setTreeItem(&row);
    QCOMPARE(device.deviceItem(), &row);
    // Giving the name the device already has counts as success but leaves the row alone. Only the
    // second call, with a new name, changes the text.
    QVERIFY(device.setName(QStringLiteral("Test Phone")));
    QCOMPARE(row.text(), QStringLiteral("shown"));
    QVERIFY(device.setName(QStringLiteral("Other")));
    QCOMPARE(row.text(), QStringLiteral("Other"));
    // The row is declared after the device and is destroyed before it, so the device must let go
    // of the pointer here.
    device.setTreeItem(nullptr);
}

void tst_DeviceTreeNodes::buildsListsFromDeviceKinds()
{
    fake::Device library;
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"));
    library.addTrack(music, QStringLiteral("One"));
    library.addTrack(music, QStringLiteral("Two"));
    // The null list puts this track in no playlist. It is missing from Music (2) but counted in
    // All (3).
    library.addTrack(nullptr, QStringLiteral("Loose"));
    library.addList(3, QStringLiteral("Trip"));
    library.addList(9, QStringLiteral("Camera Roll"));
    // This list has the same name as the one above but another kind. The kinds 9 and 17 lead to
    // types 14 and 37, so the name plays no part in the choice.
    library.addList(17, QStringLiteral("Camera Roll"));
    library.addList(16, QStringLiteral("Mine"));

    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QCOMPARE(device.name(), QStringLiteral("Test Phone"));
    const QList<AbstractPlaylist*> lists = device.playlists();
    // Five device lists and the list of all tracks in front of them. The device lists keep the
    // order in which the library holds them.
    QCOMPARE(lists.size(), 6);
    QVERIFY(qobject_cast<AllTrackPlaylist*>(lists[0]));
    QVERIFY(qobject_cast<MediaPlaylist*>(lists[1]));
    QVERIFY(qobject_cast<PhotoPlaylist*>(lists[2]));
    QVERIFY(qobject_cast<PhotoPlaylist*>(lists[3]));
    QVERIFY(qobject_cast<PhotoPlaylist*>(lists[4]));
    QVERIFY(qobject_cast<MediaPlaylist*>(lists[5]));
    QCOMPARE(lists[2]->itemType(), 15);
    QCOMPARE(lists[3]->itemType(), 14);
    QCOMPARE(lists[4]->itemType(), 37);
    QCOMPARE(lists[0]->displayName(), QStringLiteral("All (3)"));
    QCOMPARE(lists[1]->displayName(), QStringLiteral("Music (2)"));
    QCOMPARE(device.playlistsOfType(12), QList<AbstractPlaylist*>{lists[5]});
    QVERIFY(device.hasPlaylistOfType(37));
    // playlistCount counts lists of a type and not their tracks: the single music list holds two
    // tracks and gives 1.
    QCOMPARE(device.playlistCount(4), 1);
    QVERIFY(device.hasPlaylistNamed(QStringLiteral("Mine"), 12));
    // Name and type must fit the same list. Mine exists as type 12, so asking for it as type 15
    // finds nothing.
    QVERIFY(!device.hasPlaylistNamed(QStringLiteral("Mine"), 15));
    for (AbstractPlaylist* list : lists)
        QCOMPARE(list->device(), &device);

    // A reload replaces every list object by a new one over the same device lists.
    library.nameText = QStringLiteral("Renamed Phone");
    // The reload reads the device name again as well. The local variable lists still holds the
    // earlier node pointers and must not be used after this call.
    device.reload();
    QCOMPARE(device.name(), QStringLiteral("Renamed Phone"));
    QCOMPARE(device.playlists().size(), 6);
}

// The same four books are shown in two ways. Product type 0 gives one list, Books (4), while
// product type 5 gives one list for kind 8 with A and B and one for kind 9 with C. D, of kind 10,
// is in neither.
void tst_DeviceTreeNodes::booksSplitForBookProducts()
{
    fake::Device library;
    fake::Playlist* books = library.addList(6, QStringLiteral("Books"));
    library.addTrack(books, QStringLiteral("A"), 8);
    library.addTrack(books, QStringLiteral("B"), 8);
    library.addTrack(books, QStringLiteral("C"), 9);
    library.addTrack(books, QStringLiteral("D"), 10);

    {
        // The inner block ends the life of this device before the product type changes, so each
        // device is built and read under one product type.
        AppleDevice device(&library, nullptr, nullptr, nullptr);
        QCOMPARE(device.playlists().size(), 2);
        QCOMPARE(device.playlists()[1]->displayName(), QStringLiteral("Books (4)"));
    }

    // This must come before the next device is built, because the split is made while its lists
    // are built.
    g_productType = 5;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    const QList<AbstractPlaylist*> lists = device.playlists();
    QCOMPARE(lists.size(), 3);
    QCOMPARE(lists[1]->displayName(), QStringLiteral("ePub (2)"));
    QCOMPARE(lists[2]->displayName(), QStringLiteral("PDF (1)"));
    QCOMPARE(lists[1]->tracks(false).size(), 2);
    QCOMPARE(lists[2]->tracks(false).size(), 1);
    QCOMPARE(lists[2]->tracks(false).first()->name(), QStringLiteral("C"));
}

// The empty movie list adds no type, while the equally empty lists of kinds 13, 14 and 15 keep
// their types 20, 21 and 22. The two albums each hold a photo, yet 15 appears once. The types
// follow the order of the lists.
void tst_DeviceTreeNodes::playlistTypesSkipEmptyListsButKeepPersonalData()
{
    fake::Device library;
    library.addTrack(library.addList(1, QStringLiteral("Music")), QStringLiteral("Song"));
    library.addList(2, QStringLiteral("Movies"));
    library.addList(13, QStringLiteral("SMS"));
    library.addList(14, QStringLiteral("Contacts"));
    library.addList(15, QStringLiteral("Call List"));
    fake::Playlist* lockedAlbum = library.addList(3, QStringLiteral("Synced"));
    lockedAlbum->readOnly = true;
    library.addPhoto(lockedAlbum, QStringLiteral("p1"), 1);
    library.addPhoto(library.addList(3, QStringLiteral("Mine")), QStringLiteral("p2"), 1);

    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QCOMPARE(device.playlistTypes(), (QList<int>{2, 4, 20, 21, 22, 15}));
}

void tst_DeviceTreeNodes::newListNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("playlists");
    QTest::addColumn<QStringList>("albums");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("kind");
    QTest::addRow("first playlist") << 12 << QStringList() << QStringList() << "New Playlist" << 16;
    // The plain name and number 1 are taken, so the search goes on to 2.
    QTest::addRow("numbered after two") << 12 << QStringList{"New Playlist", "New Playlist 1"} << QStringList()
                                        << "New Playlist 2" << 16;
    // The number is the first free one and not the highest plus one: with the plain name and 2 in
    // use, the answer is 1.
    QTest::addRow("gap is used") << 12 << QStringList{"New Playlist", "New Playlist 2"} << QStringList()
                                 << "New Playlist 1" << 16;
    // Only lists of the type being created block a name. An album called New Playlist leaves that
    // name free for a playlist, and the row for the first album checks the reverse.
    QTest::addRow("albums do not block playlists")
            << 12 << QStringList() << QStringList{"New Playlist"} << "New Playlist" << 16;
    QTest::addRow("first album") << 15 << QStringList{"New Album"} << QStringList() << "New Album" << 3;
    QTest::addRow("second album") << 15 << QStringList() << QStringList{"New Album"} << "New Album 1" << 3;
}

void tst_DeviceTreeNodes::newListNames()
{
    QFETCH(int, type);
    QFETCH(QStringList, playlists);
    QFETCH(QStringList, albums);
    QFETCH(QString, expected);
    QFETCH(int, kind);
    fake::Device library;
    for (const QString& name : playlists)
        library.addList(16, name);
    for (const QString& name : albums)
        library.addList(3, name);
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // Counted before the creation, so the check below can require exactly one more list.
    const int before = int(device.playlists().size());

    AbstractPlaylist* created = device.createPlaylist(type);
    QVERIFY(created);
    QCOMPARE(library.createdNames, QStringList{expected});
    // The item type asked for is turned back into a library kind: 12 is sent as 16 and 15 as 3.
    QCOMPARE(library.createdKinds, QList<int>{kind});
    QCOMPARE(created->itemType(), type);
    QCOMPARE(created->name(), expected);
    QCOMPARE(device.playlists().size(), before + 1);
    // The new node is the last in the list and is the very object that createPlaylist returned.
    QCOMPARE(device.playlists().last(), created);
}

void tst_DeviceTreeNodes::failedCreationRebuildsLists()
{
    fake::Device library;
    library.addList(1, QStringLiteral("Music"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // A QPointer becomes null when its object is destroyed, so it can show that the nodes were
    // replaced without touching a dead one.
    QPointer<AbstractPlaylist> old = device.playlists()[1];
    // Any result other than 0 counts as a failure here; createFromSelection does the same with 3.
    library.createResult = 5;
    QVERIFY(!device.createPlaylist(12));
    // Even a failed creation rebuilds the lists, so a caller must not use node pointers it took
    // before the call.
    QVERIFY(old.isNull());
    QCOMPARE(device.playlists().size(), 2);
    QVERIFY(!device.createPlaylist(4));
    // The library recorded the failed attempt above, but type 4 was turned down before it was
    // asked, so the count stays at 1.
    QCOMPARE(library.createdNames.size(), 1);
}

void tst_DeviceTreeNodes::createFromSelection()
{
    fake::Device library;
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"));
    fake::Track* one = library.addTrack(music, QStringLiteral("One"));
    fake::Track* two = library.addTrack(music, QStringLiteral("Two"));
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"));
    fake::Photo* photo = library.addPhoto(album, QStringLiteral("p"), 1);
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    QList<AbstractTrack*> tracks = device.playlists()[1]->tracks(false);
    AbstractPlaylist* playlist = device.createPlaylistAndPutTracks(12, tracks);
    QVERIFY(playlist);
    QCOMPARE(playlist->itemType(), 12);
    QCOMPARE(library.createdKinds.last(), 16);
    // The library receives its own track items, taken out of the nodes, in the order of the
    // selection.
    QCOMPARE(library.createItems.last(), (QList<void*>{one, two}));

    // The album is looked up after the first creation, so the photo nodes come from the current
    // lists.
    QList<AbstractTrack*> photos = device.playlistsOfType(15).first()->tracks(false);
    AbstractPlaylist* newAlbum = device.createPlaylistAndPutTracks(15, photos);
    QVERIFY(newAlbum);
    QCOMPARE(newAlbum->itemType(), 15);
    QCOMPARE(library.createdNames.last(), QStringLiteral("New Album"));
    QCOMPARE(library.createItems.last(), QList<void*>{photo});

    library.createResult = 3;
    // An empty selection is passed on like any other, and the failing library makes the result
    // null.
    QVERIFY(!device.createPlaylistAndPutTracks(12, {}));
}

// The index follows the order in which the lists are added below, with the list of all tracks at
// 0. Types 12, 11 and 15 can be deleted, and a read-only list is no exception.
void tst_DeviceTreeNodes::deletePlaylistOnlyForDeviceLists_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("deleted");
    QTest::addRow("all tracks") << 0 << false;
    QTest::addRow("music") << 1 << false;
    QTest::addRow("user playlist") << 2 << true;
    QTest::addRow("smart playlist") << 3 << true;
    QTest::addRow("album") << 4 << true;
    QTest::addRow("camera roll") << 5 << false;
}

void tst_DeviceTreeNodes::deletePlaylistOnlyForDeviceLists()
{
    QFETCH(int, index);
    QFETCH(bool, deleted);
    fake::Device library;
    library.addList(1, QStringLiteral("Music"));
    library.addList(16, QStringLiteral("Mine"));
    library.addList(16, QStringLiteral("Smart"))->readOnly = true;
    library.addList(3, QStringLiteral("Trip"));
    library.addList(9, QStringLiteral("Camera Roll"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);

    QCOMPARE(device.deletePlaylist(device.playlists()[index], true), deleted);
    // A refused list does not reach the library at all: the node decides by its type, and no
    // delete is recorded.
    QCOMPARE(library.deletes.size(), deleted ? 1 : 0);
    if (deleted) {
        QCOMPARE(library.deletes.first().second, true);
        // The library's own answer counts too. Here 1 stands for a failed delete, so the same kind
        // of list now gives false.
        library.deleteResult = 1;
        QVERIFY(!device.deletePlaylist(device.playlists()[index], false));
    }
}

void tst_DeviceTreeNodes::removePlaylistRebuilds()
{
    fake::Device library;
    library.addList(16, QStringLiteral("Mine"));
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QPointer<AbstractPlaylist> removed = device.playlists()[1];
    // The list of all tracks is watched as well, to show that removing one list destroys every
    // node and not just the one named.
    QPointer<AbstractPlaylist> all = device.playlists()[0];
    device.removePlaylist(removed);
    QVERIFY(removed.isNull());
    QVERIFY(all.isNull());
    // The device still has the list, so the rebuild lists it again.
    QCOMPARE(device.playlists().size(), 2);
    // Null is accepted and leaves the number of lists as it was.
    device.removePlaylist(nullptr);
    QCOMPARE(device.playlists().size(), 2);
}

void tst_DeviceTreeNodes::capabilities()
{
    fake::Device library;
    library.ringtones = false;
    library.albumReload = true;
    library.free = 1234.5;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QVERIFY(!device.supportsRingtones());
    QVERIFY(device.reloadsAfterAlbumEdit());
    QCOMPARE(device.freeSpace(), 1234.5);
    // The device is recognised by the library pointer it was built over, and a null pointer does
    // not match it.
    QVERIFY(device.hasIPod(&library));
    QVERIFY(!device.hasIPod(nullptr));

    // A device without a library keeps working with fallback answers: no features, -1.0 free
    // space, empty texts, and the list of all tracks as its single list.
    AppleDevice detached(nullptr, nullptr, nullptr, nullptr);
    QVERIFY(!detached.supportsRingtones());
    QVERIFY(!detached.reloadsAfterAlbumEdit());
    QCOMPARE(detached.freeSpace(), -1.0);
    QCOMPARE(detached.playlists().size(), 1);
    QVERIFY(detached.deviceInfo(4).isEmpty());
}

void tst_DeviceTreeNodes::deviceInformationIsReadOnce()
{
    fake::Device library;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // Building the device already reads the name, so the count is taken afterwards and the check
    // at the end measures deviceInfo alone.
    const int namesBefore = library.nameReads;
    // The valid fields are 4 to 9. The numbers 3 and 10, just outside, give an empty string.
    QCOMPARE(device.deviceInfo(3), QString());
    QCOMPARE(device.deviceInfo(10), QString());
    QCOMPARE(device.deviceInfo(4), QStringLiteral("Test Phone"));
    QCOMPARE(device.deviceInfo(5), QStringLiteral("iPhone"));
    QCOMPARE(device.deviceInfo(6), QStringLiteral("7.0.4"));
    QCOMPARE(device.deviceInfo(7), QStringLiteral("SN123"));
    QCOMPARE(device.deviceInfo(8), QStringLiteral("FAT32"));
    QCOMPARE(device.deviceInfo(9), QStringLiteral("extra"));
    const int infoReads = library.infoReads;
    // The library now answers differently, so an unchanged text below can come only from what the
    // device kept.
    library.infoTexts[0] = QStringLiteral("changed");
    QCOMPARE(device.deviceInfo(5), QStringLiteral("iPhone"));
    QCOMPARE(device.deviceInfo(4), QStringLiteral("Test Phone"));
    QCOMPARE(library.infoReads, infoReads);
    // The name was asked for twice but read once more than before, so it is kept along with the
    // other fields.
    QCOMPARE(library.nameReads, namesBefore + 1);
}

void tst_DeviceTreeNodes::limitsAndMessageLoadCount()
{
    fake::Device library;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    QCOMPARE(device.inputLimit(), 0);
    QCOMPARE(device.doctorLimit(), 0);
    device.setVersionLimits(1, 2);
    QCOMPARE(device.inputLimit(), 1);
    QCOMPARE(device.doctorLimit(), 2);
    // The call returns the count before it adds one, so 0 means the first load. The reload below
    // starts the count again at 0.
    QCOMPARE(device.markSmsLoaded(), 0);
    QCOMPARE(device.markSmsLoaded(), 1);
    device.reload();
    QCOMPARE(device.markSmsLoaded(), 0);
}

void tst_DeviceTreeNodes::needConvertWithoutPath()
{
    fake::Device library;
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    // A null path is answered with 1, whereas the placeholder device answers 0 even for a real
    // path.
    QCOMPARE(device.needConvert(nullptr), 1);
    QCOMPARE(device.isValidProfile(nullptr), 1);
}

void tst_DeviceTreeNodes::checkStatesSurviveListSwitches()
{
    fake::Device library;
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"));
    library.addTrack(music, QStringLiteral("One"));
    library.addTrack(music, QStringLiteral("Two"));
    library.addTrack(library.addList(2, QStringLiteral("Movies")), QStringLiteral("Film"), 2);
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    RowModel model;
    AllTrackPlaylist* all = qobject_cast<AllTrackPlaylist*>(device.playlists()[0]);
    AbstractPlaylist* musicList = device.playlists()[1];

    // Lists built over the model the device was given.
    MediaPlaylist shownMusic(&device, &model, music, 0);
    AllTrackPlaylist shownAll(&device, &model);
    Q_UNUSED(all);
    Q_UNUSED(musicList);

    shownMusic.loadIntoModel();
    QCOMPARE(model.rowCount(), 2);
    // A track for which nothing is saved comes up as 2, which is checked.
    QCOMPARE(model.trackAt(0)->checkState(), 2);
    model.trackAt(1)->setCheckState(0);
    // The result is the number of rows whose state was stored, checked and unchecked ones alike.
    QCOMPARE(shownMusic.saveCheckStates(), 2);

    // The track objects are rebuilt on every load; the states come back from the device.
    shownAll.loadIntoModel();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.trackAt(0)->checkState(), 2);
    // The state was saved through the music list and is found through the list of all tracks, so
    // the memory goes by track and not by list.
    QCOMPARE(model.trackAt(1)->checkState(), 0);
    QCOMPARE(model.trackAt(2)->checkState(), 2);
    model.trackAt(2)->setCheckState(0);
    shownAll.saveCheckStates();

    shownMusic.loadIntoModel();
    QCOMPARE(model.trackAt(1)->checkState(), 0);
    model.rows.clear();

    // A photo with the same id as a track is remembered apart from it.
    fake::Playlist* album = library.addList(3, QStringLiteral("Trip"));
    fake::Photo* photo = library.addPhoto(album, QStringLiteral("p"), 1);
    // The photo gets the id of the track Two, whose saved state is 0. If ids alone were compared,
    // the photo would come up unchecked instead of 2.
    photo->idValue = library.allTrackItems[1]->idValue;
    PhotoPlaylist albumNode(&device, nullptr, album);
    AbstractTrack* photoTrack = albumNode.tracks(false).first();
    QCOMPARE(device.savedCheckState(photoTrack), 2);
    // This list has no model and so no rows to read, which gives a count of 0.
    QCOMPARE(albumNode.saveCheckStates(), 0);
}

// Status 3 means done, and a single other value makes the whole deletion false. The 0 in the last
// row is the status of a node the runner did not get to.
void tst_DeviceTreeNodes::deleteTracksReportsRunnerOutcome_data()
{
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("result");
    QTest::addRow("all done") << QList<int>{3, 3} << true;
    QTest::addRow("one failed") << QList<int>{3, 6} << false;
    QTest::addRow("cancelled before the second") << QList<int>{3, 0} << false;
}

void tst_DeviceTreeNodes::deleteTracksReportsRunnerOutcome()
{
    QFETCH(QList<int>, statuses);
    QFETCH(bool, result);
    fake::Device library;
    // The list id 77 and the track ids 11 and 12 all differ, so a mixed-up field in a task node
    // would show.
    fake::Playlist* music = library.addList(1, QStringLiteral("Music"), 77);
    library.addTrack(music, QStringLiteral("One"), 1, 11);
    library.addTrack(music, QStringLiteral("Two"), 1, 12);
    AppleDevice device(&library, nullptr, nullptr, nullptr);
    AbstractPlaylist* list = device.playlists()[1];

    // The values are copied out while the runner is active, so the checks below do not rely on the
    // task nodes still existing afterwards.
    struct Seen
    {
        int type;
        IIPod* device;
        QString name;
        qint64 track;
        qint64 playlist;
    };
    QList<Seen> seen;
    // A start value that is not null lets the check below tell a null parent from a hook that was
    // never called. The pointer is only compared, never followed.
    QWidget* parentSeen = reinterpret_cast<QWidget*>(1);
    DeviceNodeHooks::instance().runTaskList = [&](tasklist_st* head, QWidget* parent) {
        parentSeen = parent;
        int i = 0;
        for (tasklist_st* node = head; node; node = node->next, ++i) {
            seen.append({node->type, node->item->device, QString::fromWCharArray(node->item->name), node->item->trackId,
                         node->item->playlistId});
            // value() gives 0 for an index beyond the list, so a surplus node would count as not
            // done.
            node->item->status = statuses.value(i);
        }
    };
    QList<AbstractTrack*> tracks = list->tracks(false);
    // The null entry between the two tracks must be skipped: the runner sees exactly two nodes, in
    // the order of the selection.
    tracks.insert(1, nullptr);
    QCOMPARE(list->deleteTracks(tracks, nullptr), result);
    QCOMPARE(parentSeen, nullptr);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].type, 7);
    QCOMPARE(seen[0].device, static_cast<IIPod*>(&library));
    QCOMPARE(seen[0].name, QStringLiteral("One"));
    QCOMPARE(seen[0].track, 11);
    QCOMPARE(seen[0].playlist, 77);
    QCOMPARE(seen[1].name, QStringLiteral("Two"));
    QCOMPARE(seen[1].track, 12);
}

// The generated moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(tst_DeviceTreeNodes)
#include "tst_DeviceTreeNodes.moc"
