/*
 * Binds a command to its device model without making it a QObject child.
 */
#include "device/controller/DeviceCommand.h"

#include "device/controller/DeviceModel.h"

DeviceCommand::DeviceCommand(DeviceModel* model)
    : QObject(nullptr)
    , m_pModel(model)
{
}

DeviceCommand::~DeviceCommand() = default;
