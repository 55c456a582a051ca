#include "OvProductInfo.h"
#include "OvResourceMgr.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Product information read from the product documents, on an application folder
// whose skins and languages are plain folders.
class tst_OvProductInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void readsCompanyProgramAndProduct();
    void absentElements_data();
    void absentElements();
    void foundToYear_data();
    void foundToYear();
    void seFlag_data();
    void seFlag();
    void perLanguageValues_data();
    void perLanguageValues();
    void perLanguageValuesWithoutRecords();
    void laterLanguageRecordWins();
    void extendParam_data();
    void extendParam();
    void extendFlags_data();
    void extendFlags();
    void defaultSkinAndLanguage();
    void malformedDocumentsChangeNothing_data();
    void malformedDocumentsChangeNothing();
    void diagnosticCopies();
    void packageUrl();

private:
    // Rebuilds the resource manager on a fresh application folder.
    void makeApplication(const QStringList& skins, const QStringList& languages);
    OvProductInfo* parse(const QString& xml);

    QTemporaryDir m_root;
    int m_apps = 0;
};

namespace {

const char* kFull = R"(<?xml version="1.0"?>
<Root>
  <Info>
    <Company>
      <Title>Acme</Title><FullName>Acme Software Ltd</FullName><Brand>AcmeBrand</Brand>
      <FoundYear>2005</FoundYear><ToYear>2012</ToYear>
      <DefaultSkin>green</DefaultSkin><DefaultLanguage>de</DefaultLanguage>
      <AllowedSkins>blue::green</AllowedSkins><AllowedLanguages>en:de:</AllowedLanguages>
    </Company>
  </Info>
  <Program><Name>acme-manager</Name><Version>2.1.0</Version></Program>
  <Product>
    <Name>Acme Manager</Name><Description>Native description</Description>
    <GUID>{1234}</GUID><ProductID>acme-1</ProductID><SE>1</SE><LocaleType>en</LocaleType>
    <Version>2.1.0.7</Version><UpdateUrl>  http://127.0.0.1:1/update  </UpdateUrl>
  </Product>
</Root>)";

// Locale record "en" and a "de" record whose product address is empty.
const char* kLanguages = R"(<Root><Product>
  <Name>Native</Name><Description>Native text</Description><LocaleType>en</LocaleType>
  <Language lang="en">
    <Name>English name</Name><Description>English text</Description>
    <HomePage> http://127.0.0.1:1/en/home </HomePage><ProductUrl> http://127.0.0.1:1/en/product </ProductUrl>
    <SalesEMail> sales@en.example </SalesEMail><SupportUrl> http://127.0.0.1:1/en/support </SupportUrl>
    <SupportEMail>support@en.example</SupportEMail>
    <OnlineManual enable="1"> http://127.0.0.1:1/en/manual </OnlineManual><LocaleManual enable="0">manual_en.pdf</LocaleManual>
  </Language>
  <Language lang="de">
    <Name>Deutscher Name</Name><Description></Description>
    <HomePage>http://127.0.0.1:1/de/home</HomePage><ProductUrl></ProductUrl>
    <SalesEMail>sales@de.example</SalesEMail><SupportUrl>http://127.0.0.1:1/de/support</SupportUrl>
    <SupportEMail>support@de.example</SupportEMail>
    <OnlineManual>http://127.0.0.1:1/de/manual</OnlineManual><LocaleManual enable="2">manual_de.pdf</LocaleManual>
  </Language>
  <Language lang="fr">
    <Name></Name><Description>Texte</Description><ProductUrl>http://127.0.0.1:1/fr/product</ProductUrl>
    <HomePage>http://127.0.0.1:1/fr/home</HomePage><SalesEMail></SalesEMail>
  </Language>
</Product></Root>)";

const char* kExtend = R"(<Extend>
  <Param name="x" value="1"/>
  <Param name="y" value="top"/>
  <Param name="y" value="later"/>
  <Language lang="de"><Param name="x" value="2"/><Param name="empty" value=""/></Language>
  <Language lang="fr"><Param name="z" value="only fr"/></Language>
  <Language lang="it"><Param name="x" value="first it"/></Language>
  <Language lang="it"><Param name="w" value="second it"/></Language>
  <Nested><Param name="hidden" value="1"/></Nested>
  <Param value="no name"/>
</Extend>)";

} // namespace

