/*
 * Steers the repair wizard through a stack of pages: diagnosis, scan, review, rebuild and result.
 * setDevice enters at the diagnosis, while startRepair skips it and goes on to the scan. Each page
 * reports its end by a signal, and the slot for it switches the stack and hands the restore list
 * on to the next page. m_device and m_status are shared by all steps; the status decides whether a
 * repair counts as needed and which warning is shown on leaving. The wizard ends by emitting
 * accepted or rejected, and closing the window is left to the receiver.
 */
#include "repair/wizard/DeviceRepairFrame.h"

#include "device/controller/DeviceModel.h"
#include "device/nodes/AppleDevice.h"
#include "repair/pages/DRCheckResultFrame.h"
#include "repair/pages/DRRepairFrame.h"
#include "repair/pages/DRRepairResultFrame.h"
#include "repair/pages/DRScanFileFrame.h"
#include "repair/review/DREditFileFrame.h"
#include "repair/wizard/DRStatusFrame.h"

#include <OvMessageBox.h>
#include <transfer/Repair.h>

#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Puts a new frame inside a plain widget with a layout free of margins and appends that widget to
// the stack. The caller gets the inner frame, so the stack's current widget is the wrapper and not
// the returned pointer.
template <typename Page>
Page* addPage(QStackedWidget* stack, const char* pageName, const char* layoutName, const char* frameName)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QLatin1String(pageName));
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new Page(page);
    frame->setObjectName(QLatin1String(frameName));
    layout->addWidget(frame);
    stack->addWidget(page);
    return frame;
}
} // namespace

DeviceRepairFrame::DeviceRepairFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DeviceRepairFrameClass"));
    resize(706, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);
    // The order of these calls fixes the stack indexes, 0 for the first to 5 for the last. The
    // page constants passed to setCurrentIndex depend on it, so a page inserted in between shifts
    // those after it.
    m_statusFrame = addPage<DRStatusFrame>(m_stack, "page_1", "verticalLayout_2", "frame_1");
    m_checkResult = addPage<DRCheckResultFrame>(m_stack, "page_2", "verticalLayout_3", "frame_2");
    m_scanFile = addPage<DRScanFileFrame>(m_stack, "page_3", "verticalLayout_4", "frame_3");
    m_editFile = addPage<DREditFileFrame>(m_stack, "page_4", "verticalLayout_5", "frame_4");
    m_repair = addPage<DRRepairFrame>(m_stack, "page_5", "verticalLayout_6", "frame_5");
    m_repairResult = addPage<DRRepairResultFrame>(m_stack, "page_6", "verticalLayout_7", "frame_6");
    m_stack->setCurrentIndex(ScanFilePage);
    // Gives m_status the values of an intact device, which hold if no diagnosis is ever supplied.
    DRCheckResultFrame::resetStatus(&m_status);

    connect(m_checkResult, &DRCheckResultFrame::cancelFromCheckResult, this,
            &DeviceRepairFrame::onCancelFromCheckResult);
    connect(m_checkResult, &DRCheckResultFrame::continueFromCheckResult, this,
            &DeviceRepairFrame::onContinueFromCheckResult);
    connect(m_scanFile, &DRScanFileFrame::scanFileFinished, this, &DeviceRepairFrame::onScanFileFinished);
    connect(m_editFile, &DREditFileFrame::cancelFromEditResult, this, &DeviceRepairFrame::onCancelFromEditResult);
    connect(m_editFile, &DREditFileFrame::continueFromEditResult, this, &DeviceRepairFrame::onContinueFromEditResult);
    connect(m_repair, &DRRepairFrame::repairFinished, this, &DeviceRepairFrame::onRepairFinished);
    connect(m_repairResult, &DRRepairResultFrame::closeFromRepairResult, this,
            &DeviceRepairFrame::onCloseFromRepairResult);
}

DeviceRepairFrame::~DeviceRepairFrame() = default;

AppleDevice* DeviceRepairFrame::nodeOf(IIPod* device)
{
    // Gives null without a device model, without a device, or when no node holds the device;
    // callers must check for it.
    DeviceModel* model = DeviceModel::existingInstance();
    if (!model || !device)
        return nullptr;
    for (AppleDevice* node : model->appleDevices()) {
        if (node && node->hasIPod(device))
            return node;
    }
    return nullptr;
}

int DeviceRepairFrame::currentPosition() const { return m_stack->currentIndex(); }

