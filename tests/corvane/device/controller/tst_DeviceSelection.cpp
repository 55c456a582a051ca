/*
 * Runs one shared DeviceModel against fake devices, lists and tracks and checks what it makes of
 * them: which commands are open, which page, device and list are current, which form a menu code
 * reaches, and what playback, contact and device commands report. Most tests go through showList,
 * which builds a FakeDevice with FakeList children, appends a row for the shown list and selects
 * that row, so the model loads the tracks as it would for a real device. The model lives for the
 * whole run, so cleanup moves the selection off the fake row before the row and the device are
 * deleted. Item types and menu codes stand in the tables as plain numbers.
 */
#include "DeviceTestEnvironment.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/CacheDevice.h"
#include "device/nodes/CachePlaylist.h"
#include "device/nodes/MediaTrack.h"
#include "device/nodes/TrackSelectMsgData.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"
#include "pim/contacts/ContactModel.h"

#include <velloric/FfVideoModelItem.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QItemSelection>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

namespace {

// A track of a list; a device media item unless told otherwise.
class FakeTrack : public MediaTrack
{
public:
    // The list is handed to both base parameters. The id, name and kind belong to the base class,
    // so they are assigned in the body; a constructor's initializer list cannot set inherited
    // members.
    FakeTrack(AbstractPlaylist* owner, qint64 id, bool deviceItem)
        : MediaTrack(owner, owner)
        , m_deviceItem(deviceItem)
    {
        m_id = id;
        m_name = QStringLiteral("track %1").arg(id);
        // Each fake track has the same kind, so differences between table rows come from the list
        // type, the rights and m_deviceItem, not from the track.
        m_mediaKind = MediaKindMusic;
    }
    int sourceKind() const override { return 1; }
    QString exportFileName() override { return m_name; }
    QString filePath() override { return QString(); }
    void reloadInfo() override {}
    bool isDeviceMediaItem() const override { return m_deviceItem; }
    // The two size pointers are left unwritten; a caller gets a null image and whatever it had
    // stored there before.
    QImage artwork(int*, int*) const override { return QImage(); }
    // No task is built, so nothing can be exported from a fake track.
    tasklist_st* createExportTask(tasklist_st**, const QString&, bool) override { return nullptr; }

private:
    bool m_deviceItem;
};

// A list whose type, rights and track count are fixed at construction. It starts without tracks;
// they appear once loadTracks runs.
class FakeList : public AbstractPlaylist
{
public:
    FakeList(AbstractDevice* device, AbstractTrackModel* model, int type, bool editable, bool readOnly, int tracks,
             bool deviceItems)
        : AbstractPlaylist(device, model)
        , m_type(type)
        , m_editable(editable)
        , m_readOnly(readOnly)
        , m_count(tracks)
        , m_deviceItems(deviceItems)
    {
    }
    int itemType() const override { return m_type; }
    // The id repeats the type, so two playlists that showList puts on one device share the id 12.
    // Tests tell lists apart by pointer.
    qint64 id() const override { return m_type; }
    // One flag answers both for deleting and for renaming, so a table row cannot allow one without
    // the other.
    bool canDelete() const override { return m_editable; }
    bool canRename() const override { return m_editable; }
    bool isReadOnly() const override { return m_readOnly; }
    bool commitTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&) override { return false; }
    // No test calls this directly; the rows that showList counts after selecting the list depend
    // on the model getting here. A count of 3 gives ids 1, 2 and 3. It appends without clearing,
    // so a second call on a filled list would double the rows.
    void loadTracks() override
    {
        for (int i = 0; i < m_count; ++i)
            m_tracks.append(new FakeTrack(this, i + 1, m_deviceItems));
    }

private:
    int m_type;
    bool m_editable;
    bool m_readOnly;
    int m_count;
    bool m_deviceItems;
};

// A device that is nothing but a type and the lists put into it.
class FakeDevice : public AbstractDevice
{
public:
    explicit FakeDevice(int type)
        : m_type(type)
    {
    }
    // The device owns its lists. They are deleted in this body, while the base part of the device
    // still exists, so a list's device pointer stays valid during the list's own destructor.
    ~FakeDevice() override { qDeleteAll(m_lists); }
    int itemType() const override { return m_type; }
    QList<AbstractPlaylist*> playlists() const override { return m_lists; }
    // Public so that showList can add lists after construction; whatever is added is deleted with
    // the device.
    QList<AbstractPlaylist*> m_lists;

private:
    int m_type;
};