void tst_OvProductInfo::makeApplication(const QStringList& skins, const QStringList& languages)
{
    const QString app = m_root.filePath(QStringLiteral("app%1").arg(++m_apps));
    for (const QString& skin : skins)
        QDir().mkpath(app + QStringLiteral("/skin/") + skin);
    for (const QString& language : languages)
        QDir().mkpath(app + QStringLiteral("/language/") + language);
    OvResourceMgr::release();
    OvResourceMgr::setApplicationDir(app);
    OvResourceMgr::instance();
}

OvProductInfo* tst_OvProductInfo::parse(const QString& xml)
{
    OvProductInfo* info = OvProductInfo::instance();
    if (!info->parseProductInfoContent(xml))
        qWarning("fixture document did not parse");
    return info;
}

void tst_OvProductInfo::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Diagnostic copies go nowhere unless a test asks for them.
    qputenv("CORVANE_TEST_OUTPUT_DIR", m_root.filePath(QStringLiteral("no-diagnostics")).toUtf8());
    makeApplication({QStringLiteral("blue"), QStringLiteral("green")},
                    {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("it")});
}

void tst_OvProductInfo::init()
{
    OvProductInfo::release();
    OvResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
}

void tst_OvProductInfo::cleanupTestCase()
{
    OvProductInfo::release();
    OvResourceMgr::release();
    OvResourceMgr::setApplicationDir(QString());
}

void tst_OvProductInfo::readsCompanyProgramAndProduct()
{
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(QString::fromUtf8(kFull)));
    QCOMPARE(info->companyTitle(), QStringLiteral("Acme"));
    QCOMPARE(info->companyFullName(), QStringLiteral("Acme Software Ltd"));
    QCOMPARE(info->brand(), QStringLiteral("AcmeBrand"));
    QCOMPARE(info->allowedSkins(), (QStringList{QStringLiteral("blue"), QStringLiteral("green")}));
    QCOMPARE(info->allowedLanguages(), (QStringList{QStringLiteral("en"), QStringLiteral("de")}));
    QCOMPARE(info->programName(), QStringLiteral("acme-manager"));
    QCOMPARE(info->programVersion(), QStringLiteral("2.1.0"));
    QCOMPARE(info->productNativeName(), QStringLiteral("Acme Manager"));
    QCOMPARE(info->nativeDescription(), QStringLiteral("Native description"));
    QCOMPARE(info->GUID(), QStringLiteral("{1234}"));
    QCOMPARE(info->productID(), QStringLiteral("acme-1"));
    QVERIFY(info->isSe());
    QCOMPARE(info->localeType(), QStringLiteral("en"));
    QCOMPARE(info->productVersion(), QStringLiteral("2.1.0.7"));
    QCOMPARE(info->updateUrl(), QStringLiteral("http://127.0.0.1:1/update"));
    QCOMPARE(info->foundToYear(), QStringLiteral("2005-2012"));
    QCOMPARE(info->defaultSkin(), QStringLiteral("green"));
}

void tst_OvProductInfo::absentElements_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addRow("empty root") << QStringLiteral("<Root/>");
    QTest::addRow("empty sections") << QStringLiteral("<Root><Company/><Program/><Product/></Root>");
    QTest::addRow("root is the product") << QStringLiteral("<Product><Name>ignored, root itself</Name></Product>");
}

void tst_OvProductInfo::absentElements()
{
    QFETCH(QString, xml);
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(xml));
    QCOMPARE(info->companyFullName(), QString());
    QCOMPARE(info->productNativeName(), QString());
    QCOMPARE(info->allowedSkins(), QStringList());
    QCOMPARE(info->localeType(), QStringLiteral("en"));
    QCOMPARE(info->foundToYear(), QStringLiteral("0"));
    QVERIFY(!info->isSe());
    // No skin "en" is installed, so the first installed skin stands in.
    QCOMPARE(info->defaultSkin(), QStringLiteral("blue"));
    QCOMPARE(info->productName(), QString());
}

void tst_OvProductInfo::foundToYear_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("expected");
    QTest::addRow("range") << QStringLiteral("<FoundYear>2005</FoundYear><ToYear>2012</ToYear>")
                           << QStringLiteral("2005-2012");
    QTest::addRow("same year") << QStringLiteral("<FoundYear>2012</FoundYear><ToYear>2012</ToYear>")
                               << QStringLiteral("2012");
    QTest::addRow("both missing") << QString() << QStringLiteral("0");
    QTest::addRow("not a number") << QStringLiteral("<FoundYear>MMV</FoundYear><ToYear>2012</ToYear>")
                                  << QStringLiteral("0-2012");
    QTest::addRow("leading zeros") << QStringLiteral("<FoundYear>02005</FoundYear><ToYear>2012</ToYear>")
                                   << QStringLiteral("2005-2012");
}

