#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

class IIPodPlaylist;
class PimDataSource;
struct SmsListData;

// The worker of one job behind a modal wait: the first read of a device's personal data
// (mode 0), a playlist rename (mode 1), or the backup of messages, contacts and call
// history into dated folders (mode 2). It owns none of the library's objects.
class AttachmentThread : public QThread
{
    Q_OBJECT
public:
    enum Mode {
        LoadMode = 0,
        RenameMode = 1,
        BackupMode = 2
    };

    explicit AttachmentThread(QObject* parent = nullptr);

    void setLoadJob(IIPodPlaylist* playlistObject);
    // The rename is made on the GUI thread as a task of library calls only, so a device
    // that leaves while it runs takes no node with it.
    void setRenameJob(std::function<bool()> rename);
    void setBackupJob(PimDataSource* messagesSource, PimDataSource* contactsSource, PimDataSource* callListSource,
                      SmsListData* messagesRoot, const QString& deviceName, const QString& backupRoot);

    int mode() const { return m_mode; }
    bool result() const { return m_result; }
    // [last folder written, "S-M-S", "C-O-N-T-A-C-T", "C-A-L-L-L-I-S-T"], a tag left
    // empty for a part that was not backed up.
    QStringList results() const { return m_results; }

    // The folder name of a job started at that time: the device name made safe for a
    // file name, then " MM-dd-yyyy hh_mm_ss".
    static QString stampOf(const QString& deviceName, const QDateTime& start);

protected:
    void run() override;

private:
    void runBackup();
    // Backs up one part into a hidden folder beside its final one and gives it its
    // name only when whole; false leaves nothing behind.
    bool backupPart(PimDataSource* source, const QString& kindFolder, const QString& name, bool withAttachments,
                    QString* folder);

    IIPodPlaylist* m_playlistObject = nullptr;
    int m_mode = -1;
    std::function<bool()> m_rename;
    bool m_result = false;
    PimDataSource* m_messagesSource = nullptr;
    PimDataSource* m_contactsSource = nullptr;
    PimDataSource* m_callListSource = nullptr;
    SmsListData* m_messagesRoot = nullptr;
    QString m_name;
    QString m_backupRoot;
    QStringList m_results;
};