// The names stand in the same order as the calls in truePredicates. That order is also the order
// of the expected lists in commandEnabling_data, because QStringList comparison depends on order.
const QStringList kPredicates = {QStringLiteral("canEditID3"),
                                 QStringLiteral("canDeletePlaylist"),
                                 QStringLiteral("canDeleteAlbum"),
                                 QStringLiteral("canCreatePlaylist"),
                                 QStringLiteral("canRenamePlaylist"),
                                 QStringLiteral("canRenameAlbum"),
                                 QStringLiteral("hasPhoneData"),
                                 QStringLiteral("isCurrentPlaylistReadOnly"),
                                 QStringLiteral("isMediaCategorySelected"),
                                 QStringLiteral("currentListHasItems"),
                                 QStringLiteral("canMoveSelectedToPlaylist"),
                                 QStringLiteral("canAddSelectedToAlbum"),
                                 QStringLiteral("canMoveSelectedToAlbum"),
                                 QStringLiteral("canCreateAlbumWithSelected"),
                                 QStringLiteral("canSetAlbumCover")};

// Turns the model's yes/no answers into the list of names that are true, so a failing comparison
// shows which command differs instead of a bare boolean.
QStringList truePredicates(const DeviceModel* m)
{
    // Entry i belongs to kPredicates.at(i); canEditID3, for example, is 0 in both.
    const bool values[] = {m->canEditID3(),
                           m->canDeletePlaylist(),
                           m->canDeleteAlbum(),
                           m->canCreatePlaylist(),
                           m->canRenamePlaylist(),
                           m->canRenameAlbum(),
                           m->hasPhoneData(),
                           m->isCurrentPlaylistReadOnly(),
                           m->isMediaCategorySelected(),
                           m->currentListHasItems(),
                           m->canMoveSelectedToPlaylist(),
                           m->canAddSelectedToAlbum(),
                           m->canMoveSelectedToAlbum(),
                           m->canCreateAlbumWithSelected(),
                           m->canSetAlbumCover()};
    QStringList out;
    // The bound is the number of names, not of values. A name added without its call would read
    // past the end of the array, so both lists have to grow together.
    for (int i = 0; i < kPredicates.size(); ++i) {
        if (values[i])
            out << kPredicates.at(i);
    }
    return out;
}

} // namespace

// QtTest runs init and cleanup around every row of a data table, not just once per function, so
// each row starts from the same product type and without a fake device.
class tst_DeviceSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void commandEnabling_data();
    void commandEnabling();
    void selectionFollowsRows();
    void pageSelectionOnlyOnce();
    void productTypeSixShowsRingtoneMaker();
    void selectionHandlingOff();
    void menuRouting_data();
    void menuRouting();
    void canPlay_data();
    void canPlay();
    void contactChecksFollowTheFilter();
    void contactOrdersReportChanges_data();
    void contactOrdersReportChanges();
    void deviceCommandsSayWhatTheyDid_data();
    void deviceCommandsSayWhatTheyDid();

private:
    // A device of the given type whose one list (shown) has the given type and tracks,
    // beside extra user playlists and albums; rows are selected in the list's model.
    void showList(int deviceType, int listType, bool editable, bool readOnly, int tracks, bool deviceItems,
                  int userPlaylists, int albums, int phoneListType, int selectedRows);

    // Borrowed from DeviceModel::instance(); it is released through destroyInstance, not deleted
    // here.
    DeviceModel* m_model = nullptr;
    // Owned by the test, and null in tests that never call showList.
    FakeDevice* m_device = nullptr;
    // Owned by the device item model once appended. This pointer only serves to find the row
    // again.
    QStandardItem* m_row = nullptr;
};

