/*
 * Builds a frameless window around one content widget, adds the standard File, Tools and Help
 * menus when that content is a QMainWindow, and carries out what those menus ask for.
 * setContentWindow() creates the frame, title bar and menus, so the methods that use them test for
 * null first. Skin and language choices go to OvResourceMgr, whose change signals come back here
 * to move the tick and store the setting. A manual update check starts in on_update() and ends in
 * onAppUpdateCheckResult(), which share a flag and the progress dialog. A timer compares device
 * lists and signals removed discs and new devices.
 */
#include "OvMainWindow.h"

#include "Framework.h"
#include "OvAboutDlg.h"
#include "OvApplicationUpdate.h"
#include "OvBackgroundWidget.h"
#include "OvDialogContainer.h"
#include "OvFileUtils.h"
#include "OvMessageBox.h"
#include "OvProductInfo.h"
#include "OvProgressDialog.h"
#include "OvPromotionSettings.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"
#include "OvUpdateDialog.h"
#include "OvWidgetFrame.h"
#include "OvWinTitleBarEx.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

namespace {

// The hints setContentWindow() takes from the content in place of this window's own: a content
// without the maximise hint gives a window without it.
const Qt::WindowFlags kButtonHints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// How often the window looks for discs taken out and devices plugged in.
const int kDevicePollInterval = 2000;

// Addresses that come from downloaded content go to the browser only when they are
// web addresses.
bool openWebAddress(const QString& address)
{
    // Text without a scheme, such as a bare host name, gives an empty scheme and is refused, as
    // are "file" and "mailto".
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return QDesktopServices::openUrl(url);
}

// The skin and language menus hold one checkable action a choice, named in its data.
void tickCurrentChoice(QMenu* menu, const QString& current)
{
    // The menu is null when appendStandardMenus() found no skins or languages to offer.
    if (!menu)
        return;
    // setChecked() does not emit triggered, so moving the tick here cannot start another skin or
    // language change.
    for (QAction* action : menu->actions())
        action->setChecked(action->data().toString() == current);
}

// Ticks the match and leaves it to the exclusive action group to untick the previous choice. When
// no action carries the name, the old tick stays.
void checkChoice(QMenu* menu, const QString& choice)
{
    if (!menu)
        return;
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == choice)
            action->setChecked(true);
    }
}

} // namespace

OvMainWindow::OvMainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("ovMainWindow"));
    m_pBackground = new OvBackgroundWidget(this);

    OvResourceMgr* resources = OvResourceMgr::instance();
    connect(resources, &OvResourceMgr::skinChanged, this, &OvMainWindow::on_skinChanged);
    connect(resources, &OvResourceMgr::languageChanged, this, &OvMainWindow::on_languageChanged);
    // Results of every check arrive through this one connection, including checks that on_update()
    // did not start.
    if (OvApplicationUpdate* update = Framework::applicationUpdate())
        connect(update, &OvApplicationUpdate::appUpdateCheckResult, this, &OvMainWindow::onAppUpdateCheckResult);

    // The first look only records what is there; later looks report the changes.
    OvFileUtils::getCDDrivers(m_opticalRoots);
    // Joined from the same two sources as in pollDeviceChanges(), so the first poll finds only
    // names that appeared since this point.
    m_knownDevices = blockDeviceNames() + m_opticalRoots;
    m_pDevicePoll = new QTimer(this);
    m_pDevicePoll->setInterval(kDevicePollInterval);
    connect(m_pDevicePoll, &QTimer::timeout, this, &OvMainWindow::pollDeviceChanges);
    m_pDevicePoll->start();

    Framework::setOvMainWindow(this);
}

// The comparison leaves the registration alone when another main window has taken it over in the
// meantime.
OvMainWindow::~OvMainWindow()
{
    // Nobody may reach this window through the framework once it is gone.
    if (Framework::ovMainWindow() == this)
        Framework::setOvMainWindow(nullptr);
}

