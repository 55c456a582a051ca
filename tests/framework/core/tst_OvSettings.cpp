/*
 * Checks the settings singleton against a real QSettings store, from the raw keys on disk up to
 * values derived from several settings. initTestCase() lays out a product folder in a temporary
 * directory and brings the framework up on it, which gives the store its name. From then on init()
 * empties the store and restores the installed version before every test function and data row, so
 * each one starts from defaults. The tests write through OvSettings and read back through a
 * separate QSettings, or the other way round. OvSettings and OvProductInfo are process-wide
 * singletons, so what a test leaves in them outlives it unless init() resets it.
 */
#include "OvSettings.h"

#include "Framework.h"
#include "OvProductInfo.h"
#include "OvResourceMgr.h"

#include "OvCoreTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A getter and setter pair that passes everything as QVariant, so that one test body can serve
// settings of type string, bool, int and unsigned int.
struct Accessor
{
    std::function<QVariant()> get;
    std::function<void(const QVariant&)> set;
};

// Maps each store key to the typed methods expected to use it. The lambdas hold the instance
// pointer taken here, so a map must not be used after OvSettings::release(); call this function
// again instead.
QMap<QString, Accessor> typedAccessors()
{
    OvSettings* s = OvSettings::instance();
    return {
            {QStringLiteral("Snapshot/Format"),
             {[s] { return QVariant(s->snapshotFormat()); },
              [s](const QVariant& v) { s->setSnapshotFormat(v.toString()); }}},
            {QStringLiteral("Update/AutoEnabled"),
             {[s] { return QVariant(s->appAutoUpdateEnabled()); },
              [s](const QVariant& v) { s->setAppAutoUpdateEnabled(v.toBool()); }}},
            {QStringLiteral("Update/CheckInterval"),
             {[s] { return QVariant(s->appUpdateCheckInterval()); },
              [s](const QVariant& v) { s->setAppUpdateCheckInterval(v.toInt()); }}},
            {QStringLiteral("Update/LastCheck"),
             {[s] { return QVariant(s->appUpdateLastCheckTime()); },
              [s](const QVariant& v) { s->setAppUpdateLastCheckTime(v.toUInt()); }}},
            {QStringLiteral("Update/SelfIncluded"),
             {[s] { return QVariant(s->isSelfVersionIncluded()); },
              [s](const QVariant& v) { s->setSelfVersionIncluded(v.toBool()); }}},
            {QStringLiteral("Update/ForceMinVersion"),
             {[s] { return QVariant(s->appForceMinVersion()); },
              [s](const QVariant& v) { s->setAppForceMinVersion(v.toString()); }}},
            {QStringLiteral("Update/ExcludeVersion"),
             {[s] { return QVariant(s->appExcludeVersion()); },
              [s](const QVariant& v) { s->setExcludeVersion(v.toString()); }}},
            {QStringLiteral("Update/DownloadUrl"),
             {[s] { return QVariant(s->appDownloadUrl()); },
              [s](const QVariant& v) { s->setAppDownloadUrl(v.toString()); }}},
    };
}

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row.
class tst_OvSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void storeIsNamedAfterTheProduct();
    void typedValuesRoundTrip_data();
    void typedValuesRoundTrip();
    void presentValueOfWrongKindIsNotTheDefault();
    void outputFoldersDefaultBelowDocuments_data();
    void outputFoldersDefaultBelowDocuments();
    void storedFoldersAreUsedAsStored();
    void snapshotFollowsStoredRoot();
    void skinAndLanguageMustBeInstalled_data();
    void skinAndLanguageMustBeInstalled();
    void conversionProfile();
    void anyKey();
    void versionCompare_data();
    void versionCompare();
    void forcedUpdate_data();
    void forcedUpdate();
    void engineLocations();

private:
    // Makes OvProductInfo report the given version as the installed one.
    void setInstalledVersion(const QString& version);

    // Stands in for the installation folder. It is removed together with the test object, so it
    // outlasts cleanupTestCase().
    QTemporaryDir m_appDir;
    // The baseline product. Its company and native name determine the expected store path, so
    // tests change copies of it and leave this one alone.
    OvCoreTestSupport::Product m_product;
};

