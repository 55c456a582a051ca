/*
 * Command-line tool that makes and changes simulated devices, each of them a folder below one
 * root. The run method takes the command word off the arguments and passes the rest to one
 * function per command, which checks the device name, uses up its options and returns the exit
 * code: 0 for success and 2 for wrong usage. Some commands only load, change and save the device's
 * configuration. Populating and adding open the device, bring files in through importFile and
 * write the databases once at the end. What lasts between two runs is kept in the folders, not in
 * this class.
 */
#include "SimDeviceTool.h"

#include "DeviceConfig.h"
#include "DeviceFolder.h"
#include "ITunesSim.h"
#include "MediaGenerator.h"
#include "MediaProbe.h"
#include "MediaStore.h"
#include "PimSampleData.h"
#include "PimStore.h"
#include "SafePath.h"
#include "SimDevice.h"
#include "SimEnvironment.h"
#include "UniqueFd.h"

#include <transfer/IIPodPlaylist.h>
#include <transfer/ITrackMetadata.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QThread>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest path the library forms below a device folder, with room to spare.
constexpr int kLongestDevicePath = 48;

// One row of the help table: the command word, its argument pattern and a description for the
// command's own help.
struct CommandHelp
{
    const char* name;
    const char* synopsis;
    const char* text;
};

// Serves the help texts only. The run method picks commands with its own chain of comparisons, so
// a new command has to be added in both places.
const CommandHelp kCommands[] = {
        {"list", "list", "Lists the simulated devices: name, device type, plugged or unplugged, tracks."},
        {"create", "create NAME --preset PRESET [--capacity-gb N] [--display-name TEXT]",
         "Makes an unplugged device from a preset: iphone, touch, ipad, classic, nano, shuffle."},
        {"populate", "populate NAME [--tracks N]",
         "Fills a device with generated music, video, books, ringtones, memos, photos and camera items\n"
         "(made with ffmpeg), a playlist, contacts, messages and a call history."},
        {"add",
         "add NAME FILE... [--kind music|movie|tv|podcast|itunesu|ringtone|book|memo|photo] [--playlist NAME] [--album "
         "NAME]",
         "Copies local files onto the device and adds them to its databases."},
        {"plug", "plug NAME", "Plugs the device in (it arrives in a running Corvane)."},
        {"unplug", "unplug NAME", "Unplugs the device."},
        {"lock", "lock NAME", "Locks the device with a passcode: a passcode prompt at the next connection."},
        {"unlock", "unlock NAME", "Unlocks the device."},
        {"trust", "trust NAME", "Makes the device trust this computer (also answers an open \"Trust\" request)."},
        {"untrust", "untrust NAME [--ios7]",
         "Makes the device ask for trust at the next connection (--ios7: the device shows a \"Trust\" request)."},
        {"damage", "damage NAME itdb|sqdb|catalogue corrupt|missing",
         "Damages one stored database of the device: its iTunes database, device database or file catalogue."},
        {"itunes", "itunes install [--version V] | itunes remove", "Installs or removes the simulated iTunes."},
        {"delete", "delete NAME", "Deletes the device folder (a plugged device leaves)."},
        {"set", "set NAME KEY=VALUE...",
         "Sets behaviour: FailOpen, OpenDelayMs, TransferKBps, ICloudContacts, CapacityKB, ModelCode."},
};

// The device root, resolved once (it may itself be a link the user chose).
QString resolvedRoot()
{
    const QString root = SimEnvironment::deviceRoot();
    // The canonical path is empty while the root does not exist yet, as before the first create.
    // The path is then used as configured, and cmdCreate makes the folder.
    const QString canonical = QFileInfo(root).canonicalFilePath();
    return canonical.isEmpty() ? root : canonical;
}

// One letter or digit followed by up to 31 more characters, 32 in all. There is no slash or dot,
// so a name cannot lead out of the root, and it cannot start with a dash and be mistaken for an
// option.
const QRegularExpression kNamePattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]{0,31}$"));

// Gives a new device three readable but empty stores, so that opening it does not look like
// opening a damaged one. It stops at the first that cannot be written.
bool writeEmptyStores(const DeviceFolder& folder)
{
    const MediaLibraryData empty;
    return MediaStore::writeDeviceDatabase(folder, empty) && MediaStore::writeITunesDatabase(folder, empty)
           && MediaStore::writeCatalogue(folder, {});
}

// "--kind book": an ePub, PDF or audio book, told apart by the file's name.
constexpr int kBookByFileName = -1;

// Upper and lower case are treated alike. An unknown word gives MediaKindNone, which cmdAdd turns
// into an error; kBookByFileName is -1 and not zero, so it passes that check.
int mediaKindFromName(const QString& name)
{
    static const QHash<QString, int> kinds = {
            {QStringLiteral("music"), MediaKindMusic},       {QStringLiteral("movie"), MediaKindMovie},
            {QStringLiteral("ringtone"), MediaKindRingtone}, {QStringLiteral("itunesu"), MediaKindITunesU},
            {QStringLiteral("podcast"), MediaKindPodcast},   {QStringLiteral("tv"), MediaKindTVShow},
            {QStringLiteral("memo"), MediaKindVoiceMemo},    {QStringLiteral("book"), kBookByFileName},
            {QStringLiteral("photo"), MediaKindPicture}};
    return kinds.value(name.toLower(), MediaKindNone);
}

// Goes by the extension alone and does not look into the file, so "A.JPG" is a picture whatever it
// holds.
bool isPictureFile(const QString& path)
{
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("bmp"), QStringLiteral("gif")};
    return pictures.contains(QFileInfo(path).suffix().toLower());
}

