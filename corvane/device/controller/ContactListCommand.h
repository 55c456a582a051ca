#pragma once

#include "device/controller/DeviceCommand.h"

#include <QString>

class ContactModel;
class SmsChartModel;

// The device model's view of the contact and message lists, which live in pim/: their
// models and the few calls the device model's own commands make on them (check states,
// the contact filter and orders, playing a message's attachment). pim's command class
// implements it and registers itself; without it the device model has no contact or
// message list and these commands do nothing.
class ContactListCommand : public DeviceCommand
{
    Q_OBJECT

public:
    using DeviceCommand::DeviceCommand;

    virtual ContactModel* contactModel() const = 0;
    virtual SmsChartModel* smsChartModel() const = 0;

    virtual int contactCount() const = 0;
    virtual int checkedContactCount() const = 0;
    // The checked rows as the contact model lists them (checkedIndexes()).
    virtual int checkedContactRows() const = 0;
    virtual void saveCheckStates() = 0;
    virtual void setAllCheckState(Qt::CheckState state) = 0;
    virtual void setSelectedCheckState(Qt::CheckState state) = 0;
    // Each true when the shown list changed.
    virtual bool setContactFilter(const QString& text) = 0;
    virtual bool setDisplayOrder(int order) = 0;
    virtual bool setSortOrder(int order) = 0;
    // The next or previous attachment of the message list.
    virtual void playAttachment(bool next) = 0;

signals:
    // A contact's check state or the shown contacts changed.
    void contactsChanged();
};
