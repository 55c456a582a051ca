#include "repair/pages/DRScanFileFrame.h"

#include "repair/pages/LabelMovie.h"
#include "repair/threads/DRScanFileThread.h"

#include <OvResourceMgr.h>
#include <transfer/Repair.h>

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
QSpacerItem* hSpacer() { return new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum); }
} // namespace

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
    QFrame* middle = frameIn(frameTop, "frame");
    auto* middleLayout = layoutOn<QHBoxLayout>(middle, "horizontalLayout");
    QFrame* left = frameIn(middle, "frame_2");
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
    m_labelProgressBar->setMinimumSize(580, 20);
    m_labelProgressBar->setMaximumSize(16777215, 20);
    bottomLayout->addWidget(m_labelProgressBar);
    bottomLayout->addItem(vSpacer());
    top->addWidget(bottom);

    const double z = OvResourceMgr::getZoomDPI();
    m_labelPicture->setFixedSize(int(119 * z), int(120 * z));
    m_labelProgressBar->setMinimumHeight(int(20 * z));
    m_labelProgressBar->setMaximumHeight(int(20 * z));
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
    m_pictureMovie.start();
    m_progressMovie.start();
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

void DRScanFileFrame::setScanImage(const QString& path)
{
    m_scanImage = path;
    setLabelMovie(m_labelPicture, &m_pictureMovie, path);
}

void DRScanFileFrame::setProgressImage(const QString& path)
{
    m_progressImage = path;
    setLabelMovie(m_labelProgressBar, &m_progressMovie, path);
}

QString DRScanFileFrame::progressText() const { return m_labelProgress->text(); }

void DRScanFileFrame::onGotScanProgressMessage(const QString& text) { m_labelProgress->setText(text); }

void DRScanFileFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The form's labels carry no texts of their own.
    if (event->type() == QEvent::LanguageChange && m_labelPicture)
        m_labelPicture->setText(QString());
}
