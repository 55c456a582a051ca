// The start-up loading of the preference values: defaults on a first start, stored values
// taken or corrected, short and corrupt stored values, the log folder, and which tree
// rows the content flags hide.
#include "PreferencesTestEnvironment.h"

#include "device/nodes/AbstractDeviceItemData.h"
#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvSettings.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using namespace PreferencesTestEnvironment;
using ItemType = AbstractDeviceItemData::ItemType;

// Holds the ten keys that loading fills. The first-start and stored-value tests walk this list, so
// a key missing here would have neither its default nor its independence from the other keys
// checked.
const QStringList allKeys{
        PreferenceKeys::inputContent,     PreferenceKeys::backupDirectory, PreferenceKeys::destinationDirectory,
        PreferenceKeys::cacheDirectory,   PreferenceKeys::iTunesDirectory, PreferenceKeys::outputRule,
        PreferenceKeys::subFolderRule,    PreferenceKeys::promptInfo,      PreferenceKeys::copyRule,
        PreferenceKeys::covertReplaceRule};

// Worked out on each call and not held in a constant: a constant at namespace scope would be set
// before main has called isolateUserFolders.
QString root()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
           + QStringLiteral("/Corvane Prefs Test Co/Corvane Test");
}

// The loaded field that a key fills, in the form it is stored.
QVariant fieldOf(const PreferenceParams& p, const QString& key)
{
    if (key == PreferenceKeys::inputContent)
        return flagBytes(p.inputContent, PreferenceParams::inputContentSize);
    if (key == PreferenceKeys::subFolderRule)
        return flagBytes(p.subFolderRule, PreferenceParams::subFolderRuleSize);
    if (key == PreferenceKeys::promptInfo)
        return flagBytes(p.promptInfo, PreferenceParams::promptInfoSize);
    if (key == PreferenceKeys::backupDirectory)
        return p.backupDirectory;
    if (key == PreferenceKeys::destinationDirectory)
        return p.destinationDirectory;
    if (key == PreferenceKeys::cacheDirectory)
        return p.cacheDirectory;
    if (key == PreferenceKeys::iTunesDirectory)
        return p.iTunesDirectory;
    if (key == PreferenceKeys::outputRule)
        return p.outputRule;
    if (key == PreferenceKeys::copyRule)
        return p.copyRule;
    // A key that matches no branch above ends here, so a key added to allKeys needs its own branch
    // or it would be compared with the conversion rule.
    return p.covertReplaceRule;
}

// The bytes have the value 1 and are not the digit character: ones(3) is 010101 in hex.
QByteArray ones(int count) { return QByteArray(count, '\1'); }

// A folder of the test's own that the user may write into, made on first use.
QString usableFolder(const QString& name)
{
    // Static, so that the folder outlives the call. The data functions build paths here that the
    // test reads later, and a local QTemporaryDir would delete its folder on return. The same name
    // gives the same path again, which the iTunes row relies on when it calls this twice.
    static QTemporaryDir base;
    const QString folder = base.path() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class tst_PreferenceParams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstStartWritesEveryDefault();
    void storedValues_data();
    void storedValues();
    void cacheFolderMadeByProduct_data();
    void cacheFolderMadeByProduct();
    void logFolder();
    void logFolderWithoutApplicationData();
    void restartReadsWhatWasStored();
    void contentFlagsHideRows_data();
    void contentFlagsHideRows();
};

// Qt Test runs none of the test functions when this check fails, so no test works on a product
// that did not load.
void tst_PreferenceParams::initTestCase() { QVERIFY(loadProduct()); }

// Qt Test calls this before each data row as well as before each plain test. The tests change the
// product type, the contacts feature and both preference records, which are global, so each row
// has to start from the same state.
void tst_PreferenceParams::init()
{
    // Without this a value stored by one row would be read by the next, and
    // firstStartWritesEveryDefault would not meet an empty store.
    removeStoredKeys(QStringLiteral("Preferences"));
    ProductType = ProductTypes::CameraRoll;
    ProductFeatures.isContainContacts = 1;
    defaultPreferences = PreferenceParams();
    currentPreferences = PreferenceParams();
}

