#include "Framework.h"

#include "OvApplicationUpdate.h"
#include "OvMessageBox.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"
#include "OvSettings.h"

#include "OvCoreTestSupport.h"
#include "UrlRecorder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <vector>

namespace {

// argv as a program receives it, kept alive for the call.
class Arguments
{
public:
    explicit Arguments(const QStringList& arguments)
    {
        m_storage.push_back("tst_Framework");
        for (const QString& argument : arguments)
            m_storage.push_back(argument.toLocal8Bit());
        for (QByteArray& argument : m_storage)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
    }
    int argc() const { return int(m_pointers.size()) - 1; }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_pointers;
};

// Ends every message box that opens while it lives by its Ok button, and remembers
// what each one was: the framework's framed box, or the system's own.
class BoxWatcher : public QObject
{
public:
    struct Box
    {
        bool framed = false;
        QString title;
        QString text;
        QDialogButtonBox::StandardButtons buttons;
        QString skin;        // the skin in use while it showed
        bool styled = false; // whether the application had a style sheet then
    };

    BoxWatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(0);
    }
    QList<Box> boxes;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        Box box;
        box.skin = OvResourceMgr::instance()->currentSkin();
        box.styled = !qApp->styleSheet().isEmpty();
        QAbstractButton* ok = nullptr;
        if (auto* framed = modal->findChild<OvMessageBox*>()) {
            box.framed = true;
            box.title = framed->windowTitle();
            if (auto* label = framed->findChild<QLabel*>(QStringLiteral("labelinfo")))
                box.text = label->text();
            if (auto* buttons = framed->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
                box.buttons = buttons->standardButtons();
                ok = buttons->button(QDialogButtonBox::Ok);
            }
        } else if (auto* system = qobject_cast<QMessageBox*>(modal)) {
            box.title = system->windowTitle();
            box.text = system->text();
            if (auto* buttons = system->findChild<QDialogButtonBox*>())
                box.buttons = buttons->standardButtons();
            ok = system->button(QMessageBox::Ok);
        }
        boxes.append(box);
        if (ok)
            ok->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject(); // not a message box: end it rather than hang
    }

    QTimer m_timer;
};

} // namespace

class tst_Framework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void servicesComeUpAndGoDownInOrder();
    void languageOption_data();
    void languageOption();
    void installRecordOptionsEndTheRun_data();
    void installRecordOptionsEndTheRun();
    void updateCheckerOnlyWhenSupported();
    void forcedUpdateStopsTheProgram_data();
    void forcedUpdateStopsTheProgram();
    void startupWarningLooksLikeAMessageBox_data();
    void startupWarningLooksLikeAMessageBox();
    void damagedProductKeepsTheSettings_data();
    void damagedProductKeepsTheSettings();
    void sharedValuesOutliveShutDown();

private:
    void writeProduct(bool autoUpdate);
    void styleSkins(bool styled);
    bool initWith(const QStringList& arguments);
    QVariantMap installRecord();

    QTemporaryDir m_appDir;
    OvCoreTestSupport::Product m_product;
    UrlRecorder m_urls;
};

void tst_Framework::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    m_product.allowedSkins = QStringLiteral("blue::green");
    OvResourceMgr::setApplicationDir(m_appDir.path());
    // The desktop must never really open a page from a test.
    m_urls.handle({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
}

void tst_Framework::cleanupTestCase() { OvResourceMgr::setApplicationDir(QString()); }

void tst_Framework::init()
{
    writeProduct(false);
    m_urls.opened.clear();
}

void tst_Framework::cleanup()
{
    Framework::uninit();
    QVERIFY(!Framework::networkAccessManager());
}

void tst_Framework::writeProduct(bool autoUpdate)
{
    m_product.autoUpdate = autoUpdate;
    QVERIFY(m_product.writeTo(m_appDir.path(),
                              {QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("red")}));
    QFile::remove(m_appDir.filePath(QStringLiteral("product/product.info")));
    styleSkins(true);
}

// Gives every skin a style sheet that frames the framework's dialogs, or takes it away.
void tst_Framework::styleSkins(bool styled)
{
    for (const char* skin : {"blue", "green", "red"}) {
        const QString css = m_appDir.filePath(QStringLiteral("skin/%1/skin.css").arg(QLatin1String(skin)));
        if (styled)
            QVERIFY(OvCoreTestSupport::writeTextFile(css,
                                                     QStringLiteral("#ovDialogEx { border: 1px solid #3d7fd9; }")));
        else
            QFile::remove(css);
    }
}

bool tst_Framework::initWith(const QStringList& arguments)
{
    Arguments args(arguments);
    return Framework::init(args.argc(), args.argv());
}

QVariantMap tst_Framework::installRecord()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, m_product.company, QStringLiteral("Installed"));
    return store.value(m_product.productId).toMap();
}

