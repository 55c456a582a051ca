#pragma once

// Drives simulated devices from a test through the build's device tool, corvane-simdevice
// (found through CORVANE_BIN_DIR, which every test gets).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace SimDeviceCommand {

inline QString toolPath() { return qEnvironmentVariable("CORVANE_BIN_DIR") + QStringLiteral("/corvane-simdevice"); }

// The tool's exit code, -1 when it could not run or did not end in time; its standard
// output goes to output when given.
inline int run(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 120000)
{
    QProcess process;
    process.start(toolPath(), arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

} // namespace SimDeviceCommand