void tst_PreferenceParams::firstStartWritesEveryDefault()
{
    loadPreferenceValues();

    const QString base = root();
    QCOMPARE(storedValue(PreferenceKeys::inputContent).toByteArray(), ones(22));
    QCOMPARE(storedValue(PreferenceKeys::backupDirectory).toString(), base + QStringLiteral("/Backup"));
    QCOMPARE(storedValue(PreferenceKeys::destinationDirectory).toString(), base);
    QCOMPARE(storedValue(PreferenceKeys::cacheDirectory).toString(), base + QStringLiteral("/MyCache"));
    QCOMPARE(storedValue(PreferenceKeys::iTunesDirectory).toString(), base + QStringLiteral("/iTunes"));
    QCOMPARE(storedValue(PreferenceKeys::outputRule).toInt(), 0);
    QCOMPARE(storedValue(PreferenceKeys::subFolderRule).toByteArray(), ones(3));
    // The length is given because the literal begins with a zero byte; without it QByteArray would
    // stop there and be empty. The default is the first prompt off and the second on.
    QCOMPARE(storedValue(PreferenceKeys::promptInfo).toByteArray(), QByteArray("\0\1", 2));
    QCOMPARE(storedValue(PreferenceKeys::copyRule).toInt(), 0);
    QCOMPARE(storedValue(PreferenceKeys::covertReplaceRule).toInt(), 0);
    // The number checks above cannot tell a stored 0 from a missing key, since toInt() gives 0 for
    // both. Validity shows that each key was really written.
    for (const QString& key : allKeys)
        QVERIFY2(storedValue(key).isValid(), qPrintable(key));

    QCOMPARE(describe(currentPreferences), describe(defaultPreferences));
    QVERIFY(!currentPreferences.profileModel);
    QVERIFY(!currentPreferences.audioProfileIndex.isValid());
}

