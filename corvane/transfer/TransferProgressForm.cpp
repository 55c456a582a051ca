#include "transfer/TransferProgressForm.h"

#include "device/controller/DeviceModel.h"
#include "device/log/LogHelper.h"
#include "device/log/Logging.h"
#include "device/nodes/DeviceNodeHooks.h"
#include "device/settings/PreferenceParams.h"
#include "device/utils/SharedUtils.h"
#include "transfer/ComputerToDeviceList.h"
#include "transfer/TaskProgressRecord.h"

#include "ui_TransferProgressForm.h"

#include <OvDialogContainer.h>
#include <OvMessageBox.h>
#include <OvResourceMgr.h>

#include <transfer/IIPod.h>
#include <transfer/TransferTask.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImageReader>
#include <QMovie>
#include <QMutex>
#include <QPointer>
#include <QTextCursor>
#include <QThread>

#include <chrono>
#include <cstdlib>

namespace {

// The runners alive now. The engine's callback names its runner by a pointer that
// arrives from another thread; only a pointer found here is ever used.
QMutex& runnersMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<const void*>& liveRunners()
{
    static QSet<const void*> runners;
    return runners;
}

// What IIPod::transferError reports when an import found no room on the device.
constexpr int kTransferErrorNoSpace = 4;

// The shortest time between two progress records of one run.
constexpr qint64 kRecordIntervalMs = 16;

bool isDeleteType(int type) { return type == TaskDeleteMedia || type == TaskDeletePhoto; }

void stopMovie(QMovie*& movie, QLabel* label)
{
    if (!movie)
        return;
    movie->stop();
    movie->jumpToFrame(0);
    label->setMovie(nullptr);
    delete movie;
    movie = nullptr;
}

} // namespace

