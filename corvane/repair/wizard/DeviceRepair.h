#pragma once

#include <transfer/TransferTypes.h>

#include <QDialog>

class DeviceRepairFrame;
class IIPod;
class QCloseEvent;

// The repair dialog: the wizard above an empty bottom frame. It ends only through the
// wizard (its Cancel buttons or its result page) or when its device leaves.
class DeviceRepair : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceRepair(QWidget* parent = nullptr);
    ~DeviceRepair() override;

    void setDevice(IIPod* device, DeviceDBStatus_st* status);
    void startRepair(IIPod* device);

    DeviceRepairFrame* frame() const { return m_frame; }
    qulonglong deviceId() const { return m_deviceId; }
    // The number the device controller sends for that device when it leaves.
    static qulonglong idOf(IIPod* device);

public slots:
    void accept() override;
    void reject() override;
    void deviceChange(qulonglong id);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void accept2();
    void reject2();

private:
    void retranslate();

    DeviceRepairFrame* m_frame = nullptr;
    bool m_done = false;
    qulonglong m_deviceId = 0;
};
