#pragma once

#include <QString>

#include <cstddef>

// What the product shows and allows, read once at start from the extended product
// parameters: one byte a flag (1 on, 0 off) and the product variant number. The
// device library receives the address of the whole block, so its layout is fixed.
struct ProductFeatureBlock
{
    unsigned char isContainCategories;
    unsigned char isContainAllmedia;
    unsigned char isContainPodcats;
    unsigned char isContainMusic;
    unsigned char isContainiTunesU;
    unsigned char isContainMovies;
    unsigned char isContainBooks;
    unsigned char isContainTVShows;
    unsigned char isContainRingtones;
    unsigned char isContainPlaylist;
    unsigned char isContainSmartPlaylist;
    unsigned char isContainCustomPlaylist;
    unsigned char isContainPhotos;
    unsigned char isContainCameraRoll;
    unsigned char isContainPictures;
    unsigned char isContainCameraRoll2;
    unsigned char isContainRecordings;
    unsigned char isContainCameraShot;
    unsigned char isContainVoiceMenos;
    unsigned char isContainIPhones;
    unsigned char isContainSMS;
    unsigned char isContainContacts;
    unsigned char isContainContacts2;
    unsigned char isContainCalllist;
    int productType;
    unsigned char isContainDVDRip;
    unsigned char isContainVideoConvter;
    unsigned char isContainRintoneMaker;
    unsigned char isContainMycache;
    unsigned char ExpandInputBtn;
    unsigned char enableEditVideo;
    unsigned char isContainPlayer;
    unsigned char toiTunesChecked;
    unsigned char isSupportPlay;
    unsigned char isSupportImport;
    unsigned char isSupportExport;
    unsigned char isSupportID3Edit;
    unsigned char isSupportIdoctor;
    unsigned char isSupportDelete;
    unsigned char isSupportOperatePlaylist;
};
static_assert(offsetof(ProductFeatureBlock, productType) == 24, "ProductType lies at byte 24");
static_assert(offsetof(ProductFeatureBlock, isSupportOperatePlaylist) == 42, "the block has 43 bytes");

extern ProductFeatureBlock ProductFeatures;
// The product variant number (byte 24 of the block), one of ProductTypes.
extern int& ProductType;

// The product variants that the program tells apart, by their "ProductType" value.
// Each name says what its variant is known for; every reader of ProductType says
// which variants it tests.
namespace ProductTypes {
enum Code : int {
    Basic = 0,                  // exports into the tool bar's folder, takes no drops
    BasicWithToolBar = 1,       // as Basic, with the option tool bar on every page
    PhoneData = 2,              // messages, contacts and call list first
    CameraRoll = 3,             // the camera roll as photos, contact check boxes
    LostFiles = 4,              // the lost-files search, fewer import kinds
    Books = 5,                  // the books menu and the books support test
    Ringtones = 6,              // the ringtone maker alone
    NoITunesExport = 7,         // no export into iTunes
    PhoneDataContactsFirst = 8, // phone data, contacts before messages
    CameraRoll2 = 9             // the camera roll as photos, contact check boxes
};
} // namespace ProductTypes

// Reads, once at start and before the device controller exists, the feature flags and
// the product type from the extended product parameters, sets the default and the
// current preference values (writing every missing preference back to the settings
// store) and tells the device library where to write its log ("LOG_PATH_TRANSFER").
void loadProductConfiguration();

// True for the product types that do without the online device configuration.
bool skipsOnlineDeviceConfig();

// The per-user application-data folder, or an empty text when the system names none.
// The log writer, the model-table download and the preference defaults build on it.
QString appDataPath();
