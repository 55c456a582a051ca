#pragma once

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

signals:
    void postProgressMessage(const QString& text);

protected:
    void run() override;

private:
    DRScanFileFrame* m_page;
    IIPod* m_device;
};

void scanProgressCallback(const RestoreProgress* progress, void* context);
