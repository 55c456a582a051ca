#pragma once

#include "transfer/DoNotShowAgainDialog.h"

#include <memory>

namespace Ui {
class exportMessageDlg;
}

// The confirmation before a transfer starts: how many files go where. OK accepts,
// Cancel rejects. Switched off for good under "Application/MessageShow".
class exportMessageDlg : public DoNotShowAgainDialog
{
    Q_OBJECT

public:
    static const QString showKey;

    explicit exportMessageDlg(QWidget* parent = nullptr);
    ~exportMessageDlg() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::exportMessageDlg> m_ui;
};
