// corvane-simdevice: makes, fills, plugs and damages simulated devices for Corvane.
#include "SimDeviceTool.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-simdevice"));
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    SimDeviceTool tool;
    return tool.run(args);
}
