#pragma once

#include <QThread>

class AppleDevice;
class DeviceModel;

// Reads one device anew off the GUI thread. The worker asks the device library only
// (through DeviceModel::refreshDevice, which never follows a node pointer of a device
// that has left); the node and its rows are rebuilt on the GUI thread when the
// controller's deviceRefreshed arrives there.
class RefreshDeviceThread : public QThread
{
    Q_OBJECT
public:
    RefreshDeviceThread(DeviceModel* model, AppleDevice* device);
    ~RefreshDeviceThread() override;

    AppleDevice* device() const { return m_pDevice; }

signals:
    void beginRefreshDevice();
    void endRefreshDevice();

protected:
    void run() override;

private:
    DeviceModel* m_pModel = nullptr;
    // Compared, never followed, on the worker.
    AppleDevice* m_pDevice = nullptr;
};
