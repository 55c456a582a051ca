#include "DeviceFolder.h"

#include "SafePath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& text) { return QFile::encodeName(text); }

// Opens one folder component below dir, never through a link.
int openComponent(int dir, const QByteArray& name, bool create)
{
    int fd = ::openat(dir, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        if (::mkdirat(dir, name.constData(), 0755) != 0 && errno != EEXIST)
            return -1;
        fd = ::openat(dir, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    return fd;
}

bool writeAll(int fd, const char* data, qint64 size)
{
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

DeviceFolder::DeviceFolder(const QString& folder)
{
    struct stat st
    {};
    const QByteArray name = encoded(folder);
    if (folder.isEmpty() || ::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    m_path = QFileInfo(folder).canonicalFilePath();
}

void DeviceFolder::split(const QString& rel, QString* folder, QString* name)
{
    const int slash = rel.lastIndexOf(QLatin1Char('/'));
    *folder = slash < 0 ? QString() : rel.left(slash);
    *name = rel.mid(slash + 1);
}

UniqueFd DeviceFolder::openParent(const QString& rel, QByteArray* leaf, bool create) const
{
    if (!SafePath::isPlainRelative(rel))
        return UniqueFd();
    QString folder, name;
    split(rel, &folder, &name);
    *leaf = encoded(name);
    return openFolder(folder, create);
}

UniqueFd DeviceFolder::openFolder(const QString& rel, bool create) const
{
    if (!isValid() || (!rel.isEmpty() && !SafePath::isPlainRelative(rel)))
        return UniqueFd();
    UniqueFd dir(::open(encoded(m_path).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.isValid() || rel.isEmpty())
        return dir;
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
    if (!isValid() || !SafePath::isPlainRelative(rel))
        return Other;
    // lstat of each prefix: a link anywhere on the way makes the whole path "Other". This
    // runs for every path the library hands out, so it stays a few system calls.
    QByteArray path = encoded(m_path);
    const QStringList parts = rel.split(QLatin1Char('/'));
    struct stat st
    {};
    for (int i = 0; i < parts.size(); ++i) {
        path += '/';
        path += encoded(parts[i]);
        if (::lstat(path.constData(), &st) != 0)
            return errno == ENOENT || errno == ENOTDIR ? Missing : Other;
        const bool last = i == parts.size() - 1;
        if (!last && !S_ISDIR(st.st_mode))
            return S_ISLNK(st.st_mode) ? Other : Missing;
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

qint64 DeviceFolder::regularFileSize(const QString& rel) const
{
    struct stat st
    {};
    return kindOf(rel, &st) == Regular ? qint64(st.st_size) : 0;
}

bool DeviceFolder::isRealFolder(const QString& rel) const { return kindOf(rel) == Folder; }

UniqueFd DeviceFolder::openFile(const QString& rel, int accessMode, struct stat* out) const
{
    QByteArray leaf;
    const UniqueFd dir = openParent(rel, &leaf);
    if (!dir.isValid())
        return UniqueFd();
    // Non-blocking for the open only: a FIFO would otherwise wait for a writer forever.
    UniqueFd fd(::openat(dir.get(), leaf.constData(), accessMode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st
    {};
    if (!fd.isValid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return UniqueFd();
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return UniqueFd();
    if (out)
        *out = st;
    return fd;
}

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
    data.truncate(qsizetype(done));
    *out = data;
    return 1;
}

bool DeviceFolder::writeFile(const QString& rel, const QByteArray& data) const
{
    QByteArray target;
    const UniqueFd dir = openParent(rel, &target, true);
    QByteArray temp;
    UniqueFd out(dir.isValid() ? SafePath::createTemporaryBeside(dir.get(), target, 0644, &temp) : -1);
    if (!out.isValid())
        return false;
    const bool written = writeAll(out.get(), data.constData(), data.size());
    const bool closed = out.close();
    if (!written || !closed || ::renameat(dir.get(), temp.constData(), dir.get(), target.constData()) != 0) {
        ::unlinkat(dir.get(), temp.constData(), 0);
        return false;
    }
    return true;
}

bool DeviceFolder::createNewFile(const QString& rel) const
{
    QByteArray leaf;
    const UniqueFd dir = openParent(rel, &leaf, true);
    const UniqueFd fd(dir.isValid() ? ::openat(dir.get(), leaf.constData(),
                                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)
                                    : -1);
    return fd.isValid();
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
    return ::unlinkat(dir.get(), leaf.constData(), 0) == 0;
}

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

bool DeviceFolder::stillNames(const QString& rel, const FileIdentity& identity) const
{
    struct stat st
    {};
    return kindOf(rel, &st) == Regular && FileIdentity::of(st) == identity;
}