// Creates the client frame on the first call and hands out the same one afterwards.
// setContentWindow() passes that frame on to the layout.
QWidget* OvMainWindow::contentPlace(QWidget* parent)
{
    Q_UNUSED(parent);
    if (!m_pClientPlace) {
        m_pClientPlace = new QFrame(this);
        m_pClientPlace->setObjectName(QStringLiteral("ovMainWindowClient"));
    }
    return m_pClientPlace;
}

bool OvMainWindow::prevSetContentWindow(QWidget* content) { return content != nullptr; }

bool OvMainWindow::postSetContentWindow(QWidget* content)
{
    Q_UNUSED(content);
    return true;
}

// Accepts a content only while none is set; a second call or a null content returns false and
// changes nothing. The title bar and the menus must both exist before the menu bar can be moved
// into the title bar.
bool OvMainWindow::setContentWindow(QWidget* content, bool showTitleBar)
{
    if (m_pContent || !content)
        return false;

    m_pContent = content;
    // Only the four button hints are exchanged. Flags outside that mask, FramelessWindowHint among
    // them, keep this window's value.
    const Qt::WindowFlags flags = (windowFlags() & ~kButtonHints) | (content->windowFlags() & kButtonHints);
    // Before the window exists its flags are only recorded: setting them the usual way
    // would also style everything already in it again, the content included.
    if (testAttribute(Qt::WA_WState_Created))
        setWindowFlags(flags);
    else
        overrideWindowFlags(flags);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_pWidgetFrame = new OvWidgetFrame(this);
    m_pWidgetFrame->attachWidget(this, true);
    m_pWidgetFrame->layOutContent(content, QStringLiteral("ovMainWindowClient"), showTitleBar, m_pClientPlace);
    QWidget* titleBar = m_pWidgetFrame->titleBar();

    appendStandardMenus(content);

    // The cast gives null for a title bar of another class or for none at all; setLargeIcon() and
    // setUserMenuWidget() then do nothing.
    m_pTitleBar = qobject_cast<OvWinTitleBarEx*>(titleBar);
    if (m_pTitleBar && m_pMenuBar)
        m_pTitleBar->setMenuBarWidget(m_pMenuBar);

    // The product name is the title to begin with. The filter installed below replaces it as soon
    // as the content changes its own title.
    updateWindowTitle();
    setWindowIcon(content->windowIcon());
    content->installEventFilter(this);
    updateWindowMask();
    return true;
}

