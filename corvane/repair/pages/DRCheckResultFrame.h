#pragma once

#include <transfer/TransferTypes.h>

#include <QFrame>

class QLabel;
class QToolButton;

// The diagnosis page of the repair wizard: turns a device's three database states into a
// repair type, says what is damaged and what the repair does, and offers Cancel and Continue.
class DRCheckResultFrame : public QFrame
{
    Q_OBJECT

public:
    enum RepairType {
        ITunesDatabase = 0,        // the iTunes database; the device database and catalogue usable
        BothDatabases = 1,         // both databases; the catalogue usable
        NotRepairable = 2,         // beyond this program
        Everything = 3,            // both databases and the catalogue
        ITunesDatabaseAndFiles = 4 // the iTunes database and the catalogue
    };

    explicit DRCheckResultFrame(QWidget* parent = nullptr);
    ~DRCheckResultFrame() override;

    // Classifies the status and keeps the type.
    int repairType(const DeviceDBStatus_st* status);
    // Classifies and shows the headline and explanation; type 2 disables Continue.
    void showStatus(const DeviceDBStatus_st* status);
    static void resetStatus(DeviceDBStatus_st* status);
    bool isRepairable() const { return m_repairType != NotRepairable; }
    static bool isITunesDatabaseDamaged(const DeviceDBStatus_st* status);
    // True when the iTunes database is damaged; text then gets the warning of the type.
    bool leaveWarning(const DeviceDBStatus_st* status, QString& text);

    int storedRepairType() const { return m_repairType; }

signals:
    void cancelFromCheckResult();
    void continueFromCheckResult();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateForm();

    struct Form;
    Form* m_form;
    int m_repairType = NotRepairable;
};
