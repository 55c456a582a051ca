#pragma once

#include <QFrame>
#include <QString>

#include <memory>

namespace Ui {
class BOptionToolBarForm;
}

// The destination tool bar: the output folder (shown read-only, with buttons to choose
// and to open it), the "Transfer to iTunes" switch, and the buttons that export the
// checked files to the computer, copy messages and contacts to it, or back them up.
// Every destination bar shows the folder that any of them chose.
class BOptionToolBarForm : public QFrame
{
    Q_OBJECT

public:
    explicit BOptionToolBarForm(QWidget* parent = nullptr);
    ~BOptionToolBarForm() override;

    // Shows and enables the buttons for the current selection and check marks; photos
    // and phone data switch "Transfer to iTunes" off and media lists bring the user's
    // choice back.
    void updateButtonState();
    // Phone products only: messages and contacts instead of files; mode 1 also
    // disables their transfer button.
    void setPhoneProductMode(int mode);

signals:
    // The copy of messages, contacts and call history to the folder, or their backup, once
    // its installed command was started.
    void onIPhoneTransferStartsignal(QString folder);
    void onBackupStartsignal(QString folder);
    void DisplayPathChange(QString folder);

public slots:
    void onPrepareIPhoneTransfer();
    void onPrepareBackup();
    void onBtnBrowseClicked();
    void onBtnFolderOpenClicked();
    void onToiTunesStateChanged(int state);
    void onSetDstDir();
    void onChangeDisplayPath(QString folder);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString chosenFolder() const;
    void showFolder(const QString& folder);

    std::unique_ptr<Ui::BOptionToolBarForm> m_ui;
    // The user's to-iTunes choice, kept while the box is forced off.
    bool m_savedToiTunes = false;
    // The box was forced off and is to be restored.
    bool m_restorePending = false;
};
