#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class loadmobilefaileddlg;
}

// Shown once at start when the device engine could not be started: explains how to get
// iTunes working, and lets the user switch the explanation off for later starts.
class loadmobilefaileddlg : public QDialog
{
    Q_OBJECT

public:
    explicit loadmobilefaileddlg(QWidget* parent = nullptr);
    ~loadmobilefaileddlg() override;

    // The setting that decides whether the dialog is shown at start.
    static QString showSettingKey();

public slots:
    // Stores the choice of the check box and ends the dialog with 0.
    void closedlg();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::loadmobilefaileddlg> m_ui;
};
