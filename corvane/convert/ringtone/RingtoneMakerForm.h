#pragma once

#include "device/nodes/AppleDevice.h"

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class ConversionListSources;
class FfFileInputFilter;
class FfVideoModel;
class FfVideoModelItem;
class FfVideoView;
class GettingStartedFrm;
class PrandelModel;
class QAction;
class QMenu;
class QStackedWidget;
class QToolButton;
class RingtoneEditorForm;
class RingtoneToolbarForm;

// The ringtone maker page: the sources ringtones are cut from (files, folders, DVDs) in
// the device model's ringtone list, the section editor for the selected source under it,
// and under that the tool bar that sends the generated ringtones on (the destination bar
// in the ringtone product, the short tool bar elsewhere). The page keeps no list of its
// own; the device model converts and transfers the checked items.
class RingtoneMakerForm : public QFrame
{
    Q_OBJECT
public:
    explicit RingtoneMakerForm(QWidget* parent = nullptr);
    ~RingtoneMakerForm() override;

    void focusVideoView();
    int itemCount() const;
    bool isRemoveCanPerformed() const;
    bool isRenameCanPerformed() const;
    bool isPropertyCanPerformed() const;
    bool isConverting() const { return converting; }
    void setDVDRomDrive(const QString& drive) { dvdRomDrive = drive; }
    // The profile every appended source gets: the ringtone group's M4R profile.
    QModelIndex ringtoneProfileIndex() const;
    FfVideoModel* model() const;
    PrandelModel* pageProfileModel() const { return profileModel; }
    // The context menu as last built (for the entry states).
    QMenu* contextMenu() const;
    void buildContextMenu();

signals:
    void currentItemChanged(const QModelIndex& index);
    void currentItemProfileChanged(FfVideoModelItem* item);
    void cmdActPreferences();
    void toDeviceSignals(const QStringList& files);

public slots:
    void onSignalProcessing(qint32 code);
    void onNotifyConvertState(bool running);
    void prepareViewWhenShow();
    void processViewWhenHide();
    void onFfVideoViewSelectedItemsChanged(const QModelIndexList& items);
    void onModeldataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onModelRowsInserted(const QModelIndex& parent, int first, int last);
    void onModelRowsRemoved(const QModelIndex& parent, int first, int last);
    void onModelReset();
    void onFilesAppended();
    void onUpdateManagerBtn(const QList<AppleDevice*>& devices);
    void onBtnManagerClick();

    // Sources.
    void onActAddVideo();
    void onActAddFolder();
    void onFfVideoViewFileDropped(const QStringList& files);
    void onBtnLoadDVDClick();
    void onActLoadDVDRom();
    void onActLoadDVDFolder();
    void onActLoadDVDIfos();
    void onActLoadBDDisc();
    void onActLoadBDFolder();
    void onLoadDVDMenuAboutToShow();
    void onLoadBDMenuAboutToShow();
    void onDiscMoveComplete(uint unit);
    void postConvertRemoveDiscItems();

    // List editing.
    void onFfVideoViewContextMenu(const QPoint& point);
    void onContextMenuAboutToShow();
    void onActRemove();
    void onActRemoveAll();
    void onActRename();
    void onActProperty();
    void onActCheckAll();
    void onActUncheckAll();
    void onSelectedAll();
    void onActMerge();
    void onActMoveTop();
    void onActMoveUp();
    void onActMoveDown();
    void onActMoveBottom();
    void onViewListMode();
    void onViewReportMode();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUpForm();
    void retranslate();
    void setUpSourceMenus();
    void retranslateMenus();
    void chooseViewMode();
    void bindModel();
    void setupProfiles();
    void updateActions();
    void selectLastRow();
    void showListOrStart();
    bool loadDVD(const QString& drive);
    bool loadBD(const QString& path, int mode);
    void selectDVDItem();
    void selectBDItem();
    void expandItem(FfVideoModelItem* item);
    void removeDiscItem(uint unit);
    // The list's shared source routines, over this page's list and the ringtone profile.
    ConversionListSources sources() const;
    FfVideoModelItem* singleSelectedItem() const;
    void moveSelected(int (FfVideoModel::*operation)(const QModelIndex&));
    QToolButton* toolButton(const char* name);

public:
    // Form widgets (object names as the style sheets know them).
    QFrame* frmTopToolBar = nullptr;
    QToolButton* btnAddFileDisc = nullptr;
    QToolButton* btnAddFiles = nullptr;
    QToolButton* btnLoadDVD = nullptr;
    QToolButton* btnRemove = nullptr;
    QToolButton* btnManager = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* pageView = nullptr;
    QFrame* frmVideoView = nullptr;
    FfVideoView* ffVideoView = nullptr;
    QWidget* pageGettingStarted = nullptr;
    GettingStartedFrm* frmGettingStarted = nullptr;
    RingtoneEditorForm* frmEditor = nullptr;
    RingtoneToolbarForm* frmRingtoneMakerToolBar = nullptr;
    // The shell's short tool bar, placed through the conversion page hooks.
    QWidget* frmBottomToolBar = nullptr;

private:
    QPointer<FfVideoModel> videoModel;
    FfFileInputFilter* inputFilter = nullptr;
    PrandelModel* profileModel = nullptr;
    bool converting = false;

    uint dvdDiscId = 0;
    uint bdDiscId = 0;
    QString dvdRomDrive;
    QVector<uint> pendingDiscIds;
    QList<QAction*> dvdDriveActions;
    QList<QAction*> bdDriveActions;
    QMenu* loadDiscMenu = nullptr;
    QMenu* addFileMenu = nullptr;
    QMenu* addFileDiscMenu = nullptr;
    QMenu* menuLoadDVD = nullptr;
    QMenu* menuLoadBD = nullptr;
    QAction* actAddFiles = nullptr;
    QAction* actAddFolder = nullptr;
    QAction* actLoadDVDFolder = nullptr;
    QAction* actLoadIfoFiles = nullptr;
    QAction* actLoadBDFolder = nullptr;

    QPointer<QMenu> m_contextMenu;
    QAction* actCheckAll = nullptr;
    QAction* actUncheckAll = nullptr;
    QAction* actSelectAll = nullptr;
    QAction* actRemove = nullptr;
    QAction* actClearAll = nullptr;
    QAction* actRename = nullptr;
    QAction* actProperties = nullptr;
};
