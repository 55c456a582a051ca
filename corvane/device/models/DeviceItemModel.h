#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStandardItemModel>
#include <QString>

class AbstractDevice;
class AbstractPlaylist;
class AbstractTrack;
class BackupDevice;
class DeviceItem;
class FindBackupFilesThread;
struct Bkplaylistparams;

// The item model of the device tree. Every row wraps a node of the device and media
// model; the model never talks to a device itself.
class DeviceItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit DeviceItemModel(QObject* parent = nullptr);
    ~DeviceItemModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void appendDevice(AbstractDevice* device);
    void insertDevice(int row, AbstractDevice* device);
    void removeDevice(AbstractDevice* device);
    void rebuildDeviceItem(QStandardItem* row);
    void refreshDeviceItem(AbstractDevice* device);
    // Rescans the backup folder under the Backup row and reports the row of folder
    // (loadBackupFilesFinished) when the scan ends.
    void reloadBackupItem(QStandardItem* backupRow, const QString& folder);
    // Drops the row of a backup whose folder is gone, then rescans the Backup row.
    void deleteInvalidItem(const QModelIndex& index);

    // Deletes the list through its device (withItems: its tracks too) and builds the
    // device's rows again; *select is then the row of the list's neighbour (the row above,
    // below for the first), else the device's row. False, with the tree unchanged, when
    // the device refuses. showWait: a Backup rescan runs behind "Processing".
    bool deletePlaylistItem(AbstractPlaylist* playlist, int withItems, QStandardItem** select, bool showWait);

    QStandardItem* findItemByType(QStandardItem* root, int type) const;
    static QStandardItem* findPlaylistItem(QStandardItem* root, qint64 id, int type);

    // Playlist edits of DeviceModel. The device makes or deletes the list; the tree is
    // not changed (the caller rebuilds it with reloadDeviceItem). Type 12 playlist, 15
    // album; the new list's id, or -1 when the device made none.
    qint64 createPlaylist(AbstractDevice* device, int type);
    qint64 createPlaylistAndPutTracks(AbstractDevice* device, int type, const QList<AbstractTrack*>& tracks);
    // The id of the row to select once the list is gone (0 when there is none); -1 when
    // the device refused.
    qint64 deletePlaylist(AbstractPlaylist* playlist, bool withItems);
    // Rebuilds the device's rows; the row of the list with that id, else the device's row
    // (null for a null device).
    QStandardItem* reloadDeviceItem(AbstractDevice* device, qint64 id, int type);
    // When the row has siblings: the id of the list in the row above (below, for the first
    // row) into *id, and true.
    static bool neighbourPlaylistId(QStandardItem* row, qint64* id);

signals:
    void updateDeviceItemVisible();
    void loadBackupFilesFinished(QModelIndex backupIndex, DeviceItem* found);

public slots:
    void onUpdateNodeText();
    void onCreateBackupPlaylist(Bkplaylistparams* params, BackupDevice* device, DeviceItem* header);
    void BackupThreadFinished();

private:
    DeviceItem* deviceRow(AbstractDevice* device) const;
    void buildDeviceSubTree(DeviceItem* row);
    void startBackupScan(DeviceItem* backupRow, bool showWait);
    // Waits for a scan still running and takes what it still has on its way.
    void finishBackupScan();

    bool m_bShowWait = false;
    QPersistentModelIndex m_backupIndex;
    QString m_selectPath;
    QStandardItem* m_pFoundItem = nullptr;
    FindBackupFilesThread* m_pBackupScan = nullptr;
};
