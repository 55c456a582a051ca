#pragma once

#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QString>

#include <memory>

class AppleDevice;
class ConversionPageCommands;
class FfVideoForm;
class MyCacheForm;
class TrackView;
class RingtonePageCommands;
class IIPod;
class PromotionDownload;
class QAction;
class QMenu;
class QTimer;
struct DeviceDBStatus_st;
template <class T>
class OvDialogContainer;
class LoadingDeviceDlg;

namespace Ui {
class MainWindow;
}

// The program's main window, the content of the framework's framed main window: the
// device tree on the left, a stack of pages on the right that follows the selection in
// the tree, and the status zone below. It shows the device controller's events to the
// user: the loading dialog while a device is opened, the status line, and the messages
// of failed loads and refused commands.
//
// The pages and panes of the form are slots that their own widgets fill (object names
// are part of the skin interface): until a page's widget exists its slot stays empty.
// The pages a start does not show (the DVD rip, video converter, ringtone maker and My
// Cache pages) are made the first time they are shown or asked for, with the language
// and the drives chosen by then.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QString productResourceRoot READ productResourceRoot WRITE setProductResourceRoot)

public:
    // What curDisplayPage() carries: which page was made current.
    enum DisplayCode {
        WelcomeDisplay = 0,
        OverviewDisplay = 1,
        DeviceDataDisplay = 2,
        DvdRipDisplay = 3,
        VideoConverterDisplay = 4,
        RingtoneMakerDisplay = 5,
        MyCacheDisplay = 6
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Whether the windows made from now on leave their track page (the device's lists,
    // hidden until a list is chosen) to be made later: by trackView(), at the latest when
    // the page is first shown. A start shows its window first and makes the page then.
    static void setTrackPageMadeLater(bool later);
    // The track page, made now if it was left for later.
    TrackView* trackView();

    // The folder under which the product's pictures lie; kept by the device controller.
    QString productResourceRoot() const;
    void setProductResourceRoot(const QString& root);

    // Every page change goes through here; the ringtone product shows only its page.
    void showPage(QWidget* page);
    // The page of the stack that a display code shows.
    QWidget* pageOf(int displayCode) const;
    // The My Cache page's form, made on the first call (the window never shows it: the
    // My Cache list is shown on the device data page).
    MyCacheForm* myCacheForm();
    // "Device connected." or "No device detected." with its icon.
    void updateDeviceStatus();

    // How long the loading dialog waits for the device library before it gives up
    // waiting (each stage the library reports starts the time again).
    static void setLoadingTimeout(int milliseconds);
    static int loadingTimeout();

signals:
    void updateSubpartState(qint32 itemType);
    void MenuInputEditEnable(int enable);
    void curDisplayPage(int displayCode);
    void updateTreeNodeText();
    void updateNodeDisplay();
    void loadDVDRomSignal();
    void loadBDImplSignal();

public slots:
    void onBeginLoadingDevice();
    void onEndLoadingDevice();
    void onEndLoadingDeviceForFail();
    void onDeviceDeleted();
    void onDeviceOrPlaylistChanged();
    void onNetWorkError();
    void onHaveNewVersion();
    void onAddNewViesionAutoUpdata();
    void ondeviceCanNotSupportDevice(QString name);
    void onCanNotInput();
    void onCanNotDoctor();
    void onLoadItdbError();
    void oniTunesUpdateTip();
    void onOffNetworkTip();
    void onUpdateStatusInfo(QList<qint64>& values);
    void onUpdateContactInfo(qint32 total, qint32 checked);
    void onDeviceNeedRepair(IIPod* device, DeviceDBStatus_st* status, bool* repaired);
    void onCheckItunesVersion();

    // The conversion pages: a drive of the load menus, a removed disc, files dropped on
    // the video converter entry of the tree.
    void onActLoadDVDRom();
    void onActLoadBDDisc();
    void onDiscMoveComplete(uint unitMask);
    void onVideoViewFileDropped(QStringList& files);
    void onRingtoneViewFileDropped(QStringList& files);

    // Menus: each applies its enabling and visibility rules just before it opens.
    void onMenuFileAboutToShow();
    void onMenuEditAboutToShow();
    void onMenuToolsAboutToShow();
    void onMenuActionAboutToShow();
    void onMenuActionEpubAboutToShow();
    void onMenuDVDAboutToShow();
    void onMenuBDAboutToShow();
    void onMenuRefreshDeviceAboutToShow();
    void onMenuEjectDeviceAboutToShow();

    // Commands of the menus.
    void onDeleteAccel();
    void onPreferencesClicked();
    void onRemoveDevice(QAction* action);
    void onRefreshDevice();
    void onRefreshDevice(QAction* action);
    void ExportSelectTypeFile2PC(QAction* action);
    void ExportSelectTypeFile2Itunes(QAction* action);
    void ExportSelectTypeFile2Dev(QAction* action);
    // The phone data: the content area's export and backup buttons, and the entries of
    // the Export to PC and Backup menus.
    void onPrepareIPhoneTransferStart(const QString& path);
    void onPrepareBackupStart(const QString& path);
    void ExportIPHONES2PC(QAction* action);
    void BackupIPHONES(QAction* action);

public:
    // Whether the command behind the action is part of the program: an action without
    // one stays disabled whatever its rule says.
    bool hasCommand(const QAction* action) const { return m_commandActions.contains(action); }
    // The selected and the checked items of the current list may be deleted.
    void deleteAvailability(bool* selectedDeletable, bool* checkedDeletable) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectDeviceModel();
    void setUpDeviceTree();
    // The makers of the pages a start does not show (the track page made at once unless
    // it is left for later).
    void setUpLaterPages();
    FfVideoForm* makeConversionPage(QWidget* slot, bool dvdRip);
    TrackView* makeTrackView(QWidget* slot);
    QWidget* makeRingtonePage(QWidget* slot);
    void showDisplay(int displayCode);
    // The end of a device's loading, whichever way it ended.
    void endLoading();
    void closeLoadingDialog();
    void onLoadingTimedOut();
    void showInformation(const QString& text);

    // Menus: connections, the visibility fixed by the product, and the commands.
    void setUpMenus();
    // Runs the functor when the action is triggered and marks the action as having a command.
    template <class Functor>
    void wireAction(QAction* action, Functor&& functor);
    // Enabled when the rule allows it and its command exists.
    void enableCommand(QAction* action, bool rule);
    // A sub-menu's entry: enabled when the rule allows it and any of its entries has a command.
    void enableSubMenu(QMenu* menu, bool rule);
    // One entry per optical drive ahead of before, named by its mount point and volume
    // name; with no drive, one disabled entry says so.
    void fillDriveMenu(QMenu* menu, QAction* before, QList<QAction*>& entries, bool (*hasDisc)(const QString&));
    void fillDeviceMenu(QMenu* menu);
    void startDeviceRefresh(AppleDevice* device);
    void setUpPhoneDataCommands();
    void backupPhoneData(bool messages, bool contacts, bool callList);
    void exportPhoneData(bool messages, bool contacts, bool callList);
    // A kind of the export menus and its entry in each of them (null where it has none).
    struct ExportKind
    {
        int type;
        QAction* toPc;
        QAction* toITunes;
        QAction* toDevices;
    };
    QList<ExportKind> exportKinds() const;
    // The kind the entry of that column exports, or NoItem for another entry.
    int exportKindOf(const QAction* action, QAction* ExportKind::*column) const;
    // The device an entry of the refresh or eject menu names, when it is still connected.
    AppleDevice* connectedDeviceOf(const QAction* action) const;

    std::unique_ptr<Ui::MainWindow> m_ui;
    OvDialogContainer<LoadingDeviceDlg>* m_loadingDialog = nullptr;
    QTimer* m_loadingTimer = nullptr;
    PromotionDownload* m_promotion = nullptr;
    int m_currentItemType = 0;
    bool m_checkingItunesVersion = false;
    QSet<const QAction*> m_commandActions;
    QList<QAction*> m_dvdDriveActions;
    QList<QAction*> m_bdDriveActions;
    ConversionPageCommands* m_conversion = nullptr;
    RingtonePageCommands* m_ringtone = nullptr;
    MyCacheForm* m_myCache = nullptr;
    TrackView* m_trackView = nullptr;
};
