#pragma once

// Shared by the preference and import tests: a private home, settings and data folder,
// a product with the extended parameters a test needs, the settings file read directly,
// and a second run of the test program that loads the preferences the way a restarted
// program does and reports what it found.

#include "TestUserFolders.h"

#include "device/settings/PreferenceParams.h"
#include "device/settings/ProductConfiguration.h"

#include <OvProductInfo.h>
#include <OvSettings.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextStream>

namespace PreferencesTestEnvironment {

// Set in the environment of a restarted run, to the product type it loads for.
constexpr char restartVariable[] = "CORVANE_PREFS_RESTARTED";

// Call first thing in main(), before the application object exists.
inline QString isolateUserFolders()
{
    // A restarted run keeps the folders of the run that started it.
    if (qEnvironmentVariableIsSet(restartVariable))
        return QString();
    return TestUserFolders::isolate(QStringLiteral("corvane-prefs-test"), QStringLiteral("no-diagnostics"));
}

// The product "Corvane Test" of "Corvane Prefs Test Co", with extra extended parameters.
// The settings store takes its names from it, so this comes before the first settings use.
inline bool loadProduct(const QMap<QString, QString>& params = {})
{
    const QString product = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProductInfo>"
            "<Company><Title>TestCo</Title><FullName>Corvane Prefs Test Co</FullName></Company>"
            "<Program><Name>corvane</Name><Version>1.0.0</Version></Program>"
            "<Product><Name>Corvane Test</Name><ProductID>corvane-test</ProductID><Version>1.0.0</Version>"
            "</Product></ProductInfo>\n");
    QString extend = QStringLiteral("<?xml version=\"1.0\"?>\n<ProductExtend>");
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        extend += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>").arg(it.key(), it.value().toHtmlEscaped());
    extend += QStringLiteral("</ProductExtend>\n");
    OvProductInfo* info = OvProductInfo::instance();
    return info->parseProductInfoContent(product) && info->parseProductExtendInfoContent(extend);
}

// The settings file of the program's store, opened without the store.
inline QString settingsFile()
{
    OvSettings::instance(); // names the store
    return QSettings().fileName();
}

inline QVariant storedValue(const QString& key)
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    return file.value(key);
}

inline void removeStoredKeys(const QString& group)
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    file.remove(group);
}

inline QString hexOf(const unsigned char* bytes, int size)
{
    return QString::fromLatin1(flagBytes(bytes, size).toHex());
}

// Every loaded value of a preference record, one "name=value" line each.
inline QString describe(const PreferenceParams& p)
{
    QString text;
    QTextStream out(&text);
    out << "inputContent=" << hexOf(p.inputContent, PreferenceParams::inputContentSize) << '\n'
        << "promptInfo=" << hexOf(p.promptInfo, PreferenceParams::promptInfoSize) << '\n'
        << "backupDirectory=" << p.backupDirectory << '\n'
        << "destinationDirectory=" << p.destinationDirectory << '\n'
        << "cacheDirectory=" << p.cacheDirectory << '\n'
        << "logDirectory=" << p.logDirectory << '\n'
        << "iTunesDirectory=" << p.iTunesDirectory << '\n'
        << "outputRule=" << p.outputRule << '\n'
        << "subFolderRule=" << hexOf(p.subFolderRule, PreferenceParams::subFolderRuleSize) << '\n'
        << "copyRule=" << p.copyRule << '\n'
        << "covertReplaceRule=" << p.covertReplaceRule << '\n';
    return text;
}

// In main(), after the application object exists: when this run is the restarted one,
// loads the preferences as the program's start does, prints them and returns true.
inline bool runAsRestarted()
{
    if (qEnvironmentVariableIsEmpty(restartVariable))
        return false;
    ProductType = qEnvironmentVariableIntValue(restartVariable);
    loadProduct();
    loadPreferenceValues();
    QTextStream(stdout) << describe(currentPreferences);
    return true;
}

// Starts this test program again for the given product type; what it loaded from the
// settings file, in describe()'s form.
inline QString loadedAfterRestart(int productType)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(restartVariable), QString::number(productType));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return QStringLiteral("restart failed: ") + QString::fromLocal8Bit(child.readAllStandardError());
    return QString::fromUtf8(child.readAllStandardOutput());
}

} // namespace PreferencesTestEnvironment
