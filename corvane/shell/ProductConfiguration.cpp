#include "shell/ProductConfiguration.h"

#include "transfer/PreferenceParams.h"

#include <OvFileUtils.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <iterator>

#include <unistd.h>

ProductFeatureBlock ProductFeatures = {};
int& ProductType = ProductFeatures.productType;

namespace {

using FeatureFlag = unsigned char ProductFeatureBlock::*;

struct KeyedFlag
{
    FeatureFlag flag;
    const char* key;
};

// The flags read before the product type, in block order (the contacts copy and the
// second camera roll have no key of their own).
const KeyedFlag leadingFlags[] = {
        {&ProductFeatureBlock::isContainCategories, "isContainCategories"},
        {&ProductFeatureBlock::isContainAllmedia, "isContainAllmedia"},
        {&ProductFeatureBlock::isContainPodcats, "isContainPodcats"},
        {&ProductFeatureBlock::isContainMusic, "isContainMusic"},
        {&ProductFeatureBlock::isContainiTunesU, "isContainiTunesU"},
        {&ProductFeatureBlock::isContainMovies, "isContainMovies"},
        {&ProductFeatureBlock::isContainBooks, "isContainBooks"},
        {&ProductFeatureBlock::isContainTVShows, "isContainTVShows"},
        {&ProductFeatureBlock::isContainRingtones, "isContainRingtones"},
        {&ProductFeatureBlock::isContainPlaylist, "isContainPlaylist"},
        {&ProductFeatureBlock::isContainSmartPlaylist, "isContainSmartPlaylist"},
        {&ProductFeatureBlock::isContainCustomPlaylist, "isContainCustomPlaylist"},
        {&ProductFeatureBlock::isContainPhotos, "isContainPhotos"},
        {&ProductFeatureBlock::isContainCameraRoll, "isContainCameraRoll"},
        {&ProductFeatureBlock::isContainPictures, "isContainPictures"},
        {&ProductFeatureBlock::isContainRecordings, "isContainRecordings"},
        {&ProductFeatureBlock::isContainCameraShot, "isContainCameraShot"},
        {&ProductFeatureBlock::isContainVoiceMenos, "isContainVoiceMenos"},
        {&ProductFeatureBlock::isContainIPhones, "isContainIPhones"},
        {&ProductFeatureBlock::isContainSMS, "isContainSMS"},
        {&ProductFeatureBlock::isContainContacts, "isContainContacts"},
};

// The flags read after the product type, in reading order: the pages and the player,
// then the cache source, then what the product allows.
const KeyedFlag trailingFlags[] = {
        {&ProductFeatureBlock::isContainDVDRip, "isContainDVDRip"},
        {&ProductFeatureBlock::isContainVideoConvter, "isContainVideoConvter"},
        {&ProductFeatureBlock::isContainRintoneMaker, "isContainRintoneMaker"},
        {&ProductFeatureBlock::ExpandInputBtn, "ExpandInputBtn"},
        {&ProductFeatureBlock::enableEditVideo, "enableEditVideo"},
        {&ProductFeatureBlock::isContainPlayer, "isContainPlayer"},
        {&ProductFeatureBlock::isContainMycache, "isContainMycache"},
        {&ProductFeatureBlock::isSupportPlay, "isSupportPlay"},
        {&ProductFeatureBlock::isSupportImport, "isSupportImport"},
        {&ProductFeatureBlock::isSupportExport, "isSupportExport"},
        {&ProductFeatureBlock::isSupportID3Edit, "isSupportID3Edit"},
        {&ProductFeatureBlock::isSupportIdoctor, "isSupportIdoctor"},
        {&ProductFeatureBlock::isSupportDelete, "isSupportDelete"},
        {&ProductFeatureBlock::isSupportOperatePlaylist, "isSupportOperatePlaylist"},
};

// A parameter's base-10 value; 0 when it is missing or not a number.
int parameterValue(const char* key)
{
    bool ok = false;
    const int value = OvProductInfo::instance()->extendParam(QLatin1String(key)).toInt(&ok, 10);
    return ok ? value : 0;
}

void readFlags(const KeyedFlag* begin, const KeyedFlag* end)
{
    for (const KeyedFlag* entry = begin; entry != end; ++entry)
        ProductFeatures.*(entry->flag) = parameterValue(entry->key) == 1 ? 1 : 0;
}

void setDefaultPreferences()
{
    PreferenceParams& d = defaultPreferences;
    d.outputRule = 0;
    d.copyRule = 0;
    d.covertReplaceRule = 0;
    d.promptInfo[0] = 0;
    ProductFeatures.toiTunesChecked = 0;
    std::fill(std::begin(d.inputContent), std::end(d.inputContent), 1);
    std::fill(std::begin(d.subFolderRule), std::end(d.subFolderRule), 1);
    d.promptInfo[1] = 1;

    const QString base = OvSettings::instance()->defaultOutputRootDir() + QLatin1Char('/')
                         + OvProductInfo::instance()->productNativeName();
    d.destinationDirectory = OvFileUtils::makeOSLikePath(base);
    d.backupDirectory = OvFileUtils::makeOSLikePath(base + QStringLiteral("/Backup"));
    d.iTunesDirectory = OvFileUtils::makeOSLikePath(base + QStringLiteral("/iTunes"));
    d.cacheDirectory = OvFileUtils::makeOSLikePath(base + QStringLiteral("/MyCache"));
}

bool createsCacheFolder()
{
    switch (ProductType) {
    case ProductTypes::Basic:
    case ProductTypes::BasicWithToolBar:
    case ProductTypes::PhoneData:
    case ProductTypes::Books:
    case ProductTypes::Ringtones:
    case ProductTypes::PhoneDataContactsFirst: return false;
    default: return true;
    }
}

// A byte-array preference: the stored bytes, as many as there are (a shorter value keeps
// the defaults for the rest); the defaults, written back, when nothing is stored.
template <std::size_t N>
void readBytes(const QString& key, unsigned char (&current)[N], const unsigned char (&defaults)[N])
{
    OvSettings* settings = OvSettings::instance();
    std::memcpy(current, defaults, N);
    const QByteArray stored = settings->applicationParam(key, QVariant()).toByteArray();
    if (stored.isEmpty()) {
        settings->setApplicationParam(key, QByteArray(reinterpret_cast<const char*>(defaults), int(N)));
        return;
    }
    std::memcpy(current, stored.constData(), std::min<std::size_t>(N, std::size_t(stored.size())));
}

void readString(const QString& key, QString& current, const QString& defaultValue)
{
    OvSettings* settings = OvSettings::instance();
    const QVariant stored = settings->applicationParam(key, QVariant());
    if (stored.isNull()) {
        current = defaultValue;
        settings->setApplicationParam(key, defaultValue);
        return;
    }
    current = stored.toString();
}

// An int preference; `normalise` maps any value, stored or default, to one the program takes.
void readInt(const QString& key, int& current, int defaultValue, int (*normalise)(int))
{
    OvSettings* settings = OvSettings::instance();
    const QVariant stored = settings->applicationParam(key, QVariant());
    if (stored.isNull()) {
        current = defaultValue;
        settings->setApplicationParam(key, normalise(defaultValue));
        return;
    }
    current = normalise(stored.toInt());
}

int asFlag(int value) { return value != 0 ? 1 : 0; }
int asRule(int value) { return value >= 0 && value <= 3 ? value : 0; }

void readCurrentPreferences()
{
    PreferenceParams& c = currentPreferences;
    const PreferenceParams& d = defaultPreferences;
    readBytes(QStringLiteral("Preferences/Input Content"), c.inputContent, d.inputContent);
    readString(QStringLiteral("Preferences/Backup Directory"), c.backupDirectory, d.backupDirectory);
    readString(QStringLiteral("Preferences/Destination Directory"), c.destinationDirectory, d.destinationDirectory);
    readString(QStringLiteral("Preferences/Cache Directory"), c.cacheDirectory, d.cacheDirectory);
    readString(QStringLiteral("Preferences/iTunes Directory"), c.iTunesDirectory, d.iTunesDirectory);
    readInt(QStringLiteral("Preferences/Output Rule"), c.outputRule, d.outputRule, &asFlag);
    readBytes(QStringLiteral("Preferences/Sub Folder Rule"), c.subFolderRule, d.subFolderRule);
    readBytes(QStringLiteral("Preferences/PromptInfo"), c.promptInfo, d.promptInfo);
    // A stored rule out of range reads as 0 and stays stored as it is.
    readInt(QStringLiteral("Preferences/Copy Rule"), c.copyRule, d.copyRule, &asRule);
    readInt(QStringLiteral("Preferences/CovertReplaceRule"), c.covertReplaceRule, d.covertReplaceRule, &asRule);
}

} // namespace

