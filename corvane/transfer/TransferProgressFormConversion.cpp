// The conversion page of the "Task Process" window: files a device cannot play are
// converted one output part at a time before the transfer, with per-item and overall
// progress, failures named in the details, and cancel and close questions that hold the
// conversion while they are open.

#include "device/controller/DeviceModel.h"
#include "device/log/LogHelper.h"
#include "device/log/Logging.h"
#include "device/settings/ConverterOptionHolder.h"
#include "device/settings/PreferenceParams.h"
#include "device/utils/SharedUtils.h"
#include "transfer/OptionDialog.h"
#include "transfer/TransferProgressForm.h"

#include "ui_TransferProgressForm.h"

#include <OvMessageBox.h>
#include <OvProductInfo.h>

#include <prandel/PrandelModel.h>
#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <cstring>
#include <utility>

namespace {

// How often the counters follow the conversion.
constexpr int kConvertCounterIntervalMs = 200;
// Longest wait for a cancelled part to end before the window closes anyway; the
// converter itself gives ffmpeg three seconds and then kills it.
constexpr int kConvertStopWaitMs = 10000;

const QLatin1String kUFilePrefix("ufile:");

// The output path of a part without its "ufile:" mark.
QString outputPathOf(const COOutput* output)
{
    if (!output)
        return QString();
    QString path = QString::fromUtf8(output->path, int(qstrnlen(output->path, sizeof(output->path))));
    if (path.startsWith(kUFilePrefix))
        path.remove(0, kUFilePrefix.size());
    return path;
}

} // namespace

void TransferProgressForm::setUpConversion()
{
    m_dTotalConvertLength = 0.0;
    m_pConvertModel = nullptr;
    m_nPositionInItem = 0;
    m_pConverter = m_ui->ffVideoConverter;
    m_pConverter->setConvertThreadCount(OptionDialog::convertThreadCount());
    // The processors the user allowed conversions to run on; the thread count is theirs.
    m_pConverter->setCpuAffinity(quint32(ConverterOptionHolder::instance()->cpuAffinity()));
    m_pConverter->setTotalConvertLength(0.0);
    m_ui->chkPreview->setChecked(true);
    connect(m_pConverter, &FfVideoConverter::convertStarted, this, &TransferProgressForm::onItemConvertStarted);
    connect(m_pConverter, &FfVideoConverter::convertStopped, this, &TransferProgressForm::onItemConvertStopped);
    connect(m_pConverter, &FfVideoConverter::progressChanged, this, &TransferProgressForm::onProgressChanged);
    connect(m_ui->chkPreview, &QCheckBox::stateChanged, this, &TransferProgressForm::showPreview);
}

bool TransferProgressForm::isConversionInProgress() const
{
    return m_pConverter && !m_bConversionCancelled && !m_bTaskStarted && !m_bConversionFinished
           && (m_bConversionStarted || !m_bFilesLoaded);
}

void TransferProgressForm::loadConvertFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    m_bFilesLoaded = false;
    QModelIndex startProfile = defaultPreferences.audioProfileIndex;
    auto* model = new FfVideoModel(this);
    bool deviceTransferMode = true;
    IIPod* device = m_pTargetDevices && !m_pTargetDevices->isEmpty() ? m_pTargetDevices->first() : nullptr;
    if (device && !m_goneDevices.contains(device)) {
        deviceTransferMode = device->transferModeFlag();
        const int profile = profileIdForDevice(device);
        if (profile > 0 && defaultPreferences.profileModel) {
            const int group =
                    OvProductInfo::instance()->extendParam(QStringLiteral("video_profile_group_id")).toInt(nullptr, 10);
            startProfile = defaultPreferences.profileModel->indexByGroupIDAndProfileID(group, profile);
        }
    }
    model->setTransferMode(true, deviceTransferMode, true);
    model->setProfileModel(defaultPreferences.profileModel);
    m_pOwnConvertModel = model;
    m_pConvertModel = model;
    m_ui->stackedWidget->setCurrentWidget(m_ui->pgConvert);
    // The model answers after the call has returned.
    model->appendFiles(files, false, startProfile, this);
    connect(model, &FfVideoModel::filesAppended, this, &TransferProgressForm::onFilesAppended);
    connect(model, &FfVideoModel::loadFileFailed, this, &TransferProgressForm::onLoadConvertFileFailed);
}

