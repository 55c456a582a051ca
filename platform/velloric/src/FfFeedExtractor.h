#pragma once

#include <velloric/FfSourceFeed.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QObject;

// Copies fed sources (DVD titles, whose bytes only come through a reader) into files, on
// a thread of its own, so that one ffmpeg command can open several of them by name. The
// bytes are copied as they are: a title's blocks make an MPEG program stream already.
class FfFeedExtractor
{
public:
    struct Source
    {
        std::unique_ptr<FfSourceFeed> feed;
        QString path;
    };
    enum Outcome {
        Done,
        Cancelled,
        // The source could not be read to its end.
        ReadFailed,
        // The file could not be made or written (systemError tells why).
        WriteFailed
    };
    struct Result
    {
        Outcome outcome = Done;
        // The source that failed, as an index of the list given to start.
        int source = -1;
        // errno of a failed write (ENOSPC for a full disk), 0 otherwise.
        int systemError = 0;
    };

    FfFeedExtractor();
    // Cancels a copy that still runs and waits for its thread.
    ~FfFeedExtractor();
    FfFeedExtractor(const FfFeedExtractor&) = delete;
    FfFeedExtractor& operator=(const FfFeedExtractor&) = delete;

    // Copies the sources one after the other; done runs on context's thread when the
    // copy has ended, unless the extractor was deleted before. A file that was not
    // written whole is removed.
    void start(std::vector<Source> sources, QObject* context, std::function<void(const Result&)> done);
    // A paused copy waits between two blocks until it is resumed or cancelled.
    void setPaused(bool paused);
    void cancel();
    // Cancels the copy and waits for its thread; its done is not called.
    void stop();
    bool isRunning() const;
    // Bytes copied so far, and how many there are in all (-1: not known).
    qint64 copied() const;
    qint64 total() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    class QThread* m_thread = nullptr;
};
