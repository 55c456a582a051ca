#pragma once

#include "tracks/AbstractTrackModel.h"
#include "tracks/MediaTrackSearchModel.h"

class MediaTrackFilterItemModel;
class MediaTrackFilterModel;

// The track model of everything that is not a photo. Between the rows and the table
// stand a text search and a genre, artist and album filter; each filter list is
// refilled from the output of the stage before it.
class MediaTrackModel : public AbstractTrackModel
{
    Q_OBJECT
public:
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
    void retitleLists();
    void refreshRow(const QModelIndex& index);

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

private:
    QList<QStandardItem*> makeTextCells(AbstractTrack* track) const;
    void refill(MediaTrackFilterItemModel* list, QAbstractItemModel* stage, int column);
    void choose(MediaTrackFilterItemModel* list, const QModelIndex& index, MediaTrackFilterModel* stage);

    MediaTrackSearchModel* m_pSearch = nullptr;
    MediaTrackFilterModel* m_pGenreStage = nullptr;
    MediaTrackFilterModel* m_pArtistStage = nullptr;
    MediaTrackFilterModel* m_pAlbumStage = nullptr;
    MediaTrackFilterItemModel* m_pGenreList = nullptr;
    MediaTrackFilterItemModel* m_pArtistList = nullptr;
    MediaTrackFilterItemModel* m_pAlbumList = nullptr;
    AbstractPlaylist* m_pCurrentPlaylist = nullptr;
};
