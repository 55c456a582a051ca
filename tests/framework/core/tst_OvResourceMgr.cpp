#include "DesCipher.h"
#include "OvLanguageTable.h"
#include "OvProductFileKey.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Reaches the protected helpers on an object of its own (not the singleton).
class ResourceProbe : public OvResourceMgr
{
public:
    using OvResourceMgr::fitUserScreen;
    using OvResourceMgr::platform;
    using OvResourceMgr::versionString;
};

class tst_OvResourceMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void locations();
    void productDataResource();
    void discovery_data();
    void discovery();
    void filtering_data();
    void filtering();
    void preferedLanguage_data();
    void preferedLanguage();

    void productContent_data();
    void productContent();
    void damagedProductDocuments_data();
    void damagedProductDocuments();
    void longProductDocumentIsCut();

    void longLanguage_data();
    void longLanguage();
    void nativeLanguageName_data();
    void nativeLanguageName();
    void languageOfLocale_data();
    void languageOfLocale();

    void composesFolderSkin();
    void resourceSkinAndSwitching();
    void fitUserScreen_data();
    void fitUserScreen();
    void zoomFollowsTheScreen();

    void switchesLanguages();
    void languageFolders();
    void laterManagerTakesOver();

private:
    QString newApp();
    void useApp(const QString& app);
    static void write(const QString& path, const QByteArray& data);
    static QByteArray read(const QString& path);
    static QByteArray encipher(const QByteArray& text);
    void makeRcc(const QString& sourceDir, const QString& out);
    void makeQm(const QString& context, const QString& source, const QString& translation, const QString& out);
    void setProduct(const QString& xml, const QString& extend);

    QTemporaryDir m_root;
    int m_apps = 0;
};

void tst_OvResourceMgr::initTestCase()
{
    QVERIFY(m_root.isValid());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("CORVANE_TEST_OUTPUT_DIR", m_root.filePath(QStringLiteral("no-diagnostics")).toUtf8());
}

void tst_OvResourceMgr::cleanup()
{
    OvProductInfo::release();
    OvResourceMgr::release();
}

void tst_OvResourceMgr::cleanupTestCase() { OvResourceMgr::setApplicationDir(QString()); }

QString tst_OvResourceMgr::newApp()
{
    const QString app = m_root.filePath(QStringLiteral("app%1").arg(++m_apps));
    QDir().mkpath(app);
    return app;
}

void tst_OvResourceMgr::useApp(const QString& app)
{
    OvProductInfo::release();
    OvResourceMgr::release();
    OvResourceMgr::setApplicationDir(app);
    OvResourceMgr::instance();
}

void tst_OvResourceMgr::write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(data);
}

QByteArray tst_OvResourceMgr::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray tst_OvResourceMgr::encipher(const QByteArray& text)
{
    QByteArray data = text;
    data.append(QByteArray((8 - data.size() % 8) % 8, '\0'));
    DesCipher cipher;
    cipher.encipher(OvProductFileKey::key, reinterpret_cast<unsigned char*>(data.data()), int(data.size() / 8));
    return data;
}

void tst_OvResourceMgr::makeRcc(const QString& sourceDir, const QString& out)
{
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">\n");
    QDirIterator it(sourceDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(QDir(sourceDir).relativeFilePath(file), file);
    }
    qrc += QStringLiteral("</qresource></RCC>\n");
    const QString qrcPath = out + QStringLiteral(".qrc");
    write(qrcPath, qrc.toUtf8());
    QDir().mkpath(QFileInfo(out).absolutePath());
    QCOMPARE(QProcess::execute(QStringLiteral(CORVANE_RCC),
                               {QStringLiteral("--binary"), QStringLiteral("-o"), out, qrcPath}),
             0);
    QFile::remove(qrcPath);
}

void tst_OvResourceMgr::makeQm(const QString& context, const QString& source, const QString& translation,
                               const QString& out)
{
    const QString ts = out + QStringLiteral(".ts");
    write(ts,
          QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\"><context><name>%1</name>"
                  "<message><source>%2</source><translation>%3</translation></message></context></TS>")
                  .arg(context, source, translation)
                  .toUtf8());
    QCOMPARE(QProcess::execute(QStringLiteral(CORVANE_LRELEASE),
                               {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), out}),
             0);
    QFile::remove(ts);
}

