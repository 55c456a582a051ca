/*
 * Keeps a map from program path to version under each product identifier in one per-user store.
 * Registering and deregistering read the whole map, change the running program's entry and write
 * the map back, so entries of other copies survive; the lookup only reads.
 */
#include "OvInstallInfo.h"

#include "OvProductInfo.h"
#include "OvSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <memory>

QSettings& OvInstallInfo::setting()
{
    // Named after the company the first caller saw; kept for the rest of the process.
    static const std::unique_ptr<QSettings> store =
            std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                        OvProductInfo::instance()->storeCompanyName(), QStringLiteral("Installed"));
    return *store;
}

QMap<QString, QVariant> OvInstallInfo::installedVersions(const QString& productId)
{
    const QVariant value = setting().value(productId);
    // A missing key gives an invalid variant and ends here too, as an empty map.
    if (value.typeId() != QMetaType::QVariantMap)
        return {};
    return value.toMap();
}

QMap<QString, QVariant> OvInstallInfo::installedVersions()
{
    return installedVersions(OvProductInfo::instance()->productID());
}

void OvInstallInfo::registerInstall()
{
    const OvProductInfo* product = OvProductInfo::instance();
    QMap<QString, QVariant> versions = installedVersions();
    versions.insert(QCoreApplication::applicationFilePath(), product->productVersion());
    QSettings& store = setting();
    store.setValue(product->productID(), versions);
    store.sync(); // the program ends right after registering
}

void OvInstallInfo::deregisterInstall()
{
    const QString productId = OvProductInfo::instance()->productID();
    QMap<QString, QVariant> versions = installedVersions();
    versions.remove(QCoreApplication::applicationFilePath());
    QSettings& store = setting();
    // An empty map is not stored; the key goes instead.
    if (versions.isEmpty())
        store.remove(productId);
    else
        store.setValue(productId, versions);
    store.sync();
}

QString OvInstallInfo::latestVersion(const QString& productId)
{
    const QMap<QString, QVariant> versions = installedVersions(productId);
    QString result;
    QString best;
    for (auto it = versions.cbegin(); it != versions.cend(); ++it) {
        // Entries whose file is gone are passed over but stay in the record.
        if (!QFile::exists(it.key()))
            continue;
        const QString version = it.value().toString();
        // Only a strictly newer version replaces the best so far, so among equal versions the path
        // that sorts first in the map wins.
        if (OvSettings::versionCompareResult(version, best) == 1) {
            result = it.key();
            best = version;
        }
    }
    return result;
}
