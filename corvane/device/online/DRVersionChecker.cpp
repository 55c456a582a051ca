#include "device/online/DRVersionChecker.h"

#include "device/log/LogHelper.h"
#include "device/online/BoundedReply.h"
#include "device/online/DeviceSettings.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>

#include <transfer/IIPod.h>
#include <transfer/IPodBase.h>

#include <QDomDocument>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const char kPostPath[] = "/version/v1/1.0.0.php";
const char kGetPath[] = "/version/v1/1.0.1.php";

bool bothAllowed(const int limits[2]) { return limits[0] != 0 && limits[1] != 0; }

bool sameLimits(const int a[2], const int b[2]) { return a[0] == b[0] && a[1] == b[1]; }

QString wideText(bool (IIPod::*getter)(wchar_t*, int), IIPod* device)
{
    wchar_t buffer[512] = {};
    if (!(device->*getter)(buffer, 512))
        return QString();
    buffer[511] = 0;
    return QString::fromWCharArray(buffer);
}

} // namespace

std::atomic<int> DRVersionChecker::s_requestTimeoutMs{180000};

DRVersionChecker::DRVersionChecker(QObject* parent)
    : QObject(parent)
{
}

DRVersionChecker::~DRVersionChecker() = default;

void DRVersionChecker::setRequestTimeout(int ms) { s_requestTimeoutMs.store(ms > 0 ? ms : 180000); }

int DRVersionChecker::requestTimeout() { return s_requestTimeoutMs.load(); }

int DRVersionChecker::checkDevice(IIPod* device, int limits[2])
{
    DRVersionChecker checker;
    return checker.checkVersion(device, limits);
}

