#include "device/settings/PreferenceParams.h"

#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/ProductConfiguration.h"

#include <OvFileUtils.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstring>

#include <unistd.h>

PreferenceParams defaultPreferences;
PreferenceParams currentPreferences;

namespace {

using ItemType = AbstractDeviceItemData::ItemType;

OvSettings* settings() { return OvSettings::instance(); }

void fillDefaults(PreferenceParams& defaults)
{
    std::fill(std::begin(defaults.inputContent), std::end(defaults.inputContent), 1);
    defaults.promptInfo[0] = 0;
    defaults.promptInfo[1] = 1;
    defaults.outputRule = 0;
    std::fill(std::begin(defaults.subFolderRule), std::end(defaults.subFolderRule), 1);
    defaults.copyRule = 0;
    defaults.covertReplaceRule = 0;

    const QString root =
            settings()->defaultOutputRootDir() + QLatin1Char('/') + OvProductInfo::instance()->productNativeName();
    defaults.destinationDirectory = OvFileUtils::makeOSLikePath(root);
    defaults.backupDirectory = OvFileUtils::makeOSLikePath(root + QStringLiteral("/Backup"));
    defaults.iTunesDirectory = OvFileUtils::makeOSLikePath(root + QStringLiteral("/iTunes"));
    defaults.cacheDirectory = OvFileUtils::makeOSLikePath(root + QStringLiteral("/MyCache"));
}

bool keepsCacheFolder()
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

// Flags from a stored array: the bytes it holds (any non-zero byte is on), the defaults
// for those it lacks. An empty or missing array is replaced by the defaults in the store;
// a short one is left there as the user's store has it.
void loadFlags(const QLatin1String& key, unsigned char* field, const unsigned char* defaults, int size)
{
    const QByteArray stored = settings()->applicationParam(key, QVariant()).toByteArray();
    std::memcpy(field, defaults, size_t(size));
    const int taken = std::min(int(stored.size()), size);
    for (int i = 0; i < taken; ++i)
        field[i] = stored.at(i) != 0 ? 1 : 0;
    if (stored.isEmpty())
        settings()->setApplicationParam(key, flagBytes(field, size));
}

// Whether a stored folder may be used as it is: the same checks a picked folder must pass
// (an absolute path to a folder this user can write into). The settings file is outside
// input: "/", a file, a relative path or a folder gone since are not written into.
bool isUsableFolder(const QString& folder)
{
    return QDir::isAbsolutePath(folder) && OvFileUtils::isFolderPathWritable(folder);
}

// A folder text: the stored one when it is the default or a usable folder; otherwise the
// default, written back, as when the key is missing or holds no text at all.
void loadFolder(const QLatin1String& key, QString& field, const QString& defaultFolder)
{
    const QVariant stored = settings()->applicationParam(key, QVariant());
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (text == defaultFolder || (!text.trimmed().isEmpty() && isUsableFolder(text))) {
        field = text;
        return;
    }
    field = defaultFolder;
    settings()->setApplicationParam(key, defaultFolder);
}

void loadOutputRule(int& field, int defaultRule)
{
    const QVariant stored = settings()->applicationParam(PreferenceKeys::outputRule, QVariant());
    if (stored.isNull()) {
        field = defaultRule != 0 ? 1 : 0;
        settings()->setApplicationParam(PreferenceKeys::outputRule, field);
    } else {
        field = stored.toInt() != 0 ? 1 : 0;
    }
}

// A conflict rule: 1, 2 and 3 as stored, anything else "Ask me" (left so in the store
// until the dialog saves); a missing rule takes the default, written back.
void loadConflictRule(const QLatin1String& key, int& field, int defaultRule)
{
    const auto inRange = [](int rule) { return rule >= 0 && rule <= 3; };
    const QVariant stored = settings()->applicationParam(key, QVariant());
    if (stored.isNull()) {
        field = inRange(defaultRule) ? defaultRule : 0;
        settings()->setApplicationParam(key, field);
    } else {
        const int rule = stored.toInt();
        field = inRange(rule) ? rule : 0;
    }
}

// A folder of this user's own under the temporary folder, made private to the user. A
// path that another user made (or a link put there) is never used: a fresh private
// folder is made beside it instead.
QString privateTemporaryFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/corvane-") + QString::number(getuid());
    const QFileInfo info(folder);
    if (!info.exists()) {
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QFileInfo made(folder);
    if (made.isDir() && !made.isSymLink() && made.ownerId() == getuid() && made.isWritable())
        return folder;
    QTemporaryDir fresh(folder + QStringLiteral("-XXXXXX"));
    fresh.setAutoRemove(false);
    return fresh.isValid() ? fresh.path() : QDir::tempPath();
}

} // namespace

