// The media track model over a simulated device through the device controller: search,
// the genre, artist and album cascade with their "All" entries, bulk checks, sorting by
// every column, and all of it staying right while the device changes underneath.

#include "TrackTestFixture.h"

#include "device/models/AbstractTrackItem.h"
#include "device/nodes/AbstractTrack.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/nodes/MediaTrack.h"
#include "device/utils/SharedUtils.h"

#include <transfer/ITrackMetadata.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCollator>
#include <QSignalSpy>

using namespace TrackTestFixture;

namespace {

// The simulated device goes by this one name throughout: created and plugged in by initTestCase(),
// looked up by init(), unplugged and plugged in again by the tests that need it.
const QString kDevice = QStringLiteral("cascade");

// Titles start with distinct capitals, so that every locale sorts them alike. Fugue and
// Gavotte are the two longest songs and, padded with bare sound frames after the part
// that their header times, the two largest files.
const QList<Song> kSongs = {
        {QStringLiteral("Anthem"), QStringLiteral("Ann"), QStringLiteral("First Light"), QStringLiteral("Rock"), 1},
        {QStringLiteral("Ballad"), QStringLiteral("Joanne"), QStringLiteral("First Light"), QStringLiteral("Rock"), 2},
        {QStringLiteral("Chorus"), QStringLiteral("Ann"), QStringLiteral("Second Wind"), QStringLiteral("Punk Rock"),
         1},
        {QStringLiteral("Drift"), QStringLiteral("The Beatles"), QStringLiteral("Abbey"), QStringLiteral("rock"), 1},
        {QStringLiteral("Echo"), QStringLiteral("The Beatles"), QStringLiteral("Abbey"), QString(), 1},
        {QStringLiteral("Fugue"), QStringLiteral("Bach"), QStringLiteral("Organ Works"), QStringLiteral("Classical"), 3,
         2},
        {QStringLiteral("Gavotte"), QStringLiteral("Bach"), QStringLiteral("Suites"), QStringLiteral("Classical"), 4,
         10},
        {QStringLiteral("Hymn"), QString(), QString(), QStringLiteral("Classical"), 1},
        {QStringLiteral("Interlude"), QStringLiteral("Ann"), QStringLiteral("Second Wind"), QStringLiteral("Rock"), 2},
        {QStringLiteral("Jig"), QStringLiteral("Ann "), QStringLiteral("Second Wind"), QStringLiteral("Rock"), 1},
        {QStringLiteral("Kite"), QStringLiteral("Nobody"), QStringLiteral("Abbey"), QStringLiteral("   "), 1},
};

// Sorts its own copy by the plain QString order, in which capitals come before small letters
// whatever the locale: "Punk Rock", "Rock", "rock". Tests use it where the set of rows matters and
// their order does not, so a literal list compared with the result must be written in this same
// order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The titles in the order of kSongs, which is alphabetical. Several tests compare this list
// directly with a sorted() one, so a new song has to go in at its alphabetical place.
QStringList allTitles()
{
    QStringList titles;
    for (const Song& song : kSongs)
        titles << song.title;
    return titles;
}

} // namespace

// Qt Test runs the slots in the order declared here, with init() before each test function and
// again before each of its data rows. One device and one model serve the whole run, so a test that
// changes tags or tracks has to put them back: later tests count on the songs of kSongs.
class tst_TrackCascade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listsOfTheDevice();
    void cascade_data();
    void cascade();
    void refillsGoDownstreamOnly_data();
    void refillsGoDownstreamOnly();
    void newSearchReturnsEveryListToAll();
    void bulkChecks_data();
    void bulkChecks();
    void sortingByEveryColumn_data();
    void sortingByEveryColumn();
    void selectionFollowsSortingAndFiltering();
    void tagEditRefreshesTheRow_data();
    void tagEditRefreshesTheRow();
    void deletedTracksLeaveTheFilteredList();
    void removedDeviceLeavesNothingBehind();

private:
    void showMusic();
    // Applies a search and a choice in each list (a null text: "All").
    void filter(int attribute, const QString& text, const QString& genre, const QString& artist, const QString& album);
    QList<AbstractTrack*> tracksOfTheList() const;

    // The singleton from DeviceModel::instance(); cleanupTestCase() ends it with
    // destroyInstance(), so it is not deleted through this pointer. m_tracks is obtained from it
    // and is not deleted here either.
    DeviceModel* m_model = nullptr;
    MediaTrackModel* m_tracks = nullptr;
    // The lists and the table are owned here but work on m_tracks, so both are reset before the
    // model is destroyed.
    std::unique_ptr<FilterLists> m_lists;
    std::unique_ptr<QTableView> m_table;
    QList<QAbstractItemModelTester*> m_testers;
    // The device as plugAndWait() last returned it. It is assigned again after each new plugging
    // in, and is null while removedDeviceLeavesNothingBehind() has the device out.
    AppleDevice* m_device = nullptr;
};

