#include "repair/pages/DRRepairFrame.h"

#include "repair/pages/DRFormParts.h"
#include "repair/threads/DRRepairDBThread.h"

#include <transfer/Repair.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DRFormParts;

DRRepairFrame::DRRepairFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DRRepairFrameClass"));
    resize(700, 160);
    auto* top = layoutOn<QVBoxLayout>(this, "verticalLayout_2");
    QFrame* frameTop = frameIn(this, "frameTop");
    auto* topLayout = layoutOn<QVBoxLayout>(frameTop, "verticalLayout");
    QFrame* tipRow = frameIn(frameTop, "frame");
    auto* tipLayout = layoutOn<QHBoxLayout>(tipRow, "horizontalLayout");
    tipLayout->addItem(hSpacer(40));
    QFrame* tipBg = frameIn(tipRow, "frameTipBG");
    m_labelTip = new QLabel(tipBg);
    m_labelTip->setObjectName(QStringLiteral("labelTip"));
    m_labelTip->setWordWrap(true);
    layoutOn<QHBoxLayout>(tipBg, "horizontalLayout_5")->addWidget(m_labelTip);
    tipLayout->addWidget(tipBg);
    tipLayout->addItem(hSpacer(40));
    topLayout->addWidget(tipRow);
    topLayout->addItem(vSpacer());
    m_progress.build(this, top, frameTop, topLayout, {"frame_2", "horizontalLayout_4", "frame_4"}, 700);
    m_progress.progressLabel()->setMinimumSize(200, 0);
    retranslateForm();
}

DRRepairFrame::~DRRepairFrame()
{
    // The library works on the list until its call returns (soon after a device leaves,
    // as every write then fails), so the worker is waited for before the list goes.
    if (m_thread)
        m_thread->wait();
    if (m_list)
        freeRestoreItemList(m_list);
}

void DRRepairFrame::retranslateForm()
{
    m_labelTip->setText(QCoreApplication::translate("DRRepairFrameClass",
                                                    "Please keep current device connecting during the repair, which "
                                                    "will terminate when the device disconnected."));
}

void DRRepairFrame::startRepair(IIPod* device, RestoreItemList* list)
{
    m_device = device;
    m_list = list;
    m_succeeded = false;
    m_progress.start();
    auto* thread = new DRRepairDBThread(this);
    thread->setRepairData(device, list);
    connect(thread, &DRRepairDBThread::postProgressMessage, this, &DRRepairFrame::onGotScanProgressMessage);
    connect(thread, &DRRepairDBThread::databaseStatus, this, &DRRepairFrame::onReloadDatabase);
    connect(thread, &QThread::finished, this, &DRRepairFrame::onRepairFinished);
    m_thread = thread;
    thread->start(QThread::InheritPriority);
}

void DRRepairFrame::onReloadDatabase(bool ok) { m_succeeded = ok; }

void DRRepairFrame::onRepairFinished()
{
    if (m_list)
        freeRestoreItemList(m_list);
    m_list = nullptr;
    emit repairFinished();
}

QString DRRepairFrame::progressText() const { return m_progress.progressText(); }

void DRRepairFrame::onGotScanProgressMessage(const QString& text) { m_progress.setProgressText(text); }

void DRRepairFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}