void tst_OvResourceMgr::setProduct(const QString& xml, const QString& extend)
{
    OvProductInfo::release();
    QVERIFY(OvProductInfo::instance()->parseProductInfoContent(xml));
    QVERIFY(OvProductInfo::instance()->parseProductExtendInfoContent(extend));
}

void tst_OvResourceMgr::locations()
{
    const QString app = newApp();
    write(app + QStringLiteral("/app.png"), "png");
    write(app + QStringLiteral("/product/about_de.png"), "png");
    QDir().mkpath(app + QStringLiteral("/language/de"));
    QDir().mkpath(app + QStringLiteral("/language/en"));
    useApp(app + QStringLiteral("/"));
    OvResourceMgr* res = OvResourceMgr::instance();

    QCOMPARE(res->productDir(), app + QStringLiteral("/product"));
    QCOMPARE(res->skinDir(), app + QStringLiteral("/skin"));
    QCOMPARE(res->languageDir(), app + QStringLiteral("/language"));
    QCOMPARE(res->productResourceRoot(), app + QStringLiteral("/product"));
    QCOMPARE(res->profileFilePath(), app + QStringLiteral("/product/profile.data"));
    QCOMPARE(res->profileIconsPath(), app + QStringLiteral("/product/profile/icons"));
    QCOMPARE(res->previewInitPictruePath(), app + QStringLiteral("/product/initpreview.png"));
    QCOMPARE(res->previewAudioPicturePath(), app + QStringLiteral("/product/audiopreview.png"));
    QCOMPARE(OvResourceMgr::applicationIconPath(), app + QStringLiteral("/app.png"));
    QCOMPARE(OvResourceMgr::applicationLargeIconPath(), app + QStringLiteral("/appLarge.png"));
    QCOMPARE(OvResourceMgr::splashScreenImagePath(QStringLiteral("de")), app + QStringLiteral("/splashscreen.png"));
    write(app + QStringLiteral("/splashscreen_de.png"), "png");
    QCOMPARE(OvResourceMgr::splashScreenImagePath(QStringLiteral("de")), app + QStringLiteral("/splashscreen_de.png"));
    QFile::remove(app + QStringLiteral("/app.png"));
    QCOMPARE(OvResourceMgr::applicationIconPath(), app + QStringLiteral("/app.ico"));

    res->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(res->aboutImagePath(), app + QStringLiteral("/product/about.png"));
    res->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(res->aboutImagePath(), app + QStringLiteral("/product/about_de.png"));

    const QString data = res->productDataDir();
    QVERIFY(QFileInfo(data).isDir());
    QCOMPARE(res->profileUserGroupFilePath(), data + QStringLiteral("/user_profile.data"));
    QCOMPARE(res->profileRecentUsedGroupFilePath(), data + QStringLiteral("/recent_profile.data"));
    QCOMPARE(res->convertOutputLogPath(), data + QStringLiteral("/log.txt"));
    QVERIFY(QFileInfo(res->productTempDir()).isDir());

    // The diagnostic folder is only named, not made, while its base is missing.
    setProduct(QStringLiteral("<R><Product><Name>Probe Product</Name></Product></R>"), QStringLiteral("<E/>"));
    const QString base = m_root.filePath(QStringLiteral("diag"));
    qputenv("CORVANE_TEST_OUTPUT_DIR", base.toUtf8());
    QCOMPARE(res->testOutputDir(), base + QStringLiteral("/Probe Product"));
    QVERIFY(!QFileInfo::exists(base));
    QDir().mkpath(base);
    QCOMPARE(res->testOutputDir(), base + QStringLiteral("/Probe Product"));
    QVERIFY(QFileInfo(base + QStringLiteral("/Probe Product")).isDir());
    qputenv("CORVANE_TEST_OUTPUT_DIR", m_root.filePath(QStringLiteral("no-diagnostics")).toUtf8());
}

