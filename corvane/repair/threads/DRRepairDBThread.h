#pragma once

#include <QThread>

class IIPod;
struct RestoreItemList;
struct RestoreProgress;

// Runs the device library's rebuild of one device's databases from a repair list.
class DRRepairDBThread : public QThread
{
    Q_OBJECT

public:
    explicit DRRepairDBThread(QObject* parent = nullptr);

    void setRepairData(IIPod* device, RestoreItemList* list);
    // Maps a rebuild progress record to its text and posts it; other codes post nothing.
    void reportProgress(const RestoreProgress* progress);

signals:
    void postProgressMessage(const QString& text);
    void databaseStatus(bool ok);

protected:
    void run() override;

private:
    IIPod* m_device = nullptr;
    RestoreItemList* m_list = nullptr;
};

void repairProgressCallback(const RestoreProgress* progress, void* context);
