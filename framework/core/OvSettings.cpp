#include "OvSettings.h"

#include "Framework.h"
#include "FrameworkLogging.h"
#include "OvApplicationUpdate.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <iterator>

OvSettings* OvSettings::m_pInstance = nullptr;

namespace {

const char keyOutputRoot[] = "Output/Root";
const char keyOutputVideo[] = "Output/Video";
const char keyOutputAudio[] = "Output/Audio";
const char keyOutputPicture[] = "Output/Picture";
const char keyOutputDocument[] = "Output/Document";
const char keyOutputFlash[] = "Output/Flash";
const char keyOutputTemp[] = "Output/Temp";
const char keySnapshotPath[] = "Snapshot/Path";
const char keySnapshotFormat[] = "Snapshot/Format";
const char keySkin[] = "Skin";
const char keyLanguage[] = "Language";
const char keyAutoEnabled[] = "Update/AutoEnabled";
const char keyCheckInterval[] = "Update/CheckInterval";
const char keyLastCheck[] = "Update/LastCheck";
const char keySelfIncluded[] = "Update/SelfIncluded";
const char keyForceMinVersion[] = "Update/ForceMinVersion";
const char keyExcludeVersion[] = "Update/ExcludeVersion";
const char keyDownloadUrl[] = "Update/DownloadUrl";

// The remembered conversion profile, in the order of registerProfile's arguments.
const char* const profileKeys[] = {
        "Profile/nGroupID",
        "Profile/nProfileID",
        "Profile/strVideoCodec",
        "Profile/nWidth",
        "Profile/nHeight",
        "Profile/nFrameRate",
        "Profile/nVideoBitRate",
        "Profile/nDisplayRatioWidth",
        "Profile/nDisplayRatioHeight",
        "Profile/strAudioCodec",
        "Profile/nSampleRate",
        "Profile/nAudioBitRate",
        "Profile/nChannel",
};

QVariant storedValue(const QString& key)
{
    QSettings settings;
    return settings.value(key);
}

void storeValue(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
}

void readInt(const QSettings& settings, const char* key, int& value)
{
    const QVariant stored = settings.value(QLatin1String(key));
    if (stored.isValid())
        value = stored.toInt();
}

void readString(const QSettings& settings, const char* key, QString& value)
{
    const QVariant stored = settings.value(QLatin1String(key));
    if (stored.isValid())
        value = stored.toString();
}

// The stored skin or language when it is still installed, else the fallback.
QString installedChoice(const QString& key, const QString& fallback,
                        bool (OvResourceMgr::*isInstalled)(const QString&) const)
{
    const QVariant stored = storedValue(key);
    if (!stored.isValid())
        return fallback;
    const QString choice = stored.toString().trimmed();
    return (OvResourceMgr::instance()->*isInstalled)(choice) ? choice : fallback;
}

int versionPart(const QString& part)
{
    bool ok = false;
    const int number = part.toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

OvSettings::OvSettings(QObject* parent)
    : QObject(parent)
{
    OvProductInfo* product = OvProductInfo::instance();
    QCoreApplication::setOrganizationName(product->storeCompanyName());
    QCoreApplication::setApplicationName(product->storeProductName());
}

OvSettings::~OvSettings() = default;

OvSettings* OvSettings::instance()
{
    // Worker threads may read and write through the store, but only once it exists:
    // it is made (and released) on the GUI thread, before they start.
    if (!m_pInstance) {
        Q_ASSERT(FrameworkLogging::onApplicationThread());
        m_pInstance = new OvSettings();
    }
    return m_pInstance;
}

void OvSettings::release()
{
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    delete m_pInstance;
    m_pInstance = nullptr;
}

QString OvSettings::folderValue(const QString& key, const QString& defaultPath) const
{
    const QVariant stored = storedValue(key);
    const QString path = stored.isValid() ? stored.toString() : defaultPath;
    // A folder that cannot be made is returned all the same; the writer finds out.
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

QString OvSettings::outputSubDir(const QString& key, const QString& name) const
{
    // The root is asked for (and so made) only when no folder of its own is stored.
    const QString fallback = storedValue(key).isValid() ? QString() : outputRootDir() + QLatin1Char('/') + name;
    return folderValue(key, fallback);
}

QString OvSettings::stringValue(const QString& key, const QString& defaultValue) const
{
    const QVariant stored = storedValue(key);
    return stored.isValid() ? stored.toString() : defaultValue;
}

QString OvSettings::defaultOutputRootDir() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
           + OvProductInfo::instance()->storeCompanyName();
}

QString OvSettings::outputRootDir() const { return folderValue(QLatin1String(keyOutputRoot), defaultOutputRootDir()); }

void OvSettings::setOutputRootDir(const QString& dir) { storeValue(QLatin1String(keyOutputRoot), dir); }

QString OvSettings::outputVideoDir() const
{
    return outputSubDir(QLatin1String(keyOutputVideo), QStringLiteral("Video"));
}

void OvSettings::setOutputVideoDir(const QString& dir) { storeValue(QLatin1String(keyOutputVideo), dir); }

QString OvSettings::outputAudioDir() const
{
    return outputSubDir(QLatin1String(keyOutputAudio), QStringLiteral("Audio"));
}

void OvSettings::setOutputAudioDir(const QString& dir) { storeValue(QLatin1String(keyOutputAudio), dir); }

QString OvSettings::outputPictureDir() const
{
    return outputSubDir(QLatin1String(keyOutputPicture), QStringLiteral("Picture"));
}

void OvSettings::setOutputPictureDir(const QString& dir) { storeValue(QLatin1String(keyOutputPicture), dir); }

QString OvSettings::outputDocumentDir() const
{
    return outputSubDir(QLatin1String(keyOutputDocument), QStringLiteral("Document"));
}

void OvSettings::setOutputDocumentDir(const QString& dir) { storeValue(QLatin1String(keyOutputDocument), dir); }

QString OvSettings::outputFlashDir() const
{
    return outputSubDir(QLatin1String(keyOutputFlash), QStringLiteral("Flash"));
}

void OvSettings::setOutputFlashDir(const QString& dir) { storeValue(QLatin1String(keyOutputFlash), dir); }

QString OvSettings::outputTempDir() const
{
    if (storedValue(QLatin1String(keyOutputTemp)).isValid())
        return folderValue(QLatin1String(keyOutputTemp), QString());
    const OvProductInfo* product = OvProductInfo::instance();
    const QString defaultPath = OvResourceMgr::instance()->productTempDir() + QLatin1Char('/') + product->companyTitle()
                                + QLatin1Char('/') + product->storeProductName();
    return folderValue(QLatin1String(keyOutputTemp), defaultPath);
}

void OvSettings::setOutputTempDir(const QString& dir) { storeValue(QLatin1String(keyOutputTemp), dir); }

QString OvSettings::defaultSnapshotDir() const { return defaultOutputRootDir() + QLatin1String("/Snapshot"); }

QString OvSettings::snapshotDir() const
{
    // The default follows the stored root, unlike defaultSnapshotDir().
    return outputSubDir(QLatin1String(keySnapshotPath), QStringLiteral("Snapshot"));
}

void OvSettings::setSnapshotDir(const QString& dir) { storeValue(QLatin1String(keySnapshotPath), dir); }

QString OvSettings::snapshotFormat() const
{
    return stringValue(QLatin1String(keySnapshotFormat), QStringLiteral("JPEG"));
}

void OvSettings::setSnapshotFormat(const QString& format) { storeValue(QLatin1String(keySnapshotFormat), format); }

QString OvSettings::currentSkin(const QString& defaultSkin) const
{
    return installedChoice(QLatin1String(keySkin), defaultSkin, &OvResourceMgr::isSkinInstalled);
}

void OvSettings::setCurrentSkin(const QString& skin) { storeValue(QLatin1String(keySkin), skin); }

QString OvSettings::currentLanguage(const QString& defaultLanguage) const
{
    return installedChoice(QLatin1String(keyLanguage), defaultLanguage, &OvResourceMgr::isLanguageInstalled);
}

void OvSettings::setCurrentLanguage(const QString& language) { storeValue(QLatin1String(keyLanguage), language); }

void OvSettings::registerProfile(int& groupId, int& profileId, QString& videoCodec, int& width, int& height,
                                 int& frameRate, int& videoBitRate, int& displayRatioWidth, int& displayRatioHeight,
                                 QString& audioCodec, int& sampleRate, int& audioBitRate, int& channel) const
{
    const QSettings settings;
    readInt(settings, profileKeys[0], groupId);
    readInt(settings, profileKeys[1], profileId);
    readString(settings, profileKeys[2], videoCodec);
    readInt(settings, profileKeys[3], width);
    readInt(settings, profileKeys[4], height);
    readInt(settings, profileKeys[5], frameRate);
    readInt(settings, profileKeys[6], videoBitRate);
    readInt(settings, profileKeys[7], displayRatioWidth);
    readInt(settings, profileKeys[8], displayRatioHeight);
    readString(settings, profileKeys[9], audioCodec);
    readInt(settings, profileKeys[10], sampleRate);
    readInt(settings, profileKeys[11], audioBitRate);
    readInt(settings, profileKeys[12], channel);
}

void OvSettings::setRegisterProfile(int groupId, int profileId, QString videoCodec, int width, int height,
                                    int frameRate, int videoBitRate, int displayRatioWidth, int displayRatioHeight,
                                    QString audioCodec, int sampleRate, int audioBitRate, int channel)
{
    const QVariant values[] = {
            groupId,           profileId,          videoCodec, width,      height,       frameRate, videoBitRate,
            displayRatioWidth, displayRatioHeight, audioCodec, sampleRate, audioBitRate, channel};
    QSettings settings;
    for (size_t i = 0; i < std::size(profileKeys); ++i)
        settings.setValue(QLatin1String(profileKeys[i]), values[i]);
}

bool OvSettings::appAutoUpdateEnabled() const
{
    const QVariant stored = storedValue(QLatin1String(keyAutoEnabled));
    return stored.isValid() ? stored.toBool() : true;
}

void OvSettings::setAppAutoUpdateEnabled(bool enabled)
{
    storeValue(QLatin1String(keyAutoEnabled), enabled);
    if (OvApplicationUpdate* updater = Framework::applicationUpdate()) {
        if (enabled)
            updater->startTimingChecking();
        else
            updater->stopTimingChecking();
    }
}

int OvSettings::appUpdateCheckInterval() const
{
    const QVariant stored = storedValue(QLatin1String(keyCheckInterval));
    return stored.isValid() ? stored.toInt() : 7;
}

void OvSettings::setAppUpdateCheckInterval(int days) { storeValue(QLatin1String(keyCheckInterval), days); }

unsigned int OvSettings::appUpdateLastCheckTime() const
{
    const QVariant stored = storedValue(QLatin1String(keyLastCheck));
    return stored.isValid() ? stored.toUInt() : 0u;
}

void OvSettings::setAppUpdateLastCheckTime(unsigned int secondsSinceEpoch)
{
    storeValue(QLatin1String(keyLastCheck), secondsSinceEpoch);
}

bool OvSettings::isSelfVersionIncluded() const
{
    const QVariant stored = storedValue(QLatin1String(keySelfIncluded));
    return stored.isValid() ? stored.toBool() : false;
}

void OvSettings::setSelfVersionIncluded(bool included) { storeValue(QLatin1String(keySelfIncluded), included); }

QString OvSettings::appForceMinVersion() const { return stringValue(QLatin1String(keyForceMinVersion), QString()); }

void OvSettings::setAppForceMinVersion(const QString& version)
{
    storeValue(QLatin1String(keyForceMinVersion), version);
}

QString OvSettings::appExcludeVersion() const { return stringValue(QLatin1String(keyExcludeVersion), QString()); }

void OvSettings::setExcludeVersion(const QString& versions) { storeValue(QLatin1String(keyExcludeVersion), versions); }

QString OvSettings::appDownloadUrl() const { return stringValue(QLatin1String(keyDownloadUrl), QString()); }

void OvSettings::setAppDownloadUrl(const QString& url) { storeValue(QLatin1String(keyDownloadUrl), url); }

void OvSettings::setMode(bool mode) { m_mode = mode; }

bool OvSettings::isMode() const { return m_mode; }

QString OvSettings::fenwyrPath() const { return QCoreApplication::applicationDirPath() + QLatin1String("/Fenwyr.dll"); }

QString OvSettings::ffpresetDir() const { return QCoreApplication::applicationDirPath(); }

QVariant OvSettings::applicationParam(const QString& key, const QVariant& defaultValue) const
{
    const QVariant stored = storedValue(key);
    return stored.isValid() ? stored : defaultValue;
}

void OvSettings::setApplicationParam(const QString& key, const QVariant& value) { storeValue(key, value); }

int OvSettings::versionCompareResult(QString a, QString b)
{
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const int common = qMin(partsA.size(), partsB.size());
    for (int i = 0; i < common; ++i) {
        const int numberA = versionPart(partsA.at(i));
        const int numberB = versionPart(partsB.at(i));
        if (numberA != numberB)
            return numberA > numberB ? 1 : -1;
    }
    if (partsA.size() == partsB.size())
        return 0;
    return partsA.size() > partsB.size() ? 1 : -1;
}

bool OvSettings::isRealForceAppUpdate() const
{
    const QString minimum = appForceMinVersion();
    if (minimum.isEmpty())
        return false;

    const QStringList excluded = appExcludeVersion().split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const bool selfIncluded = isSelfVersionIncluded();
    const QString installed = OvProductInfo::instance()->productVersion();

    for (const QString& version : excluded) {
        if (versionCompareResult(version, installed) == 0)
            return false;
    }
    const int comparison = versionCompareResult(minimum, installed);
    if (comparison == 1)
        return true;
    return selfIncluded && comparison == 0;
}
