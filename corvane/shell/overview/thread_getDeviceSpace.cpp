#include "shell/overview/thread_getDeviceSpace.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"

#include <transfer/IIPod.h>

thread_getDeviceSpace::thread_getDeviceSpace(AbstractDevice* device, QObject* parent)
    : QThread(parent)
    , m_device(device)
{
    // The controller's lists are read here, on its own thread; the library's device
    // object stays valid until the library shuts down, even after the device left.
    const DeviceModel* model = DeviceModel::instance();
    Q_ASSERT_X(QThread::currentThread() == model->thread(), "thread_getDeviceSpace",
               "made on the device controller's thread, which alone reads its lists");
    auto* apple = qobject_cast<AppleDevice*>(device);
    if (apple && model->deviceCount() > 0 && model->appleDevices().contains(apple))
        m_iPod = apple->iPod();
}

thread_getDeviceSpace::~thread_getDeviceSpace()
{
    Q_ASSERT_X(!isRunning(), "thread_getDeviceSpace", "deleted while reading");
}

void thread_getDeviceSpace::run()
{
    if (!m_iPod)
        return;
    DeviceSpaceValues read;
    read.total = m_iPod->totalCapacity();
    read.audio = m_iPod->usedSpaceAudio();
    read.video = m_iPod->usedSpaceVideo();
    read.photos = m_iPod->usedSpacePhotos();
    read.books = m_iPod->usedSpaceBooks();
    read.free = m_iPod->freeSpace();
    m_values = read;
}
