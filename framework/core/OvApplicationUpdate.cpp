#include "OvApplicationUpdate.h"

#include "FrameworkLogging.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>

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

// Release notes as the dialog may show them: at most maxHistoryLength characters.
QString shownHistory(QString history)
{
    if (history.size() <= OvApplicationUpdate::maxHistoryLength)
        return history;
    qsizetype keep = OvApplicationUpdate::maxHistoryLength;
    if (history.at(keep - 1).isHighSurrogate())
        --keep;
    history.truncate(keep);
    return history + QChar(0x2026); // an ellipsis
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

// What the server's answer says, read on a worker thread.
struct OvApplicationUpdate::Answer
{
    bool wellFormed = false;
    QString problem; // why it is not, for the log
    bool available = false;
    QString version;
    QString url;
    QString history;
    bool hasRules = false;
    QString minimumVersion;
    bool selfIncluded = false;
    QString excludedVersions;
};

// Reads the answer document in one pass: the root's attributes, the first "version",
// "download", "history" and "update_rules" below the root, and in the rules the first
// "minimum_version" and "exclude_version". An element's text is all the text inside it,
// as the document object model gives it. The whole document must be well-formed and
// no deeper than the limit; the release notes are kept to one character more than
// they may be shown, so that a longer text is known to have been cut.
OvApplicationUpdate::Answer OvApplicationUpdate::readAnswer(const QByteArray& body)
{
    enum Capture {
        NoText,
        HistoryText,
        MinimumText,
        ExcludeText
    };
    Answer answer;
    QXmlStreamReader xml(body);
    xml.setNamespaceProcessing(false);
    const int keptHistory = maxHistoryLength + 1;
    int depth = 0;
    Capture capture = NoText;
    int captureDepth = 0;
    bool inRules = false;
    bool seenVersion = false;
    bool seenDownload = false;
    bool seenHistory = false;
    bool seenMinimum = false;
    bool seenExclude = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++depth > maxNestingDepth) {
                answer.problem = QStringLiteral("elements nested deeper than %1").arg(maxNestingDepth);
                return answer;
            }
            const QStringView name = xml.qualifiedName();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (depth == 1) {
                answer.available = attributes.value(QLatin1String("available")).toString().toInt() == 1;
            } else if (depth == 2) {
                if (name == QLatin1String("version") && !seenVersion) {
                    seenVersion = true;
                    answer.version = attributes.value(QLatin1String("head")).toString().trimmed();
                } else if (name == QLatin1String("download") && !seenDownload) {
                    seenDownload = true;
                    answer.url = attributes.value(QLatin1String("url")).toString().trimmed();
                } else if (name == QLatin1String("history") && !seenHistory) {
                    seenHistory = true;
                    capture = HistoryText;
                    captureDepth = depth;
                } else if (name == QLatin1String("update_rules") && !answer.hasRules) {
                    answer.hasRules = true;
                    inRules = true;
                }
            } else if (depth == 3 && inRules) {
                if (name == QLatin1String("minimum_version") && !seenMinimum) {
                    seenMinimum = true;
                    answer.selfIncluded = attributes.value(QLatin1String("self_include")).toString().toInt() == 1;
                    capture = MinimumText;
                    captureDepth = depth;
                } else if (name == QLatin1String("exclude_version") && !seenExclude) {
                    seenExclude = true;
                    capture = ExcludeText;
                    captureDepth = depth;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (capture != NoText && depth == captureDepth)
                capture = NoText;
            if (depth == 2)
                inRules = false;
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Like the document object model, spacing between elements is no text.
            if (xml.isWhitespace() && !xml.isCDATA())
                break;
            if (capture == HistoryText) {
                if (answer.history.size() < keptHistory)
                    answer.history += xml.text().left(keptHistory - answer.history.size());
            } else if (capture == MinimumText) {
                answer.minimumVersion += xml.text();
            } else if (capture == ExcludeText) {
                answer.excludedVersions += xml.text();
            }
            break;
        default: break;
        }
    }
    if (xml.hasError()) {
        answer.problem = xml.errorString();
        return answer;
    }
    answer.wellFormed = true;
    answer.history = answer.history.trimmed();
    answer.minimumVersion = answer.minimumVersion.trimmed();
    answer.excludedVersions = answer.excludedVersions.trimmed();
    return answer;
}

bool OvApplicationUpdate::isDownloadAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return !text.isEmpty() && url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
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
    if (m_pReply || m_bReading)
        return true; // the running request will answer
    if (!sendRequest(error)) {
        emit appUpdateCheckResult(false, error);
        return false;
    }
    return true;
}