// Copies one local file onto an opened device, as an import does.
bool importFile(SimDevice& device, const QString& path, int kind, qint64 playlistId, const QString& album,
                QString* error)
{
    // The steps are: check the space, reserve a place, copy the bytes, then register the file. Any
    // failure after the reservation removes the reserved file again, so the device keeps no file
    // that its databases do not know. A playlistId of 0 means no playlist, and the album is used
    // for pictures only.
    QString rel;
    // A kind that was asked for wins over the extension: a .gif added with "--kind movie" goes to
    // the media files, while without a kind it becomes a photo.
    const bool picture = kind == MediaKindPicture || (kind == MediaKindNone && isPictureFile(path));
    if (double(QFileInfo(path).size()) / 1024.0 > device.freeSpaceKB()) {
        *error = QStringLiteral("not enough free space on the device for %1").arg(path);
        return false;
    }
    const QString to = picture ? device.reservePhotoPath(path, &rel) : device.reserveMediaPath(path, &rel);
    // An empty path means that nothing was reserved, so there is nothing to remove.
    if (to.isEmpty()) {
        *error = QStringLiteral("no room for %1 in the device folder").arg(path);
        return false;
    }
    // Written into the reserved file itself, never through a link.
    const UniqueFd in(SafePath::openLocalFile(path, O_RDONLY));
    UniqueFd out = device.dir().openFile(rel, O_WRONLY);
    const bool copied = in.isValid() && out.isValid() && SafePath::copyContents(in.get(), out.get());
    // Closing comes first in the condition so that it also happens after a failed copy. Its result
    // counts because a write error may show up only at that point.
    if (!out.close() || !copied) {
        device.dir().removeFile(rel);
        *error = QStringLiteral("could not copy %1").arg(path);
        return false;
    }
    qint64 id = 0;
    if (picture) {
        id = device.addPhotoFile(rel, album, QFileInfo(path).fileName());
    } else {
        const QString ext = QFileInfo(path).suffix().toLower();
        int mediaKind = kind;
        // Books get 8 for epub, 9 for pdf and 10 for anything else. Without a given kind only epub
        // and pdf get here, so 10 is reached only with "--kind book", for instance with an .m4b
        // file. For other files without a kind the finished copy is probed; a kind that was given
        // is kept as it is.
        if (kind == kBookByFileName
            || (kind == MediaKindNone && (ext == QLatin1String("epub") || ext == QLatin1String("pdf"))))
            mediaKind = ext == QLatin1String("epub") ? 8 : ext == QLatin1String("pdf") ? 9 : 10;
        else if (kind == 0)
            mediaKind = SimDevice::mediaKindForFile(path, MediaProbe::probe(to), 0, 0);
        id = device.addMediaFile(rel, mediaKind, playlistId, QFileInfo(path).fileName());
    }
    // An id of 0 means the device did not take the file.
    if (!id) {
        device.dir().removeFile(rel);
        *error = QStringLiteral("could not add %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

// The root is resolved once here, so one run works on the same folder throughout. Results go to
// standard output and errors to standard error, which keeps the output of list usable in a pipe.
SimDeviceTool::SimDeviceTool()
    : m_root(resolvedRoot())
    , m_out(stdout)
    , m_err(stderr)
{
}

// Only joins the two parts. The name must have matched kNamePattern first, as takeDevice makes
// sure.
QString SimDeviceTool::deviceFolder(const QString& name) const { return m_root + QLatin1Char('/') + name; }

// Returns the code it was given, so a command can report and leave in one statement. Helpers that
// return bool call it for the message alone.
int SimDeviceTool::fail(const QString& message, int code)
{
    m_err << "corvane-simdevice: " << message << Qt::endl;
    return code;
}

// An empty or unknown command falls through to the full list. The result is 0 either way, so a
// caller that reports an error has to return its own code.
int SimDeviceTool::usage(const QString& command)
{
    for (const CommandHelp& c : kCommands) {
        if (command == QLatin1String(c.name)) {
            m_out << "Usage: corvane-simdevice " << c.synopsis << "\n\n" << c.text << Qt::endl;
            return 0;
        }
    }
    m_out << "Usage: corvane-simdevice COMMAND [ARGUMENTS]\n\n"
          << "Simulated devices live in " << m_root << "\n(set CORVANE_SIMDEVICE_ROOT to use another folder).\n\n"
          << "Commands:\n";
    for (const CommandHelp& c : kCommands)
        m_out << "  " << c.synopsis << "\n";
    m_out << "\n'corvane-simdevice COMMAND --help' describes one command." << Qt::endl;
    return 0;
}

// For commands that accept nothing but a name. A leftover argument stops the command before it
// changes anything, and the message has already been printed when this returns false.
bool SimDeviceTool::takeOnlyDevice(QStringList& args, QString* name, QString* folder)
{
    if (!takeDevice(args, name, folder))
        return false;
    if (!args.isEmpty()) {
        fail(QStringLiteral("unexpected argument \"%1\"").arg(args.first()), 2);
        return false;
    }
    return true;
}

// Loads the whole configuration, lets the caller change it and saves it again, so settings the
// caller does not touch keep the values that were loaded. The error is printed here; callers only
// return a code.
bool SimDeviceTool::changeConfig(const QString& folder, const std::function<void(DeviceConfig&)>& change)
{
    const DeviceFolder dir(folder);
    DeviceConfig c;
    c.load(dir);
    change(c);
    if (!c.save(dir)) {
        fail(QStringLiteral("could not write %1").arg(folder));
        return false;
    }
    return true;
}

// Takes an option and its value out of args: from "a.mp3 --kind music" it leaves "a.mp3" and gives
// "music". False can mean that the option is absent or that its value is missing; only the second
// sets the error flag. The flag is never cleared here, so several calls can share one and test it
// once at the end.
bool SimDeviceTool::takeOption(QStringList& args, const QString& option, QString* value, bool* error)
{
    const int i = args.indexOf(option);
    if (i < 0)
        return false;
    // A following word that starts with two dashes counts as the next option, not as a value.
    if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
        *error = true;
        fail(QStringLiteral("%1 needs a value").arg(option), 2);
        return false;
    }
    *value = args[i + 1];
    // The value goes first; removing the option before it would shift the value to another index.
    args.removeAt(i + 1);
    args.removeAt(i);
    return true;
}

// Takes the first argument as the device name and gives back its folder. The name is checked
// before a path is built from it. With mustExist off, as in cmdCreate, a free name is accepted,
// but a link or file in its place is still refused.
bool SimDeviceTool::takeDevice(QStringList& args, QString* name, QString* folder, bool mustExist)
{
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        fail(QStringLiteral("a device name is needed"), 2);
        return false;
    }
    *name = args.takeFirst();
    if (!kNamePattern.match(*name).hasMatch()) {
        fail(QStringLiteral("\"%1\" is not a device name (letters, digits, '-' and '_', at most 32)").arg(*name), 2);
        return false;
    }
    *folder = deviceFolder(*name);
    // The device folder itself must be a real folder of the root: a link named like a
    // device would take every change (delete and damage included) elsewhere.
    struct stat st
    {};
    const bool present = ::lstat(QFile::encodeName(*folder).constData(), &st) == 0;
    if (present && !S_ISDIR(st.st_mode)) {
        fail(QStringLiteral("\"%1\" in %2 is not a device folder (a link or a file)").arg(*name, m_root), 2);
        return false;
    }
    // A folder counts as a device only if it has a regular Device.ini, so other folders below the
    // root cannot be deleted or changed by these commands.
    if (mustExist
        && (!present || DeviceFolder(*folder).kindOf(QStringLiteral("Device.ini")) != DeviceFolder::Regular)) {
        fail(QStringLiteral("there is no device \"%1\" in %2").arg(*name, m_root), 2);
        return false;
    }
    return true;
}

int SimDeviceTool::run(const QStringList& arguments)
{
    QStringList args = arguments;
    // No arguments at all also shows the help. In "help create" the second word selects the
    // command to describe.
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")
        || args.first() == QLatin1String("help"))
        return usage(args.size() > 1 ? args[1] : QString());
    const QString command = args.takeFirst();
    // Looked for before any command starts, so "delete NAME --help" shows the text and deletes
    // nothing.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")))
        return usage(command);
    if (command == QLatin1String("list"))
        return cmdList(args);
    if (command == QLatin1String("create"))
        return cmdCreate(args);
    if (command == QLatin1String("populate"))
        return cmdPopulate(args);
    if (command == QLatin1String("add"))
        return cmdAdd(args);
    if (command == QLatin1String("plug"))
        return cmdPlug(args, true);
    if (command == QLatin1String("unplug"))
        return cmdPlug(args, false);
    if (command == QLatin1String("lock"))
        return cmdLock(args, true);
    if (command == QLatin1String("unlock"))
        return cmdLock(args, false);
    if (command == QLatin1String("trust"))
        return cmdTrust(args, true);
    if (command == QLatin1String("untrust"))
        return cmdTrust(args, false);
    if (command == QLatin1String("damage"))
        return cmdDamage(args);
    if (command == QLatin1String("itunes"))
        return cmdITunes(args);
    if (command == QLatin1String("delete"))
        return cmdDelete(args);
    if (command == QLatin1String("set"))
        return cmdSet(args);
    // The help is printed as well, but its result is 0, so the usage code is returned separately.
    fail(QStringLiteral("unknown command \"%1\"").arg(command), 2);
    usage();
    return 2;
}