// Returns false for a content that is not a QMainWindow and adds no menus then; setContentWindow()
// carries on regardless. Menus are looked up by object name, so a content that brings "menuFile",
// "menuTools" or "menuHelp" gets the standard entries added to its own menu.
bool OvMainWindow::appendStandardMenus(QWidget* content)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(content);
    if (!mainWindow)
        return false;

    // QMainWindow::menuBar() creates an empty bar when there is none, so the pointer can be used
    // below without a test.
    m_pMenuBar = mainWindow->menuBar();

    // File: the content's own "menuFile", else a new one in front.
    m_pMenuFile = content->findChild<QMenu*>(QStringLiteral("menuFile"));
    if (!m_pMenuFile) {
        m_pMenuFile = new QMenu(m_pMenuBar);
        m_pMenuFile->setObjectName(QStringLiteral("menuFile"));
        // On an empty bar the null position makes insertMenu() append.
        const QList<QAction*> barActions = m_pMenuBar->actions();
        m_pMenuBar->insertMenu(barActions.isEmpty() ? nullptr : barActions.first(), m_pMenuFile);
    }

    // An action named "fileExit" is looked for under the menu first, then anywhere in the content.
    // One that is found keeps its place, shortcut and connections; only its text is set by
    // retranslateUi().
    m_pExitAction = m_pMenuFile->findChild<QAction*>(QStringLiteral("fileExit"));
    if (!m_pExitAction)
        m_pExitAction = content->findChild<QAction*>(QStringLiteral("fileExit"));
    if (!m_pExitAction) {
        // No separator in an empty menu, where it would stand above the only entry.
        if (!m_pMenuFile->actions().isEmpty())
            m_pMenuFile->addSeparator();
        m_pExitAction = new QAction(content);
        m_pExitAction->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
        // close() leads to closeEvent(), so the content can still refuse to end.
        connect(m_pExitAction, &QAction::triggered, this, &QWidget::close);
        m_pMenuFile->addAction(m_pExitAction);
    }

    // Tools: the skin and language choices come before the content's own tools.
    m_pMenuTools = content->findChild<QMenu*>(QStringLiteral("menuTools"));
    if (!m_pMenuTools) {
        m_pMenuTools = new QMenu(m_pMenuBar);
        m_pMenuTools->setObjectName(QStringLiteral("menuTools"));
        m_pMenuBar->addMenu(m_pMenuTools);
    }
    // Read before anything is inserted, otherwise it would name one of the choice menus. It is
    // null for an empty menu, where insertMenu() appends and no separator is needed.
    QAction* firstTool = m_pMenuTools->actions().value(0, nullptr);

    // A submenu of exclusive choices, one checkable action a value.
    auto addChoiceMenu = [this, content, firstTool](const QStringList& values, QAction*& menuAction,
                                                    void (OvMainWindow::*aboutToShow)(),
                                                    void (OvMainWindow::*chosen)()) {
        // menuAction receives the entry that stands for the submenu inside Tools, while the
        // returned menu holds the choices themselves.
        auto* menu = new QMenu(m_pMenuTools);
        menuAction = m_pMenuTools->insertMenu(firstTool, menu);
        connect(menu, &QMenu::aboutToShow, this, aboutToShow);
        auto* group = new QActionGroup(content);
        group->setExclusive(true);
        for (const QString& value : values) {
            auto* action = new QAction(content);
            // The untranslated value travels as the action's data: the slots read it through
            // sender(), the ticks are matched against it, and retranslateUi() looks up the visible
            // name with it.
            action->setData(value);
            action->setCheckable(true);
            group->addAction(action);
            menu->addAction(action);
            connect(action, &QAction::triggered, this, chosen);
        }
        return menu;
    };
    OvResourceMgr* resources = OvResourceMgr::instance();
    // Both submenus go in front of the same firstTool, so they keep the order of these calls. A
    // menu with tools A and B becomes skin, language, separator, A, B.
    const QStringList skins = resources->installSkins();
    if (!skins.isEmpty())
        m_pMenuSkin = addChoiceMenu(skins, m_pMenuSkinAction, &OvMainWindow::onMenuToolsSkinAboutToShow,
                                    &OvMainWindow::on_changeSkin);
    const QStringList languages = resources->installLanguages();
    if (!languages.isEmpty())
        m_pMenuLang = addChoiceMenu(languages, m_pMenuLangAction, &OvMainWindow::onMenuToolsLangAboutToShow,
                                    &OvMainWindow::on_changeLang);
    if (firstTool && (m_pMenuSkin || m_pMenuLang))
        m_pMenuTools->insertSeparator(firstTool);

    // Help
    m_pMenuHelp = content->findChild<QMenu*>(QStringLiteral("menuHelp"));
    if (!m_pMenuHelp) {
        m_pMenuHelp = new QMenu(m_pMenuBar);
        m_pMenuHelp->setObjectName(QStringLiteral("menuHelp"));
        m_pMenuBar->addMenu(m_pMenuHelp);
    }
    // Checked at every opening, so a promotion address that was downloaded meanwhile takes effect
    // without rebuilding the menu.
    connect(m_pMenuHelp, &QMenu::aboutToShow, this, &OvMainWindow::onMenuHelpToShow);

    const OvProductInfo* product = OvProductInfo::instance();
    // The new action has no text yet. The order of the calls below is the order of the entries.
    auto addHelp = [this](QObject* parent, void (OvMainWindow::*slot)()) {
        auto* action = new QAction(parent);
        connect(action, &QAction::triggered, this, slot);
        m_pMenuHelp->addAction(action);
        return action;
    };
    if (!product->freeProgram()) {
        m_pPromotionAction = addHelp(this, &OvMainWindow::on_promotion);
        m_pMenuHelp->addSeparator();
    }
    m_pUserHelpAction = addHelp(content, &OvMainWindow::on_manual);
    m_pOnlineHelpAction = addHelp(content, &OvMainWindow::on_onlineHelp);
    m_pSupportAction = addHelp(content, &OvMainWindow::on_support);
    // Unlike the entries adjusted in onMenuHelpToShow(), this one is decided once, here: without
    // update support or an update address it is never created.
    if (product->isSupportAutoUpdate() && !product->updateUrl().isEmpty())
        m_pUpdateAction = addHelp(content, &OvMainWindow::on_update);
    m_pMenuHelp->addSeparator();
    m_pHomePageAction = addHelp(content, &OvMainWindow::on_homePage);
    if (!product->productUrl().isEmpty())
        m_pVisitProductAction = addHelp(content, &OvMainWindow::on_product);
    m_pMenuHelp->addSeparator();
    m_pAboutAction = addHelp(content, &OvMainWindow::on_about);

    // Has to follow the creation of all entries, since this is what gives them their texts.
    retranslateUi();
    return true;
}