int TransferProgressForm::setConvertItems(FfVideoModel* model, const QModelIndexList& items,
                                          const QString& outputFolder, double totalLength)
{
    m_pConvertModel = model;
    m_convertItems.clear();
    for (const QModelIndex& index : items)
        m_convertItems.append(QPersistentModelIndex(index));
    m_outputFolder = outputFolder;
    m_dTotalConvertLength = totalLength;
    m_ui->stackedWidget->setCurrentWidget(m_ui->pgConvert);
    return int(m_convertItems.size());
}

void TransferProgressForm::setOutputNameMap(QMap<QString, QString>* map)
{
    m_pOutputNameMap = map;
    // Files copied as they are keep their names too; the map itself is consumed by the
    // conversion.
    m_trackNames = map ? *map : QMap<QString, QString>();
}

QStringList TransferProgressForm::refusedEntries(const QModelIndexList& taken) const
{
    QStringList entries;
    if (!m_pOwnConvertModel)
        return entries;
    const bool noProfiles = !defaultPreferences.profileModel || defaultPreferences.profileModel->rowCount() == 0;
    for (int row = 0; row < m_pOwnConvertModel->rowCount(); ++row) {
        const QModelIndex index = m_pOwnConvertModel->index(row, 0);
        if (taken.contains(index))
            continue;
        const FfVideoModelItem* item = m_pOwnConvertModel->itemByModelIndex(index);
        if (!item)
            continue;
        QString reason;
        if (noProfiles)
            reason = tr("The conversion profiles could not be loaded.");
        else if (!item->output(0) || item->output(0)->profileId == 0)
            reason = tr("No output profile suits it.");
        else
            reason = tr("Its output cannot be written into \"%1\".")
                             .arg(QDir::toNativeSeparators(currentPreferences.cacheDirectory));
        entries.append(tr("%1: %2").arg(QFileInfo(item->filePath()).fileName(), reason));
    }
    return entries;
}

void TransferProgressForm::reportRefusedFiles(const QStringList& entries)
{
    for (const QString& entry : entries) {
        m_refusedFiles.append(entry);
        m_failedConversions.append(entry);
        emit updateDetails(ConversionFailedDetail, entry);
    }
}

void TransferProgressForm::onFilesAppended()
{
    if (!m_pOwnConvertModel || m_bConversionFinished)
        return;
    if (m_pOutputNameMap) {
        for (int row = 0; row < m_pOwnConvertModel->rowCount(); ++row) {
            FfVideoModelItem* item = m_pOwnConvertModel->itemByModelIndex(m_pOwnConvertModel->index(row, 0));
            if (!item)
                continue;
            const QString source = item->data(FfVideoModelItem::ffvideo_column_filepath, 0).toString();
            const auto found = m_pOutputNameMap->constFind(source);
            if (found != m_pOutputNameMap->constEnd())
                item->setData(FfVideoModelItem::ffvideo_column_output, found.value(), 2);
        }
        m_pOutputNameMap->clear();
        m_pOutputNameMap = nullptr;
    }
    QList<QModelIndex> items;
    double length = 0.0;
    m_pOwnConvertModel->createConvertItemList(items, length, this, currentPreferences.cacheDirectory);
    // Files the model could not take, and listed ones that cannot be converted, are the
    // run's failures: the details keep what the model's message said.
    reportRefusedFiles(m_pOwnConvertModel->lastLoadErrors() + refusedEntries(items));
    setConvertItems(m_pOwnConvertModel, items, currentPreferences.cacheDirectory, length);
    m_bFilesLoaded = true;
    startConversion();
}

void TransferProgressForm::onLoadConvertFileFailed()
{
    if (!m_pOwnConvertModel || m_bConversionFinished)
        return;
    QStringList entries = m_pOwnConvertModel->lastLoadErrors();
    if (entries.isEmpty())
        entries.append(tr("The files could not be loaded for conversion."));
    if (m_pConvertModel == m_pOwnConvertModel)
        m_pConvertModel = nullptr;
    delete m_pOwnConvertModel;
    m_pOwnConvertModel = nullptr;
    m_bFilesLoaded = true;
    // The window does not close without a word: the run ends with its failures shown,
    // and the files that need no conversion still go to the devices.
    m_convertItems.clear();
    m_bConversionStarted = true;
    m_nConvertTotal = 0;
    reportRefusedFiles(entries);
    m_nConvertTotal = int(m_refusedFiles.size());
    finishConversion();
}

