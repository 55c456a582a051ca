// The stored data of a device folder: "Databases/Library.sqlite", "Databases/iTunesDB.json",
// "Media/Catalogue.json" and "Device.ini", in four parts of the input (an empty identity
// part stands for a phone). The device opens, lists and sizes itself within bounds.
#include "FuzzSupport.h"

#include "DeviceConfig.h"
#include "DeviceFolder.h"
#include "MediaStore.h"
#include "SimDevice.h"

#include <transfer/IIPodPlaylist.h>
#include <transfer/ITrackMetadata.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Filled once by the initializer with the identity file of the "iphone" preset, and only read
// after that.
QByteArray s_defaultIni;

// Runs twice for each input, after opening and after reloading, so the bounds have to hold for
// both states. It walks the device's own linked lists through their next pointers and changes
// nothing on purpose.
void check(SimDevice& device)
{
    const double total = device.totalCapacity();
    const double free = device.freeSpace();
    FuzzSupport::require(free >= 0.0 && free <= total, "free space out of bounds");
    for (const double used :
         {device.usedSpaceAudio(), device.usedSpaceVideo(), device.usedSpacePhotos(), device.usedSpaceBooks()})
        FuzzSupport::require(used >= 0.0, "a negative used space");
    wchar_t buffer[512];
    for (ObjectNode* n = device.allTracks(); n; n = n->next) {
        auto* track = static_cast<ITrackMetadata*>(n->object);
        FuzzSupport::require(MediaStore::isValidId(track->id()), "a track id out of range");
        FuzzSupport::require(track->fileSize() >= 0, "a negative track size");
        // The texts are not judged. They are fetched so that each title and path is copied into a
        // buffer of 512 wide characters, the size passed along.
        track->title(buffer, 512);
        track->devicePath(buffer, 512);
    }
    for (ObjectNode* n = device.playlists(); n; n = n->next) {
        auto* list = static_cast<IIPodPlaylist*>(n->object);
        list->name(buffer, 512);
        list->itemCount();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString folder = FuzzSupport::scratch() + QStringLiteral("/preset");
    QDir().mkpath(folder);
    DeviceConfig config;
    DeviceConfig::fromPreset(QStringLiteral("iphone"), QStringLiteral("fuzz"), &config);
    config.save(DeviceFolder(folder));
    s_defaultIni = FuzzSupport::readFile(folder + QStringLiteral("/Device.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> p = FuzzSupport::parts(data, size, 4);
    const QString folder = FuzzSupport::scratch() + QStringLiteral("/device");
    // An empty part writes no file, so a store of the previous input would still be there if the
    // folder were not emptied first.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/Databases"));
    QDir().mkpath(folder + QStringLiteral("/Media"));
    if (!p[0].isEmpty())
        FuzzSupport::writeFile(folder + QStringLiteral("/Databases/Library.sqlite"), p[0]);
    if (!p[1].isEmpty())
        FuzzSupport::writeFile(folder + QStringLiteral("/Databases/iTunesDB.json"), p[1]);
    if (!p[2].isEmpty())
        FuzzSupport::writeFile(folder + QStringLiteral("/Media/Catalogue.json"), p[2]);
    // The stores may be absent, but the identity file is written for each input, from the preset
    // when its part is empty.
    FuzzSupport::writeFile(folder + QStringLiteral("/Device.ini"), p[3].isEmpty() ? s_defaultIni : p[3]);

    SimDevice device(folder);
    DeviceDBStatus_st status{};
    device.openOffline(&status);
    // Opening may fail on damaged stores; only a status outside -1 to 1 counts as an error here.
    for (const int s : {status.sqdbStatus, status.itdbStatus, status.mediadirStatus})
        FuzzSupport::require(s >= -1 && s <= 1, "a store status out of range");
    check(device);
    int counts[3] = {};
    device.reload(counts);
    FuzzSupport::require(counts[0] >= 0 && counts[1] >= 0 && counts[2] >= 0, "negative counts");
    // The reload may have rebuilt the lists, so they are fetched and walked afresh.
    check(device);
    return 0;
}
