#pragma once

#include "device/codes/TransferKind.h"
#include "device/controller/DeviceCommand.h"

#include <transfer/IPodListener.h>

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class AbstractDevice;
class AbstractPlaylist;
class AbstractTrack;
class AppleDevice;
class BackupDevice;
class CacheDevice;
class AbstractTrackModel;
class ContactListCommand;
class ContactModel;
class DRVersionCheckerThread;
class DeviceItem;
class DeviceItemModel;
class ExportCommand;
class ImportCommand;
class PlaylistEditCommand;
class FfVideoModel;
class IIPod;
struct ImportRequest;
class MediaTrackModel;
class PMessageDlg;
class PlayListEditThread;
class RefreshDeviceThread;
class PhotoTrackModel;
class QDialog;
class QStandardItem;
class SmsChartModel;
class TipDevice;
struct DeviceDBStatus_st;
struct tasklist_st;
struct TrackSelectMsgData;

// The one controller between the device library and everything the user sees. It
// owns the device tree model, the track, photo, message and contact models, the three
// conversion-page models and every device node; it keeps the current selection and
// carries out the commands of the shell. It lives on the GUI thread; the device
// library reaches it only through the listener operation, which hands over to the
// GUI thread.
class DeviceModel
    : public QObject
    , public IPodListener
{
    Q_OBJECT
public:
    // Fixed keys of the device map; connected devices use their IIPod address.
    enum FixedDeviceKey : qint64 {
        TipDeviceKey = 1,
        BackupDeviceKey = 2,
        CacheDeviceKey = 3
    };
    // Progress steps of opening a device's databases, as the device library reports them.
    enum OpenDatabaseProgressType {
        OpenProgressDeviceLocked = 1,
        OpenProgressICloudSync = 2,
        OpenProgressMedia = 4,
        OpenProgressPictures = 5,
        OpenProgressFinishing = 6
    };
    // Menu command codes, handed on to the page of the current item type.
    enum MenuCommand {
        CommandPlay = 1,
        CommandAddFile = 2,
        CommandAddFolder = 3,
        CommandLoadDVDRom = 4,
        CommandLoadDVDFolder = 5,
        CommandLoadDVDIfos = 6,
        CommandLoadBDImpl = 7,
        CommandLoadBDFolder = 8,
        CommandSelectAll = 9,
        CommandSelectInvert = 10,
        CommandCheckAll = 11,
        CommandUnCheckAll = 12,
        CommandDeleteSelected = 13,
        CommandDeleteChecked = 14,
        CommandModifyID3Info = 15,
        CommandArtwork = 16,
        // A conversion page's run has ended: the page carries out what it held back.
        CommandConversionEnded = 17
    };

    static DeviceModel* instance();
    static void destroyInstance();
    // The object when it has been made, without making it: helpers that may run on
    // worker threads (artwork) read the resource root through this.
    static DeviceModel* existingInstance();

    ~DeviceModel() override;

    // The subsystems' command objects (see DeviceCommand for the pattern). A subsystem
    // registers its factory once at start-up; every device model made from then on (and
    // the one that exists already) makes, owns and finally deletes one object of it.
    static void registerCommand(DeviceCommand::Factory factory);
    const QList<DeviceCommand*>& commands() const { return m_commands; }
    // The owned command of that class, or null when its subsystem is not there.
    template <class Command>
    Command* command() const
    {
        for (DeviceCommand* each : m_commands) {
            if (auto* found = qobject_cast<Command*>(each))
                return found;
        }
        return nullptr;
    }

    DeviceItemModel* deviceItemModel() const { return m_pDeviceItemModel; }
    MediaTrackModel* mediaTrackModel() const { return m_pMediaTrackModel; }
    PhotoTrackModel* photoTrackModel() const { return m_pPhotoTrackModel; }
    SmsChartModel* smsChartModel() const { return m_pSmsChartModel; }
    ContactModel* contactModel() const { return m_pContactModel; }
    FfVideoModel* dvdRipModel() const { return m_pDvdRipModel; }
    FfVideoModel* videoConverterModel() const { return m_pVideoConverterModel; }
    FfVideoModel* ringtoneModel() const { return m_pRingtoneModel; }
    FfVideoModel* currentVideoModel() const;

    AbstractDevice* currentDevice() const { return m_pCurrentDevice; }
    AbstractPlaylist* currentPlaylist() const;
    int currentItemType() const { return m_nCurrentItemType; }
    int deviceCount() const { return m_nDeviceCount; }
    int detectedDeviceCount() const { return m_nDetectedCount; }
    bool hasPendingDevice() const { return m_nPendingCount != 0; }

    QList<AppleDevice*> appleDevices() const;
    QModelIndex indexOfDevice(AbstractDevice* device) const;
    // Before a device's playlist objects are rebuilt or deleted: the shown list of that
    // device is let go (its check states kept), so nothing asks it while it goes.
    void releaseListsOf(AbstractDevice* device);

    // The folder under which the "/device_ico" pictures lie. Read from worker threads
    // too, so it is guarded.
    QString productResourceRoot() const;
    void setProductResourceRoot(const QString& root);

    // Runs the repair wizard for a device from its scan; true when it ended with a repair.
    // Installed by the repair command; without it no repair is offered.
    using RepairRunner = bool (*)(QWidget* parent, IIPod* device);
    static void setRepairRunner(RepairRunner runner);
    static RepairRunner repairRunner();

    // Asks for any number of the named lists (by their keys) with a check box per list;
    // returns the chosen keys, empty when cancelled. Installed by the dialog's owner;
    // without it the user picks one list at a time.
    using TargetListsPicker = QList<int> (*)(QWidget* parent, const QMap<int, QString>& lists, const QString& title,
                                             const QString& tip);
    static void setTargetListsPicker(TargetListsPicker picker);

    // Opens the photo viewer modally on a row of a photo model. Installed by the viewer;
    // without it no viewer opens.
    using PhotoViewerRunner = void (*)(QWidget* parent, const QModelIndex& index);
    static void setPhotoViewerRunner(PhotoViewerRunner runner);
    // The viewer on that photo, over the given window (none: a window of its own).
    void showPhotoPreview(const QModelIndex& index, QWidget* parent = nullptr);

    void setDialogParent(QWidget* parent) { m_pDialogParent = parent; }
    QWidget* dialogParent() const { return m_pDialogParent; }

    // Makes data (null for none) the current preview record and tells the views. The
    // controller owns the current record from then on and deletes the one it replaces.
    void setTrackPlayInfo(TrackSelectMsgData* data);
    void emitUpdateCurrentPlayItem();
    void emitUpdatePlayPrevNextStatus(int previous, int next);
    bool isPhotoLoading() const;

    // Checked rows of the current playlist's track model; 0 without playlist or model.
    int checkedTrackCount() const;

    // Device engine: starts the device library once, after the main window is shown.
    // False when the library offers no device support.
    bool initDeviceEngine();
    // Removal asked for by the user (eject); the device only leaves the program's view.
    void removeDevice(AppleDevice* device);
    // First step of every command that touches a device: waits (behind "Processing")
    // while the support check of the current device still runs.
    void waitForVersionCheck();
    // The modal "Processing" wait (under the title given) until onEndWaitDlg closes it;
    // the caller connects its job's end to onEndWaitDlg before it starts the job.
    void showWaitDialog(const QString& title);
    // The devices that a copy from the current device goes to: the other connected
    // devices, or the one the user chose of them when there are several (none when the
    // user cancelled or the chosen device left meanwhile).
    QList<AppleDevice*> selectTargetDevices();
    bool checkITunesInstalled();
    // Body of the library's connect-message callback, on the library's thread: shows
    // the message and, for the trust and passcode messages, waits until the user confirmed it.
    void waitForConnectMessage(int type);
    // How long a connect message may hold the library's thread (1,200,000 ms).
    static void setConnectMessageWaitTime(int ms);
    // True when the device may be shown by this product (the books rule).
    bool checkBooksSupport(IIPod* device) const;
    // The support checks still running, one per device.
    QList<DRVersionCheckerThread*> runningVersionChecks() const { return m_versionChecks; }

    // The confirmations before a transfer (to the computer, into iTunes or into a
    // device) and before photos go into a device: true to go on. Each is skipped, as if
    // accepted, once the user has switched it off; an unconfirmed kind never asks.
    bool confirmTransfer(TransferKind transferKind, int fileCount);
    bool confirmPhotoImport();

    // Export to the computer. The folder an export writes into (the iTunes staging
    // folder, or one the user picks; a user playlist adds its own sub-folder); empty
    // when the user cancelled or picked a folder that cannot be written.
    QString chooseExportFolder(AbstractPlaylist* playlist, bool iTunesStaging);
    // True when iTunes runs and could not be closed (the user refused, or it did not
    // end): the caller then stops.
    bool closeRunningITunes();
    bool exportPlaylistSelection(AbstractPlaylist* playlist, const QModelIndexList& rows, bool toITunes);
    // Picks the folder for the playlist's tracks, then exports them.
    bool exportPlaylistTracks(AbstractPlaylist* playlist, const QList<AbstractTrack*>& tracks, bool toITunes);
    // Builds the task list, confirms and runs it in the "Task Process" window.
    bool exportTracks(const QList<AbstractTrack*>& tracks, const QString& folder, bool toITunes);
    // Appends one export task per track to the list; false when the user stopped the
    // export or the folder's drive is too full (nothing is run then).
    bool exportTracksToFolder(const QList<AbstractTrack*>& tracks, tasklist_st** head, const QString& folder,
                              bool toITunes);
    // The first list of that item type of the device; null when there is none.
    static AbstractPlaylist* findPlaylistOfType(AbstractDevice* device, int type);

    // Deletes the tracks of the rows from the list (through the "Task Process" window for
    // a device, from the disk for the cache list); true when all were deleted.
    bool deleteTracks(AbstractPlaylist* playlist, const QModelIndexList& rows);
    // Creates an empty playlist (12) or photo album (15) on the current device.
    void startPlaylistEdit(int type);
    bool deletePlaylistAsync(AbstractPlaylist* playlist, bool withTracks);
    // Asks the device library to read the device again, then has the node rebuilt on the
    // GUI thread (deviceRefreshed). Safe on any thread; a device that has left is not asked.
    void refreshDevice(AppleDevice* device);
    // Adds the tracks of the rows to the other lists of their kind (the user picks when
    // there are several); moves them into one other list.
    bool addTracksToPlaylists(AbstractPlaylist* playlist, const QModelIndexList& rows);
    bool moveTracksToPlaylist(AbstractPlaylist* playlist, const QModelIndexList& rows);
    AbstractPlaylist* selectTargetPlaylist(const QList<AbstractPlaylist*>& candidates);
    QList<AbstractPlaylist*> selectTargetPlaylists(const QList<AbstractPlaylist*>& candidates);

    bool canCheckAll() const;
    bool canUncheckAll() const;
    bool canCheckSelected() const;
    bool canUncheckSelected() const;
    bool canCreateAlbum() const;
    // 0 when the current device takes no changes; non-zero when it does.
    int canInput() const;
    bool canDeleteBackupItem() const;
    bool canAddSelectedToPlaylist() const;
    bool canCreatePlaylistWithSelected() const;
    QList<int> currentPlaylistTypes() const;

    // Selection, routing and command enabling.
    void applyPreferences();
    // code: one of MenuCommand.
    void dispatchMenuCommand(int code);
    // The device-side part of a menu command; false when the command did nothing
    // (also for the commands whose operations are not part of the program yet).
    bool runDeviceCommand(int code);
    bool buildConvertItemList(const QString& text, bool flag, QList<QModelIndex>& items, double& total);
    int selectedTrackCount() const;
    bool canPlay() const;
    bool canEditID3() const;
    // Whether files may be added to the current selection (books only on a device that takes them).
    bool canImportFiles() const;
    bool canDeletePlaylist() const;
    bool canDeleteAlbum() const;
    bool canCreatePlaylist() const;
    bool canRenamePlaylist() const;
    bool canRenameAlbum() const;
    bool hasPhoneData() const;
    bool isCurrentPlaylistReadOnly() const;
    bool isMediaCategorySelected() const;
    int checkedContactCount() const;
    bool currentListHasItems() const;
    bool canMoveSelectedToPlaylist() const;
    bool canAddSelectedToAlbum() const;
    bool canMoveSelectedToAlbum() const;
    bool canCreateAlbumWithSelected() const;
    bool canSetAlbumCover() const;
    TrackSelectMsgData* trackPlayInfo() const { return m_pTrackPlayInfo; }
    BackupDevice* backupDevice() const { return m_pBackupDevice; }
    CacheDevice* cacheDevice() const { return m_pCacheDevice; }
    TipDevice* tipDevice() const { return m_pTipDevice; }

    // Imports into devices and the cache. runImportTasks confirms and runs one import in
    // the "Task Process" window (conversion first where needed); toITunes and deviceOnly
    // matter only for the ringtone product.
    void runImportTasks(ImportRequest& request, QList<AbstractDevice*>& targets, bool namedSources, bool toITunes,
                        bool deviceOnly);
    // The current conversion page's items into the given devices (the tool bars and the
    // ringtone maker's Generate, with its iTunes and device-only choices).
    void importFromVideoModel2Dev(QList<AppleDevice*>& targets, bool toITunes, bool deviceOnly);
    // Lets the user untick files that need conversion; may shrink or empty the list.
    void confirmConversion(QStringList& files, bool namedSources);
    // The items whose output profile the device takes; empty when the user cancels.
    QModelIndexList filterConvertItemsForDevice(const QModelIndexList& items, AbstractDevice* device);
    // The local files of the rows, in order; the name map then maps each to its track.
    QStringList cacheFilePathsOf(AbstractPlaylist* playlist, const QModelIndexList& rows);
    bool appendCacheTrackTasks(const QList<AbstractTrack*>& tracks, tasklist_st** list);
    // To-iTunes nodes for the tracks the cache list has just taken in; null when there are
    // none, the iTunes folder cannot be had or the user stopped. The caller frees it.
    tasklist_st* createNewCacheTracksTaskList();
    // The in-use prompt of the cache list; false when the user cancelled.
    bool confirmFilesNotInUse(QStringList& files);

    // Source path to track name of the last copy between lists; the runner names
    // converted copies after it.
    QMap<QString, QString>& outputNameMap() { return m_outputNameMap; }

    // The device library's listener call, made on the library's threads.
    void notify(int event, IIPod* device) override;
    // Progress of opening a device's databases; context is the DeviceModel.
    static void openDatabaseProgress(int type, void* context);

signals:
    void deviceAdding();
    void deviceAdded(AbstractDevice* device);
    void deviceAddFail();
    void deviceAddNetWorkError();
    void deviceAddHaveNewVersion();
    void deviceAddNewViesionAutoUpdata();
    void deviceDeleting(qulonglong deviceKey);
    // A device is about to leave: sent on the GUI thread while the device still exists,
    // before its node goes, so that work on it can stop in time.
    void deviceLeaving(IIPod* device);
    void deviceDeleted();
    void deviceNeedRepair(IIPod* device, DeviceDBStatus_st* status, bool* startRepair);
    void deviceItemBeforeChange();
    void deviceItemChanged();
    void updateNodeText();
    void startEditing(QStandardItem* item);
    void selectDeviceItem(QStandardItem* item);
    void expandDeviceItem(QStandardItem* item);
    void trackPlayInfoChange(TrackSelectMsgData* data);
    void updateCurrentPlayItem();
    void updatePlayPrevNextStatus(int previous, int next);
    void stopPlayer();
    void UpdateStatusInfo(QList<qint64>& numbers);
    void updateContactStatusInfo(qint32 shown, qint32 checked);
    void deviceCapacityChange();
    void CacheTrackLoadDone();
    void ConvertShowup(bool shown);
    void canNotInput();
    void canNotDoctor();
    void loadItdbError();
    void PreferencesChanged();
    void ChangeDisplayPath4BOptionToolBar(QString path);
    void MenuInputEditChanged(QString text, int attribute);
    void MenuInputEditEnable(int enable);
    void updateSubpartState(qint32 state);
    void aboutLoadDBMessage(int type);
    void updateLoadingInfo(int type);
    void aboutDeviceConnectMessage(int type);
    void aboutDeviceConnectMessageOver();
    void internalDeviceAdded(IIPod* device, DeviceDBStatus_st* status, bool ok);
    void internalDeviceDeleting(IIPod* device);
    void deviceRefreshed(AppleDevice* device);
    // Around a refresh started with onRefreshDevice (the shell shows its loading dialog).
    void beginRefreshDevice();
    void endRefreshDevice();
    void ferrySignal2TrackMetaform(qint32 command);
    void ferrySignal2trackphotoform(qint32 command);
    void ferrySignal2VideoConverterForm(qint32 command);
    void ferrySignal2DVDRipForm(qint32 command);
    void ferrySignal2RingtoneMakerForm(qint32 command);
    // Declared for the views that connect to them; nothing raises them.
    void deviceCanNotSupportDevice(QString name);
    void iTunesUpdateTip();
    void AccessNetworkFail4ATHDev();
    void devicePairing();
    void clearBackupView();
    void DevPasswordLockedTipsMsg();
    void sig_notify(int event, uint device);

public slots:
    void beforeDeviceItemChange();
    void onGetCurStatusInfo();
    void onGetCurContactStatusInfo();
    void internalOnDeviceDeleting(IIPod* device);
    void onDeviceRefreshed(AppleDevice* device);
    void aboutLoadDBMessageSlot(int type);

    // Device engine
    void internalOnDeviceAdded(IIPod* device, DeviceDBStatus_st* status, bool ok);
    void onRemoveDevice(IIPod* device);
    void onRemoveCurDevice();
    void DRVersionCheckerThreadEnd();
    void onEndWaitDlg();
    void DevNotSupportBookTips();
    void aboutDeviceConnectMessageSlot(int type);

    // Selection
    void onDeviceItemSelected(const QModelIndex& index);
    void onCacheListSelected();
    void onDVDRipSelected();
    void onVideoConverterSelected();
    void onRingtoneMakerSelected();
    void onLoadRingtone(AbstractDevice* device);
    // The user's database check and repair of a device, and of the current one.
    void onCheckDevice(AppleDevice* device);
    void onFindLostFiles4CurDev();
    // The photo viewer on the current row of the current list.
    void onPreview();
    void onUpdateBackupNodes(const QString& path);
    void onRefreshPlaylist();
    void onDeleteInvalidDevItem(const QModelIndex& index);

    // Check states
    void onCheckAll();
    void onUncheckAll();
    void onCheckSelected();
    void onUncheckSelected();
    void onCheckAllContact();
    void onUncheckAllContact();
    void onCheckSelectedContact();
    void onUncheckSelectedContact();

    // Contact display
    void onUpdateContactFilter(const QString& text);
    void onDisplayOrderFirst();
    void onDisplayOrderLast();
    void onSortOrderFirst();
    void onSortOrderLast();

    // Menu commands
    void on_Play();
    void on_AddFile();
    void on_AddFolder();
    void on_LoadDVDRom();
    void on_LoadDVDFolder();
    void on_LoadDVDIfos();
    void on_LoadBDImpl();
    void on_LoadBDFolder();
    void on_SelectAll();
    void on_SelectInvert();
    void on_CheckAll();
    void on_UnCheckAll();
    void on_DeleteSelected();
    void on_DeleteChecked();
    void on_ModifyID3Info();
    void on_Artwork();

    // Imports
    void onPrepareImport(QStringList& files, qint32 itemType, QList<AbstractDevice*>& devices, bool fromDevice);
    // Files the caller of the next onPrepareImport already left out, with their reasons
    // (ImportFilesFilter::leftOutLine); that import counts them.
    void setImportLeftOut(const QStringList& lines) { m_importLeftOut = lines; }
    void onImportFiles2Dev();
    void onImportRingtone2Dev();
    void onImportAllFormatsFiles2Dev();
    void onImportFiles2DevByFloder();
    void onGotConvertedFiles(const QStringList& files);

    // Imports of the current conversion page's checked items: into other devices, into
    // My Cache, or into My Cache and then iTunes.
    void onImportCheckedFromVideoModel();
    void onImportFromVideoModelItem2MyCache();
    void onImportFromVideoModel2iTunes();

    // Copies to other devices
    void ImportCheckedDev2Dev(QList<AppleDevice*>& targets);
    void onImportChecked2Device();
    void onImportSelected2Device();
    void onExportSelectType2Dev(qint32 type);
    void ExportBooks2Dev();
    void onExportAllType2Dev();

    // Export to iTunes
    void onExportChecked2iTunes();
    void onExportSelected2iTunes();
    void onExportSelectType2iTunes(qint32 type);
    void ExportBooks2Itunes();
    void onExportAllType2iTunes();

    // Preview stepping
    void onPlayNext(TrackSelectMsgData* record);
    void onPlayPrevious(TrackSelectMsgData* record);

    void freeImportedTaskList(tasklist_st* head);

    // Editing on a device
    void onDeleteChecked();
    void onDeleteSelected();
    void onCreatePlaylist();
    void onCreateAlbum();
    void onDeletePlaylist();
    void onDeletePlaylistAndTracks();
    void onPlaylistRename();
    void onCreatePlaylistWithSelected();
    void onReloadCurDevPlaylist(qint64 id, bool startEditingName, bool select, int type);
    void onReloadAfterDeletePlaylist(qint64 id, bool withTracks, qint32 type);
    void onAddSelected2Customplaylist();
    void onMoveSelected2Customplaylist();
    // Re-reads the device on a thread of its own.
    void onRefreshDevice(AppleDevice* device);

    // Export to the computer
    void onExportChecked2PC();
    void onExportSelected2PC();
    void onExportSelectType2PC(qint32 type);
    void ExportBooks2PC();
    void onExportAllType2PC();

private slots:
    // The same as onCreatePlaylistWithSelected, without thread and wait.
    void onCreatePlaylistWithSelected4ATHDev();

private:
    DeviceModel();
    // Makes and takes one command object from a registered factory.
    void addCommand(const DeviceCommand::Factory& factory);

    // Asserts that the caller is on the controller's (GUI) thread.
    void assertGuiThread(const char* operation) const;
    // Changes of the device map: GUI thread only, under the map lock, which the
    // listener holds to read the map from the library's threads.
    void storeDevice(qint64 key, AbstractDevice* node);
    void forgetDevice(qint64 key);

    // After a device's playlist objects are rebuilt: the device's rows are built again.
    void rebuildRowsOf(AbstractDevice* device);

    // Waiters of the threads that the device library holds while a trust or passcode
    // prompt is open (m_connectMutex guards them).
    struct ConnectWaiter
    {
        quint64 id;
        int type;
        bool prompted;
        bool released;
    };
    void releaseConnectWaiter(quint64 id);
    void releaseAllConnectWaiters();
    // The oldest (or newest) waiter that has no prompt yet, of that type (any type for
    // -1, which is then set to the waiter's), marked as prompted; 0 when there is none.
    quint64 takeConnectWaiter(int* type, bool newest);
    // Shows one connection prompt for the waiter and lets it go when the prompt closes.
    int runConnectionPrompt(int type, quint64 waiter);

    void startVersionCheck(IIPod* device, const DeviceDBStatus_st* status, bool ok, AppleDevice* node);
    DRVersionCheckerThread* versionCheckOf(IIPod* device) const;
    void stopVersionChecks();
    void saveAllCheckStates();
    void applyDeviceItem(DeviceItem* item);
    void selectPage(int pageType);
    AbstractTrackModel* currentTrackModel() const;
    void stepPreview(TrackSelectMsgData* record, bool next);

    // Runs the edit behind the "Processing" wait, then deletes the thread.
    void runPlaylistEdit(PlayListEditThread* thread);
    // The current device is an Apple device that takes changes, or the current list is a
    // photo album; otherwise canNotInput() and false.
    bool acceptsEditsOfCurrentList();
    void deleteCurrentRows(bool checked);
    void deleteCurrentPlaylist(bool withTracks);
    void editSelectedInCustomLists(bool move);
    // The other lists of the playlist's kind that tracks may be added or moved to.
    QList<AbstractPlaylist*> customListCandidates(AbstractPlaylist* playlist) const;
    // The tracks of the rows and the lists they may go to; false when either is empty.
    bool customListEdit(AbstractPlaylist* playlist, const QModelIndexList& rows, QList<AbstractTrack*>& tracks,
                        QList<AbstractPlaylist*>& candidates) const;
    // The target dialogs run an event loop: what they answer is made of the lists of that
    // moment, and nothing is edited when the playlist went or its candidates changed meanwhile.
    bool stillOffered(const QPointer<AbstractPlaylist>& playlist, const QList<AbstractPlaylist*>& candidates) const;
    // The positions of the candidates the user picked in the target dialog.
    QList<int> pickTargetLists(const QList<AbstractPlaylist*>& candidates, const QString& title, const QString& tip,
                               bool several = false);
    bool selectedTrackHasState(int state) const;
    bool selectionMayGoIntoPlaylist() const;
    void stopRefreshes();

    static QList<QPointer<AbstractTrack>> guardedTracks(const QList<AbstractTrack*>& tracks);
    // The tracks of every list of the device that holds all-media types, in the device's
    // order, each file once; photo lists only when withPhotos.
    static QList<AbstractTrack*> allMediaTracks(AbstractDevice* device, bool withPhotos);
    // The checked or selected rows of the current list, to the computer or to iTunes.
    void exportCurrentRows(bool checked, bool toITunes);

    // Imports chosen in a file or folder dialog into the current device.
    enum ImportChoice {
        ChooseFiles,
        ChooseAllFormats,
        ChooseFolder,
        ChooseRingtones
    };
    void importChosenFiles(ImportChoice choice);
    // A copy of the tracks' files on their device into other devices, named after the
    // tracks; the targets are asked for when none are given. kind, when given, is the
    // confirmation the run shows.
    void copyTracksToDevices(const QList<AbstractTrack*>& tracks, int itemType, const QList<AppleDevice*>* targets);
    void copyFilesToDevices(QStringList& files, int itemType, const QList<AppleDevice*>* targets, bool checkInput,
                            std::optional<TransferKind> kind);
    void copyRowsToDevices(bool checked);
    void convertPageToDevices(const QList<AppleDevice*>& targets, bool toITunes, bool deviceOnly);
    void convertPageToCache(bool thenITunes);
    // The current device when it takes files (its item type and model code set), else
    // canNotInput() and null.
    AppleDevice* currentImportTarget(int* itemType, int* modelCode);

    static std::atomic<DeviceModel*> s_pInstance;

    // Set when the controller starts to shut down: listener calls from then on only
    // count, and the hand-over slots do nothing, so a library thread that is still
    // waiting in a hand-over is let go at once instead of holding up the shut-down.
    std::atomic<bool> m_bShuttingDown{false};
    // Listener calls in progress; the destructor serves their hand-overs until none is left.
    std::atomic<int> m_nListenerCalls{0};
    mutable QMutex m_rootMutex;
    // The device map is changed on the GUI thread and read by the listener on the
    // library's threads; changes (storeDevice, forgetDevice) and that read hold this lock.
    mutable QMutex m_devicesMutex;

    DeviceItemModel* m_pDeviceItemModel = nullptr;
    AbstractDevice* m_pCurrentDevice = nullptr;
    // Guarded: a list that is deleted while shown (a rebuild of its device's lists) is not
    // reached through it afterwards.
    QPointer<AbstractPlaylist> m_pCurrentPlaylist;
    QModelIndex m_currentIndex;
    int m_nCurrentItemType = 0;
    bool m_bSelectionHandling = true;
    MediaTrackModel* m_pMediaTrackModel = nullptr;
    PhotoTrackModel* m_pPhotoTrackModel = nullptr;
    TipDevice* m_pTipDevice = nullptr;
    BackupDevice* m_pBackupDevice = nullptr;
    CacheDevice* m_pCacheDevice = nullptr;
    int m_nDeviceCount = 0;
    QMap<qint64, AbstractDevice*> m_devices;
    // Guarded: the window that set it may go first (a window made for a while).
    QPointer<QWidget> m_pDialogParent;
    FfVideoModel* m_pDvdRipModel = nullptr;
    FfVideoModel* m_pVideoConverterModel = nullptr;
    FfVideoModel* m_pRingtoneModel = nullptr;
    SmsChartModel* m_pSmsChartModel = nullptr;
    ContactModel* m_pContactModel = nullptr;
    // The subsystems' commands, in the order of registration; the contact and message
    // lists' one among them, when pim is there.
    QList<DeviceCommand*> m_commands;
    // The model's own commands, each the home of the bodies of one job.
    std::unique_ptr<ExportCommand> m_pExportCommand;
    std::unique_ptr<ImportCommand> m_pImportCommand;
    std::unique_ptr<PlaylistEditCommand> m_pPlaylistEditCommand;
    // They carry out the model's own state changes (the selection, the next confirmation).
    friend class ExportCommand;
    friend class ImportCommand;
    friend class PlaylistEditCommand;
    ContactListCommand* m_pContactLists = nullptr;
    TrackSelectMsgData* m_pTrackPlayInfo = nullptr;
    std::atomic<int> m_nPendingCount{0};
    std::atomic<int> m_nDetectedCount{0};
    mutable QMutex m_connectMutex;
    QWaitCondition m_connectReleased;
    QList<ConnectWaiter> m_connectWaiters;
    quint64 m_nNextConnectWaiter = 1;
    // The waiter of the open prompt (GUI thread only); 0 for the "Trust" picture.
    quint64 m_nPromptWaiter = 0;
    QDialog* m_pWaitDialog = nullptr;
    PMessageDlg* m_pConnectionPrompt = nullptr;
    PMessageDlg* m_pConnectionFailureBox = nullptr;
    // One support check per device, each with inputs of its own.
    QList<DRVersionCheckerThread*> m_versionChecks;
    // The check a "Processing" wait is for; other checks ending do not end it.
    DRVersionCheckerThread* m_pAwaitedCheck = nullptr;
    QString m_productResourceRoot;
    // Refreshes still running; each is deleted once it has finished.
    QList<RefreshDeviceThread*> m_refreshThreads;

    // Export and import state: an export of a whole list type is running, the type of
    // the last one, and which confirmation the next run shows.
    bool m_bExportingByType = false;
    int m_nExportMediaType = 0;
    TransferKind m_nTargetMode = TransferKind::Unconfirmed;
    QStringList m_list;
    QMap<QString, QString> m_outputNameMap;
    // What a drop or folder choice left out, for the import it starts.
    QStringList m_importLeftOut;
};
