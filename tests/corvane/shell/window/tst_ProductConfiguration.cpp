/*
 * Checks what loadProductConfiguration() makes of a product description and a settings store. Each
 * test function first calls useProduct(), which rebuilds the product and settings singletons and
 * resets the global feature block and preferences, then loads and compares those globals, the
 * store and the folders on disk with literal expectations. The feature flags are compared as raw
 * bytes, so a moved struct member fails here. Because the tests share process-wide state, anything
 * a test plants must be set after useProduct() and before the load.
 */
#include "ShellTestSupport.h"

#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

using Parameters = QMap<QString, QString>;

// Where each keyed flag lies in the block the device library receives.
const QMap<QString, int> flagOffsets = {
        {QStringLiteral("isContainCategories"), 0},     {QStringLiteral("isContainAllmedia"), 1},
        {QStringLiteral("isContainPodcats"), 2},        {QStringLiteral("isContainMusic"), 3},
        {QStringLiteral("isContainiTunesU"), 4},        {QStringLiteral("isContainMovies"), 5},
        {QStringLiteral("isContainBooks"), 6},          {QStringLiteral("isContainTVShows"), 7},
        {QStringLiteral("isContainRingtones"), 8},      {QStringLiteral("isContainPlaylist"), 9},
        {QStringLiteral("isContainSmartPlaylist"), 10}, {QStringLiteral("isContainCustomPlaylist"), 11},
        {QStringLiteral("isContainPhotos"), 12},        {QStringLiteral("isContainCameraRoll"), 13},
        {QStringLiteral("isContainPictures"), 14},      {QStringLiteral("isContainRecordings"), 16},
        {QStringLiteral("isContainCameraShot"), 17},    {QStringLiteral("isContainVoiceMenos"), 18},
        {QStringLiteral("isContainIPhones"), 19},       {QStringLiteral("isContainSMS"), 20},
        {QStringLiteral("isContainContacts"), 21},      {QStringLiteral("isContainCalllist"), 23},
        {QStringLiteral("isContainDVDRip"), 28},        {QStringLiteral("isContainVideoConvter"), 29},
        {QStringLiteral("isContainRintoneMaker"), 30},  {QStringLiteral("isContainMycache"), 31},
        {QStringLiteral("ExpandInputBtn"), 32},         {QStringLiteral("enableEditVideo"), 33},
        {QStringLiteral("isContainPlayer"), 34},        {QStringLiteral("isSupportPlay"), 36},
        {QStringLiteral("isSupportImport"), 37},        {QStringLiteral("isSupportExport"), 38},
        {QStringLiteral("isSupportID3Edit"), 39},       {QStringLiteral("isSupportIdoctor"), 40},
        {QStringLiteral("isSupportDelete"), 41},        {QStringLiteral("isSupportOperatePlaylist"), 42},
};

// Gives every keyed flag the same text. ProductType has no entry in the table, so a caller that
// wants one adds it afterwards.
Parameters allFlags(const QString& value)
{
    Parameters parameters;
    for (auto it = flagOffsets.cbegin(); it != flagOffsets.cend(); ++it)
        parameters.insert(it.key(), value);
    return parameters;
}

// The 43 bytes the device library reads (the struct may be padded after them).
QByteArray featureBytes()
{
    QByteArray bytes(43, '\0');
    // Copies raw memory, so the comparison covers layout as well as values. The struct must be at
    // least 43 bytes long.
    std::memcpy(bytes.data(), &ProductFeatures, 43);
    return bytes;
}

// The block expected: the listed flag offsets set, the product type at byte 24.
QByteArray expectedBytes(const QList<int>& setOffsets, int productType)
{
    QByteArray bytes(43, '\0');
    for (int offset : setOffsets)
        bytes[offset] = 1;
    // The product type is a whole int in host byte order and fills bytes 24 to 27, which is why
    // the flag table has no offsets there. On a little-endian machine type 4 gives 04 00 00 00 and
    // type -2 gives fe ff ff ff.
    std::memcpy(bytes.data() + 24, &productType, sizeof(int));
    return bytes;
}

using ShellTestSupport::storedValue;

