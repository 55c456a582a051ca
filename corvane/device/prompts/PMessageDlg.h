#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PMessageDlg;
}

// A small modal dialog with three uses: the prompt shown while a newly connected
// device waits for the user (trust, passcode, the "Trust" picture of newer systems),
// the skip prompt for an item in use, and a plain message with one OK button.
class PMessageDlg : public QDialog
{
    Q_OBJECT

public:
    // Result of exec() when the countdown of a connection prompt ran out.
    static constexpr int CountdownExpired = 4;

    explicit PMessageDlg(QWidget* parent = nullptr);
    ~PMessageDlg() override;

    // Prepares a connection prompt for one of the device library's connect messages
    // (TransferConnectMessage): trust, passcode, or the picture of the "Trust" question.
    void setMessageType(int type);
    // While a passcode prompt counts down: back to waiting for OK, content filled again.
    void rearmPasscodePrompt(int type);
    void setInfoText(const QString& text);
    void showMessage(const QString& text);

    int messageType() const { return m_messageType; }
    int remainingSeconds() const { return m_remainingSeconds; }
    // Whether "Apply to All" was chosen on a skip prompt earlier in this process.
    static bool applyToAllRemembered();

signals:
    void btnOkClicked();

public slots:
    void onSkip();
    void onCancel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // One OK button: no Cancel, no "Apply to All".
    void showOkOnly();
    void fillContent(int type);
    void showCountdown();
    bool isConnectionPrompt() const;

    std::unique_ptr<Ui::PMessageDlg> m_ui;
    int m_messageType = 0;
    int m_countdownTimerId = 0;
    int m_remainingSeconds = 0;

    static bool s_applyToAllRemembered;
};
