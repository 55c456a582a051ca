#include "DeviceConfig.h"

#include "DeviceFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

namespace {
const QString kIniFile = QStringLiteral("Device.ini");
} // namespace

bool DeviceConfig::load(const DeviceFolder& folder)
{
    struct stat st
    {};
    if (folder.kindOf(kIniFile, &st) != DeviceFolder::Regular)
        return false;
    QSettings ini(folder.absolute(kIniFile), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || !folder.stillNames(kIniFile, FileIdentity::of(st)))
        return false;
    ini.beginGroup(QStringLiteral("Identity"));
    name = ini.value(QStringLiteral("Name")).toString();
    modelCode = ini.value(QStringLiteral("ModelCode")).toInt();
    colorCode = ini.value(QStringLiteral("ColorCode")).toInt();
    generation = ini.value(QStringLiteral("Generation")).toString();
    osVersion = ini.value(QStringLiteral("OSVersion")).toString();
    deviceType = ini.value(QStringLiteral("DeviceType")).toString();
    productType = ini.value(QStringLiteral("ProductType")).toString();
    serialNumber = ini.value(QStringLiteral("SerialNumber")).toString();
    diskFormat = ini.value(QStringLiteral("DiskFormat")).toString();
    extraInfo = ini.value(QStringLiteral("ExtraInfo")).toString();
    capacityKB = qBound<qint64>(0, ini.value(QStringLiteral("CapacityKB")).toLongLong(), kMaxCapacityKB);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Capabilities"));
    photoAlbums = ini.value(QStringLiteral("PhotoAlbums")).toBool();
    ringtones = ini.value(QStringLiteral("Ringtones")).toBool();
    books = ini.value(QStringLiteral("Books")).toBool();
    contacts = ini.value(QStringLiteral("Contacts")).toBool();
    messages = ini.value(QStringLiteral("Messages")).toBool();
    callList = ini.value(QStringLiteral("CallList")).toBool();
    camera = ini.value(QStringLiteral("Camera")).toBool();
    voiceMemos = ini.value(QStringLiteral("VoiceMemos")).toBool();
    video = ini.value(QStringLiteral("Video")).toBool();
    reloadsAfterAlbumEdit = ini.value(QStringLiteral("ReloadsAfterAlbumEdit")).toBool();
    transferModeFlag = ini.value(QStringLiteral("TransferModeFlag")).toBool();
    const QStringList box = ini.value(QStringLiteral("MaxVideo")).toString().split(QLatin1Char('x'));
    maxVideo = box.size() == 2 ? QSize(box[0].toInt(), box[1].toInt()) : QSize();
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Behaviour"));
    trust = ini.value(QStringLiteral("Trust"), QStringLiteral("trusted")).toString();
    passcode = ini.value(QStringLiteral("Passcode"), QStringLiteral("unlocked")).toString();
    iCloudContacts = ini.value(QStringLiteral("ICloudContacts")).toBool();
    openDelayMs = qBound(0, ini.value(QStringLiteral("OpenDelayMs")).toInt(), 60000);
    transferKBps = qMax(0, ini.value(QStringLiteral("TransferKBps")).toInt());
    failOpen = ini.value(QStringLiteral("FailOpen")).toBool();
    ini.endGroup();
    return true;
}

bool DeviceConfig::save(const DeviceFolder& folder) const
{
    // QSettings writes through links, so it writes a private copy that is then put in place.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString scratchFile = scratch.filePath(kIniFile);
    if (!writeSettings(scratchFile))
        return false;
    QFile written(scratchFile);
    return written.open(QIODevice::ReadOnly) && folder.writeFile(kIniFile, written.readAll());
}

