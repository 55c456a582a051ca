#pragma once

// The device area's settings in the per-user settings store, each read and written here
// only. The keys are stored files' names: never change one.

#include <OvSettings.h>

#include <QByteArray>
#include <QLatin1String>

namespace DeviceSettings {

// The device-data document of the last complete download from the server.
constexpr char deviceDataKey[] = "Transfer/testloaddata";
// The device version limits the server sent last.
constexpr char versionLimitsKey[] = "Transfer/DeviceVersionLimit";

inline QByteArray storedDeviceData()
{
    return OvSettings::instance()->applicationParam(QLatin1String(deviceDataKey), QByteArray()).toByteArray();
}

inline void storeDeviceData(const QByteArray& data)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(deviceDataKey), data);
}

inline QByteArray storedVersionLimits()
{
    return OvSettings::instance()->applicationParam(QLatin1String(versionLimitsKey), QByteArray()).toByteArray();
}

inline void storeVersionLimits(const QByteArray& data)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(versionLimitsKey), data);
}

} // namespace DeviceSettings
