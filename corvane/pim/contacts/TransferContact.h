#pragma once

#include <QModelIndexList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class IIPod;
class QDialog;
class OvWaitingWidget;
class QWidget;
class TransferTask;
struct callback_st;
struct ContactListData;
struct CsvFieldMatch;
struct tasklist_st;

// One contact operation on a device's address book (delete, export to files, import from
// files, restore from a backup) run as a task list of the device library behind a modal
// waiting box. Made for one operation and deleted afterwards; nothing is reset between
// operations. A device that leaves before the list starts stops it; one that leaves while
// it runs ends the wait when the library ends the list, and the run counts as failed.
class TransferContact : public QObject
{
    Q_OBJECT
public:
    explicit TransferContact(QObject* parent);
    ~TransferContact() override;

    // Applies a ContactExportFormat (1, 2 vCard; 3-6 CSV for Google, Hotmail, Yahoo,
    // Outlook); other codes change nothing.
    void setExportFormat(int code);

    void deleteContacts(const QModelIndexList& rows, IIPod* device);
    // name: used in file and folder names when there is no device (a backup's folder
    // name); sourcePath: the name stored with the backup's contact list.
    void exportContacts(const QModelIndexList& rows, IIPod* device, const QString& name, const QString& outputRoot,
                        const QString& sourcePath);
    // In CSV mode files holds the one file chosen; the user matches its columns first.
    void importContacts(const QStringList& files, IIPod* device, bool csv);
    void restoreContacts(ContactListData* data, IIPod* device);

    // True when the library ended the list and every item of it was carried out, and the
    // device stayed.
    bool isSucceeded() const { return m_succeeded; }
    QString outputFolder() const { return m_outputFolder; }
    // Whether the operation's device left before or while the list ran.
    bool deviceLeft() const { return m_deviceLeaving; }
    // Items that the library reported failed in the last run.
    int failedCount() const { return m_failedCount; }
    // Whether a task list was started.
    bool started() const { return m_started; }
    // A CSV import whose columns the user matched with none of the device's fields, and
    // who then chose not to import.
    bool nothingMatched() const { return m_nothingMatched; }

    static int taskCallback(callback_st* info);

    // Called with the waiting box right after it opens (tests pull a device out here).
    static std::function<void(QWidget*)>& waitOpenedHook();

signals:
    void transferSucceed();

public slots:
    void onBeginWait();
    void onEndWait();
    void onTransferSucceed();
    void onDeviceDeleted();
    void onDeviceDeleting(qulonglong id);

private:
    void deviceLeaves();
    tasklist_st* buildTaskList(const QModelIndexList& rows, IIPod* device, int type, const QString& outputFolder,
                               const QStringList& files, void* restoreData);
    QString outputFilePath(const QString& folder, qint64 handle);
    void startTaskList(tasklist_st* list);
    bool runMatchingDialog(const QString& file);
    static bool anyColumnMatched(const CsvFieldMatch* first);
    void endWaitIfIdle();
    void checkDeviceStays();

    QPointer<OvWaitingWidget> m_waiting;
    QPointer<QWidget> m_parentWidget;
    // The column matching dialog while it is open; it closes when its device leaves.
    QPointer<QDialog> m_matchingDialog;
    TransferTask* m_task = nullptr;
    QStringList m_usedNames;
    int m_vcard = 0;
    int m_csvFlavour = 0;
    int m_oneFile = 1;
    int m_taskType = 0;
    QString m_outputFolder;
    QString m_singleFileName;
    QString m_sourcePath;
    CsvFieldMatch* m_csvMapping = nullptr;
    int m_nodeWord = -1;
    bool m_deviceLeaving = false;
    bool m_succeeded = false;
    bool m_listEnded = false;
    bool m_started = false;
    bool m_nothingMatched = false;
    int m_failedCount = 0;
    IIPod* m_device = nullptr;
    tasklist_st* m_running = nullptr;
};