// Runs once. The hook, the testers and the views are in place before the device is plugged in, so
// the first load of its tracks already passes through them.
void tst_TrackCascade::initTestCase()
{
    // Plugging, unplugging and adding songs go through this tool, so without it no test could run.
    QVERIFY(QFileInfo::exists(SimFixture::toolPath()));
    QVERIFY(DeviceTestEnvironment::loadProduct(QString()));
    currentPreferences.cacheDirectory.clear();
    enableEveryFeature();
    // Replaces the way device nodes run their task lists. The widget argument is ignored and just
    // the list is passed on, which suits deletedTracksLeaveTheFilteredList(), where deleteTracks()
    // is called with a null widget. cleanupTestCase() restores the defaults.
    DeviceNodeHooks::instance().runTaskList = [](tasklist_st* head, QWidget*) { runTaskListUntilEnded(head); };

    m_model = DeviceModel::instance();
    m_tracks = m_model->mediaTrackModel();
    // The table model and the three list models each get a tester that checks the item model rules
    // on every change they signal, and reports a breach as a failure of the running test. The
    // casts give the braced list one element type, without which the loop would not compile.
    for (QAbstractItemModel* model : {m_tracks->model(), static_cast<QAbstractItemModel*>(m_tracks->genreListModel()),
                                      static_cast<QAbstractItemModel*>(m_tracks->artistListModel()),
                                      static_cast<QAbstractItemModel*>(m_tracks->albumListModel())})
        m_testers << new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    m_lists = std::make_unique<FilterLists>(m_tracks);
    // The table as the track table page wires it: its selection reaches the model.
    m_table.reset(DeviceModelFixture::bindTable(m_tracks));

    // The order counts: the engine runs first, then the device is created with its songs, and only
    // then is it plugged in and waited for.
    QVERIFY(m_model->initDeviceEngine());
    QVERIFY(createDevice(kDevice, QStringLiteral("iphone"), kSongs));
    m_device = plugAndWait(kDevice);
    QVERIFY(m_device);
}

// Takes things down in reverse: the device first, then the testers and views that refer to the
// models, and last the model itself. Destroying the model earlier would leave the views and
// testers attached to models on their way out.
void tst_TrackCascade::cleanupTestCase()
{
    SimFixture::tool({QStringLiteral("unplug"), kDevice});
    // The testers also have this object as parent. Deleting them here removes them from it, so
    // they are not deleted a second time, and the list is cleared so that it keeps no dangling
    // pointers.
    qDeleteAll(m_testers);
    m_testers.clear();
    m_table.reset();
    m_lists.reset();
    DeviceModel::destroyInstance();
    DeviceNodeHooks::restoreDefaults();
}

// Gives each test function and each data row the same start: device present, Music shown, no
// search, "All" in the three lists, nothing selected, no sort.
void tst_TrackCascade::init()
{
    // A test that stopped between unplugging and plugging in leaves the device out; it is brought
    // back here so that the next test does not fail for that reason.
    if (!deviceNamed(kDevice))
        m_device = plugAndWait(kDevice);
    QVERIFY(m_device);
    showMusic();
}

// Selecting Music also undoes a test that ended on another list, as
// selectionFollowsSortingAndFiltering() does with AllTracks. A QVERIFY that fails here or in
// filter() returns from the helper alone; the failure still counts against the running test.
void tst_TrackCascade::showMusic()
{
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Music));
    filter(FilterAny, QString(), QString(), QString(), QString());
    m_table->clearSelection();
    // Column -1 stands for no sort column. sortingByEveryColumn() relies on it: the order it
    // records before sorting has to be the list's own, not one left by the row before.
    m_tracks->model()->sort(-1);
}

// For genre, artist and album a null text and an empty one differ: QString() chooses "All", while
// "" chooses the "(Null)" entry, the songs without a value. Each choice must exist in its list at
// that moment, or the QVERIFY fails.
void tst_TrackCascade::filter(int attribute, const QString& text, const QString& genre, const QString& artist,
                              const QString& album)
{
    // The search has to come first, because a new search puts the three lists back on "All" and
    // would wipe out choices made before it. The choices then go from genre to artist to album,
    // since each one refills the lists after it.
    m_tracks->onSearchValueChanged(static_cast<FilterAttribute>(attribute), text);
    QVERIFY(FilterLists::choose(&m_lists->genres, genre));
    QVERIFY(FilterLists::choose(&m_lists->artists, artist));
    QVERIFY(FilterLists::choose(&m_lists->albums, album));
}

// Reads the tracks from the playlist and not from the table, so tracks hidden by a filter are
// included. Without a current playlist the result is empty.
QList<AbstractTrack*> tst_TrackCascade::tracksOfTheList() const
{
    return m_model->currentPlaylist() ? m_model->currentPlaylist()->tracks(false) : QList<AbstractTrack*>();
}

