#pragma once

#include <QObject>

#include <functional>

class DeviceModel;

// One subsystem's commands on the device model: the bodies of a page or feature (the
// contacts and messages, a conversion page, the repair) live in a class of its own,
// derived from this, in the subsystem's folder, never as more functions of DeviceModel.
//
// The pattern:
//  - Derive from DeviceCommand (or from an interface in device/controller that derives
//    from it, when the device model itself has to call the subsystem, as
//    ContactListCommand does for the contact and message lists).
//  - Register a factory once at start-up, from the subsystem's own library:
//        Q_COREAPP_STARTUP_FUNCTION(registerMine)  // calls DeviceModel::registerCommand
//    The device model makes one object of each registered command when it is built
//    (at once, when it exists already), owns it and deletes it when it goes.
//  - The subsystem's windows reach their command through DeviceModel::command<T>();
//    a command reaches the device model through deviceModel() and its public names.
// A command lives on the GUI thread, as the device model does.
class DeviceCommand : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<DeviceCommand*(DeviceModel*)>;

    explicit DeviceCommand(DeviceModel* model);
    ~DeviceCommand() override;

    DeviceModel* deviceModel() const { return m_pModel; }

private:
    DeviceModel* m_pModel = nullptr;
};
