#pragma once

// The device area's settings in the per-user settings store, each read and written here
// only. The keys are stored files' names: never change one.

#include <OvSettings.h>

#include <QByteArray>
#include <QLatin1String>
#include <QString>

namespace DeviceSettings {

// The device-data document of the last complete download from the server.
constexpr char deviceDataKey[] = "Transfer/testloaddata";
// The device version limits the server sent last.
constexpr char versionLimitsKey[] = "Transfer/DeviceVersionLimit";
// The file and the folder last chosen to add to a device; the conversion options
// remember their own picks under the same keys.
constexpr char lastPickedFileKey[] = "Edit/LastVideoFilePath";
constexpr char lastPickedFolderKey[] = "Edit/LastVideoFolder";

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

inline QString lastPickedFile()
{
    return OvSettings::instance()->applicationParam(QLatin1String(lastPickedFileKey), QString()).toString();
}

inline void storeLastPickedFile(const QString& file)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(lastPickedFileKey), file);
}

inline QString lastPickedFolder()
{
    return OvSettings::instance()->applicationParam(QLatin1String(lastPickedFolderKey), QString()).toString();
}

inline void storeLastPickedFolder(const QString& folder)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(lastPickedFolderKey), folder);
}

} // namespace DeviceSettings
