#pragma once

// Lets a test process, and the programs it starts, run QtWebEngine under the offscreen
// platform and as root (as CI does): Chromium refuses its sandbox to root and has no GPU
// here. Call it first thing in main(), before the application object exists.

#include <QByteArray>
#include <QCoreApplication>

#include <unistd.h>

namespace WebEngineTestEnvironment {

inline void prepare()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace WebEngineTestEnvironment