void tst_OvResourceMgr::productDataResource()
{
    const QString app = newApp();
    const QString source = m_root.filePath(QStringLiteral("product-data-src"));
    write(source + QStringLiteral("/initpreview.png"), "preview");
    write(source + QStringLiteral("/product.xml"), "<R><Product><Name>From resource</Name></Product></R>");
    makeRcc(source, app + QStringLiteral("/product/product.data"));
    useApp(app);
    OvResourceMgr* res = OvResourceMgr::instance();

    QCOMPARE(res->productResourceRoot(), QStringLiteral(":/product"));
    QCOMPARE(res->previewInitPictruePath(), QStringLiteral(":/product/initpreview.png"));
    QCOMPARE(read(res->previewInitPictruePath()), QByteArray("preview"));
    QCOMPARE(res->profileFilePath(), app + QStringLiteral("/product/profile.data"));
    QCOMPARE(res->productInfoContent(), QStringLiteral("<R><Product><Name>From resource</Name></Product></R>"));
}

void tst_OvResourceMgr::discovery_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("skins");
    QTest::addColumn<QStringList>("languages");

    QTest::addRow("files first, then folders")
            << QStringList{QStringLiteral("skin/dark.rcc"), QStringLiteral("skin/a.b.rcc"),
                           QStringLiteral("skin/notes.txt"), QStringLiteral("language/en.rcc")}
            << QStringList{QStringLiteral("skin/light"), QStringLiteral("language/de")}
            << QStringList{QStringLiteral("a.b"), QStringLiteral("dark"), QStringLiteral("light")}
            << QStringList{QStringLiteral("en")};
    QTest::addRow("language folders without resource files")
            << QStringList{QStringLiteral("language/readme.txt")}
            << QStringList{QStringLiteral("language/fr"), QStringLiteral("language/de")} << QStringList{}
            << QStringList{QStringLiteral("de"), QStringLiteral("fr")};
    QTest::addRow("nothing installed") << QStringList{} << QStringList{} << QStringList{} << QStringList{};
}

void tst_OvResourceMgr::discovery()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, skins);
    QFETCH(QStringList, languages);
    const QString app = newApp();
    for (const QString& file : files)
        write(app + QLatin1Char('/') + file, "x");
    for (const QString& folder : folders)
        QDir().mkpath(app + QLatin1Char('/') + folder);
    useApp(app);
    OvResourceMgr* res = OvResourceMgr::instance();
    QCOMPARE(res->installSkins(), skins);
    QCOMPARE(res->installLanguages(), languages);
    QCOMPARE(res->preferedSkin(), skins.value(0));
    for (const QString& skin : skins)
        QVERIFY(res->isSkinInstalled(skin));
    QVERIFY(!res->isSkinInstalled(QStringLiteral("DARK")));
}

void tst_OvResourceMgr::filtering_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("remaining");
    const QStringList all{QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("red")};
    QTest::addRow("filtered") << QStringLiteral("red:blue:purple") << QStringLiteral("1")
                              << QStringList{QStringLiteral("blue"), QStringLiteral("red")};
    QTest::addRow("case matters") << QStringLiteral("Blue:green") << QStringLiteral("1")
                                  << QStringList{QStringLiteral("green")};
    QTest::addRow("filtering off") << QStringLiteral("red") << QStringLiteral("0") << all;
    QTest::addRow("filtering not set") << QStringLiteral("red") << QString() << all;
    QTest::addRow("empty allowed list") << QString() << QStringLiteral("1") << all;
}

void tst_OvResourceMgr::filtering()
{
    QFETCH(QString, allowed);
    QFETCH(QString, filter);
    QFETCH(QStringList, remaining);
    const QString app = newApp();
    for (const QString& name : {QStringLiteral("blue"), QStringLiteral("green"), QStringLiteral("red")}) {
        QDir().mkpath(app + QStringLiteral("/skin/") + name);
        QDir().mkpath(app + QStringLiteral("/language/") + name);
    }
    useApp(app);
    setProduct(
            QStringLiteral(
                    "<R><Company><AllowedSkins>%1</AllowedSkins><AllowedLanguages>%1</AllowedLanguages></Company></R>")
                    .arg(allowed),
            QStringLiteral("<E><Param name=\"isFilterProductResources\" value=\"%1\"/></E>").arg(filter));
    OvResourceMgr* res = OvResourceMgr::instance();
    res->filterUnallowedSkins();
    res->filterUnallowedLanguages();
    QCOMPARE(res->installSkins(), remaining);
    QCOMPARE(res->installLanguages(), remaining);
}

