#pragma once

#include "device/nodes/AppleDevice.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TrackMetaform;

// The ringtones of one connected device: adding ringtone files from the computer,
// renaming and removing ringtones, exporting the checked ones to a folder (and iTunes)
// and copying them to other connected devices. The dialog keeps no list of its own: it
// makes the device's ringtone category the device model's current list, shows it with
// the shared track table and carries out every command through the device model. It
// closes itself when its device leaves.
class ManagerRingtoneDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ManagerRingtoneDlg(QWidget* parent = nullptr);
    ~ManagerRingtoneDlg() override;

    void setDevice(AppleDevice* device);
    AppleDevice* device() const { return m_device; }
    TrackMetaform* trackForm() const { return frmTrackRingtone; }
    QMenu* toDeviceMenu() const { return m_toDeviceMenu; }

public slots:
    void onBtnBrowseClicked();
    void onBtnFolderOpenClicked();
    void onToiTunesStateChanged(int state);
    void onSetDstDir();
    void onToDeviceMenuAboutToShow();
    void onImportFiles2SelectDevice();
    void onAddRingtone();
    void onDeleteRingtone();
    void onExport2Device();
    void onDevicesChange(const QList<AppleDevice*>& devices);
    void onRingtoneListUpdate();

private slots:
    void loadRingtones();

private:
    void setUpForm();
    void retranslate();
    void updateButtons();
    void reloadList();

protected:
    void changeEvent(QEvent* event) override;

public:
    // Form widgets (object names as the style sheets know them).
    QFrame* frmTopToolBar = nullptr;
    QToolButton* btnAddRingtone = nullptr;
    QToolButton* btnRename = nullptr;
    QToolButton* btnRemove = nullptr;
    TrackMetaform* frmTrackRingtone = nullptr;
    QFrame* frmBottomToolBar = nullptr;
    QCheckBox* cbToiTunes = nullptr;
    QLabel* lblOpenFolderTip = nullptr;
    QLineEdit* leOutputFolder = nullptr;
    QToolButton* btnBrowser = nullptr;
    QToolButton* btnOpenOutputFolder = nullptr;
    QToolButton* btnExport = nullptr;
    QToolButton* btnToDev = nullptr;

private:
    QMenu* m_toDeviceMenu = nullptr;
    QPointer<AppleDevice> m_device;
    QList<QPointer<AppleDevice>> m_devices;
};
