#ifndef TRANSFER_REPAIRBUILDER_H
#define TRANSFER_REPAIRBUILDER_H

#include <transfer/Repair.h>

#include <QtGlobal>

class DeviceFolder;
class SimDevice;

// Rebuilds a device's three stores from a repair list: a fresh device database, iTunes
// database and file catalogue holding the listed items whose files are on the device,
// with the photos and the user lists the old stores still tell (list items that did not
// survive are dropped). Media files are only read. The stores are written under other
// names first and put in place together once all three are complete, so a rebuild that
// fails (the device leaves, no room) leaves the device as it was.
namespace RepairBuilder {

// Progress codes 9-14; 1 on success, 0 on failure.
int rebuild(SimDevice* device, RestoreItemList* list, RestoreProgressCallback callback, void* context);

// Removes what a rebuild cut short (by the device leaving) left under the pending names.
void removeStalePending(const DeviceFolder& folder);

// Room the new stores take, with a margin, in bytes.
qint64 storeBytesNeeded(int tracks, qint64 textBytes, int photos);

} // namespace RepairBuilder

#endif