bool DeviceConfig::writeSettings(const QString& iniPath) const
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Identity"));
    ini.setValue(QStringLiteral("Name"), name);
    ini.setValue(QStringLiteral("ModelCode"), modelCode);
    ini.setValue(QStringLiteral("ColorCode"), colorCode);
    ini.setValue(QStringLiteral("Generation"), generation);
    ini.setValue(QStringLiteral("OSVersion"), osVersion);
    ini.setValue(QStringLiteral("DeviceType"), deviceType);
    ini.setValue(QStringLiteral("ProductType"), productType);
    ini.setValue(QStringLiteral("SerialNumber"), serialNumber);
    ini.setValue(QStringLiteral("DiskFormat"), diskFormat);
    ini.setValue(QStringLiteral("ExtraInfo"), extraInfo);
    ini.setValue(QStringLiteral("CapacityKB"), capacityKB);
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Capabilities"));
    ini.setValue(QStringLiteral("PhotoAlbums"), photoAlbums);
    ini.setValue(QStringLiteral("Ringtones"), ringtones);
    ini.setValue(QStringLiteral("Books"), books);
    ini.setValue(QStringLiteral("Contacts"), contacts);
    ini.setValue(QStringLiteral("Messages"), messages);
    ini.setValue(QStringLiteral("CallList"), callList);
    ini.setValue(QStringLiteral("Camera"), camera);
    ini.setValue(QStringLiteral("VoiceMemos"), voiceMemos);
    ini.setValue(QStringLiteral("Video"), video);
    ini.setValue(QStringLiteral("ReloadsAfterAlbumEdit"), reloadsAfterAlbumEdit);
    ini.setValue(QStringLiteral("TransferModeFlag"), transferModeFlag);
    ini.setValue(QStringLiteral("MaxVideo"),
                 maxVideo.isValid() ? QStringLiteral("%1x%2").arg(maxVideo.width()).arg(maxVideo.height()) : QString());
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Behaviour"));
    ini.setValue(QStringLiteral("Trust"), trust);
    ini.setValue(QStringLiteral("Passcode"), passcode);
    ini.setValue(QStringLiteral("ICloudContacts"), iCloudContacts);
    ini.setValue(QStringLiteral("OpenDelayMs"), openDelayMs);
    ini.setValue(QStringLiteral("TransferKBps"), transferKBps);
    ini.setValue(QStringLiteral("FailOpen"), failOpen);
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

namespace {

// One row per preset: its name and the other name it is known by, its model and
// colour codes as a real device reports them, and what sets it apart. The phone,
// touch and pad presets run the newer system (contacts, messages, camera, voice
// memos, ringtones); the others are disk-mode players.
struct Preset
{
    const char* name;
    const char* alias;
    int modelCode;
    int colorCode;
    const char* generation;
    const char* deviceType;
    const char* productType;
    int capacityGB;
    bool newerSystem;
    bool callList;
    bool photoAlbums;
    bool video;
    bool books;
    QSize maxVideo;
};

const Preset kPresets[] = {
        {"iphone", "phone", 26, 39, "IPHONE_4", "iPhone 4", "iPhone3,1", 16, true, true, false, true, true,
         QSize(1920, 1080)},
        {"touch", "ipod-touch", 41, 36, "TOUCH_5", "iPod touch (5th generation)", "iPod5,1", 32, true, false, false,
         true, true, QSize(1920, 1080)},
        {"ipad", "pad", 34, 43, "IPAD_2", "iPad 2", "iPad2,1", 32, true, false, false, true, true, QSize(1920, 1080)},
        {"classic", "ipod-classic", 28, 35, "CLASSIC_3", "iPod classic", "iPodClassic3", 160, false, false, true, true,
         true, QSize(640, 480)},
        {"nano", "ipod-nano", 29, 18, "NANO_6", "iPod nano (6th generation)", "iPodNano6", 16, false, false, true,
         false, false, QSize()},
        {"shuffle", "ipod-shuffle", 22, 27, "SHUFFLE_4", "iPod shuffle (4th generation)", "iPodShuffle4", 2, false,
         false, false, false, false, QSize()},
};

} // namespace

QStringList DeviceConfig::presetNames()
{
    QStringList names;
    for (const Preset& preset : kPresets)
        names.append(QString::fromLatin1(preset.name));
    return names;
}

bool DeviceConfig::fromPreset(const QString& presetName, const QString& deviceName, DeviceConfig* out)
{
    const QString wanted = presetName.toLower();
    const Preset* preset = nullptr;
    for (const Preset& row : kPresets) {
        if (wanted == QLatin1String(row.name) || wanted == QLatin1String(row.alias))
            preset = &row;
    }
    if (!preset)
        return false;
    DeviceConfig c;
    c.name = deviceName;
    c.serialNumber = QStringLiteral("SIM%1").arg(QRandomGenerator::global()->bounded(100000000, 999999999));
    c.modelCode = preset->modelCode;
    c.colorCode = preset->colorCode;
    c.generation = QString::fromLatin1(preset->generation);
    c.deviceType = QString::fromLatin1(preset->deviceType);
    c.productType = QString::fromLatin1(preset->productType);
    c.capacityKB = qint64(preset->capacityGB) * 1024 * 1024;
    c.callList = preset->callList;
    c.photoAlbums = preset->photoAlbums;
    c.video = preset->video;
    c.books = preset->books;
    c.maxVideo = preset->maxVideo;
    if (preset->newerSystem) {
        c.osVersion = QStringLiteral("7.0.4");
        c.ringtones = true;
        c.contacts = true;
        c.messages = true;
        c.camera = true;
        c.voiceMemos = true;
        c.reloadsAfterAlbumEdit = true;
    } else {
        c.osVersion = QStringLiteral("IPODOS_VERSION");
        c.diskFormat = QStringLiteral("FAT32");
    }
    *out = c;
    return true;
}
