#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for every test that talks to a server. It runs on a thread
// of its own, so code under test may block its caller while it talks to the server.
// Each path gets a scripted answer: a full reply, a reply cut off part-way, a reply
// that stops sending (stall), a connection closed without any reply, a request held
// without any answer until the test releases it, a reply that never ends, or one that
// comes a byte at a time, never quite silent.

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
#include <QTimer>

#include <utility>

class StubHttpServer : public QObject
{
public:
    enum Mode {
        Answer,  // head and the whole body
        Partial, // head and half the body, then the connection closes
        Stall,   // head and half the body, then nothing more
        Close,   // the connection closes without a reply
        Hold,    // nothing at all until releaseHeld(), then the whole reply
        Endless, // head without a length, the body, then filler for as long as the client reads
        Trickle  // head with the length, then one byte of the body every 200 ms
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

        // The value of a header line, "" when there is none; names ignore case.
        QByteArray header(const QByteArray& name) const
        {
            const QList<QByteArray> lines = headers.split('\n');
            for (const QByteArray& line : lines.mid(1)) {
                const int colon = line.indexOf(':');
                if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                    return line.mid(colon + 1).trimmed();
            }
            return QByteArray();
        }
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
    // Answers every request that Hold keeps waiting and is still connected, with the
    // whole reply its path had when it came.
    void releaseHeld()
    {
        onServerThread([this] {
            const QList<Held> held = std::exchange(m_held, {});
            for (const Held& h : held) {
                if (h.socket && h.socket->state() == QAbstractSocket::ConnectedState)
                    respond(h.socket, Reply{Answer, h.reply.status, h.reply.body});
            }
        });
    }
    // Whether the client has given up every request that Hold keeps waiting.
    bool heldConnectionsClosed() const
    {
        bool closed = true;
        onServerThread([this, &closed] {
            for (const Held& h : m_held)
                closed = closed && (!h.socket || h.socket->state() != QAbstractSocket::ConnectedState);
        });
        return closed;
    }
    // Bytes of body and filler written to Endless replies so far, and whether every one
    // of them has been closed (by the client, or at the safety limit).
    qint64 endlessBytesSent() const
    {
        QMutexLocker lock(&m_mutex);
        return m_endlessSent;
    }
    bool endlessRepliesClosed() const
    {
        QMutexLocker lock(&m_mutex);
        return m_endlessOpen == 0;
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
    struct Held
    {
        QPointer<QTcpSocket> socket;
        Reply reply;
    };

    template <class F>
    void onServerThread(F f) const
    {
        QMetaObject::invokeMethod(const_cast<StubHttpServer*>(this), f, Qt::BlockingQueuedConnection);
    }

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
            if (reply.mode == Hold)
                m_held.append(Held{socket, reply});
            else if (reply.mode == Endless)
                pump(socket, reply.body);
            else
                respond(socket, reply);
        });
    }

    // Writes the head and the body, then filler whenever the client has taken what was
    // sent, until it hangs up or the safety limit is reached.
    void pump(QTcpSocket* socket, const QByteArray& body)
    {
        static const QByteArray filler(64 * 1024, 'x');
        const qint64 limit = qint64(256) * 1024 * 1024;
        {
            QMutexLocker lock(&m_mutex);
            ++m_endlessOpen;
        }
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            QMutexLocker lock(&m_mutex);
            --m_endlessOpen;
        });
        auto* sent = new qint64(0);
        connect(socket, &QObject::destroyed, socket, [sent] { delete sent; });
        auto more = [this, socket, sent, limit] {
            if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 256 * 1024)
                return;
            if (*sent >= limit) {
                socket->disconnectFromHost();
                return;
            }
            socket->write(filler);
            *sent += filler.size();
            QMutexLocker lock(&m_mutex);
            m_endlessSent += filler.size();
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        socket->write("HTTP/1.1 200 Status\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + body);
        {
            QMutexLocker lock(&m_mutex);
            m_endlessSent += body.size();
        }
        more();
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
        } else if (reply.mode == Trickle) {
            socket->write(out);
            auto* timer = new QTimer(socket);
            auto* sent = new qsizetype(0);
            connect(timer, &QObject::destroyed, timer, [sent] { delete sent; });
            connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
                if (*sent >= body.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid(*sent, 1));
                ++*sent;
            });
            timer->start(200);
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
    QList<Held> m_held; // server thread only
    qint64 m_endlessSent = 0;
    int m_endlessOpen = 0;
};
