/*
 * Turns button clicks and double-clicks into four signals that attachWindow() connects to the
 * window, so they have no window to act on before that call. The window's state comes back through
 * an event filter for size, title and icon, and through on_windowFlagsChanged() for the set of
 * buttons. The system menu bypasses the signals and queues its commands on the window directly.
 * Alignment works by taking spacers out of the form's layouts and putting them back, which makes
 * this class their owner while they are out.
 */
#include "OvWinTitleBar.h"

#include "Framework.h"
#include "OvResourceMgr.h"
#include "ui_OvWinTitleBar.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

OvWinTitleBar::OvWinTitleBar(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::OvWinTitleBar>())
{
    m_iconClickTimer = new QTimer(this);
    m_iconClickTimer->setSingleShot(true);
    connect(m_iconClickTimer, &QTimer::timeout, this, &OvWinTitleBar::onAppIconClicked);

    m_ui->setupUi(this);
    connect(m_ui->btnMinimize, &QToolButton::clicked, this, &OvWinTitleBar::on_btnMinimize_clicked);
    connect(m_ui->btnRestore, &QToolButton::clicked, this, &OvWinTitleBar::on_btnRestore_clicked);
    connect(m_ui->btnMaximize, &QToolButton::clicked, this, &OvWinTitleBar::on_btnMaximize_clicked);
    connect(m_ui->btnClose, &QToolButton::clicked, this, &OvWinTitleBar::on_btnClose_clicked);

    if (!Framework::isAboutIcnShow())
        m_ui->lblAppIcon->hide();
    // Both alignment members start as Undef, so these calls get past the equality check and really
    // arrange the layouts.
    setTitleAlign(TitleAlign_Left);
    setSysBtnAlign(SysBtnAlign_Middle);
}

// A layout deletes the items it still holds, so only spacers found outside their layout may be
// deleted here; deleting the others as well would free them twice.
OvWinTitleBar::~OvWinTitleBar()
{
    // Spacers taken out of their layout by the alignment belong to us.
    if (m_ui->titleHLayout->indexOf(m_ui->leftTitleSpacer) < 0)
        delete m_ui->leftTitleSpacer;
    if (m_ui->titleHLayout->indexOf(m_ui->rightTitleSpacer) < 0)
        delete m_ui->rightTitleSpacer;
    if (m_ui->sysBtnVLayout->indexOf(m_ui->topButtonSpacer) < 0)
        delete m_ui->topButtonSpacer;
    if (m_ui->sysBtnVLayout->indexOf(m_ui->bottomButtonSpacer) < 0)
        delete m_ui->bottomButtonSpacer;
}

void OvWinTitleBar::retranslate()
{
    // The bar of an attached window shows that window's title, not the form's.
    const QString title = m_ui->lblAppTitle->text();
    m_ui->retranslateUi(this);
    if (m_window)
        m_ui->lblAppTitle->setText(title);
}

bool OvWinTitleBar::attachWindow(QWidget* window)
{
    // A null window or a second call is refused and leaves an existing binding as it was.
    if (m_window || !window)
        return false;
    m_window = window;

    connect(this, &OvWinTitleBar::sig_windowMinimize, window, &QWidget::showMinimized);
    connect(this, &OvWinTitleBar::sig_windowRestore, window, &QWidget::showNormal);
    connect(this, &OvWinTitleBar::sig_windowMaximize, window, &QWidget::showMaximized);
    connect(this, &OvWinTitleBar::sig_windowClose, window, &QWidget::close);
    // The signal is optional: it is looked up at run time, so a plain QWidget can be attached too.
    // The lookup compares normalised signatures, hence the conversion first.
    const QByteArray flagSignal = QMetaObject::normalizedSignature("windowFlagChange(Qt::WindowFlags)");
    if (window->metaObject()->indexOfSignal(flagSignal.constData()) >= 0) {
        connect(window, SIGNAL(windowFlagChange(Qt::WindowFlags)), this, SLOT(on_windowFlagsChanged(Qt::WindowFlags)));
    }

    // Sets up the buttons for the current flags. It needs m_window already assigned, because the
    // slot returns early without it.
    on_windowFlagsChanged(window->windowFlags());
    window->installEventFilter(this);
    // The event filter reports only later title changes, so the present title is copied by hand.
    m_ui->lblAppTitle->setText(window->windowTitle());
    return true;
}