void OvApplicationUpdate::cancelUpdateCheck()
{
    // An answer already being read is dropped when it is done.
    ++m_answerSerial;
    m_bReading = false;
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
    ++m_answerSerial;
    m_bReading = false;
    if (m_pReply) {
        QNetworkReply* previous = m_pReply;
        m_pReply = nullptr;
        previous->disconnect(this);
        previous->abort();
        previous->deleteLater();
    }
    m_replyBody.clear();
    m_bReplyTooLarge = false;
    QNetworkReply* reply = m_pNAM->post(request, body);
    m_pReply = reply;
    // The answer is a small document: the network layer keeps little of it at a time,
    // and a reply that grows beyond the limit is cut off while it comes in.
    reply->setReadBufferSize(256 * 1024);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply == m_pReply && length.isValid() && length.toLongLong() > maxReplySize)
            dropOversizedReply(reply);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { takeReplyData(reply); });
    connect(reply, &QNetworkReply::finished, this, &OvApplicationUpdate::onReplyFinished);
    qCDebug(lcFrameworkUpdate, "update check sent to %s", qPrintable(FrameworkLogging::escaped(product->updateUrl())));

    OvResourceMgr::instance()->writeTestOutput(QStringLiteral("update_req"), body);
    return true;
}

void OvApplicationUpdate::takeReplyData(QNetworkReply* reply)
{
    if (reply != m_pReply || m_bReplyTooLarge)
        return;
    m_replyBody += reply->read(maxReplySize + 1 - m_replyBody.size());
    if (m_replyBody.size() > maxReplySize)
        dropOversizedReply(reply);
}

void OvApplicationUpdate::dropOversizedReply(QNetworkReply* reply)
{
    qCWarning(lcFrameworkUpdate, "the update server's answer is longer than %lld bytes; it is dropped",
              static_cast<long long>(maxReplySize));
    m_bReplyTooLarge = true;
    m_replyBody.clear();
    reply->abort(); // finishes the reply, which then reports the answer as unusable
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
    m_pReply = nullptr;
    reply->deleteLater();

    if (m_bReplyTooLarge) {
        finishCheck(false, tr("Server response error."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcFrameworkUpdate, "update check failed: %s",
                  qPrintable(FrameworkLogging::escaped(reply->errorString())));
        finishCheck(false, tr("Failed to connect network, please check your device and network connection.")
                                   + QLatin1Char('\n') + tr("Error code: %1.").arg(int(reply->error())));
        return;
    }
    takeReplyData(reply);
    if (m_bReplyTooLarge) {
        finishCheck(false, tr("Server response error."));
        return;
    }
    const QByteArray content = std::exchange(m_replyBody, QByteArray());
    OvResourceMgr::instance()->writeTestOutput(QStringLiteral("update"), content);

    // Reading the document is left to a worker thread, so that no answer can hold up
    // the windows; the check stays under way until it is read.
    m_bReading = true;
    const quint64 serial = m_answerSerial;
    auto* watcher = new QFutureWatcher<Answer>(this);
    connect(watcher, &QFutureWatcher<Answer>::finished, this, [this, watcher, serial] {
        watcher->deleteLater();
        if (serial != m_answerSerial)
            return; // cancelled, or replaced by a newer request
        m_bReading = false;
        applyAnswer(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&OvApplicationUpdate::readAnswer, content));
}

void OvApplicationUpdate::applyAnswer(const Answer& answer)
{
    if (!answer.wellFormed) {
        qCWarning(lcFrameworkUpdate, "the update server's answer is unusable: %s",
                  qPrintable(FrameworkLogging::escaped(answer.problem)));
        finishCheck(false, tr("Server response error."));
        return;
    }
    if (!answer.available) {
        finishCheck(false, tr("The current version is the latest version."));
        return;
    }
    // The address is later handed to the desktop, and a compulsory update sends the
    // user there: without a web page to go to, the answer is worth nothing and
    // changes nothing.
    if (!isDownloadAddress(answer.url)) {
        qCWarning(lcFrameworkUpdate, "the update server offers an update without a usable download address (\"%s\")",
                  qPrintable(FrameworkLogging::escaped(answer.url)));
        finishCheck(false, tr("Server response error."));
        return;
    }
    m_latestVersion = answer.version;
    m_downloadUrl = answer.url;
    m_history = shownHistory(answer.history);

    OvSettings* settings = OvSettings::instance();
    settings->setAppDownloadUrl(answer.url);
    if (answer.hasRules) {
        settings->setAppForceMinVersion(answer.minimumVersion);
        settings->setSelfVersionIncluded(answer.selfIncluded);
        settings->setExcludeVersion(answer.excludedVersions);
    }
    finishCheck(true, QString());
}

void OvApplicationUpdate::finishCheck(bool available, const QString& message)
{
    qCDebug(lcFrameworkUpdate, "update check answered: %s", available ? "an update is available" : qPrintable(message));
    emit appUpdateCheckResult(available, message);
}
