#pragma once

// A device object of the library that has nothing: every question is answered "no" or
// "none" and every edit fails. Test devices derive from it and answer only what their
// test asks about.

#include <transfer/IIPod.h>

class InertTestDevice : public IIPod
{
public:
    bool checkVersionLimits(const char*, int, int[2]) override { return false; }
    bool generation(wchar_t*, int) override { return false; }
    bool osVersion(wchar_t*, int) override { return false; }
    bool deviceReport(char*, int) override { return false; }
    int reload(int[3]) override { return 1; }
    bool openDatabase(DeviceDBStatus_st*, OpenDatabaseProgress, void*) override { return false; }
    int createPlaylist(const wchar_t*, IIPodPlaylist**, int, int) override { return 1; }
    int renamePlaylist(IIPodPlaylist*, const wchar_t*, int) override { return 1; }
    int deletePlaylist(IIPodPlaylist*, bool) override { return 1; }
    ObjectNode* playlists() override { return nullptr; }
    int updateTracks(ObjectNode*, ObjectNode*, int) override { return 1; }
    int updatePhotos(ObjectNode*, ObjectNode*, int) override { return 1; }
    int updatePlaylistTracks(ObjectNode*, IIPodPlaylist*, ObjectNode*) override { return 1; }
    int updateAlbumPhotos(ObjectNode*, IIPodPlaylist*, ObjectNode*) override { return 1; }
    int createPlaylistAndPutTracks(const wchar_t*, ObjectNode*, IIPodPlaylist**, int) override { return 1; }
    bool deviceName(wchar_t*, int) override { return false; }
    bool deviceType(wchar_t*, int) override { return false; }
    bool serialNumber(wchar_t*, int) override { return false; }
    bool diskFormat(wchar_t*, int) override { return false; }
    bool extraInfo(wchar_t*, int) override { return false; }
    int colorCode() override { return 0; }
    int modelCode() override { return 0; }
    double usedSpaceAudio() override { return 0; }
    double usedSpaceVideo() override { return 0; }
    double usedSpacePhotos() override { return 0; }
    double usedSpaceBooks() override { return 0; }
    double totalCapacity() override { return 0; }
    double freeSpace() override { return 0; }
    bool canCreatePhotoAlbum() override { return false; }
    bool supportsRingtones() override { return false; }
    bool supportsBooks() override { return false; }
    bool takesContacts() override { return false; }
    int commitStep1() override { return 0; }
    int commitStep2() override { return 0; }
    int commitStep3() override { return 0; }
    ObjectNode* allTracks() override { return nullptr; }
    bool reloadsAfterAlbumEdit() override { return false; }
    bool messagesUnavailable() override { return true; }
    bool contactsUnavailable() override { return true; }
    bool callListUnavailable() override { return true; }
    bool transferModeFlag() override { return false; }
    int transferError() override { return 0; }
};