void tst_TrackCascade::listsOfTheDevice()
{
    QCOMPARE(sorted(shownTitles(m_tracks)), allTitles());
    // "All" first with the number of values, the values in the user's collation order,
    // the empty value ("(Null)", also for a genre of blanks) last; case tells values apart.
    const QStringList genres = FilterLists::texts(&m_lists->genres);
    // The five values are Rock, Punk Rock, rock, Classical and the empty one. Echo has no genre
    // and Kite has three blanks, and the two share the one "(Null)" entry.
    QCOMPARE(genres.first(), QStringLiteral("All (5 Genres)"));
    QCOMPARE(genres.last(), QStringLiteral("(Null)"));
    // Entries 1 to 4 are the named genres between "All" and "(Null)". Their order depends on the
    // locale, so this check fixes which values are there and the loop below fixes their order.
    QCOMPARE(sorted(genres.mid(1, 4)), (QStringList{QStringLiteral("Classical"), QStringLiteral("Punk Rock"),
                                                    QStringLiteral("Rock"), QStringLiteral("rock")}));
    QCollator collator;
    // Compares the neighbouring pairs 1-2, 2-3 and 3-4. Entry 0 ("All") and entry 5 ("(Null)")
    // have fixed places outside the collation and are left out.
    for (int i = 2; i < 5; ++i)
        QVERIFY2(collator.compare(genres.at(i - 1), genres.at(i)) < 0, qPrintable(genres.join(QLatin1Char('|'))));
    // The artists are keyed by their trimmed text: "Ann " is Ann.
    QCOMPARE(FilterLists::texts(&m_lists->artists).first(), QStringLiteral("All (6 Artists)"));
    QCOMPARE(FilterLists::texts(&m_lists->artists).last(), QStringLiteral("(Null)"));
    QCOMPARE(FilterLists::texts(&m_lists->albums).first(), QStringLiteral("All (6 Albums)"));
    // Each list starts on "All".
    for (QTableView* view : {&m_lists->genres, &m_lists->artists, &m_lists->albums})
        QCOMPARE(view->currentIndex().row(), 0);
}

// The attribute is the number of the field searched, as the row names show: 0 any field, 1 title,
// 2 genre, 3 artist, 4 album. The titles of each row are listed alphabetically, because cascade()
// sorts what is shown before comparing.
void tst_TrackCascade::cascade_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("album");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("artistsAll");
    QTest::addColumn<QString>("albumsAll");

    // A null string, which filter() takes as "All". The rows that want the "(Null)" entry pass ""
    // instead.
    const QString all;
    QTest::addRow("everything, All at every level")
            << 0 << QString() << all << all << all << allTitles() << "All (6 Artists)"
            << "All (6 Albums)";
    QTest::addRow("genre Rock, not rock nor Punk Rock")
            << 0 << QString() << "Rock" << all << all << QStringList{"Anthem", "Ballad", "Interlude", "Jig"}
            << "All (2 Artists)"
            << "All (2 Albums)";
    // The artist list still counts 2, Ann and Joanne, because it depends on the search and the
    // genre but not on the artist chosen in it. The album list does depend on the artist: Ann's
    // Rock songs are on First Light and Second Wind, so 2 again.
    QTest::addRow("genre Rock, artist Ann, not Joanne")
            << 0 << QString() << "Rock"
            << "Ann" << all << QStringList{"Anthem", "Interlude", "Jig"} << "All (2 Artists)"
            << "All (2 Albums)";
    QTest::addRow("genre Rock, artist Ann, album Second Wind")
            << 0 << QString() << "Rock"
            << "Ann"
            << "Second Wind" << QStringList{"Interlude", "Jig"} << "All (2 Artists)"
            << "All (2 Albums)";
    QTest::addRow("genre Rock, artist All, album First Light")
            << 0 << QString() << "Rock" << all << "First Light" << QStringList{"Anthem", "Ballad"} << "All (2 Artists)"
            << "All (2 Albums)";
    QTest::addRow("genre Punk Rock") << 0 << QString() << "Punk Rock" << all << all << QStringList{"Chorus"}
                                     << "All (1 Artists)"
                                     << "All (1 Albums)";
    QTest::addRow("genre rock") << 0 << QString() << "rock" << all << all << QStringList{"Drift"} << "All (1 Artists)"
                                << "All (1 Albums)";
    // Echo (empty genre) and Kite (blanks) pass. Their artists are The Beatles and Nobody, which
    // makes 2, and both songs are on Abbey, which makes 1 album.
    QTest::addRow("genre (Null): empty or blanks")
            << 0 << QString() << "" << all << all << QStringList{"Echo", "Kite"} << "All (2 Artists)"
            << "All (1 Albums)";
    // Hymn is the one song without an artist, and it has no album either. The single album counted
    // is therefore the empty value, which counts like any other.
    QTest::addRow("genre All, artist (Null)")
            << 0 << QString() << all << "" << all << QStringList{"Hymn"} << "All (6 Artists)"
            << "All (1 Albums)";
    QTest::addRow("genre All, artist All, album (Null)")
            << 0 << QString() << all << all << "" << QStringList{"Hymn"} << "All (6 Artists)"
            << "All (6 Albums)";
    QTest::addRow("genre Classical, artist Bach, album All")
            << 0 << QString() << "Classical"
            << "Bach" << all << QStringList{"Fugue", "Gavotte"} << "All (2 Artists)"
            << "All (2 Albums)";
    QTest::addRow("search artist BEA in any case")
            << 3 << "BEA" << all << all << all << QStringList{"Drift", "Echo"} << "All (1 Artists)"
            << "All (1 Albums)";
    // The match is in the album Second Wind. Jig's artist is "Ann " with a blank at the end, yet
    // the count is 1 artist, as the artist list goes by the trimmed text.
    QTest::addRow("search any field: second")
            << 0 << "second" << all << all << all << QStringList{"Chorus", "Interlude", "Jig"} << "All (1 Artists)"
            << "All (1 Albums)";
    QTest::addRow("search title only: AN")
            << 1 << "AN" << all << all << all << QStringList{"Anthem"} << "All (1 Artists)"
            << "All (1 Albums)";
    // Search and choice narrow together. Searching the genre for "rock" lets through Rock, rock
    // and Punk Rock, six songs; the choice of Punk Rock then leaves Chorus.
    QTest::addRow("search genre rock, then genre Punk Rock")
            << 2 << "rock"
            << "Punk Rock" << all << all << QStringList{"Chorus"} << "All (1 Artists)"
            << "All (1 Albums)";
    // Abbey holds Drift, Echo and Kite, so the artist list counts The Beatles and Nobody. Choosing
    // The Beatles drops Kite from the table but leaves that count at 2.
    QTest::addRow("search album abbey, then artist The Beatles")
            << 4 << "abbey" << all << "The Beatles" << all << QStringList{"Drift", "Echo"} << "All (2 Artists)"
            << "All (1 Albums)";
    QTest::addRow("search with no match") << 0 << "zzz" << all << all << all << QStringList() << "All (0 Artists)"
                                          << "All (0 Albums)";
}