void tst_OvResourceMgr::preferedLanguage_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addRow("locale installed") << QStringList{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")}
                                      << QStringLiteral("fr") << QStringLiteral("fr");
    QTest::addRow("locale missing") << QStringList{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")}
                                    << QStringLiteral("es") << QStringLiteral("de");
    QTest::addRow("single language") << QStringList{QStringLiteral("de")} << QStringLiteral("fr")
                                     << QStringLiteral("de");
    QTest::addRow("none") << QStringList{} << QStringLiteral("fr") << QString();
}

void tst_OvResourceMgr::preferedLanguage()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const QString app = newApp();
    for (const QString& code : installed)
        QDir().mkpath(app + QStringLiteral("/language/") + code);
    useApp(app);
    setProduct(QStringLiteral("<R><Product><LocaleType>%1</LocaleType></Product></R>").arg(locale),
               QStringLiteral("<E/>"));
    QCOMPARE(OvResourceMgr::instance()->preferedLanguage(), expected);
}

void tst_OvResourceMgr::productContent_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("enciphered");
    QTest::addColumn<QString>("expected"); // "plain", "enciphered" or empty
    QTest::addRow("plain only") << true << false << QStringLiteral("plain");
    QTest::addRow("enciphered only") << false << true << QStringLiteral("enciphered");
    QTest::addRow("enciphered wins") << true << true << QStringLiteral("enciphered");
}

void tst_OvResourceMgr::productContent()
{
    QFETCH(bool, plain);
    QFETCH(bool, enciphered);
    QFETCH(QString, expected);
    const QByteArray plainText = "<R><Product><Name>Plain Ä</Name></Product></R>";
    const QByteArray cipherText = "<R><Product><Name>Enciphered Ö</Name></Product></R>";
    const QByteArray extendPlain = "<E><Param name=\"a\" value=\"plain\"/></E>";
    const QByteArray extendCipher = "<E><Param name=\"a\" value=\"enciphered ü\"/></E>";
    const QString app = newApp();
    if (plain) {
        write(app + QStringLiteral("/product/product.xml"), plainText);
        write(app + QStringLiteral("/product/product_extend.xml"), extendPlain);
    }
    if (enciphered) {
        write(app + QStringLiteral("/product/product.info"), encipher(cipherText));
        write(app + QStringLiteral("/product/product_extend.info"), encipher(extendCipher));
    }
    useApp(app);
    const bool useCipher = expected == QLatin1String("enciphered");
    QCOMPARE(OvResourceMgr::instance()->productInfoContent(), QString::fromUtf8(useCipher ? cipherText : plainText));
    QCOMPARE(OvResourceMgr::instance()->productExtendInfoContent(),
             QString::fromUtf8(useCipher ? extendCipher : extendPlain));
}

void tst_OvResourceMgr::damagedProductDocuments_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addRow("missing") << QStringLiteral("missing");
    QTest::addRow("empty enciphered file") << QStringLiteral("empty");
    QTest::addRow("not enciphered with our key") << QStringLiteral("foreign");
    QTest::addRow("cut inside a block") << QStringLiteral("cut");
    QTest::addRow("unreadable") << QStringLiteral("unreadable");
}

