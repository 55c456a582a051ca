#pragma once

#include "FrameworkGlobal.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Stateless path and drive helpers: the path form shown to the user, the probe for a
// writable output folder, and the optical drives with their discs.
//
// A drive is named by its root: the mount point of a mounted disc, or the device node
// ("/dev/sr0") of an optical drive without a mounted disc.
class FRAMEWORK_EXPORT OvFileUtils
{
public:
    // The path in the form the system shows and uses (native separators; no change
    // on Linux, where "/" is the separator).
    static QString makeOSLikePath(const QString& path);

    // True when a probe file can be created, written and removed in the folder.
    // Existing files are never touched, and no probe file is left behind.
    static bool isFolderPathWritable(const QString& folder);

    // The volume label of the disc mounted at root when its file system is UDF,
    // else an empty text.
    static QString getCDVolumeName(const QString& root);

    // The bit of a drive letter in a logical-drive mask: A or a gives 1, D gives 8.
    static unsigned int getDeviceIDFromChar(QChar letter);

    // The bit of an optical drive in a drive mask: bit i for the i-th drive of
    // getCDDrivers(), so senders and receivers of drive masks agree. 0 when root is
    // not an optical drive (or lies beyond the 32 bits of the mask).
    static unsigned int getDeviceIDFromDrive(const QString& root);

    // Whether the folder's top level lists an entry named exactly "VIDEO_TS" / "BDMV".
    static bool isDVDDiscInDriver(const QString& folder);
    static bool isBDDiscInDriver(const QString& folder);

    // Fills drives with the roots of all optical drives, in the order of their device
    // numbers; false when the system's drive list cannot be read.
    static bool getCDDrivers(QStringList& drives);

    // True when path lies on one of the optical drives (is a drive root or below one).
    static bool isCDDriver(const QString& path);

    // Where the system's block devices are listed ("/sys/class/block"); tests point it
    // at a fixture folder. An empty text goes back to the system's folder.
    static void setBlockDeviceDir(const QString& dir);

private:
    OvFileUtils() = delete;
};
