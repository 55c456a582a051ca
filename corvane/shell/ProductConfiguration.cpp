#include "shell/ProductConfiguration.h"

#include <QStandardPaths>

ProductFeatureBlock ProductFeatures = {};
int& ProductType = ProductFeatures.productType;

bool skipsOnlineDeviceConfig() { return ProductType == 0 || ProductType == 1 || ProductType == 2 || ProductType == 8; }

QString appDataPath() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
