#pragma once

#include "transfer/DoNotShowAgainDialog.h"

#include <memory>

namespace Ui {
class ImpPictureDlg;
}

// The warning before photos are imported into a device. Continue accepts, Cancel
// rejects. Switched off for good under "Application/MessageShowimPic".
class ImpPictureDlg : public DoNotShowAgainDialog
{
    Q_OBJECT

public:
    static const QString showKey;

    explicit ImpPictureDlg(QWidget* parent = nullptr);
    ~ImpPictureDlg() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::ImpPictureDlg> m_ui;
};
