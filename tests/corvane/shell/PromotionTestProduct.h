#pragma once

// The installed product, with its promotion addresses pointed at a test server.

#include <OvProductInfo.h>

#include <QString>

namespace PromotionTestProduct {

inline QString configurationPath() { return QStringLiteral("/promotion/config.xml"); }
inline QString pagePath() { return QStringLiteral("/promotion/ads.html"); }
inline QString homePagePath() { return QStringLiteral("/home/"); }

inline bool useServer(const QString& base)
{
    const QString extend = QStringLiteral("<?xml version=\"1.0\"?>\n<ProductExtend>"
                                          "<Param name=\"serverUrl\" value=\"%1\"/>"
                                          "<Param name=\"adsUrl\" value=\"%2\"/>"
                                          "<Param name=\"homePageUrl\" value=\"%3\"/>"
                                          "</ProductExtend>\n")
                                   .arg((base + configurationPath()).toHtmlEscaped(),
                                        (base + pagePath()).toHtmlEscaped(), (base + homePagePath()).toHtmlEscaped());
    return OvProductInfo::instance()->parseProductExtendInfoContent(extend);
}

} // namespace PromotionTestProduct
