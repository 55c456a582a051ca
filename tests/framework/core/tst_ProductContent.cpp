/*
 * Compares what a build has put into its application folder with the plain product documents of
 * the source tree, mostly through the singletons OvResourceMgr and OvProductInfo. Two environment
 * variables lead to the folders; initTestCase() checks both and points the resource manager at the
 * build. Most functions then call startProduct(), which parses both documents and filters skins
 * and languages, and look at the result; two do without it and work on the files or on the source
 * document alone. cleanup() releases the singletons after each function and data row, so the next
 * one starts from the documents again.
 */
#include "OvProductInfo.h"
#include "OvResourceMgr.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The product content the build places beside the programs: the enciphered product
// documents, the default skin and the languages.
class tst_ProductContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void shipsOnlyEncipheredDocuments();
    void encipheredAndPlainAgree();
    void parametersTheSystemReads_data();
    void parametersTheSystemReads();
    void skinsAndLanguagesAllowedByTheProduct();
    void defaultSkinApplies();
    void germanIsARealLanguage();
    void everyLanguageHasItsPictures();
    void builtInNamesAreTheShippedOnes();

private:
    // A QVERIFY that fails in this helper returns from the helper and marks the running test
    // function as failed; the caller's remaining lines still run.
    void startProduct();
    static QString sourceFile(const QString& name);
    static QString read(const QString& path);

    // Set once by initTestCase() and read by the tests; it is used without a trailing slash, so
    // paths are added as "/product/...".
    QString m_bin;
};

QString tst_ProductContent::sourceFile(const QString& name)
{
    // With the variable set to "/src", "product.xml" becomes "/src/product/product.xml".
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/product/") + name;
}

QString tst_ProductContent::read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives a null string, in which contains() finds no word. A test
    // that expects a text to be absent therefore checks first that the file exists.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// As the framework starts: resources, product information, both documents, filtering.
void tst_ProductContent::startProduct()
{
    OvResourceMgr* res = OvResourceMgr::instance();
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(res->productInfoContent()));
    QVERIFY(info->parseProductExtendInfoContent(res->productExtendInfoContent()));
    // Filtering comes after both documents are parsed; installSkins() and installLanguages() are
    // read by the tests in their filtered form.
    res->filterUnallowedSkins();
    res->filterUnallowedLanguages();
}

void tst_ProductContent::initTestCase()
{
    // Sends the writable standard paths to Qt's test locations, so a run leaves the user's own
    // data alone.
    QStandardPaths::setTestModeEnabled(true);
    m_bin = qEnvironmentVariable("CORVANE_BIN_DIR");
    // An empty m_bin would turn the later paths into "/product/...", at the root of the file
    // system. A failure in this function keeps Qt Test from running the test functions at all.
    QVERIFY2(!m_bin.isEmpty() && QFileInfo(m_bin).isDir(), "CORVANE_BIN_DIR must name the build's application folder");
    // Finding this one document also proves that the source folder variable is set and leads to
    // the right tree.
    QVERIFY(QFileInfo(sourceFile(QStringLiteral("product.xml"))).isFile());
    // Replaces a value inherited from the shell, and does so before the first instance() call, so
    // start-up code sees this path.
    qputenv("CORVANE_TEST_OUTPUT_DIR", QByteArray("/nonexistent/corvane-diagnostics"));
    // Set once for the whole run although cleanup() releases the instance each time: the folder is
    // a static setting and has to outlast the instances.
    OvResourceMgr::setApplicationDir(m_bin);
}

void tst_ProductContent::cleanup()
{
    // Language, skin and parsed values would otherwise carry over from one test to the next.
    // Pointers taken from instance() must not be kept beyond a test function for the same reason.
    OvProductInfo::release();
    OvResourceMgr::release();
}

// Runs after the last cleanup(), when both singletons are already released.
void tst_ProductContent::cleanupTestCase() { OvResourceMgr::setApplicationDir(QString()); }

void tst_ProductContent::shipsOnlyEncipheredDocuments()
{
    // Looks at the files on disk alone. The product name occurs in the plain document, as
    // encipheredAndPlainAgree() reads it from there, so finding it in the raw bytes of
    // product.info would mean the text had been copied as it is.
    const QString product = m_bin + QStringLiteral("/product/");
    QVERIFY(QFileInfo(product + QStringLiteral("product.info")).isFile());
    QVERIFY(QFileInfo(product + QStringLiteral("product_extend.info")).isFile());
    QVERIFY(!QFileInfo::exists(product + QStringLiteral("product.xml")));
    QVERIFY(!QFileInfo::exists(product + QStringLiteral("product_extend.xml")));
    // Enciphered, not a copy of the text.
    QVERIFY(!read(product + QStringLiteral("product.info")).contains(QStringLiteral("Corvane")));
}