// Runs once when the menus are built and again at each language change. Any member can be null,
// because several entries are optional and a content that is no QMainWindow has none. Titles of
// menus the content brought along are replaced too.
void OvMainWindow::retranslateUi()
{
    if (m_pMenuFile)
        m_pMenuFile->setTitle(tr("&File"));
    if (m_pExitAction)
        m_pExitAction->setText(tr("E&xit"));
    if (m_pMenuTools)
        m_pMenuTools->setTitle(tr("&Tools"));
    OvResourceMgr* resources = OvResourceMgr::instance();
    if (m_pMenuSkin) {
        m_pMenuSkin->setTitle(tr("S&kin"));
        // The names are looked up from the stored values and not from the present texts, so this
        // can be repeated for any number of languages.
        for (QAction* action : m_pMenuSkin->actions())
            action->setText(resources->nativeSkinName(action->data().toString()));
    }
    if (m_pMenuLang) {
        m_pMenuLang->setTitle(tr("&Language"));
        for (QAction* action : m_pMenuLang->actions())
            action->setText(resources->nativeLanguageName(action->data().toString()));
    }
    if (m_pMenuHelp)
        m_pMenuHelp->setTitle(tr("&Help"));
    if (m_pPromotionAction)
        m_pPromotionAction->setText(tr("&Promotion"));
    if (m_pUserHelpAction)
        m_pUserHelpAction->setText(tr("&User Help"));
    if (m_pOnlineHelpAction)
        m_pOnlineHelpAction->setText(tr("&Online Help"));
    if (m_pSupportAction)
        m_pSupportAction->setText(tr("&Support"));
    if (m_pUpdateAction)
        m_pUpdateAction->setText(tr("Up&date..."));
    if (m_pHomePageAction)
        m_pHomePageAction->setText(tr("&Home Page"));
    if (m_pVisitProductAction)
        m_pVisitProductAction->setText(tr("&Visit Product"));
    if (m_pAboutAction)
        m_pAboutAction->setText(tr("&About..."));
}

QString OvMainWindow::productTitle(int) const { return OvProductInfo::instance()->productName(); }

void OvMainWindow::updateWindowTitle() { setWindowTitle(OvProductInfo::instance()->productName()); }

void OvMainWindow::updateWindowMask()
{
    if (m_pWidgetFrame)
        m_pWidgetFrame->updateWindowMask();
}

// Works only once setContentWindow() has set the title bar; a path given earlier is dropped, not
// remembered.
void OvMainWindow::setLargeIcon(const QString& path)
{
    if (m_pTitleBar)
        m_pTitleBar->setLargeIconPath(path);
}

void OvMainWindow::setUserMenuWidget(QWidget* widget)
{
    if (m_pTitleBar)
        m_pTitleBar->setUserWidget(widget);
}

QString OvMainWindow::geometryKey()
{
    return QStringLiteral("Application/geometry/") + QString::number(OvResourceMgr::getZoomDPI(), 'g', 6);
}

