/*
 * Works as the title bar of a window that it learns of through attachWindow. Button clicks end in
 * signals connected to the window's own slots, while an event filter on the window brings title
 * changes back to the information strip. A second filter, on the left frame, turns the mouse
 * entering and leaving into a button property that the style sheet reads. Without a window the bar
 * still emits minimise and close, but maximise does nothing, as it must ask the window for its
 * state.
 */
#include "shell/window/MainTitleFrame.h"
#include "ui_MainTitleFrame.h"

#include "device/settings/ProductVariants.h"
#include "shell/toolbars/FilterMenuToolBar.h"
#include "shell/window/MainTitleInfoFrame.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>

MainTitleFrame::MainTitleFrame(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::MainTitleFrame>())
{
    m_ui->setupUi(this);
    m_ui->frmTools->raise();
    m_info = new MainTitleInfoFrame(this);
    m_info->setObjectName(QStringLiteral("frmTitleInfo"));
    // The strip is sized to the whole bar, so it lies below frmTools; above it, it would cover
    // that frame and receive its mouse events.
    m_info->stackUnder(m_ui->frmTools);

    m_ui->frmTitleLeft->installEventFilter(this);
    // Without this attribute Qt sends no HoverEnter, which eventFilter waits for.
    m_ui->frmTitleLeft->setAttribute(Qt::WA_Hover);
    if (!hasSearchBox())
        m_ui->frmSearchContainer->hide();

    connect(m_ui->btnMinimize, &QToolButton::clicked, this, &MainTitleFrame::onBtnMinimizeClicked);
    connect(m_ui->btnMaximize, &QToolButton::clicked, this, &MainTitleFrame::onBtnMaximizeClicked);
    connect(m_ui->btnClose, &QToolButton::clicked, this, &MainTitleFrame::onBtnCloseClicked);
}

MainTitleFrame::~MainTitleFrame()
{
    // A spacer taken out of its layout by the alignment is no longer the layout's to free.
    for (QSpacerItem* spacer : {m_ui->topSpacer, m_ui->bottomSpacer}) {
        // A spacer still inside is freed with the layout, so deleting it here would free it twice.
        // The children are alive at this point, so the layout can be asked.
        if (m_ui->sysBtnVLayout->indexOf(spacer) < 0)
            delete spacer;
    }
}

FilterMenuToolBar* MainTitleFrame::searchBox() const { return m_ui->frmSearch; }

bool MainTitleFrame::attachWindow(QWidget* window)
{
    if (!window || m_window)
        return false;
    // Held by a QPointer, which reads null again once the window is destroyed.
    m_window = window;
    window->installEventFilter(this);
    m_info->setTitle(window->windowTitle());
    updateSysBtn(window->windowFlags());
    connect(this, &MainTitleFrame::sig_windowMinimize, window, &QWidget::showMinimized);
    connect(this, &MainTitleFrame::sig_windowRestore, window, &QWidget::showNormal);
    connect(this, &MainTitleFrame::sig_windowMaximize, window, &QWidget::showMaximized);
    connect(this, &MainTitleFrame::sig_windowClose, window, &QWidget::close);
    return true;
}

void MainTitleFrame::setIconPath(const QString& path)
{
    m_iconPath = path;
    m_info->setIconPath(path);
}

// Moves the spacer to index, whether it sits elsewhere in the layout or was taken out of it.
// takeAt only detaches the item, and it must come first so that the layout never holds the same
// item twice.
void MainTitleFrame::placeSpacer(QSpacerItem* spacer, int index)
{
    QBoxLayout* layout = m_ui->sysBtnVLayout;
    const int at = layout->indexOf(spacer);
    if (at == index)
        return;
    if (at >= 0)
        layout->takeAt(at);
    layout->insertItem(index, spacer);
}

// Both spacers are first put back around the buttons, then the one on the chosen side is taken
// out. Going from top to bottom, topSpacer is missing (index -1) and is inserted at 0,
// bottomSpacer is then found at 2 and stays, and is finally removed. Middle keeps both.
void MainTitleFrame::setSysBtnAlign(SysBtnAlign align)
{
    if (align == m_sysBtnAlign)
        return;
    m_sysBtnAlign = align;
    placeSpacer(m_ui->topSpacer, 0);
    placeSpacer(m_ui->bottomSpacer, 2);
    if (align == SysBtnAlign_Top)
        m_ui->sysBtnVLayout->removeItem(m_ui->topSpacer);
    else if (align == SysBtnAlign_Bottom)
        m_ui->sysBtnVLayout->removeItem(m_ui->bottomSpacer);
    m_ui->titleHLayout->update();
}

void MainTitleFrame::onBtnMinimizeClicked() { emit sig_windowMinimize(); }

void MainTitleFrame::onBtnMaximizeClicked()
{
    if (!m_window)
        return;
    if (m_window->isMaximized())
        emit sig_windowRestore();
    else
        emit sig_windowMaximize();
}

void MainTitleFrame::onBtnCloseClicked() { emit sig_windowClose(); }

void MainTitleFrame::updateSysBtn(Qt::WindowFlags flags)
{
    // One hint is enough to show all three buttons; those without their own hint are disabled. A
    // window with only the close hint shows minimise and maximise greyed.
    const bool any = flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    for (QToolButton* button : {m_ui->btnClose, m_ui->btnMinimize, m_ui->btnMaximize})
        button->setVisible(any);
    m_ui->btnMinimize->setEnabled(flags.testFlag(Qt::WindowMinimizeButtonHint));
    m_ui->btnMaximize->setEnabled(flags.testFlag(Qt::WindowMaximizeButtonHint));
    m_ui->btnClose->setEnabled(flags.testFlag(Qt::WindowCloseButtonHint));
}

void MainTitleFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The strip is in no layout, so its size is set by hand.
    m_info->setGeometry(0, 0, width(), height());
}

void MainTitleFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Frame"));
}

void MainTitleFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on a title bar maximises the window, or restores it, as on
    // every desktop.
    if (m_window && m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        onBtnMaximizeClicked();
        event->accept();
        return;
    }
    QFrame::mouseDoubleClickEvent(event);
}

bool MainTitleFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->frmTitleLeft && (event->type() == QEvent::HoverEnter || event->type() == QEvent::Leave)) {
        const QString hover = event->type() == QEvent::HoverEnter ? QStringLiteral("1") : QString();
        for (QToolButton* button : {m_ui->btnClose, m_ui->btnMinimize, m_ui->btnMaximize}) {
            // A disabled button keeps its property and so does not light up with the others.
            if (button->isEnabled())
                button->setProperty("enterHover", hover);
        }
        // A rule that matches nothing: the skin's sheet is applied again, and its
        // selectors on "enterHover" take effect.
        setStyleSheet(QStringLiteral("foo{}"));
    } else if (watched == m_window && event->type() == QEvent::WindowTitleChange) {
        m_info->setTitle(m_window->windowTitle());
    }
    // Events are only observed here; the base class decides whether they go on.
    return QFrame::eventFilter(watched, event);
}
