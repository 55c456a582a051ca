#pragma once

#include "device/models/DeviceItem.h"
#include "device/nodes/Bkplaylistparams.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QThread>

class BackupDevice;
class QStandardItem;
class QStandardItemModel;

// Scans the backup folder off the GUI thread: every sub-folder of "SMS" holding
// "sms.db" and of "Contacts" holding "addressbook.db" is announced as one backup. The
// tree model is changed on the GUI thread only: the records travel through the queued
// createBackupPlaylist, and the two header rows are attached there afterwards.
class FindBackupFilesThread : public QThread
{
    Q_OBJECT
public:
    // Clears the Backup node's rows at once (call on the GUI thread).
    FindBackupFilesThread(QStandardItem* backupNode, const QString& backupRoot);
    ~FindBackupFilesThread() override;

    // Announces each backup of one kind under the header; false when the folder is
    // missing or held no backup.
    bool scanBackupKind(const QString& folder, int type, DeviceItem* header);

signals:
    void createBackupPlaylist(Bkplaylistparams* params, BackupDevice* device, DeviceItem* header);

protected:
    void run() override;

private:
    QStandardItem* m_pBackupNode = nullptr;
    QString m_backupRoot;
    BackupDevice* m_pDevice = nullptr;
    QPersistentModelIndex m_nodeIndex;
    QPointer<QStandardItemModel> m_pModel;
};
