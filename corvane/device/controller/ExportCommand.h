#pragma once

#include <QCoreApplication>
#include <QList>
#include <QModelIndexList>
#include <QPointer>
#include <QString>

class AbstractDevice;
class AbstractPlaylist;
class AbstractTrack;
class DeviceModel;
struct tasklist_st;

// The device model's exports to the computer (and into the iTunes staging folder): the
// checked, selected or all tracks of a list or of a whole device go through one
// pipeline: the target folder, a task list with name-conflict handling and a
// free-space check, the confirmation, and the transfer window. DeviceModel owns one and
// keeps its public export names as calls into it. GUI thread only.
class ExportCommand
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(DeviceModel)

public:
    explicit ExportCommand(DeviceModel* model);

    // The export commands of the shell.
    void exportCurrentRows(bool checked, bool toITunes);
    void exportTypeToComputer(qint32 type);
    void exportAllTypesToComputer();

    // The folder an export writes into (the iTunes staging folder, or one the user
    // picks); empty when none was chosen.
    QString chooseExportFolder(AbstractPlaylist* playlist, bool iTunesStaging);
    // True when iTunes is still running after being asked to close.
    bool closeRunningITunes();
    bool exportPlaylistSelection(AbstractPlaylist* playlist, const QModelIndexList& rows, bool toITunes);
    bool exportPlaylistTracks(AbstractPlaylist* playlist, const QList<AbstractTrack*>& tracks, bool toITunes);
    bool exportTracks(const QList<AbstractTrack*>& tracks, const QString& folder, bool toITunes);
    bool exportTracksToFolder(const QList<AbstractTrack*>& tracks, tasklist_st** head, const QString& folder,
                              bool toITunes);

    static AbstractPlaylist* findPlaylistOfType(AbstractDevice* device, int type);
    static QList<QPointer<AbstractTrack>> guardedTracks(const QList<AbstractTrack*>& tracks);
    static QList<AbstractTrack*> allMediaTracks(AbstractDevice* device, bool withPhotos);

private:
    bool exportTrackRefs(AbstractPlaylist* playlist, const QList<QPointer<AbstractTrack>>& tracks, bool toITunes);
    bool exportTrackRefsTo(const QList<QPointer<AbstractTrack>>& tracks, const QString& folder, bool toITunes);
    bool buildExportList(const QList<QPointer<AbstractTrack>>& tracks, tasklist_st** head, const QString& folder,
                         bool toITunes);

    DeviceModel* m_pModel = nullptr;
    // An export of a whole list type is running, and the type of the last one.
    bool m_bExportingByType = false;
    int m_nExportMediaType = 0;
};
