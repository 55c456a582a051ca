#pragma once

#include <transfer/TransferTypes.h>

#include <QThread>

class AppleDevice;
class IIPod;

// Runs the support check of one device off the GUI thread. The inputs are given
// before start() and stay fixed while the check runs (setInputs refuses then); the
// outputs are read after checkVersionEnd() or finished(). requestInterruption() ends a
// check early (its device has gone): the request under way is dropped and the device
// is not asked anything more.
class DRVersionCheckerThread : public QThread
{
    Q_OBJECT

public:
    explicit DRVersionCheckerThread(QObject* parent = nullptr);
    ~DRVersionCheckerThread() override;

    // False, and nothing changes, while a check is running.
    bool setInputs(IIPod* device, const DeviceDBStatus_st& status, bool databaseOpened, AppleDevice* deviceNode);

    IIPod* device() const { return m_pDevice; }
    AppleDevice* deviceNode() const { return m_pDeviceNode; }
    const DeviceDBStatus_st& dbStatus() const { return m_dbStatus; }
    bool isDatabaseOpened() const { return m_dbOpened; }

    int resultCode() const { return m_result; }
    int inputLimit() const { return m_limits[0]; }
    int doctorLimit() const { return m_limits[1]; }

signals:
    void checkVersionEnd();

protected:
    void run() override;

private:
    IIPod* m_pDevice = nullptr;
    int m_result = 7;
    int m_limits[2] = {0, 0};
    DeviceDBStatus_st m_dbStatus = {0, 0, 0};
    bool m_dbOpened = false;
    AppleDevice* m_pDeviceNode = nullptr;
};