// Applies one combination and checks the rows, the two "All" counts and the sums, then reads the
// playlist again to see what survives that.
void tst_TrackCascade::cascade()
{
    QFETCH(int, attribute);
    QFETCH(QString, search);
    QFETCH(QString, genre);
    QFETCH(QString, artist);
    QFETCH(QString, album);
    QFETCH(QStringList, titles);
    QFETCH(QString, artistsAll);
    QFETCH(QString, albumsAll);

    filter(attribute, search, genre, artist, album);
    QCOMPARE(sorted(shownTitles(m_tracks)), titles);
    QCOMPARE(m_tracks->rowCount(), titles.size());
    QCOMPARE(FilterLists::texts(&m_lists->artists).first(), artistsAll);
    QCOMPARE(FilterLists::texts(&m_lists->albums).first(), albumsAll);
    // The sums count exactly the rows shown.
    qint64 size = 0;
    for (int row = 0; row < m_tracks->rowCount(); ++row)
        size += m_tracks->trackAt(row)->fileSize();
    QCOMPARE(m_tracks->totalSize(), size);
    // This test unticks nothing, so the checked count has to equal the rows shown, both in the
    // track model and in the device model. For the search without a match the sums are 0.
    QCOMPARE(m_tracks->checkedCount(), titles.size());
    QCOMPARE(m_model->checkedTrackCount(), titles.size());

    // The same list read again keeps the search and shows its rows again.
    m_model->onRefreshPlaylist();
    QCOMPARE(m_tracks->searchStage()->text(), search);
    // The search survives the new reading but the choices in the lists do not, so the table has to
    // show whatever the search stage lets through. In the row that searches for the genre "rock"
    // and chooses Punk Rock, the table goes from 1 row back to 6.
    QCOMPARE(m_tracks->rowCount(), m_tracks->searchStage()->rowCount());
}

// Each number is how often a list's update signal must come for one step. A choice refills the
// lists after its own and never its own: a genre choice gives 0, 1, 1 and an album choice 0, 0, 0.
void tst_TrackCascade::refillsGoDownstreamOnly_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("genreRefills");
    QTest::addColumn<int>("artistRefills");
    QTest::addColumn<int>("albumRefills");
    QTest::addRow("a search keystroke") << 0 << 1 << 1 << 1;
    QTest::addRow("a genre choice") << 1 << 0 << 1 << 1;
    QTest::addRow("an artist choice") << 2 << 0 << 0 << 1;
    QTest::addRow("an album choice") << 3 << 0 << 0 << 0;
}

void tst_TrackCascade::refillsGoDownstreamOnly()
{
    QFETCH(int, step);
    QFETCH(int, genreRefills);
    QFETCH(int, artistRefills);
    QFETCH(int, albumRefills);
    // The spies are created after init() has reset the search and the lists, so the refills from
    // that reset are not counted.
    QSignalSpy genres(m_tracks, &MediaTrackModel::genreFilterModelUpdated);
    QSignalSpy artists(m_tracks, &MediaTrackModel::artistFilterModelUpdated);
    QSignalSpy albums(m_tracks, &MediaTrackModel::albumFilterModelUpdated);
    switch (step) {
    case 0: m_tracks->onSearchValueChanged(FilterAny, QStringLiteral("a")); break;
    case 1: QVERIFY(FilterLists::choose(&m_lists->genres, QStringLiteral("Rock"))); break;
    case 2: QVERIFY(FilterLists::choose(&m_lists->artists, QStringLiteral("Bach"))); break;
    default: QVERIFY(FilterLists::choose(&m_lists->albums, QStringLiteral("Abbey"))); break;
    }
    QCOMPARE(genres.count(), genreRefills);
    QCOMPARE(artists.count(), artistRefills);
    QCOMPARE(albums.count(), albumRefills);
}

