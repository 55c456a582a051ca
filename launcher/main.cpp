// corvane: starts the Corvane application.

#include "CorvaneLibrary.h"

#include <QApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLauncher, "corvane.launcher")
}

int main(int argc, char** argv)
{
    // Web pages shown by the library need contexts shared from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    QString error;
    const CorvaneLibrary::MainEntry entry = CorvaneLibrary::load(&error);
    if (!entry) {
        qCCritical(lcLauncher).noquote() << "cannot start Corvane:" << error;
        return 1;
    }
    return entry(argc, argv);
}
