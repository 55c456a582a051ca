#include "device/threads/GetHashThread.h"

#include "device/log/LogHelper.h"
#include "device/online/BoundedReply.h"
#include "device/online/DRVersionChecker.h"
#include "device/online/DeviceSettings.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int kPollMs = 100;
} // namespace

std::atomic<int> GetHashThread::s_firstLimitMs{50000};
std::atomic<int> GetHashThread::s_secondLimitMs{20000};

GetHashThread::GetHashThread(QObject* parent)
    : QThread(parent)
{
}

GetHashThread::~GetHashThread()
{
    requestInterruption();
    wait();
}

void GetHashThread::setTimeLimits(int firstMs, int secondMs)
{
    s_firstLimitMs.store(firstMs > 0 ? firstMs : 50000);
    s_secondLimitMs.store(secondMs > 0 ? secondMs : 20000);
}

int GetHashThread::firstTimeLimit() { return s_firstLimitMs.load(); }

int GetHashThread::secondTimeLimit() { return s_secondLimitMs.load(); }

void GetHashThread::run()
{
    int r = fetchHashData(firstTimeLimit());
    if (r == TimedOut && !isInterruptionRequested()) {
        writeLog(QStringLiteral("networkAccess4Hash timeout;begin next access!"));
        r = fetchHashData(secondTimeLimit());
    }
    m_lastResult.store(r);
}

int GetHashThread::fetchHashData(int timeLimitMs)
{
    m_success.store(0);
    int result = 0;
    auto* manager = new QNetworkAccessManager;
    QByteArray data;

    const QString base = OvProductInfo::instance()->extendParam(QStringLiteral("aboutTransferDataUrl"));
    writeLog(QStringLiteral("TransferDataUrl:") + base);
    if (base.isEmpty()) {
        delete manager;
        return NoBaseUrl;
    }

    QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(base + QStringLiteral("/version/v2/v1.plist"))));
    // Capped while it is read: a longer answer is cut off at once, whether it trickles in
    // or arrives in one burst, and none of it is kept.
    BoundedReply bounded(reply, maxDocumentBytes);
    int remaining = timeLimitMs - timeLimitMs % kPollMs;
    while (!reply->isFinished() && remaining > 0 && !isInterruptionRequested()) {
        // One poll: the thread's events are handled as they arrive for 100 ms.
        QEventLoop poll;
        QTimer::singleShot(kPollMs, &poll, &QEventLoop::quit);
        connect(reply, &QNetworkReply::finished, &poll, &QEventLoop::quit);
        poll.exec();
        remaining -= kPollMs;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const bool timedOut = !reply->isFinished() && !bounded.tooLarge();
    // Whatever an unfinished request has received is only part of the document:
    // aborting makes it end as an error, so none of it is kept.
    if (!reply->isFinished())
        reply->abort();
    const QByteArray answer = bounded.takeData();

    if (bounded.tooLarge()) {
        writeLog(QStringLiteral("QNetworkReply::GetHashThread answer larger than %1 bytes").arg(maxDocumentBytes));
    } else if (reply->error() != QNetworkReply::NoError) {
        result = timedOut ? TimedOut : NetworkError;
        writeLog(QStringLiteral("QNetworkReply::GetHashThread NetworkError:%1").arg(int(reply->error())));
    } else {
        data = answer;
        m_success.store(1);
    }
    delete reply;
    delete manager;

    // Stored only when it is what the library reads: a property list (an error page of the
    // server, well-formed or not, is none).
    if (!data.isEmpty() && DRVersionChecker::isPropertyListDict(data)) {
        result = Stored;
        const QByteArray previous = DeviceSettings::storedDeviceData();
        DeviceSettings::storeDeviceData(data);
        writeLog(QStringLiteral("Server testload data size:%1").arg(data.size()));
        if (previous.isEmpty() && data.size() >= 1 && data.size() <= 20479)
            writeLog(QString::fromUtf8(data)); // escaped by the log: it stays one line
    }
    return result;
}
