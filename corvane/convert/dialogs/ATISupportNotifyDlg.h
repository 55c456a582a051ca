#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// Tells the user that converting on an AMD graphics card needs AMD's graphics driver,
// with a link to more information and "Do not show this message again". The main
// window shows it inside a framed dialog the first time a conversion page is shown.
class ATISupportNotifyDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ATISupportNotifyDlg(QWidget* parent = nullptr);

public slots:
    // Stores whether the notice is offered again, then accepts.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_text = nullptr;
    QLabel* m_link = nullptr;
    QCheckBox* m_hide = nullptr;
};
