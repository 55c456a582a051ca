// Compiled into every test of the main module (an interface source of
// CorvaneTestSupport). The test programs live in a folder of their own; the application
// folder they stand in for, with the product content, skins and languages the build
// places there, is CORVANE_BIN_DIR.

#include <OvResourceMgr.h>

#include <QCoreApplication>

namespace {

void useApplicationFolder()
{
    const QString folder = qEnvironmentVariable("CORVANE_BIN_DIR");
    if (!folder.isEmpty())
        OvResourceMgr::setApplicationDir(folder);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useApplicationFolder)
