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

QStringList DeviceConfig::presetNames()
{
    return {QStringLiteral("iphone"),  QStringLiteral("touch"), QStringLiteral("ipad"),
            QStringLiteral("classic"), QStringLiteral("nano"),  QStringLiteral("shuffle")};
}

bool DeviceConfig::fromPreset(const QString& presetName, const QString& deviceName, DeviceConfig* out)
{
    static const QHash<QString, QString> aliases = {{QStringLiteral("phone"), QStringLiteral("iphone")},
                                                    {QStringLiteral("ipod-touch"), QStringLiteral("touch")},
                                                    {QStringLiteral("pad"), QStringLiteral("ipad")},
                                                    {QStringLiteral("ipod-classic"), QStringLiteral("classic")},
                                                    {QStringLiteral("ipod-nano"), QStringLiteral("nano")},
                                                    {QStringLiteral("ipod-shuffle"), QStringLiteral("shuffle")}};
    const QString preset = aliases.value(presetName.toLower(), presetName.toLower());
    DeviceConfig c;
    c.name = deviceName;
    c.serialNumber = QStringLiteral("SIM%1").arg(QRandomGenerator::global()->bounded(100000000, 999999999));
    const bool ios =
            preset == QLatin1String("iphone") || preset == QLatin1String("touch") || preset == QLatin1String("ipad");
    if (ios) {
        c.osVersion = QStringLiteral("7.0.4");
        c.diskFormat = QString();
        c.photoAlbums = false;
        c.ringtones = true;
        c.books = true;
        c.contacts = true;
        c.messages = true;
        c.callList = preset == QLatin1String("iphone");
        c.camera = true;
        c.voiceMemos = true;
        c.video = true;
        c.reloadsAfterAlbumEdit = true;
        c.maxVideo = QSize(1920, 1080);
    } else {
        c.osVersion = QStringLiteral("IPODOS_VERSION");
        c.diskFormat = QStringLiteral("FAT32");
        c.photoAlbums = true;
    }
    if (preset == QLatin1String("iphone")) {
        c.modelCode = 26;
        c.colorCode = 39;
        c.generation = QStringLiteral("IPHONE_4");
        c.deviceType = QStringLiteral("iPhone 4");
        c.productType = QStringLiteral("iPhone3,1");
        c.capacityKB = 16LL * 1024 * 1024;
    } else if (preset == QLatin1String("touch")) {
        c.modelCode = 41;
        c.colorCode = 36;
        c.generation = QStringLiteral("TOUCH_5");
        c.deviceType = QStringLiteral("iPod touch (5th generation)");
        c.productType = QStringLiteral("iPod5,1");
        c.capacityKB = 32LL * 1024 * 1024;
        c.callList = false;
    } else if (preset == QLatin1String("ipad")) {
        c.modelCode = 34;
        c.colorCode = 43;
        c.generation = QStringLiteral("IPAD_2");
        c.deviceType = QStringLiteral("iPad 2");
        c.productType = QStringLiteral("iPad2,1");
        c.capacityKB = 32LL * 1024 * 1024;
        c.callList = false;
        c.maxVideo = QSize(1920, 1080);
    } else if (preset == QLatin1String("classic")) {
        c.modelCode = 28;
        c.colorCode = 35;
        c.generation = QStringLiteral("CLASSIC_3");
        c.deviceType = QStringLiteral("iPod classic");
        c.productType = QStringLiteral("iPodClassic3");
        c.capacityKB = 160LL * 1024 * 1024;
        c.video = true;
        c.books = true;
        c.maxVideo = QSize(640, 480);
    } else if (preset == QLatin1String("nano")) {
        c.modelCode = 29;
        c.colorCode = 18;
        c.generation = QStringLiteral("NANO_6");
        c.deviceType = QStringLiteral("iPod nano (6th generation)");
        c.productType = QStringLiteral("iPodNano6");
        c.capacityKB = 16LL * 1024 * 1024;
    } else if (preset == QLatin1String("shuffle")) {
        c.modelCode = 22;
        c.colorCode = 27;
        c.generation = QStringLiteral("SHUFFLE_4");
        c.deviceType = QStringLiteral("iPod shuffle (4th generation)");
        c.productType = QStringLiteral("iPodShuffle4");
        c.capacityKB = 2LL * 1024 * 1024;
        c.photoAlbums = false;
    } else {
        return false;
    }
    *out = c;
    return true;
}
