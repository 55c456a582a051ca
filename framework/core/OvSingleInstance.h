#pragma once

#include "FrameworkGlobal.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLockFile;
class QWidget;

// Keeps a product from running twice at once for the same user. The first instance
// holds a lock file named after the product and listens on a local socket of the same
// name; a later start finds the lock taken, asks the first instance over the socket to
// bring its window to the front (restored when minimised), and is not runnable.
//
// A lock left behind by a crashed instance does not count. When the lock cannot be
// taken for another reason (no writable runtime folder and the like) the program runs
// all the same, with a warning, rather than refusing to start.
class FRAMEWORK_EXPORT OvSingleInstance : public QObject
{
    Q_OBJECT

public:
    static OvSingleInstance* instance();
    static void release();

    ~OvSingleInstance() override;

    bool isAppRunnabled();

    // Records the main window of the running instance; a later start brings it up.
    void setTopLevelWidget(QWidget* widget);
    QWidget* topLevelWidget() const;

    // How long a later start waits for the first instance to answer.
    static void setActivationTimeout(int milliseconds);

private:
    explicit OvSingleInstance(QObject* parent = nullptr);

    bool askRunningInstanceToActivate(const QString& serverName) const;
    void listenForActivation(const QString& serverName);
    void onActivationRequested();
    void activateTopLevelWidget();

    bool m_bRunnable = true;
    QLockFile* m_pLock = nullptr;
    QLocalServer* m_pServer = nullptr;
    QPointer<QWidget> m_pTopLevelWidget; // not owned; may close before the guard goes

    static OvSingleInstance* m_pInstance;
    static int m_activationTimeout;
};
