#ifndef TRANSFER_MEDIASTORE_H
#define TRANSFER_MEDIASTORE_H

#include "MediaRecords.h"

#include <QHash>
#include <QString>

// Reading and writing the three stored artifacts of a device folder:
// "Databases/Library.sqlite" (the device database), "Databases/iTunesDB.json" (the iTunes
// database) and "Media/Catalogue.json" (relative path -> size). Every read reports
// 1 intact, 0 damaged, -1 missing; writes go to a temporary file renamed into place.
namespace MediaStore {

int readDeviceDatabase(const QString& deviceFolder, MediaLibraryData* out);
int readITunesDatabase(const QString& deviceFolder, MediaLibraryData* out);
int readCatalogue(const QString& deviceFolder, QHash<QString, qint64>* out);

bool writeDeviceDatabase(const QString& deviceFolder, const MediaLibraryData& data);
bool writeITunesDatabase(const QString& deviceFolder, const MediaLibraryData& data);
bool writeCatalogue(const QString& deviceFolder, const QHash<QString, qint64>& catalogue);

QString deviceDatabasePath(const QString& deviceFolder);
QString itunesDatabasePath(const QString& deviceFolder);
QString cataloguePath(const QString& deviceFolder);

} // namespace MediaStore

#endif
