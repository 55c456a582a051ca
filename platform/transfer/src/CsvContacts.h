#ifndef TRANSFER_CSVCONTACTS_H
#define TRANSFER_CSVCONTACTS_H

#include "PimStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct CsvFieldMatch;

// Contacts as CSV files of the common address books. Columns are tied to the device's
// contact fields (deviceContactFieldNames, the names the field-matching dialog shows); the
// writers use the column sets of Hotmail (0), Google (1), Yahoo (2) and Outlook (3).
namespace CsvContacts {

// The constant string of a device field name (compared by content), or null.
const char* deviceField(const QByteArray& name);

// Reads a CSV file: UTF-8 (with or without BOM) or UTF-16 with BOM; commas, or semicolons
// or tabs when the header holds none. False with a reason for text in another encoding,
// an open quote at the end, or a row whose number of fields differs from the header's.
bool parse(const QByteArray& data, QStringList* header, QList<QStringList>* rows, QString* error);

// The device field proposed for each header column (null: none).
QList<const char*> propose(const QStringList& header);

// The contacts of a CSV file, each column given to the device field the mapping names.
bool read(const QByteArray& data, const CsvFieldMatch* mapping, QList<PimStore::Contact>* out, QString* error);

// A whole file of the flavour with the given contacts (UTF-8 with BOM, CRLF).
QByteArray write(int flavour, const QList<PimStore::Contact>& contacts);

} // namespace CsvContacts

#endif
