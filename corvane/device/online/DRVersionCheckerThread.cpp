#include "device/online/DRVersionCheckerThread.h"

#include "device/log/LogHelper.h"
#include "device/online/DRVersionChecker.h"

DRVersionCheckerThread::DRVersionCheckerThread(QObject* parent)
    : QThread(parent)
{
}

DRVersionCheckerThread::~DRVersionCheckerThread()
{
    requestInterruption();
    wait();
}

bool DRVersionCheckerThread::setInputs(IIPod* device, const DeviceDBStatus_st& status, bool databaseOpened,
                                       AppleDevice* deviceNode)
{
    if (isRunning())
        return false;
    m_pDevice = device;
    m_dbStatus = status;
    m_dbOpened = databaseOpened;
    m_pDeviceNode = deviceNode;
    return true;
}

void DRVersionCheckerThread::run()
{
    if (!m_pDevice)
        return;
    m_result = 7;
    m_limits[0] = 0;
    m_limits[1] = 0;
    m_result = DRVersionChecker::checkDevice(m_pDevice, m_limits);
    emit checkVersionEnd();

    if (!m_dbOpened)
        writeLog(QStringLiteral("DRVersionChecker::isloaditdb error"));
    writeLog(QStringLiteral("DRVersionChecker::itdbStatus:%1 sqdbStatus:%2 mediadirStatus:%3")
                     .arg(m_dbStatus.itdbStatus)
                     .arg(m_dbStatus.sqdbStatus)
                     .arg(m_dbStatus.mediadirStatus));
    writeLog(QStringLiteral("DRVersionChecker::input_limit:%1 doctor_limit:%2").arg(m_limits[0]).arg(m_limits[1]));
}
