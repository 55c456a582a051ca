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
// for device work. Each has a working default. The code that owns a dialog installs
// its runner once at start-up through the setters below; tests replace any hook with
// a scripted one.
struct DeviceNodeHooks
{
    using TaskListRunner = std::function<void(tasklist_st*, QWidget*)>;
    using TitleThreadRunner = std::function<void(UpdateID3Thread*)>;
    using PlaylistRenameRunner = std::function<bool(AppleDevice*, AbstractPlaylist*, const QString&)>;

    // Product resource root (base of "/device_ico/...").
    std::function<QString()> resourceRoot;
    // Product variant number and the playlist-editing feature flag.
    std::function<int()> productType;
    std::function<bool()> supportsPlaylistEditing;

    // Track model services.
    std::function<void(PhotoTrackModel*)> stopPhotoPreview;

    // Runs a delete task list modally and returns when it ended. Default: the device
    // library's task engine, straight through, without a window.
    TaskListRunner runTaskList;
    // Starts the title thread and waits until it finished. Default: behind the
    // framework's waiting box.
    TitleThreadRunner runTitleThread;
    // Runs AppleDevice::renamePlaylistOnDevice off the GUI thread behind a wait dialog.
    // Default: a worker thread behind the framework's waiting box.
    PlaylistRenameRunner renamePlaylistInThread;

    static DeviceNodeHooks& instance();
    // Puts every hook back to its default.
    static void restoreDefaults();

    // Start-up installation of the dialogs that show device work, by the code that
    // owns them: the transfer progress form ("Task Process"), the tag-saving dialog
    // ("Saving...") and the playlist rename runner. An empty runner puts the default
    // back. GUI thread only, before the first device arrives.
    static void setTaskListRunner(TaskListRunner runner);
    static void setTitleThreadRunner(TitleThreadRunner runner);
    static void setPlaylistRenameRunner(PlaylistRenameRunner runner);
};
