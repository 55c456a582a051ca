#pragma once

#include "device/nodes/AppleDevice.h"

#include <QFrame>
#include <QList>

class AbstractDevice;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QToolButton;

// The destination bar of the ringtone maker in the ringtone product: one connected
// device that can take ringtones, iTunes, and a folder on the computer, in any
// combination, and "Generate", which hands the checked list to the device model with
// those destinations. It also keeps the list of connected ringtone-capable devices for
// the page and the ringtone manager, and reports every change of it. Devices are kept
// by their ids only and looked up afresh whenever they are needed.
class RingtoneToolbarForm : public QFrame
{
    Q_OBJECT
public:
    explicit RingtoneToolbarForm(QWidget* parent = nullptr);
    ~RingtoneToolbarForm() override;

    AppleDevice* currentDevice() const;
    QList<AppleDevice*> listedDevices() const;
    QString folder() const;

signals:
    void deviceListChanged(const QList<AppleDevice*>& devices);

public slots:
    void onInputDataChanged(bool hasInput);

private slots:
    void onUpdateToLocaleStatus();
    void onUpdateToDeviceStatus();
    void onUpdateBtnGenerate();
    void onBrowse();
    void onOpenFolder();
    void onUpdateFolder();
    void onBtnGenerateClicked();
    void oniTunesClicked();
    void onAddDevice(AbstractDevice* device);
    void onDeleteDevice(qulonglong id);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpForm();
    void retranslate();
    void updateAllStates();
    void publishDeviceList();
    void setFolder(const QString& path);

public:
    // Form widgets (object names as the style sheets know them).
    QGridLayout* gridLayout = nullptr;
    QCheckBox* chkDevice = nullptr;
    QComboBox* comboBoxDevice = nullptr;
    QCheckBox* chkiTunes = nullptr;
    QCheckBox* chkPC = nullptr;
    QLineEdit* lineEditFolder = nullptr;
    QToolButton* btnBrowse = nullptr;
    QToolButton* btnOpenFolder = nullptr;
    QToolButton* btnGenerate = nullptr;

private:
    bool hasInput = false;
    bool hasDevice = false;
};
