#pragma once

#include "device/online/DeviceSettings.h"

// The keys of the conversion area's settings in the per-user settings store: the
// conversion switches, DVD loading, the remembered folders and the list view. They are
// stored files' names: never change one. Reads go through ConverterOptionHolder.
namespace ConvertSettingsKeys {

constexpr char showModeSelection[] = "DVD/ShowModeSel";
constexpr char dvdLoadingMode[] = "DVD/DVDLoadingMode";
constexpr char cpuAffinity[] = "Conversion/CPUAffinity";
constexpr char cudaEnabled[] = "Conversion/CUDAEnabled";
constexpr char atiEnabled[] = "Conversion/ATIEnabled";
constexpr char atiSupportShowAtStartUp[] = "Conversion/ATISupportShowAtStartUp";
constexpr char doneAction[] = "Conversion/DoneAction";
// Shared with the add-files pickers.
constexpr const char* lastVideoFilePath = DeviceSettings::lastPickedFileKey;
constexpr const char* lastVideoFolder = DeviceSettings::lastPickedFolderKey;
constexpr char lastDVDFolder[] = "Edit/LastDVDFolder";
constexpr char lastDVDIfoPath[] = "Edit/LastDVDIfoPath";
constexpr char lastBDPlaylist[] = "Edit/LastBDPlaylist";
constexpr char lastBDFolder[] = "Edit/LastBDFolder";
constexpr char videoViewShowMode[] = "VideoView/showMode";

} // namespace ConvertSettingsKeys
