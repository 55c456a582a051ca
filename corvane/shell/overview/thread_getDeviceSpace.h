#pragma once

#include "shell/overview/DeviceSpaceValues.h"

#include <QPointer>
#include <QThread>

class AbstractDevice;
class IIPod;

// Reads a device's capacity by media category off the GUI thread. Made on the GUI
// thread, where it checks that the device is still connected and takes the library's
// device object; the thread then only asks that object. It owns its values, so they
// stay valid for as long as it runs, whoever waits for it.
class thread_getDeviceSpace : public QThread
{
    Q_OBJECT

public:
    thread_getDeviceSpace(AbstractDevice* device, QObject* parent = nullptr);
    ~thread_getDeviceSpace() override;

    // The device the reading is for (null once it is gone).
    AbstractDevice* device() const { return m_device; }
    // Whether the device was connected when the reading was asked for; values() is
    // a reading of it after finished() only then.
    bool hasDevice() const { return m_iPod != nullptr; }
    const DeviceSpaceValues& values() const { return m_values; }

protected:
    void run() override;

private:
    QPointer<AbstractDevice> m_device;
    IIPod* m_iPod = nullptr;
    DeviceSpaceValues m_values;
};
