// Playlist and photo album editing on simulated devices through the real device
// controller and its edit thread: creating, renaming and deleting lists, lists made from
// the selection, adding and moving tracks between lists. After every edit the device's
// own folder is read and compared with what the tree shows, also once the device has
// been read again.

#include "DeviceEditingFixture.h"
#include "MessageBoxAnswerer.h"

using namespace DeviceEditingFixture;

// Each data row plugs in a device of its own, edits it through the controller, and compares the
// device folder with the tree before unplugging it. No row depends on the edits of another; they
// share only the session and the name counter.
class tst_PlaylistEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createLists_data();
    void createLists();
    void refusedCreationRebuildsTheTree();
    void renameLists_data();
    void renameLists();
    void deleteLists_data();
    void deleteLists();
    void createFromSelection_data();
    void createFromSelection();
    void addAndMoveTracks_data();
    void addAndMoveTracks();

private:
    EditingSession m_session;
    // Raised before each use and never reset, so device names stay unique over the whole run. In a
    // full run createLists() uses 1 to 4 and renameLists() goes on with "rename5". A row that
    // fails returns before its unplug(), and the unique name keeps its leftover device from
    // clashing with later ones.
    int m_deviceCount = 0;
};

void tst_PlaylistEditing::initTestCase() { QVERIFY(m_session.start()); }

// "made" holds the names expected from successive commands, in order. An empty list means that the
// command must be refused.
void tst_PlaylistEditing::createLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("takesChanges");
    QTest::addColumn<QStringList>("made");
    // The second command finds "New Playlist" taken, so the default name gets a number: "New
    // Playlist 1".
    QTest::addRow("playlists") << int(ItemType::UserPlaylist) << true << QStringList{"New Playlist", "New Playlist 1"};
    QTest::addRow("albums") << int(ItemType::PhotoAlbum) << true << QStringList{"New Album", "New Album 1"};
    // Albums are made even on a device that takes no other changes; playlists are not.
    QTest::addRow("album, device takes no changes") << int(ItemType::PhotoAlbum) << false << QStringList{"New Album"};
    QTest::addRow("playlist, device takes no changes") << int(ItemType::UserPlaylist) << false << QStringList();
}

// Issues the create command once for each expected name and checks folder, tree, current list and
// row requests after each one, then reads the device again.
void tst_PlaylistEditing::createLists()
{
    QFETCH(int, type);
    QFETCH(bool, takesChanges);
    QFETCH(QStringList, made);
    const QString name = QStringLiteral("create%1").arg(++m_deviceCount);
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", true}});
    QVERIFY(device);
    // The limit has to start above or below zero, or setting it to 0 in the next step would change
    // nothing and the refusal would prove nothing.
    QVERIFY(device->inputLimit() != 0);
    // Only the first limit is set to 0; the second is handed back as it was. This is what makes
    // the playlist row end in canNotInput.
    if (!takesChanges)
        device->setVersionLimits(0, device->doctorLimit());
    const int kind = type == ItemType::PhotoAlbum ? kAlbumKind : kPlaylistKind;
    // Lists the device already has, which the expectation must keep. The keys come from a QMap and
    // are therefore sorted.
    const QStringList before = SimDeviceFolder::lists(name, kind).keys();
    QVERIFY(m_session.show(device, ItemType::Music));

    QSignalSpy refused(controller(), &DeviceModel::canNotInput);
    // Created after show(), so the counts below start with the create commands and not with the
    // opening of the music list.
    RowRequests rows;
    WaitRecorder waits;
    // With no expected names the body still has to run once, to issue the command that is refused;
    // it then breaks off. Two names give two passes.
    for (int i = 0; i < qMax(1, int(made.size())); ++i) {
        type == ItemType::PhotoAlbum ? controller()->onCreateAlbum() : controller()->onCreatePlaylist();
        if (made.isEmpty())
            break;
        // The new list is what the device now holds, shown, selected and open for its name.
        QStringList expected = before + made.mid(0, i + 1);
        // The new names were appended at the end, while the folder's names come sorted, so both
        // sides need the same order.
        expected.sort();
        QCOMPARE(SimDeviceFolder::lists(name, kind).keys(), expected);
        // The tree is compared with the device folder rather than with the expected names, so a
        // difference in either direction shows.
        QCOMPARE(treeTexts(device, type), folderTexts(name, kind));
        QVERIFY(controller()->currentPlaylist());
        QCOMPARE(controller()->currentPlaylist()->name(), made.at(i));
        // Requests add up over the passes: one after the first, two after the second. A missing or
        // a doubled request fails here.
        QCOMPARE(rows.editing.size(), i + 1);
        QCOMPARE(rows.editing.last(), controller()->currentPlaylist()->deviceItem());
        QCOMPARE(rows.expanded.last(), rowOf(device));
        // value() gives an empty string when no wait was recorded, so the comparison fails cleanly
        // instead of reading past the end.
        QCOMPARE(waits.titles.value(i), QStringLiteral("Processing"));
    }
    // A refusal is signalled once and comes before any work: no wait title is shown and the
    // device's lists stay as they were.
    if (made.isEmpty()) {
        QCOMPARE(refused.count(), 1);
        QCOMPARE(waits.titles.size(), 0);
        QCOMPARE(SimDeviceFolder::lists(name, kind).keys(), before);
    } else {
        QCOMPARE(refused.count(), 0);
    }
    // Read again from the device, the tree shows the same.
    QVERIFY(refresh(device));
    // This comparison catches an edit that reached the tree rows but is read back differently from
    // the device.
    QCOMPARE(treeTexts(device, type), folderTexts(name, kind));
    QVERIFY(unplug(name));
}