// Each row stores one value under one key and names what the field must hold after loading and
// what the store must hold then. The two differ on purpose: a rule out of range is corrected in
// memory and left in the store, while a refused folder is replaced in both.
void tst_PreferenceParams::storedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    // The store afterwards; an invalid value: as stored.
    QTest::addColumn<QVariant>("storedAfter");

    // Left invalid, which storedValues takes to mean that the store must not have changed.
    const QVariant same;
    QTest::addRow("copy rule 2") << QString(PreferenceKeys::copyRule) << QVariant(2) << QVariant(2) << same;
    QTest::addRow("copy rule 7 asks") << QString(PreferenceKeys::copyRule) << QVariant(7) << QVariant(0) << same;
    QTest::addRow("copy rule -1 asks") << QString(PreferenceKeys::copyRule) << QVariant(-1) << QVariant(0) << same;
    // Text that is no number converts to 0, which is the same value that the out-of-range rows
    // fall back to.
    QTest::addRow("copy rule text asks") << QString(PreferenceKeys::copyRule) << QVariant(QStringLiteral("skip"))
                                         << QVariant(0) << same;
    QTest::addRow("conversion rule 3") << QString(PreferenceKeys::covertReplaceRule) << QVariant(3) << QVariant(3)
                                       << same;
    // The first value past the accepted ones: 3 in the row before is kept, 4 becomes 0.
    QTest::addRow("conversion rule 4 asks")
            << QString(PreferenceKeys::covertReplaceRule) << QVariant(4) << QVariant(0) << same;
    // This rule does not fall back to 0 as the copy rule does: the stored 5 loads as 1, and 0
    // stays 0.
    QTest::addRow("output rule 5 is 1") << QString(PreferenceKeys::outputRule) << QVariant(5) << QVariant(1) << same;
    QTest::addRow("output rule 0") << QString(PreferenceKeys::outputRule) << QVariant(0) << QVariant(0) << same;
    QTest::addRow("output rule text is 0")
            << QString(PreferenceKeys::outputRule) << QVariant(QStringLiteral("x")) << QVariant(0) << same;

    // Flag 21 is the last of the 22, so clearing it shows that the array is read to its very end.
    QByteArray contents = ones(22);
    contents[3] = 0;
    contents[21] = 0;
    QTest::addRow("contents as stored") << QString(PreferenceKeys::inputContent) << QVariant(contents)
                                        << QVariant(contents) << same;
    // An empty array counts as no value at all, so the full default is written back. A short
    // array, as in the next row, is not.
    QTest::addRow("contents empty: all shown, written back")
            << QString(PreferenceKeys::inputContent) << QVariant(QByteArray()) << QVariant(ones(22))
            << QVariant(ones(22));
    // The stored bytes 00 01 00 cover flags 0 to 2, and flags 3 to 21 come from the defaults,
    // which are on. That leaves just 0 and 2 off.
    QByteArray shortLoaded = ones(22);
    shortLoaded[0] = 0;
    shortLoaded[2] = 0;
    // A short or odd array is read for what it holds and stays in the store as it is.
    QTest::addRow("contents short: the rest from the defaults")
            << QString(PreferenceKeys::inputContent) << QVariant(QByteArray("\0\1\0", 3)) << QVariant(shortLoaded)
            << same;
    // Byte 5 lies within the 22 flags and must be taken; byte 25 lies past them and must have no
    // effect. The loaded array is therefore off at 5 alone.
    QByteArray longStored = ones(30);
    longStored[5] = 0;
    longStored[25] = 0;
    QByteArray longLoaded = ones(22);
    longLoaded[5] = 0;
    QTest::addRow("contents long: the first 22")
            << QString(PreferenceKeys::inputContent) << QVariant(longStored) << QVariant(longLoaded) << same;
    // The text gives the bytes 7a 01. The 7a has to come back as 01, and the 20 flags that the
    // text does not reach are on by default.
    QTest::addRow("contents corrupt text: any byte but 0 is on")
            << QString(PreferenceKeys::inputContent) << QVariant(QStringLiteral("z\x01")) << QVariant(ones(22)) << same;
    QTest::addRow("sub-folders short") << QString(PreferenceKeys::subFolderRule) << QVariant(QByteArray("\0", 1))
                                       << QVariant(QByteArray("\0\1\1", 3)) << same;
    QTest::addRow("sub-folders as stored")
            << QString(PreferenceKeys::subFolderRule) << QVariant(QByteArray("\1\0\0", 3))
            << QVariant(QByteArray("\1\0\0", 3)) << same;
    // The default is 00 01, so the expected 01 01 can only come from joining the stored first byte
    // with the default second one.
    QTest::addRow("prompts short") << QString(PreferenceKeys::promptInfo) << QVariant(QByteArray("\1", 1))
                                   << QVariant(QByteArray("\1\1", 2)) << same;
    QTest::addRow("prompts as stored") << QString(PreferenceKeys::promptInfo) << QVariant(QByteArray("\1\0", 2))
                                       << QVariant(QByteArray("\1\0", 2)) << same;

    // A folder the user may write into is taken as it is, whatever its name.
    const QString elsewhere = usableFolder(QStringLiteral("Резервные копии 备份"));
    // The name mixes Cyrillic and Chinese letters, so the path also has to pass through the store
    // without losing characters.
    QTest::addRow("backup folder taken unchanged")
            << QString(PreferenceKeys::backupDirectory) << QVariant(elsewhere) << QVariant(elsewhere) << same;
    // Anything else falls back to the default, written back, as a picked one is refused.
    const QVariant backup(root() + "/Backup");
    QTest::addRow("backup folder missing: the default")
            << QString(PreferenceKeys::backupDirectory) << QVariant(QStringLiteral("/no/such/folder/Резервные копии"))
            << backup << backup;
    // The super-user may write into the root folder; anyone else may not.
    if (geteuid() != 0)
        QTest::addRow("backup folder the root: the default")
                << QString(PreferenceKeys::backupDirectory) << QVariant(QStringLiteral("/")) << backup << backup;
    // The path exists but is a file, so a check for existence alone would let it through.
    QTest::addRow("backup folder a file: the default")
            << QString(PreferenceKeys::backupDirectory) << QVariant(QStringLiteral("/etc/passwd")) << backup << backup;
    // A relative path would mean another folder whenever the working directory changes, so it is
    // refused even though it matches the last part of the default.
    QTest::addRow("backup folder relative: the default")
            << QString(PreferenceKeys::backupDirectory) << QVariant(QStringLiteral("Backup")) << backup << backup;
    const QVariant destination(root());
    // This folder exists and its path is absolute, so what rules it out is that nothing can be
    // written there.
    QTest::addRow("export folder not writable: the default")
            << QString(PreferenceKeys::destinationDirectory) << QVariant(QStringLiteral("/proc")) << destination
            << destination;
    QTest::addRow("cache folder relative: the default")
            << QString(PreferenceKeys::cacheDirectory) << QVariant(QStringLiteral("./MyCache"))
            << QVariant(root() + "/MyCache") << QVariant(root() + "/MyCache");
    QTest::addRow("backup folder empty: the default") << QString(PreferenceKeys::backupDirectory) << QVariant(QString())
                                                      << QVariant(root() + "/Backup") << QVariant(root() + "/Backup");
    QTest::addRow("cache folder blank: the default")
            << QString(PreferenceKeys::cacheDirectory) << QVariant(QStringLiteral("   "))
            << QVariant(root() + "/MyCache") << QVariant(root() + "/MyCache");
    // Together with the next row this shows that a one-letter name is no reason for refusal: the
    // folder that exists is kept, and "/t", which does not, gives way to the default.
    QTest::addRow("iTunes folder taken") << QString(PreferenceKeys::iTunesDirectory)
                                         << QVariant(usableFolder(QStringLiteral("t")))
                                         << QVariant(usableFolder(QStringLiteral("t"))) << same;
    QTest::addRow("iTunes folder missing: the default")
            << QString(PreferenceKeys::iTunesDirectory) << QVariant(QStringLiteral("/t"))
            << QVariant(root() + "/iTunes") << QVariant(root() + "/iTunes");
}

