#pragma once

#include "FrameworkGlobal.h"

#include <QMap>
#include <QString>
#include <QVariant>

class QSettings;

// The per-user record of where copies of each product are installed and which
// version each copy is: one map per product identifier, from program file path to
// product version, in a store of its own (organisation = company full name,
// application "Installed").
class FRAMEWORK_EXPORT OvInstallInfo
{
public:
    // Adds the running program with the product's version (replacing an older entry).
    static void registerInstall();
    // Removes the running program; a product left without copies loses its record.
    static void deregisterInstall();
    // The path of the newest registered copy of the product that still exists, or "".
    static QString latestVersion(const QString& productId);

private:
    OvInstallInfo() = delete;

    static QSettings& setting();
    static QMap<QString, QVariant> installedVersions(const QString& productId);
    static QMap<QString, QVariant> installedVersions();
};