TransferProgressForm::TransferProgressForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog)
    , m_ui(std::make_unique<Ui::TransferProgressForm>())
{
    qRegisterMetaType<percent_st*>("percent_st*");
    qRegisterMetaType<tasklist_st*>("tasklist_st*");
    qRegisterMetaType<IIPod*>("IIPod*");

    m_ui->setupUi(this);
    m_ui->stackedWidget->setCurrentWidget(m_ui->pgConvert);
    m_pTask = new TransferTask;
    m_ui->progressBar->hide();
    m_ui->lblProgressBar->show();

    // A record travels in a queue of this window's own, so one that the window never
    // shows (it closed first) is still freed.
    connect(
            this, &TransferProgressForm::receiveProgress, this,
            [this](percent_st* record) {
                {
                    QMutexLocker lock(&m_recordsMutex);
                    m_pendingRecords.append(record);
                }
                QMetaObject::invokeMethod(this, &TransferProgressForm::showPendingRecords, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    connect(this, &TransferProgressForm::receiveProgressSucess, this, &TransferProgressForm::setProgressSucess);
    connect(this, &TransferProgressForm::receiveProgressFailed, this, &TransferProgressForm::setProgressFaled);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TransferProgressForm::onBtnCancelClicked);
    connect(m_ui->infoButton, &QToolButton::clicked, this, &TransferProgressForm::onBtnInFo);
    connect(m_ui->infoButton_1, &QToolButton::clicked, this, &TransferProgressForm::onBtnInFo);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TransferProgressForm::onBtnOkClicked);
    connect(this, &TransferProgressForm::updateDetails, this, &TransferProgressForm::onUpdateDetails);
    // Served on the GUI thread inside the library's removal hand-over, while the device
    // still exists: the run lets go of it before the library does.
    if (DeviceModel* model = DeviceModel::existingInstance())
        connect(model, &DeviceModel::deviceLeaving, this, &TransferProgressForm::WillDeleteDeviceTree);

    m_ui->infoButton_1->hide();
    m_ui->textBrowser->hide();
    {
        QMutexLocker lock(&runnersMutex());
        liveRunners().insert(this);
    }
    m_ui->btnOk->setEnabled(false);
    m_ui->btnOk->hide();
    m_ui->btnCancel->setEnabled(true);
    m_ui->btnCancel->show();
    setUpConversion();
}

TransferProgressForm::~TransferProgressForm()
{
    // The engine's thread ends first, so no callback can reach this object any more.
    delete m_pTask;
    m_pTask = nullptr;
    {
        QMutexLocker lock(&runnersMutex());
        liveRunners().remove(this);
    }
    {
        QMutexLocker lock(&m_recordsMutex);
        for (percent_st* record : std::as_const(m_pendingRecords))
            freeProgressRecord(record);
        m_pendingRecords.clear();
    }
    freeRemainder();
    // A list of our own that no window end handed over would otherwise be lost.
    if (m_pBuiltList)
        freeTaskList(m_pBuiltList);
    stopMovie(m_pTaskMovie, m_ui->lbl4GIF);
    stopMovie(m_pProgressMovie, m_ui->lblProgressBar);
}

void TransferProgressForm::installHooks()
{
    DeviceNodeHooks::setTaskListRunner([](tasklist_st* list, QWidget* parent) {
        runTaskList(list, false, parent, QCoreApplication::translate("AbstractPlaylist", "Task Process"));
    });
}

void TransferProgressForm::runTaskList(tasklist_st* list, bool toITunes, QWidget* parent, const QString& title)
{
    if (!list)
        return;
    OvDialogContainer<TransferProgressForm> dialog(parent, true);
    dialog.m_pContent->setWindowTitle(title.isEmpty() ? tr("Task Process") : title);
    dialog.setModal(true);
    dialog.m_pContent->startTask(list, toITunes);
    dialog.m_pContent->ensurePolished();
    dialog.m_pContent->startProgressImage();
    dialog.exec();
}

int TransferProgressForm::taskCallback(callback_st* info)
{
    if (!info)
        return 0;
    QMutexLocker lock(&runnersMutex());
    // A record that names no runner of ours is nobody's success.
    if (!info->user || !liveRunners().contains(info->user))
        return -1;
    auto* runner = static_cast<TransferProgressForm*>(info->user);
    const bool ends =
            info->event == TaskEventListEnded || info->event == TaskEventListEndedAlt || info->event == TaskEventFailed;
    // Every record is a whole snapshot, failures included, and costs a walk over the
    // whole list. While the GUI thread has not shown the last one, or a screen refresh
    // has not yet passed since it was made, a newer one would only queue behind it or
    // never be seen: a list of many small files is not held up by its window. The end
    // is always reported.
    if (!ends) {
        const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
        if (now - runner->m_nLastRecordMs.load() < kRecordIntervalMs || runner->m_bRecordPending.exchange(true))
            return 0;
        runner->m_nLastRecordMs = now;
    }

    // The counts cover the whole list the user sees, also while the engine runs what is
    // left of it after a device has gone.
    const tasklist_st* head = runner->m_pShownList ? runner->m_pShownList : info->head;
    double overall = info->overallPercent;
    if (runner->m_pRemainder && runner->m_nShownCount > 0) {
        overall = (runner->m_nRemainderOffset + overall / 100.0 * runner->m_nRemainderCount) * 100.0
                  / runner->m_nShownCount;
    }
    percent_st* record = makeProgressRecord(head, info->currentItem, overall);
    if (!record) {
        runner->m_bRecordPending = false;
        qCWarning(lcCorvaneTransfer) << "no memory for a progress record; the next one brings the state up to date";
        return -1;
    }
    emit runner->receiveProgress(record);
    if (info->event == TaskEventListEnded || info->event == TaskEventListEndedAlt)
        emit runner->receiveProgressSucess(head ? head->type : 0);
    else if (info->event == TaskEventFailed)
        emit runner->receiveProgressFailed();
    return 0;
}

bool TransferProgressForm::isEngineRunning() const
{
    // A run whose thread has finished is still running until its end is shown: the
    // window would otherwise offer OK with the counts of the start.
    return m_pTask && !m_bEngineEnded && (m_pTask->isRunning() || m_bEndPending);
}

bool TransferProgressForm::isDeleteTask() const { return isDeleteType(m_nTaskType); }

void TransferProgressForm::showTaskAnimation(int type)
{
    m_nTaskType = type;
    const char* picture = "/ToPC_task.gif";
    if (type == TaskFileToDevice || type == TaskPictureToDeviceAlbum)
        picture = "/ToDev_task.gif";
    else if (isDeleteType(type))
        picture = "/Del_task.gif";
    else if (type == TaskCacheFileToITunes)
        picture = "/ToiTunes_task.gif";
    const QString path = OvResourceMgr::instance()->productResourceRoot() + QLatin1String(picture);

    stopMovie(m_pTaskMovie, m_ui->lbl4GIF);
    m_pTaskMovie = new QMovie(path, QByteArray(), this);
    QLabel* label = m_ui->lbl4GIF;
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const QSize size = QImageReader(path).size();
    if (size.isValid()) {
        label->setFixedSize(size);
        m_pTaskMovie->setScaledSize(size);
    }
    label->setScaledContents(true);
    m_pTaskMovie->setCacheMode(QMovie::CacheAll);
    label->setMovie(m_pTaskMovie);
    m_pTaskMovie->start();
}

void TransferProgressForm::showCounters(int total, int succeeded, int failed, const QString& name)
{
    // The files left out before the run were given too: none of them came across.
    const int leftOut = int(m_leftOut.size());
    if (total >= 0)
        total += leftOut;
    if (failed >= 0)
        failed += leftOut;
    if (total >= 0)
        m_ui->totalFileLabel->setText(tr("Total Files: %1").arg(total));
    if (succeeded >= 0)
        m_ui->sucessFileLabel->setText(tr("Succeeded: %1").arg(succeeded));
    if (failed >= 0)
        m_ui->failedFileLabel->setText(tr("Failed: %1").arg(failed));

    QString status;
    if (!name.isEmpty()) {
        const QFontMetrics metrics(QFont{});
        status = tr("Analyzing file info:") + metrics.elidedText(name, Qt::ElideMiddle, 200);
    }
    if (status.isEmpty())
        status = isDeleteTask() ? tr("Deleting files...") : tr("Transfering files...");
    m_ui->lblScanInfo->setText(status);
}

void TransferProgressForm::refreshButtons()
{
    // Between the devices' part of a run and its iTunes part there is nothing to cancel
    // and the run is not over.
    if (!m_pTask || m_bITunesStepWaiting) {
        m_ui->btnOk->setEnabled(false);
        m_ui->btnOk->hide();
        m_ui->btnCancel->setEnabled(false);
        m_ui->btnCancel->show();
    } else if (isEngineRunning()) {
        m_ui->btnOk->setEnabled(false);
        m_ui->btnOk->hide();
        m_ui->btnCancel->setEnabled(true);
        m_ui->btnCancel->show();
    } else {
        m_ui->btnOk->setEnabled(true);
        m_ui->btnOk->show();
        m_ui->btnCancel->setEnabled(false);
        m_ui->btnCancel->hide();
    }
}

void TransferProgressForm::startEngine(tasklist_st* list)
{
    m_bEngineEnded = false;
    m_bEndPending = m_pTask->StartTask(list, &TransferProgressForm::taskCallback, this) == 0 && list;
    if (m_bPaused)
        m_pTask->PauseTask();
}

void TransferProgressForm::startTask(tasklist_st* list, bool toITunes)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_ui->stackedWidget->setCurrentWidget(m_ui->pgTransfer);
    m_bTaskStarted = true;
    const int type = list && list->item ? list->type : 0;
    showTaskAnimation(toITunes ? TaskCacheFileToITunes : type);

    int count = 0;
    for (tasklist_st* node = list; node && node->item; node = node->next) {
        node->item->toITunes = toITunes ? 1 : 0;
        ++count;
    }
    showCounters(count, -1, -1, QString());
    if (!m_bLeftOutListed) {
        m_bLeftOutListed = true;
        for (const QString& line : std::as_const(m_leftOut))
            emit updateDetails(ItemFailedDetail, line);
    }

    m_pShownList = list;
    m_nShownCount = 0;
    for (const tasklist_st* node = list; node; node = node->next)
        ++m_nShownCount;
    startEngine(list);
    refreshButtons();
}

