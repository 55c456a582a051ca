#include "OvProductInfo.h"

#include "FrameworkLogging.h"
#include "OvResourceMgr.h"

#include <QDomDocument>
#include <QDomElement>

OvProductInfo* OvProductInfo::m_pInstance = nullptr;

namespace {

// The shipped product document's names (product/product.xml; a test keeps them equal).
const char kBuiltInCompanyFullName[] = "Corvane Software";
const char kBuiltInProductNativeName[] = "Corvane";

QDomElement firstElementBelow(const QDomElement& root, const QString& tag)
{
    // Document order, at any depth below the root.
    const QDomNodeList list = root.elementsByTagName(tag);
    return list.isEmpty() ? QDomElement() : list.at(0).toElement();
}

// The text of the first direct child with that name; a null string when absent.
QString childText(const QDomElement& parent, const QString& tag)
{
    if (parent.isNull())
        return QString();
    const QDomElement child = parent.firstChildElement(tag);
    if (child.isNull())
        return QString();
    return child.text();
}

QString childTextOr(const QDomElement& parent, const QString& tag, const QString& absent)
{
    if (parent.isNull() || parent.firstChildElement(tag).isNull())
        return absent;
    return parent.firstChildElement(tag).text();
}

int childInt(const QDomElement& parent, const QString& tag)
{
    bool ok = false;
    const int value = childText(parent, tag).toInt(&ok, 10);
    return ok ? value : 0;
}

QStringList childList(const QDomElement& parent, const QString& tag)
{
    return childText(parent, tag).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

bool enabledAttribute(const QDomElement& element)
{
    if (element.isNull() || !element.hasAttribute(QStringLiteral("enable")))
        return false;
    bool ok = false;
    const int value = element.attribute(QStringLiteral("enable")).toInt(&ok, 10);
    return ok && value != 0;
}

// A damaged document is reported once here; the caller keeps its earlier values.
bool parseDocument(QDomDocument& doc, const QString& xml, const char* what)
{
    QString message;
    int line = 0;
    int column = 0;
    if (doc.setContent(xml, &message, &line, &column))
        return true;
    if (xml.isEmpty())
        qCWarning(lcFrameworkProduct, "the %s is empty", what);
    else
        qCWarning(lcFrameworkProduct, "the %s is not well-formed XML (line %d, column %d: %s)", what, line, column,
                  qPrintable(FrameworkLogging::escaped(message)));
    return false;
}

QMap<QString, QString> readParams(const QDomElement& parent, QMap<QString, QString> into)
{
    for (QDomElement p = parent.firstChildElement(QStringLiteral("Param")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("Param")))
        into.insert(p.attribute(QStringLiteral("name")), p.attribute(QStringLiteral("value")));
    return into;
}

} // namespace

QString OvProductInfo::builtInCompanyFullName() { return QString::fromLatin1(kBuiltInCompanyFullName); }

QString OvProductInfo::builtInProductNativeName() { return QString::fromLatin1(kBuiltInProductNativeName); }

QString OvProductInfo::storeCompanyName() const
{
    return m_companyFullName.isEmpty() ? builtInCompanyFullName() : m_companyFullName;
}

QString OvProductInfo::storeProductName() const
{
    return m_productNativeName.isEmpty() ? builtInProductNativeName() : m_productNativeName;
}

OvProductInfo* OvProductInfo::instance()
{
    if (!m_pInstance)
        m_pInstance = new OvProductInfo();
    return m_pInstance;
}

void OvProductInfo::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

OvProductInfo::OvProductInfo()
    : QObject(nullptr)
{
}

OvProductInfo::~OvProductInfo() = default;

bool OvProductInfo::parseProductInfoContent(const QString& xml)
{
    // Filled once at start, before any worker thread reads it.
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    QDomDocument doc;
    const bool ok = parseDocument(doc, xml, "product information");
    if (ok) {
        const QDomElement root = doc.documentElement();
        const QDomElement company = firstElementBelow(root, QStringLiteral("Company"));
        const QDomElement program = firstElementBelow(root, QStringLiteral("Program"));
        const QDomElement product = firstElementBelow(root, QStringLiteral("Product"));

        m_companyTitle = childText(company, QStringLiteral("Title"));
        m_companyFullName = childText(company, QStringLiteral("FullName"));
        m_brand = childText(company, QStringLiteral("Brand"));
        m_foundYear = childInt(company, QStringLiteral("FoundYear"));
        m_toYear = childInt(company, QStringLiteral("ToYear"));
        m_defaultSkin = childTextOr(company, QStringLiteral("DefaultSkin"), QStringLiteral("en"));
        m_defaultLanguage = childText(company, QStringLiteral("DefaultLanguage"));
        m_allowedSkins = childList(company, QStringLiteral("AllowedSkins"));
        m_allowedLanguages = childList(company, QStringLiteral("AllowedLanguages"));

        m_programName = childText(program, QStringLiteral("Name"));
        m_programVersion = childText(program, QStringLiteral("Version"));

        m_productNativeName = childText(product, QStringLiteral("Name"));
        m_nativeDescription = childText(product, QStringLiteral("Description"));
        m_GUID = childText(product, QStringLiteral("GUID"));
        m_productID = childText(product, QStringLiteral("ProductID"));
        m_isSe = childText(product, QStringLiteral("SE")) == QLatin1String("1");
        m_localeType = childTextOr(product, QStringLiteral("LocaleType"), QStringLiteral("en"));
        m_productVersion = childText(product, QStringLiteral("Version"));
        m_updateUrl = childText(product, QStringLiteral("UpdateUrl"));

        if (!product.isNull()) {
            for (QDomElement lang = product.firstChildElement(QStringLiteral("Language")); !lang.isNull();
                 lang = lang.nextSiblingElement(QStringLiteral("Language"))) {
                ProductLanguageInfo info;
                info.name = childText(lang, QStringLiteral("Name"));
                info.description = childText(lang, QStringLiteral("Description"));
                info.homePage = childText(lang, QStringLiteral("HomePage"));
                info.productUrl = childText(lang, QStringLiteral("ProductUrl"));
                info.salesEMail = childText(lang, QStringLiteral("SalesEMail"));
                info.supportUrl = childText(lang, QStringLiteral("SupportUrl"));
                info.supportEMail = childText(lang, QStringLiteral("SupportEMail"));
                info.onlineManual = childText(lang, QStringLiteral("OnlineManual"));
                info.localeManual = childText(lang, QStringLiteral("LocaleManual"));
                info.onlineManualEnabled = enabledAttribute(lang.firstChildElement(QStringLiteral("OnlineManual")));
                info.localeManualEnabled = enabledAttribute(lang.firstChildElement(QStringLiteral("LocaleManual")));
                m_languages.insert(lang.attribute(QStringLiteral("lang")), info);
            }
        }
    }
    OvResourceMgr::instance()->writeTestOutput(QStringLiteral("product.xml"), xml.toUtf8());
    return ok;
}

bool OvProductInfo::parseProductExtendInfoContent(const QString& xml)
{
    Q_ASSERT(FrameworkLogging::onApplicationThread());
    QDomDocument doc;
    const bool ok = parseDocument(doc, xml, "extended product information");
    if (ok) {
        const QDomElement root = doc.documentElement();
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String("Param"))
                m_defaultParams.insert(e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("value")));
            else if (e.tagName() == QLatin1String("Language"))
                m_languageParams.insert(e.attribute(QStringLiteral("lang")), readParams(e, {}));
        }
    }
    OvResourceMgr::instance()->writeTestOutput(QStringLiteral("product_extend.xml"), xml.toUtf8());
    return ok;
}