void tst_DeviceSelection::initTestCase()
{
    // Product, cache directory and product type are all set before the first call to instance(),
    // so the model is created under them.
    QVERIFY(DeviceTestEnvironment::loadProduct(QString()));
    currentPreferences.cacheDirectory.clear();
    ProductType = 3;
    m_model = DeviceModel::instance();
    // The testers listen to both models for the whole run and turn a broken model contract, such
    // as row signals that do not match the row count, into a failure of whichever test is running.
    new QAbstractItemModelTester(m_model->deviceItemModel(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 this);
    new QAbstractItemModelTester(m_model->mediaTrackModel()->model(),
                                 QAbstractItemModelTester::FailureReportingMode::QtTest, this);
}

// Runs inside qExec, so the model and what it holds are gone before main destroys the
// QApplication.
void tst_DeviceSelection::cleanupTestCase() { DeviceModel::destroyInstance(); }

// productTypeSixShowsRingtoneMaker changes this global; without the reset the tests after it would
// run under type 6.
void tst_DeviceSelection::init() { ProductType = 3; }

// Also runs after a failed check, which leaves the test function early, so the fakes never outlast
// their row. The order matters: first nothing fake is current, then the item that was made from
// the list goes, then the list itself.
void tst_DeviceSelection::cleanup()
{
    // Leave the fake device: select the tip row, then drop the row and the node.
    m_model->onDeviceItemSelected(m_model->deviceItemModel()->index(0, 0));
    // Tests that only open pages have no row. Removing the row deletes the item together with
    // child rows such as the header in selectionFollowsRows.
    if (m_row)
        m_model->deviceItemModel()->removeRow(m_row->row());
    m_row = nullptr;
    // Takes the lists along. Deleting a null device is harmless, so this needs no check.
    delete m_device;
    m_device = nullptr;
}

// Call it at most once per test row: a second call would overwrite m_device and m_row, and cleanup
// frees only what they point to. A failed check in here returns from this helper alone; the
// calling test goes on, though it is already marked as failed.
void tst_DeviceSelection::showList(int deviceType, int listType, bool editable, bool readOnly, int tracks,
                                   bool deviceItems, int userPlaylists, int albums, int phoneListType, int selectedRows)
{
    AbstractTrackModel* model = m_model->mediaTrackModel();
    m_device = new FakeDevice(deviceType);
    auto* shown = new FakeList(m_device, model, listType, editable, readOnly, tracks, deviceItems);
    m_device->m_lists << shown;
    // The shown list counts among the playlists or albums of its type.
    for (int i = listType == 12 ? 1 : 0; i < userPlaylists; ++i)
        m_device->m_lists << new FakeList(m_device, model, 12, true, false, 0, true);
    // With a shown album (type 15) and albums = 3, the loop starts at 1 and adds two, which makes
    // three albums in all. For any other shown type it starts at 0 and adds all three.
    for (int i = listType == 15 ? 1 : 0; i < albums; ++i)
        m_device->m_lists << new FakeList(m_device, model, 15, true, false, 0, true);
    // 0 means no phone list. Otherwise the list is empty, read-only and not editable, so only its
    // type can affect the answers.
    if (phoneListType)
        m_device->m_lists << new FakeList(m_device, model, phoneListType, false, true, 0, true);

    m_row = new DeviceItem(shown);
    // The item has to be in the model before it is selected, because QStandardItem::index() is
    // invalid until then. From here on the model owns it.
    m_model->deviceItemModel()->appendRow(m_row);
    m_model->onDeviceItemSelected(m_row->index());
    QCOMPARE(m_model->currentPlaylist(), static_cast<AbstractPlaylist*>(shown));
    QCOMPARE(m_model->currentDevice(), static_cast<AbstractDevice*>(m_device));
    QCOMPARE(m_model->currentItemType(), listType);

    QItemSelection selection;
    // The selection is made in the model the view would show, over all columns, as a selection of
    // whole rows would be.
    QAbstractItemModel* rows = model->model();
    // Stops at the rows that exist, so asking for 2 in a list of one track selects 1; the qMin in
    // the last check follows the same cap.
    for (int r = 0; r < selectedRows && r < rows->rowCount(); ++r)
        selection.select(rows->index(r, 0), rows->index(r, rows->columnCount() - 1));
    // The slot is called by name through the meta-object. invokeMethod returns false when no slot
    // matches, which QVERIFY turns into a failure. An empty selection is sent too, so that a row
    // with 0 selected also sets the count.
    QVERIFY(QMetaObject::invokeMethod(model, "onSelectionChanged", Q_ARG(QItemSelection, selection),
                                      Q_ARG(QItemSelection, QItemSelection())));
    QCOMPARE(m_model->selectedTrackCount(), qMin(selectedRows, tracks));
}

// Each row describes one device and the complete list of commands that must be open; whatever is
// not named must be closed. Neighbouring rows mostly differ in one or two inputs, so that the
// cause of a difference can be read off the pair.
void tst_DeviceSelection::commandEnabling_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("listType");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("tracks");
    QTest::addColumn<bool>("deviceItems");
    QTest::addColumn<int>("userPlaylists");
    QTest::addColumn<int>("albums");
    QTest::addColumn<int>("phoneList");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("enabled");

    const QString has = QStringLiteral("currentListHasItems");
    // The first of three tracks is selected, which opens canEditID3. The next row has the same
    // list without a selection and loses just that entry.
    QTest::addRow("music, one selected") << 28 << 4 << false << false << 3 << true << 0 << 0 << 0 << 1
                                         << QStringList{"canEditID3", "canCreatePlaylist", "isMediaCategorySelected",
                                                        has};
    QTest::addRow("music, nothing selected") << 28 << 4 << false << false << 3 << true << 0 << 0 << 0 << 0
                                             << QStringList{"canCreatePlaylist", "isMediaCategorySelected", has};
    // No tracks, so currentListHasItems is missing, while the category and the creation of
    // playlists do not depend on content.
    QTest::addRow("empty ringtones") << 28 << 9 << false << false << 0 << true << 0 << 0 << 0 << 0
                                     << QStringList{"canCreatePlaylist", "isMediaCategorySelected"};
    // Type 2 does not count as a media category, unlike types 4, 6 and 9. The row after it turns
    // deviceItems off and loses canEditID3, although a track is selected.
    QTest::addRow("all tracks, device item") << 28 << 2 << false << false << 2 << true << 0 << 0 << 0 << 1
                                             << QStringList{"canEditID3", "canCreatePlaylist", has};
    QTest::addRow("all tracks, not a device item")
            << 28 << 2 << false << false << 2 << false << 0 << 0 << 0 << 1 << QStringList{"canCreatePlaylist", has};
    // The shown playlist is one of the two, so one other remains as a target for moving. In the
    // next row it is the only one and canMoveSelectedToPlaylist disappears.
    QTest::addRow("user playlist among two")
            << 28 << 12 << true << false << 2 << true << 2 << 0 << 0 << 1
            << QStringList{"canEditID3", "canDeletePlaylist",        "canCreatePlaylist", "canRenamePlaylist",
                           has,          "canMoveSelectedToPlaylist"};
    QTest::addRow("only user playlist") << 28 << 12 << true << false << 2 << true << 1 << 0 << 0 << 1
                                        << QStringList{"canEditID3", "canDeletePlaylist", "canCreatePlaylist",
                                                       "canRenamePlaylist", has};
    // With editable off there is no delete or rename, and the read-only flag is reported on its
    // own.
    QTest::addRow("read-only playlist") << 28 << 11 << false << true << 1 << true << 0 << 0 << 0 << 0
                                        << QStringList{"canCreatePlaylist", "isCurrentPlaylistReadOnly", has};
    // The album is deletable and one other exists, and neither adding nor moving is expected. The
    // next row makes it not deletable: adding opens, while delete, rename and setting the cover
    // close.
    QTest::addRow("album of two, deletable")
            << 28 << 15 << true << false << 2 << true << 0 << 2 << 0 << 1
            << QStringList{"canDeleteAlbum",  "canCreatePlaylist", "canRenameAlbum", has, "canCreateAlbumWithSelected",
                           "canSetAlbumCover"};
    QTest::addRow("album of two, not deletable")
            << 28 << 15 << false << false << 2 << true << 0 << 2 << 0 << 1
            << QStringList{"canCreatePlaylist", has, "canAddSelectedToAlbum", "canCreateAlbumWithSelected"};
    // Three albums, the shown one and two others, are enough for a deletable album to open both
    // adding and moving.
    QTest::addRow("album of three, deletable")
            << 28 << 15 << true << false << 2 << true << 0 << 3 << 0 << 2 << QStringList{"canDeleteAlbum",
                                                                                         "canCreatePlaylist",
                                                                                         "canRenameAlbum",
                                                                                         has,
                                                                                         "canAddSelectedToAlbum",
                                                                                         "canMoveSelectedToAlbum",
                                                                                         "canCreateAlbumWithSelected",
                                                                                         "canSetAlbumCover"};
    // Same albums as above without a selection: the four commands that work on selected photos
    // drop out, and those on the album itself stay.
    QTest::addRow("album, nothing selected")
            << 28 << 15 << true << false << 2 << true << 0 << 3 << 0 << 0
            << QStringList{"canDeleteAlbum", "canCreatePlaylist", "canRenameAlbum", has};
    // The shown list is music; hasPhoneData comes from the second, empty list of type 20 on the
    // same device. The next row gets it from type 22.
    QTest::addRow("phone with messages") << 28 << 4 << false << false << 1 << true << 0 << 0 << 20 << 0
                                         << QStringList{"canCreatePlaylist", "hasPhoneData", "isMediaCategorySelected",
                                                        has};
    QTest::addRow("phone with a call list")
            << 28 << 6 << false << false << 1 << true << 0 << 0 << 22 << 0
            << QStringList{"canCreatePlaylist", "hasPhoneData", "isMediaCategorySelected", has};
    // On device type 32 canCreatePlaylist is closed, whereas each row with type 28 has it open.
    QTest::addRow("cache list: no playlists")
            << 32 << 33 << false << false << 2 << false << 0 << 0 << 0 << 1 << QStringList{has};
    // canEditID3 is open here although the tracks are not device items; the row with list type 2
    // on device type 28 loses it for that same reason.
    QTest::addRow("podcasts of a device that is not Apple")
            << 32 << 3 << false << false << 2 << false << 0 << 0 << 0 << 1 << QStringList{"canEditID3", has};
}

