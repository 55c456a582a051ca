// The start-up's conversion profiles: the product's database into the default preference
// values, damaged or missing databases, the values let go with their model, and the
// converter's log in the product's conversion log.

#include "ConversionFixture.h"
#include "TestUserFolders.h"

#include "convert/options/ConversionProfileSetup.h"
#include "device/settings/PreferenceParams.h"

#include <OvProductInfo.h>
#include <OvResourceMgr.h>

#include <prandel/PrandelItem.h>
#include <prandel/PrandelModel.h>
#include <velloric/FfVideoConverter.h>
#include <velloric/FfVideoModel.h>
#include <velloric/FfVideoModelItem.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The tests work on two process-wide objects, defaultPreferences and the resource manager, and
// cleanup() puts both back after each test and each data row.
class tst_ConversionProfileSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void loadsTheProductsProfiles_data();
    void loadsTheProductsProfiles();
    void valuesGoWithTheirModel();
    void conversionsAreLoggedInTheProductLog();

private:
    // The program folder with the given profile database under product/ (none: no file).
    void useProgramFolder(const QByteArray* database);

    // One folder serves all rows: useProgramFolder() empties and refills it, and it is deleted
    // with the test object.
    QTemporaryDir m_program;
    // Read once from the environment; cleanup() points the resource manager back to it.
    QString m_builtProgram;
};

void tst_ConversionProfileSetup::initTestCase()
{
    m_builtProgram = qEnvironmentVariable("CORVANE_BIN_DIR");
    // The built program has to hold a profile database. If this fails in initTestCase(), QtTest
    // runs none of the tests.
    QVERIFY(QFileInfo::exists(m_builtProgram + QStringLiteral("/product/profile.data")));
    // The items 40, 14 and 27 set here are the default ids that loadsTheProductsProfiles() expects
    // back from the model.
    QVERIFY(OvProductInfo::instance()->parseProductExtendInfoContent(QStringLiteral(
            "<?xml version=\"1.0\"?>\n<ProductExtend>"
            "<Param name=\"profile_set_id\" value=\"2\"/>"
            "<Param name=\"profile_group_id\" value=\"2\"/><Param name=\"profile_item_id\" value=\"40\"/>"
            "<Param name=\"video_profile_group_id\" value=\"2\"/><Param name=\"video_profile_item_id\" value=\"14\"/>"
            "<Param name=\"audio_profile_group_id\" value=\"3\"/><Param name=\"audio_profile_item_id\" value=\"27\"/>"
            "<Param name=\"showCUDAControls\" value=\"0\"/><Param name=\"showATIControls\" value=\"0\"/>"
            "</ProductExtend>\n")));
}

// QtTest calls this after a failed test too, so a test that stopped half way leaves no model or
// index to the next one.
void tst_ConversionProfileSetup::cleanup()
{
    defaultPreferences.profileModel = nullptr;
    defaultPreferences.audioProfileIndex = QModelIndex();
    OvResourceMgr::release();
    OvResourceMgr::setApplicationDir(m_builtProgram);
}

// A null database still leaves an empty product folder, so the missing file is the only
// difference. A failed QVERIFY in here marks the test as failed but returns only to the caller.
void tst_ConversionProfileSetup::useProgramFolder(const QByteArray* database)
{
    // This deletes the temporary folder itself; the mkpath() below makes it again together with
    // product/, so no database of an earlier row is left.
    QDir(m_program.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_program.filePath(QStringLiteral("product"))));
    if (database)
        QVERIFY(ConversionFixture::writeFile(m_program.filePath(QStringLiteral("product/profile.data")), *database));
    OvResourceMgr::release();
    OvResourceMgr::setApplicationDir(m_program.path());
}

void tst_ConversionProfileSetup::loadsTheProductsProfiles_data()
{
    // 0 leaves the program folder as it is, 1 writes the first half of the shipped database, 2
    // writes no file.
    QTest::addColumn<int>("database");
    QTest::addColumn<bool>("loads");
    QTest::addRow("the product's database") << 0 << true;
    QTest::addRow("a damaged database") << 1 << false;
    QTest::addRow("no database") << 2 << false;
}

