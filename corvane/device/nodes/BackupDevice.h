#pragma once

#include "device/nodes/AbstractDevice.h"

#include <QList>
#include <QMap>
#include <QString>

// The "Backup" source of the tree: the message and contact backups written to the
// computer. Its list rows are made by the tree model from the folder scan; the node
// keeps the id each backup folder received, so a folder keeps it across rescans.
class BackupDevice : public AbstractDevice
{
    Q_OBJECT
public:
    explicit BackupDevice(QObject* parent = nullptr);
    ~BackupDevice() override;

    int itemType() const override;
    QString displayName() const override;
    QList<AbstractPlaylist*> playlists() const override;
    // Removes the backup's folder from disk (links are removed as links, never
    // followed) and deletes the list node; false when there is no list or the folder
    // could not be removed (the node is then kept).
    bool deletePlaylist(AbstractPlaylist* playlist, bool withItems) override;

    // The list node of one backup folder found by the scan; owned from now on.
    void adoptPlaylist(AbstractPlaylist* playlist);
    // Deletes every list node (before a rescan, which makes them anew).
    void clearPlaylists();

    // Folder path -> id of its list node; only grows.
    QMap<QString, qint64>* idMap() { return &m_ids; }

private:
    QList<AbstractPlaylist*> m_playlists;
    QMap<QString, qint64> m_ids;
};
