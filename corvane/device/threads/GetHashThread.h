#pragma once

#include <QThread>

#include <atomic>

// Downloads the data document that the device library reads at start-up and keeps it
// under "Transfer/testloaddata" when the complete answer is an XML document. The
// first attempt may take 50 s; after a time-out one more attempt of 20 s is made.
class GetHashThread : public QThread
{
    Q_OBJECT

public:
    // Result codes of fetchHashData.
    enum Result {
        Stored = 418,
        NoBaseUrl = 419,
        NetworkError = 420,
        TimedOut = 421
    };

    explicit GetHashThread(QObject* parent = nullptr);
    ~GetHashThread() override;

    // 1 when a download ended without a network error.
    int successFlag() const { return m_success.load(); }
    // Result of the last attempt (0 until the thread has run).
    int lastFetchResult() const { return m_lastResult.load(); }

    // One attempt with the given time limit (a multiple of 100 ms).
    int fetchHashData(int timeLimitMs);

    // The time limits of the two attempts (50,000 and 20,000 ms); tests shorten them.
    static void setTimeLimits(int firstMs, int secondMs);
    static int firstTimeLimit();
    static int secondTimeLimit();

    // Largest document taken; a longer answer is cut off and counts as a failure.
    static constexpr qint64 maxDocumentBytes = 8 * 1024 * 1024;

protected:
    void run() override;

private:
    std::atomic<int> m_success{0};
    std::atomic<int> m_lastResult{0};

    static std::atomic<int> s_firstLimitMs;
    static std::atomic<int> s_secondLimitMs;
};