void DeviceRepairFrame::setDevice(IIPod* device, const DeviceDBStatus_st* status)
{
    m_device = device;
    // The status is copied, so the caller's structure need not outlive this call. Without one, the
    // previous m_status stays in force.
    if (status)
        m_status = *status;
    m_stack->setCurrentIndex(CheckResultPage);
    m_checkResult->showStatus(&m_status);
}

void DeviceRepairFrame::startRepair(IIPod* device)
{
    m_device = device;
    // No diagnosis is shown, but what the library found at opening still counts: a device
    // whose file catalogue is gone lists every file in both databases, and is not "in
    // no need of repair" for that.
    if (AppleDevice* node = nodeOf(device))
        m_status = node->storeStatus();
    // The scan starts from the event loop after this call has returned, through the same slot as
    // the diagnosis page's Continue. m_device must be set by then, as the slot reads it. The timer
    // is bound to this frame and does not fire once the frame is gone.
    QTimer::singleShot(100, this, &DeviceRepairFrame::onContinueFromCheckResult);
}

void DeviceRepairFrame::onCancelFromCheckResult()
{
    // The question comes up only if there is something to repair; otherwise the wizard ends at
    // once. Cancel is the default button, and any answer but OK stays on the page.
    if (m_checkResult->isRepairable()) {
        const auto answer = OvMessageBox::information(
                this, tr("Repair Device"),
                tr("If don't repair iTunes Database, this program cannot load all multimedia files from current "
                   "device normally."),
                QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Ok)
            return;
    }
    emit rejected();
}

void DeviceRepairFrame::onContinueFromCheckResult()
{
    m_stack->setCurrentIndex(ScanFilePage);
    m_scanFile->startScan(m_device);
}

void DeviceRepairFrame::onScanFileFinished()
{
    m_stack->setCurrentIndex(EditFilePage);
    // The list passes from the scan page to the review page here; this frame keeps no pointer to
    // it.
    RestoreItemList* list = m_scanFile->takeRestoreList();
    // "No repair is needed" only when the diagnosis found no store damaged: a device
    // whose own database is damaged is rebuilt even when every file is listed in both.
    const bool nothingDamaged = !DRCheckResultFrame::isITunesDatabaseDamaged(&m_status) && m_status.sqdbStatus == 1
                                && m_status.mediadirStatus == 1;
    // The review page gets the flag along with the list because the list alone cannot show a
    // damaged store: with sqdbStatus at 0 the flag is false even if all files are present and
    // listed.
    m_editFile->setRestoreList(m_device, list, nothingDamaged);
}

void DeviceRepairFrame::onCancelFromEditResult()
{
    QString text;
    // The diagnosis has the first say; the review page is asked for its warning only if the
    // diagnosis gives none. If the text is empty in the end, the wizard closes without a question.
    if (!m_checkResult->leaveWarning(&m_status, text))
        text = m_editFile->leaveWarning();
    if (!text.isEmpty()) {
        const auto answer =
                OvMessageBox::information(this, tr("Repair Device"), text,
                                          QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Ok)
            return;
    }
    emit rejected();
}

void DeviceRepairFrame::onContinueFromEditResult()
{
    // Taken from the review page and passed on with the device that was scanned, so list and
    // device belong together.
    RestoreItemList* list = m_editFile->takeRestoreList();
    m_stack->setCurrentIndex(RepairPage);
    m_repair->startRepair(m_device, list);
}

void DeviceRepairFrame::onRepairFinished()
{
    // A failed rebuild ends the wizard after the message: the result page is skipped, and the node
    // keeps its stored status and is not refreshed.
    if (!m_repair->isRepairSucceeded()) {
        OvMessageBox::information(this, tr("Repair Device"), tr("Repair device failed."));
        emit rejected();
        return;
    }
    // The device that was repaired is read again, whichever device is selected.
    if (AppleDevice* node = nodeOf(m_device)) {
        // Stored before the refresh, so that code reading the node's status from then on finds it
        // intact. A later startRepair for this device also takes its status from the node and
        // would otherwise still see the old damage.
        DeviceDBStatus_st intact;
        DRCheckResultFrame::resetStatus(&intact);
        node->setStoreStatus(intact);
        DeviceModel::instance()->refreshDevice(node);
    }
    // Reached even if no node was found for the device; just the refresh is left out then.
    m_stack->setCurrentIndex(RepairResultPage);
    m_repairResult->setDevice(m_device, true);
}

void DeviceRepairFrame::onCloseFromRepairResult(bool ok)
{
    // The result page's answer decides how the dialog ends; DeviceRepair turns the two signals
    // into accept2 and reject2.
    if (ok)
        emit accepted();
    else
        emit rejected();
}
