#pragma once

#include <transfer/TransferTypes.h>

class IIPod;
class QWidget;

// Runs the repair wizard in its framed modal dialog: from its diagnosis for a device found
// damaged as it connected, or from its scan when the user asks for a repair.
class RepairCommand
{
public:
    // True when the wizard ended after a successful rebuild that the user closed.
    static bool repairAtConnection(QWidget* parent, IIPod* device, DeviceDBStatus_st* status);
    static bool repairOnCommand(QWidget* parent, IIPod* device);
    // Installs the user's repair command into the device controller.
    static void install();
};
