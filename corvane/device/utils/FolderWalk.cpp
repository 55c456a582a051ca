/*
 * Expands paths into a flat list of regular files, testing entries with stat so that links count
 * as what they lead to. add takes a file directly and hands a folder to walk, which lists one
 * folder and then calls itself for the sub-folders. Both record device and inode pairs in shared
 * sets, so repeats are also filtered across several add calls on one object.
 */
#include "device/utils/FolderWalk.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace {

struct Entry
{
    QString name;
    QByteArray raw;
    struct stat info;
};

// Bytes that are not valid UTF-8 decode to a replacement character and so come back different: a
// lone 0xE9 returns as EF BF BD.
bool isUtf8(const QByteArray& name) { return QString::fromUtf8(name).toUtf8() == name; }

// Without a trailing separator, so that "/music/" and "/music" list the same paths.
QString withoutTrailingSlash(const QString& path)
{
    QString cleaned = QDir::cleanPath(path);
    // The root becomes empty so that appending "/" and a name gives "/music", not "//music".
    return cleaned == QLatin1String("/") ? QString() : cleaned;
}

} // namespace

FolderWalk::FolderWalk(const std::atomic<bool>* stop)
    : m_stop(stop)
{
}

void FolderWalk::setFolderCallback(std::function<void(const QString&)> callback) { m_onFolder = std::move(callback); }

bool FolderWalk::stopNow()
{
    // The stop is latched: clearing the flag later does not revive a walk that has seen it.
    if (!m_stopped && m_stop && m_stop->load())
        m_stopped = true;
    return m_stopped;
}

bool FolderWalk::add(const QString& entry)
{
    struct stat info
    {};
    if (entry.isEmpty() || ::stat(QFile::encodeName(entry).constData(), &info) != 0)
        return false;
    const Identity identity(quint64(info.st_dev), quint64(info.st_ino));
    if (S_ISDIR(info.st_mode)) {
        walk(withoutTrailingSlash(entry), identity);
        return true;
    }
    if (!S_ISREG(info.st_mode)) {
        m_skipped.append({entry, SpecialFile});
        return true;
    }
    if (!m_fileIds.contains(identity)) {
        m_fileIds.insert(identity);
        m_files.append(QDir::toNativeSeparators(entry));
    }
    return true;
}

void FolderWalk::walk(const QString& folder, const Identity& identity)
{
    if (m_folders.contains(identity) || stopNow())
        return;
    // Recorded before descending, so a link back to an ancestor ends at the test above instead of
    // recursing forever.
    m_folders.insert(identity);
    if (m_onFolder)
        m_onFolder(folder.isEmpty() ? QStringLiteral("/") : folder);

    const QByteArray raw = QFile::encodeName(folder);
    DIR* dir = ::opendir(raw.isEmpty() ? "/" : raw.constData());
    if (!dir) {
        m_skipped.append({folder, Unreadable});
        return;
    }
    // The listing is gathered and the handle closed before any recursion, so deep trees do not
    // pile up open directories.
    QList<Entry> files;
    QList<Entry> folders;
    while (const dirent* found = ::readdir(dir)) {
        const QByteArray name(found->d_name);
        if (name.startsWith('.'))
            continue; // ".", ".." and hidden entries
        Entry entry;
        entry.raw = raw + '/' + name;
        entry.name = QFile::decodeName(name);
        if (!isUtf8(name)) {
            m_skipped.append({QFile::decodeName(entry.raw), NameNotUtf8});
            continue;
        }
        // Links are followed: a linked folder is walked where it leads, once.
        if (::stat(entry.raw.constData(), &entry.info) != 0)
            m_skipped.append({QFile::decodeName(entry.raw), NotReachable});
        else if (S_ISDIR(entry.info.st_mode))
            folders.append(entry);
        else if (S_ISREG(entry.info.st_mode))
            files.append(entry);
        else
            m_skipped.append({QFile::decodeName(entry.raw), SpecialFile});
    }
    ::closedir(dir);

    const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
    std::sort(files.begin(), files.end(), byName);
    std::sort(folders.begin(), folders.end(), byName);
    for (const Entry& file : std::as_const(files)) {
        const Identity id(quint64(file.info.st_dev), quint64(file.info.st_ino));
        if (m_fileIds.contains(id))
            continue;
        // Of two hard links in one folder, "a.mp3" and "b.mp3", the first by name is listed.
        m_fileIds.insert(id);
        m_files.append(QDir::toNativeSeparators(folder + QLatin1Char('/') + file.name));
    }
    for (const Entry& sub : std::as_const(folders))
        walk(folder + QLatin1Char('/') + sub.name, Identity(quint64(sub.info.st_dev), quint64(sub.info.st_ino)));
}