void tst_Framework::servicesComeUpAndGoDownInOrder()
{
    writeProduct(true);
    const Qt::UIEffect switchedOff[] = {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo, Qt::UI_AnimateTooltip,
                                        Qt::UI_FadeTooltip};
    for (int round = 0; round < 2; ++round) {
        QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateToolBox, true);
        for (Qt::UIEffect effect : switchedOff)
            QApplication::setEffectEnabled(effect, true);

        QVERIFY(initWith({}));

        for (Qt::UIEffect effect : switchedOff)
            QVERIFY(!QApplication::isEffectEnabled(effect));
        // The tool-box animation and the general switch are left alone.
        QVERIFY(QApplication::isEffectEnabled(Qt::UI_General));
        QVERIFY(QApplication::isEffectEnabled(Qt::UI_AnimateToolBox));

        // The product files were read before the settings store was named and before
        // the skins were filtered.
        QCOMPARE(OvProductInfo::instance()->companyFullName(), m_product.company);
        QCOMPARE(QCoreApplication::organizationName(), m_product.company);
        QCOMPARE(QCoreApplication::applicationName(), m_product.nativeName);
        QCOMPARE(OvResourceMgr::instance()->installSkins(), (QStringList{"blue", "green"}));
        QVERIFY(Framework::networkAccessManager());
        QVERIFY(Framework::applicationUpdate());
        QVERIFY(!Framework::applicationUpdate()->isTimingChecking()); // not before startService

        QStringList gone;
        const auto track = [&gone](QObject* object, const char* name) {
            QVERIFY(object);
            QObject::connect(object, &QObject::destroyed, [&gone, name] { gone << QLatin1String(name); });
        };
        track(Framework::applicationUpdate(), "updater");
        track(Framework::networkAccessManager(), "network");
        track(OvSettings::instance(), "settings");
        track(OvProductInfo::instance(), "product");
        track(OvResourceMgr::instance(), "resources");

        Framework::uninit();
        QCOMPARE(gone, (QStringList{"updater", "network", "settings", "product", "resources"}));
        QVERIFY(!Framework::networkAccessManager());
        QVERIFY(!Framework::applicationUpdate());

        // A service asked for again is a new, empty one.
        QCOMPARE(OvProductInfo::instance()->companyFullName(), QString());
        OvProductInfo::release();
    }
}

void tst_Framework::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariant>("stored");
    QTest::addRow("no arguments") << QStringList() << QVariant();
    QTest::addRow("-l without a value") << QStringList{"-l"} << QVariant();
    QTest::addRow("-l de") << QStringList{"-l", "de"} << QVariant(QStringLiteral("de"));
    QTest::addRow("last one wins") << QStringList{"-l", "de", "-l", "fr"} << QVariant(QStringLiteral("fr"));
    QTest::addRow("value scanned too") << QStringList{"-l", "-l", "it"} << QVariant(QStringLiteral("it"));
    QTest::addRow("after other arguments") << QStringList{"x", "-l", "de", "y"} << QVariant(QStringLiteral("de"));
    QTest::addRow("case matters") << QStringList{"-L", "de"} << QVariant();
    QTest::addRow("no -s option") << QStringList{"-s", "de"} << QVariant();
}

void tst_Framework::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariant, stored);
    writeProduct(false);
    QVERIFY(initWith({}));
    QSettings().remove(QStringLiteral("Language"));
    Framework::uninit();

    QVERIFY(initWith(arguments));
    QCOMPARE(QSettings().value(QStringLiteral("Language")), stored);
}

void tst_Framework::installRecordOptionsEndTheRun_data()
{
    QTest::addColumn<bool>("registeredBefore");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runGoesOn");
    QTest::addColumn<bool>("registeredAfter");
    QTest::addRow("--register") << false << QStringList{"--register"} << false << true;
    QTest::addRow("--deregister") << true << QStringList{"--deregister"} << false << false;
    QTest::addRow("--register with a second argument") << false << QStringList{"--register", "x"} << true << false;
    QTest::addRow("--deregister with a second argument") << true << QStringList{"-l", "--deregister"} << true << true;
    QTest::addRow("case matters") << false << QStringList{"--Register"} << true << false;
}