void tst_PreferenceParams::storedValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QVariant, storedAfter);

    OvSettings::instance()->setApplicationParam(key, stored);
    // Read back and not taken from the row, so that the check for an unchanged store compares two
    // values that went through the same reading.
    const QVariant before = storedValue(key);
    loadPreferenceValues();

    const QVariant field = fieldOf(currentPreferences, key);
    // Compared as hex so that a failure prints every byte, the zero ones included.
    if (loaded.typeId() == QMetaType::QByteArray)
        QCOMPARE(field.toByteArray().toHex(), loaded.toByteArray().toHex());
    else
        QCOMPARE(field, loaded);
    const QVariant after = storedValue(key);
    if (storedAfter.isValid() && storedAfter.typeId() == QMetaType::QByteArray)
        QCOMPARE(after.toByteArray().toHex(), storedAfter.toByteArray().toHex());
    else if (storedAfter.isValid())
        QCOMPARE(after.toString(), storedAfter.toString());
    else
        QCOMPARE(after, before);
    // The others were missing and now hold their defaults.
    for (const QString& other : allKeys) {
        // A correction to one key must not spill over into another. Both records were filled by
        // the same load, so this holds whatever the defaults are.
        if (other != key)
            QCOMPARE(fieldOf(currentPreferences, other), fieldOf(defaultPreferences, other));
    }
}

