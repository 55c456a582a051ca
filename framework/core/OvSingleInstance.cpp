#include "OvSingleInstance.h"

#include "FrameworkLogging.h"
#include "OvProductInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

OvSingleInstance* OvSingleInstance::m_pInstance = nullptr;
int OvSingleInstance::m_activationTimeout = 3000;

namespace {

const QByteArray activateRequest("activate\n");
const QByteArray activateAnswer("ok\n");

// Unix socket paths are short (sun_path holds 108 bytes with its terminator).
const int maxSocketPathLength = 100;

// The lock and the socket are named after the product and the user, so products
// built on the framework do not block each other, nor do users of one machine.
QString instanceBaseName()
{
    const QString nativeName = OvProductInfo::instance()->storeProductName();
    QString name = nativeName;
    for (QChar& c : name) {
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.'))
            c = u'_';
    }
    // Names that differ only in the characters replaced must not share a lock.
    if (name != nativeName) {
        name += QLatin1Char('-')
                + QString::fromLatin1(
                        QCryptographicHash::hash(nativeName.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    }
    if (name.isEmpty())
        name = QStringLiteral("OvSingleInstance");
#ifdef Q_OS_UNIX
    name += QLatin1Char('-') + QString::number(::getuid());
#endif
    return name;
}

QString instanceFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

OvSingleInstance::OvSingleInstance(QObject* parent)
    : QObject(parent)
{
    const QString base = instanceBaseName();
    const QString folder = instanceFolder();
    QString serverName = folder + QLatin1Char('/') + base + QLatin1String(".socket");
    if (serverName.toLocal8Bit().size() > maxSocketPathLength)
        serverName = base; // Qt then places the socket in its temporary folder

    m_pLock = new QLockFile(folder + QLatin1Char('/') + base + QLatin1String(".lock"));
    // The lock of a running instance never ages; only one whose process has gone
    // (a crash) is set aside, which QLockFile tells by the process id it holds.
    m_pLock->setStaleLockTime(0);

    if (m_pLock->tryLock(0)) {
        listenForActivation(serverName);
        return;
    }

    if (m_pLock->error() == QLockFile::LockFailedError) {
        askRunningInstanceToActivate(serverName);
        m_bRunnable = false;
        return;
    }

    // Not a second instance, just no lock to be had: run without the guard rather
    // than refuse to start.
    qCWarning(lcFrameworkInstance,
              "cannot create the lock file %s (error %d); starting without the single-instance guard",
              qPrintable(FrameworkLogging::escaped(QDir::toNativeSeparators(m_pLock->fileName()), 1000)),
              int(m_pLock->error()));
    delete m_pLock;
    m_pLock = nullptr;
}

OvSingleInstance::~OvSingleInstance()
{
    if (m_pServer) {
        m_pServer->close();
        delete m_pServer;
        m_pServer = nullptr;
    }
    if (m_pLock) {
        if (m_pLock->isLocked())
            m_pLock->unlock();
        delete m_pLock;
        m_pLock = nullptr;
    }
}

OvSingleInstance* OvSingleInstance::instance()
{
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    if (!m_pInstance)
        m_pInstance = new OvSingleInstance();
    return m_pInstance;
}

void OvSingleInstance::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool OvSingleInstance::isAppRunnabled() { return m_bRunnable; }

void OvSingleInstance::setTopLevelWidget(QWidget* widget) { m_pTopLevelWidget = widget; }

QWidget* OvSingleInstance::topLevelWidget() const { return m_pTopLevelWidget; }

void OvSingleInstance::setActivationTimeout(int milliseconds) { m_activationTimeout = milliseconds; }

bool OvSingleInstance::askRunningInstanceToActivate(const QString& serverName) const
{
    // Runs before this process has an event loop, so the blocking calls are fine;
    // each is bounded by the time-out.
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(m_activationTimeout))
        return false;
    socket.write(activateRequest);
    if (!socket.waitForBytesWritten(m_activationTimeout))
        return false;
    bool answered = false;
    while (!answered && socket.waitForReadyRead(m_activationTimeout)) {
        if (socket.canReadLine())
            answered = socket.readLine() == activateAnswer;
    }
    socket.disconnectFromServer();
    return answered;
}

void OvSingleInstance::listenForActivation(const QString& serverName)
{
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is left over from a crash.
    QLocalServer::removeServer(serverName);
    if (!m_pServer->listen(serverName)) {
        qCWarning(lcFrameworkInstance, "cannot listen on %s: %s; a later start cannot raise this window",
                  qPrintable(FrameworkLogging::escaped(serverName, 1000)), qPrintable(m_pServer->errorString()));
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &OvSingleInstance::onActivationRequested);
}

void OvSingleInstance::onActivationRequested()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            while (socket->canReadLine()) {
                if (socket->readLine() == activateRequest) {
                    activateTopLevelWidget();
                    socket->write(activateAnswer);
                    socket->flush();
                }
            }
            // A caller that says too much without a line end is not one of ours.
            if (socket->bytesAvailable() > 64)
                socket->abort();
        });
    }
}

void OvSingleInstance::activateTopLevelWidget()
{
    // Before the main window is recorded (splash screen) there is nothing to raise.
    if (!m_pTopLevelWidget)
        return;
    QWidget* window = m_pTopLevelWidget->window();
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    window->update();
    QApplication::alert(window);
}