// The order matters: the product data, skins and languages are written and the application
// directory is set before Framework::init(), which has to find them there.
void tst_OvSettings::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // These two skins are the installed ones for the skin rows: "green" is accepted, "purple" is
    // not.
    QVERIFY(m_product.writeTo(m_appDir.path(), {QStringLiteral("blue"), QStringLiteral("green")}));
    // An empty folder below language/ is enough for a language to count as installed.
    QVERIFY(QDir().mkpath(m_appDir.filePath(QStringLiteral("language/de"))));
    QVERIFY(QDir().mkpath(m_appDir.filePath(QStringLiteral("language/en"))));
    OvResourceMgr::setApplicationDir(m_appDir.path());
    Framework::uninit(); // nothing is up yet; must be harmless
    // argv needs writable characters, hence an array and not a pointer to a literal. The closing
    // nullptr is the usual argv[argc] entry.
    char program[] = "tst_OvSettings";
    char* argv[] = {program, nullptr};
    QVERIFY(Framework::init(1, argv));
    QVERIFY(!Framework::applicationUpdate());
}

// QtTest calls this before each data row as well, so no row sees values stored by the one before.
void tst_OvSettings::init()
{
    // A default-constructed QSettings takes its location from the organization and application
    // names, so this is only the right store once Framework::init() has run.
    QSettings().clear();
    // forcedUpdate() leaves another version in the product info singleton; this puts the baseline
    // back.
    setInstalledVersion(m_product.version);
}

void tst_OvSettings::cleanupTestCase()
{
    Framework::uninit();
    OvResourceMgr::setApplicationDir(QString());
}

// Renders a copy of the baseline product with the new version as XML and has the singleton parse
// it, so company and names stay the same. A failed check marks the test as failed but returns from
// this helper only.
void tst_OvSettings::setInstalledVersion(const QString& version)
{
    OvCoreTestSupport::Product product = m_product;
    product.version = version;
    QVERIFY(OvProductInfo::instance()->parseProductInfoContent(product.productXml()));
    QCOMPARE(OvProductInfo::instance()->productVersion(), version);
}

// The names set during framework start decide where the store lies. The test rebuilds that path by
// hand and looks at the file itself.
void tst_OvSettings::storeIsNamedAfterTheProduct()
{
    QCOMPARE(QCoreApplication::organizationName(), m_product.company);
    QCOMPARE(QCoreApplication::applicationName(), m_product.nativeName);

    // Something has to be written first, because the file need not exist after clear(). The key
    // has a group and a blank in it, which must both survive.
    OvSettings::instance()->setApplicationParam(QStringLiteral("Preferences/Copy Rule"), 1);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
                         + m_product.company + QLatin1Char('/') + m_product.nativeName + QStringLiteral(".conf");
    // There is no event loop turn between the setter and this check, so the setter itself has to
    // bring the value to disk.
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Preferences/Copy Rule")).toInt(), 1);
}

// In every row the value differs from the default, so a setter that does nothing cannot pass.
void tst_OvSettings::typedValuesRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("value");
    QTest::addRow("snapshot format") << "Snapshot/Format" << QVariant(QStringLiteral("JPEG"))
                                     << QVariant(QStringLiteral("PNG"));
    QTest::addRow("auto update") << "Update/AutoEnabled" << QVariant(true) << QVariant(false);
    QTest::addRow("check interval") << "Update/CheckInterval" << QVariant(7) << QVariant(30);
    // 4000000000 is above the largest int, 2147483647, but fits an unsigned int. Passing it
    // through an int on the way in or out would change it.
    QTest::addRow("last check beyond int") << "Update/LastCheck" << QVariant(0u) << QVariant(4000000000u);
    QTest::addRow("self included") << "Update/SelfIncluded" << QVariant(false) << QVariant(true);
    QTest::addRow("minimum version") << "Update/ForceMinVersion" << QVariant(QString())
                                     << QVariant(QStringLiteral("2.0.1"));
    QTest::addRow("excluded versions") << "Update/ExcludeVersion" << QVariant(QString())
                                       << QVariant(QStringLiteral("1.9;2.0.0"));
    QTest::addRow("download address") << "Update/DownloadUrl" << QVariant(QString())
                                      << QVariant(QStringLiteral("http://127.0.0.1/download"));
}

