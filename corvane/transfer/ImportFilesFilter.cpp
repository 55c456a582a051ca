#include "transfer/ImportFilesFilter.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "transfer/AddFileProcessingDlg.h"

#include <OvDialogContainer.h>

#include <transfer/IIPod.h>
#include <velloric/COOutput.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <OvMessageBox.h>

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

// Copies text into a fixed field with room for its terminating NUL, never splitting a
// UTF-8 character; the rest of the field is zero.
template <size_t N>
void copyText(char (&field)[N], const QByteArray& utf8)
{
    std::memset(field, 0, N);
    qsizetype length = std::min<qsizetype>(utf8.size(), qsizetype(N) - 1);
    while (length > 0 && length < utf8.size() && (uchar(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, utf8.constData(), size_t(length));
}

// The extension of the output's file name: what follows the last dot of its last part;
// without one there, the extension the output's profile names.
QByteArray extensionOf(const COOutput& output)
{
    const QByteArray path(output.path, qstrnlen(output.path, sizeof output.path));
    const QByteArray fileName = path.mid(path.lastIndexOf('/') + 1);
    const qsizetype dot = fileName.lastIndexOf('.');
    if (dot >= 0)
        return fileName.mid(dot + 1);
    return QByteArray(output.extension, qstrnlen(output.extension, sizeof output.extension));
}

template <size_t N>
QByteArray textOf(const char (&field)[N])
{
    return QByteArray(field, qstrnlen(field, N));
}

} // namespace

ImportFilesFilter::ImportFilesFilter(QObject* parent)
    : QObject(parent)
{
}

ImportFilesFilter::~ImportFilesFilter() { Q_ASSERT_X(!m_pWorker, "ImportFilesFilter", "deleted while scanning"); }

QString ImportFilesFilter::fileResultText(int result)
{
    switch (result) {
    case ScanFilesThread::JustTransfer: return tr("Just Transfer");
    case ScanFilesThread::NeedConvert: return tr("Need Convert");
    case ScanFilesThread::RefusedAsIs:
    case ScanFilesThread::NotSupported: return tr("Not Supported");
    case ScanFilesThread::FileNotExist: return tr("File Not Exist");
    default: return QString();
    }
}

QString ImportFilesFilter::profileResultText(int answer)
{
    switch (answer) {
    case 1: return tr("Succeeded");
    case 0: return tr("Failed");
    default: return QString();
    }
}

ConversionProfile_st ImportFilesFilter::profileRecord(const COOutput& output)
{
    ConversionProfile_st record;
    std::memset(&record, 0, sizeof record);
    copyText(record.extension, extensionOf(output));
    record.videoFlag = output.audioOnly == 1 ? 1 : 0;
    copyText(record.videoCodec, textOf(output.videoCodec));
    record.width = output.width;
    record.height = output.height;
    record.videoBitRate = output.frameRate;
    copyText(record.audioCodec, textOf(output.audioCodec));
    // The last three values go over in the order sample rate, channels, audio bit rate.
    record.audioBitRate = output.sampleRate;
    record.sampleRate = output.channels;
    record.channels = output.audioBitRate;
    return record;
}

ScanTarget ImportFilesFilter::targetOf(AbstractDevice* device)
{
    ScanTarget target;
    auto* apple = qobject_cast<AppleDevice*>(device);
    if (apple && apple->itemType() == AbstractDeviceItemData::ConnectedDevice && apple->iPod()) {
        target.device = apple->iPod();
        target.modelCode = target.device->modelCode();
    }
    return target;
}

void ImportFilesFilter::scanFiles(QWidget* parent, const QStringList& files, int itemType, AbstractDevice* device)
{
    auto* worker = new ScanFilesThread;
    worker->setFiles(files, itemType);
    worker->setTarget(targetOf(device));
    worker->setMode(ScanFilesThread::FileScan);
    connect(worker, &ScanFilesThread::ScanFileResult, this, &ImportFilesFilter::onGetSingleFileInfo);
    runScan(parent, int(files.size()), worker);
}

bool ImportFilesFilter::walkFolders(QWidget* parent, const QStringList& entries, QStringList* files)
{
    auto* worker = new ScanFilesThread;
    worker->setEntries(entries);
    worker->setMode(ScanFilesThread::FolderScan);
    bool stopped = false;
    // Taken on the worker as it ends: runScan waits for it before it frees the worker, so
    // nothing of this is still on its way when the call returns, even after the window
    // was closed early.
    connect(
            worker, &QThread::finished, worker,
            [this, worker, files, &stopped] {
                *files = worker->walkedFiles();
                m_skipped += worker->walkSkipped();
                stopped = worker->walkStopped();
            },
            Qt::DirectConnection);
    // How many files there are is only known at the end: the bar runs without a maximum.
    runScan(parent, -m_progressCount, worker);
    return !stopped;
}

QStringList ImportFilesFilter::leftOut() const
{
    QStringList lines;
    for (const FolderWalk::Skipped& skipped : m_skipped)
        lines.append(leftOutLine(skipped.path, skipReasonText(skipped.reason)));
    return lines + m_scanLeftOut;
}

QStringList ImportFilesFilter::notKept(const QStringList& given, const QStringList& kept)
{
    const QSet<QString> taken(kept.cbegin(), kept.cend());
    QStringList lines;
    for (const QString& file : given) {
        if (!taken.contains(file))
            lines.append(leftOutLine(file, fileResultText(ScanFilesThread::NotSupported)));
    }
    return lines;
}

QString ImportFilesFilter::leftOutLine(const QString& path, const QString& reason)
{
    return tr("%1 (%2)").arg(QDir::toNativeSeparators(path), reason);
}

QString ImportFilesFilter::skipReasonText(FolderWalk::SkipReason reason)
{
    switch (reason) {
    case FolderWalk::SpecialFile: return tr("Not a regular file");
    case FolderWalk::NameNotUtf8: return tr("File name is not valid UTF-8");
    case FolderWalk::NotReachable: return tr("File Not Exist");
    case FolderWalk::Unreadable: return tr("Folder cannot be read");
    }
    return QString();
}

void ImportFilesFilter::tellNothingImported(QWidget* parent, const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return;
    // A long list is cut: the window must fit on the screen.
    constexpr int shown = 10;
    QString text = tr("None of the %n file(s) given can be imported:", nullptr, int(leftOut.size()));
    text += QLatin1Char('\n') + leftOut.mid(0, shown).join(QLatin1Char('\n'));
    if (leftOut.size() > shown)
        text += QLatin1Char('\n') + tr("and %n more.", nullptr, int(leftOut.size() - shown));
    OvMessageBox::information(parent, tr("Information"), text, QDialogButtonBox::Ok);
}

void ImportFilesFilter::scanConvertItems(QWidget* parent, const QModelIndexList& items, AbstractDevice* device)
{
    // What the worker needs of each item is copied here, on the GUI thread that owns the
    // list; an item the list cannot convert now gets no result.
    QList<ProfileScanItem> copies;
    if (FfVideoModel* model = DeviceModel::instance()->currentVideoModel()) {
        for (const QModelIndex& index : items) {
            FfVideoModelItem* item = model->itemByModelIndex(index);
            if (!item || !model->isItemValid(item))
                continue;
            const COOutput* output = item->output(0, 1);
            if (!output)
                continue;
            const QString name = item->data(FfVideoModelItem::ffvideo_column_name, 0).toString();
            copies.append({index, name, profileRecord(*output)});
        }
    }
    scanProfiles(parent, copies, int(items.size()), device);
}

void ImportFilesFilter::scanProfiles(QWidget* parent, const QList<ProfileScanItem>& items, int count,
                                     AbstractDevice* device)
{
    auto* worker = new ScanFilesThread;
    worker->setItems(items);
    worker->setTarget(targetOf(device));
    worker->setMode(ScanFilesThread::ProfileScan);
    connect(worker, &ScanFilesThread::ScanFileProfileResult, this, &ImportFilesFilter::onGetSingleFileProfileInfo);
    runScan(parent, count, worker);
}

void ImportFilesFilter::runScan(QWidget* parent, int count, ScanFilesThread* worker)
{
    Q_ASSERT_X(!m_pWorker, "ImportFilesFilter::runScan", "one scan at a time");
    OvDialogContainer<AddFileProcessingDlg> window(parent, true);
    window.m_pContent->setWindowTitle(tr("Scanning File(s)"));
    m_pScanWindow = window.m_pContent;
    window.setModal(true);
    m_pScanWindow->setCurrentPage(false);
    window.show();
    // The window is painted before the worker starts.
    QCoreApplication::processEvents();
    // A second scan on the filter counts on from the first, so its bar leaves room for that.
    m_pScanWindow->setProgressMaximum(m_progressCount + count);
    connect(m_pScanWindow, &AddFileProcessingDlg::userCancelProcess, this,
            &ImportFilesFilter::onUserCancelScanFileProcess);

    m_pWorker = worker;
    connect(worker, &QThread::finished, this, &ImportFilesFilter::onScanFileThreadFinished);
    connect(worker, &ScanFilesThread::startScanSingleFile, this, &ImportFilesFilter::onScanSingleFileStarted);
    worker->start(QThread::InheritPriority);
    window.exec();

    // finished() came after the last result, so nothing of the worker is still on its way.
    worker->wait();
    delete worker;
    m_pWorker = nullptr;
    m_pScanWindow = nullptr;
}

void ImportFilesFilter::countResult(const QString& text)
{
    ++m_progressCount;
    if (m_pScanWindow) {
        m_pScanWindow->setProcessResult(text);
        m_pScanWindow->setProgressValue(m_progressCount);
    }
}

void ImportFilesFilter::onScanSingleFileStarted(QString path)
{
    if (!m_pScanWindow)
        return;
    m_pScanWindow->setProcessingFilePath(path);
    m_pScanWindow->setProcessResult(tr("Processing"));
}

void ImportFilesFilter::onGetSingleFileInfo(QString path, int result)
{
    switch (result) {
    case ScanFilesThread::JustTransfer: m_justTransferFiles.append(path); break;
    case ScanFilesThread::NeedConvert:
    case ScanFilesThread::RefusedAsIs: m_needConvertFiles.append(path); break;
    default: m_scanLeftOut.append(leftOutLine(path, fileResultText(result))); break;
    }
    countResult(fileResultText(result));
}

void ImportFilesFilter::onGetSingleFileProfileInfo(QModelIndex index, QString name, int answer)
{
    if (answer == 1)
        m_validProfileIndexes.append(index);
    else if (answer == 0)
        m_failedProfileFiles.append(name);
    countResult(profileResultText(answer));
}

void ImportFilesFilter::onScanFileThreadFinished()
{
    if (m_pScanWindow)
        m_pScanWindow->accept();
    m_pScanWindow = nullptr;
}

void ImportFilesFilter::onUserCancelScanFileProcess()
{
    if (m_pWorker)
        m_pWorker->stop();
}
