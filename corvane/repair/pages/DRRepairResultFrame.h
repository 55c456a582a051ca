#pragma once

#include <QFrame>
#include <QString>

class DistrubutionGraphForm;
class IIPod;
class QLabel;
class QToolButton;

// The last page of the repair wizard: the repaired device's facts and how its capacity is
// used, read fresh from the device, and "Complete", which ends the wizard.
class DRRepairResultFrame : public QFrame
{
    Q_OBJECT

public:
    explicit DRRepairResultFrame(QWidget* parent = nullptr);
    ~DRRepairResultFrame() override;

    void setDevice(IIPod* device, bool repaired);

signals:
    void closeFromRepairResult(bool repaired);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void closeClicked();

private:
    struct Form;
    void retranslateForm();
    void updateDeviceInfo();
    void updateCapacityDistribution();
    void showCategorySize(QLabel* label, QWidget* entry, double kilobytes);

    Form* m_form;
    IIPod* m_device = nullptr;
    bool m_repaired = false;
    QString m_pictureFolder;
};
