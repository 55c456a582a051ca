#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class FfVideoConverter;
class FfVideoModel;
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
// Files a device cannot play are converted first, on the window's conversion page, one
// output part at a time with the embedded converter; the outputs then go on to the
// import's devices in the same window, or are announced to the cache.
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
        TaskCompletedDetail = 3,
        // One line naming why many files were not done (a cancel, a device that left).
        NotDoneDetail = 4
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
    // Files given that are not imported, one line each with its reason: they count among
    // the total and the failed files and are listed in the details once the transfer starts.
    void setLeftOutFiles(const QStringList& lines);
    void buildComputerToDeviceList(QStringList files, QList<IIPod*>* devices, qint64 playlistId);
    // Conversion before the transfer. loadConvertFiles lists the files in a conversion
    // model of this window's own and starts the run once the model has them;
    // setConvertItems takes a caller's prepared items instead (in order) and returns their
    // number. A name map (source path to output name, the caller's) is applied and emptied
    // when the files have been listed. startConversion converts, then passes the outputs
    // and the files kept by setJustTransferFiles on.
    void loadConvertFiles(const QStringList& files);
    int setConvertItems(FfVideoModel* model, const QModelIndexList& items, const QString& outputFolder,
                        double totalLength);
    void setOutputNameMap(QMap<QString, QString>* map);
    void startConversion();
    // After the conversion, the files it made go on to iTunes once the cache list has
    // taken them in, in this same window; in an import, after the devices' run has ended.
    void enableITunesAfterCacheLoad();

    QString progressImage() const { return m_progressImage; }
    void setProgressImage(const QString& path) { m_progressImage = path; }

    // The list this window built itself (imports), until it is handed over.
    tasklist_st* builtList() const { return m_pBuiltList; }
    int taskType() const { return m_nTaskType; }
    // The task type while files are being converted.
    static constexpr int ConvertingTaskType = -418;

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
    void onProgressChanged(int position);
    void onItemConvertStopped(bool failed, bool reserved);
    void onItemConvertStarted();
    void onFilesAppended();
    void onLoadConvertFileFailed();
    void showPreview(int state);
    void CacheNewTrackList2iTunes();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Shows the records that arrived from the engine's thread, in order.
    void showPendingRecords();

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

    // Conversion (TransferProgressFormConversion.cpp).
    void setUpConversion();
    bool isConversionInProgress() const;
    // Takes the next item the model can convert into m_currentConvertIndex; false when
    // none is left. Items it passes over count as skipped.
    bool takeNextConvertItem();
    void convertCurrentPart(bool runStart);
    void showCreatingFile(const QString& fileName);
    void showConversionCounters();
    void handlePartStopped(bool failed);
    // Removes the current part's output from the list, and deletes the file once when
    // this part made it.
    void dropCurrentOutput();
    void finishConversion();
    // Asks whether to cancel the conversion while it is held; true when it was cancelled.
    bool askToCancelConversion(bool closing);
    void waitForConversionStop();
    // Names the listed files that will not be converted as failures of the run.
    void reportRefusedFiles(const QStringList& entries);
    QStringList refusedEntries(const QModelIndexList& taken) const;
    // Passes files on to the import's devices that are still there; false when no list
    // was started.
    bool passOnToDevices(const QStringList& files);
    int conversionResultIcon(int succeeded, int total) const;
    // In an import with iTunes after it: the devices' part has ended with icon; the
    // iTunes part starts once the cache has read the files.
    void goOnToITunesAfterDevices(int icon);

    TransferTask* m_pTask = nullptr;
    std::unique_ptr<Ui::TransferProgressForm> m_ui;
    QMovie* m_pTaskMovie = nullptr;
    QStringList m_justTransferFiles;
    QStringList m_leftOut;
    bool m_bLeftOutListed = false;
    QList<IIPod*>* m_pTargetDevices = nullptr;
    QString m_albumName;
    tasklist_st* m_pBuiltList = nullptr;
    qint64 m_nTargetPlaylistId = 0;
    bool m_bFilesLoaded = true;
    int m_nTaskType = 0;
    // The failed items already listed (or covered by one line of their cause), by name.
    QSet<const wchar_t*> m_reportedFailures;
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
    // The engine was started and its end has not been shown yet: its thread may be done
    // while the records of its end still wait in the queue.
    bool m_bEndPending = false;
    // Paused while a question is open; a restarted remainder is paused as well.
    bool m_bPaused = false;
    // A record is on its way to the GUI thread; set by the callback, cleared when shown.
    std::atomic<bool> m_bRecordPending{false};
    // Records on their way from the engine's thread to setProgress; a window that closes
    // before it has shown them frees them.
    QMutex m_recordsMutex;
    QList<percent_st*> m_pendingRecords;
    std::atomic<qint64> m_nLastRecordMs{0};
    // Devices that have left: asked nothing more.
    QSet<IIPod*> m_goneDevices;
    QList<IIPod*> m_liveTargets;
    bool m_bImportTargetSet = false;

    // Conversion before the transfer.
    FfVideoConverter* m_pConverter = nullptr;
    FfVideoModel* m_pConvertModel = nullptr;
    FfVideoModel* m_pOwnConvertModel = nullptr;
    QList<QPersistentModelIndex> m_convertItems;
    QPersistentModelIndex m_currentConvertIndex;
    int m_nCurrentPart = 0;
    int m_nConvertTimerId = 0;
    int m_nPositionInItem = 0;
    int m_nItemsPassed = 0;
    int m_nConvertTotal = 0;
    // Items whose every part was converted, and items passed over as not convertible.
    int m_nConvertSucceeded = 0;
    int m_nConvertSkipped = 0;
    bool m_bCurrentItemFailed = false;
    double m_dTotalConvertLength = 0.0;
    QString m_outputFolder;
    QStringList m_convertedFiles;
    QStringList m_failedConversions;
    QString m_currentOutputName;
    QString m_currentOutputPath;
    // No file was at the current part's output path when the part began.
    bool m_bOutputIsThePartsOwn = false;
    QMap<QString, QString>* m_pOutputNameMap = nullptr;
    // The names of the tracks behind the source files (copies from another device).
    QMap<QString, QString> m_trackNames;
    // Listed files that will not be converted, as "name: reason".
    QStringList m_refusedFiles;
    bool m_bConversionStarted = false;
    bool m_bConversionCancelled = false;
    bool m_bConversionFailed = false;
    bool m_bConversionFinished = false;
    // The cancel reached the converter while the current part ran.
    bool m_bPartCancelSent = false;
    // A cancel question is open: a part that stops meanwhile is handled after the answer.
    bool m_bAskingAboutConversion = false;
    int m_nDeferredStop = -1;
    // The window is closing: the run ends without passing anything on.
    bool m_bClosingDuringConversion = false;
    // The converted files wait for the cache list and then go on to iTunes.
    bool m_bITunesAfterCacheLoad = false;
    // In an import: the cache list has taken the files in, and the devices' part of the
    // run is over (the iTunes part waits for both), with the result it ended with.
    bool m_bCacheReadForITunes = false;
    bool m_bITunesStepWaiting = false;
    bool m_bEarlierStepEnded = false;
    int m_nEarlierStepIcon = CompletedIcon;
    QMetaObject::Connection m_cacheLoadConnection;
};