QByteArray bytesOf(const unsigned char* data, int size)
{
    // The explicit size keeps zero bytes, which are ordinary values in these arrays; without it
    // the copy would end at the first one.
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

// The preference that a settings key fills, in the form it is stored.
QVariant currentValue(const QString& key)
{
    // A reference to the global, so each call sees what the latest load left there.
    const PreferenceParams& c = currentPreferences;
    if (key == QLatin1String("Preferences/Input Content"))
        return bytesOf(c.inputContent, 22);
    if (key == QLatin1String("Preferences/Backup Directory"))
        return c.backupDirectory;
    if (key == QLatin1String("Preferences/Destination Directory"))
        return c.destinationDirectory;
    if (key == QLatin1String("Preferences/Cache Directory"))
        return c.cacheDirectory;
    if (key == QLatin1String("Preferences/iTunes Directory"))
        return c.iTunesDirectory;
    if (key == QLatin1String("Preferences/Output Rule"))
        return c.outputRule;
    if (key == QLatin1String("Preferences/Sub Folder Rule"))
        return bytesOf(c.subFolderRule, 3);
    if (key == QLatin1String("Preferences/PromptInfo"))
        return bytesOf(c.promptInfo, 2);
    if (key == QLatin1String("Preferences/Copy Rule"))
        return c.copyRule;
    if (key == QLatin1String("Preferences/CovertReplaceRule"))
        return c.covertReplaceRule;
    // An unknown key gives an invalid QVariant. A preference added to the shared defaults
    // therefore needs a branch above, or its row in firstStartStoresEveryPreference fails.
    return {};
}

QString productFolder()
{
    // The two folder names repeat the company's FullName and the product's Name from the XML in
    // useProduct(), so they have to change together.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/Shell Test Company/Shell Test");
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row,
// so the names must stay matched.
class tst_ProductConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void featureFlags_data();
    void featureFlags();
    void productTypeDecides_data();
    void productTypeDecides();
    void firstStartStoresEveryPreference_data();
    void firstStartStoresEveryPreference();
    void storedPreferencesAreTaken_data();
    void storedPreferencesAreTaken();
    void deviceLibraryLogFolder();

private:
    void useProduct(const Parameters& parameters);
};

// A fresh product with the given extended parameters and an empty settings store.
void tst_ProductConfiguration::useProduct(const Parameters& parameters)
{
    // Both singletons are dropped before either is used again, so no parameter or setting of an
    // earlier row reaches this one.
    OvSettings::release();
    OvProductInfo::release();
    OvProductInfo* info = OvProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(QStringLiteral(
            "<?xml version=\"1.0\"?><ProductInfo><Company><Title>TestCo</Title><FullName>Shell Test Company</FullName>"
            "</Company><Program><Name>corvane</Name><Version>1.0.0</Version></Program><Product><Name>Shell Test</Name>"
            "<Version>1.0.0</Version></Product></ProductInfo>")));
    QString extend = QStringLiteral("<?xml version=\"1.0\"?><ProductExtend>");
    // The two-argument arg() fills both places in one pass, so a percent sign in a value is not
    // taken for a placeholder. Only values are escaped; keys have to be valid attribute text as
    // they are.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        extend += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>").arg(it.key(), it.value().toHtmlEscaped());
    extend += QStringLiteral("</ProductExtend>");
    QVERIFY(info->parseProductExtendInfoContent(extend));
    OvSettings::instance();
    // A QSettings made without arguments opens the store of the organisation and application names
    // in force at this moment, hence its place after the product is parsed and OvSettings is
    // created.
    QSettings().clear();
    // Rows that expect no cache folder would fail on one left by an earlier row, for example type
    // 5 after type 4.
    QDir(productFolder()).removeRecursively();
    ProductFeatures = ProductFeatureBlock{};
    currentPreferences = PreferenceParams{};
    defaultPreferences = PreferenceParams{};
}