bool OvMainWindow::loadDefaultWindowPos(int minWidth, int minHeight)
{
    // The minimum is passed in unscaled units: 800 by 600 at a zoom of 1.5 sets 1200 by 900. If
    // either value is 0, the present minimum stays.
    const double zoom = OvResourceMgr::getZoomDPI();
    if (minWidth != 0 && minHeight != 0)
        setMinimumSize(int(minWidth * zoom), int(minHeight * zoom));

    const QByteArray geometry = OvSettings::instance()->applicationParam(geometryKey(), QVariant()).toByteArray();
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        return true;

    // Nothing stored for this scale (or nothing usable): centred at the natural size,
    // clipped to the screen.
    const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect s = scr ? scr->geometry() : QRect(0, 0, 1024, 768);
    adjustSize();
    const int w = qMin(s.width(), width());
    const int h = qMin(s.height(), height());
    // QRect::right() is left + width - 1. For a screen from 0 with a width of 1920 the middle is
    // (0 + 1919) / 2 = 959, and a window 800 wide starts at 559. Using left() and top() keeps this
    // right for a screen that does not begin at 0.
    const int x = (s.left() + s.right()) / 2 - w / 2;
    const int y = (s.top() + s.bottom()) / 2 - h / 2;
    setGeometry(x, y, w, h);
    return true;
}

// Writes under the key of the current scale only; positions stored for other scales remain.
bool OvMainWindow::saveWindowPos()
{
    OvSettings::instance()->setApplicationParam(geometryKey(), QVariant(saveGeometry()));
    return true;
}

void OvMainWindow::setLinkDefaultColor(const QColor& color)
{
    m_linkDefaultColor = color;
    // Starts from the application's present palette so that the other roles survive, then sets it
    // for the whole application and not just for this window.
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::Link, QBrush(color, Qt::SolidPattern));
    QApplication::setPalette(palette);
}

// Covers the exit, update and about entries and leaves the rest of the menus usable.
// onAppUpdateCheckResult() reads the same flag.
void OvMainWindow::setMainWindowInteractionEnabled(bool enabled)
{
    if (enabled == m_interactionEnabled)
        return;
    m_interactionEnabled = enabled;
    for (QAction* action : {m_pExitAction, m_pUpdateAction, m_pAboutAction}) {
        if (action)
            action->setEnabled(enabled);
    }
}

// The choice is the data of the action that sent the signal, so a direct call does nothing. The
// tick and the stored setting follow in on_skinChanged(), once the manager reports the change.
void OvMainWindow::on_changeSkin()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    OvResourceMgr::instance()->setCurrentSkin(action->data().toString());
}

void OvMainWindow::on_changeLang()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    OvResourceMgr* resources = OvResourceMgr::instance();
    const QString language = action->data().toString();
    if (language != resources->currentLanguage())
        resources->setCurrentLanguage(language);
}

void OvMainWindow::on_manual()
{
    // The manual's name is relative to the application's directory. fromLocalFile() keeps
    // characters such as '#' in the path from being read as URL syntax.
    const QString path = OvResourceMgr::applicationDir() + QLatin1Char('/') + OvProductInfo::instance()->manualFile();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OvMainWindow::on_onlineHelp() { QDesktopServices::openUrl(QUrl(OvProductInfo::instance()->manualUrl())); }

void OvMainWindow::on_homePage() { QDesktopServices::openUrl(QUrl(OvProductInfo::instance()->homePage())); }

void OvMainWindow::on_package() { QDesktopServices::openUrl(QUrl(OvProductInfo::instance()->packageUrl())); }

void OvMainWindow::on_product() { QDesktopServices::openUrl(QUrl(OvProductInfo::instance()->productUrl())); }

void OvMainWindow::on_support() { QDesktopServices::openUrl(QUrl(OvProductInfo::instance()->supportUrl())); }

void OvMainWindow::on_contactus()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1").arg(OvProductInfo::instance()->supportEMail())));
}

void OvMainWindow::on_promotion()
{
    // The address is written by the promotion download, so it is opened only as a web address.
    const QString address = OvPromotionSettings::address();
    if (!address.isEmpty())
        openWebAddress(address);
}

