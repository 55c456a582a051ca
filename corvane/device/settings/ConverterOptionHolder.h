#pragma once

#include <QObject>
#include <QString>

// The conversion, DVD-loading, remembered-folder and list-view settings. Nothing is kept
// here but the processor count: every call reads or writes the per-user settings store,
// so values written elsewhere under the same keys (ConvertSettingsKeys.h) are seen at once. Lives from its first
// use to the end of the process.
class ConverterOptionHolder : public QObject
{
    Q_OBJECT
public:
    static ConverterOptionHolder* instance();

    bool showModeSel() const;
    void setShowModeSel(bool show);
    // 3 navigator mode, 2 parser mode; a stored 1 reads as 3.
    int dvdLoadingMode() const;
    void setDvdLoadingMode(int mode);
    // What to do when the conversions have ended (an action name), fallback when none is
    // stored.
    QString doneAction(const QString& fallback) const;
    void setDoneAction(const QString& action);

    // Processors conversions may use, bit i = processor i.
    int cpuAffinity() const;
    void setCPUAffinity(int mask);
    bool isCUDAEnabled() const;
    // Stores and announces the switch only when it changes.
    void setCUDAEnabled(bool enabled);
    bool isATIEnabled() const;
    void setATIEnabled(bool enabled);
    bool isATISupportShowAtStartUp() const;
    void setATISupportShowAtStartUp(bool show);

    QString lastVideoFilePath() const;
    void setLastVideoFilePath(const QString& path);
    QString lastVideoFolder() const;
    void setLastVideoFolder(const QString& folder);
    QString lastDVDFolder() const;
    void setLastDVDFolder(const QString& folder);
    QString lastDVDIfoPath() const;
    void setLastDVDIfoPath(const QString& path);
    void setLastBDPlaylist(const QString& folder);
    QString lastBDFolder() const;
    void setLastBDFolder(const QString& folder);
    // 1 list view, 2 report view, -1 never chosen.
    int videoViewShowMode() const;
    void setVideoViewShowMode(int mode);

    // The system's processor count, or the product's "ProcessorsCount" when above 0;
    // worked out once.
    int processorsCount();
    // The low processorsCount() bits.
    int defaultCPUAffinity();
    // The mask with the low count bits set (all 32 from 32 on, none for 0 or less).
    static int lowBitsMask(int count);

signals:
    void CUDAAccelerationChanged(bool enabled);
    void ATIAccelerationChanged(bool enabled);

private:
    ConverterOptionHolder() = default;
    // Stores an acceleration switch and announces it, only when it changes.
    void setSwitch(const char* key, bool current, bool enabled, void (ConverterOptionHolder::*changed)(bool));

    int m_processorsCount = 0;
};
