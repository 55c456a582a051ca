#pragma once

#include <QByteArray>
#include <QMetaObject>

class QNetworkReply;

// Collects the answer of a network reply while it arrives, up to a limit. An answer whose
// declared length is larger, or that grows larger, is aborted at once and none of it is
// used; so is one that arrived in a single burst before anything was read. The reply is
// read as it comes (and Qt keeps only a small buffer of its own), so memory stays bounded.
// Lives on the reply's thread, shorter than the reply.
class BoundedReply
{
public:
    BoundedReply(QNetworkReply* reply, qint64 limit);
    ~BoundedReply();
    BoundedReply(const BoundedReply&) = delete;
    BoundedReply& operator=(const BoundedReply&) = delete;

    bool tooLarge() const { return m_tooLarge; }
    // Reads what remains and returns the whole answer; empty when it was too large.
    QByteArray takeData();

private:
    void readAvailable();
    void checkDeclaredLength();

    QNetworkReply* m_reply;
    qint64 m_limit;
    QByteArray m_data;
    bool m_tooLarge = false;
    QMetaObject::Connection m_onReady;
    QMetaObject::Connection m_onHeaders;
};