void TransferProgressForm::startProgressImage()
{
    if (m_progressImage.isEmpty())
        return;
    stopMovie(m_pProgressMovie, m_ui->lblProgressBar);
    m_pProgressMovie = new QMovie(m_progressImage, QByteArray(), this);
    m_ui->lblProgressBar->setMovie(m_pProgressMovie);
    m_pProgressMovie->start();
}

void TransferProgressForm::showPendingRecords()
{
    QList<percent_st*> records;
    {
        QMutexLocker lock(&m_recordsMutex);
        records.swap(m_pendingRecords);
    }
    for (percent_st* record : std::as_const(records))
        setProgress(record);
}

void TransferProgressForm::setProgress(percent_st* record)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_bRecordPending = false;
    if (!record)
        return;
    const int total = record->nodeCount;
    int percent = record->overallPercent;
    const int done = record->doneCount;
    const int failed = record->failedCount;
    // Pictures go to the device without a percentage of their own; the items that have
    // ended stand in for it.
    if (percent == 0 && total >= 1 && m_nTaskType == TaskPictureToDeviceAlbum) {
        percent = (failed + done) * 100 / total;
        if (percent == 100)
            percent = 99;
    }
    if (percent >= 1 && !m_bStopping) {
        m_ui->lblProgressBar->hide();
        m_ui->progressBar->show();
        m_ui->progressBar->setRange(0, 100);
        m_ui->progressBar->setValue(percent);
    } else {
        m_ui->progressBar->hide();
        m_ui->lblProgressBar->show();
    }

    const QString name = record->runningName ? QString::fromWCharArray(record->runningName) : QString();
    showCounters(total, done, failed, name);
    if (name.isEmpty()) {
        if (m_bStopping)
            m_ui->lblScanInfo->setText(tr("Stopping task ..."));
        else if (done < 1 && failed < 1)
            m_ui->lblScanInfo->setText(tr("Processing data ..."));
    }
    m_nDoneCount = done;
    m_nTotalCount = total;

    for (const failednode_st* node = record->failedList; node && node->name; node = node->next) {
        if (m_reportedFailures.contains(node->name))
            continue;
        m_reportedFailures.insert(node->name);
        emit updateDetails(ItemFailedDetail, QString::fromWCharArray(node->name));
    }
    freeProgressRecord(record);
}

