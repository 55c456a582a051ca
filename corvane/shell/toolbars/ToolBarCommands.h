#pragma once

#include <QList>
#include <QString>

#include <functional>

class AppleDevice;
class DeviceModel;

// The device controller's commands that the tool bar buttons run. The code that
// carries a command out installs it once at start-up; a button whose command is not
// installed stays disabled whatever the selection allows, so nothing pretends to work.
// Tests install recording commands.
struct ToolBarCommands
{
    using Command = std::function<void()>;
    using DeviceCommand = std::function<void(AppleDevice*)>;
    using TargetsCommand = std::function<void(QList<AppleDevice*>&)>;
    using FolderCommand = std::function<void(const QString&)>;

    // The checked tracks of the current list, and files from the computer.
    Command importFiles;                 // ask for files and add them to the current device
    Command importFolder;                // the same for a folder
    Command deleteChecked;               // delete the checked items from the device
    Command sendCheckedToDevice;         // to another device chosen in the target dialog
    TargetsCommand sendCheckedToDevices; // to the given devices
    Command exportCheckedToPC;           // to the folder in exportDestinationDir
    Command exportCheckedToiTunes;       // into iTunes
    DeviceCommand checkDevice;           // look for lost media on the device and repair it

    // The current device's messages, contacts and call history, into the given folder.
    FolderCommand exportPhoneData; // copied as files
    FolderCommand backupPhoneData; // backed up

    // The checked items of the current conversion or ringtone page.
    Command convertedToDevice;         // to the current device
    Command convertedToMyCache;        // to the My Cache folder
    Command convertedToiTunes;         // into iTunes
    TargetsCommand convertedToDevices; // to the given devices

    static ToolBarCommands& instance();
    // A callable for a button's signal that runs the command installed when it is
    // called (commands installed after the button was connected are found), or nothing.
    static Command runner(Command ToolBarCommands::*command);
    // Installs the commands that the device controller carries out.
    static void installDeviceCommands(DeviceModel* model);
    // Uninstalls every command.
    static void reset();
};
