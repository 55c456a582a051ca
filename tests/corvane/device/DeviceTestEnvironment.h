#pragma once

// Shared by the device-data tests: a private home, settings and data folder for the
// test process (call isolateUserFolders() in main before the application exists), and
// a product whose device-data server is the test's own.

#include <OvProductInfo.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace DeviceTestEnvironment {

inline QString isolateUserFolders()
{
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/corvane-device-test-XXXXXX"));
    const QString base = root.path();
    const struct { const char* variable; const char* folder; } folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"TMPDIR", "tmp"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& entry : folders) {
        const QString path = base + QLatin1Char('/') + QLatin1String(entry.folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(entry.variable, QFile::encodeName(path));
    }
    // The test-output folder exists only when a test makes it.
    qputenv("CORVANE_TEST_OUTPUT_DIR", QFile::encodeName(base + QStringLiteral("/test-output")));
    return base;
}

// The product "Corvane Test" with the given device-data address.
inline bool loadProduct(const QString& dataUrl)
{
    OvProductInfo* info = OvProductInfo::instance();
    const QString product = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProductInfo>"
        "<Company><Title>TestCo</Title><FullName>Corvane Device Test</FullName></Company>"
        "<Program><Name>corvane</Name><Version>1.0.0</Version></Program>"
        "<Product><Name>Corvane Test</Name><ProductID>corvane-test</ProductID><Version>1.0.0</Version>"
        "</Product></ProductInfo>\n");
    const QString extend = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<ProductExtend><Param name=\"aboutTransferDataUrl\" value=\"%1\"/>"
        "</ProductExtend>\n").arg(dataUrl.toHtmlEscaped());
    return info->parseProductInfoContent(product) && info->parseProductExtendInfoContent(extend);
}

} // namespace DeviceTestEnvironment
