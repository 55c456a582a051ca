#include "MediaProbe.h"

#include "SafePath.h"
#include "SimEnvironment.h"
#include "TextUtil.h"
#include "UniqueFd.h"

#include <fcntl.h>
#include <mutex>

namespace MediaProbe {

namespace {

// FFmpeg's own messages about the files it reads (often crafted or damaged ones) go to the
// library's category instead of the program's standard error, escaped like any text
// from a file.
void logFromReaders(int, const QString& text)
{
    if (lcTransferLibrary().isDebugEnabled())
        qCDebug(lcTransferLibrary).noquote() << "ffmpeg:" << TextUtil::escapedForLog(text);
}

void routeMessages()
{
    static std::once_flag once;
    std::call_once(once, [] { AvProbe::setMessageSink(&logFromReaders); });
}

} // namespace

StreamFacts probe(int fd, const QString& name)
{
    routeMessages();
    return AvProbe::probe(fd, name);
}

StreamFacts probe(const QString& path)
{
    const UniqueFd fd(SafePath::openLocalFile(path, O_RDONLY));
    return fd.isValid() ? probe(fd.get(), path) : StreamFacts();
}

QImage posterFrame(int fd, const QString& name, const QSize& box)
{
    routeMessages();
    return AvProbe::posterFrame(fd, name, box);
}

QImage posterFrame(const QString& path, const QSize& box)
{
    const UniqueFd fd(SafePath::openLocalFile(path, O_RDONLY));
    return fd.isValid() ? posterFrame(fd.get(), path, box) : QImage();
}

} // namespace MediaProbe
