#include "shell/ProductConfiguration.h"

#include <QStandardPaths>

ProductFeatureBlock ProductFeatures = {};
int& ProductType = ProductFeatures.productType;

bool skipsOnlineDeviceConfig()
{
    return ProductType == ProductTypes::Basic || ProductType == ProductTypes::BasicWithToolBar
           || ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst;
}

QString appDataPath() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
