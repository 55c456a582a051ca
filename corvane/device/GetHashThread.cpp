#include "device/GetHashThread.h"

#include "device/DRVersionChecker.h"
#include "device/LogHelper.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
const char kDataKey[] = "Transfer/testloaddata";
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
    int remaining = timeLimitMs - timeLimitMs % kPollMs;
    bool tooLarge = false;
    while (!reply->isFinished() && remaining > 0 && !isInterruptionRequested()) {
        msleep(kPollMs);
        remaining -= kPollMs;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (reply->bytesAvailable() > maxDocumentBytes) {
            tooLarge = true;
            break;
        }
    }
    const bool timedOut = !reply->isFinished() && !tooLarge;
    // Whatever an unfinished request has received is only part of the document:
    // aborting makes it end as an error, so none of it is kept.
    if (!reply->isFinished())
        reply->abort();

    if (reply->error() != QNetworkReply::NoError) {
        result = timedOut ? TimedOut : NetworkError;
        writeLog(QStringLiteral("QNetworkReply::GetHashThread NetworkError:%1").arg(int(reply->error())));
    } else {
        data = reply->readAll();
        m_success.store(1);
    }
    delete reply;
    delete manager;

    if (!data.isEmpty() && DRVersionChecker::isXmlDocument(data)) {
        result = Stored;
        OvSettings* settings = OvSettings::instance();
        const QByteArray previous = settings->applicationParam(QLatin1String(kDataKey), QByteArray()).toByteArray();
        settings->setApplicationParam(QLatin1String(kDataKey), data);
        writeLog(QStringLiteral("Server testload data size:%1").arg(data.size()));
        if (previous.isEmpty() && data.size() >= 1 && data.size() <= 20479)
            writeLog(QString::fromUtf8(data));
    }
    return result;
}