void tst_OvProductInfo::foundToYear()
{
    QFETCH(QString, years);
    QFETCH(QString, expected);
    QCOMPARE(parse(QStringLiteral("<R><Company>%1</Company></R>").arg(years))->foundToYear(), expected);
}

void tst_OvProductInfo::seFlag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::addRow("1") << QStringLiteral("1") << true;
    QTest::addRow("true") << QStringLiteral("true") << false;
    QTest::addRow("01") << QStringLiteral("01") << false;
    QTest::addRow("empty") << QString() << false;
}

void tst_OvProductInfo::seFlag()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(parse(QStringLiteral("<R><Product><SE>%1</SE></Product></R>").arg(text))->isSe(), expected);
}

void tst_OvProductInfo::perLanguageValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>(
            "expected"); // name, description, home, product, sales, support, support mail, manual, file
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("local");

    QTest::addRow("locale record") << QStringLiteral("en")
                                   << QStringList{QStringLiteral("English name"),
                                                  QStringLiteral("English text"),
                                                  QStringLiteral("http://127.0.0.1:1/en/home"),
                                                  QStringLiteral("http://127.0.0.1:1/en/product"),
                                                  QStringLiteral(" sales@en.example "),
                                                  QStringLiteral("http://127.0.0.1:1/en/support"),
                                                  QStringLiteral("support@en.example"),
                                                  QStringLiteral("http://127.0.0.1:1/en/manual"),
                                                  QStringLiteral("manual_en.pdf")}
                                   << true << false;
    // Without a product address the record's own home page, sales and support values are
    // not used; its name, empty description and manuals are.
    QTest::addRow("record without product address") << QStringLiteral("de")
                                                    << QStringList{QStringLiteral("Deutscher Name"),
                                                                   QString(),
                                                                   QStringLiteral("http://127.0.0.1:1/en/home"),
                                                                   QStringLiteral("http://127.0.0.1:1/en/product"),
                                                                   QStringLiteral(" sales@en.example "),
                                                                   QStringLiteral("http://127.0.0.1:1/en/support"),
                                                                   QStringLiteral("support@en.example"),
                                                                   QStringLiteral("http://127.0.0.1:1/de/manual"),
                                                                   QStringLiteral("manual_de.pdf")}
                                                    << false << true;
    QTest::addRow("record with empty name") << QStringLiteral("fr")
                                            << QStringList{QStringLiteral("Native"),
                                                           QStringLiteral("Texte"),
                                                           QStringLiteral("http://127.0.0.1:1/fr/home"),
                                                           QStringLiteral("http://127.0.0.1:1/fr/product"),
                                                           QStringLiteral(" sales@en.example "),
                                                           QStringLiteral("http://127.0.0.1:1/en/support"),
                                                           QStringLiteral("support@en.example"),
                                                           QStringLiteral("http://127.0.0.1:1/en/manual"),
                                                           QStringLiteral("manual_en.pdf")}
                                            << false << false;
    QTest::addRow("no record") << QStringLiteral("it")
                               << QStringList{QStringLiteral("Native"),
                                              QStringLiteral("Native text"),
                                              QStringLiteral("http://127.0.0.1:1/en/home"),
                                              QStringLiteral("http://127.0.0.1:1/en/product"),
                                              QStringLiteral(" sales@en.example "),
                                              QStringLiteral("http://127.0.0.1:1/en/support"),
                                              QStringLiteral("support@en.example"),
                                              QStringLiteral("http://127.0.0.1:1/en/manual"),
                                              QStringLiteral("manual_en.pdf")}
                               << false << false;
}

void tst_OvProductInfo::perLanguageValues()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    QFETCH(bool, online);
    QFETCH(bool, local);

    OvProductInfo* info = parse(QString::fromUtf8(kLanguages));
    OvResourceMgr::instance()->setCurrentLanguage(language);
    QCOMPARE(OvResourceMgr::instance()->currentLanguage(), language);
    const QStringList actual{info->productName(),  info->description(), info->homePage(),
                             info->productUrl(),   info->salesEMail(),  info->supportUrl(),
                             info->supportEMail(), info->manualUrl(),   info->manualFile()};
    QCOMPARE(actual, expected);
    QCOMPARE(info->isOnlineManual(), online);
    QCOMPARE(info->isLocaleManual(), local);
}