void TransferProgressForm::showResultIcon(int icon)
{
    m_ui->lblProgressBar->hide();
    m_ui->progressBar->show();
    m_ui->progressBar->setRange(0, 100);
    m_ui->progressBar->setValue(100);
    if (m_ui->stackedWidget->currentWidget() != m_ui->pgTransfer) {
        m_ui->stackedWidget->setCurrentWidget(m_ui->pgTransfer);
        m_ui->lbl4GIF->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_ui->lbl4GIF->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_ui->lbl4GIF->setScaledContents(true);
    }
    stopMovie(m_pTaskMovie, m_ui->lbl4GIF);
    const char* picture = "compeleted.png";
    if (icon == ErrorIcon)
        picture = "wrong.png";
    else if (icon == WarningIcon)
        picture = "warning.png";
    const QString root = OvResourceMgr::instance()->productResourceRoot();
    // The picture keeps its own proportions rather than the animation's.
    const QSize size = QImageReader(root + QLatin1Char('/') + QLatin1String(picture)).size();
    if (size.isValid())
        m_ui->lbl4GIF->setFixedSize(size);
    m_ui->lbl4GIF->setStyleSheet(
            QStringLiteral("QLabel#lbl4GIF{border-image: url(%1/%2);}").arg(root, QLatin1String(picture)));
}