// Takes one setting through its whole life: default from an empty store, new value from the same
// instance, raw value in the store, and the value again from a fresh instance.
void tst_OvSettings::typedValuesRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, value);
    const Accessor accessor = typedAccessors().value(key);
    // value() returns an Accessor with empty functions for an unknown key, and calling one of
    // those would throw. This catches a row whose key is not in the map.
    QVERIFY(accessor.get);

    QCOMPARE(accessor.get(), defaultValue);
    accessor.set(value);
    QCOMPARE(accessor.get(), value);
    // Under exactly that key, and visible to any other reader of the store at once.
    QCOMPARE(QSettings().value(key).toString(), value.toString());
    // The accessor above is bound to the instance released here, so the next line builds a new map
    // and does not reuse it.
    OvSettings::release();
    QCOMPARE(typedAccessors().value(key).get(), value); // a new instance sees the same store
}

// Defaults apply to absent keys only. The text "weekly" is present but no number, so the interval
// reads as 0 and not as the default of 7.
void tst_OvSettings::presentValueOfWrongKindIsNotTheDefault()
{
    QSettings().setValue(QStringLiteral("Update/CheckInterval"), QStringLiteral("weekly"));
    QCOMPARE(OvSettings::instance()->appUpdateCheckInterval(), 0);
    QSettings().setValue(QStringLiteral("Update/LastCheck"), QStringLiteral("yesterday"));
    QCOMPARE(OvSettings::instance()->appUpdateLastCheckTime(), 0u);
}

// The suffix is what follows the default root folder; the root itself has none.
void tst_OvSettings::outputFoldersDefaultBelowDocuments_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("suffix");
    QTest::addRow("root") << "root"
                          << "";
    QTest::addRow("video") << "video"
                           << "/Video";
    QTest::addRow("audio") << "audio"
                           << "/Audio";
    QTest::addRow("picture") << "picture"
                             << "/Picture";
    QTest::addRow("document") << "document"
                              << "/Document";
    QTest::addRow("flash") << "flash"
                           << "/Flash";
    QTest::addRow("snapshot") << "snapshot"
                              << "/Snapshot";
}

// With nothing stored, every output folder lies below the company folder in Documents, and asking
// for a folder also creates it.
void tst_OvSettings::outputFoldersDefaultBelowDocuments()
{
    QFETCH(QString, getter);
    QFETCH(QString, suffix);
    OvSettings* s = OvSettings::instance();
    // Data columns carry plain values more easily than member functions, so a row names its getter
    // and this map resolves the name.
    const QMap<QString, std::function<QString()>> getters = {
            {QStringLiteral("root"), [s] { return s->outputRootDir(); }},
            {QStringLiteral("video"), [s] { return s->outputVideoDir(); }},
            {QStringLiteral("audio"), [s] { return s->outputAudioDir(); }},
            {QStringLiteral("picture"), [s] { return s->outputPictureDir(); }},
            {QStringLiteral("document"), [s] { return s->outputDocumentDir(); }},
            {QStringLiteral("flash"), [s] { return s->outputFlashDir(); }},
            {QStringLiteral("snapshot"), [s] { return s->snapshotDir(); }},
    };
    // The expected root is put together from Qt's own Documents location, independently of the
    // code under test.
    const QString root =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + m_product.company;
    QVERIFY(root.startsWith(QDir::homePath())); // the test's own home, not the user's
    QCOMPARE(s->defaultOutputRootDir(), root);

    // Only the getter of this row is called, so the folder check below shows that this getter does
    // the creating.
    const QString path = getters.value(getter)();
    QCOMPARE(path, root + suffix);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(s->defaultSnapshotDir(), root + QStringLiteral("/Snapshot"));
}

