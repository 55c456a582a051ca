/*
 * Scans on its own thread, then either gives the list to the page or frees it. m_pageLock makes
 * that choice exclusive: detachFromPage clears m_page under the same lock, so the list ends up
 * with one side only. Progress records come back through the callback's context pointer and leave
 * as signals.
 */
#include "repair/threads/DRScanFileThread.h"

#include "repair/pages/DRScanFileFrame.h"

#include <transfer/Repair.h>

DRScanFileThread::DRScanFileThread(DRScanFileFrame* page, IIPod* device)
    : QThread(page)
    , m_page(page)
    , m_device(device)
{
}

void DRScanFileThread::run()
{
    RestoreItemList* list = nullptr;
    getMediaFromDevice(m_device, &list, &scanProgressCallback, this);
    {
        QMutexLocker locker(&m_pageLock);
        // Read by the page only after this thread's finished() has reached it.
        if (m_page) {
            // Runs on this thread with the lock held, so detachFromPage waits until the page has
            // stored the list.
            m_page->storeScanResult(list);
            return;
        }
    }
    if (list)
        freeRestoreItemList(list);
}

void DRScanFileThread::detachFromPage()
{
    {
        QMutexLocker locker(&m_pageLock);
        m_page = nullptr;
    }
    // Drops the connections made to this thread's signals, finished() included, so it must come
    // before the new connection below.
    disconnect(this, nullptr, nullptr, nullptr);
    // The page is the thread's parent and would otherwise delete it while it is still running.
    setParent(nullptr);
    // If both this connection and the check below ask for deletion, the object is still deleted
    // once; a repeated deleteLater has no further effect.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    // It may have ended between the look and the connection.
    if (isFinished())
        deleteLater();
}

void DRScanFileThread::reportProgress(const RestoreProgress* progress)
{
    if (!progress)
        return;
    const QString name = QString::fromUtf8(progress->name ? progress->name : "");
    QString text;
    switch (progress->code) {
    case 0: text = tr("Start to scan the Device Database."); break;
    case 1: text = tr("Find %1 in Device Database.").arg(name); break;
    case 2: text = tr("Finish scanning the Device Database."); break;
    case 3: text = tr("Start to scan the iTunes Database."); break;
    case 4: text = tr("Find %1 in iTunes Database.").arg(name); break;
    case 5: text = tr("Finish scanning the iTunes Database."); break;
    case 6: text = tr("Start to scan the Multimedia folders."); break;
    case 7: text = tr("Find %1 in Multimedia folders.").arg(name); break;
    case 8: text = tr("Finish scanning the Multimedia folders."); break;
    default: return;
    }
    emit postProgressMessage(text);
}

void scanProgressCallback(const RestoreProgress* progress, void* context)
{
    if (context)
        static_cast<DRScanFileThread*>(context)->reportProgress(progress);
}