void tst_ProductConfiguration::featureFlags_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("no parameters") << Parameters{} << expectedBytes({}, 0);

    QList<int> everyKeyed = flagOffsets.values();
    // Offset 22 has no key of its own: it follows isContainContacts, so it has to be added by
    // hand. Offset 15 stays out because product type 4 does not set it.
    everyKeyed << 22;
    Parameters everyFlag = allFlags(QStringLiteral("1"));
    everyFlag.insert(QStringLiteral("ProductType"), QStringLiteral("4"));
    QTest::addRow("every flag 1, product 4") << everyFlag << expectedBytes(everyKeyed, 4);
    // The value must be exactly 1. These rows carry no ProductType, so bytes 24 to 27 are expected
    // to be zero too.
    QTest::addRow("only 1 is on") << allFlags(QStringLiteral("2")) << expectedBytes({}, 0);
    QTest::addRow("words are off") << allFlags(QStringLiteral("yes")) << expectedBytes({}, 0);
    QTest::addRow("empty values are off") << allFlags(QString(QLatin1String(""))) << expectedBytes({}, 0);

    QTest::addRow("contacts set their copy") << Parameters{{"isContainContacts", "1"}} << expectedBytes({21, 22}, 0);
    // The counterpart of the contacts row: the call list sets offset 23 and nothing beside it.
    QTest::addRow("call list alone") << Parameters{{"isContainCalllist", "1"}} << expectedBytes({23}, 0);
    QTest::addRow("product 3 has the second camera roll") << Parameters{{"ProductType", "3"}} << expectedBytes({15}, 3);
    QTest::addRow("product 9 has the second camera roll") << Parameters{{"ProductType", "9"}} << expectedBytes({15}, 9);
    QTest::addRow("product 6 has not") << Parameters{{"ProductType", "6"}} << expectedBytes({}, 6);
    QTest::addRow("negative product type kept") << Parameters{{"ProductType", "-2"}} << expectedBytes({}, -2);
    // Text that is no number ends as type 0, so neither a flag nor the second camera roll appears.
    QTest::addRow("product type not a number") << Parameters{{"ProductType", "three"}} << expectedBytes({}, 0);
}

void tst_ProductConfiguration::featureFlags()
{
    QFETCH(Parameters, parameters);
    QFETCH(QByteArray, expected);
    useProduct(parameters);
    // The "to iTunes" state of an earlier run does not survive the start.
    ProductFeatures.toiTunesChecked = 1;
    loadProductConfiguration();
    // Spaced hex makes a failure readable: the position of the differing pair is the offset in the
    // block.
    QCOMPARE(featureBytes().toHex(' '), expected.toHex(' '));
}

void tst_ProductConfiguration::productTypeDecides_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("cacheFolderMade");
    QTest::addColumn<bool>("skipsOnlineConfig");
    // The two answers are independent columns: types 3, 4, 7 and 9 make the cache folder, 0, 1, 2
    // and 8 skip the online configuration, and 5 and 6 do neither.
    QTest::addRow("0") << 0 << false << true;
    QTest::addRow("1") << 1 << false << true;
    QTest::addRow("2") << 2 << false << true;
    QTest::addRow("3") << 3 << true << false;
    QTest::addRow("4") << 4 << true << false;
    QTest::addRow("5") << 5 << false << false;
    QTest::addRow("6") << 6 << false << false;
    QTest::addRow("7") << 7 << true << false;
    QTest::addRow("8") << 8 << false << true;
    QTest::addRow("9") << 9 << true << false;
}

void tst_ProductConfiguration::productTypeDecides()
{
    QFETCH(int, productType);
    QFETCH(bool, cacheFolderMade);
    QFETCH(bool, skipsOnlineConfig);
    useProduct({{QStringLiteral("ProductType"), QString::number(productType)}});
    loadProductConfiguration();
    QCOMPARE(ProductType, productType);
    // The default path is the same for every type; only whether the folder is created depends on
    // it.
    QCOMPARE(defaultPreferences.cacheDirectory, productFolder() + QStringLiteral("/MyCache"));
    QCOMPARE(QFileInfo(defaultPreferences.cacheDirectory).isDir(), cacheFolderMade);
    QCOMPARE(skipsOnlineDeviceConfig(), skipsOnlineConfig);
    // No other folder is made at start.
    QVERIFY(!QFileInfo::exists(defaultPreferences.backupDirectory));
    QVERIFY(!QFileInfo::exists(defaultPreferences.iTunesDirectory));
}

void tst_ProductConfiguration::firstStartStoresEveryPreference_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    for (const auto& [key, value] : ShellTestSupport::preferenceDefaults(productFolder()))
        QTest::addRow("%s", qPrintable(key.section(QLatin1Char('/'), 1))) << key << value;
}

void tst_ProductConfiguration::firstStartStoresEveryPreference()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    useProduct({{QStringLiteral("ProductType"), QStringLiteral("3")}});
    // Proves the store starts without the key, so a value found after the load was written by the
    // load.
    QVERIFY(!storedValue(key).isValid());
    loadProductConfiguration();
    QVERIFY2(ShellTestSupport::sameStoredValue(storedValue(key), expected), qPrintable(key));
    QCOMPARE(currentValue(key), expected);
}

