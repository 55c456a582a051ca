#pragma once

#include "repair/pages/DRProgressArea.h"

#include <QFrame>
#include <QString>

class DRScanFileThread;
class IIPod;
class QLabel;
struct RestoreItemList;

// The scan page of the repair wizard: two animations and one line of progress while the
// device library looks for the device's media on a worker thread.
class DRScanFileFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString scanImage READ scanImage WRITE setScanImage)
    Q_PROPERTY(QString progressImage READ progressImage WRITE setProgressImage)

public:
    explicit DRScanFileFrame(QWidget* parent = nullptr);
    ~DRScanFileFrame() override;

    void startScan(IIPod* device);
    // Hands the found list over (null when none); the caller frees it from then on.
    RestoreItemList* takeRestoreList();
    // The worker's result, stored once before the thread ends.
    void storeScanResult(RestoreItemList* list) { m_list = list; }

    QString scanImage() const { return m_progress.scanImage(); }
    void setScanImage(const QString& path) { m_progress.setScanImage(path); }
    QString progressImage() const { return m_progress.progressImage(); }
    void setProgressImage(const QString& path) { m_progress.setProgressImage(path); }

    QString progressText() const;

signals:
    void scanFileFinished();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onGotScanProgressMessage(const QString& text);

private:
    void endThread();

    DRScanFileThread* m_thread = nullptr;
    RestoreItemList* m_list = nullptr;
    DRProgressArea m_progress;
};