// A stored path comes back character for character, and its folder appears when the getter is
// called, not when the setter is.
void tst_OvSettings::storedFoldersAreUsedAsStored()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    OvSettings* s = OvSettings::instance();
    // The double and the trailing slash are deliberate: a getter that cleaned the path would
    // return a different string and fail the comparison.
    const QString video = dir.path() + QStringLiteral("//movies/");
    s->setOutputVideoDir(video);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("movies")))); // setters create nothing
    // This call creates the folder, so the check that it does not exist has to stay above it.
    QCOMPARE(s->outputVideoDir(), video);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("movies"))).isDir());

    // Neither "work" nor "temp" exists yet, so the getter has to create the missing parent too.
    const QString temp = dir.filePath(QStringLiteral("work/temp"));
    s->setOutputTempDir(temp);
    QCOMPARE(s->outputTempDir(), temp);
    QVERIFY(QFileInfo(temp).isDir());
}

// Separates the folder in use from the default one: snapshotDir() follows a stored root, while
// defaultSnapshotDir() keeps to the default root whatever is stored.
void tst_OvSettings::snapshotFollowsStoredRoot()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    OvSettings* s = OvSettings::instance();
    const QString root = dir.filePath(QStringLiteral("Out"));
    s->setOutputRootDir(root);
    QCOMPARE(s->snapshotDir(), root + QStringLiteral("/Snapshot"));
    QVERIFY(QFileInfo(root + QStringLiteral("/Snapshot")).isDir());
    QCOMPARE(s->defaultSnapshotDir(), s->defaultOutputRootDir() + QStringLiteral("/Snapshot"));
    QVERIFY(!s->defaultSnapshotDir().startsWith(root));

    const OvProductInfo* product = OvProductInfo::instance();
    // The temporary folder does not follow the stored root. Without a value of its own it is built
    // from the product's temporary directory, company title and native name.
    QCOMPARE(s->outputTempDir(), OvResourceMgr::instance()->productTempDir() + QLatin1Char('/')
                                         + product->companyTitle() + QLatin1Char('/') + product->productNativeName());
}

// An invalid QVariant in the stored column means that the key is left absent.
void tst_OvSettings::skinAndLanguageMustBeInstalled_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addRow("skin absent") << "Skin" << QVariant() << "fallback";
    // Blanks and tabs at both ends are ignored, so this text finds the skin "green".
    QTest::addRow("skin installed, blanks trimmed") << "Skin" << QVariant(QStringLiteral("  green \t")) << "green";
    QTest::addRow("skin not installed") << "Skin" << QVariant(QStringLiteral("purple")) << "fallback";
    // The installed skin is "blue"; a name differing only in case does not match it.
    QTest::addRow("skin case matters") << "Skin" << QVariant(QStringLiteral("Blue")) << "fallback";
    QTest::addRow("language absent") << "Language" << QVariant() << "fallback";
    QTest::addRow("language installed") << "Language" << QVariant(QStringLiteral(" de ")) << "de";
    QTest::addRow("language not installed") << "Language" << QVariant(QStringLiteral("-l")) << "fallback";
}

// A stored skin or language only counts if it is installed; otherwise the caller's fallback is
// returned. The filtering belongs to the getters, as the setters store what they are given.
void tst_OvSettings::skinAndLanguageMustBeInstalled()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    OvSettings* s = OvSettings::instance();
    // Storing an empty text would be a different case from an absent key, so these rows skip the
    // setter.
    if (stored.isValid()) {
        if (key == QLatin1String("Skin"))
            s->setCurrentSkin(stored.toString());
        else
            s->setCurrentLanguage(stored.toString());
        QCOMPARE(QSettings().value(key), stored); // stored unchanged
    }
    const QString fallback = QStringLiteral("fallback"); // handed back unchecked
    // No skin or language called "fallback" is installed, so getting it back shows that the
    // argument is not looked up.
    QCOMPARE(key == QLatin1String("Skin") ? s->currentSkin(fallback) : s->currentLanguage(fallback), expected);
}

