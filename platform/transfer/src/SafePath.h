#ifndef TRANSFER_SAFEPATH_H
#define TRANSFER_SAFEPATH_H

#include <QString>

// Keeps every path the library derives from stored data inside the folder it belongs to.
// Relative paths come from device databases, catalogues and file names, none of which
// may steer a read, write or delete elsewhere.
namespace SafePath {

// True when rel is a plain relative path: not empty, not absolute, no "." or ".."
// component, no backslash, no NUL, no empty component.
bool isPlainRelative(const QString& rel);
// base + "/" + rel when rel is plain and the result (resolving any symbolic links of the
// parts that exist) stays inside base; an empty string otherwise.
QString resolveInside(const QString& base, const QString& rel);
// True when path (absolute) lies inside base after resolving links of existing parts.
bool isInside(const QString& base, const QString& path);
// A file name made safe as one path component: separators and control characters
// replaced, leading dots removed, limited length; "file" when nothing is left.
QString safeComponent(const QString& name, int maxLength = 80);
// Lower-case extension of letters and digits only (at most 5), or empty.
QString safeExtension(const QString& fileName);

} // namespace SafePath

#endif