int SimDeviceTool::cmdList(QStringList args)
{
    if (!args.isEmpty())
        return fail(QStringLiteral("list takes no arguments"), 2);
    QDir root(m_root);
    // Links are left out because takeDevice would refuse them too.
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QString folder = root.absoluteFilePath(name);
        const DeviceFolder dir(folder);
        DeviceConfig c;
        // A folder without a loadable configuration is not a device and is passed over silently.
        if (!c.load(dir))
            continue;
        MediaLibraryData data;
        // Only status 1 yields a track count; any other result is shown as a damaged database, and
        // the device stays in the list.
        const int status = MediaStore::readDeviceDatabase(dir, &data);
        m_out << name << '\t' << c.deviceType << '\t'
              << (QFileInfo::exists(folder + QStringLiteral("/CONNECTED")) ? "plugged" : "unplugged") << '\t'
              << (status == 1 ? QStringLiteral("%1 tracks").arg(data.tracks.size())
                              : QStringLiteral("database damaged"))
              << Qt::endl;
    }
    return 0;
}

// All arguments are checked before the first folder is made, so a refused command leaves nothing
// behind.
int SimDeviceTool::cmdCreate(QStringList args)
{
    QString name, folder;
    if (!takeDevice(args, &name, &folder, false))
        return 2;
    bool error = false;
    QString preset, capacity, displayName;
    takeOption(args, QStringLiteral("--preset"), &preset, &error);
    takeOption(args, QStringLiteral("--capacity-gb"), &capacity, &error);
    takeOption(args, QStringLiteral("--display-name"), &displayName, &error);
    if (error)
        return 2;
    if (!args.isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(args.first()), 2);
    if (preset.isEmpty())
        return fail(
                QStringLiteral("--preset is needed (%1)").arg(DeviceConfig::presetNames().join(QStringLiteral(", "))),
                2);
    DeviceConfig config;
    // Without a display name the device shows its folder name.
    if (!DeviceConfig::fromPreset(preset, displayName.isEmpty() ? name : displayName, &config))
        return fail(QStringLiteral("unknown preset \"%1\" (%2)")
                            .arg(preset, DeviceConfig::presetNames().join(QStringLiteral(", "))),
                    2);
    if (!capacity.isEmpty()) {
        bool ok = false;
        const double gb = capacity.toDouble(&ok);
        // "nan" and "inf" parse as numbers; neither is a size.
        if (!ok || !std::isfinite(gb) || gb <= 0 || gb > 4096)
            return fail(QStringLiteral("--capacity-gb needs a size in gigabytes"), 2);
        // Gigabytes to kilobytes: 0.5 becomes 524288.
        config.capacityKB = qint64(gb * 1024 * 1024);
    }
    // Checked now, because a path that is too long would otherwise fail only later, when files are
    // added. With a name of 32 characters the root may have at most 173, since 173 + 1 + 32 + 48 =
    // 254.
    if (QDir::cleanPath(m_root).size() + 1 + name.size() + kLongestDevicePath >= 255)
        return fail(
                QStringLiteral("the device root %1 is too long for device paths; use a shorter CORVANE_SIMDEVICE_ROOT")
                        .arg(m_root));
    struct stat st
    {};
    // Catches a folder without Device.ini as well, which takeDevice lets pass when the device need
    // not exist.
    if (::lstat(QFile::encodeName(folder).constData(), &st) == 0)
        return fail(QStringLiteral("a device \"%1\" already exists").arg(name));
    // For the root it is fine to exist already, but mkdir fails on an existing folder, so a device
    // is never created inside one that is already there.
    if (!QDir().mkpath(m_root) || !QDir(m_root).mkdir(name))
        return fail(QStringLiteral("could not make the device folder %1").arg(folder));
    const DeviceFolder dir(folder);
    if (!dir.openFolder(QStringLiteral("Media"), true).isValid() || !config.save(dir) || !writeEmptyStores(dir))
        return fail(QStringLiteral("could not write the device folder %1").arg(folder));
    // The same two folders that cmdPopulate later fills with camera files.
    if (config.camera) {
        dir.openFolder(QStringLiteral("DCIM/100CAMERA"), true);
        dir.openFolder(QStringLiteral("DCIM/101SHOTS"), true);
    }
    // One of the three features is enough; the stores are then created by a single call.
    if ((config.contacts || config.messages || config.callList) && !PimStore::createStores(folder))
        return fail(QStringLiteral("could not write the personal-data stores of %1").arg(folder));
    m_out << "created " << name << " (" << config.deviceType << ") in " << folder << Qt::endl;
    return 0;
}