void tst_DeviceSelection::commandEnabling()
{
    QFETCH(int, deviceType);
    QFETCH(int, listType);
    QFETCH(bool, editable);
    QFETCH(bool, readOnly);
    QFETCH(int, tracks);
    QFETCH(bool, deviceItems);
    QFETCH(int, userPlaylists);
    QFETCH(int, albums);
    QFETCH(int, phoneList);
    QFETCH(int, selected);
    QFETCH(QStringList, enabled);

    // The arguments must stay in the order of showList's parameters: most are ints or bools, so a
    // swap would compile.
    showList(deviceType, listType, editable, readOnly, tracks, deviceItems, userPlaylists, albums, phoneList, selected);
    // Compares the full list, so a command that is open by mistake fails the row just as a missing
    // one does.
    QCOMPARE(truePredicates(m_model), enabled);
}

void tst_DeviceSelection::selectionFollowsRows()
{
    // The playlist is editable, so canRenamePlaylist has something to lose when the selection
    // moves to the header.
    showList(28, 12, true, false, 2, true, 1, 0, 0, 0);
    // The spies are created after showList, so the change it causes is not counted.
    QSignalSpy before(m_model, &DeviceModel::deviceItemBeforeChange);
    QSignalSpy changed(m_model, &DeviceModel::deviceItemChanged);
    // A header row of the device: the device stays current, no list.
    auto* header = new DeviceItem(m_device, 10);
    // As a child of m_row the header is deleted when cleanup removes that row.
    m_row->appendRow(header);
    m_model->onDeviceItemSelected(header->index());
    QCOMPARE(before.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_model->currentItemType(), 10);
    QCOMPARE(m_model->currentDevice(), static_cast<AbstractDevice*>(m_device));
    QVERIFY(!m_model->currentPlaylist());
    QVERIFY(!m_model->canRenamePlaylist());
    // The list's tracks were let go when the list was left.
    QCOMPARE(m_model->mediaTrackModel()->rowCount(), 0);
}

