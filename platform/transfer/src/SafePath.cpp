#include "SafePath.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace SafePath {

// Scans the components without splitting the path: it runs for every stored path of a
// device as it is opened.
template <typename Text>
static bool plainRelative(const Text& rel)
{
    if (rel.isEmpty() || rel.at(0) == '/')
        return false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rel.size(); ++i) {
        if (i < rel.size()) {
            const auto c = rel.at(i);
            if (c == '\\' || c == '\0')
                return false;
            if (c != '/')
                continue;
        }
        const qsizetype length = i - start;
        if (length == 0 || (length == 1 && rel.at(start) == '.')
            || (length == 2 && rel.at(start) == '.' && rel.at(start + 1) == '.'))
            return false;
        start = i + 1;
    }
    return true;
}

bool isPlainRelative(const QString& rel) { return plainRelative(rel); }

bool isPlainRelative(QByteArrayView utf8) { return plainRelative(utf8); }

int openLocalFile(const QString& path, int accessMode, struct stat* out)
{
    if (path.isEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), accessMode | O_NONBLOCK | O_CLOEXEC);
    struct stat st
    {};
    if (fd < 0)
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    if (out)
        *out = st;
    return fd;
}

bool openLocalFile(const QString& path, QFile* file, struct stat* st)
{
    const int fd = openLocalFile(path, O_RDONLY, st);
    if (fd < 0)
        return false;
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool copyContents(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) != 0)
        return false;
    char buffer[256 * 1024];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            done += w;
        }
    }
}

int createTemporaryBeside(int folderFd, const QByteArray& name, unsigned mode, QByteArray* tempName)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        *tempName = "." + name + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::openat(folderFd, tempName->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                mode_t(mode));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

QString safeComponent(const QString& name, int maxLength)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QChar(0x7f))
            out += QLatin1Char('_');
        else
            out += c;
    }
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    out = out.trimmed();
    if (out.size() > maxLength)
        out.truncate(maxLength);
    return out.isEmpty() ? QStringLiteral("file") : out;
}

QString safeExtension(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString ext = fileName.mid(dot + 1).toLower();
    if (ext.isEmpty() || ext.size() > 5)
        return QString();
    for (const QChar c : ext) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return QString();
    }
    return ext;
}

} // namespace SafePath