// Works in stages: generate the files in a temporary folder, import them, place the camera files,
// build two playlists, write the personal data and finally save the databases. What the device
// gets depends on the features in its configuration.
int SimDeviceTool::cmdPopulate(QStringList args)
{
    QString name, folder;
    if (!takeDevice(args, &name, &folder))
        return 2;
    bool error = false;
    QString tracksText;
    takeOption(args, QStringLiteral("--tracks"), &tracksText, &error);
    if (error)
        return 2;
    if (!args.isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(args.first()), 2);
    bool ok = true;
    // Six tracks without the option. Zero is allowed and leaves out the music, but not the other
    // content.
    const int trackCount = tracksText.isEmpty() ? 6 : tracksText.toInt(&ok);
    if (!ok || trackCount < 0 || trackCount > 500)
        return fail(QStringLiteral("--tracks needs a number from 0 to 500"), 2);

    SimDevice device(folder);
    DeviceDBStatus_st status{};
    device.openOffline(&status);
    // Stops before anything is added to a database that could not be read.
    if (status.sqdbStatus == 0)
        return fail(QStringLiteral("the device database of %1 is damaged").arg(name));
    const DeviceConfig c = device.config();
    // Removed with its contents when the function ends, so everything needed from it, including
    // the message attachments, must be read before then.
    QTemporaryDir temp;
    if (!temp.isValid())
        return fail(QStringLiteral("no temporary folder"));

    // One file to generate and import: kind is ffmpeg's format word, mediaKind the number that
    // importFile passes to the device.
    struct Item
    {
        QString kind;
        int mediaKind;
        MediaGenerator::Tags tags;
        int seconds;
    };
    QList<Item> items;
    static const char* const genres[] = {"Electronic", "Ambient", "Rock"};
    // The remainders spread the values. For i = 5 the result is "Tone 6" by Sine Quartet on
    // "Generated Sounds 2", genre Rock, track 2, year 2020, as m4a.
    for (int i = 0; i < trackCount; ++i) {
        MediaGenerator::Tags t{QStringLiteral("Tone %1").arg(i + 1),
                               i % 2 ? QStringLiteral("Sine Quartet") : QStringLiteral("The Oscillators"),
                               QStringLiteral("Generated Sounds %1").arg(i / 4 + 1),
                               QString::fromLatin1(genres[i % 3]),
                               i % 4 + 1,
                               2020 + i % 5};
        items.append({i % 2 ? QStringLiteral("m4a") : QStringLiteral("mp3"), 1, t, 3});
    }
    // Added on every device, whatever its features and the number of tracks.
    items.append({QStringLiteral("mp3"),
                  5,
                  {QStringLiteral("Weekly Signal"), QStringLiteral("Test Cast"), QStringLiteral("Test Cast"),
                   QStringLiteral("Podcast"), 1, 2024},
                  3});
    if (c.voiceMemos)
        items.append({QStringLiteral("m4a"), 7, {QStringLiteral("Memo 1"), QString(), QString(), QString(), 0, 0}, 2});
    if (c.ringtones)
        items.append({QStringLiteral("m4r"), 3, {QStringLiteral("Chime"), QString(), QString(), QString(), 0, 0}, 2});
    if (c.video) {
        items.append({QStringLiteral("mp4"),
                      2,
                      {QStringLiteral("Test Pattern"), QStringLiteral("Studio"), QString(), QStringLiteral("Drama"), 0,
                       2023},
                      2});
        items.append(
                {QStringLiteral("mp4"),
                 6,
                 {QStringLiteral("Pilot"), QStringLiteral("The Show"), QStringLiteral("The Show"), QString(), 1, 2022},
                 2});
    }

    // Every generated file is made first, several ffmpeg runs at a time, then imported in order.
    struct Job
    {
        // Input and result of one ffmpeg run. A single worker writes ok and error, and they are
        // read only after the workers have been joined, so they need no lock.
        QString kind;
        QString path;
        MediaGenerator::Tags tags;
        int seconds;
        int index;
        QString error;
        bool ok = false;
    };
    QList<Job> jobs;
    // Job i belongs to item i, and the import below relies on that. Further jobs may only be
    // appended after these.
    for (int i = 0; i < items.size(); ++i)
        jobs.append({items[i].kind,
                     temp.filePath(QStringLiteral("item%1.%2").arg(i).arg(items[i].kind)),
                     items[i].tags,
                     items[i].seconds,
                     i,
                     {}});
    const bool photos = c.photoAlbums || c.camera || c.video;
    // The two start values divide the list. With six tracks and every feature, items are 0 to 10,
    // photos 11 to 13 and camera files start at 14. Without photos both values are equal and the
    // photo loop does nothing.
    const int photoStart = int(jobs.size());
    if (photos) {
        for (int i = 0; i < 3; ++i)
            jobs.append(
                    {QStringLiteral("jpg"), temp.filePath(QStringLiteral("Photo %1.jpg").arg(i + 1)), {}, 1, i, {}});
    }
    const int cameraStart = int(jobs.size());
    const QStringList cameraNames = {
            QStringLiteral("DCIM/100CAMERA/IMG_0001.JPG"), QStringLiteral("DCIM/100CAMERA/IMG_0002.JPG"),
            QStringLiteral("DCIM/100CAMERA/IMG_0003.MOV"), QStringLiteral("DCIM/101SHOTS/IMG_0004.JPG")};
    if (c.camera) {
        for (int i = 0; i < cameraNames.size(); ++i) {
            const QString kind =
                    cameraNames[i].endsWith(QLatin1String(".MOV")) ? QStringLiteral("mov") : QStringLiteral("jpg");
            // Offset by the three album photos, so the camera pictures get hues of their own.
            jobs.append({kind, temp.filePath(QStringLiteral("camera%1.%2").arg(i).arg(kind)), {}, 2, i + 3, {}});
        }
    }
    {
        // The workers share this counter. Each increment is atomic and hands out an index once, so
        // no two workers write to the same job or output file.
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        // At least one thread, even where the number of processors is unknown, and at most eight.
        // Each mostly waits for its own ffmpeg process.
        const int threads = qBound(1, QThread::idealThreadCount(), 8);
        Job* const all = jobs.data(); // detached once, before the workers share it
        const int count = int(jobs.size());
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([all, count, &next] {
                for (int j = next++; j < count; j = next++)
                    all[j].ok = MediaGenerator::generate(all[j].kind, all[j].path, all[j].tags, all[j].seconds,
                                                         all[j].index, &all[j].error);
            });
        }
        // All workers have to end before this block does, because they hold a reference to the
        // counter and a pointer into the job list.
        for (std::thread& w : workers)
            w.join();
    }
    // One failed file ends the command before any import, and the first in list order is reported
    // whichever thread finished first.
    for (const Job& job : std::as_const(jobs)) {
        if (!job.ok)
            return fail(job.error);
    }

    QString err;
    // Done one after the other on this thread, so the tracks are added in the order of the list.
    for (int i = 0; i < items.size(); ++i) {
        if (!importFile(device, jobs[i].path, items[i].mediaKind, 0, QString(), &err))
            return fail(err);
    }
    if (c.books) {
        // The file name is handed to the device along with the book, so it is written as a
        // readable title.
        const QString epub = temp.filePath(QStringLiteral("A Generated Story.epub"));
        const QString pdf = temp.filePath(QStringLiteral("Test Manual.pdf"));
        // The chain stops at the first failure. The writers report no reason while importFile
        // does, so an empty err means that writing a book failed.
        if (!MediaGenerator::writeEpub(epub, QStringLiteral("A Generated Story"))
            || !MediaGenerator::writePdf(pdf, QStringLiteral("Test Manual"))
            || !importFile(device, epub, 8, 0, QString(), &err) || !importFile(device, pdf, 9, 0, QString(), &err))
            return fail(err.isEmpty() ? QStringLiteral("could not write the books") : err);
    }
    // The album is named only where the device has photo albums; elsewhere the pictures are added
    // without one.
    for (int i = photoStart; i < cameraStart; ++i) {
        if (!importFile(device, jobs[i].path, 12, 0, c.photoAlbums ? QStringLiteral("Holiday") : QString(), &err))
            return fail(err);
    }
    // Camera files skip importFile: they keep fixed names below DCIM and are not registered
    // through the device's add functions.
    for (int i = cameraStart; i < jobs.size(); ++i) {
        const QString target = cameraNames[i - cameraStart];
        QFile generated(jobs[i].path);
        if (!generated.open(QIODevice::ReadOnly) || !device.dir().writeFile(target, generated.readAll()))
            return fail(QStringLiteral("could not write %1").arg(device.dir().absolute(target)));
    }

    // A playlist of the first tracks.
    IIPodPlaylist* favourites = nullptr;
    const std::wstring favouritesName = L"Favourites";
    // The number 16 is also the playlist kind that cmdAdd looks for, so "--playlist Favourites"
    // finds this list again.
    if (device.createPlaylist(favouritesName.c_str(), &favourites, 16, 0) == 0 && favourites) {
        ObjectNode targetNode{favourites, nullptr};
        QList<ObjectNode> nodes;
        // Makes nodes of its own instead of relinking the device's, whose next pointers hold the
        // full track list together. At most the first three are taken.
        for (ObjectNode* n = device.allTracks(); n && nodes.size() < 3; n = n->next)
            nodes.append(ObjectNode{n->object, nullptr});
        // Linked only once the list is complete, because appending can move the nodes and leave
        // earlier pointers dangling.
        for (int i = 0; i + 1 < nodes.size(); ++i)
            nodes[i].next = &nodes[i + 1];
        if (!nodes.isEmpty())
            device.updateTracks(&nodes[0], &targetNode, 0);
    }
    // A read-only list, as smart playlists made elsewhere appear.
    IIPodPlaylist* recent = nullptr;
    const std::wstring recentName = L"Recently Added";
    if (device.createPlaylist(recentName.c_str(), &recent, 16, 0) == 0 && recent) {
        ObjectNode targetNode{recent, nullptr};
        QList<ObjectNode> nodes;
        for (ObjectNode* n = device.allTracks(); n; n = n->next)
            nodes.append(ObjectNode{n->object, nullptr});
        // Drops nodes from the front until the last four are left; of seven tracks, the fifth to
        // the seventh and the fourth remain.
        while (nodes.size() > 4)
            nodes.removeFirst();
        for (int i = 0; i + 1 < nodes.size(); ++i)
            nodes[i].next = &nodes[i + 1];
        if (!nodes.isEmpty())
            device.updateTracks(&nodes[0], &targetNode, 0);
        // The record is changed directly, so the device's lock is held. This comes after the
        // tracks have been put in, while the list was still open to changes, and the dirty mark
        // tells the device that there is something to save.
        QMutexLocker lock(&device.mutex());
        if (PlaylistRecord* record = device.playlistRecord(recent->id()))
            record->readOnly = true;
        device.markTracksDirty();
    }

    // Messages and calls get the same time, so their distances to each other stay fixed.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (c.contacts && !PimSampleData::writeContacts(folder, &err))
        return fail(QStringLiteral("could not write the contacts: %1").arg(err));
    if (c.messages) {
        QByteArray picture, video;
        QFile pictureFile(temp.filePath(QStringLiteral("Photo 1.jpg")));
        // The photo exists only if photos were generated. Otherwise the bytes stay empty and
        // writeMessages leaves out that message.
        if (pictureFile.open(QIODevice::ReadOnly))
            picture = pictureFile.readAll();
        // The first .mov is enough. It is one of the camera files, so a device without a camera
        // has no video message.
        for (const Job& job : std::as_const(jobs)) {
            QFile movie(job.path);
            if (job.kind == QLatin1String("mov") && movie.open(QIODevice::ReadOnly)) {
                video = movie.readAll();
                break;
            }
        }
        if (!PimSampleData::writeMessages(folder, picture, video, now, &err))
            return fail(err);
    }
    if (c.callList && !PimSampleData::writeCalls(folder, now, &err))
        return fail(err);
    if (!device.commitAll())
        return fail(QStringLiteral("could not write the databases of %1").arg(name));
    m_out << "populated " << name << Qt::endl;
    return 0;
}