void TransferProgressForm::setProgressSucess(int)
{
    m_bEngineEnded = true;
    m_bEndPending = false;
    const int notDone = m_nTotalCount - m_nDoneCount;
    int icon = CompletedIcon;
    if (notDone > 0 && notDone < m_nTotalCount)
        icon = WarningIcon;
    else if (notDone == m_nTotalCount)
        icon = ErrorIcon;
    // Files that could not be converted never reached the list: the run did not bring
    // everything across.
    if (icon == CompletedIcon && m_bConversionStarted && m_nConvertSucceeded < m_nConvertTotal)
        icon = WarningIcon;
    if (icon == CompletedIcon && !m_leftOut.isEmpty())
        icon = WarningIcon;
    // A run in two parts (devices, then iTunes) that went differently came across in part.
    if (m_bEarlierStepEnded && icon != m_nEarlierStepIcon)
        icon = WarningIcon;
    const bool iTunesFollows = m_bITunesAfterCacheLoad && m_bImportTargetSet;
    if (!iTunesFollows)
        showResultIcon(icon);
    refreshButtons();
    // A run that ends before its first progress record still shows what came across.
    showCounters(-1, m_nDoneCount, notDone, QString());
    emit updateDetails(TaskCompletedDetail, QString());
    m_ui->lblScanInfo->setText(tr("Completed!"));
    if (iTunesFollows) {
        goOnToITunesAfterDevices(icon);
        return;
    }
    if (currentPreferences.promptInfo[0] == 1) {
        handOverBuiltList(false);
        accept();
    }
}