// The rebuild is proved by marks: each playlist row gets an extra data value, and rows that come
// back without it must have been created anew.
void tst_PlaylistEditing::refusedCreationRebuildsTheTree()
{
    // This device refuses albums: the tree is rebuilt from what the device has, its own
    // row is selected and nothing is opened for editing.
    const QString name = QStringLiteral("noalbums");
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", false}});
    QVERIFY(device);
    QVERIFY(m_session.show(device, ItemType::Music));
    // Rows built anew do not carry this mark (their addresses may be the old ones).
    constexpr int markRole = Qt::UserRole + 77;
    for (DeviceItem* row : rowsOfType(device, ItemType::UserPlaylist))
        row->setData(true, markRole);
    const QStringList listsBefore = treeTexts(device, ItemType::UserPlaylist);
    // Recording starts only after the device is shown, so the single selection expected below is
    // the one made by the rebuild.
    RowRequests rows;
    controller()->onCreateAlbum();
    QCOMPARE(SimDeviceFolder::lists(name, kAlbumKind).size(), 0);
    QCOMPARE(treeTexts(device, ItemType::PhotoAlbum), QStringList());
    QCOMPARE(treeTexts(device, ItemType::UserPlaylist), listsBefore);
    // Without any rows the loop below would pass without checking a mark.
    QVERIFY(!rowsOfType(device, ItemType::UserPlaylist).isEmpty());
    for (DeviceItem* row : rowsOfType(device, ItemType::UserPlaylist))
        QVERIFY(!row->data(markRole).isValid());
    QCOMPARE(rows.editing.size(), 0);
    // Compared as a whole list: exactly one row is selected, and it is the device's.
    QCOMPARE(rows.selected, QList<QStandardItem*>{rowOf(device)});
    QVERIFY(unplug(name));
}

void tst_PlaylistEditing::renameLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("renamed");
    QTest::addRow("playlist") << int(ItemType::UserPlaylist) << "Road Trip" << true;
    QTest::addRow("album") << int(ItemType::PhotoAlbum) << "Holiday 2024" << true;
    // "Party" already exists on the device, so the rename must leave both the folder and the tree
    // with the old names.
    QTest::addRow("playlist to a taken name") << int(ItemType::UserPlaylist) << "Party" << false;
}

