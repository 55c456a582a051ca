#include "ProductConfiguration.h"

#include <QStandardPaths>

QString appDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
