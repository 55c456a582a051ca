#include "CopyTarget.h"

#include "SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool setBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

bool CopyTarget::open(const QString& path, const struct stat& source)
{
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    m_folder.reset(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The folder is made only when it is missing, so a list of many files into one folder
    // does not make it again for each.
    if (!m_folder.isValid() && errno == ENOENT && QDir().mkpath(target.absolutePath()))
        m_folder.reset(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    m_name = QFile::encodeName(target.fileName());
    if (!m_folder.isValid() || m_name.isEmpty())
        return false;

    // Non-blocking, so that a FIFO standing at the target is refused instead of waited on.
    m_out.reset(
            ::openat(m_folder.get(), m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644));
    m_mode = Created;
    if (!m_out.isValid()) {
        if (errno != EEXIST)
            return false;
        m_out.reset(::openat(m_folder.get(), m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat existing
        {};
        if (!m_out.isValid() || ::fstat(m_out.get(), &existing) != 0 || !S_ISREG(existing.st_mode)
            || sameFile(existing, source)) {
            m_out.reset();
            return false;
        }
        m_mode = existing.st_size == 0 ? Emptied : Replacing;
        if (m_mode == Replacing) {
            m_out.reset(SafePath::createTemporaryBeside(m_folder.get(), m_name, existing.st_mode & 0777, &m_tempName));
            if (!m_out.isValid())
                return false;
        }
    }
    if (!setBlocking(m_out.get())) {
        finish(false);
        return false;
    }
    return true;
}

bool CopyTarget::finish(bool copied)
{
    if (!m_out.isValid() && m_mode != Replacing)
        return false;
    // An emptied file is emptied again, or, when that fails, removed like a new one.
    if (!copied && m_mode == Emptied && ::ftruncate(m_out.get(), 0) != 0)
        m_mode = Created;
    const bool ok = m_out.close() && copied;
    switch (m_mode) {
    case Created:
        if (!ok)
            ::unlinkat(m_folder.get(), m_name.constData(), 0);
        return ok;
    case Emptied: return ok;
    case Replacing:
        if (ok && ::renameat(m_folder.get(), m_tempName.constData(), m_folder.get(), m_name.constData()) == 0)
            return true;
        ::unlinkat(m_folder.get(), m_tempName.constData(), 0);
        return false;
    }
    return false;
}