// Renames in two steps as the user does: the command only asks for the row to be edited, and
// setting the row's text carries the change to the device.
void tst_PlaylistEditing::renameLists()
{
    QFETCH(int, type);
    QFETCH(QString, newName);
    QFETCH(bool, renamed);
    const QString name = QStringLiteral("rename%1").arg(++m_deviceCount);
    const QString photo = newPicture(QStringLiteral("rename%1").arg(m_deviceCount));
    const QString tone = newTone(QStringLiteral("rename%1").arg(m_deviceCount));
    // Beside Favourites a playlist "Party"; two albums, "Album" and "Party".
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", true}},
                                  {{tone, QStringLiteral("--kind"), QStringLiteral("music"),
                                    QStringLiteral("--playlist"), QStringLiteral("Party")},
                                   {photo, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                                    QStringLiteral("Album")},
                                   {photo, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                                    QStringLiteral("Party")}});
    QVERIFY(device);
    const int kind = type == ItemType::PhotoAlbum ? kAlbumKind : kPlaylistKind;
    const QString old = type == ItemType::PhotoAlbum ? QStringLiteral("Album") : QStringLiteral("Favourites");
    // The rename command has no argument and works on the current list, so the list to be renamed
    // is shown first.
    QVERIFY(m_session.show(device, type, old));
    const QStringList before = SimDeviceFolder::lists(name, kind).keys();

    // The command opens the row for editing; the tree's editor then sets the new name.
    RowRequests requests;
    controller()->onPlaylistRename();
    QCOMPARE(requests.editing.size(), 1);
    QStandardItem* row = requests.editing.first();
    QCOMPARE(row, controller()->currentPlaylist()->deviceItem());
    // The result must be true in the refused case as well, so it does not tell whether the rename
    // took place. Only the folder comparison below does.
    QVERIFY(controller()->deviceItemModel()->setData(row->index(), newName, Qt::EditRole));

    QStringList expected = before;
    // For the album row, "Album" and "Party" become "Party" and "Holiday 2024", which sorting
    // turns into "Holiday 2024", "Party". For the taken name the list stays as it was.
    if (renamed) {
        expected.removeAll(old);
        expected << newName;
    }
    expected.sort();
    QCOMPARE(SimDeviceFolder::lists(name, kind).keys(), expected);
    // After a refused rename this also requires the row to show its old name again, although the
    // editor had set the new one.
    QCOMPARE(treeTexts(device, type), folderTexts(name, kind));
    QVERIFY(refresh(device));
    QCOMPARE(treeTexts(device, type), folderTexts(name, kind));
    QVERIFY(unplug(name));
}

// The last two columns are the exact title and question of the message box. The answer is passed
// as an int and cast back to a button in the test.
void tst_PlaylistEditing::deleteLists_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withItems");
    QTest::addColumn<bool>("reloadsAfterAlbumEdit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addRow("playlist") << int(ItemType::UserPlaylist) << false << true << int(QDialogButtonBox::Yes)
                              << "Delete Playlist"
                              << "Delete the \"Favourites\". Are you sure?";
    QTest::addRow("playlist and its files")
            << int(ItemType::UserPlaylist) << true << true << int(QDialogButtonBox::Yes) << "Delete Playlist"
            << "Delete the \"Favourites\" and files in the Playlist. Are you sure?";
    // Asks to delete the files as well, so that a No has the most to protect: the list and its
    // files must all remain.
    QTest::addRow("playlist, answered No")
            << int(ItemType::UserPlaylist) << true << true << int(QDialogButtonBox::No) << "Delete Playlist"
            << "Delete the \"Favourites\" and files in the Playlist. Are you sure?";
    QTest::addRow("album") << int(ItemType::PhotoAlbum) << false << false << int(QDialogButtonBox::Yes)
                           << "Delete Photo Album"
                           << "Delete the \"Trip\". Are you sure?";
    QTest::addRow("album and its photos, device reloads after album edits")
            << int(ItemType::PhotoAlbum) << true << true << int(QDialogButtonBox::Yes) << "Delete Photo Album"
            << "Delete the \"Trip\" and photos in the Photo Album. Are you sure?";
    QTest::addRow("album and its photos")
            << int(ItemType::PhotoAlbum) << true << false << int(QDialogButtonBox::Yes) << "Delete Photo Album"
            << "Delete the \"Trip\" and photos in the Photo Album. Are you sure?";
}

