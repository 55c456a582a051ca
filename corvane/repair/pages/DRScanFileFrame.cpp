#include "repair/pages/DRScanFileFrame.h"

#include "repair/pages/DRFormParts.h"
#include "repair/threads/DRScanFileThread.h"

#include <transfer/Repair.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DRFormParts;

DRScanFileFrame::DRScanFileFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DRScanFileFrameClass"));
    resize(700, 150);
    auto* top = layoutOn<QVBoxLayout>(this, "verticalLayout");
    QFrame* frameTop = frameIn(this, "frameTop");
    auto* topLayout = layoutOn<QVBoxLayout>(frameTop, "verticalLayout_4");
    QFrame* info = frameIn(frameTop, "frameInfo");
    layoutOn<QVBoxLayout>(info, "verticalLayout_2")->addWidget(frameIn(info, "frameTopPadding"));
    topLayout->addWidget(info);
    topLayout->addItem(vSpacer());
    m_progress.build(this, top, frameTop, topLayout, {"frame", "horizontalLayout", "frame_2"}, 580);
}

DRScanFileFrame::~DRScanFileFrame()
{
    endThread();
    if (m_list)
        freeRestoreItemList(m_list);
}

void DRScanFileFrame::endThread()
{
    if (!m_thread)
        return;
    if (m_thread->isFinished()) {
        m_thread->wait();
        delete m_thread;
    } else {
        // The page goes while the scan still runs, typically because its device is leaving.
        // Waiting here would block the GUI thread, which the device's removal itself waits
        // for, while the scan waits for the removal: the scan ends on its own and frees
        // what it found. The scan only reads, so nothing is left half done.
        m_thread->detachFromPage();
    }
    m_thread = nullptr;
}

void DRScanFileFrame::startScan(IIPod* device)
{
    endThread();
    if (m_list) {
        freeRestoreItemList(m_list);
        m_list = nullptr;
    }
    m_progress.start();
    m_thread = new DRScanFileThread(this, device);
    connect(m_thread, &DRScanFileThread::postProgressMessage, this, &DRScanFileFrame::onGotScanProgressMessage);
    connect(m_thread, &QThread::finished, this, &DRScanFileFrame::scanFileFinished);
    m_thread->start(QThread::InheritPriority);
}

RestoreItemList* DRScanFileFrame::takeRestoreList()
{
    RestoreItemList* list = m_list;
    m_list = nullptr;
    return list;
}

QString DRScanFileFrame::progressText() const { return m_progress.progressText(); }

void DRScanFileFrame::onGotScanProgressMessage(const QString& text) { m_progress.setProgressText(text); }

void DRScanFileFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The form's labels carry no texts of their own.
    if (event->type() == QEvent::LanguageChange && m_progress.pictureLabel())
        m_progress.pictureLabel()->setText(QString());
}