// Loading creates the cache folder for four product types and leaves it alone for the other six
// listed here. The row name carries the number of the type, since the enumerator is not printed.
void tst_PreferenceParams::cacheFolderMadeByProduct_data()
{
    QTest::addColumn<int>("productType");
    QTest::addColumn<bool>("made");
    using namespace ProductTypes;
    for (int type : {Basic, BasicWithToolBar, PhoneData, Books, Ringtones, PhoneDataContactsFirst})
        QTest::addRow("product %d", type) << type << false;
    for (int type : {CameraRoll, LostFiles, NoITunesExport, CameraRoll2})
        QTest::addRow("product %d", type) << type << true;
}

void tst_PreferenceParams::cacheFolderMadeByProduct()
{
    QFETCH(int, productType);
    QFETCH(bool, made);
    const QString cache = root() + QStringLiteral("/MyCache");
    // An earlier test or row may have left the folder behind, and a row that expects none would
    // then fail.
    QDir(cache).removeRecursively();
    ProductType = productType;
    loadPreferenceValues();
    QCOMPARE(QFileInfo(cache).isDir(), made);
    // The default backup folder is merely noted as a path; loading must not create it on disk for
    // any of these products.
    QVERIFY(!QFileInfo::exists(root() + QStringLiteral("/Backup")));
}

void tst_PreferenceParams::logFolder()
{
    loadPreferenceValues();
    // The program's own data folder, never the folder that all programs share.
    const QString expected =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/log");
    QVERIFY(expected != appDataPath() + QStringLiteral("/log"));
    QCOMPARE(defaultPreferences.logDirectory, expected);
    QCOMPARE(currentPreferences.logDirectory, expected);
    // Loading also puts the folder into the environment of the process, where it has to read back
    // as UTF-8.
    QCOMPARE(QString::fromUtf8(qgetenv("LOG_PATH_TRANSFER")), expected);
    // The log folder is worked out at each start and is not a stored preference, which is why
    // allKeys does not hold it.
    QVERIFY(!storedValue(QStringLiteral("Preferences/Log Directory")).isValid());
}

