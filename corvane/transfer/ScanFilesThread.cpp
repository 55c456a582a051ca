/*
 * Does the scanning work on its own thread in one of three modes: sorting files, asking the device
 * about converted outputs, or listing the files below folders. The owner sets the mode, the input
 * and the target before starting the thread, because run reads them without a lock; only the stop
 * flag is meant to change meanwhile. File and profile results go out as signals, one per item,
 * while the folder walk leaves its lists in members to be read after the run.
 */
#include "transfer/ScanFilesThread.h"

#include "device/codes/DeviceModelCodes.h"
#include "device/nodes/AppleDevice.h"
#include "device/utils/IMFileInputFilter.h"

namespace {

// The endings a device may take without conversion. "m4v" has no dot: any path ending
// in those three letters is offered to the device as it is.
const QStringList& directTransferEndings()
{
    static const QStringList endings{
            QStringLiteral(".mp3"),     QStringLiteral(".wav"),  QStringLiteral(".aiff"), QStringLiteral(".m4a"),
            QStringLiteral(".mp4"),     QStringLiteral("m4v"),   QStringLiteral(".mov"),  QStringLiteral(".m4r"),
            QStringLiteral(".epub"),    QStringLiteral(".pdf"),  QStringLiteral(".jpg"),  QStringLiteral(".png"),
            QStringLiteral(".bmp"),     QStringLiteral(".gif"),  QStringLiteral(".jpeg"), QStringLiteral(".tiff"),
            QStringLiteral(".artwork"), QStringLiteral(".ico"),  QStringLiteral(".pcx"),  QStringLiteral(".ras"),
            QStringLiteral(".tga"),     QStringLiteral(".wbmp"), QStringLiteral(".xbm"),  QStringLiteral(".xpm")};
    return endings;
}

// Models without books (the shuffles).
bool takesNoBooks(const ScanTarget& target)
{
    // Without an Apple device the model code is not looked at.
    return target.device && DeviceModelCodes::scanDropsBooks(target.modelCode);
}

} // namespace

ScanFilesThread::ScanFilesThread(QObject* parent)
    : QThread(parent)
{
}

ScanFilesThread::~ScanFilesThread()
{
    // Destroying a QThread that is still running is a fatal error in Qt, so the owner waits for
    // the run to end first.
    Q_ASSERT_X(!isRunning(), "ScanFilesThread", "a scan worker is deleted only after its run has ended");
}

void ScanFilesThread::setFiles(const QStringList& files, int itemType)
{
    m_files = files;
    m_itemType = itemType;
}

void ScanFilesThread::setItems(const QList<ProfileScanItem>& items) { m_items = items; }

void ScanFilesThread::setEntries(const QStringList& entries) { m_entries = entries; }

void ScanFilesThread::setTarget(const ScanTarget& target) { m_target = target; }

void ScanFilesThread::setMode(Mode mode) { m_mode = mode; }

// Only raises a flag; the scan ends at its next check, so the owner still has to wait for the
// thread.
void ScanFilesThread::stop() { m_stop.store(true); }

// The order of the tests decides: an ending outside the list needs conversion whatever the target,
// and a .pdf for a model without books is refused before the device is asked. An empty path counts
// as not existing.
int ScanFilesThread::classifyFile(const QString& path, const ScanTarget& target)
{
    if (path.isEmpty())
        return FileNotExist;
    if (!IMFileInputFilter::endsWithAny(directTransferEndings(), path))
        return NeedConvert;
    if (takesNoBooks(target)
        && (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".epub"), Qt::CaseInsensitive)))
        return NotSupported;
    // Any target other than an Apple device takes the file as it is.
    if (!target.device)
        return JustTransfer;
    return AppleDevice::needConvertOn(target.device, path.toUtf8().constData());
}

void ScanFilesThread::run()
{
    if (m_mode == FileScan)
        scanFiles();
    else if (m_mode == FolderScan)
        scanFolders();
    else
        scanProfiles();
}

void ScanFilesThread::scanFiles()
{
    for (const QString& path : std::as_const(m_files)) {
        emit startScanSingleFile(path);
        emit ScanFileResult(path, classifyFile(path, m_target));
        // Checked after the result is sent, so each file announced also gets its result, even when
        // the scan is stopped.
        if (m_stop.load())
            return;
    }
}

void ScanFilesThread::scanProfiles()
{
    for (const ProfileScanItem& item : std::as_const(m_items)) {
        emit startScanSingleFile(item.name);
        // Any target other than an Apple device accepts every output.
        const int answer = m_target.device ? AppleDevice::isValidProfileOn(m_target.device, &item.record) : 1;
        emit ScanFileProfileResult(item.index, item.name, answer);
        if (m_stop.load())
            return;
    }
}

void ScanFilesThread::scanFolders()
{
    // The walk shares the stop flag, so a cancel can reach it inside a large folder and not just
    // between entries.
    FolderWalk walk(&m_stop);
    walk.setFolderCallback([this](const QString& folder) { emit startScanSingleFile(folder); });
    for (const QString& entry : std::as_const(m_entries)) {
        if (!walk.add(entry))
            m_walkSkipped.append({entry, FolderWalk::NotReachable});
        if (walk.stopped())
            break;
    }
    // Copied after a stop too, so the lists may then be partial; m_walkStopped tells the two cases
    // apart.
    m_walkedFiles = walk.files();
    m_walkSkipped += walk.skipped();
    m_walkStopped = walk.stopped();
}