// Opening the page that is already open must not announce a change. The first call is a real
// change because the previous cleanup left the tip row selected.
void tst_DeviceSelection::pageSelectionOnlyOnce()
{
    QSignalSpy before(m_model, &DeviceModel::deviceItemBeforeChange);
    QSignalSpy changed(m_model, &DeviceModel::deviceItemChanged);
    m_model->onRingtoneMakerSelected();
    m_model->onRingtoneMakerSelected();
    QCOMPARE(before.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_model->currentItemType(), 36);
    // The ringtone maker page belongs to no device, while the cache list below belongs to the
    // model's own cache device.
    QVERIFY(!m_model->currentDevice());

    m_model->onCacheListSelected();
    QCOMPARE(m_model->currentItemType(), 33);
    QCOMPARE(m_model->currentDevice(), static_cast<AbstractDevice*>(m_model->cacheDevice()));
    QCOMPARE(m_model->currentPlaylist(), static_cast<AbstractPlaylist*>(m_model->cacheDevice()->cachePlaylist()));
    // One change for the ringtone page and one for the cache list; the repeated call added none.
    QCOMPARE(changed.size(), 2);
}

void tst_DeviceSelection::productTypeSixShowsRingtoneMaker()
{
    showList(28, 4, false, false, 1, true, 0, 0, 0, 0);
    // Set only after the list was shown under type 3, so the second selection of the same row
    // shows the effect of the product type alone: page 36 and no list instead of list type 4.
    ProductType = 6;
    m_model->onDeviceItemSelected(m_row->index());
    QCOMPARE(m_model->currentItemType(), 36);
    QVERIFY(!m_model->currentPlaylist());
}

void tst_DeviceSelection::selectionHandlingOff()
{
    // A selection without a row changes nothing but the stored index.
    m_model->onDVDRipSelected();
    // Created after the DVD rip page is open, so the count covers only the invalid index.
    QSignalSpy changed(m_model, &DeviceModel::deviceItemChanged);
    m_model->onDeviceItemSelected(QModelIndex());
    QCOMPARE(changed.size(), 0);
    QCOMPARE(m_model->currentItemType(), 34);
}

