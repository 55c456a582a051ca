#pragma once

#include "device/controller/ContactListCommand.h"

// The contact and message lists of the device model: owns the contact model and the
// message chart model (children of the device model, as the pages expect) and carries
// out the device model's calls on them. Registered at start-up by this library.
class PimListCommand : public ContactListCommand
{
    Q_OBJECT

public:
    explicit PimListCommand(DeviceModel* model);
    ~PimListCommand() override;

    ContactModel* contactModel() const override { return m_pContactModel; }
    SmsChartModel* smsChartModel() const override { return m_pSmsChartModel; }

    int contactCount() const override;
    int checkedContactCount() const override;
    int checkedContactRows() const override;
    void saveCheckStates() override;
    void setAllCheckState(Qt::CheckState state) override;
    void setSelectedCheckState(Qt::CheckState state) override;
    bool setContactFilter(const QString& text) override;
    bool setDisplayOrder(int order) override;
    bool setSortOrder(int order) override;
    void playAttachment(bool next) override;

    static void registerWithDeviceModel();

private:
    SmsChartModel* m_pSmsChartModel = nullptr;
    ContactModel* m_pContactModel = nullptr;
};
