#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for every test that talks to a server. It runs on a thread
// of its own, so code under test may block its caller while it talks to the server.
// Each path gets a scripted answer: a full reply, a reply cut off part-way, a reply
// that stops sending (stall), or a connection closed without any reply.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

class StubHttpServer : public QObject
{
public:
    enum Mode {
        Answer,
        Partial,
        Stall,
        Close
    };
    struct Reply
    {
        Mode mode = Answer;
        int status = 200;
        QByteArray body;
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray body;
        QByteArray headers;
    };

    StubHttpServer()
    {
        m_thread.start();
        moveToThread(&m_thread);
        QMetaObject::invokeMethod(
                this,
                [this] {
                    m_server = new QTcpServer(this);
                    m_server->listen(QHostAddress::LocalHost, 0);
                    connect(m_server, &QTcpServer::newConnection, this, [this] {
                        while (QTcpSocket* socket = m_server->nextPendingConnection())
                            serve(socket);
                    });
                },
                Qt::BlockingQueuedConnection);
    }

    ~StubHttpServer() override
    {
        QThread* owner = QThread::currentThread();
        QMetaObject::invokeMethod(
                this,
                [this, owner] {
                    delete m_server;
                    m_server = nullptr;
                    moveToThread(owner);
                },
                Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    QString baseUrl() const
    {
        quint16 port = 0;
        QMetaObject::invokeMethod(
                const_cast<StubHttpServer*>(this), [this, &port] { port = m_server->serverPort(); },
                Qt::BlockingQueuedConnection);
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    void setReply(const QByteArray& path, const Reply& reply)
    {
        QMutexLocker lock(&m_mutex);
        m_replies.insert(path, reply);
    }
    void setReply(const QByteArray& path, Mode mode, const QByteArray& body = QByteArray(), int status = 200)
    {
        setReply(path, Reply{mode, status, body});
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_replies.clear();
        m_requests.clear();
    }
    QList<Request> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    int count(const QByteArray& path) const
    {
        QMutexLocker lock(&m_mutex);
        int n = 0;
        for (const Request& r : m_requests)
            n += r.path == path ? 1 : 0;
        return n;
    }

private:
    void serve(QTcpSocket* socket)
    {
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            const QList<QByteArray> lines = head.split('\n');
            qsizetype length = 0;
            for (const QByteArray& line : lines) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            if (buffer->size() < end + 4 + length)
                return;
            Request request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            request.headers = head;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            Reply reply;
            reply.mode = Close;
            {
                QMutexLocker lock(&m_mutex);
                m_requests << request;
                reply = m_replies.value(request.path, Reply{Answer, 404, QByteArray()});
            }
            respond(socket, reply);
        });
    }

    static void respond(QTcpSocket* socket, const Reply& reply)
    {
        if (reply.mode == Close) {
            socket->disconnectFromHost();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n"
                         + "Content-Type: text/xml\r\nContent-Length: " + QByteArray::number(reply.body.size())
                         + "\r\nConnection: close\r\n\r\n";
        if (reply.mode == Answer) {
            socket->write(out + reply.body);
            socket->disconnectFromHost();
        } else if (reply.mode == Partial) {
            socket->write(out + reply.body.left(reply.body.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
        } else {
            // Stall: the head and half of the body, then nothing more.
            socket->write(out + reply.body.left(reply.body.size() / 2));
            socket->flush();
        }
    }

    QThread m_thread;
    QTcpServer* m_server = nullptr;
    mutable QMutex m_mutex;
    QHash<QByteArray, Reply> m_replies;
    QList<Request> m_requests;
};
