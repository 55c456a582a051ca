#ifndef TRANSFER_DEVICEFOLDER_H
#define TRANSFER_DEVICEFOLDER_H

#include "UniqueFd.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <sys/stat.h>

// Identity of an opened file, to tell whether a path still names it.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& o) const { return device == o.device && inode == o.inode; }
    bool operator!=(const FileIdentity& o) const { return !(*this == o); }
    static FileIdentity of(const struct stat& st) { return {st.st_dev, st.st_ino}; }
};

// A device folder, resolved and opened once. Every file below it is reached from that
// opened folder without following a link on the way (in one openat2 call that refuses
// every link, or, where the system lacks it, one path component at a time), so nothing
// stored in the folder (a linked "Media" folder, a linked database, a FIFO named like a
// media file) can steer a read, write or delete outside it or block the caller. Relative
// paths must be plain (SafePath::isPlainRelative). Copies share the opened folder.
class DeviceFolder
{
public:
    DeviceFolder() = default;
    // folder must be a real folder, not a link; its parents may be links.
    explicit DeviceFolder(const QString& folder);

    bool isValid() const { return !m_path.isEmpty(); }
    // The canonical folder path.
    QString path() const { return m_path; }
    QString absolute(const QString& rel) const { return m_path + QLatin1Char('/') + rel; }

    enum Kind {
        Missing,
        Regular,
        Folder,
        Other // a link, a FIFO, a device or socket, or anything below a link
    };
    // What rel is, looked at without following links; st is filled for Regular and Folder.
    Kind kindOf(const QString& rel, struct stat* st = nullptr) const;
    // The absolute path of a regular file reached without links, or empty.
    QString regularFile(const QString& rel) const;
    // Size of a regular file reached without links, else 0.
    qint64 regularFileSize(const QString& rel) const;
    // True when rel is a real folder (no link on the way).
    bool isRealFolder(const QString& rel) const;

    // Opens the folder rel (empty: the device folder itself), making missing parts when
    // create is set. Never follows a link.
    UniqueFd openFolder(const QString& rel, bool create = false) const;
    // Opens a regular file for reading (O_RDONLY) or in place (O_RDWR). The open itself
    // cannot block (a FIFO is refused before anything waits on it). st receives its facts.
    UniqueFd openFile(const QString& rel, int accessMode, struct stat* st = nullptr) const;
    // Reads a whole regular file of at most maxBytes: 1 read, -1 missing, 0 unusable
    // (a link, not a regular file, larger than maxBytes, or unreadable).
    int readFile(const QString& rel, qint64 maxBytes, QByteArray* out) const;
    // Puts data in rel's place through a temporary file beside it, renamed over it: a
    // link there is replaced, never written through. Missing folders are made.
    bool writeFile(const QString& rel, const QByteArray& data) const;
    // Creates an empty file that did not exist (folders made) and returns it open for
    // reading and writing; invalid when rel exists or cannot be made.
    UniqueFd createNewFile(const QString& rel) const;
    // Removes a regular file (a link or anything else is left alone).
    bool removeFile(const QString& rel) const;
    // Removes whatever entry rel names (never what a link points to), for temporary names.
    bool removeEntry(const QString& rel) const;
    // Renames fromRel to toRel within one folder of the device.
    bool renameWithinFolder(const QString& fromRel, const QString& toRel) const;
    // True when rel, looked at without links, is still the file of that identity.
    bool stillNames(const QString& rel, const FileIdentity& identity) const;

    // The folder part and the name of rel ("a/b/c" -> "a/b", "c").
    static void split(const QString& rel, QString* folder, QString* name);

    // Lets the opened folder go (for a device that left): every later access fails, and the
    // folder is closed once the accesses under way are done.
    void release() const;

private:
    // The folder that holds rel, opened as openFolder does, and rel's last component.
    UniqueFd openParent(const QString& rel, QByteArray* leaf, bool create = false) const;
    bool unlinkBelow(const QString& rel, bool regularOnly) const;
    // Opens rel below the folder open at root with flags, no link anywhere on the way: -1
    // with errno set on failure, -2 when the system cannot open it that way (then the
    // caller walks).
    static int openBeneath(int root, const QString& rel, int flags, unsigned mode = 0);
    // The opened folder, held for one access (null once released).
    std::shared_ptr<const UniqueFd> root() const { return std::atomic_load(&m_root); }

    QString m_path;
    // The folder itself, opened without following a link; shared by copies.
    mutable std::shared_ptr<const UniqueFd> m_root;
};

#endif