// With no data folder to build on, the log goes into a folder in the temporary directory that
// carries the user's id, for example /tmp/corvane-1000/log for user 1000.
void tst_PreferenceParams::logFolderWithoutApplicationData()
{
    const QString own = QDir::tempPath() + QStringLiteral("/corvane-") + QString::number(getuid());
    // The first call clears a folder and the second a file or link of that name, so that
    // logDirectoryFor has to make the folder itself.
    QDir(own).removeRecursively();
    QFile::remove(own);

    const QString folder = logDirectoryFor(QString());
    QCOMPARE(folder, own + QStringLiteral("/log"));
    const QFileInfo base(own);
    QVERIFY(base.isDir());
    QCOMPARE(base.ownerId(), uint(getuid()));
    // The temporary directory is shared between users, so group and others must have neither read
    // nor write access. The mask leaves the execute bits out of the check.
    QCOMPARE(base.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(QDir().mkpath(folder));

    // A link put where the private folder belongs is never followed.
    QTemporaryDir elsewhere;
    // The folder has to go first, since QFile::link does not replace an existing name.
    QVERIFY(QDir(own).removeRecursively());
    QVERIFY(QFile::link(elsewhere.path(), own));
    const QString instead = logDirectoryFor(QString());
    // A path below the usual name would lead through the link into the other folder. The
    // replacement must be a sibling with a further "-" part, such as /tmp/corvane-1000-x/log.
    QVERIFY2(!instead.startsWith(own + QLatin1Char('/')), qPrintable(instead));
    QVERIFY(instead.startsWith(own + QLatin1Char('-')));
    // absolutePath() drops the last part, so this checks the replacement folder itself and not the
    // log folder within it.
    QVERIFY(QFileInfo(QFileInfo(instead).absolutePath()).isDir());
    QFile::remove(own);
}

void tst_PreferenceParams::restartReadsWhatWasStored()
{
    OvSettings* settings = OvSettings::instance();
    settings->setApplicationParam(PreferenceKeys::copyRule, 3);
    settings->setApplicationParam(PreferenceKeys::destinationDirectory, QStringLiteral("/srv/exports/音楽"));
    // Two flags of three: the loaded array is 00 01 plus the default 01, which describe prints as
    // 000101.
    settings->setApplicationParam(PreferenceKeys::subFolderRule, QByteArray("\0\1", 2));
    loadPreferenceValues();
    const QString loaded = describe(currentPreferences);
    // The line end belongs to the match; without it copyRule=30 would pass as well.
    QVERIFY(loaded.contains(QStringLiteral("copyRule=3\n")));
    QVERIFY(loaded.contains(QStringLiteral("subFolderRule=000101\n")));
    // The completed array is in the store now, so a restart reads the same values.
    QCOMPARE(loadedAfterRestart(ProductType), loaded);
}

// The flag column is the index of the one content flag to clear, or -1 to leave them all on. Pairs
// of rows share a flag, one row hidden and one shown, to fix how far that flag reaches.
void tst_PreferenceParams::contentFlagsHideRows_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("contactsFeature");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("shown");
    QTest::addRow("photos off hides the header") << 12 << true << int(ItemType::PhotosHeader) << false;
    QTest::addRow("photos off hides the camera roll photos") << 12 << true << int(ItemType::CameraRollPhotos) << false;
    QTest::addRow("photos off keeps the albums") << 12 << true << int(ItemType::PhotoAlbum) << true;
    QTest::addRow("music off") << 3 << true << int(ItemType::Music) << false;
    QTest::addRow("music off keeps movies") << 3 << true << int(ItemType::Movies) << true;
    QTest::addRow("call list off") << 21 << true << int(ItemType::CallList) << false;
    QTest::addRow("contacts off hides both kinds") << 20 << true << int(ItemType::ContactEntries) << false;
    QTest::addRow("contacts off, the other kind") << 20 << true << int(ItemType::Contacts) << false;
    // The contacts feature matters to one of the two kinds: without it Contacts is hidden even
    // though flag 20 is on, while ContactEntries stays.
    QTest::addRow("contacts on, no contacts feature: entries shown")
            << -1 << false << int(ItemType::ContactEntries) << true;
    QTest::addRow("contacts on, no contacts feature: list hidden") << -1 << false << int(ItemType::Contacts) << false;
    QTest::addRow("contacts on, with the feature") << -1 << true << int(ItemType::Contacts) << true;
    QTest::addRow("backups are never hidden") << 19 << true << int(ItemType::BackupMessages) << true;
    // The next row clears the same flag 0 and expects its header hidden, so the two together show
    // that the flag works and that devices ignore it.
    QTest::addRow("devices are never hidden") << 0 << true << int(ItemType::ConnectedDevice) << true;
    QTest::addRow("the categories header") << 0 << true << int(ItemType::CategoriesHeader) << false;
}

void tst_PreferenceParams::contentFlagsHideRows()
{
    QFETCH(int, flag);
    QFETCH(bool, contactsFeature);
    QFETCH(int, itemType);
    QFETCH(bool, shown);
    // No loading takes place here, and init has put in a fresh record. All flags are set on so
    // that nothing but the flag under test can hide the row.
    std::fill(std::begin(currentPreferences.inputContent), std::end(currentPreferences.inputContent), 1);
    // The value -1 would index in front of the array.
    if (flag >= 0)
        currentPreferences.inputContent[flag] = 0;
    ProductFeatures.isContainContacts = contactsFeature ? 1 : 0;
    QCOMPARE(isItemTypeShown(itemType), shown);
}

// Written out in place of QTEST_MAIN because the user folders must be isolated before the
// application object exists and before any setting or path is read.
int main(int argc, char** argv)
{
    PreferencesTestEnvironment::isolateUserFolders();
    QApplication app(argc, argv);
    // A process started as the restarted program has done its work at this point and must leave
    // without running the tests.
    if (PreferencesTestEnvironment::runAsRestarted())
        return 0;
    tst_PreferenceParams test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PreferenceParams.moc"
