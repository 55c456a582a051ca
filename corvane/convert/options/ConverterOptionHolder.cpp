/*
 * Reads and writes the converter's options straight through the application settings; the
 * processor count is the one value the code here keeps in the object. Getters carry their own
 * fallback for a key that was not stored yet. The two acceleration switches go through setSwitch,
 * which signals a real change, while the other setters store silently. The default CPU mask is
 * derived from the processor count.
 */
#include "convert/options/ConverterOptionHolder.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QThread>

namespace {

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
    // Created on first use and never deleted, so the pointer stays valid while other static
    // objects are torn down at exit.
    static ConverterOptionHolder* holder = new ConverterOptionHolder;
    return holder;
}

bool ConverterOptionHolder::showModeSel() const { return value("DVD/ShowModeSel", true).toBool(); }

// A stored 1 is read as 3, which is also the fallback: 1 or nothing stored gives 3, a stored 2
// gives 2.
int ConverterOptionHolder::dvdLoadingMode() const
{
    const int mode = value("DVD/DVDLoadingMode", 3).toInt();
    return mode == 1 ? 3 : mode;
}

// The const_cast is needed because working out the fallback may fill m_processorsCount. The
// fallback is computed on each call, even when a mask is stored.
int ConverterOptionHolder::cpuAffinity() const
{
    return value("Conversion/CPUAffinity", const_cast<ConverterOptionHolder*>(this)->defaultCPUAffinity()).toInt();
}

void ConverterOptionHolder::setCPUAffinity(int mask) { store("Conversion/CPUAffinity", mask); }

bool ConverterOptionHolder::isCUDAEnabled() const { return value("Conversion/CUDAEnabled", true).toBool(); }

void ConverterOptionHolder::setCUDAEnabled(bool enabled)
{
    setSwitch("Conversion/CUDAEnabled", isCUDAEnabled(), enabled, &ConverterOptionHolder::CUDAAccelerationChanged);
}

bool ConverterOptionHolder::isATIEnabled() const { return value("Conversion/ATIEnabled", true).toBool(); }

void ConverterOptionHolder::setATIEnabled(bool enabled)
{
    setSwitch("Conversion/ATIEnabled", isATIEnabled(), enabled, &ConverterOptionHolder::ATIAccelerationChanged);
}

// Stores before it signals, so a slot that reads the option back already gets the new value.
// Setting the value it already has does neither, which keeps a button that mirrors the option from
// setting it off again.
void ConverterOptionHolder::setSwitch(const char* key, bool current, bool enabled,
                                      void (ConverterOptionHolder::*changed)(bool))
{
    if (enabled == current)
        return;
    store(key, enabled);
    emit(this->*changed)(enabled);
}

bool ConverterOptionHolder::isATISupportShowAtStartUp() const
{
    return value("Conversion/ATISupportShowAtStartUp", true).toBool();
}

void ConverterOptionHolder::setATISupportShowAtStartUp(bool show) { store("Conversion/ATISupportShowAtStartUp", show); }

QString ConverterOptionHolder::lastVideoFilePath() const
{
    return value("Edit/LastVideoFilePath", QString()).toString();
}
void ConverterOptionHolder::setLastVideoFilePath(const QString& path) { store("Edit/LastVideoFilePath", path); }
QString ConverterOptionHolder::lastVideoFolder() const { return value("Edit/LastVideoFolder", QString()).toString(); }
void ConverterOptionHolder::setLastVideoFolder(const QString& folder) { store("Edit/LastVideoFolder", folder); }
QString ConverterOptionHolder::lastDVDFolder() const { return value("Edit/LastDVDFolder", QString()).toString(); }
void ConverterOptionHolder::setLastDVDFolder(const QString& folder) { store("Edit/LastDVDFolder", folder); }
QString ConverterOptionHolder::lastDVDIfoPath() const { return value("Edit/LastDVDIfoPath", QString()).toString(); }
void ConverterOptionHolder::setLastDVDIfoPath(const QString& path) { store("Edit/LastDVDIfoPath", path); }
void ConverterOptionHolder::setLastBDPlaylist(const QString& folder) { store("Edit/LastBDPlaylist", folder); }
QString ConverterOptionHolder::lastBDFolder() const { return value("Edit/LastBDFolder", QString()).toString(); }
void ConverterOptionHolder::setLastBDFolder(const QString& folder) { store("Edit/LastBDFolder", folder); }
// -1 means that no mode was stored; FfVideoForm::chooseViewMode then takes the product's default.
int ConverterOptionHolder::videoViewShowMode() const { return value("VideoView/showMode", -1).toInt(); }
void ConverterOptionHolder::setVideoViewShowMode(int mode) { store("VideoView/showMode", mode); }

// 0 marks the count as not worked out yet. A positive ProcessorsCount parameter replaces the
// machine's thread count: on 8 threads a parameter of 4 gives 4, while 0, a negative number or
// text leaves 8.
int ConverterOptionHolder::processorsCount()
{
    if (m_processorsCount != 0)
        return m_processorsCount;
    m_processorsCount = QThread::idealThreadCount();
    bool ok = false;
    const int product = OvProductInfo::instance()->extendParam(QStringLiteral("ProcessorsCount")).toInt(&ok, 10);
    if (ok && product > 0)
        m_processorsCount = product;
    return m_processorsCount;
}

int ConverterOptionHolder::defaultCPUAffinity() { return lowBitsMask(processorsCount()); }

// A count of 4 gives (1 << 4) - 1 = 15, the bits 0 to 3. Counts from 32 up are handled apart
// because shifting a 32-bit value by its full width is undefined in C++.
int ConverterOptionHolder::lowBitsMask(int count)
{
    if (count <= 0)
        return 0;
    if (count >= 32)
        return int(0xFFFFFFFFu);
    return int((1u << count) - 1u);
}
