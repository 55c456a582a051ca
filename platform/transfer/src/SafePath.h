#ifndef TRANSFER_SAFEPATH_H
#define TRANSFER_SAFEPATH_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

#include <sys/stat.h>

// Checks of the paths and names the library derives from stored data and file names, none
// of which may steer a read, write or delete elsewhere (DeviceFolder opens them).
namespace SafePath {

// True when rel is a plain relative path: not empty, not absolute, no "." or ".."
// component, no backslash, no NUL, no empty component.
bool isPlainRelative(const QString& rel);
// The same for a path in UTF-8 (every character it looks at is ASCII).
bool isPlainRelative(QByteArrayView utf8);
// Opens a local file (a computer file the user named; links are followed) when it is a
// regular file. The open cannot block on a FIFO. st receives its facts. -1 on failure.
int openLocalFile(const QString& path, int accessMode, struct stat* st = nullptr);
// The same, opened for reading as a QFile.
bool openLocalFile(const QString& path, QFile* file, struct stat* st = nullptr);
// Creates a new file with a fresh hidden name beside name in the folder open at folderFd,
// never through a link; returns its descriptor (read and write) and name, or -1.
int createTemporaryBeside(int folderFd, const QByteArray& name, unsigned mode, QByteArray* tempName);
// Copies everything of the file open at from (from its start) to the one open at to.
bool copyContents(int from, int to);
// A file name made safe as one path component: separators and control characters
// replaced, leading dots removed, limited length; "file" when nothing is left.
QString safeComponent(const QString& name, int maxLength = 80);
// Lower-case extension of letters and digits only (at most 5), or empty.
QString safeExtension(const QString& fileName);

} // namespace SafePath

#endif
