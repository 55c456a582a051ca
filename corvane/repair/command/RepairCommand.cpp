#include "repair/command/RepairCommand.h"

#include "device/controller/DeviceModel.h"
#include "repair/wizard/DeviceRepair.h"

#include <OvDialogContainer.h>

namespace {
bool run(QWidget* parent, const std::function<void(DeviceRepair*)>& start)
{
    OvDialogContainer<DeviceRepair> dialog(parent, true);
    DeviceRepair* content = dialog.m_pContent;
    dialog.setModal(true);
    start(content);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

bool RepairCommand::repairAtConnection(QWidget* parent, IIPod* device, DeviceDBStatus_st* status)
{
    return run(parent, [&](DeviceRepair* repair) { repair->setDevice(device, status); });
}

bool RepairCommand::repairOnCommand(QWidget* parent, IIPod* device)
{
    return run(parent, [&](DeviceRepair* repair) { repair->startRepair(device); });
}

void RepairCommand::install() { DeviceModel::setRepairRunner(&RepairCommand::repairOnCommand); }
