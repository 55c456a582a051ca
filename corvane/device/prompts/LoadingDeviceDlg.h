#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class LoadingDeviceDlg;
}

// The wait window shown while a newly connected device is opened; its text follows the
// stages the device library reports. Other parts of the program use it as a general
// wait window and set the text themselves. It cannot be closed by the user: neither
// Enter, Escape nor a close request ends it; its owner hides and deletes it.
class LoadingDeviceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit LoadingDeviceDlg(QWidget* parent = nullptr);
    ~LoadingDeviceDlg() override;

    void setLoadingTip(const QString& text);
    QString loadingTip() const;

public slots:
    // A stage of DeviceModel::OpenDatabaseProgressType.
    void onUpdateLoadingInfo(int stage);
    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::LoadingDeviceDlg> m_ui;
};
