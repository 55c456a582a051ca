#pragma once

// The functions the readers' module hands to its loader; the version changes with any
// change of this record, so a stale module is refused rather than called.

#include <avprobe/AvProbe.h>

struct AvProbeTable
{
    int version;
    StreamFacts (*probe)(int fd, const QString& name);
    QImage (*posterFrame)(int fd, const QString& name, const QSize& box);
    bool (*fileInfo)(const QString& path, AVFileMediaInfo* info);
    bool (*bufferInfo)(const char* data, qint64 size, AVFileMediaInfo* info);
    void (*setMessageSink)(AvProbe::MessageSink sink);
};

constexpr int kAvProbeTableVersion = 2;

extern "C" {
using AvProbeTableFunction = const AvProbeTable* (*)();
}