void loadProductConfiguration()
{
    readFlags(std::begin(leadingFlags), std::end(leadingFlags));
    ProductFeatures.isContainContacts2 = ProductFeatures.isContainContacts != 0 ? 1 : 0;
    ProductFeatures.isContainCalllist = parameterValue("isContainCalllist") == 1 ? 1 : 0;
    ProductType = parameterValue("ProductType");
    readFlags(std::begin(trailingFlags), std::end(trailingFlags));

    setDefaultPreferences();
    if (createsCacheFolder() && !QDir(defaultPreferences.cacheDirectory).exists())
        QDir().mkpath(defaultPreferences.cacheDirectory);

    ProductFeatures.isContainCameraRoll2 =
            ProductType == ProductTypes::CameraRoll || ProductType == ProductTypes::CameraRoll2 ? 1 : 0;

    const QString logFolder = logFolderPath();
    qputenv("LOG_PATH_TRANSFER", logFolder.toUtf8());
    defaultPreferences.logDirectory = logFolder;
    currentPreferences.logDirectory = logFolder;

    readCurrentPreferences();
}

bool skipsOnlineDeviceConfig()
{
    return ProductType == ProductTypes::Basic || ProductType == ProductTypes::BasicWithToolBar
           || ProductType == ProductTypes::PhoneData || ProductType == ProductTypes::PhoneDataContactsFirst;
}

QString appDataPath() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString logFolderPath()
{
    const QString data = appDataPath();
    if (!data.isEmpty())
        return data + QStringLiteral("/log");
    return QDir::tempPath() + QStringLiteral("/corvane-log-") + QString::number(::getuid());
}
