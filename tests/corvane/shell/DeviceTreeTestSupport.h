#pragma once

// Shared by the device tree tests: the real device controller over simulated devices
// made with corvane-simdevice, the product features that show every part of the tree,
// the look-up of rows by item type and the tree's shape as text.

#include "DeviceModelFixture.h"
#include "DeviceTestEnvironment.h"
#include "SimDeviceFixture.h"
#include "StubHttpServer.h"

#include "device/controller/DeviceModel.h"
#include "device/models/DeviceItem.h"
#include "device/models/DeviceItemModel.h"
#include "device/nodes/AbstractPlaylist.h"
#include "device/nodes/AppleDevice.h"
#include "device/nodes/BackupDevice.h"
#include "device/online/DRVersionChecker.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvSettings.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStringList>
#include <QTest>

#include <cstring>

namespace DeviceTreeTest {

using ItemType = AbstractDeviceItemData::ItemType;

// Every content kind of the tree shown, playlists editable, phone data and the two mode
// pages of My Cache and the ringtone maker; every Show Contents flag on.
inline void showEverything(int productType = ProductTypes::CameraRoll)
{
    ProductFeatures = ProductFeatureBlock{};
    for (unsigned char* flag : {&ProductFeatures.isContainAllmedia,      &ProductFeatures.isContainPodcats,
                                &ProductFeatures.isContainMusic,         &ProductFeatures.isContainiTunesU,
                                &ProductFeatures.isContainMovies,        &ProductFeatures.isContainBooks,
                                &ProductFeatures.isContainTVShows,       &ProductFeatures.isContainRingtones,
                                &ProductFeatures.isContainSmartPlaylist, &ProductFeatures.isContainCustomPlaylist,
                                &ProductFeatures.isContainCameraRoll,    &ProductFeatures.isContainPictures,
                                &ProductFeatures.isContainVoiceMenos,    &ProductFeatures.isContainCameraShot,
                                &ProductFeatures.isContainIPhones,       &ProductFeatures.isContainSMS,
                                &ProductFeatures.isContainContacts,      &ProductFeatures.isContainContacts2,
                                &ProductFeatures.isContainCalllist,      &ProductFeatures.isContainMycache,
                                &ProductFeatures.isContainRintoneMaker,  &ProductFeatures.isSupportOperatePlaylist})
        *flag = 1;
    ProductType = productType;
    ProductFeatures.isContainCameraRoll2 =
            productType == ProductTypes::CameraRoll || productType == ProductTypes::CameraRoll2 ? 1 : 0;
    std::memset(currentPreferences.inputContent, 1, PreferenceParams::inputContentSize);
}

// Starts the controller's engine; the backup folder is the one given (none when empty).
inline bool startEngine(StubHttpServer& server, const QString& backupFolder = QString())
{
    currentPreferences.backupDirectory = backupFolder;
    return DeviceModelFixture::startEngine(server);
}

using DeviceModelFixture::deviceNamed;

// Makes a device of the preset (with the tool's generated media when tracks > 0) under
// the given name, unplugged.
inline bool makeDevice(const QString& folder, const QString& preset, const QString& name, int tracks)
{
    using SimFixture::tool;
    // A device left by an earlier run of the test (plugged in or not) goes first.
    tool({QStringLiteral("unplug"), folder});
    tool({QStringLiteral("delete"), folder});
    if (tool({QStringLiteral("create"), folder, QStringLiteral("--preset"), preset, QStringLiteral("--display-name"),
              name})
        != 0)
        return false;
    return tracks <= 0
           || tool({QStringLiteral("populate"), folder, QStringLiteral("--tracks"), QString::number(tracks)}) == 0;
}

// Plugs a made device and waits until the controller shows it under its name and its
// support check has ended.
inline AppleDevice* plug(const QString& folder, const QString& name)
{
    return DeviceModelFixture::plugAndWait(folder, name);
}

inline bool isPlugged(const QString& folder)
{
    return QFile::exists(qEnvironmentVariable("CORVANE_SIMDEVICE_ROOT") + QLatin1Char('/') + folder
                         + QStringLiteral("/CONNECTED"));
}

// Plugs a device again that the program no longer shows (ejected or unplugged): a device
// still plugged in is pulled out first, and the library has let it go before it comes back.
inline AppleDevice* replug(const QString& folder, const QString& name)
{
    if (AppleDevice* device = deviceNamed(name))
        return device;
    if (isPlugged(folder)) {
        QSignalSpy gone(DeviceModel::instance(), &DeviceModel::deviceDeleted);
        if (SimFixture::tool({QStringLiteral("unplug"), folder}) != 0 || !gone.wait(10000))
            return nullptr;
    }
    return plug(folder, name);
}

// Unplugs a device and waits until the controller has let it go.
inline bool unplug(const QString& folder, const QString& name)
{
    return DeviceModelFixture::unplugAndWait(folder, name);
}

inline DeviceItemModel* tree() { return DeviceModel::instance()->deviceItemModel(); }

inline QStandardItem* deviceRow(AbstractDevice* device)
{
    const QModelIndex index = DeviceModel::instance()->indexOfDevice(device);
    return index.isValid() ? tree()->itemFromIndex(index) : nullptr;
}

// The first row of the item type under the device's row (the row itself for its own type).
inline QStandardItem* rowOfType(AbstractDevice* device, int type)
{
    return tree()->findItemByType(deviceRow(device), type);
}

// The rows under a device as "header: type type | header: type", headers by their type.
inline QString shape(QStandardItem* row)
{
    QStringList headers;
    for (int h = 0; row && h < row->rowCount(); ++h) {
        auto* header = dynamic_cast<DeviceItem*>(row->child(h));
        QStringList children;
        for (int c = 0; header && c < header->rowCount(); ++c) {
            if (auto* child = dynamic_cast<DeviceItem*>(header->child(c)))
                children.append(QString::number(child->itemType()));
        }
        headers.append(QString::number(header ? header->itemType() : -1) + QStringLiteral(": ")
                       + children.join(QLatin1Char(' ')));
    }
    return headers.join(QStringLiteral(" | "));
}

// A backup of messages or contacts as the phone-data backup writes it: a folder under
// root + "/SMS" (with "sms.db") or root + "/Contacts" (with "addressbook.db").
inline QString makeBackupFolder(const QString& root, bool messages, const QString& name)
{
    const QString folder = root + (messages ? QStringLiteral("/SMS/") : QStringLiteral("/Contacts/")) + name;
    if (!QDir().mkpath(folder))
        return QString();
    QFile file(folder + (messages ? QStringLiteral("/sms.db") : QStringLiteral("/addressbook.db")));
    return file.open(QIODevice::WriteOnly) && file.write("backup") > 0 ? folder : QString();
}

} // namespace DeviceTreeTest
