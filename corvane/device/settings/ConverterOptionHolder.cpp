/*
 * Reads and writes the conversion settings through two small helpers, value() and store(), which
 * pass a key to OvSettings; the getters add the fallback for their key and the setters write
 * straight through. The two acceleration switches take a longer way, setSwitch(), which compares
 * before it stores and signals. The default processor mask is built from a processor count that is
 * worked out on first use and then kept in the object.
 */
#include "device/settings/ConverterOptionHolder.h"

#include "device/settings/ConvertSettingsKeys.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QThread>

namespace {

namespace Keys = ConvertSettingsKeys;

// The fallback goes along with each read and is not written back here, so changing a getter's
// fallback also changes what users without a stored value get.
QVariant value(const char* key, const QVariant& fallback)
{
    return OvSettings::instance()->applicationParam(QLatin1String(key), fallback);
}

void store(const char* key, const QVariant& value)
{
    OvSettings::instance()->setApplicationParam(QLatin1String(key), value);
}

} // namespace

ConverterOptionHolder* ConverterOptionHolder::instance()
{
    // Created on the first call and never deleted, so no destructor runs at exit and the pointer
    // stays usable during shutdown.
    static ConverterOptionHolder* holder = new ConverterOptionHolder;
    return holder;
}

bool ConverterOptionHolder::showModeSel() const { return value(Keys::showModeSelection, true).toBool(); }

int ConverterOptionHolder::dvdLoadingMode() const
{
    const int mode = value(Keys::dvdLoadingMode, 3).toInt();
    // Only the result is mapped, not the store: a stored 1 stays there and reads as 3, while 2 or
    // any other number comes back as it is.
    return mode == 1 ? 3 : mode;
}

void ConverterOptionHolder::setShowModeSel(bool show) { store(Keys::showModeSelection, show); }

void ConverterOptionHolder::setDvdLoadingMode(int mode) { store(Keys::dvdLoadingMode, mode); }

QString ConverterOptionHolder::doneAction(const QString& fallback) const
{
    return value(Keys::doneAction, fallback).toString();
}

void ConverterOptionHolder::setDoneAction(const QString& action) { store(Keys::doneAction, action); }

int ConverterOptionHolder::cpuAffinity() const
{
    // The cast is needed because working out the default may fill m_processorsCount. The default
    // is computed on each call, even when a mask is stored.
    return value(Keys::cpuAffinity, const_cast<ConverterOptionHolder*>(this)->defaultCPUAffinity()).toInt();
}

void ConverterOptionHolder::setCPUAffinity(int mask) { store(Keys::cpuAffinity, mask); }

bool ConverterOptionHolder::isCUDAEnabled() const { return value(Keys::cudaEnabled, true).toBool(); }

void ConverterOptionHolder::setCUDAEnabled(bool enabled)
{
    // A missing key reads as true, so enabling CUDA on a fresh store writes nothing and sends no
    // signal; disabling it does both.
    setSwitch(Keys::cudaEnabled, isCUDAEnabled(), enabled, &ConverterOptionHolder::CUDAAccelerationChanged);
}

bool ConverterOptionHolder::isATIEnabled() const { return value(Keys::atiEnabled, true).toBool(); }

void ConverterOptionHolder::setATIEnabled(bool enabled)
{
    setSwitch(Keys::atiEnabled, isATIEnabled(), enabled, &ConverterOptionHolder::ATIAccelerationChanged);
}

void ConverterOptionHolder::setSwitch(const char* key, bool current, bool enabled,
                                      void (ConverterOptionHolder::*changed)(bool))
{
    if (enabled == current)
        return;
    // Stored before the signal, so a directly connected slot that asks the getter already sees the
    // new value.
    store(key, enabled);
    emit(this->*changed)(enabled);
}

bool ConverterOptionHolder::isATISupportShowAtStartUp() const
{
    return value(Keys::atiSupportShowAtStartUp, true).toBool();
}

void ConverterOptionHolder::setATISupportShowAtStartUp(bool show) { store(Keys::atiSupportShowAtStartUp, show); }

QString ConverterOptionHolder::lastVideoFilePath() const
{
    return value(Keys::lastVideoFilePath, QString()).toString();
}
void ConverterOptionHolder::setLastVideoFilePath(const QString& path) { store(Keys::lastVideoFilePath, path); }
QString ConverterOptionHolder::lastVideoFolder() const { return value(Keys::lastVideoFolder, QString()).toString(); }
void ConverterOptionHolder::setLastVideoFolder(const QString& folder) { store(Keys::lastVideoFolder, folder); }
QString ConverterOptionHolder::lastDVDFolder() const { return value(Keys::lastDVDFolder, QString()).toString(); }
void ConverterOptionHolder::setLastDVDFolder(const QString& folder) { store(Keys::lastDVDFolder, folder); }
QString ConverterOptionHolder::lastDVDIfoPath() const { return value(Keys::lastDVDIfoPath, QString()).toString(); }
void ConverterOptionHolder::setLastDVDIfoPath(const QString& path) { store(Keys::lastDVDIfoPath, path); }
void ConverterOptionHolder::setLastBDPlaylist(const QString& folder) { store(Keys::lastBDPlaylist, folder); }
QString ConverterOptionHolder::lastBDFolder() const { return value(Keys::lastBDFolder, QString()).toString(); }
void ConverterOptionHolder::setLastBDFolder(const QString& folder) { store(Keys::lastBDFolder, folder); }
int ConverterOptionHolder::videoViewShowMode() const { return value(Keys::videoViewShowMode, -1).toInt(); }
void ConverterOptionHolder::setVideoViewShowMode(int mode) { store(Keys::videoViewShowMode, mode); }

int ConverterOptionHolder::processorsCount()
{
    // 0 stands for "not worked out yet".
    if (m_processorsCount != 0)
        return m_processorsCount;
    m_processorsCount = QThread::idealThreadCount();
    bool ok = false;
    // The product's value wins only when it parses as a whole number above 0: "4" replaces a
    // system count of 8, while "0", "-2" or "abc" leave the 8.
    const int product = OvProductInfo::instance()->extendParam(QStringLiteral("ProcessorsCount")).toInt(&ok, 10);
    if (ok && product > 0)
        m_processorsCount = product;
    return m_processorsCount;
}

int ConverterOptionHolder::defaultCPUAffinity() { return lowBitsMask(processorsCount()); }

int ConverterOptionHolder::lowBitsMask(int count)
{
    if (count <= 0)
        return 0;
    // Shifting a 32-bit value by 32 or more is undefined, so the full mask is returned directly;
    // as an int it is -1. Below that, count 4 gives (1 << 4) - 1 = 15, processors 0 to 3.
    if (count >= 32)
        return int(0xFFFFFFFFu);
    return int((1u << count) - 1u);
}
