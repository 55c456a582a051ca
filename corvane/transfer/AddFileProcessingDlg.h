#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AddFileProcessingDlg;
}

// The content of the "Scanning File(s)" window: the file in hand, its result, a
// progress bar and Cancel. It never closes itself: Cancel, Escape and the frame's close
// button only ask the scan to stop (userCancelProcess); the scan accepts the dialog
// once its worker has finished.
class AddFileProcessingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AddFileProcessingDlg(QWidget* parent = nullptr);
    ~AddFileProcessingDlg() override;

    void setProcessResult(const QString& result);
    void setProgressMaximum(int maximum);
    void setProgressValue(int value);
    // The busy page when true, else the progress page.
    void setCurrentPage(bool busy);

public slots:
    // "Processing:<path>", cut at its right end to the width of the line.
    void setProcessingFilePath(const QString& path);
    void reject() override;
    void onBtnCancelClicked();

signals:
    void userCancelProcess();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::AddFileProcessingDlg> m_ui;
};