void tst_ProductContent::encipheredAndPlainAgree()
{
    OvResourceMgr* res = OvResourceMgr::instance();
    // The resource manager hands out the deciphered text, and it must match the source document
    // character for character, white space included. This needs no parsing, so it comes before
    // startProduct().
    QCOMPARE(res->productInfoContent(), read(sourceFile(QStringLiteral("product.xml"))));
    QCOMPARE(res->productExtendInfoContent(), read(sourceFile(QStringLiteral("product_extend.xml"))));

    startProduct();
    OvProductInfo* info = OvProductInfo::instance();
    // These values repeat what product.xml says, so a new version or year there has to be entered
    // here too.
    QCOMPARE(info->companyFullName(), QStringLiteral("Corvane Software"));
    QCOMPARE(info->productNativeName(), QStringLiteral("Corvane"));
    QCOMPARE(info->productVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(info->foundToYear(), QStringLiteral("2024-2026"));
    // The two identifiers must be present, but their values are left open.
    QVERIFY(!info->GUID().isEmpty());
    QVERIFY(!info->productID().isEmpty());
    QVERIFY(info->isSupportAutoUpdate());
    QVERIFY(!info->freeProgram());

    // No test address ships: the product names no server yet, so each address is empty.
    res->setCurrentLanguage(QStringLiteral("de"));
    // The first five come from accessors of the product information, the last three from named
    // parameters. They are read after the switch to German, so they are the values in force for
    // that language.
    const QStringList addresses{info->updateUrl(),
                                info->homePage(),
                                info->productUrl(),
                                info->supportUrl(),
                                info->manualUrl(),
                                info->extendParam(QStringLiteral("aboutTransferDataUrl")),
                                info->extendParam(QStringLiteral("serverUrl")),
                                info->extendParam(QStringLiteral("homePageUrl"))};
    for (const QString& address : addresses)
        QVERIFY2(address.isEmpty(), qPrintable(address));
    // Searching the raw text also finds an address that the calls above do not return, for
    // instance one under another parameter name.
    for (const QString& name : {QStringLiteral("product.xml"), QStringLiteral("product_extend.xml")}) {
        const QString text = read(sourceFile(name));
        QVERIFY2(!text.contains(QLatin1String("127.0.0.1")) && !text.contains(QLatin1String("localhost")),
                 qPrintable(name));
    }
}

void tst_ProductContent::parametersTheSystemReads_data()
{
    // The column types must be the ones QFETCH names in the test, and each row must supply its
    // values in this order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("numeric");
    // The strings are lookup keys and have to be spelt as in the document. Unusual spellings such
    // as "isContainPodcats" or "isContainVoiceMenos" are part of the key; correcting one here
    // alone makes its row fail.
    const char* numeric[] = {"ProductType",
                             "isContainCategories",
                             "isContainAllmedia",
                             "isContainPodcats",
                             "isContainMusic",
                             "isContainiTunesU",
                             "isContainMovies",
                             "isContainBooks",
                             "isContainTVShows",
                             "isContainRingtones",
                             "isContainPlaylist",
                             "isContainSmartPlaylist",
                             "isContainCustomPlaylist",
                             "isContainPhotos",
                             "isContainCameraRoll",
                             "isContainPictures",
                             "isContainRecordings",
                             "isContainCameraShot",
                             "isContainVoiceMenos",
                             "isContainIPhones",
                             "isContainSMS",
                             "isContainContacts",
                             "isContainCalllist",
                             "isContainDVDRip",
                             "isContainVideoConvter",
                             "isContainRintoneMaker",
                             "isContainMycache",
                             "isContainPlayer",
                             "ExpandInputBtn",
                             "enableEditVideo",
                             "isSupportPlay",
                             "isSupportImport",
                             "isSupportExport",
                             "isSupportID3Edit",
                             "isSupportIdoctor",
                             "isSupportDelete",
                             "isSupportOperatePlaylist",
                             "isFilterProductResources",
                             "isSupportAutoUpdate",
                             "timerAutoUpdateCheckInterval",
                             "isAboutIconShow",
                             "isFreeProgram",
                             "enableVideoInput",
                             "enableDVDInput",
                             "enableBDInput",
                             "isOnlyAudioOutput",
                             "showCPUAccelControls",
                             "showCUDAControls",
                             "showATIControls",
                             "ProcessorsCount",
                             "switchVideoShowMode",
                             "defaultVideoShowMode",
                             "input_set_id",
                             "profile_set_id",
                             "profile_group_id",
                             "profile_item_id",
                             "video_profile_group_id",
                             "video_profile_item_id",
                             "audio_profile_group_id",
                             "audio_profile_item_id",
                             "HideSmsPicBackground"};
    // The parameter name doubles as the row name, so a failing row tells which parameter is at
    // fault.
    for (const char* name : numeric)
        QTest::addRow("%s", name) << QString::fromLatin1(name) << true;
    // These rows carry false: the test asks that the parameter is declared and accepts an empty
    // value.
    const char* text[] = {"aboutTransferDataUrl", "serverUrl",    "adsUrl",     "homePageUrl",
                          "aboutImportCSV",       "aboutCUDAUrl", "aboutATIUrl"};
    for (const char* name : text)
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
}

void tst_ProductContent::parametersTheSystemReads()
{
    QFETCH(QString, name);
    QFETCH(bool, numeric);
    startProduct();
    // Each parameter is read once per installed language. The loop needs a filled list to check
    // anything; skinsAndLanguagesAllowedByTheProduct() pins that list to "de" and "en".
    for (const QString& language : OvResourceMgr::instance()->installLanguages()) {
        OvResourceMgr::instance()->setCurrentLanguage(language);
        const QString value = OvProductInfo::instance()->extendParam(name);
        // An address is declared but may be empty: no test address ships.
        if (!numeric) {
            // Looks for the literal text, for example name="adsUrl", in the plain document. The
            // attribute has to be written with double quotes and no spaces around the equals sign
            // to be found.
            QVERIFY(read(sourceFile(QStringLiteral("product_extend.xml")))
                            .contains(QStringLiteral("name=\"%1\"").arg(name)));
            continue;
        }
        // An empty value would fail the number check as well; asking first makes the message name
        // the language instead of printing nothing.
        QVERIFY2(!value.isEmpty(), qPrintable(language));
        if (numeric) {
            bool ok = false;
            // Base 10 is fixed, so "12" passes while "0x10" or "true" sets ok to false.
            value.toInt(&ok, 10);
            QVERIFY2(ok, qPrintable(value));
        }
    }
}

void tst_ProductContent::skinsAndLanguagesAllowedByTheProduct()
{
    startProduct();
    OvResourceMgr* res = OvResourceMgr::instance();
    OvProductInfo* info = OvProductInfo::instance();
    // Whole lists are compared, so an additional skin or language in the build fails here, and so
    // does another order than "de" before "en".
    QCOMPARE(res->installSkins(), QStringList{QStringLiteral("default")});
    QCOMPARE(res->installLanguages(), (QStringList{QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(info->defaultSkin(), QStringLiteral("default"));
    // Which language is the default stays open; it must merely be one that is left after
    // filtering.
    QVERIFY(res->isLanguageInstalled(info->defaultLanguage()));
}

void tst_ProductContent::defaultSkinApplies()
{
    startProduct();
    OvResourceMgr* res = OvResourceMgr::instance();
    // The spy must exist before the skin is set, or it would miss the signal.
    QSignalSpy spy(res, &OvResourceMgr::skinChanged);
    res->setCurrentSkin(QStringLiteral("default"));
    // Exactly one signal: none would leave listeners on the old skin, and a second would make them
    // do their work twice.
    QCOMPARE(spy.count(), 1);

    const QString css = qApp->styleSheet();
    QVERIFY(css.contains(QStringLiteral("QPushButton")));
    // The skin's sheet writes sizes as numbers in double braces, such as {{24}}. A brace pair left
    // in the applied sheet means that a size was not replaced.
    QVERIFY2(!css.contains(QStringLiteral("{{")) && !css.contains(QStringLiteral("}}")), "every size is scaled");
    // Every picture the sheet names lies in the registered skin.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)"));
    int pictures = 0;
    // The expression takes what follows "url(" and an optional quote, up to the next quote or
    // closing bracket: url(":/skin/default/a.png") yields :/skin/default/a.png.
    for (auto it = url.globalMatch(css); it.hasNext();) {
        const QString path = it.next().captured(1);
        // A path that starts with ":/" is looked up in Qt's registered resources, so exists()
        // below also proves that the skin's resources are loaded.
        QVERIFY2(path.startsWith(QLatin1String(":/skin/default/")), qPrintable(path));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        ++pictures;
    }
    // Without this, a sheet with no pictures or an expression that matches nothing would pass.
    QVERIFY(pictures > 0);
}

void tst_ProductContent::germanIsARealLanguage()
{
    startProduct();
    OvResourceMgr* res = OvResourceMgr::instance();
    QSignalSpy spy(res, &OvResourceMgr::languageChanged);
    res->setCurrentLanguage(QStringLiteral("de"));
    // The same three kinds of name are asked for again after the switch to English, which shows
    // that they follow the current language and are not fixed at start-up.
    QCOMPARE(res->nativeSkinName(QStringLiteral("default")), QStringLiteral("Standard"));
    QCOMPARE(OvResourceMgr::longLanguage("eng"), QStringLiteral("Englisch"));
    QCOMPARE(res->nativeLanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(OvProductInfo::instance()->description(), QStringLiteral("Geräteverwaltung für iPod, iPhone und iPad"));
    // Qt's own dialogs speak it too, from the translations Qt installs.
    QVERIFY2(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")),
             "Qt's translations are missing (Debian package qt6-translations-l10n)");
    // Context and source text must be exactly those Qt uses, colon included, or translate() finds
    // no entry.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));

    // translate() returns its source text when no catalogue has an entry, so "Look in:" below
    // shows that the German translation is no longer in use.
    res->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(res->nativeSkinName(QStringLiteral("default")), QStringLiteral("Default"));
    QCOMPARE(OvResourceMgr::longLanguage("eng"), QStringLiteral("English"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    // One signal for each of the two switches.
    QCOMPARE(spy.count(), 2);
}

// A picture with English words in it ("<name>_en.png", looked up by the language in
// use) ships in every other language the product offers too, or that language would
// show the English words.
void tst_ProductContent::everyLanguageHasItsPictures()
{
    startProduct();
    const QStringList languages = OvResourceMgr::instance()->installLanguages();
    // With English alone, the loop below would compare each picture with itself and prove nothing.
    QVERIFY(languages.contains(QStringLiteral("de")));
    const QString root = m_bin + QStringLiteral("/product");
    int pictures = 0;
    QDirIterator it(root, QStringList{QStringLiteral("*_en.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString english = it.next();
        ++pictures;
        for (const QString& language : languages) {
            QString localised = english;
            // Replaces just the two letters before ".png": "ok_en.png" has 9 characters, 9 - 6 =
            // 3, and two characters from position 3 become "de", giving "ok_de.png". An "_en"
            // earlier in the path stays untouched.
            localised.replace(localised.size() - int(qstrlen("en.png")), 2, language);
            QVERIFY2(QFileInfo(localised).isFile(), qPrintable(localised));
        }
    }
    // Fails when the search finds no picture at all, for example after a change of the naming
    // pattern.
    QVERIFY(pictures > 0);
}

void tst_ProductContent::builtInNamesAreTheShippedOnes()
{
    // A damaged installation keeps the settings under the built-in names; they must be
    // the names the shipped product document gives, or the settings would move all the
    // same.
    OvProductInfo* info = OvProductInfo::instance();
    // Parses the plain source document directly, so this test depends neither on the resource
    // manager nor on the built files.
    QVERIFY(info->parseProductInfoContent(read(sourceFile(QStringLiteral("product.xml")))));
    QCOMPARE(info->companyFullName(), OvProductInfo::builtInCompanyFullName());
    QCOMPARE(info->productNativeName(), OvProductInfo::builtInProductNativeName());
    // Once a document is parsed, the store names must equal its names; together with the two
    // comparisons above, all three sources then agree.
    QCOMPARE(info->storeCompanyName(), info->companyFullName());
    QCOMPARE(info->storeProductName(), info->productNativeName());
}

// The tests read qApp->styleSheet(), which needs a QApplication; this macro creates one in a
// program built with Qt Widgets.
QTEST_MAIN(tst_ProductContent)
#include "tst_ProductContent.moc"