QString OvProductInfo::companyTitle() const { return m_companyTitle; }
QString OvProductInfo::companyFullName() const { return m_companyFullName; }
QString OvProductInfo::brand() const { return m_brand; }
QString OvProductInfo::programName() const { return m_programName; }
QString OvProductInfo::programVersion() const { return m_programVersion; }
QString OvProductInfo::productNativeName() const { return m_productNativeName; }
QString OvProductInfo::nativeDescription() const { return m_nativeDescription; }
QString OvProductInfo::GUID() const { return m_GUID; }
QString OvProductInfo::productID() const { return m_productID; }
bool OvProductInfo::isSe() const { return m_isSe; }
QString OvProductInfo::localeType() const { return m_localeType; }
QString OvProductInfo::productVersion() const { return m_productVersion; }
QString OvProductInfo::packageUrl() const { return m_packageUrl.trimmed(); }
QString OvProductInfo::updateUrl() const { return m_updateUrl.trimmed(); }
QStringList OvProductInfo::allowedSkins() const { return m_allowedSkins; }
QStringList OvProductInfo::allowedLanguages() const { return m_allowedLanguages; }

QString OvProductInfo::foundToYear() const
{
    if (m_foundYear == m_toYear)
        return QStringLiteral("%1").arg(m_foundYear);
    return QStringLiteral("%1-%2").arg(m_foundYear).arg(m_toYear);
}