OvWinTitleBar::TitleAlign OvWinTitleBar::titleAlign() const { return m_titleAlign; }

// Inserts the spacer only when it is absent, so that the layout never holds, and later deletes,
// the same item twice.
void OvWinTitleBar::ensureItemAt(QBoxLayout* layout, QSpacerItem* item, int index)
{
    if (layout->indexOf(item) < 0)
        layout->insertItem(index, item);
}

// Puts both spacers back and then removes the one on the side the title should move to; with both
// left in, it is centred. Going from left to right, for example, the left spacer returns to index
// 0, the right one is still there, and then the right one is taken out.
void OvWinTitleBar::setTitleAlign(TitleAlign align)
{
    if (align == m_titleAlign)
        return;
    m_titleAlign = align;
    Ui::OvWinTitleBar& f = *m_ui;
    ensureItemAt(f.titleHLayout, f.leftTitleSpacer, 0);
    // Index 3 counts on the left spacer being back at 0, with places 1 and 2 for the items
    // between; the order of these two calls therefore matters.
    ensureItemAt(f.titleHLayout, f.rightTitleSpacer, 3);
    switch (align) {
    case TitleAlign_Center: break;
    // removeItem() does not delete the spacer; it stays reachable through m_ui for the next change
    // or the destructor.
    case TitleAlign_Right: f.titleHLayout->removeItem(f.rightTitleSpacer); break;
    default: f.titleHLayout->removeItem(f.leftTitleSpacer); break;
    }
    f.titleHLayout->invalidate();
    f.titleHLayout->update();
}

OvWinTitleBar::SysBtnAlign OvWinTitleBar::sysBtnAlign() const { return m_sysBtnAlign; }

// Works like setTitleAlign(), vertically: without the top spacer the bottom one pushes the buttons
// up, and the other way round. Index 2 leaves one place between the spacers. Middle takes the
// default branch and keeps both.
void OvWinTitleBar::setSysBtnAlign(SysBtnAlign align)
{
    if (align == m_sysBtnAlign)
        return;
    m_sysBtnAlign = align;
    Ui::OvWinTitleBar& f = *m_ui;
    ensureItemAt(f.sysBtnVLayout, f.topButtonSpacer, 0);
    ensureItemAt(f.sysBtnVLayout, f.bottomButtonSpacer, 2);
    switch (align) {
    case SysBtnAlign_Top: f.sysBtnVLayout->removeItem(f.topButtonSpacer); break;
    case SysBtnAlign_Bottom: f.sysBtnVLayout->removeItem(f.bottomButtonSpacer); break;
    default: break;
    }
    f.sysBtnVLayout->invalidate();
    f.sysBtnVLayout->update();
}

QString OvWinTitleBar::title() const { return m_ui->lblAppTitle->text(); }

void OvWinTitleBar::setTitle(const QString& title) { m_ui->lblAppTitle->setText(title); }

QString OvWinTitleBar::iconPath() const { return m_iconPath; }

// A path that cannot be loaded gives a null pixmap and so an empty label. A later icon change of
// the window replaces the picture, while iconPath() goes on returning this path.
void OvWinTitleBar::setIconPath(const QString& path)
{
    m_iconPath = path;
    m_ui->lblAppIcon->setPixmap(QPixmap(path));
}

// Asks for the explicit hidden state, because isVisible() would also be false while the bar's
// window has not been shown yet.
bool OvWinTitleBar::showIcon() const { return !m_ui->lblAppIcon->isHidden(); }

void OvWinTitleBar::setShowIcon(bool shown) { m_ui->lblAppIcon->setVisible(shown); }

void OvWinTitleBar::setSingleButton(bool single)
{
    QToolButton* close = m_ui->btnClose;
    close->setProperty("singleButton", single ? QStringLiteral("1") : QString());
    // The style sheet selects on the property: let it look again.
    close->style()->unpolish(close);
    close->style()->polish(close);
}