// Adds the given files one by one and saves once at the end. Files that fail are reported and
// skipped, and the others are still kept.
int SimDeviceTool::cmdAdd(QStringList args)
{
    QString name, folder;
    if (!takeDevice(args, &name, &folder))
        return 2;
    bool error = false;
    QString kindName, playlist, album;
    takeOption(args, QStringLiteral("--kind"), &kindName, &error);
    takeOption(args, QStringLiteral("--playlist"), &playlist, &error);
    takeOption(args, QStringLiteral("--album"), &album, &error);
    if (error)
        return 2;
    if (args.isEmpty())
        return fail(QStringLiteral("add needs one or more files"), 2);
    // Zero stands for no kind given, so importFile decides for each file. That is why an unknown
    // word must be caught here and not passed on.
    const int kind = kindName.isEmpty() ? 0 : mediaKindFromName(kindName);
    if (!kindName.isEmpty() && kind == 0)
        return fail(QStringLiteral("unknown kind \"%1\"").arg(kindName), 2);
    // All paths are checked before the device is opened, so one mistyped name adds nothing at all.
    for (const QString& file : std::as_const(args)) {
        if (!QFileInfo(file).isFile())
            return fail(QStringLiteral("no such file: %1").arg(file), 2);
    }
    SimDevice device(folder);
    DeviceDBStatus_st status{};
    device.openOffline(&status);
    if (status.sqdbStatus == 0)
        return fail(QStringLiteral("the device database of %1 is damaged").arg(name));
    qint64 playlistId = 0;
    if (!playlist.isEmpty()) {
        // The name must match exactly, including case. The search does not stop at a match, so of
        // several lists with the same name the last one is used.
        for (ObjectNode* n = device.playlists(); n; n = n->next) {
            auto* p = static_cast<IIPodPlaylist*>(n->object);
            wchar_t buffer[1024] = {};
            if (p->kind() == 16 && p->name(buffer, 1024) && QString::fromWCharArray(buffer) == playlist)
                playlistId = p->id();
        }
        // No such list yet, so it is made; the files then go into the new one.
        if (!playlistId) {
            IIPodPlaylist* created = nullptr;
            const std::wstring wide = playlist.toStdWString();
            if (device.createPlaylist(wide.c_str(), &created, 16, 0) != 0 || !created)
                return fail(QStringLiteral("could not make the playlist \"%1\"").arg(playlist));
            playlistId = created->id();
        }
    }
    int added = 0;
    QString err;
    for (const QString& file : std::as_const(args)) {
        if (importFile(device, QFileInfo(file).absoluteFilePath(), kind, playlistId, album, &err))
            ++added;
        else
            fail(err);
    }
    if (!device.commitAll())
        return fail(QStringLiteral("could not write the databases of %1").arg(name));
    m_out << "added " << added << " of " << args.size() << " files to " << name << Qt::endl;
    // Success means that every file was added: two of three gives 1, although the two are saved.
    return added == args.size() ? 0 : 1;
}

