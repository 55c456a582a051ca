#pragma once

#include <QMutex>
#include <QThread>

class DRScanFileFrame;
class IIPod;
struct RestoreProgress;

// Runs the device library's media scan of one device and leaves the found list with the
// page that started it.
class DRScanFileThread : public QThread
{
    Q_OBJECT

public:
    DRScanFileThread(DRScanFileFrame* page, IIPod* device);

    // Maps a scan progress record to its text and posts it; other codes post nothing.
    void reportProgress(const RestoreProgress* progress);

    // The page goes before the scan ended: the thread frees its list itself and deletes
    // itself once it ends. GUI thread only.
    void detachFromPage();

signals:
    void postProgressMessage(const QString& text);

protected:
    void run() override;

private:
    QMutex m_pageLock;
    DRScanFileFrame* m_page;
    IIPod* m_device;
};

void scanProgressCallback(const RestoreProgress* progress, void* context);
