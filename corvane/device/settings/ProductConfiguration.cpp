/*
 * Fills the process-wide ProductFeatures block from the product's extended parameters and then
 * starts the loading of the preferences. Two tables pair block fields with parameter names, and
 * one loop reads either of them; the product type is read between the two, and a few fields are
 * derived from values already read. The order matters: the derived fields and
 * loadPreferenceValues() use what the earlier steps stored. The queries that test ProductType give
 * meaningful answers only after this has run.
 */
#include "device/settings/ProductConfiguration.h"

#include "device/settings/PreferenceParams.h"

#include <OvFileUtils.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <iterator>

#include <unistd.h>

// Starts zeroed, so each feature is off and the type is 0 until loadProductConfiguration() runs.
// ProductType is a reference into this block, not a copy: writing either one changes both.
ProductFeatureBlock ProductFeatures = {};
int& ProductType = ProductFeatures.productType;

namespace {

using FeatureFlag = unsigned char ProductFeatureBlock::*;

// A pointer to member names the field without naming an object, which lets one loop fill unsigned
// char fields anywhere in the block. A field of another type, such as the int productType, can't
// be listed.
struct KeyedFlag
{
    FeatureFlag flag;
    const char* key;
};

// The flags read before the product type, in block order (the contacts copy and the
// second camera roll have no key of their own).
const KeyedFlag leadingFlags[] = {
        {&ProductFeatureBlock::isContainCategories, "isContainCategories"},
        {&ProductFeatureBlock::isContainAllmedia, "isContainAllmedia"},
        {&ProductFeatureBlock::isContainPodcats, "isContainPodcats"},
        {&ProductFeatureBlock::isContainMusic, "isContainMusic"},
        {&ProductFeatureBlock::isContainiTunesU, "isContainiTunesU"},
        {&ProductFeatureBlock::isContainMovies, "isContainMovies"},
        {&ProductFeatureBlock::isContainBooks, "isContainBooks"},
        {&ProductFeatureBlock::isContainTVShows, "isContainTVShows"},
        {&ProductFeatureBlock::isContainRingtones, "isContainRingtones"},
        {&ProductFeatureBlock::isContainPlaylist, "isContainPlaylist"},
        {&ProductFeatureBlock::isContainSmartPlaylist, "isContainSmartPlaylist"},
        {&ProductFeatureBlock::isContainCustomPlaylist, "isContainCustomPlaylist"},
        {&ProductFeatureBlock::isContainPhotos, "isContainPhotos"},
        {&ProductFeatureBlock::isContainCameraRoll, "isContainCameraRoll"},
        {&ProductFeatureBlock::isContainPictures, "isContainPictures"},
        {&ProductFeatureBlock::isContainRecordings, "isContainRecordings"},
        {&ProductFeatureBlock::isContainCameraShot, "isContainCameraShot"},
        {&ProductFeatureBlock::isContainVoiceMenos, "isContainVoiceMenos"},
        {&ProductFeatureBlock::isContainIPhones, "isContainIPhones"},
        {&ProductFeatureBlock::isContainSMS, "isContainSMS"},
        {&ProductFeatureBlock::isContainContacts, "isContainContacts"},
};

// The flags read after the product type, in reading order: the pages and the player,
// then the cache source, then what the product allows.
const KeyedFlag trailingFlags[] = {
        {&ProductFeatureBlock::isContainDVDRip, "isContainDVDRip"},
        {&ProductFeatureBlock::isContainVideoConvter, "isContainVideoConvter"},
        {&ProductFeatureBlock::isContainRintoneMaker, "isContainRintoneMaker"},
        {&ProductFeatureBlock::ExpandInputBtn, "ExpandInputBtn"},
        {&ProductFeatureBlock::enableEditVideo, "enableEditVideo"},
        {&ProductFeatureBlock::isContainPlayer, "isContainPlayer"},
        {&ProductFeatureBlock::isContainMycache, "isContainMycache"},
        {&ProductFeatureBlock::isSupportPlay, "isSupportPlay"},
        {&ProductFeatureBlock::isSupportImport, "isSupportImport"},
        {&ProductFeatureBlock::isSupportExport, "isSupportExport"},
        {&ProductFeatureBlock::isSupportID3Edit, "isSupportID3Edit"},
        {&ProductFeatureBlock::isSupportIdoctor, "isSupportIdoctor"},
        {&ProductFeatureBlock::isSupportDelete, "isSupportDelete"},
        {&ProductFeatureBlock::isSupportOperatePlaylist, "isSupportOperatePlaylist"},
};

// A parameter's base-10 value; 0 when it is missing or not a number.
int parameterValue(const char* key)
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QLatin1String(key)).toInt(&ok, 10);
    // Zero therefore means missing, unreadable or a real 0 alike; callers can't tell them apart.
    return ok ? value : 0;
}

void readFlags(const KeyedFlag* begin, const KeyedFlag* end)
{
    // Only the number 1 switches a flag on: "1" gives 1, while "2", "true" or a missing parameter
    // give 0. The end pointer is one past the last entry, as std::end gives it.
    for (const KeyedFlag* entry = begin; entry != end; ++entry)
        ProductFeatures.*(entry->flag) = parameterValue(entry->key) == 1 ? 1 : 0;
}

} // namespace

void loadProductConfiguration()
{
    readFlags(std::begin(leadingFlags), std::end(leadingFlags));
    // Copied from the contacts flag, so it has to come after the leading table is read.
    ProductFeatures.isContainContacts2 = ProductFeatures.isContainContacts != 0 ? 1 : 0;
    ProductFeatures.isContainCalllist = parameterValue("isContainCalllist") == 1 ? 1 : 0;
    // Unlike the flags, the type keeps its whole number; without a usable parameter it is 0.
    ProductType = parameterValue("ProductType");
    readFlags(std::begin(trailingFlags), std::end(trailingFlags));

    ProductFeatures.toiTunesChecked = 0;
    // Derived from the type alone, so it must follow the line that reads ProductType. The
    // conditional operator binds weaker than ||, so both comparisons are made before 1 or 0 is
    // chosen.
    ProductFeatures.isContainCameraRoll2 =
            ProductType == ProductTypes::CameraRoll || ProductType == ProductTypes::CameraRoll2 ? 1 : 0;

    // The preference defaults follow the product type just read; they, the stored
    // values, the cache folder and the device library's log folder are set up there.
    loadPreferenceValues();
}

bool skipsOnlineDeviceConfig()
{
    // Not the same set as the types without a cache folder in the preferences: Books and Ringtones
    // are in that one but give false here.
    return ProductType == ProductTypes::Basic || ProductType == ProductTypes::BasicWithToolBar
           || ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst;
}

// The generic location is the per-user data folder shared by programs, with no company or product
// name added, unlike the application's own folder that the logs go under. Qt returns an empty
// string when it can't determine the location.
QString appDataPath() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }
