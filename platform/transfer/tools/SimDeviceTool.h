#ifndef CORVANE_SIMDEVICE_SIMDEVICETOOL_H
#define CORVANE_SIMDEVICE_SIMDEVICETOOL_H

#include <QString>
#include <QStringList>
#include <QTextStream>

// The commands of corvane-simdevice. Each returns the process exit code:
// 0 done, 1 failed, 2 bad arguments.
class SimDeviceTool
{
public:
    SimDeviceTool();
    int run(const QStringList& args);

private:
    int usage(const QString& command = QString());
    int fail(const QString& message, int code = 1);
    bool takeDevice(QStringList& args, QString* name, QString* folder, bool mustExist = true);
    bool takeOption(QStringList& args, const QString& option, QString* value, bool* error);
    QString deviceFolder(const QString& name) const;

    int cmdList(QStringList args);
    int cmdCreate(QStringList args);
    int cmdPopulate(QStringList args);
    int cmdAdd(QStringList args);
    int cmdPlug(QStringList args, bool plug);
    int cmdLock(QStringList args, bool lock);
    int cmdTrust(QStringList args, bool trust);
    int cmdDamage(QStringList args);
    int cmdITunes(QStringList args);
    int cmdDelete(QStringList args);
    int cmdSet(QStringList args);

    QString m_root;
    QTextStream m_out;
    QTextStream m_err;
};

#endif
