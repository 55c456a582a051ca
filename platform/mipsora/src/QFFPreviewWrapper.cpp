#include <mipsora/QFFPreviewWrapper.h>

#include <mipsora/MemorySources.h>

#include <avprobe/AvProbe.h>

// Read by the media readers' module, loaded on the first call.
bool QFFPreviewWrapper::GetFileInfo(const QString& path, AVFileMediaInfo* info)
{
    if (MemorySources::isMemoryName(path))
        return AvProbe::bufferInfo(MemorySources::bytes(path), info);
    return AvProbe::fileInfo(path, info);
}

bool QFFPreviewWrapper::GetFileInfoInternal(const QString& path, AVFileMediaInfo* info)
{
    return GetFileInfo(path, info);
}
