#include "Framework.h"

#include "FrameworkLogging.h"
#include "OvApplicationUpdate.h"
#include "OvInstallInfo.h"
#include "OvMessageBox.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QUrl>

QNetworkAccessManager* Framework::m_pNAM = nullptr;
OvApplicationUpdate* Framework::m_pUpdater = nullptr;
OvMainWindow* Framework::m_pMainWnd = nullptr;
bool Framework::m_bShown = true;

namespace {

QString argument(char** argv, int index) { return QString::fromLocal8Bit(argv[index]); }

// A warning at start-up, before the program has chosen its skin. The framed box takes
// its border and title bar from the skin, so the skin the program is about to use is
// put in place for it; when no skin gives the frame a look, the system's own message
// box is shown instead of a bare frame.
void showStartupWarning(const QString& title, const QString& text)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return; // no windows in this process: the log has said it
    OvResourceMgr* resources = OvResourceMgr::instance();
    if (resources->currentSkin().isEmpty())
        resources->setCurrentSkin(OvSettings::instance()->currentSkin(OvProductInfo::instance()->defaultSkin()));
    if (app->styleSheet().isEmpty())
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    else
        OvMessageBox::warning(nullptr, title, text, QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// A damaged or missing product document leaves the product nameless; the settings
// store then keeps the built-in names, and the user is told.
void reportDamagedProduct(bool tellUser)
{
    const OvProductInfo* product = OvProductInfo::instance();
    qCWarning(lcFrameworkProduct,
              "the product information is missing or damaged; the settings stay under the built-in names "
              "\"%s\" and \"%s\"",
              qPrintable(product->storeCompanyName()), qPrintable(product->storeProductName()));
    if (tellUser)
        showStartupWarning(
                QCoreApplication::translate("Framework_String", "Damaged Installation"),
                QCoreApplication::translate("Framework_String",
                                            "The product information of this installation is missing or "
                                            "damaged. The program goes on with its built-in settings; please "
                                            "install it again."));
}

} // namespace

bool Framework::init(int argc, char** argv)
{
    // Before any worker thread exists, on the thread that owns the application object.
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    disableUIEffect();

    OvResourceMgr* resources = OvResourceMgr::instance();
    OvProductInfo* product = OvProductInfo::instance();

    const QString productContent = resources->productInfoContent();
    const bool productRead = !productContent.isEmpty() && product->parseProductInfoContent(productContent);
    const QString extendContent = resources->productExtendInfoContent();
    if (!extendContent.isEmpty())
        product->parseProductExtendInfoContent(extendContent);

    resources->filterUnallowedSkins();
    resources->filterUnallowedLanguages();

    OvSettings* settings = OvSettings::instance();
    if (!productRead || product->companyFullName().isEmpty() || product->productNativeName().isEmpty()) {
        // An installer's "--register" run shows no windows.
        const bool installRecordRun = argc == 2
                                      && (argument(argv, 1) == QLatin1String("--register")
                                          || argument(argv, 1) == QLatin1String("--deregister"));
        reportDamagedProduct(!installRecordRun);
    }

    // Each position is looked at in turn, the value after "-l" included, so the
    // last "-l" wins; a code that is not installed is passed over when read back.
    if (argc >= 2) {
        for (int i = 1; i < argc; ++i) {
            if (argument(argv, i) == QLatin1String("-l") && i + 1 < argc)
                settings->setCurrentLanguage(argument(argv, i + 1));
        }
    }

    // A second init without uninit keeps the objects it already has.
    if (!m_pNAM)
        m_pNAM = new QNetworkAccessManager();

    if (product->isSupportAutoUpdate() && !m_pUpdater) {
        m_pUpdater = new OvApplicationUpdate();
        m_pUpdater->setNetworkAccessManager(m_pNAM);
    }

    if (argc == 2) {
        const QString only = argument(argv, 1);
        if (only == QLatin1String("--register")) {
            OvInstallInfo::registerInstall();
            uninit();
            return false;
        }
        if (only == QLatin1String("--deregister")) {
            OvInstallInfo::deregisterInstall();
            uninit();
            return false;
        }
    }
    return true;
}

void Framework::startService(bool)
{
    if (OvSettings::instance()->appAutoUpdateEnabled() && m_pUpdater)
        m_pUpdater->startTimingChecking();
}

void Framework::uninit()
{
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    if (m_pUpdater) {
        delete m_pUpdater;
        m_pUpdater = nullptr;
    }
    if (m_pNAM) {
        delete m_pNAM;
        m_pNAM = nullptr;
    }
    OvSettings::release();
    OvProductInfo::release();
    OvResourceMgr::release();
}

bool Framework::forceUpdatedCheck()
{
    OvSettings* settings = OvSettings::instance();
    if (!settings->isRealForceAppUpdate())
        return true;
    // Refusing to run is only right when the user can be sent where the update is: a
    // compulsory update without a web page to get it from would lock the program for
    // good (only a positive answer with an address can lift it, and none comes).
    const QString address = settings->appDownloadUrl();
    if (!OvApplicationUpdate::isDownloadAddress(address)) {
        qCWarning(lcFrameworkUpdate,
                  "an update is compulsory, but there is no download page to send the user to "
                  "(\"%s\"); the program runs on",
                  qPrintable(FrameworkLogging::escaped(address)));
        return true;
    }
    showStartupWarning(
            QCoreApplication::translate("Framework_String", "Update"),
            QCoreApplication::translate("Framework_String", "You have to update this program for the regular usage."));
    QDesktopServices::openUrl(QUrl(address));
    return false;
}

QNetworkAccessManager* Framework::networkAccessManager() { return m_pNAM; }

OvApplicationUpdate* Framework::applicationUpdate() { return m_pUpdater; }

OvMainWindow* Framework::ovMainWindow() { return m_pMainWnd; }

void Framework::setOvMainWindow(OvMainWindow* window) { m_pMainWnd = window; }

bool Framework::isAboutIcnShow() { return m_bShown; }

void Framework::setAboutIcnShow(bool shown) { m_bShown = shown; }

void Framework::startAppUpdateCheck()
{
    if (m_pUpdater)
        m_pUpdater->startTimingChecking();
}

void Framework::stopAppUpdateCheck()
{
    if (m_pUpdater)
        m_pUpdater->stopTimingChecking();
}

void Framework::initPackageInfo(const QString& url, const QString& second)
{
    OvProductInfo::instance()->setPackageInfo(url, second);
}

void Framework::disableUIEffect()
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
}
