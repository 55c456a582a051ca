#pragma once

#include "FrameworkGlobal.h"

#include <QLocale>
#include <QString>

// The fixed language tables of the resource manager: names of languages in their own
// language, the product's language code of a system locale, and the English names of
// the ISO 639 codes.
class FRAMEWORK_EXPORT OvLanguageTable
{
public:
    // The name of the language in its own language; codes outside the table give
    // Qt's English name of the language QLocale(code) selects.
    static QString nativeName(const QString& code);

    // The product's language code for a system locale ("zh_CN", "zh_TW", "de", ...);
    // languages the product does not know give "en".
    static QString codeForLocale(const QLocale& locale);

    // The untranslated English name of an ISO 639-1 (2 letters) or ISO 639-2
    // (3 letters) code, or null when no row matches.
    static const char* englishName(const char* code);
};