// registerProfile() uses its arguments both ways: each goes in as the default and comes out as the
// stored value, or unchanged if there is none.
void tst_OvSettings::conversionProfile()
{
    OvSettings* s = OvSettings::instance();
    // Every number is different, so two arguments swapped inside the call would show up in the
    // comparison.
    int group = -1, profile = -2, width = -3, height = -4, frameRate = -5, videoBitRate = -6;
    int ratioWidth = -7, ratioHeight = -8, sampleRate = -9, audioBitRate = -10, channel = -11;
    QString videoCodec = QStringLiteral("vdefault"), audioCodec = QStringLiteral("adefault");
    s->registerProfile(group, profile, videoCodec, width, height, frameRate, videoBitRate, ratioWidth, ratioHeight,
                       audioCodec, sampleRate, audioBitRate, channel);
    QCOMPARE((QList<int>{group, profile, width, height, frameRate, videoBitRate, ratioWidth, ratioHeight, sampleRate,
                         audioBitRate, channel}),
             (QList<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}));
    QCOMPARE(videoCodec, QStringLiteral("vdefault"));
    QCOMPARE(audioCodec, QStringLiteral("adefault"));

    // Again no two numbers are alike, so a value filed under a neighbour's key is noticed.
    s->setRegisterProfile(3, 14, QStringLiteral("h264"), 1280, 720, 30, 2500, 16, 9, QStringLiteral("aac"), 44100, 128,
                          2);
    const QSettings store;
    // Both lists follow the argument order of setRegisterProfile() and are compared by index, so
    // they must be changed together.
    const QStringList keys = {"nGroupID",
                              "nProfileID",
                              "strVideoCodec",
                              "nWidth",
                              "nHeight",
                              "nFrameRate",
                              "nVideoBitRate",
                              "nDisplayRatioWidth",
                              "nDisplayRatioHeight",
                              "strAudioCodec",
                              "nSampleRate",
                              "nAudioBitRate",
                              "nChannel"};
    const QStringList values = {"3", "14", "h264", "1280", "720", "30", "2500", "16", "9", "aac", "44100", "128", "2"};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(store.value(QStringLiteral("Profile/") + keys.at(i)).toString(), values.at(i));

    // The variables still hold the defaults from the first call, so the values checked next can
    // only come from the store.
    s->registerProfile(group, profile, videoCodec, width, height, frameRate, videoBitRate, ratioWidth, ratioHeight,
                       audioCodec, sampleRate, audioBitRate, channel);
    QCOMPARE((QList<int>{group, profile, width, height, frameRate, videoBitRate, ratioWidth, ratioHeight, sampleRate,
                         audioBitRate, channel}),
             (QList<int>{3, 14, 1280, 720, 30, 2500, 16, 9, 44100, 128, 2}));
    QCOMPARE(videoCodec, QStringLiteral("h264"));
    QCOMPARE(audioCodec, QStringLiteral("aac"));
}

// Covers the generic access by key, for which the caller supplies the default, and the mode flag,
// which is never stored.
void tst_OvSettings::anyKey()
{
    OvSettings* s = OvSettings::instance();
    const QString key = QStringLiteral("Preferences/Copy Rule");
    QCOMPARE(s->applicationParam(key, 0).toInt(), 0);
    // Without a default, an absent key gives an invalid QVariant, which lets a caller tell
    // "absent" from "stored as 0".
    QVERIFY(!s->applicationParam(key).isValid());
    s->setApplicationParam(key, 2);
    QCOMPARE(s->applicationParam(key, 0).toInt(), 2);

    // The length has to be given: the first byte is zero, and without it the array would end there
    // and be empty.
    const QByteArray blob("\x00\x01\xfe\xff", 4); // byte arrays survive the native format
    s->setApplicationParam(QStringLiteral("Transfer/testloaddata"), blob);
    QCOMPARE(s->applicationParam(QStringLiteral("Transfer/testloaddata")).toByteArray(), blob);

    s->setMode(true);
    QVERIFY(s->isMode());
    OvSettings::release();
    QVERIFY(!OvSettings::instance()->isMode()); // in memory only
}

