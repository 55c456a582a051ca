/*
 * Finds the product, skin and language files under the application folder, mounts packed ones as
 * Qt resources, and switches skin and language at run time. The constructor scans the folders once
 * and fixes the installed lists and the product root, which the filters and the two setters then
 * work from. A skin switch mounts its content, joins its sheets recursively into one text, scales
 * the pixel placeholders and applies the result; a language switch mounts its content and installs
 * translators. Each accepted switch first takes down what the previous one mounted, including what
 * a released manager handed to a process-wide record. OvProductInfo supplies the allowed names and
 * the locale, so it must be filled before the filters or the preferred language are used.
 */
#include "OvResourceMgr.h"

#include "DesCipher.h"
#include "FrameworkLogging.h"
#include "OvLanguageTable.h"
#include "OvProductFileKey.h"
#include "OvProductInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPair>
#include <QRegularExpression>
#include <QResource>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTranslator>

#include <cmath>
#include <cstring>
#include <vector>

OvResourceMgr* OvResourceMgr::m_pInstance = nullptr;
// Stays 1.0 until getZoomDPI() has found a screen to measure; both statics outlive a released
// manager, so a new one does not measure again.
double OvResourceMgr::m_dDPIScale = 1.0;
bool OvResourceMgr::m_bDPIScaleInited = false;

namespace {

// A path as it goes into a log line: whole, with any control characters escaped.
QString logPath(const QString& path) { return FrameworkLogging::escaped(path, 4096); }

// Set only by tests and tools that work on another application folder.
QString& applicationDirOverride()
{
    // A function-local static is built on first use, so the folder can be set before a manager
    // exists and whatever the order of static initialisation.
    static QString dir;
    return dir;
}

// What a released manager left registered and installed. It stays in force (the
// windows still use it) until the next manager switches skin or language, which
// takes it down as its own; otherwise the stale registrations would shadow the
// new ones at the same resource root.
struct Leftovers
{
    // The translators left in place end with the process.
    ~Leftovers() { qDeleteAll(translators); }

    // The root is kept with each file because it contains the skin's name and QResource unmounts
    // only a matching pair of file and root. Languages share one root, so their file paths are
    // enough.
    QList<QPair<QString, QString>> skinResources; // file, map root
    QStringList languageResources;
    QList<QTranslator*> translators;
};

Leftovers& leftovers()
{
    static Leftovers left;
    return left;
}

// Largest product document the reader takes; the rest of a longer file is ignored.
constexpr int kProductFileLimit = OvProductFileKey::sizeLimit;

// Each skin gets a root of its own, ":/skin/default" for the skin "default", while all languages
// are mounted at the same root. Two languages mounted together would therefore shadow each other,
// which is why the old one has to go first.
const QString kSkinRootPrefix = QStringLiteral(":/skin/");
const QString kLanguageRoot = QStringLiteral(":/language");

// QResource wants the map root without the ":" of a resource path.
QString mapRoot(const QString& resourcePath)
{
    // ":/skin/default" becomes "/skin/default"; the leading slash has to stay, since QResource
    // refuses a root that is not absolute.
    return resourcePath.startsWith(QLatin1Char(':')) ? resourcePath.mid(1) : resourcePath;
}

// Mounts a compiled resource file at `root` and keeps it in `registered` for the
// unmounting; `kind` names it in the warning when the file is no resource file.
void registerResourceFile(const QString& file, const QString& root, QStringList& registered, const char* kind)
{
    // Only a file that was really mounted is recorded, so the later unmounting pairs up with
    // successful registrations. It must pass the same file and the same root again.
    if (QResource::registerResource(file, mapRoot(root)))
        registered.append(file);
    else
        qCWarning(lcFrameworkResources, "cannot register the %s file %s", kind, qPrintable(logPath(file)));
}

// A skin or a language comes either as the compiled resource file <dir>/<name>.rcc,
// mounted at `root`, or as the plain folder <dir>/<name>. Returns the folder to read
// it from: `root`, that folder, or an empty string when there is neither.
QString mountContent(const QString& dir, const QString& name, const QString& root, QStringList& registered,
                     const char* kind)
{
    const QString resourceFile = dir + QLatin1Char('/') + name + QStringLiteral(".rcc");
    // When both forms exist, the resource file wins over the folder. An empty result means that
    // neither form is there; a file that fails to register is only logged and still yields the
    // root.
    if (QFileInfo::exists(resourceFile)) {
        registerResourceFile(resourceFile, root, registered, kind);
        return root;
    }
    const QString folder = dir + QLatin1Char('/') + name;
    return QFileInfo(folder).isDir() ? folder : QString();
}

QStringList sortedSubFolders(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList sortedFiles(const QString& folder, const QString& pattern)
{
    // The order by name matters to the callers: it fixes which style rules come later and which
    // translator is installed last, and with that which of them wins.
    return QDir(folder).entryList(QStringList{pattern}, QDir::Files, QDir::Name);
}

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return path;
}

// base + "_" + language + ".png" when the language has a picture of its own, else base + ".png".
QString localisedPicture(const QString& base, const QString& language)
{
    // For the base ".../splashscreen" and the language "de" this tries ".../splashscreen_de.png"
    // first. The plain picture is returned without a check that it exists. Resource paths work as
    // well, because QFileInfo reads them.
    const QString localised = base + QLatin1Char('_') + language + QStringLiteral(".png");
    return QFileInfo::exists(localised) ? localised : base + QStringLiteral(".png");
}

} // namespace

