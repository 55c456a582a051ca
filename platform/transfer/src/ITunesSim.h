#ifndef TRANSFER_ITUNESSIM_H
#define TRANSFER_ITUNESSIM_H

#include <QString>

// The simulated iTunes: a folder with "version.txt", "iTunes Media/" and "Library.json".
namespace ITunesSim {

bool exists();
// Interned UTF-8 text of the version (one copy per value, never freed), or null.
const char* version();
// A fresh file path in "iTunes Media/" for a file named like fileName, or empty.
QString reserveMediaPath(const QString& fileName);
// Records a file of the media folder in the library.
bool addToLibrary(const QString& path, const QString& title, int kind);
bool install(const QString& version);
bool remove();

} // namespace ITunesSim

#endif
