#pragma once

// Gives the test process a private home, settings, data, cache, runtime and temporary
// folder, so that no test sees or changes the user's real ones. Call it first thing in
// main(), before the application object exists.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace TestUserFolders {

// rootPrefix names the process's temporary root, made on the first call and kept for the
// whole process; outputFolder is where diagnostic copies would go: it exists only when a
// test makes it. Returns the root.
inline QString isolate(const QString& rootPrefix, const QString& outputFolder)
{
    static QTemporaryDir root(QDir::tempPath() + QLatin1Char('/') + rootPrefix + QStringLiteral("-XXXXXX"));
    const QString base = root.path();
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {
            {"HOME", "home"},
            {"XDG_CONFIG_HOME", "home/.config"},
            {"XDG_DATA_HOME", "home/.local/share"},
            {"XDG_CACHE_HOME", "home/.cache"},
            {"XDG_RUNTIME_DIR", "runtime"},
            {"TMPDIR", "tmp"},
    };
    for (const auto& entry : folders) {
        const QString path = base + QLatin1Char('/') + QLatin1String(entry.folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(entry.variable, QFile::encodeName(path));
    }
    qputenv("CORVANE_TEST_OUTPUT_DIR", QFile::encodeName(base + QLatin1Char('/') + outputFolder));
    return base;
}

} // namespace TestUserFolders
