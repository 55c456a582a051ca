#pragma once

#include "device/models/AbstractTrackModel.h"
#include "device/models/MediaTrackSearchModel.h"
#include "device/nodes/AbstractPlaylist.h"

#include <QPointer>

#include <array>
#include <memory>

class MediaTrackItem;
class MediaTrackFilterItemModel;
class MediaTrackFilterModel;

// The track model of everything that is not a photo. Between the rows and the table
// stand a text search and a genre, artist and album filter; each filter list is
// refilled from the output of the stage before it. The album stage also sorts.
class MediaTrackModel : public AbstractTrackModel
{
    Q_OBJECT
public:
    // Columns of the rows.
    enum Column {
        CheckColumn = 0,
        TypeColumn = 1,
        TitleColumn = 2,
        ArtistColumn = 3,
        AlbumColumn = 4,
        GenreColumn = 5,
        SizeColumn = 6,
        DurationColumn = 7,
        LastColumn = 8,
        ColumnCount = 9
    };
    // Item roles beside the track role: the sort key of columns 2 to 7 and the filter
    // key (trimmed text) of columns 3 to 5.
    static constexpr int SortRole = Qt::UserRole + 10;
    static constexpr int FilterRole = Qt::UserRole + 11;

    explicit MediaTrackModel(QObject* parent = nullptr);
    ~MediaTrackModel() override;

    void load(AbstractPlaylist* playlist) override;
    void setHeaderLabels() override;
    QAbstractItemModel* model() const override;
    int rowCount() const override;
    void clear() override;
    AbstractTrackItem* itemFromIndex(const QModelIndex& index) const override;

    MediaTrackFilterItemModel* genreListModel() const { return m_pGenreList; }
    MediaTrackFilterItemModel* artistListModel() const { return m_pArtistList; }
    MediaTrackFilterItemModel* albumListModel() const { return m_pAlbumList; }
    MediaTrackSearchModel* searchStage() const { return m_pSearch; }
    void retitleLists();
    // index: a row of model(), after the tag editor saved its track.
    void refreshRow(const QModelIndex& index);
    // The row of model() that shows the track of that id, invalid when none does.
    QModelIndex indexOfTrack(qint64 trackId) const;
    // The list shown, null when none or when it has gone.
    AbstractPlaylist* currentPlaylist() const { return m_pCurrentPlaylist; }

signals:
    void genreFilterModelUpdated();
    void artistFilterModelUpdated();
    void albumFilterModelUpdated();
    void reLoadData();

public slots:
    void onSearchValueChanged(FilterAttribute attribute, QString text);
    void onGenreItemSelected(const QModelIndex& current, const QModelIndex& previous);
    void onArtistItemSelected(const QModelIndex& current, const QModelIndex& previous);
    void onAlbumItemSelected(const QModelIndex& current, const QModelIndex& previous);

protected:
    void forEachShownTrack(const std::function<void(AbstractTrack*)>& visit) const override;

private slots:
    void onPlaylistDestroyed();

private:
    // The cell a column starts from, with its flags and alignment: copied for each row.
    const MediaTrackItem& prototype(int column) const { return *m_cellPrototypes[size_t(column)]; }
    // Whether a row of the item model passes the search and the filter stages up to and
    // including upTo (none: the search alone), by the stages' own rules on kept keys.
    bool passesUpTo(int row, const MediaTrackFilterModel* upTo) const;
    QList<QStandardItem*> makeTextCells(AbstractTrack* track) const;
    // Refills the list with the distinct keys of the column among the rows that pass the
    // search and the filter stages up to and including upTo (none: the search alone).
    void refill(MediaTrackFilterItemModel* list, const MediaTrackFilterModel* upTo, int column);
    void choose(MediaTrackFilterItemModel* list, const QModelIndex& index, MediaTrackFilterModel* stage);

    MediaTrackSearchModel* m_pSearch = nullptr;
    MediaTrackFilterModel* m_pGenreStage = nullptr;
    MediaTrackFilterModel* m_pArtistStage = nullptr;
    MediaTrackFilterModel* m_pAlbumStage = nullptr;
    MediaTrackFilterItemModel* m_pGenreList = nullptr;
    MediaTrackFilterItemModel* m_pArtistList = nullptr;
    MediaTrackFilterItemModel* m_pAlbumList = nullptr;
    // Watched: a list that goes takes its tracks with it, and its rows are cleared.
    QPointer<AbstractPlaylist> m_pCurrentPlaylist;
    std::array<std::unique_ptr<MediaTrackItem>, ColumnCount> m_cellPrototypes;
};