void tst_OvProductInfo::perLanguageValuesWithoutRecords()
{
    OvProductInfo* info =
            parse(QStringLiteral("<R><Product><Name>Native</Name><Description>Text</Description></Product></R>"));
    QCOMPARE(info->productName(), QStringLiteral("Native"));
    QCOMPARE(info->description(), QStringLiteral("Text"));
    QCOMPARE(info->homePage(), QString());
    QCOMPARE(info->productUrl(), QString());
    QCOMPARE(info->supportEMail(), QString());
    QCOMPARE(info->manualUrl(), QString());
    QVERIFY(!info->isOnlineManual());
}

void tst_OvProductInfo::laterLanguageRecordWins()
{
    OvProductInfo* info = parse(QStringLiteral("<R><Product><Language lang=\"en\"><Name>first</Name></Language>"
                                               "<Language lang=\"en\"><Name>second</Name></Language></Product></R>"));
    QCOMPARE(info->productName(), QStringLiteral("second"));
    // A second document adds to the records and replaces a key already present.
    info->parseProductInfoContent(
            QStringLiteral("<R><Product><Language lang=\"en\"><Name>third</Name></Language></Product></R>"));
    QCOMPARE(info->productName(), QStringLiteral("third"));
}

void tst_OvProductInfo::extendParam_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addRow("default map") << QStringLiteral("en") << QStringLiteral("x") << QStringLiteral("1");
    QTest::addRow("language map wins") << QStringLiteral("de") << QStringLiteral("x") << QStringLiteral("2");
    QTest::addRow("empty value in language map") << QStringLiteral("de") << QStringLiteral("empty") << QString();
    QTest::addRow("language map lacks it") << QStringLiteral("fr") << QStringLiteral("x") << QStringLiteral("1");
    QTest::addRow("only in another language") << QStringLiteral("en") << QStringLiteral("z") << QString();
    QTest::addRow("later default wins") << QStringLiteral("en") << QStringLiteral("y") << QStringLiteral("later");
    QTest::addRow("later language element replaces the map")
            << QStringLiteral("it") << QStringLiteral("x") << QStringLiteral("1");
    QTest::addRow("second language element")
            << QStringLiteral("it") << QStringLiteral("w") << QStringLiteral("second it");
    QTest::addRow("nested params ignored") << QStringLiteral("en") << QStringLiteral("hidden") << QString();
    QTest::addRow("missing name") << QStringLiteral("en") << QString() << QStringLiteral("no name");
}

void tst_OvProductInfo::extendParam()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductExtendInfoContent(QString::fromUtf8(kExtend)));
    OvResourceMgr::instance()->setCurrentLanguage(language);
    QCOMPARE(info->extendParam(name), expected);
}

void tst_OvProductInfo::extendFlags_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");
    QTest::addRow("1") << QStringLiteral("1") << true;
    QTest::addRow("01") << QStringLiteral("01") << true;
    QTest::addRow("2") << QStringLiteral("2") << false;
    QTest::addRow("yes") << QStringLiteral("yes") << false;
    QTest::addRow("empty") << QString() << false;
}

void tst_OvProductInfo::extendFlags()
{
    QFETCH(QString, value);
    QFETCH(bool, expected);
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductExtendInfoContent(
            QStringLiteral("<E><Param name=\"isSupportAutoUpdate\" value=\"%1\"/><Param "
                           "name=\"isFilterProductResources\" value=\"%1\"/>"
                           "<Param name=\"isFreeProgram\" value=\"%1\"/></E>")
                    .arg(value)));
    QCOMPARE(info->isSupportAutoUpdate(), expected);
    QCOMPARE(info->filterProductResources(), expected);
    QCOMPARE(info->freeProgram(), expected);
}

