#include "DeviceModelFixture.h"

#include <functional>

namespace DeviceModelFixture {

namespace {

// Generous: a loaded machine is several times slower than an idle one.
constexpr int kWaitMs = 30000;

bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kWaitMs); }

} // namespace

AppleDevice* deviceNamed(const QString& name)
{
    for (AppleDevice* device : DeviceModel::instance()->appleDevices()) {
        if (device->name() == name)
            return device;
    }
    return nullptr;
}

AppleDevice* waitForDevice(const QString& name)
{
    waitFor([&] { return deviceNamed(name) != nullptr; });
    return deviceNamed(name);
}

bool waitUntilGone(const QString& name)
{
    return waitFor([&] { return !deviceNamed(name); });
}

AppleDevice* plugAndWait(const QString& folder, const QString& shownName)
{
    if (SimFixture::tool({QStringLiteral("plug"), folder}) != 0)
        return nullptr;
    AppleDevice* device = waitForDevice(shownName.isEmpty() ? folder : shownName);
    if (device)
        waitFor([] { return DeviceModel::instance()->runningVersionChecks().isEmpty(); });
    return device;
}

bool unplugAndWait(const QString& folder, const QString& shownName)
{
    return unplug(folder) && waitUntilGone(shownName.isEmpty() ? folder : shownName);
}

} // namespace DeviceModelFixture