// Chooses between two sets of buttons. With a minimise or maximise hint the full row is used; with
// neither, only the close button can remain, styled as a single button. A window with just the
// minimise hint still shows maximise, but greyed.
void OvWinTitleBar::on_windowFlagsChanged(Qt::WindowFlags flag)
{
    if (!m_window)
        return;
    Ui::OvWinTitleBar& f = *m_ui;
    const bool closable = flag.testFlag(Qt::WindowCloseButtonHint);
    if (flag.testFlag(Qt::WindowMinimizeButtonHint) || flag.testFlag(Qt::WindowMaximizeButtonHint)) {
        f.btnMinimize->show();
        const bool maximized = m_window->isMaximized();
        f.btnRestore->setVisible(maximized);
        f.btnMaximize->setVisible(!maximized);
        if (!flag.testFlag(Qt::WindowMaximizeButtonHint)) {
            f.btnRestore->setEnabled(false);
            f.btnMaximize->setEnabled(false);
        }
        setSingleButton(false);
        // In the full row a window that may not be closed has its button greyed; in the branch
        // below the button is hidden.
        f.btnClose->setEnabled(closable);
    } else {
        f.btnMinimize->hide();
        f.btnRestore->hide();
        f.btnMaximize->hide();
        setSingleButton(true);
        f.btnClose->setVisible(closable);
        f.btnClose->setEnabled(closable);
    }
}

void OvWinTitleBar::updateButtonsState()
{
    // Without the maximise hint the choice made by on_windowFlagsChanged() must stand; going on
    // would bring up a maximise button on a dialog that has none.
    if (!m_window || !m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
        return;
    const bool maximized = m_window->isMaximized();
    m_ui->btnRestore->setVisible(maximized);
    m_ui->btnMaximize->setVisible(!maximized);
}

void OvWinTitleBar::on_btnMinimize_clicked()
{
    // The connected slot runs inside the emit, so the window has already been told to change when
    // the button pair is updated.
    emit sig_windowMinimize();
    updateButtonsState();
}

void OvWinTitleBar::on_btnRestore_clicked()
{
    emit sig_windowRestore();
    updateButtonsState();
}

void OvWinTitleBar::on_btnMaximize_clicked()
{
    emit sig_windowMaximize();
    updateButtonsState();
}

void OvWinTitleBar::on_btnClose_clicked()
{
    emit sig_windowClose();
    updateButtonsState();
}

// Runs when the icon timer expires, not at the press. If a double-click has closed the window in
// between, the flag is set; it is used up here and no menu opens.
void OvWinTitleBar::onAppIconClicked()
{
    if (m_suppressIconClick) {
        m_suppressIconClick = false;
        return;
    }
    // The window may have been closed meanwhile in another way.
    if (!m_window || !m_window->isVisible())
        return;
    showSystemMenu(QPoint(0, height()));
}

// Builds the menu from the window's flags and state, runs it, and queues the chosen command on the
// window. Nothing happens for a window without the system menu hint.
void OvWinTitleBar::showSystemMenu(const QPoint& pos)
{
    if (!m_window || !m_window->windowFlags().testFlag(Qt::WindowSystemMenuHint))
        return;

    QWidget* top = m_window->window();
    top->raise();
    top->activateWindow();

    const Qt::WindowFlags flags = m_window->windowFlags();
    const bool minimized = m_window->isMinimized();
    const bool maximized = m_window->isMaximized();

    // On the heap: the window (and this bar with it) may go while the menu runs.
    QPointer<OvWinTitleBar> self(this);
    QPointer<QMenu> menuGuard = new QMenu(this);
    QMenu& menu = *menuGuard;
    menu.setObjectName(QStringLiteral("ovSystemMenu"));
    QAction* restore = menu.addAction(tr("&Restore"));
    restore->setEnabled(minimized || maximized);
    QAction* move = menu.addAction(tr("&Move"));
    move->setEnabled(!minimized && !maximized);
    QAction* size = menu.addAction(tr("&Size"));
    // The maximise hint also stands for being resizable, so a dialog without it gets no Size
    // command.
    size->setEnabled(!minimized && !maximized && !flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)
                     && flags.testFlag(Qt::WindowMaximizeButtonHint));
    QAction* minimize = menu.addAction(tr("Mi&nimize"));
    minimize->setEnabled(!minimized && flags.testFlag(Qt::WindowMinimizeButtonHint));
    QAction* maximize = menu.addAction(tr("Ma&ximize"));
    // A window minimised from the maximised state reports both states and can still be maximised;
    // only one that is maximised and not minimised greys this entry.
    maximize->setEnabled(!(maximized && !minimized) && flags.testFlag(Qt::WindowMaximizeButtonHint));
    menu.addSeparator();
    QAction* close = menu.addAction(tr("&Close"));
    close->setEnabled(flags.testFlag(Qt::WindowCloseButtonHint));

    // A button released outside the bar can give negative coordinates: (-5, 10) becomes (0, 10).
    const QPoint at(qMax(0, pos.x()), qMax(0, pos.y()));
    // exec() runs its own event loop, in which this bar can be deleted. The menu is its child and
    // goes with it, so the check that follows must come before members or actions are used.
    QAction* chosen = menu.exec(mapToGlobal(at));
    if (!self)
        return;
    // The choice is noted while the actions exist; deleting the menu deletes them too.
    const bool isRestore = chosen == restore;
    const bool isMinimize = chosen == minimize;
    const bool isMaximize = chosen == maximize;
    const bool isClose = chosen == close;
    const bool isMove = chosen == move;
    const bool isSize = chosen == size;
    delete menuGuard.data();
    if (!chosen)
        return;

    // The command reaches the window after the menu has gone, as a system
    // command posted to it would.
    QWidget* window = m_window;
    if (isRestore) {
        // The window is the timer's context object, so the command is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, window, &QWidget::showNormal);
    } else if (isMinimize) {
        QTimer::singleShot(0, window, &QWidget::showMinimized);
    } else if (isMaximize) {
        QTimer::singleShot(0, window, &QWidget::showMaximized);
    } else if (isClose) {
        QTimer::singleShot(0, window, [window]() { window->close(); });
    } else if (isMove) {
        QTimer::singleShot(0, window, [window]() {
            // The handle is null when the attached widget has no native window of its own; the
            // command then does nothing.
            if (QWindow* handle = window->windowHandle())
                handle->startSystemMove();
        });
    } else if (isSize) {
        QTimer::singleShot(0, window, [window]() {
            if (QWindow* handle = window->windowHandle())
                handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        });
    }
}

void OvWinTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_ui->lblAppIcon->geometry().contains(event->position().toPoint())) {
        // Waits longer than the double-click interval, so a second press can still turn the click
        // into a close: an interval of 400 ms gives 500 ms.
        m_iconClickTimer->start(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void OvWinTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        showSystemMenu(event->position().toPoint());
        event->accept();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void OvWinTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_window && event->button() == Qt::LeftButton) {
        const Qt::WindowFlags flags = m_window->windowFlags();
        if (m_ui->lblAppIcon->geometry().contains(event->position().toPoint())) {
            if (flags.testFlag(Qt::WindowCloseButtonHint)) {
                // The first press has already started the icon timer; the flag keeps its timeout
                // from opening the menu.
                m_suppressIconClick = true;
                emit sig_windowClose();
                updateButtonsState();
                event->accept();
                return;
            }
        } else if (flags.testFlag(Qt::WindowMaximizeButtonHint)) {
            if (m_window->isMaximized())
                emit sig_windowRestore();
            else
                emit sig_windowMaximize();
            updateButtonsState();
        }
    }
    // The base class passes a double-click on to mousePressEvent(). On the icon of a window that
    // cannot be closed this restarts the timer, so one menu opens, counted from the second press.
    QFrame::mouseDoubleClickEvent(event);
}

// Only watches: returning false lets the window handle its events as usual. Resize also catches
// maximising or restoring that did not start from this bar.
bool OvWinTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize: updateButtonsState(); break;
        case QEvent::WindowTitleChange: m_ui->lblAppTitle->setText(m_window->windowTitle()); break;
        case QEvent::WindowIconChange: {
            m_windowIcon = m_window->windowIcon();
            // The icon is 16 pixels scaled by the zoom factor, with fractions cut off: 1.25 gives
            // 20.
            const int n = int(16 * OvResourceMgr::getZoomDPI());
            m_ui->lblAppIcon->setPixmap(m_windowIcon.pixmap(n, n));
            break;
        }
        default: break;
        }
    }
    return false;
}

void OvWinTitleBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
