#pragma once

// Shared by the core-services tests: every test process gets its own home, settings,
// data, runtime and temporary folders, so no test ever sees or changes the user's
// real settings, and a product folder can be laid out from a few values.

#include "TestUserFolders.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

namespace OvCoreTestSupport {

// Call first thing in main(), before the application object exists.
inline QString isolateUserFolders()
{
    // No diagnostic copies unless a test asks for them.
    return TestUserFolders::isolate(QStringLiteral("corvane-test"), QStringLiteral("no-diagnostics"));
}

// Writes text as UTF-8 to path, replacing what was there.
inline bool writeTextFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

struct Product
{
    QString company = QStringLiteral("Test Company Ltd");
    QString companyTitle = QStringLiteral("TestCo");
    QString nativeName = QStringLiteral("Corvane Test");
    QString productId = QStringLiteral("corvane-test");
    QString version = QStringLiteral("2.0.0");
    QString updateUrl;
    QString allowedSkins;
    bool autoUpdate = false;
    QString timerSeconds;

    QString productXml() const
    {
        return QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProductInfo>\n"
                       "<Company><Title>%1</Title><FullName>%2</FullName><AllowedSkins>%3</AllowedSkins></Company>\n"
                       "<Program><Name>corvane</Name><Version>%4</Version></Program>\n"
                       "<Product><Name>%5</Name><ProductID>%6</ProductID><Version>%4</Version>"
                       "<UpdateUrl>%7</UpdateUrl></Product>\n</ProductInfo>\n")
                .arg(companyTitle.toHtmlEscaped(), company.toHtmlEscaped(), allowedSkins.toHtmlEscaped(),
                     version.toHtmlEscaped(), nativeName.toHtmlEscaped(), productId.toHtmlEscaped(),
                     updateUrl.toHtmlEscaped());
    }

    QString extendXml() const
    {
        QString params = QStringLiteral("<Param name=\"isSupportAutoUpdate\" value=\"%1\"/>").arg(autoUpdate ? 1 : 0);
        params += QStringLiteral("<Param name=\"isFilterProductResources\" value=\"1\"/>");
        if (!timerSeconds.isNull())
            params += QStringLiteral("<Param name=\"timerAutoUpdateCheckInterval\" value=\"%1\"/>")
                              .arg(timerSeconds.toHtmlEscaped());
        return QStringLiteral("<?xml version=\"1.0\"?>\n<ProductExtend>%1</ProductExtend>\n").arg(params);
    }

    // Writes <appDir>/product/product.xml and product_extend.xml, and a skin folder per
    // name given.
    bool writeTo(const QString& appDir, const QStringList& skins = {}) const
    {
        if (!QDir().mkpath(appDir + QStringLiteral("/product")))
            return false;
        for (const QString& skin : skins)
            QDir().mkpath(appDir + QStringLiteral("/skin/") + skin);
        return writeTextFile(appDir + QStringLiteral("/product/product.xml"), productXml())
               && writeTextFile(appDir + QStringLiteral("/product/product_extend.xml"), extendXml());
    }
};

} // namespace OvCoreTestSupport

#define CORVANE_CORE_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        OvCoreTestSupport::isolateUserFolders();                                                                       \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
