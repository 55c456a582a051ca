#include "repair/pages/DRRepairFrame.h"

#include "repair/pages/LabelMovie.h"
#include "repair/threads/DRRepairDBThread.h"

#include <OvResourceMgr.h>
#include <transfer/Repair.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QFrame* frameIn(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}
template <typename Layout>
Layout* layoutOn(QWidget* w, const char* name)
{
    auto* l = new Layout(w);
    l->setObjectName(QLatin1String(name));
    l->setSpacing(0);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}
QSpacerItem* vSpacer() { return new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding); }
QSpacerItem* hSpacer(int w = 20) { return new QSpacerItem(w, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }
} // namespace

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
    QFrame* middle = frameIn(frameTop, "frame_2");
    auto* middleLayout = layoutOn<QHBoxLayout>(middle, "horizontalLayout_4");
    QFrame* left = frameIn(middle, "frame_4");
    auto* leftLayout = layoutOn<QHBoxLayout>(left, "horizontalLayout_2");
    leftLayout->addItem(hSpacer());
    m_labelPicture = new QLabel(left);
    m_labelPicture->setObjectName(QStringLiteral("labelPicture"));
    m_labelPicture->setMinimumSize(119, 120);
    leftLayout->addWidget(m_labelPicture);
    QFrame* right = frameIn(middle, "frame_3");
    auto* rightLayout = layoutOn<QHBoxLayout>(right, "horizontalLayout_3");
    m_labelProgress = new QLabel(right);
    m_labelProgress->setObjectName(QStringLiteral("labelProgress"));
    // The text takes what the right half offers: file names come and go as they are found.
    m_labelProgress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_labelProgress->setWordWrap(true);
    m_labelProgress->setMinimumSize(200, 0);
    rightLayout->addWidget(m_labelProgress);
    rightLayout->addItem(hSpacer());
    middleLayout->addWidget(left, 1);
    middleLayout->addWidget(right, 1);
    topLayout->addWidget(middle);
    topLayout->addItem(vSpacer());
    top->addWidget(frameTop);
    QFrame* bottom = frameIn(this, "bottomToolBar");
    auto* bottomLayout = layoutOn<QVBoxLayout>(bottom, "verticalLayout_3");
    bottomLayout->addItem(vSpacer());
    m_labelProgressBar = new QLabel(bottom);
    m_labelProgressBar->setObjectName(QStringLiteral("labelProgressBar"));
    m_labelProgressBar->setMinimumSize(700, 20);
    m_labelProgressBar->setMaximumSize(16777215, 20);
    bottomLayout->addWidget(m_labelProgressBar);
    bottomLayout->addItem(vSpacer());
    top->addWidget(bottom);

    const double z = OvResourceMgr::getZoomDPI();
    m_labelPicture->setFixedSize(int(119 * z), int(120 * z));
    m_labelProgressBar->setMinimumHeight(int(20 * z));
    m_labelProgressBar->setMaximumHeight(int(20 * z));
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
    m_pictureMovie.start();
    m_progressMovie.start();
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

void DRRepairFrame::setScanImage(const QString& path)
{
    m_scanImage = path;
    setLabelMovie(m_labelPicture, &m_pictureMovie, path);
}

void DRRepairFrame::setProgressImage(const QString& path)
{
    m_progressImage = path;
    setLabelMovie(m_labelProgressBar, &m_progressMovie, path);
}

QString DRRepairFrame::progressText() const { return m_labelProgress->text(); }

void DRRepairFrame::onGotScanProgressMessage(const QString& text) { m_labelProgress->setText(text); }

void DRRepairFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}
