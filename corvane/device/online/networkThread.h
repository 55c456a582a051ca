#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class QNetworkReply;

// One request to the device-data server on a thread of its own: the model-table
// download (GET) or the device report (POST). Its answer is kept for the caller.
class networkThread : public QThread
{
    Q_OBJECT

public:
    enum Kind {
        Post = 0,
        Get = 1
    };
    // Result codes of performRequest. TimedOut: the time limit ended the request, so
    // its answer is incomplete and not used.
    enum Result {
        Succeeded = 418,
        EmptyUrl = 419,
        NetworkError = 420,
        TimedOut = 421
    };

    networkThread(int kind, const QString& body, const QString& path, QObject* parent = nullptr);
    ~networkThread() override;

    int successFlag() const { return m_success.load(); }
    int requestKind() const { return m_kind; }
    QString body() const { return m_body; }
    QString path() const { return m_path; }
    // The answer of the last request; read once the thread has finished.
    QByteArray replyData() const { return m_replyData; }

    int performRequest();

    // The time limit of one request (180 s); tests shorten it.
    static void setRequestTimeout(int ms);
    static int requestTimeout();
    // Largest answer taken; a longer one is cut off and counts as a failure.
    static constexpr qint64 maxReplyBytes = 8 * 1024 * 1024;

protected:
    void run() override;

private:
    std::atomic<int> m_success{0};
    int m_kind;
    QString m_body;
    QString m_path;
    QMutex m_mutex;
    QNetworkReply* m_pReply = nullptr;
    QByteArray m_replyData;

    static std::atomic<int> s_timeoutMs;
};
