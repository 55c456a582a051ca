#include "device/threads/RefreshDeviceThread.h"

#include "device/controller/DeviceModel.h"

RefreshDeviceThread::RefreshDeviceThread(DeviceModel* model, AppleDevice* device)
    : QThread(nullptr)
    , m_pModel(model)
    , m_pDevice(device)
{
}

RefreshDeviceThread::~RefreshDeviceThread() = default;

void RefreshDeviceThread::run()
{
    emit beginRefreshDevice();
    if (m_pModel)
        m_pModel->refreshDevice(m_pDevice);
    emit endRefreshDevice();
}
