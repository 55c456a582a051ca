// The application update check's answer, handed to the real check through a network
// access manager whose replies are the input.
#include "FuzzSupport.h"

#include <OvApplicationUpdate.h>
#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace {

// A finished reply holding the input as its body.
class InputReply : public QNetworkReply
{
public:
    // The reply is complete on construction, but its signals wait for the event loop, so the
    // caller has time to connect to them. With the reply as the timer's context, nothing fires
    // once it has been deleted.
    InputReply(const QNetworkRequest& request, const QByteArray& body, QObject* parent)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::PostOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
        open(QIODevice::ReadOnly);
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            emit readyRead();
            setFinished(true);
            emit finished();
        });
    }
    void abort() override {}
    // Counts what is left of the body plus what QIODevice has already buffered: with 10 bytes and
    // an offset of 4, that is 6 plus the buffer.
    qint64 bytesAvailable() const override { return m_body.size() - m_offset + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_body.size()) - m_offset);
        // A sequential device reports its end with -1, whereas 0 would mean that more may follow.
        if (n <= 0)
            return -1;
        std::memcpy(data, m_body.constData() + m_offset, size_t(n));
        m_offset += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_offset = 0;
};

class InputNetwork : public QNetworkAccessManager
{
public:
    // Set before each check; a reply takes its own copy when the request is made.
    QByteArray body;

protected:
    // The operation and any outgoing data are ignored, and no request leaves the process. The
    // manager is the reply's parent and deletes it at the latest when it goes itself.
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new InputReply(request, body, this);
    }
};

InputNetwork* s_network = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::application();
    // Gives the update check a product, a current version and an address to ask; the requests
    // themselves are answered by InputNetwork.
    OvProductInfo::instance()->parseProductInfoContent(QStringLiteral(
            "<?xml version=\"1.0\"?><ProductInfo><Company><Title>C</Title></Company><Program><Name>corvane</Name>"
            "<Version>1.0.0</Version></Program><Product><Name>Corvane</Name><ProductID>fuzz</ProductID>"
            "<Version>1.0.0</Version><UpdateUrl>http://127.0.0.1:9/update</UpdateUrl></Product></ProductInfo>"));
    OvSettings::instance();
    s_network = new InputNetwork;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    s_network->body = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    // A new object for each input, so no answer is carried over to the next one.
    OvApplicationUpdate update;
    update.setNetworkAccessManager(s_network);
    QEventLoop loop;
    bool answered = false;
    QObject::connect(&update, &OvApplicationUpdate::appUpdateCheckResult, &loop, [&](bool available, QString) {
        answered = true;
        // An answer without a download address is taken (the dialog then offers none); any
        // address given must be a web address with a host.
        const QUrl url(update.downloadUrl());
        if (available && !update.downloadUrl().isEmpty())
            FuzzSupport::require(
                    !url.host().isEmpty()
                            && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")),
                    "an update whose download address is no web address");
        loop.quit();
    });
    QString error;
    // The answer may arrive during the call itself. Its quit() would then come before exec() and
    // have no effect, so the loop is entered only while the answer is still due.
    if (update.checkForUpdates(error) && !answered) {
        // Ends the wait after two seconds, so a missing answer fails the check below instead of
        // hanging the run.
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    FuzzSupport::require(answered, "the update check never answered");
    return 0;
}
