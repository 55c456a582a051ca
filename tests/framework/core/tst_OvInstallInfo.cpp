#include "OvInstallInfo.h"

#include "OvProductInfo.h"

#include "OvCoreTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_OvInstallInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void registeringTwiceKeepsOneEntry();
    void deregisterKeepsOtherCopies();
    void deregisterUnknownCopy_data();
    void deregisterUnknownCopy();
    void latestVersion_data();
    void latestVersion();

private:
    void useVersion(const QString& version);
    QVariantMap record(const QString& productId) const;
    OvCoreTestSupport::Product m_product;
    QSettings m_store{QSettings::NativeFormat, QSettings::UserScope, m_product.company, QStringLiteral("Installed")};
    QTemporaryDir m_copies;
};

void tst_OvInstallInfo::initTestCase()
{
    QVERIFY(m_copies.isValid());
    useVersion(m_product.version);
}

void tst_OvInstallInfo::init()
{
    m_store.clear();
    m_store.sync();
    useVersion(m_product.version);
}

void tst_OvInstallInfo::cleanupTestCase() { OvProductInfo::release(); }

void tst_OvInstallInfo::useVersion(const QString& version)
{
    OvCoreTestSupport::Product product = m_product;
    product.version = version;
    QVERIFY(OvProductInfo::instance()->parseProductInfoContent(product.productXml()));
}

QVariantMap tst_OvInstallInfo::record(const QString& productId) const
{
    const_cast<QSettings&>(m_store).sync();
    return m_store.value(productId).toMap();
}

void tst_OvInstallInfo::registeringTwiceKeepsOneEntry()
{
    const QString self = QCoreApplication::applicationFilePath();
    useVersion(QStringLiteral("1.0"));
    OvInstallInfo::registerInstall();
    QCOMPARE(record(m_product.productId), (QVariantMap{{self, QStringLiteral("1.0")}}));

    useVersion(QStringLiteral("1.1"));
    OvInstallInfo::registerInstall();
    QCOMPARE(record(m_product.productId), (QVariantMap{{self, QStringLiteral("1.1")}}));

    // The store is the company's "Installed" store, not the user settings.
    const QString file = QFileInfo(m_store.fileName()).fileName();
    QCOMPARE(file, QStringLiteral("Installed.conf"));
}

void tst_OvInstallInfo::deregisterKeepsOtherCopies()
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString other = m_copies.filePath(QStringLiteral("other/corvane"));
    m_store.setValue(m_product.productId, QVariantMap{{other, QStringLiteral("1.5")}});
    m_store.sync();

    OvInstallInfo::registerInstall();
    QCOMPARE(record(m_product.productId), (QVariantMap{{other, QStringLiteral("1.5")}, {self, m_product.version}}));

    OvInstallInfo::deregisterInstall();
    QCOMPARE(record(m_product.productId), (QVariantMap{{other, QStringLiteral("1.5")}}));

    m_store.setValue(m_product.productId, QVariantMap{{self, m_product.version}});
    m_store.sync();
    OvInstallInfo::deregisterInstall();
    m_store.sync();
    QVERIFY(!m_store.contains(m_product.productId)); // the last copy takes the record with it
}

void tst_OvInstallInfo::deregisterUnknownCopy_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("kept");
    QTest::addRow("no record") << QVariant() << false;
    QTest::addRow("other copies only") << QVariant(
            QVariantMap{{QStringLiteral("/opt/a/corvane"), QStringLiteral("1.0")}})
                                       << true;
    QTest::addRow("value is not a map") << QVariant(QStringLiteral("garbage")) << false;
}

void tst_OvInstallInfo::deregisterUnknownCopy()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, kept);
    if (stored.isValid()) {
        m_store.setValue(m_product.productId, stored);
        m_store.sync();
    }
    OvInstallInfo::deregisterInstall();
    m_store.sync();
    QCOMPARE(m_store.contains(m_product.productId), kept);
    if (kept)
        QCOMPARE(m_store.value(m_product.productId), stored);
}

void tst_OvInstallInfo::latestVersion_data()
{
    // Each copy: a file name below the fixture folder, its version, and whether it exists.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QList<bool>>("present");
    QTest::addColumn<QString>("expected");
    QTest::addRow("newest wins") << QStringList{"a", "b"} << QStringList{"2.1.0", "2.0.9"} << QList<bool>{true, true}
                                 << "a";
    QTest::addRow("numbers, not text") << QStringList{"a", "b"} << QStringList{"2.0.9", "2.0.10"}
                                       << QList<bool>{true, true} << "b";
    QTest::addRow("newest removed") << QStringList{"a", "b"} << QStringList{"2.1.0", "2.0.9"}
                                    << QList<bool>{false, true} << "b";
    QTest::addRow("none left") << QStringList{"a", "b"} << QStringList{"2.1.0", "2.0.9"} << QList<bool>{false, false}
                               << "";
    QTest::addRow("equal versions: first path")
            << QStringList{"b", "a"} << QStringList{"3.0", "3.0"} << QList<bool>{true, true} << "a";
    QTest::addRow("no record") << QStringList() << QStringList() << QList<bool>() << "";
}

void tst_OvInstallInfo::latestVersion()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, versions);
    QFETCH(QList<bool>, present);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVariantMap copies;
    for (int i = 0; i < names.size(); ++i) {
        const QString path = dir.filePath(names.at(i));
        copies.insert(path, versions.at(i));
        if (present.at(i)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    const QString productId = QStringLiteral("another-product");
    if (!copies.isEmpty()) {
        m_store.setValue(productId, copies);
        m_store.sync();
    }
    QCOMPARE(OvInstallInfo::latestVersion(productId), expected.isEmpty() ? QString() : dir.filePath(expected));
}

CORVANE_CORE_TEST_MAIN(tst_OvInstallInfo)
#include "tst_OvInstallInfo.moc"
