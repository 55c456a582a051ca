#include "repair/pages/DRProgressArea.h"

#include "repair/pages/DRFormParts.h"
#include "repair/pages/LabelMovie.h"

#include <OvResourceMgr.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DRFormParts;

void DRProgressArea::build(QWidget* page, QVBoxLayout* pageLayout, QFrame* frameTop, QVBoxLayout* topLayout,
                           const Names& names, int barMinimumWidth)
{
    QFrame* middle = frameIn(frameTop, names.row);
    auto* middleLayout = layoutOn<QHBoxLayout>(middle, names.rowLayout);
    QFrame* left = frameIn(middle, names.left);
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
    pageLayout->addWidget(frameTop);
    QFrame* bottom = frameIn(page, "bottomToolBar");
    auto* bottomLayout = layoutOn<QVBoxLayout>(bottom, "verticalLayout_3");
    bottomLayout->addItem(vSpacer());
    m_labelProgressBar = new QLabel(bottom);
    m_labelProgressBar->setObjectName(QStringLiteral("labelProgressBar"));
    m_labelProgressBar->setMinimumSize(barMinimumWidth, 20);
    m_labelProgressBar->setMaximumSize(16777215, 20);
    bottomLayout->addWidget(m_labelProgressBar);
    bottomLayout->addItem(vSpacer());
    pageLayout->addWidget(bottom);

    const double z = OvResourceMgr::getZoomDPI();
    m_labelPicture->setFixedSize(int(119 * z), int(120 * z));
    m_labelProgressBar->setMinimumHeight(int(20 * z));
    m_labelProgressBar->setMaximumHeight(int(20 * z));
}

void DRProgressArea::start()
{
    m_pictureMovie.start();
    m_progressMovie.start();
}

QString DRProgressArea::progressText() const { return m_labelProgress->text(); }

void DRProgressArea::setProgressText(const QString& text) { m_labelProgress->setText(text); }

void DRProgressArea::setScanImage(const QString& path)
{
    m_scanImage = path;
    setLabelMovie(m_labelPicture, &m_pictureMovie, path);
}

void DRProgressArea::setProgressImage(const QString& path)
{
    m_progressImage = path;
    setLabelMovie(m_labelProgressBar, &m_progressMovie, path);
}
