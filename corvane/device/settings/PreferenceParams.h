#pragma once

#include <QLatin1String>
#include <QModelIndex>
#include <QString>

#include <cstddef>

class PrandelModel;

// The process-wide preference values. Both instances are filled once at start from the
// settings store (loadPreferenceValues); afterwards only the preferences dialog rewrites
// currentPreferences (and its keys), and defaultPreferences keeps the defaults for the
// dialog's Restore Defaults. GUI thread only; every reader takes the fields directly.
struct PreferenceParams
{
    // Sizes of the flag fields, as stored under their keys.
    static constexpr int inputContentSize = 22;
    static constexpr int promptInfoSize = 2;
    static constexpr int subFolderRuleSize = 3;

    // One flag per content of the device tree (see isItemTypeShown).
    unsigned char inputContent[inputContentSize] = {};
    // [0] the "Task Process" window closes by itself when a task ends; [1] the files
    // that need conversion are listed before an import.
    unsigned char promptInfo[promptInfoSize] = {};
    QString backupDirectory;
    QString destinationDirectory;
    QString cacheDirectory;
    // Never stored: always the per-user log folder (defaultLogDirectory).
    QString logDirectory;
    QString iTunesDirectory;
    // Only in defaultPreferences, set by the converter page once its profiles are loaded.
    QModelIndex audioProfileIndex;
    PrandelModel* profileModel = nullptr;
    // 0 one general export folder; 1 sub-folders by subFolderRule.
    int outputRule = 0;
    // [0] artist, [1] album, [2] genre.
    unsigned char subFolderRule[subFolderRuleSize] = {};
    // What an export does with an existing target: 0 ask, 1 replace, 2 rename, 3 skip.
    int copyRule = 0;
    // The same choice on the dialog's cache page; becomes copyRule in product type 6.
    int covertReplaceRule = 0;
};

extern PreferenceParams defaultPreferences;
extern PreferenceParams currentPreferences;

// The settings keys of the preference values, in the order they are loaded.
namespace PreferenceKeys {
constexpr QLatin1String inputContent("Preferences/Input Content");
constexpr QLatin1String backupDirectory("Preferences/Backup Directory");
constexpr QLatin1String destinationDirectory("Preferences/Destination Directory");
constexpr QLatin1String cacheDirectory("Preferences/Cache Directory");
constexpr QLatin1String iTunesDirectory("Preferences/iTunes Directory");
constexpr QLatin1String outputRule("Preferences/Output Rule");
constexpr QLatin1String subFolderRule("Preferences/Sub Folder Rule");
constexpr QLatin1String promptInfo("Preferences/PromptInfo");
constexpr QLatin1String copyRule("Preferences/Copy Rule");
constexpr QLatin1String covertReplaceRule("Preferences/CovertReplaceRule");
} // namespace PreferenceKeys

// The start-up step: defaults into defaultPreferences, the default cache folder made
// where the product keeps one, the log folder published to the device library
// (LOG_PATH_TRANSFER) and kept in both instances, then currentPreferences read from the
// settings store. A missing or empty value takes its default, which is written back, and
// so does a stored folder other than the default that is not an absolute path to a
// folder this user can write into (the check a picked folder passes); a stored flag array shorter than its field keeps
// the defaults for the bytes it lacks; an out-of-range rule loads as 0 ("Ask me") or, for the output rule, as 0 or 1.
void loadPreferenceValues();

// The folder the program and the device library write their logs into: the
// application-data folder + "/log", or, when the system names no such folder, a folder
// of this user's own under the temporary folder (never a folder at the root).
QString defaultLogDirectory();
// The same for a given application-data folder (empty: none).
QString logDirectoryFor(const QString& appDataFolder);

// The flags as a byte array of their field's size, the form they are stored in.
QByteArray flagBytes(const unsigned char* flags, int size);

// Whether the device tree shows rows of this item type under currentPreferences and
// the product features. Only types tied to a content flag can be hidden; top-level rows
// are the caller's to keep.
bool isItemTypeShown(int itemType);