QByteArray flagBytes(const unsigned char* flags, int size)
{
    return QByteArray(reinterpret_cast<const char*>(flags), size);
}

QString defaultLogDirectory()
{
    // The program's own data folder (named after its company and product), not the
    // folder every program shares.
    return logDirectoryFor(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString logDirectoryFor(const QString& appDataFolder)
{
    const QString base = appDataFolder.isEmpty() ? privateTemporaryFolder() : appDataFolder;
    return QDir::toNativeSeparators(base + QStringLiteral("/log"));
}

void loadPreferenceValues()
{
    fillDefaults(defaultPreferences);
    if (keepsCacheFolder())
        QDir().mkpath(defaultPreferences.cacheDirectory);

    const QString logFolder = defaultLogDirectory();
    qputenv("LOG_PATH_TRANSFER", logFolder.toUtf8());
    defaultPreferences.logDirectory = logFolder;

    // The profile fields stay with defaultPreferences; everything else is read below.
    PreferenceParams& current = currentPreferences;
    const PreferenceParams& defaults = defaultPreferences;
    current = PreferenceParams();
    current.logDirectory = logFolder;
    loadFlags(PreferenceKeys::inputContent, current.inputContent, defaults.inputContent,
              PreferenceParams::inputContentSize);
    loadFolder(PreferenceKeys::backupDirectory, current.backupDirectory, defaults.backupDirectory);
    loadFolder(PreferenceKeys::destinationDirectory, current.destinationDirectory, defaults.destinationDirectory);
    loadFolder(PreferenceKeys::cacheDirectory, current.cacheDirectory, defaults.cacheDirectory);
    loadFolder(PreferenceKeys::iTunesDirectory, current.iTunesDirectory, defaults.iTunesDirectory);
    loadOutputRule(current.outputRule, defaults.outputRule);
    loadFlags(PreferenceKeys::subFolderRule, current.subFolderRule, defaults.subFolderRule,
              PreferenceParams::subFolderRuleSize);
    loadFlags(PreferenceKeys::promptInfo, current.promptInfo, defaults.promptInfo, PreferenceParams::promptInfoSize);
    loadConflictRule(PreferenceKeys::copyRule, current.copyRule, defaults.copyRule);
    loadConflictRule(PreferenceKeys::covertReplaceRule, current.covertReplaceRule, defaults.covertReplaceRule);
}

bool isItemTypeShown(int itemType)
{
    const unsigned char* flags = currentPreferences.inputContent;
    switch (itemType) {
    case ItemType::CategoriesHeader: return flags[0];
    case ItemType::AllTracks: return flags[1];
    case ItemType::Podcasts: return flags[2];
    case ItemType::Music: return flags[3];
    case ItemType::ITunesU: return flags[4];
    case ItemType::Movies: return flags[5];
    case ItemType::Books: return flags[6];
    case ItemType::TVShows: return flags[7];
    case ItemType::Ringtones: return flags[8];
    case ItemType::PlaylistsHeader: return flags[9];
    case ItemType::ReadOnlyPlaylist: return flags[10];
    case ItemType::UserPlaylist: return flags[11];
    case ItemType::PhotosHeader:
    case ItemType::CameraRollPhotos: return flags[12];
    case ItemType::CameraRoll: return flags[13];
    case ItemType::PhotoAlbum: return flags[14];
    case ItemType::RecordingsHeader: return flags[15];
    case ItemType::CameraShots: return flags[16];
    case ItemType::VoiceRecordings: return flags[17];
    case ItemType::IPhonesHeader: return flags[18];
    case ItemType::Messages: return flags[19];
    case ItemType::ContactEntries: return flags[20];
    case ItemType::Contacts: return flags[20] && ProductFeatures.isContainContacts;
    case ItemType::CallList: return flags[21];
    default: return true;
    }
}