void tst_Framework::installRecordOptionsEndTheRun()
{
    QFETCH(bool, registeredBefore);
    QFETCH(QStringList, arguments);
    QFETCH(bool, runGoesOn);
    QFETCH(bool, registeredAfter);
    const QString self = QCoreApplication::applicationFilePath();
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, m_product.company, QStringLiteral("Installed"));
        store.clear();
        if (registeredBefore)
            store.setValue(m_product.productId, QVariantMap{{self, QStringLiteral("1.0")}});
    }

    QCOMPARE(initWith(arguments), runGoesOn);
    QCOMPARE(installRecord().contains(self), registeredAfter);
    if (registeredAfter && !registeredBefore)
        QCOMPARE(installRecord().value(self).toString(), m_product.version);
    // A finished run has shut the framework down again.
    QCOMPARE(Framework::networkAccessManager() != nullptr, runGoesOn);
}

void tst_Framework::updateCheckerOnlyWhenSupported()
{
    writeProduct(false);
    QVERIFY(initWith({}));
    QVERIFY(!Framework::applicationUpdate());
    Framework::startService(true);
    Framework::startAppUpdateCheck();
    Framework::stopAppUpdateCheck();
    OvSettings::instance()->setAppAutoUpdateEnabled(false);
    QCOMPARE(QSettings().value(QStringLiteral("Update/AutoEnabled")).toBool(), false);
    Framework::uninit();

    writeProduct(true);
    QVERIFY(initWith({}));
    OvApplicationUpdate* updater = Framework::applicationUpdate();
    QVERIFY(updater);
    Framework::startService(false); // the automatic check is switched off
    QVERIFY(!updater->isTimingChecking());
    OvSettings::instance()->setAppAutoUpdateEnabled(true);
    QVERIFY(updater->isTimingChecking());
    Framework::stopAppUpdateCheck();
    QVERIFY(!updater->isTimingChecking());
    Framework::startService(false);
    QVERIFY(updater->isTimingChecking());
    OvSettings::instance()->setAppAutoUpdateEnabled(false);
    QVERIFY(!updater->isTimingChecking());
    Framework::startAppUpdateCheck();
    QVERIFY(updater->isTimingChecking());
}

void tst_Framework::forcedUpdateStopsTheProgram_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("pageOpened");
    QTest::addRow("no minimum") << ""
                                << "http://127.0.0.1:1/download" << true << false;
    QTest::addRow("installed is new enough") << "2.0.0"
                                             << "http://127.0.0.1:1/download" << true << false;
    QTest::addRow("update compulsory") << "2.0.1"
                                       << "http://127.0.0.1:1/download" << false << true;
    // Without a page to get the update from, refusing to run would lock the program
    // for good: it runs on.
    QTest::addRow("compulsory, no address") << "2.0.1"
                                            << "" << true << false;
    QTest::addRow("compulsory, not a web page") << "2.0.1"
                                                << "file:///bin/sh" << true << false;
}