// The signal column holds the tag that menuRouting collects for a form; an empty one means that no
// form may get the code. Code 13 appears twice: on page 34 it goes to the DVD form, on page 20
// nowhere, so the page decides and not the code alone.
void tst_DeviceSelection::menuRouting_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("signal");
    QTest::addRow("music list") << 4 << 15 << "track";
    QTest::addRow("cache list") << 33 << 1 << "track";
    QTest::addRow("album") << 15 << 9 << "photo";
    QTest::addRow("camera roll") << 14 << 10 << "photo";
    QTest::addRow("device row") << 28 << 16 << "";
    QTest::addRow("delete on the DVD rip page") << 34 << 13 << "dvd";
    QTest::addRow("video converter") << 35 << 2 << "converter";
    QTest::addRow("ringtone maker") << 36 << 3 << "ringtone";
    QTest::addRow("messages") << 20 << 13 << "";
}

void tst_DeviceSelection::menuRouting()
{
    QFETCH(int, page);
    QFETCH(int, code);
    QFETCH(QString, signal);

    // Pages 33 to 36 have slots of their own and need no device. The others are list types shown
    // through showList, except 28, which is a device type: it gets a music list first and the
    // device's own row below.
    if (page == 33)
        m_model->onCacheListSelected();
    else if (page == 34)
        m_model->onDVDRipSelected();
    else if (page == 35)
        m_model->onVideoConverterSelected();
    else if (page == 36)
        m_model->onRingtoneMakerSelected();
    else if (page == 28)
        showList(28, 4, false, false, 0, true, 0, 0, 0, 0);
    else
        showList(28, page, false, false, 0, true, 0, 0, 0, 0);
    if (page == 28) {
        // The device row itself.
        auto* deviceRow = new DeviceItem(m_device);
        // This row is an extra one that m_row does not point to, so cleanup would not remove it;
        // the end of the test does.
        m_model->deviceItemModel()->appendRow(deviceRow);
        m_model->onDeviceItemSelected(deviceRow->index());
        QCOMPARE(m_model->currentItemType(), 28);
    }

    // The spies come after the page is set up, so only dispatchMenuCommand can fill them.
    QSignalSpy track(m_model, &DeviceModel::ferrySignal2TrackMetaform);
    QSignalSpy photo(m_model, &DeviceModel::ferrySignal2trackphotoform);
    QSignalSpy dvd(m_model, &DeviceModel::ferrySignal2DVDRipForm);
    QSignalSpy converter(m_model, &DeviceModel::ferrySignal2VideoConverterForm);
    QSignalSpy ringtone(m_model, &DeviceModel::ferrySignal2RingtoneMakerForm);
    m_model->dispatchMenuCommand(code);
    QStringList sent;
    if (!track.isEmpty())
        sent << QStringLiteral("track");
    if (!photo.isEmpty())
        sent << QStringLiteral("photo");
    if (!dvd.isEmpty())
        sent << QStringLiteral("dvd");
    if (!converter.isEmpty())
        sent << QStringLiteral("converter");
    if (!ringtone.isEmpty())
        sent << QStringLiteral("ringtone");
    // The tags are collected from all five forms, so a match with one name also proves that the
    // other four stayed silent.
    QCOMPARE(sent, signal.isEmpty() ? QStringList() : QStringList{signal});
    for (QSignalSpy* spy : {&track, &photo, &dvd, &converter, &ringtone}) {
        // The form has to receive the code unchanged as the first argument. Silent spies are
        // skipped, because first() on an empty list is not allowed.
        if (!spy->isEmpty())
            QCOMPARE(spy->first().first().toInt(), code);
    }
    if (page == 28) {
        // The device row was appended last, so it is the last row. The tip row is selected before
        // the removal, so the row is not current while it is deleted.
        const int last = m_model->deviceItemModel()->rowCount() - 1;
        m_model->onDeviceItemSelected(m_model->deviceItemModel()->index(0, 0));
        m_model->deviceItemModel()->removeRow(last);
    }
}

// The first five rows use plain tracks and vary page and kind; the last three use a conversion
// item.
void tst_DeviceSelection::canPlay_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("videoItem");
    QTest::addColumn<bool>("withInput");
    QTest::addColumn<int>("mediaKind");
    QTest::addColumn<bool>("playable");
    QTest::addRow("music track") << 4 << false << false << 1 << true;
    // The page and the kind change together here and in the ringtone row, while the photo row
    // keeps a plain list and the album row keeps kind 1, so either one can rule out playing.
    QTest::addRow("book") << 7 << false << false << 8 << false;
    QTest::addRow("ringtone") << 9 << false << false << 9 << false;
    QTest::addRow("photo kind") << 2 << false << false << 12 << false;
    QTest::addRow("album page") << 15 << false << false << 1 << false;
    QTest::addRow("conversion item with an edit block") << 35 << true << true << 0 << true;
    QTest::addRow("conversion item without one") << 35 << true << false << 0 << false;
    // The same record that is playable on page 35 is refused on page 36.
    QTest::addRow("ringtone maker page") << 36 << true << true << 0 << false;
}

