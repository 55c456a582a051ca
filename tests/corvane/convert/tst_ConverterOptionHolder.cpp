/*
 * Checks what the conversion option store answers on empty settings, how it reads stored values
 * and when its setters signal. The holder is one shared instance, so init() clears the settings
 * before each test and each data row to bring the defaults back. The processor count comes from
 * product data parsed once in initTestCase(), ahead of the first question to the holder. main()
 * isolates the folders and sets the application names first, since QSettings takes its location
 * from them.
 */
#include "device/settings/ConverterOptionHolder.h"

#include "TestUserFolders.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// The conversion option store over a private settings store, on a product that says it
// has four processors.
class tst_ConverterOptionHolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QSettings().clear(); }
    void freshStoreGivesTheDefaults();
    void dvdLoadingMode_data();
    void dvdLoadingMode();
    void lowBitsMask_data();
    void lowBitsMask();
    void accelerationSwitchesSignalOnlyChanges();
};

void tst_ConverterOptionHolder::initTestCase()
{
    QVERIFY(OvProductInfo::instance()->parseProductExtendInfoContent(
            QStringLiteral("<?xml version=\"1.0\"?>\n<ProductExtend><Param name=\"ProcessorsCount\" value=\"4\"/>"
                           "</ProductExtend>\n")));
}

void tst_ConverterOptionHolder::freshStoreGivesTheDefaults()
{
    ConverterOptionHolder* holder = ConverterOptionHolder::instance();
    QCOMPARE(holder->processorsCount(), 4);
    // Four processors give one bit each, binary 1111 or 0xF. With no affinity stored, the current
    // mask is the same as the default one.
    QCOMPARE(holder->defaultCPUAffinity(), 0xF);
    QCOMPARE(holder->cpuAffinity(), 0xF);
    QVERIFY(holder->isCUDAEnabled());
    QVERIFY(holder->isATIEnabled());
    QVERIFY(holder->isATISupportShowAtStartUp());
    QVERIFY(holder->showModeSel());
    // -1 means that no view mode has been stored yet.
    QCOMPARE(holder->videoViewShowMode(), -1);
    QVERIFY(holder->lastVideoFolder().isEmpty());
    holder->setLastVideoFolder(QStringLiteral("/films"));
    holder->setVideoViewShowMode(2);
    // Read past the holder by its key, which pins the key's name: under another name, folders
    // already stored would no longer be found.
    QCOMPARE(OvSettings::instance()->applicationParam(QStringLiteral("Edit/LastVideoFolder")).toString(),
             QStringLiteral("/films"));
    QCOMPARE(holder->videoViewShowMode(), 2);
}

void tst_ConverterOptionHolder::dvdLoadingMode_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("mode");
    QTest::addRow("missing") << QVariant() << 3;
    QTest::addRow("1 reads as the navigator") << QVariant(1) << 3;
    QTest::addRow("parser") << QVariant(2) << 2;
    QTest::addRow("navigator") << QVariant(3) << 3;
}

void tst_ConverterOptionHolder::dvdLoadingMode()
{
    QFETCH(QVariant, stored);
    QFETCH(int, mode);
    // An invalid QVariant marks the missing case: nothing is written, and init() has already
    // removed the key.
    if (stored.isValid())
        OvSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), stored);
    QCOMPARE(ConverterOptionHolder::instance()->dvdLoadingMode(), mode);
}

void tst_ConverterOptionHolder::lowBitsMask_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mask");
    QTest::addRow("none") << 0 << 0;
    QTest::addRow("negative") << -2 << 0;
    QTest::addRow("one") << 1 << 0x1;
    QTest::addRow("four") << 4 << 0xF;
    // Fills every bit but the sign bit, the largest positive int.
    QTest::addRow("thirty-one") << 31 << 0x7FFFFFFF;
    // All 32 bits are set, which reads as -1 in an int. Shifting a 32-bit value by 32 is undefined
    // in C++, so counts from 32 up cannot come from a plain shift; 40 gives the same mask as 32.
    QTest::addRow("thirty-two") << 32 << int(0xFFFFFFFFu);
    QTest::addRow("forty") << 40 << int(0xFFFFFFFFu);
}

void tst_ConverterOptionHolder::lowBitsMask()
{
    QFETCH(int, count);
    QFETCH(int, mask);
    QCOMPARE(ConverterOptionHolder::lowBitsMask(count), mask);
}

void tst_ConverterOptionHolder::accelerationSwitchesSignalOnlyChanges()
{
    ConverterOptionHolder* holder = ConverterOptionHolder::instance();
    QSignalSpy cuda(holder, &ConverterOptionHolder::CUDAAccelerationChanged);
    QSignalSpy ati(holder, &ConverterOptionHolder::ATIAccelerationChanged);
    holder->setCUDAEnabled(true); // already the default
    QCOMPARE(cuda.count(), 0);
    // Setting the value already in force stores nothing either, so the key is still absent.
    QVERIFY(!OvSettings::instance()->applicationParam(QStringLiteral("Conversion/CUDAEnabled")).isValid());
    holder->setCUDAEnabled(false);
    holder->setCUDAEnabled(false);
    // Two calls but one change, true to false, so one signal.
    QCOMPARE(cuda.count(), 1);
    QCOMPARE(cuda.first().first().toBool(), false);
    holder->setATIEnabled(false);
    QCOMPARE(ati.count(), 1);
    QVERIFY(!holder->isATIEnabled());
    // The ATI switch has not raised the CUDA signal: its count is still 1.
    QCOMPARE(cuda.count(), 1);
}

int main(int argc, char** argv)
{
    TestUserFolders::isolate(QStringLiteral("corvane-convert-test"), QStringLiteral("test-output"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane Convert Test"));
    QCoreApplication::setApplicationName(QStringLiteral("corvane-test"));
    tst_ConverterOptionHolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ConverterOptionHolder.moc"