void tst_ConversionProfileSetup::loadsTheProductsProfiles()
{
    QFETCH(int, database);
    QFETCH(bool, loads);
    if (database == 1) {
        const QByteArray shipped = ConversionFixture::readAllOf(ConversionFixture::shippedProfiles());
        QVERIFY(!shipped.isEmpty());
        // Half the bytes give a file that begins correctly and then breaks off, so a 1000-byte
        // database would end after byte 500.
        const QByteArray damaged = shipped.left(shipped.size() / 2);
        useProgramFolder(&damaged);
    } else if (database == 2) {
        useProgramFolder(nullptr);
    }
    QObject owner;
    PrandelModel* model = ConversionProfileSetup::setUp(&owner);
    QVERIFY(model);
    // The cast reaches QObject's parent(), which an item model's own parent(index) hides.
    QCOMPARE(static_cast<QObject*>(model)->parent(), &owner);
    // The conversions before a transfer always get a model; an empty one tells them why.
    QCOMPARE(defaultPreferences.profileModel, model);
    QCOMPARE(model->rowCount() > 0, loads);
    // A failed load still leaves a model in the preferences, but it has no rows and gives no audio
    // index, so the profile checks below do not apply.
    if (!loads) {
        QVERIFY(!model->loadError().isEmpty());
        QVERIFY(!defaultPreferences.audioProfileIndex.isValid());
        return;
    }
    // Sound from the product's sound group's profile 26, whatever its default sound is;
    // the defaults the model falls back on are the product's.
    const PrandelItem* audio = model->profileByModelIndex(defaultPreferences.audioProfileIndex);
    QVERIFY(audio);
    QCOMPARE(audio->profileID(), 26);
    QCOMPARE(model->profileByModelIndex(model->defaultIndex())->profileID(), 40);
    QCOMPARE(model->profileByModelIndex(model->defaultVideoIndex())->profileID(), 14);
    QCOMPARE(model->profileByModelIndex(model->defaultAudioIndex())->profileID(), 27);
}

void tst_ConversionProfileSetup::valuesGoWithTheirModel()
{
    // Held by pointer so that the owner can be destroyed in the middle of the test.
    auto owner = std::make_unique<QObject>();
    PrandelModel* model = ConversionProfileSetup::setUp(owner.get());
    QCOMPARE(defaultPreferences.profileModel, model);
    QVERIFY(defaultPreferences.audioProfileIndex.isValid());
    // Deleting the owner deletes the model as its child. The preferences have to let go of both
    // values, since an index left behind would refer to a deleted model.
    owner.reset();
    QVERIFY(!defaultPreferences.profileModel);
    QVERIFY(!defaultPreferences.audioProfileIndex.isValid());
}

void tst_ConversionProfileSetup::conversionsAreLoggedInTheProductLog()
{
    QObject owner;
    PrandelModel* model = ConversionProfileSetup::setUp(&owner);
    const QString log = OvResourceMgr::instance()->convertOutputLogPath();
    // Any earlier log is removed, so the text read at the end comes from this conversion. Nothing
    // in the test hands the log path to the converter.
    QFile::remove(log);
    // Holds the source and is also given as the output folder, so both go when the test ends.
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("tone.wav"));
    QVERIFY(ConversionFixture::tone(source, 1));
    FfVideoModel list;
    list.setProfileModel(model);
    QVERIFY(list.appendFiles({source}, false, defaultPreferences.audioProfileIndex, nullptr));
    QList<QModelIndex> items;
    double total = 0;
    QVERIFY(list.createConvertItemList(items, total, nullptr, folder.path()));
    FfVideoConverter converter;
    // The spy is connected before the conversion starts, so that no stop signal is missed.
    QSignalSpy stopped(&converter, &FfVideoConverter::convertStopped);
    converter.setCurrentItem(items.first(), 0);
    converter.onConvert();
    // wait() counts only signals that arrive after it is called, for up to 30 seconds, so the
    // converter has to report through the event loop and not from within onConvert().
    QVERIFY(stopped.wait(30000));
    // The signal's first argument is true on failure; the converter's error text is then printed.
    QVERIFY2(!stopped.first().first().toBool(), qPrintable(converter.lastError()));
    const QString written = QString::fromUtf8(ConversionFixture::readAllOf(log));
    QVERIFY2(written.contains(QStringLiteral(" ffmpeg ")) && written.contains(QStringLiteral("tone.wav")),
             qPrintable(written));
    // Trimming drops the line end, so the last entry itself has to end in done.
    QVERIFY2(written.trimmed().endsWith(QStringLiteral(" done")), qPrintable(written));
}

int main(int argc, char** argv)
{
    // The folders are set apart before the application exists, and the names below are set before
    // any test runs, because Qt builds settings and data paths from them.
    TestUserFolders::isolate(QStringLiteral("corvane-profile-setup-test"), QStringLiteral("test-output"));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane Convert Test"));
    QCoreApplication::setApplicationName(QStringLiteral("corvane-test"));
    tst_ConversionProfileSetup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConversionProfileSetup.moc"