void TransferProgressForm::startConversion()
{
    if (!m_bFilesLoaded || m_bConversionStarted || m_bConversionFinished)
        return;
    m_convertedFiles.clear();
    m_nConvertTotal = int(m_convertItems.size() + m_refusedFiles.size());
    m_nItemsPassed = 0;

    if (!m_pConverter || m_convertItems.isEmpty()) {
        if (!m_refusedFiles.isEmpty()) {
            m_bConversionStarted = true;
            finishConversion();
        } else if (!m_justTransferFiles.isEmpty()) {
            if (!passOnToDevices(m_justTransferFiles)) {
                showResultIcon(ErrorIcon);
                refreshButtons();
            }
        } else {
            // After the caller's exec() has begun, or the window would open again.
            QTimer::singleShot(0, this, [this] { accept(); });
        }
        return;
    }

    m_bConversionStarted = true;
    if (!takeNextConvertItem()) {
        // Nothing the model can convert. What else the run has still goes on.
        if (!m_refusedFiles.isEmpty() || (m_bImportTargetSet && !m_justTransferFiles.isEmpty())) {
            finishConversion();
            return;
        }
        m_bConversionFinished = true;
        QTimer::singleShot(0, this, [this] { emit finished(0); });
        return;
    }
    convertCurrentPart(true);
    m_nTaskType = ConvertingTaskType;
}

bool TransferProgressForm::takeNextConvertItem()
{
    m_bCurrentItemFailed = false;
    while (!m_convertItems.isEmpty()) {
        m_currentConvertIndex = m_convertItems.takeFirst();
        m_nCurrentPart = 0;
        FfVideoModelItem* item = m_pConvertModel ? m_pConvertModel->itemByModelIndex(m_currentConvertIndex) : nullptr;
        if (!item)
            return false;
        if (m_pConvertModel->isItemValid(item))
            return true;
        ++m_nItemsPassed;
        ++m_nConvertSkipped;
    }
    return false;
}

void TransferProgressForm::showCreatingFile(const QString& fileName)
{
    m_currentOutputName = fileName;
    QLabel* label = m_ui->lblCreatingFile;
    int width = label->maximumWidth();
    if (label->isVisible() && label->width() < width)
        width = label->width();
    label->setText(
            QFontMetrics(label->font()).elidedText(tr("Creating File: %1").arg(fileName), Qt::ElideMiddle, width));
    label->setToolTip(fileName);
}

void TransferProgressForm::convertCurrentPart(bool runStart)
{
    FfVideoModelItem* item = m_pConvertModel ? m_pConvertModel->itemByModelIndex(m_currentConvertIndex) : nullptr;
    m_pConverter->setCurrentItem(m_currentConvertIndex, m_nCurrentPart);
    const COOutput* output = item ? item->output(m_nCurrentPart, 1) : nullptr;
    m_currentOutputPath = outputPathOf(output);
    // A file already at the path is someone else's: a failed part never deletes it.
    m_bOutputIsThePartsOwn = !m_currentOutputPath.isEmpty() && !QFileInfo::exists(m_currentOutputPath);
    m_bPartCancelSent = false;
    m_convertedFiles.append(m_currentOutputPath);
    if (runStart)
        m_ui->lblCreatingFile->setMaximumWidth(m_pConverter->width());
    showCreatingFile(QFileInfo(m_currentOutputPath).fileName());
    const bool soundOnly = output && output->audioOnly == 1;
    m_pConverter->showAudioPriview(soundOnly);
    m_ui->chkPreview->setEnabled(!soundOnly);
    m_pConverter->onConvert();
}

void TransferProgressForm::onItemConvertStarted()
{
    if (m_nConvertTimerId == 0)
        m_nConvertTimerId = startTimer(kConvertCounterIntervalMs);
    showConversionCounters();
}

void TransferProgressForm::showConversionCounters()
{
    m_ui->totalFileLabel->setText(tr("Total Files: %1").arg(m_nConvertTotal));
    m_ui->sucessFileLabel->setText(tr("Succeeded: %1").arg(m_nConvertSucceeded));
    m_ui->failedFileLabel->setText(tr("Failed: %1").arg(m_failedConversions.size() + m_nConvertSkipped));
    if (m_nTaskType == ConvertingTaskType)
        m_ui->lblScanInfo->setText(tr("Converting files..."));
}

