#ifndef TRANSFER_REPAIRSCANNER_H
#define TRANSFER_REPAIRSCANNER_H

#include <transfer/Repair.h>

class SimDevice;
struct RestoreRecord;

// Finds every media item of a device for its repair: the rows of the device database,
// the tracks of the iTunes database and the files of the media folders, merged by their
// path on the device. Flags say which database knows an item; the size is the file's on
// the device (0: no file there); texts come from the device database, else from the
// iTunes database and the file's tags. Files are only read.
namespace RepairScanner {

// Progress codes 0-8. Null when nothing was found or the device left during the scan.
RestoreItemList* scan(SimDevice* device, RestoreProgressCallback callback, void* context);

// Fills the item's public fields from its stored record.
void publish(RestoreRecord* record);

} // namespace RepairScanner

#endif