OvResourceMgr* OvResourceMgr::instance()
{
    // The first call builds the manager, and its constructor reads applicationDir() once; a folder
    // set afterwards does not move the paths of the existing manager.
    if (!m_pInstance)
        m_pInstance = new OvResourceMgr(nullptr);
    return m_pInstance;
}

void OvResourceMgr::release()
{
    // The destructor hands mounted files and translators to leftovers(). Clearing the pointer lets
    // the next instance() build a new manager that scans the folders again.
    delete m_pInstance;
    m_pInstance = nullptr;
}

void OvResourceMgr::setApplicationDir(const QString& dir)
{
    QString clean = QDir::fromNativeSeparators(dir);
    // Paths are built by appending "/product" and the like, so trailing slashes go: "/opt/app//"
    // becomes "/opt/app". The size test keeps a lone "/" from turning into an empty text, which
    // would mean the program's own folder.
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    applicationDirOverride() = clean;
}

QString OvResourceMgr::applicationDir()
{
    if (!applicationDirOverride().isEmpty())
        return applicationDirOverride();
    return QCoreApplication::applicationDirPath();
}

OvResourceMgr::OvResourceMgr(QObject* parent)
    : QObject(parent)
{
    const QString app = applicationDir();
    m_productDir = app + QStringLiteral("/product");
    m_skinDir = app + QStringLiteral("/skin");
    m_languageDir = app + QStringLiteral("/language");

    // With product.data present, the product content is read from the mounted resource, otherwise
    // from the plain folder. Later code uses m_productResourceRoot and need not know which of the
    // two it is.
    const QString productData = m_productDir + QStringLiteral("/product.data");
    if (QFileInfo::exists(productData)) {
        if (!QResource::registerResource(productData, mapRoot(QStringLiteral(":/product"))))
            qCWarning(lcFrameworkResources, "cannot register %s as a resource file", qPrintable(logPath(productData)));
        m_productResourceRoot = QStringLiteral(":/product");
    } else {
        m_productResourceRoot = m_productDir;
    }

    // A skin is a resource file or a folder; both kinds are listed, files first.
    if (QFileInfo(m_skinDir).isDir()) {
        const QFileInfoList files =
                QDir(m_skinDir).entryInfoList(QStringList{QStringLiteral("*.rcc")}, QDir::Files, QDir::Name);
        // completeBaseName() drops only the last suffix: "dark.v2.rcc" is listed as "dark.v2", and
        // mountContent() gets back to the same file by adding ".rcc".
        for (const QFileInfo& file : files)
            m_installSkins.append(file.completeBaseName());
        // A name that exists both as a file and as a folder is listed twice; mountContent() picks
        // the file for it.
        m_installSkins.append(sortedSubFolders(m_skinDir));
    }

    // Languages are resource files; only without any are the sub-folders languages.
    if (QFileInfo(m_languageDir).isDir()) {
        const QFileInfoList files =
                QDir(m_languageDir).entryInfoList(QStringList{QStringLiteral("*.rcc")}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files)
            m_installLanguages.append(file.completeBaseName());
        if (m_installLanguages.isEmpty())
            m_installLanguages = sortedSubFolders(m_languageDir);
    }
}

