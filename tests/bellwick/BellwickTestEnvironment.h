#pragma once

// Shared by the pop-up tests: private user folders, QtWebEngine made ready for this
// machine, and the framework brought up for the installed product.

#include "TestUserFolders.h"
#include "WebEngineTestEnvironment.h"

#include <Framework.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <QFile>
#include <QSettings>
#include <QString>
#include <QtGlobal>

namespace BellwickTestEnvironment {

// Call first thing in main(), before the application object exists.
inline QString prepare(const QString& name)
{
    const QString base = TestUserFolders::isolate(name, QStringLiteral("output"));
    WebEngineTestEnvironment::prepare();
    return base;
}

// The offscreen platform cannot raise a window and says so at every step of a slide.
// Call it once the test has started, so that the test's own handler gets the rest.
inline void quietOffscreenRaise()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message != QLatin1String("This plugin does not support raise()") && previous)
            previous(type, context, message);
    });
}

inline bool initFramework()
{
    // The product documents are the build's, in the application folder.
    OvResourceMgr::setApplicationDir(qEnvironmentVariable("CORVANE_BIN_DIR"));
    char name[] = "bellwick-test";
    char* arguments[] = {name, nullptr};
    return Framework::init(1, arguments) && !OvProductInfo::instance()->GUID().isEmpty();
}

// "ads_flag" as the main program leaves it; a negative value removes it.
inline void storeAdsFlag(int flag)
{
    QSettings settings;
    if (flag < 0)
        settings.remove(QStringLiteral("ads_flag"));
    else
        settings.setValue(QStringLiteral("ads_flag"), flag);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace BellwickTestEnvironment