void tst_TrackCascade::newSearchReturnsEveryListToAll()
{
    filter(FilterAny, QString(), QStringLiteral("Rock"), QStringLiteral("Ann"), QStringLiteral("Second Wind"));
    // Interlude and Jig, the two Rock songs by Ann on Second Wind.
    QCOMPARE(m_tracks->rowCount(), 2);
    // Fugue is a Classical song by Bach on Organ Works. Had any one of the three earlier choices
    // stayed in force, it would be hidden and the last check would find an empty table.
    m_tracks->onSearchValueChanged(FilterAny, QStringLiteral("UE"));
    for (QTableView* view : {&m_lists->genres, &m_lists->artists, &m_lists->albums})
        QCOMPARE(view->currentIndex().row(), 0);
    // Every track with a "ue", whatever the genre, artist or album chosen before.
    QCOMPARE(shownTitles(m_tracks), QStringList{"Fugue"});
}

// The action numbers are those of the switch in bulkChecks(): 0 uncheck all, 1 check all, 2 check
// selected, 3 uncheck selected, 4 a single tick through setData(). The last two columns tell bulk
// and single changes apart: a bulk action must signal modelChanged once and trackChanged not at
// all, a tick the other way round.
void tst_TrackCascade::bulkChecks_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("checkedAfter");
    QTest::addColumn<int>("modelChanges");
    QTest::addColumn<int>("trackChanges");
    // Before each action every track is checked except Ballad and Hymn.
    const QStringList start = {"Anthem", "Chorus", "Drift", "Echo", "Fugue", "Gavotte", "Interlude", "Jig", "Kite"};
    QTest::addRow("uncheck all") << 0 << QString() << QStringList() << QStringList() << 1 << 0;
    QTest::addRow("check all") << 1 << QString() << QStringList() << allTitles() << 1 << 0;
    // The Rock rows are Anthem, Ballad, Interlude and Jig. Ballad is unchecked already, so the
    // start list loses the other three, and the six titles left are all tracks that the filter
    // hides.
    QTest::addRow("uncheck all touches only the Rock rows")
            << 0 << "Rock" << QStringList() << QStringList{"Chorus", "Drift", "Echo", "Fugue", "Gavotte", "Kite"} << 1
            << 0;
    // Hymn is Classical and gets its check. Ballad is a Rock song hidden by the filter, so it has
    // to stay unchecked.
    QTest::addRow("check all touches only the Classical rows")
            << 1 << "Classical" << QStringList() << QStringList(start) + QStringList{"Hymn"} << 1 << 0;
    // The selection is mixed on purpose: Ballad changes, while Anthem is checked already and must
    // stay so rather than be toggled.
    QTest::addRow("check selected") << 2 << QString() << QStringList{"Ballad", "Anthem"}
                                    << QStringList(start) + QStringList{"Ballad"} << 1 << 0;
    QTest::addRow("uncheck selected") << 3 << QString() << QStringList{"Kite", "Echo", "Hymn"}
                                      << QStringList{"Anthem",  "Chorus",    "Drift", "Fugue",
                                                     "Gavotte", "Interlude", "Jig"}
                                      << 1 << 0;
    QTest::addRow("check selected in a filtered table")
            << 2 << "Classical" << QStringList{"Hymn"} << QStringList(start) + QStringList{"Hymn"} << 1 << 0;
    QTest::addRow("a tick by hand") << 4 << QString() << QStringList{"Ballad"}
                                    << QStringList(start) + QStringList{"Ballad"} << 0 << 1;
}

