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
// The product variant number (byte 24 of the block).
extern int& ProductType;

// True for the product types that do without the online device configuration.
bool skipsOnlineDeviceConfig();

// The per-user application-data folder, or an empty text when the system names none.
// The log writer, the model-table download and the preference defaults build on it.
QString appDataPath();