void TransferProgressForm::timerEvent(QTimerEvent* event)
{
    if (m_nConvertTimerId != 0 && event->timerId() == m_nConvertTimerId) {
        showConversionCounters();
        return;
    }
    QDialog::timerEvent(event);
}

void TransferProgressForm::onProgressChanged(int position)
{
    FfVideoModelItem* item = m_pConverter->getm_pFfVMItem();
    if (!item)
        return;
    const qint64 inItem = qint64(position) - m_pConverter->getm_nConvertStart();
    const qint64 length = m_pConverter->getm_nConvertLength();
    const qint64 converted = inItem + m_pConverter->getm_nConvertFinish();
    m_nPositionInItem = int(inItem);
    item->setProgress(length > 0 ? int(inItem * 100 / length) : 0);
    if (m_pConvertModel)
        m_pConvertModel->notifyModelIndexChanged(m_currentConvertIndex);
    const int overall = m_dTotalConvertLength >= 1.0 ? int(double(converted) * 100.0 / m_dTotalConvertLength) : 0;
    if (overall >= 1) {
        m_ui->lblProgressBar->hide();
        m_ui->progressBar->show();
        m_ui->progressBar->setRange(0, 100);
        m_ui->progressBar->setValue(qMin(overall, 100));
    } else {
        m_ui->progressBar->hide();
        m_ui->lblProgressBar->show();
        m_ui->progressBar->setRange(0, 0);
        m_ui->progressBar->setValue(-1);
    }
    emit progressChanged(position);
    emit totalProgressChanged(int(converted));
}

void TransferProgressForm::showPreview(int state) { m_pConverter->showPreview(state == Qt::Checked); }

void TransferProgressForm::onItemConvertStopped(bool failed, bool)
{
    // A question is open and the conversion is meant to be held: the stop is handled
    // once it has been answered.
    if (m_bAskingAboutConversion) {
        m_nDeferredStop = failed ? 1 : 0;
        return;
    }
    handlePartStopped(failed);
}

void TransferProgressForm::dropCurrentOutput()
{
    if (!m_convertedFiles.isEmpty() && m_convertedFiles.last() == m_currentOutputPath) {
        m_convertedFiles.removeLast();
        if (m_bOutputIsThePartsOwn)
            QFile::remove(m_currentOutputPath);
    }
    m_bOutputIsThePartsOwn = false;
    m_currentOutputPath.clear();
}

void TransferProgressForm::handlePartStopped(bool failed)
{
    FfVideoModelItem* item = m_pConvertModel ? m_pConvertModel->itemByModelIndex(m_currentConvertIndex) : nullptr;
    // A part the user cancelled is no failure, whatever the converter says of it.
    const bool cancelled = m_bConversionCancelled && m_bPartCancelSent;
    if (failed && !cancelled) {
        QString name = QFileInfo(m_currentOutputPath).fileName();
        if (name.isEmpty() && item)
            name = item->data(FfVideoModelItem::ffvideo_column_name, 0).toString();
        m_failedConversions.append(name);
        const QString reason = m_pConverter->lastError();
        emit updateDetails(ConversionFailedDetail, reason.isEmpty() ? name : tr("%1: %2").arg(name, reason));
        m_bConversionFailed = true;
        m_bCurrentItemFailed = true;
    }
    // The part's own output goes, once; the outputs of parts before it stay.
    if (failed || cancelled)
        dropCurrentOutput();
    ++m_nCurrentPart;
    const bool itemDone = !item || item->partCount(1) <= m_nCurrentPart;
    if (itemDone && !failed && !cancelled && !m_bCurrentItemFailed)
        ++m_nConvertSucceeded;

    if (m_bConversionCancelled) {
        finishConversion();
        return;
    }
    if (!itemDone) {
        convertCurrentPart(false);
        return;
    }
    if (m_convertItems.isEmpty()) {
        finishConversion();
        return;
    }
    ++m_nItemsPassed;
    if (!takeNextConvertItem()) {
        finishConversion();
        return;
    }
    convertCurrentPart(false);
}

int TransferProgressForm::conversionResultIcon(int succeeded, int total) const
{
    const int notDone = total - succeeded;
    if (notDone > 0 && notDone < total)
        return WarningIcon;
    if (notDone >= total)
        return ErrorIcon;
    return CompletedIcon;
}

