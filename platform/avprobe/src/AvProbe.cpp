/*
 * Forwards each reader call to a table of functions exported by a separate module, which is opened
 * when a call first needs it. That single attempt leaves either the table or an error text in one
 * shared record, and a failure is not retried. Without a table the readers return empty facts, a
 * null image or false. A message sink must be set before the first call, because it is handed over
 * only while the module is being opened.
 */
#include "AvProbeTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>
#include <mutex>

namespace AvProbe {

namespace {

const char kModuleName[] = "libcorvane-avprobe.so";

struct Module
{
    // Never unloaded (a QLibrary does not unload when it goes): the readers may be called
    // from any thread at any time until the process ends.
    QLibrary library;
    const AvProbeTable* table = nullptr;
    QString error;
    MessageSink sink = nullptr;
};

Module& module()
{
    static Module instance;
    return instance;
}

// The module lies beside the library this loader is linked into (the application
// folder, or an installed library folder); a build tree's tests find it in the
// build's folder of programs.
QStringList candidates()
{
    QStringList folders;
    // dladdr tells which loaded file contains this very function, and so the folder of the
    // library, whatever program is running.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&candidates), &info) && info.dli_fname)
        folders << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
#ifdef CORVANE_AVPROBE_BUILD_DIR
    folders << QStringLiteral(CORVANE_AVPROBE_BUILD_DIR);
#endif
    // The first two folders are often the same. The first mention stays, so the order of the
    // search is kept.
    folders.removeDuplicates();
    QStringList paths;
    for (const QString& folder : std::as_const(folders))
        paths << folder + QLatin1Char('/') + QLatin1String(kModuleName);
    return paths;
}

// Threads that call for the first time together wait in call_once until one of them has finished,
// so the table can afterwards be read without a lock.
const AvProbeTable* table()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Module& m = module();
        QStringList tried;
        // The first file that exists decides: if it cannot be used, the search ends with its error
        // and later folders are not tried.
        for (const QString& path : candidates()) {
            if (!QFileInfo::exists(path)) {
                tried << path;
                continue;
            }
            m.library.setFileName(path);
            const auto get = reinterpret_cast<AvProbeTableFunction>(m.library.resolve("corvane_avprobe_table"));
            const AvProbeTable* found = get ? get() : nullptr;
            // The version is compared before any function of the table is called, since the layout
            // of the table depends on it.
            if (found && found->version == kAvProbeTableVersion) {
                m.table = found;
                m.error.clear();
                if (m.sink)
                    found->setMessageSink(m.sink);
                return;
            }
            m.error = found ? QStringLiteral("%1 is of another version").arg(path) : m.library.errorString();
            m.library.unload();
            return;
        }
        m.error = QStringLiteral("the media readers' module is missing (looked for %1)")
                          .arg(tried.join(QLatin1String(", ")));
    });
    return module().table;
}

} // namespace

StreamFacts probe(int fd, const QString& name)
{
    const AvProbeTable* t = table();
    return t ? t->probe(fd, name) : StreamFacts();
}

QImage posterFrame(int fd, const QString& name, const QSize& box)
{
    const AvProbeTable* t = table();
    return t ? t->posterFrame(fd, name, box) : QImage();
}

bool fileInfo(const QString& path, AVFileMediaInfo* info)
{
    const AvProbeTable* t = table();
    return t && info && t->fileInfo(path, info);
}

bool bufferInfo(const QByteArray& bytes, AVFileMediaInfo* info)
{
    const AvProbeTable* t = table();
    return t && info && !bytes.isEmpty() && t->bufferInfo(bytes.constData(), bytes.size(), info);
}

void setMessageSink(MessageSink sink) { module().sink = sink; }

bool isLoaded() { return table() != nullptr; }

QString loadError()
{
    // Makes the attempt first, so the text describes its outcome; after a successful load it is
    // empty.
    table();
    return module().error;
}

} // namespace AvProbe