void tst_Framework::forcedUpdateStopsTheProgram()
{
    QFETCH(QString, minimum);
    QFETCH(QString, downloadUrl);
    QFETCH(bool, goesOn);
    QFETCH(bool, pageOpened);
    QVERIFY(initWith({}));
    OvSettings* settings = OvSettings::instance();
    settings->setAppForceMinVersion(minimum);
    settings->setAppDownloadUrl(downloadUrl);

    BoxWatcher watcher;
    QCOMPARE(Framework::forceUpdatedCheck(), goesOn);
    QCOMPARE(watcher.boxes.size(), goesOn ? 0 : 1);
    if (!goesOn) {
        const BoxWatcher::Box box = watcher.boxes.first();
        QVERIFY(box.framed);
        QCOMPARE(box.title, QStringLiteral("Update"));
        QCOMPARE(box.text, QStringLiteral("You have to update this program for the regular usage."));
        QCOMPARE(box.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    }
    QCOMPARE(m_urls.opened, pageOpened ? QList<QUrl>{QUrl(downloadUrl)} : QList<QUrl>());
}

void tst_Framework::startupWarningLooksLikeAMessageBox_data()
{
    QTest::addColumn<bool>("styledSkin");
    QTest::addRow("a skin that frames dialogs") << true;
    QTest::addRow("no skin with a style") << false;
}

void tst_Framework::startupWarningLooksLikeAMessageBox()
{
    // The warning comes before the program has chosen its skin; it must still show as
    // a message box with a border and a title, not as a bare frame.
    QFETCH(bool, styledSkin);
    styleSkins(styledSkin);
    QVERIFY(initWith({}));
    QVERIFY(OvResourceMgr::instance()->currentSkin().isEmpty());
    OvSettings* settings = OvSettings::instance();
    settings->setAppForceMinVersion(QStringLiteral("9.0"));
    settings->setAppDownloadUrl(QStringLiteral("https://127.0.0.1:1/download"));

    BoxWatcher watcher;
    QVERIFY(!Framework::forceUpdatedCheck());
    QCOMPARE(watcher.boxes.size(), 1);
    const BoxWatcher::Box box = watcher.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Update"));
    QCOMPARE(box.text, QStringLiteral("You have to update this program for the regular usage."));
    QCOMPARE(box.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    if (styledSkin) {
        // The framed box, in the skin the program would use.
        QVERIFY(box.framed);
        QCOMPARE(box.skin, OvSettings::instance()->currentSkin(OvProductInfo::instance()->defaultSkin()));
        QVERIFY(box.styled);
    } else {
        // Nothing to frame it: the system's own box, which the window manager frames.
        QVERIFY(!box.framed);
    }
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1:1/download"))});
}

void tst_Framework::damagedProductKeepsTheSettings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("told");
    const QStringList none;
    QTest::addRow("empty product.info") << "product.info" << QByteArray() << none << true;
    QTest::addRow("damaged product.info")
            << "product.info" << QByteArray("\x13\x9c\x01garbage\xff\xfe-not-a-document") << none << true;
    QTest::addRow("product.xml not XML") << "product.xml" << QByteArray("<ProductInfo><Company><FullName>x") << none
                                         << true;
    QTest::addRow("product.xml without names")
            << "product.xml" << QByteArray("<ProductInfo><Product><Version>2.0</Version></Product></ProductInfo>")
            << none << true;
    QTest::addRow("no product document") << "" << QByteArray() << none << true;
    QTest::addRow("installer run") << "product.info" << QByteArray() << QStringList{QStringLiteral("--register")}
                                   << false;
}

void tst_Framework::damagedProductKeepsTheSettings()
{
    // A damaged installation must not move the user's settings to a store of another
    // name: the store keeps the product's built-in names, and the user and the log
    // are told.
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(bool, told);
    const QString folder = m_appDir.filePath(QStringLiteral("product"));
    QVERIFY(QFile::remove(folder + QStringLiteral("/product.xml")));
    if (!file.isEmpty()) {
        QFile damaged(folder + QLatin1Char('/') + file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
    }
    const QString company = OvProductInfo::builtInCompanyFullName();
    const QString product = OvProductInfo::builtInProductNativeName();
    QVERIFY(!company.isEmpty() && !product.isEmpty());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, company, product)
            .setValue(QStringLiteral("Probe/Kept"), 42);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^the product information is missing or damaged")));
    BoxWatcher watcher;
    const bool goesOn = initWith(arguments);
    QCOMPARE(goesOn, arguments.isEmpty());
    if (goesOn) {
        QCOMPARE(QCoreApplication::organizationName(), company);
        QCOMPARE(QCoreApplication::applicationName(), product);
        QCOMPARE(OvSettings::instance()->applicationParam(QStringLiteral("Probe/Kept")).toInt(), 42);
        QCOMPARE(OvSettings::instance()->defaultOutputRootDir().section(QLatin1Char('/'), -1), company);
    }
    QCOMPARE(watcher.boxes.size(), told ? 1 : 0);
    if (told) {
        QCOMPARE(watcher.boxes.first().title, QStringLiteral("Damaged Installation"));
        QVERIFY(watcher.boxes.first().text.contains(QStringLiteral("missing or damaged")));
    }
    QFile::remove(folder + QStringLiteral("/product.info"));
}

void tst_Framework::sharedValuesOutliveShutDown()
{
    QVERIFY(Framework::isAboutIcnShow());
    QVERIFY(initWith({}));
    Framework::setAboutIcnShow(false);
    Framework::initPackageInfo(QStringLiteral("  http://127.0.0.1:1/package  "), QStringLiteral("ignored"));
    QCOMPARE(OvProductInfo::instance()->packageUrl(), QStringLiteral("http://127.0.0.1:1/package"));
    Framework::uninit();
    QVERIFY(!Framework::isAboutIcnShow());
    Framework::setAboutIcnShow(true);
    QVERIFY(!Framework::ovMainWindow());
}

CORVANE_CORE_TEST_MAIN(tst_Framework)
#include "tst_Framework.moc"