// Deletes one list and checks three things: the list, the files it held, and which list becomes
// current. The list goes on a Yes; its files go only if the command was also the one that includes
// them.
void tst_PlaylistEditing::deleteLists()
{
    QFETCH(int, type);
    QFETCH(bool, withItems);
    QFETCH(bool, reloadsAfterAlbumEdit);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString name = QStringLiteral("delete%1").arg(++m_deviceCount);
    const QString first = newPicture(QStringLiteral("trip%1a").arg(m_deviceCount));
    const QString second = newPicture(QStringLiteral("trip%1b").arg(m_deviceCount));
    // The first picture is in both albums, "Zoo" and "Trip". Deleting "Trip" with its photos must
    // therefore remove a file that "Zoo" lists too.
    AppleDevice* device =
            plugNew(name, QStringLiteral("iphone"),
                    {{"Capabilities/PhotoAlbums", true}, {"Capabilities/ReloadsAfterAlbumEdit", reloadsAfterAlbumEdit}},
                    {{first, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                      QStringLiteral("Zoo")},
                     {first, second, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                      QStringLiteral("Trip")}});
    QVERIFY(device);
    const bool album = type == ItemType::PhotoAlbum;
    const int kind = album ? kAlbumKind : kPlaylistKind;
    const QString listName = album ? QStringLiteral("Trip") : QStringLiteral("Favourites");
    // Read before the deletion, because afterwards the folder no longer tells which items the list
    // held.
    const QList<qint64> items = SimDeviceFolder::lists(name, kind).value(listName);
    QVERIFY(!items.isEmpty());
    QStringList files;
    for (qint64 id : items)
        files << (album ? SimDeviceFolder::photos(name).value(id) : SimDeviceFolder::tracks(name).value(id).path);
    // The files must exist beforehand, or finding them gone later would prove nothing.
    for (const QString& file : files)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(m_session.show(device, type, listName));

    MessageBoxAnswerer boxes;
    // Queued before the command, which waits in its message box until it is answered.
    boxes.answer(QDialogButtonBox::StandardButton(answer));
    withItems ? controller()->onDeletePlaylistAndTracks() : controller()->onDeletePlaylist();
    QCOMPARE(boxes.titles, QStringList{title});
    QCOMPARE(boxes.texts, QStringList{text});

    const bool deleted = answer == QDialogButtonBox::Yes;
    QCOMPARE(SimDeviceFolder::lists(name, kind).contains(listName), !deleted);
    // Of the four combinations only Yes together with withItems removes files. For the row "album"
    // deleted is true and withItems false, so the files are expected to exist still.
    for (const QString& file : files)
        QCOMPARE(QFileInfo::exists(file), !(deleted && withItems));
    QCOMPARE(treeTexts(device, type), folderTexts(name, kind));
    if (deleted) {
        // The neighbour's row is selected: the album above, or the photo album header's
        // first album on a device that rebuilds its albums.
        QVERIFY(controller()->currentPlaylist());
        QVERIFY(controller()->currentPlaylist()->name() != listName);
        // For playlists it is enough that some other list has become current; for albums the
        // neighbour is known by name.
        if (album)
            QCOMPARE(controller()->currentPlaylist()->name(), QStringLiteral("Zoo"));
    } else {
        // After a No the current list must not have moved either.
        QCOMPARE(controller()->currentPlaylist()->name(), listName);
    }
    QVERIFY(refresh(device));
    QCOMPARE(treeTexts(device, type), folderTexts(name, kind));
    QVERIFY(unplug(name));
}

void tst_PlaylistEditing::createFromSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("rows");
    QTest::addRow("two songs") << int(ItemType::Music) << QList<int>{0, 2};
    QTest::addRow("two photos of an album") << int(ItemType::PhotoAlbum) << QList<int>{0, 1};
    QTest::addRow("nothing selected") << int(ItemType::Music) << QList<int>{};
}

