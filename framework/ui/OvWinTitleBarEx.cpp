#include "OvWinTitleBarEx.h"

#include "OvResourceMgr.h"
#include "OvWinMenuBarEx.h"
#include "OvWinTitleBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

OvWinTitleBarEx::OvWinTitleBarEx(QWidget* parent)
    : QFrame(parent)
{
    const int t = int(48 * OvResourceMgr::getZoomDPI());
    m_largeIconSize = QSize(t, t);

    m_form = new Form;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvWinTitleBarEx"));
    resize(256, 36);
    Form& f = *m_form;
    f.verticalLayout = new QVBoxLayout(this);
    f.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    f.verticalLayout->setSpacing(0);
    f.verticalLayout->setContentsMargins(0, 0, 0, 0);
    f.frmTitleBar = new OvWinTitleBar(this);
    f.frmTitleBar->setObjectName(QStringLiteral("frmTitleBar"));
    f.verticalLayout->addWidget(f.frmTitleBar);
    f.frmMenuBar = new OvWinMenuBarEx(this);
    f.frmMenuBar->setObjectName(QStringLiteral("frmMenuBar"));
    f.verticalLayout->addWidget(f.frmMenuBar);

    m_largeIconPanel = new QFrame(this);
    m_largeIconPanel->setObjectName(QStringLiteral("ovWinTitleBarExLargeIcon"));
    m_largeIconPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(m_largeIconPanel);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    m_largeIconLabel = new QLabel(m_largeIconPanel);
    m_largeIconLabel->setGeometry(QRect(QPoint(0, 0), m_largeIconSize));
    grid->addWidget(m_largeIconLabel, 1, 1);
    m_largeIconPanel->raise();
    m_largeIconPanel->hide();

    m_userLogoPanel = new QFrame(this);
    m_userLogoPanel->setObjectName(QStringLiteral("ovWinTitleBarExUserLogo"));
    m_userLogoPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_userLogoPanel->raise();
    m_userLogoPanel->hide();
}

OvWinTitleBarEx::~OvWinTitleBarEx() { delete m_form; }

bool OvWinTitleBarEx::attachWindow(QWidget* window) { return m_form->frmTitleBar->attachWindow(window); }

void OvWinTitleBarEx::setMenuBarWidget(QWidget* widget) { m_form->frmMenuBar->setMenuBarWidget(widget); }

void OvWinTitleBarEx::setUserWidget(QWidget* widget) { m_form->frmMenuBar->setUserWidget(widget); }

OvWinTitleBar* OvWinTitleBarEx::titleBar() const { return m_form->frmTitleBar; }

OvWinMenuBarEx* OvWinTitleBarEx::menuBar() const { return m_form->frmMenuBar; }

void OvWinTitleBarEx::showLargeIcon()
{
    const QPixmap pixmap(m_largeIconPath);
    if (pixmap.isNull())
        m_largeIconLabel->setPixmap(QPixmap());
    else
        m_largeIconLabel->setPixmap(pixmap.scaled(m_largeIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void OvWinTitleBarEx::setLargeIconPath(const QString& path)
{
    if (path == m_largeIconPath)
        return;
    m_largeIconPath = path;
    showLargeIcon();
}

OvWinTitleBarEx::LogoShowMode OvWinTitleBarEx::logoShowMode() const { return m_logoMode; }

void OvWinTitleBarEx::setLogoShowMode(LogoShowMode mode)
{
    if (mode == m_logoMode)
        return;
    m_logoMode = mode;
    switch (mode) {
    case LogoMode_StandardIcon:
        m_largeIconPanel->hide();
        m_userLogoPanel->hide();
        m_form->frmTitleBar->setShowIcon(true);
        break;
    case LogoMode_LargeIcon:
        m_largeIconPanel->show();
        m_largeIconPanel->raise();
        m_userLogoPanel->hide();
        m_form->frmTitleBar->setShowIcon(false);
        break;
    case LogoMode_UserDefined:
        m_largeIconPanel->hide();
        m_userLogoPanel->show();
        m_userLogoPanel->raise();
        m_form->frmTitleBar->setShowIcon(false);
        break;
    default: break;
    }
}

QSize OvWinTitleBarEx::largeIconSize() const { return m_largeIconSize; }

void OvWinTitleBarEx::setLargeIconSize(const QSize& size)
{
    if (size == m_largeIconSize)
        return;
    m_largeIconSize = size;
    m_largeIconLabel->resize(size);
    showLargeIcon();
}

void OvWinTitleBarEx::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int h = event->size().height();
    m_largeIconPanel->setGeometry(0, 0, h, h);
    m_userLogoPanel->setGeometry(0, 0, h, h);
}

void OvWinTitleBarEx::changeEvent(QEvent* event) { QFrame::changeEvent(event); }
