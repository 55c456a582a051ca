/*
 * Brings the application up in a fixed order of steps, runs its event loop and takes it down
 * again. start() reports each completed step through reach() and gives up early if the framework,
 * the single-instance check or the update check says no. m_started marks that there is something
 * to take down: exec() and the destructor both end in shutDown(), and the flag lets only the first
 * call do the work.
 */
#include "shell/window/ApplicationSession.h"

#include "convert/dialogs/AddVideoFileListDlg.h"
#include "convert/options/ConversionProfileSetup.h"
#include "device/controller/DeviceModel.h"
#include "device/settings/ProductConfiguration.h"
#include "repair/command/RepairCommand.h"
#include "shell/dialogs/loadmobilefaileddlg.h"
#include "shell/toolbars/FilterMenuToolBar.h"
#include "shell/toolbars/ToolBarCommands.h"
#include "shell/window/MainWindow.h"
#include "tracks/ID3SaveProcessDialog.h"
#include "tracks/OvPhotoPreviewDlg.h"
#include "transfer/TransferProgressForm.h"

#include <Framework.h>
#include <OvDialogContainer.h>
#include <OvMainWndContainer.h>
#include <OvProductInfo.h>
#include <OvResourceMgr.h>
#include <OvSettings.h>
#include <OvSingleInstance.h>
#include <OvSplashScreen.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The smallest window, before the screen's zoom factor.
const QSize kMinimumWindowSize(1009, 706);
const QSize kRingtoneWindowSize(700, 700);

} // namespace

ApplicationSession::ApplicationSession() = default;

ApplicationSession::~ApplicationSession() { shutDown(); }

void ApplicationSession::reach(Step step)
{
    if (m_observer)
        m_observer(step);
}

// The offset is never negative, so a window larger than the screen area starts at its top left
// corner and its title bar stays in reach. In an area of 1920 x 1040 at (0, 0), a window of 1009 x
// 706 goes to (455, 167); in one only 800 wide, x is 0.
QRect ApplicationSession::centredGeometry(const QSize& size, const QRect& available)
{
    const int x = available.left() + std::max(0, (available.width() - size.width()) / 2);
    const int y = available.top() + std::max(0, (available.height() - size.height()) / 2);
    return QRect(QPoint(x, y), size);
}

// A second call after success returns true and repeats nothing.
bool ApplicationSession::start(int argc, char** argv)
{
    if (m_started)
        return true;

    if (!Framework::init(argc, argv))
        return false;
    reach(Step::FrameworkUp);

    // Another instance runs: it has been asked to bring its window forward.
    if (!OvSingleInstance::instance()->isAppRunnabled()) {
        OvSingleInstance::release();
        return false;
    }
    reach(Step::InstanceConfirmed);

    OvProductInfo* product = OvProductInfo::instance();
    const QString aboutIcon = product->extendParam(QStringLiteral("isAboutIconShow"));
    // A missing parameter keeps the icon, "0" hides it and "1" keeps it. Text that is not a number
    // converts to 0 and hides it as well.
    if (!aboutIcon.isEmpty() && aboutIcon.toInt(nullptr, 10) == 0)
        Framework::setAboutIcnShow(false);

    m_icon = QIcon(OvResourceMgr::applicationIconPath());
    QApplication::setWindowIcon(m_icon);

    // The language is settled before the splash screen, whose image path and translated texts
    // depend on it.
    m_language = OvSettings::instance()->currentLanguage(product->defaultLanguage());
    OvResourceMgr::instance()->setCurrentLanguage(m_language);
    reach(Step::LanguageSet);

    // m_started is still false here, so shutDown() would do nothing; the instance lock and the
    // framework are given back by hand.
    if (!Framework::forceUpdatedCheck()) {
        OvSingleInstance::release();
        Framework::uninit();
        return false;
    }
    reach(Step::UpdateAccepted);
    m_started = true;

    Framework::startService(false);

    m_splash = std::make_unique<OvSplashScreen>();
    m_splash->setBackgroundImage(OvResourceMgr::splashScreenImagePath(m_language));
    m_splash->show();
    reach(Step::SplashShown);
    showSplashTexts();

    // Comes before createMainWindow(), which chooses the minimum size by ProductType.
    loadProductConfiguration();
    reach(Step::Configured);

    // The device nodes' task lists run in the "Task Process" window, their title saves
    // and list renames behind the "Saving..." window.
    TransferProgressForm::installHooks();
    ID3SaveProcessDialog::installHooks();
    RepairCommand::install();
    AddVideoFileListDlg::installTargetListsPicker();
    OvPhotoPreviewDlg::installHooks();
    ToolBarCommands::installDeviceCommands(DeviceModel::instance());
    // Conversions before a transfer take the product's profiles from the start.
    ConversionProfileSetup::setUp(DeviceModel::instance());
    reach(Step::ControllerCreated);

    createMainWindow();
    reach(Step::WindowShown);

    startDeviceEngine();
    reach(Step::EngineStarted);
    return true;
}