bool TransferProgressForm::passOnToDevices(const QStringList& files)
{
    m_liveTargets.clear();
    if (m_pTargetDevices) {
        for (IIPod* device : std::as_const(*m_pTargetDevices)) {
            // A device that left while the files were converted gets nothing.
            if (device && !m_goneDevices.contains(device))
                m_liveTargets.append(device);
        }
    }
    if (files.isEmpty() || m_liveTargets.isEmpty())
        return false;
    buildComputerToDeviceList(files, &m_liveTargets, m_nTargetPlaylistId);
    return m_pBuiltList && m_pBuiltList->item;
}

void TransferProgressForm::finishConversion()
{
    if (m_bConversionFinished)
        return;
    m_bConversionFinished = true;
    if (m_nConvertTimerId != 0) {
        killTimer(m_nConvertTimerId);
        m_nConvertTimerId = 0;
    }
    // Every item of the run is either converted or not: the two counts add up to the
    // total whatever failed, was passed over or was cancelled.
    const int succeeded = m_nConvertSucceeded;
    const QString succeededText = tr("Succeeded: %1").arg(succeeded);
    const QString failedText = tr("Failed: %1").arg(qMax(0, m_nConvertTotal - succeeded));
    m_ui->totalFileLabel->setText(tr("Total Files: %1").arg(m_nConvertTotal));
    m_ui->sucessFileLabel->setText(succeededText);
    m_ui->failedFileLabel->setText(failedText);
    emit updateDetails(ConversionCompletedDetail, succeededText + QLatin1Char('\n') + failedText);
    m_ui->lblScanInfo->setText(tr("Completed!"));
    m_ui->lblProgressBar->hide();
    m_ui->progressBar->show();
    m_ui->progressBar->setRange(0, 100);
    m_ui->progressBar->setValue(100);
    qCDebug(lcCorvaneTransfer) << "conversion ended:" << succeeded << "of" << m_nConvertTotal << "converted";
    // A window that is closing passes nothing on.
    if (m_bClosingDuringConversion)
        return;

    const int icon = conversionResultIcon(succeeded, m_nConvertTotal);
    if (m_bITunesAfterCacheLoad && !m_bImportTargetSet) {
        // The run goes on in the cache-to-iTunes step once the cache has read the files,
        // also when there are none (it then ends there with nothing sent). Without a cache
        // to read them nothing would ever answer, so the step follows at once.
        if (isSignalConnected(QMetaMethod::fromSignal(&TransferProgressForm::Add2CacheSignal)))
            emit Add2CacheSignal(m_convertedFiles);
        else
            CacheNewTrackList2iTunes();
        return;
    }
    if (m_bImportTargetSet) {
        const QStringList files = m_convertedFiles + m_justTransferFiles;
        const bool started = passOnToDevices(files);
        if (!started && !files.isEmpty()) {
            // The devices left while the files were converted.
            QTextCursor cursor(m_ui->textBrowser->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertBlock();
            QString text = tr("The device is no longer connected; nothing was transferred.");
            if (!m_convertedFiles.isEmpty())
                text += QLatin1Char(' ')
                        + tr("The converted files are kept in \"%1\".")
                                  .arg(QDir::toNativeSeparators(QFileInfo(m_convertedFiles.first()).absolutePath()));
            cursor.insertText(text);
            if (m_bITunesAfterCacheLoad)
                goOnToITunesAfterDevices(ErrorIcon);
            else
                showResultIcon(ErrorIcon);
            refreshButtons();
        } else if (!started) {
            // Nothing to transfer: the conversion's own result is the run's.
            if (m_bITunesAfterCacheLoad)
                goOnToITunesAfterDevices(icon);
            else
                showResultIcon(icon);
            refreshButtons();
        }
        emit Add2CacheSignal(m_convertedFiles);
        // Without a cache to read the files nothing would ever answer.
        if (m_bITunesAfterCacheLoad
            && !isSignalConnected(QMetaMethod::fromSignal(&TransferProgressForm::Add2CacheSignal)))
            CacheNewTrackList2iTunes();
        return;
    }
    showResultIcon(icon);
    refreshButtons();
    if (currentPreferences.promptInfo[0] == 1) {
        emit Add2CacheSignal(m_convertedFiles);
        handOverBuiltList(false);
        accept();
        return;
    }
    emit Add2CacheSignal(m_convertedFiles);
}

void TransferProgressForm::enableITunesAfterCacheLoad()
{
    disconnect(m_cacheLoadConnection);
    m_cacheLoadConnection = connect(DeviceModel::instance(), &DeviceModel::CacheTrackLoadDone, this,
                                    &TransferProgressForm::CacheNewTrackList2iTunes);
    m_bITunesAfterCacheLoad = true;
}

void TransferProgressForm::CacheNewTrackList2iTunes()
{
    // Only this run's own conversion hands files on, and only once: a later load of the
    // cache (a rescan of its folder) starts nothing here.
    if (!m_bITunesAfterCacheLoad || !m_bConversionFinished || m_bClosingDuringConversion)
        return;
    if (m_bImportTargetSet) {
        // After an import the files go on once the cache has read them and the devices'
        // part of the run is over, whichever of the two comes last.
        m_bCacheReadForITunes = true;
        if (!m_bITunesStepWaiting)
            return;
        // The engine's thread may still be returning from the end it has just reported.
        while (m_pTask->isRunning())
            QThread::msleep(2);
        // The devices' list is done with and handed over before the iTunes list takes
        // its place; names of its failures may come again as the new list's.
        freeRemainder();
        handOverBuiltList(false);
        m_pShownList = nullptr;
        m_reportedFailures.clear();
        m_nDoneCount = 0;
        m_nTotalCount = 0;
        m_bITunesStepWaiting = false;
    } else if (m_pShownList || isEngineRunning()) {
        return;
    }
    disconnect(m_cacheLoadConnection);
    m_bITunesAfterCacheLoad = false;
    const QStringList converted = m_convertedFiles;
    m_pBuiltList = DeviceModel::instance()->createNewCacheTracksTaskList();
    // The engine reports nothing for an empty list: the run ends here.
    const bool empty = !m_pBuiltList || !m_pBuiltList->item;
    startTask(m_pBuiltList, true);
    if (empty) {
        m_ui->sucessFileLabel->setText(tr("Succeeded: %1").arg(0));
        setProgressSucess(0);
        if (converted.isEmpty())
            m_ui->failedFileLabel->setText(tr("Failed: %1").arg(m_nConvertTotal - m_nDoneCount));
    }
}

void TransferProgressForm::goOnToITunesAfterDevices(int icon)
{
    m_bEarlierStepEnded = true;
    m_nEarlierStepIcon = icon;
    m_bITunesStepWaiting = true;
    if (m_bCacheReadForITunes)
        CacheNewTrackList2iTunes();
    refreshButtons();
}

bool TransferProgressForm::askToCancelConversion(bool closing)
{
    m_pConverter->onPause();
    m_bAskingAboutConversion = true;
    const QDialogButtonBox::StandardButton answer = OvMessageBox::warning(
            this, tr("Conversion"),
            closing ? tr("Are you sure to cancel this task?") : tr("Are you sure to cancel conversion?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton);
    m_bAskingAboutConversion = false;
    const int deferredStop = m_nDeferredStop;
    m_nDeferredStop = -1;

    if (answer != QDialogButtonBox::Yes || !isConversionInProgress()) {
        m_pConverter->onContinue();
        if (deferredStop >= 0)
            handlePartStopped(deferredStop == 1);
        return false;
    }
    m_bConversionCancelled = true;
    m_bClosingDuringConversion = closing;
    m_convertItems.clear();
    if (deferredStop >= 0) {
        // The part ended before the answer: what it made stays, and the run ends.
        handlePartStopped(deferredStop == 1);
    } else if (m_pConverter->isConverting()) {
        writeLog(QStringLiteral("Conversion was canceled by the user!"));
        m_bPartCancelSent = true;
        m_pConverter->onCancel();
        // Until the part has stopped and taken its unfinished file with it.
        m_ui->lblScanInfo->setText(tr("Stopping task ..."));
        m_ui->btnOk->setEnabled(false);
        m_ui->btnCancel->setEnabled(false);
    } else {
        finishConversion();
    }
    return true;
}

void TransferProgressForm::waitForConversionStop()
{
    m_bWaitingForStop = true;
    QElapsedTimer waited;
    waited.start();
    while (!m_bConversionFinished && waited.elapsed() < kConvertStopWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
    m_bWaitingForStop = false;
}
