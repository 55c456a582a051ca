#pragma once

// The device-node tests start each case from the default hooks, with a fixed resource
// root and product type 0; a test sets whatever else it needs on the returned hooks.

#include "device/nodes/DeviceNodeHooks.h"

#include <QString>

inline DeviceNodeHooks& resetNodeTestHooks()
{
    DeviceNodeHooks::restoreDefaults();
    DeviceNodeHooks& hooks = DeviceNodeHooks::instance();
    hooks.resourceRoot = []() { return QStringLiteral("/res"); };
    hooks.productType = []() { return 0; };
    return hooks;
}
