// The limits document: evaluated by the library for devices of each preset, and checked
// by the application before it is stored. A document the application takes for a limits
// document is always well-formed XML, and the library's limits are 0 or 1.
#include "FuzzSupport.h"

#include "DeviceConfig.h"
#include "DeviceFolder.h"
#include "SimDevice.h"
#include "device/online/DRVersionChecker.h"

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<SimDevice>> s_devices;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const QString& preset : DeviceConfig::presetNames()) {
        const QString folder = FuzzSupport::scratch() + QStringLiteral("/limits-") + preset;
        QDir().mkpath(folder);
        DeviceConfig config;
        DeviceConfig::fromPreset(preset, preset, &config);
        config.save(DeviceFolder(folder));
        s_devices.push_back(std::make_unique<SimDevice>(folder));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 22))
        return 0;
    const auto* text = reinterpret_cast<const char*>(data);
    for (const auto& device : s_devices) {
        int limits[2] = {-1, -1};
        if (device->checkVersionLimits(text, int(size), limits))
            FuzzSupport::require((limits[0] == 0 || limits[0] == 1) && (limits[1] == 0 || limits[1] == 1),
                                 "limits other than 0 and 1");
    }
    const QByteArray bytes(text, qsizetype(size));
    if (DRVersionChecker::isLimitsDocument(bytes))
        FuzzSupport::require(DRVersionChecker::isXmlDocument(bytes) && DRVersionChecker::isPropertyListDict(bytes),
                             "a limits document that is no property list");
    return 0;
}
