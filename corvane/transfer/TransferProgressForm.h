#pragma once

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class IIPod;
class QMovie;
class TransferTask;
struct callback_st;
struct percent_st;
struct taskitem_st;
struct tasklist_st;

namespace Ui {
class TransferProgressForm;
}

// The modal "Task Process" window in which every task list of the device library is run:
// copies to the computer, to iTunes or to a device, and deletes. It owns one task engine,
// starts one list on it, turns the engine's callbacks into bars, counters and detail
// lines, lets the user pause the run with a question and cancel it, shows a result icon
// when the list has ended and, when the user's preference says so, closes itself.
//
// The engine calls taskCallback on a thread of its own; the callback only builds a
// progress record and emits it, so every widget is touched on the GUI thread. A device
// that leaves during the run fails the items that target it, and the engine is never
// given one of them again.
class TransferProgressForm : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString progressImage READ progressImage WRITE setProgressImage)

public:
    enum ResultIcon {
        ErrorIcon = 0,
        WarningIcon = 1,
        CompletedIcon = 2
    };
    enum DetailKind {
        ConversionFailedDetail = 0,
        ConversionCompletedDetail = 1,
        ItemFailedDetail = 2,
        TaskCompletedDetail = 3
    };

    explicit TransferProgressForm(QWidget* parent);
    ~TransferProgressForm() override;

    // Makes this window the runner of the device nodes' task lists (deletes). Called once
    // at start-up by the code that sets up the device model.
    static void installHooks();
    // Runs a caller's list in a modal "Task Process" window over parent and returns when
    // the window has closed; the list stays the caller's to free. A null list does
    // nothing.
    static void runTaskList(tasklist_st* list, bool toITunes, QWidget* parent, const QString& title = QString());

    // The engine's progress callback: builds a progress record for the runner named by the
    // record's user field and emits it; 0 when handled, -1 when no live runner is named or
    // memory runs out (nothing is reported then).
    static int taskCallback(callback_st* info);

    void startTask(tasklist_st* list, bool toITunes);
    void startProgressImage();

    // Imports from the computer: the devices and album of the list built later, the
    // device-only mark, and the files copied as they are.
    void setImportTarget(QList<IIPod*>* devices, const QString& albumName, qint64 playlistId);
    void setDeviceOnly();
    void setJustTransferFiles(const QStringList& files);
    void buildComputerToDeviceList(QStringList files, QList<IIPod*>* devices, qint64 playlistId);
    // Converts what is pending, then transfers; this window converts nothing yet, so the
    // files kept by setJustTransferFiles go to the import targets at once.
    void startConversion();

    QString progressImage() const { return m_progressImage; }
    void setProgressImage(const QString& path) { m_progressImage = path; }

    // The list this window built itself (imports), until it is handed over.
    tasklist_st* builtList() const { return m_pBuiltList; }
    int taskType() const { return m_nTaskType; }

signals:
    void receiveProgress(percent_st* record);
    void receiveProgressSucess(int type);
    void receiveProgressFailed();
    void progressChanged(int position);
    void totalProgressChanged(int position);
    // A list this window built, handed over once when the window ends; the receiver frees it.
    void sendTransferedData(tasklist_st* list);
    void Add2CacheSignal(QStringList files);
    void updateDetails(qint32 kind, QString text);

public slots:
    void setProgress(percent_st* record);
    void setProgressSucess(int type);
    void setProgressFaled();
    void onBtnCancelClicked();
    void onBtnOkClicked();
    void WillDeleteDeviceTree(IIPod* device);
    void onBtnInFo();
    void onUpdateDetails(qint32 kind, QString text);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool isEngineRunning() const;
    bool isDeleteTask() const;
    void showTaskAnimation(int type);
    void showCounters(int total, int succeeded, int failed, const QString& name);
    void refreshButtons();
    void showResultIcon(int icon);
    void handOverBuiltList(bool evenWhenNull);
    void showStoppingState();
    // Stops the engine and waits for it on the GUI thread, serving events meanwhile.
    void stopAndWait();
    void finishCancelledRun();
    bool confirmClose();
    void startEngine(tasklist_st* list);
    void runRemainder();
    void freeRemainder();

    TransferTask* m_pTask = nullptr;
    std::unique_ptr<Ui::TransferProgressForm> m_ui;
    QMovie* m_pTaskMovie = nullptr;
    QStringList m_justTransferFiles;
    QList<IIPod*>* m_pTargetDevices = nullptr;
    QString m_albumName;
    tasklist_st* m_pBuiltList = nullptr;
    qint64 m_nTargetPlaylistId = 0;
    bool m_bFilesLoaded = true;
    int m_nTaskType = 0;
    QSet<int> m_reportedFailures;
    bool m_bTaskStarted = false;
    bool m_bStopping = false;
    bool m_bWaitingForStop = false;
    int m_nDoneCount = 0;
    int m_nTotalCount = 0;
    bool m_bDeviceOnly = false;
    QString m_progressImage;
    QMovie* m_pProgressMovie = nullptr;

    // The list the user sees; the engine may be running a remainder of it.
    tasklist_st* m_pShownList = nullptr;
    int m_nShownCount = 0;
    // After a device left: nodes of our own over the items still to do, and how many
    // items had ended before them. Read by the callback; written only while the engine
    // does not run.
    tasklist_st* m_pRemainder = nullptr;
    int m_nRemainderOffset = 0;
    int m_nRemainderCount = 0;
    // The engine's end (or failure) event has been served: the run is over even while the
    // engine's thread is still returning from its last callback.
    bool m_bEngineEnded = false;
    // Paused while a question is open; a restarted remainder is paused as well.
    bool m_bPaused = false;
    // A record is on its way to the GUI thread; set by the callback, cleared when shown.
    std::atomic<bool> m_bRecordPending{false};
    std::atomic<qint64> m_nLastRecordMs{0};
    // Devices that have left: asked nothing more.
    QSet<IIPod*> m_goneDevices;
};