// The result is 1, 0 or -1 for a greater, equal or smaller than b. Parts between the dots are
// compared as numbers from the left.
void tst_OvSettings::versionCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::addRow("1.2.10 > 1.2.9") << "1.2.10"
                                    << "1.2.9" << 1;
    QTest::addRow("1.2.9 < 1.2.10") << "1.2.9"
                                    << "1.2.10" << -1;
    // When all shared parts are equal, the version with more parts is the greater one, even if the
    // extra part is 0.
    QTest::addRow("1.2 < 1.2.0") << "1.2"
                                 << "1.2.0" << -1;
    QTest::addRow("1.0.0 > 1.0") << "1.0.0"
                                 << "1.0" << 1;
    QTest::addRow("equal") << "2.0"
                           << "2.0" << 0;
    // A part that is not a number counts as 0, so "1.a" equals "1.0".
    QTest::addRow("letters count 0") << "1.a"
                                     << "1.0" << 0;
    QTest::addRow("numbers, not text") << "10.0"
                                       << "9.9" << 1;
    QTest::addRow("leading zeros") << "1.02"
                                   << "1.2" << 0;
    QTest::addRow("empty part is 0") << "1..2"
                                     << "1.0.2" << 0;
    QTest::addRow("empty versions") << ""
                                    << "" << 0;
    // An empty version behaves like a single part of value 0, not like a version without parts,
    // which would be smaller than "0".
    QTest::addRow("empty vs 0") << ""
                                << "0" << 0;
    QTest::addRow("empty vs 1") << ""
                                << "1" << -1;
    // 2 against 1 settles it; the larger 99s further right no longer matter.
    QTest::addRow("first difference decides") << "2.0.0"
                                              << "1.99.99" << 1;
}

void tst_OvSettings::versionCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(OvSettings::versionCompareResult(a, b), result);
}

// An update is forced if the installed version is below the minimum, or equal to it with the
// self-included flag set, unless that version is on the exclusion list.
void tst_OvSettings::forcedUpdate_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<bool>("selfIncluded");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("forced");
    // An empty minimum switches forcing off, even with the self-included flag set.
    QTest::addRow("no minimum") << ""
                                << "" << true << "0.1" << false;
    QTest::addRow("below minimum") << "2.0.1"
                                   << "" << false << "2.0.0" << true;
    QTest::addRow("at minimum") << "2.0.1"
                                << "" << false << "2.0.1" << false;
    QTest::addRow("at minimum, self included") << "2.0.1"
                                               << "" << true << "2.0.1" << true;
    // 2.1 is above 2.0.1 because the second part, 1 against 0, decides. The flag matters only when
    // both versions are equal.
    QTest::addRow("above minimum") << "2.0.1"
                                   << "" << true << "2.1" << false;
    // The exclusion list is separated by semicolons; its second entry is the one that matches
    // here.
    QTest::addRow("below minimum but excluded") << "2.0.1"
                                                << "1.9;2.0.0" << false << "2.0.0" << false;
    // Exclusion compares versions, not text: "2.00.0" has the parts 2, 0, 0 and so matches 2.0.0.
    QTest::addRow("excluded by equal numbers") << "3"
                                               << "2.00.0" << false << "2.0.0" << false;
    // "2.0" does not exclude 2.0.0, as a version with fewer parts is not equal; see
    // versionCompare_data().
    QTest::addRow("other versions excluded") << "2.0.1"
                                             << "1.9;2.0" << false << "2.0.0" << true;
}

void tst_OvSettings::forcedUpdate()
{
    QFETCH(QString, minimum);
    QFETCH(QString, excluded);
    QFETCH(bool, selfIncluded);
    QFETCH(QString, installed);
    QFETCH(bool, forced);
    // The installed version comes from the product info and not from the store, so it needs its
    // own step besides the three setters.
    setInstalledVersion(installed);
    OvSettings* s = OvSettings::instance();
    s->setAppForceMinVersion(minimum);
    s->setExcludeVersion(excluded);
    s->setSelfVersionIncluded(selfIncluded);
    QCOMPARE(s->isRealForceAppUpdate(), forced);
}

// Both locations refer to the folder of the running executable, not to the temporary one given to
// OvResourceMgr.
void tst_OvSettings::engineLocations()
{
    OvSettings* s = OvSettings::instance();
    QCOMPARE(s->ffpresetDir(), QCoreApplication::applicationDirPath());
    QCOMPARE(s->fenwyrPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Fenwyr.dll"));
}

CORVANE_CORE_TEST_MAIN(tst_OvSettings)
#include "tst_OvSettings.moc"