QString OvProductInfo::defaultSkin() const
{
    OvResourceMgr* res = OvResourceMgr::instance();
    if (res->isSkinInstalled(m_defaultSkin))
        return m_defaultSkin;
    return res->preferedSkin();
}

QString OvProductInfo::defaultLanguage() const
{
    OvResourceMgr* res = OvResourceMgr::instance();
    const QString system = res->localLanguage();
    if (res->isLanguageInstalled(system))
        return system;
    if (res->isLanguageInstalled(m_defaultLanguage))
        return m_defaultLanguage;
    return res->preferedLanguage();
}

QString OvProductInfo::extendParam(const QString& name) const
{
    const QString language = OvResourceMgr::instance()->currentLanguage();
    const auto perLanguage = m_languageParams.constFind(language);
    if (perLanguage != m_languageParams.constEnd() && perLanguage->contains(name))
        return perLanguage->value(name);
    return m_defaultParams.value(name);
}

bool OvProductInfo::extendFlag(const QString& name) const
{
    const QString value = extendParam(name);
    if (value.isEmpty())
        return false;
    bool ok = false;
    return value.toInt(&ok, 10) == 1 && ok;
}

bool OvProductInfo::isSupportAutoUpdate() const { return extendFlag(QStringLiteral("isSupportAutoUpdate")); }
bool OvProductInfo::filterProductResources() const { return extendFlag(QStringLiteral("isFilterProductResources")); }
bool OvProductInfo::freeProgram() const { return extendFlag(QStringLiteral("isFreeProgram")); }

void OvProductInfo::setPackageInfo(const QString& url, const QString& second)
{
    Q_UNUSED(second)
    m_packageUrl = url;
}

const ProductLanguageInfo* OvProductInfo::currentRecord() const
{
    const auto it = m_languages.constFind(OvResourceMgr::instance()->currentLanguage());
    return it == m_languages.constEnd() ? nullptr : &it.value();
}

const ProductLanguageInfo* OvProductInfo::localeRecord() const
{
    const auto it = m_languages.constFind(m_localeType);
    return it == m_languages.constEnd() ? nullptr : &it.value();
}

QString OvProductInfo::productName() const
{
    const ProductLanguageInfo* current = currentRecord();
    if (current && !current->name.isEmpty())
        return current->name;
    return productNativeName();
}

QString OvProductInfo::description() const
{
    const ProductLanguageInfo* current = currentRecord();
    if (current)
        return current->description;
    return nativeDescription();
}

QString OvProductInfo::homePage() const
{
    QString result;
    const ProductLanguageInfo* current = currentRecord();
    if (current && !current->productUrl.isEmpty())
        result = current->homePage.trimmed();
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->homePage.trimmed();
    return result;
}

QString OvProductInfo::productUrl() const
{
    QString result;
    if (const ProductLanguageInfo* current = currentRecord())
        result = current->productUrl.trimmed();
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->productUrl.trimmed();
    return result;
}

QString OvProductInfo::salesEMail() const
{
    QString result;
    const ProductLanguageInfo* current = currentRecord();
    if (current && !current->productUrl.isEmpty())
        result = current->salesEMail;
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->salesEMail;
    return result;
}

QString OvProductInfo::supportUrl() const
{
    QString result;
    const ProductLanguageInfo* current = currentRecord();
    if (current && !current->productUrl.isEmpty())
        result = current->supportUrl.trimmed();
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->supportUrl.trimmed();
    return result;
}

QString OvProductInfo::supportEMail() const
{
    QString result;
    const ProductLanguageInfo* current = currentRecord();
    if (current && !current->productUrl.isEmpty())
        result = current->supportEMail;
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->supportEMail;
    return result;
}

QString OvProductInfo::manualUrl() const
{
    QString result;
    if (const ProductLanguageInfo* current = currentRecord())
        result = current->onlineManual.trimmed();
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->onlineManual.trimmed();
    return result;
}

QString OvProductInfo::manualFile() const
{
    QString result;
    if (const ProductLanguageInfo* current = currentRecord())
        result = current->localeManual;
    if (result.isEmpty())
        if (const ProductLanguageInfo* locale = localeRecord())
            result = locale->localeManual;
    return result;
}

bool OvProductInfo::isOnlineManual() const
{
    const ProductLanguageInfo* current = currentRecord();
    return current && current->onlineManualEnabled;
}

bool OvProductInfo::isLocaleManual() const
{
    const ProductLanguageInfo* current = currentRecord();
    return current && current->localeManualEnabled;
}