void OvMainWindow::on_about()
{
    OvDialogContainer<OvAboutDlg> about(this, true);
    about.exec();
}

void OvMainWindow::on_update()
{
    OvApplicationUpdate* update = Framework::applicationUpdate();
    if (!update)
        return;
    // Set before the check starts, because a failure is reported while checkForUpdates() is still
    // running and is shown only when this flag is set.
    m_manualUpdateCheck = true;
    QString error;
    if (!update->checkForUpdates(error))
        return; // the failure has already arrived at onAppUpdateCheckResult

    OvDialogContainer<OvProgressDialog> progress(this, true);
    progress.m_pContent->setWindowTitle(tr("Check for Updates"));
    progress.m_pContent->setMessage(tr("Checking for updates..."));
    // The result arrives while exec() below is running its event loop, and
    // onAppUpdateCheckResult() closes the dialog through this pointer.
    m_pUpdateProgress = progress.m_pContent;
    connect(progress.m_pContent, &QDialog::rejected, this, &OvMainWindow::onCancelUpdateCheck);
    progress.exec();
    // The dialog is destroyed when this method returns, so the pointer must not outlast exec().
    m_pUpdateProgress = nullptr;
}

void OvMainWindow::onCancelUpdateCheck()
{
    if (OvApplicationUpdate* update = Framework::applicationUpdate()) {
        // Cleared before the cancel, so a result that the cancel itself reports opens no message
        // box.
        m_manualUpdateCheck = false;
        update->cancelUpdateCheck();
    }
}

// Serves automatic and manual checks alike. A new version opens the update dialog in both cases;
// any other outcome is shown only when the user asked for the check.
void OvMainWindow::onAppUpdateCheckResult(bool bNewVersion, QString strReason)
{
    if (!m_interactionEnabled)
        return;
    // accept() and not reject(): rejected is connected to onCancelUpdateCheck(), which would clear
    // the manual flag and so suppress the message below.
    if (m_pUpdateProgress)
        m_pUpdateProgress->accept();

    if (bNewVersion) {
        OvDialogContainer<OvUpdateDialog> dialog(this, true);
        // Release notes get the room of the dialog's own form, not just its minimum.
        dialog.setInitialSize(dialog.m_pContent->size());
        dialog.m_pContent->loadUpdateInfo(Framework::applicationUpdate());
        dialog.exec();
        // The address comes from the update server: only a web address is opened.
        if (dialog.m_pContent->isUpdateNowRequested())
            openWebAddress(OvSettings::instance()->appDownloadUrl());
    } else if (m_manualUpdateCheck) {
        OvMessageBox::information(this, tr("Update Check"), strReason, QDialogButtonBox::Ok);
    }
    // The next automatic check is to stay quiet again when it finds nothing.
    m_manualUpdateCheck = false;
}

// A click ticks its action at once, whatever the manager then does with the choice. Ticking anew
// at each opening brings the menu back in line with the skin really in use.
void OvMainWindow::onMenuToolsSkinAboutToShow()
{
    tickCurrentChoice(m_pMenuSkin, OvResourceMgr::instance()->currentSkin());
}

void OvMainWindow::onMenuToolsLangAboutToShow()
{
    tickCurrentChoice(m_pMenuLang, OvResourceMgr::instance()->currentLanguage());
}

void OvMainWindow::onMenuHelpToShow()
{
    // The two manual entries disappear when the product names no manual, while support, home page
    // and promotion stay in the menu greyed out.
    const OvProductInfo* product = OvProductInfo::instance();
    if (m_pUserHelpAction)
        m_pUserHelpAction->setVisible(!product->manualFile().isEmpty());
    if (m_pOnlineHelpAction)
        m_pOnlineHelpAction->setVisible(!product->manualUrl().isEmpty());
    // An entry that would open an address the product does not name stays off.
    if (m_pSupportAction)
        m_pSupportAction->setEnabled(!product->supportUrl().trimmed().isEmpty());
    // trimmed() makes an address of nothing but spaces count as missing.
    if (m_pHomePageAction)
        m_pHomePageAction->setEnabled(!product->homePage().trimmed().isEmpty());
    if (m_pPromotionAction) {
        m_pPromotionAction->setEnabled(!OvPromotionSettings::address().trimmed().isEmpty());
    }
}

