#include "BoundedReply.h"

#include <QNetworkReply>

namespace {
// Qt's own buffer per reply; what arrives beyond it waits in the connection.
constexpr qint64 kReadBuffer = 256 * 1024;
} // namespace

BoundedReply::BoundedReply(QNetworkReply* reply, qint64 limit)
    : m_reply(reply)
    , m_limit(limit)
{
    m_reply->setReadBufferSize(kReadBuffer);
    m_onReady = QObject::connect(m_reply, &QIODevice::readyRead, m_reply, [this] { readAvailable(); });
    m_onHeaders =
            QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] { checkDeclaredLength(); });
    checkDeclaredLength();
    readAvailable();
}

BoundedReply::~BoundedReply()
{
    QObject::disconnect(m_onReady);
    QObject::disconnect(m_onHeaders);
}

void BoundedReply::checkDeclaredLength()
{
    bool ok = false;
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (ok && declared > m_limit && !m_tooLarge) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void BoundedReply::readAvailable()
{
    while (!m_tooLarge && m_reply->bytesAvailable() > 0) {
        // One byte beyond the limit is enough to know the answer is too large.
        m_data += m_reply->read(m_limit + 1 - m_data.size());
        if (m_data.size() > m_limit) {
            m_tooLarge = true;
            m_data.clear();
            m_reply->abort();
        }
    }
}

QByteArray BoundedReply::takeData()
{
    checkDeclaredLength();
    readAvailable();
    if (m_tooLarge)
        return QByteArray();
    return std::exchange(m_data, QByteArray());
}