// A device is plugged in exactly while its folder has the CONNECTED entry, which list shows too.
// Repeating either command succeeds and changes nothing.
int SimDeviceTool::cmdPlug(QStringList args, bool plug)
{
    QString name, folder;
    if (!takeOnlyDevice(args, &name, &folder))
        return 2;
    const DeviceFolder dir(folder);
    const QString marker = QStringLiteral("CONNECTED");
    if (plug) {
        if (dir.kindOf(marker) != DeviceFolder::Regular && !dir.writeFile(marker, QByteArray()))
            return fail(QStringLiteral("could not plug %1 in").arg(name));
    } else if (dir.kindOf(marker) != DeviceFolder::Missing && !dir.removeEntry(marker)) {
        return fail(QStringLiteral("could not unplug %1").arg(name));
    }
    m_out << (plug ? "plugged " : "unplugged ") << name << Qt::endl;
    return 0;
}

int SimDeviceTool::cmdLock(QStringList args, bool lock)
{
    QString name, folder;
    if (!takeOnlyDevice(args, &name, &folder))
        return 2;
    // Only the configuration changes; the plugged state stays as it is.
    if (!changeConfig(folder, [lock](DeviceConfig& c) {
            c.passcode = lock ? QStringLiteral("locked") : QStringLiteral("unlocked");
        }))
        return 1;
    m_out << (lock ? "locked " : "unlocked ") << name << Qt::endl;
    return 0;
}

