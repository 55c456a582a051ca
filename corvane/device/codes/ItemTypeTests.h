#pragma once

#include "device/nodes/AbstractDeviceItemData.h"

#include <algorithm>
#include <initializer_list>

// Whether an item type (or any other code) is one of a few listed ones.
inline bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Whether a list of that item type holds photos: the camera roll, its photos, or an album.
inline bool isPhotoListType(int itemType)
{
    using ItemType = AbstractDeviceItemData::ItemType;
    return isOneOf(itemType, {ItemType::CameraRoll, ItemType::PhotoAlbum, ItemType::CameraRollPhotos});
}
