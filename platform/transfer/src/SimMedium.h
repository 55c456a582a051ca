#ifndef TRANSFER_SIMMEDIUM_H
#define TRANSFER_SIMMEDIUM_H

#include <transfer/IIPodMedium.h>
#include <transfer/IPodListener.h>
#include <transfer/TransferTypes.h>

#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class SimDevice;

// Watches the device root on a thread of its own. Each arriving device gets an opener
// thread (prompts, model table, the ready event), so one slow device never stalls another.
class SimMedium final : public IIPodMedium
{
public:
    explicit SimMedium(const IPodBaseCallbacks_st& callbacks);
    ~SimMedium();

    void setFeatureFlags(const unsigned char* block) override;
    void setListener(IPodListener* listener) override;
    bool startStep1() override;
    bool startStep2() override;
    void releaseDevice(IIPod* device) override;

    // Stops announcing, waits (bounded) for the threads and deletes the devices.
    void shutdown();
    // True when device is one this medium made and still serves.
    bool isLiveDevice(const void* device);
    SimDevice* findDevice(const void* device);

private:
    struct Entry
    {
        QString folder;
        SimDevice* device = nullptr;
        std::thread opener;
        std::atomic<bool> openerDone{false};
        std::atomic<bool> unplugged{false};
        std::atomic<bool> promptOpen{false};
        std::atomic<int> outcome{0}; // 0 opening, 1 ready, 4 failed
        std::atomic<bool> released{false};
    };

    void watchLoop();
    void poll();
    void openDevice(Entry* entry);
    void exchangeStoredData();
    bool notifyListener(int event, SimDevice* device);
    int connectMessage(int type);
    bool waitOrUnplugged(Entry* entry, int ms);
    void finishRemoval(Entry* entry);

    IPodBaseCallbacks_st m_callbacks;
    std::atomic<IPodListener*> m_listener{nullptr};
    std::atomic<const unsigned char*> m_flags{nullptr};
    QString m_root;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_shut{false};
    std::atomic<int> m_inCallback{0};
    std::thread m_watcher;
    std::thread m_dataThread;
    QList<Entry*> m_entries;  // devices plugged in (or opening)
    QList<Entry*> m_finished; // removed or refused; kept until shut-down
};

#endif