int SimDeviceTool::cmdTrust(QStringList args, bool trust)
{
    QString name, folder;
    if (!takeDevice(args, &name, &folder))
        return 2;
    // This option has no value, so takeOption does not fit. It may stand anywhere after the name,
    // and repeats are removed with it.
    const bool ios7 = args.removeAll(QStringLiteral("--ios7")) > 0;
    if (!args.isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(args.first()), 2);
    if (trust && ios7)
        return fail(QStringLiteral("--ios7 goes with untrust"), 2);
    // Three states from two switches; ios7 with trust was refused above, so the order of the tests
    // loses nothing.
    const QString state = trust  ? QStringLiteral("trusted")
                          : ios7 ? QStringLiteral("ios7")
                                 : QStringLiteral("untrusted");
    if (!changeConfig(folder, [&state](DeviceConfig& c) { c.trust = state; }))
        return 1;
    m_out << name << " trust: " << state << Qt::endl;
    return 0;
}

// Takes exactly two words after the name, the artifact and the mode. The file names come from
// MediaStore, so the file that is damaged is the one the device itself uses.
int SimDeviceTool::cmdDamage(QStringList args)
{
    QString name, folder;
    if (!takeDevice(args, &name, &folder))
        return 2;
    if (args.size() != 2)
        return fail(QStringLiteral("damage needs an artifact (itdb, sqdb, catalogue) and a mode (corrupt, missing)"),
                    2);
    QString file;
    if (args[0] == QLatin1String("itdb"))
        file = MediaStore::itunesDatabaseFile();
    else if (args[0] == QLatin1String("sqdb"))
        file = MediaStore::deviceDatabaseFile();
    else if (args[0] == QLatin1String("catalogue"))
        file = MediaStore::catalogueFile();
    else
        return fail(QStringLiteral("unknown artifact \"%1\" (itdb, sqdb, catalogue)").arg(args[0]), 2);
    const DeviceFolder dir(folder);
    if (args[1] == QLatin1String("missing")) {
        // A file that is already gone counts as done.
        if (dir.kindOf(file) != DeviceFolder::Missing && !dir.removeEntry(file))
            return fail(QStringLiteral("could not remove %1").arg(dir.absolute(file)));
    } else if (args[1] == QLatin1String("corrupt")) {
        // Only the device's own file is damaged, never what a link there points to.
        struct stat st
        {};
        // Opened without the create flag, so a missing file is an error and is not made anew. The
        // call also fills in st, whose size is needed next.
        UniqueFd f = dir.openFile(file, O_RDWR, &st);
        if (!f.isValid())
            return fail(QStringLiteral("could not open %1 (missing, or not a regular file of the device)")
                                .arg(dir.absolute(file)));
        // Keep the size, overwrite the start: every reader must notice.
        const QByteArray garbage(int(qMin<qint64>(qMax<qint64>(st.st_size, 64), 4096)), '\x5a');
        // At most 4096 bytes are replaced: a file of 1 MB keeps the rest of its content, one of
        // 100 bytes loses all of it. A short write or a failed close is reported as an error.
        if (::pwrite(f.get(), garbage.constData(), size_t(garbage.size()), 0) != garbage.size() || !f.close())
            return fail(QStringLiteral("could not write %1").arg(dir.absolute(file)));
    } else {
        return fail(QStringLiteral("unknown mode \"%1\" (corrupt, missing)").arg(args[1]), 2);
    }
    m_out << "damaged " << args[0] << " of " << name << " (" << args[1] << ")" << Qt::endl;
    return 0;
}

