/*
 * Answers questions about paths, folders and optical drives by asking the file system afresh on
 * each call. getCDDrivers() is the base of the drive half: the mask bit and the "is it on a disc"
 * test both work from its list, so its order and its way of naming drives bind them. Paths are
 * brought to one spelling before they are compared. The only state kept between calls is the
 * replacement for the block device folder.
 */
#include "OvFileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>

namespace {

QString& blockDeviceDirOverride()
{
    static QString dir;
    return dir;
}

QString blockDeviceDir()
{
    const QString& dir = blockDeviceDirOverride();
    return dir.isEmpty() ? QStringLiteral("/sys/class/block") : dir;
}

// A name is taken when anything answers to it, a dangling symbolic link included.
bool nameTaken(const QString& path)
{
    // exists() follows links and is false for a dangling one, hence the second test.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool folderListsEntry(const QString& folder, const QString& name)
{
    // QDir takes an empty path for the current directory, which would then be searched instead.
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    // Comparing listed names keeps the match exact in case even where the file system itself
    // ignores case: "video_ts" does not count.
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::NoSort)
            .contains(name, Qt::CaseSensitive);
}

// Drops trailing and doubled slashes, so "/media/disc/" and "/media/disc" compare equal; links are
// not resolved.
QString normalised(const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); }

} // namespace

QString OvFileUtils::makeOSLikePath(const QString& path) { return QDir::toNativeSeparators(path); }

bool OvFileUtils::isFolderPathWritable(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;

    // The names tried are 1.temp, 1(0).temp, 1(1).temp and so on.
    QString probe = folder + QStringLiteral("/1.temp");
    for (int counter = 0; nameTaken(probe); ++counter)
        probe = folder + QLatin1Char('/') + QStringLiteral("1(%1).temp").arg(counter);

    QFile file(probe);
    // NewOnly: should another process create the name meanwhile, its file is left alone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
        return false;

    const QByteArray digits("1234567890");
    // write() may only fill a buffer; flush() brings out a full medium here.
    const bool written = file.write(digits) == digits.size() && file.flush();
    file.close();
    // Read before remove(), which resets the error state.
    const bool closedCleanly = file.error() == QFileDevice::NoError;
    // Remove the probe in every case: a full or failing medium must not collect probes.
    const bool removed = file.remove();
    return written && closedCleanly && removed;
}

QString OvFileUtils::getCDVolumeName(const QString& root)
{
    if (root.isEmpty())
        return QString();
    const QString wanted = normalised(root);
    const QStorageInfo storage(wanted);
    if (!storage.isValid() || !storage.isReady())
        return QString();
    // QStorageInfo also accepts a folder inside a volume and describes the volume around it.
    if (normalised(storage.rootPath()) != wanted)
        return QString(); // not the root of a volume
    if (!QString::fromLatin1(storage.fileSystemType()).startsWith(QLatin1String("udf"), Qt::CaseInsensitive))
        return QString();
    return storage.name();
}

unsigned int OvFileUtils::getDeviceIDFromChar(QChar letter)
{
    // For D the distance is 3 and the result 1 << 3 = 8.
    const int distance = letter.toLower().unicode() - QChar(u'a').unicode();
    if (distance < 0 || distance > 25)
        return 0;
    return 1u << distance;
}

unsigned int OvFileUtils::getDeviceIDFromDrive(const QString& root)
{
    if (root.isEmpty())
        return 0;
    QStringList drives;
    if (!getCDDrivers(drives))
        return 0;
    // The position in the list counts, not the device number: with sr0 and sr2 present, sr2 gets
    // bit 1. A drive with a mounted disc is found by its mount point, not by its device node.
    const int index = drives.indexOf(normalised(root));
    if (index < 0 || index >= 32)
        return 0;
    return 1u << index;
}

bool OvFileUtils::isDVDDiscInDriver(const QString& folder)
{
    return folderListsEntry(folder, QStringLiteral("VIDEO_TS"));
}

bool OvFileUtils::isBDDiscInDriver(const QString& folder) { return folderListsEntry(folder, QStringLiteral("BDMV")); }

bool OvFileUtils::getCDDrivers(QStringList& drives)
{
    drives.clear();
    const QDir blockDir(blockDeviceDir());
    if (!blockDir.exists())
        return false;

    // SCSI CD-ROM devices are named sr0, sr1, ...; take them in device-number order so
    // that the i-th drive keeps its place (and its mask bit) while discs come and go.
    static const QRegularExpression opticalName(QStringLiteral("^sr(\\d+)$"));
    QList<QPair<int, QString>> numbered;
    const QStringList names = blockDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = opticalName.match(name);
        if (match.hasMatch())
            numbered.append({match.captured(1).toInt(), name});
    }
    // Sorts by number first, so sr10 comes after sr2, unlike in a sort by name.
    std::sort(numbered.begin(), numbered.end());

    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const auto& entry : std::as_const(numbered)) {
        const QString node = QStringLiteral("/dev/") + entry.second;
        QString root = node; // no disc mounted: the drive is named by its device
        for (const QStorageInfo& volume : volumes) {
            if (QString::fromLocal8Bit(volume.device()) == node) {
                root = normalised(volume.rootPath());
                break;
            }
        }
        drives.append(root);
    }
    return true;
}

bool OvFileUtils::isCDDriver(const QString& path)
{
    if (path.isEmpty())
        return false;
    QStringList drives;
    if (!getCDDrivers(drives))
        return false;
    const QString wanted = normalised(path);
    for (const QString& root : std::as_const(drives)) {
        // The added slash keeps "/media/disc10" from counting as part of "/media/disc".
        if (wanted == root || wanted.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
            return true;
    }
    return false;
}

void OvFileUtils::setBlockDeviceDir(const QString& dir) { blockDeviceDirOverride() = dir; }
