#ifndef TRANSFER_RESTORERECORDS_H
#define TRANSFER_RESTORERECORDS_H

#include <transfer/Repair.h>

#include "MediaRecords.h"

// What the library keeps behind each RestoreItem it hands out: the record the item was
// found as (every column of a database row, or what the file's tags gave), so a rebuild
// writes back more than the item's public fields, and the item's media kind.
struct RestoreRecord : RestoreItem
{
    TrackRecord stored;
    int mediaKind = 1;
};

namespace RestoreRecords {

// A new record, zero-filled, with every string null; counted as the library's.
RestoreRecord* create();
// The library's record behind item, or null when item is not one the library handed out
// (or was freed already).
RestoreRecord* find(RestoreItem* item);
// Frees a record of the library; anything else is left alone.
void destroy(RestoreItem* item);
// Replaces one of the item's strings with a copy of utf8 (null clears it).
void setString(char** field, const char* utf8);
// A string field as text (null: empty), invalid UTF-8 replaced.
QString text(const char* utf8);

} // namespace RestoreRecords

#endif
