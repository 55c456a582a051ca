// The two product documents, product.xml and product_extend.xml, in two parts of the
// input, parsed as the framework parses them at start-up and read back.
#include "FuzzSupport.h"

#include <OvProductInfo.h>

// The application object is set up once, before the first input is parsed.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> p = FuzzSupport::parts(data, size, 2);
    // Each run ends with release(), so the instance is fetched again for each input and no pointer
    // is kept between runs.
    OvProductInfo* info = OvProductInfo::instance();
    info->parseProductInfoContent(QString::fromUtf8(p[0]));
    info->parseProductExtendInfoContent(QString::fromUtf8(p[1]));
    const QStringList texts = {info->companyTitle(),
                               info->companyFullName(),
                               info->programName(),
                               info->programVersion(),
                               info->productName(),
                               info->description(),
                               info->productVersion(),
                               info->updateUrl(),
                               info->defaultSkin(),
                               info->defaultLanguage(),
                               info->extendParam(QStringLiteral("aboutTransferDataUrl"))};
    // Adding up the sizes makes use of each text and list that was read back. Missing values
    // simply add 0, so two empty parts pass as well.
    qsizetype total = 0;
    for (const QString& t : texts)
        total += t.size();
    total += info->allowedSkins().size() + info->allowedLanguages().size();
    FuzzSupport::require(total >= 0, "negative sizes");
    // The answer depends on the input and is ignored; the call is made only to run its code on the
    // parsed values.
    info->isSupportAutoUpdate();
    OvProductInfo::release();
    return 0;
}
