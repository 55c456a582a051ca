/*
 * Runs a media track model against a small playlist held in memory, from loading through
 * filtering, searching, checking, renaming and sorting. QtTest calls init before each test
 * function and each data row and cleanup after it, so no case sees the state another one left. A
 * test loads the playlist itself, acts through the model's slots or its item models, and then
 * compares shown cells, signal counts and track state. Model testers attached in init watch the
 * row and genre and artist list models during each case.
 */
#include "HeldTrackList.h"
#include "device/models/AbstractTrackItem.h"
#include "device/models/MediaTrackFilterItem.h"
#include "device/models/MediaTrackFilterItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/MediaTrack.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// A track with fixed tags; renaming succeeds unless the device is said to refuse.
class FakeTrack : public MediaTrack
{
public:
    // Writes the inherited fields directly, so the tags hold exactly the given texts, blanks
    // included, and refuseRename plays no part.
    FakeTrack(AbstractPlaylist* owner, qint64 id, const QString& title, const QString& artist, const QString& album,
              const QString& genre, qint64 size, qint64 duration)
        : MediaTrack(owner, owner)
    {
        m_id = id;
        m_name = title;
        m_artist = artist;
        m_album = album;
        m_genre = genre;
        m_fileSize = size;
        m_duration = duration;
        m_mediaKind = MediaKindMusic;
    }
    bool refuseRename = false;
    // A refusal returns false before the base class is reached, so this call leaves the name as it
    // was.
    bool setName(const QString& name) override { return refuseRename ? false : MediaTrack::setName(name); }
    int sourceKind() const override { return 1; }
    QString exportFileName() override { return m_name; }
    QString filePath() override { return QString(); }
    tasklist_st* createExportTask(tasklist_st**, const QString&, bool) override { return nullptr; }
    void reloadInfo() override {}
    bool isDeviceMediaItem() const override { return true; }
    QImage artwork(int*, int*) const override { return QImage(); }
};

} // namespace

// The two helpers below the slots are not run as tests, because QtTest calls only private slots.
// init makes the members anew each time, since one object of this class serves all the cases.
class tst_MediaTrackModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadBuildsRows();
    void genreListKeepsCaseAndNull();
    void genreChoiceIsExactAndCaseSensitive();
    void search_data();
    void search();
    void sameListTwiceReloads();
    void bulkCheckIsOneChange();
    void manualCheckAndRefusedRename();
    void sumsAndCheckedRows();
    void keptKeysAreTheCellsKeys();
    void editedTitleSortsByItsNewText();

private:
    QStringList shownTitles() const;
    void chooseGenre(const QString& value);

    ListlessTestDevice* m_device = nullptr;
    HeldTrackList* m_playlist = nullptr;
    MediaTrackModel* m_model = nullptr;
    // Created without a parent, so cleanup has to delete them.
    QList<QAbstractItemModelTester*> m_testers;
};

