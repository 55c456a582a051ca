#pragma once

#include "repair/pages/DRProgressArea.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class DRRepairDBThread;
class IIPod;
class QLabel;
struct RestoreItemList;

// The rebuild page of the repair wizard: a tip, two animations and one line of progress
// while the device library rebuilds the device's databases on a worker thread.
class DRRepairFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString scanImage READ scanImage WRITE setScanImage)
    Q_PROPERTY(QString progressImage READ progressImage WRITE setProgressImage)

public:
    explicit DRRepairFrame(QWidget* parent = nullptr);
    // Waits for a rebuild still running and frees the list it worked on.
    ~DRRepairFrame() override;

    // Takes the list over and starts the rebuild.
    void startRepair(IIPod* device, RestoreItemList* list);
    bool isRepairSucceeded() const { return m_succeeded; }
    bool holdsList() const { return m_list != nullptr; }

    QString scanImage() const { return m_progress.scanImage(); }
    void setScanImage(const QString& path) { m_progress.setScanImage(path); }
    QString progressImage() const { return m_progress.progressImage(); }
    void setProgressImage(const QString& path) { m_progress.setProgressImage(path); }

    QString progressText() const;

signals:
    void repairFinished();

public slots:
    void onRepairFinished();
    void onReloadDatabase(bool ok);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onGotScanProgressMessage(const QString& text);

private:
    void retranslateForm();

    QLabel* m_labelTip = nullptr;
    IIPod* m_device = nullptr;
    RestoreItemList* m_list = nullptr;
    bool m_succeeded = false;
    DRProgressArea m_progress;
    // The running worker, kept only so the page can wait for it when it goes first.
    QPointer<DRRepairDBThread> m_thread;
};