void tst_TrackCascade::bulkChecks()
{
    QFETCH(int, action);
    QFETCH(QString, genre);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, checkedAfter);
    QFETCH(int, modelChanges);
    QFETCH(int, trackChanges);

    // Works on the rows shown, so it has to run before the filter is applied: init() has left the
    // whole list in view. Ballad and Hymn are then unticked one by one, which gives the start list
    // of the data rows.
    m_model->onCheckAll();
    for (int row = 0; row < m_tracks->rowCount(); ++row) {
        const QString title = m_tracks->model()->index(row, MediaTrackModel::TitleColumn).data().toString();
        if (title == QLatin1String("Ballad") || title == QLatin1String("Hymn"))
            m_tracks->model()->setData(m_tracks->model()->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
    filter(FilterAny, QString(), genre, QString(), QString());
    for (int row = 0; row < m_tracks->rowCount(); ++row) {
        const QString title = m_tracks->model()->index(row, MediaTrackModel::TitleColumn).data().toString();
        // Select adds to the selection without clearing it, and Rows widens the one index to its
        // full row, so titles can be picked one after another in whatever order the table has
        // them.
        if (selected.contains(title))
            m_table->selectionModel()->select(m_tracks->model()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QCOMPARE(m_model->selectedTrackCount(), selected.size());

    // Created after the preparation, whose own checks and ticks would otherwise be counted with
    // the action.
    QSignalSpy modelChanged(m_tracks, &AbstractTrackModel::modelChanged);
    QSignalSpy trackChanged(m_tracks, &AbstractTrackModel::trackChanged);
    switch (action) {
    case 0: m_model->onUncheckAll(); break;
    case 1: m_model->onCheckAll(); break;
    case 2: m_model->onCheckSelected(); break;
    case 3: m_model->onUncheckSelected(); break;
    default: {
        const QModelIndex row = m_tracks->selectedIndexes().first();
        QVERIFY(m_tracks->model()->setData(row.siblingAtColumn(0), Qt::Checked, Qt::CheckStateRole));
        // value(0) on the spy and on its arguments gives a default value when no signal came, so a
        // missing signal fails the comparison with a null track instead of reading past the end.
        QCOMPARE(trackChanged.value(0).value(0).value<AbstractTrack*>(), m_tracks->trackAt(row));
        break;
    }
    }
    QCOMPARE(modelChanged.count(), modelChanges);
    QCOMPARE(trackChanged.count(), trackChanges);
    // The tracks of the whole list, shown or not.
    QStringList checked;
    for (AbstractTrack* track : tracksOfTheList()) {
        // 2 is the value of Qt::Checked.
        if (track->checkState() == 2)
            checked << track->name();
    }
    // Both sides are sorted, since several expected lists are the start list with a title appended
    // at the end.
    QCOMPARE(sorted(checked), sorted(checkedAfter));
    m_table->clearSelection();
}

// The text columns carry their expected values in ascending order, and the test reverses them for
// descending. Columns without a sort key and the number columns carry an empty list, because the
// test derives what it expects for those.
void tst_TrackCascade::sortingByEveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("values");
    using M = MediaTrackModel;
    // These are the texts of the cells, untrimmed: "Ann " keeps its blank and sorts after the
    // three plain "Ann", although the artist list treats them as one artist. The missing artist of
    // Hymn comes first.
    const QStringList artists = {"",     "Ann",    "Ann",    "Ann",         "Ann ",       "Bach",
                                 "Bach", "Joanne", "Nobody", "The Beatles", "The Beatles"};
    const QStringList albums = {"",
                                "Abbey",
                                "Abbey",
                                "Abbey",
                                "First Light",
                                "First Light",
                                "Organ Works",
                                "Second Wind",
                                "Second Wind",
                                "Second Wind",
                                "Suites"};
    // Ends with "rock" after the four "Rock". Where the locale puts the small letter first, the
    // test moves that last entry, so it has to stay at the end here.
    const QStringList genres = {"",     "   ",  "Classical", "Classical", "Classical", "Punk Rock",
                                "Rock", "Rock", "Rock",      "Rock",      "rock"};
    for (int order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const char* way = order == Qt::AscendingOrder ? "ascending" : "descending";
        for (int column : {M::CheckColumn, M::TypeColumn, M::LastColumn})
            QTest::addRow("column %d %s: no sort key, list order", column, way) << column << order << QStringList();
        QTest::addRow("title %s", way) << int(M::TitleColumn) << order << allTitles();
        QTest::addRow("artist %s", way) << int(M::ArtistColumn) << order << artists;
        QTest::addRow("album %s", way) << int(M::AlbumColumn) << order << albums;
        QTest::addRow("genre %s", way) << int(M::GenreColumn) << order << genres;
        QTest::addRow("size %s: numbers, 2 MB before 10 MB", way) << int(M::SizeColumn) << order << QStringList();
        QTest::addRow("duration %s: numbers", way) << int(M::DurationColumn) << order << QStringList();
    }
}

void tst_TrackCascade::sortingByEveryColumn()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, values);
    // Taken before the sort, while the list still has its own order; columns without a sort key
    // must leave it exactly so.
    const QStringList listOrder = shownTitles(m_tracks);
    QAbstractItemModel* table = m_tracks->model();
    table->sort(column, Qt::SortOrder(order));

    QStringList shown;
    QList<qint64> numbers;
    for (int row = 0; row < table->rowCount(); ++row) {
        shown << table->index(row, column).data().toString();
        // Reads the sort value next to the displayed text, because a size such as "10.xxM" cannot
        // be checked as a number from its text.
        numbers << table->index(row, column).data(MediaTrackModel::SortRole).toLongLong();
    }
    // The plain numbers must agree with the column enum used in the data: 0, 1 and 8 have no sort
    // key, 2 to 5 are compared as text, and 6 and 7 (size and duration) as numbers.
    if (column < 2 || column == 8) {
        QCOMPARE(shownTitles(m_tracks), listOrder);
    } else if (column <= 5) {
        // The genre column's collation of "Rock" against "rock" is the locale's.
        if (column == 5) {
            // The first of the four "Rock" is at index 6 and "rock" at index 10. Moving 10 to 6
            // gives Punk Rock, rock, Rock, Rock, Rock, Rock. This must be done before the list is
            // reversed for descending order.
            const int rock = int(values.indexOf(QStringLiteral("Rock")));
            if (QCollator().compare(QStringLiteral("rock"), QStringLiteral("Rock")) < 0)
                values.move(values.size() - 1, rock);
        }
        if (order == Qt::DescendingOrder)
            std::reverse(values.begin(), values.end());
        QCOMPARE(shown, values);
    } else {
        // Numbers, not texts: "10.xxM" comes after "2.xxM".
        QList<qint64> expected = numbers;
        std::sort(expected.begin(), expected.end());
        if (order == Qt::DescendingOrder)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(numbers, expected);
        // Comparing the numbers with their own sorted copy would also pass if they were all equal,
        // so the songs known to be longest and largest are looked for by title as well.
        const QStringList titles = shownTitles(m_tracks);
        const QStringList largest = {QStringLiteral("Fugue"), QStringLiteral("Gavotte")};
        // Ascending, the last two rows are Fugue and then Gavotte. Descending, Gavotte is row 0
        // and Fugue row 1, so taking titles[1] before titles[0] gives the same pair in the same
        // order.
        const QStringList ends =
                order == Qt::AscendingOrder ? titles.mid(titles.size() - 2) : QStringList{titles[1], titles[0]};
        QCOMPARE(ends, largest);
        if (column == 6) {
            // The patterns are anchored at both ends, so the second one cannot be met by a size
            // such as 12.xxM. Together they show that both sizes are really in the column, without
            // which the numeric order would prove little.
            QVERIFY(shown.contains(QRegularExpression(QStringLiteral("^10\\.\\d\\dM$"))));
            QVERIFY(shown.contains(QRegularExpression(QStringLiteral("^2\\.\\d\\dM$"))));
        }
    }
    // Sorting moves rows, it does not change which rows are shown.
    QCOMPARE(sorted(shownTitles(m_tracks)), allTitles());
}

