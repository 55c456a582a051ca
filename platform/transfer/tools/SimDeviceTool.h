#ifndef CORVANE_SIMDEVICE_SIMDEVICETOOL_H
#define CORVANE_SIMDEVICE_SIMDEVICETOOL_H

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

struct DeviceConfig;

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
    // A device and nothing after it: false, with the usage error said, otherwise.
    bool takeOnlyDevice(QStringList& args, QString* name, QString* folder);
    // Loads the device's settings, lets change alter them and saves them; false, with
    // the failure said, when they cannot be written.
    bool changeConfig(const QString& folder, const std::function<void(DeviceConfig&)>& change);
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
