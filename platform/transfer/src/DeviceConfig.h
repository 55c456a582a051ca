#ifndef TRANSFER_DEVICECONFIG_H
#define TRANSFER_DEVICECONFIG_H

#include <QSize>
#include <QString>
#include <QStringList>

class DeviceFolder;

// Identity, capabilities and behaviour of a simulated device, kept in its "Device.ini".
struct DeviceConfig
{
    // Identity
    QString name;
    int modelCode = 0;
    int colorCode = 0;
    QString generation;
    QString osVersion;
    QString deviceType;
    QString productType; // product key handed to the model table request
    QString serialNumber;
    QString diskFormat;
    QString extraInfo;
    qint64 capacityKB = 0;

    // Capabilities
    bool photoAlbums = false;
    bool ringtones = false;
    bool books = false;
    bool contacts = false;
    bool messages = false;
    bool callList = false;
    bool camera = false;
    bool voiceMemos = false;
    bool video = false;
    bool reloadsAfterAlbumEdit = false;
    bool transferModeFlag = false;
    QSize maxVideo;

    // Behaviour
    QString trust = QStringLiteral("trusted");     // trusted, untrusted, ios7
    QString passcode = QStringLiteral("unlocked"); // locked, unlocked
    bool iCloudContacts = false;
    int openDelayMs = 0;
    int transferKBps = 0; // 0 = unthrottled
    bool failOpen = false;

    // "Device.ini" of the device folder; a link or anything but a regular file is refused,
    // and numbers are kept in range (a capacity of at most kMaxCapacityKB).
    bool load(const DeviceFolder& folder);
    // Writes "Device.ini" in place of the old one, never through a link.
    bool save(const DeviceFolder& folder) const;

    static constexpr qint64 kMaxCapacityKB = qint64(1) << 40;

    static QStringList presetNames();
    // Fills identity and capabilities of a preset; false for an unknown preset.
    static bool fromPreset(const QString& preset, const QString& name, DeviceConfig* out);

private:
    bool writeSettings(const QString& iniPath) const;
};

#endif