// The new list takes its kind from where the selection was made: photos of an album give an album,
// songs give a playlist.
void tst_PlaylistEditing::createFromSelection()
{
    QFETCH(int, from);
    QFETCH(QList<int>, rows);
    const QString name = QStringLiteral("fromselection%1").arg(++m_deviceCount);
    const QString a = newPicture(QStringLiteral("sel%1a").arg(m_deviceCount));
    const QString b = newPicture(QStringLiteral("sel%1b").arg(m_deviceCount));
    AppleDevice* device = plugNew(name, QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", true}},
                                  {{a, b, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
                                    QStringLiteral("Trip")}});
    QVERIFY(device);
    const bool album = from == ItemType::PhotoAlbum;
    QVERIFY(album ? m_session.show(device, from, QStringLiteral("Trip")) : m_session.show(device, from));
    m_session.selectRows(rows);
    AbstractTrackModel* tracks = controller()->currentPlaylist()->trackModel();
    // Makes sure that the rows really were selected; otherwise a wrong selection would later look
    // like a fault of the command.
    QCOMPARE(int(tracks->selectedIndexes().size()), int(rows.size()));
    // Item ids in the order the model returns the selection. The new list is compared with this
    // list, so order and duplicates count, not just membership.
    QList<qint64> wanted;
    for (AbstractTrack* track : tracks->tracksOf(tracks->selectedIndexes()))
        wanted << track->id();
    const int kind = album ? kAlbumKind : kPlaylistKind;
    const QStringList before = SimDeviceFolder::lists(name, kind).keys();

    RowRequests requests;
    controller()->onCreatePlaylistWithSelected();
    const QMap<QString, QList<qint64>> after = SimDeviceFolder::lists(name, kind);
    // With nothing selected no empty list may be created, and the selection in the tree must stay
    // where it is.
    if (rows.isEmpty()) {
        QCOMPARE(after.keys(), before);
        QCOMPARE(requests.selected.size(), 0);
    } else {
        const QString made = album ? QStringLiteral("New Album") : QStringLiteral("New Playlist");
        QCOMPARE(after.value(made), wanted);
        QVERIFY(controller()->currentPlaylist());
        QCOMPARE(controller()->currentPlaylist()->name(), made);
    }
    // Unlike onCreateAlbum() and onCreatePlaylist(), this command does not open the new row for
    // its name.
    QCOMPARE(requests.editing.size(), 0);
    QCOMPARE(treeTexts(device, album ? ItemType::PhotoAlbum : ItemType::UserPlaylist), folderTexts(name, kind));
    QVERIFY(unplug(name));
}

// "picks" are the lists chosen in the dialog, "offered" the names it must show, and "targets" the
// lists that must end up holding the track. An empty "offered" means that no dialog may appear;
// its names are written in sorted order because the test sorts what it saw.
void tst_PlaylistEditing::addAndMoveTracks_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<int>("fromType");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("targets");
    // Favourites holds Tone 1-3, Party holds Tone 4.
    QTest::addRow("add to the one other playlist, no dialog") << false << int(ItemType::UserPlaylist) << "Favourites"
                                                              << QStringList() << QStringList() << QStringList{"Party"};
    QTest::addRow("add from all tracks offers every playlist")
            << false << int(ItemType::AllTracks) << QString() << QStringList{"Party"}
            << QStringList{"Favourites", "Party"} << QStringList{"Party"};
    // Adding asks for any number of lists at once.
    QTest::addRow("add from all tracks to two playlists at once")
            << false << int(ItemType::AllTracks) << QString() << QStringList{"Favourites", "Party"}
            << QStringList{"Favourites", "Party"} << QStringList{"Favourites", "Party"};
    // The dialog is shown but nothing is picked, so the device's lists must come out unchanged.
    QTest::addRow("add, target dialog cancelled") << false << int(ItemType::AllTracks) << QString() << QStringList()
                                                  << QStringList{"Favourites", "Party"} << QStringList();
    // With only one possible target the move, like the add, goes ahead without asking.
    QTest::addRow("move into the other playlist") << true << int(ItemType::UserPlaylist) << "Favourites"
                                                  << QStringList() << QStringList() << QStringList{"Party"};
    QTest::addRow("move from all tracks does nothing")
            << true << int(ItemType::AllTracks) << QString() << QStringList() << QStringList() << QStringList();
    // Albums: only the albums that can be deleted, never the current one.
    QTest::addRow("add photos to another album") << false << int(ItemType::PhotoAlbum) << "Trip" << QStringList{"Zoo"}
                                                 << QStringList{"Party", "Zoo"} << QStringList{"Zoo"};
    QTest::addRow("add photos to two albums at once")
            << false << int(ItemType::PhotoAlbum) << "Trip" << QStringList{"Party", "Zoo"}
            << QStringList{"Party", "Zoo"} << QStringList{"Party", "Zoo"};
    QTest::addRow("move photos to another album") << true << int(ItemType::PhotoAlbum) << "Trip" << QStringList{"Party"}
                                                  << QStringList{"Party", "Zoo"} << QStringList{"Party"};
}

