#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStandardItemModel>
#include <QString>

class AbstractDevice;
class AbstractPlaylist;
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

    QStandardItem* findItemByType(QStandardItem* root, int type) const;
    static QStandardItem* findPlaylistItem(QStandardItem* root, qint64 id, int type);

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
    void startBackupScan(DeviceItem* backupRow);
    // Waits for a scan still running and takes what it still has on its way.
    void finishBackupScan();

    bool m_bShowWait = false;
    QPersistentModelIndex m_backupIndex;
    QString m_selectPath;
    QStandardItem* m_pFoundItem = nullptr;
    FindBackupFilesThread* m_pBackupScan = nullptr;
};