QByteArray DRVersionChecker::builtInLimits()
{
    static const QByteArray document = [] {
        QFile file(QStringLiteral(":/device/DeviceVersionLimits.plist"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return document;
}

QString DRVersionChecker::testFilePath()
{
    return OvResourceMgr::instance()->testOutputDir() + QStringLiteral("/test.plist");
}

bool DRVersionChecker::isXmlDocument(const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    QXmlStreamReader reader(data);
    bool hasElement = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            hasElement = true;
    }
    return hasElement && !reader.hasError();
}

// The dict a property list holds, or a null element.
static QDomElement propertyListDict(const QDomDocument& doc)
{
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("plist"))
        return QDomElement();
    const QDomElement dict = root.firstChildElement();
    if (dict.tagName() != QLatin1String("dict") || !dict.nextSiblingElement().isNull())
        return QDomElement();
    return dict;
}

// The pairs of a dict: each key element followed by its value element.
static bool dictPairs(const QDomElement& dict, QList<QPair<QString, QDomElement>>* pairs)
{
    for (QDomElement key = dict.firstChildElement(); !key.isNull(); key = key.nextSiblingElement()) {
        const QDomElement value = key.nextSiblingElement();
        if (key.tagName() != QLatin1String("key") || value.isNull())
            return false;
        pairs->append(qMakePair(key.text(), value));
        key = value;
    }
    return true;
}

static bool isBoolean(const QDomElement& e)
{
    return e.tagName() == QLatin1String("true") || e.tagName() == QLatin1String("false");
}

static bool isLimitsRow(const QDomElement& row)
{
    QList<QPair<QString, QDomElement>> pairs;
    if (row.tagName() != QLatin1String("dict") || !dictPairs(row, &pairs))
        return false;
    bool version = false, input = false, doctor = false;
    for (const auto& pair : std::as_const(pairs)) {
        if (pair.first == QLatin1String("IOSVERSION"))
            version = pair.second.tagName() == QLatin1String("string");
        else if (pair.first == QLatin1String("INPUT"))
            input = isBoolean(pair.second);
        else if (pair.first == QLatin1String("DOCTOR"))
            doctor = isBoolean(pair.second);
    }
    return version && input && doctor;
}

bool DRVersionChecker::isPropertyListDict(const QByteArray& data)
{
    QDomDocument doc;
    return !data.isEmpty() && doc.setContent(data) && !propertyListDict(doc).isNull();
}

bool DRVersionChecker::isLimitsDocument(const QByteArray& data)
{
    QDomDocument doc;
    if (data.isEmpty() || !doc.setContent(data))
        return false;
    QList<QPair<QString, QDomElement>> top;
    const QDomElement dict = propertyListDict(doc);
    if (dict.isNull() || !dictPairs(dict, &top))
        return false;
    for (const auto& pair : std::as_const(top)) {
        if (pair.first != QLatin1String("Infomations"))
            continue;
        if (pair.second.tagName() != QLatin1String("array"))
            return false;
        int rows = 0;
        for (QDomElement group = pair.second.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
            QList<QPair<QString, QDomElement>> generations;
            if (group.tagName() != QLatin1String("dict") || !dictPairs(group, &generations))
                return false;
            for (const auto& generation : std::as_const(generations)) {
                if (generation.second.tagName() != QLatin1String("array"))
                    return false;
                for (QDomElement row = generation.second.firstChildElement(); !row.isNull();
                     row = row.nextSiblingElement()) {
                    if (!isLimitsRow(row))
                        return false;
                    ++rows;
                }
            }
        }
        return rows > 0;
    }
    return false;
}

QByteArray DRVersionChecker::percentEncoded(const QString& text) { return text.toUtf8().toPercentEncoding(); }

int DRVersionChecker::readLocalConfig(QByteArray& data, int source)
{
    data.clear();
    QFile testFile(testFilePath());
    if (testFile.exists() && testFile.open(QIODevice::ReadOnly))
        data = testFile.readAll();
    if (!data.isEmpty())
        return isXmlDocument(data) ? source : 0;

    if (source == StoredCopy)
        data = DeviceSettings::storedVersionLimits();
    else if (source == BuiltInDefault)
        data = builtInLimits();
    return isXmlDocument(data) ? source : 1;
}

void DRVersionChecker::saveLocalConfig(const QByteArray& data)
{
    DeviceSettings::storeVersionLimits(data);
    const QString path = testFilePath();
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

void DRVersionChecker::sendRequest(bool post)
{
    QMutexLocker locker(&m_mutex);
    auto* manager = new QNetworkAccessManager(this);
    m_replyData.clear();

    const QString base = OvProductInfo::instance()->extendParam(QStringLiteral("aboutTransferDataUrl"));
    const QUrl url(base + QLatin1String(post ? kPostPath : kGetPath));
    QNetworkRequest request(url);
    if (post) {
        // The body is a URL-encoded form; say so, as every form post does.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        m_pReply = manager->post(request, m_requestBody);
    } else {
        m_pReply = manager->get(request);
    }

    QNetworkReply* reply = m_pReply;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // An answer far larger than any limits document is not one: capped while it is read,
    // a burst included.
    BoundedReply bounded(reply, maxReplyBytes);
    m_pBounded = &bounded;
    // A check whose thread is asked to stop (its device left, or the program ends)
    // gives up its request instead of waiting out the time limit.
    QTimer watch;
    watch.setInterval(100);
    connect(&watch, &QTimer::timeout, &loop, [&loop] {
        if (QThread::currentThread()->isInterruptionRequested())
            loop.quit();
    });
    timer.start(requestTimeout());
    watch.start();
    if (!reply->isFinished() && !QThread::currentThread()->isInterruptionRequested())
        loop.exec();
    watch.stop();
    timer.stop();
    // A request cut short by the time limit has only part of its answer: abort it, so
    // it ends as a network error and nothing of it is used.
    if (!reply->isFinished())
        reply->abort();

    onReplyFinished();
    m_pBounded = nullptr;
    delete manager;
}

void DRVersionChecker::onReplyFinished()
{
    if (!m_pReply)
        return;
    const QByteArray answer = m_pBounded ? m_pBounded->takeData() : m_pReply->readAll();
    if (m_pBounded && m_pBounded->tooLarge()) {
        writeLog(QStringLiteral("QNetworkReply answer larger than %1 bytes").arg(maxReplyBytes));
        m_replyData.clear();
    } else if (m_pReply->error() != QNetworkReply::NoError) {
        writeLog(QStringLiteral("QNetworkReply::NetworkError:%1").arg(int(m_pReply->error())));
        m_replyData.clear();
    } else {
        m_replyData = answer;
    }
    m_pReply->deleteLater();
    m_pReply = nullptr;
}

int DRVersionChecker::checkLatestLimits(IIPod* device, int limits[2])
{
    if (!device || !limits)
        return 7;
    writeLog(QStringLiteral("networkAccess:1.0.1"));
    sendRequest(false);
    int result = 4;
    if (isLimitsDocument(m_replyData)) {
        writeLog(QStringLiteral("networkAccess:1.0.1 reply finished"));
        result = device->checkVersionLimits(m_replyData.constData(), int(m_replyData.size()), limits) ? 0 : 6;
    }
    writeLog(QStringLiteral("networkAccess:1.0.1 ret:%1").arg(result));
    return result;
}

int DRVersionChecker::checkVersion(IIPod* device, int limits[2])
{
    writeLog(QStringLiteral("begin CheckVersion"));
    int code = NotEvaluated;
    if (!device || !limits) {
        writeLog(QStringLiteral("NetworkAccess Final Result:%1").arg(code));
        return code;
    }

    // Local passes: the stored copy first, then the built-in default (a test file
    // stands in for both).
    for (const int source : {int(StoredCopy), int(BuiltInDefault)}) {
        QByteArray data;
        const int r = readLocalConfig(data, source);
        if (r == source) {
            if (!device->checkVersionLimits(data.constData(), int(data.size()), limits)) {
                code = DocumentRefused;
            } else if (bothAllowed(limits)) {
                writeLog(QStringLiteral("getLocalConfig ret:SUCSSCE_CHECKVERSION"));
                return AllowedLocally;
            } else {
                code = RefusedLocally;
            }
        }
        if (r == 0)
            break;
    }
    writeLog(QStringLiteral("get local config ret:%1").arg(code));

    if (QThread::currentThread()->isInterruptionRequested()) {
        writeLog(QStringLiteral("NetworkAccess Final Result:%1").arg(code));
        return code;
    }
    const char* dll = _DLLVersion();
    QString version = dll ? QString::fromUtf8(dll) : QString();
    version.replace(QLatin1Char('.'), QLatin1Char('_'));
    writeLog(QStringLiteral("networkAccessManager dllVersion:%1").arg(version));
    if (!version.isEmpty()) {
        const QString generation = wideText(&IIPod::generation, device);
        const QString os = wideText(&IIPod::osVersion, device);
        m_requestBody = QByteArrayLiteral("dll_version=") + percentEncoded(version) + QByteArrayLiteral("&generation=")
                        + percentEncoded(generation) + QByteArrayLiteral("&os_version=") + percentEncoded(os);
        writeLog(QStringLiteral("generation:%1 os_version:%2").arg(generation, os));

        sendRequest(true);
        if (QThread::currentThread()->isInterruptionRequested()) {
            // Asked to stop: the device may be gone, so it is not asked anything more.
            m_replyData.clear();
        }
        // Only a limits document is evaluated and stored; an error page is none.
        if (!isLimitsDocument(m_replyData)) {
            if (code == DocumentRefused)
                code = NetworkFailed;
            writeLog(QStringLiteral("networkret is false!"));
        } else {
            writeLog(QStringLiteral("network reply finished;set local config"));
            const QByteArray answer = m_replyData;
            saveLocalConfig(answer);
            int fresh[2] = {0, 0};
            if (device->checkVersionLimits(answer.constData(), int(answer.size()), fresh)) {
                if (bothAllowed(fresh)) {
                    limits[0] = fresh[0];
                    limits[1] = fresh[1];
                    writeLog(QStringLiteral("network return ret:SUCSSCE_CHECKVERSION_AFTERNETWORK"));
                    return AllowedAfterNetwork;
                }
                if (!sameLimits(fresh, limits))
                    code = LimitsChanged;
                limits[0] = fresh[0];
                limits[1] = fresh[1];
            } else if (code != RefusedLocally) {
                code = DocumentRefused;
            }

            int latest[2] = {0, 0};
            if (!QThread::currentThread()->isInterruptionRequested() && checkLatestLimits(device, latest) == 0
                && !sameLimits(latest, limits))
                code = NewerLimits;
        }
    }
    writeLog(QStringLiteral("NetworkAccess Final Result:%1").arg(code));
    return code;
}
