#include "OvApplicationUpdate.h"

#include "FrameworkLogging.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <limits>

namespace {

const int defaultTimerSeconds = 3600;

int timerPeriodMilliseconds()
{
    bool ok = false;
    const qint64 seconds =
            OvProductInfo::instance()->extendParam(QStringLiteral("timerAutoUpdateCheckInterval")).toLongLong(&ok);
    const qint64 period = (ok && seconds > 0 ? seconds : defaultTimerSeconds) * 1000;
    return int(qMin<qint64>(period, std::numeric_limits<int>::max()));
}

// The download address is later handed to the desktop; only a web page may come of it.
bool isAcceptableDownloadUrl(const QString& text)
{
    if (text.isEmpty())
        return true;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

OvApplicationUpdate::OvApplicationUpdate(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(false);
    m_pTimer->setInterval(timerPeriodMilliseconds());
    connect(m_pTimer, &QTimer::timeout, this, &OvApplicationUpdate::processTimingCheck);
}

OvApplicationUpdate::~OvApplicationUpdate()
{
    delete m_pTimer;
    m_pTimer = nullptr;
    // An outstanding reply belongs to the network access manager; it must no longer
    // reach this object.
    if (m_pReply)
        m_pReply->disconnect(this);
}

void OvApplicationUpdate::setNetworkAccessManager(QNetworkAccessManager* manager) { m_pNAM = manager; }

void OvApplicationUpdate::setRequestTimeout(int milliseconds) { m_requestTimeout = milliseconds; }

int OvApplicationUpdate::requestTimeout() const { return m_requestTimeout; }

bool OvApplicationUpdate::startTimingChecking()
{
    if (!m_pTimer || m_pTimer->isActive())
        return false;
    m_pTimer->start();
    m_bTimerRunning = true;
    return true;
}

void OvApplicationUpdate::stopTimingChecking()
{
    if (!m_pTimer || !m_pTimer->isActive())
        return;
    m_pTimer->stop();
    m_bTimerRunning = false;
}

bool OvApplicationUpdate::isTimingChecking() const { return m_bTimerRunning; }

bool OvApplicationUpdate::checkForUpdates(QString& error)
{
    // The checker, its timer and its replies all live on the GUI thread.
    Q_ASSERT(thread() == QThread::currentThread());
    if (m_pReply)
        return true; // the running request will answer
    if (!sendRequest(error)) {
        emit appUpdateCheckResult(false, error);
        return false;
    }
    return true;
}

void OvApplicationUpdate::cancelUpdateCheck()
{
    if (!m_pReply)
        return;
    QNetworkReply* reply = m_pReply;
    m_pReply = nullptr;
    reply->abort();
    reply->deleteLater();
}

QString OvApplicationUpdate::latestVersion() const { return m_latestVersion; }

QString OvApplicationUpdate::downloadUrl() const { return m_downloadUrl; }

QString OvApplicationUpdate::updateHistory() const { return m_history; }

QDateTime OvApplicationUpdate::nextCheckTime(const QDateTime& lastCheck, int intervalDays)
{
    return intervalDays == 30 ? lastCheck.addMonths(1) : lastCheck.addDays(intervalDays);
}

void OvApplicationUpdate::processTimingCheck()
{
    Q_ASSERT(thread() == QThread::currentThread());
    if (!m_bTimerRunning)
        return;
    const OvSettings* settings = OvSettings::instance();
    const QDateTime lastCheck =
            QDateTime::fromSecsSinceEpoch(qint64(settings->appUpdateLastCheckTime()), Qt::LocalTime);
    const QDateTime due = nextCheckTime(lastCheck, settings->appUpdateCheckInterval());
    if (QDateTime::currentDateTime() < due)
        return;
    QString error;
    sendRequest(error); // a timed check that cannot be sent stays silent
}

bool OvApplicationUpdate::sendRequest(QString& error)
{
    // Stamped before sending, so that a failing timed check waits a full period.
    OvSettings::instance()->setAppUpdateLastCheckTime(uint(QDateTime::currentSecsSinceEpoch()));

    if (!m_pNAM) {
        error = tr("No network support.");
        return false;
    }

    const OvProductInfo* product = OvProductInfo::instance();
    const QByteArray body = "product_id=" + QUrl::toPercentEncoding(product->productID())
                            + "&product_version=" + QUrl::toPercentEncoding(product->productVersion());

    QNetworkRequest request(QUrl(product->updateUrl()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (m_requestTimeout > 0)
        request.setTransferTimeout(m_requestTimeout);

    // A newer request replaces an older one; the older answer is then dropped.
    if (m_pReply) {
        QNetworkReply* previous = m_pReply;
        m_pReply = nullptr;
        previous->disconnect(this);
        previous->abort();
        previous->deleteLater();
    }
    m_pReply = m_pNAM->post(request, body);
    connect(m_pReply, &QNetworkReply::finished, this, &OvApplicationUpdate::onReplyFinished);
    qCDebug(lcFrameworkUpdate, "update check sent to %s", qPrintable(FrameworkLogging::escaped(product->updateUrl())));

    OvResourceMgr::instance()->writeTestOutput(QStringLiteral("update_req"), body);
    return true;
}

void OvApplicationUpdate::onReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    if (reply != m_pReply) {
        reply->deleteLater();
        return;
    }

    bool available = false;
    QString message;

    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcFrameworkUpdate, "update check failed: %s",
                  qPrintable(FrameworkLogging::escaped(reply->errorString())));
        message = tr("Failed to connect network, please check your device and network connection.") + QLatin1Char('\n')
                  + tr("Error code: %1.").arg(int(reply->error()));
    } else {
        const QByteArray content = reply->readAll();
        OvResourceMgr::instance()->writeTestOutput(QStringLiteral("update"), content);

        QDomDocument document;
        if (!document.setContent(content)) {
            message = tr("Server response error.");
        } else {
            const QDomElement root = document.documentElement();
            const int reason = root.attribute(QStringLiteral("reason")).toInt();
            Q_UNUSED(reason) // the server's reason does not change the outcome
            if (root.attribute(QStringLiteral("available")).toInt() == 1) {
                const QString version =
                        root.firstChildElement(QStringLiteral("version")).attribute(QStringLiteral("head")).trimmed();
                const QString url =
                        root.firstChildElement(QStringLiteral("download")).attribute(QStringLiteral("url")).trimmed();
                const QString history = root.firstChildElement(QStringLiteral("history")).text().trimmed();
                if (!isAcceptableDownloadUrl(url)) {
                    message = tr("Server response error.");
                } else {
                    m_latestVersion = version;
                    m_downloadUrl = url;
                    m_history = history;

                    OvSettings* settings = OvSettings::instance();
                    settings->setAppDownloadUrl(url);
                    const QDomElement rules = root.firstChildElement(QStringLiteral("update_rules"));
                    if (!rules.isNull()) {
                        const QDomElement minimum = rules.firstChildElement(QStringLiteral("minimum_version"));
                        settings->setAppForceMinVersion(minimum.text().trimmed());
                        settings->setSelfVersionIncluded(minimum.attribute(QStringLiteral("self_include")).toInt()
                                                         == 1);
                        settings->setExcludeVersion(
                                rules.firstChildElement(QStringLiteral("exclude_version")).text().trimmed());
                    }
                    available = true;
                }
            } else {
                message = tr("The current version is the latest version.");
            }
        }
    }

    m_pReply = nullptr;
    reply->deleteLater();
    qCDebug(lcFrameworkUpdate, "update check answered: %s", available ? "an update is available" : qPrintable(message));
    emit appUpdateCheckResult(available, message);
}