void tst_ProductConfiguration::storedPreferencesAreTaken_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("current");
    // Cells must have exactly the column's type, so numbers are wrapped in QVariant. Values out of
    // range fall back to a fixed one that differs by preference: output rule 5 becomes 1, copy
    // rule 7 becomes 0.
    QTest::addRow("output rule 5 reads as 1") << "Preferences/Output Rule" << QVariant(5) << QVariant(1);
    QTest::addRow("output rule 0") << "Preferences/Output Rule" << QVariant(0) << QVariant(0);
    QTest::addRow("copy rule 7 reads as 0") << "Preferences/Copy Rule" << QVariant(7) << QVariant(0);
    QTest::addRow("copy rule 3") << "Preferences/Copy Rule" << QVariant(3) << QVariant(3);
    QTest::addRow("replace rule -1 reads as 0") << "Preferences/CovertReplaceRule" << QVariant(-1) << QVariant(0);
    QTest::addRow("replace rule 2") << "Preferences/CovertReplaceRule" << QVariant(2) << QVariant(2);
    // Stored folders are taken when the user may write into them.
    static QTemporaryDir folders;
    // The temporary directory is static because the rows run after this function has returned; a
    // local one would already have deleted the folders.
    const QString backups = folders.path() + QStringLiteral("/backups");
    const QString cache = folders.path() + QStringLiteral("/cache");
    QDir().mkpath(backups);
    QDir().mkpath(cache);
    QTest::addRow("backup folder") << "Preferences/Backup Directory" << QVariant(backups) << QVariant(backups);
    QTest::addRow("cache folder") << "Preferences/Cache Directory" << QVariant(cache) << QVariant(cache);
    QByteArray contents(22, '\1');
    contents[3] = 0;
    // Index 21 is the last of the 22 bytes, so a load that stops one short is noticed.
    contents[21] = 0;
    QTest::addRow("input content") << "Preferences/Input Content" << QVariant(contents) << QVariant(contents);
    QByteArray shortContents(22, '\1');
    // Two stored zero bytes replace only the first two entries; the other twenty keep their
    // default of 1.
    shortContents[0] = shortContents[1] = 0;
    QTest::addRow("short input content keeps the defaults after it")
            << "Preferences/Input Content" << QVariant(QByteArray(2, '\0')) << QVariant(shortContents);
    // The length is given because the literal begins with a zero byte and would otherwise read as
    // empty.
    QTest::addRow("sub folder rule") << "Preferences/Sub Folder Rule" << QVariant(QByteArray("\0\1\0", 3))
                                     << QVariant(QByteArray("\0\1\0", 3));
    QTest::addRow("short prompt info") << "Preferences/PromptInfo" << QVariant(QByteArray("\1", 1))
                                       << QVariant(QByteArray("\1\1", 2));
}

void tst_ProductConfiguration::storedPreferencesAreTaken()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, current);
    useProduct({{QStringLiteral("ProductType"), QStringLiteral("3")}});
    // Has to stand between the two calls: useProduct() would clear the value, and a load before it
    // would not see it.
    OvSettings::instance()->setApplicationParam(key, stored);
    loadProductConfiguration();
    QCOMPARE(currentValue(key), current);
    // What was stored stays as it was, even where it reads otherwise.
    const QVariant after = storedValue(key);
    // Byte arrays are compared as hex because they hold zero bytes. Other values are compared as
    // text, since a settings backend may return the number 5 as the string "5".
    if (stored.typeId() == QMetaType::QByteArray)
        QCOMPARE(after.toByteArray().toHex(), stored.toByteArray().toHex());
    else
        QCOMPARE(after.toString(), stored.toString());
}

void tst_ProductConfiguration::deviceLibraryLogFolder()
{
    useProduct({{QStringLiteral("ProductType"), QStringLiteral("3")}});
    // The environment belongs to the whole process, so a value set by an earlier load could
    // otherwise satisfy the check below.
    qunsetenv("LOG_PATH_TRANSFER");
    loadProductConfiguration();
    // The program's own data folder, never the folder that all programs share.
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/log";
    // Guards the expectation itself: the two locations differ only by the organisation and
    // application names, and would coincide if both were empty.
    QVERIFY(expected != QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/log");
    QCOMPARE(qEnvironmentVariable("LOG_PATH_TRANSFER"), expected);
    QCOMPARE(defaultPreferences.logDirectory, expected);
    QCOMPARE(currentPreferences.logDirectory, expected);
    QCOMPARE(defaultLogDirectory(), expected);
    // The folder is the library's to make.
    QVERIFY(!QFileInfo::exists(expected));
}

int main(int argc, char** argv)
{
    // Comes before the application object and every test, because useProduct() clears settings and
    // deletes a folder under Documents, which must not be the user's own.
    ShellTestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    tst_ProductConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProductConfiguration.moc"