void tst_OvResourceMgr::damagedProductDocuments()
{
    QFETCH(QString, damage);
    const QByteArray good =
            "<R><Company><FullName>Good Company</FullName></Company><Product><Name>Good</Name></Product></R>";
    const QString app = newApp();
    const QString info = app + QStringLiteral("/product/product.info");
    // A sound plain document beside the damaged enciphered one is never used instead.
    write(app + QStringLiteral("/product/product.xml"), good);
    if (damage == QLatin1String("missing")) {
        QFile::remove(app + QStringLiteral("/product/product.xml"));
    } else if (damage == QLatin1String("empty")) {
        write(info, QByteArray());
    } else if (damage == QLatin1String("foreign")) {
        QByteArray data = good + QByteArray(8 - good.size() % 8, '\0');
        DesCipher().encipher("another!key", reinterpret_cast<unsigned char*>(data.data()), int(data.size() / 8));
        write(info, data);
    } else if (damage == QLatin1String("cut")) {
        write(info, encipher(good).left(13));
    } else if (damage == QLatin1String("unreadable")) {
        QDir().mkpath(info); // a folder where the file should be
    }
    const QByteArray before = read(info);
    useApp(app);

    if (damage == QLatin1String("missing"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no product document")));
    else if (damage == QLatin1String("empty"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the product document .* is empty")));
    else if (damage == QLatin1String("unreadable"))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^cannot (open|read) the product document")));
    const QString content = OvResourceMgr::instance()->productInfoContent();
    if (damage == QLatin1String("cut"))
        QVERIFY(content.startsWith(QString::fromUtf8(good.left(8)))); // the whole first block survives

    // The parser refuses what came out, keeps its empty defaults and the file stays as it was.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the product information is")));
    QVERIFY(!OvProductInfo::instance()->parseProductInfoContent(content));
    QCOMPARE(OvProductInfo::instance()->companyFullName(), QString());
    QCOMPARE(OvProductInfo::instance()->localeType(), QString());
    QCOMPARE(read(info), before);
}

void tst_OvResourceMgr::longProductDocumentIsCut()
{
    // Only the first 65,536 bytes are read; the rest of a longer document is ignored.
    QByteArray text = "<R>";
    while (text.size() < 70000)
        text += "<Param name=\"n\" value=\"v\"/>";
    text += "</R>";
    const QString app = newApp();
    write(app + QStringLiteral("/product/product_extend.info"), encipher(text));
    useApp(app);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("longer than 65536 bytes")));
    const QString content = OvResourceMgr::instance()->productExtendInfoContent();
    QCOMPARE(content, QString::fromUtf8(text.left(65536)));
}

void tst_OvResourceMgr::longLanguage_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("expected");
    QTest::addRow("two letters") << QByteArray("de") << QStringLiteral("German");
    QTest::addRow("bibliographic") << QByteArray("ger") << QStringLiteral("German");
    QTest::addRow("terminology") << QByteArray("deu") << QStringLiteral("German");
    QTest::addRow("chinese terminology") << QByteArray("zho") << QStringLiteral("Chinese");
    QTest::addRow("last row") << QByteArray("zu") << QStringLiteral("Zulu");
    QTest::addRow("outside ascii") << QByteArray("vol") << QStringLiteral("Volapük");
    QTest::addRow("two blanks") << QByteArray("  ") << QStringLiteral("Not Specified");
    QTest::addRow("three blanks") << QByteArray("   ") << QStringLiteral("Not Specified");
    QTest::addRow("one letter") << QByteArray("x") << QStringLiteral("x");
    QTest::addRow("four letters") << QByteArray("deut") << QStringLiteral("deut");
    QTest::addRow("upper case") << QByteArray("DE") << QStringLiteral("DE");
    QTest::addRow("unknown") << QByteArray("qq") << QStringLiteral("qq");
}

void tst_OvResourceMgr::longLanguage()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, expected);
    QCOMPARE(OvResourceMgr::longLanguage(code.constData()), expected);
}

void tst_OvResourceMgr::nativeLanguageName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::addRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("简体中文");
    QTest::addRow("zh_HK") << QStringLiteral("zh_HK") << QStringLiteral("繁體中文(HK)");
    QTest::addRow("de") << QStringLiteral("de") << QStringLiteral("Deutsch");
    QTest::addRow("bo") << QStringLiteral("bo") << QStringLiteral("བོད་ཡིག");
    QTest::addRow("pt_BR falls back to Qt") << QStringLiteral("pt_BR") << QStringLiteral("Portuguese");
    QTest::addRow("uk falls back to Qt") << QStringLiteral("uk") << QStringLiteral("Ukrainian");
}

void tst_OvResourceMgr::nativeLanguageName()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(OvResourceMgr::instance()->nativeLanguageName(code), expected);
}

void tst_OvResourceMgr::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addRow("simplified chinese") << QStringLiteral("zh_CN") << QStringLiteral("zh_CN");
    QTest::addRow("hong kong") << QStringLiteral("zh_HK") << QStringLiteral("zh_TW");
    QTest::addRow("taiwan") << QStringLiteral("zh_TW") << QStringLiteral("zh_TW");
    QTest::addRow("austrian german") << QStringLiteral("de_AT") << QStringLiteral("de");
    QTest::addRow("bokmal") << QStringLiteral("nb_NO") << QStringLiteral("no");
    QTest::addRow("serbian") << QStringLiteral("sr_RS") << QStringLiteral("hr");
    QTest::addRow("brazil") << QStringLiteral("pt_BR") << QStringLiteral("pt");
    QTest::addRow("tibetan") << QStringLiteral("bo_CN") << QStringLiteral("bo");
    QTest::addRow("english") << QStringLiteral("en_GB") << QStringLiteral("en");
    QTest::addRow("not in the table") << QStringLiteral("sw_KE") << QStringLiteral("en");
}

