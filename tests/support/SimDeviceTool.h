#pragma once

// Drives simulated devices from a test through the device tool corvane-simdevice, which
// the build places beside the test programs ($CORVANE_BIN_DIR).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace SimDeviceTool {

inline QString path() { return qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane-simdevice"); }

// Runs the tool with the arguments; its exit code, -1 when it could not run to its end.
inline int run(const QStringList& arguments)
{
    QProcess process;
    process.start(path(), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace SimDeviceTool
