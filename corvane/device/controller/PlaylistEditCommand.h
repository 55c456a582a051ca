#pragma once

#include <QCoreApplication>
#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QString>

class AbstractPlaylist;
class AbstractTrack;
class DeviceModel;
class PlayListEditThread;

// The device model's editing on a device: deleting tracks, creating, renaming and
// deleting playlists and photo albums, lists made from the selection, adding and moving
// tracks between lists, and the "Processing" wait these run behind. DeviceModel owns
// one and keeps its public editing names (and the slots the edit threads reach) as
// calls into it. GUI thread only.
class PlaylistEditCommand
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(DeviceModel)

public:
    explicit PlaylistEditCommand(DeviceModel* model);

    void runPlaylistEdit(PlayListEditThread* thread);
    bool acceptsEditsOfCurrentList();
    void onDeleteChecked();
    void onDeleteSelected();
    void deleteCurrentRows(bool checked);
    bool deleteTracks(AbstractPlaylist* playlist, const QModelIndexList& rows);
    void onCreatePlaylist();
    void onCreateAlbum();
    void startPlaylistEdit(int type);
    void onCreatePlaylistWithSelected();
    void onCreatePlaylistWithSelected4ATHDev();
    void onReloadCurDevPlaylist(qint64 id, bool startEditingName, bool select, int type);
    void onDeletePlaylist();
    void onDeletePlaylistAndTracks();
    void deleteCurrentPlaylist(bool withTracks);
    bool deletePlaylistAsync(AbstractPlaylist* playlist, bool withTracks);
    void onReloadAfterDeletePlaylist(qint64 id, bool withTracks, qint32 type);
    void onPlaylistRename();
    void onAddSelected2Customplaylist();
    void onMoveSelected2Customplaylist();
    void editSelectedInCustomLists(bool move);
    QList<AbstractPlaylist*> customListCandidates(AbstractPlaylist* playlist) const;
    bool customListEdit(AbstractPlaylist* playlist, const QModelIndexList& rows, QList<AbstractTrack*>& tracks,
                        QList<AbstractPlaylist*>& candidates) const;
    bool stillOffered(const QPointer<AbstractPlaylist>& playlist, const QList<AbstractPlaylist*>& candidates) const;
    bool addTracksToPlaylists(AbstractPlaylist* playlist, const QModelIndexList& rows);
    bool moveTracksToPlaylist(AbstractPlaylist* playlist, const QModelIndexList& rows);
    AbstractPlaylist* selectTargetPlaylist(const QList<AbstractPlaylist*>& candidates);
    QList<AbstractPlaylist*> selectTargetPlaylists(const QList<AbstractPlaylist*>& candidates);
    QList<int> pickTargetLists(const QList<AbstractPlaylist*>& candidates, const QString& title, const QString& tip,
                               bool several = false);

private:
    DeviceModel* m_pModel = nullptr;
};