// Concerns the simulated iTunes of the whole environment, so unlike most commands it takes no
// device name.
int SimDeviceTool::cmdITunes(QStringList args)
{
    if (args.isEmpty())
        return fail(QStringLiteral("itunes needs install or remove"), 2);
    const QString action = args.takeFirst();
    if (action == QLatin1String("install")) {
        bool error = false;
        // The default stays in place when the option is absent, because takeOption then leaves the
        // value alone.
        QString version = QStringLiteral("12.1.2");
        takeOption(args, QStringLiteral("--version"), &version, &error);
        if (error)
            return 2;
        if (!args.isEmpty())
            return fail(QStringLiteral("unexpected argument \"%1\"").arg(args.first()), 2);
        if (!QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+){0,3}$")).match(version).hasMatch())
            return fail(QStringLiteral("\"%1\" is not a dotted version").arg(version), 2);
        if (!ITunesSim::install(version))
            return fail(QStringLiteral("could not write %1").arg(SimEnvironment::itunesFolder()));
        m_out << "iTunes " << version << " installed in " << SimEnvironment::itunesFolder() << Qt::endl;
        return 0;
    }
    if (action == QLatin1String("remove")) {
        if (!args.isEmpty())
            return fail(QStringLiteral("unexpected argument \"%1\"").arg(args.first()), 2);
        if (!ITunesSim::remove())
            return fail(QStringLiteral("could not remove %1").arg(SimEnvironment::itunesFolder()));
        m_out << "iTunes removed" << Qt::endl;
        return 0;
    }
    return fail(QStringLiteral("unknown itunes action \"%1\" (install, remove)").arg(action), 2);
}

// Extra arguments are refused first, so "delete A B" deletes neither of the two.
int SimDeviceTool::cmdDelete(QStringList args)
{
    QString name, folder;
    if (!takeOnlyDevice(args, &name, &folder))
        return 2;
    // takeDevice made sure the folder is no link; QDir never descends into links inside it.
    if (!QDir(folder).removeRecursively())
        return fail(QStringLiteral("could not delete %1").arg(folder));
    m_out << "deleted " << name << Qt::endl;
    return 0;
}

// Applies all pairs to the configuration in memory and saves once after the last, so a bad pair
// anywhere leaves the stored settings as they were.
int SimDeviceTool::cmdSet(QStringList args)
{
    QString name, folder;
    if (!takeDevice(args, &name, &folder))
        return 2;
    if (args.isEmpty())
        return fail(QStringLiteral("set needs KEY=VALUE"), 2);
    const DeviceFolder dir(folder);
    DeviceConfig c;
    c.load(dir);
    for (const QString& pair : std::as_const(args)) {
        // "FailOpen=1" splits at index 8 into "FailOpen" and 1. Without an equals sign the index
        // is -1, and the pair is refused below.
        const int eq = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(eq);
        bool ok = eq > 0;
        const qint64 value = pair.mid(eq + 1).toLongLong(&ok);
        // The position is tested again because the number conversion has overwritten ok. Negative
        // values are refused for every key, as are values above the largest capacity.
        if (eq <= 0 || !ok || value < 0 || value > DeviceConfig::kMaxCapacityKB)
            return fail(QStringLiteral("\"%1\" is not KEY=NUMBER").arg(pair), 2);
        // The switches take any number other than 0 as on. Delay, speed and model code are cut to
        // their limits and not refused: OpenDelayMs=90000 is stored as 60000. The cut also makes
        // the narrowing to int fit.
        if (key == QLatin1String("FailOpen"))
            c.failOpen = value != 0;
        else if (key == QLatin1String("OpenDelayMs"))
            c.openDelayMs = int(qMin<qint64>(value, 60000));
        else if (key == QLatin1String("TransferKBps"))
            c.transferKBps = int(qMin<qint64>(value, 1 << 30));
        else if (key == QLatin1String("ICloudContacts"))
            c.iCloudContacts = value != 0;
        else if (key == QLatin1String("CapacityKB"))
            c.capacityKB = value;
        else if (key == QLatin1String("ModelCode"))
            c.modelCode = int(qMin<qint64>(value, 1000));
        else
            return fail(QStringLiteral("unknown key \"%1\"").arg(key), 2);
    }
    if (!c.save(dir))
        return fail(QStringLiteral("could not write %1").arg(folder));
    m_out << "set " << args.join(QLatin1Char(' ')) << " on " << name << Qt::endl;
    return 0;
}
