/*
 * A widget page built round one list model, one current item and a set of form widgets. Clicks,
 * menu actions, drops and model notifications come in through the public slots; requests for
 * conversion, preview and preferences go out as signals, so the receivers need not be known here.
 * The slots share the model pointer, the current item and the disc unit masks, so a change to one
 * of these reaches source loading, editing and list operations alike. Pointer members start null
 * and have to be filled before code that follows them runs.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// Declarations are enough here because the header uses these classes only through pointers,
// references and function signatures. Code that calls into one of them, or calls sources(), which
// returns its result by value, needs the full definition.
class ConversionListSources;
class FfFileInputFilter;
class FfVideoModel;
class FfVideoModelItem;
class FfVideoView;
class GettingStartedFrm;
class PrandelBox;
class PrandelItem;
class PrandelModel;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;

// A conversion list page: the DVD rip page or the video converter page. The user gathers
// files, folders, DVDs and Blu-rays here, chooses each item's profile, sound track and
// subtitle and edits it; the conversion tool bar's buttons hand the checked items to the
// device model, which converts and transfers them. While the list is empty the page shows
// its start page.
class FfVideoForm : public QFrame
{
    Q_OBJECT
public:
    explicit FfVideoForm(QWidget* parent = nullptr);
    ~FfVideoForm() override;

    void setModel(FfVideoModel* model);
    FfVideoModel* model() const;
    void setDVDRipMode(bool dvdRip);
    bool isDVDRipMode() const { return dvdRipMode; }
    void focusVideoView();
    void publishPlayInfo(FfVideoModelItem* item);
    void updatePlayNavigation(const QModelIndex& index);
    bool hasItems() const;
    int itemCount() const;
    bool canCheckAll() const;
    bool canUncheckAll() const;
    bool isRenameCanPerformed() const;
    bool isPropertyCanPerformed() const;
    bool isRemoveCanPerformed() const;
    void selectDVDItem();
    void selectBDItem();
    // Hands out the bare pointer, null while there is no current item. Test it before use, and
    // don't keep it across changes to the list.
    FfVideoModelItem* currentVideoItem() const { return currentItem; }
    // The profile new items get.
    QModelIndex currentProfileIndex() const;
    // Only stores the drive; nothing is loaded or checked here, so set it before starting an
    // action that reads it.
    void setDVDRomDrive(QString drive) { dvdRomDrive = drive; }
    void setBDDiscDrive(QString drive) { bdDiscDrive = drive; }

    // The disc roots under a path (the folder that holds VIDEO_TS or BDMV), shared with
    // the ringtone maker; empty when there is none.
    static QString dvdRootOf(QString path);
    static QString bdRootOf(QString path);
    // The first optical drive holding a DVD (its DVD root) or a Blu-ray (the drive).
    static bool findDVDDiscRoot(QString& root);
    static bool findBDDiscDrive(QString& drive);
    // The bit of the optical drive that holds path (bit i for the i-th drive), 0 elsewhere.
    static uint discUnitOf(const QString& path);

    // Widgets by their form names, for the main window's wiring and for tests.
    FfVideoView* videoView() const { return ffVideoView; }
    QStackedWidget* stack() const { return stackedContent; }
    PrandelBox* profileBox() const { return cmbProfile; }
    PrandelModel* pageProfileModel() const { return profileModel; }
    QComboBox* audioTrackBox() const { return cmbAudioTrack; }
    QComboBox* subtitleBox() const { return cmbSubtitle; }
    QWidget* shortToolBar() const { return frmShortToolBar; }

signals:
    void currentItemChanged(FfVideoModelItem* item, bool refresh);
    void currentItemProfileChanged(FfVideoModelItem* item);
    // Plain model indexes go stale once rows are inserted, removed or moved. A receiver that keeps
    // items beyond the call needs QPersistentModelIndex copies.
    void StartConvertSignal(FfVideoModel* model, QModelIndexList items, QString folder, double length);
    void cmdActPreferences();
    void startPlaySelection();
    void stopPlaySelection();

public slots:
    void onViewListMode();
    void onViewReportMode();

    // Selection, preview and the model's signals.
    void onCUDAFlagChanged(bool on);
    void onATIFlagChanged(bool on);
    void onActPlay();
    void onActCheckAll();
    void onActUncheckAll();
    void onContextMenuAboutToShow();
    void onFfVideoViewSelectedItemsChanged(const QModelIndexList& items);
    void onFfVideoViewContextMenu(const QPoint& point);
    void onFfVideoViewDoubleClicked(const QModelIndex& index);
    void onModeldataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onModelEditDataChanged(const QModelIndex& index);
    // Both ends are inclusive in Qt's row signals: first 2 and last 4 mean 4 - 2 + 1 = 3 new rows.
    void onModelRowsInserted(const QModelIndex& parent, int first, int last);
    // Qt announces removed rows after they have left the model, so first and last can no longer be
    // used to look up what was there; those positions now belong to later rows or to none.
    void onModelRowsRemoved(const QModelIndex& parent, int first, int last);
    // A model reset invalidates all indexes taken earlier, persistent ones included.
    void onModelReset();
    void onFilesAppended();
    void onCUDASettingChanged(bool on);
    void onATISettingChanged(bool on);
    void onSelectAll();
    void onNotifyConvertState(bool running);
    void onPlayPreviousItem();
    void onPlayNextItem();
    void prepareViewWhenShow();
    void processViewWhenHide();
    void onUpdateCudaState();

    // The current item and its output.
    void onCurrentItemChanged(FfVideoModelItem* item, bool refresh);
    void onCurrentItemProfileChanged(FfVideoModelItem* item);
    void onProfileItemChanged(const QModelIndex& index);
    void onBtnProfileApplyToAllClicked();
    // A position in the combo box, not the id that setItemAudioTrack() takes. QComboBox reports -1
    // when it has no current entry, as after being cleared.
    void onAudioTrackSelectChanged(int row);
    void onSubtitleSelectChanged(int row);
    void curProfileDelete(const QModelIndex& deleted);

    // Sources.
    void onActAddVideo();
    void onActAddFolder();
    void onBtnLoadDVDClick();
    void onActLoadDVDRom();
    void onActLoadDVDFolder();
    void onActLoadDVDIfos();
    void onBtnLoadBD();
    void onActLoadBDDisc();
    void onActLoadBDFolder();
    void onBtnBDPlaylistModeClicked();
    void onBtnBDFileModeClicked();
    // QMenu emits aboutToShow before the menu appears, so entries changed at this point are
    // already right when the user sees it.
    void onLoadDVDMenuAboutToShow();
    void onLoadBDMenuAboutToShow();
    void onFfVideoViewFileDropped(const QStringList& files);
    void onAccelLoadFilesWithProfiles();
    void onAccelLoadFilesWithH264Profiles();
    // A mask can name several drives at once: 24 is 8 + 16, the bits of drive indexes 3 and 4.
    // Test it with &, not with ==.
    void onDiscMoveComplete(uint unitMask);
    void postConvertRemoveDiscItems();

    // Editing.
    void onActEffect();
    void onActTrim();
    void onActCrop();
    void onActWatermark();
    void onActProperty();
    void onBtnProfileSettingClicked();
    void onActionOptionsClicked();

    // List operations.
    void onActRemove();
    void onActRemoveAll();
    void onActMerge();
    void onActRename();
    void onActMoveTop();
    void onActMoveUp();
    void onActMoveDown();
    void onActMoveBottom();

protected:
    void changeEvent(QEvent* event) override;
    // Sees events only of objects on which this page was installed as a filter. Returning true
    // keeps the event from the watched object; false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Qt sends the later move and drop events only if the enter event was accepted, so the three
    // handlers have to agree on what they take.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setUpForm();
    void setUpControls();
    void retranslate();
    void retranslateMenus();
    void chooseViewMode();
    void initProfiles();
    void updateButtons();
    void selectLastRow();
    void rebuildContextMenu();
    void emitStartPlayLater();
    void setItemAudioTrack(FfVideoModelItem* item, int id);
    void setItemSubtitle(FfVideoModelItem* item, int id);
    void addFilesWithProfiles(const QList<QModelIndex>& profiles, bool perProfile);
    bool loadDVDDisc(QString path);
    bool loadBD(QString path, int mode);
    void expandItem(FfVideoModelItem* item);
    void removeDiscItem(uint unit);
    // The list's shared source routines, over this page's list and current profile.
    ConversionListSources sources() const;
    void openEditDialog(int page);
    bool checkProfileUsable(PrandelItem* profile);
    // A static member has no this and so fits a plain function pointer; page carries the object
    // instead. A void pointer loses its type, so it must be made from the same pointer type it is
    // cast back to.
    static bool profileUsableCallBack(void* page, PrandelItem* profile);
    // Takes a pointer to a model method, so one routine can serve several moves; it is called as
    // (model->*operation)(index). Only a non-const method with exactly this signature fits.
    void moveCurrent(int (FfVideoModel::*operation)(const QModelIndex&));
    QToolButton* toolButton(QWidget* parent, const char* name);

public:
    // Form widgets (object names as the style sheets know them).
    QFrame* frmTopToolBar = nullptr;
    QToolButton* btnLoadDVDRom = nullptr;
    QToolButton* btnLoadDVDFolder = nullptr;
    QToolButton* btnLoadIfoFiles = nullptr;
    QToolButton* btnAddFiles = nullptr;
    QToolButton* btnAddFolder = nullptr;
    QToolButton* btnLoadBD = nullptr;
    QToolButton* btnAddVideo = nullptr;
    QToolButton* btnLoadDVD = nullptr;
    QToolButton* btnVideoFormEdit = nullptr;
    QToolButton* btnEffect = nullptr;
    QToolButton* btnTrim = nullptr;
    QToolButton* btnCrop = nullptr;
    QToolButton* btnWatermark = nullptr;
    QToolButton* btnPreferences = nullptr;
    QToolButton* btnViewReport = nullptr;
    QToolButton* btnViewList = nullptr;
    QToolButton* btnViewThumbnail = nullptr;
    QToolButton* btnCUDAFlag = nullptr;
    QToolButton* btnATIFlag = nullptr;
    QStackedWidget* stackedContent = nullptr;
    GettingStartedFrm* frmGettingStarted = nullptr;
    FfVideoView* ffVideoView = nullptr;
    QFrame* frmBottomToolBar = nullptr;
    QToolButton* btnMerge = nullptr;
    QToolButton* btnRename = nullptr;
    QToolButton* btnRemove = nullptr;
    QToolButton* btnRemoveAll = nullptr;
    QToolButton* btnBDPlaylistMode = nullptr;
    QToolButton* btnBDFileMode = nullptr;
    QToolButton* btnProperties = nullptr;
    QToolButton* btnMoveUp = nullptr;
    QToolButton* btnMoveDown = nullptr;
    QFrame* frmOutput = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label = nullptr;
    QComboBox* cmbAudioTrack = nullptr;
    QComboBox* cmbSubtitle = nullptr;
    PrandelBox* cmbProfile = nullptr;
    QToolButton* btnProfileSetting = nullptr;
    QToolButton* btnProfileApplyToAll = nullptr;
    // The shell's short tool bar (ConversionPageHooks).
    QWidget* frmShortToolBar = nullptr;

private:
    // QPointer turns null by itself when the model is destroyed, so test it before use.
    QPointer<FfVideoModel> videoModel;
    // Unlike the model pointer, this one does not clear itself: it must be reset or replaced
    // before the item it points to is freed.
    FfVideoModelItem* currentItem = nullptr;
    FfFileInputFilter* inputFilter = nullptr;
    PrandelModel* profileModel = nullptr;
    bool profileSyncEnabled = true;
    QMenu* contextMenu = nullptr;
    QMenu* menuLoadBD = nullptr;
    QAction* actLoadBDFolder = nullptr;
    QMenu* menuLoadDVD = nullptr;
    QAction* actLoadDVDFolder = nullptr;
    QAction* actLoadIfoFiles = nullptr;
    QAction* actAddFiles = nullptr;
    QAction* actAddFolder = nullptr;
    QMenu* menuAddVideo = nullptr;
    QMenu* menuLoadDisc = nullptr;
    QAction* actPlay = nullptr;
    QAction* actCheckAll = nullptr;
    QAction* actUncheckAll = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actRemove = nullptr;
    QAction* actClearAll = nullptr;
    QAction* actRename = nullptr;
    QAction* actProperties = nullptr;
    QString dvdRomDrive;
    QString bdDiscDrive;
    QList<QAction*> dvdDriveActions;
    QList<QAction*> bdDriveActions;
    // Drive bits in the form discUnitOf() returns. The initial 0 matches no mask, since 0 & mask
    // is always 0.
    uint dvdDiscUnit = 0;
    uint bdDiscUnit = 0;
    // A list rather than one combined mask, so it keeps order and can hold the same unit twice.
    QVector<uint> pendingDiscUnits;
    int editPreviewVolume = 100;
    bool editPreviewVolumeFlag = true;
    // Plain flags without a lock, to be used on the GUI thread, where widgets live.
    bool isMoving = false;
    bool isConverting = false;
    bool dvdRipMode = false;
};
