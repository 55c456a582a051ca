#pragma once

#include <transfer/TransferTypes.h>

#include <QFrame>

class AppleDevice;
class DRCheckResultFrame;
class DREditFileFrame;
class DRRepairFrame;
class DRRepairResultFrame;
class DRScanFileFrame;
class DRStatusFrame;
class IIPod;
class QStackedWidget;
struct RestoreItemList;

// The repair wizard: diagnosis, scan, review, rebuild and result pages in one stack, with
// the transitions and the questions asked on leaving.
class DeviceRepairFrame : public QFrame
{
    Q_OBJECT

public:
    enum Position {
        StatusPage = 0,
        CheckResultPage = 1,
        ScanFilePage = 2,
        EditFilePage = 3,
        RepairPage = 4,
        RepairResultPage = 5
    };

    explicit DeviceRepairFrame(QWidget* parent = nullptr);
    ~DeviceRepairFrame() override;

    // The diagnosis first (the device was found damaged when it connected).
    void setDevice(IIPod* device, const DeviceDBStatus_st* status);
    // The scan first, 100 ms from now (the user asked for the repair).
    void startRepair(IIPod* device);

    int currentPosition() const;
    const DeviceDBStatus_st& status() const { return m_status; }
    DRCheckResultFrame* checkResultPage() const { return m_checkResult; }
    DRScanFileFrame* scanFilePage() const { return m_scanFile; }
    DREditFileFrame* editFilePage() const { return m_editFile; }
    DRRepairFrame* repairPage() const { return m_repair; }
    DRRepairResultFrame* repairResultPage() const { return m_repairResult; }

signals:
    void rejected();
    void accepted();

public slots:
    void onCancelFromCheckResult();
    void onContinueFromCheckResult();
    void onScanFileFinished();
    void onCancelFromEditResult();
    void onContinueFromEditResult();
    void onRepairFinished();
    void onCloseFromRepairResult(bool ok);

private:
    // The device's node in the device model, when it is still there.
    static AppleDevice* nodeOf(IIPod* device);

    QStackedWidget* m_stack = nullptr;
    DRStatusFrame* m_statusFrame = nullptr;
    DRCheckResultFrame* m_checkResult = nullptr;
    DRScanFileFrame* m_scanFile = nullptr;
    DREditFileFrame* m_editFile = nullptr;
    DRRepairFrame* m_repair = nullptr;
    DRRepairResultFrame* m_repairResult = nullptr;
    DeviceDBStatus_st m_status{};
    IIPod* m_device = nullptr;
};
