#include "device/online/networkThread.h"

#include "device/log/LogHelper.h"
#include "device/online/BoundedReply.h"
#include "device/online/DRVersionChecker.h"

#include <OvProductInfo.h>

#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

std::atomic<int> networkThread::s_timeoutMs{180000};

networkThread::networkThread(int kind, const QString& body, const QString& path, QObject* parent)
    : QThread(parent)
    , m_kind(kind)
    , m_body(body)
    , m_path(path)
{
}

networkThread::~networkThread()
{
    requestInterruption();
    wait();
}

void networkThread::setRequestTimeout(int ms) { s_timeoutMs.store(ms > 0 ? ms : 180000); }

int networkThread::requestTimeout() { return s_timeoutMs.load(); }

void networkThread::run()
{
    m_success.store(0);
    const int r = performRequest();
    if (r == NetworkError && m_kind == Get && !isInterruptionRequested())
        performRequest();
}

int networkThread::performRequest()
{
    QMutexLocker locker(&m_mutex);
    int result = 0;
    auto* manager = new QNetworkAccessManager;

    const QString url = OvProductInfo::instance()->extendParam(QStringLiteral("aboutTransferDataUrl")) + m_path;
    if (url.isEmpty()) {
        delete manager;
        return EmptyUrl;
    }

    m_replyData.clear();
    QNetworkRequest request{QUrl(url)};
    if (m_kind == Get) {
        m_pReply = manager->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        m_pReply = manager->post(request, m_body.toLatin1());
    }

    QNetworkReply* reply = m_pReply;
    QEventLoop loop;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    QTimer watch; // lets a shut-down end the wait early
    watch.setInterval(100);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
        if (isInterruptionRequested())
            loop.quit();
    });
    // Capped while it is read, a burst included; a longer answer is aborted and unused.
    BoundedReply bounded(reply, maxReplyBytes);
    timer->start(requestTimeout());
    watch.start();
    if (!reply->isFinished() && !isInterruptionRequested())
        loop.exec();
    const bool timedOut = !reply->isFinished();
    timer->stop();
    delete timer;
    watch.stop();
    // An unfinished request has only part of its answer: abort it and use nothing of it.
    if (timedOut)
        reply->abort();

    const QByteArray answer = bounded.takeData();
    if (bounded.tooLarge()) {
        // Not a network error: asking again would only bring the same answer.
        writeLog(QStringLiteral("QNetworkReply answer larger than %1 bytes").arg(maxReplyBytes));
    } else if (timedOut) {
        result = TimedOut;
        writeLog(QStringLiteral("QNetworkReply::NetworkError:%1").arg(int(reply->error())));
    } else if (reply->error() != QNetworkReply::NoError) {
        result = NetworkError;
        writeLog(QStringLiteral("QNetworkReply::NetworkError:%1").arg(int(reply->error())));
    } else {
        if (m_kind == Post) {
            result = Succeeded;
            m_success.store(1);
        }
        m_replyData = answer;
    }
    delete reply;
    m_pReply = nullptr;
    delete manager;

    if (!m_replyData.isEmpty() && DRVersionChecker::isXmlDocument(m_replyData)) {
        result = Succeeded;
        m_success.store(1);
    }
    return result;
}
