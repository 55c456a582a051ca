/*
 * Loads the shared library that lies in the program's folder and returns its entry point as a
 * function pointer, or null with a reason; the application object must exist first, because the
 * folder is asked from it.
 */
#include "CorvaneLibrary.h"

#include <QCoreApplication>
#include <QLibrary>

CorvaneLibrary::MainEntry CorvaneLibrary::load(QString* error)
{
    // Never unloaded: objects of the library live until the process ends.
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/Corvane"));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        if (error)
            *error = library.errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<MainEntry>(library.resolve("main_entry"));
    if (!entry && error)
        *error = QStringLiteral("%1 has no entry point main_entry").arg(library.fileName());
    return entry;
}
