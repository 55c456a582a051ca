#pragma once

#include "FrameworkGlobal.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Asks the product's update server whether a newer version exists, on demand or
// timed (at most once per configured period). A positive answer keeps the download
// address and the release notes and stores the server's update rules; the outcome
// goes out as appUpdateCheckResult(), to which the framed main window attaches the
// update dialog. Without a receiver the check still runs and stores its rules.
//
// Nothing is downloaded but the small answer document, and nothing from it is run.
class FRAMEWORK_EXPORT OvApplicationUpdate : public QObject
{
    Q_OBJECT

public:
    explicit OvApplicationUpdate(QObject* parent = nullptr);
    ~OvApplicationUpdate() override;

    void setNetworkAccessManager(QNetworkAccessManager* manager);

    // How long a request may go without any data before it counts as failed.
    void setRequestTimeout(int milliseconds);
    int requestTimeout() const;

    bool startTimingChecking();
    void stopTimingChecking();
    bool isTimingChecking() const;

    // On-demand check. True when a request is under way (a running one included);
    // false, with the reason in error and signalled, when it could not be sent.
    bool checkForUpdates(QString& error);
    // Abandons the outstanding request; it then signals nothing.
    void cancelUpdateCheck();

    // What the update server may send: the answer's size in bytes (a longer one is cut
    // off while it arrives and counts as unusable), how deep its elements may be nested,
    // and how many characters of release notes are shown (longer ones are cut).
    static constexpr qint64 maxReplySize = 1024 * 1024;
    static constexpr int maxNestingDepth = 64;
    static constexpr int maxHistoryLength = 64 * 1024;

    // Whether text is a web page the desktop may be sent to (http or https, with a host).
    static bool isDownloadAddress(const QString& text);

    QString latestVersion() const;
    QString downloadUrl() const;
    QString updateHistory() const;

    // When the timed check after lastCheck is due: one calendar month later for an
    // interval of 30, else that many days later.
    static QDateTime nextCheckTime(const QDateTime& lastCheck, int intervalDays);

signals:
    void appUpdateCheckResult(bool available, QString message);

public slots:
    void processTimingCheck();

private slots:
    void onReplyFinished();

private:
    struct Answer;
    static Answer readAnswer(const QByteArray& body);

    bool sendRequest(QString& error);
    void takeReplyData(QNetworkReply* reply);
    void dropOversizedReply(QNetworkReply* reply);
    void applyAnswer(const Answer& answer);
    void finishCheck(bool available, const QString& message);

    QNetworkAccessManager* m_pNAM = nullptr;
    QNetworkReply* m_pReply = nullptr;
    QTimer* m_pTimer = nullptr;
    bool m_bTimerRunning = false;
    QString m_latestVersion;
    QString m_downloadUrl;
    QString m_history;
    int m_requestTimeout = 30000;
    QByteArray m_replyBody;
    bool m_bReplyTooLarge = false;
    bool m_bReading = false; // the answer is being read on a worker thread
    quint64 m_answerSerial = 0;
};
