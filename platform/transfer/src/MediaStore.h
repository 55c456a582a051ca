#ifndef TRANSFER_MEDIASTORE_H
#define TRANSFER_MEDIASTORE_H

#include "MediaRecords.h"

#include <QHash>
#include <QString>

class DeviceFolder;

// Reading and writing the three stored artifacts of a device folder:
// "Databases/Library.sqlite" (the device database), "Databases/iTunesDB.json" (the iTunes
// database) and "Media/Catalogue.json" (relative path -> size). Every read reports
// 1 intact, 0 damaged, -1 missing; writes go to a temporary file renamed into place.
//
// Stored data is not trusted: a store that is a link or not a regular file counts as
// damaged, the device database must hold the expected tables (not views) and columns, and
// ids and sizes out of range make a store damaged.
namespace MediaStore {

// Paths of the stores, relative to the device folder.
QString deviceDatabaseFile();
QString itunesDatabaseFile();
QString catalogueFile();

int readDeviceDatabase(const DeviceFolder& folder, MediaLibraryData* out);
// out may be null: the store is then only checked, its records not made.
int readITunesDatabase(const DeviceFolder& folder, MediaLibraryData* out);
int readCatalogue(const DeviceFolder& folder, QHash<QString, qint64>* out);

// rel names the file written (the store's own by default; a repair writes each store
// under another name first and puts them all in place once every one is complete).
bool writeDeviceDatabase(const DeviceFolder& folder, const MediaLibraryData& data,
                         const QString& rel = deviceDatabaseFile());
bool writeITunesDatabase(const DeviceFolder& folder, const MediaLibraryData& data,
                         const QString& rel = itunesDatabaseFile());
bool writeCatalogue(const DeviceFolder& folder, const QHash<QString, qint64>& catalogue,
                    const QString& rel = catalogueFile());

// Largest id and file size a store may hold; ids start at 1, sizes at 0.
constexpr qint64 kMaxId = (qint64(1) << 53) - 1;
constexpr qint64 kMaxFileSize = qint64(1) << 50;
// Largest JSON store read.
constexpr qint64 kMaxJsonBytes = 128 * 1024 * 1024;

inline bool isValidId(qint64 id) { return id >= 1 && id <= kMaxId; }
inline bool isValidSize(qint64 size) { return size >= 0 && size <= kMaxFileSize; }

} // namespace MediaStore

#endif