void tst_OvProductInfo::defaultSkinAndLanguage()
{
    const QString system = OvResourceMgr::instance()->localLanguage();
    const QString other = system == QLatin1String("de") ? QStringLiteral("fr") : QStringLiteral("de");

    // The system's language wins when it is installed.
    makeApplication({QStringLiteral("blue")}, {other, system, QStringLiteral("zz")});
    OvProductInfo* info = parse(
            QStringLiteral("<R><Company><DefaultLanguage>%1</DefaultLanguage><DefaultSkin>none</DefaultSkin></Company>"
                           "<Product><LocaleType>zz</LocaleType></Product></R>")
                    .arg(other));
    QCOMPARE(info->defaultLanguage(), system);
    QCOMPARE(info->defaultSkin(), QStringLiteral("blue"));

    // Otherwise the product's default language, when installed ...
    makeApplication({}, {other, QStringLiteral("zz")});
    QCOMPARE(info->defaultLanguage(), other);
    QCOMPARE(info->defaultSkin(), QString());

    // ... else the preferred language: the product locale among several.
    info->parseProductInfoContent(QStringLiteral("<R><Company><DefaultLanguage>xx</DefaultLanguage></Company>"
                                                 "<Product><LocaleType>zz</LocaleType></Product></R>"));
    QCOMPARE(info->defaultLanguage(), QStringLiteral("zz"));

    makeApplication({QStringLiteral("blue"), QStringLiteral("green")},
                    {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("it")});
}

void tst_OvProductInfo::malformedDocumentsChangeNothing_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addRow("truncated") << QString::fromUtf8(kFull).left(200);
    QTest::addRow("not xml") << QStringLiteral("this is not a product document");
    QTest::addRow("empty") << QString();
    QTest::addRow("binary garbage") << QString::fromLatin1("\x01\x7f<<>>\xfe\xff");
}

void tst_OvProductInfo::malformedDocumentsChangeNothing()
{
    QFETCH(QString, damaged);
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(QString::fromUtf8(kFull)));
    QVERIFY(info->parseProductExtendInfoContent(QString::fromUtf8(kExtend)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the product information is")));
    QVERIFY(!info->parseProductInfoContent(damaged));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the extended product information is")));
    QVERIFY(!info->parseProductExtendInfoContent(damaged));

    QCOMPARE(info->productNativeName(), QStringLiteral("Acme Manager"));
    QCOMPARE(info->companyFullName(), QStringLiteral("Acme Software Ltd"));
    QCOMPARE(info->foundToYear(), QStringLiteral("2005-2012"));
    QCOMPARE(info->extendParam(QStringLiteral("x")), QStringLiteral("1"));
}

void tst_OvProductInfo::diagnosticCopies()
{
    const QString base = m_root.filePath(QStringLiteral("diagnostics"));
    qputenv("CORVANE_TEST_OUTPUT_DIR", base.toUtf8());
    OvProductInfo* info = OvProductInfo::instance();

    // Switched off: the base folder does not exist, and nothing creates it.
    QVERIFY(info->parseProductInfoContent(QString::fromUtf8(kFull)));
    QVERIFY(!QFileInfo::exists(base));

    QVERIFY(QDir().mkpath(base));
    const QString extend = QString::fromUtf8(kExtend) + QStringLiteral("<!-- Grüße -->");
    QVERIFY(info->parseProductInfoContent(QString::fromUtf8(kFull)));
    QVERIFY(info->parseProductExtendInfoContent(extend));
    // A damaged document is copied as well: that is what the developer wants to see.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not well-formed")));
    QVERIFY(!info->parseProductExtendInfoContent(QStringLiteral("<broken")));

    QFile product(base + QStringLiteral("/Acme Manager/product.xml"));
    QVERIFY(product.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(product.readAll()), QString::fromUtf8(kFull));
    QFile extended(base + QStringLiteral("/Acme Manager/product_extend.xml"));
    QVERIFY(extended.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(extended.readAll()), QStringLiteral("<broken"));

    qputenv("CORVANE_TEST_OUTPUT_DIR", m_root.filePath(QStringLiteral("no-diagnostics")).toUtf8());
}

void tst_OvProductInfo::packageUrl()
{
    OvProductInfo* info = OvProductInfo::instance();
    QCOMPARE(info->packageUrl(), QString());
    info->setPackageInfo(QStringLiteral("  http://127.0.0.1:1/package \n"), QStringLiteral("ignored"));
    QCOMPARE(info->packageUrl(), QStringLiteral("http://127.0.0.1:1/package"));
}

QTEST_GUILESS_MAIN(tst_OvProductInfo)
#include "tst_OvProductInfo.moc"