// Adds or moves the first track of the source list, works out from the earlier state what each
// list should then hold, and compares that with all lists of that kind on the device.
void tst_PlaylistEditing::addAndMoveTracks()
{
    QFETCH(bool, move);
    QFETCH(int, fromType);
    QFETCH(QString, from);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, targets);
    const QString name = QStringLiteral("lists%1").arg(++m_deviceCount);
    const QString a = newPicture(QStringLiteral("lists%1a").arg(m_deviceCount));
    const QString b = newPicture(QStringLiteral("lists%1b").arg(m_deviceCount));
    const QString tone = newTone(QStringLiteral("lists%1").arg(m_deviceCount));
    // "Trip" holds both pictures, "Zoo" the first and "Party" the second. Whichever photo is in
    // row 0 of "Trip", one of the other albums already holds it, so the album rows also cover
    // adding something that is already there.
    AppleDevice* device = plugNew(
            name, QStringLiteral("iphone"), {{"Capabilities/PhotoAlbums", true}},
            {{tone, QStringLiteral("--kind"), QStringLiteral("music"), QStringLiteral("--playlist"),
              QStringLiteral("Party")},
             {a, b, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
              QStringLiteral("Trip")},
             {a, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"), QStringLiteral("Zoo")},
             {b, QStringLiteral("--kind"), QStringLiteral("photo"), QStringLiteral("--album"),
              QStringLiteral("Party")}});
    QVERIFY(device);
    const bool photos = fromType == ItemType::PhotoAlbum;
    const int kind = photos ? kAlbumKind : kPlaylistKind;
    QVERIFY(from.isEmpty() ? m_session.show(device, fromType) : m_session.show(device, fromType, from));
    m_session.selectRows({0});
    AbstractTrackModel* model = controller()->currentPlaylist()->trackModel();
    const QList<AbstractTrack*> selected = model->tracksOf(model->selectedIndexes());
    QCOMPARE(selected.size(), 1);
    // The id is taken now because it is what the device folder lists, and the track object need
    // not outlive a move.
    const qint64 item = selected.first()->id();
    const QMap<QString, QList<qint64>> before = SimDeviceFolder::lists(name, kind);

    // Has to be in place before the command, which may open its dialog and wait for an answer.
    TargetPicker picker(picks);
    move ? controller()->onMoveSelected2Customplaylist() : controller()->onAddSelected2Customplaylist();
    QCOMPARE(picker.shown, offered.isEmpty() ? 0 : 1);
    // A move goes to one list; an add may go to several, so it asks with a box per list.
    if (picker.shown)
        QCOMPARE(picker.dialogClass,
                 move ? QStringLiteral("SingleSelectListDlg") : QStringLiteral("AddVideoFileListDlg"));
    QStringList shownNames;
    // Keeps what stands before the first " (" of an offered entry, so only list names are
    // compared. A list name that itself contained " (" would be cut short here.
    for (const QString& text : std::as_const(picker.offered))
        shownNames << text.section(QStringLiteral(" ("), 0, 0);
    shownNames.sort();
    QCOMPARE(shownNames, offered);
    if (picker.shown)
        QCOMPARE(picker.title,
                 photos ? QStringLiteral("Select Target Photo Album") : QStringLiteral("Select Target Playlist"));

    QMap<QString, QList<qint64>> expected = before;
    for (const QString& target : std::as_const(targets)) {
        // A list holds an item at most once: when the target already has the photo, the
        // expectation stays the same instead of growing by one.
        if (!expected[target].contains(item))
            expected[target].append(item);
        // Stays inside the loop on purpose: for "move from all tracks" there are no targets, so
        // the loop never runs and no entry under the empty source name is created in the map.
        if (move)
            expected[from].removeAll(item);
    }
    // The whole map is compared, so a change to a list that is not a target fails as well.
    QCOMPARE(SimDeviceFolder::lists(name, kind), expected);
    QCOMPARE(treeTexts(device, photos ? ItemType::PhotoAlbum : ItemType::UserPlaylist), folderTexts(name, kind));
    if (move && !targets.isEmpty()) {
        // The list the tracks left shows them no more.
        QTRY_COMPARE_WITH_TIMEOUT(controller()->currentPlaylist()->trackModel()->rowCount(),
                                  int(expected.value(from).size()), 10000);
    }
    QVERIFY(unplug(name));
}

int main(int argc, char** argv)
{
    // Needed before QApplication is constructed, so that the application starts in the isolated
    // environment with simulated devices.
    DeviceTestEnvironment::isolateWithSimulatedDevices();
    QApplication app(argc, argv);
    tst_PlaylistEditing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PlaylistEditing.moc"
