#pragma once

#include "FrameworkGlobal.h"
#include "ProductLanguageInfo.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// What the installed product says about itself: company, program and product names,
// versions, web addresses per language, the skins and languages the product allows,
// and the extended parameters (per language, with defaults). Filled once at start from
// the two product documents that OvResourceMgr reads; read-only afterwards apart from
// setPackageInfo().
class FRAMEWORK_EXPORT OvProductInfo : public QObject
{
    Q_OBJECT

public:
    static OvProductInfo* instance();
    static void release();

    ~OvProductInfo() override;

    // Both return false when the text is not well-formed XML; nothing changes then.
    bool parseProductInfoContent(const QString& xml);
    bool parseProductExtendInfoContent(const QString& xml);

    QString companyTitle() const;
    QString companyFullName() const;
    QString brand() const;
    QString programName() const;
    QString programVersion() const;
    QString productNativeName() const;
    QString nativeDescription() const;
    QString GUID() const;
    QString productID() const;
    bool isSe() const;
    QString localeType() const;
    QString productVersion() const;
    QString packageUrl() const;
    QString updateUrl() const;
    QStringList allowedSkins() const;
    QStringList allowedLanguages() const;

    QString foundToYear() const;
    QString defaultSkin() const;
    QString defaultLanguage() const;
    QString extendParam(const QString& name) const;
    bool isSupportAutoUpdate() const;
    bool filterProductResources() const;
    // True when the extended parameter "isFreeProgram" is 1 (read like the other flags).
    bool freeProgram() const;
    void setPackageInfo(const QString& url, const QString& second);

    // The names the user's data is kept under (the settings store, the install record,
    // the single-instance guard, the output folder): the product document's company
    // full name and product native name, or, when the document gives none (a damaged
    // or missing document), the product's own built-in names, so that the user's
    // settings never move to a store of another name.
    QString storeCompanyName() const;
    QString storeProductName() const;
    static QString builtInCompanyFullName();
    static QString builtInProductNativeName();

    // Per-language values: from the record of the current language, with the
    // fall-backs to the locale record or the native values.
    QString productName() const;
    QString description() const;
    QString homePage() const;
    QString productUrl() const;
    QString salesEMail() const;
    QString supportUrl() const;
    QString supportEMail() const;
    QString manualUrl() const;
    QString manualFile() const;
    bool isOnlineManual() const;
    bool isLocaleManual() const;

private:
    OvProductInfo();
    const ProductLanguageInfo* currentRecord() const;
    const ProductLanguageInfo* localeRecord() const;
    bool extendFlag(const QString& name) const;

    QString m_companyTitle;
    QString m_companyFullName;
    QString m_brand;
    int m_foundYear = 0;
    int m_toYear = 0;
    QString m_defaultSkin;
    QString m_defaultLanguage;
    QStringList m_allowedSkins;
    QStringList m_allowedLanguages;
    QString m_programName;
    QString m_programVersion;
    QString m_productNativeName;
    QString m_nativeDescription;
    QString m_GUID;
    QString m_productID;
    bool m_isSe = false;
    QString m_localeType;
    QString m_productVersion;
    QString m_packageUrl;
    QString m_updateUrl;
    QMap<QString, ProductLanguageInfo> m_languages;
    QMap<QString, QMap<QString, QString>> m_languageParams;
    QMap<QString, QString> m_defaultParams;

    static OvProductInfo* m_pInstance;
};