void tst_DeviceSelection::canPlay()
{
    QFETCH(int, page);
    QFETCH(bool, videoItem);
    QFETCH(bool, withInput);
    QFETCH(int, mediaKind);
    QFETCH(bool, playable);

    if (page == 35)
        m_model->onVideoConverterSelected();
    else if (page == 36)
        m_model->onRingtoneMakerSelected();
    else
        showList(28, page, false, false, 1, true, 0, 0, 0, 0);
    // Lives on the stack, so the record that points to it must be gone before the function ends.
    FfVideoModelItem item;
    // Only whether the input is null matters here. The pointer does not lead to a real CIInput and
    // must never be followed.
    item.setInput(withInput ? reinterpret_cast<CIInput*>(&item) : nullptr);
    // The controller owns the record it is given.
    auto* record = new TrackSelectMsgData;
    record->isVideoItem = videoItem;
    record->videoItem = videoItem ? &item : nullptr;
    record->mediaKind = mediaKind;
    // Whatever an earlier row left behind, the model may not claim to be playable without a
    // record.
    QVERIFY(!m_model->canPlay() || m_model->trackPlayInfo());
    m_model->setTrackPlayInfo(record);
    QCOMPARE(m_model->canPlay(), playable);
    // Takes the made-up pointer out again before the item is destroyed, and the next line drops
    // the record that refers to the item.
    item.setInput(nullptr);
    m_model->setTrackPlayInfo(nullptr);
    QVERIFY(!m_model->canPlay());
}

