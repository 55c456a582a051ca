// corvane-bench-tracks [--tracks N] [--runs R]
//
// Loads a list of N tracks (default 50,000) with every column filled (varied titles,
// artists, albums, genres, sizes and lengths) into the media track model, shown in a
// table with the three filter lists beside it, each list selecting its "All" row after
// every refill as the content area does. Then times each keystroke of typing a search
// word and deleting it again, repaint of the table included, in list order and sorted
// by title, and a genre choice with its artist and album refills. Beside each figure,
// the baseline: a plain table model of the same texts under a QSortFilterProxyModel,
// shown in a table of the same size and repainted the same way. The goals are a median
// under 50 ms and a worst keystroke under 100 ms.

#include "device/models/MediaTrackFilterItemModel.h"
#include "device/models/MediaTrackModel.h"
#include "device/nodes/AbstractDevice.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/MediaTrack.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QWindow>

#include <array>

#include <algorithm>
#include <vector>

namespace {

QTextStream out(stdout);

// A track with no device behind it: the constructor writes the inherited fields itself, so the
// model finds every column's value in memory and no figure includes reading from a database.
class BenchTrack : public MediaTrack
{
public:
    BenchTrack(AbstractPlaylist* owner, qint64 id, const QString& title, const QString& artist, const QString& album,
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
    // The constructor has set all fields by the time anyone asks, so nothing is left to read
    // later.
    bool factsRead() const override { return true; }
    int sourceKind() const override { return DeviceMediaItem; }
    QString exportFileName() override { return m_name; }
    QString filePath() override { return QString(); }
    // The bench never exports, so no task is made and the list head passed in stays as it was.
    tasklist_st* createExportTask(tasklist_st**, const QString&, bool) override { return nullptr; }
    void reloadInfo() override {}
    bool isDeviceMediaItem() const override { return true; }
};

// Stands in as the owner that AbstractPlaylist's constructor takes. It reports no playlists: main
// makes the one list itself and hands it straight to the model.
class BenchDevice : public AbstractDevice
{
public:
    int itemType() const override { return ConnectedDevice; }
    QList<AbstractPlaylist*> playlists() const override { return {}; }
};

// Holds the tracks that fill() adds. They must all be added before the model loads the list, since
// loadTracks() brings in nothing.
class BenchList : public AbstractPlaylist
{
public:
    BenchList(AbstractDevice* device, AbstractTrackModel* model)
        : AbstractPlaylist(device, model)
    {
    }
    int itemType() const override { return AllTracks; }
    qint64 id() const override { return 1; }
    bool commitTrackLists(const QList<AbstractTrack*>&, const QList<AbstractPlaylist*>&) override { return false; }
    // The tracks are made once; a reload keeps them.
    QList<AbstractTrack*>& tracks(bool) override { return m_tracks; }
    void loadTracks() override {}
    void add(AbstractTrack* track) { m_tracks.append(track); }
};

// "Storm" has to stay among these words: main types "storm", and without a match the last
// keystrokes would time an almost empty table.
const char* const kWords[] = {"Love",  "Night", "Summer", "Blue",   "Fire",  "Heart",  "Rain", "Dance", "Song",
                              "River", "Light", "Dream",  "Moon",   "Storm", "Road",   "Gold", "Ocean", "Sky",
                              "Time",  "Stone", "Wild",   "Winter", "Echo",  "Shadow", "Sun",  "Home",  "City"};
const char* const kGenres[] = {"Rock",  "Pop",     "Jazz",    "Classical",  "Electronic", "Hip Hop/Rap",
                               "Blues", "Country", "Folk",    "Soundtrack", "Metal",      "Reggae",
                               "Soul",  "Punk",    "Ambient", "World",      "Latin",      "Alternative",
                               "Dance", "House",   "Techno",  "Trance",     "Gospel",     "R&B",
                               "Indie", "Opera",   "Ska",     "Funk",       "Disco",      "Spoken Word"};

// Draws with replacement, so a word can come twice in one text. The generator is passed by
// reference so that each call moves it on; a copy would give the same words every time.
QString words(QRandomGenerator& random, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::fromLatin1(kWords[random.bounded(int(std::size(kWords)))]);
    return parts.join(QLatin1Char(' '));
}

void fill(BenchList* list, int tracks)
{
    // The fixed seed repeats the same draws, so two runs of one build with the same track count
    // measure the same list.
    QRandomGenerator random(19);
    QStringList artists;
    // One artist for each 100 tracks: 50,000 tracks give 500 artists, and fewer than 100 tracks
    // still give one, which the draw below needs. The number at the end keeps two artists apart
    // when their words are the same.
    for (int i = 0; i < std::max(1, tracks / 100); ++i)
        artists << QStringLiteral("%1 %2").arg(words(random, 2)).arg(i);
    for (int i = 0; i < tracks; ++i) {
        const int artist = random.bounded(int(artists.size()));
        // Each artist has its own block of four album numbers, so no album is shared: artist 7
        // gets Album 28 to Album 31.
        const QString album = QStringLiteral("Album %1").arg(artist * 4 + random.bounded(4));
        // An artist has a single genre, so choosing a genre really shortens the artist and album
        // lists. The step of 7 shares no factor with the 30 genres, so any 30 artists in a row
        // cover them all: artist 0 is Rock, artist 1 Country (7), artist 2 Ambient (14), artist 5
        // Hip Hop/Rap (35 % 30 = 5).
        const QString genre = QString::fromLatin1(kGenres[(artist * 7) % int(std::size(kGenres))]);
        // Ids start at 1 and titles have one to three words. The upper bounds are exclusive, so
        // the largest size is 11,999,999.
        list->add(new BenchTrack(list, i + 1, words(random, 1 + random.bounded(3)), artists[artist], album, genre,
                                 qint64(random.bounded(2000000, 12000000)), qint64(random.bounded(60000, 480000))));
    }
}

// The baseline's rows: the same texts in a plain table model, one string a cell.
class PlainRows : public QAbstractTableModel
{
public:
    // Takes a snapshot: the rows are copied as they stand at this call, and later changes in the
    // source do not reach it. It must therefore be built after the load and before the first
    // search, or the baseline would hold other rows than the measured model.
    explicit PlainRows(const QAbstractItemModel* from)
    {
        m_rows.resize(size_t(from->rowCount()));
        for (int row = 0; row < from->rowCount(); ++row)
            for (int column = 0; column < kColumns; ++column)
                m_rows[size_t(row)][size_t(column)] = from->index(row, column).data().toString();
        // The check and type columns show a word here, so that every cell has a text.
        for (auto& cells : m_rows) {
            cells[MediaTrackModel::CheckColumn] = QStringLiteral("x");
            cells[MediaTrackModel::TypeColumn] = QStringLiteral("Music");
            cells[MediaTrackModel::LastColumn] = QStringLiteral("-");
        }
    }
    // A valid parent is a cell, and cells have no children; answering 0 there keeps the table flat
    // for the proxy and the view.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    // Answers the display role only, so the view gets an empty value for fonts, colours, icons and
    // the rest. The row and column are not checked against the size, so an index must come from
    // this model.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_rows[size_t(index.row())][size_t(index.column())];
    }

private:
    // Known at compile time, so that a row can be a fixed array and all rows lie in one block of
    // memory.
    static constexpr int kColumns = MediaTrackModel::ColumnCount;
    std::vector<std::array<QString, kColumns>> m_rows;
};

// Shows the window and handles events until the platform has exposed it. A repaint of a widget
// that is not visible paints nothing, so without this the timings would leave out the painting.
// The limit of 1000 rounds ends the wait where a window is never exposed.
void showAndWait(QWidget* widget)
{
    widget->show();
    for (int i = 0; i < 1000 && !(widget->windowHandle() && widget->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // One more round for events still queued, such as the first paint, which would otherwise fall
    // into a later step.
    QCoreApplication::processEvents();
}

// Selects the "All" row of a filter list after each refill, as the content area does.
void driveList(QTableView* view, MediaTrackFilterItemModel* list)
{
    // Setting a model gives the view a new selection model, so main may connect to
    // selectionModel() only after this call.
    view->setModel(list);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
}

double ms(qint64 ns) { return double(ns) / 1e6; }

// Takes its values by copy, so the sort leaves the caller's order alone. An even count gives the
// upper of the two middle values: 1, 2, 3, 4 gives index 2, which is 3. No values give 0.
qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int tracks = 50000;
    int runs = 3;
    const QStringList args = app.arguments();
    // Looks at pairs, so an option given last, without its value, is ignored. A value that is no
    // number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--tracks"))
            tracks = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }

    // Declared before the views, and so destroyed after them: no view outlives the model it shows.
    MediaTrackModel model;
    BenchDevice device;
    auto* list = new BenchList(&device, &model);
    fill(list, tracks);

    QTableView table;
    table.setModel(model.model());
    // Turning sorting on sorts at once by the header's current section; the sort indicator of -1
    // on the next line means no column and returns the table to list order.
    table.setSortingEnabled(true);
    table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table.resize(900, 600);
    QTableView genres, artists, albums;
    driveList(&genres, model.genreListModel());
    driveList(&artists, model.artistListModel());
    driveList(&albums, model.albumListModel());
    // These connections form a loop with the ones below: a new current row goes to the model's
    // slot, and the model's refill signal comes back to select row 0 of the refilled list. They
    // are made before the load so that its refills take the same way.
    QObject::connect(genres.selectionModel(), &QItemSelectionModel::currentRowChanged, &model,
                     &MediaTrackModel::onGenreItemSelected);
    QObject::connect(artists.selectionModel(), &QItemSelectionModel::currentRowChanged, &model,
                     &MediaTrackModel::onArtistItemSelected);
    QObject::connect(albums.selectionModel(), &QItemSelectionModel::currentRowChanged, &model,
                     &MediaTrackModel::onAlbumItemSelected);
    // Moves the current index and does not merely select, because the model's slots hang on
    // currentRowChanged.
    const auto selectAll = [](QTableView* view) {
        view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    // The view is the context object, so the connection ends with the view, and the lambda cannot
    // run on a destroyed one.
    QObject::connect(&model, &MediaTrackModel::genreFilterModelUpdated, &genres, [&] { selectAll(&genres); });
    QObject::connect(&model, &MediaTrackModel::artistFilterModelUpdated, &artists, [&] { selectAll(&artists); });
    QObject::connect(&model, &MediaTrackModel::albumFilterModelUpdated, &albums, [&] { selectAll(&albums); });

    // What the program does on every change of the shown rows: the status line's six
    // figures and the table header's check box.
    qint64 figures = 0;
    QObject::connect(&model, &AbstractTrackModel::modelChanged, &model, [&model, &figures] {
        figures += model.rowCount() + model.totalSize() + model.totalDuration() + model.checkedCount()
                   + model.checkedSize() + model.checkedDuration();
        // Asked a second time for the header, as two separate parts of the window would. The
        // handler runs directly inside the signal, so its cost counts in whichever step caused the
        // change.
        figures += model.rowCount() + model.checkedCount();
    });

    QElapsedTimer timer;
    timer.start();
    // Neither table is shown yet, so the load time has no painting in it, but it does include what
    // the connected slots do.
    model.load(list);
    const qint64 loadNs = timer.nsecsElapsed();

    // The baseline: a plain proxy over a plain model of the same texts, searching every
    // column.
    PlainRows plainRows(model.itemModel());
    QSortFilterProxyModel plain;
    plain.setSourceModel(&plainRows);
    plain.setFilterCaseSensitivity(Qt::CaseInsensitive);
    plain.setFilterKeyColumn(-1);
    QTableView plainTable;
    plainTable.setModel(&plain);
    plainTable.setSortingEnabled(true);
    plainTable.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    plainTable.resize(900, 600);
    showAndWait(&table);
    showAndWait(&plainTable);

    // Each keystroke of typing the word and deleting it again, letter by letter.
    const QString word = QStringLiteral("storm");
    // For "storm" this makes ten steps: s, st, sto, stor, storm, stor, sto, st, s and the empty
    // text. The way back starts one letter short, as repeating the full word would time a step
    // without a change, and the empty end leaves the next run an unfiltered table.
    QStringList steps;
    for (int n = 1; n <= word.size(); ++n)
        steps << word.left(n);
    for (int n = int(word.size()) - 1; n >= 0; --n)
        steps << word.left(n);
    struct Figures
    {
        qint64 median = 0;
        qint64 worst = 0;
    };
    // Times every step of every run. The median is over all steps, while the worst is the median
    // of each run's slowest: slowest steps of 40, 90 and 45 ms give 45, so a single disturbance
    // does not decide it.
    const auto typing = [&](auto&& step) {
        std::vector<qint64> all, worst;
        for (int run = 0; run < runs; ++run) {
            qint64 slowest = 0;
            for (const QString& text : std::as_const(steps)) {
                timer.restart();
                step(text);
                const qint64 took = timer.nsecsElapsed();
                all.push_back(took);
                slowest = std::max(slowest, took);
            }
            worst.push_back(slowest);
        }
        return Figures{median(all), median(worst)};
    };
    // A keystroke is done when the table shows its new rows.
    const auto ourKeystroke = [&](const QString& text) {
        model.onSearchValueChanged(FilterAny, text);
        // repaint() paints before it returns; update() would leave the painting to the event loop,
        // after the timer has been read.
        table.viewport()->repaint();
    };
    const auto plainKeystroke = [&](const QString& text) {
        plain.setFilterFixedString(text);
        plainTable.viewport()->repaint();
    };
    // Counts the rows for the first letter outside the timings, then clears both filters so that
    // the first timed run starts from the full list.
    model.onSearchValueChanged(FilterAny, word.left(1));
    plain.setFilterFixedString(word.left(1));
    const int shownOurs = model.rowCount();
    const int shownPlain = plain.rowCount();
    model.onSearchValueChanged(FilterAny, QString());
    plain.setFilterFixedString(QString());

    const Figures plainUnsorted = typing(plainKeystroke);
    const Figures ourUnsorted = typing(ourKeystroke);
    // The sort itself is not timed. What the next two figures add is the cost of keeping the shown
    // rows in title order at each keystroke.
    table.sortByColumn(MediaTrackModel::TitleColumn, Qt::AscendingOrder);
    plainTable.sortByColumn(MediaTrackModel::TitleColumn, Qt::AscendingOrder);
    const Figures plainSorted = typing(plainKeystroke);
    const Figures ourSorted = typing(ourKeystroke);
    // Back to list order, so that the genre choices below carry no sorting.
    table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    plainTable.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // A genre choice: the genre stage, then the artist and album lists refilled.
    std::vector<qint64> cascade, plainCascade;
    plain.setFilterKeyColumn(MediaTrackModel::GenreColumn);
    for (int run = 0; run < runs; ++run) {
        // Starts at row 1 because row 0 is "All". Three runs of three genres give nine choices.
        for (int row = 1; row <= 3; ++row) {
            timer.restart();
            // The slots run inside this call, so the filtering and the refills they cause are
            // finished before the repaint and the reading of the timer.
            genres.selectionModel()->setCurrentIndex(genres.model()->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            table.viewport()->repaint();
            cascade.push_back(timer.nsecsElapsed());
            // Read between the two timings, so that it counts in neither.
            const QString value = genres.model()->index(row, 0).data().toString();
            timer.restart();
            // The anchors ask for the whole cell and the escape takes the signs in a name such as
            // "R&B" literally, so the proxy keeps exactly the rows of this genre.
            plain.setFilterRegularExpression(
                    QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(value) + QLatin1Char('$')));
            plainTable.viewport()->repaint();
            plainCascade.push_back(timer.nsecsElapsed());
        }
        // Both sides go back to all rows, untimed, so each run's first choice starts from the full
        // list; an empty expression matches everything.
        selectAll(&genres);
        plain.setFilterRegularExpression(QRegularExpression());
    }

    const auto line = [](const char* what, const Figures& plainFigures, const Figures& ours) {
        out << "  " << what << Qt::endl;
        out << QStringLiteral("    baseline  plain QSortFilterProxyModel: median %1 ms, worst %2 ms")
                        .arg(ms(plainFigures.median), 7, 'f', 1)
                        .arg(ms(plainFigures.worst), 7, 'f', 1)
            << Qt::endl;
        // Compared in nanoseconds, 50,000,000 being 50 ms. Both limits must hold and both are
        // strict: a median of exactly 50 ms is "missed".
        out << QStringLiteral("    measured  search and filter cascade:   median %1 ms, worst %2 ms (goal median "
                              "under 50 ms and worst under 100 ms: %3)")
                        .arg(ms(ours.median), 7, 'f', 1)
                        .arg(ms(ours.worst), 7, 'f', 1)
                        .arg(ours.median < 50000000LL && ours.worst < 100000000LL ? QStringLiteral("met")
                                                                                  : QStringLiteral("missed"))
            << Qt::endl;
    };
    // Counted after the last return to "All", so the artist and album figures are for the whole
    // list and not for the last genre chosen.
    out << "list: " << tracks << " tracks, " << model.genreListModel()->count() << " genres, "
        << model.artistListModel()->count() << " artists, " << model.albumListModel()->count() << " albums; load "
        << QString::number(ms(loadNs), 'f', 1) << " ms" << Qt::endl;
    out << "search keystroke (typing and deleting \"" << word << "\", " << runs << " runs; the first letter shows "
        << shownOurs << " / " << shownPlain
        << " rows; worst = median over the runs of each run's slowest):" << Qt::endl;
    line("table in list order:", plainUnsorted, ourUnsorted);
    line("table sorted by title:", plainSorted, ourSorted);
    out << "genre choice (" << cascade.size() << " choices):" << Qt::endl;
    out << QStringLiteral("    baseline  plain QSortFilterProxyModel:   median %1 ms")
                    .arg(ms(median(plainCascade)), 7, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("    measured  genre, artist and album lists: median %1 ms")
                    .arg(ms(median(cascade)), 7, 'f', 1)
        << Qt::endl;
    // The exit code is 0 even when a goal is missed; only the printed text tells.
    return 0;
}
