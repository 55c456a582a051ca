#pragma once

// Shared by the device-data tests: a private home, settings and data folder for the
// test process (call isolateUserFolders() in main before the application exists), and
// a product whose device-data server is the test's own.

#include "TestUserFolders.h"

#include <OvProductInfo.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace DeviceTestEnvironment {

inline QString isolateUserFolders()
{
    return TestUserFolders::isolate(QStringLiteral("corvane-device-test"), QStringLiteral("test-output"));
}

// isolateUserFolders, and the places of the simulated devices, the simulated iTunes and
// the device library's log below the process's root, before the application exists.
inline QString isolateWithSimulatedDevices()
{
    const QString base = isolateUserFolders();
    qputenv("CORVANE_SIMDEVICE_ROOT", QFile::encodeName(base + QStringLiteral("/devices")));
    qputenv("CORVANE_ITUNES_DIR", QFile::encodeName(base + QStringLiteral("/itunes")));
    QDir().mkpath(base + QStringLiteral("/devices"));
    qputenv("LOG_PATH_TRANSFER", QFile::encodeName(base + QStringLiteral("/transfer-log")));
    return base;
}

// The product "Corvane Test" with the given device-data address; extraParams are
// further "<Param .../>" lines of the extended product parameters.
inline bool loadProduct(const QString& dataUrl, const QString& extraParams = QString())
{
    OvProductInfo* info = OvProductInfo::instance();
    const QString product = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProductInfo>"
            "<Company><Title>TestCo</Title><FullName>Corvane Device Test</FullName></Company>"
            "<Program><Name>corvane</Name><Version>1.0.0</Version></Program>"
            "<Product><Name>Corvane Test</Name><ProductID>corvane-test</ProductID><Version>1.0.0</Version>"
            "</Product></ProductInfo>\n");
    const QString extend =
            QStringLiteral("<?xml version=\"1.0\"?>\n<ProductExtend><Param name=\"aboutTransferDataUrl\" value=\"%1\"/>"
                           "%2</ProductExtend>\n")
                    .arg(dataUrl.toHtmlEscaped(), extraParams);
    return info->parseProductInfoContent(product) && info->parseProductExtendInfoContent(extend);
}

} // namespace DeviceTestEnvironment