void TransferProgressForm::setProgressFaled()
{
    m_bEngineEnded = true;
    m_bEndPending = false;
    showResultIcon(ErrorIcon);
    refreshButtons();
    OvMessageBox::information(
            this, tr("Information"),
            tr("Unknown error occured:<br>please reconnect your device and make sure the validity of your files."),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    if (currentPreferences.promptInfo[0] == 1) {
        handOverBuiltList(false);
        accept();
    }
}

void TransferProgressForm::onUpdateDetails(qint32 kind, QString text)
{
    QString line;
    switch (kind) {
    case ConversionFailedDetail: line = tr("Conversion failed:") + text; break;
    case ConversionCompletedDetail:
        line = tr("Conversion Completed \n") + text;
        m_bTaskStarted = true;
        break;
    case ItemFailedDetail: line = (isDeleteTask() ? tr("Delete failed:") : tr("Transfer failed:")) + text; break;
    case NotDoneDetail: line = text; break;
    case TaskCompletedDetail:
        line = (isDeleteTask() ? tr("Delete Completed \n") : tr("Transfer Completed \n"))
               + m_ui->sucessFileLabel->text() + QLatin1Char('\n') + m_ui->failedFileLabel->text();
        break;
    default: break;
    }
    if (!line.isEmpty()) {
        // Plain text: a file named like markup is shown as it is named.
        QTextCursor cursor(m_ui->textBrowser->document());
        cursor.movePosition(QTextCursor::End);
        if (!m_ui->textBrowser->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("\n"));
        const QString logged =
                kind == TaskCompletedDetail ? line : line.left(line.size() - text.size()) + logSafe(text);
        writeLog(QStringLiteral("TaskType:%1 \nDetails:%2").arg(m_nTaskType).arg(logged));
    }
    // The devices' reason is told after their own part of the run only.
    if (kind == TaskCompletedDetail && m_nTaskType != TaskCacheFileToITunes && m_pTargetDevices
        && !m_pTargetDevices->isEmpty()) {
        IIPod* first = m_pTargetDevices->first();
        // A device that has left is asked nothing.
        if (first && !m_goneDevices.contains(first) && first->transferError() == kTransferErrorNoSpace) {
            QTextCursor cursor(m_ui->textBrowser->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertBlock();
            cursor.insertText(tr("Reason for failure: there is no enough space on your device.\n"));
        }
    }
}

void TransferProgressForm::onBtnInFo()
{
    if (m_ui->textBrowser->isVisible()) {
        m_ui->textBrowser->hide();
        m_ui->infoButton->show();
        m_ui->infoButton_1->hide();
    } else {
        m_ui->textBrowser->show();
        m_ui->textBrowser->repaint();
        m_ui->infoButton->hide();
        m_ui->infoButton_1->show();
    }
}

void TransferProgressForm::handOverBuiltList(bool evenWhenNull)
{
    if (!m_pBuiltList && !evenWhenNull)
        return;
    tasklist_st* list = m_pBuiltList;
    m_pBuiltList = nullptr;
    emit sendTransferedData(list);
}

void TransferProgressForm::onBtnOkClicked()
{
    handOverBuiltList(true);
    accept();
}

void TransferProgressForm::showStoppingState()
{
    writeLog(QStringLiteral("Task was canceled by the user!"));
    m_ui->progressBar->hide();
    m_ui->lblProgressBar->show();
    m_ui->lblScanInfo->setText(tr("Stopping task ..."));
    m_ui->btnOk->setEnabled(false);
    m_ui->btnCancel->setEnabled(false);
    m_bStopping = true;
}

void TransferProgressForm::stopAndWait()
{
    m_pTask->StopTask();
    // No end comes after a stop.
    m_bEndPending = false;
    // Records sent before the stop keep arriving while this waits.
    while (m_pTask->isRunning()) {
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (m_pTaskMovie)
        m_pTaskMovie->stop();
    m_bPaused = false;
}

void TransferProgressForm::finishCancelledRun()
{
    // The engine says nothing after a stop: the window shows where the run stopped, and
    // OK, the only way on, becomes available.
    setProgress(makeProgressRecord(m_pShownList, nullptr, 0.0));
    const int notDone = m_nTotalCount - m_nDoneCount;
    // Every file the run did not finish counts, not only those the engine saw fail; the
    // ones the cancel left are told once, by their cause.
    int leftByCancel = 0;
    for (const tasklist_st* node = m_pShownList; node; node = node->next) {
        const int status = taskItemStatus(node->item);
        if (node->item && status != ItemDone && status != ItemFailed)
            ++leftByCancel;
    }
    m_ui->failedFileLabel->setText(tr("Failed: %1").arg(notDone));
    if (leftByCancel > 0) {
        emit updateDetails(NotDoneDetail,
                           isDeleteTask() ? tr("Canceled by the user: %n file(s) not deleted.", "", notDone)
                                          : tr("Canceled by the user: %n file(s) not transferred.", "", notDone));
    }
    showResultIcon(notDone == 0 ? CompletedIcon : (notDone < m_nTotalCount ? WarningIcon : ErrorIcon));
    // The bar shows how far the run got, not a finished run.
    if (m_nTotalCount > 0)
        m_ui->progressBar->setValue((m_nTotalCount - notDone) * 100 / m_nTotalCount);
    m_ui->lblScanInfo->setText(tr("Task canceled."));
    refreshButtons();
}

void TransferProgressForm::onBtnCancelClicked()
{
    if (isEngineRunning()) {
        m_pTask->PauseTask();
        m_bPaused = true;
        if (m_pTaskMovie)
            m_pTaskMovie->setPaused(true);
        const bool deleting = isDeleteTask();
        const QDialogButtonBox::StandardButton answer = OvMessageBox::warning(
                this, deleting ? tr("Delete File(s)") : tr("Transfer"),
                deleting ? tr("Are you sure to cancel deleting?") : tr("Are you sure to cancel transferring?"),
                QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton);
        // The run may have ended while the question was open; then there is nothing to stop.
        if (answer == QDialogButtonBox::Yes && isEngineRunning()) {
            showStoppingState();
            m_bWaitingForStop = true;
            stopAndWait();
            m_bWaitingForStop = false;
            finishCancelledRun();
            return;
        }
        m_bPaused = false;
        m_pTask->RestartTask();
        if (m_pTaskMovie)
            m_pTaskMovie->setPaused(false);
    } else if (isConversionInProgress()) {
        askToCancelConversion(false);
        return;
    }
    refreshButtons();
}

bool TransferProgressForm::confirmClose()
{
    if (m_bWaitingForStop) {
        OvMessageBox::warning(this, tr("Transfer"), tr("Stopping task ..."), QDialogButtonBox::Ok,
                              QDialogButtonBox::NoButton);
        return false;
    }
    if (isEngineRunning()) {
        m_pTask->PauseTask();
        m_bPaused = true;
        const QDialogButtonBox::StandardButton answer = OvMessageBox::warning(
                this, isDeleteTask() ? tr("Delete File(s)") : tr("Transfer"), tr("Are you sure to cancel this task?"),
                QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::NoButton);
        if (answer != QDialogButtonBox::Ok) {
            m_bPaused = false;
            m_pTask->RestartTask();
            return false;
        }
        if (isEngineRunning()) {
            m_bWaitingForStop = true;
            showStoppingState();
            stopAndWait();
            m_bWaitingForStop = false;
        }
    } else if (isConversionInProgress()) {
        if (!askToCancelConversion(true))
            return false;
        // The cancelled part takes its unfinished file with it before the window goes.
        waitForConversionStop();
    }
    handOverBuiltList(false);
    return true;
}

void TransferProgressForm::closeEvent(QCloseEvent* event) { event->setAccepted(confirmClose()); }

void TransferProgressForm::reject()
{
    if (confirmClose())
        QDialog::reject();
}

void TransferProgressForm::freeRemainder()
{
    // Only our own nodes: the items belong to the shown list.
    while (m_pRemainder) {
        tasklist_st* next = m_pRemainder->next;
        std::free(m_pRemainder);
        m_pRemainder = next;
    }
    m_nRemainderOffset = 0;
    m_nRemainderCount = 0;
}

void TransferProgressForm::WillDeleteDeviceTree(IIPod* device)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (!device)
        return;
    m_goneDevices.insert(device);
    if (!isEngineRunning())
        return;
    bool targeted = false;
    for (const tasklist_st* node = m_pShownList; node && !targeted; node = node->next) {
        const int status = taskItemStatus(node->item);
        targeted = node->item && node->item->device == device && status != ItemDone && status != ItemFailed;
    }
    if (!targeted)
        return;

    taskitem_st* current = nullptr;
    for (tasklist_st* node = m_pShownList; node; node = node->next) {
        if (taskItemStatus(node->item) == ItemRunning)
            current = node->item;
    }
    // This runs inside the library's removal hand-over, whose thread waits for it; the
    // engine only finishes its current step, so a short wait without serving events
    // is enough and keeps the removal from being re-entered.
    m_pTask->StopTask();
    m_bEndPending = false;
    while (m_pTask->isRunning())
        QThread::msleep(2);
    // The item that was cut short belongs to another device: it runs again.
    if (current && current->device != device && taskItemStatus(current) == ItemFailed)
        setTaskItemStatus(current, ItemPending);
    int cutOff = 0;
    for (tasklist_st* node = m_pShownList; node; node = node->next) {
        if (!node->item || !m_goneDevices.contains(node->item->device))
            continue;
        const int status = taskItemStatus(node->item);
        if (status == ItemDone)
            continue;
        if (status != ItemFailed)
            setTaskItemStatus(node->item, ItemFailed);
        // Told once below, by their cause, rather than one line each.
        m_reportedFailures.insert(node->item->name);
        ++cutOff;
    }
    qCDebug(lcCorvaneTransfer) << "a device left during the run; its items failed";
    if (cutOff > 0) {
        emit updateDetails(NotDoneDetail,
                           isDeleteTask() ? tr("The device was disconnected: %n file(s) not deleted.", "", cutOff)
                                          : tr("The device was disconnected: %n file(s) not transferred.", "", cutOff));
    }
    // A cancel under way ends the run; nothing starts again.
    if (!m_bStopping)
        runRemainder();
}

void TransferProgressForm::runRemainder()
{
    // Records queued before the stop describe the old state; a fresh one follows.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    freeRemainder();
    tasklist_st** tail = &m_pRemainder;
    int finished = 0;
    for (tasklist_st* node = m_pShownList; node; node = node->next) {
        if (!node->item || taskItemStatus(node->item) != ItemPending) {
            ++finished;
            continue;
        }
        auto* copy = static_cast<tasklist_st*>(std::calloc(1, sizeof(tasklist_st)));
        if (!copy) {
            // Without memory for the rest, the rest fails rather than waiting for ever.
            setTaskItemStatus(node->item, ItemFailed);
            ++finished;
            continue;
        }
        copy->type = node->type;
        copy->item = node->item;
        copy->reserved = node->reserved;
        *tail = copy;
        tail = &copy->next;
        ++m_nRemainderCount;
    }
    m_nRemainderOffset = finished;
    if (!m_pRemainder) {
        // Nothing is left to run: the run has ended here.
        setProgress(makeProgressRecord(m_pShownList, nullptr, 100.0));
        setProgressSucess(m_pShownList ? m_pShownList->type : 0);
        return;
    }
    setProgress(makeProgressRecord(m_pShownList, nullptr, 100.0 * finished / qMax(1, m_nShownCount)));
    startEngine(m_pRemainder);
    refreshButtons();
}

void TransferProgressForm::setImportTarget(QList<IIPod*>* devices, const QString& albumName, qint64 playlistId)
{
    m_pTargetDevices = devices;
    m_albumName = albumName;
    m_nTargetPlaylistId = playlistId;
    m_bImportTargetSet = true;
}

void TransferProgressForm::setDeviceOnly() { m_bDeviceOnly = true; }

void TransferProgressForm::setJustTransferFiles(const QStringList& files) { m_justTransferFiles = files; }

void TransferProgressForm::setLeftOutFiles(const QStringList& lines) { m_leftOut = lines; }

void TransferProgressForm::buildComputerToDeviceList(QStringList files, QList<IIPod*>* devices, qint64 playlistId)
{
    tasklist_st* list =
            buildComputerToDeviceTaskList(files, devices, playlistId, m_albumName, m_bDeviceOnly, m_trackNames);
    // Kept before the start, so that however quickly the run ends, the list is there to
    // be handed over.
    m_pBuiltList = list;
    if (list && list->item) {
        m_ui->progressBar->hide();
        m_ui->lblProgressBar->show();
        startTask(list, false);
    }
}

void TransferProgressForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const QString total = m_ui->totalFileLabel->text();
        const QString succeeded = m_ui->sucessFileLabel->text();
        const QString failed = m_ui->failedFileLabel->text();
        const QString status = m_ui->lblScanInfo->text();
        const QString title = windowTitle();
        m_ui->retranslateUi(this);
        // A run under way keeps its figures, its status and its caller's title.
        setWindowTitle(title);
        if (m_bTaskStarted || m_bConversionStarted) {
            m_ui->totalFileLabel->setText(total);
            m_ui->sucessFileLabel->setText(succeeded);
            m_ui->failedFileLabel->setText(failed);
            m_ui->lblScanInfo->setText(status);
        }
        if (m_bConversionStarted)
            showCreatingFile(m_currentOutputName);
    }
    QDialog::changeEvent(event);
}