void tst_OvResourceMgr::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(OvLanguageTable::codeForLocale(QLocale(locale)), expected);
}

void tst_OvResourceMgr::composesFolderSkin()
{
    const QString app = newApp();
    const QString skin = app + QStringLiteral("/skin/light");
    ResourceProbe probe;
    const QString version = probe.versionString();
    QCOMPARE(probe.platform(), QStringLiteral("linux"));

    write(skin + QStringLiteral("/skin_project.css"), "/*project*/");
    write(skin + QStringLiteral("/skin_") + version.toUtf8() + ".css", "/*skin version*/");
    write(skin + QStringLiteral("/skin_linux.css"), "/*skin linux*/");
    write(skin + QStringLiteral("/skin.css"), "/*skin*/a{image:url(:/images/a.png);b:url( "
                                              "\":/b.png\");c:url(http://127.0.0.1:1/c.png);d:\"x:/y\";w:{{12}}px}");
    write(skin + QStringLiteral("/skin_publiclinux.css"), "/*public linux*/");
    write(skin + QStringLiteral("/skin_public.css"), "/*public*/");
    write(skin + QStringLiteral("/skin_win.css"), "/*not this platform*/");
    write(skin + QStringLiteral("/Zeta/skin.css"), "/*zeta*/");
    write(skin + QStringLiteral("/Alpha/skin.css"), "/*alpha*/");
    write(skin + QStringLiteral("/Alpha/Inner/skin_public.css"), "/*alpha inner*/");
    write(skin + QStringLiteral("/Framework/skin.css"), "/*framework*/");
    write(skin + QStringLiteral("/Framework/notes.txt"), "/*not a style sheet*/");
    // A resource file inside a skin holds a folder named like the file.
    const QString widgets = m_root.filePath(QStringLiteral("widgets-src"));
    write(widgets + QStringLiteral("/widgets/skin.css"), "/*rcc*/e{image:url(:/e.png)}");
    write(widgets + QStringLiteral("/widgets/e.png"), "e");
    makeRcc(widgets, skin + QStringLiteral("/widgets.rcc"));
    QDir().mkpath(app + QStringLiteral("/skin/gone"));
    useApp(app);
    OvResourceMgr* res = OvResourceMgr::instance();

    QSignalSpy spy(res, &OvResourceMgr::skinChanged);
    res->setCurrentSkin(QStringLiteral("light"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("light"));
    QCOMPARE(res->currentSkin(), QStringLiteral("light"));
    QCOMPARE(res->property("currentSkin").toString(), QStringLiteral("light"));

    const QString scale = QString::number(int(12 * OvResourceMgr::getZoomDPI()));
    const QString expected =
            QStringLiteral("/*public*//*public linux*//*skin*/a{image:url(%1/images/a.png);b:url( \"%1/b.png\");"
                           "c:url(http://127.0.0.1:1/c.png);d:\"x:/y\";w:%2px}/*skin linux*//*skin version*/"
                           "/*project*//*rcc*/e{image:url(:/skin/light/widgets/e.png)}/*framework*//*alpha*/"
                           "/*alpha inner*//*zeta*/")
                    .arg(skin, scale);
    QCOMPARE(qApp->styleSheet(), expected);
    QCOMPARE(read(QStringLiteral(":/skin/light/widgets/e.png")), QByteArray("e"));

    // Choosing the same skin again composes and announces it again.
    res->setCurrentSkin(QStringLiteral("light"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(qApp->styleSheet(), expected);

    // A skin that is not installed changes nothing.
    res->setCurrentSkin(QStringLiteral("dark"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(res->currentSkin(), QStringLiteral("light"));

    // A skin whose folder vanished since start takes the name and nothing else.
    QDir(app + QStringLiteral("/skin/gone")).removeRecursively();
    res->setCurrentSkin(QStringLiteral("gone"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(res->currentSkin(), QStringLiteral("gone"));
    QCOMPARE(qApp->styleSheet(), expected);
}

void tst_OvResourceMgr::resourceSkinAndSwitching()
{
    const QString app = newApp();
    const QString source = m_root.filePath(QStringLiteral("dark-src"));
    write(source + QStringLiteral("/skin.css"), "QWidget{background-image:url(:/images/a.png);margin:{{4}}px}");
    write(source + QStringLiteral("/images/a.png"), "a");
    // References are relative to the folder that holds the style sheet.
    write(source + QStringLiteral("/Framework/skin.css"), "QDialog{border-image:url(:/frame.png)}");
    write(source + QStringLiteral("/Framework/frame.png"), "frame");
    makeRcc(source, app + QStringLiteral("/skin/dark.rcc"));
    write(app + QStringLiteral("/skin/plain/skin.css"), "QLabel{}");
    useApp(app);
    OvResourceMgr* res = OvResourceMgr::instance();
    QCOMPARE(res->installSkins(), (QStringList{QStringLiteral("dark"), QStringLiteral("plain")}));

    QSignalSpy spy(res, &OvResourceMgr::skinChanged);
    res->setCurrentSkin(QStringLiteral("dark"));
    QCOMPARE(spy.count(), 1);
    const QString margin = QString::number(int(4 * OvResourceMgr::getZoomDPI()));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget{background-image:url(:/skin/dark/images/a.png);margin:%1px}"
                                                "QDialog{border-image:url(:/skin/dark/Framework/frame.png)}")
                                         .arg(margin));
    QCOMPARE(read(QStringLiteral(":/skin/dark/images/a.png")), QByteArray("a"));
    QCOMPARE(read(QStringLiteral(":/skin/dark/Framework/frame.png")), QByteArray("frame"));

    // Switching away unregisters the previous skin's resources.
    res->setCurrentSkin(QStringLiteral("plain"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("plain"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel{}"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/dark/images/a.png")));

    res->setCurrentSkin(QStringLiteral("dark"));
    QCOMPARE(read(QStringLiteral(":/skin/dark/images/a.png")), QByteArray("a"));
}

void tst_OvResourceMgr::fitUserScreen_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("expected");
    QTest::addRow("1.25 rounds down") << QStringLiteral("w:{{13}}px;h:{{2}}px") << 1.25
                                      << QStringLiteral("w:16px;h:2px");
    QTest::addRow("1.5") << QStringLiteral("{{5}}") << 1.5 << QStringLiteral("7");
    QTest::addRow("1.0") << QStringLiteral("a{{16}}b") << 1.0 << QStringLiteral("a16b");
    QTest::addRow("whole product") << QStringLiteral("{{20}}") << 1.15 << QStringLiteral("23");
    QTest::addRow("towards zero") << QStringLiteral("{{-3}}") << 1.5 << QStringLiteral("-4");
    QTest::addRow("blanks inside") << QStringLiteral("{{ 8 }}") << 2.0 << QStringLiteral("16");
    QTest::addRow("not a number") << QStringLiteral("x{{abc}}y") << 2.0 << QStringLiteral("x0y");
    QTest::addRow("no placeholder") << QStringLiteral("QWidget { color: red; }") << 2.0
                                    << QStringLiteral("QWidget { color: red; }");
    QTest::addRow("unpaired open") << QStringLiteral("{{4}} a {{3") << 2.0 << QStringLiteral("8 a {{3");
    QTest::addRow("close before open") << QStringLiteral("}} {{3}}") << 2.0 << QStringLiteral("}} 6");
}

void tst_OvResourceMgr::fitUserScreen()
{
    QFETCH(QString, css);
    QFETCH(double, scale);
    QFETCH(QString, expected);
    ResourceProbe probe;
    QCOMPARE(probe.fitUserScreen(css, scale), expected);
}

void tst_OvResourceMgr::zoomFollowsTheScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(OvResourceMgr::getZoomDPI(), screen->logicalDotsPerInchX() / 96.0);
}

void tst_OvResourceMgr::switchesLanguages()
{
    const QString app = newApp();
    const QString de = m_root.filePath(QStringLiteral("de-src"));
    makeQm(QStringLiteral("Probe"), QStringLiteral("Hello"), QStringLiteral("Hallo"),
           de + QStringLiteral("/one_de.qm"));
    makeQm(QStringLiteral("Other"), QStringLiteral("Bye"), QStringLiteral("Tschüss"),
           de + QStringLiteral("/two_de.qm"));
    makeQm(QStringLiteral("Probe"), QStringLiteral("Hello"), QStringLiteral("Salut"),
           de + QStringLiteral("/stray_fr.qm"));
    makeQm(QStringLiteral("Framework_LanguageName_String"), QStringLiteral("German"), QStringLiteral("Deutsch"),
           de + QStringLiteral("/names_de.qm"));
    makeRcc(de, app + QStringLiteral("/language/de.rcc"));
    const QString en = m_root.filePath(QStringLiteral("en-src"));
    makeQm(QStringLiteral("Probe"), QStringLiteral("Hello"), QStringLiteral("Hello there"),
           en + QStringLiteral("/one_en.qm"));
    makeRcc(en, app + QStringLiteral("/language/en.rcc"));
    write(app + QStringLiteral("/language/xx.rcc"), "not a resource file");
    useApp(app);
    OvResourceMgr* res = OvResourceMgr::instance();
    QCOMPARE(res->installLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("xx")}));

    QSignalSpy spy(res, &OvResourceMgr::languageChanged);
    res->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Hallo"));
    QCOMPARE(QCoreApplication::translate("Other", "Bye"), QStringLiteral("Tschüss"));
    QCOMPARE(OvResourceMgr::longLanguage("ger"), QStringLiteral("Deutsch"));

    res->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Hello there"));
    QCOMPARE(QCoreApplication::translate("Other", "Bye"), QStringLiteral("Bye"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/one_de.qm")));

    // Not installed: nothing changes.
    res->setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(res->currentLanguage(), QStringLiteral("en"));

    // A damaged resource file is reported; the switch still completes, untranslated.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot register the language file")));
    res->setCurrentLanguage(QStringLiteral("xx"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(res->property("currentLanguage").toString(), QStringLiteral("xx"));
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Hello"));
}

void tst_OvResourceMgr::languageFolders()
{
    const QString app = newApp();
    makeQm(QStringLiteral("Probe"), QStringLiteral("Hello"), QStringLiteral("Hola"),
           app + QStringLiteral("/language/es/one_es.qm"));
    QDir().mkpath(app + QStringLiteral("/language/it"));
    useApp(app);
    OvResourceMgr* res = OvResourceMgr::instance();
    QSignalSpy spy(res, &OvResourceMgr::languageChanged);

    res->setCurrentLanguage(QStringLiteral("es"));
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Hola"));
    // A language without translation files still switches: the source texts show.
    res->setCurrentLanguage(QStringLiteral("it"));
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Hello"));
    QCOMPARE(spy.count(), 2);
}

void tst_OvResourceMgr::laterManagerTakesOver()
{
    // What a released manager registered stays in force until the next manager's
    // switch, which then replaces it as if it were its own.
    const QString app = newApp();
    const QString de = m_root.filePath(QStringLiteral("takeover-de"));
    makeQm(QStringLiteral("Probe"), QStringLiteral("Hello"), QStringLiteral("Guten Tag"),
           de + QStringLiteral("/one_de.qm"));
    makeRcc(de, app + QStringLiteral("/language/de.rcc"));
    const QString en = m_root.filePath(QStringLiteral("takeover-en"));
    makeQm(QStringLiteral("Probe"), QStringLiteral("Hello"), QStringLiteral("Good day"),
           en + QStringLiteral("/one_en.qm"));
    makeRcc(en, app + QStringLiteral("/language/en.rcc"));
    const QString skin = m_root.filePath(QStringLiteral("takeover-skin"));
    write(skin + QStringLiteral("/skin.css"), "QFrame{}");
    write(skin + QStringLiteral("/pic.png"), "pic");
    makeRcc(skin, app + QStringLiteral("/skin/night.rcc"));
    write(app + QStringLiteral("/skin/day/skin.css"), "QLabel{}");

    useApp(app);
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("night"));
    useApp(app);
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Guten Tag"));
    QCOMPARE(read(QStringLiteral(":/skin/night/pic.png")), QByteArray("pic"));

    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Good day"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/one_de.qm")));
    OvResourceMgr::instance()->setCurrentSkin(QStringLiteral("day"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/night/pic.png")));
    useApp(app);
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QStringLiteral("Guten Tag"));
}

QTEST_MAIN(tst_OvResourceMgr)
#include "tst_OvResourceMgr.moc"