// Resources and translators stay in place: they end with the process, or with the
// next switch of a manager made after this one.
OvResourceMgr::~OvResourceMgr()
{
    // The root is copied along with each skin file because m_skinResourceRoot ends with this
    // object, while the registration lives on.
    Leftovers& left = leftovers();
    for (const QString& file : std::as_const(m_skinResources))
        left.skinResources.append({file, m_skinResourceRoot});
    left.languageResources += m_languageResources;
    left.translators += m_translators;
}

QString OvResourceMgr::productDir() const { return m_productDir; }
QString OvResourceMgr::skinDir() const { return m_skinDir; }
QString OvResourceMgr::languageDir() const { return m_languageDir; }
QString OvResourceMgr::productResourceRoot() const { return m_productResourceRoot; }

QString OvResourceMgr::productDataDir() const
{
    // Qt builds this location from the organisation and application names set on QCoreApplication,
    // so those must be set before the first call and stay the same for the user's files to be
    // found again.
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString OvResourceMgr::productTempDir() const
{
    return ensured(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

QString OvResourceMgr::testOutputDir() const
{
    QString base = qEnvironmentVariable("CORVANE_TEST_OUTPUT_DIR");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/corvane_test_output");
    const QString dir = base + QLatin1Char('/') + OvProductInfo::instance()->productNativeName();
    if (QFileInfo(base).isDir())
        QDir().mkpath(dir);
    return dir;
}

void OvResourceMgr::writeTestOutput(const QString& name, const QByteArray& content) const
{
    const QString folder = testOutputDir();
    if (!QFileInfo(folder).isDir())
        return;
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QString OvResourceMgr::applicationIconPath()
{
    // The .ico path is the last resort and is returned unchecked, so a caller can receive a path
    // without a file behind it.
    const QString png = applicationDir() + QStringLiteral("/app.png");
    if (QFileInfo::exists(png))
        return png;
    return applicationDir() + QStringLiteral("/app.ico");
}

QString OvResourceMgr::applicationLargeIconPath() { return applicationDir() + QStringLiteral("/appLarge.png"); }

QString OvResourceMgr::splashScreenImagePath(const QString& language)
{
    // The language is a parameter, not m_currentLanguage, because this static method has to work
    // without a manager.
    return localisedPicture(applicationDir() + QStringLiteral("/splashscreen"), language);
}

QString OvResourceMgr::aboutImagePath() const
{
    return localisedPicture(m_productResourceRoot + QStringLiteral("/about"), m_currentLanguage);
}

// Taken from the folder on disk even when product.data is mounted, unlike the icons, which come
// from the product root.
QString OvResourceMgr::profileFilePath() const { return m_productDir + QStringLiteral("/profile.data"); }
QString OvResourceMgr::profileIconsPath() const { return m_productResourceRoot + QStringLiteral("/profile/icons"); }
QString OvResourceMgr::profileUserGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/user_profile.data");
}
QString OvResourceMgr::profileRecentUsedGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/recent_profile.data");
}
QString OvResourceMgr::convertOutputLogPath() const { return productDataDir() + QStringLiteral("/log.txt"); }
QString OvResourceMgr::previewInitPictruePath() const
{
    return m_productResourceRoot + QStringLiteral("/initpreview.png");
}
QString OvResourceMgr::previewAudioPicturePath() const
{
    return m_productResourceRoot + QStringLiteral("/audiopreview.png");
}

QString OvResourceMgr::currentSkin() const { return m_currentSkin; }
QString OvResourceMgr::currentLanguage() const { return m_currentLanguage; }
QStringList OvResourceMgr::installSkins() const { return m_installSkins; }
QStringList OvResourceMgr::installLanguages() const { return m_installLanguages; }
bool OvResourceMgr::isSkinInstalled(const QString& name) const { return m_installSkins.contains(name); }
bool OvResourceMgr::isLanguageInstalled(const QString& code) const { return m_installLanguages.contains(code); }

static void keepAllowed(QStringList& installed, const QStringList& allowed)
{
    // An empty allowed list means "no restriction"; without this test it would remove every
    // installed entry.
    if (!OvProductInfo::instance()->filterProductResources() || allowed.isEmpty())
        return;
    // Walking backwards keeps the indexes still to be visited valid after a removal. The remaining
    // entries keep their order, on which the preferred skin and language depend.
    for (int i = installed.size() - 1; i >= 0; --i) {
        if (!allowed.contains(installed.at(i)))
            installed.removeAt(i);
    }
}

// Filtering is a step of its own, not part of the constructor, because the allowed list comes from
// the product documents that this manager has to read first. A name removed here is refused by
// setCurrentSkin() from then on.
void OvResourceMgr::filterUnallowedSkins() { keepAllowed(m_installSkins, OvProductInfo::instance()->allowedSkins()); }

void OvResourceMgr::filterUnallowedLanguages()
{
    keepAllowed(m_installLanguages, OvProductInfo::instance()->allowedLanguages());
}

// The first entry is the first resource file by name, or the first folder when there are no files.
// Filter beforehand, or a skin that is not allowed may be chosen.
QString OvResourceMgr::preferedSkin() const { return m_installSkins.isEmpty() ? QString() : m_installSkins.first(); }

QString OvResourceMgr::preferedLanguage() const
{
    if (m_installLanguages.isEmpty())
        return QString();
    if (m_installLanguages.size() == 1)
        return m_installLanguages.first();
    const QString locale = OvProductInfo::instance()->localeType();
    // With "de", "en" and "fr" installed, the locale "fr" gives "fr", while the locale "it" falls
    // through to the first entry, "de".
    if (m_installLanguages.contains(locale))
        return locale;
    return m_installLanguages.first();
}

// Skin names are translated at run time from the folder name; naming the shipped skins here
// keeps them in the translation sources.
static const char* const shippedSkinNames[] = {QT_TRANSLATE_NOOP("OvResourceMgr", "default")};

QString OvResourceMgr::nativeSkinName(const QString& name) const
{
    Q_UNUSED(shippedSkinNames);
    const QByteArray source = name.toLatin1();
    // Qt returns the source text when no translation is found, so an additional skin named "dark"
    // is shown as "dark".
    return QCoreApplication::translate("OvResourceMgr", source.constData());
}

QString OvResourceMgr::nativeLanguageName(const QString& code) const { return OvLanguageTable::nativeName(code); }

QString OvResourceMgr::localLanguage() const { return OvLanguageTable::codeForLocale(QLocale::system()); }

QString OvResourceMgr::translateLanguage(const char* englishName)
{
    // The context has to match the one in the translation files exactly, otherwise the English
    // name comes back. The result follows the installed translators, so a shown name must be
    // fetched again after a language switch.
    return QCoreApplication::translate("Framework_LanguageName_String", englishName);
}

QString OvResourceMgr::longLanguage(const char* code)
{
    // The table gives a null pointer for a code it does not know; the code itself is then shown.
    if (const char* name = OvLanguageTable::englishName(code))
        return translateLanguage(name);
    return QString::fromLatin1(code);
}

// This text is part of style sheet file names, such as "skin_linux.css"; changing it changes which
// sheets makeUpCSS() picks up.
QString OvResourceMgr::platform() const { return QStringLiteral("linux"); }

QString OvResourceMgr::systemVersion() const
{
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? QStringLiteral("_unknown_version") : name;
}

QString OvResourceMgr::versionString() const
{
    // The distribution stands where the Windows release stood ("debian", "ubuntu").
    const QString type = QSysInfo::productType();
    // Qt reports "unknown" when it cannot tell the distribution. Both cases give the same tag, and
    // makeUpCSS() skips sheets that do not exist, so only the general and platform sheets apply
    // unless one is named after that tag.
    if (type.isEmpty() || type == QLatin1String("unknown"))
        return QStringLiteral("_unknown_version");
    return type;
}

void OvResourceMgr::setCurrentSkin(const QString& name)
{
    // Style sheets and resources of the whole application: GUI thread only.
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    // A name that is not installed leaves the skin in use untouched. The current name is let
    // through, so setting it again reloads the skin from its files.
    if (!m_installSkins.contains(name))
        return;

    // This must run before m_skinResourceRoot changes below, since the files are unmounted from
    // their old root. Going backwards releases nested resource files before the one they were
    // found in.
    for (int i = m_skinResources.size() - 1; i >= 0; --i)
        QResource::unregisterResource(m_skinResources.at(i), mapRoot(m_skinResourceRoot));
    m_skinResources.clear();
    QList<QPair<QString, QString>>& leftSkins = leftovers().skinResources;
    for (int i = leftSkins.size() - 1; i >= 0; --i)
        QResource::unregisterResource(leftSkins.at(i).first, mapRoot(leftSkins.at(i).second));
    leftSkins.clear();

    m_currentSkin = name;
    // Set before mounting and composing: makeUpCSS() mounts nested resource files at this member,
    // not at a root passed to it.
    m_skinResourceRoot = kSkinRootPrefix + name;

    const QString folder = mountContent(m_skinDir, name, m_skinResourceRoot, m_skinResources, "skin");
    if (folder.isEmpty())
        return;

    QString css;
    makeUpCSS(folder, css);
    css = fitUserScreen(css, getZoomDPI());
    // Without a widgets application there is nothing to style; the skin still becomes current and
    // the signal is still sent.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(css);
    qCDebug(lcFrameworkResources, "skin %s in use from %s", qPrintable(logPath(name)), qPrintable(logPath(folder)));
    emit skinChanged(m_currentSkin);
}

void OvResourceMgr::setCurrentLanguage(const QString& code)
{
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    if (!m_installLanguages.contains(code))
        return;

    Leftovers& left = leftovers();
    // A released manager's translators are taken over first, so that one loop removes and deletes
    // both kinds. The list is cleared afterwards because its pointers no longer point to anything.
    m_translators += left.translators;
    left.translators.clear();
    for (QTranslator* translator : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
    m_languageResources += left.languageResources;
    left.languageResources.clear();
    // Only now are the files unmounted: the translators just deleted were loaded from below this
    // root. The leftovers need no root of their own, as it is the same for every language.
    for (const QString& file : std::as_const(m_languageResources))
        QResource::unregisterResource(file, mapRoot(kLanguageRoot));
    m_languageResources.clear();

    // Set before the translators are installed, because installing one sends language change
    // events, and a handler that asks for currentLanguage() then must get the new code.
    m_currentLanguage = code;

    const QString folder = mountContent(m_languageDir, code, kLanguageRoot, m_languageResources, "language");
    if (folder.isEmpty())
        return;

    // Qt's own texts (file dialogs, standard buttons, text field menus) from the
    // translations Qt installs, where they are there. Installed first, so the program's
    // files, installed after them, win where both translate a text.
    auto* qtTranslator = new QTranslator();
    if (qtTranslator->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator);
        m_translators.append(qtTranslator);
    } else {
        delete qtTranslator;
    }

    // The list below holds bare file names, so QTranslator::load() needs the folder as its second
    // argument.
    const QString absolute = QDir(folder).absolutePath();
    // For the code "de" this takes "main_de.qm" and leaves "main_en.qm" alone.
    const QStringList files = sortedFiles(folder, QStringLiteral("*_") + code + QStringLiteral(".qm"));
    for (const QString& file : files) {
        auto* translator = new QTranslator();
        // A failed load leaves an empty translator that finds no text. It is kept in the list all
        // the same, so the next switch deletes it with the others.
        if (!translator->load(file, absolute))
            qCWarning(lcFrameworkResources, "cannot load the translation %s/%s", qPrintable(logPath(absolute)),
                      qPrintable(logPath(file)));
        // Qt asks the translator installed last first, so where two files translate the same text,
        // the one later in the name order wins.
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
    qCDebug(lcFrameworkResources, "language %s in use, %d translation files", qPrintable(logPath(code)),
            int(files.size()));
    emit languageChanged(m_currentLanguage);
}

// Appends a folder's sheets to css, then those of its nested resource files, then those of its
// sub-folders, calling itself for each. Text is only ever added at the end, and in a style sheet
// the later of two equally specific rules wins, so this order decides which settings apply.
void OvResourceMgr::makeUpCSS(const QString& folder, QString& css)
{
    const QString platformTag = platform();
    const QString versionTag = versionString();
    // Ordered from general to special: public, skin, project, and within each the common, platform
    // and distribution sheet. Only the middle group has an underscore before the tag:
    // "skin_publiclinux.css" but "skin_linux.css". Files must be named accordingly to be found.
    const QStringList candidates = {
            QStringLiteral("skin_public.css"),
            QStringLiteral("skin_public") + platformTag + QStringLiteral(".css"),
            QStringLiteral("skin_public") + versionTag + QStringLiteral(".css"),
            QStringLiteral("skin.css"),
            QStringLiteral("skin_") + platformTag + QStringLiteral(".css"),
            QStringLiteral("skin_") + versionTag + QStringLiteral(".css"),
            QStringLiteral("skin_project.css"),
            QStringLiteral("skin_project") + platformTag + QStringLiteral(".css"),
            QStringLiteral("skin_project") + versionTag + QStringLiteral(".css"),
    };

    // Resource references are written relative to the folder that holds the sheet;
    // only url(:/...) is rewritten, so text such as an http address stays intact.
    static const QRegularExpression resourceUrl(QStringLiteral("url\\((\\s*[\"']?):/"));
    // The captured group puts back any blanks and the opening quote. In the folder
    // ":/skin/default", url(":/img/a.png") becomes url(":/skin/default/img/a.png").
    const QString replacement = QStringLiteral("url(\\1") + folder + QLatin1Char('/');

    for (const QString& name : candidates) {
        QFile file(folder + QLatin1Char('/') + name);
        // A missing sheet is the normal case, as few folders carry all the candidates, so it is
        // passed over without a warning.
        if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        text.replace(resourceUrl, replacement);
        css += text;
    }

    // A nested file is mounted at the skin's root, and its sheets are read from the folder there
    // that bears its name up to the first dot: "icons.rcc" in the skin "default" is read from
    // ":/skin/default/icons". Recording it in m_skinResources makes the next switch unmount it.
    for (const QString& file : sortedFiles(folder, QStringLiteral("*.rcc"))) {
        const QString path = folder + QLatin1Char('/') + file;
        registerResourceFile(path, m_skinResourceRoot, m_skinResources, "skin");
        makeUpCSS(m_skinResourceRoot + QLatin1Char('/') + file.section(QLatin1Char('.'), 0, 0), css);
    }

    const QString framework = QStringLiteral("Framework");
    const QStringList subFolders = sortedSubFolders(folder);
    // The Framework folder goes before its siblings, whatever its place by name, so that their
    // rules can override it.
    if (subFolders.contains(framework))
        makeUpCSS(folder + QLatin1Char('/') + framework, css);
    for (const QString& sub : subFolders) {
        if (sub != framework)
            makeUpCSS(folder + QLatin1Char('/') + sub, css);
    }
}

// Replaces each "{{number}}" by the scaled whole number and copies all other text unchanged. The
// unit stays outside the braces: at scale 1.25, "width: {{20}}px" becomes "width: 25px".
QString OvResourceMgr::fitUserScreen(QString css, double scale)
{
    const QString open = QStringLiteral("{{");
    const QString close = QStringLiteral("}}");
    QString result;
    result.reserve(css.size());
    int pos = 0;
    for (;;) {
        const int start = css.indexOf(open, pos);
        if (start < 0) {
            result += QStringView(css).mid(pos);
            break;
        }
        const int end = css.indexOf(close, start + open.size());
        if (end < 0) {
            // An unpaired "{{" is not a placeholder: keep the rest as written.
            result += QStringView(css).mid(pos);
            break;
        }
        result += QStringView(css).mid(pos, start - pos);
        bool ok = false;
        const int number =
                QStringView(css).mid(start + open.size(), end - start - open.size()).trimmed().toInt(&ok, 10);
        // Blanks around the number are trimmed, and content that is no whole number counts as 0.
        // At scale 1.5, "{{ 7 }}" gives 10.5 and so 10, and "{{-3}}" gives -4.5 and so -4.
        const double scaled = double(ok ? number : 0) * scale;
        // Towards zero; the small nudge keeps products such as 20 x 1.15 from landing
        // just below the whole number they stand for.
        const long long whole = static_cast<long long>(scaled + (scaled < 0 ? -1e-9 : 1e-9));
        result += QString::number(whole);
        // Scanning goes on behind the closing braces, so inserted numbers are not looked at again
        // and each round moves forward.
        pos = end + close.size();
    }
    return result;
}

double OvResourceMgr::getZoomDPI()
{
    if (!m_bDPIScaleInited) {
        // Without a screen there is nothing to measure; try again on a later call.
        QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                  ? QGuiApplication::primaryScreen()
                                  : nullptr;
        // Returns the initial 1.0 without marking the scale as measured, so a call made before the
        // GUI application exists does not fix the value for good.
        if (!screen)
            return m_dDPIScale;
        // A screen with 120 logical dots per inch gives 120 / 96 = 1.25. The value is measured
        // once per process; a later change of screen or of its setting is not followed.
        m_dDPIScale = screen->logicalDotsPerInchX() / double(stdDPI);
        m_bDPIScaleInited = true;
    }
    return m_dDPIScale;
}

QString OvResourceMgr::productInfoContent() const
{
    // Both names begin with a slash because readProductFile() appends them directly to the product
    // root.
    return readProductFile(QStringLiteral("/product.info"), QStringLiteral("/product.xml"));
}

QString OvResourceMgr::productExtendInfoContent() const
{
    return readProductFile(QStringLiteral("/product_extend.info"), QStringLiteral("/product_extend.xml"));
}

// Prefers the enciphered document and falls back to the plain one. Every failure is logged and
// gives an empty string, so callers need to test only for that.
QString OvResourceMgr::readProductFile(const QString& enciphered, const QString& plain) const
{
    const QString encipheredPath = m_productResourceRoot + enciphered;
    const QString plainPath = m_productResourceRoot + plain;
    const bool isEnciphered = QFileInfo::exists(encipheredPath);
    const QString path = isEnciphered ? encipheredPath : plainPath;
    if (!isEnciphered && !QFileInfo::exists(plainPath)) {
        qCWarning(lcFrameworkResources, "no product document %s or %s", qPrintable(logPath(encipheredPath)),
                  qPrintable(logPath(plainPath)));
        return QString();
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFrameworkResources, "cannot open the product document %s: %s", qPrintable(logPath(path)),
                  qPrintable(file.errorString()));
        return QString();
    }
    // The plain document is read whole; the size limit concerns only the fixed buffer of the
    // enciphered one.
    if (!isEnciphered)
        return QString::fromUtf8(file.readAll());

    // Filled with zeros so that a last block shorter than 8 bytes is padded with them before it is
    // deciphered.
    std::vector<unsigned char> buffer(kProductFileLimit, 0);
    const qint64 read = file.read(reinterpret_cast<char*>(buffer.data()), kProductFileLimit);
    if (read < 0) {
        qCWarning(lcFrameworkResources, "cannot read the product document %s: %s", qPrintable(logPath(path)),
                  qPrintable(file.errorString()));
        return QString();
    }
    if (!file.atEnd())
        qCWarning(lcFrameworkResources, "the product document %s is longer than %d bytes; the rest is ignored",
                  qPrintable(logPath(path)), kProductFileLimit);

    // Rounds up to whole blocks of 8 bytes: 16 bytes give 2 blocks, 17 give 3, an empty file gives
    // 0. The rounded length fits the buffer for every read as long as kProductFileLimit is a
    // multiple of 8.
    const int blocks = int((read + 7) / 8);
    DesCipher cipher;
    if (!cipher.decipher(OvProductFileKey::key, buffer.data(), blocks)) {
        qCWarning(lcFrameworkResources, "the product document %s is empty", qPrintable(logPath(path)));
        return QString();
    }
    const char* text = reinterpret_cast<const char*>(buffer.data());
    // The text ends at the first zero byte, which leaves out padding behind it. The bound matters
    // for a document that fills the buffer, where no zero byte need follow.
    return QString::fromUtf8(text, qsizetype(::strnlen(text, buffer.size())));
}
