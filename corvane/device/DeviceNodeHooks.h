#pragma once

#include <QString>

#include <functional>

class AbstractPlaylist;
class AppleDevice;
class PhotoTrackModel;
class QWidget;
class UpdateID3Thread;
struct tasklist_st;

// The few services of the rest of the program that the device tree nodes call: the
// resource root, product settings, the photo model's loader, and the modal runners
// for device work. Each has a working default; the device controller may replace them
// with its own, and tests replace them with scripted ones.
struct DeviceNodeHooks
{
    // Product resource root (base of "/device_ico/...").
    std::function<QString()> resourceRoot;
    // Product variant number and the playlist-editing feature flag.
    std::function<int()> productType;
    std::function<bool()> supportsPlaylistEditing;

    // Track model services.
    std::function<void(PhotoTrackModel*)> stopPhotoPreview;

    // Runs a delete task list modally ("Task Process") and returns when it ended.
    std::function<void(tasklist_st*, QWidget*)> runTaskList;
    // Starts the title thread and shows "Saving..." until it finished.
    std::function<void(UpdateID3Thread*)> runTitleThread;
    // Runs AppleDevice::renamePlaylistOnDevice off the GUI thread behind a wait dialog.
    std::function<bool(AppleDevice*, AbstractPlaylist*, const QString&)> renamePlaylistInThread;

    static DeviceNodeHooks& instance();
    // Puts every hook back to its default.
    static void restoreDefaults();
};
