#pragma once

#include "device/codes/ItemTypeTests.h"
#include "device/settings/ProductConfiguration.h"

// The groups of product variants that several pages tell apart the same way.

// Phone products: messages, contacts and call history come first.
inline bool isPhoneProduct()
{
    return isOneOf(ProductType, {ProductTypes::PhoneData, ProductTypes::PhoneDataContactsFirst});
}

// Products that export to a folder of the computer: their pages show the destination
// tool bar, and the welcome page its three steps.
inline bool exportsToComputer()
{
    return isOneOf(ProductType, {ProductTypes::Basic, ProductTypes::BasicWithToolBar, ProductTypes::PhoneData,
                                 ProductTypes::PhoneDataContactsFirst});
}

// Products whose lists are searched from the search box.
inline bool hasSearchBox()
{
    return !isOneOf(ProductType, {ProductTypes::PhoneData, ProductTypes::Ringtones, ProductTypes::NoITunesExport,
                                  ProductTypes::PhoneDataContactsFirst});
}