void tst_TrackCascade::selectionFollowsSortingAndFiltering()
{
    // Adds the rows with these titles to the selection and keeps what was selected before.
    const auto selectTitles = [this](const QStringList& titles) {
        for (int row = 0; row < m_tracks->rowCount(); ++row) {
            if (titles.contains(m_tracks->model()->index(row, MediaTrackModel::TitleColumn).data().toString()))
                m_table->selectionModel()->select(m_tracks->model()->index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    // Goes from the selected indexes to their tracks and sorts the names, so the result does not
    // depend on where a sort has moved the rows.
    const auto selectedTitles = [this] {
        QStringList titles;
        for (AbstractTrack* track : m_tracks->tracksOf(m_tracks->selectedIndexes()))
            titles << track->name();
        return sorted(titles);
    };
    selectTitles({QStringLiteral("Anthem"), QStringLiteral("Kite")});
    // Three cells of one row are one selected row.
    QCOMPARE(m_tracks->selectedIndexes().size(), 2);
    // Descending by title puts Kite above Anthem, the reverse of the song order. The selection has
    // to follow the tracks and not stay at the old row numbers.
    m_tracks->model()->sort(MediaTrackModel::TitleColumn, Qt::DescendingOrder);
    QCOMPARE(selectedTitles(), (QStringList{QStringLiteral("Anthem"), QStringLiteral("Kite")}));
    QVERIFY(m_model->canUncheckSelected());

    // Filtered out, Kite is no longer selected; the rows left keep their selection.
    QVERIFY(FilterLists::choose(&m_lists->genres, QStringLiteral("Rock")));
    // Anthem is a Rock song, while Kite's genre is just blanks, so the Rock filter removes Kite's
    // row and its selection with it.
    QCOMPARE(selectedTitles(), QStringList{QStringLiteral("Anthem")});
    QCOMPARE(m_model->selectedTrackCount(), 1);
    // A load of another list leaves nothing selected.
    QVERIFY(selectList(m_device, AbstractDeviceItemData::AllTracks));
    QCOMPARE(m_model->selectedTrackCount(), 0);
}

void tst_TrackCascade::tagEditRefreshesTheRow_data()
{
    QTest::addColumn<bool>("genreChanged");
    QTest::addRow("a new title: the lists stay") << false;
    QTest::addRow("a new genre: the lists are refilled and back on All") << true;
}

// Edits Anthem's tags directly, refreshes its row and checks how far the change spreads. A new
// title must leave the lists and their choices alone; a new genre changes what the genre list has
// to offer, so the lists are refilled and go back to "All".
void tst_TrackCascade::tagEditRefreshesTheRow()
{
    QFETCH(bool, genreChanged);
    // Leaves Anthem, Interlude and Jig. With choices in force, the test can tell whether the
    // refresh kept them (three rows) or dropped them (the full list).
    filter(FilterAny, QString(), QStringLiteral("Rock"), QStringLiteral("Ann"), QString());
    const int row = int(shownTitles(m_tracks).indexOf(QStringLiteral("Anthem")));
    QVERIFY(row >= 0);
    ITrackMetadata* tags = m_tracks->trackAt(row)->metadata();
    QVERIFY(tags);
    // What the tag editor's save writes.
    if (genreChanged)
        tags->setGenre("Classical");
    else
        tags->setTitle("Anthem Reprise");
    tags->commit();
    tags->finishCommit();

    // The spy starts after the commit, so the count covers what refreshRow() causes.
    QSignalSpy genres(m_tracks, &MediaTrackModel::genreFilterModelUpdated);
    m_tracks->refreshRow(m_tracks->model()->index(row, 0));
    if (genreChanged) {
        QCOMPARE(genres.count(), 1);
        for (QTableView* view : {&m_lists->genres, &m_lists->artists, &m_lists->albums})
            QCOMPARE(view->currentIndex().row(), 0);
        QCOMPARE(m_tracks->rowCount(), kSongs.size());
        // Anthem must now turn up under its new genre, next to the three songs that were Classical
        // from the start.
        QVERIFY(FilterLists::choose(&m_lists->genres, QStringLiteral("Classical")));
        QCOMPARE(sorted(shownTitles(m_tracks)), (QStringList{"Anthem", "Fugue", "Gavotte", "Hymn"}));
        // Both branches set the old value again, and the commit after them writes it. Later tests
        // rely on it: deletedTracksLeaveTheFilteredList() expects exactly three Classical songs.
        tags->setGenre("Rock");
    } else {
        QCOMPARE(genres.count(), 0);
        QCOMPARE(sorted(shownTitles(m_tracks)), (QStringList{"Anthem Reprise", "Interlude", "Jig"}));
        // The search finds the new title.
        m_tracks->onSearchValueChanged(FilterTitle, QStringLiteral("reprise"));
        QCOMPARE(shownTitles(m_tracks), QStringList{"Anthem Reprise"});
        tags->setTitle("Anthem");
    }
    tags->commit();
    tags->finishCommit();
}

// Deletes Hymn while a search is in force and its row is selected, then checks that neither the
// table, the counts nor the lists still know it.
void tst_TrackCascade::deletedTracksLeaveTheFilteredList()
{
    filter(FilterGenre, QStringLiteral("classical"), QString(), QString(), QString());
    // Fugue, Gavotte and Hymn; the search for "classical" finds them in spite of the capital.
    QCOMPARE(m_tracks->rowCount(), 3);
    int row = 0;
    // Hymn's row is looked up by title, as the test does not rely on the order of the table.
    while (m_tracks->model()->index(row, MediaTrackModel::TitleColumn).data().toString() != QLatin1String("Hymn"))
        ++row;
    m_table->selectRow(row);
    AbstractTrack* hymn = m_tracks->trackAt(row);
    QVERIFY(hymn);

    // The device deletes the track; the list is read again, with the search kept.
    QVERIFY(m_model->currentPlaylist()->deleteTracks({hymn}, nullptr));
    m_model->onRefreshPlaylist();
    QCOMPARE(sorted(shownTitles(m_tracks)), (QStringList{QStringLiteral("Fugue"), QStringLiteral("Gavotte")}));
    QCOMPARE(m_model->selectedTrackCount(), 0);
    QCOMPARE(m_tracks->checkedCount(), 2);
    // Each row shown must name a track that the playlist holds now, so a pointer kept from before
    // the new reading would be noticed.
    for (int r = 0; r < m_tracks->rowCount(); ++r)
        QVERIFY(tracksOfTheList().contains(m_tracks->trackAt(r)));
    // The lists know only what the device still holds: no artist is empty any more.
    m_tracks->onSearchValueChanged(FilterAny, QString());
    // With the search gone, the ten remaining songs are shown. Hymn was the one without an artist,
    // which is why "(Null)" must have left the artist list.
    QCOMPARE(m_tracks->rowCount(), kSongs.size() - 1);
    QVERIFY(!FilterLists::texts(&m_lists->artists).contains(QStringLiteral("(Null)")));

    // Put back for the other tests.
    QVERIFY(unplugAndWait(kDevice));
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("hymn.mp3"));
    // Index 7 is Hymn, so inserting a song before it in kSongs means changing this number.
    QVERIFY(makeSong(path, kSongs.at(7)));
    QCOMPARE(
            SimFixture::tool({QStringLiteral("add"), kDevice, path, QStringLiteral("--kind"), QStringLiteral("music")}),
            0);
    // Replaces the pointer from before the unplugging, which init() of the next test would
    // otherwise go on using.
    m_device = plugAndWait(kDevice);
    QVERIFY(m_device);
}

// Pulls the device out at an awkward moment, with a search, a genre choice and a selection all in
// force.
void tst_TrackCascade::removedDeviceLeavesNothingBehind()
{
    filter(FilterArtist, QStringLiteral("a"), QStringLiteral("Rock"), QString(), QString());
    m_table->selectAll();
    QVERIFY(m_model->selectedTrackCount() > 0);
    QVERIFY(unplugAndWait(kDevice));
    m_device = nullptr;

    // No row names a track of the device that left, and nothing counts one.
    QCOMPARE(m_tracks->rowCount(), 0);
    // itemModel() is asked as well as the table's own count, so rows that a filter merely hides
    // would not pass for rows that are gone.
    QCOMPARE(m_tracks->itemModel()->rowCount(), 0);
    QCOMPARE(m_model->selectedTrackCount(), 0);
    QCOMPARE(m_model->checkedTrackCount(), 0);
    QCOMPARE(m_tracks->totalSize(), 0);
    QVERIFY(!m_tracks->currentPlaylist());
    // With no rows left, row 0 is out of range and has to give a null track.
    QVERIFY(!m_tracks->trackAt(0));

    // Plugged in again, the device shows its list with the search still in force.
    m_device = plugAndWait(kDevice);
    QVERIFY(m_device);
    QVERIFY(selectList(m_device, AbstractDeviceItemData::Music));
    // The artist search for "a" still holds: it leaves out Kite (Nobody) and Hymn (no artist). The
    // genre choice does not hold, since Chorus, Drift, Echo, Fugue and Gavotte are back although
    // none of them is Rock.
    QCOMPARE(sorted(shownTitles(m_tracks)),
             (QStringList{"Anthem", "Ballad", "Chorus", "Drift", "Echo", "Fugue", "Gavotte", "Interlude", "Jig"}));
}

// Written out instead of using QTEST_MAIN so that isolate() runs before the application object
// exists. QApplication is needed because the tests use table views. The result of qExec() becomes
// the exit code, which is 0 when no test failed.
int main(int argc, char** argv)
{
    isolate();
    QApplication app(argc, argv);
    tst_TrackCascade test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TrackCascade.moc"
