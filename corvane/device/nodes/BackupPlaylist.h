#pragma once

#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/Bkplaylistparams.h"

#include <QMap>

// One message or contacts backup folder, shown as a list row under the "Backup" node.
// It has no tracks; the pages read the folder through folderPath().
class BackupPlaylist : public AbstractPlaylist
{
    Q_OBJECT
public:
    BackupPlaylist(QObject* device, const Bkplaylistparams& params);
    ~BackupPlaylist() override;

    int itemType() const override;
    QString displayName() const override;
    qint64 id() const override;
    bool commitTrackLists(const QList<AbstractTrack*>& tracks, const QList<AbstractPlaylist*>& targets) override;
    bool commitPlaylistTrackLists(const QList<AbstractTrack*>& tracks,
                                  const QList<AbstractPlaylist*>& targets) override;
    void loadTracks() override;
    void fillTaskItem(tasklist_st* node) override;

    QString folderPath() const { return m_params.path; }

private:
    QObject* m_pOwner = nullptr;
    qint64 m_id = 0;
    Bkplaylistparams m_params;
    QMap<QString, qint64>* m_pIdMap = nullptr;
};
