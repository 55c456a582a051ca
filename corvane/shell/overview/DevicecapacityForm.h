#pragma once

#include "device/nodes/AbstractDevice.h"
#include "shell/overview/DeviceSpaceValues.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <memory>

class BLongToolBarForm;
class BOptionToolBarForm;
class DistrubutionGraphForm;
class IIPod;
class thread_getDeviceSpace;

namespace Ui {
class DevicecapacityForm;
}

// The page of a connected device: its picture, name, type, capacity, system version,
// serial number and disk format, a bar of its capacity by media category with each
// category's size beside it, and one of the work tool bars below. The capacity is read
// off the GUI thread; a reading that ends when it is no longer wanted changes nothing.
class DevicecapacityForm : public QFrame
{
    Q_OBJECT

public:
    explicit DevicecapacityForm(QWidget* parent = nullptr);
    ~DevicecapacityForm() override;

    // Shows a connected device: its information, picture and capacity. False, and
    // nothing shown, for a null device or one without the library's device object.
    bool setDevice(AbstractDevice* device);
    // The long tool bar follows the current selection (backup source and its headers).
    void refreshToolBar();

    // The folder of the device pictures (the product resource root + "/device_ico").
    QString pictureFolder() const { return m_pictureFolder; }
    void setPictureFolder(const QString& folder) { m_pictureFolder = folder; }

    AbstractDevice* device() const { return m_device; }
    BLongToolBarForm* longToolBar() const;
    BOptionToolBarForm* optionToolBar() const;
    DistrubutionGraphForm* graph() const;
    // Whether a capacity reading runs now.
    bool isReading() const;

signals:
    void UpdateIPodInfo();
    void UpdateDeviceImage();

public slots:
    void onUpdateIpodInfo();
    void onUpdateDeviceImage();
    void onGetCapacity();
    void onUpdateCapacityDistrubution();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showCapacity();

    std::unique_ptr<Ui::DevicecapacityForm> m_ui;
    QPointer<AbstractDevice> m_device;
    IIPod* m_iPod = nullptr;
    QString m_pictureFolder;
    QString m_deviceName;
    thread_getDeviceSpace* m_spaceThread = nullptr;
    // The last reading shown, and the device it is of.
    DeviceSpaceValues m_spaceValues;
    QPointer<AbstractDevice> m_valuesDevice;
    // Asked for while a reading ran: one more reading follows it, so the page never
    // keeps figures from before a change it was told of.
    bool m_readingPending = false;
};