// Follows the manager's signal and not the click, so a skin changed from elsewhere is ticked and
// stored as well.
void OvMainWindow::on_skinChanged(QString strSkinName)
{
    updateWindowMask();
    checkChoice(m_pMenuSkin, strSkinName);
    OvSettings::instance()->setCurrentSkin(strSkinName);
}

void OvMainWindow::on_languageChanged(QString strLangName)
{
    checkChoice(m_pMenuLang, strLangName);
    OvSettings::instance()->setCurrentLanguage(strLangName);
}

// Mixes kernel names such as "sda" with mount paths such as "/". They are only compared as texts,
// so the two kinds need no separation. If the directory does not exist, the mounted volumes alone
// remain.
QStringList OvMainWindow::blockDeviceNames()
{
    // Every block device (discs, sticks, card readers, players) and every mounted volume.
    QStringList names =
            QDir(QStringLiteral("/sys/class/block")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        names.append(volume.rootPath());
    names.sort();
    return names;
}

void OvMainWindow::pollDeviceChanges()
{
    // A drive whose disc was mounted and is now named by its device node lost its disc;
    // the mask carries the drive's bit as OvFileUtils numbers the optical drives.
    QStringList roots;
    OvFileUtils::getCDDrivers(roots);
    // Example: with "/media/disc" and "/dev/sr1" before, and "/dev/sr0" and "/dev/sr1" now, drive
    // 0 lost its disc and sets bit 0, while drive 1 had none, so the mask is 1.
    uint removed = 0;
    // The limit of 32 is the width of the mask; shifting by more than 31 would be undefined.
    for (int i = 0; i < roots.size() && i < 32; ++i) {
        // value() gives an empty text for a drive that the last poll did not list, and such a
        // drive counts as having had no disc.
        const QString before = m_opticalRoots.value(i);
        const bool hadDisc = !before.isEmpty() && !before.startsWith(QLatin1String("/dev/"));
        const bool hasDisc = !roots.at(i).startsWith(QLatin1String("/dev/"));
        if (hadDisc && !hasDisc)
            removed |= 1u << i;
    }
    // Stored before the signal goes out: if a slot opens a dialog, polls go on inside its event
    // loop and must not report the same removal again.
    m_opticalRoots = roots;
    if (removed)
        emit DVDMoveComplete(removed);

    const QStringList devices = blockDeviceNames() + roots;
    // However many names are new in one poll, the signal is sent once.
    bool arrived = false;
    for (const QString& name : devices) {
        if (!m_knownDevices.contains(name)) {
            arrived = true;
            break;
        }
    }
    // Names that vanished drop out here without a signal of their own, so a device that is
    // unplugged and comes back counts as new again.
    m_knownDevices = devices;
    if (arrived)
        emit DeviecArriveal();
}

bool OvMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pContent && watched == m_pContent) {
        if (event->type() == QEvent::WindowTitleChange)
            setWindowTitle(m_pContent->windowTitle());
        else if (event->type() == QEvent::WindowIconChange)
            setWindowIcon(m_pContent->windowIcon());
    }
    // The base returns false, so the content still receives the events observed here.
    return QObject::eventFilter(watched, event);
}

// The mask is renewed with every change of size. Before the frame exists updateWindowMask() does
// nothing.
void OvMainWindow::resizeEvent(QResizeEvent* event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

void OvMainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_pContent) {
        QWidget::closeEvent(event);
        return;
    }
    // The content decides: close() sends it a close event of its own and returns false if it
    // refuses, and this window then stays open too.
    event->setAccepted(m_pContent->close());
}

bool OvMainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Device notices and maximise limits come from the poll and the window frame here.
    return QWidget::nativeEvent(eventType, message, result);
}

void OvMainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The standard menus are built in code and not from a form, so their texts have to be set
    // again by hand here.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateWindowTitle();
    }
}