void tst_MediaTrackModel::init()
{
    m_model = new MediaTrackModel;
    m_model->setHeaderLabels();
    m_device = new ListlessTestDevice;
    m_playlist = new HeldTrackList(m_device, m_model, 4, 7);
    // The tags are chosen to tell near matches apart: Rock and rock differ only in case, Punk Rock
    // contains Rock, and the last genre is only blanks. "bea" occurs in two artists. The sizes add
    // up to 10 + 2 + 5 + 1 = 18 MiB, which the sums test relies on.
    const struct
    {
        const char* title;
        const char* artist;
        const char* genre;
        qint64 size;
    } rows[] = {{"One", "Beatles", "Rock", 10 << 20},
                {"Two", "The Beat", "rock", 2 << 20},
                {"Three", "Abba", "Punk Rock", 5 << 20},
                {"Four", "Nobody", "  ", 1 << 20}};
    qint64 id = 1;
    // The ids run from 1 to 4. Each track lasts 1000, which makes 4000 for the whole list.
    for (const auto& row : rows)
        m_playlist->add(new FakeTrack(m_playlist, id++, QString::fromLatin1(row.title), QString::fromLatin1(row.artist),
                                      QStringLiteral("Album"), QString::fromLatin1(row.genre), row.size, 1000));
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // testers are attached before a test loads anything, so they check the load as well.
    for (QAbstractItemModel* model : {m_model->model(), static_cast<QAbstractItemModel*>(m_model->genreListModel()),
                                      static_cast<QAbstractItemModel*>(m_model->artistListModel())})
        m_testers.append(new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
}

void tst_MediaTrackModel::cleanup()
{
    // The testers go first, while their models still exist, and therefore do not check the
    // teardown. The model then goes before the device that owns the tracks it has loaded.
    qDeleteAll(m_testers);
    // Without this the next cleanup would delete the same pointers again.
    m_testers.clear();
    delete m_model;
    delete m_device; // deletes the playlist and its tracks
}

// Reads the titles that pass the current filters, then sorts them so that a comparison does not
// depend on row order. Expected lists must be written in sorted order, where a leading blank comes
// before letters.
QStringList tst_MediaTrackModel::shownTitles() const
{
    QStringList titles;
    for (int row = 0; row < m_model->rowCount(); ++row)
        titles.append(m_model->model()->index(row, 2).data().toString());
    titles.sort();
    return titles;
}

// Finds the genre by its exact value and hands its index to the slot that handles a selection. A
// null string finds the blank genre, because null and empty strings compare equal in Qt. If
// nothing matches, QFAIL records the failure but returns from this helper only, so the calling
// test runs on.
void tst_MediaTrackModel::chooseGenre(const QString& value)
{
    MediaTrackFilterItemModel* genres = m_model->genreListModel();
    for (int row = 0; row < genres->rowCount(); ++row) {
        auto* item = dynamic_cast<MediaTrackFilterItem*>(genres->item(row));
        if (!item->isAll() && item->value() == value) {
            m_model->onGenreItemSelected(genres->index(row, 0), QModelIndex());
            return;
        }
    }
    QFAIL("no such genre");
}

void tst_MediaTrackModel::loadBuildsRows()
{
    // The spies must exist before the load to catch its signals; a load announces itself once
    // before and once after the change.
    QSignalSpy pre(m_model, &AbstractTrackModel::modelSourcePreChanged);
    QSignalSpy done(m_model, &AbstractTrackModel::modelSourceChanged);
    QSignalSpy genres(m_model, &MediaTrackModel::genreFilterModelUpdated);
    m_model->load(m_playlist);
    QCOMPARE(pre.count(), 1);
    QCOMPARE(done.count(), 1);
    QCOMPARE(genres.count(), 1);
    QCOMPARE(m_model->rowCount(), 4);
    QCOMPARE(m_model->model()->columnCount(), 9);
    QCOMPARE(m_model->itemModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Title"));
    const QModelIndex first = m_model->model()->index(0, 0);
    // 2 is Qt::Checked: a freshly loaded row starts out checked.
    QCOMPARE(first.data(Qt::CheckStateRole).toInt(), 2);
    QVERIFY(m_model->trackAt(first));
    QCOMPARE(m_model->itemFromIndex(first)->track(), m_model->trackAt(first));
}

void tst_MediaTrackModel::genreListKeepsCaseAndNull()
{
    m_model->load(m_playlist);
    MediaTrackFilterItemModel* genres = m_model->genreListModel();
    QStringList values;
    for (int row = 0; row < genres->rowCount(); ++row)
        values.append(genres->item(row)->text());
    // "All" first, the values in locale order, the empty value last.
    QCOMPARE(values.size(), 5);
    // The label counts the distinct values, Rock, rock, Punk Rock and the blank one, but not its
    // own entry. That is why 4 genres give 5 rows.
    QCOMPARE(values.first(), QStringLiteral("All (4 Genres)"));
    QCOMPARE(values.last(), QStringLiteral("(Null)"));
    QVERIFY(values.contains(QStringLiteral("Rock")));
    QVERIFY(values.contains(QStringLiteral("rock")));
    QVERIFY(values.contains(QStringLiteral("Punk Rock")));
}

void tst_MediaTrackModel::genreChoiceIsExactAndCaseSensitive()
{
    m_model->load(m_playlist);
    // Attached after the load, so only updates caused by the choice are counted.
    QSignalSpy artists(m_model, &MediaTrackModel::artistFilterModelUpdated);
    // Rock alone: neither rock nor Punk Rock.
    chooseGenre(QStringLiteral("Rock"));
    QCOMPARE(shownTitles(), QStringList{QStringLiteral("One")});
    QCOMPARE(artists.count(), 1);
    QCOMPARE(m_model->artistListModel()->count(), 1);

    // A new choice replaces the last one and does not narrow it: Four is no Rock track and still
    // appears.
    chooseGenre(QString()); // "(Null)": genres that are empty or only blanks
    QCOMPARE(shownTitles(), QStringList{QStringLiteral("Four")});
}

void tst_MediaTrackModel::search_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::addRow("artist, any case") << 3 << QStringLiteral("BEA")
                                      << QStringList{QStringLiteral("One"), QStringLiteral("Two")};
    QTest::addRow("any field") << 0 << QStringLiteral("punk") << QStringList{QStringLiteral("Three")};
    // Beatles is an artist and occurs in no title, so a hit here would mean the search looked
    // beyond its field.
    QTest::addRow("title only") << 1 << QStringLiteral("Beatles") << QStringList();
    QTest::addRow("empty text passes all") << 1 << QString()
                                           << QStringList{QStringLiteral("Four"), QStringLiteral("One"),
                                                          QStringLiteral("Three"), QStringLiteral("Two")};
}

void tst_MediaTrackModel::search()
{
    QFETCH(int, attribute);
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    m_model->load(m_playlist);
    m_model->onSearchValueChanged(static_cast<FilterAttribute>(attribute), text);
    QCOMPARE(shownTitles(), titles);
    // The search stays in force for the next load.
    m_model->load(m_playlist);
    QCOMPARE(shownTitles(), titles);
}

void tst_MediaTrackModel::sameListTwiceReloads()
{
    QSignalSpy reload(m_model, &MediaTrackModel::reLoadData);
    m_model->load(m_playlist);
    // Only loading the list that is already loaded counts as a reload; the first load does not.
    QCOMPARE(reload.count(), 0);
    m_model->load(m_playlist);
    QCOMPARE(reload.count(), 1);
}

void tst_MediaTrackModel::bulkCheckIsOneChange()
{
    m_model->load(m_playlist);
    QSignalSpy changed(m_model, &AbstractTrackModel::modelChanged);
    QSignalSpy track(m_model, &AbstractTrackModel::trackChanged);
    chooseGenre(QStringLiteral("Rock"));
    // Drops whatever the genre choice signalled, leaving only the bulk change to count.
    changed.clear();
    m_model->uncheckAll();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(track.count(), 0);
    // Only the row that passes the filter was touched.
    int unchecked = 0;
    // Counts on the playlist because the model now shows just One; the three hidden tracks must
    // still be checked.
    for (AbstractTrack* t : m_playlist->tracks(false))
        unchecked += t->checkState() == 0 ? 1 : 0;
    QCOMPARE(unchecked, 1);
}

void tst_MediaTrackModel::manualCheckAndRefusedRename()
{
    m_model->load(m_playlist);
    QSignalSpy track(m_model, &AbstractTrackModel::trackChanged);
    const QModelIndex check = m_model->model()->index(0, 0);
    QVERIFY(m_model->model()->setData(check, 0, Qt::CheckStateRole));
    // A single edit reports its track, unlike the bulk change, which sends no trackChanged.
    QCOMPARE(track.count(), 1);
    QCOMPARE(m_model->trackAt(check)->checkState(), 0);

    const QModelIndex title = m_model->model()->index(0, 2);
    // The cast holds because init adds nothing but FakeTrack objects. Row 0 is also the row of the
    // title cell edited below.
    auto* fake = static_cast<FakeTrack*>(m_model->trackAt(check));
    const QString before = title.data().toString();
    fake->refuseRename = true;
    track.clear();
    m_model->model()->setData(title, QStringLiteral("Renamed"), Qt::EditRole);
    QCOMPARE(m_model->model()->index(0, 2).data().toString(), before);
    QCOMPARE(track.count(), 0);
}

void tst_MediaTrackModel::sumsAndCheckedRows()
{
    MediaTrackModel empty;
    QCOMPARE(empty.totalSize(), 0);
    QCOMPARE(empty.checkedDuration(), 0);
    QVERIFY(empty.checkedIndexes().isEmpty());

    m_model->load(m_playlist);
    QCOMPARE(m_model->totalSize(), qint64(18) << 20);
    QCOMPARE(m_model->totalDuration(), 4000);
    m_model->model()->setData(m_model->model()->index(0, 0), 0, Qt::CheckStateRole);
    QCOMPARE(m_model->checkedIndexes().size(), 3);
    QCOMPARE(m_model->checkedDuration(), 3000);
    // All durations are equal, so 3000 holds whichever track is in row 0. The sizes differ, so the
    // test asks only for a smaller sum.
    QVERIFY(m_model->checkedSize() < m_model->totalSize());
}

// The tests defined below this line run too, since they are found through the class's meta-object.
QTEST_MAIN(tst_MediaTrackModel)

void tst_MediaTrackModel::keptKeysAreTheCellsKeys()
{
    // Blanks around the texts: the filter keys are trimmed, the shown texts are not.
    m_playlist->add(new FakeTrack(m_playlist, 9, QStringLiteral(" Five "), QStringLiteral(" Abba  "),
                                  QStringLiteral("Album "), QStringLiteral(" Punk Rock"), 3 << 20, 2000));
    m_model->load(m_playlist);
    const QStandardItemModel* cells = m_model->itemModel();
    const MediaTrackSearchModel* search = m_model->searchStage();
    QCOMPARE(cells->rowCount(), 5);
    for (int row = 0; row < cells->rowCount(); ++row) {
        // For the added track the genre key is "Punk Rock" while the sort text stays " Punk Rock".
        // A genre of only blanks has an empty key.
        for (int column : {int(MediaTrackModel::ArtistColumn), int(MediaTrackModel::AlbumColumn),
                           int(MediaTrackModel::GenreColumn)}) {
            const QModelIndex cell = cells->index(row, column);
            QCOMPARE(search->keyOf(row, column), cell.data(MediaTrackModel::FilterRole).toString());
            QCOMPARE(cell.data(MediaTrackModel::FilterRole).toString(), cell.data().toString().trimmed());
            QCOMPARE(cell.data(MediaTrackModel::SortRole).toString(), cell.data().toString());
        }
    }
    // Equal keys, and only they, are one value of a list: " Abba  " is Abba.
    chooseGenre(QStringLiteral("Punk Rock"));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(shownTitles(), (QStringList{QStringLiteral(" Five "), QStringLiteral("Three")}));
    QCOMPARE(m_model->artistListModel()->count(), 1);
}

void tst_MediaTrackModel::editedTitleSortsByItsNewText()
{
    m_model->load(m_playlist);
    QAbstractItemModel* rows = m_model->model();
    rows->sort(MediaTrackModel::TitleColumn, Qt::AscendingOrder);
    QCOMPARE(rows->index(0, MediaTrackModel::TitleColumn).data().toString(), QStringLiteral("Four"));
    QVERIFY(rows->setData(rows->index(0, MediaTrackModel::TitleColumn), QStringLiteral("Zero"), Qt::EditRole));
    // Sorted by a stale text, the renamed track would stay first as Four; by its new text it moves
    // to the end.
    rows->sort(MediaTrackModel::TitleColumn, Qt::AscendingOrder);
    // Collected in row order here, because shownTitles sorts its result and would hide a wrong
    // order.
    QStringList titles;
    for (int row = 0; row < rows->rowCount(); ++row)
        titles.append(rows->index(row, MediaTrackModel::TitleColumn).data().toString());
    QCOMPARE(titles, (QStringList{QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Two"),
                                  QStringLiteral("Zero")}));
}

#include "tst_MediaTrackModel.moc"
