#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QUrl;

namespace Ui {
class IPhoneTransferResultDlg;
}

// Reports the result of an export or a backup in one sentence and, when the result went
// into a folder, offers to open that folder in the desktop's file manager.
class IPhoneTransferResultDlg : public QDialog
{
    Q_OBJECT
public:
    explicit IPhoneTransferResultDlg(QWidget* parent);
    ~IPhoneTransferResultDlg() override;

    void setResult(const QString& title, const QString& text, bool hideOpenFolder);
    void setFolderPath(const QString& path);
    QString folderPath() const { return m_folderPath; }

    // How a folder is opened; the desktop's file manager unless replaced (tests).
    using FolderOpener = std::function<bool(const QUrl&)>;
    static void setFolderOpener(FolderOpener opener);

public slots:
    void onBtnOpenFolderClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::IPhoneTransferResultDlg> m_ui;
    QString m_folderPath;
    QString m_resultText;
};
