/*
 * Reaches the entries of a device folder through one descriptor that the constructor opens and
 * copies share. An access takes its own hold on that descriptor with root(), so release() may run
 * meanwhile. openBeneath tries a single openat2 call and answers -2 when the system does not take
 * it; callers then walk, through openFolder or, in kindOf, prefix by prefix. Replacing, renaming
 * and unlinking work on the parent folder's descriptor plus a bare leaf name, so a folder moved on
 * disk in between does not change where they act.
 */
#include "DeviceFolder.h"

#include "SafePath.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& text) { return QFile::encodeName(text); }

// Opens one folder component below dir, never through a link.
int openComponent(int dir, const QByteArray& name, bool create)
{
    // O_PATH with O_NOFOLLOW alone would open a link itself; O_DIRECTORY is what turns a link here
    // into a failure.
    int fd = ::openat(dir, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        // EEXIST is accepted because another thread or process may have made the folder since the
        // first open. The second open then decides whether what stands there is a real folder.
        if (::mkdirat(dir, name.constData(), 0755) != 0 && errno != EEXIST)
            return -1;
        fd = ::openat(dir, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    return fd;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    // write may take fewer bytes than asked, so the loop advances by what was taken. A result of 0
    // counts as failure, as retrying it could loop forever; empty data succeeds without a call.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

// Set once the system said it has no openat2.
static std::atomic<bool> s_noOpenat2{false};

// On any failure both members stay unset, so isValid() is false and root() is null. lstat looks at
// the last component itself and so refuses a linked folder, while canonicalFilePath resolves links
// among the parents.
DeviceFolder::DeviceFolder(const QString& folder)
{
    struct stat st
    {};
    const QByteArray name = encoded(folder);
    if (folder.isEmpty() || ::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    const QString path = QFileInfo(folder).canonicalFilePath();
    auto root = std::make_shared<UniqueFd>(
            ::open(encoded(path).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (path.isEmpty() || !root->isValid())
        return;
    m_path = path;
    m_root = std::move(root);
}

// Drops this object's hold only: a copy keeps its own pointer, and an access under way keeps the
// one it took from root(). m_path stays, so isValid() and absolute() answer as before while each
// new access finds no root.
void DeviceFolder::release() const { std::atomic_store(&m_root, std::shared_ptr<const UniqueFd>()); }

int DeviceFolder::openBeneath(int root, const QString& rel, int flags, unsigned mode)
{
    // Relaxed order is enough, since the flag guards no other data; a thread that misses it makes
    // one more call that fails with ENOSYS.
    if (s_noOpenat2.load(std::memory_order_relaxed))
        return -2;
    struct open_how how
    {};
    how.flags = quint64(flags);
    // openat2 rejects a mode other than 0 with EINVAL unless the flags create a file, hence the
    // default of 0 in the declaration.
    how.mode = mode;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const int fd = int(::syscall(SYS_openat2, root, encoded(rel).constData(), &how, sizeof how));
    // Only ENOSYS is remembered for the process. EPERM and EINVAL can depend on the single call,
    // so the next access tries openat2 again.
    if (fd < 0 && errno == ENOSYS)
        s_noOpenat2.store(true, std::memory_order_relaxed);
    // Refused as a call (not there, filtered out, or asked in a way it does not take): the
    // caller walks the path instead.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == EINVAL))
        return -2;
    return fd;
}

void DeviceFolder::split(const QString& rel, QString* folder, QString* name)
{
    // Without a slash lastIndexOf gives -1, so the folder is empty and mid(0) returns the whole
    // text: "c" becomes "" and "c".
    const int slash = rel.lastIndexOf(QLatin1Char('/'));
    *folder = slash < 0 ? QString() : rel.left(slash);
    *name = rel.mid(slash + 1);
}

UniqueFd DeviceFolder::openParent(const QString& rel, QByteArray* leaf, bool create) const
{
    // Checked before the split, because openFolder sees the folder part alone and would not notice
    // a bad last component. An empty folder part is fine and means the device folder itself.
    if (!SafePath::isPlainRelative(rel))
        return UniqueFd();
    QString folder, name;
    split(rel, &folder, &name);
    *leaf = encoded(name);
    return openFolder(folder, create);
}

UniqueFd DeviceFolder::openFolder(const QString& rel, bool create) const
{
    const auto root = this->root();
    if (!root || (!rel.isEmpty() && !SafePath::isPlainRelative(rel)))
        return UniqueFd();
    // A duplicate is returned so that the caller owns a descriptor of its own, and closing it
    // leaves the shared root open.
    if (rel.isEmpty())
        return UniqueFd(::fcntl(root->get(), F_DUPFD_CLOEXEC, 0));
    // openat2 cannot make missing folders, so a call with create set goes straight to the walk.
    if (!create) {
        const int fd = openBeneath(root->get(), rel, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd != -2)
            return UniqueFd(fd);
    }
    UniqueFd dir(::fcntl(root->get(), F_DUPFD_CLOEXEC, 0));
    if (!dir.isValid())
        return dir;
    // Each part is opened relative to the folder before it, so no step resolves a longer path that
    // could pass through a link.
    for (const QString& part : rel.split(QLatin1Char('/'))) {
        UniqueFd next(openComponent(dir.get(), encoded(part), create));
        if (!next.isValid())
            return UniqueFd();
        dir = std::move(next);
    }
    return dir;
}

DeviceFolder::Kind DeviceFolder::kindOf(const QString& rel, struct stat* out) const
{
    const auto root = this->root();
    if (!root || !SafePath::isPlainRelative(rel))
        return Other;
    struct stat st
    {};
    // Opened as a path only (nothing is read, a FIFO does not block), no link on the way;
    // a link as the last component is opened itself and shows as one.
    const int fd = openBeneath(root->get(), rel, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        const UniqueFd opened(fd);
        if (::fstat(fd, &st) != 0)
            return Other;
    } else if (fd == -1) {
        // ENOTDIR counts as missing, since nothing can exist below a plain file. Other errors,
        // such as ELOOP for a link on the way, give Other.
        return errno == ENOENT || errno == ENOTDIR ? Missing : Other;
    } else {
        // lstat of each prefix: a link anywhere on the way makes the whole path "Other".
        QByteArray path;
        const QStringList parts = rel.split(QLatin1Char('/'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                path += '/';
            path += encoded(parts[i]);
            if (::fstatat(root->get(), path.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return errno == ENOENT || errno == ENOTDIR ? Missing : Other;
            const bool last = i == parts.size() - 1;
            // Matches the openat2 branch: for "a/b", a link at "a" gives Other, and a regular file
            // at "a" gives Missing.
            if (!last && !S_ISDIR(st.st_mode))
                return S_ISLNK(st.st_mode) ? Other : Missing;
        }
    }
    if (out)
        *out = st;
    if (S_ISREG(st.st_mode))
        return Regular;
    if (S_ISDIR(st.st_mode))
        return Folder;
    return Other;
}

QString DeviceFolder::regularFile(const QString& rel) const
{
    return kindOf(rel) == Regular ? absolute(rel) : QString();
}

// An empty file and a path that is no regular file both give 0; use kindOf to tell them apart.
qint64 DeviceFolder::regularFileSize(const QString& rel) const
{
    struct stat st
    {};
    return kindOf(rel, &st) == Regular ? qint64(st.st_size) : 0;
}

bool DeviceFolder::isRealFolder(const QString& rel) const { return kindOf(rel) == Folder; }

UniqueFd DeviceFolder::openFile(const QString& rel, int accessMode, struct stat* out) const
{
    // Non-blocking for the open only: a FIFO would otherwise wait for a writer forever.
    const int flags = accessMode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    UniqueFd fd;
    const auto root = this->root();
    // A released root or a path that is not plain gives -1 rather than -2, so it fails at the
    // check below without trying the walk.
    const int direct = root && SafePath::isPlainRelative(rel) ? openBeneath(root->get(), rel, flags) : -1;
    if (direct != -2) {
        fd = UniqueFd(direct);
    } else {
        QByteArray leaf;
        const UniqueFd dir = openParent(rel, &leaf);
        if (!dir.isValid())
            return UniqueFd();
        fd = UniqueFd(::openat(dir.get(), leaf.constData(), flags));
    }
    struct stat st
    {};
    // The type is read from the open descriptor, not the path, so it describes the very file that
    // is returned.
    if (!fd.isValid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return UniqueFd();
    // O_NONBLOCK has done its work once the file is known to be regular; callers get a descriptor
    // with ordinary blocking reads and writes.
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0)
        return UniqueFd();
    if (out)
        *out = st;
    return fd;
}

// kindOf comes first because openFile's invalid result cannot tell a missing file from an unusable
// one. A file that vanishes between the two steps gives 0. out is set only when 1 is returned.
int DeviceFolder::readFile(const QString& rel, qint64 maxBytes, QByteArray* out) const
{
    const Kind kind = kindOf(rel);
    if (kind == Missing)
        return -1;
    if (kind != Regular)
        return 0;
    struct stat st
    {};
    const UniqueFd fd = openFile(rel, O_RDONLY, &st);
    if (!fd.isValid() || st.st_size > maxBytes)
        return 0;
    QByteArray data;
    // The size taken at open bounds the read, so bytes appended later are not read and maxBytes
    // holds even for a growing file.
    data.resize(qsizetype(st.st_size));
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd.get(), data.data() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return 0;
        if (n == 0)
            break; // the file shrank while it was read
        done += n;
    }
    // Cuts off the unread tail: if 100 bytes were expected and the file ended after 60, 60 are
    // returned, still as a success.
    data.truncate(qsizetype(done));
    *out = data;
    return 1;
}

// Readers of rel see either the old content or the new, as the rename swaps the whole file in one
// step. Temporary file and target share one folder descriptor, which keeps the rename within one
// folder.
bool DeviceFolder::writeFile(const QString& rel, const QByteArray& data) const
{
    QByteArray target;
    const UniqueFd dir = openParent(rel, &target, true);
    QByteArray temp;
    UniqueFd out(dir.isValid() ? SafePath::createTemporaryBeside(dir.get(), target, 0644, &temp) : -1);
    if (!out.isValid())
        return false;
    const bool written = writeAll(out.get(), data.constData(), data.size());
    // Closed before the rename and its result checked, because a file system may report a failed
    // write only at close; the old file then stays in place.
    const bool closed = out.close();
    if (!written || !closed || ::renameat(dir.get(), temp.constData(), dir.get(), target.constData()) != 0) {
        ::unlinkat(dir.get(), temp.constData(), 0);
        return false;
    }
    return true;
}

UniqueFd DeviceFolder::createNewFile(const QString& rel) const
{
    constexpr int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // Folders are made only when the file cannot be created without them: an import of many
    // files into a few folders makes each folder once, not once a file.
    const auto root = this->root();
    if (!root || !SafePath::isPlainRelative(rel))
        return UniqueFd();
    const int direct = openBeneath(root->get(), rel, flags, 0644);
    // An existing entry fails with EEXIST and ends here. A missing folder (ENOENT) or a refused
    // openat2 call (-2) goes on to the walk, which makes the folders and creates the file with the
    // same O_EXCL.
    if (direct >= 0 || (direct == -1 && errno != ENOENT))
        return UniqueFd(direct);
    QByteArray leaf;
    const UniqueFd dir = openParent(rel, &leaf, true);
    return UniqueFd(dir.isValid() ? ::openat(dir.get(), leaf.constData(), flags, 0644) : -1);
}

bool DeviceFolder::removeFile(const QString& rel) const { return unlinkBelow(rel, true); }

bool DeviceFolder::removeEntry(const QString& rel) const { return unlinkBelow(rel, false); }

bool DeviceFolder::unlinkBelow(const QString& rel, bool regularOnly) const
{
    QByteArray leaf;
    const UniqueFd dir = openParent(rel, &leaf);
    if (!dir.isValid())
        return false;
    struct stat st
    {};
    if (regularOnly && (::fstatat(dir.get(), leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)))
        return false;
    // With flags 0 unlinkat does not remove a folder, so removeEntry takes files, links and FIFOs
    // but returns false for a folder. A link is removed itself, not its target.
    return ::unlinkat(dir.get(), leaf.constData(), 0) == 0;
}

// An existing toRel is replaced, as rename does. Both names are used below one opened folder, so
// the folder parts must be equal as text.
bool DeviceFolder::renameWithinFolder(const QString& fromRel, const QString& toRel) const
{
    QString fromFolder, fromName, toFolder, toName;
    split(fromRel, &fromFolder, &fromName);
    split(toRel, &toFolder, &toName);
    if (fromFolder != toFolder || !SafePath::isPlainRelative(fromRel) || !SafePath::isPlainRelative(toRel))
        return false;
    const UniqueFd dir = openFolder(fromFolder);
    return dir.isValid()
           && ::renameat(dir.get(), encoded(fromName).constData(), dir.get(), encoded(toName).constData()) == 0;
}

// False as well once the file was replaced through writeFile, since the renamed temporary file has
// another inode.
bool DeviceFolder::stillNames(const QString& rel, const FileIdentity& identity) const
{
    struct stat st
    {};
    return kindOf(rel, &st) == Regular && FileIdentity::of(st) == identity;
}