// The application's event loop does not run yet, so processEvents() is called between the steps to
// let the splash screen paint each message.
void ApplicationSession::showSplashTexts()
{
    const OvProductInfo* product = OvProductInfo::instance();
    const QString message = QStringLiteral("<font color = %1>%2</font>");
    const auto showMessage = [this, &message](const QString& text) {
        m_splash->showMessage(message.arg(m_splash->MessageColor(), text));
    };

    showMessage(tr("Loading language..."));
    QCoreApplication::processEvents();

    // The year and the company name are escaped because the text is shown as HTML, where a plain &
    // or < would be read as markup.
    m_splash->showCopyRigth(
            message.arg(m_splash->CopyRightColor(), tr("Copyright &copy; %1 %2. All rights reserved.")
                                                            .arg(product->foundToYear().toHtmlEscaped(),
                                                                 product->companyFullName().toHtmlEscaped())));
    m_splash->showVersion(QStringLiteral("<b><font color = %1>%2 %3</font>")
                                  .arg(m_splash->VersionColor(), tr("Version:"), product->productVersion()));

    showMessage(tr("Framework initializing..."));
    QCoreApplication::processEvents();

    showMessage(tr("Loading skin..."));
    // Set before the main window is made, so the window is built with the skin already in place.
    OvResourceMgr::instance()->setCurrentSkin(OvSettings::instance()->currentSkin(product->defaultSkin()));
    QCoreApplication::processEvents();

    showMessage(tr("Preparing main window..."));
}

void ApplicationSession::createMainWindow()
{
    // The track page is hidden until a list is chosen: it is made once the window shows.
    MainWindow::setTrackPageMadeLater(true);
    m_window = std::make_unique<OvMainWndContainer<MainWindow>>(nullptr, true);
    MainWindow::setTrackPageMadeLater(false);
    m_window->setLargeIcon(OvResourceMgr::applicationLargeIconPath());
    // The search box sits in the menu bar.
    m_window->setUserMenuWidget(new FilterMenuToolBar(m_window.get()));

    const QSize minimum = ProductType == ProductTypes::Ringtones ? kRingtoneWindowSize : kMinimumWindowSize;
    m_window->loadDefaultWindowPos(minimum.width(), minimum.height());

    // A restored size stays; the window always opens centred where windows may go.
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    // Only the corner of the computed rectangle is used, which leaves the size as loaded.
    if (screen)
        m_window->move(centredGeometry(m_window->size(), screen->availableGeometry()).topLeft());
    m_window->show();

    OvSingleInstance::instance()->setTopLevelWidget(m_window.get());
    m_splash->finish(m_window.get());
    QCoreApplication::processEvents();
    // Before any device is looked for: the page follows the devices from their start.
    m_window->m_pContent->trackView();
}

// A failure does not stop the program: start() still returns true and m_engineStarted keeps the
// result. The explanation appears unless the stored setting is false; without a stored value it
// counts as true. It needs the main window as parent, so this runs after createMainWindow().
void ApplicationSession::startDeviceEngine()
{
    m_engineStarted = DeviceModel::instance()->initDeviceEngine();
    if (m_engineStarted)
        return;
    const bool explain = OvSettings::instance()->applicationParam(loadmobilefaileddlg::showSettingKey(), true).toBool();
    if (!explain)
        return;
    OvDialogContainer<loadmobilefaileddlg> dialog(m_window.get(), true);
    dialog.m_pContent->setWindowTitle(tr("Information"));
    dialog.setModal(true);
    dialog.show();
    dialog.exec();
}

int ApplicationSession::exec()
{
    // Without a successful start() the loop is not entered and the result is 0.
    const int result = m_started ? QApplication::exec() : 0;
    shutDown();
    return result;
}

void ApplicationSession::shutDown()
{
    if (!m_started)
        return;
    // Cleared before the work begins, so the destructor's call after exec() finds nothing left to
    // do.
    m_started = false;

    // The position can be saved only while the window still exists.
    m_window->saveWindowPos();
    reach(Step::WindowPositionSaved);
    // The main window's destructor may still reach the controller, and the
    // controller's may still use the framework, hence this order.
    m_window.reset();
    reach(Step::WindowDestroyed);
    DeviceModel::destroyInstance();
    reach(Step::ControllerDestroyed);
    OvSingleInstance::release();
    reach(Step::InstanceReleased);
    Framework::uninit();
    reach(Step::FrameworkDown);
    m_splash.reset();
    reach(Step::SplashDestroyed);
}
