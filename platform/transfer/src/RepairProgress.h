#ifndef TRANSFER_REPAIRPROGRESS_H
#define TRANSFER_REPAIRPROGRESS_H

#include <transfer/Repair.h>

#include <QElapsedTimer>
#include <QString>

// Hands the repair's progress to the caller's callback. Steps are always told; the
// item found or written is told at most every few milliseconds (and always the first),
// so a device of many thousand items does not flood the caller with texts.
class RepairProgress
{
public:
    RepairProgress(RestoreProgressCallback callback, void* context)
        : m_callback(callback)
        , m_context(context)
    {
    }

    void step(int code, const QString& name = QString())
    {
        if (!m_callback)
            return;
        const QByteArray utf8 = name.toUtf8();
        const RestoreProgress progress{code, utf8.constData()};
        m_callback(&progress, m_context);
    }

    void item(int code, const QString& name)
    {
        if (!m_callback)
            return;
        if (m_clock.isValid() && m_clock.elapsed() < kItemIntervalMs)
            return;
        m_clock.start();
        step(code, name);
    }

    static constexpr qint64 kItemIntervalMs = 20;

private:
    RestoreProgressCallback m_callback;
    void* m_context;
    QElapsedTimer m_clock;
};

#endif