void tst_DeviceSelection::contactChecksFollowTheFilter()
{
    ContactModel* contacts = m_model->contactModel();
    QStandardItemModel* source = contacts->sourceModel();
    // The contact model belongs to the shared DeviceModel, so the test starts from an empty source
    // and empties it again at the end.
    source->removeRows(0, source->rowCount());
    const QStringList names = {QStringLiteral("Ann Lee"), QStringLiteral("Bob Ray"), QStringLiteral("Joanna Fox")};
    for (int i = 0; i < names.size(); ++i) {
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        // Ids run from 1 to 3 in the order of the names.
        check->setData(qint64(i + 1), ContactModel::ContactIdRole);
        auto* name = new QStandardItem(names.at(i));
        // The name is stored twice: as the text to show and under the role meant for the filter.
        name->setData(names.at(i), ContactModel::ContactFilterRole);
        source->appendRow({check, name});
    }
    // Reads the source model rather than the filtered one, so a check set on a hidden contact
    // would be noticed.
    auto checkedNames = [&] {
        QStringList out;
        for (int row = 0; row < source->rowCount(); ++row) {
            if (source->item(row, 0)->checkState() == Qt::Checked)
                out << source->item(row, 1)->text();
        }
        return out;
    };

    // The search text is trimmed; the filter narrows what "Check All" touches.
    QSignalSpy changed(m_model, &DeviceModel::deviceItemChanged);
    m_model->onUpdateContactFilter(QStringLiteral("  ann  "));
    QCOMPARE(changed.count(), 1);
    // "ann" matches "Ann Lee" and, regardless of letter case and position, "Joanna Fox"; "Bob Ray"
    // is hidden. The spaces around the text would otherwise match none of them.
    QCOMPARE(contacts->contactCount(), 2);
    m_model->onUpdateContactFilter(QStringLiteral("ann"));
    QCOMPARE(changed.count(), 1); // the same filter changes nothing
    m_model->onCheckAllContact();
    QCOMPARE(checkedNames(), (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Joanna Fox")}));
    QCOMPARE(m_model->checkedContactCount(), 2);
    m_model->onUncheckAllContact();
    QVERIFY(checkedNames().isEmpty());

    // The selected rows of the view.
    QSortFilterProxyModel* proxy = contacts->proxyModel();
    // The indexes belong to the proxy, whose filter is still "ann", so row 1 is the second visible
    // contact and not the second in the source.
    QItemSelection selection(proxy->index(1, 0), proxy->index(1, 1));
    contacts->onSelectionChanged(selection, QItemSelection());
    m_model->onCheckSelectedContact();
    // The expected name is read through the proxy, so the test does not rely on how the visible
    // rows are sorted.
    QCOMPARE(checkedNames(), QStringList{proxy->index(1, 1).data().toString()});
    m_model->onUncheckSelectedContact();
    QVERIFY(checkedNames().isEmpty());
    // Lifts the filter and withdraws the selection, so neither stays behind in the shared model.
    m_model->onUpdateContactFilter(QString());
    contacts->onSelectionChanged(QItemSelection(), selection);
    source->removeRows(0, source->rowCount());
}

void tst_DeviceSelection::contactOrdersReportChanges_data()
{
    QTest::addColumn<bool>("sort");
    QTest::addRow("display order") << false;
    QTest::addRow("sort order") << true;
}

void tst_DeviceSelection::contactOrdersReportChanges()
{
    QFETCH(bool, sort);
    QSignalSpy changed(m_model, &DeviceModel::deviceItemChanged);
    // The lambdas pick the sort or the display pair, so both settings run through the same steps.
    auto first = [&] { sort ? m_model->onSortOrderFirst() : m_model->onDisplayOrderFirst(); };
    auto last = [&] { sort ? m_model->onSortOrderLast() : m_model->onDisplayOrderLast(); };
    auto value = [&] { return sort ? ContactModel::sortOrder() : ContactModel::displayOrder(); };
    // Both start with the last name.
    QCOMPARE(value(), 2);
    // The value is already 2, so no change may be announced. Then 2 to 1 counts once, a repeated 1
    // adds nothing, and 1 back to 2 makes two.
    last();
    QCOMPARE(changed.count(), 0);
    first();
    QCOMPARE(value(), 1);
    QCOMPARE(changed.count(), 1);
    first();
    QCOMPARE(changed.count(), 1);
    // Leaves the setting at the value it started with.
    last();
    QCOMPARE(value(), 2);
    QCOMPARE(changed.count(), 2);
}

void tst_DeviceSelection::deviceCommandsSayWhatTheyDid_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("done");
    QTest::addRow("check all") << int(DeviceModel::CommandCheckAll) << true;
    QTest::addRow("uncheck all") << int(DeviceModel::CommandUnCheckAll) << true;
    // The deletes and imports run; on a device that takes no changes they say so
    // (canNotInput) and change nothing.
    QTest::addRow("delete selected") << int(DeviceModel::CommandDeleteSelected) << true;
    QTest::addRow("delete checked") << int(DeviceModel::CommandDeleteChecked) << true;
    QTest::addRow("add file") << int(DeviceModel::CommandAddFile) << true;
    QTest::addRow("add folder") << int(DeviceModel::CommandAddFolder) << true;
    // Play reports that it did nothing, and unlike the deletes and imports it sends no
    // canNotInput.
    QTest::addRow("play") << int(DeviceModel::CommandPlay) << false;
}

void tst_DeviceSelection::deviceCommandsSayWhatTheyDid()
{
    QFETCH(int, code);
    QFETCH(bool, done);
    showList(28, 4, false, false, 3, true, 0, 0, 0, 0);
    // Taken before the command, so commands that must not touch the checks are compared with the
    // state the list really had.
    const int checkedBefore = m_model->checkedTrackCount();
    QSignalSpy refused(m_model, &DeviceModel::canNotInput);
    QCOMPARE(m_model->runDeviceCommand(code), done);
    // For these four the return value is true although nothing changes; the signal is what tells a
    // refusal from success.
    const bool refusing = code == DeviceModel::CommandDeleteSelected || code == DeviceModel::CommandDeleteChecked
                          || code == DeviceModel::CommandAddFile || code == DeviceModel::CommandAddFolder;
    QCOMPARE(refused.count(), refusing ? 1 : 0);
    // Three tracks before and after, also for the delete commands.
    QCOMPARE(m_model->mediaTrackModel()->rowCount(), 3);
    if (code == DeviceModel::CommandUnCheckAll)
        QCOMPARE(m_model->checkedTrackCount(), 0);
    else if (code == DeviceModel::CommandCheckAll)
        QCOMPARE(m_model->checkedTrackCount(), 3);
    else
        QCOMPARE(m_model->checkedTrackCount(), checkedBefore);
}

int main(int argc, char** argv)
{
    // Comes before the application and the test object exist, so nothing in them runs with the
    // folders not yet set up.
    DeviceTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    tst_DeviceSelection test;
    // qExec returns 0 only when nothing failed, so the exit code tells the outcome.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DeviceSelection.moc"
