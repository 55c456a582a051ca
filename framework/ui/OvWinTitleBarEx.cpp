/*
 * Stacks a title bar and a menu row from its form, passes window and widget calls on to them, and
 * itself manages only the logo at the left end. The logo mode decides which of three things is
 * visible: the title bar's small icon, the large icon panel or the user panel. Path and size
 * changes both end in showLargeIcon(), while resizeEvent() fits the panels to the bar's height.
 */
#include "OvWinTitleBarEx.h"

#include "OvResourceMgr.h"
#include "OvWinMenuBarEx.h"
#include "OvWinTitleBar.h"
#include "ui_OvWinTitleBarEx.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>

OvWinTitleBarEx::OvWinTitleBarEx(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::OvWinTitleBarEx>())
{
    // The default edge is 48 pixels times the zoom factor, so 1.5 gives 72. It is set before the
    // label below takes its geometry from it.
    const int t = int(48 * OvResourceMgr::getZoomDPI());
    m_largeIconSize = QSize(t, t);

    m_ui->setupUi(this);

    // The two logo panels float over the left end of both rows, outside the form's
    // layout; resizeEvent keeps them square and as high as the bar.
    m_largeIconPanel = new QFrame(this);
    m_largeIconPanel->setObjectName(QStringLiteral("ovWinTitleBarExLargeIcon"));
    m_largeIconPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A three by three grid with the label in the middle cell; the expanding spacers on its four
    // sides share the remaining room and keep it centred. A 48-pixel icon in an 80-pixel panel has
    // 16 on each side.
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
    // The mode already starts as StandardIcon, so setting that mode returns early; the matching
    // hidden state has to be made here.
    m_largeIconPanel->hide();

    m_userLogoPanel = new QFrame(this);
    m_userLogoPanel->setObjectName(QStringLiteral("ovWinTitleBarExUserLogo"));
    m_userLogoPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_userLogoPanel->raise();
    m_userLogoPanel->hide();
}

OvWinTitleBarEx::~OvWinTitleBarEx() = default;

// Returns the inner bar's answer: false for a null window or when one is already attached.
bool OvWinTitleBarEx::attachWindow(QWidget* window) { return m_ui->frmTitleBar->attachWindow(window); }

void OvWinTitleBarEx::setMenuBarWidget(QWidget* widget) { m_ui->frmMenuBar->setMenuBarWidget(widget); }

void OvWinTitleBarEx::setUserWidget(QWidget* widget) { m_ui->frmMenuBar->setUserWidget(widget); }

OvWinTitleBar* OvWinTitleBarEx::titleBar() const { return m_ui->frmTitleBar; }

OvWinMenuBarEx* OvWinTitleBarEx::menuBar() const { return m_ui->frmMenuBar; }

// Loads the picture from its path each time, so a change of size scales the original and not an
// already scaled copy. The aspect ratio is ignored: a 64x32 picture fills a 48x48 label. A picture
// that cannot be loaded clears the label.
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

// Each of the three modes sets both panels and the small icon, so the modes can follow one another
// in any order.
void OvWinTitleBarEx::setLogoShowMode(LogoShowMode mode)
{
    if (mode == m_logoMode)
        return;
    m_logoMode = mode;
    switch (mode) {
    case LogoMode_StandardIcon:
        m_largeIconPanel->hide();
        m_userLogoPanel->hide();
        m_ui->frmTitleBar->setShowIcon(true);
        break;
    case LogoMode_LargeIcon:
        m_largeIconPanel->show();
        m_largeIconPanel->raise();
        m_userLogoPanel->hide();
        m_ui->frmTitleBar->setShowIcon(false);
        break;
    case LogoMode_UserDefined:
        m_largeIconPanel->hide();
        m_userLogoPanel->show();
        m_userLogoPanel->raise();
        m_ui->frmTitleBar->setShowIcon(false);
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
    // Both panels are sized, even while hidden, so a change of mode needs no new geometry. A bar
    // 80 high gives 80x80 squares at the left end.
    const int h = event->size().height();
    m_largeIconPanel->setGeometry(0, 0, h, h);
    m_userLogoPanel->setGeometry(0, 0, h, h);
}

void OvWinTitleBarEx::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Covers this form's own texts; the two rows handle the language change in their own classes.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}
